#pragma once
// The plan as one JSON object, for scripts and tests that need to see what
// the program makes of a plan file: how the reading went, the tables as
// read, and the outlines and rooms as last computed.

#include <string>

#include "OpenedPlan.h"

namespace ostralune::cli {

std::string PlanJson(const OpenedPlan& opened);

}  // namespace ostralune::cli
