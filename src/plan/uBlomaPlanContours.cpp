// Wall outlines: each wall's two faces, cut where walls meet so that joints
// are clean, and the four outline points that room detection walks on.

#include <numeric>
#include <optional>
#include <tuple>

#include "plan/uBlomaMath.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {

namespace {

struct Neighbour {
  int32_t wall = 0;
  double angle = 0;
  bool leaves = false;  // the neighbour leaves the joint (its end A is there)
};

using Face = std::optional<std::array<TPoint, 2>>;

// Wall numbers 1 to count, for the scans that try every wall. Not
// std::views::iota: clang 14 cannot compile it over libstdc++ 12.
struct AllWalls {
  struct Iterator {
    int32_t w;
    int32_t operator*() const { return w; }
    Iterator& operator++() {
      ++w;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return w != other.w; }
  };
  int32_t count;
  Iterator begin() const { return {1}; }
  Iterator end() const { return {count + 1}; }
};

// Moves one corner to where its face line meets another wall's face line;
// parallel lines, or a plan too far out for 32-bit arithmetic, leave it as
// it was.
void CutCorner(TPoint& corner, TPoint faceFrom, TPoint faceTo, const Face& other) {
  if (!other) return;
  try {
    const TPoint x = TBlomaPlan::LineIntersection(faceFrom, faceTo, (*other)[0], (*other)[1]);
    if (x != kNoPoint) corner = x;
  } catch (const std::overflow_error&) {
  }
}

}  // namespace

std::array<TPoint, 4> TBlomaPlan::WallRectangle(int32_t w) const {
  return ThickSegment(PointA(w), PointB(w), Wall(w).epais);
}

// Face 1 (r0-r1) or face 2 (r2-r3) of a wall's plain rectangle; nothing when
// the rectangle leaves 32-bit arithmetic.
std::optional<std::array<TPoint, 2>> TBlomaPlan::NearFace(int32_t wall, bool firstFace) const {
  std::optional<std::array<TPoint, 4>> r;
  if (measures_) {
    r = (*measures_)[static_cast<size_t>(wall)].rectangle;
  } else {
    try {
      r = WallRectangle(wall);
    } catch (const std::overflow_error&) {
    }
  }
  if (!r) return std::nullopt;
  return firstFace ? std::array<TPoint, 2>{(*r)[0], (*r)[1]} : std::array<TPoint, 2>{(*r)[2], (*r)[3]};
}

double TBlomaPlan::DirectionFrom(int32_t w, TWallEnd end) const {
  if (measures_) {
    const WallMeasures& m = (*measures_)[static_cast<size_t>(w)];
    return end == TWallEnd::A ? m.fromA : m.fromB;
  }
  return end == TWallEnd::A ? Direction(PointA(w), PointB(w)) : Direction(PointB(w), PointA(w));
}

template <typename Candidates>
bool TBlomaPlan::JoinWithNeighbours(std::array<TPoint, 4>& k, int32_t w, TWallEnd end, const Candidates& walls) const {
  const TMur& m = Wall(w);
  const int32_t joint = end == TWallEnd::A ? m.cornerA : m.cornerB;
  const double theta0 = DirectionFrom(w, end);

  // Strict comparisons: of two walls at the same angle, the first met wins.
  Neighbour lowest{0, 361}, highest{0, -1}, next, previous;
  bool found = false;
  for (int32_t j : walls) {
    if (j == w) continue;
    const TMur& o = Wall(j);
    Neighbour n{j, 0, false};
    if (o.cornerB == joint)
      n.angle = DirectionFrom(j, TWallEnd::B);
    else if (o.cornerA == joint)
      n = {j, DirectionFrom(j, TWallEnd::A), true};
    else
      continue;
    found = true;
    if (n.angle < lowest.angle) lowest = n;
    if (n.angle > highest.angle) highest = n;
    if (n.angle > theta0 && (next.wall == 0 || n.angle < next.angle)) next = n;
    if (n.angle < theta0 && (previous.wall == 0 || n.angle > previous.angle)) previous = n;
  }
  if (!found) return false;
  if (next.wall == 0) next = lowest;
  if (previous.wall == 0) previous = highest;

  // Face 2 is cut by the face of `next` that looks back at this wall, face 1
  // by that of `previous`; both walls find the same meeting point.
  const auto nextFace = NearFace(next.wall, next.leaves);
  const auto previousFace = NearFace(previous.wall, !previous.leaves);
  if (end == TWallEnd::A) {
    CutCorner(k[3], k[2], k[3], nextFace);
    CutCorner(k[0], k[0], k[1], previousFace);
  } else {
    CutCorner(k[1], k[0], k[1], nextFace);
    CutCorner(k[2], k[2], k[3], previousFace);
  }
  return true;
}

