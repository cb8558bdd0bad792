// Cost of writing and reading the whole plan text, which every edit pays
// for its undo snapshot and recovery copy.

#include "BenchPlans.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune::bench {
namespace {

void EcrireXmlPlan(benchmark::State& state) {
  const auto walls = static_cast<int32_t>(state.range(0));
  const auto plan = MakePlan(walls);
  const TBlomaFichier fichier(*plan);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = fichier.EcrireXml();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetComplexityN(walls);
}
BENCHMARK(EcrireXmlPlan)->Apply(PlanSizes)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Reading adds the walls one by one, each cut against the walls near it
// (an index of where walls lie), hence linear.
void LireXmlPlan(benchmark::State& state) {
  const auto walls = static_cast<int32_t>(state.range(0));
  const std::string& text = PlanText(walls);
  TBlomaPlan plan;
  TBlomaFichier fichier(plan);
  for (auto _ : state) {
    if (!fichier.LireXml(text)) {
      state.SkipWithError("plan text not read back");
      break;
    }
  }
  if (plan.WallCount != walls) state.SkipWithError("walls lost on reading");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(walls);
}
BENCHMARK(LireXmlPlan)->Apply(PlanSizes)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostralune::bench
