// The render pass, the text primitives and the overlays drawn by the pass
// itself: guides, measurement, corner handle, problem marks and scale bar.

#include "render/uBlomaDraw.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "plan/Arith32.h"
#include "plan/uBlomaMath.h"

namespace ostralune {

namespace {

// Problems are corners, or a selected corner and a wall, closer than this.
constexpr int32_t kTropProche = 250;

// The pass's surface for the length of one DrawPlan, whatever happens in it.
class PassScope {
 public:
  PassScope(TGraphics2D*& slot, TGraphics2D& graphics) : slot_(slot) { slot_ = &graphics; }
  ~PassScope() { slot_ = nullptr; }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

 private:
  TGraphics2D*& slot_;
};

}  // namespace

TStatus TBlomaDraw::Check(TStatus status) {
  if (status != TStatus::Ok) lastStatus_ = status;
  return status;
}

TPath TBlomaDraw::ViewPath(std::span<const TPoint> points) const {
  TPath path;
  path.reserve(points.size());
  for (TPoint p : points) {
    const TPoint s = plan_.ScreenPoint(p);
    path.push_back({s.x, s.y});
  }
  return path;
}

// Whether the view box of the points, widened by a margin for what is drawn
// round them (labels, door swings, shutters), meets the view.
bool TBlomaDraw::OnView(std::span<const TPoint> points, int marginPixels) const {
  int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  for (TPoint p : points) {
    const TPoint s = plan_.ScreenPoint(p);
    left = std::min<int64_t>(left, s.x);
    top = std::min<int64_t>(top, s.y);
    right = std::max<int64_t>(right, s.x);
    bottom = std::max<int64_t>(bottom, s.y);
  }
  return right + marginPixels >= 0 && bottom + marginPixels >= 0 && left - marginPixels <= plan_.ViewWidth &&
         top - marginPixels <= plan_.ViewHeight;
}

// Face labels lie 120 mm outside the faces; a glyph is never wider than its
// size.
bool TBlomaDraw::WallOnView(int32_t w) const {
  const int labelSize = Round(200 * plan_.zx);
  return OnView(plan_.Wall(w).outline, Round(120 * plan_.zx) + 8 * labelSize + 4);
}

// Leaves and swings reach a width out of the wall, shutters a width and
// 120 mm beyond the jambs.
bool TBlomaDraw::OpeningOnView(int32_t o) const {
  const TTrou& t = plan_.Opening(o);
  const double reach =
      std::abs(static_cast<double>(t.large)) + std::abs(static_cast<double>(plan_.Wall(t.imur).epais)) + 150;
  return OnView(plan_.OpeningRectangle(o), static_cast<int>(std::min(reach * plan_.zx, 1e6)) + 4);
}

bool TBlomaDraw::ObjectOnView(int32_t k) const {
  const TObjet& o = plan_.Object(k);
  const int nameReach =
      plan_.ShowObjectNames ? Round(200 * plan_.zx) * static_cast<int>(std::min<size_t>(o.nom.size(), 10000)) : 0;
  return OnView(plan_.ObjectCorners(k), nameReach + 4);
}

void TBlomaDraw::DrawPlan(TGraphics2D& graphics) {
  plan_.UpdateGeometry();
  PassScope scope(graphics_, graphics);
  Check(G().SetAntiAlias(true));
  Check(G().FillRectangleI(TBrush::Solid(kBlanc), 0, 0, plan_.ViewWidth, plan_.ViewHeight));
  if (plan_.ShowRooms) DrawRooms();
  // What lies wholly outside the view is not drawn: the picture is the
  // same, and a large plan seen in part costs what that part costs.
  for (int32_t w = 1; w <= plan_.WallCount; ++w)
    if (WallOnView(w)) DrawWall(w);
  for (int32_t o = 1; o <= plan_.OpeningCount; ++o)
    if (OpeningOnView(o)) DrawOpening(o);
  if (plan_.ShowObjects)
    for (int32_t k = 1; k <= plan_.ObjectCount; ++k)
      if (ObjectOnView(k)) DrawObject(k);
  // A selection left pointing past its table (the last element moved away)
  // shows nothing.
  if (const int32_t w = plan_.Selected(selWall); plan_.HasWall(w)) DrawWallEnds(w);

  const TPen guide{kVertGuide, 1};
  if (plan_.GuideX >= 0) {
    const int32_t x = plan_.ScreenX(plan_.GuideX);
    Check(G().DrawLineI(guide, x, 0, x, plan_.ViewHeight));
  }
  if (plan_.GuideY >= 0) {
    const int32_t y = plan_.ScreenY(plan_.GuideY);
    Check(G().DrawLineI(guide, 0, y, plan_.ViewWidth, y));
  }
  DrawMeasure();
  if (const int32_t c = plan_.Selected(selCorner); plan_.HasCorner(c)) {
    const TPoint s = plan_.ScreenPoint(plan_.Corner(c));
    const int32_t h = plan_.HandleSize;
    Check(G().FillRectangleI(TBrush::Solid(kVertSelection), s.x - h, s.y - h, 2 * h, 2 * h));
  }
  if (plan_.ShowProblems) DrawProblems();
  DrawScaleBar();
}

void TBlomaDraw::DrawLabel(const std::string& text, int size, TArgb colour, float left, float top) {
  const TFont font{size};
  TRectF box;
  if (Check(G().MeasureString(text, font, left, top, box)) != TStatus::Ok) return;
  Check(G().DrawString(text, font, {left, top, box.width, box.height}, colour));
}

void TBlomaDraw::DrawCentredLabel(const std::string& text, int size, TArgb background, TArgb colour, float cx,
                                  float cy) {
  const TFont font{size};
  TRectF box;
  if (Check(G().MeasureString(text, font, cx, cy, box)) != TStatus::Ok) return;
  const TRectF layout{cx - box.width / 2, cy - box.height / 2, box.width, box.height};
  // White, which is also -1, asks for no box at all.
  if (background != kBlanc)
    Check(G().FillRectangle(TBrush::Solid(background), layout.x, layout.y, layout.width, layout.height));
  Check(G().DrawString(text, font, layout, colour));
}

void TBlomaDraw::DrawRotatedLabel(const std::string& text, int size, TArgb background, TArgb colour, float angle,
                                  float cx, float cy) {
  const TFont font{size};
  TRectF box;
  if (Check(G().MeasureString(text, font, cx, cy, box)) != TStatus::Ok) return;
  Check(G().TranslateWorldTransform(cx, cy));
  Check(G().RotateWorldTransform(angle));
  const TRectF layout{-box.width / 2, -box.height / 2, box.width, box.height};
  if (background != kBlanc)
    Check(G().FillRectangle(TBrush::Solid(background), layout.x, layout.y, layout.width, layout.height));
  Check(G().DrawString(text, font, layout, colour));
  Check(G().ResetWorldTransform());
}

void TBlomaDraw::DrawMeasure() {
  if (plan_.MeasureStart.x < 0 || plan_.MeasureEnd.x < 0) return;
  const TPoint a = plan_.ScreenPoint(plan_.MeasureStart);
  const TPoint b = plan_.ScreenPoint(plan_.MeasureEnd);
  Check(G().DrawLineI(TPen{kRouge, 1}, a.x, a.y, b.x, b.y));
  DrawCentredLabel(TBlomaPlan::LengthText(Distance(plan_.MeasureStart, plan_.MeasureEnd)), Round(200 * plan_.zx),
                   kRoseMesure, kRouge, static_cast<float>(a.x + (b.x - a.x) / 2),
                   static_cast<float>(a.y + (b.y - a.y) / 2));
}

// Every pair of distinct corners i < j closer than 250 mm marks both, in the
// order of that double loop. Only corners in neighbouring 250 mm cells can be
// that close, so the pairs are found through a grid instead of comparing
// every corner with every other.
void TBlomaDraw::DrawCornerPairMarks() {
  const int32_t n = plan_.CornerCount;
  auto cellOf = [&](int32_t c) {
    const TPoint p = plan_.Corner(c);
    return std::pair<int64_t, int64_t>{static_cast<int64_t>(std::floor(p.x / double{kTropProche})),
                                       static_cast<int64_t>(std::floor(p.y / double{kTropProche}))};
  };
  std::vector<std::pair<std::pair<int64_t, int64_t>, int32_t>> cells;
  cells.reserve(static_cast<size_t>(n));
  for (int32_t c = 1; c <= n; ++c) cells.push_back({cellOf(c), c});
  std::sort(cells.begin(), cells.end());

  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (int32_t i = 1; i <= n; ++i) {
    const auto [cx, cy] = cellOf(i);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const std::pair<int64_t, int64_t> cell{cx + dx, cy + dy};
        auto it = std::lower_bound(cells.begin(), cells.end(), std::make_pair(cell, int32_t{0}));
        for (; it != cells.end() && it->first == cell; ++it) {
          const int32_t j = it->second;
          if (j <= i) continue;
          const int32_t d = Distance(plan_.Corner(i), plan_.Corner(j));
          if (d > 0 && d < kTropProche) pairs.emplace_back(i, j);
        }
      }
  }
  std::sort(pairs.begin(), pairs.end());

