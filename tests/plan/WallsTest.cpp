// Walls that cross are cut into pieces that share a corner, and the cleanup
// after an edit brings the plan back to one corner per point, no short or
// duplicate walls, and its origin at 5000.

#include <gtest/gtest.h>

#include "plan/uBlomaPlan.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

// Checks how wall edits keep the plan's tables consistent. AddWall cuts crossing walls at a shared
// corner; RemoveDegenerateWalls, MergeCorners and ReplaceCorner keep one corner per point;
// DeleteWall fills the freed slot with the last wall. Length, recentring and bounds helpers are
// also checked. Walls and corners are 1-based tables whose slots are refilled from the end when
// one goes, so several tests check which wall now holds which number. WallEnds pairs a wall's two
// end points so whole walls can be compared, and its operator<< lets gtest print them on failure.
struct WallEnds {
  TPoint a, b;
  friend bool operator==(const WallEnds&, const WallEnds&) = default;
};

WallEnds Ends(const TBlomaPlan& plan, int32_t w) { return {plan.PointA(w), plan.PointB(w)}; }

std::ostream& operator<<(std::ostream& os, const WallEnds& e) {
  return os << "(" << e.a.x << "," << e.a.y << ")-(" << e.b.x << "," << e.b.y << ")";
}

TEST(AddWall, ACrossingCutsBothWallsIntoFourSharingOneCorner) {
  TBlomaPlan plan;
  // AddWall returns the new wall's own number even though the cut adds two more walls.
  EXPECT_EQ(plan.AddWall({5000, 5000}, {9000, 5000}), 1);
  EXPECT_EQ(plan.AddWall({7000, 3000}, {7000, 7000}), 2);
  ASSERT_EQ(plan.WallCount, 4);
  const TPoint x{7000, 5000};
  // Each cut wall keeps its number and its B end, with A moved to the crossing; the piece from the
  // crossing back to the old A end is appended, the new wall's piece (3) before the old wall's
  // (4).
  EXPECT_EQ(Ends(plan, 1), (WallEnds{x, {9000, 5000}}));
  EXPECT_EQ(Ends(plan, 2), (WallEnds{x, {7000, 7000}}));
  EXPECT_EQ(Ends(plan, 3), (WallEnds{x, {7000, 3000}}));
  EXPECT_EQ(Ends(plan, 4), (WallEnds{x, {5000, 5000}}));
  const int32_t shared = plan.Walls[1].cornerA;
  // All four pieces start at the one crossing corner, so moving that corner moves them all.
  for (int32_t w = 1; w <= 4; ++w) EXPECT_EQ(plan.Wall(w).cornerA, shared);
}

TEST(AddWall, AnEndOnAnotherWallCutsOnlyThatWall) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.AddWall({7000, 7000}, {7000, 5000});
  ASSERT_EQ(plan.WallCount, 3);
  // The new wall ends on wall 1, so it stays whole and only wall 1 is cut.
  EXPECT_EQ(Ends(plan, 2), (WallEnds{{7000, 7000}, {7000, 5000}}));
  EXPECT_EQ(Ends(plan, 1), (WallEnds{{7000, 5000}, {9000, 5000}}));
  EXPECT_EQ(Ends(plan, 3), (WallEnds{{7000, 5000}, {5000, 5000}}));
  // The end that landed on wall 1 is the very corner the cut created, not a second corner at the
  // same point.
  EXPECT_EQ(plan.Walls[2].cornerB, plan.Walls[1].cornerA);
}

TEST(AddWall, WallsMeetingAtTheirEndsAreNotCut) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.AddWall({9000, 5000}, {9000, 8000});
  // Touching at an end is no crossing: nothing is cut, and the meeting point is one corner, three
  // in all.
  EXPECT_EQ(plan.WallCount, 2);
  EXPECT_EQ(plan.CornerCount, 3);
}

TEST(AddWall, AWallAcrossTwoOthersGivesThreePiecesOfItsThickness) {
  TBlomaPlan plan;
  plan.AddWall({6000, 4000}, {6000, 8000});
  plan.AddWall({8000, 4000}, {8000, 8000});
  plan.DefaultThickness = 180;
  // The new wall takes DefaultThickness as it stands when it is added, and each piece cut from it
  // keeps that thickness.
  plan.AddWall({5000, 6000}, {9000, 6000});
  plan.DefaultThickness = 250;
  int pieces = 0;
  for (int32_t w = 1; w <= plan.WallCount; ++w)
    if (plan.PointA(w).y == 6000 && plan.PointB(w).y == 6000) {
      ++pieces;
      EXPECT_EQ(plan.Wall(w).epais, 180);
    }
  EXPECT_EQ(pieces, 3);
  // Each vertical wall is cut in two and the new wall in three: 2 x 2 + 3 = 7.
  EXPECT_EQ(plan.WallCount, 7);
}

