// Deleting asks first and journals only what was deleted; Ctrl+Z steps back
// one whole plan and keeps the view; edits of one field in a row are one entry.

#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace ostralune::testing {
namespace {

// At the fixture's zoom of 0.05 with the origin at 0, these corners are pixels (250, 250) and
// (450, 400). The drags below start from those pixels: (450, 400) is corner 3, the bottom right,
// and y 250 is the top wall.
constexpr TPoint kTopLeft{5000, 5000}, kBottomRight{9000, 8000};

// The room, an opening in its top wall and an object outside it.
void Furnish(EditorFixture& f) {
  // Four walls and four corners, numbered as the fixture's Rectangle states: wall 1 is the top
  // one. Counts start at {4, 0, 0}.
  f.Rectangle(kTopLeft, kBottomRight);
  // The opening sits on wall 1, so deleting that wall must take the opening with it.
  f.Plan().AddOpening(1, 900, 2000, kSorteOuverture, 0, 0);
  // At (12000, 10000) the object lies right of the room, which ends at x 9000. Counts are now {4,
  // 1, 1}.
  f.Plan().AddObject(12000, 10000, 600, 600, 0, 0, 1, "", "");
  // The plan was changed directly rather than through the editor, so nothing is journalled here.
  // Each journal check below therefore counts only what the keys did.
  f.Refresh();
}

// The defaulted == lets a single EXPECT_EQ compare all three tables at once.
struct Counts {
  int32_t walls, openings, objects;
  bool operator==(const Counts&) const = default;
};

Counts CountsOf(const TBlomaPlan& plan) { return {plan.WallCount, plan.OpeningCount, plan.ObjectCount}; }

// The question and the label are message keys passed through Traduire. afterYes gives the counts
// after the user confirms, starting from {4, 1, 1}.
struct DeleteCase {
  const char* name;
  TSelKind kind;
  const char* question;
  const char* label;
  Counts afterYes;
};

class Delete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(Delete, AnsweredYesDeletesAndJournals) {
  const DeleteCase& c = GetParam();
  EditorFixture f;
  Furnish(f);
  // Number 1 of each kind: the top wall carrying the opening, the only opening, or the only
  // object.
  f.Plan().Select(1, c.kind);
  // Setup may already have raised notifications, so only the count added by the key is checked.
  const int changes = f.selectionChanges;
  // One scripted answer: a second question would find no answer to give.
  f.prompts.answers = {true};
  f.Key(Qt::Key_Delete);
  // Exactly one question is asked, and it is the translated text of the case's key.
  EXPECT_EQ(f.prompts.asked, std::vector<std::string>{Traduire(c.question)});
  EXPECT_EQ(CountsOf(f.Plan()), c.afterYes);
  EXPECT_EQ(f.Plan().SelKind, selNone);
  // The journal holds only the deletion, under its translated label.
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire(c.label)});
  EXPECT_EQ(f.selectionChanges, changes + 1);
}

TEST_P(Delete, AnsweredNoChangesNothing) {
  const DeleteCase& c = GetParam();
  EditorFixture f;
  Furnish(f);
  f.Plan().Select(1, c.kind);
  // The plan's XML stands for the whole document, so any change at all would show when the two are
  // compared.
  const std::string before = f.editor->PlanFile.EcrireXml();
  f.prompts.answers = {false};
  f.Key(Qt::Key_Delete);
  EXPECT_EQ(f.prompts.asked, std::vector<std::string>{Traduire(c.question)});
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), before);
  EXPECT_EQ(f.Plan().Selected(c.kind), 1);
  EXPECT_EQ(f.editor->Journal.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, Delete,
    ::testing::Values(
        // The wall's opening goes with it.
        DeleteCase{"Wall", selWall, "BLOMA_MSG_SUPP_MUR", "BLOMA_UNDO_SUPP_MUR", {3, 0, 1}},
        DeleteCase{"Opening", selOpening, "BLOMA_MSG_SUPP_TROU", "BLOMA_UNDO_SUPP_TROU", {4, 0, 1}},
        // Objects are hidden here: deleting one works all the same.
        DeleteCase{"Object", selObject, "BLOMA_MSG_SUPP_OBJET", "BLOMA_UNDO_SUPP_OBJET", {4, 1, 0}}),
    CaseName());

