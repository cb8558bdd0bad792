#pragma once
// The laser range finder: from the wall face under the pointer, straight
// across to the nearest face in front of it.

#include "plan/uBlomaPlan.h"

namespace ostralune {

// Sets the plan's MeasureStart and MeasureEnd for a pointer given in view
// pixels: (-1, -1) for both when no face is within 5 pixels, and an end of
// (-1, -1) when no face lies in front. A probe too long for 32-bit plan
// arithmetic measures nothing rather than throwing.
void Measure(TBlomaPlan& plan, TPoint pointer);

}  // namespace ostralune