TEST(AddWall, ACutWallKeepsItsOpeningsWhichMoveAlongWithEndA) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.AddOpening(1, 900, 3000, kSortePorteGauche, 0, 0);
  plan.AddWall({7000, 3000}, {7000, 7000});
  // The opening stays on wall 1, the piece that kept the B end, but its distance is not changed,
  // so it now counts from the new A end at the crossing.
  EXPECT_EQ(plan.Openings[1].imur, 1);
  EXPECT_EQ(plan.Openings[1].dcoin1, 3000);  // now measured from (7000, 5000)
  plan.ClampOpenings();
  // Wall 1 is now 2000 long; ClampOpenings brings the distance down to that length less half the
  // 900 width, 1550.
  EXPECT_EQ(plan.Openings[1].dcoin1, 2000 - 450);
}

TEST(RemoveDegenerateWalls, ShortWallsGoAndOfTwoDuplicatesTheLowerNumber) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {5099, 5000});  // 99 mm
  plan.AddWall({6000, 5000}, {6100, 5000});  // 100 mm
  plan.AddWall({7000, 7000}, {9000, 7000});
  plan.Walls[3].epais = 111;
  // The same two points as wall 3 in reverse order, which still counts as a duplicate.
  plan.AddWall({9000, 7000}, {7000, 7000});
  plan.Walls[4].epais = 222;
  // Walls under 100 mm go, so the 99 mm wall is removed and the 100 mm one stays.
  plan.RemoveDegenerateWalls();
  // The 99 mm wall 1 gave its slot to wall 4; of that pair of duplicates the
  // lower number went, and wall 3 moved into its slot.
  ASSERT_EQ(plan.WallCount, 2);
  EXPECT_EQ(Ends(plan, 1), (WallEnds{{7000, 7000}, {9000, 7000}}));
  EXPECT_EQ(plan.Walls[1].epais, 111);
  EXPECT_EQ(Ends(plan, 2), (WallEnds{{6000, 5000}, {6100, 5000}}));
}

TEST(MergeCorners, CoincidentCornersBecomeOneAndUnusedOnesGo) {
  TBlomaPlan plan;
  plan.AddCorner({1, 1});  // used by nobody
  plan.AddWall({5000, 5000}, {9000, 5000});
  // A second corner at wall 1's B point, so two corners now stand at (9000, 5000).
  const int32_t twin = plan.AddCorner({9000, 5000});
  // Wall 2 is written into the table by hand so that it starts from the twin corner rather than
  // from wall 1's.
  plan.WallCount++;
  plan.Walls[2] = TMur{.cornerA = twin, .cornerB = plan.FindOrAddCorner({9000, 8000}), .epais = 250};
  plan.MergeCorners();
  // Left are (5000, 5000), (9000, 5000) and (9000, 8000); the unused (1, 1) and the twin are gone.
  EXPECT_EQ(plan.CornerCount, 3);
  EXPECT_EQ(plan.Walls[1].cornerB, plan.Walls[2].cornerA);
  for (int32_t i = 1; i <= plan.CornerCount; ++i)
    for (int32_t j = i + 1; j <= plan.CornerCount; ++j) EXPECT_NE(plan.Corner(i), plan.Corner(j));
  // Moving the shared corner moves both walls.
  plan.Corners[plan.Walls[1].cornerB] = {9500, 5000};
  EXPECT_EQ(plan.PointB(1), plan.PointA(2));
}

TEST(ReplaceCorner, TheLastCornerMovesIntoTheDroppedSlot) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {6000, 5000});  // corners 1, 2
  plan.AddWall({7000, 5000}, {8000, 5000});  // corners 3, 4
  plan.AddWall({6000, 5000}, {6000, 7000});  // corner 2 and 5
  // Corner 3 is put on corner 2's point before it is replaced by it.
  plan.Corners[3] = {6000, 5000};
  // Every use of corner 3 goes to corner 2, corner 3 is dropped, and the last corner, 5, moves
  // into slot 3, so wall 3's B end becomes 3.
  plan.ReplaceCorner(2, 3);
  EXPECT_EQ(plan.CornerCount, 4);
  EXPECT_EQ(plan.Walls[2].cornerA, 2);
  EXPECT_EQ(plan.Corners[3], (TPoint{6000, 7000}));  // former corner 5
  EXPECT_EQ(plan.Walls[3].cornerB, 3);
}

TEST(DeleteWall, TheLastWallMovesInAndItsOpeningsFollow) {
  TBlomaPlan plan;
  for (int32_t i = 0; i < 5; ++i) plan.AddWall({5000 + 1000 * i, 5000}, {5000 + 1000 * i, 6000 + 100 * i});
  plan.Walls[5].epais = 333;
  plan.AddOpening(2, 300, 400, 0, 0, 0);
  plan.AddOpening(5, 300, 500, 0, 0, 0);
  plan.AddOpening(2, 300, 600, 0, 0, 0);
  const WallEnds fifth = Ends(plan, 5);
  // Wall 5 fills slot 2 with its thickness; wall 2's two openings are removed, and wall 5's
  // opening moves to wall 2 with its distance unchanged.
  plan.DeleteWall(2);
  EXPECT_EQ(plan.WallCount, 4);
  EXPECT_EQ(Ends(plan, 2), fifth);
  EXPECT_EQ(plan.Walls[2].epais, 333);
  ASSERT_EQ(plan.OpeningCount, 1);
  EXPECT_EQ(plan.Openings[1].imur, 2);
  EXPECT_EQ(plan.Openings[1].dcoin1, 500);
}

