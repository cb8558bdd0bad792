// Wall outlines join cleanly where walls meet, and the indexed pass that runs
// at every paint gives exactly the outlines of the plain wall-by-wall rule.

#include <gtest/gtest.h>

#include "plan/uBlomaPlan.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

using Outline = std::array<TPoint, 6>;

TEST(Outline, ClosedRectangleIsMitredAtEveryCorner) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  plan.UpdateGeometry();
  EXPECT_EQ(plan.Walls[1].outline,
            (Outline{{{5000, 5000}, {4875, 4875}, {9125, 4875}, {9000, 5000}, {8875, 5125}, {5125, 5125}}}));
  EXPECT_EQ(plan.Walls[3].outline,
            (Outline{{{9000, 8000}, {9125, 8125}, {4875, 8125}, {5000, 8000}, {5125, 7875}, {8875, 7875}}}));
  for (int32_t w = 1; w <= 4; ++w) {
    EXPECT_TRUE(plan.Wall(w).joinedA);
    EXPECT_TRUE(plan.Wall(w).joinedB);
  }
  EXPECT_EQ(plan.OutlinePoints[5], (TPoint{4875, 4875}));
  EXPECT_EQ(plan.OutlinePoints[8], (TPoint{5125, 5125}));
}

TEST(Outline, AFreeWallStaysSquareAndUnjoined) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.UpdateGeometry();
  EXPECT_EQ(plan.Walls[1].outline,
            (Outline{{{5000, 5000}, {5000, 4875}, {9000, 4875}, {9000, 5000}, {9000, 5125}, {5000, 5125}}}));
  EXPECT_FALSE(plan.Walls[1].joinedA);
  EXPECT_FALSE(plan.Walls[1].joinedB);
}

TEST(Outline, CollinearWallsStaySquareAtTheirSharedCorner) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {7000, 5000});
  plan.AddWall({7000, 5000}, {9000, 5000});
  plan.UpdateGeometry();
  EXPECT_TRUE(plan.Walls[1].joinedB);
  EXPECT_TRUE(plan.Walls[2].joinedA);
  EXPECT_EQ(plan.Walls[1].outline[2], (TPoint{7000, 4875}));
  EXPECT_EQ(plan.Walls[1].outline[4], (TPoint{7000, 5125}));
  EXPECT_EQ(plan.Walls[2].outline[1], (TPoint{7000, 4875}));
  EXPECT_EQ(plan.Walls[2].outline[5], (TPoint{7000, 5125}));
}

TEST(Outline, TJunctionCutsTheInnerFacesOnly) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {7000, 5000});
  plan.AddWall({7000, 5000}, {9000, 5000});
  plan.AddWall({7000, 5000}, {7000, 6500});
  plan.UpdateGeometry();
  EXPECT_EQ(plan.Walls[1].outline[4], (TPoint{6875, 5125}));  // c2
  EXPECT_EQ(plan.Walls[1].outline[2], (TPoint{7000, 4875}));  // outer face runs straight on
  EXPECT_EQ(plan.Walls[2].outline[5], (TPoint{7125, 5125}));  // c3
  EXPECT_EQ(plan.Walls[2].outline[1], (TPoint{7000, 4875}));
  EXPECT_EQ(plan.Walls[3].outline[1].y, 5125);
  EXPECT_EQ(plan.Walls[3].outline[5].y, 5125);
}

TEST(Outline, WallsOfDifferentThicknessMeetAtTheirFaces) {
  TBlomaPlan plan;
  plan.DefaultThickness = 400;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.DefaultThickness = 100;
  plan.AddWall({9000, 5000}, {9000, 8000});
  plan.UpdateGeometry();
  EXPECT_EQ(plan.Walls[1].outline[2], (TPoint{9050, 4800}));  // outer corner, off the diagonal
  EXPECT_EQ(plan.Walls[2].outline[1], (TPoint{9050, 4800}));
  EXPECT_EQ(plan.Walls[1].outline[4], (TPoint{8950, 5200}));
}

// The same outline, corner for corner, by the literal rule: each wall end
// scans every wall for its neighbours.
void ExpectIndexedPassMatchesLiteralRule(TBlomaPlan& plan) {
  plan.UpdateGeometry();
  for (int32_t w = 1; w <= plan.WallCount; ++w) {
    const TMur indexed = plan.Wall(w);
    plan.ComputeWallOutline(w);
    ASSERT_EQ(plan.Wall(w).outline, indexed.outline) << "wall " << w;
    ASSERT_EQ(plan.Wall(w).joinedA, indexed.joinedA) << "wall " << w;
    ASSERT_EQ(plan.Wall(w).joinedB, indexed.joinedB) << "wall " << w;
  }
}

TEST(Outline, IndexedPassGivesTheLiteralOutlinesOnRandomPlans) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    TBlomaPlan plan;
    testing::AddRandomPlan(plan, 20 + static_cast<int32_t>(seed % 7) * 25, seed);
    SCOPED_TRACE(seed);
    ExpectIndexedPassMatchesLiteralRule(plan);
  }
}

TEST(Outline, IndexedPassAlsoMatchesWithoutCleanupAndWithSharedWallEnds) {
  // Uncleaned plans have coincident corners under different numbers and
  // walls whose two ends are one corner: joints are by number, not place.
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {7000, 5000});
  const int32_t twin = plan.AddCorner({7000, 5000});
  const int32_t far = plan.AddCorner({7000, 7000});
  plan.WallCount++;
  plan.Wall(plan.WallCount) = TMur{.cornerA = twin, .cornerB = far, .epais = 250};
  plan.WallCount++;
  plan.Wall(plan.WallCount) = TMur{.cornerA = far, .cornerB = far, .epais = 250};
  plan.AddWall({7000, 7000}, {5000, 7000});
  plan.AddWall({7000, 7000}, {5000, 7000});  // an exact duplicate
  ExpectIndexedPassMatchesLiteralRule(plan);
  EXPECT_FALSE(plan.Walls[1].joinedB);  // the twin corner is another number
}

TEST(Outline, ANeighbourTooFarOutLeavesTheCornerSquareButTheEndJoined) {
  TBlomaPlan plan;
  const int32_t edge = 2147483500;
  plan.AddWall({edge - 500, 5000}, {edge, 5000});
  plan.DefaultThickness = 400;  // its face would lie past the 32-bit range
  plan.AddWall({edge, 5000}, {edge, 9000});
  plan.ComputeWallOutline(1);
  EXPECT_TRUE(plan.Walls[1].joinedB);
  EXPECT_EQ(plan.Walls[1].outline[2], (TPoint{edge, 4875}));
  EXPECT_EQ(plan.Walls[1].outline[4], (TPoint{edge, 5125}));
  EXPECT_THROW(plan.ComputeWallOutline(2), std::overflow_error);
}

}  // namespace
}  // namespace ostralune