// Corners and rooms have no delete action. A yes is scripted so that a wrongly asked question
// would also delete.
TEST(Delete, ACornerOrARoomIsNeverDeletedNorAskedAbout) {
  for (const TSelKind kind : {selCorner, selRoom}) {
    EditorFixture f;
    Furnish(f);
    // Rooms are shown before the count is checked, and a room is selected below only while they
    // are shown.
    f.Plan().ShowRooms = true;
    f.editor->Repaint();
    ASSERT_EQ(f.Plan().RoomCount, 1);
    f.Plan().Select(1, kind);
    const std::string before = f.editor->PlanFile.EcrireXml();
    f.prompts.answers = {true};
    f.Key(Qt::Key_Delete);
    // Streaming the kind names the failing pass of the loop.
    EXPECT_TRUE(f.prompts.asked.empty()) << kind;
    EXPECT_EQ(f.editor->PlanFile.EcrireXml(), before) << kind;
    EXPECT_EQ(f.Plan().Selected(kind), 1);
    EXPECT_EQ(f.editor->Journal.Count(), 0u);
  }
}

// Each journal entry holds the plan after its edit, as the later Snapshot checks show. With one
// entry there is no earlier state to return to.
TEST(Undo, CtrlZWithOneEntryDoesNothing) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  // Moving 30 and 20 pixels at 0.05 is 600 and 400 mm, which takes corner 3 from (9000, 8000) to
  // (9600, 8400).
  f.Drag(QPoint(450, 400), QPoint(480, 420));
  ASSERT_EQ(f.editor->Journal.Count(), 1u);
  const std::string moved = f.editor->PlanFile.EcrireXml();
  const int changes = f.selectionChanges;
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), moved);
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
  // The refused undo also keeps the selection the drag left: corner 3.
  EXPECT_EQ(f.Plan().Selected(selCorner), 3);
  EXPECT_EQ(f.selectionChanges, changes);
}

TEST(Undo, CtrlZRestoresTheEarlierPlanAndDropsTheLastEntry) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Drag(QPoint(450, 400), QPoint(480, 420));  // corner 3 to (9600, 8400)
  const std::string afterCorner = f.editor->PlanFile.EcrireXml();
  f.Drag(QPoint(350, 250), QPoint(350, 270));  // the top wall down 400
  // Each drag makes exactly one entry, the corner move and then the wall move.
  ASSERT_EQ(f.JournalLabels(), (std::vector<std::string>{Traduire("BLOMA_UNDO_COIN"), Traduire("BLOMA_UNDO_MUR")}));
  ASSERT_NE(f.editor->PlanFile.EcrireXml(), afterCorner);

  f.Key(Qt::Key_Z);  // without Ctrl: nothing
  EXPECT_EQ(f.editor->Journal.Count(), 2u);
  const int changes = f.selectionChanges;
  // The undo restores the snapshot of entry 0, the plan just after the corner drag, and removes
  // entry 1.
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), afterCorner);
  EXPECT_EQ(f.Plan().Corners[3], (TPoint{9600, 8400}));
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire("BLOMA_UNDO_COIN")});
  // Undoing clears the selection and signals the change once.
  EXPECT_EQ(f.Plan().SelKind, selNone);
  EXPECT_EQ(f.selectionChanges, changes + 1);

  f.Key(Qt::Key_Z, Qt::ControlModifier);  // refused again
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), afterCorner);
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
}

