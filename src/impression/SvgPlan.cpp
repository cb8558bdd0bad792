/*
 * Renders the plan into an in-memory SVG the exact size of its drawing at 1:K. At 1200 units an
 * inch, a millimetre is about 47.24 units. The scale text is written in the drawing's bottom
 * margin, towards the right.
 */
#include "impression/SvgPlan.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "impression/Echelles.h"
#include "impression/PagePlan.h"

namespace ostralune {

namespace {

constexpr double kUnitesParMm = kPointsParPouce / 25.4;

}  // namespace

std::string PlanSvg(TBlomaPlan& plan, int k, const std::string& titre) {
  const QSizeF dessin = TailleDessinMm(plan, k);
  // A drawing of 240 by 160 mm becomes 11339 by 7559 units.
  const QSize taille(static_cast<int>(std::lround(dessin.width() * kUnitesParMm)),
                     static_cast<int>(std::lround(dessin.height() * kUnitesParMm)));
  QBuffer tampon;
  tampon.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&tampon);
  svg.setResolution(kPointsParPouce);
  svg.setSize(taille);
  svg.setViewBox(QRect(QPoint(0, 0), taille));
  svg.setTitle(QString::fromStdString(titre));
  svg.setDescription(QString::fromStdString(TexteEchelle(k)));
  QPainter painter(&svg);
  DessinerPlanALEchelle(plan, painter, QPointF(0, 0), kUnitesParMm, k);
  // In the margin the drawing keeps below and right of the walls: a metre
  // at 1:K.
  const double marge = 1000.0 / k * kUnitesParMm;
  // A box one margin high at the bottom, ending a quarter margin from the right edge, holds text
  // up to 0.8 of the margin tall.
  const QRectF coin(0, taille.height() - marge, taille.width() - marge / 4, marge * 0.8);
  // The text is at most 3 mm high and smaller above K of 133: at K of 200 it is 2 mm.
  EcrireTexte(painter, TexteEchelle(k), coin, Qt::AlignRight | Qt::AlignBottom, std::min(3.0, 400.0 / k), kUnitesParMm);
  painter.end();
  return tampon.data().toStdString();
}

}  // namespace ostralune
