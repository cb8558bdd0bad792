// The select tool driven by the mouse: what a click takes, how each kind of
// drag snaps and moves, when a release is journalled, and the hover hints.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "EditorFixture.h"

namespace ostralune::testing {
namespace {

// The room used below: corners 1 (5000, 5000) at pixel (250, 250), 2 at
// (450, 250), 3 (9000, 8000) at (450, 400), 4 at (250, 400).
constexpr TPoint kTopLeft{5000, 5000}, kBottomRight{9000, 8000};
const QPoint kCorner3{450, 400};
const QPoint kTopWallMiddle{350, 250};

TPoint CornerAtNumber(EditorFixture& f, int32_t c) { return f.Plan().Corner(c); }

TEST(SelectTool, TheLiveKeyboardStateFollowsTheTestEvents) {
  // The editor reads Shift and Ctrl from the application, not from events.
  EditorFixture f;
  f.Press(QPoint(800, 100), Qt::ShiftModifier);
  EXPECT_TRUE(TBloma::ShiftHeld());
  EXPECT_FALSE(TBloma::CtrlHeld());
  f.Move(QPoint(801, 100), Qt::ControlModifier);
  EXPECT_TRUE(TBloma::CtrlHeld());
  EXPECT_FALSE(TBloma::ShiftHeld());
  f.Release(QPoint(801, 100));
  EXPECT_EQ(QGuiApplication::queryKeyboardModifiers(), Qt::NoModifier);
}

struct SnapCase {
  const char* name;
  std::vector<QPoint> moves;  // pointer positions after the press on corner 3
  TPoint corner;
  int32_t guideX, guideY;
};

class CornerSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(CornerSnap, TheDraggedCornerTakesWhatIsWithinFivePixels) {
  const SnapCase& c = GetParam();
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  // A slanted wall away from the room: corners (11000, 9000) at pixel
  // (550, 450) and (15000, 13000).
  f.Plan().AddWall({11000, 9000}, {15000, 13000});
  f.Refresh();
  f.Press(kCorner3);
  ASSERT_EQ(f.Plan().Selected(selCorner), 3);
  for (const QPoint& p : c.moves) f.Move(p);
  EXPECT_EQ(CornerAtNumber(f, 3), c.corner);
  EXPECT_EQ(f.Plan().GuideX, c.guideX);
  EXPECT_EQ(f.Plan().GuideY, c.guideY);
  f.Release(c.moves.back());
}

INSTANTIATE_TEST_SUITE_P(
    Passes, CornerSnap,
    ::testing::Values(
        // (5080, 12000): four pixels from neighbour 4's x.
        SnapCase{"NeighbourX", {QPoint(254, 600)}, {5000, 12000}, 5000, -1},
        // (5120, 12000): six pixels away, nothing else in reach.
        SnapCase{"NothingInReach", {QPoint(256, 600)}, {5120, 12000}, -1, -1},
        // (11040, 8960): next to a corner that is no neighbour.
        SnapCase{"OntoCorner", {QPoint(552, 448)}, {11000, 9000}, 11000, 9000},
        // (11040, 10400): in line with that corner only.
        SnapCase{"AlignedWithCorner", {QPoint(552, 520)}, {11000, 10400}, 11000, -1},
        // A slow move beside the slanted wall puts the corner on it, at the
        // foot of where the previous move left it, (12800, 11000).
        SnapCase{"OntoWallWhileMovingSlowly", {QPoint(640, 550), QPoint(644, 550)}, {12900, 10900}, 12900, 10900}),
    CaseName());

struct AxisCase {
  const char* name;
  QPoint pointer;
  TPoint corner;
};

class CornerWithShift : public ::testing::TestWithParam<AxisCase> {};

TEST_P(CornerWithShift, KeepsTheCoordinateOfTheAxisThePointerMovedLeastOn) {
  const AxisCase& c = GetParam();
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Press(kCorner3, Qt::ShiftModifier);
  f.Move(c.pointer, Qt::ShiftModifier);
  EXPECT_EQ(CornerAtNumber(f, 3), c.corner);
  f.Release(c.pointer, Qt::ShiftModifier);
}

INSTANTIATE_TEST_SUITE_P(Axes, CornerWithShift,
                         ::testing::Values(AxisCase{"MostlyDownKeepsX", QPoint(470, 500), {9000, 10000}},
                                           AxisCase{"MostlyRightKeepsY", QPoint(560, 420), {11200, 8000}}),
                         CaseName());

TEST(SelectTool, ShiftAtTheFirstMoveDuplicatesTheWallAndMovesTheCopy) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  TBlomaPlan& plan = f.Plan();
  f.Press(kTopWallMiddle, Qt::ShiftModifier);
  ASSERT_EQ(plan.Selected(selWall), 1);
  const int changesBefore = f.selectionChanges;
  f.Move(kTopWallMiddle + QPoint(0, -25), Qt::ShiftModifier);
  f.Move(kTopWallMiddle + QPoint(0, -50), Qt::ShiftModifier);

