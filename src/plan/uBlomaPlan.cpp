/*
 * Holds the document basics: the constructor that sizes the tables, selection and status helpers,
 * the new-plan reset, and the intersection helpers that use no document data. SegmentIntersection
 * and LineIntersection share one Crossing computation. They differ only in whether the crossing
 * must fall within both segments.
 */
#include "plan/uBlomaPlan.h"

#include <optional>

#include "plan/Arith32.h"

namespace ostralune {

// Each table gets capacity + 1 default entries up front, and additions write into these slots by
// number, so the counts, not the vector sizes, say how many entries are in use.
TBlomaPlan::TBlomaPlan()
    : Corners(kMaxCorners + 1),
      Walls(kMaxWalls + 1),
      Openings(kMaxOpenings + 1),
      OutlinePoints(kMaxOutlinePoints + 1),
      Rooms(kMaxRooms + 1),
      Objects(kMaxObjects + 1) {}

void TBlomaPlan::Select(int32_t index, TSelKind kind) {
  SelIndex = index;
  SelKind = kind;
}

// Gives 0 when the selection is of another kind, and 0 is never a used entry number.
int32_t TBlomaPlan::Selected(TSelKind kind) const { return SelKind == kind ? SelIndex : 0; }

void TBlomaPlan::Status(const std::string& text) const {
  if (OnStatusText) OnStatusText(text);
}

void TBlomaPlan::ClearObjects() {
  // Resetting a slot to a default TObjet destroys its strings and owned pictures; slots above
  // ObjectCount are not touched.
  for (int32_t k = 1; k <= ObjectCount; ++k) Object(k) = TObjet{};
  ObjectCount = 0;
}

void TBlomaPlan::ResetToEmpty() {
  WallCount = 0;
  CornerCount = 0;
  OpeningCount = 0;
  RoomCount = 0;
  ClearObjects();
  RoomNames.Clear();
  RoomKinds.Clear();
  RoomColours.Clear();
  LastGroup = 0;
  zx = 0.05;
  zy = 0.05;
  Select(0, selNone);
}

namespace {

struct CrossingParameters {
  double ua;
  double ub;
};

// Where lines (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4) cross, as fractions of
// each segment; nothing for parallel or degenerate lines. The products are
// 32-bit, the divisions floating point.
std::optional<CrossingParameters> Crossing(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                           int32_t x4, int32_t y4) {
  // den is the cross product of the two direction vectors, and zero means parallel lines or a
  // zero-length segment. Example: (0,0)-(10,0) against (5,-5)-(5,5) gives den 100 and numA = numB
  // = 50, so ua = ub = 0.5, the point (5,0).
  const int32_t den = Sub32(Mul32(Sub32(y4, y3), Sub32(x2, x1)), Mul32(Sub32(x4, x3), Sub32(y2, y1)));
  if (den == 0) return std::nullopt;
  const int32_t numA = Sub32(Mul32(Sub32(x4, x3), Sub32(y1, y3)), Mul32(Sub32(y4, y3), Sub32(x1, x3)));
  const int32_t numB = Sub32(Mul32(Sub32(x2, x1), Sub32(y1, y3)), Mul32(Sub32(y2, y1), Sub32(x1, x3)));
  return CrossingParameters{numA / static_cast<double>(den), numB / static_cast<double>(den)};
}

TPoint Along(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double t) {
  return {Round(x1 + t * (static_cast<double>(x2) - x1)), Round(y1 + t * (static_cast<double>(y2) - y1))};
}

}  // namespace

TPoint TBlomaPlan::SegmentIntersection(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                       int32_t x4, int32_t y4) {
  const auto c = Crossing(x1, y1, x2, y2, x3, y3, x4, y4);
  // A crossing may lie up to 0.1 % of a segment's length past its second end.
  if (!c || c->ua < 0 || c->ua > 1.001 || c->ub < 0 || c->ub > 1.001) return kNoPoint;
  return Along(x1, y1, x2, y2, c->ua);
}

TPoint TBlomaPlan::LineIntersection(TPoint p1, TPoint p2, TPoint p3, TPoint p4) {
  const auto c = Crossing(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
  // No range check is made here, so this gives where the infinite lines meet, which is what
  // cutting wall faces needs.
  return c ? Along(p1.x, p1.y, p2.x, p2.y, c->ua) : kNoPoint;
}

TPoint TBlomaPlan::Middle(TPoint p, TPoint q) {
  // Adds half the difference, and integer division truncates toward zero, so the order of the
  // points matters: Middle of 0 and 3 is 1, but of 3 and 0 it is 2.
  return {Add32(p.x, Sub32(q.x, p.x) / 2), Add32(p.y, Sub32(q.y, p.y) / 2)};
}

}  // namespace ostralune
