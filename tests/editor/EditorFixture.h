#pragma once
// The real editor widget, shown on the offscreen platform at 1000 x 612 and
// zoom 0.05 (plan point (5000, 5000) is pixel (250, 250)), with scripted
// answers to its questions and a record of what it tells the user.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/uMultilangue.h"
#include "editor/uBloma.h"
#include "support/ScriptedPrompts.h"

namespace ostralune::testing {

class EditorFixture {
 public:
  EditorFixture() {
    ChargerMessages();
    editor = std::make_unique<TBloma>(prompts);
    editor->resize(1000, 612);
    editor->Plan.ResetToEmpty();
    editor->Plan.ShowProblems = true;
    editor->Plan.OnStatusText = [this](const std::string& text) { status.push_back(text); };
    editor->OnSelectChange = [this] { ++selectionChanges; };
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get())) throw std::runtime_error("editor window not exposed");
  }

  TBlomaPlan& Plan() { return editor->Plan; }

  // The walls of a rectangle, added as the document adds them: corners 1 to
  // 4 clockwise from the top left, wall 1 the top one from corner 1 to 2.
  void Rectangle(TPoint topLeft, TPoint bottomRight) {
    const TPoint topRight{bottomRight.x, topLeft.y}, bottomLeft{topLeft.x, bottomRight.y};
    Plan().AddWall(topLeft, topRight);
    Plan().AddWall(topRight, bottomRight);
    Plan().AddWall(bottomRight, bottomLeft);
    Plan().AddWall(bottomLeft, topLeft);
    Refresh();
  }
  // Outlines and rooms after the document was changed directly, then the view.
  void Refresh() {
    Plan().UpdateGeometry();
    editor->Repaint();
  }

  // Pixel of a plan point at the current view.
  QPoint At(TPoint p) const { return {editor->Plan.ScreenX(p.x), editor->Plan.ScreenY(p.y)}; }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(editor.get(), key, modifiers);
  }
  void Press(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(editor.get(), button, modifiers, p);
  }
  // The editor reads the live keyboard state, which follows these events.
  void Move(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseEvent(QTest::MouseMove, editor.get(), Qt::NoButton, modifiers, p);
  }
  void Release(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(editor.get(), button, modifiers, p);
  }
  void Click(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Press(p, modifiers);
    Release(p, modifiers);
  }
  // Press, move in a few steps, release.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Press(from, modifiers);
    for (int step = 1; step <= 4; ++step) Move(from + (to - from) * step / 4, modifiers);
    Release(to, modifiers);
  }
  // The trace tool from the M key, from one point to another.
  void Trace(TPoint from, TPoint to) {
    Key(Qt::Key_M);
    Drag(At(from), At(to));
  }

  std::vector<std::string> JournalLabels() const {
    std::vector<std::string> labels;
    for (size_t i = 0; i < editor->Journal.Count(); ++i) labels.push_back(editor->Journal.Label(i));
    return labels;
  }

  ScriptedPrompts prompts;
  std::unique_ptr<TBloma> editor;
  std::vector<std::string> status;
  int selectionChanges = 0;
};

// Names table cases after their `name` field.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace ostralune::testing
