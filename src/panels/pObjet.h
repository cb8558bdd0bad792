#pragma once
// The object panel: name, size, rotation, outline, and the commands on the
// object and its picture.

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

#include "plan/uBlomaPlan.h"
#include "widgets/UnitEdit.h"
#include "widgets/vrelMenuLabel.h"

namespace ostralune {

class TpObjet {
 public:
  explicit TpObjet(TUnitEditBase& unites);

  QWidget* Panneau;
  QLineEdit* eObjetNom;
  TUnitEdit* ueObjetL;
  TUnitEdit* ueObjetH;
  QSpinBox* seObjetA;
  QCheckBox* cbObjetBordure;
  TvrelMenuLabel* vmlObjetDuplique;
  TvrelMenuLabel* vmlObjetRechercheImage;
  TvrelMenuLabel* vmlObjetSupprimeImage;
  TvrelMenuLabel* vmlObjetSupprime;

  void Remplir(const TBlomaPlan& plan, int32_t objet);
  // Writes the one field the user changed, `source`; true when the plan
  // changed.
  bool Appliquer(TBlomaPlan& plan, int32_t objet, const QObject* source) const;
};

}  // namespace ostralune
