// The plan view's keys: deletion, the tools' letters, undo and redo,
// Escape, chains of walls, and lengths typed while a wall is traced.

#include <QKeyEvent>
#include <QPainter>
#include <cctype>
#include <cmath>

#include "common/uMultilangue.h"
#include "editor/Tools.h"
#include "editor/uBloma.h"
#include "plan/Arith32.h"

namespace ostralune {

namespace {

// Ctrl with Z or Y counts whatever Shift says, so Ctrl+Shift+Z is claimed too, as the redo it is
// in keyPressEvent.
bool IsUndoOrRedo(const QKeyEvent& key) {
  return key.modifiers().testFlag(Qt::ControlModifier) && (key.key() == Qt::Key_Z || key.key() == Qt::Key_Y);
}

// Both the main Return key and the keypad's Enter end a typed length.
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// Accepting a ShortcutOverride claims the key for this widget, so it reaches keyPressEvent rather
// than a shortcut. Undo, redo and Escape are always claimed. Enter is claimed only while a length
// is typed, and otherwise goes to the default handling.
bool TBloma::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsUndoOrRedo(key) || key.key() == Qt::Key_Escape || (!typed_.empty() && IsEnter(key.key()))) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void TBloma::keyPressEvent(QKeyEvent* event) {
  QWidget::keyPressEvent(event);
  // A typed length takes the key first: while a wall is traced, a digit, Backspace or Enter it
  // consumes runs none of the handling below.
  if (TypeLength(event)) return;
  const int key = event->key();
  const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  if (key == Qt::Key_Escape) Escape();
  if (key == Qt::Key_Delete) DeleteSelection();
  // Shift+M without Ctrl starts a chain of walls. Any other M, Ctrl+M included, falls to the else
  // and chooses the wall tool, which ends a chain.
  if (key == Qt::Key_M && shift && !ctrl) {
    StartChain();
  } else if (key == Qt::Key_M) {
    ChooseTool(modeTracerMur);
    // The trace tool's cursor and guides appear without moving the mouse.
    Guarded([&] { Tool().Move(*this, lastMouse_); });
  }
  if (key == Qt::Key_O) {
    ChooseTool(modeAjouterOuverture);
    Repaint();
  }
  if (ctrl && key == Qt::Key_Z && !shift) Undo();
  if (ctrl && ((key == Qt::Key_Z && shift) || key == Qt::Key_Y)) Redo();
}

// Each press drops the typed length, then does the first that applies. A held button cancels the
// drag and gives the plan back; otherwise a chain ends; otherwise the tool returns to selection.
void TBloma::Escape() {
  typed_.clear();
  if (drag_.buttonDown) {
    // The plan as it was at button-down; the release to come does nothing.
    drag_.before.Restore(Plan);
    drag_.buttonDown = false;
    drag_.panning = false;
    chaining_ = false;
    chainEnd_.reset();
    SetTool(modeSelection);
    Repaint();
    Plan.Status("");
    SelectionChanged();
  } else if (chaining_) {
    EndChain();
  } else if (Mode != modeSelection) {
    SetTool(modeSelection);
    Plan.GuideX = Plan.GuideY = -1;
    SetCursorShape(Qt::ArrowCursor);
    Repaint();
    Plan.Status("");
  }
}

// A chain never outlives a change of tool: it is ended before the new tool is set.
void TBloma::ChooseTool(TMode mode) {
  EndChain();
  SetTool(mode);
}

// EndChain first clears any earlier chain and its typed length, so a repeated Shift+M starts
// afresh.
void TBloma::StartChain() {
  EndChain();
  chaining_ = true;
  SetTool(modeTracerMur);
  Guarded([&] { Tool().Move(*this, lastMouse_); });
  SetHint("BLOMA_CHAINE_MURS");
}

// Returns at once without a chain, so it can be called before any change of tool. Selection
// replaces the tool only if the wall tool is still the current one.
void TBloma::EndChain() {
  if (!chaining_) return;
  chaining_ = false;
  chainEnd_.reset();
  typed_.clear();
  if (Mode == modeTracerMur) SetTool(modeSelection);
  Plan.GuideX = Plan.GuideY = -1;
  SetCursorShape(Qt::ArrowCursor);
  Repaint();
  Plan.Status("");
}

// Digits begin a length; then the separators, blanks and unit letters of
// the length boxes follow, Backspace takes the last one back and Enter
// ends the wall.
bool TBloma::TypeLength(QKeyEvent* event) {
  // With the button held, a length applies only while the drag is tracing a wall. Without it, it
  // applies only in a chain that has an end to start from, with the wall tool current.
  const bool tracing = drag_.buttonDown ? drag_.tracedWall != 0 : chaining_ && chainEnd_ && Mode == modeTracerMur;
  // Ctrl combinations are never taken, so undo and redo still work while a length is being typed.
  if (!tracing || !ReadLength || event->modifiers().testFlag(Qt::ControlModifier)) return false;
  const int key = event->key();
  if (IsEnter(key) || key == Qt::Key_Backspace) {
    // Enter or Backspace with nothing typed is not consumed and goes on to the other keys.
    if (typed_.empty()) return false;
    if (IsEnter(key))
      ApplyTypedLength();
    else
      typed_.pop_back();
    update();
    return true;
  }
  const QString text = event->text();
  // Only a single ASCII character is taken; an accented letter, or a key whose text is empty, is
  // refused.
  if (text.size() != 1 || text[0].unicode() > 127) return false;
  const char c = static_cast<char>(text[0].unicode());
  // The first character must be a digit. "2,5 m" is then taken key by key: '2' begins it, and ',',
  // '5', ' ' and 'm' follow because typed_ is no longer empty.
  const bool accepted =
      std::isdigit(static_cast<unsigned char>(c)) ||
      (!typed_.empty() && (c == ',' || c == '.' || c == ' ' || std::isalpha(static_cast<unsigned char>(c))));
  if (!accepted) return false;
  typed_ += c;
  update();
  return true;
}

// The wall being traced, or the chain's next one towards the pointer, ends
// at the typed length from its start, along its direction.
void TBloma::ApplyTypedLength() {
  // The text is cleared before it is checked, so an unreadable length is dropped as well.
  const std::optional<int32_t> length = ReadLength(typed_);
  typed_.clear();
  // A zero, negative or unreadable length only shows a status message; the wall stays as traced.
  if (!length || *length <= 0) {
    Plan.Status(Traduire("BLOMA_LONGUEUR_ILLISIBLE"));
    return;
  }
  // In a chain no button is down, so a drag is begun at the pointer and the tool's Down runs as a
  // press would.
  if (!drag_.buttonDown) {
    BeginDrag(lastMouse_);
    Guarded([&] { Tool().Down(*this, lastMouse_); });
  }
  // When the press left no drag or no wall, nothing more is done.
  if (!drag_.buttonDown || !Plan.HasWall(drag_.tracedWall)) return;
  Guarded([&] {
    const TMur& wall = Plan.Wall(drag_.tracedWall);
    const TPoint a = Plan.Corner(wall.cornerA);
    TPoint b = Plan.Corner(wall.cornerB);
    // A wall just begun has both corners at one point, so the pointer gives its direction.
    if (b == a) b = PlanPoint(Plan, lastMouse_);
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double d = std::hypot(dx, dy);
    // With the pointer on the start there is no direction, and the corner stays where it is.
    if (d == 0) return;
    // With a at (0,0), b at (300,400) and a length of 1000: d is 500, so b becomes (600,800).
    Plan.Corner(wall.cornerB) = {Add32(a.x, Round(dx / d * *length)), Add32(a.y, Round(dy / d * *length))};
    drag_.moved = true;
  });
  if (!drag_.buttonDown) return;
  // Release finishes the wall as a mouse release would. Both flags are then cleared, whatever
  // Release left them at.
  Release(lastMouse_);
  drag_.buttonDown = false;
  drag_.moved = false;
}

// While a chain waits for its next wall, a dashed line joins its end to the pointer. The typed
// text is drawn in a pale box 16 px right of the pointer and 20 px below it.
void TBloma::PaintTracingAids(QPainter& painter) const {
  if (chaining_ && chainEnd_ && Mode == modeTracerMur && !drag_.buttonDown) {
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    const TPoint from = Plan.ScreenPoint(*chainEnd_);
    painter.drawLine(from.x, from.y, lastMouse_.x, lastMouse_.y);
  }
  if (typed_.empty()) return;
  const QString text = QString::fromStdString(typed_);
  // The font metrics give the rectangle relative to the text's baseline, padded 4 px sideways and
  // 2 px up and down. Moving it to `at` frames the text drawn at that baseline point.
  const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
  const QPoint at(lastMouse_.x + 16, lastMouse_.y + 20);
  painter.fillRect(box.translated(at), QColor(255, 255, 225));
  painter.setPen(Qt::black);
  painter.drawRect(box.translated(at));
  painter.drawText(at, text);
}

}  // namespace ostralune
