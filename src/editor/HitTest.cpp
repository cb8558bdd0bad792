#include "editor/HitTest.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "plan/Arith32.h"

namespace ostralune {

namespace {

constexpr int32_t kArm = 5;

// An element whose view geometry leaves 32-bit arithmetic (an absurd zoom
// or position) is simply not hit, rather than ending the pointer event.
template <typename Test>
bool Hits(Test test) {
  try {
    return test();
  } catch (const std::overflow_error&) {
    return false;
  }
}

// The pointer's cross (a horizontal then a vertical arm of kArm pixels each
// way) against a segment in view pixels.
bool CrossMeets(TPoint pointer, TPoint a, TPoint b) {
  const auto meets = [&](TPoint from, TPoint to) {
    return TBlomaPlan::SegmentIntersection(from.x, from.y, to.x, to.y, a.x, a.y, b.x, b.y) != kNoPoint;
  };
  return meets({Sub32(pointer.x, kArm), pointer.y}, {Add32(pointer.x, kArm), pointer.y}) ||
         meets({pointer.x, Sub32(pointer.y, kArm)}, {pointer.x, Add32(pointer.y, kArm)});
}

int64_t Mul64(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) ThrowOverflow();
  return r;
}

// Non-zero winding, counting the edges that cross the horizontal ray going
// right from the pointer. Each edge holds its lower end in y and not its
// upper one, and a crossing exactly at the pointer does not count, so points
// on a left or top edge are inside and points on a right or bottom edge are
// outside, as with the usual pixel regions.
bool InsidePolygon(std::span<const TPoint> polygon, TPoint p) {
  int winding = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const TPoint a = polygon[i];
    const TPoint b = polygon[(i + 1) % polygon.size()];
    if ((a.y <= p.y) == (b.y <= p.y)) continue;  // does not straddle the ray
    const int64_t dy = int64_t{b.y} - a.y;
    // The crossing lies right of the pointer: p.x < a.x + (p.y - a.y) * (b.x - a.x) / dy.
    const int64_t lhs = Mul64(int64_t{p.x} - a.x, dy);
    const int64_t rhs = Mul64(int64_t{p.y} - a.y, int64_t{b.x} - a.x);
    if (dy > 0 ? lhs < rhs : lhs > rhs) winding += dy > 0 ? 1 : -1;
  }
  return winding != 0;
}

}  // namespace

int32_t CornerAt(const TBlomaPlan& plan, TPoint pointer) {
  const int64_t h = plan.HandleSize;
  for (int32_t c = 1; c <= plan.CornerCount; ++c) {
    const bool hit = Hits([&] {
      const TPoint s = plan.ScreenPoint(plan.Corner(c));
      return s.x - h < pointer.x && pointer.x < s.x + h && s.y - h < pointer.y && pointer.y < s.y + h;
    });
    if (hit) return c;
  }
  return 0;
}

int32_t WallAt(const TBlomaPlan& plan, TPoint pointer) {
  for (int32_t w = 1; w <= plan.WallCount; ++w)
    if (Hits([&] { return CrossMeets(pointer, plan.ScreenPoint(plan.PointA(w)), plan.ScreenPoint(plan.PointB(w))); }))
      return w;
  return 0;
}

int32_t OpeningAt(const TBlomaPlan& plan, TPoint pointer, int32_t wall) {
  for (int32_t n = 1; n <= plan.OpeningCount; ++n) {
    if (plan.Opening(n).imur != wall) continue;
    const bool hit = Hits([&] {
      const auto q = plan.OpeningRectangle(n);
      return CrossMeets(pointer, plan.ScreenPoint(TBlomaPlan::Middle(q[0], q[3])),
                        plan.ScreenPoint(TBlomaPlan::Middle(q[1], q[2])));
    });
    if (hit) return n;
  }
  return 0;
}

// The polygon takes every point of the outline: a room traced along many
// short walls keeps its whole shape instead of being cut at 101 vertices.
int32_t RoomAt(const TBlomaPlan& plan, TPoint pointer) {
  if (!plan.ShowRooms) return 0;
  std::vector<TPoint> polygon;
  for (int32_t r = 1; r <= plan.RoomCount; ++r) {
    const bool hit = Hits([&] {
      polygon.clear();
      for (int32_t p : plan.Room(r).outline.Items()) polygon.push_back(plan.ScreenPoint(plan.OutlinePoint(p)));
      return InsidePolygon(polygon, pointer);
    });
    if (hit) return r;
  }
  return 0;
}

int32_t ObjectAt(const TBlomaPlan& plan, TPoint pointer) {
  for (int32_t k = plan.ObjectCount; k >= 1; --k) {
    const bool hit = Hits([&] {
      auto corners = plan.ObjectCorners(k);
      for (TPoint& c : corners) c = plan.ScreenPoint(c);
      return InsidePolygon(corners, pointer);
    });
    if (hit) return k;
  }
  return 0;
}

}  // namespace ostralune
