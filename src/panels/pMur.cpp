#include "panels/pMur.h"

#include "panels/Panneau.h"
#include "plan/uBlomaMath.h"

namespace ostralune {

TpMur::TpMur(TUnitEditBase& unites) : Panneau(NouveauPanneau()), cbMurPointAB(NouvelleListe({"A", "B"})) {
  AjouterLigne(*Panneau, QStringLiteral("Long depuis :"), cbMurPointAB);
  ueMurLong = AjouterLongueur(*Panneau, unites, 50000, "Longueur :");
  ueMurEpais = AjouterLongueur(*Panneau, unites, 500, "Epaisseur :");
  vmlMurSupprime = AjouterCommande(*Panneau, "Supprimer ce mur");
}

void TpMur::Remplir(TBlomaPlan& plan, int32_t mur) {
  if (cbMurPointAB->currentIndex() < 0) cbMurPointAB->setCurrentIndex(0);
  const TMur& m = plan.Walls[mur];
  ueMurLong->SetValue(Distance(plan.Corners[m.cornerA], plan.Corners[m.cornerB]));
  ueMurEpais->SetValue(m.epais);
  plan.DefaultThickness = m.epais;
}

void TpMur::Appliquer(TBlomaPlan& plan, int32_t mur) const {
  const TMur& m = plan.Walls[mur];
  const int32_t longueur = ueMurLong->ValueInt();
  // The entry also reports a value when the user merely leaves it: an
  // unchanged length must not nudge a slanted wall's free end by rounding.
  if (longueur != Distance(plan.Corners[m.cornerA], plan.Corners[m.cornerB]))
    plan.SetWallLength(mur, longueur, cbMurPointAB->currentIndex() == 1 ? TWallEnd::B : TWallEnd::A);
  plan.Walls[mur].epais = ueMurEpais->ValueInt();
}

}  // namespace ostralune
