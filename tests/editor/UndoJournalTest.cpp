// The undo journal gives back every snapshot byte for byte with its label,
// steps back only while an earlier state exists, and keeps for each edit
// about what it changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "editor/UndoJournal.h"
#include "planfile/uBlomaFichier.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

// StepBack drops the top entry and returns the snapshot now on top, so three entries give back
// entry 1, then entry 0. After that only one entry remains and CanUndo turns false.
TEST(UndoJournal, StepsBackThroughEntriesInReverseOrder) {
  TUndoJournal journal;
  journal.Add("Plan de d\xE9part", "<plan>0</plan>");
  journal.Add("D\xE9placer un coin", "<plan>1</plan>");
  journal.Add("D\xE9placer un mur", "<plan>2</plan>");
  ASSERT_EQ(journal.Count(), 3u);
  EXPECT_EQ(journal.Label(0), "Plan de d\xE9part");
  EXPECT_EQ(journal.Label(1), "D\xE9placer un coin");
  EXPECT_EQ(journal.LastLabel(), "D\xE9placer un mur");
  EXPECT_EQ(journal.Snapshot(2), "<plan>2</plan>");

  ASSERT_TRUE(journal.CanUndo());
  EXPECT_EQ(journal.StepBack(), "<plan>1</plan>");
  EXPECT_EQ(journal.Count(), 2u);
  EXPECT_EQ(journal.LastLabel(), "D\xE9placer un coin");

  ASSERT_TRUE(journal.CanUndo());
  EXPECT_EQ(journal.StepBack(), "<plan>0</plan>");
  EXPECT_EQ(journal.Count(), 1u);
  EXPECT_EQ(journal.LastLabel(), "Plan de d\xE9part");
  EXPECT_FALSE(journal.CanUndo());
}

// The first entry is the state there is no going back from; a refused step
// leaves the journal as it was.
TEST(UndoJournal, RefusesToStepBackBelowTwoEntries) {
  TUndoJournal journal;
  EXPECT_FALSE(journal.CanUndo());
  EXPECT_THROW(journal.StepBack(), std::logic_error);

  journal.Add("Plan de d\xE9part", "<plan/>");
  EXPECT_FALSE(journal.CanUndo());
  EXPECT_THROW(journal.StepBack(), std::logic_error);
  ASSERT_EQ(journal.Count(), 1u);
  EXPECT_EQ(journal.Snapshot(0), "<plan/>");
  // An index equal to Count throws std::out_of_range rather than returning an empty string, so
  // Snapshot checks its bounds.
  EXPECT_THROW(journal.Snapshot(1), std::out_of_range);
}

TEST(UndoJournal, ClearEmptiesAndAcceptsNewEntries) {
  TUndoJournal journal;
  journal.Add("a", "<plan>a</plan>");
  journal.Add("b", "<plan>b</plan>");
  // After Clear, StoredBytes is 0, so no snapshot data is kept, and the next Add is numbered from
  // index 0 again.
  journal.Clear();
  EXPECT_EQ(journal.Count(), 0u);
  EXPECT_FALSE(journal.CanUndo());
  EXPECT_EQ(journal.StoredBytes(), 0u);

  journal.Add("c", "<plan>c</plan>");
  journal.Add("d", "<plan>d</plan>");
  EXPECT_EQ(journal.Label(0), "c");
  EXPECT_EQ(journal.StepBack(), "<plan>c</plan>");
}

// Appends the bytes 0 to 255 in rising order, rounds times, so 300 rounds make 76800 bytes, each
// value including NUL repeated throughout.
std::string EveryByte(int rounds) {
  std::string text;
  for (int r = 0; r < rounds; ++r)
    for (int b = 0; b < 256; ++b) text += static_cast<char>(b);
  return text;
}

// The text is taken by value, so only the copy is reversed and the caller's string is left as it
// was.
std::string Reversed(std::string text) {
  std::reverse(text.begin(), text.end());
  return text;
}

TEST(UndoJournal, GivesBackAnyBytes) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"one NUL", std::string(1, '\0')},
      {"every byte once", EveryByte(1)},
      {"every byte, many times", EveryByte(300)},
      {"every byte reversed", Reversed(EveryByte(1))},
      {"one byte repeated", std::string(100000, '\xFF')},
  };
  // The cases include an empty string and NUL bytes, so the journal has to keep each snapshot's
  // length rather than stop at a terminator.
  TUndoJournal journal;
  for (const auto& c : cases) journal.Add(c.name, c.text);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(journal.Label(i), cases[i].name);
    EXPECT_EQ(journal.Snapshot(i), cases[i].text) << cases[i].name;
  }
  // This runs from the last index down to 1: each StepBack returns the entry below the one it
  // drops. Six cases make five steps, ending at "empty", and index 0 is never stepped past.
  for (size_t i = std::size(cases) - 1; i > 0; --i)
    EXPECT_EQ(journal.StepBack(), cases[i - 1].text) << cases[i - 1].name;
}

// The largest plan, and the same plan with one corner moved: the second
// entry keeps about what changed, not another plan.
TEST(UndoJournal, AnEntryKeepsAboutWhatItsEditChanged) {
  TBlomaPlan plan;
  testing::AddRoomsPlan(plan, TBlomaPlan::kMaxWalls);
  const std::string before = TBlomaFichier(plan).EcrireXml();
  // Moving one corner by 10 mm changes only a few characters of the XML written for the largest
  // plan.
  plan.Corner(plan.Wall(700).cornerB).x += 10;
  const std::string after = TBlomaFichier(plan).EcrireXml();
  ASSERT_NE(before, after);

  TUndoJournal journal;
  journal.Add("Plan de d\xE9part", before);
  const size_t one = journal.StoredBytes();
  journal.Add("D\xE9placer un coin", after);
  // The second entry may add at most one percent of the first snapshot's size. For a 500000-byte
  // plan, that is at most 5000 bytes.
  EXPECT_LE(journal.StoredBytes() - one, before.size() / 100) << journal.StoredBytes() - one << " bytes for one corner";
  EXPECT_EQ(journal.Snapshot(0), before);
  EXPECT_EQ(journal.StepBack(), before);
  // StepForward after StepBack returns the dropped state, so a step back keeps that state for
  // redo.
  EXPECT_EQ(journal.StepForward(), after);
  EXPECT_EQ(journal.StepBack(), before);
  // After the top entry is replaced, nothing is left to redo, and Snapshot(0) reads the new text.
  journal.ReplaceLast("Plan de d\xE9part", after);
  EXPECT_EQ(journal.Snapshot(0), after);
  EXPECT_FALSE(journal.CanRedo());
}

}  // namespace
}  // namespace ostralune
