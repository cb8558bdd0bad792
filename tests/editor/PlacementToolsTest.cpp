// The tools that act at the button down and hand over to the select tool:
// where openings and objects land, what the range finder measures, and that
// a full table ends an edit with the plan whole and nothing journalled.

#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace ostralune::testing {
namespace {

// Wall 1 runs from (5000, 5000) at pixel (250, 250) to (9000, 5000) at
// (450, 250): 4000 long.
constexpr TPoint kTopLeft{5000, 5000}, kBottomRight{9000, 8000};

TEST(TraceTool, TheMKeyShowsItsCursorAndGuidesWithoutAMove) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  // (5080, 10000): in line with the corners at x 5000 only.
  f.Move(QPoint(254, 500));
  f.Key(Qt::Key_M);
  EXPECT_EQ(f.editor->Mode, modeTracerMur);
  EXPECT_EQ(f.editor->cursor().shape(), Qt::CrossCursor);
  // At 20 mm per pixel the 80 mm between the pointer and x 5000 is four pixels, close enough for
  // the M key alone to set the vertical guide before any move; no corner has a y near 10000, hence
  // GuideY -1.
  EXPECT_EQ(f.Plan().GuideX, 5000);
  EXPECT_EQ(f.Plan().GuideY, -1);
  // The press starts the wall at the snapped point.
  f.Press(QPoint(254, 500));
  // These are the room's four walls plus the one the press begins: its end A takes the snapped
  // point, and its end B is selected so the drag that follows stretches it.
  ASSERT_EQ(f.Plan().WallCount, 5);
  EXPECT_EQ(f.Plan().PointA(5), (TPoint{5000, 10000}));
  EXPECT_EQ(f.Plan().Selected(selCorner), f.Plan().Walls[5].cornerB);
  f.Release(QPoint(254, 500));
}

struct OpeningCase {
  const char* name;
  QPoint click;
  // This is the expected distance from end A of wall 1 to the opening's centre; for a 900 wide
  // opening on this 4000 wall it ends between 450 and 3550, so no part passes an end.
  int32_t dcoin1;
};

class OpeningTool : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningTool, CentresTheOpeningAtTheClicksDistanceFromEndAThenClampsIt) {
  const OpeningCase& c = GetParam();
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  TBlomaPlan& plan = f.Plan();
  f.Key(Qt::Key_O);
  ASSERT_EQ(f.editor->Mode, modeAjouterOuverture);
  // Hovering highlights the wall without telling the panels.
  const int changes = f.selectionChanges;
  f.Move(c.click);
  EXPECT_EQ(plan.Selected(selWall), 1);
  EXPECT_EQ(f.editor->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(f.status.back(), Traduire("BLOMA_CLIC_ADD_TROU"));
  EXPECT_EQ(f.selectionChanges, changes);

  // The press alone places the opening; by the time it returns, the tool has handed over to select
  // and journalled the addition, before any release.
  f.Press(c.click);
  ASSERT_EQ(plan.OpeningCount, 1);
  const TTrou& t = plan.Openings[1];
  EXPECT_EQ(t.imur, 1);
  EXPECT_EQ(t.large, 900);
  EXPECT_EQ(t.sorte, kSorteOuverture);
  EXPECT_EQ(t.dcoin1, c.dcoin1);
  EXPECT_EQ(plan.Selected(selOpening), 1);
  EXPECT_EQ(f.editor->Mode, modeSelection);
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{"Ajout d'une ouverture"});
  EXPECT_GT(f.selectionChanges, changes);
  f.Release(c.click);
  // The release that follows adds no second journal entry.
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
}

// In numbers: the first click lies sqrt(3000² + 80²) ≈ 3001 from end A. Half the 900 width is 450,
// so the clamp bounds are 450 and 4000 - 450 = 3550.
INSTANTIATE_TEST_SUITE_P(Clicks, OpeningTool,
                         ::testing::Values(
                             // (8000, 5080): the distance to the pointer itself, not to its foot
                             // on the axis (3000).
                             OpeningCase{"BeyondTheMiddle", QPoint(400, 254), 3001},
                             // (8800, 5040): 3800 would stick out past end B.
                             OpeningCase{"NearEndB", QPoint(440, 252), 4000 - 450},
                             // (5200, 5000): 200 would stick out past end A.
                             OpeningCase{"NearEndA", QPoint(260, 250), 450}),
                         CaseName());

