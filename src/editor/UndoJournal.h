#pragma once
// The undo journal: the states of the plan's XML text, each with the label
// of the edit that produced it. The last entry is the current state, kept
// whole; each earlier one keeps only what turns the state after it back into
// its own, so an entry costs about what its edit changed. Undo goes back to
// the state before and keeps the undone entry for redo, until a new entry
// drops what could be redone.

#include <cstdint>
#include <string>
#include <vector>

namespace ostralune {

// How far the editor's releases have moved the plan to its origin, added up
// over the session: two states' shifts tell how their coordinates relate.
struct TDecalage {
  int64_t x = 0;
  int64_t y = 0;
};

class TUndoJournal {
 public:
  // Either the entry is recorded whole or, when memory runs out
  // (std::bad_alloc) or compression fails (std::runtime_error), the journal
  // is left as it was.
  void Add(const std::string& label, const std::string& planText, TDecalage decalage = {});
  // The last entry's state and label become these, under the same
  // guarantee; with no entry, the same as Add.
  void ReplaceLast(const std::string& label, const std::string& planText, TDecalage decalage = {});
  // The entry before the last, for undo, then drops the last entry. Only
  // when there are at least two entries, otherwise std::logic_error; when
  // it throws, nothing changes.
  bool CanUndo() const { return entries_.size() >= 2; }
  std::string StepBack();
  // The entry the last StepBack undid becomes the last again; its state is
  // returned. Only when CanRedo(), otherwise std::logic_error; when it
  // throws, nothing changes.
  bool CanRedo() const { return !redo_.empty(); }
  std::string StepForward();
  const std::string& RedoLabel() const { return redo_.back().label; }
  void Clear();
  // Changes with every entry added, undone, redone or cleared: equal
  // revisions mean the same state of the plan.
  uint64_t Revision() const { return revision_; }

  size_t Count() const { return entries_.size(); }
  const std::string& Label(size_t i) const { return entries_[i].label; }
  const std::string& LastLabel() const { return entries_.back().label; }
  TDecalage LastDecalage() const { return entries_.back().decalage; }
  // The plan text of entry i (std::out_of_range beyond Count()).
  std::string Snapshot(size_t i) const;
  // Memory the journal takes: the current state and the differences.
  size_t StoredBytes() const;

 private:
  struct Entry {
    std::string label;
    TDecalage decalage;
    // In the journal, what turns the next entry's state into this one's
    // (empty for the last entry); to redo, what turns the current state
    // into this one's.
    std::string difference;
  };
  std::vector<Entry> entries_;
  // Undone entries, the next to redo last.
  std::vector<Entry> redo_;
  std::string current_;
  uint64_t revision_ = 0;
};

}  // namespace ostralune
