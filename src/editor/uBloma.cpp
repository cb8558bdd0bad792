// The plan view: construction, painting, input dispatch to the tools, keys,
// deletion and the guard that keeps a full table from leaving an edit half
// done.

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

template <typename Edit>
void TBloma::Guarded(Edit&& edit) {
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
    Draw.DrawPlan(graphics);
  } catch (const std::exception&) {
    // A plan too far out for the view abandons the pass; what was drawn stays.
  }
}

void TBloma::paintEvent(QPaintEvent*) {
  if (buffer_.size() != size()) Render();
  QPainter(this).drawImage(0, 0, buffer_);
}

void TBloma::resizeEvent(QResizeEvent*) {
  Plan.ViewWidth = width();
  Plan.ViewHeight = height();
}

void TBloma::SetTool(TMode mode) { Mode = mode; }

void TBloma::SetHint(const std::string& messageKey) { Plan.Status(Traduire(messageKey)); }

void TBloma::SetCursorShape(Qt::CursorShape shape) { setCursor(shape); }

void TBloma::SelectionChanged() {
  if (OnSelectChange) OnSelectChange();
}

void TBloma::mousePressEvent(QMouseEvent* event) {
  // Every button acts alike.
  drag_.buttonDown = true;
  drag_.moved = false;
  drag_.downPos = Pixel(event->position());
  drag_.downOrigin = {Plan.x0, Plan.y0};
  drag_.Grab(selNone, 0);
  setFocus(Qt::MouseFocusReason);
  Guarded([&] { Tool().Down(*this, drag_.downPos); });
}

void TBloma::mouseMoveEvent(QMouseEvent* event) {
  lastMouse_ = Pixel(event->position());
  Guarded([&] { Tool().Move(*this, lastMouse_); });
  drag_.moved = true;
}

void TBloma::mouseReleaseEvent(QMouseEvent* event) {
  if (Mode == modeSelection) Guarded([&] { Tool().Up(*this, Pixel(event->position())); });
  drag_.buttonDown = false;
  drag_.moved = false;
}

void TBloma::keyPressEvent(QKeyEvent* event) {
  QWidget::keyPressEvent(event);
  const int key = event->key();
  if (key == Qt::Key_Delete) DeleteSelection();
  if (key == Qt::Key_M) {
    Mode = modeTracerMur;
    // The trace tool's cursor and guides appear without moving the mouse.
    Guarded([&] { Tool().Move(*this, lastMouse_); });
  }
  if (key == Qt::Key_O) {
    Mode = modeAjouterOuverture;
    Repaint();
  }
  if (key == Qt::Key_Z && event->modifiers().testFlag(Qt::ControlModifier) && Journal.CanUndo()) Undo();
}

void TBloma::wheelEvent(QWheelEvent* event) {
  const bool used = OnMouseWheel && OnMouseWheel(event->modifiers(), event->angleDelta().y(), Pixel(event->position()));
  event->setAccepted(used);
}

void TBloma::CleanUp() {
  Plan.RemoveDegenerateWalls();
  Plan.MergeCorners();
  Plan.ClampOpenings();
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
