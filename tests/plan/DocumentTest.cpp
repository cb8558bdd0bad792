// A document starts empty with its fixed defaults, keeps its selection
// honest across deletions, and never lets a count leave its table.

#include <gtest/gtest.h>

#include "plan/uBlomaPlan.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

TEST(Document, StartsEmptyWithItsDefaults) {
  TBlomaPlan plan;
  EXPECT_EQ(plan.CornerCount + plan.WallCount + plan.OpeningCount + plan.RoomCount + plan.ObjectCount, 0);
  EXPECT_EQ(plan.zx, 1.0);
  EXPECT_EQ(plan.zy, 1.0);
  EXPECT_EQ(plan.DefaultThickness, 250);
  EXPECT_EQ(plan.HandleSize, 6);
  EXPECT_EQ(plan.Selected(selNone), 0);
  EXPECT_EQ(plan.SelKind, selNone);
  EXPECT_EQ(plan.GuideX, -1);
  EXPECT_EQ(plan.GuideY, -1);
  EXPECT_EQ(plan.MeasureStart, kNoPoint);
  EXPECT_FALSE(plan.ShowRooms || plan.ShowProblems || plan.ShowObjects);
  EXPECT_TRUE(plan.RoomNames.Empty());
}

TEST(Document, SelectedAnswersOnlyForItsKind) {
  TBlomaPlan plan;
  plan.Select(3, selCorner);
  EXPECT_EQ(plan.Selected(selWall), 0);
  EXPECT_EQ(plan.Selected(selCorner), 3);
}

TEST(Document, StatusReachesTheSingleListenerOrNobody) {
  TBlomaPlan plan;
  plan.Status("personne n'écoute");
  std::string seen;
  plan.OnStatusText = [&](const std::string& t) { seen = t; };
  plan.Status("Plan chargé");
  EXPECT_EQ(seen, "Plan chargé");
}

// AddRectangle gives walls 1 to 4, two openings and two objects, so walls, openings and objects
// can each be deleted with and without their selected element.
TEST(Document, DeletingTheSelectedElementClearsTheSelectionOthersDoNot) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  plan.AddOpening(1, 900, 2000, kSortePorteGauche, 0, 0);
  plan.AddOpening(2, 900, 1500, kSorteFenetreCentre, 0, 0);
  plan.AddObject(6000, 6000, 600, 600, 0, 0, 1, "lit", "");
  plan.AddObject(7000, 6000, 600, 600, 0, 0, 1, "table", "");

  // Deleting another wall leaves the selection at index 3: the stored index is not renumbered when
  // an earlier record goes.
  plan.Select(3, selWall);
  plan.DeleteWall(1);
  EXPECT_EQ(plan.Selected(selWall), 3);
  // Deleting the selected wall itself resets the index to 0, but SelKind stays selWall.
  plan.DeleteWall(3);
  EXPECT_EQ(plan.SelKind, selWall);
  EXPECT_EQ(plan.SelIndex, 0);

  // Openings follow the same rule: deleting the selected one drops the index to 0.
  plan.Select(1, selOpening);
  plan.DeleteOpening(1);
  EXPECT_EQ(plan.SelIndex, 0);

  // Object 2 is selected, so deleting object 1 leaves the selection at 2.
  plan.Select(2, selObject);
  plan.DeleteObject(1);
  EXPECT_EQ(plan.Selected(selObject), 2);
  plan.DeleteObject(1);  // object 2 had moved into slot 1; the selection is not renumbered
  EXPECT_EQ(plan.Selected(selObject), 2);
  plan.AddObject(8000, 6000, 600, 600, 0, 0, 1, "chaise", "");
  plan.Select(1, selObject);
  plan.DeleteObject(1);
  // Unlike the wall case above, deleting the selected object clears the kind to selNone as well as
  // the index.
  EXPECT_EQ(plan.SelKind, selNone);
  EXPECT_EQ(plan.SelIndex, 0);
}

// Counts live pictures through a shared int, so the test can see whether the plan destroys the
// pictures it owns.
struct CountingPicture : TPicture {
  explicit CountingPicture(int& alive) : alive_(alive) { ++alive_; }
  ~CountingPicture() override { --alive_; }
  int& alive_;
};

