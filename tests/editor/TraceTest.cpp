// Drawing with the mouse: walls traced from the M key share their corners,
// the plan is recentred at 5000 and each wall is one undo entry.

#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace ostralune::testing {
namespace {

TEST(Trace, FourWallsFromTheMKeyCloseARoomAndAreRecentred) {
  EditorFixture f;
  const TPoint a{2000, 2000}, b{6000, 2000}, c{6000, 5000}, d{2000, 5000};
  const QPoint pa = f.At(a), pb = f.At(b), pc = f.At(c), pd = f.At(d);
  f.Key(Qt::Key_M);
  f.Drag(pa, pb);
  // Recentred: the smallest corner is at 5000, and the view moved with it,
  // so the plan stays where it was on screen.
  EXPECT_EQ(f.Plan().Bounds().left, 5000);
  EXPECT_EQ(f.Plan().Bounds().top, 5000);
  EXPECT_EQ(f.Plan().ScreenX(5000), pa.x());
  f.Key(Qt::Key_M);
  f.Drag(pb, pc);
  f.Key(Qt::Key_M);
  f.Drag(pc, pd);
  f.Key(Qt::Key_M);
  f.Drag(pd, pa);

  TBlomaPlan& plan = f.Plan();
  ASSERT_EQ(plan.WallCount, 4);
  ASSERT_EQ(plan.CornerCount, 4);
  for (int32_t corner = 1; corner <= 4; ++corner) EXPECT_EQ(plan.CornerWalls(corner).Count(), 2) << corner;
  EXPECT_EQ(plan.Bounds(), (TRect{5000, 5000, 9000, 8000}));
  const std::string moved = Traduire("BLOMA_UNDO_COIN");
  EXPECT_EQ(f.JournalLabels(), (std::vector<std::string>{moved, moved, moved, moved}));
  plan.ShowRooms = true;
  f.editor->Repaint();
  EXPECT_EQ(plan.RoomCount, 1);
}

TEST(Trace, AClickWithoutMovingLeavesNothing) {
  EditorFixture f;
  f.Key(Qt::Key_M);
  f.Press(QPoint(300, 300));
  f.Release(QPoint(300, 300));
  EXPECT_EQ(f.Plan().WallCount, 0);
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
  EXPECT_EQ(f.editor->Mode, modeSelection);
}

}  // namespace
}  // namespace ostralune::testing
