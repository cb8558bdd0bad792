// Drawing without fighting the editor: Escape cancels a drag and leaves a
// tool, Shift+M chains walls end to end, a length typed while tracing ends
// the wall exactly, redo gives back what undo took, an opening follows the
// mouse along its wall, the middle button drags the plan, and nothing of a
// drag or a tool stays on screen after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"

namespace ostralune::testing {
namespace {

// Plan (5000, 5000) is pixel (250, 250), 20 mm a pixel.
constexpr TPoint kTopLeft{5000, 5000}, kBottomRight{9000, 8000};
// At the fixture's scale, the plan point (9000, 8000) is ((9000-5000)/20+250, (8000-5000)/20+250)
// = (450, 400), which is the bottom-right corner of the rectangle above.
const QPoint kCorner3{450, 400};
// The middle of the top wall is x = 7000, so the pixel is ((7000-5000)/20+250, 250) = (350, 250).
const QPoint kTopWallMiddle{350, 250};

// A number of millimetres, or nothing: enough of the length boxes' syntax
// for the editor's own tests.
std::optional<int32_t> Millimetres(const std::string& text) {
  // Only an all-digit, non-empty text is read; "3250" gives 3250, and "" or "32 m" gives nothing.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(text);
}

void Type(EditorFixture& f, const char* keys) {
  // Each character is sent as its own key click to the editor widget.
  for (const char* c = keys; *c; ++c) QTest::keyClick(f.editor.get(), *c);
}

TEST(Chain, ClicksAfterTheFirstWallCloseARoomAndADoubleClickEndsIt) {
  EditorFixture f;
  const QPoint a = f.At({2000, 2000}), b = f.At({6000, 2000}), c = f.At({6000, 5000}), d = f.At({2000, 5000});
  // Shift+M starts chaining: the drag a→b makes the first wall, and each click after it adds a
  // wall from the last end.
  f.Key(Qt::Key_M, Qt::ShiftModifier);
  EXPECT_TRUE(f.editor->Chaining());
  EXPECT_EQ(f.status.back(), Traduire("BLOMA_CHAINE_MURS"));
  f.Drag(a, b);
  EXPECT_EQ(f.editor->Mode, modeTracerMur) << "the chain goes on";
  f.Click(c);
  f.Click(d);
  // A double-click as the platform sends it: a click, then the second
  // press as a double-click, then its release.
  f.Click(a);
  QTest::mouseDClick(f.editor.get(), Qt::LeftButton, Qt::NoModifier, a);
  f.Release(a);
  EXPECT_FALSE(f.editor->Chaining());
  EXPECT_EQ(f.editor->Mode, modeSelection);

  TBlomaPlan& plan = f.Plan();
  // Four walls and four corners mean the closing click on a joined the start instead of adding a
  // fifth corner.
  ASSERT_EQ(plan.WallCount, 4);
  ASSERT_EQ(plan.CornerCount, 4);
  EXPECT_EQ(plan.Bounds(), (TRect{5000, 5000, 9000, 8000}));
  const std::string added = Traduire("BLOMA_UNDO_ADD_MUR");
  // The journal holds one entry per wall: the first under the corner label, then one add-wall
  // entry per click, and none for the double-click.
  EXPECT_EQ(f.JournalLabels(), (std::vector<std::string>{Traduire("BLOMA_UNDO_COIN"), added, added, added}));
  // Rooms are counted after showing them and repainting; the closed loop forms one room.
  plan.ShowRooms = true;
  f.editor->Repaint();
  EXPECT_EQ(plan.RoomCount, 1);
}

TEST(Chain, EscapeOrARightClickEndsItAndAddsNothing) {
  const struct {
    const char* name;
    // Captureless lambdas convert to this function pointer, so each case can carry its own way of
    // ending the chain.
    void (*end)(EditorFixture&);
  } cases[] = {
      {"Escape", [](EditorFixture& f) { f.Key(Qt::Key_Escape); }},
      {"right click",
       [](EditorFixture& f) {
         f.Press(QPoint(600, 500), Qt::NoModifier, Qt::RightButton);
         f.Release(QPoint(600, 500), Qt::NoModifier, Qt::RightButton);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorFixture f;
    f.Key(Qt::Key_M, Qt::ShiftModifier);
    f.Drag(f.At({5000, 5000}), f.At({9000, 5000}));
    f.Click(f.At({9000, 8000}));
    // The drag made one wall and the click made another.
    ASSERT_EQ(f.Plan().WallCount, 2);
    c.end(f);
    EXPECT_FALSE(f.editor->Chaining());
    EXPECT_EQ(f.editor->Mode, modeSelection);
    f.Click(f.At({5000, 8000}));
    EXPECT_EQ(f.Plan().WallCount, 2) << "a click after the chain adds no wall";
    // The journal still has only the two walls' entries.
    EXPECT_EQ(f.editor->Journal.Count(), 2u);
  }
}

// What a drag changed goes back when Escape is pressed with the button
// held, and the release that follows records nothing.
TEST(Escape, CancelsEveryKindOfDrag) {
  const struct {
    const char* name;
    QPoint from, to;
    Qt::KeyboardModifiers modifiers;
    // When trace is set, M is pressed first so the press starts a new wall instead of selecting.
    bool trace;
  } cases[] = {
      {"corner", kCorner3, QPoint(480, 430), Qt::NoModifier, false},
      {"wall", kTopWallMiddle, QPoint(350, 200), Qt::NoModifier, false},
      {"wall duplicated", kTopWallMiddle, QPoint(350, 200), Qt::ShiftModifier, false},
      {"object", QPoint(600, 500), QPoint(650, 520), Qt::NoModifier, false},
      {"new wall", QPoint(250, 550), QPoint(450, 550), Qt::NoModifier, true},
      {"plan", QPoint(40, 560), QPoint(90, 590), Qt::NoModifier, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorFixture f;
    f.Rectangle(kTopLeft, kBottomRight);
    f.Plan().ShowObjects = true;
    f.Plan().AddObject(12000, 10000, 800, 800, 0, 0, 1, "Table", "");
    // This entry is the only one the journal may hold once the drag is cancelled.
    f.editor->AddUndo("Plan de départ");
    const std::string before = f.editor->PlanFile.EcrireXml();
    const TPoint origin{f.Plan().x0, f.Plan().y0};
    if (c.trace) f.Key(Qt::Key_M);
    f.Press(c.from, c.modifiers);
    // A halfway move before the last one makes the drag pass through an intermediate step.
    f.Move(c.from + (c.to - c.from) / 2, c.modifiers);
    f.Move(c.to, c.modifiers);
    // Escape arrives while the button is still held.
    f.Key(Qt::Key_Escape);
    // The release then lands 30 px further on, and it must change or record nothing.
    f.Move(c.to + QPoint(30, 30));
    f.Release(c.to + QPoint(30, 30));
    EXPECT_EQ(f.editor->PlanFile.EcrireXml(), before);
    // The plan's origin is compared too, since a plan drag moves only the origin and not the XML.
    EXPECT_EQ((TPoint{f.Plan().x0, f.Plan().y0}), origin);
    EXPECT_EQ(f.editor->Journal.Count(), 1u);
    EXPECT_EQ(f.editor->Mode, modeSelection);
  }
}

TEST(Escape, ReturnsFromEveryToolToSelectionAndTheRangeFinderLineGoes) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  // Just below the top wall; a move to where the pointer already is would
  // not reach the editor.
  int x = 340;
  // At y = 258 the pointer is 8 px, 160 mm, below the top wall at 250. Each tool gets its own x,
  // two pixels further on.
  for (TMode tool : {modeTracerMur, modeAjouterOuverture, modeAjouterObjet, modeTelemetre}) {
    SCOPED_TRACE(static_cast<int>(tool));
    f.editor->SetTool(tool);
    f.Move(QPoint(x += 2, 258));
    f.Key(Qt::Key_Escape);
    EXPECT_EQ(f.editor->Mode, modeSelection);
    // GuideX of -1 and MeasureStart of kNoPoint mean that neither the alignment guide nor the
    // range finder's line is left.
    EXPECT_EQ(f.Plan().GuideX, -1);
    EXPECT_EQ(f.Plan().MeasureStart, kNoPoint);
  }
  // Another tool chosen also takes the range finder's line away.
  f.editor->SetTool(modeTelemetre);
  f.Move(QPoint(x += 2, 258));
  ASSERT_NE(f.Plan().MeasureStart, kNoPoint);
  // Pressing O picks another tool by key instead of with Escape.
  f.Key(Qt::Key_O);
  EXPECT_EQ(f.Plan().MeasureStart, kNoPoint);
}

TEST(Redo, GivesBackWhatUndoTookUntilANewEdit) {
  EditorFixture f;
  f.Trace({5000, 5000}, {9000, 5000});
  f.Trace({9000, 5000}, {9000, 8000});
  f.Trace({9000, 8000}, {5000, 8000});
  const std::string three = f.editor->PlanFile.EcrireXml();
  // Two undos remove the two later walls; the next redo is labelled with the corner label, which
  // is the label the second wall's entry carries.
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Plan().WallCount, 1);
  ASSERT_TRUE(f.editor->Journal.CanRedo());
  EXPECT_EQ(f.editor->Journal.RedoLabel(), Traduire("BLOMA_UNDO_COIN"));
  // Ctrl+Y and Ctrl+Shift+Z both redo, and after both the plan matches the three-wall XML.
  f.Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f.Plan().WallCount, 2);
  f.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), three);
  EXPECT_FALSE(f.editor->Journal.CanRedo());

