// The select tool: click to select (objects, openings, corners, walls,
// rooms), drag to move what is selected or to pan, release to clean up and
// journal; hovering shows what a click would take.

#include <cmath>

#include "common/uMultilangue.h"
#include "editor/HitTest.h"
#include "editor/Snap.h"
#include "editor/Tools.h"
#include "plan/Arith32.h"
#include "plan/uBlomaMath.h"

namespace ostralune {

namespace {

TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }

// How far along the wall, from its end A, the point's foot lies.
int32_t AlongWall(const TBlomaPlan& plan, int32_t wall, TPoint p) {
  const TPoint a = plan.PointA(wall), b = plan.PointB(wall);
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return 0;
  return Round(((static_cast<double>(p.x) - a.x) * dx + (static_cast<double>(p.y) - a.y) * dy) / length);
}

class TSelectTool : public TBlomaTool {
 public:
  void Down(TBloma& e, TPoint pointer) override { Click(e, pointer); }
  void Move(TBloma& e, TPoint pointer) override {
    if (e.Drag().buttonDown)
      Drag(e, pointer);
    else
      Hover(e, pointer);
  }
  void Up(TBloma& e, TPoint) override { Release(e); }

 private:
  static void Click(TBloma& e, TPoint m);
  // Whether the click regrouped objects.
  static bool ClickObject(TBloma& e, TPoint m, int32_t object, int32_t before);
  static void Drag(TBloma& e, TPoint m);
  static void DragCorner(TBloma& e, TPoint m, int32_t corner);
  static void DragWall(TBloma& e, TPoint m, int32_t wall);
  static int32_t DuplicateWall(TBloma& e, int32_t wall);
  static void DragObject(TBloma& e, TPoint m, int32_t object);
  static void DragOpening(TBloma& e, TPoint m, int32_t opening);
  static void Release(TBloma& e);
  static void SplitWallsAt(TBlomaPlan& plan, int32_t corner);
  static void Hover(TBloma& e, TPoint m);
};

void TSelectTool::Click(TBloma& e, TPoint m) {
  TBlomaPlan& plan = e.Plan;
  const int32_t oldIndex = plan.SelIndex;
  const TSelKind oldKind = plan.SelKind;
  const int32_t oldObject = plan.Selected(selObject);
  plan.Select(0, selNone);
  const int32_t object = ObjectAt(plan, m);
  const int32_t wall = WallAt(plan, m);
  int32_t hit = 0;
  bool regrouped = false;
  if (object != 0 && plan.ShowObjects) {
    regrouped = ClickObject(e, m, object, oldObject);
  } else if (wall != 0 && (hit = OpeningAt(plan, m, wall)) != 0) {
    plan.Select(hit, selOpening);
    TDrag& drag = e.Drag();
    drag.Grab(selOpening, hit);
    drag.openingGrab = plan.Opening(hit).dcoin1 - AlongWall(plan, wall, PlanPoint(plan, m));
  } else if ((hit = CornerAt(plan, m)) != 0) {
    plan.Select(hit, selCorner);
    TDrag& drag = e.Drag();
    drag.Grab(selCorner, hit);
    drag.cornerGrab = plan.ScreenPoint(plan.Corner(hit)) - m;
    drag.neighbours = plan.CornerNeighbours(hit);
    e.SetHint("BLOMA_DEPLACER_COIN_MUR");
  } else if (wall != 0) {
    plan.Select(wall, selWall);
    TDrag& drag = e.Drag();
    drag.Grab(selWall, wall);
    drag.wallGrabA = plan.ScreenPoint(plan.PointA(wall)) - m;
    drag.wallGrabB = plan.ScreenPoint(plan.PointB(wall)) - m;
    const TMur& w = plan.Wall(wall);
    drag.neighbours = ListUnion(plan.CornerNeighbours(w.cornerA), plan.CornerNeighbours(w.cornerB));
    e.SetHint("BLOMA_DEPLACER_MUR");
  } else if (plan.ShowRooms && (hit = RoomAt(plan, m)) != 0) {
    plan.Select(hit, selRoom);
  }
  // Only the selection changed, unless groups did.
  if (regrouped)
    e.Repaint();
  else
    e.RepaintDrag();
  if (plan.SelIndex != oldIndex || plan.SelKind != oldKind) e.SelectionChanged();
}

// Ctrl takes the object out of its group; Shift merges the groups of the
// object selected before and of this one into a fresh group.
bool TSelectTool::ClickObject(TBloma& e, TPoint m, int32_t object, int32_t before) {
  TBlomaPlan& plan = e.Plan;
  auto groupOf = [&](int32_t k) -> int32_t& { return plan.Object(k).groupe; };
  bool regrouped = false;
  if (TBloma::CtrlHeld()) {
    regrouped = groupOf(object) != -1;
    groupOf(object) = -1;
  } else if (TBloma::ShiftHeld() && plan.HasObject(before)) {
    const int32_t fresh = ++plan.LastGroup;
    const int32_t previousGroup = groupOf(before);
    const int32_t clickedGroup = groupOf(object);
    for (int32_t k = 1; k <= plan.ObjectCount; ++k) {
      if (k == before || k == object) continue;
      if ((previousGroup > 0 && groupOf(k) == previousGroup) || (clickedGroup > 0 && groupOf(k) == clickedGroup))
        groupOf(k) = fresh;
    }
    groupOf(before) = fresh;
    groupOf(object) = fresh;
    regrouped = true;
  }
  // The groups are saved with the plan: a change of them is an edit.
  if (regrouped) e.AddUndo("Groupes d'objets");
  plan.Select(object, selObject);
  TDrag& drag = e.Drag();
  drag.Grab(selObject, object);
  drag.objectGrabs.assign(static_cast<size_t>(plan.ObjectCount) + 1, TPoint{});
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) {
    drag.objectGrabs[static_cast<size_t>(k)] = plan.ScreenPoint({plan.Object(k).x, plan.Object(k).y}) - m;
  }
  return regrouped;
}

