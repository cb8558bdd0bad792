// Rooms filled in their colour with their name and surface, and furniture
// objects with their pictures, names and borders.

#include <cstdlib>

#include "common/FormatDecimal.h"
#include "common/uCommun.h"
#include "plan/Arith32.h"
#include "render/ObjectPicture.h"
#include "render/uBlomaDraw.h"

namespace ostralune {

void TBlomaDraw::DrawRoom(int32_t g) {
  const double z = plan_.zx;
  const TPiece& room = plan_.Room(g);
  const bool selected = plan_.Selected(selRoom) == g;
  const TArgb textColour = selected ? kVertSelection : kNoir;

  std::vector<TPoint> outline;
  outline.reserve(static_cast<size_t>(room.outline.Count()));
  for (int32_t p : room.outline.Items()) outline.push_back(plan_.OutlinePoint(p));
  const TPath path = ViewPath(outline);
  Check(G().FillPath(TBrush::Solid(TexteVersCouleurGdi(plan_.RoomColours.Value(room.hash))), path));
  if (selected) Check(G().DrawPath(TPen{kVertSelection, 3}, path));

  // With both labels the name sits above the room's centre and the
  // surface below it; either alone is centred on it.
  const TPoint centre = plan_.ScreenPoint(room.centre);
  const auto px = static_cast<float>(centre.x);
  int32_t py = centre.y;
  const std::string name = plan_.RoomNames.Value(room.hash);
  if (plan_.ShowRoomNames && !name.empty()) {
    if (plan_.ShowRoomSurfaces) py -= Round(120 * z);
    DrawCentredLabel(name, Round(250 * z), kBlanc, textColour, px, static_cast<float>(py));
    if (plan_.ShowRoomSurfaces) py += Round(240 * z);
  }
  if (plan_.ShowRoomSurfaces)
    DrawCentredLabel(DeuxDecimales(room.surface / 1000.0 / 1000.0) + "m2", Round(200 * z), kBlanc, textColour, px,
                     static_cast<float>(py));
}

void TBlomaDraw::DrawObject(int32_t k) {
  TObjet& o = plan_.Object(k);
  // The selected object and the other members of its group are highlighted.
  const int32_t sel = plan_.Selected(selObject);
  const bool inGroup = plan_.HasObject(sel) && plan_.Object(sel).groupe > 0 && plan_.Object(sel).groupe == o.groupe;
  const bool highlighted = sel == k || inGroup;
  const TPen pen = highlighted ? TPen{kVertSelection, sel == k ? 2.0f : 1.0f} : TPen{kNoir, 1};
  const auto corners = plan_.ObjectCorners(k);
  const TPoint centre = plan_.ScreenPoint({o.x, o.y});

  // Local frame: the object is the unit square round its centre.
  Check(G().TranslateWorldTransform(static_cast<float>(centre.x), static_cast<float>(centre.y)));
  Check(G().RotateWorldTransform(static_cast<float>(o.a)));
  Check(G().ScaleWorldTransform(static_cast<float>(o.l * plan_.zx), static_cast<float>(o.h * plan_.zy)));
  Check(G().FillRectangle(TBrush::Solid(kBlanc), -0.5f, -0.5f, 1, 1));
  if (o.picture) {
    // Pictures are drawn from a thumbnail made at the size shown, kept until
    // the shown width changes.
    const int w = std::abs(plan_.ScreenX(corners[2].x) - plan_.ScreenX(corners[0].x));
    const int h = std::abs(plan_.ScreenY(corners[2].y) - plan_.ScreenY(corners[0].y));
    const QImage* thumbnail = PictureImage(o.thumbnail.get());
    if (!thumbnail || thumbnail->width() != w) {
      o.thumbnail = MakeThumbnail(*o.picture, w, h);
      thumbnail = PictureImage(o.thumbnail.get());
    }
    if (thumbnail) Check(G().DrawImageRect(*thumbnail, -0.5f, -0.5f, 1, 1));
  }
  Check(G().ResetWorldTransform());

  if (plan_.ShowObjectNames)
    DrawCentredLabel(o.nom, Round(200 * plan_.zx), kBlanc, kNoir, static_cast<float>(centre.x),
                     static_cast<float>(centre.y));
  if (!o.picture || highlighted || o.bordure == 1) {
    for (size_t i = 0; i < 4; ++i) {
      const TPoint a = plan_.ScreenPoint(corners[i]);
      const TPoint b = plan_.ScreenPoint(corners[(i + 1) % 4]);
      Check(G().DrawLineI(pen, a.x, a.y, b.x, b.y));
    }
  }
}

}  // namespace ostralune