  // One undo followed by a new trace drops the redo, so Ctrl+Y then leaves three walls: the two
  // kept plus the new one.
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  f.Trace({5000, 5000}, {5000, 8000});
  EXPECT_FALSE(f.editor->Journal.CanRedo()) << "a new edit drops what could be redone";
  f.Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f.Plan().WallCount, 3);
}

TEST(TypedLength, EnterEndsTheTracedWallAtThatLengthAndTheReleaseAddsNothing) {
  EditorFixture f;
  // ReadLength turns typed text into millimetres; Millimetres stands in for the length boxes'
  // parser.
  f.editor->ReadLength = Millimetres;
  f.Key(Qt::Key_M);
  f.Press(f.At({5000, 5000}));
  f.Move(f.At({6000, 5000}));
  f.Move(f.At({7000, 5000}));
  // The digits are typed while the button is still held during the trace.
  Type(f, "3250");
  EXPECT_EQ(f.editor->TypedLength(), "3250");
  // Enter ends the wall at 3250 mm although the pointer is 2000 mm from the start, clears the
  // typed text and records one entry.
  f.Key(Qt::Key_Return);
  EXPECT_EQ(f.editor->TypedLength(), "");
  ASSERT_EQ(f.Plan().WallCount, 1);
  EXPECT_EQ(f.Plan().WallLength(1), 3250);
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
  // The later move and release leave the wall and the journal as they were.
  f.Move(f.At({9000, 6000}));
  f.Release(f.At({9000, 6000}));
  EXPECT_EQ(f.Plan().WallLength(1), 3250);
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
}

