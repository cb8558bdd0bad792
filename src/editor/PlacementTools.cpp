// The tools that act once, at the button down, then hand over to the select
// tool with the button still held: trace a wall, place an opening, place an
// object; and the range finder.

#include "common/uMultilangue.h"
#include "editor/HitTest.h"
#include "editor/RangeFinder.h"
#include "editor/Snap.h"
#include "editor/Tools.h"
#include "plan/uBlomaMath.h"

namespace ostralune {

namespace {

// A new wall from the snapped point, or in a chain from the last wall's
// end to it; the drag that follows moves its far end, and the release
// finishes it.
class TTraceTool : public TBlomaTool {
 public:
  void Down(TBloma& e, TPoint pointer) override {
    TBlomaPlan& plan = e.Plan;
    const TPoint p = Snap(plan, PlanPoint(plan, pointer), false, e.Drag().neighbours);
    plan.RequireRoom(2, 1);
    const int32_t start = plan.FindOrAddCorner(e.ChainEnd().value_or(p));
    const int32_t end = plan.AddCorner(p);
    const int32_t wall = plan.AddWallRecord(start, end, plan.DefaultThickness);
    plan.Select(end, selCorner);
    e.SetTool(modeSelection);
    TDrag& drag = e.Drag();
    drag.Grab(selCorner, end);
    drag.tracedWall = wall;
    drag.cornerGrab = {0, 0};
    drag.neighbours = plan.CornerNeighbours(end);
    e.Repaint();
  }
  void Move(TBloma& e, TPoint pointer) override {
    TBlomaPlan& plan = e.Plan;
    e.SetCursorShape(Qt::CrossCursor);
    const int32_t guideX = plan.GuideX, guideY = plan.GuideY;
    Snap(plan, PlanPoint(plan, pointer), false, e.Drag().neighbours);
    if (plan.GuideX != guideX || plan.GuideY != guideY) e.Repaint();
  }
  void Up(TBloma&, TPoint) override {}
};

// An opening in the wall under the pointer, centred at the click's distance
// from the wall's end A, then kept within the wall.
class TOpeningTool : public TBlomaTool {
 public:
  void Down(TBloma& e, TPoint pointer) override {
    TBlomaPlan& plan = e.Plan;
    if (const int32_t wall = WallAt(plan, pointer); wall != 0) {
      const int32_t d = Distance(PlanPoint(plan, pointer), plan.PointA(wall));
      const int32_t n = plan.AddOpening(wall, 900, d, kSorteOuverture, 0, 0);
      plan.ClampOpening(n);
      plan.Select(n, selOpening);
      e.Repaint();
      e.AddUndo(Traduire("BLOMA_UNDO_ADD_TROU"));
      e.SelectionChanged();
    }
    e.SetTool(modeSelection);
    // Right after the O key a corner may still be selected: the drag that
    // follows moves it.
    if (const int32_t c = plan.Selected(selCorner); plan.HasCorner(c)) {
      TDrag& drag = e.Drag();
      drag.Grab(selCorner, c);
      drag.cornerGrab = {plan.ScreenX(plan.Corner(c).x) - pointer.x, plan.ScreenY(plan.Corner(c).y) - pointer.y};
      drag.neighbours = plan.CornerNeighbours(c);
      e.Repaint();
      e.SetHint("BLOMA_DEPLACER_COIN_MUR");
    }
  }
  // The wall under the pointer is highlighted; the panels do not follow.
  void Move(TBloma& e, TPoint pointer) override {
    if (e.Drag().buttonDown) return;
    TBlomaPlan& plan = e.Plan;
    const int32_t wall = WallAt(plan, pointer);
    if (wall == plan.Selected(selWall)) return;
    plan.Select(wall, wall != 0 ? selWall : selNone);
    e.Repaint();
    e.SetCursorShape(wall != 0 ? Qt::CrossCursor : Qt::ArrowCursor);
    e.SetHint(wall != 0 ? "BLOMA_CLIC_ADD_TROU" : "BLOMA_SEL_MUR_POUR_TROU");
  }
  void Up(TBloma&, TPoint) override {}
};

// A 600 x 600 object where the click is, unless a wall is there.
class TObjectTool : public TBlomaTool {
 public:
  void Down(TBloma& e, TPoint pointer) override {
    TBlomaPlan& plan = e.Plan;
    if (WallAt(plan, pointer) == 0) {
      const TPoint p = PlanPoint(plan, pointer);
      const int32_t n = plan.AddObject(p.x, p.y, 600, 600, 0, 0, 1, "", "");
      plan.Select(n, selObject);
      // The drag that follows moves the new object by its centre.
      TDrag& drag = e.Drag();
      drag.Grab(selObject, n);
      drag.objectGrabs.assign(static_cast<size_t>(plan.ObjectCount) + 1, TPoint{});
      e.Repaint();
      e.AddUndo(Traduire("BLOMA_UNDO_ADD_OBJET"));
    }
    e.SetCursorShape(Qt::ArrowCursor);
    e.SetTool(modeSelection);
  }
  void Move(TBloma& e, TPoint pointer) override {
    if (e.Drag().buttonDown) return;
    if (WallAt(e.Plan, pointer) != 0) {
      e.SetCursorShape(Qt::ArrowCursor);
      e.Plan.Status("");
    } else {
      e.SetCursorShape(Qt::CrossCursor);
      e.SetHint("BLOMA_CLIC_ADD_OBJET");
    }
  }
  void Up(TBloma&, TPoint) override {}
};

class TRangeFinderTool : public TBlomaTool {
 public:
  void Down(TBloma& e, TPoint) override {
    e.SetCursorShape(Qt::ArrowCursor);
    e.Plan.MeasureStart = e.Plan.MeasureEnd = kNoPoint;
    e.SetTool(modeSelection);
    e.Repaint();
  }
  void Move(TBloma& e, TPoint pointer) override {
    e.SetCursorShape(Qt::CrossCursor);
    Measure(e.Plan, pointer);
    e.Repaint();
  }
  void Up(TBloma&, TPoint) override {}
};

}  // namespace

std::unique_ptr<TBlomaTool> MakeTraceTool() { return std::make_unique<TTraceTool>(); }
std::unique_ptr<TBlomaTool> MakeOpeningTool() { return std::make_unique<TOpeningTool>(); }
std::unique_ptr<TBlomaTool> MakeObjectTool() { return std::make_unique<TObjectTool>(); }
std::unique_ptr<TBlomaTool> MakeRangeFinderTool() { return std::make_unique<TRangeFinderTool>(); }

}  // namespace ostralune