// What the button took when it went down moves, whatever the selection has
// become since.
void TSelectTool::Drag(TBloma& e, TPoint m) {
  TBlomaPlan& plan = e.Plan;
  const TDrag& drag = e.Drag();
  plan.GuideX = plan.GuideY = -1;
  if (drag.target == selCorner && plan.HasCorner(drag.index)) {
    DragCorner(e, m, drag.index);
  } else if (drag.target == selWall && plan.HasWall(drag.index)) {
    DragWall(e, m, drag.index);
  } else if (drag.target == selObject && plan.ShowObjects && plan.HasObject(drag.index)) {
    DragObject(e, m, drag.index);
  } else if (drag.target == selOpening && plan.HasOpening(drag.index)) {
    DragOpening(e, m, drag.index);
  } else {
    e.PanTo(m);
  }
}

void TSelectTool::DragCorner(TBloma& e, TPoint m, int32_t corner) {
  TBlomaPlan& plan = e.Plan;
  const TDrag& drag = e.Drag();
  TPoint p = Snap(plan, PlanPoint(plan, m + drag.cornerGrab), true, drag.neighbours);
  if (TBloma::ShiftHeld()) {
    // Along one axis: the one the pointer has moved most on since the
    // button went down; the other keeps the corner's position at that time.
    const TPoint atDown = PlanPoint(plan, drag.downPos + drag.cornerGrab);
    const TPoint moved = m - drag.downPos;
    if (std::abs(moved.y) > std::abs(moved.x))
      p.x = atDown.x;
    else
      p.y = atDown.y;
  }
  plan.Corner(corner) = p;
  e.RepaintDrag();
  e.SetHint("BLOMA_DEPLACE_COIN");
}

// Shift at the first move leaves the wall in place and drags a copy joined
// to it at both ends.
int32_t TSelectTool::DuplicateWall(TBloma& e, int32_t wall) {
  TBlomaPlan& plan = e.Plan;
  plan.RequireRoom(2, 3);
  const TMur original = plan.Wall(wall);
  const int32_t a = plan.AddCorner(plan.PointA(wall));
  const int32_t b = plan.AddCorner(plan.PointB(wall));
  plan.AddWallRecord(original.cornerA, a, original.epais);
  plan.AddWallRecord(original.cornerB, b, original.epais);
  const int32_t copy = plan.AddWallRecord(a, b, original.epais);
  plan.Select(copy, selWall);
  e.Drag().Grab(selWall, copy);
  e.SelectionChanged();
  e.SetHint("BLOMA_MUR_DUPLIQUE");
  return copy;
}

void TSelectTool::DragWall(TBloma& e, TPoint m, int32_t wall) {
  TBlomaPlan& plan = e.Plan;
  const TDrag& drag = e.Drag();
  if (TBloma::ShiftHeld() && !drag.moved) wall = DuplicateWall(e, wall);
  const TMur& w = plan.Wall(wall);
  TPoint a = m + drag.wallGrabA;
  TPoint b = m + drag.wallGrabB;
  // Line the ends up with the neighbouring corners, then make an almost
  // vertical or horizontal wall exactly so.
  for (int32_t n : drag.neighbours.Items()) {
    if (n == w.cornerA || n == w.cornerB) continue;
    const TPoint s = plan.ScreenPoint(plan.Corner(n));
    if (std::abs(s.x - a.x) < 5) a.x = s.x;
    if (std::abs(s.y - a.y) < 5) a.y = s.y;
    if (std::abs(s.x - b.x) < 5) b.x = s.x;
    if (std::abs(s.y - b.y) < 5) b.y = s.y;
  }
  if (std::abs(a.x - b.x) < 5) a.x = b.x;
  if (std::abs(a.y - b.y) < 5) b.y = a.y;
  plan.Corner(w.cornerA) = PlanPoint(plan, a);
  plan.Corner(w.cornerB) = PlanPoint(plan, b);
  e.RepaintDrag();
  e.SetHint("BLOMA_DEP_MUR");
}

