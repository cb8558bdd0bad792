/*
 * Shows one wall's length and thickness and writes back whichever of them the user edited. Remplir
 * fills the entries from the plan. Appliquer then reads only the entry named by its source, so
 * both calls must use the same wall index and the same A/B choice.
 */
#include "panels/pMur.h"

#include "panels/Panneau.h"
#include "plan/uBlomaMath.h"

namespace ostralune {

// Panneau is initialised before the list, and the rows below are added to it in the order they
// appear.
TpMur::TpMur(TUnitEditBase& unites) : Panneau(NouveauPanneau()), cbMurPointAB(NouvelleListe({"A", "B"})) {
  AjouterLigne(*Panneau, QStringLiteral("Long depuis :"), cbMurPointAB);
  ueMurLong = AjouterLongueur(*Panneau, unites, 50000, "Longueur :");
  ueMurEpais = AjouterLongueur(*Panneau, unites, 500, "Epaisseur :");
  vmlMurSupprime = AjouterCommande(*Panneau, "Supprimer ce mur");
}

void TpMur::Remplir(TBlomaPlan& plan, int32_t mur) {
  // An end is always chosen, A unless the user picked B, before a length can be applied.
  if (cbMurPointAB->currentIndex() < 0) cbMurPointAB->setCurrentIndex(0);
  const TMur& m = plan.Wall(mur);
  // The length is worked out from the corners rather than stored. Distance gives the 32-bit
  // maximum for corners too far apart.
  ueMurLong->SetValue(Distance(plan.Corner(m.cornerA), plan.Corner(m.cornerB)));
  ueMurEpais->SetValue(m.epais);
  // Showing a wall also makes its thickness the plan's default.
  plan.DefaultThickness = m.epais;
}

bool TpMur::Appliquer(TBlomaPlan& plan, int32_t mur, const QObject* source) const {
  TMur& m = plan.Wall(mur);
  // A thickness edit never moves corners, so it returns before the length is looked at.
  if (source == ueMurEpais) {
    const int32_t epais = ueMurEpais->ValueInt();
    if (epais == m.epais) return false;
    m.epais = epais;
    plan.DefaultThickness = epais;
    return true;
  }
  const int32_t longueur = ueMurLong->ValueInt();
  // The entry also reports a value when the user merely leaves it: an
  // unchanged length must not nudge a slanted wall's free end by rounding.
  if (source != ueMurLong || longueur == Distance(plan.Corner(m.cornerA), plan.Corner(m.cornerB))) return false;
  // Index 1 keeps end B fixed; any other index, including no selection, keeps A.
  plan.SetWallLength(mur, longueur, cbMurPointAB->currentIndex() == 1 ? TWallEnd::B : TWallEnd::A);
  return true;
}

}  // namespace ostralune
