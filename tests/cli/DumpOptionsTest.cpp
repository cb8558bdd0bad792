// The dump options run the editor's own steps on the plan read: no room
// detection, the clean-up after a drag, and the recentring.
#include <gtest/gtest.h>

#include "CliProcess.h"

namespace ostralune::testing {
namespace {

TEST(DumpNoRooms, DetectsNoRoomButKeepsTheRoomPropertiesAndOutlines) {
  const Json shown = RunDump({DataFile("rectangle_room.Ostralune")});
  const Json hidden = RunDump({"--no-rooms", DataFile("rectangle_room.Ostralune")});
  EXPECT_EQ(hidden["rooms"].Size(), 0u);
  EXPECT_EQ(hidden["totalSurface"].Int(), 0);
  EXPECT_EQ(hidden["roomNames"].keys, shown["roomNames"].keys);
  EXPECT_EQ(Ints(hidden["walls"][0]["outline"][4]), Ints(shown["walls"][0]["outline"][4]));
}

TEST(DumpCleanup, RemovesTheShortWallAndItsCornersAndClampsTheDoor) {
  const std::string file = DataFile("short_wall_and_door_past_end.Ostralune");
  const Json raw = RunDump({file});
  EXPECT_EQ(raw["walls"].Size(), 5u);
  EXPECT_EQ(raw["corners"].Size(), 6u);
  EXPECT_EQ(raw["openings"][0]["dcoin1"].Int(), 4500);

  const Json cleaned = RunDump({"--cleanup", file});
  EXPECT_EQ(cleaned["walls"].Size(), 4u);
  EXPECT_EQ(cleaned["corners"].Size(), 4u);
  ASSERT_EQ(cleaned["openings"].Size(), 1u);
  // 900 wide on a 4000 mm wall: its centre at most 4000 - 450 from A.
  EXPECT_EQ(cleaned["openings"][0]["dcoin1"].Int(), 3550);
  EXPECT_EQ(cleaned["openings"][0]["imur"].Int(), 1);
  EXPECT_EQ(cleaned["rooms"].Size(), 1u);
}

TEST(DumpRecentre, MovesTheSmallestCornerTo5000AndKeepsThePlanOnScreen) {
  const std::string file = DataFile("moved_rectangle_room.Ostralune");
  const Json moved = RunDump({file});
  EXPECT_EQ(Ints(moved["corners"][0]), (std::vector<int64_t>{-300, 12000}));

  const Json recentred = RunDump({"--recentre", file});
  EXPECT_EQ(Ints(recentred["corners"][0]), (std::vector<int64_t>{5000, 5000}));
  EXPECT_EQ(Ints(recentred["corners"][2]), (std::vector<int64_t>{9000, 8000}));
  // x0 100 + Round(-5300 x 0.05), y0 200 + Round(7000 x 0.05).
  EXPECT_EQ(recentred["x0"].Int(), -165);
  EXPECT_EQ(recentred["y0"].Int(), 550);
  // Outlines and rooms are computed after the move.
  EXPECT_EQ(Ints(recentred["walls"][0]["outline"][1]), (std::vector<int64_t>{4875, 4875}));
  ASSERT_EQ(recentred["rooms"].Size(), 1u);
  EXPECT_EQ(Ints(recentred["rooms"][0]["centre"]), (std::vector<int64_t>{7000, 6500}));
}

}  // namespace
}  // namespace ostralune::testing