bool TBlomaPlan::JoinWallEnd(std::array<TPoint, 4>& corners, int32_t w, TWallEnd end) const {
  return JoinWithNeighbours(corners, w, end, AllWalls{WallCount});
}

TBlomaPlan::CornerIndex TBlomaPlan::BuildCornerIndex() const {
  CornerIndex index;
  index.start.assign(static_cast<size_t>(CornerCount) + 2, 0);
  auto ends = [&](int32_t w, auto&& visit) {
    const TMur& m = Wall(w);
    visit(m.cornerA);
    if (m.cornerB != m.cornerA) visit(m.cornerB);
  };
  for (int32_t w = 1; w <= WallCount; ++w) ends(w, [&](int32_t c) { ++index.start[static_cast<size_t>(c) + 1]; });
  std::partial_sum(index.start.begin(), index.start.end(), index.start.begin());
  index.walls.resize(static_cast<size_t>(index.start.back()));
  std::vector<int32_t> fill(index.start.begin(), index.start.end() - 1);
  for (int32_t w = 1; w <= WallCount; ++w)
    ends(w, [&](int32_t c) { index.walls[static_cast<size_t>(fill[static_cast<size_t>(c)]++)] = w; });
  return index;
}

template <typename WallsAt>
void TBlomaPlan::BuildWallOutline(int32_t w, const WallsAt& wallsAt) {
  // A rectangle out of 32-bit arithmetic is worked out again, to fail alike.
  auto k = measures_ && (*measures_)[static_cast<size_t>(w)].rectangle ? *(*measures_)[static_cast<size_t>(w)].rectangle
                                                                       : WallRectangle(w);
  TMur& m = Wall(w);
  m.joinedA = JoinWithNeighbours(k, w, TWallEnd::A, wallsAt(m.cornerA));
  m.joinedB = JoinWithNeighbours(k, w, TWallEnd::B, wallsAt(m.cornerB));
  m.outline = {PointA(w), k[0], k[1], PointB(w), k[2], k[3]};
  for (size_t i = 0; i < 4; ++i) OutlinePoints[4 * static_cast<size_t>(w) + 1 + i] = k[i];
}

void TBlomaPlan::ComputeWallOutline(int32_t w) {
  BuildWallOutline(w, [this](int32_t) { return AllWalls{WallCount}; });
}

TBlomaPlan::WallMeasures TBlomaPlan::MeasureWall(int32_t w) const {
  WallMeasures m;
  std::tie(m.fromA, m.fromB) = Directions(PointA(w), PointB(w));
  try {
    m.rectangle = ThickSegment(PointA(w), PointB(w), Wall(w).epais, m.fromA);
  } catch (const std::overflow_error&) {
  }
  return m;
}

void TBlomaPlan::BuildOutlines(const CornerIndex& index, const std::vector<WallMeasures>& measures,
                               std::span<const int32_t> walls) {
  // For this pass only, during which no corner moves, however it ends.
  struct Measured {
    TBlomaPlan& plan;
    ~Measured() { plan.measures_ = nullptr; }
  } const measured{*this};
  measures_ = &measures;
  for (int32_t w : walls) BuildWallOutline(w, [&](int32_t c) { return index.Of(c); });
}

// UpdateGeometry takes the walls at each joint from an index built once per
// pass instead of scanning every wall: the index keeps wall order, so ties
// resolve exactly as the scan does, and the pass stays near-linear.
void TBlomaPlan::UpdateGeometry() {
  const CornerIndex index = BuildCornerIndex();
  std::vector<WallMeasures> measures;
  measures.reserve(static_cast<size_t>(WallCount) + 1);
  measures.emplace_back();
  std::vector<int32_t> walls(static_cast<size_t>(WallCount));
  for (int32_t w = 1; w <= WallCount; ++w) {
    measures.push_back(MeasureWall(w));
    walls[static_cast<size_t>(w) - 1] = w;
  }
  BuildOutlines(index, measures, walls);
  if (ShowRooms) DetectRooms();
}

}  // namespace ostralune
