#pragma once
// The main window with the hands the panels' tests need: the plan, lists
// chosen from the keyboard, the wheel, the journal's last label.

#include <QComboBox>
#include <QWheelEvent>

#include "MainWindowFixture.h"

namespace ostralune::testing {

class PanelsFixture : public MainWindowFixture {
 protected:
  TBlomaPlan& Plan() const { return Editor().Plan; }
  // The geometry the editor would compute after an edit, then the view.
  void Refresh() const {
    Plan().UpdateGeometry();
    Editor().Repaint();
  }
  // A choice in a list as the user makes it, from the keyboard.
  static void Choose(QComboBox* list, int index) {
    list->setFocus();
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
  }
  void Wheel(QPoint at, int delta) const {
    QWheelEvent event(at, Editor().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Editor(), &event);
  }
  std::string LastUndoLabel() const { return Editor().Journal.LastLabel(); }
};

}  // namespace ostralune::testing
