#pragma once
// The wall panel: the wall's length, kept from either end, its thickness
// and its deletion.

#include <QComboBox>
#include <QWidget>

#include "plan/uBlomaPlan.h"
#include "widgets/UnitEdit.h"
#include "widgets/vrelMenuLabel.h"

namespace ostralune {

class TpMur {
 public:
  explicit TpMur(TUnitEditBase& unites);

  QWidget* Panneau;
  QComboBox* cbMurPointAB;
  TUnitEdit* ueMurLong;
  TUnitEdit* ueMurEpais;
  TvrelMenuLabel* vmlMurSupprime;

  // Shows the wall; the next traced wall takes its thickness.
  void Remplir(TBlomaPlan& plan, int32_t mur);
  // The chosen end stays; the other moves along the wall.
  void Appliquer(TBlomaPlan& plan, int32_t mur) const;
};

}  // namespace ostralune