void TSelectTool::DragObject(TBloma& e, TPoint m, int32_t object) {
  TBlomaPlan& plan = e.Plan;
  const std::vector<TPoint>& grabs = e.Drag().objectGrabs;
  const int32_t group = plan.Object(object).groupe;
  for (int32_t k = 1; k <= plan.ObjectCount && static_cast<size_t>(k) < grabs.size(); ++k) {
    TObjet& o = plan.Object(k);
    if (k != object && (group <= 0 || o.groupe != group)) continue;
    const TPoint grab = grabs[static_cast<size_t>(k)];
    o.x = plan.PlanX(m.x + grab.x);
    o.y = plan.PlanY(m.y + grab.y);
  }
  e.RepaintDrag();
  e.SetHint("BLOMA_DEP_OBJET");
}

// Along its wall, held within it.
void TSelectTool::DragOpening(TBloma& e, TPoint m, int32_t opening) {
  TBlomaPlan& plan = e.Plan;
  TTrou& t = plan.Opening(opening);
  t.dcoin1 = Add32(AlongWall(plan, t.imur, PlanPoint(plan, m)), e.Drag().openingGrab);
  plan.ClampOpening(opening);
  e.RepaintDrag();
  e.SetHint("BLOMA_DEP_TROU");
}

void TSelectTool::SplitWallsAt(TBlomaPlan& plan, int32_t corner) {
  const TIndexList walls = plan.CornerWalls(corner);
  for (int32_t w : walls.Items()) plan.SplitCrossingWalls(w);
}

void TSelectTool::Release(TBloma& e) {
  TBlomaPlan& plan = e.Plan;
  const TDrag& drag = e.Drag();
  if (const int32_t c = drag.index; drag.target == selCorner && plan.HasCorner(c)) {
    e.Recentre();
    SplitWallsAt(plan, c);
    e.CleanUp();
    e.RepaintDrag();
    if (drag.moved) e.AddUndo(Traduire("BLOMA_UNDO_COIN"));
    e.SelectionChanged();
    e.Recentre();
  } else if (const int32_t w = drag.index; drag.target == selWall && plan.HasWall(w)) {
    e.Recentre();
    const TMur ends = plan.Wall(w);
    SplitWallsAt(plan, ends.cornerA);
    SplitWallsAt(plan, ends.cornerB);
    e.CleanUp();
    e.RepaintDrag();
    if (drag.moved) e.AddUndo(Traduire("BLOMA_UNDO_MUR"));
    e.SelectionChanged();
  } else if (drag.target == selObject && plan.ShowObjects && plan.HasObject(drag.index)) {
    e.Recentre();
    e.RepaintDrag();
    if (drag.moved) e.AddUndo(Traduire("BLOMA_UNDO_OBJET"));
    e.SelectionChanged();
  } else if (drag.target == selOpening && plan.HasOpening(drag.index) && drag.moved) {
    e.AddUndo(Traduire("BLOMA_UNDO_DEP_TROU"));
    // The panel shows where the opening went.
    e.SelectionChanged();
  }
}

// Cursor and hint for what a click would take; nothing is repainted.
void TSelectTool::Hover(TBloma& e, TPoint m) {
  const TBlomaPlan& plan = e.Plan;
  int32_t wall = 0;
  if (plan.ShowObjects && ObjectAt(plan, m) != 0) {
    e.SetCursorShape(Qt::SizeAllCursor);
    e.SetHint("BLOMA_CLIC_SEL_OBJET");
  } else if (CornerAt(plan, m) != 0) {
    e.SetCursorShape(Qt::SizeAllCursor);
    e.SetHint("BLOMA_CLIC_SEL_COIN");
  } else if ((wall = WallAt(plan, m)) != 0) {
    e.SetCursorShape(Qt::SizeAllCursor);
    e.SetHint(OpeningAt(plan, m, wall) != 0 ? "BLOMA_CLIC_SEL_TROU" : "BLOMA_CLIC_SEL_MUR");
  } else if (plan.ShowRooms && RoomAt(plan, m) != 0) {
    e.SetCursorShape(Qt::SizeAllCursor);  // the hint stays as it was
  } else {
    e.SetCursorShape(Qt::ArrowCursor);
    e.SetHint("BLOMA_CLIC_DEP_PLAN");
  }
}

}  // namespace

std::unique_ptr<TBlomaTool> MakeSelectTool() { return std::make_unique<TSelectTool>(); }

}  // namespace ostralune
