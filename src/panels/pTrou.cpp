/*
 * Shows one opening's position, width, kind, shutters and side, and writes back the field the user
 * edited. The position is stored as dcoin1, the distance from end A to the opening's centre. The
 * panel shows the distance from the chosen end to the near edge instead, and Distance and Dcoin1
 * convert between the two using the wall's length. Appliquer copies the opening before editing and
 * compares six fields after ClampOpening, so only a real difference counts as a change.
 */
#include "panels/pTrou.h"

#include <algorithm>
#include <tuple>

#include "panels/Panneau.h"

namespace ostralune {

TpTrou::TpTrou(TUnitEditBase& unites)
    : Panneau(NouveauPanneau()),
      cbTrouPointAB(NouvelleListe({"A", "B"})),
      cbTrouSorte(NouvelleListe({})),
      cbTrouVolet(NouvelleListe({"Pas de volet", "Droite", "Gauche", "Double"})) {
  // The kinds list is filled from TrouSortes, so index i stands for TrouSortes[i]; it starts with
  // no selection.
  for (const TSorteOuverture& sorte : TrouSortes) cbTrouSorte->addItem(QString::fromUtf8(sorte.Nom));
  cbTrouSorte->setCurrentIndex(-1);
  AjouterLigne(*Panneau, QStringLiteral("Distance de :"), cbTrouPointAB);
  ueTroudCoin1 = AjouterLongueur(*Panneau, unites, 5000, "Distance :");
  ueTrouLarge = AjouterLongueur(*Panneau, unites, 500, "Largeur :");
  AjouterLigne(*Panneau, QStringLiteral("Ouverture :"), cbTrouSorte);
  AjouterLigne(*Panneau, QStringLiteral("Volet :"), cbTrouVolet);
  cbTrouCote = AjouterCase(*Panneau, "Autre coté du mur");
  vmlTrouSupprime = AjouterCommande(*Panneau, "Supprimer cette ouverture");
}

void TpTrou::Remplir(const TBlomaPlan& plan, int32_t trou) {
  const TTrou& t = plan.Opening(trou);
  ueTrouLarge->SetValue(t.large);
  // An end is always chosen, A unless the user picked B, before a distance is shown.
  if (cbTrouPointAB->currentIndex() < 0) cbTrouPointAB->setCurrentIndex(0);
  ueTroudCoin1->SetValue(Distance(plan, t));
  // An unknown kind leaves the list on what it showed.
  for (size_t i = 0; i < TrouSortes.size(); ++i)
    if (TrouSortes[i].Code == t.sorte) {
      cbTrouSorte->setCurrentIndex(static_cast<int>(i));
      break;
    }
  cbTrouCote->setChecked(t.cote == 1);
  // A stored shutter outside the list's four items shows no selection.
  cbTrouVolet->setCurrentIndex(t.volet >= 0 && t.volet < cbTrouVolet->count() ? t.volet : -1);
  // The side box shows only for a kind other than the first, or for a shutter other than none;
  // when hidden it keeps its state.
  cbTrouCote->setVisible(cbTrouSorte->currentIndex() > 0 || cbTrouVolet->currentIndex() > 0);
}

int32_t TpTrou::Distance(const TBlomaPlan& plan, const TTrou& t) const {
  // With a wall of 4000, dcoin1 1000 and width 800, this gives 600 from A and 4000 - 1000 - 400 =
  // 2600 from B. Half the width truncates, so width 801 uses 400.
  return DepuisB() ? plan.WallLength(t.imur) - t.dcoin1 - t.large / 2 : t.dcoin1 - t.large / 2;
}

int32_t TpTrou::Dcoin1(const TBlomaPlan& plan, const TTrou& t, int32_t distance) const {
  // It is the inverse of Distance with the same truncated half-width: 600 from A gives 600 + 400 =
  // 1000, and 2600 from B gives 4000 - 2600 - 400 = 1000.
  return DepuisB() ? plan.WallLength(t.imur) - distance - t.large / 2 : distance + t.large / 2;
}

bool TpTrou::Appliquer(TBlomaPlan& plan, int32_t trou, const QObject* source) const {
  TTrou& t = plan.Opening(trou);
  // A copy taken before any edit, to compare with afterwards.
  const TTrou avant = t;
  if (source == ueTrouLarge) {
    // The near edge is taken with the old width and rebuilt with the new one. From A, edge 600 and
    // a new width of 1000 give dcoin1 = 600 + 500 = 1100.
    const int32_t bord = Distance(plan, t);
    t.large = ueTrouLarge->ValueInt();
    t.dcoin1 = Dcoin1(plan, t, bord);
  } else if (source == ueTroudCoin1) {
    t.dcoin1 = Dcoin1(plan, t, ueTroudCoin1->ValueInt());
  } else if (source == cbTrouSorte) {
    const int sorte = cbTrouSorte->currentIndex();
    // No selection stores 0; otherwise the code of the kind at that index in TrouSortes is stored.
    t.sorte = sorte < 0 ? 0 : TrouSortes[static_cast<size_t>(sorte)].Code;
  } else if (source == cbTrouCote) {
    t.cote = cbTrouCote->isChecked() ? 1 : 0;
  } else if (source == cbTrouVolet) {
    // No selection stores 0, the first item.
    t.volet = std::max(0, cbTrouVolet->currentIndex());
  }
  // Clamping runs after every edit, even from an unknown source, so the clamp alone can make the
  // result true.
  plan.ClampOpening(trou);
  // Only these six fields are compared.
  const auto champs = [](const TTrou& o) { return std::tie(o.cote, o.sorte, o.volet, o.imur, o.dcoin1, o.large); };
  return champs(t) != champs(avant);
}

}  // namespace ostralune
