#pragma once
// The user's hand on a widget: a press, four moves and, unless the button is
// to stay held, the release, as a drag with the mouse sends them.

#include <QTest>
#include <QWidget>

namespace ostralune::testing {

inline void GlisserSouris(QWidget* vue, QPoint depart, QPoint arrivee, bool relacher = true) {
  QTest::mousePress(vue, Qt::LeftButton, Qt::NoModifier, depart);
  for (int pas = 1; pas <= 4; ++pas)
    QTest::mouseEvent(QTest::MouseMove, vue, Qt::NoButton, Qt::NoModifier, depart + (arrivee - depart) * pas / 4);
  if (relacher) QTest::mouseRelease(vue, Qt::LeftButton, Qt::NoModifier, arrivee);
}

}  // namespace ostralune::testing
