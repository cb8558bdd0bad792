#pragma once
// The user's hand on the plan view and on the side menu's controls: clicks
// and drags at plan points, commands, typed lengths, list choices, the
// wheel; and what the tests read back from the editor.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "editor/uBloma.h"
#include "support/Souris.h"
#include "widgets/UnitEdit.h"

namespace ostralune::testing {

class MainSurLePlan {
 public:
  virtual ~MainSurLePlan() = default;

 protected:
  virtual TBloma& Editor() const = 0;

  TBlomaPlan& Plan() const { return Editor().Plan; }
  std::string PlanText() const { return Editor().PlanFile.EcrireXml(); }
  std::string LastUndoLabel() const { return Editor().Journal.LastLabel(); }
  // The geometry the editor would compute after an edit, then the view.
  void Refresh() const {
    Plan().UpdateGeometry();
    Editor().Repaint();
  }

  QPoint At(TPoint p) const { return {Plan().ScreenX(p.x), Plan().ScreenY(p.y)}; }
  void Click(TPoint p) const {
    QTest::mousePress(&Editor(), Qt::LeftButton, Qt::NoModifier, At(p));
    QTest::mouseRelease(&Editor(), Qt::LeftButton, Qt::NoModifier, At(p));
  }
  void Drag(TPoint from, TPoint to) const { GlisserSouris(&Editor(), At(from), At(to)); }
  void Wheel(QPoint at, int delta) const {
    QWheelEvent event(at, Editor().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Editor(), &event);
  }

  static void ClickCommand(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
  static void ClickBox(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8)); }
  // Replaces a unit entry's text as the user does, then Enter.
  static void Type(TUnitEdit* entry, const char* text) {
    auto* box = entry->findChild<QLineEdit*>("boite");
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  static std::string Shown(TUnitEdit* entry) { return entry->ValueStr(); }
  // A choice in a list as the user makes it, from the keyboard.
  static void Choose(QComboBox* list, int index) {
    list->setFocus();
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
  }
};

}  // namespace ostralune::testing