TEST(CornerQueries, WallsAndNeighboursInWallOrder) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.AddWall({7000, 3000}, {7000, 7000});
  const int32_t x = plan.FindOrAddCorner({7000, 5000});
  // The crossing corner holds the four pieces' A ends; its neighbours are their other ends, listed
  // in wall order, so the first is wall 1's B corner.
  EXPECT_EQ(plan.CornerWalls(x).Count(), 4);
  EXPECT_EQ(plan.CornerNeighbours(x).Count(), 4);
  EXPECT_EQ(plan.CornerNeighbours(x)[1], plan.Walls[1].cornerB);
  // FindOrAddCorner adds the (1, 1) corner here, and a corner that no wall uses has an empty list.
  EXPECT_TRUE(plan.CornerWalls(plan.FindOrAddCorner({1, 1})).Empty());
}

TEST(WallLength, RoundsAndOverflowIsAnError) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {6000, 6000});
  // sqrt(1000² + 1000²) = 1414.2, rounded to 1414.
  EXPECT_EQ(plan.WallLength(1), 1414);
  plan.AddWall({0, 0}, {50000, 0});
  // 50000² = 2500000000 is more than a 32-bit signed integer holds, so the length raises instead
  // of wrapping.
  EXPECT_THROW(plan.WallLength(plan.WallCount), std::overflow_error);
}

TEST(SetWallLength, MovesTheFreeEndAlongTheWall) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {8000, 9000});
  // TWallEnd names the end that stays: keeping A, the direction (3000, 4000) of length 5000 is
  // doubled to reach 10000, putting B at (11000, 13000).
  plan.SetWallLength(1, 10000, TWallEnd::A);
  EXPECT_EQ(plan.PointB(1), (TPoint{11000, 13000}));
  plan.SetWallLength(1, 5000, TWallEnd::B);
  // Keeping B at (11000, 13000), a length of 5000 puts A one direction step back, at (8000, 9000).
  EXPECT_EQ(plan.PointA(1), (TPoint{8000, 9000}));
}

TEST(Recentre, ShiftsEverythingSoTheSmallestCornerIsAt5000) {
  TBlomaPlan plan;
  plan.zx = plan.zy = 0.05;
  plan.AddWall({-300, 12000}, {4000, 15000});
  plan.AddObject(100, 13000, 600, 600, 0, 0, 1, "", "");
  plan.GuideX = 200;
  plan.GuideY = -1;
  plan.MeasureStart = {0, 12500};
  plan.MeasureEnd = {1000, 12500};
  // UpdateGeometry fills OutlinePoints so the check below can see that Recentre shifts them too.
  plan.UpdateGeometry();
  const TPoint outline = plan.OutlinePoints[5];
  // The smallest corner (-300, 12000) goes to (5000, 5000), a shift of (+5300, -7000) applied to
  // walls, objects, outline points, the guide and the measure.
  plan.Recentre();
  EXPECT_EQ(plan.PointA(1), (TPoint{5000, 5000}));
  EXPECT_EQ(plan.PointB(1), (TPoint{9300, 8000}));
  EXPECT_EQ(plan.Objects[1].x, 5400);
  EXPECT_EQ(plan.Objects[1].y, 6000);
  EXPECT_EQ(plan.OutlinePoints[5], (TPoint{outline.x + 5300, outline.y - 7000}));
  EXPECT_EQ(plan.GuideX, 5500);
  // A GuideY of -1 is left as it is, not shifted.
  EXPECT_EQ(plan.GuideY, -1);
  EXPECT_EQ(plan.MeasureStart, (TPoint{5300, 5500}));
  EXPECT_EQ(plan.MeasureEnd, (TPoint{6300, 5500}));
  EXPECT_EQ(plan.x0, -265);  // Round(-5300 * 0.05)
  // Round(7000 x 0.05) = 350: the view origin moves by the shift times the zoom the other way, so
  // the drawing stays where it was on screen.
  EXPECT_EQ(plan.y0, 350);
  EXPECT_EQ(plan.Bounds(), (TRect{5000, 5000, 9300, 8000}));
}

TEST(Bounds, EmptyPlanGivesTheInvertedExtremes) {
  TBlomaPlan plan;
  // With no corner, Bounds starts from the largest and smallest 32-bit values, so left and top lie
  // past right and bottom; the minimum is written as -2147483647 - 1 because 2147483648 does not
  // fit in an int.
  EXPECT_EQ(plan.Bounds(), (TRect{2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1}));
  plan.Recentre();  // nothing to do, nothing moves
  EXPECT_EQ(plan.x0, 0);
}

}  // namespace
}  // namespace ostralune
