#pragma once
// The online save dialog: the plan's title and sharing level, and whether a
// renamed plan is stored beside the old one.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "common/PlanInfo.h"

namespace ostralune {

class TfmNetSauverPlan : public QDialog {
 public:
  explicit TfmNetSauverPlan(QWidget* parent = nullptr);

  // Fills the dialog with the plan as the user `login` may change it: only
  // its creator (or anyone, while it has none) changes title and level.
  void Preparer(const std::string& login, const TPlanInfo& plan);
  // Sauver needs more than 3 characters; the box to keep the old plan is
  // offered once a saved title is changed.
  void eTitreChange();
  // The explanation of the level now selected.
  void cbPartageChange();

  QLabel* Label1;
  QLineEdit* eTitre;
  QCheckBox* cbNouveau;
  QLabel* Label2;
  QComboBox* cbPartage;
  QLabel* Label3;
  QPushButton* bSauver;
  QPushButton* Button2;
  std::string TitreInitial;
};

// OK: true, with Titre and Partage as chosen and PlanId emptied when the old
// plan is to be kept. Cancel: false, the record unchanged.
bool DemanderSauvegarde(const std::string& login, TPlanInfo& plan, QWidget* parent = nullptr);

}  // namespace ostralune
