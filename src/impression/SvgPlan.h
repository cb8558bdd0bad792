#pragma once
// The plan as an SVG document at 1:K: its width and height in millimetres are
// those of the drawing (the walls and a one-metre margin, divided by K),
// with the scale written in the bottom margin.

#include <string>

#include "plan/uBlomaPlan.h"

namespace ostralune {

// The document's bytes (UTF-8). Throws std::runtime_error, in French, for
// a plan without walls.
std::string PlanSvg(TBlomaPlan& plan, int k, const std::string& titre);

}  // namespace ostralune
