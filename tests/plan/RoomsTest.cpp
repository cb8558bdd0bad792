// Rooms are found from the walls alone, with exact surfaces, centres and
// keys, so that the names users give them come back with the same trace.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/uCommun.h"
#include "plan/uBlomaPlan.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

// Checks room detection on plans built from walls alone: a rectangle drawn clockwise or
// anticlockwise, a wall jutting into a room, loose walls before or after the rooms, and plans too
// large or with too many walls to detect. Each test builds a TBlomaPlan, runs Detect, then reads
// RoomCount, TotalSurface and the Rooms table, whose outline is a closed trace of outline point
// numbers with its first point repeated at the end. A room's key is the MD5 hex of that trace, so
// it depends on the walls' numbers and drawing direction, not only on the shape, and names stored
// in RoomNames under it come back only for the same trace.
TIndexList Trace(std::initializer_list<int32_t> values) {
  TIndexList list;
  for (int32_t v : values) list.Append(v);
  return list;
}

// ShowRooms is set first because while it is false UpdateGeometry keeps the last RoomCount, as
// HiddenRoomsAreNotDetectedAndKeepTheLastResult shows.
void Detect(TBlomaPlan& plan) {
  plan.ShowRooms = true;
  plan.UpdateGeometry();
}

TEST(Rooms, ClockwiseRectangleGivesOneRoomWithItsWorkedValues) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  Detect(plan);
  ASSERT_EQ(plan.RoomCount, 1);
  const TPiece& room = plan.Rooms[1];
  // Each of the four walls gives one point to the trace, 7, 11, 15 and 19, and the first point is
  // repeated to close it.
  EXPECT_EQ(room.outline, Trace({7, 11, 15, 19, 7}));
  // The walls are 250 thick, so the room is the inner rectangle: (4000 - 250) x (3000 - 250) =
  // 3750 x 2750 = 10312500.
  EXPECT_EQ(room.surface, 10312500);
  EXPECT_EQ(room.centre, (TPoint{7000, 6500}));
  // The key is the MD5 of the point count in brackets followed by the comma-separated trace,
  // written as 32 hex digits.
  EXPECT_EQ(room.hash, Md5Hex("(5),7,11,15,19,7"));
  EXPECT_EQ(room.hash.size(), 32u);
  EXPECT_EQ(plan.TotalSurface, 10312500);
}

TEST(Rooms, AnticlockwiseRectangleGivesTheSameSurfaceUnderAnotherKey) {
  TBlomaPlan clockwise, anticlockwise;
  testing::AddRectangle(clockwise, {5000, 5000}, {9000, 8000});
  // The same four walls drawn the other way round, so the trace runs the other way.
  anticlockwise.AddWall({5000, 5000}, {5000, 8000});
  anticlockwise.AddWall({5000, 8000}, {9000, 8000});
  anticlockwise.AddWall({9000, 8000}, {9000, 5000});
  anticlockwise.AddWall({9000, 5000}, {5000, 5000});
  Detect(clockwise);
  Detect(anticlockwise);
  ASSERT_EQ(anticlockwise.RoomCount, 1);
  EXPECT_EQ(anticlockwise.Rooms[1].surface, 10312500);
  EXPECT_EQ(anticlockwise.Rooms[1].centre, (TPoint{7000, 6500}));
  // The key follows the trace, not the shape, so the mirrored drawing gets another key for the
  // same room.
  EXPECT_NE(anticlockwise.Rooms[1].hash, clockwise.Rooms[1].hash);
}

TEST(Rooms, AWallJuttingIntoARoomIsWalkedRound) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  plan.AddWall({7000, 5000}, {7000, 6000});  // from the top wall into the room
  plan.MergeCorners();
  Detect(plan);
  ASSERT_EQ(plan.RoomCount, 1);
  // The room loses the wall's footprint: 250 wide, from the inner face
  // (y 5125) to the free end (y 6000).
  EXPECT_EQ(plan.Rooms[1].surface, 10312500 - 250 * 875);
  // Both faces of the jutting wall are on the trace, joined round its end.
  int32_t jutting = 0;
  // The cut made by the new wall renumbers walls, so the jutting wall is found by its free end
  // rather than assumed to hold a given number.
  for (int32_t w = 1; w <= plan.WallCount; ++w)
    if (plan.PointB(w) == TPoint{7000, 6000}) jutting = w;
  ASSERT_NE(jutting, 0);
  const auto& items = plan.Rooms[1].outline.Items();
  // Outline points 4w + 2 and 4w + 3 of the jutting wall w must both be on the trace; if either is
  // missing, the walk did not go round the wall's end.
  for (int32_t p : {4 * jutting + 2, 4 * jutting + 3})
    EXPECT_NE(std::find(items.begin(), items.end(), p), items.end()) << p;
}

