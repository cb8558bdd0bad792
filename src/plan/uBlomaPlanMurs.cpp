// Corners and walls: adding, cutting at crossings, the cleanup that brings a
// plan back to its canonical form, deleting, lengths and recentring.

#include <cmath>

#include "plan/Arith32.h"
#include "plan/Capacity.h"
#include "plan/IndexMurs.h"
#include "plan/uBlomaMath.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {

// Each count is checked as it will stand just before the last of the additions, the same form
// AddCorner uses for one. Example: with 3998 corners, 2 more pass the check as 3999, but 3 more
// test 4000.
void TBlomaPlan::RequireRoom(int32_t corners, int32_t walls) const {
  if (corners > 0) ostralune::RequireRoom(CornerCount + corners - 1, kMaxCorners, "4000 coins");
  if (walls > 0) ostralune::RequireRoom(WallCount + walls - 1, kMaxWalls, "2000 murs");
}

// Existing corners and walls are indexed first, so lookups while reading see the whole plan. The
// plan only borrows the pointer, and the destructor clears it before the index is freed.
TAjoutsIndexes::TAjoutsIndexes(TBlomaPlan& plan) : plan_(plan), index_(std::make_unique<TIndexMurs>()) {
  for (int32_t c = 1; c <= plan.CornerCount; ++c) index_->AjouterCoin(c, plan.Corner(c));
  for (int32_t w = 1; w <= plan.WallCount; ++w) index_->AjouterMur(w, plan.PointA(w), plan.PointB(w));
  plan.index_ = index_.get();
}

TAjoutsIndexes::~TAjoutsIndexes() { plan_.index_ = nullptr; }

int32_t TBlomaPlan::FindOrAddCorner(TPoint p) {
  if (index_) {
    // CoinEn gives 0 when no corner is there. Without an index, the scan returns the
    // lowest-numbered corner at exactly p.
    if (const int32_t c = index_->CoinEn(p)) return c;
  } else {
    for (int32_t c = 1; c <= CornerCount; ++c)
      if (Corner(c) == p) return c;
  }
  return AddCorner(p);
}

int32_t TBlomaPlan::AddCorner(TPoint p) {
  ostralune::RequireRoom(CornerCount, kMaxCorners, "4000 coins");
  Corner(++CornerCount) = p;
  if (index_) index_->AjouterCoin(CornerCount, p);
  return CornerCount;
}

int32_t TBlomaPlan::AddWall(TPoint p1, TPoint p2) { return AppendWall(p1, p2, DefaultThickness); }

int32_t TBlomaPlan::AppendWall(TPoint p1, TPoint p2, int32_t epais) {
  // The wall slot is checked before either corner is looked up, so a full wall table throws before
  // any corner is added.
  ostralune::RequireRoom(WallCount, kMaxWalls, "2000 murs");
  const int32_t a = FindOrAddCorner(p1);
  const int32_t b = FindOrAddCorner(p2);
  const int32_t n = AddWallRecord(a, b, epais);
  SplitCrossingWalls(n);
  return n;
}

int32_t TBlomaPlan::AddWallRecord(int32_t cornerA, int32_t cornerB, int32_t epais) {
  ostralune::RequireRoom(WallCount, kMaxWalls, "2000 murs");
  Wall(++WallCount) = TMur{.cornerA = cornerA, .cornerB = cornerB, .epais = epais};
  if (index_) index_->AjouterMur(WallCount, Corner(cornerA), Corner(cornerB));
  return WallCount;
}

// Moves end A of `wall` to the crossing x, and adds the part between x and
// the old end A as a new wall of the same thickness. The wall keeps its
// record, its end B and its openings.
void TBlomaPlan::CutWallAt(int32_t wall, TPoint x, int32_t& corner) {
  // The corner is passed by reference, so when SplitCrossingWalls cuts both walls, the second cut
  // reuses the corner made by the first and both walls share it.
  if (corner == 0) corner = FindOrAddCorner(x);
  TMur& m = Wall(wall);
  // Nothing to cut when the crossing already is end A.
  if (corner == m.cornerA) return;
  // The piece needs a wall slot: make sure of it before the wall is cut, so
  // a full table never loses the cut-off part.
  ostralune::RequireRoom(WallCount, kMaxWalls, "2000 murs");
  const TPoint oldA = Corner(m.cornerA);
  m.cornerA = corner;
  // The piece goes through AppendWall, so it is itself cut against the walls it crosses.
  AppendWall(x, oldA, m.epais);
}

