#pragma once
// What lies under a pointer position given in view pixels: every tolerance
// is a fixed number of pixels at any zoom. Each test gives an element number,
// or 0 when nothing is hit; an element whose view geometry leaves 32 bits
// is not hit.

#include "plan/uBlomaPlan.h"

namespace ostralune {

// The first corner whose 11 x 11 pixel handle square holds the pointer.
int32_t CornerAt(const TBlomaPlan& plan, TPoint pointer);
// The first wall whose axis meets the pointer's cross (two 10-pixel arms).
int32_t WallAt(const TBlomaPlan& plan, TPoint pointer);
// The first opening of that wall whose centre line meets the pointer's cross.
int32_t OpeningAt(const TBlomaPlan& plan, TPoint pointer, int32_t wall);
// The first room whose outline holds the pointer (non-zero winding); only
// while rooms are shown.
int32_t RoomAt(const TBlomaPlan& plan, TPoint pointer);
// The topmost object (highest number) whose rectangle holds the pointer,
// whether objects are shown or not.
int32_t ObjectAt(const TBlomaPlan& plan, TPoint pointer);

}  // namespace ostralune
