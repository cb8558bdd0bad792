#include "render/QtGraphics2D.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace ostralune {

namespace {

// GDI+ cuts a mitre longer than ten pen widths measured across the whole
// join; Qt measures from the line's edge to the tip, about half of that.
constexpr double kMiterLimit = 5;

QColor Colour(TArgb argb) { return QColor::fromRgba(argb); }

QString QtText(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// On paper the texts are searched and copied: shaping would turn "fl" or
// "ff" into ligatures that no search finds.
QFont Verdana(int pixels, bool sansLigatures) {
  QFont font(QStringLiteral("Verdana"));
  font.setStyleHint(QFont::SansSerif, sansLigatures ? QFont::PreferNoShaping : QFont::PreferDefault);
  font.setPixelSize(pixels);
  return font;
}

QPainterPath RectPath(double x, double y, double w, double h) {
  QPainterPath path;
  path.addRect(x, y, w, h);
  return path;
}

// The points joined in order; filling closes the figure, stroking does not.
QPainterPath PolylinePath(const TPath& points) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front().x, points.front().y);
  for (auto it = points.begin() + 1; it != points.end(); ++it) path.lineTo(it->x, it->y);
  return path;
}

// GDI+ measures an arc's angle to the point where its ray meets the ellipse;
// Qt uses the ellipse's parametric angle. Both agree on circles. The result
// stays in the same turn as `degrees`.
double ParametricAngle(double degrees, double w, double h) {
  if (w == h) return degrees;
  const double radians = qDegreesToRadians(degrees);
  const double t = qRadiansToDegrees(std::atan2(std::abs(w) * std::sin(radians), std::abs(h) * std::cos(radians)));
  return t + 360 * std::round((degrees - t) / 360);
}

QPainterPath ArcPath(double x, double y, double w, double h, double start, double sweep) {
  const QRectF rect(x, y, w, h);
  sweep = std::clamp(sweep, -360.0, 360.0);
  // Qt's angles turn counter-clockwise on screen, GDI+'s clockwise.
  const double from = -ParametricAngle(start, w, h);
  const double to = -ParametricAngle(start + sweep, w, h);
  QPainterPath path;
  path.arcMoveTo(rect, from);
  path.arcTo(rect, from, to - from);
  return path;
}

}  // namespace

TQtGraphics2D::TQtGraphics2D(QPaintDevice& device, const QTransform& base)
    : painter_(own_), shared_(false), base_(base) {
  if (device.paintEngine() == nullptr || !painter_.begin(&device)) return;
  Begin();
}

TQtGraphics2D::TQtGraphics2D(QPainter& painter, const QTransform& base)
    : painter_(painter), shared_(true), base_(base) {
  if (!painter_.isActive()) return;
  painter_.save();
  Begin();
}

TQtGraphics2D::~TQtGraphics2D() {
  if (shared_ && painter_.isActive()) painter_.restore();
}

void TQtGraphics2D::Begin() {
  sansLigatures_ = painter_.device()->devType() != QInternal::Image;
  // GDI+ scales images bilinearly whatever the smoothing mode.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  SetAntiAlias(false);
  ResetWorldTransform();
}

template <class F>
TStatus TQtGraphics2D::Paint(F&& paint) {
  if (!painter_.isActive()) return TStatus::GenericError;
  paint();
  return TStatus::Ok;
}

TStatus TQtGraphics2D::SetAntiAlias(bool on) {
  return Paint([&] { painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, on); });
}

TStatus TQtGraphics2D::SetClip(std::span<const TRectI> pixels) {
  return Paint([&] {
    if (pixels.empty()) {
      painter_.setClipping(false);
      return;
    }
    QRegion region;
    for (const TRectI& r : pixels) region += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // The clip follows the transform in force when it is set: pixels are
    // whole under the base transform alone.
    const QTransform world = painter_.transform();
    painter_.setTransform(base_);
    painter_.setClipRegion(region);
    painter_.setTransform(world);
  });
}

// QPainter's translate, rotate and scale already apply in the local frame,
// and its positive rotation is clockwise on a y-down device.
TStatus TQtGraphics2D::TranslateWorldTransform(float dx, float dy) {
  return Paint([&] { painter_.translate(dx, dy); });
}

TStatus TQtGraphics2D::RotateWorldTransform(float degrees) {
  return Paint([&] { painter_.rotate(degrees); });
}

TStatus TQtGraphics2D::ScaleWorldTransform(float sx, float sy) {
  return Paint([&] { painter_.scale(sx, sy); });
}

TStatus TQtGraphics2D::ResetWorldTransform() {
  // Qt puts pixel centres at half coordinates, GDI+ at whole ones.
  return Paint([&] { painter_.setTransform(QTransform::fromTranslate(0.5, 0.5) * base_); });
}

QPen TQtGraphics2D::QtPen(const TPen& pen) const {
  QPen qpen(Colour(pen.colour));
  qpen.setCapStyle(Qt::FlatCap);
  qpen.setJoinStyle(Qt::MiterJoin);
  qpen.setMiterLimit(kMiterLimit);
  // A pen of one device pixel or thinner is drawn as Qt's cosmetic
  // one-pixel line: the same pixels, through a much faster stroker.
  const double scale = std::sqrt(std::abs(painter_.transform().determinant()));
  if (pen.width * scale > 1) {
    qpen.setWidthF(pen.width);
  } else {
    qpen.setWidthF(1);
    qpen.setCosmetic(true);
  }
  return qpen;
}

