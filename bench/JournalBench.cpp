// Cost of recording one edit in the undo journal with the largest plan, and
// the memory each entry keeps compared with the plain text.

#include "BenchPlans.h"
#include "editor/UndoJournal.h"

namespace ostralune::bench {
namespace {

void UndoJournalAdd(benchmark::State& state) {
  const std::string& text = PlanText(static_cast<int32_t>(state.range(0)));
  TUndoJournal journal;
  for (auto _ : state) {
    // The journal is emptied out of the timing so that it does not grow
    // with the iterations.
    state.PauseTiming();
    journal.Clear();
    state.ResumeTiming();
    journal.Add("D\xE9placer un mur", text);
  }
  const auto stored = static_cast<double>(journal.StoredBytes());
  const auto plain = static_cast<double>(text.size());
  state.counters["stored_bytes"] = stored;
  state.counters["plain_bytes"] = plain;
  state.counters["ratio"] = plain / stored;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(UndoJournalAdd)->Arg(TBlomaPlan::kMaxWalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostralune::bench
