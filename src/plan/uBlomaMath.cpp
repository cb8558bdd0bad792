/*
 * Supplies the plan's integer geometry and text helpers: distances, angles in degrees, rotation, a
 * point's foot on a segment, the four corners of a thick segment, index lists to and from text,
 * and integer parsing. Integer steps go through the checked 32-bit operations, so an overflow
 * throws, except in Distance, which turns it into the largest value. Angles run from 0 up to but
 * not including 360, measured from the x axis.
 */
#include "plan/uBlomaMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "plan/Arith32.h"

namespace ostralune {

// The squared length must fit in 32 bits. For example, (0,0) to (3,4) gives 25 and then 5, but an
// axis difference of 46341 already overflows when squared and saturates.
int32_t Distance(TPoint p, TPoint q) {
  try {
    const int32_t dx = Sub32(q.x, p.x);
    const int32_t dy = Sub32(q.y, p.y);
    return Round(std::sqrt(static_cast<double>(Add32(Mul32(dx, dx), Mul32(dy, dy)))));
  } catch (const std::overflow_error&) {
    // Points that far apart simply read as very far apart.
    return 2147483647;
  }
}

namespace {

// The angle of a vector of these sides, from the acute angle it makes with
// the x axis.
double FromAcute(double dx, double dy, double a) {
  // A vertical or null vector is settled before the acute angle is used; the zero vector reads as
  // 0.
  if (dx == 0) return dy > 0 ? 90.0 : (dy < 0 ? 270.0 : 0.0);
  if (dy == 0) return dx > 0 ? 0.0 : 180.0;
  double r;
  // Each quadrant maps the acute angle differently: dx = -1, dy = 1 gives 180 - 45 = 135, and dx =
  // 1, dy = -1 gives 360 - 45 = 315.
  if (dx > 0 && dy > 0)
    r = a;
  else if (dx < 0 && dy > 0)
    r = 180.0 - a;
  else if (dx < 0)
    r = 180.0 + a;
  else
    r = 360.0 - a;
  // A tiny acute angle in the last quadrant can give 360, which is folded back to 0.
  return r >= 360.0 ? 0.0 : r;
}

double Acute(double dx, double dy) {
  // The atan of |dy|/|dx| in degrees, always between 0 and 90.
  return dx == 0 || dy == 0 ? 0.0 : std::atan(std::fabs(dy) / std::fabs(dx)) * 180.0 / std::numbers::pi;
}

}  // namespace

double Direction(TPoint p, TPoint q) {
  const double dx = static_cast<double>(q.x) - p.x;
  const double dy = static_cast<double>(q.y) - p.y;
  return FromAcute(dx, dy, Acute(dx, dy));
}

std::pair<double, double> Directions(TPoint p, TPoint q) {
  const double dx = static_cast<double>(q.x) - p.x;
  const double dy = static_cast<double>(q.y) - p.y;
  const double a = Acute(dx, dy);
  // The reverse vector reuses the same acute angle, so the two results always differ by 180: (1,1)
  // gives 45 and 225.
  return {FromAcute(dx, dy, a), FromAcute(-dx, -dy, a)};
}

TRotation::TRotation(double degrees) {
  // Cosine and sine are computed once, for Apply to reuse on every point.
  const double e = degrees * std::numbers::pi / 180.0;
  cs_ = std::cos(e);
  sn_ = std::sin(e);
}

TPoint RotatePoint(TPoint p, TPoint c, double degrees) { return TRotation(degrees).Apply(p, c); }

namespace {

// The foot strictly inside a-b, if any. The dot product is 32-bit; the
// rounded length squared is not, so t is slightly off for segments of
// fractional length.
std::optional<TPoint> Foot(TPoint p, TPoint a, TPoint b) {
  // A segment of zero length has no foot.
  const int32_t len = Distance(a, b);
  if (len == 0) return std::nullopt;
  const int32_t dot = Add32(Mul32(Sub32(p.x, a.x), Sub32(b.x, a.x)), Mul32(Sub32(p.y, a.y), Sub32(b.y, a.y)));
  // t is the foot's fraction of the way from a to b.
  const double t = dot / (static_cast<double>(len) * len);
  // A foot at either end or beyond it gives nothing.
  if (t <= 0 || t >= 1) return std::nullopt;
  return TPoint{Round(a.x + t * (static_cast<double>(b.x) - a.x)), Round(a.y + t * (static_cast<double>(b.y) - a.y))};
}

}  // namespace

// Gives kNoPoint when the foot is not strictly inside the segment.
TPoint ProjectOnSegment(TPoint p, TPoint a, TPoint b) { return Foot(p, a, b).value_or(kNoPoint); }

int32_t DistanceToSegment(TPoint p, TPoint a, TPoint b) {
  const auto foot = Foot(p, a, b);
  // -1 marks a point whose foot is not strictly inside the segment.
  return foot ? Distance(p, *foot) : -1;
}

std::array<TPoint, 4> ThickSegment(TPoint p1, TPoint p2, int32_t thickness) {
  return ThickSegment(p1, p2, thickness, Direction(p1, p2));
}

std::array<TPoint, 4> ThickSegment(TPoint p1, TPoint p2, int32_t thickness, double direction) {
  const TRotation turn(direction);
  // Each long side sits half the thickness off the centre line, truncated: thickness 5 offsets by
  // 2 each way.
  const int32_t h = thickness / 2;
  // The four points go round the band in order: p1's low side, p2's low side, p2's high side, then
  // p1's high side. Each is turned about its own end by the direction.
  return {turn.Apply({p1.x, Sub32(p1.y, h)}, p1), turn.Apply({p2.x, Sub32(p2.y, h)}, p2),
          turn.Apply({p2.x, Add32(p2.y, h)}, p2), turn.Apply({p1.x, Add32(p1.y, h)}, p1)};
}

std::string ListToText(const TIndexList& list) {
  // The count comes first, in brackets: a list of 3 and 7 gives "(2),3,7".
  std::string s = "(" + std::to_string(list.Count()) + ")";
  for (int32_t v : list.Items()) {
    s += ',';
    s += std::to_string(v);
  }
  return s;
}

TIndexList TextToList(const std::string& text) {
  TIndexList list;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    // Every piece, even an empty one between two commas, adds an item, and unreadable text adds 0;
    // an empty text gives one 0.
    list.Append(ParseIntDef(text.substr(start, end - start), 0));
    // The piece after the last comma is parsed before returning, so n commas give n + 1 items.
    if (comma == std::string::npos) return list;
    start = comma + 1;
  }
}