  ASSERT_EQ(plan.CornerCount, 6);
  ASSERT_EQ(plan.WallCount, 7);
  EXPECT_EQ(plan.Selected(selWall), 7);
  EXPECT_GT(f.selectionChanges, changesBefore);
  EXPECT_EQ(plan.PointA(1), (TPoint{5000, 5000}));  // the original stays
  EXPECT_EQ(plan.PointB(1), (TPoint{9000, 5000}));
  EXPECT_EQ(plan.PointA(7), (TPoint{5000, 4000}));  // the copy follows
  EXPECT_EQ(plan.PointB(7), (TPoint{9000, 4000}));
  // The copy is joined to the original at both ends.
  EXPECT_EQ(plan.Walls[5].cornerA, plan.Walls[1].cornerA);
  EXPECT_EQ(plan.Walls[5].cornerB, plan.Walls[7].cornerA);
  EXPECT_EQ(plan.Walls[6].cornerA, plan.Walls[1].cornerB);
  EXPECT_EQ(plan.Walls[6].cornerB, plan.Walls[7].cornerB);
  for (int32_t w = 5; w <= 7; ++w) EXPECT_EQ(plan.Wall(w).epais, plan.Walls[1].epais);
  const auto duplicated = std::find(f.status.begin(), f.status.end(), Traduire("BLOMA_MUR_DUPLIQUE"));
  ASSERT_NE(duplicated, f.status.end());
  EXPECT_NE(std::find(duplicated, f.status.end(), Traduire("BLOMA_DEP_MUR")), f.status.end());
  EXPECT_EQ(f.editor->Journal.Count(), 0u);

  f.Release(kTopWallMiddle + QPoint(0, -50), Qt::ShiftModifier);
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{"Déplacer un mur"});
  EXPECT_EQ(plan.WallCount, 7);
  EXPECT_EQ(plan.Bounds(), (TRect{5000, 5000, 9000, 9000}));
}

TEST(SelectTool, ShiftPressedOnlyLaterInAWallDragDuplicatesNothing) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Press(kTopWallMiddle);
  f.Move(kTopWallMiddle + QPoint(0, -10));
  f.Move(kTopWallMiddle + QPoint(0, -50), Qt::ShiftModifier);
  EXPECT_EQ(f.Plan().WallCount, 4);
  EXPECT_EQ(f.Plan().CornerCount, 4);
  EXPECT_EQ(f.Plan().PointA(1), (TPoint{5000, 4000}));
  f.Release(kTopWallMiddle + QPoint(0, -50), Qt::ShiftModifier);
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire("BLOMA_UNDO_MUR")});
}

struct AlignCase {
  const char* name;
  TPoint a, b;     // the lone wall
  QPoint grab;     // on its axis
  QPoint pointer;  // where it is dragged
  TPoint newA, newB;
};

class WallAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(WallAlignment, AnAlmostStraightWallBecomesExactlySo) {
  const AlignCase& c = GetParam();
  EditorFixture f;
  f.Plan().AddWall(c.a, c.b);
  f.Refresh();
  f.Press(c.grab);
  ASSERT_EQ(f.Plan().Selected(selWall), 1);
  f.Move(c.pointer);
  EXPECT_EQ(f.Plan().PointA(1), c.newA);
  EXPECT_EQ(f.Plan().PointB(1), c.newB);
  f.Release(c.pointer);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WallAlignment,
    ::testing::Values(
        // Pixels (600, 300) and (604, 450): four pixels apart in x, so x
        // follows end B.
        AlignCase{
            "VerticalAtEndBsX", {12000, 6000}, {12080, 9000}, {602, 375}, {632, 385}, {12680, 6200}, {12680, 9200}},
        // Pixels (600, 300) and (750, 304): y follows end A.
        AlignCase{
            "HorizontalAtEndAsY", {12000, 6000}, {15000, 6080}, {675, 302}, {685, 332}, {12200, 6600}, {15200, 6600}}),
    CaseName());

// Objects of 600 x 600 (30 x 30 pixels) away from any wall.
int32_t AddObjectAt(EditorFixture& f, TPoint centre, int32_t groupe) {
  return f.Plan().AddObject(centre.x, centre.y, 600, 600, 0, groupe, 1, "", "");
}