TEST(Rooms, RedrawingTheSameWallsInTheSameOrderGivesTheSameKey) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  Detect(plan);
  const std::string key = plan.Rooms[1].hash;
  // A name is given under the key; it must outlive the walls it was found on.
  plan.RoomNames.SetValue(key, "Salon");
  // Deleting from the highest number down means each DeleteWall removes the last wall, so no wall
  // is moved into a freed slot.
  for (int32_t w = plan.WallCount; w >= 1; --w) plan.DeleteWall(w);
  plan.MergeCorners();
  // Redrawn in the same order, the walls get the same numbers, hence the same trace and the same
  // key.
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  Detect(plan);
  EXPECT_EQ(plan.RoomNames.Value(plan.Rooms[1].hash), "Salon");

  TBlomaPlan other;  // another drawing order: top, bottom, right, left
  other.AddWall({5000, 5000}, {9000, 5000});
  other.AddWall({9000, 8000}, {5000, 8000});
  other.AddWall({9000, 5000}, {9000, 8000});
  other.AddWall({5000, 8000}, {5000, 5000});
  Detect(other);
  ASSERT_EQ(other.RoomCount, 1);
  // Same rectangle, other wall numbers: the name stored under the first key would not be found for
  // this room.
  EXPECT_NE(other.Rooms[1].hash, key);
}

TEST(Rooms, HiddenRoomsAreNotDetectedAndKeepTheLastResult) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  Detect(plan);
  // With ShowRooms false the second rectangle is never looked for, so RoomCount stays at the one
  // room found before.
  plan.ShowRooms = false;
  testing::AddRectangle(plan, {12000, 5000}, {15000, 8000});
  plan.UpdateGeometry();
  EXPECT_EQ(plan.RoomCount, 1);
}

TEST(Rooms, From250WallsTheLastDetectionStands) {
  TBlomaPlan plan;
  testing::AddRoomsPlan(plan, TBlomaPlan::kMaxRoomWalls);
  Detect(plan);
  const int32_t rooms = plan.RoomCount;
  const int32_t total = plan.TotalSurface;
  EXPECT_GT(rooms, 50);
  // One more wall brings the count to 250, from which Detect no longer changes the result.
  plan.AddWall({40000, 40000}, {41000, 40000});
  ASSERT_EQ(plan.WallCount, 250);
  plan.DeleteWall(1);  // a room is opened, but detection no longer runs
  plan.AddWall({40000, 41000}, {41000, 41000});
  Detect(plan);
  // Both values are still those found before the wall count reached 250.
  EXPECT_EQ(plan.RoomCount, rooms);
  EXPECT_EQ(plan.TotalSurface, total);
}

TEST(Rooms, ALooseWallDrawnFirstDoesNotHideTheRoomsAfterIt) {
  TBlomaPlan plan;
  plan.AddWall({5000, 10000}, {7000, 10000});  // free-standing, wall 1
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  testing::AddRectangle(plan, {10000, 5000}, {12000, 8000});
  Detect(plan);
  EXPECT_EQ(plan.RoomCount, 2);
  // The second rectangle is 2000 x 3000, inside 1750 x 2750 = 4812500, added to the first room's
  // 10312500.
  EXPECT_EQ(plan.TotalSurface, 10312500 + 1750 * 2750);
}

TEST(Rooms, ALooseWallAsTheLastWallIsNeverAStart) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  // A wall touching nothing, drawn after the rooms: it must neither become a room nor stop the
  // room before it being found.
  plan.AddWall({5000, 10000}, {7000, 10000});
  Detect(plan);
  EXPECT_EQ(plan.RoomCount, 1);
}

TEST(Rooms, SurfaceCentreAndKeyHelpers) {
  TBlomaPlan plan;
  // A trace of two points encloses nothing: area 0 and centre (0, 0).
  EXPECT_EQ(plan.OutlineArea(Trace({5, 6})), 0);
  EXPECT_EQ(plan.OutlineCentre(Trace({5, 6})), (TPoint{0, 0}));
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  plan.UpdateGeometry();
  EXPECT_EQ(plan.OutlineArea(Trace({7, 11, 15, 19, 7})), 10312500);
  // The area is signed: the same loop walked backwards gives the negative value.
  EXPECT_EQ(plan.OutlineArea(Trace({19, 15, 11, 7, 19})), -10312500);
  // A trace that never leaves one point has zero area, and the centre falls back to (0, 0) as for
  // the two-point trace.
  EXPECT_EQ(plan.OutlineCentre(Trace({7, 7, 7})), (TPoint{0, 0}));
  // Outline point 7 maps to wall 1's B corner and point 8 to its A corner.
  EXPECT_EQ(plan.OutlineCorner(7), plan.Walls[1].cornerB);
  EXPECT_EQ(plan.OutlineCorner(8), plan.Walls[1].cornerA);
  EXPECT_EQ(plan.MatchingOutlinePoint(7), 12);
  EXPECT_EQ(TBlomaPlan::RoomKey(Trace({7, 11, 15, 19, 7})), Md5Hex("(5),7,11,15,19,7"));
}

TEST(Rooms, APlanTooLargeForThirtyTwoBitSurfacesKeepsWhatWasFound) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  testing::AddRectangle(plan, {5000, 300000}, {9000, 304000});  // its products leave 32 bits
  EXPECT_NO_THROW(Detect(plan));
  // Detection survives the overflow: the first rectangle's room is kept, and the second room is
  // neither counted nor added to TotalSurface.
  EXPECT_EQ(plan.RoomCount, 1);
  EXPECT_EQ(plan.TotalSurface, 10312500);
}

}  // namespace
}  // namespace ostralune
