#pragma once
// Snapping of a dragged or traced point to the plan: to the grabbed
// element's neighbours, to corners, to alignments with corners, and to
// walls, within 5 view pixels. Sets the plan's guides (GuideX, GuideY) to
// what the point was aligned with, -1 for none. A scale too small for a
// 32-bit tolerance (zx of 0) snaps nothing.

#include "plan/uBlomaPlan.h"

namespace ostralune {

// `neighbours` are the corners adjacent to the grabbed element; with
// `skipSelected`, the selected corner (the one being dragged) is never a
// target.
TPoint Snap(TBlomaPlan& plan, TPoint p, bool skipSelected, const TIndexList& neighbours);

}  // namespace ostralune
