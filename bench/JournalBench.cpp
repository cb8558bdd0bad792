// Cost of recording one edit in the undo journal with the largest plan, and
// the memory an entry keeps compared with a whole snapshot.

#include <zlib.h>

#include "BenchPlans.h"
#include "editor/UndoJournal.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune::bench {
namespace {

// The time of recording one edit of the largest plan after its first state:
// the difference with the current state is worked out and packed.
void UndoJournalAdd(benchmark::State& state) {
  const std::string& text = PlanText(static_cast<int32_t>(state.range(0)));
  TUndoJournal journal;
  for (auto _ : state) {
    // The journal is set back out of the timing so that it does not grow
    // with the iterations.
    state.PauseTiming();
    journal.Clear();
    journal.Add("Plan de d\xE9part", text);
    state.ResumeTiming();
    journal.Add("D\xE9placer un mur", text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(UndoJournalAdd)->Arg(TBlomaPlan::kMaxWalls)->Unit(benchmark::kMillisecond);

size_t CompressedSize(const std::string& text) {
  std::string packed(compressBound(text.size()), '\0');
  uLongf length = packed.size();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(text.data()), text.size(),
            Z_BEST_SPEED);
  return length;
}

// One corner moved inside the 1000-wall plan: what the new entry adds to
// the journal's memory (entry_bytes), against a whole compressed snapshot
// of the plan (snapshot_bytes).
void JournalEntry(benchmark::State& state) {
  const auto plan = MakePlan(1000);
  const std::string before = TBlomaFichier(*plan).EcrireXml();
  plan->Corner(plan->Wall(plan->WallCount / 2).cornerB).x += 40;
  const std::string after = TBlomaFichier(*plan).EcrireXml();
  TUndoJournal journal;
  size_t entry = 0;
  for (auto _ : state) {
    state.PauseTiming();
    journal.Clear();
    journal.Add("Plan de d\xE9part", before);
    const size_t start = journal.StoredBytes();
    state.ResumeTiming();
    journal.Add("D\xE9placer un coin", after);
    entry = journal.StoredBytes() - start;
  }
  state.counters["entry_bytes"] = static_cast<double>(entry);
  state.counters["snapshot_bytes"] = static_cast<double>(CompressedSize(after));
}
BENCHMARK(JournalEntry)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostralune::bench
