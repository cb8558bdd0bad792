#pragma once
// Where the walls and corners of a plan being read lie, so that each wall
// read is cut only against the walls near it and its ends find their
// corners at once: reading stays linear in the walls. It answers exactly
// what a scan of every wall and corner would: the walls that may cross a
// box, in wall order, and the first corner at a point.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "plan/uBlomaTypes.h"

namespace ostralune {

class TIndexMurs {
 public:
  void AjouterMur(int32_t mur, TPoint a, TPoint b);
  // The walls up to `dernier` that may cross the wall from a to b, in wall
  // order; nothing when that wall is too long for the grid (the caller then
  // scans them all).
  std::optional<std::vector<int32_t>> MursPres(TPoint a, TPoint b, int32_t dernier) const;

  void AjouterCoin(int32_t coin, TPoint p);
  // The first corner at `p`, 0 when there is none.
  int32_t CoinEn(TPoint p) const;

 private:
  std::unordered_map<uint64_t, std::vector<int32_t>> cases_;
  // Walls too long for the grid: candidates of every search.
  std::vector<int32_t> grands_;
  // A box that holds a wall as long as it lasts: cuts only shorten it, and
  // a crossing may lie 0.1 % of its length past an end.
  struct Boite {
    int64_t gauche, haut, droite, bas;
    bool Rencontre(const Boite& autre) const {
      return gauche <= autre.droite && autre.gauche <= droite && haut <= autre.bas && autre.haut <= bas;
    }
  };
  static Boite Enveloppe(TPoint a, TPoint b);
  // The grid's cells over the box, when there are few enough of them.
  template <typename Visite>
  static bool ParCase(const Boite& boite, Visite&& visite);

  std::vector<Boite> enveloppes_;  // by wall number
  std::unordered_map<uint64_t, int32_t> coins_;
};

}  // namespace ostralune
