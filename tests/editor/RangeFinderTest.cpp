// The range finder measures from the first wall face within 5 pixels of the
// pointer, square to it, to the nearest face in front; it shows nothing
// rather than a wrong measure.

#include <gtest/gtest.h>

#include "editor/RangeFinder.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {
namespace {

// At 0.1 pixel per millimetre, view (600, 511) is plan (6000, 5110). Walls
// are 200 mm thick, so each face lies 100 mm from its axis.
class RangeFinderTest : public ::testing::Test {
 protected:
  RangeFinderTest() {
    plan.zx = 0.1;
    plan.zy = 0.1;
    plan.DefaultThickness = 200;
  }

  // Level walls from x 5000 to 9000 at each y, in that order.
  void LevelWalls(std::initializer_list<int32_t> ys) {
    for (int32_t y : ys) plan.AddWall({5000, y}, {9000, y});
    plan.UpdateGeometry();
  }

  void ExpectMeasure(TPoint pointer, TPoint start, TPoint end) {
    Measure(plan, pointer);
    EXPECT_EQ(plan.MeasureStart, start) << pointer.x << "," << pointer.y;
    EXPECT_EQ(plan.MeasureEnd, end) << pointer.x << "," << pointer.y;
  }

  TBlomaPlan plan;
};

TEST_F(RangeFinderTest, FromTheFaceUnderThePointerToTheFacingWall) {
  // Faces at y 4900 and 5100, and 7900 and 8100.
  LevelWalls({5000, 8000});
  const struct {
    TPoint pointer, start, end;
  } cases[] = {
      {{600, 511}, {6000, 5100}, {6000, 7900}},  // 1 pixel below wall 1
      {{600, 514}, {6000, 5100}, {6000, 7900}},  // 4 pixels
      {{600, 515}, kNoPoint, kNoPoint},          // 5 pixels: out of reach
      {{600, 489}, {6000, 4900}, kNoPoint},      // above wall 1: nothing in front
      {{600, 791}, {6000, 7900}, {6000, 5100}},  // wall 2 looks back up
      {{950, 511}, kNoPoint, kNoPoint},          // beside the face's end
      {{600, 650}, kNoPoint, kNoPoint},          // between the walls
  };
  for (const auto& c : cases) ExpectMeasure(c.pointer, c.start, c.end);
}

TEST_F(RangeFinderTest, TheNearestFaceInFrontWinsWhateverItsNumber) {
  LevelWalls({5000, 8000, 6500});
  ExpectMeasure({600, 511}, {6000, 5100}, {6000, 6400});
}

TEST_F(RangeFinderTest, FewerThanTwoWallsMeasureNothing) {
  LevelWalls({5000});
  plan.MeasureStart = {1, 2};
  plan.MeasureEnd = {3, 4};
  ExpectMeasure({600, 511}, kNoPoint, kNoPoint);
}

TEST_F(RangeFinderTest, OnlyTheFirstFaceWithinReachIsMeasured) {
  // A wall 40 mm thick: at its axis the pointer is 2 pixels from both faces.
  // Face 1 looks up, where nothing is, though face 2 faces wall 2.
  plan.DefaultThickness = 40;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.DefaultThickness = 200;
  LevelWalls({8000});
  ExpectMeasure({600, 500}, {6000, 4980}, kNoPoint);
}

TEST_F(RangeFinderTest, TheProbeReachesElevenTimesTheFacesLongerPart) {
  // A 1000 mm wall, its face 2 at y 5100. From its middle the probe runs
  // 500 + 10 x 500 = 5500 mm, to y 10600; from 200 mm off its end, 8800 mm,
  // to y 13900.
  struct {
    int32_t pointerX, wallY;
    TPoint end;
  } cases[] = {
      {550, 10650, {5500, 10550}},
      {550, 10800, kNoPoint},
      {520, 13950, {5200, 13850}},
      {520, 14100, kNoPoint},
  };
  for (const auto& c : cases) {
    plan.ResetToEmpty();
    plan.zx = plan.zy = 0.1;
    plan.AddWall({5000, 5000}, {6000, 5000});
    plan.AddWall({4000, c.wallY}, {7000, c.wallY});
    plan.UpdateGeometry();
    ExpectMeasure({c.pointerX, 511}, {c.pointerX * 10, 5100}, c.end);
  }
}

TEST_F(RangeFinderTest, AProbeBeyondThirtyTwoBitsMeasuresNothing) {
  // Faces 40 metres long: the crossing products leave 32 bits.
  plan.AddWall({5000, 5000}, {45000, 5000});
  plan.AddWall({5000, 9000}, {45000, 9000});
  plan.UpdateGeometry();
  EXPECT_NO_THROW(Measure(plan, {600, 511}));
  EXPECT_EQ(plan.MeasureStart, kNoPoint);
  EXPECT_EQ(plan.MeasureEnd, kNoPoint);
}

}  // namespace
}  // namespace ostralune
