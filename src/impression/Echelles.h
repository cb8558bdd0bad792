#pragma once
// What fits where when the plan is printed or exported at 1:K: a drawing at
// 1:K is the plan's walls with the plan image's one-metre margin
// all round, divided by K.

#include <QSizeF>
#include <optional>

#include "common/EchellesImpression.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {

// The drawing at 1:K, in millimetres. Throws std::runtime_error, in
// French, for a plan without walls.
QSizeF TailleDessinMm(const TBlomaPlan& plan, int k);

// The largest of the scales at which the drawing fits in a place of that
// size, in millimetres; nothing when none does.
std::optional<int> EchelleQuiTient(const TBlomaPlan& plan, QSizeF placeMm);

// Throws std::runtime_error, in French and naming the largest scale that
// fits, when the drawing at 1:K does not fit in the place.
void ExigerQueLePlanTienne(const TBlomaPlan& plan, int k, QSizeF placeMm);

}  // namespace ostralune
