// Where each element draws, and the drag's pass that paints again only
// where the picture changed.

#include <algorithm>
#include <climits>

#include "plan/Arith32.h"
#include "plan/uBlomaMath.h"
#include "render/uBlomaDraw.h"

namespace ostralune {

namespace {

int Pixel(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN / 2, INT_MAX / 2)); }

// FNV-1a over what a room's drawing depends on.
class Empreinte {
 public:
  void Add(int64_t v) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Add(const std::string& s) {
    Add(static_cast<int64_t>(s.size()));
    for (char c : s) Byte(static_cast<uint8_t>(c));
  }
  uint64_t Value() const { return hash_; }

 private:
  void Byte(uint8_t b) { hash_ = (hash_ ^ b) * 1099511628211ULL; }
  uint64_t hash_ = 14695981039346656037ULL;
};

}  // namespace

TCadrePasse TBlomaDraw::Cadre() const {
  const TBlomaPlan& p = plan_;
  const bool flags[] = {p.ShowDimensions,   p.ShowProblems, p.ShowRooms,      p.ShowRoomNames,
                        p.ShowRoomSurfaces, p.ShowObjects,  p.ShowObjectNames};
  uint8_t display = 0;
  for (size_t i = 0; i < std::size(flags); ++i) display |= static_cast<uint8_t>(flags[i] << i);
  return {p.x0,         p.y0,    p.ViewWidth,   p.ViewHeight, p.zx,           p.zy,
          p.HandleSize, display, p.CornerCount, p.WallCount,  p.OpeningCount, p.ObjectCount};
}

// One pixel more each way than the view: what starts on its far edges is
// drawn, as it always was.
TRectI TBlomaDraw::ViewRect() const { return {0, 0, plan_.ViewWidth + 1, plan_.ViewHeight + 1}; }

TRectI TBlomaDraw::Extent(std::span<const TPoint> points, int marginPixels) const {
  int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  for (TPoint p : points) {
    const TPoint s = plan_.ScreenPoint(p);
    left = std::min<int64_t>(left, s.x);
    top = std::min<int64_t>(top, s.y);
    right = std::max<int64_t>(right, s.x);
    bottom = std::max<int64_t>(bottom, s.y);
  }
  return {Pixel(left - marginPixels), Pixel(top - marginPixels), Pixel(right + marginPixels + 1),
          Pixel(bottom + marginPixels + 1)};
}

// A label centred on a point, with its box: a glyph is never wider than its
// size, nor a line taller than twice it.
TRectI TBlomaDraw::LabelBox(TPoint centre, size_t characters, int size) const {
  const int64_t halfWidth = static_cast<int64_t>(std::min<size_t>(characters, 1u << 20)) * size / 2 + 3;
  const int64_t halfHeight = int64_t{size} + 3;
  return {Pixel(centre.x - halfWidth), Pixel(centre.y - halfHeight), Pixel(centre.x + halfWidth + 1),
          Pixel(centre.y + halfHeight + 1)};
}

// Face labels lie 120 mm outside the faces; pens are at most two pixels.
TRectI TBlomaDraw::WallExtent(int32_t w) const {
  const int labelSize = Round(200 * plan_.zx);
  return Extent(plan_.Wall(w).outline, DrawsDimensions(w) ? Round(120 * plan_.zx) + 8 * labelSize + 4 : 4);
}

// Leaves and swings reach a width out of the wall, shutters a width and
// 120 mm beyond the jambs; the selected one labels its wall's ends.
TRectI TBlomaDraw::OpeningExtent(int32_t o) const {
  const TTrou& t = plan_.Opening(o);
  const double reach =
      std::abs(static_cast<double>(t.large)) + std::abs(static_cast<double>(plan_.Wall(t.imur).epais)) + 150;
  const TRectI extent = Extent(plan_.OpeningRectangle(o), static_cast<int>(std::min(reach * plan_.zx, 1e6)) + 4);
  if (plan_.Selected(selOpening) != o) return extent;
  return extent.Union(LabelBox(plan_.ScreenPoint(plan_.PointA(t.imur)), 3, 12))
      .Union(LabelBox(plan_.ScreenPoint(plan_.PointB(t.imur)), 3, 12));
}

