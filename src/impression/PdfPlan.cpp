/*
 * Writes the plan into memory as a PDF of one page. The paper and its orientation, chosen here
 * when none is given, make a layout with 5 mm margins. The scale is checked against the layout's
 * paint rectangle before the painter begins. DessinerPage then draws the title, date, scale and
 * plan at 1200 dots an inch.
 */
#include "impression/PdfPlan.h"

#include <QBuffer>
#include <QPdfWriter>
#include <stdexcept>

#include "common/Identite.h"
#include "impression/Echelles.h"

namespace ostralune {

namespace {

// The plan's place on the paper: the paper turned for landscape, less both margins, less the
// bands. A4 portrait gives 210 by 297, then 200 by 287, then 200 by 273.
QSizeF PlaceMm(const QPageSize& taille, QPageLayout::Orientation orientation) {
  QSizeF page = taille.size(QPageSize::Millimeter);
  if (orientation == QPageLayout::Landscape) page.transpose();
  return PlaceDuPlanMm(page - QSizeF(2 * kMargePageMm, 2 * kMargePageMm));
}

}  // namespace

QPageSize PapierNomme(const std::string& nom) {
  if (nom == "A3") return QPageSize(QPageSize::A3);
  if (nom == "A5") return QPageSize(QPageSize::A5);
  if (nom == "Letter") return QPageSize(QPageSize::Letter);
  return QPageSize(QPageSize::A4);
}

QPageLayout::Orientation OrientationQuiTient(const TBlomaPlan& plan, const QPageSize& taille, int k) {
  // 0 stands for no fit in either orientation. For a given K the sizes are compared with no slack.
  const auto echelle = [&](QPageLayout::Orientation o) -> int {
    if (k == 0) return EchelleQuiTient(plan, PlaceMm(taille, o)).value_or(0);
    const QSizeF dessin = TailleDessinMm(plan, k), place = PlaceMm(taille, o);
    return dessin.width() <= place.width() && dessin.height() <= place.height() ? k : 0;
  };
  const int portrait = echelle(QPageLayout::Portrait), paysage = echelle(QPageLayout::Landscape);
  // A smaller K is a larger drawing.
  return paysage != 0 && (portrait == 0 || paysage < portrait) ? QPageLayout::Landscape : QPageLayout::Portrait;
}

std::string PlanPdf(TBlomaPlan& plan, int k, const TPapier& papier, const TCartouche& cartouche) {
  QBuffer tampon;
  tampon.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&tampon);
  pdf.setResolution(kPointsParPouce);
  pdf.setCreator(QString::fromStdString(NomLogiciel));
  pdf.setTitle(QString::fromStdString(cartouche.titre));
  // An orientation given with the paper wins; otherwise the one chosen above is used.
  const QPageLayout::Orientation orientation = papier.orientation.value_or(OrientationQuiTient(plan, papier.taille, k));
  pdf.setPageLayout(QPageLayout(papier.taille, orientation,
                                QMarginsF(kMargePageMm, kMargePageMm, kMargePageMm, kMargePageMm),
                                QPageLayout::Millimeter));
  // Refused before the document is begun, which would leave an empty page.
  EchelleDeLaPage(plan, pdf.pageLayout().paintRect(QPageLayout::Millimeter).size(), k);
  QPainter painter;
  // When the painter cannot begin on the writer, the export fails with a French message.
  if (!painter.begin(&pdf)) throw std::runtime_error("Le document PDF n'a pas pu être créé.");
  // 1200 / 25.4 gives about 47.24 device units a millimetre.
  DessinerPage(plan, painter, ZoneImprimable(pdf.pageLayout(), kPointsParPouce), kPointsParPouce / 25.4, k, cartouche);
  painter.end();
  // Once end() has finished the document, the buffer holds the whole PDF.
  return tampon.data().toStdString();
}

}  // namespace ostralune
