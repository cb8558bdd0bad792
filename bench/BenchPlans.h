#pragma once
// The plans the benchmarks measure: rooms with doors and partitions, plus
// some furniture so that every section of the plan text has content.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "plan/uBlomaPlan.h"

namespace ostralune::bench {

// The sizes every sweep runs over, in walls.
void PlanSizes(benchmark::internal::Benchmark* b);

// A fresh plan of exactly `walls` walls and `objects` pieces of furniture
// (about one per room unless told), spread evenly over the plan's bounds.
std::unique_ptr<TBlomaPlan> MakePlan(int32_t walls, int32_t objects = -1);

// The XML text of MakePlan(walls), built once per size.
const std::string& PlanText(int32_t walls);

}  // namespace ostralune::bench
