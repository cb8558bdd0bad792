// Cost of AddWall when the new wall crosses many others: every piece cut
// off is added in its turn and checked against every wall.

#include <algorithm>

#include "BenchPlans.h"

namespace ostralune::bench {
namespace {

// Across the whole first row of rooms, through every side wall and
// partition of the row, touching none of them at an end.
constexpr TPoint kAcrossFrom{4700, 5300};
constexpr TPoint kAcrossTo{44600, 5300};

void AddWallAcrossRow(benchmark::State& state) {
  const auto walls = static_cast<int32_t>(state.range(0));
  const auto plan = MakePlan(walls);
  const int32_t corners = plan->CornerCount;
  // Cutting moves end A of the crossed walls and appends corners and walls;
  // putting back the records and counts undoes it.
  const std::vector<TMur> saved(plan->Walls.begin(), plan->Walls.begin() + walls + 1);
  int32_t added = 0;
  for (auto _ : state) {
    plan->AddWall(kAcrossFrom, kAcrossTo);
    state.PauseTiming();
    added = plan->WallCount - walls;
    std::copy(saved.begin(), saved.end(), plan->Walls.begin());
    plan->WallCount = walls;
    plan->CornerCount = corners;
    state.ResumeTiming();
  }
  state.counters["walls_added"] = added;
  state.SetComplexityN(walls);
}
// The cuts add about a hundred walls, so the largest plan stays below the
// 2000-wall table.
BENCHMARK(AddWallAcrossRow)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(1800)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostralune::bench