// Pixel (700, 500) is plan (14000, 10000), clear of the room, so the press places nothing,
// switches to the select tool, and the same drag pans the view.
TEST(OpeningTool, AClickOffTheWallsLeavesTheToolAndADragThenPans) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Key(Qt::Key_O);
  f.Move(QPoint(350, 250));
  EXPECT_EQ(f.Plan().Selected(selWall), 1);
  // Leaving the wall drops the highlight.
  f.Move(QPoint(700, 500));
  EXPECT_EQ(f.Plan().SelKind, selNone);
  ASSERT_FALSE(f.status.empty());
  EXPECT_EQ(f.status.back(), Traduire("BLOMA_SEL_MUR_POUR_TROU"));
  EXPECT_EQ(f.editor->cursor().shape(), Qt::ArrowCursor);
  const int32_t x0 = f.Plan().x0;
  f.Press(QPoint(700, 500));
  EXPECT_EQ(f.editor->Mode, modeSelection);
  f.Move(QPoint(720, 500));
  f.Release(QPoint(720, 500));
  EXPECT_EQ(f.Plan().OpeningCount, 0);
  // The pan follows the pointer in pixels: moving 20 pixels right moves x0 by 20.
  EXPECT_EQ(f.Plan().x0, x0 + 20);
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
}

TEST(OpeningTool, RightAfterTheOKeyWithACornerSelectedThePressDragsThatCorner) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  TBlomaPlan& plan = f.Plan();
  // Pixel (450, 400) is the room's corner (9000, 8000), numbered 3.
  f.Click(QPoint(450, 400));
  ASSERT_EQ(plan.Selected(selCorner), 3);
  f.Key(Qt::Key_O);
  // The press lands far from any wall yet adds no opening, because the corner selected before the
  // key takes the drag.
  f.Press(QPoint(600, 500));
  EXPECT_EQ(plan.OpeningCount, 0);
  EXPECT_EQ(plan.Selected(selCorner), 3);
  EXPECT_EQ(f.status.back(), Traduire("BLOMA_DEPLACER_COIN_MUR"));
  f.Move(QPoint(610, 505));
  f.Move(QPoint(620, 510));
  f.Release(QPoint(620, 510));
  // The pointer moved 20 and 10 pixels, which is 400 and 200 mm at 20 mm per pixel, starting from
  // (9000, 8000).
  EXPECT_EQ(plan.Corners[3], (TPoint{9400, 8200}));
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire("BLOMA_UNDO_COIN")});
}

TEST(ObjectTool, PlacesA600By600ObjectThatTheSameDragMoves) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  TBlomaPlan& plan = f.Plan();
  plan.ShowObjects = true;
  f.editor->SetTool(modeAjouterObjet);
  // Over a wall the object tool shows no cross and no hint, since a click there would add nothing.
  f.Move(QPoint(350, 250));
  EXPECT_EQ(f.editor->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(f.status.back(), "");
  f.Move(QPoint(700, 500));
  EXPECT_EQ(f.editor->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(f.status.back(), Traduire("BLOMA_CLIC_ADD_OBJET"));

  f.Press(QPoint(700, 500));
  ASSERT_EQ(plan.ObjectCount, 1);
  const TObjet& o = plan.Objects[1];
  // The object is centred on the press point, pixel (700, 500).
  EXPECT_EQ((TPoint{o.x, o.y}), (TPoint{14000, 10000}));
  EXPECT_EQ(o.l, 600);
  EXPECT_EQ(o.h, 600);
  EXPECT_EQ(o.a, 0);
  EXPECT_EQ(o.groupe, 0);
  EXPECT_EQ(o.bordure, 1);
  EXPECT_EQ(plan.Selected(selObject), 1);
  EXPECT_EQ(f.editor->Mode, modeSelection);
  EXPECT_EQ(f.editor->cursor().shape(), Qt::ArrowCursor);
  // Counted after the placement, so the check below shows that the drag itself reports selection
  // changes.
  const int changes = f.selectionChanges;
  f.Move(QPoint(710, 505));
  f.Move(QPoint(720, 510));
  f.Release(QPoint(720, 510));
  // o still refers to object 1, moved by the same 20 by 10 pixels as in the corner drag, which is
  // 400 and 200 mm.
  EXPECT_EQ((TPoint{o.x, o.y}), (TPoint{14400, 10200}));
  // The placement and the move are two journal entries, and the first is taken at the press.
  EXPECT_EQ(f.JournalLabels(),
            (std::vector<std::string>{Traduire("BLOMA_UNDO_ADD_OBJET"), Traduire("BLOMA_UNDO_OBJET")}));
  EXPECT_GT(f.selectionChanges, changes);
}

TEST(ObjectTool, AClickOnAWallAddsNothingAndLeavesTheTool) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.editor->SetTool(modeAjouterObjet);
  f.Click(QPoint(350, 250));
  EXPECT_EQ(f.Plan().ObjectCount, 0);
  EXPECT_EQ(f.editor->Mode, modeSelection);
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
}

