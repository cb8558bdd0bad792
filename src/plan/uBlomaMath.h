#pragma once
// Integer-point geometry of the plan. Every distance, angle, rotation and
// projection the program shows goes through these, so their rounding and
// special cases are part of what the user sees.

#include <array>
#include <string>
#include <utility>

#include "plan/Arith32.h"
#include "plan/uBlomaTypes.h"

namespace ostralune {

// Rounded distance; 2147483647 when the squares leave 32 bits.
int32_t Distance(TPoint p, TPoint q);
// Angle of p->q in degrees, [0, 360), clockwise on screen from +x.
double Direction(TPoint p, TPoint q);
// Direction(p, q) and Direction(q, p) at once.
std::pair<double, double> Directions(TPoint p, TPoint q);
// p turned about c by the given degrees, clockwise on screen.
TPoint RotatePoint(TPoint p, TPoint c, double degrees);
// The same turn for several points, its sine and cosine worked out once.
class TRotation {
 public:
  explicit TRotation(double degrees);
  TPoint Apply(TPoint p, TPoint c) const {
    const double dx = static_cast<double>(p.x) - c.x;
    const double dy = static_cast<double>(p.y) - c.y;
    return {Round(c.x + cs_ * dx - sn_ * dy), Round(c.y + sn_ * dx + cs_ * dy)};
  }

 private:
  double cs_ = 1, sn_ = 0;
};
// Foot of the perpendicular from p strictly inside a-b, or kNoPoint.
TPoint ProjectOnSegment(TPoint p, TPoint a, TPoint b);
// Distance from p to that foot, or -1.
int32_t DistanceToSegment(TPoint p, TPoint a, TPoint b);
// Corners c0, c1, c2, c3 of p1-p2 widened to a thickness; c0-c1 on the left.
std::array<TPoint, 4> ThickSegment(TPoint p1, TPoint p2, int32_t thickness);
// The same, given Direction(p1, p2).
std::array<TPoint, 4> ThickSegment(TPoint p1, TPoint p2, int32_t thickness, double direction);

// "(3),7,25,7": count in brackets, then each entry after a comma.
std::string ListToText(const TIndexList& list);
// Comma-separated integers; a piece that is not an integer reads as 0.
TIndexList TextToList(const std::string& text);
// Corner numbers of a or b, each once, ascending.
TIndexList ListUnion(const TIndexList& a, const TIndexList& b);
TIndexList ListAppend(TIndexList list, int32_t v);

// The integer syntax of plan texts: optional blanks, optional sign, then
// decimal digits, or hexadecimal digits after "$", "x" or "0x".
bool TryParseInt(const std::string& text, int32_t& value);
int32_t ParseIntDef(const std::string& text, int32_t def);

}  // namespace ostralune
