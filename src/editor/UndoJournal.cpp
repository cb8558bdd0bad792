#include "editor/UndoJournal.h"

#include <zlib.h>

#include <new>
#include <stdexcept>
#include <utility>

namespace ostralune {

namespace {

// The fastest level already packs the plan text's repetitive XML about
// eight times, in a small part of the time writing that text takes; the
// default level saves a fifth more room for four times the time.
constexpr int kLevel = Z_BEST_SPEED;

[[noreturn]] void ThrowZlibError(int code, const char* what) {
  if (code == Z_MEM_ERROR) throw std::bad_alloc();
  throw std::runtime_error(std::string(what) + " (zlib " + std::to_string(code) + ")");
}

std::string Compress(const std::string& text) {
  std::string buffer(compressBound(text.size()), '\0');
  uLongf length = buffer.size();
  const int code = compress2(reinterpret_cast<Bytef*>(buffer.data()), &length,
                             reinterpret_cast<const Bytef*>(text.data()), text.size(), kLevel);
  if (code != Z_OK) ThrowZlibError(code, "Compression de l'état du plan impossible");
  // A copy of the exact length: shrinking the buffer would keep its whole
  // allocation, as large as the plain text, alive in the journal.
  return buffer.substr(0, length);
}

std::string Uncompress(const std::string& packed, size_t size) {
  std::string text(size, '\0');
  uLongf length = size;
  int code = uncompress(reinterpret_cast<Bytef*>(text.data()), &length, reinterpret_cast<const Bytef*>(packed.data()),
                        packed.size());
  // Fewer bytes than recorded is as damaged as a broken stream.
  if (code == Z_OK && length != size) code = Z_DATA_ERROR;
  if (code != Z_OK) ThrowZlibError(code, "État du plan illisible dans le journal d'annulation");
  return text;
}

}  // namespace

void TUndoJournal::Add(const std::string& label, const std::string& planText, TDecalage decalage) {
  Entry entry{label, Compress(planText), planText.size(), decalage};
  entries_.push_back(std::move(entry));
  redo_.clear();
  ++revision_;
}

void TUndoJournal::ReplaceLast(const std::string& label, const std::string& planText, TDecalage decalage) {
  if (entries_.empty()) return Add(label, planText, decalage);
  Entry entry{label, Compress(planText), planText.size(), decalage};
  entries_.back() = std::move(entry);
  redo_.clear();
  ++revision_;
}

std::string TUndoJournal::StepBack() {
  if (!CanUndo()) throw std::logic_error("Rien à annuler");
  std::string previous = Snapshot(entries_.size() - 2);
  redo_.reserve(redo_.size() + 1);
  redo_.push_back(std::move(entries_.back()));
  entries_.pop_back();
  ++revision_;
  return previous;
}

std::string TUndoJournal::StepForward() {
  if (!CanRedo()) throw std::logic_error("Rien à rétablir");
  std::string next = Uncompress(redo_.back().compressed, redo_.back().size);
  entries_.reserve(entries_.size() + 1);
  entries_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  ++revision_;
  return next;
}

std::string TUndoJournal::Snapshot(size_t i) const {
  const Entry& entry = entries_.at(i);
  return Uncompress(entry.compressed, entry.size);
}

size_t TUndoJournal::StoredBytes() const {
  size_t bytes = 0;
  for (const auto* list : {&entries_, &redo_})
    for (const Entry& entry : *list) bytes += entry.compressed.size();
  return bytes;
}

}  // namespace ostralune
