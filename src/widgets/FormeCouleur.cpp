/*
 * Paints the sample as a black-outlined rectangle in couleur_ and passes any mouse press on to
 * OnMouseDown.
 */
#include "widgets/FormeCouleur.h"

#include <QPainter>

namespace ostralune {

TFormeCouleur::TFormeCouleur(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void TFormeCouleur::SetCouleur(const QColor& couleur) {
  couleur_ = couleur;
  update();
}

void TFormeCouleur::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(couleur_);
  // Shrunk by one pixel so that the right and bottom edges of the outline fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFormeCouleur::mousePressEvent(QMouseEvent*) {
  if (OnMouseDown) OnMouseDown();
}

}  // namespace ostralune
