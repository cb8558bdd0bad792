#include "widgets/QtPrompts.h"

#include <QMessageBox>

#include "app/Identite.h"
#include "widgets/TexteAffiche.h"
#include "widgets/fAide.h"

namespace ostralune {

namespace {

QString Titre() { return QString::fromStdString(NomLogiciel); }

}  // namespace

bool TQtPrompts::AskYesNo(const std::string& text) {
  return QMessageBox::information(parent_, Titre(), TexteAffiche(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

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
