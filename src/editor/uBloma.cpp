// The plan view: construction, painting, mouse input dispatched to the
// tools, deletion and the guard that keeps a full table from leaving an edit
// half done.

#include "editor/uBloma.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "common/uMultilangue.h"
#include "editor/Tools.h"
#include "plan/Capacity.h"
#include "render/QtGraphics2D.h"

namespace ostralune {

namespace {

TPoint Pixel(const QPointF& p) {
  return {static_cast<int32_t>(std::floor(p.x())), static_cast<int32_t>(std::floor(p.y()))};
}

}  // namespace

TBloma::TBloma(TPrompts& prompts, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      tools_{MakeSelectTool(), MakeTraceTool(), MakeOpeningTool(), MakeObjectTool(), MakeRangeFinderTool()} {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TBloma::~TBloma() = default;

bool TBloma::ShiftHeld() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }
bool TBloma::CtrlHeld() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }

void TBloma::Guarded(const std::function<void()>& edit) {
  std::string problem;
  try {
    edit();
    return;
  } catch (const std::out_of_range& e) {
    problem = MessagePlanPlein(e);
  } catch (const std::overflow_error&) {
    problem = kMessageHorsDimensions;
  }
  // The edit ends here. The clean-up only removes and merges, so the plan
  // comes out whole and canonical; nothing is journalled.
  Mode = modeSelection;
  drag_.buttonDown = false;
  chaining_ = false;
  chainEnd_.reset();
  typed_.clear();
  Plan.Select(0, selNone);
  CleanUp();
  Repaint();
  Plan.Status(problem);
  SelectionChanged();
}

void TBloma::Repaint() {
  Render();
  repaint();
}

void TBloma::Render() {
  if (buffer_.size() != QSize(Plan.ViewWidth, Plan.ViewHeight))
    buffer_ = QImage(std::max(Plan.ViewWidth, 1), std::max(Plan.ViewHeight, 1), QImage::Format_ARGB32_Premultiplied);
  buffer_.fill(Qt::white);
  try {
    TQtGraphics2D graphics(buffer_);
    Draw.DrawPlan(graphics, &drawn_);
  } catch (const std::exception&) {
    // A plan too far out for the view abandons the pass; what was drawn stays.
  }
}

void TBloma::RepaintDrag() {
  if (buffer_.size() != QSize(Plan.ViewWidth, Plan.ViewHeight)) {
    Repaint();
    return;
  }
  if (dragRepaint_ && !dragRepaint_->MemesTables(Plan)) {
    // Walls came or went under the drag: the whole picture again.
    dragRepaint_.reset();
    Repaint();
    return;
  }
  if (!dragRepaint_ || !dragRepaint_->Pour(drag_.target, drag_.index))
    dragRepaint_.emplace(Plan, drag_.target, drag_.index);
  QRegion painted;
  try {
    dragRepaint_->UpdateGeometry();
    TQtGraphics2D graphics(buffer_);
    for (const TRectI& r : Draw.DrawChanges(graphics, drawn_, dragRepaint_->Changes()))
      painted += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  } catch (const std::exception&) {
    // The whole pass, which meets the same fault, keeps what it drew.
    Repaint();
    return;
  }
  if (!painted.isEmpty()) repaint(painted);
}

void TBloma::paintEvent(QPaintEvent* event) {
  if (buffer_.size() != size()) Render();
  QPainter painter(this);
  for (const QRect& r : event->region()) painter.drawImage(r, buffer_, r);
  PaintTracingAids(painter);
}

void TBloma::resizeEvent(QResizeEvent*) {
  Plan.ViewWidth = width();
  Plan.ViewHeight = height();
}

void TBloma::SetTool(TMode mode) {
  if (Mode == modeTelemetre && mode != modeTelemetre) Plan.MeasureStart = Plan.MeasureEnd = kNoPoint;
  Mode = mode;
}

void TBloma::SetHint(const std::string& messageKey) { Plan.Status(Traduire(messageKey)); }

void TBloma::SetCursorShape(Qt::CursorShape shape) { setCursor(shape); }

void TBloma::SelectionChanged() {
  if (OnSelectChange) OnSelectChange();
}

void TBloma::mousePressEvent(QMouseEvent* event) {
  const TPoint pointer = Pixel(event->position());
  // A right click ends a chain of walls and adds none.
  if (chaining_ && event->button() == Qt::RightButton) {
    EndChain();
    return;
  }
  // Otherwise every button acts alike, but the middle one, which drags the
  // plan whatever the tool.
  BeginDrag(pointer);
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::MiddleButton)
    drag_.panning = true;
  else
    Guarded([&] { Tool().Down(*this, pointer); });
}

