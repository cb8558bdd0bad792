// A panel edits only the element it shows and only the field the user
// changed, what it shows is the plan's value exactly, undo gives back the
// plan and not the view, and the side menu neither keeps the keyboard nor
// jumps back to its top.
#include <QScrollBar>
#include <QSlider>

#include "PanelsFixture.h"

namespace ostralune::testing {
namespace {

using PanelEdits = PanelsFixture;

// The opening tool selects the wall under the pointer without refilling
// the panels: the panel still shows the wall the user clicked.
TEST_F(PanelEdits, AHoveredWallIsNotTheOneThePanelEdits) {
  Start();
  Plan().AddWall({5000, 5000}, {9000, 5000});
  Plan().AddWall({9000, 5000}, {9000, 8000});
  Refresh();
  Click({7000, 5000});
  ASSERT_EQ(Plan().Selected(selWall), 1);
  ClickCommand(window->pAction->vrelMenuLabel3);
  QTest::mouseMove(&Editor(), At({9000, 6500}));
  ASSERT_EQ(Plan().Selected(selWall), 2) << "the hover selects the other wall";
  const TPoint c2 = Plan().Corners[Plan().Walls[2].cornerB];

  Type(window->pMur->ueMurEpais, "30");
  EXPECT_EQ(Plan().Walls[1].epais, 300);
  EXPECT_EQ(Plan().Walls[2].epais, 250);
  EXPECT_EQ(Plan().WallLength(2), 3000);
  EXPECT_EQ(Plan().Corners[Plan().Walls[2].cornerB], c2);
}

TEST_F(PanelEdits, ValuesAreShownExactlyAndOnlyTheChangedFieldIsWritten) {
  Start();
  Plan().AddWall({5000, 5000}, {8000, 5000});             // 3000
  Plan().AddWall({5000, 7000}, {5600, 7000});             // 600
  Plan().AddOpening(1, 900, 450, kSorteOuverture, 0, 0);  // flush with corner A
  Refresh();

  // "3 m" typed once; a 600 mm wall then shows in full.
  Click({6500, 5000});
  Type(window->pMur->ueMurLong, "3 m");
  Click({5300, 7000});
  ASSERT_EQ(Plan().Selected(selWall), 2);
  EXPECT_EQ(Shown(window->pMur->ueMurLong), "0,60 m");
  Type(window->pMur->ueMurEpais, "0,2 m");
  EXPECT_EQ(Plan().Walls[2].epais, 200) << "20 cm is a thickness like any other";
  EXPECT_EQ(Plan().WallLength(2), 600) << "the thickness alone was changed";

  // The opening flush with its corner shows 0 and stays put when its kind
  // changes.
  Click({5450, 5000});
  ASSERT_EQ(Plan().Selected(selOpening), 1);
  EXPECT_EQ(Shown(window->pTrou->ueTroudCoin1), "0,00 cm");
  Choose(window->pTrou->cbTrouSorte, 1);
  EXPECT_EQ(Plan().Openings[1].sorte, kSortePorteDroite);
  EXPECT_EQ(Plan().Openings[1].dcoin1, 450);
}

TEST_F(PanelEdits, AnObjectShowsItsOwnSizeAndRotationAndKeepsThem) {
  Start();
  QTest::mouseClick(window->pAffichage->cbVoirObjet, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
  Plan().AddObject(6000, 6000, 800, 800, 0, 0, 1, "Table", "");
  Plan().AddObject(9000, 6000, 600, 600, 400, 0, 1, "Buffet", "");
  Refresh();
  Click({6000, 6000});
  Type(window->pObjet->ueObjetL, "450 mm");
  ASSERT_EQ(Plan().Objects[1].l, 450);

  Click({9000, 6000});
  ASSERT_EQ(Plan().Selected(selObject), 2);
  EXPECT_EQ(Shown(window->pObjet->ueObjetL), "600,00 mm");
  EXPECT_EQ(window->pObjet->seObjetA->value(), 400);
  window->pObjet->eObjetNom->setFocus();
  QTest::keyClicks(window->pObjet->eObjetNom, " bas");
  const TObjet& buffet = Plan().Objects[2];
  EXPECT_EQ(buffet.nom, "Buffet bas");
  EXPECT_EQ(buffet.l, 600);
  EXPECT_EQ(buffet.h, 600);
  EXPECT_EQ(buffet.a, 400) << "a rotation beyond a turn is kept";
}

TEST_F(PanelEdits, EnteringAndLeavingABoxRecordsNothing) {
  Start();
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Refresh();
  Click({6500, 5000});
  const size_t entries = Editor().Journal.Count();
  for (TUnitEdit* entry : {window->pMur->ueMurLong, window->pMur->ueMurEpais}) {
    auto* box = entry->findChild<QLineEdit*>("boite");
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_Return);
  }
  Editor().setFocus();
  EXPECT_EQ(Editor().Journal.Count(), entries);
  EXPECT_FALSE(window->PlanModifie());
}

TEST_F(PanelEdits, APanelEditMarksThePlanChangedAndReachesTheRecoveryCopy) {
  Start();
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Refresh();
  Click({6500, 5000});
  Type(window->pMur->ueMurEpais, "40");
  EXPECT_TRUE(window->PlanModifie());
  TBlomaPlan copy;
  TBlomaFichier file(copy);
  ASSERT_TRUE(file.ChargerFichier(RecoveryCopy().string()));
  EXPECT_EQ(copy.Walls[1].epais, 400);
  prompts().choices = {TReponse::Annuler};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(prompts().asked.back(), "Voulez vous sauvegarder ce plan avant de quitter ?");
}

TEST_F(PanelEdits, UndoKeepsTheZoomAndThePan) {
  Start();
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  Wheel(QPoint(300, 200), 120);
  Wheel(QPoint(300, 200), 120);
  GlisserSouris(&Editor(), QPoint(40, 560), QPoint(90, 590));  // pans from an empty spot
  const double zoom = Plan().zx;
  const QPoint corner = At(Plan().Corners[1]);
  ClickCommand(window->pAction->vmlUndo);
  EXPECT_EQ(Plan().WallCount, 1);
  EXPECT_DOUBLE_EQ(Plan().zx, zoom);
  EXPECT_EQ(At(Plan().Corners[1]), corner);
  EXPECT_EQ(window->pAffichage->tbZoom->value(), static_cast<int>(std::lround(zoom * 1000)));
  EXPECT_EQ(window->pAffichage->lZoom->text(), QString("Zoom : %1 %").arg(std::lround(zoom * 1000)));
}

TEST_F(PanelEdits, AfterASideMenuCommandTheKeysReachThePlan) {
  Start();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  window->pObjet->eObjetNom->setFocus();  // the keyboard somewhere in the menu
  ClickCommand(window->pAction->vrelMenuLabel2);
  ASSERT_EQ(QApplication::focusWidget(), &Editor());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Plan().WallCount, 1);
}

TEST_F(PanelEdits, TheSideMenuStaysWhereTheUserScrolled) {
  Start();
  window->resize(1000, 300);
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Plan().AddWall({5000, 7000}, {8000, 7000});
  Refresh();
  Click({6500, 5000});
  QScrollBar* bar = window->Menu->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  const int value = bar->value();
  Click({6500, 7000});
  ASSERT_EQ(Plan().Selected(selWall), 2);
  EXPECT_EQ(bar->value(), value);
}

}  // namespace
}  // namespace ostralune::testing