void TBlomaPlan::SplitCrossingWalls(int32_t w) {
  const TPoint pa = PointA(w);
  const TPoint pb = PointB(w);
  // The count is taken before cutting, so pieces appended during the scan are not scanned here;
  // each was already cut by its own AppendWall.
  const int32_t n = WallCount;
  const auto couper = [&](int32_t i) {
    const TPoint x = WallIntersection(i, w);
    // A crossing is used only when both its coordinates are 0 or more.
    if (!(x.x > -1 && x.y > -1)) return;
    const TPoint qa = PointA(i);
    const TPoint qb = PointB(i);
    int32_t corner = 0;
    // Later tests use the shortened w, while pa and pb keep its ends from before the scan.
    if (x != pa && x != pb) CutWallAt(w, x, corner);
    if (x != qa && x != qb) CutWallAt(i, x, corner);
  };
  // The walls that may cross it, in wall order: the others cross nothing.
  if (const auto pres = index_ ? index_->MursPres(pa, pb, n) : std::nullopt) {
    for (int32_t i : *pres) couper(i);
  } else {
    for (int32_t i = 1; i <= n; ++i) couper(i);
  }
}

void TBlomaPlan::RemoveDegenerateWalls() {
  // i is not advanced after a deletion, because DeleteWall moves the last wall into slot i.
  for (int32_t i = 1; i <= WallCount;) {
    if (Distance(PointA(i), PointB(i)) < kShortestWall)
      DeleteWall(i);
    else
      ++i;
  }
  for (int32_t j = 1; j <= WallCount; ++j) {
    for (int32_t k = j; k <= WallCount;) {
      const bool duplicate = k != j && ((PointA(j) == PointA(k) && PointB(j) == PointB(k)) ||
                                        (PointA(j) == PointB(k) && PointB(j) == PointA(k)) || PointA(j) == PointB(j));
      // Wall j, not k, is deleted, and the last wall then moves into slot j. The inner scan goes
      // on from the current k against that new wall j.
      if (duplicate)
        DeleteWall(j);
      else
        ++k;
    }
  }
}

void TBlomaPlan::MergeCorners() {
  for (int32_t i = 1; i <= CornerCount; ++i) {
    // Walls on corner j are moved to corner i, then j is removed and the last corner takes slot j,
    // so j is tested again.
    for (int32_t j = i; j <= CornerCount;) {
      if (j != i && Corner(i) == Corner(j))
        ReplaceCorner(i, j);
      else
        ++j;
    }
  }
  // Corners left with no wall are dropped.
  for (int32_t j = 1; j <= CornerCount;) {
    if (CornerWalls(j).Empty())
      RemoveCorner(j);
    else
      ++j;
  }
}

void TBlomaPlan::RemoveCorner(int32_t c) {
  // The last corner moves into slot c, and walls naming it are renumbered. Walls naming c itself
  // are not changed: ReplaceCorner reassigns them first, and MergeCorners removes only corners
  // without walls.
  if (c < CornerCount) {
    for (int32_t w = 1; w <= WallCount; ++w) {
      TMur& m = Wall(w);
      if (m.cornerA == CornerCount) m.cornerA = c;
      if (m.cornerB == CornerCount) m.cornerB = c;
    }
    Corner(c) = Corner(CornerCount);
  }
  --CornerCount;
  if (SelIndex == c && SelKind == selCorner) SelIndex = 0;
}

void TBlomaPlan::ReplaceCorner(int32_t keep, int32_t drop) {
  for (int32_t w = 1; w <= WallCount; ++w) {
    TMur& m = Wall(w);
    if (m.cornerA == drop) m.cornerA = keep;
    if (m.cornerB == drop) m.cornerB = keep;
  }
  RemoveCorner(drop);
}

void TBlomaPlan::DeleteWall(int32_t w) {
  // n is not advanced after a deletion, so the entry now at n is tested too.
  for (int32_t n = 1; n <= OpeningCount;) {
    if (Opening(n).imur == w)
      DeleteOpening(n);
    else
      ++n;
  }
  // Only the ends and thickness of the last wall are copied into slot w; its outline and joint
  // flags come from the next geometry pass. Openings on the last wall are renumbered to w.
  if (w < WallCount) {
    const TMur& last = Wall(WallCount);
    TMur& m = Wall(w);
    m.cornerA = last.cornerA;
    m.cornerB = last.cornerB;
    m.epais = last.epais;
    for (int32_t n = 1; n <= OpeningCount; ++n)
      if (Opening(n).imur == WallCount) Opening(n).imur = w;
  }
  --WallCount;
  if (SelIndex == w && SelKind == selWall) SelIndex = 0;
}

