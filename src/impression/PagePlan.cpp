/*
 * Draws the plan at a true scale onto any QPainter device. A page keeps an 8 mm band at the top
 * for the title and date, and a 6 mm band at the bottom for the scale. The drawing is centred in
 * the place between the bands. DessinerPlanALEchelle sets the plan's view to the zoom that gives
 * 1:K at 96 pixels an inch, then paints through a transform from those pixels to device units. The
 * scale is checked before anything is drawn on the page.
 */
#include "impression/PagePlan.h"

#include <QDate>
#include <cmath>

#include "impression/Echelles.h"
#include "plan/Arith32.h"
#include "render/QtGraphics2D.h"
#include "render/VueSauvee.h"
#include "render/uBlomaDraw.h"

namespace ostralune {

namespace {

// The plan is drawn in pixels of a screen of 96 per inch, so that its texts
// and lines have on paper the size they have on screen.
constexpr double kPixelsParMm = 96 / 25.4;
constexpr double kBandeHautMm = 8;
constexpr double kBandeBasMm = 6;
constexpr double kTexteMm = 3.5;

}  // namespace

std::string DateDuJour() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString(); }

QSizeF PlaceDuPlanMm(QSizeF pageMm) { return {pageMm.width(), pageMm.height() - kBandeHautMm - kBandeBasMm}; }

void DessinerPlanALEchelle(TBlomaPlan& plan, QPainter& painter, QPointF origine, double unitesParMm, int k) {
  const QSizeF dessin = TailleDessinMm(plan, k);
  const TRect box = plan.Bounds();
  const TVueSauvee vue(plan);
  // At K of 50 the zoom is 3.78 px/mm / 50, about 0.0756 pixel a plan unit. The view's size is
  // rounded up, so the last partial pixel stays inside it.
  const double zoom = kPixelsParMm / k;
  plan.zx = plan.zy = zoom;
  plan.ViewWidth = static_cast<int32_t>(std::ceil(dessin.width() * kPixelsParMm));
  plan.ViewHeight = static_cast<int32_t>(std::ceil(dessin.height() * kPixelsParMm));
  // The bounds' left and top, less the one-metre margin, land on pixel 0. With box.left at -500
  // and that zoom, x0 is Round(1500 × 0.0756), which is 113.
  plan.x0 = Round((1000.0 - box.left) * zoom);
  plan.y0 = Round((1000.0 - box.top) * zoom);
  painter.save();
  // The clip is the drawing's rectangle in device units, so nothing is painted past its margin.
  painter.setClipRect(QRectF(origine, dessin * unitesParMm));
  {
    // Device units per screen pixel: at 1200 per inch, 47.24 units/mm divided by 3.78 px/mm gives
    // 12.5.
    const double pixel = unitesParMm / kPixelsParMm;
    TQtGraphics2D graphics(painter,
                           QTransform::fromScale(pixel, pixel) * QTransform::fromTranslate(origine.x(), origine.y()));
    TBlomaDraw(plan).DrawPlan(graphics);
  }
  painter.restore();
}

QRectF ZoneImprimable(const QPageLayout& page, int pointsParPouce) {
  return QRectF(QPointF(0, 0), page.paintRectPixels(pointsParPouce).size());
}

int EchelleDeLaPage(const TBlomaPlan& plan, QSizeF pageMm, int k) {
  const QSizeF place = PlaceDuPlanMm(pageMm);
  // K of 0 takes the scale that fits. When none does it takes the last of kEchelles, which the
  // check below then refuses with its French message.
  if (k == 0) k = EchelleQuiTient(plan, place).value_or(kEchelles.back());
  ExigerQueLePlanTienne(plan, k, place);
  return k;
}

int DessinerPage(TBlomaPlan& plan, QPainter& painter, QRectF page, double unitesParMm, int k,
                 const TCartouche& cartouche) {
  // Device units divided by units per millimetre give the page in millimetres.
  const QSizeF place = PlaceDuPlanMm(page.size() / unitesParMm);
  k = EchelleDeLaPage(plan, page.size() / unitesParMm, k);
  const QRectF haut(page.topLeft(), QSizeF(page.width(), kBandeHautMm * unitesParMm));
  const QRectF bas(page.left(), page.bottom() - kBandeBasMm * unitesParMm, page.width(), kBandeBasMm * unitesParMm);
  EcrireTexte(painter, cartouche.titre, haut, Qt::AlignLeft | Qt::AlignTop, kTexteMm * 1.25, unitesParMm);
  EcrireTexte(painter, cartouche.date, haut, Qt::AlignRight | Qt::AlignTop, kTexteMm, unitesParMm);
  EcrireTexte(painter, TexteEchelle(k), bas, Qt::AlignLeft | Qt::AlignBottom, kTexteMm, unitesParMm);
  const QSizeF dessin = TailleDessinMm(plan, k) * unitesParMm;
  // The drawing is centred across the whole width, and up and down in the place between the two
  // bands.
  const QPointF origine(page.left() + (page.width() - dessin.width()) / 2,
                        page.top() + kBandeHautMm * unitesParMm + (place.height() * unitesParMm - dessin.height()) / 2);
  DessinerPlanALEchelle(plan, painter, origine, unitesParMm, k);
  return k;
}

void EcrireTexte(QPainter& painter, const std::string& texte, QRectF zone, Qt::Alignment alignement, double hauteurMm,
                 double unitesParMm) {
  if (texte.empty()) return;
  QFont police(QStringLiteral("Verdana"));
  // Searched and copied on paper: no ligatures.
  police.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
  // The height in device units, never below 1 pixel: 3.5 mm at 47.24 units/mm gives 165.
  police.setPixelSize(std::max(1, static_cast<int>(std::lround(hauteurMm * unitesParMm))));
  painter.save();
  painter.setFont(police);
  painter.setPen(Qt::black);
  // TextSingleLine keeps a line break in the text from starting a second line.
  painter.drawText(zone, static_cast<int>(alignement | Qt::TextSingleLine), QString::fromStdString(texte));
  painter.restore();
}

}  // namespace ostralune