TEST(SelectTool, ShiftClickMergesTwoGroupsIntoAFreshOneThatMovesTogether) {
  EditorFixture f;
  TBlomaPlan& plan = f.Plan();
  plan.ShowObjects = true;
  AddObjectAt(f, {12000, 10000}, 2);  // pixel (600, 500)
  AddObjectAt(f, {14000, 10000}, 3);  // pixel (700, 500)
  AddObjectAt(f, {16000, 10000}, 2);  // pixel (800, 500)
  AddObjectAt(f, {12000, 8000}, 3);   // pixel (600, 400)
  AddObjectAt(f, {14000, 8000}, 0);   // pixel (700, 400)
  plan.LastGroup = 3;
  f.editor->Repaint();
  auto groups = [&] {
    std::vector<int32_t> g;
    for (int32_t k = 1; k <= plan.ObjectCount; ++k) g.push_back(plan.Object(k).groupe);
    return g;
  };

  f.Click(QPoint(600, 500));
  EXPECT_EQ(plan.Selected(selObject), 1);
  f.Click(QPoint(700, 500), Qt::ShiftModifier);
  EXPECT_EQ(plan.Selected(selObject), 2);
  EXPECT_EQ(plan.LastGroup, 4);
  EXPECT_EQ(groups(), (std::vector<int32_t>{4, 4, 4, 4, 0}));

  // Dragging one member moves every member by the same amount.
  f.Drag(QPoint(800, 500), QPoint(820, 510));
  EXPECT_EQ(plan.Objects[1].x, 12400);
  EXPECT_EQ(plan.Objects[1].y, 10200);
  EXPECT_EQ(plan.Objects[3].x, 16400);
  EXPECT_EQ(plan.Objects[4].y, 8200);
  EXPECT_EQ(plan.Objects[5].x, 14000);  // not in the group
  EXPECT_EQ(f.JournalLabels(), (std::vector<std::string>{"Groupes d'objets", Traduire("BLOMA_UNDO_OBJET")}));

  // Ctrl takes one out; with Shift as well, Ctrl still wins.
  f.Click(QPoint(720, 510), Qt::ControlModifier);
  EXPECT_EQ(groups(), (std::vector<int32_t>{4, -1, 4, 4, 0}));
  f.Click(QPoint(620, 510), Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(groups(), (std::vector<int32_t>{-1, -1, 4, 4, 0}));
  EXPECT_EQ(plan.LastGroup, 4);
  EXPECT_EQ(plan.Selected(selObject), 1);
}

TEST(SelectTool, ShiftClickWithNoObjectSelectedBeforeGroupsNothing) {
  EditorFixture f;
  f.Plan().ShowObjects = true;
  AddObjectAt(f, {12000, 10000}, 0);
  f.Click(QPoint(600, 500), Qt::ShiftModifier);
  EXPECT_EQ(f.Plan().Selected(selObject), 1);
  EXPECT_EQ(f.Plan().Objects[1].groupe, 0);
  EXPECT_EQ(f.Plan().LastGroup, 0);
}

TEST(SelectTool, WithObjectsHiddenAClickPassesThroughThemAndADragPans) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  TBlomaPlan& plan = f.Plan();
  AddObjectAt(f, {7000, 5000}, 0);    // over the top wall
  AddObjectAt(f, {12000, 10000}, 0);  // over nothing
  f.Click(kTopWallMiddle);
  EXPECT_EQ(plan.Selected(selWall), 1);

  const int32_t x0 = plan.x0, y0 = plan.y0;
  f.Press(QPoint(600, 500));
  EXPECT_EQ(plan.SelKind, selNone);
  f.Move(QPoint(630, 540));
  EXPECT_EQ(plan.x0, x0 + 30);
  EXPECT_EQ(plan.y0, y0 + 40);
  f.Release(QPoint(630, 540));
  EXPECT_EQ(plan.Objects[2].x, 12000);
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
}

TEST(SelectTool, AClickOnNothingClearsTheSelectionAndADragPansByThePointersDisplacement) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  TBlomaPlan& plan = f.Plan();
  f.Click(kCorner3);
  ASSERT_EQ(plan.Selected(selCorner), 3);
  const int changes = f.selectionChanges;
  const int32_t x0 = plan.x0, y0 = plan.y0;
  f.Press(QPoint(800, 100));
  EXPECT_EQ(plan.SelKind, selNone);
  EXPECT_EQ(f.selectionChanges, changes + 1);
  for (const QPoint& p : {QPoint(790, 130), QPoint(837, 61)}) {
    f.Move(p);
    EXPECT_EQ(plan.x0, x0 + p.x() - 800);
    EXPECT_EQ(plan.y0, y0 + p.y() - 100);
  }
  f.Release(QPoint(837, 61));
  EXPECT_EQ(plan.x0, x0 + 37);
  EXPECT_EQ(plan.y0, y0 - 39);
  EXPECT_EQ(CornerAtNumber(f, 3), kBottomRight);  // the plan itself did not move
  EXPECT_EQ(f.status.back(), Traduire("BLOMA_DEP_PLAN"));
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
}

