#pragma once
// The plan at a true scale on a paint device: alone (an SVG document the
// size of the drawing) or on a page with its title, its date and its scale
// (a PDF page, a printed sheet). The renderer paints onto the device itself,
// so walls stay paths and texts stay texts.

#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <string>

#include "plan/uBlomaPlan.h"

namespace ostralune {

// What a page shows above the plan.
struct TCartouche {
  std::string titre;
  std::string date;
};

// Today, as a French reader writes it ("16/12/2026").
std::string DateDuJour();

// The device units of the PDF and SVG documents: fine enough that rounding
// moves nothing by more than a fiftieth of a millimetre.
inline constexpr int kPointsParPouce = 1200;

// The place a page leaves to the plan, below the title and above the
// scale, in millimetres.
QSizeF PlaceDuPlanMm(QSizeF pageMm);

// The scale a page of that printable size shows the plan at: K, or for K
// of 0 the largest that fits. Throws std::runtime_error, in French, when
// the plan does not fit at K or has no walls.
int EchelleDeLaPage(const TBlomaPlan& plan, QSizeF pageMm, int k);

// The plan at 1:K, its drawing's top left at `origine`, on a device of
// `unitesParMm` device units a millimetre. The view, the selection and
// the guides are left as they were.
void DessinerPlanALEchelle(TBlomaPlan& plan, QPainter& painter, QPointF origine, double unitesParMm, int k);

// The printable area of a page in its painter's coordinates, which start at
// its top left, in device units.
QRectF ZoneImprimable(const QPageLayout& page, int pointsParPouce);

// One page: `page` is the printable area in device units. K of 0 takes the
// largest scale that fits. Returns the scale drawn at; throws
// std::runtime_error, in French, when the plan does not fit at K.
int DessinerPage(TBlomaPlan& plan, QPainter& painter, QRectF page, double unitesParMm, int k,
                 const TCartouche& cartouche);

// A line of text, `hauteurMm` high, placed in `zone` (device units) as
// `alignement` says.
void EcrireTexte(QPainter& painter, const std::string& texte, QRectF zone, Qt::Alignment alignement, double hauteurMm,
                 double unitesParMm);

}  // namespace ostralune
