#pragma once
// The opening panel: where the opening sits on its wall, measured from
// either end, its width, kind, shutters and side, and its deletion.

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>
#include <array>

#include "plan/uBlomaPlan.h"
#include "widgets/UnitEdit.h"
#include "widgets/vrelMenuLabel.h"

namespace ostralune {

struct TSorteOuverture {
  const char* Nom;
  int32_t Code;
};

// The opening kinds in the order of their list.
inline constexpr std::array<TSorteOuverture, 6> TrouSortes{{
    {"Ouverture", kSorteOuverture},
    {"Porte droite", kSortePorteDroite},
    {"Porte gauche", kSortePorteGauche},
    {"Porte double", kSortePorteDouble},
    {"Fenêtre centré", kSorteFenetreCentre},
    {"Fenêtre décalé", kSorteFenetreDecale},
}};

class TpTrou {
 public:
  explicit TpTrou(TUnitEditBase& unites);

  QWidget* Panneau;
  QComboBox* cbTrouPointAB;
  TUnitEdit* ueTroudCoin1;
  TUnitEdit* ueTrouLarge;
  QComboBox* cbTrouSorte;
  QComboBox* cbTrouVolet;
  QCheckBox* cbTrouCote;
  TvrelMenuLabel* vmlTrouSupprime;

  void Remplir(const TBlomaPlan& plan, int32_t trou);
  // Writes the one field the user changed, `source`, and keeps the opening
  // within its wall; a new width keeps the near edge where it was. True
  // when the plan changed.
  bool Appliquer(TBlomaPlan& plan, int32_t trou, const QObject* source) const;

 private:
  bool DepuisB() const { return cbTrouPointAB->currentIndex() == 1; }
  // The distance from the chosen end to the near edge, and back.
  int32_t Distance(const TBlomaPlan& plan, const TTrou& t) const;
  int32_t Dcoin1(const TBlomaPlan& plan, const TTrou& t, int32_t distance) const;
};

}  // namespace ostralune
