#include "widgets/QtPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "app/Identite.h"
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
    default:
      return TReponse::Annuler;
  }
}

std::string TQtPrompts::AskOpenFile() { return ChoisirPlan(parent_, QFileDialog::AcceptOpen); }

std::string TQtPrompts::AskSaveFile() { return ChoisirPlan(parent_, QFileDialog::AcceptSave); }

bool TQtPrompts::ShowHelp(const std::string& text, bool withBox) {
  TfmAide dialog(parent_);
  dialog.Preparer(text, withBox);
  return dialog.exec() == QDialog::Accepted && dialog.CheckBox1->isChecked();
}

void TQtPrompts::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, Titre(), TexteAffiche(text), QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace ostralune