TIndexList TBlomaPlan::CornerWalls(int32_t c) const {
  TIndexList list;
  for (int32_t w = 1; w <= WallCount; ++w) {
    const TMur& m = Wall(w);
    // A wall with both ends at c is listed twice.
    if (m.cornerA == c) list.Append(w);
    if (m.cornerB == c) list.Append(w);
  }
  return list;
}

TIndexList TBlomaPlan::CornerNeighbours(int32_t c) const {
  TIndexList list;
  for (int32_t w = 1; w <= WallCount; ++w) {
    const TMur& m = Wall(w);
    if (m.cornerA == c) list.Append(m.cornerB);
    if (m.cornerB == c) list.Append(m.cornerA);
  }
  return list;
}

int32_t TBlomaPlan::WallLength(int32_t w) const {
  const TPoint a = PointA(w);
  const TPoint b = PointB(w);
  const int32_t dx = Sub32(b.x, a.x);
  const int32_t dy = Sub32(b.y, a.y);
  // The squares are checked 32-bit arithmetic, so a too-long wall throws instead of giving
  // Distance's 2147483647. Example: dx 3000 and dy 4000 give 5000.
  return Round(std::sqrt(static_cast<double>(Add32(Mul32(dx, dx), Mul32(dy, dy)))));
}

void TBlomaPlan::SetWallLength(int32_t w, int32_t length, TWallEnd fixedEnd) {
  const TMur& m = Wall(w);
  const int32_t fixed = fixedEnd == TWallEnd::A ? m.cornerA : m.cornerB;
  const int32_t moved = fixedEnd == TWallEnd::A ? m.cornerB : m.cornerA;
  const TPoint f = Corner(fixed);
  const double theta = Direction(f, Corner(moved));
  // The point length to +x of the fixed corner is turned by the wall's direction, so the moved
  // corner stays on the same ray. Example: fixed (0,0), other (0,500), direction 90, length 300
  // moves it to (0,300).
  Corner(moved) = RotatePoint({Add32(f.x, length), f.y}, f, theta);
}

TPoint TBlomaPlan::WallIntersection(int32_t i, int32_t w) const {
  const TPoint a1 = PointA(i), b1 = PointB(i), a2 = PointA(w), b2 = PointB(w);
  // ua is measured along wall i, so the point returned lies on i.
  return SegmentIntersection(a1.x, a1.y, b1.x, b1.y, a2.x, a2.y, b2.x, b2.y);
}

TPoint TBlomaPlan::Recentre() {
  if (CornerCount == 0) return {0, 0};
  const TRect r = Bounds();
  // Example: leftmost corner at 1200 gives dx 3800.
  const int32_t dx = Sub32(5000, r.left);
  const int32_t dy = Sub32(5000, r.top);
  auto shift = [&](TPoint& p) { p = {Add32(p.x, dx), Add32(p.y, dy)}; };
  for (int32_t c = 1; c <= CornerCount; ++c) shift(Corner(c));
  for (int32_t k = 1; k <= ObjectCount; ++k) {
    TObjet& o = Object(k);
    o.x = Add32(o.x, dx);
    o.y = Add32(o.y, dy);
  }
  // Numbering starts at 5 because wall w owns 4w+1 to 4w+4, and wall 1 starts there.
  for (int32_t p = 5; p <= 4 * WallCount + 4; ++p) shift(OutlinePoint(p));
  // Guides at 0 or below, and a measure whose start x is -1 or below, are left unmoved.
  if (GuideX > 0) GuideX = Add32(GuideX, dx);
  if (GuideY > 0) GuideY = Add32(GuideY, dy);
  if (MeasureStart.x > -1) {
    shift(MeasureStart);
    shift(MeasureEnd);
  }
  // Move the view by as much, so the plan stays put on screen.
  x0 = Add32(x0, Round(-static_cast<double>(dx) * zx));
  // Example: dx 3800 at zoom 0.05 moves x0 by -190.
  y0 = Add32(y0, Round(-static_cast<double>(dy) * zy));
  return {dx, dy};
}

TRect TBlomaPlan::Bounds() const {
  // With no corners, the extremes stay as set, so left is greater than right.
  TRect r{2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1};
  for (int32_t c = 1; c <= CornerCount; ++c) {
    const TPoint p = Corner(c);
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

}  // namespace ostralune
