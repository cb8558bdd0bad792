#include "widgets/QtPrompts.h"

#include <QMessageBox>

#include "app/Identite.h"

namespace ostralune {

bool TQtPrompts::AskYesNo(const std::string& text) {
  return QMessageBox::information(parent_, QString::fromStdString(NomLogiciel), QString::fromStdString(text),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace ostralune