TEST(TypedLength, WhileChainingAddsTheNextWallTowardsThePointer) {
  EditorFixture f;
  f.editor->ReadLength = Millimetres;
  f.Key(Qt::Key_M, Qt::ShiftModifier);
  f.Drag(f.At({5000, 5000}), f.At({9000, 5000}));
  // The pointer sits 1000 mm below the first wall's end, so the typed 2000 mm wall runs straight
  // down: PointB = PointA + (0, 2000).
  f.Move(f.At({9000, 6000}));
  Type(f, "2000");
  f.Key(Qt::Key_Enter);
  ASSERT_EQ(f.Plan().WallCount, 2);
  EXPECT_EQ(f.Plan().WallLength(2), 2000);
  EXPECT_EQ(f.Plan().PointB(2), (TPoint{f.Plan().PointA(2).x, f.Plan().PointA(2).y + 2000}));
  // The chain goes on after the typed wall.
  EXPECT_TRUE(f.editor->Chaining());
}

TEST(OpeningDrag, FollowsTheMouseAlongItsWallHeldWithinItAndIsOneEdit) {
  EditorFixture f;
  f.Plan().AddWall({5000, 5000}, {9000, 5000});
  f.Plan().AddOpening(1, 900, 2000, kSorteOuverture, 0, 0);
  f.Refresh();
  f.editor->AddUndo("Plan de départ");
  // The press at x = 7000 lands on the opening, 2000 mm from the wall's start.
  f.Press(f.At({7000, 5000}));
  ASSERT_EQ(f.Plan().Selected(selOpening), 1);
  f.Move(f.At({7500, 5200}));
  // A move of 500 mm along the wall and 200 mm sideways gives 2500; only the part along the wall
  // counts.
  EXPECT_EQ(f.Plan().Opening(1).dcoin1, 2500) << "along the wall, off it sideways";
  f.Move(f.At({12000, 5000}));
  // The wall runs 4000 mm, from 5000 to 9000, and 450 is half the 900 given when adding the
  // opening, so the opening stops at 3550.
  EXPECT_EQ(f.Plan().Opening(1).dcoin1, 4000 - 450) << "held within the wall";
  f.Release(f.At({12000, 5000}));
  // The whole drag is a single journal entry.
  EXPECT_EQ(f.JournalLabels(), (std::vector<std::string>{"Plan de départ", Traduire("BLOMA_UNDO_DEP_TROU")}));
}

