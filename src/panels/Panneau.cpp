/*
 * Builds the side menu's property panels from Qt widgets. Each helper makes one direct child of
 * the panel that spans the panel's width less a margin on each side. Helpers set only x and width,
 * leaving y at 0, and take their height from the control's size hint. AjouterLigne wraps a
 * fixed-width caption and its control in one row widget, so the pair stacks as a single child.
 */
#include "panels/Panneau.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

namespace ostralune {

namespace {

constexpr int kMarge = 6;
// 222 − 2 × 6 = 210 pixels, so every control ends 6 pixels from both edges.
constexpr int kLargeurControle = kLargeurPanneau - 2 * kMarge;
constexpr int kLargeurLegende = 92;

void Placer(QWidget& controle, int retrait = 0) {
  // The indent shifts the left edge and narrows the width by the same amount, so the right edge
  // stays put: retrait 12 gives x 18 and width 198.
  controle.setGeometry(kMarge + retrait, 0, kLargeurControle - retrait, controle.sizeHint().height());
}

}  // namespace

QWidget* NouveauPanneau() {
  auto* panneau = new QWidget;
  panneau->resize(kLargeurPanneau, 10);
  return panneau;
}

void AjouterLigne(QWidget& panneau, const QString& legende, QWidget* controle) {
  auto* ligne = new QWidget(&panneau);
  auto* disposition = new QHBoxLayout(ligne);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(4);
  auto* texte = new QLabel(legende, ligne);
  texte->setFixedWidth(kLargeurLegende);
  disposition->addWidget(texte);
  // Stretch 1 gives the control all the width the caption leaves: 210 − 92 − 4 spacing = 114
  // pixels.
  disposition->addWidget(controle, 1);
  // The row's height follows the control alone; a caption taller than the control is cut.
  ligne->setGeometry(kMarge, 0, kLargeurControle, controle->sizeHint().height());
}

TUnitEdit* AjouterLongueur(QWidget& panneau, TUnitEditBase& unites, double maximum, const std::string& legende) {
  auto* entree = new TUnitEdit(&panneau);
  entree->Base = &unites;
  // Numbers typed without a unit are centimetres; the table shows values
  // with two decimals and their unit.
  entree->UniteDefaut = "cm";
  entree->BaseUniteDefaut = false;
  entree->ValueMin = 1;
  entree->ValueMax = maximum;
  entree->SetCaption(legende);
  // Shows the value in the default unit from the start.
  entree->SetValueStr("");
  Placer(*entree);
  return entree;
}

QComboBox* NouvelleListe(std::initializer_list<const char*> elements) {
  auto* liste = new QComboBox;
  liste->setEditable(false);
  for (const char* element : elements) liste->addItem(QString::fromUtf8(element));
  // Index −1 leaves no item chosen until the panel is filled.
  liste->setCurrentIndex(-1);
  return liste;
}

QCheckBox* AjouterCase(QWidget& panneau, const char* legende, int retrait) {
  auto* boite = new QCheckBox(QString::fromUtf8(legende), &panneau);
  Placer(*boite, retrait);
  return boite;
}

TvrelMenuLabel* AjouterCommande(QWidget& panneau, const char* legende, const char* bulle) {
  auto* commande = new TvrelMenuLabel(&panneau);
  commande->SetCaption(QString::fromUtf8(legende));
  if (bulle) commande->setToolTip(QString::fromUtf8(bulle));
  // A caption too long for one line wraps: the label grows to hold it.
  const QRect texte = commande->fontMetrics().boundingRect(QRect(0, 0, kLargeurControle - 4, 1000), Qt::TextWordWrap,
                                                           commande->Caption());
  commande->setGeometry(kMarge, 0, kLargeurControle, std::max(commande->height(), texte.height() + 2));
  return commande;
}

}  // namespace ostralune