TStatus TQtGraphics2D::Stroke(const TPen& pen, const QPainterPath& path) {
  return Paint([&] { painter_.strokePath(path, QtPen(pen)); });
}

// The hatch as one texture of both colours, laid on the pixel grid: the
// brush follows the inverse of the world transform, so the pattern starts at
// the device origin whatever frame the shape is drawn in.
QBrush TQtGraphics2D::QtBrush(const TBrush& brush) const {
  if (brush.hatch == THatch::None) return QBrush(Colour(brush.colour));
  QBrush textured(HatchTile(brush.colour, brush.background));
  textured.setTransform(QTransform::fromScale(base_.m11(), base_.m22()) * painter_.transform().inverted());
  return textured;
}

// One 8 x 8 tile per pair of colours, made once: a plan has two.
const QImage& TQtGraphics2D::HatchTile(TArgb fore, TArgb back) const {
  const uint64_t key = (uint64_t{fore} << 32) | back;
  auto found = hatchTiles_.find(key);
  if (found != hatchTiles_.end()) return found->second;
  QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Colour(back));
  {
    QPainter tilePainter(&tile);
    tilePainter.fillRect(tile.rect(), QBrush(Colour(fore), Qt::BDiagPattern));
  }
  return hatchTiles_.emplace(key, std::move(tile)).first->second;
}

TStatus TQtGraphics2D::Fill(const TBrush& brush, const QPainterPath& path) {
  return Paint([&] { painter_.fillPath(path, QtBrush(brush)); });
}

// Straight lines take the painter's own line drawing, much faster than a
// stroked path for the many one-pixel lines of a plan.
TStatus TQtGraphics2D::DrawLine(const TPen& pen, float x1, float y1, float x2, float y2) {
  return Paint([&] {
    painter_.setPen(QtPen(pen));
    painter_.drawLine(QLineF(x1, y1, x2, y2));
  });
}

TStatus TQtGraphics2D::DrawLineI(const TPen& pen, int x1, int y1, int x2, int y2) {
  return DrawLine(pen, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

TStatus TQtGraphics2D::DrawArc(const TPen& pen, float x, float y, float w, float h, float start, float sweep) {
  return Stroke(pen, ArcPath(x, y, w, h, start, sweep));
}

TStatus TQtGraphics2D::DrawArcI(const TPen& pen, int x, int y, int w, int h, float start, float sweep) {
  return Stroke(pen, ArcPath(x, y, w, h, start, sweep));
}

TStatus TQtGraphics2D::DrawRectangle(const TPen& pen, float x, float y, float w, float h) {
  return Stroke(pen, RectPath(x, y, w, h));
}

TStatus TQtGraphics2D::DrawRectangleI(const TPen& pen, int x, int y, int w, int h) {
  return Stroke(pen, RectPath(x, y, w, h));
}

TStatus TQtGraphics2D::FillRectangle(const TBrush& brush, float x, float y, float w, float h) {
  return Fill(brush, RectPath(x, y, w, h));
}

TStatus TQtGraphics2D::FillRectangleI(const TBrush& brush, int x, int y, int w, int h) {
  return Fill(brush, RectPath(x, y, w, h));
}

// QPainterPath fills odd-even, GDI+'s default alternate mode.
TStatus TQtGraphics2D::FillPath(const TBrush& brush, const TPath& path) { return Fill(brush, PolylinePath(path)); }

TStatus TQtGraphics2D::DrawPath(const TPen& pen, const TPath& path) { return Stroke(pen, PolylinePath(path)); }

TStatus TQtGraphics2D::MeasureString(const std::string& text, const TFont& font, float x, float y, TRectF& box) {
  if (!font.Valid()) return TStatus::InvalidParameter;
  return Paint([&] {
    const QFontMetricsF metrics(Verdana(font.pixels, sansLigatures_), painter_.device());
    box = {x, y, static_cast<float>(metrics.horizontalAdvance(QtText(text))), static_cast<float>(metrics.height())};
  });
}

TStatus TQtGraphics2D::DrawString(const std::string& text, const TFont& font, const TRectF& layout, TArgb colour) {
  if (!font.Valid()) return TStatus::InvalidParameter;
  return Paint([&] {
    const QFont qfont = Verdana(font.pixels, sansLigatures_);
    const double ascent = QFontMetricsF(qfont, painter_.device()).ascent();
    painter_.setFont(qfont);
    painter_.setPen(Colour(colour));
    painter_.drawText(QPointF(layout.x, layout.y + ascent), QtText(text));
  });
}

TStatus TQtGraphics2D::DrawImageRect(const QImage& image, float x, float y, float w, float h) {
  if (image.isNull()) return TStatus::InvalidParameter;
  return Paint([&] { painter_.drawImage(QRectF(x, y, w, h), image); });
}

}  // namespace ostralune