TEST(MiddleButton, DragsThePlanWhateverTheToolAndWhatIsUnderIt) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  const std::vector<TPoint> corners(f.Plan().Corners.begin(), f.Plan().Corners.begin() + 5);
  for (TMode tool : {modeSelection, modeTracerMur}) {
    SCOPED_TRACE(static_cast<int>(tool));
    f.editor->SetTool(tool);
    const TPoint origin{f.Plan().x0, f.Plan().y0};
    // The middle button starts the drag on a corner, yet it moves the plan instead of the corner.
    f.Press(kCorner3, Qt::NoModifier, Qt::MiddleButton);
    f.Move(kCorner3 + QPoint(20, 10));
    f.Release(kCorner3 + QPoint(20, 10), Qt::NoModifier, Qt::MiddleButton);
    // A 20 px by 10 px drag shifts x0 and y0 by 20 and 10, while the corners, the tool and the
    // empty journal stay as they were.
    EXPECT_EQ((TPoint{f.Plan().x0, f.Plan().y0}), (TPoint{origin.x + 20, origin.y + 10}));
    EXPECT_EQ(std::vector<TPoint>(f.Plan().Corners.begin(), f.Plan().Corners.begin() + 5), corners);
    EXPECT_EQ(f.editor->Mode, tool);
  }
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
}

TEST(Guides, GoWhenTheDragEnds) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Press(kCorner3);
  f.Move(QPoint(452, 430));  // lined up with corner 2 above
  // A guide appears during the drag.
  ASSERT_NE(f.Plan().GuideX, -1);
  f.Release(QPoint(452, 430));
  // The release clears both guides.
  EXPECT_EQ(f.Plan().GuideX, -1);
  EXPECT_EQ(f.Plan().GuideY, -1);
}

}  // namespace
}  // namespace ostralune::testing