TRectI TBlomaDraw::ObjectExtent(int32_t k) const {
  const TObjet& o = plan_.Object(k);
  const int nameReach =
      plan_.ShowObjectNames ? Round(200 * plan_.zx) * static_cast<int>(std::min<size_t>(o.nom.size(), 10000)) : 0;
  return Extent(plan_.ObjectCorners(k), nameReach + 4);
}

TPieceDessinee TBlomaDraw::RoomDrawn(int32_t g) const {
  const TPiece& room = plan_.Room(g);
  std::vector<TPoint> outline;
  outline.reserve(static_cast<size_t>(room.outline.Count()));
  Empreinte digest;
  for (int32_t p : room.outline.Items()) {
    outline.push_back(plan_.OutlinePoint(p));
    digest.Add((int64_t{outline.back().x} << 32) ^ static_cast<uint32_t>(outline.back().y));
  }
  const std::string name = plan_.RoomNames.Value(room.hash);
  digest.Add(name);
  digest.Add(plan_.RoomColours.Value(room.hash));
  digest.Add(room.surface);
  digest.Add((int64_t{room.centre.x} << 32) ^ static_cast<uint32_t>(room.centre.y));
  digest.Add(plan_.Selected(selRoom) == g);
  TRectI extent = Extent(outline, 4);
  if (plan_.ShowRoomNames || plan_.ShowRoomSurfaces) {
    // The name above the centre, the surface ("1234,56m2") below it.
    TRectI labels = LabelBox(plan_.ScreenPoint(room.centre), std::max<size_t>(name.size(), 16),
                             std::max(Round(250 * plan_.zx), Round(200 * plan_.zx)));
    const int shift = Round(120 * plan_.zx);
    labels.top -= shift;
    labels.bottom += shift;
    extent = extent.Union(labels);
  }
  return {extent, digest.Value()};
}

void TBlomaDraw::Measure(TEtenduesPasse& drawn) const {
  drawn.cadre = Cadre();
  drawn.selection = plan_.SelIndex;
  drawn.sorteSelection = plan_.SelKind;
  drawn.murs.assign(static_cast<size_t>(plan_.WallCount) + 1, TRectI{});
  for (int32_t w = 1; w <= plan_.WallCount; ++w) drawn.murs[static_cast<size_t>(w)] = WallExtent(w);
  drawn.ouvertures.assign(static_cast<size_t>(plan_.OpeningCount) + 1, TRectI{});
  for (int32_t o = 1; o <= plan_.OpeningCount; ++o) drawn.ouvertures[static_cast<size_t>(o)] = OpeningExtent(o);
  drawn.objets.assign(static_cast<size_t>(plan_.ObjectCount) + 1, TRectI{});
  if (plan_.ShowObjects)
    for (int32_t k = 1; k <= plan_.ObjectCount; ++k) drawn.objets[static_cast<size_t>(k)] = ObjectExtent(k);
  drawn.pieces.assign(static_cast<size_t>(plan_.RoomCount) + 1, TPieceDessinee{});
  if (plan_.ShowRooms)
    for (int32_t g = 1; g <= plan_.RoomCount; ++g) drawn.pieces[static_cast<size_t>(g)] = RoomDrawn(g);
}

