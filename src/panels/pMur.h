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
  // Writes the one field the user changed, `source`: a new length keeps
  // the chosen end and moves the other along the wall. True when the plan
  // changed.
  bool Appliquer(TBlomaPlan& plan, int32_t mur, const QObject* source) const;
};

}  // namespace ostralune
