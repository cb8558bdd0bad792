// Walls added while the plan is indexed (as a plan is read) come out exactly
// as without the index: the same corners, the same walls cut at the same
// crossings, in the same order.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "plan/uBlomaPlan.h"

namespace ostralune::testing {
namespace {

struct Segment {
  TPoint a, b;
};

// Walls that cross, share ends, overlap, run through the same points again,
// some off the half-metre grid.
std::vector<Segment> RandomWalls(uint32_t seed, int count) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> coordinate(0, 40);  // on a 500 mm grid: many shared points
  std::uniform_int_distribution<int> kind(0, 9);
  std::vector<Segment> walls;
  for (int i = 0; i < count; ++i) {
    Segment s{{coordinate(random) * 500, coordinate(random) * 500},
              {coordinate(random) * 500, coordinate(random) * 500}};
    switch (kind(random)) {
      case 1:  // off the grid
        s.b = {coordinate(random) * 77 + 1, coordinate(random) * 131 + 3};
        break;
      case 2:  // again, the other way round
        if (!walls.empty()) s = {walls.back().b, walls.back().a};
        break;
      default:
        break;
    }
    walls.push_back(s);
  }
  return walls;
}

void Add(TBlomaPlan& plan, const std::vector<Segment>& walls) {
  for (const Segment& s : walls) {
    // As the readers do: a wall beyond the arithmetic is skipped, a full
    // table ends the reading.
    try {
      plan.AddWall(s.a, s.b);
    } catch (const std::overflow_error&) {
      continue;
    } catch (const std::out_of_range&) {
      return;
    }
  }
}

TEST(AjoutsIndexes, GiveExactlyThePlanOfAddingWithoutTheIndex) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<Segment> walls = RandomWalls(seed, seed % 10 == 0 ? 400 : 60);
    TBlomaPlan plain, indexed;
    Add(plain, walls);
    {
      const TAjoutsIndexes index(indexed);
      Add(indexed, walls);
    }
    ASSERT_EQ(indexed.CornerCount, plain.CornerCount);
    ASSERT_EQ(indexed.WallCount, plain.WallCount);
    for (int32_t c = 1; c <= plain.CornerCount; ++c) ASSERT_EQ(indexed.Corner(c), plain.Corner(c)) << c;
    for (int32_t w = 1; w <= plain.WallCount; ++w) {
      ASSERT_EQ(indexed.Wall(w).cornerA, plain.Wall(w).cornerA) << w;
      ASSERT_EQ(indexed.Wall(w).cornerB, plain.Wall(w).cornerB) << w;
    }
  }
}

// Without the index, a wall was compared with every other, and one far away
// overflowed the crossing arithmetic and stopped its cuts: a crossing near
// it was then left uncut. Far walls are not compared any more.
TEST(AjoutsIndexes, AFarAwayWallNoLongerStopsTheCutsOfANearOne) {
  TBlomaPlan plan;
  const TAjoutsIndexes index(plan);
  plan.AddWall({0, 0}, {10000, 0});
  plan.AddWall({400000, 400000}, {410000, 400000});
  plan.AddWall({405000, 395000}, {405000, 405000});
  EXPECT_EQ(plan.WallCount, 5) << "the cross far away is cut into four";
}

// Walls already there when the index starts take part like the others.
TEST(AjoutsIndexes, TakeInTheWallsAlreadyThere) {
  const std::vector<Segment> first = RandomWalls(99, 40), then = RandomWalls(100, 40);
  TBlomaPlan plain, indexed;
  Add(plain, first);
  Add(indexed, first);
  Add(plain, then);
  {
    const TAjoutsIndexes index(indexed);
    Add(indexed, then);
  }
  ASSERT_EQ(indexed.WallCount, plain.WallCount);
  for (int32_t w = 1; w <= plain.WallCount; ++w) {
    EXPECT_EQ(indexed.PointA(w), plain.PointA(w)) << w;
    EXPECT_EQ(indexed.PointB(w), plain.PointB(w)) << w;
  }
}

}  // namespace
}  // namespace ostralune::testing