TEST(Undo, GivesBackThePlanAndLeavesTheViewWhereTheUserPutIt) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Drag(QPoint(450, 400), QPoint(480, 420));  // corner 3 to (9600, 8400)
  // The top wall down 400: the release moves the plan up to its origin.
  f.Drag(QPoint(350, 250), QPoint(350, 270));
  // The top wall went from y 5000 to 5400. Moving the plan up by 400 to its origin brings corner 4
  // from y 8000 to 7600.
  ASSERT_EQ(f.Plan().Corners[4], (TPoint{5000, 7600}));
  // The user zooms and pans.
  f.Plan().zx = f.Plan().zy = 0.2;
  f.Plan().x0 = -1234;
  f.Plan().y0 = 567;
  // The pixel of corner 4 under the user's own zoom and pan, taken before the undo.
  const QPoint bottomLeft = f.At(f.Plan().Corners[4]);
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Plan().Corners[3], (TPoint{9600, 8400}));
  // Corner 4 is back at 8000 in the plan, yet by the last check it keeps its pixel. The view
  // origin absorbs the 400 mm shift, which is 80 pixels at zoom 0.2.
  EXPECT_EQ(f.Plan().Corners[4], (TPoint{5000, 8000}));
  EXPECT_EQ(f.Plan().zx, 0.2);
  EXPECT_EQ(f.Plan().zy, 0.2);
  EXPECT_EQ(f.At(f.Plan().Corners[4]), bottomLeft) << "the wall the undo did not move stays in place";
}

TEST(AddUndo, EditsWithOneMergeKeyInARowMakeOneEntry) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Plan().AddObject(12000, 10000, 600, 600, 0, 0, 1, "", "");
  // An entry without a key ends any run of merging.
  f.editor->AddUndo("Départ");
  for (const char* nom : {"C", "Ca", "Canapé"}) {
    f.Plan().Objects[1].nom = nom;
    // All three calls carry the key "nom 1", so they fold into one entry.
    f.editor->AddUndo("Modification objet", "nom 1");
  }
  EXPECT_EQ(f.JournalLabels(), (std::vector<std::string>{"Départ", "Modification objet"}));
  // The merged entry holds the last of the three states, with the name "Canapé".
  EXPECT_EQ(f.editor->Journal.Snapshot(1), f.editor->PlanFile.EcrireXml());
  // Another edit in between starts a new entry even under the same key.
  f.Plan().Objects[1].l = 700;
  f.editor->AddUndo("Modification objet", "largeur 1");
  f.Plan().Objects[1].nom = "Canapé lit";
  f.editor->AddUndo("Modification objet", "nom 1");
  // Départ, the name run, the width, then a new name entry: 4.
  EXPECT_EQ(f.editor->Journal.Count(), 4u);
  // After an undo, the same key starts afresh.
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  // The last name entry is dropped, leaving the width entry's snapshot.
  EXPECT_EQ(f.Plan().Objects[1].nom, "Canapé");
  f.Plan().Objects[1].nom = "Fauteuil";
  // The key used just before the undo was "nom 1". Merging now would overwrite the width entry;
  // instead a fresh entry brings the count back to 4.
  f.editor->AddUndo("Modification objet", "nom 1");
  EXPECT_EQ(f.editor->Journal.Count(), 4u);
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Plan().Objects[1].nom, "Canapé");
  // Undoing the new entry gives back the width entry intact: the width is 700 and the name still
  // "Canapé".
  EXPECT_EQ(f.Plan().Objects[1].l, 700);
}

TEST(SelectTool, RegroupingObjectsIsJournalled) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Plan().AddObject(12000, 10000, 600, 600, 0, 0, 1, "", "");
  f.Plan().ShowObjects = true;
  f.Refresh();
  // Pixel (600, 500) is plan (12000, 10000) at 0.05, the object's centre. Both clicks land on it.
  f.Click(QPoint(600, 500));
  const QPoint objet(f.Plan().ScreenX(12000), f.Plan().ScreenY(10000));
  f.Click(objet);
  EXPECT_EQ(f.editor->Journal.Count(), 0u) << "a plain click changes nothing";
  // A press and release with Ctrl on the object regroups it.
  f.Press(objet, Qt::ControlModifier);
  f.Release(objet, Qt::ControlModifier);
  EXPECT_EQ(f.Plan().Objects[1].groupe, -1);
  ASSERT_EQ(f.editor->Journal.Count(), 1u);
  // The new entry's snapshot is the plan after the regrouping.
  EXPECT_EQ(f.editor->Journal.Snapshot(0), f.editor->PlanFile.EcrireXml());
}

}  // namespace
}  // namespace ostralune::testing
