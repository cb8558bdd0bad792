#pragma once
// The laser range finder: from the wall face under the pointer, straight
// across to the nearest face in front of it.

#include "plan/uBlomaPlan.h"

namespace ostralune {

// Sets the plan's MeasureStart and MeasureEnd for a pointer given in view
// pixels: (-1, -1) for both when no face is within 5 pixels, and an end of
// (-1, -1) when no face lies in front.
void Measure(TBlomaPlan& plan, TPoint pointer);

}  // namespace ostralune
