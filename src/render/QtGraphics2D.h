#pragma once
// The 2D layer on a QPainter drawing into an image, or onto any paint device
// (a PDF page, an SVG document, a printer) at so many device units a pixel.
// - Integer coordinates fall on pixel centres: the painter keeps a base
//   translation of half a pixel under the world transform.
// - A pen thinner than one device pixel under the current transform (judged
//   by the transform's mean scale) is drawn one pixel wide.
// - The hatch is Qt's backward-diagonal pattern ("/"), laid on the pixel
//   grid whatever the world transform, over its opaque background colour.
// - Images are always drawn with smooth (bilinear) scaling; anti-aliasing
//   covers shapes and text.
// - Text boxes are the advance width by the font's line height.

#include <QImage>
#include <QPainter>
#include <unordered_map>

#include "render/Graphics2D.h"

class QPainterPath;

namespace ostralune {

class TQtGraphics2D : public TGraphics2D {
 public:
  // Draws onto `device`, which must outlive this object, through `base`
  // from pixels to device units. A device that cannot be painted (a null
  // image) leaves the painter inactive: every call then fails with
  // GenericError.
  explicit TQtGraphics2D(QPaintDevice& device, const QTransform& base = {});
  // Draws with a painter already active on its device (a page that other
  // texts share), which must outlive this object; its state is saved and
  // given back.
  TQtGraphics2D(QPainter& painter, const QTransform& base);
  ~TQtGraphics2D() override;
  TQtGraphics2D(const TQtGraphics2D&) = delete;
  TQtGraphics2D& operator=(const TQtGraphics2D&) = delete;

  TStatus SetAntiAlias(bool on) override;
  TStatus SetClip(std::span<const TRectI> pixels) override;

  TStatus TranslateWorldTransform(float dx, float dy) override;
  TStatus RotateWorldTransform(float degrees) override;
  TStatus ScaleWorldTransform(float sx, float sy) override;
  TStatus ResetWorldTransform() override;

  TStatus DrawLine(const TPen& pen, float x1, float y1, float x2, float y2) override;
  TStatus DrawLineI(const TPen& pen, int x1, int y1, int x2, int y2) override;
  TStatus DrawArc(const TPen& pen, float x, float y, float w, float h, float start, float sweep) override;
  TStatus DrawArcI(const TPen& pen, int x, int y, int w, int h, float start, float sweep) override;
  TStatus DrawRectangle(const TPen& pen, float x, float y, float w, float h) override;
  TStatus DrawRectangleI(const TPen& pen, int x, int y, int w, int h) override;
  TStatus FillRectangle(const TBrush& brush, float x, float y, float w, float h) override;
  TStatus FillRectangleI(const TBrush& brush, int x, int y, int w, int h) override;
  TStatus FillPath(const TBrush& brush, const TPath& path) override;
  TStatus DrawPath(const TPen& pen, const TPath& path) override;

  TStatus MeasureString(const std::string& text, const TFont& font, float x, float y, TRectF& box) override;
  TStatus DrawString(const std::string& text, const TFont& font, const TRectF& layout, TArgb colour) override;

  TStatus DrawImageRect(const QImage& image, float x, float y, float w, float h) override;

 private:
  // Runs `paint` when the painter can draw.
  template <class F>
  TStatus Paint(F&& paint);
  TStatus Stroke(const TPen& pen, const QPainterPath& path);
  TStatus Fill(const TBrush& brush, const QPainterPath& path);
  QBrush QtBrush(const TBrush& brush) const;
  const QImage& HatchTile(TArgb fore, TArgb back) const;
  QPen QtPen(const TPen& pen) const;

  void Begin();

  QPainter own_;
  QPainter& painter_;
  bool shared_;
  QTransform base_;
  bool sansLigatures_ = false;
  mutable std::unordered_map<uint64_t, QImage> hatchTiles_;
};

}  // namespace ostralune
