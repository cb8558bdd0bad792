// What lies under the pointer: tolerances are view pixels at any zoom, the
// first element in number order wins (the last for objects).

#include <gtest/gtest.h>

#include "editor/HitTest.h"
#include "plan/uBlomaPlan.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

// At 0.1 pixel per millimetre with the origin at (0, 0), plan (5000, 5000)
// is view (500, 500).
void TenthZoom(TBlomaPlan& plan) {
  plan.zx = 0.1;
  plan.zy = 0.1;
}

// A wall straight into the table, with corners of its own: no crossing
// split, no merging.
int32_t AppendWall(TBlomaPlan& plan, TPoint a, TPoint b) {
  const int32_t n = ++plan.WallCount;
  plan.Wall(n) = TMur{.cornerA = plan.AddCorner(a), .cornerB = plan.AddCorner(b), .epais = 250};
  return n;
}

struct PointerCase {
  TPoint pointer;
  int32_t want;
};

TEST(CornerAt, HitsWithinFivePixelsOnEachAxis) {
  TBlomaPlan plan;
  TenthZoom(plan);
  plan.AddCorner({5000, 5000});  // view (500, 500)
  plan.AddCorner({5030, 5000});  // view (503, 500), overlapping handle
  const PointerCase cases[] = {
      {{495, 500}, 1}, {{500, 505}, 1}, {{500, 495}, 1}, {{495, 495}, 1},  // 5 px away
      {{494, 500}, 0}, {{500, 506}, 0}, {{500, 494}, 0},                   // 6 px away
      {{503, 500}, 1},                                                     // both: the lower number
      {{506, 500}, 2}, {{508, 505}, 2}, {{509, 500}, 0},
  };
  for (const PointerCase& c : cases) EXPECT_EQ(CornerAt(plan, c.pointer), c.want) << c.pointer.x << "," << c.pointer.y;
}

TEST(CornerAt, ToleranceStaysInPixelsAtAnyZoom) {
  TBlomaPlan plan;
  plan.AddCorner({5000, 5000});
  plan.zx = plan.zy = 0.5;  // view (2500, 2500)
  EXPECT_EQ(CornerAt(plan, {2505, 2500}), 1);
  EXPECT_EQ(CornerAt(plan, {2506, 2500}), 0);
  plan.zx = plan.zy = 0.02;  // view (100, 100)
  EXPECT_EQ(CornerAt(plan, {105, 100}), 1);
  EXPECT_EQ(CornerAt(plan, {106, 100}), 0);
}

TEST(WallAt, TheCrossMeetsTheAxisWithinFivePixels) {
  TBlomaPlan plan;
  TenthZoom(plan);
  plan.AddWall({5000, 5000}, {7000, 5000});  // view (500, 500)-(700, 500)
  plan.AddWall({9000, 5000}, {9000, 7000});  // view (900, 500)-(900, 700)
  const PointerCase cases[] = {
      {{600, 505}, 1}, {{600, 495}, 1}, {{600, 506}, 0}, {{600, 494}, 0},  // horizontal wall, vertical arm
      {{905, 600}, 2}, {{895, 600}, 2}, {{906, 600}, 0}, {{894, 600}, 0},  // vertical wall, horizontal arm
      {{600, 500}, 1},                                                     // on the axis
      {{800, 600}, 0},
  };
  for (const PointerCase& c : cases) EXPECT_EQ(WallAt(plan, c.pointer), c.want) << c.pointer.x << "," << c.pointer.y;
}

TEST(WallAt, EachArmReachesFivePixelsBeyondTheWallsEnds) {
  // A diagonal wall from view (500, 500) to (700, 700): past either end, an
  // arm still touches the end point until the pointer is 6 pixels away.
  TBlomaPlan plan;
  TenthZoom(plan);
  plan.AddWall({5000, 5000}, {7000, 7000});
  const PointerCase cases[] = {
      {{705, 700}, 1}, {{706, 700}, 0}, {{700, 705}, 1}, {{700, 706}, 0},  // past end B
      {{495, 500}, 1}, {{494, 500}, 0}, {{500, 495}, 1}, {{500, 494}, 0},  // past end A
  };
  for (const PointerCase& c : cases) EXPECT_EQ(WallAt(plan, c.pointer), c.want) << c.pointer.x << "," << c.pointer.y;
}

TEST(WallAt, TheAxisReachesAThousandthPastEndBOnly) {
  // A horizontal wall 2000 pixels long: the vertical arm meets its axis up
  // to 2 pixels past end B, and not at all before end A.
  TBlomaPlan plan;
  TenthZoom(plan);
  plan.AddWall({10000, 5000}, {30000, 5000});  // view (1000, 500)-(3000, 500)
  const PointerCase cases[] = {{{3001, 503}, 1}, {{3003, 503}, 0}, {{1000, 503}, 1}, {{999, 503}, 0}};
  for (const PointerCase& c : cases) EXPECT_EQ(WallAt(plan, c.pointer), c.want) << c.pointer.x << "," << c.pointer.y;
}

TEST(OpeningAt, TheCrossMeetsTheCentreLineOfAnOpeningOfThatWall) {
  TBlomaPlan plan;
  TenthZoom(plan);
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.AddOpening(1, 900, 2000, kSortePorteGauche, 0, 0);  // centre line view (655, 500)-(745, 500)
  plan.AddOpening(1, 900, 2400, kSorteOuverture, 0, 0);    // (695, 500)-(785, 500), overlaps the first
  const PointerCase cases[] = {
      {{700, 505}, 1},  // both: the lower number
      {{700, 506}, 0}, {{655, 500}, 1}, {{654, 500}, 0}, {{745, 500}, 1},
      {{760, 495}, 2}, {{785, 500}, 2}, {{786, 500}, 0}, {{550, 500}, 0},  // on the wall, beside the openings
  };
  for (const PointerCase& c : cases)
    EXPECT_EQ(OpeningAt(plan, c.pointer, 1), c.want) << c.pointer.x << "," << c.pointer.y;
}

