#pragma once
// Plans made up for tests and benchmarks.

#include <cstdint>

#include "plan/uBlomaPlan.h"

namespace ostralune::testing {

// Rectangular rooms side by side, each with a door, some split by a
// partition wall and some by two crossing partitions, trimmed to exactly
// `walls` walls. Stays within 40 metres.
void AddRoomsPlan(TBlomaPlan& plan, int32_t walls);

// Walls between random lattice points (shared corners, collinear runs,
// T-junctions and crossings) with assorted thicknesses, cleaned up like the
// editor does after a drag.
void AddRandomPlan(TBlomaPlan& plan, int32_t walls, uint32_t seed);

// The four walls of a rectangle, each running to the next corner clockwise
// on screen.
void AddRectangle(TBlomaPlan& plan, TPoint topLeft, TPoint bottomRight);

}  // namespace ostralune::testing
