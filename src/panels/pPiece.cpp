/*
 * Shows a room's name, kind and colour, and writes back the one the user edited. None of them
 * lives in the room itself: each sits in a plan list keyed by the room's hash, read with Value and
 * written with SetValue. Colours pass between the plan's TColor and Qt's QColor through the two
 * converters below, and are stored as text.
 */
#include "panels/pPiece.h"

#include "common/uCommun.h"
#include "panels/Panneau.h"

namespace ostralune {

namespace {

// A room nobody coloured shows this grey in the panel.
constexpr TColor kCouleurSansCouleur = RGB(230, 230, 230);

// Red comes from the low byte, green from the next and blue from the third; any higher bits are
// dropped.
QColor VersQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Packs the three channels back with RGB; the alpha channel is not kept.
TColor DepuisQColor(const QColor& c) {
  return RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue()));
}

}  // namespace

TpPiece::TpPiece()
    : Panneau(NouveauPanneau()),
      ePieceNom(new QLineEdit),
      cbPieceSorte(NouvelleListe({" ", "Salon", "Cuisine", "Chambre", "Salle de bain", "WC", "Salle de bain et  WC",
                                  "Double séjour", "Bureau", "Dressing", "Garage", "Couloir", "Débaras", "Cave",
                                  "Balcon", "Terrasse", "Extérieur", "Autre"})),
      sPieceCouleur(new TFormeCouleur) {
  AjouterLigne(*Panneau, QStringLiteral("Nom :"), ePieceNom);
  AjouterLigne(*Panneau, QStringLiteral("Type :"), cbPieceSorte);
  AjouterLigne(*Panneau, QStringLiteral("Couleur :"), sPieceCouleur);
}

void TpPiece::Remplir(const TBlomaPlan& plan, int32_t piece) {
  // The key is read once and used for all three lists.
  const std::string& cle = plan.Room(piece).hash;
  ePieceNom->setText(QString::fromStdString(plan.RoomNames.Value(cle)));
  // The stored kind must match an item's text exactly.
  const int sorte = cbPieceSorte->findText(QString::fromStdString(plan.RoomKinds.Value(cle)), Qt::MatchExactly);
  // A kind not in the list, the empty one included, falls back to index 0, the blank item.
  cbPieceSorte->setCurrentIndex(sorte < 0 ? 0 : sorte);
  const std::string couleur = plan.RoomColours.Value(cle);
  // An empty stored colour shows the grey; any other text goes through TexteVersCouleur.
  sPieceCouleur->SetCouleur(VersQColor(couleur.empty() ? kCouleurSansCouleur : TexteVersCouleur(couleur)));
}

bool TpPiece::Appliquer(TBlomaPlan& plan, int32_t piece, const QObject* source) const {
  const std::string& cle = plan.Room(piece).hash;
  // Calls SetValue only when the values differ, so a field left as it was reports no change.
  const auto changer = [&](NameValueList& liste, const std::string& valeur) {
    if (liste.Value(cle) == valeur) return false;
    liste.SetValue(cle, valeur);
    return true;
  };
  if (source == ePieceNom) return changer(plan.RoomNames, ePieceNom->text().toStdString());
  // With no item selected the kind is stored as an empty string, while the blank item stores its
  // single space.
  if (source == cbPieceSorte)
    return changer(plan.RoomKinds,
                   cbPieceSorte->currentIndex() < 0 ? std::string() : cbPieceSorte->currentText().toStdString());
  if (source == sPieceCouleur)
    return changer(plan.RoomColours, CouleurVersTexte(DepuisQColor(sPieceCouleur->Couleur())));
  return false;
}

}  // namespace ostralune
