// The main window's side of the menu: the "Action" commands set the tool
// and explain it, a panel edit marks the plan changed and reaches the
// recovery copy, the undo command keeps the view, and a command hands the
// keyboard back to the plan.
#include <QSlider>
#include <QStatusBar>
#include <QStyle>

#include "MainWindowFixture.h"

namespace ostralune::testing {
namespace {

using SideMenu = MainWindowFixture;

TEST_F(SideMenu, ActionCommandsSetTheToolAndExplainIt) {
  Start();
  // The commands' tips show as soon as the pointer rests on them.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
  ClickCommand(window->Panneaux->pAction->vrelMenuLabel3);
  EXPECT_EQ(Editor().Mode, modeAjouterOuverture);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Cliquez sur un mur du plan pour placer une ouverture.");
  EXPECT_EQ(prompts().calls.back().text, "Avant de placer une ouverture, vous devez tracer un mur.");
  EXPECT_TRUE(prompts().calls.back().withBox);

  ClickCommand(window->Panneaux->pAction->vrelMenuLabel2);
  EXPECT_EQ(Editor().Mode, modeTracerMur);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Cliquez sur le plan et déplacez la souris pour tracer le mur.");
  EXPECT_EQ(prompts().calls.back().text,
            "Pour tracer un mur, cliquez sur le plan puis déplacez la souris en la maintenant appuyé.");

  // Once the tracing tip is switched off, a plan of more than three walls
  // gets the keyboard shortcut's tip instead.
  prompts().ticks = {true};
  ClickCommand(window->Panneaux->pAction->vrelMenuLabel2);
  AddRectangle(Plan(), {5000, 5000}, {9000, 8000});
  const size_t before = prompts().calls.size();
  ClickCommand(window->Panneaux->pAction->vrelMenuLabel2);
  ASSERT_EQ(prompts().calls.size(), before + 1);
  EXPECT_EQ(prompts().calls.back().text,
            "Vous pouvez cliquer sur la touche \"M\" du clavier pour tracer un nouveau mur.");

  Refresh();
  window->Panneaux->SelectionChange();
  ClickCommand(window->Panneaux->pAction->vmlTelemetreLaser);
  EXPECT_EQ(Editor().Mode, modeTelemetre);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Placez la souris sur un mur pour mesurer la distance.");

  ClickCommand(window->Panneaux->pAction->vmlAddObjet);
  EXPECT_EQ(Editor().Mode, modeAjouterObjet);
  EXPECT_TRUE(window->Panneaux->pAffichage->cbVoirObjet->isChecked());
  EXPECT_TRUE(Plan().ShowObjects);
}

TEST_F(SideMenu, APanelEditMarksThePlanChangedAndReachesTheRecoveryCopy) {
  Start();
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Refresh();
  Click({6500, 5000});
  Type(window->Panneaux->pMur->ueMurEpais, "40");
  EXPECT_TRUE(window->PlanModifie());
  TBlomaPlan copy;
  TBlomaFichier file(copy);
  Editor().WaitForRecoveryCopy();
  ASSERT_TRUE(file.ChargerFichier(RecoveryCopy().string()));
  EXPECT_EQ(copy.Walls[1].epais, 400);
  prompts().choices = {TReponse::Annuler};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(prompts().asked.back(), "Voulez vous sauvegarder ce plan avant de quitter ?");
}

TEST_F(SideMenu, UndoKeepsTheZoomAndThePan) {
  Start();
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  Wheel(QPoint(300, 200), 120);
  Wheel(QPoint(300, 200), 120);
  GlisserSouris(&Editor(), QPoint(40, 560), QPoint(90, 590));  // pans from an empty spot
  const double zoom = Plan().zx;
  const QPoint corner = At(Plan().Corners[1]);
  ClickCommand(window->Panneaux->pAction->vmlUndo);
  EXPECT_EQ(Plan().WallCount, 1);
  EXPECT_DOUBLE_EQ(Plan().zx, zoom);
  EXPECT_EQ(At(Plan().Corners[1]), corner);
  EXPECT_EQ(window->Panneaux->pAffichage->tbZoom->value(), static_cast<int>(std::lround(zoom * 1000)));
  EXPECT_EQ(window->Panneaux->pAffichage->lZoom->text(), QString("Zoom : %1 %").arg(std::lround(zoom * 1000)));
}

TEST_F(SideMenu, AfterASideMenuCommandTheKeysReachThePlan) {
  Start();
  Activate();
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  window->Panneaux->pObjet->eObjetNom->setFocus();  // the keyboard somewhere in the menu
  ClickCommand(window->Panneaux->pAction->vrelMenuLabel2);
  ASSERT_EQ(QApplication::focusWidget(), &Editor());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Plan().WallCount, 1);
}

}  // namespace
}  // namespace ostralune::testing
