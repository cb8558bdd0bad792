// Drawing a flat in the real window as a user of plan editors expects to:
// walls chained with typed lengths, Escape, redo from the keys, the side
// menu and the menu bar, and the zoom keys.

#include <QStatusBar>

#include "MainWindowFixture.h"

namespace ostralune::testing {
namespace {

using DrawingComfort = MainWindowFixture;

// The chain is drawn after the room box is ticked. Corner c is never clicked: the typed length
// puts it there.
TEST_F(DrawingComfort, AChainWithATypedLengthClosesARoom) {
  Start();
  ClickBox(window->Panneaux->pAffichage->cbPiece);
  QTest::keyClick(&Editor(), Qt::Key_M, Qt::ShiftModifier);
  EXPECT_EQ(window->statusBar()->currentMessage(),
            "Cliquez pour ajouter le mur suivant, ou tapez sa longueur puis Entrée. Échap, double-clic ou clic droit "
            "pour terminer.");
  // Pixel positions of the four corners, taken before any wall exists, with the view's mapping at
  // that moment.
  const QPoint a = At({5000, 5000}), b = At({9000, 5000}), c = At({9000, 8000}), d = At({5000, 8000});
  Drag({5000, 5000}, {9000, 5000});
  QTest::mouseMove(&Editor(), At({9000, 6000}));  // downwards, not as far as the length
  // Three metres is 3000 plan units, so the wall runs from y 5000 to 8000 and ends on c, though
  // the pointer stopped at 6000.
  QTest::keyClicks(&Editor(), "3 m");
  QTest::keyClick(&Editor(), Qt::Key_Return);
  QTest::mouseClick(&Editor(), Qt::LeftButton, Qt::NoModifier, d);
  QTest::mouseClick(&Editor(), Qt::LeftButton, Qt::NoModifier, a);
  // The double click on a ends the chain there; the test then expects selection mode.
  QTest::mouseDClick(&Editor(), Qt::LeftButton, Qt::NoModifier, a);
  QTest::mouseRelease(&Editor(), Qt::LeftButton, Qt::NoModifier, a);
  ASSERT_EQ(Plan().WallCount, 4);
  EXPECT_EQ(Plan().Bounds(), (TRect{5000, 5000, 9000, 8000}));
  // c was computed before drawing, so this holds only if corner 3 is at (9000, 8000) and the
  // mapping from plan to pixels gives the same pixel as it did before.
  EXPECT_EQ(At(Plan().Corner(3)), c) << "the view followed the plan's moves";
  EXPECT_EQ(At(Plan().Corner(2)), b);
  EXPECT_EQ(Plan().RoomCount, 1);
  EXPECT_EQ(Editor().Journal.Count(), 4u);
  EXPECT_EQ(Editor().Mode, modeSelection);
  EXPECT_TRUE(window->PlanModifie());
}

TEST_F(DrawingComfort, EscapeDuringACornerDragPutsItBackAndJournalsNothing) {
  Start();
  Trace({5000, 5000}, {9000, 5000});
  // Counted after the trace, so only what the drag might add shows in the final comparison.
  const size_t entries = Editor().Journal.Count();
  const TPoint corner = Plan().Corner(2);
  // Pressing on corner 2 starts its drag; Escape comes while the button is still held, and the
  // release afterwards must change nothing.
  QTest::mousePress(&Editor(), Qt::LeftButton, Qt::NoModifier, At(corner));
  QTest::mouseMove(&Editor(), At({9500, 6000}));
  QTest::mouseMove(&Editor(), At({9800, 6500}));
  QTest::keyClick(&Editor(), Qt::Key_Escape);
  QTest::mouseRelease(&Editor(), Qt::LeftButton, Qt::NoModifier, At({9800, 6500}));
  EXPECT_EQ(Plan().Corner(2), corner);
  EXPECT_EQ(Editor().Journal.Count(), entries);
}

TEST_F(DrawingComfort, RedoFromTheKeysTheSideMenuAndTheMenuBar) {
  Start();
  Activate();
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  QAction* annuler = MenuAction("Annuler");
  QAction* retablir = MenuAction("Rétablir");
  ASSERT_NE(annuler, nullptr);
  ASSERT_NE(retablir, nullptr);

  ClickCommand(window->Panneaux->pAction->vmlUndo);
  EXPECT_EQ(Plan().WallCount, 1);
  ClickCommand(window->Panneaux->pAction->vmlRedo);
  EXPECT_EQ(Plan().WallCount, 2);
  annuler->trigger();
  EXPECT_EQ(Plan().WallCount, 1);
  retablir->trigger();
  EXPECT_EQ(Plan().WallCount, 2);
  // An undo then a redo from the keys leaves the two walls.
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Plan().WallCount, 2);
  // With the keyboard in a panel's box, the box keeps its own undo.
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Plan().WallCount, 1);
  // With the focus in the name box, Ctrl+Y goes to the box and the plan stays at one wall.
  window->Panneaux->pObjet->eObjetNom->setFocus();
  QTest::keyClick(window->Panneaux->pObjet->eObjetNom, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Plan().WallCount, 1);
  window->Menu->setFocus();
  QTest::keyClick(window->Menu, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Plan().WallCount, 2) << "elsewhere the menu bar's shortcut redoes";
}

TEST_F(DrawingComfort, ZoomKeysFitThePlanAndZoomAboutTheCentre) {
  Start();
  Activate();
  AddRectangle(Plan(), {5000, 5000}, {60000, 30000});
  Refresh();
  window->Panneaux->ShowZoom(0.5);
  // Ctrl+0 fits the plan: every corner must map inside the editor's rectangle.
  QTest::keyClick(&Editor(), Qt::Key_0, Qt::ControlModifier);
  const QRect view = Editor().rect();
  for (int32_t c = 1; c <= Plan().CornerCount; ++c) EXPECT_TRUE(view.contains(At(Plan().Corner(c)))) << c;
  const double fitted = Plan().zx;
  EXPECT_LT(fitted, 0.02);
  // The label shows the zoom times 1000, rounded: a zx of 0.015 reads "Zoom : 15 %".
  EXPECT_EQ(window->Panneaux->pAffichage->lZoom->text(), QString("Zoom : %1 %").arg(std::lround(fitted * 1000)));

  const TPoint centre{Plan().ViewWidth / 2, Plan().ViewHeight / 2};
  // The plan point under the view's centre. Ctrl++ multiplies the zoom by 1.1, and that point must
  // stay under the centre within one pixel's worth (1/zx plan units).
  const TPoint under{Plan().PlanX(centre.x), Plan().PlanY(centre.y)};
  QTest::keyClick(&Editor(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_NEAR(Plan().zx, fitted * 1.1, 1e-9);
  EXPECT_NEAR(Plan().PlanX(centre.x), under.x, 1 / Plan().zx);
  EXPECT_NEAR(Plan().PlanY(centre.y), under.y, 1 / Plan().zx);
  // Ctrl+- divides by the same factor, so the fitted zoom comes back.
  QTest::keyClick(&Editor(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_NEAR(Plan().zx, fitted, 1e-9);
}

}  // namespace
}  // namespace ostralune::testing
