// Room detection: closed traces along wall faces, from one outline point to
// the next where walls meet and round free wall ends, that enclose a positive
// surface. Room properties are keyed by the trace, so they come back whenever
// the same trace does.

#include <bitset>
#include <cstdlib>

#include "common/uCommun.h"
#include "plan/Arith32.h"
#include "plan/Capacity.h"
#include "plan/uBlomaMath.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {

namespace {

// The scratch of one detection pass: visited outline points and the number
// of wall ends at each corner.
class RoomTracer {
 public:
  explicit RoomTracer(const TBlomaPlan& plan) : plan_(plan), ends_(static_cast<size_t>(plan.CornerCount) + 1, 0) {
    for (int32_t w = 1; w <= plan.WallCount; ++w) {
      ++ends_[static_cast<size_t>(plan.Wall(w).cornerA)];
      ++ends_[static_cast<size_t>(plan.Wall(w).cornerB)];
    }
  }

  // Extends the trace from its last entry; false when it cannot go on.
  bool Step(TIndexList& trace) {
    const int32_t p = trace.Last();
    if (IsFreeEnd(plan_.OutlineCorner(p))) {
      // Round the free end of p's wall, to the other face.
      static constexpr int32_t kTurn[4][2] = {{-3, -2}, {3, 2}, {1, 2}, {-1, -2}};  // by p mod 4
      for (int32_t d : kTurn[p % 4]) {
        trace.Append(p + d);
        visited_[static_cast<size_t>(p + d)] = true;
      }
      return true;
    }
    const int32_t q = plan_.MatchingOutlinePoint(p);
    if (q == 0 || visited_[static_cast<size_t>(q)]) return false;
    visited_[static_cast<size_t>(q)] = true;
    visited_[static_cast<size_t>(p)] = true;
    // Go straight on along the face that starts at q.
    trace.Append(q % 4 == 1 || q % 4 == 3 ? q + 1 : q - 1);
    return true;
  }

  // A wall with both ends free: a trace that reaches it runs round it for
  // ever.
  bool OnFreeStandingWall(int32_t p) const {
    const TMur& m = plan_.Wall((p - 1) / 4);
    return IsFreeEnd(m.cornerA) && IsFreeEnd(m.cornerB);
  }

 private:
  bool IsFreeEnd(int32_t corner) const { return ends_[static_cast<size_t>(corner)] == 1; }

  const TBlomaPlan& plan_;
  std::vector<int32_t> ends_;
  std::bitset<TIndexList::kCapacity + 1> visited_;
};

}  // namespace

int32_t TBlomaPlan::OutlineCorner(int32_t p) const {
  const TMur& m = Wall((p - 1) / 4);
  return (p % 4 == 1 || p % 4 == 0) ? m.cornerA : m.cornerB;
}

int32_t TBlomaPlan::MatchingOutlinePoint(int32_t p) const {
  const TPoint pp = OutlinePoint(p);
  for (int32_t q = 5; q <= 4 * WallCount + 4; ++q) {
    const TPoint qq = OutlinePoint(q);
    if (q != p && std::llabs(int64_t{qq.x} - pp.x) < 5 && std::llabs(int64_t{qq.y} - pp.y) < 5) return q;
  }
  return 0;
}

int32_t TBlomaPlan::OutlineArea(const TIndexList& trace) const {
  if (trace.Count() < 3) return 0;
  int32_t a = 0;
  for (int i = 1; i < trace.Count(); ++i) {
    const TPoint p = OutlinePoint(trace[i]);
    const TPoint q = OutlinePoint(trace[i + 1]);
    a = Add32(a, Sub32(Mul32(p.x, q.y), Mul32(q.x, p.y)));
  }
  return a / 2;
}

TPoint TBlomaPlan::OutlineCentre(const TIndexList& trace) const {
  if (trace.Count() < 3) return {0, 0};
  double area = 0, sx = 0, sy = 0;
  for (int i = 1; i < trace.Count(); ++i) {
    const TPoint p = OutlinePoint(trace[i]);
    const TPoint q = OutlinePoint(trace[i + 1]);
    const double c = Sub32(Mul32(p.x, q.y), Mul32(q.x, p.y));
    area += c;
    sx += c * (static_cast<double>(p.x) + q.x);
    sy += c * (static_cast<double>(p.y) + q.y);
  }
  if (area == 0) return {0, 0};
  return {Round(sx / (3 * area)), Round(sy / (3 * area))};
}

std::string TBlomaPlan::RoomKey(const TIndexList& trace) { return Md5Hex(ListToText(trace)); }

void TBlomaPlan::DetectRooms() {
  // The scratch holds 1000 outline points: 250 walls or more keep the rooms
  // of the last detection.
  if (4 * WallCount + 4 > TIndexList::kCapacity) return;
  RoomCount = 0;
  TotalSurface = 0;
  RoomTracer tracer(*this);
  for (int32_t s = 5; s <= 4 * WallCount; ++s) {
    TIndexList trace;
    trace.Append(s);
    try {
      while (tracer.Step(trace)) {
      }
    } catch (const std::out_of_range&) {
      // A trace caught on a free-standing wall is dropped alone, so a loose
      // wall does not hide the rooms of later starts; any other full trace
      // ends the pass.
      if (tracer.OnFreeStandingWall(trace.Last())) continue;
      return;
    }
    if (trace.Count() <= 2 || trace.Last() != trace.First()) continue;
    try {
      const int32_t area = OutlineArea(trace);
      if (area <= 0) continue;  // the outer boundary of a group of rooms
      ostralune::RequireRoom(RoomCount, kMaxRooms, "1000 pièces");
      const TPoint centre = OutlineCentre(trace);
      TotalSurface = Add32(TotalSurface, area);
      Room(++RoomCount) = TPiece{area, centre, trace, RoomKey(trace)};
    } catch (const std::exception&) {
      return;  // a plan too large for 32-bit surfaces: keep what was found
    }
  }
}

}  // namespace ostralune