void TBloma::BeginDrag(TPoint pointer) {
  drag_.buttonDown = true;
  drag_.moved = false;
  drag_.panning = false;
  drag_.tracedWall = 0;
  drag_.downPos = pointer;
  drag_.downOrigin = {Plan.x0, Plan.y0};
  drag_.Grab(selNone, 0);
  drag_.before.Take(Plan);
  dragRepaint_.reset();
  typed_.clear();
}

void TBloma::mouseMoveEvent(QMouseEvent* event) {
  lastMouse_ = Pixel(event->position());
  if (drag_.panning)
    PanTo(lastMouse_);
  else
    Guarded([&] { Tool().Move(*this, lastMouse_); });
  drag_.moved = true;
  // The typed length and the chain's next wall follow the pointer.
  if (!typed_.empty() || (chaining_ && chainEnd_)) update();
}

void TBloma::PanTo(TPoint pointer) {
  Plan.x0 = drag_.downOrigin.x + pointer.x - drag_.downPos.x;
  Plan.y0 = drag_.downOrigin.y + pointer.y - drag_.downPos.y;
  Repaint();
  SetHint("BLOMA_DEP_PLAN");
}

void TBloma::mouseReleaseEvent(QMouseEvent* event) {
  // Only a drag begun here and still under way ends here: not one that
  // Escape cancelled, a typed length finished, or a chain's double-click.
  if (drag_.buttonDown && !drag_.panning && Mode == modeSelection) Release(Pixel(event->position()));
  drag_.buttonDown = false;
  drag_.moved = false;
  drag_.panning = false;
}

void TBloma::Release(TPoint pointer) {
  const int32_t wall = drag_.tracedWall;
  const bool traced = Plan.HasWall(wall) && Plan.HasCorner(drag_.index);
  const bool chained = chaining_ && traced && !drag_.moved && Plan.WallLength(wall) >= TBlomaPlan::kShortestWall;
  // Set before the release moves the plan to its origin, which it follows.
  if (chaining_ && traced) chainEnd_ = Plan.Corner(drag_.index);
  // The guides go with the drag.
  Plan.GuideX = Plan.GuideY = -1;
  Guarded([&] { Tool().Up(*this, pointer); });
  if (!chaining_) return;
  // A wall added by a click of a chain is an edit the click made.
  if (chained) {
    AddUndo(Traduire("BLOMA_UNDO_ADD_MUR"));
    SelectionChanged();
  }
  Mode = modeTracerMur;
  SetHint("BLOMA_CHAINE_MURS");
}

void TBloma::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first click of the two added the chain's last wall.
  if (chaining_) {
    EndChain();
    return;
  }
  mousePressEvent(event);
}

void TBloma::wheelEvent(QWheelEvent* event) {
  const bool used = OnMouseWheel && OnMouseWheel(event->modifiers(), event->angleDelta().y(), Pixel(event->position()));
  event->setAccepted(used);
}

void TBloma::CleanUp() {
  Plan.RemoveDegenerateWalls();
  Plan.MergeCorners();
  // Openings of walls the drag did not touch may have been out of place
  // since the plan came: the next pass paints them all.
  if (Plan.ClampOpenings()) drawn_.valide = false;
  Plan.UpdateGeometry();
}

void TBloma::DeleteSelection() {
  DeleteSelected(selWall, Plan.WallCount, "BLOMA_MSG_SUPP_MUR", "BLOMA_UNDO_SUPP_MUR", [this](int32_t w) {
    Plan.DeleteWall(w);
    Plan.UpdateGeometry();
  });
  DeleteSelected(selOpening, Plan.OpeningCount, "BLOMA_MSG_SUPP_TROU", "BLOMA_UNDO_SUPP_TROU",
                 [this](int32_t o) { Plan.DeleteOpening(o); });
  DeleteSelected(selObject, Plan.ObjectCount, "BLOMA_MSG_SUPP_OBJET", "BLOMA_UNDO_SUPP_OBJET",
                 [this](int32_t k) { Plan.DeleteObject(k); });
}

// Deletes the selected element of that kind once the user said Yes. A corner
// or a room is never deleted; a stale number (its table has shrunk since) is
// not either.
void TBloma::DeleteSelected(TSelKind kind, int32_t count, const char* question, const char* label,
                            const std::function<void(int32_t)>& remove) {
  const int32_t n = Plan.Selected(kind);
  if (n < 1 || n > count || !prompts_.AskYesNo(Traduire(question))) return;
  remove(n);
  Plan.Select(0, selNone);
  Repaint();
  AddUndo(Traduire(label));
  SelectionChanged();
}

void TBloma::ClearSelection() {
  Plan.Select(0, selNone);
  SelectionChanged();
}

}  // namespace ostralune
