#include "editor/RangeFinder.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "plan/Arith32.h"
#include "plan/uBlomaMath.h"

namespace ostralune {

namespace {

constexpr double kReachPixels = 5;
constexpr int32_t kProbeFactor = 10;

using Face = std::pair<TPoint, TPoint>;

// Face 1 is c0-c1 of the outline (A, c0, c1, B, c2, c3), face 2 is c2-c3.
Face FaceOf(const TBlomaPlan& plan, int32_t wall, int face) {
  const auto& o = plan.Wall(wall).outline;
  return face == 1 ? Face{o[1], o[2]} : Face{o[4], o[5]};
}

// The far end of a probe square to the face at f, pointing away from the
// wall: as long as the face's longer part, then stretched elevenfold.
TPoint ProbeEnd(TPoint f, const Face& face) {
  const TPoint r = Distance(f, face.first) > Distance(f, face.second) ? RotatePoint(face.first, f, 90)
                                                                      : RotatePoint(face.second, f, 270);
  return {Add32(r.x, Mul32(kProbeFactor, Sub32(r.x, f.x))), Add32(r.y, Mul32(kProbeFactor, Sub32(r.y, f.y)))};
}

// The nearest crossing of the probe f-r with a face of any wall but `wall`.
TPoint NearestCrossing(const TBlomaPlan& plan, int32_t wall, TPoint f, TPoint r) {
  int32_t best = std::numeric_limits<int32_t>::max();
  TPoint nearest = kNoPoint;
  for (int32_t k = 1; k <= plan.WallCount; ++k) {
    if (k == wall) continue;
    for (int face = 1; face <= 2; ++face) {
      const auto [g1, g2] = FaceOf(plan, k, face);
      const TPoint c = TBlomaPlan::SegmentIntersection(f.x, f.y, r.x, r.y, g1.x, g1.y, g2.x, g2.y);
      if (c == kNoPoint) continue;
      const int32_t e = Distance(f, c);
      if (0 < e && e < best) {
        best = e;
        nearest = c;
      }
    }
  }
  return nearest;
}

}  // namespace

// A probe too long for the 32-bit crossing arithmetic (faces of some tens of
// metres) ends the measurement with nothing shown, as when no face is in
// reach: a crossing left out could make a farther face look like the nearest.
void Measure(TBlomaPlan& plan, TPoint pointer) {
  plan.MeasureStart = kNoPoint;
  plan.MeasureEnd = kNoPoint;
  if (plan.WallCount < 2) return;
  try {
    const TPoint m{plan.PlanX(pointer.x), plan.PlanY(pointer.y)};
    for (int32_t w = 1; w <= plan.WallCount; ++w) {
      for (int face = 1; face <= 2; ++face) {
        const Face segment = FaceOf(plan, w, face);
        const int32_t d = DistanceToSegment(m, segment.first, segment.second);
        if (!(d >= 0 && d * plan.zx < kReachPixels)) continue;
        const TPoint f = ProjectOnSegment(m, segment.first, segment.second);
        const TPoint end = NearestCrossing(plan, w, f, ProbeEnd(f, segment));
        // Only the first face within reach is measured.
        plan.MeasureStart = f;
        plan.MeasureEnd = end;
        return;
      }
    }
  } catch (const std::overflow_error&) {
    // Both points are still (-1, -1): they are set only once a probe is done.
  }
}

}  // namespace ostralune