TEST(OpeningAt, OnlyTheWallUnderThePointerIsTried) {
  // Two walls crossing under the pointer, each with an opening there.
  TBlomaPlan plan;
  TenthZoom(plan);
  AppendWall(plan, {5000, 5000}, {9000, 5000});  // view y 500
  AppendWall(plan, {7000, 3000}, {7000, 7000});  // view x 700
  plan.AddOpening(2, 900, 2000, 0, 0, 0);        // centred on the crossing
  plan.AddOpening(1, 900, 1000, 0, 0, 0);        // view x 555..645, away from it
  const TPoint pointer{702, 501};
  const int32_t wall = WallAt(plan, pointer);
  EXPECT_EQ(wall, 1);
  EXPECT_EQ(OpeningAt(plan, pointer, wall), 0);
  EXPECT_EQ(OpeningAt(plan, pointer, 2), 1);
  EXPECT_EQ(OpeningAt(plan, {600, 500}, wall), 2);
}

TEST(RoomAt, OnlyWhileRoomsAreShown) {
  TBlomaPlan plan;
  TenthZoom(plan);
  plan.ShowRooms = true;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  plan.UpdateGeometry();
  ASSERT_EQ(plan.RoomCount, 1);
  EXPECT_EQ(RoomAt(plan, {700, 650}), 1);
  EXPECT_EQ(RoomAt(plan, {300, 650}), 0);
  EXPECT_EQ(RoomAt(plan, {700, 900}), 0);
  plan.ShowRooms = false;
  EXPECT_EQ(RoomAt(plan, {700, 650}), 0);
}

TEST(RoomAt, ARoomOfManyOutlinePointsIsHitAnywhereInside) {
  // A square room of 10 metres whose every side is forty short walls: its
  // outline has far more than 101 points, and all of them shape the polygon.
  TBlomaPlan plan;
  TenthZoom(plan);
  plan.ShowRooms = true;
  const TPoint corners[] = {{5000, 5000}, {15000, 5000}, {15000, 15000}, {5000, 15000}};
  for (int side = 0; side < 4; ++side) {
    const TPoint from = corners[side];
    const TPoint to = corners[(side + 1) % 4];
    for (int i = 0; i < 40; ++i)
      plan.AddWall({from.x + (to.x - from.x) * i / 40, from.y + (to.y - from.y) * i / 40},
                   {from.x + (to.x - from.x) * (i + 1) / 40, from.y + (to.y - from.y) * (i + 1) / 40});
  }
  plan.UpdateGeometry();
  ASSERT_EQ(plan.RoomCount, 1);
  ASSERT_GT(plan.Rooms[1].outline.Count(), 101);
  for (int32_t x : {520, 1000, 1480})
    for (int32_t y : {520, 1000, 1480}) EXPECT_EQ(RoomAt(plan, {x, y}), 1) << x << "," << y;
  EXPECT_EQ(RoomAt(plan, {1000, 480}), 0);
  EXPECT_EQ(RoomAt(plan, {1520, 1000}), 0);
}

TEST(ObjectAt, TheTopmostObjectWinsWhetherShownOrNot) {
  TBlomaPlan plan;
  TenthZoom(plan);
  plan.ShowObjects = false;
  plan.AddObject(6000, 6000, 2000, 1000, 0, 0, 1, "", "");   // view x 500..700, y 550..650
  plan.AddObject(7000, 6000, 2000, 1000, 0, 0, 1, "", "");   // view x 600..800, overlaps the first
  plan.AddObject(6000, 9000, 2000, 1000, 90, 0, 1, "", "");  // turned: view x 550..650, y 800..1000
  const PointerCase cases[] = {
      {{650, 600}, 2},  // both: the higher number
      {{550, 600}, 1},
      {{750, 600}, 2},
      {{900, 600}, 0},
      {{600, 990}, 3},
      {{690, 900}, 0},  // inside the unturned box, outside the turned one
      // Edges: left and top inside, right and bottom outside.
      {{500, 600}, 1},
      {{550, 550}, 1},
      {{800, 600}, 0},
      {{550, 650}, 0},
  };
  for (const PointerCase& c : cases) EXPECT_EQ(ObjectAt(plan, c.pointer), c.want) << c.pointer.x << "," << c.pointer.y;
}

TEST(HitTests, GeometryBeyondThirtyTwoBitsIsNotHit) {
  // At an absurd zoom the view positions leave 32 bits: nothing is hit and
  // nothing throws.
  TBlomaPlan plan;
  plan.ShowRooms = true;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  plan.AddOpening(1, 900, 2000, 0, 0, 0);
  plan.AddObject(6000, 6000, 2000, 1000, 0, 0, 1, "", "");
  plan.UpdateGeometry();
  plan.zx = plan.zy = 1e6;
  EXPECT_EQ(CornerAt(plan, {0, 0}), 0);
  EXPECT_EQ(WallAt(plan, {0, 0}), 0);
  EXPECT_EQ(OpeningAt(plan, {0, 0}, 1), 0);
  EXPECT_EQ(RoomAt(plan, {0, 0}), 0);
  EXPECT_EQ(ObjectAt(plan, {0, 0}), 0);
}

}  // namespace
}  // namespace ostralune
