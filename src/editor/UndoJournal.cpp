/*
 * Keeps the undo journal as one whole current text plus backward differences made by Difference
 * and replayed by Appliquer. Add and ReplaceLast compute every new difference before changing
 * anything. StepBack and StepForward move entries between the journal and the redo stack,
 * rewriting differences so that the last entry's stays empty. Every change bumps revision_.
 */
#include "editor/UndoJournal.h"

#include <stdexcept>
#include <utility>

#include "editor/DifferenceTexte.h"

namespace ostralune {

void TUndoJournal::Add(const std::string& label, const std::string& planText, TDecalage decalage) {
  // Everything that can fail comes before the first change.
  std::string back = entries_.empty() ? std::string() : Difference(planText, current_);
  std::string text = planText;
  // Reserving first means the push_back below cannot reallocate, so nothing from the first
  // assignment onward can throw.
  entries_.reserve(entries_.size() + 1);
  Entry entry{label, decalage, {}};
  if (!entries_.empty()) entries_.back().difference = std::move(back);
  entries_.push_back(std::move(entry));
  current_ = std::move(text);
  redo_.clear();
  ++revision_;
}

void TUndoJournal::ReplaceLast(const std::string& label, const std::string& planText, TDecalage decalage) {
  if (entries_.empty()) return Add(label, planText, decalage);
  std::string back;
  // The state before the last is rebuilt from current_, then linked to the new text; a single
  // entry has no earlier state to link.
  if (entries_.size() >= 2) back = Difference(planText, Appliquer(current_, entries_[entries_.size() - 2].difference));
  std::string text = planText;
  Entry entry{label, decalage, {}};
  if (entries_.size() >= 2) entries_[entries_.size() - 2].difference = std::move(back);
  entries_.back() = std::move(entry);
  current_ = std::move(text);
  redo_.clear();
  ++revision_;
}

std::string TUndoJournal::StepBack() {
  if (!CanUndo()) throw std::logic_error("Rien à annuler");
  std::string previous = Appliquer(current_, entries_[entries_.size() - 2].difference);
  // The redo entry holds the forward difference from the restored state to the undone one.
  Entry undone{entries_.back().label, entries_.back().decalage, Difference(previous, current_)};
  redo_.reserve(redo_.size() + 1);
  std::string result = previous;
  redo_.push_back(std::move(undone));
  entries_.pop_back();
  // The new last entry is the current state, kept whole, so its difference is dropped.
  entries_.back().difference.clear();
  current_ = std::move(previous);
  ++revision_;
  return result;
}

std::string TUndoJournal::StepForward() {
  if (!CanRedo()) throw std::logic_error("Rien à rétablir");
  std::string next = Appliquer(current_, redo_.back().difference);
  std::string back = Difference(next, current_);
  entries_.reserve(entries_.size() + 1);
  std::string result = next;
  Entry redone{redo_.back().label, redo_.back().decalage, {}};
  entries_.back().difference = std::move(back);
  entries_.push_back(std::move(redone));
  redo_.pop_back();
  current_ = std::move(next);
  ++revision_;
  return result;
}

void TUndoJournal::Clear() {
  entries_.clear();
  redo_.clear();
  current_.clear();
  // Asks to release the text's memory, which clear alone keeps.
  current_.shrink_to_fit();
  ++revision_;
}

std::string TUndoJournal::Snapshot(size_t i) const {
  if (i >= entries_.size()) throw std::out_of_range("Pas d'état du plan à cette place du journal");
  std::string text = current_;
  // Walks back from the current state: with three entries and i = 0, it applies entries_[1] then
  // entries_[0].
  for (size_t k = entries_.size() - 1; k > i; --k) text = Appliquer(text, entries_[k - 1].difference);
  return text;
}

size_t TUndoJournal::StoredBytes() const {
  size_t bytes = current_.size();
  for (const auto* list : {&entries_, &redo_})
    for (const Entry& entry : *list) bytes += entry.difference.size();
  return bytes;
}

}  // namespace ostralune