std::vector<TRectI> TBlomaDraw::OverlayRects(const std::vector<TPoint>& marks) const {
  std::vector<TRectI> rects;
  const int32_t width = plan_.ViewWidth, height = plan_.ViewHeight;
  if (const int32_t w = plan_.Selected(selWall); plan_.HasWall(w)) {
    rects.push_back(LabelBox(plan_.ScreenPoint(plan_.PointA(w)), 3, 12));
    rects.push_back(LabelBox(plan_.ScreenPoint(plan_.PointB(w)), 3, 12));
  }
  if (plan_.GuideX >= 0) {
    const int32_t x = plan_.ScreenX(plan_.GuideX);
    rects.push_back({x - 2, -1, x + 3, height + 2});
  }
  if (plan_.GuideY >= 0) {
    const int32_t y = plan_.ScreenY(plan_.GuideY);
    rects.push_back({-1, y - 2, width + 2, y + 3});
  }
  if (plan_.MeasureStart.x >= 0 && plan_.MeasureEnd.x >= 0) {
    const TPoint a = plan_.ScreenPoint(plan_.MeasureStart), b = plan_.ScreenPoint(plan_.MeasureEnd);
    rects.push_back(Extent(std::array{plan_.MeasureStart, plan_.MeasureEnd}, 2));
    const std::string text = TBlomaPlan::LengthText(Distance(plan_.MeasureStart, plan_.MeasureEnd));
    rects.push_back(LabelBox({a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2}, text.size(), Round(200 * plan_.zx)));
  }
  if (const int32_t c = plan_.Selected(selCorner); plan_.HasCorner(c)) {
    const TPoint s = plan_.ScreenPoint(plan_.Corner(c));
    const int32_t h = plan_.HandleSize;
    rects.push_back({s.x - h - 2, s.y - h - 2, s.x + h + 3, s.y + h + 3});
  }
  for (TPoint s : marks) rects.push_back({s.x - 3, s.y - 3, s.x + 4, s.y + 4});
  // The scale bar and its "1 m" beyond the bar's end.
  rects.push_back({7, height - 22, Round(1000 * plan_.zx + 15) + 3 * 12 + 4, height + 8});
  return rects;
}

// What a selection changes in the elements' own drawing: a wall's pen and
// dimensions, those of the walls at a corner, an opening's pen and its
// wall's ends, the highlight of an object's group. A room's is in its
// digest, the handle and the ends of a selected wall are overlays.
void TBlomaDraw::Selected(int32_t index, TSelKind kind, TChangements& changes) const {
  switch (kind) {
    case selWall:
      changes.murs.push_back(index);
      break;
    case selCorner:
      for (int32_t w = 1; w <= plan_.WallCount; ++w)
        if (plan_.Wall(w).cornerA == index || plan_.Wall(w).cornerB == index) changes.murs.push_back(w);
      break;
    case selOpening:
      changes.ouvertures.push_back(index);
      break;
    case selObject:
      if (!plan_.HasObject(index)) break;
      for (int32_t k = 1; k <= plan_.ObjectCount; ++k)
        if (k == index || (plan_.Object(index).groupe > 0 && plan_.Object(k).groupe == plan_.Object(index).groupe))
          changes.objets.push_back(k);
      break;
    default:
      break;
  }
}

// A picture is resampled along each row from where the painted part of the
// row starts: one painted again in part would not come out as it does
// whole. The pictures the damage meets are painted again whole, and so on
// for those their extents meet.
void TBlomaDraw::WholePictures(std::vector<TRectI>& damage, const TEtenduesPasse& drawn) const {
  if (!plan_.ShowObjects) return;
  std::vector<bool> whole(static_cast<size_t>(plan_.ObjectCount) + 1, false);
  for (bool grew = true; grew;) {
    grew = false;
    for (int32_t k = 1; k <= plan_.ObjectCount; ++k) {
      const TRectI& extent = drawn.objets[static_cast<size_t>(k)];
      if (whole[static_cast<size_t>(k)] || !plan_.Object(k).picture ||
          std::none_of(damage.begin(), damage.end(), [&](const TRectI& r) { return r.Meets(extent); }))
        continue;
      whole[static_cast<size_t>(k)] = true;
      damage.push_back(extent);
      grew = true;
    }
  }
}

