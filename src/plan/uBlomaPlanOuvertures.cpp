// Openings set into walls, and furniture objects.

#include "plan/Arith32.h"
#include "plan/Capacity.h"
#include "plan/uBlomaMath.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {

// Returns the new opening's number, or OpeningCount unchanged when the wall does not exist, so
// callers cannot tell a refusal from the number of the last opening.
int32_t TBlomaPlan::AddOpening(int32_t wall, int32_t large, int32_t dcoin1, int32_t sorte, int32_t volet,
                               int32_t cote) {
  if (!HasWall(wall)) return OpeningCount;
  ostralune::RequireRoom(OpeningCount, kMaxOpenings, "2000 ouvertures");
  // The count is raised before the slot is written, so openings are numbered from 1 and the new
  // one takes the last slot.
  Opening(++OpeningCount) =
      TTrou{.cote = cote, .sorte = sorte, .volet = volet, .imur = wall, .dcoin1 = dcoin1, .large = large};
  return OpeningCount;
}

void TBlomaPlan::DeleteOpening(int32_t n) {
  // The last opening moves into slot n and takes its number; the other openings keep theirs.
  Opening(n) = Opening(OpeningCount);
  --OpeningCount;
  if (SelIndex == n && SelKind == selOpening) SelIndex = 0;
}

// Keeps an opening within its wall, dcoin1 being the distance from the wall's first end to the
// opening's centre. Example: wall 3000, large 900, dcoin1 2800 gives half 450; 3250 exceeds 3000,
// so dcoin1 becomes 2550.
void TBlomaPlan::ClampOpening(int32_t n) {
  TTrou& t = Opening(n);
  const int32_t length = WallLength(t.imur);
  const int32_t half = t.large / 2;
  if (length < t.large)
    t.large = length;  // the next clamp places it
  else if (length < Add32(half, t.dcoin1))
    t.dcoin1 = length - half;
  else if (half > t.dcoin1)
    t.dcoin1 = half;
}

bool TBlomaPlan::ClampOpenings() {
  bool changed = false;
  for (int32_t n = 1; n <= OpeningCount; ++n) {
    const TTrou before = Opening(n);
    ClampOpening(n);
    // Only width and position count as a change; the other fields are not touched by ClampOpening.
    changed |= Opening(n).large != before.large || Opening(n).dcoin1 != before.dcoin1;
  }
  return changed;
}

std::array<TPoint, 4> TBlomaPlan::OpeningRectangle(int32_t n) const {
  const TTrou& t = Opening(n);
  const TPoint a = PointA(t.imur);
  const double theta = Direction(a, PointB(t.imur));
  const int32_t half = t.large / 2;
  const int32_t centre = Add32(a.x, t.dcoin1);
  // Both ends are laid out as if the wall ran horizontally from a, then turned about a by the
  // wall's direction.
  const TPoint s = RotatePoint({Sub32(centre, half), a.y}, a, theta);
  const TPoint e = RotatePoint({Add32(centre, half), a.y}, a, theta);
  return ThickSegment(s, e, Wall(t.imur).epais);
}

int32_t TBlomaPlan::AddObject(int32_t x, int32_t y, int32_t l, int32_t h, int32_t a, int32_t groupe, int32_t bordure,
                              const std::string& nom, const std::string& cle) {
  ostralune::RequireRoom(ObjectCount, kMaxObjects, "1000 objets");
  // The count is raised first, so the object is numbered from 1 and its slot is reset before being
  // filled.
  const int32_t n = ++ObjectCount;
  TObjet& o = Object(n);
  o = TObjet{};
  o.x = x;
  o.y = y;
  o.l = l;
  o.h = h;
  o.a = a;
  o.groupe = groupe;
  o.bordure = bordure;
  o.nom = nom;
  // The key belongs to the plan whether or not its picture can be had now
  // (no listener, offline, not yet fetched): dropping it here would lose it
  // for good at the next save. The listener only gives the picture.
  o.cle = cle;
  if (!cle.empty() && OnPictureNeeded) OnPictureNeeded(n, cle);
  return n;
}

bool TBlomaPlan::DuplicateObject(int32_t k) {
  if (!HasObject(k)) return false;
  const TObjet& o = Object(k);
  const int32_t m = AddObject(o.x, o.y, o.l, o.h, o.a, o.groupe, o.bordure, o.nom, o.cle);
  // An AddObject result that is not positive is a failure.
  if (m <= 0) return false;
  TObjet& copy = Object(m);
  // The copy is offset by 100 mm in x and y, so it does not lie exactly on the original.
  copy.x = Add32(copy.x, 100);
  copy.y = Add32(copy.y, 100);
  return true;
}

void TBlomaPlan::DeleteObject(int32_t k) {
  // Releases object k's texts and pictures; the last record moves in whole.
  if (k < ObjectCount) Object(k) = std::move(Object(ObjectCount));
  // The vacated last slot is reset, so it holds no leftover texts.
  Object(ObjectCount) = TObjet{};
  --ObjectCount;
  if (SelIndex == k && SelKind == selObject) Select(0, selNone);
}

std::array<TPoint, 4> TBlomaPlan::ObjectCorners(int32_t k) const {
  const TObjet& o = Object(k);
  const int32_t w2 = Round(o.l / 2.0);
  const int32_t h2 = Round(o.h / 2.0);
  // Corners of a box centred on the origin, turned by a, then moved to the object's position.
  std::array<TPoint, 4> corners{TPoint{w2, -h2}, TPoint{w2, h2}, TPoint{-w2, h2}, TPoint{-w2, -h2}};
  for (TPoint& p : corners) {
    const TPoint r = RotatePoint(p, {0, 0}, o.a);
    p = {Add32(r.x, o.x), Add32(r.y, o.y)};
  }
  return corners;
}

}  // namespace ostralune