// What the button took when it went down is what moves: a selection
// changed meanwhile (a panel, the keyboard) neither redirects the drag nor
// what its release records.
TEST(SelectTool, TheDragMovesWhatTheButtonTookWhateverIsSelectedSince) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Refresh();
  f.Press(kCorner3);
  ASSERT_EQ(f.Plan().Selected(selCorner), 3);
  f.Plan().Select(1, selWall);
  f.Move(QPoint(470, 430));
  f.Move(QPoint(480, 440));
  const TPoint deplace = CornerAtNumber(f, 3);
  EXPECT_NE(deplace, kBottomRight) << "the corner taken at the press moved";
  EXPECT_EQ(f.Plan().PointA(1), kTopLeft) << "the wall selected since did not";
  f.Release(QPoint(480, 440));
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire("BLOMA_UNDO_COIN")});
}

TEST(SelectTool, PressAndReleaseWithoutMovingRecordNothing) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Plan().ShowObjects = true;
  AddObjectAt(f, {12000, 10000}, 0);
  const std::string before = f.editor->PlanFile.EcrireXml();
  for (const QPoint& p : {kCorner3, kTopWallMiddle, QPoint(600, 500)}) {
    f.Click(p);
    EXPECT_NE(f.Plan().SelKind, selNone) << p.x() << "," << p.y();
  }
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), before);
}

class OtherButtons : public ::testing::TestWithParam<Qt::MouseButton> {};

TEST_P(OtherButtons, DragACornerLikeTheLeftButton) {
  const Qt::MouseButton button = GetParam();
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Press(kCorner3, Qt::NoModifier, button);
  EXPECT_EQ(f.Plan().Selected(selCorner), 3);
  f.Move(QPoint(470, 420));
  f.Move(QPoint(480, 430));
  f.Release(QPoint(480, 430), Qt::NoModifier, button);
  EXPECT_EQ(CornerAtNumber(f, 3), (TPoint{9600, 8600}));
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire("BLOMA_UNDO_COIN")});
  EXPECT_FALSE(f.editor->Drag().buttonDown);
}

// The middle button drags the plan instead: see the editing comfort tests.
INSTANTIATE_TEST_SUITE_P(Buttons, OtherButtons, ::testing::Values(Qt::LeftButton, Qt::RightButton));

struct HoverCase {
  const char* name;
  QPoint pointer;
  Qt::CursorShape cursor;
  const char* hint;  // nullptr: the hint stays as it was
};

class Hover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(Hover, ShowsWhatAClickWouldTake) {
  const HoverCase& c = GetParam();
  EditorFixture f;
  TBlomaPlan& plan = f.Plan();
  plan.ShowObjects = true;
  plan.ShowRooms = true;
  f.Rectangle(kTopLeft, kBottomRight);
  plan.AddOpening(1, 900, 2000, kSorteOuverture, 0, 0);  // pixels 327 to 373 of the top wall
  AddObjectAt(f, {12000, 10000}, 0);
  f.Refresh();
  ASSERT_EQ(plan.RoomCount, 1);

  const QPoint nothing(900, 100);
  f.Move(nothing);
  ASSERT_EQ(f.status.back(), "Cliquez pour déplacer le plan");
  EXPECT_EQ(f.editor->cursor().shape(), Qt::ArrowCursor);
  const size_t hints = f.status.size();
  f.Move(c.pointer);
  EXPECT_EQ(f.editor->cursor().shape(), c.cursor);
  if (c.hint) {
    EXPECT_EQ(f.status.back(), Traduire(c.hint));
  } else {
    EXPECT_EQ(f.status.size(), hints);
  }
  EXPECT_EQ(plan.SelKind, selNone);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Hover,
    ::testing::Values(HoverCase{"Object", QPoint(600, 500), Qt::SizeAllCursor, "BLOMA_CLIC_SEL_OBJET"},
                      HoverCase{"CornerOverItsWalls", kCorner3, Qt::SizeAllCursor, "BLOMA_CLIC_SEL_COIN"},
                      HoverCase{"OpeningOverItsWall", QPoint(350, 252), Qt::SizeAllCursor, "BLOMA_CLIC_SEL_TROU"},
                      HoverCase{"Wall", QPoint(420, 250), Qt::SizeAllCursor, "BLOMA_CLIC_SEL_MUR"},
                      HoverCase{"RoomKeepsTheHint", QPoint(350, 330), Qt::SizeAllCursor, nullptr},
                      HoverCase{"Nothing", QPoint(900, 500), Qt::ArrowCursor, "BLOMA_CLIC_DEP_PLAN"}),
    CaseName());

}  // namespace
}  // namespace ostralune::testing
