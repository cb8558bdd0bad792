#pragma once
// Unit entries set up as the main window sets up its own: millimetres,
// centimetres and metres, numbers typed without a unit in centimetres,
// values shown with two decimals under a French locale, limits from 1 up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <string>

#include "common/FormatDecimal.h"
#include "widgets/UnitEdit.h"

namespace ostralune {

class UnitEditFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ChoisirSeparateurDecimal(',');
    EnregistrerUnitesDeLongueur(base);
    autre = new QLineEdit(&fenetre);
    autre->setObjectName("autre");
    fenetre.setLayout(new QVBoxLayout);
    fenetre.layout()->addWidget(autre);
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  }

  // An entry of the window with the given maximum, counting its OnChange.
  TUnitEdit& Entree(double max) {
    auto* ue = new TUnitEdit(&fenetre);
    ue->Base = &base;
    ue->AutoriseUnite = true;
    ue->BaseAutoriseUnite = true;
    ue->UniteDefaut = "cm";
    ue->BaseUniteDefaut = false;
    ue->ValueFormat = "0";
    ue->BaseValueFormat = true;
    ue->CanReal = true;
    ue->ValueMin = 1;
    ue->ValueMax = max;
    // The window gives every entry a first text, which makes the default
    // unit the shown one.
    ue->SetValueStr("");
    ue->OnChange = [this](TUnitEdit& sender) {
      ++changements;
      dernier = &sender;
    };
    fenetre.layout()->addWidget(ue);
    ue->show();
    return *ue;
  }

  static QLineEdit* Boite(TUnitEdit& ue) { return ue.findChild<QLineEdit*>("boite"); }
  static std::string Texte(TUnitEdit& ue) { return Boite(ue)->text().toStdString(); }
  static QColor Couleur(TUnitEdit& ue) { return Boite(ue)->palette().color(QPalette::Active, QPalette::Text); }

  // The user's way of replacing the text: focus, select all, erase, type
  // (ASCII keys).
  static void Taper(TUnitEdit& ue, const char* texte) {
    Boite(ue)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Boite(ue), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Boite(ue), Qt::Key_Backspace);
    QTest::keyClicks(Boite(ue), texte);
  }
  static void Valider(TUnitEdit& ue) { QTest::keyClick(Boite(ue), Qt::Key_Return); }
  void Quitter(TUnitEdit& ue) {
    QTest::keyClick(Boite(ue), Qt::Key_Tab);
    ASSERT_FALSE(Boite(ue)->hasFocus());
  }

  TUnitEditBase base;
  QWidget fenetre;
  QLineEdit* autre = nullptr;
  int changements = 0;
  TUnitEdit* dernier = nullptr;
};

}  // namespace ostralune
