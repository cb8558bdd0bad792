// Throughput of the plan-file cipher on the text of the largest plan, as
// written for the recovery copy after every edit.

#include "BenchPlans.h"
#include "common/uCommun.h"

namespace ostralune::bench {
namespace {

void ChiffrerPlanText(benchmark::State& state) {
  const std::string& text = PlanText(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    const std::string enciphered = Chiffrer(text);
    benchmark::DoNotOptimize(enciphered.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ChiffrerPlanText)->Arg(TBlomaPlan::kMaxWalls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostralune::bench
