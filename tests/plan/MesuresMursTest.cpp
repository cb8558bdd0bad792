// A geometry pass works each wall's rectangle and directions out once; the
// outlines are exactly those each wall gets worked out alone, scanning every
// wall.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "plan/uBlomaPlan.h"

namespace ostralune::testing {
namespace {

TEST(GeometryPass, GivesEveryWallTheOutlineItGetsAlone) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> coordinate(0, 30);
  std::uniform_int_distribution<int32_t> thickness(50, 400);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    TBlomaPlan plan;
    for (int i = 0; i < 40; ++i) {
      try {
        const int32_t w = plan.AddWall({coordinate(random) * 300, coordinate(random) * 300},
                                       {coordinate(random) * 300, coordinate(random) * 300});
        plan.Wall(w).epais = thickness(random);
      } catch (const std::out_of_range&) {
        break;
      }
    }
    plan.UpdateGeometry();
    std::vector<TMur> pass(plan.Walls.begin(), plan.Walls.begin() + plan.WallCount + 1);
    for (int32_t w = 1; w <= plan.WallCount; ++w) {
      plan.ComputeWallOutline(w);
      ASSERT_EQ(plan.Wall(w).outline, pass[static_cast<size_t>(w)].outline) << w;
      ASSERT_EQ(plan.Wall(w).joinedA, pass[static_cast<size_t>(w)].joinedA) << w;
      ASSERT_EQ(plan.Wall(w).joinedB, pass[static_cast<size_t>(w)].joinedB) << w;
    }
  }
}

}  // namespace
}  // namespace ostralune::testing