// Where each changed element was and is, the rooms and overlays that
// differ, within the view, each once; `drawn` then describes the pass to
// come.
std::vector<TRectI> TBlomaDraw::ChangedPixels(TEtenduesPasse& drawn, const TChangements& changed,
                                              std::vector<TPoint>& marks) const {
  std::vector<TRectI> damage;
  auto again = [&](std::vector<TRectI>& extents, const std::vector<int32_t>& numbers, auto extentOf) {
    for (int32_t n : numbers) {
      if (n < 1 || static_cast<size_t>(n) >= extents.size()) continue;
      TRectI& extent = extents[static_cast<size_t>(n)];
      damage.push_back(extent);
      extent = extentOf(n);
      damage.push_back(extent);
    }
  };
  TChangements changes = changed;
  if (drawn.selection != plan_.SelIndex || drawn.sorteSelection != plan_.SelKind) {
    Selected(drawn.selection, drawn.sorteSelection, changes);
    Selected(plan_.SelIndex, plan_.SelKind, changes);
    drawn.selection = plan_.SelIndex;
    drawn.sorteSelection = plan_.SelKind;
  }
  again(drawn.murs, changes.murs, [this](int32_t w) { return WallExtent(w); });
  again(drawn.ouvertures, changes.ouvertures, [this](int32_t o) { return OpeningExtent(o); });
  if (plan_.ShowObjects) again(drawn.objets, changes.objets, [this](int32_t k) { return ObjectExtent(k); });
  if (plan_.ShowRooms) RoomsAgain(drawn, damage);
  if (plan_.ShowProblems) PairsAgain(drawn.paires, changes.coins);
  marks = ProblemMarks(drawn.paires);
  std::vector<TRectI> overlays = OverlayRects(marks);
  if (overlays != drawn.surcouches) {
    damage.insert(damage.end(), drawn.surcouches.begin(), drawn.surcouches.end());
    damage.insert(damage.end(), overlays.begin(), overlays.end());
    drawn.surcouches = std::move(overlays);
  }
  WholePictures(damage, drawn);

  for (TRectI& r : damage)
    r = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, plan_.ViewWidth),
         std::min(r.bottom, plan_.ViewHeight)};
  std::erase_if(damage, [](const TRectI& r) { return r.Empty(); });
  std::sort(damage.begin(), damage.end());
  damage.erase(std::unique(damage.begin(), damage.end()), damage.end());
  return damage;
}

// Rooms come and go with the walls: every one that differs.
void TBlomaDraw::RoomsAgain(TEtenduesPasse& drawn, std::vector<TRectI>& damage) const {
  std::vector<TPieceDessinee> rooms(static_cast<size_t>(plan_.RoomCount) + 1);
  for (int32_t g = 1; g <= plan_.RoomCount; ++g) rooms[static_cast<size_t>(g)] = RoomDrawn(g);
  for (size_t g = 1; g < std::max(rooms.size(), drawn.pieces.size()); ++g) {
    const TPieceDessinee before = g < drawn.pieces.size() ? drawn.pieces[g] : TPieceDessinee{};
    const TPieceDessinee now = g < rooms.size() ? rooms[g] : TPieceDessinee{};
    if (before == now) continue;
    damage.push_back(before.etendue);
    damage.push_back(now.etendue);
  }
  drawn.pieces = std::move(rooms);
}

std::vector<TRectI> TBlomaDraw::DrawChanges(TGraphics2D& graphics, TEtenduesPasse& drawn, const TChangements& changed) {
  if (!drawn.valide || !(drawn.cadre == Cadre())) {
    // A full pass expects a white surface: its own fill leaves the pixels
    // on the view's edges half painted.
    Check(graphics.SetAntiAlias(false));
    Check(graphics.FillRectangleI(TBrush::Solid(kBlanc), -1, -1, plan_.ViewWidth + 2, plan_.ViewHeight + 2));
    DrawPlan(graphics, &drawn);
    return {ViewRect()};
  }
  PassScope scope(graphics_, graphics);
  drawn.valide = false;
  std::vector<TPoint> marks;
  const std::vector<TRectI> damage = ChangedPixels(drawn, changed, marks);
  if (!damage.empty()) {
    Check(G().SetClip(damage));
    // Aliased, one pixel beyond each way: every pixel within wholly white,
    // with nothing left of what was there.
    Check(G().SetAntiAlias(false));
    for (const TRectI& r : damage)
      Check(
          G().FillRectangleI(TBrush::Solid(kBlanc), r.left - 1, r.top - 1, r.right - r.left + 2, r.bottom - r.top + 2));
    Check(G().SetAntiAlias(true));
    PaintWithin(damage, drawn, marks);
    Check(G().SetClip({}));
  }
  drawn.valide = true;
  return damage;
}

}  // namespace ostralune
