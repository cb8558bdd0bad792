// Snapping within 5 view pixels: neighbours first, then a whole corner, then
// alignments, then the wall the dragged corner slides along; the guides tell
// what the point was aligned with.

#include <gtest/gtest.h>

#include "editor/Snap.h"
#include "plan/uBlomaMath.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {
namespace {

// At zoom 0.05, five pixels are 100 mm.
class SnapTest : public ::testing::Test {
 protected:
  SnapTest() {
    plan.zx = 0.05;
    plan.zy = 0.05;
  }

  void ExpectSnap(TPoint p, bool skip, TPoint want, int32_t guideX, int32_t guideY) {
    EXPECT_EQ(Snap(plan, p, skip, neighbours), want) << p.x << "," << p.y;
    EXPECT_EQ(plan.GuideX, guideX) << p.x << "," << p.y;
    EXPECT_EQ(plan.GuideY, guideY) << p.x << "," << p.y;
  }

  TBlomaPlan plan;
  TIndexList neighbours;
};

TEST_F(SnapTest, NeighboursComeFirstEachAxisToTheFirstInListOrder) {
  plan.AddCorner({5000, 5000});  // 1
  plan.AddCorner({5090, 7040});  // 2
  plan.AddCorner({6000, 5010});  // 3: a nearer corner that is not a neighbour
  neighbours.Append(1);
  neighbours.Append(2);
  // x within reach of both neighbours: the first in the list wins even
  // though the second is nearer; y only of the second.
  ExpectSnap({5080, 7000}, false, {5000, 7040}, 5000, 7040);
  // With x still free the corner pass runs, and a whole corner takes both
  // axes over the neighbour's y.
  ExpectSnap({5990, 5020}, false, {6000, 5010}, 6000, 5010);
}

TEST_F(SnapTest, ACornerWithinReachOnBothAxesTakesThePointAndStopsThePass) {
  plan.AddCorner({8000, 8000});  // 1
  plan.AddCorner({8050, 8050});  // 2, nearer to the points below
  // The first corner in number order wins, not the nearest.
  ExpectSnap({8060, 8040}, false, {8000, 8000}, 8000, 8000);
  // The dragged corner is never its own target.
  plan.Select(1, selCorner);
  ExpectSnap({8060, 8040}, true, {8050, 8050}, 8050, 8050);
  ExpectSnap({8060, 8040}, false, {8000, 8000}, 8000, 8000);
}

TEST_F(SnapTest, AlignmentTakesEachAxisFromTheFirstCornerInReach) {
  plan.AddCorner({5000, 5000});  // 1
  plan.AddCorner({5060, 7000});  // 2: nearer in x, but later
  plan.AddCorner({7000, 8960});  // 3
  plan.AddCorner({8000, 9000});  // 4: in reach in y too, but later
  ExpectSnap({5040, 8950}, false, {5000, 8960}, 5000, 8960);
  ExpectSnap({7200, 8950}, false, {7200, 8960}, -1, 8960);
  plan.Select(3, selCorner);
  ExpectSnap({7200, 8950}, true, {7200, 9000}, -1, 9000);
}

TEST_F(SnapTest, NothingInReachLeavesThePointAndClearsTheGuides) {
  plan.AddCorner({5000, 5000});
  plan.GuideX = 1234;
  plan.GuideY = 5678;
  ExpectSnap({7000, 7000}, false, {7000, 7000}, -1, -1);
}

TEST_F(SnapTest, TheToleranceIsFivePixelsAtTheCurrentZoom) {
  plan.AddCorner({5000, 5000});
  struct Case {
    double zoom;
    int32_t offset;
    bool snaps;
  } cases[] = {
      {0.05, 99, true},  {0.05, 100, false},  // 100 mm
      {0.1, 49, true},   {0.1, 50, false},    // 50 mm
      {0.03, 166, true}, {0.03, 167, false},  // 5 / 0.03 rounds to 167
      {0.5, 9, true},    {0.5, 10, false},
  };
  for (const Case& c : cases) {
    plan.zx = plan.zy = c.zoom;
    const TPoint p{5000 + c.offset, 5000 - c.offset};
    EXPECT_EQ(Snap(plan, p, false, neighbours), (c.snaps ? TPoint{5000, 5000} : p)) << c.zoom << " " << c.offset;
  }
}

TEST_F(SnapTest, AZeroScaleSnapsNothing) {
  plan.AddCorner({5000, 5000});
  plan.zx = plan.zy = 0;
  ExpectSnap({5000, 5000}, false, {5000, 5000}, -1, -1);
}

// A 45-degree wall from (5000, 5000) to (9000, 9000), and the dragged corner.
class WallPassTest : public SnapTest {
 protected:
  WallPassTest() { plan.AddWall({5000, 5000}, {9000, 9000}); }
  void Drag(TPoint stored) { plan.Select(plan.AddCorner(stored), selCorner); }
};

TEST_F(WallPassTest, TheDraggedCornerGoesToItsOwnFootOnTheWall) {
  Drag({6080, 5980});
  // The pointer is 57 mm from the wall and 45 mm from the stored corner:
  // the result is the stored corner's foot, not the pointer's (6000, 6000).
  ExpectSnap({6040, 5960}, true, {6030, 6030}, 6030, 6030);
}

TEST_F(WallPassTest, OnlyTheAxisWithoutAGuideTakesTheFoot) {
  // Corner (8000, 5870) aligns y first, which takes the point 117 mm from
  // the stored corner and 120 mm from the wall: the pass still reckons from
  // the pointer's own point.
  plan.AddCorner({8000, 5870});
  Drag({6080, 5980});
  ExpectSnap({6040, 5960}, true, {6030, 5870}, 6030, 5870);
}

TEST_F(WallPassTest, OnlyWhileMovingLessThanFivePixelsFromTheStoredCorner) {
  Drag({5950, 6050});  // 127 mm from the pointer
  ExpectSnap({6040, 5960}, true, {6040, 5960}, -1, -1);
}

TEST_F(WallPassTest, OnlyWhileACornerIsSelected) {
  plan.Select(1, selWall);
  ExpectSnap({6040, 5960}, true, {6040, 5960}, -1, -1);
}

TEST_F(SnapTest, AWallWhereTheDraggedCornersFootIsMissingIsPassedOver) {
  // Wall 1 runs at 45 degrees from (5000, 5000) to (6000, 6000). The dragged
  // corner s is just past its end, so only the pointer's foot lies on it.
  // The wall's end (6000, 6000) aligns y; wall 2, level at y 6050, then
  // gives x from s's foot on it.
  plan.AddWall({5000, 5000}, {6000, 6000});
  const TPoint s{5936, 6071};
  plan.Select(plan.AddCorner(s), selCorner);
  const TPoint p{5890, 6025};
  ASSERT_LT(Distance(p, s), 100);
  ASSERT_EQ(ProjectOnSegment(s, {5000, 5000}, {6000, 6000}), kNoPoint);
  ASSERT_EQ(DistanceToSegment(p, {5000, 5000}, {6000, 6000}), 95);

  ExpectSnap(p, true, {5890, 6000}, -1, 6000);
  plan.AddWall({5700, 6050}, {7000, 6050});
  ASSERT_EQ(plan.WallCount, 2);
  ExpectSnap(p, true, {5936, 6000}, 5936, 6000);
}

}  // namespace
}  // namespace ostralune
