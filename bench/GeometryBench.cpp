// Cost of UpdateGeometry, which runs at every paint: outlines alone must
// grow about linearly with the walls; rooms are found only below 250 walls.

#include "BenchPlans.h"

namespace ostralune::bench {
namespace {

void RunUpdateGeometry(benchmark::State& state, bool showRooms) {
  const auto walls = static_cast<int32_t>(state.range(0));
  const auto plan = MakePlan(walls);
  plan->ShowRooms = showRooms;
  for (auto _ : state) {
    plan->UpdateGeometry();
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(walls);
  state.counters["rooms"] = plan->RoomCount;
}

void UpdateGeometryOutlines(benchmark::State& state) { RunUpdateGeometry(state, false); }
BENCHMARK(UpdateGeometryOutlines)->Apply(PlanSizes)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void UpdateGeometryRooms(benchmark::State& state) { RunUpdateGeometry(state, true); }
BENCHMARK(UpdateGeometryRooms)->Arg(TBlomaPlan::kMaxRoomWalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostralune::bench
