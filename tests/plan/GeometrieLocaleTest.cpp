// A drag's geometry pass, working out only the outlines round the corners
// that move, leaves the plan exactly as a whole pass would.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "plan/GeometrieLocale.h"
#include "support/PlanGenerator.h"

namespace ostralune::testing {
namespace {

struct Geometry {
  std::vector<TMur> walls;
  std::vector<TPoint> outlinePoints;
  std::vector<TPiece> rooms;
  int32_t totalSurface = 0;

  explicit Geometry(const TBlomaPlan& plan)
      : walls(plan.Walls.begin(), plan.Walls.begin() + plan.WallCount + 1),
        outlinePoints(plan.OutlinePoints.begin(), plan.OutlinePoints.begin() + 4 * plan.WallCount + 5),
        rooms(plan.Rooms.begin(), plan.Rooms.begin() + plan.RoomCount + 1),
        totalSurface(plan.TotalSurface) {}
};

void ExpectSame(const Geometry& local, const Geometry& whole) {
  ASSERT_EQ(local.walls.size(), whole.walls.size());
  for (size_t w = 1; w < whole.walls.size(); ++w) {
    ASSERT_EQ(local.walls[w].outline, whole.walls[w].outline) << "wall " << w;
    ASSERT_EQ(local.walls[w].joinedA, whole.walls[w].joinedA) << "wall " << w;
    ASSERT_EQ(local.walls[w].joinedB, whole.walls[w].joinedB) << "wall " << w;
  }
  ASSERT_EQ(local.outlinePoints, whole.outlinePoints);
  ASSERT_EQ(local.rooms.size(), whole.rooms.size());
  for (size_t r = 1; r < whole.rooms.size(); ++r) {
    EXPECT_EQ(local.rooms[r].hash, whole.rooms[r].hash) << "room " << r;
    EXPECT_EQ(local.rooms[r].surface, whole.rooms[r].surface) << "room " << r;
    EXPECT_EQ(local.rooms[r].centre, whole.rooms[r].centre) << "room " << r;
  }
  EXPECT_EQ(local.totalSurface, whole.totalSurface);
}

// Random plans, some small enough for rooms; each drag grabs a corner or
// both ends of a wall and moves them in steps, some onto other corners or
// across walls, and after every step the drag's pass is compared with a
// whole one.
TEST(GeometrieLocale, EveryDragStepGivesWhatAWholePassGives) {
  std::mt19937 random(19);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    TBlomaPlan plan;
    const int32_t walls = round % 3 == 0 ? 300 : 12 + round * 3;
    if (round % 2 == 0)
      AddRandomPlan(plan, walls, static_cast<uint32_t>(round));
    else
      AddRoomsPlan(plan, walls);
    plan.ShowRooms = true;
    plan.UpdateGeometry();
    std::uniform_int_distribution<int32_t> wallOf(1, plan.WallCount);
    std::uniform_int_distribution<int32_t> step(-900, 900);
    for (int drag = 0; drag < 4; ++drag) {
      const TMur grabbed = plan.Wall(wallOf(random));
      std::vector<int32_t> corners{grabbed.cornerA};
      if (drag % 2 == 1) corners.push_back(grabbed.cornerB);
      TGeometrieLocale local(plan, corners);
      for (int move = 0; move < 5; ++move) {
        const TPoint by{step(random), step(random)};
        for (int32_t c : corners) {
          TPoint& p = plan.Corner(c);
          p = move == 4 ? plan.Corner(wallOf(random) % plan.CornerCount + 1) : TPoint{p.x + by.x, p.y + by.y};
        }
        local.Update();
        const Geometry afterDrag(plan);
        plan.UpdateGeometry();
        ExpectSame(afterDrag, Geometry(plan));
      }
    }
  }
}

}  // namespace
}  // namespace ostralune::testing
