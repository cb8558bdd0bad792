/*
 * Shows one object's name, size, rotation and outline flag, and writes back the single field the
 * user edited. Remplir copies the object into the widgets. It shows the outline box and the
 * picture-removal command only when the object has a picture. Appliquer compares the edited
 * widget's value with the stored one through Changer, so a value written back unchanged reports no
 * change.
 */
#include "panels/pObjet.h"

#include <algorithm>

#include "panels/Panneau.h"

namespace ostralune {

TpObjet::TpObjet(TUnitEditBase& unites) : Panneau(NouveauPanneau()), eObjetNom(new QLineEdit), seObjetA(new QSpinBox) {
  AjouterLigne(*Panneau, QStringLiteral("Nom :"), eObjetNom);
  ueObjetL = AjouterLongueur(*Panneau, unites, 500, "Largeur :");
  ueObjetH = AjouterLongueur(*Panneau, unites, 500, "Hauteur :");
  // The usual range of whole degrees; Remplir widens it for a stored value outside it.
  seObjetA->setRange(0, 359);
  AjouterLigne(*Panneau, QStringLiteral("Rotation :"), seObjetA);
  cbObjetBordure = AjouterCase(*Panneau, "Voir le contour de l'objet");
  vmlObjetDuplique = AjouterCommande(*Panneau, "Dupliquer cet objet");
  vmlObjetRechercheImage = AjouterCommande(*Panneau, "Rechercher une image sur Internet");
  vmlObjetSupprimeImage = AjouterCommande(*Panneau, "Supprimer l'image");
  vmlObjetSupprime = AjouterCommande(*Panneau, "Supprimer cet objet");
}

void TpObjet::Remplir(const TBlomaPlan& plan, int32_t objet) {
  const TObjet& o = plan.Object(objet);
  eObjetNom->setText(QString::fromStdString(o.nom));
  ueObjetL->SetValue(o.l);
  ueObjetH->SetValue(o.h);
  // A rotation stored beyond a turn is shown as it is.
  seObjetA->setRange(std::min(0, o.a), std::max(359, o.a));
  seObjetA->setValue(o.a);
  const bool image = o.picture != nullptr;
  cbObjetBordure->setVisible(image);
  // Any stored value other than 1 shows unchecked.
  cbObjetBordure->setChecked(o.bordure == 1);
  vmlObjetSupprimeImage->setVisible(image);
}

namespace {

// Assigns only when the values differ and reports whether it did, so an unchanged value leaves
// Appliquer returning false.
template <typename T>
bool Changer(T& champ, const T& valeur) {
  if (champ == valeur) return false;
  champ = valeur;
  return true;
}

}  // namespace

bool TpObjet::Appliquer(TBlomaPlan& plan, int32_t objet, const QObject* source) const {
  TObjet& o = plan.Object(objet);
  if (source == ueObjetL) return Changer(o.l, ueObjetL->ValueInt());
  if (source == ueObjetH) return Changer(o.h, ueObjetH->ValueInt());
  if (source == seObjetA) return Changer(o.a, seObjetA->value());
  if (source == eObjetNom) return Changer(o.nom, eObjetNom->text().toStdString());
  // The outline is stored as 1 or 0. A stored 2, shown unchecked, therefore counts as changed when
  // the box reports it.
  if (source == cbObjetBordure) return Changer(o.bordure, cbObjetBordure->isChecked() ? 1 : 0);
  // A source that is none of these widgets changes nothing.
  return false;
}

}  // namespace ostralune