// ResetToEmpty empties every table, the room names, LastGroup and the selection, and sets the zoom
// to 0.05 rather than the constructor's 1.0. The view origin, display flags, default thickness and
// guide keep whatever was set before.
TEST(Document, ResetKeepsViewAndFlagsAndReleasesPictures) {
  TBlomaPlan plan;
  int alive = 0;
  plan.x0 = 12;
  plan.y0 = -7;
  plan.ShowRooms = true;
  plan.DefaultThickness = 180;
  plan.GuideX = 6000;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  plan.AddObject(6000, 6000, 600, 600, 0, 0, 1, "lit", "");
  // alive becomes 1 here and must be back to 0 once the reset has released the object's picture.
  plan.Objects[1].picture = std::make_unique<CountingPicture>(alive);
  plan.RoomNames.SetValue("ABC", "Salon");
  plan.LastGroup = 4;
  plan.Select(1, selWall);

  plan.ResetToEmpty();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(plan.WallCount + plan.CornerCount + plan.ObjectCount + plan.OpeningCount + plan.RoomCount, 0);
  EXPECT_TRUE(plan.RoomNames.Empty());
  EXPECT_EQ(plan.LastGroup, 0);
  EXPECT_EQ(plan.zx, 0.05);
  EXPECT_EQ(plan.zy, 0.05);
  EXPECT_EQ(plan.SelKind, selNone);
  EXPECT_EQ(plan.x0, 12);
  EXPECT_EQ(plan.y0, -7);
  EXPECT_TRUE(plan.ShowRooms);
  EXPECT_EQ(plan.DefaultThickness, 180);
  EXPECT_EQ(plan.GuideX, 6000);
}

// Each Add throws out_of_range at capacity and leaves its count exactly at the maximum.
TEST(Document, FullTablesRefuseBeforeWritingAnything) {
  TBlomaPlan plan;
  for (int32_t i = 0; i < TBlomaPlan::kMaxCorners; ++i) plan.AddCorner({i, 0});
  EXPECT_THROW(plan.AddCorner({0, 1}), std::out_of_range);
  EXPECT_EQ(plan.CornerCount, TBlomaPlan::kMaxCorners);
  // Corners are numbered from 1, so {17, 0}, added at i = 17, is corner 18; it is found even
  // though no new corner could be added.
  EXPECT_EQ(plan.FindOrAddCorner({17, 0}), 18);  // an existing corner is still found

  TBlomaPlan walls;
  for (int32_t i = 0; i < TBlomaPlan::kMaxWalls; ++i) walls.AddWall({5000 + 10 * i, 5000}, {5000 + 10 * i, 6000});
  const int32_t corners = walls.CornerCount;
  EXPECT_THROW(walls.AddWall({1000, 1000}, {2000, 2000}), std::out_of_range);
  EXPECT_EQ(walls.WallCount, TBlomaPlan::kMaxWalls);
  // A wall refused at a full table has added neither of its corners.
  EXPECT_EQ(walls.CornerCount, corners);

  // Openings go one per wall, on walls 1, 2, 3 and so on.
  for (int32_t i = 0; i < TBlomaPlan::kMaxOpenings; ++i) walls.AddOpening(1 + i, 100, 500, 0, 0, 0);
  EXPECT_THROW(walls.AddOpening(1, 100, 500, 0, 0, 0), std::out_of_range);
  EXPECT_EQ(walls.OpeningCount, TBlomaPlan::kMaxOpenings);

  for (int32_t i = 0; i < TBlomaPlan::kMaxObjects; ++i) walls.AddObject(i, i, 600, 600, 0, 0, 1, "", "");
  EXPECT_THROW(walls.AddObject(0, 0, 600, 600, 0, 0, 1, "", ""), std::out_of_range);
  EXPECT_EQ(walls.ObjectCount, TBlomaPlan::kMaxObjects);
}

TEST(Document, AFullWallTableNeverLosesTheCutOffPartOfAWall) {
  TBlomaPlan plan;
  // 1998 short walls far away, then one long wall, then a wall across it:
  // the table is full before either can be cut at the crossing.
  for (int32_t i = 0; i < TBlomaPlan::kMaxWalls - 2; ++i)
    plan.AddWall({20000 + 10 * i, 20000}, {20000 + 10 * i, 20500});
  // With kMaxWalls - 2 walls already in, the long wall takes the second-to-last slot.
  const int32_t longWall = plan.AddWall({5000, 5000}, {9000, 5000});
  // The crossing wall still takes the last slot, whole, and the throw comes before any cut. The
  // long wall keeps both ends at 5000 and 9000, so neither half of it is lost.
  EXPECT_THROW(plan.AddWall({7000, 3000}, {7000, 7000}), std::out_of_range);
  ASSERT_EQ(plan.WallCount, TBlomaPlan::kMaxWalls);
  EXPECT_EQ(plan.PointA(longWall), (TPoint{5000, 5000}));
  EXPECT_EQ(plan.PointB(longWall), (TPoint{9000, 5000}));
  EXPECT_EQ(plan.PointA(plan.WallCount), (TPoint{7000, 3000}));
  EXPECT_EQ(plan.PointB(plan.WallCount), (TPoint{7000, 7000}));
}

}  // namespace
}  // namespace ostralune
