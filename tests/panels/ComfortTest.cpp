// What the panels give the editor's comfort: a length typed while tracing
// is read as the wall's length box reads it, "Rétablir" follows "Annuler",
// and every wheel notch zooms by the same ratio.

#include <cmath>

#include "PanneauxFixture.h"

namespace ostralune::testing {
namespace {

using Comfort = PanneauxFixture;

// Each length ends a wall traced towards a point much farther away.
TEST_F(Comfort, ALengthTypedWhileTracingEndsTheWallExactly) {
  // One case per row: a unit typed first into the wall panel's length box, if any, then the text
  // typed while tracing, then the wall's expected length in mm.
  const struct {
    const char* shownUnit;  // typed first in the wall's length box, if any
    const char* typed;
    int32_t length;
  } cases[] = {
      {nullptr, "3,5 m", 3500}, {nullptr, "350", 3500},    {nullptr, "3500 mm", 3500},
      {"3 m", "2,25", 2250},    {"3000 mm", "1234", 1234},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each pass starts from an empty plan at zoom 0.05, so the wall count and the screen positions
    // are the same every time.
    Plan().ResetToEmpty();
    panneaux->ShowZoom(0.05);
    if (c.shownUnit) {
      Plan().AddWall({5000, 9000}, {8000, 9000});
      Refresh();
      Click({6500, 9000});
      // A unit typed here changes how a bare number is read later: after "3 m", "2,25" gives 2250
      // mm; after "3000 mm", "1234" gives 1234. With no unit shown, "350" is read in cm and gives
      // 3500.
      Type(panneaux->pMur->ueMurLong, c.shownUnit);
    }
    const int32_t walls = Plan().WallCount;
    QTest::keyClick(&Editor(), Qt::Key_M);
    // The button stays held: the length is typed and confirmed during the drag, and the release at
    // 11000 comes only afterwards.
    GlisserSouris(&Editor(), At({5000, 5000}), At({11000, 5000}), false);
    QTest::keyClicks(&Editor(), c.typed);
    QTest::keyClick(&Editor(), Qt::Key_Return);
    QTest::mouseRelease(&Editor(), Qt::LeftButton, Qt::NoModifier, At({11000, 5000}));
    ASSERT_EQ(Plan().WallCount, walls + 1);
    // Walls are numbered from 1, so the new wall's index is walls + 1.
    EXPECT_EQ(Plan().WallLength(walls + 1), c.length);
  }
}

TEST_F(Comfort, AnUnknownUnitEndsNoWallAndSaysWhy) {
  std::string status;
  Plan().OnStatusText = [&](const std::string& text) { status = text; };
  QTest::keyClick(&Editor(), Qt::Key_M);
  GlisserSouris(&Editor(), At({5000, 5000}), At({9000, 5000}), false);
  QTest::keyClicks(&Editor(), "3 km");
  QTest::keyClick(&Editor(), Qt::Key_Return);
  // "3 km" is refused, so the release decides the wall's end: 9000 - 5000 = 4000.
  EXPECT_EQ(status, "Longueur non comprise : tapez par exemple 350, 3,5 m ou 3500 mm.");
  QTest::mouseRelease(&Editor(), Qt::LeftButton, Qt::NoModifier, At({9000, 5000}));
  ASSERT_EQ(Plan().WallCount, 1);
  EXPECT_EQ(Plan().WallLength(1), 4000) << "the wall ends where the mouse let it go";
}

TEST_F(Comfort, RedoFollowsUndoWithTheEditItWouldRedo) {
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  EXPECT_FALSE(panneaux->pAction->vmlRedo->isVisible());
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(panneaux->pAction->vmlRedo->isVisible());
  // The redo tooltip names the edit that the undo took back, which here is the second trace's
  // "Déplacer un coin".
  EXPECT_EQ(panneaux->pAction->vmlRedo->toolTip(), "Rétablir : Déplacer un coin");
  QTest::keyClick(&Editor(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Plan().WallCount, 2);
  EXPECT_FALSE(panneaux->pAction->vmlRedo->isVisible());
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  Trace({5000, 5000}, {5000, 8000});
  EXPECT_FALSE(panneaux->pAction->vmlRedo->isVisible()) << "a new edit drops what could be redone";
}

TEST_F(Comfort, EveryWheelNotchZoomsByTheSameRatioAndTouchpadStepsAddUp) {
  const QPoint pointer(300, 200);
  for (double zoom : {0.02, 0.2}) {
    SCOPED_TRACE(zoom);
    panneaux->ShowZoom(zoom);
    Wheel(pointer, 120);
    // One notch is 120 units and multiplies the zoom by 1.1, whatever zoom it starts from.
    EXPECT_NEAR(Plan().zx / zoom, 1.1, 1e-9);
    const double notch = Plan().zx;
    // Eight steps of -15 add up to -120, one notch back, so the zoom returns to where it started.
    for (int step = 0; step < 8; ++step) Wheel(pointer, -15);
    EXPECT_NEAR(Plan().zx, zoom, 1e-9) << "eight small steps make one notch";
    EXPECT_NEAR(notch / Plan().zx, 1.1, 1e-9);
  }
}

}  // namespace
}  // namespace ostralune::testing
