#include "support/PlanGenerator.h"

#include <random>

namespace ostralune::testing {

void AddRectangle(TBlomaPlan& plan, TPoint tl, TPoint br) {
  const TPoint tr{br.x, tl.y};
  const TPoint bl{tl.x, br.y};
  plan.AddWall(tl, tr);
  plan.AddWall(tr, br);
  plan.AddWall(br, bl);
  plan.AddWall(bl, tl);
}

void AddRoomsPlan(TBlomaPlan& plan, int32_t walls) {
  constexpr int32_t kCell = 1800, kWidth = 1500, kHeight = 1200, kColumns = 22;
  constexpr int32_t kMostWallsOfARoom = 12;  // 4 sides, 2 partitions and their cuts
  auto cornerOf = [&](int32_t room) {
    return TPoint{5000 + (room % kColumns) * kCell, 5000 + (room / kColumns) * kCell};
  };
  int32_t room = 0;
  for (; plan.WallCount + kMostWallsOfARoom <= walls; ++room) {
    const TPoint tl = cornerOf(room);
    const TPoint br{tl.x + kWidth, tl.y + kHeight};
    const int32_t first = plan.WallCount + 1;
    AddRectangle(plan, tl, br);
    plan.AddOpening(first, 800, 600, 1001, 0, 0);
    if (room % 3 == 1) plan.AddWall({tl.x + kWidth / 2, tl.y}, {tl.x + kWidth / 2, br.y});
    if (room % 6 == 4) plan.AddWall({tl.x, tl.y + kHeight / 2}, {br.x, tl.y + kHeight / 2});
  }
  // Make up the count with short walls jutting into the first rooms from
  // their top walls (two walls each: the stub and the cut), and at most one
  // stub standing free.
  for (int32_t r = 0; plan.WallCount < walls; ++r) {
    const TPoint tl = cornerOf(r);
    const int32_t x = tl.x + kWidth / 4;
    const int32_t top = plan.WallCount + 2 <= walls ? tl.y : tl.y + 100;
    plan.AddWall({x, top}, {x, tl.y + 400});
  }
  plan.MergeCorners();
}

void AddRandomPlan(TBlomaPlan& plan, int32_t walls, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> lattice(0, 12);
  std::uniform_int_distribution<int32_t> jitter(-3, 3);
  const int32_t thicknesses[] = {100, 150, 200, 250, 251, 300};
  std::uniform_int_distribution<size_t> thickness(0, std::size(thicknesses) - 1);
  auto point = [&] {
    const bool odd = random() % 5 == 0;  // now and then off the lattice
    return TPoint{5000 + 500 * lattice(random) + (odd ? jitter(random) * 37 : 0),
                  5000 + 500 * lattice(random) + (odd ? jitter(random) * 41 : 0)};
  };
  while (plan.WallCount < walls) {
    plan.DefaultThickness = thicknesses[thickness(random)];
    const TPoint a = point();
    // Mostly axis-parallel walls, as people draw them.
    TPoint b = point();
    switch (random() % 4) {
      case 0:
        b.y = a.y;
        break;
      case 1:
        b.x = a.x;
        break;
      default:
        break;
    }
    plan.AddWall(a, b);
  }
  plan.RemoveDegenerateWalls();
  plan.MergeCorners();
  plan.DefaultThickness = 250;
}

}  // namespace ostralune::testing
