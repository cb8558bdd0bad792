// The plan image: the whole plan drawn at a chosen scale with a one-metre
// margin round its corners, as PNG.

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <stdexcept>

#include "common/FichierOctets.h"
#include "common/Identite.h"
#include "plan/Arith32.h"
#include "render/PngImage.h"
#include "render/QtGraphics2D.h"
#include "render/VueSauvee.h"
#include "render/uBlomaDraw.h"

namespace ostralune {

std::string TBlomaDraw::MakeImage(int scale, bool withFooter) {
  if (plan_.CornerCount == 0) throw std::overflow_error("Le plan n'a aucun mur : il n'y a rien à mettre dans l'image.");
  const TRect box = plan_.Bounds();
  const double s = scale / 1000.0;
  // Pixels per millimetre times the box plus one metre each side: a 10000 mm wide plan at scale 50
  // gives 12000 × 0.05 = 600 pixels.
  const int32_t width = Round(Add32(Sub32(box.right, box.left), 2000) * s);
  const int32_t height = Round(Add32(Sub32(box.bottom, box.top), 2000) * s);
  QImage image(width, height, QImage::Format_RGB32);
  // QImage comes back null when it cannot allocate that many pixels.
  if (image.isNull()) throw std::runtime_error("L'image du plan est trop grande pour être créée.");
  // A full render pass expects a white surface underneath.
  image.fill(Qt::white);
  {
    // Scoped so that the saved view is restored when this block ends, before the footer and the
    // encoding.
    const TVueSauvee saved(plan_);
    plan_.ViewWidth = width;
    plan_.ViewHeight = height;
    // The offset leaves the 1000 mm margin before box.left, which is 50 pixels at scale 50.
    plan_.x0 = Round((1000.0 - box.left) * s);
    plan_.y0 = Round((1000.0 - box.top) * s);
    plan_.zx = plan_.zy = s;
    TQtGraphics2D graphics(image);
    DrawPlan(graphics);
  }
  if (withFooter) DrawFooter(image);
  return EncodePng(image);
}

// Two lines right-aligned 10 pixels from the right edge, in the default
// font, black on white.
void TBlomaDraw::DrawFooter(QImage& image) {
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.setBackground(Qt::white);
  painter.setBackgroundMode(Qt::OpaqueMode);
  const QString made = QString("Réalisé avec %1 %2 le %3")
                           .arg(QString::fromStdString(NomLogiciel), QString::fromUtf8(VersionLogiciel),
                                QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  const QString site = QString::fromStdString(UrlSite);
  const QFontMetrics metrics(painter.font());
  // The x position makes the text end 10 pixels from the right edge, and adding the ascent turns
  // the top into the baseline.
  auto line = [&](const QString& text, int top) {
    painter.drawText(image.width() - metrics.horizontalAdvance(text) - 10, top + metrics.ascent(), text);
  };
  // The two lines start 14 pixels apart, in the bottom 32 pixels of the image.
  line(made, image.height() - 32);
  line(site, image.height() - 18);
}

void TBlomaDraw::SaveImage(int scale, const std::string& fileName) {
  // Image files always carry the footer.
  RemplacerFichier(fileName, MakeImage(scale, true));
}

}  // namespace ostralune
