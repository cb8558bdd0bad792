#pragma once
// The message dialog: nearly every message of the program, and the tips with
// their "Ne plus afficher" box.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <string>

namespace ostralune {

class TfmAide : public QDialog {
 public:
  explicit TfmAide(QWidget* parent = nullptr);

  // Puts the text in the dialog and shows or hides the box, before it is
  // shown.
  void Preparer(const std::string& texte, bool afficherCase);

  QLabel* Label1;
  QPushButton* Button1;
  QCheckBox* CheckBox1;
  std::string Texte;
};

}  // namespace ostralune
