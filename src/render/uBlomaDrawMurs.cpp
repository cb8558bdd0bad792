// Walls with their hatch, faces, end caps and dimension labels; openings
// with their cut-out, door swings, windows and shutters.

#include "plan/Arith32.h"
#include "plan/uBlomaMath.h"
#include "render/uBlomaDraw.h"

namespace ostralune {

void TBlomaDraw::DrawWall(int32_t w) {
  const TMur& m = plan_.Wall(w);
  const bool selected = plan_.Selected(selWall) == w;
  const bool tooShort = plan_.ShowProblems && Distance(plan_.PointA(w), plan_.PointB(w)) / plan_.zx < 250;
  const TPen pen = selected ? TPen{kVertSelection, 2} : TPen{tooShort ? kRouge : kNoir, 1};
  const TBrush hatch = TBrush::Hatch(selected ? kVertSelection : kNoir, kBlanc);

  // A, c0, c1, B, c2, c3: the fill closes the figure back to A.
  Check(G().FillPath(hatch, ViewPath(m.outline)));
  const TPoint c0 = plan_.ScreenPoint(m.outline[1]), c1 = plan_.ScreenPoint(m.outline[2]);
  const TPoint c2 = plan_.ScreenPoint(m.outline[4]), c3 = plan_.ScreenPoint(m.outline[5]);
  Check(G().DrawLineI(pen, c0.x, c0.y, c1.x, c1.y));
  Check(G().DrawLineI(pen, c2.x, c2.y, c3.x, c3.y));
  if (!m.joinedA) Check(G().DrawLineI(pen, c0.x, c0.y, c3.x, c3.y));
  if (!m.joinedB) Check(G().DrawLineI(pen, c1.x, c1.y, c2.x, c2.y));

  if (DrawsDimensions(w)) DrawDimensions(w);
}

bool TBlomaDraw::DrawsDimensions(int32_t w) const {
  const TMur& m = plan_.Wall(w);
  const int32_t corner = plan_.Selected(selCorner);
  return plan_.ShowDimensions || plan_.Selected(selWall) == w ||
         (corner != 0 && (corner == m.cornerA || corner == m.cornerB));
}

// Each face's own length, 120 mm outside it and level with its middle: the
// face-1 label turned against A->B, the face-2 label along it.
void TBlomaDraw::DrawDimensions(int32_t w) {
  const TMur& m = plan_.Wall(w);
  const int size = Round(200 * plan_.zx);
  const TPoint c0 = m.outline[1], c1 = m.outline[2], c2 = m.outline[4], c3 = m.outline[5];
  const double faceAngle = Direction(c1, c0);
  auto label = [&](TPoint from, TPoint to, double angle) {
    const int32_t d = Distance(from, to);
    const TPoint anchor = RotatePoint({Add32(from.x, d / 2), Sub32(from.y, 120)}, from, Direction(from, to));
    const TPoint s = plan_.ScreenPoint(anchor);
    DrawRotatedLabel(TBlomaPlan::LengthText(d), size, kBlanc, kNoir, static_cast<float>(Round(angle)),
                     static_cast<float>(s.x), static_cast<float>(s.y));
  };
  label(c0, c1, faceAngle);
  label(c2, c3, faceAngle + 180);
}

void TBlomaDraw::DrawWallEnds(int32_t w) {
  const TPoint a = plan_.ScreenPoint(plan_.PointA(w));
  const TPoint b = plan_.ScreenPoint(plan_.PointB(w));
  DrawCentredLabel(" A ", 12, kVertSelection, kNoir, static_cast<float>(a.x), static_cast<float>(a.y));
  DrawCentredLabel(" B ", 12, kVertSelection, kNoir, static_cast<float>(b.x), static_cast<float>(b.y));
}

void TBlomaDraw::DrawOpening(int32_t o) {
  const TTrou& t = plan_.Opening(o);
  const int width = t.large;
  const int thickness = plan_.Wall(t.imur).epais;
  const bool selected = plan_.Selected(selOpening) == o;
  const TPen pen = selected ? TPen{kVertSelection, 3} : TPen{kNoir, 1};
  const bool flipped = t.cote != 0;

  // Local frame: millimetres, x along the wall from q0, y across it from
  // face 1.
  const auto q = plan_.OpeningRectangle(o);
  const TPoint origin = plan_.ScreenPoint(q[0]);
  Check(G().TranslateWorldTransform(static_cast<float>(origin.x), static_cast<float>(origin.y)));
  Check(G().RotateWorldTransform(static_cast<float>(Direction(q[0], q[1]))));
  Check(G().ScaleWorldTransform(static_cast<float>(plan_.zx), static_cast<float>(plan_.zy)));

  // The cut-out that removes the wall's hatch.
  Check(G().FillRectangleI(TBrush::Solid(kBlanc), 0, 0, width, thickness));
  Check(G().DrawRectangleI(pen, 0, 0, width, thickness));
  switch (t.sorte) {
    case kSortePorteGauche:
    case kSortePorteDroite:
    case kSortePorteDouble:
      DrawDoor(pen, t.sorte, flipped, width, thickness);
      break;
    case kSorteFenetreCentre:
      DrawWindow(pen, TWindowVariant::Centred, static_cast<float>(width), static_cast<float>(thickness));
      break;
    case kSorteFenetreDecale:
      DrawWindow(pen, flipped ? TWindowVariant::OtherSide : TWindowVariant::OneSide, static_cast<float>(width),
                 static_cast<float>(thickness));
      break;
    default:
      break;  // a plain opening: the cut-out alone
  }
  DrawShutters(pen, !flipped, t.volet, static_cast<float>(width), static_cast<float>(thickness));
  Check(G().ResetWorldTransform());
  if (selected) DrawWallEnds(t.imur);
}

// Leaves straight out of the wall from their hinges, swings as arcs round
// the hinges. Flipped, the symbol is turned half a turn about the opening's
// centre: it opens on the face-2 side from the other jamb.
void TBlomaDraw::DrawDoor(const TPen& pen, int32_t sorte, bool flipped, int w, int t) {
  if (sorte == kSortePorteGauche && !flipped) {
    Check(G().DrawLineI(pen, 0, 0, 0, -w));
    Check(G().DrawArcI(pen, -w, -w, 2 * w, 2 * w, 0, -90));
  } else if (sorte == kSortePorteGauche) {
    Check(G().DrawLineI(pen, w, t, w, t + w));
    Check(G().DrawArcI(pen, 0, t - w, 2 * w, 2 * w, 180, -90));
  } else if (sorte == kSortePorteDroite && !flipped) {
    Check(G().DrawLineI(pen, w, 0, w, -w));
    Check(G().DrawArcI(pen, 0, -w, 2 * w, 2 * w, 180, 90));
  } else if (sorte == kSortePorteDroite) {
    Check(G().DrawLineI(pen, 0, t, 0, t + w));
    Check(G().DrawArcI(pen, -w, t - w, 2 * w, 2 * w, 0, 90));
  } else {
    const float fw = static_cast<float>(w), ft = static_cast<float>(t), half = fw / 2;
    const float hinge = flipped ? ft : 0;
    const float leaf = flipped ? ft + half : -half;
    const float sweep = flipped ? 90 : -90;
    Check(G().DrawLine(pen, 0, hinge, 0, leaf));
    Check(G().DrawArc(pen, -half, hinge - half, fw, fw, 0, sweep));
    Check(G().DrawLine(pen, fw, hinge, fw, leaf));
    Check(G().DrawArc(pen, half, hinge - half, fw, fw, 180, -sweep));
  }
}

// An 80 mm band of glazing across the whole width, frame lines 100 mm in
// from each jamb; the variant shifts it across the wall.
void TBlomaDraw::DrawWindow(const TPen& pen, TWindowVariant variant, float w, float t) {
  const float shift = variant == TWindowVariant::Centred ? 40.0f : variant == TWindowVariant::OneSide ? 0.0f : 80.0f;
  Check(G().TranslateWorldTransform(0, shift));
  Check(G().DrawLine(pen, 0, t / 2 - 80, w, t / 2 - 80));
  Check(G().DrawLine(pen, 0, t / 2, w, t / 2));
  Check(G().DrawLine(pen, 100, t / 2, 100, t / 2 - 80));
  Check(G().DrawLine(pen, w - 100, t / 2, w - 100, t / 2 - 80));
  Check(G().TranslateWorldTransform(0, -shift));
}

// 30 mm deep leaves against the wall beside the opening, always on the side
// opposite the door swing: outside face 2 unless flipped, then outside face 1.
void TBlomaDraw::DrawShutters(const TPen& pen, bool notFlipped, int32_t shutters, float w, float t) {
  if (notFlipped) Check(G().TranslateWorldTransform(0, t + 70));
  const int wi = static_cast<int>(w);
  if (shutters == 3) {
    Check(G().DrawRectangle(pen, -w / 2, -50, w / 2, 30));
    Check(G().DrawRectangle(pen, w, -50, w / 2, 30));
  } else if ((shutters == 1 && !notFlipped) || (shutters == 2 && notFlipped)) {
    Check(G().DrawRectangleI(pen, wi, -50, wi, 30));
  } else if ((shutters == 2 && !notFlipped) || (shutters == 1 && notFlipped)) {
    Check(G().DrawRectangleI(pen, -wi, -50, wi, 30));
  }
  if (notFlipped) Check(G().TranslateWorldTransform(0, -(t + 70)));
}

}  // namespace ostralune
