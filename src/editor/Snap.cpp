#include "editor/Snap.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "plan/Arith32.h"
#include "plan/uBlomaMath.h"

namespace ostralune {

namespace {

constexpr int32_t kSnapPixels = 5;

// The snapping tolerance in plan units; none when the scale is zero or so
// small that five pixels leave 32 bits.
std::optional<int32_t> Tolerance(double zx) {
  try {
    return Round(kSnapPixels / zx);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

// |a - b| < t without 32-bit overflow: coordinates that far apart are simply
// not close.
bool Near(int32_t a, int32_t b, int32_t t) { return std::llabs(int64_t{a} - b) < t; }

class Snapper {
 public:
  Snapper(TBlomaPlan& plan, TPoint p, int32_t tolerance, bool skipSelected)
      : plan_(plan), input_(p), p_(p), t_(tolerance), selected_(plan.Selected(selCorner)), skip_(skipSelected) {}

  TPoint Run(const TIndexList& neighbours) {
    NeighbourPass(neighbours);
    if (GuideMissing()) CornerPass();
    if (GuideMissing()) AlignmentPass();
    if (GuideMissing()) WallPass();
    return p_;
  }

 private:
  bool GuideMissing() const { return plan_.GuideX == -1 || plan_.GuideY == -1; }
  TPoint CornerPos(int32_t c) const { return plan_.Corner(c); }
  bool Skipped(int32_t c) const { return skip_ && c == selected_; }

  // Each axis takes the first candidate within reach; the other axis may
  // still snap to a later one.
  void AlignTo(TPoint target, bool nearX, bool nearY) {
    if (plan_.GuideX == -1 && nearX) {
      p_.x = target.x;
      plan_.GuideX = p_.x;
    }
    if (plan_.GuideY == -1 && nearY) {
      p_.y = target.y;
      plan_.GuideY = p_.y;
    }
  }

  void NeighbourPass(const TIndexList& neighbours) {
    for (int32_t n : neighbours.Items()) {
      const TPoint c = CornerPos(n);
      AlignTo(c, Near(c.x, p_.x, t_), Near(c.y, p_.y, t_));
    }
  }

  void CornerPass() {
    for (int32_t n = 1; n <= plan_.CornerCount; ++n) {
      if (Skipped(n)) continue;
      const TPoint c = CornerPos(n);
      if (Near(c.x, p_.x, t_) && Near(c.y, p_.y, t_)) {
        p_ = c;
        plan_.GuideX = p_.x;
        plan_.GuideY = p_.y;
        return;
      }
    }
  }

  void AlignmentPass() {
    for (int32_t n = 1; n <= plan_.CornerCount; ++n) {
      if (Skipped(n)) continue;
      const TPoint c = CornerPos(n);
      AlignTo(c, Near(c.x, p_.x, t_), Near(c.y, p_.y, t_));
    }
  }

  // Puts the dragged corner on a wall while the pointer moves slowly beside
  // it. A wall where the dragged corner's own foot falls outside the segment
  // (the pointer's foot being inside) is passed over, so the result always
  // stays a real plan point; so is a wall too large for the 32-bit foot.
  void WallPass() {
    if (selected_ == 0) return;
    const TPoint stored = CornerPos(selected_);
    if (Distance(input_, stored) >= t_) return;
    for (int32_t w = 1; w <= plan_.WallCount; ++w) {
      const TPoint a = plan_.PointA(w);
      const TPoint b = plan_.PointB(w);
      if (TBlomaPlan::SamePoint(a, stored) || TBlomaPlan::SamePoint(b, stored)) continue;
      TPoint q;
      try {
        const int32_t d = DistanceToSegment(input_, a, b);
        if (d < 0 || d >= t_) continue;
        q = ProjectOnSegment(stored, a, b);
      } catch (const std::overflow_error&) {
        continue;
      }
      if (q == kNoPoint) continue;
      AlignTo(q, true, true);
      return;
    }
  }

  TBlomaPlan& plan_;
  const TPoint input_;
  TPoint p_;
  const int32_t t_;
  const int32_t selected_;
  const bool skip_;
};

}  // namespace

TPoint Snap(TBlomaPlan& plan, TPoint p, bool skipSelected, const TIndexList& neighbours) {
  plan.GuideX = -1;
  plan.GuideY = -1;
  const auto tolerance = Tolerance(plan.zx);
  if (!tolerance) return p;
  return Snapper(plan, p, *tolerance, skipSelected).Run(neighbours);
}

}  // namespace ostralune
