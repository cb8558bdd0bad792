/*
 * Builds and runs a modal dialog that asks for the output scale and, for PDF output only, the
 * paper and orientation, then packs the answers into a TChoixSortie. The combo boxes are owned by
 * the dialog on the stack and are read back after exec returns, before the dialog is destroyed.
 */
#include "widgets/ChoixSortie.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

#include "common/EchellesImpression.h"
#include "common/Identite.h"

namespace ostralune {

std::optional<TChoixSortie> ChoisirSortie(QWidget* parent, TSortie sortie) {
  const bool papier = sortie == TSortie::Pdf;
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromStdString(NomLogiciel));
  auto* formulaire = new QFormLayout(&dialog);
  auto* echelle = new QComboBox(&dialog);
  // The fit-to-page entry carries the data 0, so an echelle of 0 means fit to page; SVG output
  // never offers it.
  if (sortie != TSortie::Svg) echelle->addItem(QStringLiteral("Ajuster à la page"), 0);
  for (int k : kEchelles) echelle->addItem(QStringLiteral("1:%1").arg(k), k);
  if (sortie == TSortie::Svg) echelle->setCurrentIndex(echelle->findData(kEchelleSvg));
  formulaire->addRow(QStringLiteral("Échelle :"), echelle);
  // Left null unless papier, and they are only read back under the same test.
  QComboBox* feuille = nullptr;
  QComboBox* orientation = nullptr;
  if (papier) {
    feuille = new QComboBox(&dialog);
    orientation = new QComboBox(&dialog);
    for (const char* p : kPapiers) feuille->addItem(QString::fromLatin1(p));
    orientation->addItems({QStringLiteral("Selon le plan"), QStringLiteral("Portrait"), QStringLiteral("Paysage")});
    formulaire->addRow(QStringLiteral("Papier :"), feuille);
    formulaire->addRow(QStringLiteral("Orientation :"), orientation);
  }
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  formulaire->addRow(boutons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  TChoixSortie choix;
  choix.echelle = echelle->currentData().toInt();
  if (papier) {
    choix.papier = feuille->currentText().toStdString();
    // Index 0 ("Selon le plan") leaves paysage as TChoixSortie sets it, index 1 gives false and
    // index 2 gives true.
    if (orientation->currentIndex() > 0) choix.paysage = orientation->currentIndex() == 2;
  }
  return choix;
}

}  // namespace ostralune
