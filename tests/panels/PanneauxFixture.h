#pragma once
// The side menu's plan sections on the real editor and side menu, laid out
// side by side as in the program, without the main window: the data folder
// in a fresh temporary folder, scripted prompts, an empty plan at zoom 0.05.

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>
#include <memory>
#include <string>

#include "common/FormatDecimal.h"
#include "common/uMultilangue.h"
#include "panels/Panneaux.h"
#include "support/DossierDonneesTemporaire.h"
#include "support/DossierTemporaire.h"
#include "support/MainSurLePlan.h"
#include "support/PlanGenerator.h"
#include "support/ScriptedPrompts.h"

namespace ostralune::testing {

class PanneauxFixture : public ::testing::Test, protected MainSurLePlan {
 protected:
  PanneauxFixture() {
    // The panels show lengths as a French user sees them.
    ChoisirSeparateurDecimal(',');
    ChargerMessages();
    auto* disposition = new QHBoxLayout(&hote_);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    menu = new TvrelMenu(&hote_);
    menu->setFixedWidth(262);
    editor_ = new TBloma(prompts, &hote_);
    disposition->addWidget(menu);
    disposition->addWidget(editor_, 1);
    panneaux = std::make_unique<TPanneaux>(*editor_, prompts, *menu);
    Plan().ResetToEmpty();
    Plan().ShowProblems = true;
    panneaux->ShowZoom(0.05);
    hote_.resize(1000, 612);
    hote_.show();
  }

  void SetUp() override {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hote_));
    panneaux->SelectionChange();
  }

  TBloma& Editor() const override { return *editor_; }
  QWidget& Host() { return hote_; }

  // A wall traced with the M key.
  void Trace(TPoint from, TPoint to) const {
    QTest::keyClick(editor_, Qt::Key_M);
    Drag(from, to);
  }

  // In this order so that they go in the reverse one: the panels before
  // the widgets, the widgets before the prompts and the data folder.
  ScriptedPrompts prompts;

 private:
  DossierTemporaire dossier_{"ostralune-panneaux"};
  DossierDonneesTemporaire donnees_{dossier_.Chemin().string() + "/"};
  QWidget hote_;

 protected:
  TvrelMenu* menu = nullptr;
  TBloma* editor_ = nullptr;
  std::unique_ptr<TPanneaux> panneaux;
};

}  // namespace ostralune::testing
