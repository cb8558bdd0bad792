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

void TBlomaDraw::DrawPlan(TGraphics2D& graphics, TEtenduesPasse* drawn) {
  plan_.UpdateGeometry();
  PassScope scope(graphics_, graphics);
  TEtenduesPasse own;
  TEtenduesPasse& extents = drawn ? *drawn : own;
  extents.valide = false;
  Measure(extents);
  extents.paires = plan_.ShowProblems ? CornerPairs() : std::vector<TPaireCoins>{};
  const std::vector<TPoint> marks = ProblemMarks(extents.paires);
  extents.surcouches = OverlayRects(marks);
  Check(G().SetAntiAlias(true));
  Check(G().FillRectangleI(TBrush::Solid(kBlanc), 0, 0, plan_.ViewWidth, plan_.ViewHeight));
  // What lies wholly outside the view is not drawn: the picture is the
  // same, and a large plan seen in part costs what that part costs.
  const TRectI view = ViewRect();
  PaintWithin({&view, 1}, extents, marks);
  extents.valide = true;
}

void TBlomaDraw::PaintWithin(std::span<const TRectI> pixels, const TEtenduesPasse& drawn,
                             const std::vector<TPoint>& marks) {
  TRectI bounds;
  for (const TRectI& r : pixels) bounds = bounds.Union(r);
  auto shown = [&](const TRectI& extent) {
    return bounds.Meets(extent) &&
           std::any_of(pixels.begin(), pixels.end(), [&](const TRectI& r) { return r.Meets(extent); });
  };
  if (plan_.ShowRooms)
    for (int32_t g = 1; g <= plan_.RoomCount; ++g)
      if (shown(drawn.pieces[static_cast<size_t>(g)].etendue)) DrawRoom(g);
  for (int32_t w = 1; w <= plan_.WallCount; ++w)
    if (shown(drawn.murs[static_cast<size_t>(w)])) DrawWall(w);
  for (int32_t o = 1; o <= plan_.OpeningCount; ++o)
    if (shown(drawn.ouvertures[static_cast<size_t>(o)])) DrawOpening(o);
  if (plan_.ShowObjects)
    for (int32_t k = 1; k <= plan_.ObjectCount; ++k)
      if (shown(drawn.objets[static_cast<size_t>(k)])) DrawObject(k);
  DrawOverlays(marks);
}

void TBlomaDraw::DrawOverlays(const std::vector<TPoint>& marks) {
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
  const TBrush red = TBrush::Solid(kRouge);
  for (TPoint s : marks) Check(G().FillRectangleI(red, s.x - 2, s.y - 2, 4, 4));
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

// Every pair of distinct corners i < j closer than 250 mm, in the order of
// that double loop. Only corners in neighbouring 250 mm cells can be that
// close, so the pairs are found through a grid instead of comparing every
// corner with every other.
std::vector<TPaireCoins> TBlomaDraw::CornerPairs() const {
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

  std::vector<TPaireCoins> pairs;
  for (int32_t i = 1; i <= n; ++i) {
    const auto [cx, cy] = cellOf(i);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const std::pair<int64_t, int64_t> cell{cx + dx, cy + dy};
        auto it = std::lower_bound(cells.begin(), cells.end(), std::make_pair(cell, int32_t{0}));
        for (; it != cells.end() && it->first == cell; ++it) {
          const int32_t j = it->second;
          if (j > i && TooClose(i, j)) pairs.emplace_back(i, j);
        }
      }
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

bool TBlomaDraw::TooClose(int32_t i, int32_t j) const {
  const int32_t d = Distance(plan_.Corner(i), plan_.Corner(j));
  return d > 0 && d < kTropProche;
}

// Only pairs with a moved corner can have changed: those are found again
// against every corner, the others kept.
void TBlomaDraw::PairsAgain(std::vector<TPaireCoins>& pairs, std::span<const int32_t> moved) const {
  auto isMoved = [&](int32_t c) { return std::find(moved.begin(), moved.end(), c) != moved.end(); };
  std::erase_if(pairs, [&](const TPaireCoins& p) { return isMoved(p.first) || isMoved(p.second); });
  for (int32_t c : moved) {
    if (!plan_.HasCorner(c)) continue;
    for (int32_t i = 1; i <= plan_.CornerCount; ++i)
      if (i != c && TooClose(i, c)) pairs.emplace_back(std::min(i, c), std::max(i, c));
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

// Both corners of each pair too close, then the walls too close to the
// selected corner, at the foot of that corner on each.
std::vector<TPoint> TBlomaDraw::ProblemMarks(const std::vector<TPaireCoins>& pairs) const {
  std::vector<TPoint> marks;
  if (!plan_.ShowProblems) return marks;
  for (const auto& [i, j] : pairs) {
    marks.push_back(plan_.ScreenPoint(plan_.Corner(i)));
    marks.push_back(plan_.ScreenPoint(plan_.Corner(j)));
  }
  const int32_t c = plan_.Selected(selCorner);
  if (!plan_.HasCorner(c)) return marks;
  const TPoint corner = plan_.Corner(c);
  for (int32_t w = 1; w <= plan_.WallCount; ++w) {
    const int32_t e = DistanceToSegment(corner, plan_.PointA(w), plan_.PointB(w));
    if (e > 0 && e < kTropProche)
      marks.push_back(plan_.ScreenPoint(ProjectOnSegment(corner, plan_.PointA(w), plan_.PointB(w))));
  }
  return marks;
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
