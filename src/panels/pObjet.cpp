#include "panels/pObjet.h"

#include "panels/Panneau.h"

namespace ostralune {

TpObjet::TpObjet(TUnitEditBase& unites) : Panneau(NouveauPanneau()), eObjetNom(new QLineEdit), seObjetA(new QSpinBox) {
  AjouterLigne(*Panneau, QStringLiteral("Nom :"), eObjetNom);
  ueObjetL = AjouterLongueur(*Panneau, unites, 500, "Largeur :");
  ueObjetH = AjouterLongueur(*Panneau, unites, 500, "Hauteur :");
  seObjetA->setRange(0, 359);
  AjouterLigne(*Panneau, QStringLiteral("Rotation :"), seObjetA);
  cbObjetBordure = AjouterCase(*Panneau, "Voir le contour de l'objet");
  vmlObjetDuplique = AjouterCommande(*Panneau, "Dupliquer cet objet");
  vmlObjetRechercheImage = AjouterCommande(*Panneau, "Rechercher une image sur Internet");
  vmlObjetSupprimeImage = AjouterCommande(*Panneau, "Supprimer l'image");
  vrelMenuLabel5 = AjouterCommande(*Panneau, "Supprimer cet objet");
}

void TpObjet::Remplir(const TBlomaPlan& plan, int32_t objet) {
  const TObjet& o = plan.Objects[objet];
  eObjetNom->setText(QString::fromStdString(o.nom));
  ueObjetL->SetValue(o.l);
  ueObjetH->SetValue(o.h);
  seObjetA->setValue(o.a);
  const bool image = o.picture != nullptr;
  cbObjetBordure->setVisible(image);
  cbObjetBordure->setChecked(o.bordure == 1);
  vmlObjetSupprimeImage->setVisible(image);
}

void TpObjet::Appliquer(TBlomaPlan& plan, int32_t objet) const {
  TObjet& o = plan.Objects[objet];
  o.l = ueObjetL->ValueInt();
  o.h = ueObjetH->ValueInt();
  o.a = seObjetA->value();
  o.nom = eObjetNom->text().toStdString();
  o.bordure = cbObjetBordure->isChecked() ? 1 : 0;
}

}  // namespace ostralune