// Objects are hidden here because ShowObjects is never set, so the placed object cannot be
// grabbed: the press places it at (14000, 10000), then the drag pans 40 pixels.
TEST(ObjectTool, WithObjectsHiddenTheDragAfterThePlacementPans) {
  EditorFixture f;
  f.editor->SetTool(modeAjouterObjet);
  const int32_t x0 = f.Plan().x0;
  f.Drag(QPoint(700, 500), QPoint(740, 500));
  ASSERT_EQ(f.Plan().ObjectCount, 1);
  EXPECT_EQ(f.Plan().Objects[1].x, 14000);
  EXPECT_EQ(f.Plan().x0, x0 + 40);
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire("BLOMA_UNDO_ADD_OBJET")});
}

struct MeasureCase {
  const char* name;
  QPoint pointer;
  // These are the expected measure ends; kNoPoint marks an end with no measure shown.
  TPoint start, end;
};

class RangeFinder : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(RangeFinder, MeasuresFromTheFaceUnderThePointerToTheNearestFacingFace) {
  const MeasureCase& c = GetParam();
  EditorFixture f;
  TBlomaPlan& plan = f.Plan();
  // Three parallel walls 250 thick: faces at y 4875 and 5125, 7875 and
  // 8125, 9875 and 10125.
  for (int32_t y : {5000, 8000, 10000}) plan.AddWall({5000, y}, {9000, y});
  // The walls go straight into the plan, so the fixture refreshes before the pointer moves.
  f.Refresh();
  f.editor->SetTool(modeTelemetre);
  f.Move(c.pointer);
  EXPECT_EQ(f.editor->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(plan.MeasureStart, c.start);
  EXPECT_EQ(plan.MeasureEnd, c.end);

  // Pressing ends the range finder: the measure is wiped, the select tool takes over, and nothing
  // is journalled.
  f.Press(c.pointer);
  EXPECT_EQ(plan.MeasureStart, kNoPoint);
  EXPECT_EQ(plan.MeasureEnd, kNoPoint);
  EXPECT_EQ(f.editor->Mode, modeSelection);
  EXPECT_EQ(f.editor->cursor().shape(), Qt::ArrowCursor);
  f.Release(c.pointer);
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
}

// At 20 mm per pixel, five pixels is 100 mm. The first three pointers lie 35, 15 and 35 mm from a
// face, and the last lies 875 mm from the nearest one.
INSTANTIATE_TEST_SUITE_P(Faces, RangeFinder,
                         ::testing::Values(
                             // (7000, 5160): 35 from the first wall's lower face; two walls in
                             // front, the nearer wins.
                             MeasureCase{"NearestOfTwoWallsInFront", QPoint(350, 258), {7000, 5125}, {7000, 7875}},
                             // (7000, 7860): above the middle wall, facing the first.
                             MeasureCase{"TowardsTheWallBehind", QPoint(350, 393), {7000, 7875}, {7000, 5125}},
                             // (7000, 10160): below the last wall, nothing in front.
                             MeasureCase{"NothingInFront", QPoint(350, 508), {7000, 10125}, kNoPoint},
                             // (7000, 6000): more than five pixels from every face.
                             MeasureCase{"NoFaceInReach", QPoint(350, 300), kNoPoint, kNoPoint}),
                         CaseName());

// Every wall's corners exist and no table is over its capacity.
void ExpectConsistent(const TBlomaPlan& plan) {
  EXPECT_LE(plan.WallCount, TBlomaPlan::kMaxWalls);
  EXPECT_LE(plan.CornerCount, TBlomaPlan::kMaxCorners);
  for (int32_t w = 1; w <= plan.WallCount; ++w) {
    const TMur& m = plan.Wall(w);
    // Corners are numbered from 1 to CornerCount, so 0 or anything above the count points at no
    // corner. A failed ASSERT here ends only this helper, and the calling test is still marked
    // failed.
    ASSERT_TRUE(m.cornerA >= 1 && m.cornerA <= plan.CornerCount) << "wall " << w;
    ASSERT_TRUE(m.cornerB >= 1 && m.cornerB <= plan.CornerCount) << "wall " << w;
  }
}

struct FullCase {
  const char* name;
  int32_t walls;  // the room, then a chain of walls far away
  void (*edit)(EditorFixture&);
  bool unchanged;  // the edit fails before it changes anything
};

class FullTable : public ::testing::TestWithParam<FullCase> {};

TEST_P(FullTable, EndsTheEditWithAMessageAndNothingJournalled) {
  const FullCase& c = GetParam();
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  TBlomaPlan& plan = f.Plan();
  // The chain starts at (100000, 100000), far from the room and from every point the edits touch.
  int32_t previous = plan.AddCorner({100000, 100000});
  while (plan.WallCount < c.walls) {
    // Each new corner lies 1000 mm further along x than any before it, since CornerCount grows by
    // one per call, and each link is 250 thick. The loop stops once WallCount, room included,
    // reaches the case's total.
    const int32_t next = plan.AddCorner({100000 + 1000 * plan.CornerCount, 100000});
    plan.AddWallRecord(previous, next, 250);
    previous = next;
  }
  f.Refresh();
  // Taken after the chain is built, so a failed edit can be checked to have added no corner.
  const int32_t corners = plan.CornerCount;

  c.edit(f);
  // The full-table message is searched for anywhere in the status history, not only as the last
  // hint.
  EXPECT_NE(
      std::find(f.status.begin(), f.status.end(), "Le plan est plein : il ne peut pas contenir plus de 2000 murs."),
      f.status.end());
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
  EXPECT_EQ(f.editor->Mode, modeSelection);
  // The failed edit must also leave the button released, so the next press starts afresh.
  EXPECT_FALSE(f.editor->Drag().buttonDown);
  // The split case changes the plan before failing, so for it only the plan's consistency is
  // checked.
  if (c.unchanged) {
    EXPECT_EQ(plan.WallCount, c.walls);
    EXPECT_EQ(plan.CornerCount, corners);
  }
  ExpectConsistent(plan);
}

INSTANTIATE_TEST_SUITE_P(Edits, FullTable,
                         ::testing::Values(FullCase{"TraceAWall", 2000,
                                                    [](EditorFixture& f) {
                                                      // This new wall is clear of the room; with 2000
                                                      // walls there is no slot left for it.
                                                      f.Trace({14000, 10000}, {16000, 10000});
                                                    },
                                                    true},
                                           FullCase{"DuplicateAWall", 1998,
                                                    [](EditorFixture& f) {
                                                      // Shift at the first move duplicates the top wall,
                                                      // which adds a copy and two joining walls; 1998
                                                      // walls leave room for only two.
                                                      f.Drag(QPoint(350, 250), QPoint(350, 200), Qt::ShiftModifier);
                                                    },
                                                    true},
                                           // The traced wall takes the last slot; cutting the top wall where
                                           // the new one crosses it needs another.
                                           FullCase{"SplitWhereTheTracedWallCrosses", 1999,
                                                    [](EditorFixture& f) {
                                                      // This vertical wall crosses the top wall, which
                                                      // lies at y 5000, at (6000, 5000).
                                                      f.Trace({6000, 4000}, {6000, 6000});
                                                    },
                                                    false}),
                         CaseName());

}  // namespace
}  // namespace ostralune::testing