// The result is sorted with repeats removed, whatever the order or repeats of the inputs.
TIndexList ListUnion(const TIndexList& a, const TIndexList& b) {
  std::vector<int32_t> all(a.Items().begin(), a.Items().end());
  all.insert(all.end(), b.Items().begin(), b.Items().end());
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  TIndexList result;
  for (int32_t v : all) result.Append(v);
  return result;
}

// The list is taken by value, so the caller's argument keeps its items.
TIndexList ListAppend(TIndexList list, int32_t v) {
  list.Append(v);
  return list;
}

bool TryParseInt(const std::string& text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // At most one sign, and it must come before any prefix.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  // Hexadecimal is marked by $, x or X, or 0x or 0X.
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A text with no digits after the sign and prefix is refused, as is an empty one.
  if (i == text.size()) return false;
  // Hexadecimal spells the 32 bits themselves ($FFFFFFFF is -1); decimal
  // must stay within the signed range.
  const int64_t limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    // The limit is checked after every digit, so the 64-bit value never runs away. In decimal,
    // "2147483648" is refused but "-2147483648" is accepted.
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return false;
  }
  const int64_t v = negative ? -magnitude : magnitude;
  // Negating and then casting through unsigned wraps the value into 32 bits: -$1 gives -1, and
  // -$FFFFFFFF gives 1.
  value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
  return true;
}

int32_t ParseIntDef(const std::string& text, int32_t def) {
  int32_t v;
  // Gives def for any text TryParseInt refuses; v is not read then.
  return TryParseInt(text, v) ? v : def;
}

}  // namespace ostralune