  const TBrush red = TBrush::Solid(kRouge);
  auto mark = [&](TPoint p) {
    const TPoint s = plan_.ScreenPoint(p);
    Check(G().FillRectangleI(red, s.x - 2, s.y - 2, 4, 4));
  };
  for (const auto& [i, j] : pairs) {
    mark(plan_.Corner(i));
    mark(plan_.Corner(j));
  }
}

void TBlomaDraw::DrawProblems() {
  DrawCornerPairMarks();
  const int32_t c = plan_.Selected(selCorner);
  if (!plan_.HasCorner(c)) return;
  const TPoint corner = plan_.Corner(c);
  const TBrush red = TBrush::Solid(kRouge);
  for (int32_t w = 1; w <= plan_.WallCount; ++w) {
    const int32_t e = DistanceToSegment(corner, plan_.PointA(w), plan_.PointB(w));
    if (e > 0 && e < kTropProche) {
      const TPoint s = plan_.ScreenPoint(ProjectOnSegment(corner, plan_.PointA(w), plan_.PointB(w)));
      Check(G().FillRectangleI(red, s.x - 2, s.y - 2, 4, 4));
    }
  }
}

void TBlomaDraw::DrawScaleBar() {
  const TPen pen{kNoir, 1};
  const auto h = static_cast<float>(plan_.ViewHeight);
  // One metre at the current zoom.
  const auto end = static_cast<float>(Round(1000 * plan_.zx + 10));
  Check(G().DrawLine(pen, 10, h - 10, end, h - 10));
  Check(G().DrawLine(pen, 10, h - 10, 10, h - 15));
  Check(G().DrawLine(pen, end, h - 10, end, h - 15));
  DrawLabel("1 m", 12, kNoir, static_cast<float>(Round(1000 * plan_.zx + 15)), h - 20);
}

}  // namespace ostralune
