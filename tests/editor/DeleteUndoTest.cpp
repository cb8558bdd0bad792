// Deleting asks first and journals only what was deleted; Ctrl+Z steps back
// one whole plan; a panel's pending label becomes one entry at the next click.

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>

#include "EditorFixture.h"

namespace ostralune::testing {
namespace {

constexpr TPoint kTopLeft{5000, 5000}, kBottomRight{9000, 8000};

// The room, an opening in its top wall and an object outside it.
void Furnish(EditorFixture& f) {
  f.Rectangle(kTopLeft, kBottomRight);
  f.Plan().AddOpening(1, 900, 2000, kSorteOuverture, 0, 0);
  f.Plan().AddObject(12000, 10000, 600, 600, 0, 0, 1, "", "");
  f.Refresh();
}

struct Counts {
  int32_t walls, openings, objects;
  bool operator==(const Counts&) const = default;
};

Counts CountsOf(const TBlomaPlan& plan) { return {plan.WallCount, plan.OpeningCount, plan.ObjectCount}; }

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
  f.Plan().Select(1, c.kind);
  const int changes = f.selectionChanges;
  f.prompts.answers = {true};
  f.Key(Qt::Key_Delete);
  EXPECT_EQ(f.prompts.asked, std::vector<std::string>{Traduire(c.question)});
  EXPECT_EQ(CountsOf(f.Plan()), c.afterYes);
  EXPECT_EQ(f.Plan().SelKind, selNone);
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire(c.label)});
  EXPECT_EQ(f.selectionChanges, changes + 1);
}

TEST_P(Delete, AnsweredNoChangesNothing) {
  const DeleteCase& c = GetParam();
  EditorFixture f;
  Furnish(f);
  f.Plan().Select(1, c.kind);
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

TEST(Delete, ACornerOrARoomIsNeverDeletedNorAskedAbout) {
  for (const TSelKind kind : {selCorner, selRoom}) {
    EditorFixture f;
    Furnish(f);
    f.Plan().ShowRooms = true;
    f.editor->Repaint();
    ASSERT_EQ(f.Plan().RoomCount, 1);
    f.Plan().Select(1, kind);
    const std::string before = f.editor->PlanFile.EcrireXml();
    f.prompts.answers = {true};
    f.Key(Qt::Key_Delete);
    EXPECT_TRUE(f.prompts.asked.empty()) << kind;
    EXPECT_EQ(f.editor->PlanFile.EcrireXml(), before) << kind;
    EXPECT_EQ(f.Plan().Selected(kind), 1);
    EXPECT_EQ(f.editor->Journal.Count(), 0u);
  }
}

TEST(Undo, CtrlZWithOneEntryDoesNothing) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Drag(QPoint(450, 400), QPoint(480, 420));
  ASSERT_EQ(f.editor->Journal.Count(), 1u);
  const std::string moved = f.editor->PlanFile.EcrireXml();
  const int changes = f.selectionChanges;
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), moved);
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
  EXPECT_EQ(f.Plan().Selected(selCorner), 3);
  EXPECT_EQ(f.selectionChanges, changes);
}

TEST(Undo, CtrlZRestoresTheEarlierPlanAndDropsTheLastEntry) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Drag(QPoint(450, 400), QPoint(480, 420));  // corner 3 to (9600, 8400)
  const std::string afterCorner = f.editor->PlanFile.EcrireXml();
  f.Drag(QPoint(350, 250), QPoint(350, 270));  // the top wall down 400
  ASSERT_EQ(f.JournalLabels(), (std::vector<std::string>{Traduire("BLOMA_UNDO_COIN"), Traduire("BLOMA_UNDO_MUR")}));
  ASSERT_NE(f.editor->PlanFile.EcrireXml(), afterCorner);

  f.Key(Qt::Key_Z);  // without Ctrl: nothing
  EXPECT_EQ(f.editor->Journal.Count(), 2u);
  const int changes = f.selectionChanges;
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), afterCorner);
  EXPECT_EQ(f.Plan().Corners[3], (TPoint{9600, 8400}));
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{Traduire("BLOMA_UNDO_COIN")});
  EXPECT_EQ(f.Plan().SelKind, selNone);
  EXPECT_EQ(f.selectionChanges, changes + 1);

  f.Key(Qt::Key_Z, Qt::ControlModifier);  // refused again
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), afterCorner);
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
}

// Counts journal entries at every paint of the view.
class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(const TBloma& editor) : editor_(editor) {}
  std::vector<size_t> entriesAtPaint;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) entriesAtPaint.push_back(editor_.Journal.Count());
    return false;
  }

 private:
  const TBloma& editor_;
};

TEST(PendingUndoLabel, IsRecordedOnceAtTheNextClickBeforeItsRepaint) {
  EditorFixture f;
  f.Rectangle(kTopLeft, kBottomRight);
  f.Plan().AddObject(12000, 10000, 600, 600, 0, 0, 1, "", "");
  f.Plan().ShowObjects = true;
  f.Refresh();
  // Three edits in the object panel, then one click on the plan.
  for (int32_t l : {700, 800, 900}) {
    f.Plan().Objects[1].l = l;
    f.editor->PendingUndoLabel = "Modification objet";
  }
  PaintWatcher watcher(*f.editor);
  f.editor->installEventFilter(&watcher);
  f.Press(QPoint(450, 400));
  f.editor->removeEventFilter(&watcher);
  ASSERT_FALSE(watcher.entriesAtPaint.empty());
  EXPECT_EQ(watcher.entriesAtPaint.front(), 1u);
  EXPECT_EQ(f.JournalLabels(), std::vector<std::string>{"Modification objet"});
  EXPECT_EQ(f.editor->Journal.Snapshot(0), f.editor->PlanFile.EcrireXml());  // every edit is in it
  EXPECT_TRUE(f.editor->PendingUndoLabel.empty());
  f.Release(QPoint(450, 400));
  f.Click(QPoint(800, 100));
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
}

}  // namespace
}  // namespace ostralune::testing
