/*
 * Reports a click only when the left button is released inside the label.
 */
#include "widgets/LibelleCliquable.h"

#include <QMouseEvent>

namespace ostralune {

void TLibelleCliquable::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick();
}

}  // namespace ostralune
