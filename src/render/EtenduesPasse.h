#pragma once
// Where a render pass drew each element of the plan, in view pixels, and
// what else its picture depended on, so that the next pass of a drag may
// paint again only where something changed.

#include <cstdint>
#include <utility>
#include <vector>

#include "plan/uBlomaPlan.h"
#include "render/Graphics2D.h"

namespace ostralune {

// What the whole picture depends on besides the elements' own data.
struct TCadrePasse {
  int32_t x0 = 0, y0 = 0, largeur = 0, hauteur = 0;
  double zx = 0, zy = 0;
  int32_t poignee = 0;
  uint8_t affichage = 0;  // the display options, one bit each
  int32_t coins = 0, murs = 0, ouvertures = 0, objets = 0;
  friend bool operator==(const TCadrePasse&, const TCadrePasse&) = default;
};

// A room's extent, and a digest of all its drawing depends on.
struct TPieceDessinee {
  TRectI etendue;
  uint64_t empreinte = 0;
  friend bool operator==(const TPieceDessinee&, const TPieceDessinee&) = default;
};

// Two corners closer than the problems allow, the smaller number first.
using TPaireCoins = std::pair<int32_t, int32_t>;

struct TEtenduesPasse {
  bool valide = false;
  TCadrePasse cadre;
  int32_t selection = 0;
  TSelKind sorteSelection = selNone;
  // By element number; entry 0 is unused.
  std::vector<TRectI> murs, ouvertures, objets;
  std::vector<TPieceDessinee> pieces;
  std::vector<TRectI> surcouches;
  // The pairs of corners too close, in order, while problems are shown.
  std::vector<TPaireCoins> paires;
};

// The elements whose drawing a drag step may have changed.
struct TChangements {
  std::vector<int32_t> coins, murs, ouvertures, objets;
};

}  // namespace ostralune
