/*
 * Implements TPrompts with Qt's standard dialogs, each modal over parent_ and titled with the
 * program's name. Message texts go through TexteAffiche, so CR LF breaks show as plain line
 * breaks. File choices come back as an empty string on cancel, and colour and output choices come
 * back as nullopt.
 */
#include "widgets/QtPrompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <map>

#include "common/Identite.h"
#include "widgets/ChoixSortie.h"
#include "widgets/TexteAffiche.h"
#include "widgets/fAide.h"

namespace ostralune {

namespace {

QString Titre() { return QString::fromStdString(NomLogiciel); }

// Both plan file dialogs: one filter, the extension added when the name has
// none. The open dialog takes names that do not exist; replacing a file is
// asked by the save command itself.
std::string ChoisirPlan(QWidget* parent, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, Titre(), QString(), QStringLiteral("Plan Ostralune (*.Ostralune)"));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("Ostralune"));
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Cancel and an empty selection both give an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

bool TQtPrompts::AskYesNo(const std::string& text) {
  return QMessageBox::information(parent_, Titre(), TexteAffiche(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

TReponse TQtPrompts::AskYesNoCancel(const std::string& text) {
  switch (QMessageBox::information(parent_, Titre(), TexteAffiche(text),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return TReponse::Oui;
    case QMessageBox::No:
      return TReponse::Non;
    // Any result other than Yes or No, such as closing the box, becomes Annuler.
    default:
      return TReponse::Annuler;
  }
}

bool TQtPrompts::AskYesCancel(const std::string& text) {
  // Shown with the warning icon, unlike the other questions.
  return QMessageBox::warning(parent_, Titre(), TexteAffiche(text), QMessageBox::Yes | QMessageBox::Cancel) ==
         QMessageBox::Yes;
}

std::optional<uint32_t> TQtPrompts::AskColour(uint32_t initial) {
  // initial holds red in its low byte, green in the next and blue in the third; for example
  // 0x00FF8000 opens on red 0, green 128, blue 255. Bits above the third byte are ignored.
  const QColor choisie =
      QColorDialog::getColor(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF), parent_, Titre());
  // An invalid colour is what the dialog gives when it is cancelled.
  if (!choisie.isValid()) return std::nullopt;
  // Packed back the same way, so the top byte of the result is always zero.
  return static_cast<uint32_t>(choisie.red()) | (static_cast<uint32_t>(choisie.green()) << 8) |
         (static_cast<uint32_t>(choisie.blue()) << 16);
}

std::string TQtPrompts::AskOpenFile() { return ChoisirPlan(parent_, QFileDialog::AcceptOpen); }

std::string TQtPrompts::AskSaveFile() { return ChoisirPlan(parent_, QFileDialog::AcceptSave); }

std::string TQtPrompts::AskExportFile(const std::string& extension) {
  static const std::map<std::string, QString> kFiltres = {{"pdf", QStringLiteral("Document PDF (*.pdf)")},
                                                          {"svg", QStringLiteral("Image SVG (*.svg)")},
                                                          {"png", QStringLiteral("Image PNG (*.png)")}};
  const auto filtre = kFiltres.find(extension);
  // An extension with no entry in kFiltres gets an empty filter, which lists all files.
  QFileDialog dialog(parent_, Titre(), QString(), filtre != kFiltres.end() ? filtre->second : QString());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Unlike the plan dialogs, overwrite confirmation is left on here.
  dialog.setDefaultSuffix(QString::fromStdString(extension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

std::optional<TChoixSortie> TQtPrompts::AskOutput(TSortie sortie) { return ChoisirSortie(parent_, sortie); }

bool TQtPrompts::ShowHelp(const std::string& text, bool withBox) {
  TfmAide dialog(parent_);
  dialog.Preparer(text, withBox);
  // True only when the dialog is accepted with CheckBox1 ticked.
  return dialog.exec() == QDialog::Accepted && dialog.CheckBox1->isChecked();
}

void TQtPrompts::ShowError(const std::string& text) {
  // No icon and only an Ok button, unlike the questions.
  QMessageBox box(QMessageBox::NoIcon, Titre(), TexteAffiche(text), QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace ostralune
