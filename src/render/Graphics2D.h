#pragma once
// The 2D drawing layer the plan is rendered through. It keeps the semantics
// the plan drawing was designed with:
// - angles in degrees, clockwise on screen, y pointing down;
// - world transforms composed in prepend order (a new translation, rotation
//   or scale applies in the current local frame);
// - pen widths in world units, never thinner than one device pixel;
// - arcs given by a bounding rectangle, a start angle and a sweep angle;
// - integer coordinates fall on pixel centres;
// - paths are closed implicitly when filled;
// - fonts sized in whole pixels; text is measured first, then drawn at a
//   layout origin (the top-left of its box);
// - a call that cannot draw returns a failing status instead of throwing:
//   InvalidParameter for an invalid font or a null image, GenericError when
//   the backend has nowhere to draw.

#include <QImage>
#include <algorithm>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ostralune {

// 32-bit ARGB, alpha in the top byte.
using TArgb = uint32_t;

enum class TStatus { Ok, InvalidParameter, GenericError };

struct TPen {
  TArgb colour = 0xFF000000;
  float width = 1;
};

enum class THatch { None, BackwardDiagonal };

// A solid brush, or a hatch of foreground lines on a background colour.
struct TBrush {
  TArgb colour = 0xFF000000;  // solid colour, or the hatch foreground
  THatch hatch = THatch::None;
  TArgb background = 0xFFFFFFFF;
  static TBrush Solid(TArgb c) { return {c, THatch::None, 0xFFFFFFFF}; }
  static TBrush Hatch(TArgb fore, TArgb back) { return {fore, THatch::BackwardDiagonal, back}; }
};

// "Verdana", regular, sized in pixels; a size below 1 is no font.
struct TFont {
  int pixels = 0;
  bool Valid() const { return pixels > 0; }
};

struct TPointI {
  int x = 0;
  int y = 0;
};

struct TRectF {
  float x = 0, y = 0, width = 0, height = 0;
};

// Whole pixels: [left, right) x [top, bottom).
struct TRectI {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  bool Meets(const TRectI& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  // The smallest rectangle holding both; an empty one adds nothing.
  TRectI Union(const TRectI& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  friend auto operator<=>(const TRectI&, const TRectI&) = default;
};

// A figure of integer line segments, closed when filled.
using TPath = std::vector<TPointI>;

class TGraphics2D {
 public:
  virtual ~TGraphics2D() = default;

  virtual TStatus SetAntiAlias(bool on) = 0;
  // Only these whole pixels of the surface are painted until the next call,
  // whatever the world transform; no rectangle paints them all again.
  virtual TStatus SetClip(std::span<const TRectI> pixels) = 0;

  virtual TStatus TranslateWorldTransform(float dx, float dy) = 0;
  virtual TStatus RotateWorldTransform(float degrees) = 0;
  virtual TStatus ScaleWorldTransform(float sx, float sy) = 0;
  virtual TStatus ResetWorldTransform() = 0;

  virtual TStatus DrawLine(const TPen& pen, float x1, float y1, float x2, float y2) = 0;
  virtual TStatus DrawLineI(const TPen& pen, int x1, int y1, int x2, int y2) = 0;
  // Angles are measured from the ellipse's centre to the point where their
  // ray meets the ellipse; a sweep beyond a full turn draws the full ellipse.
  virtual TStatus DrawArc(const TPen& pen, float x, float y, float w, float h, float start, float sweep) = 0;
  virtual TStatus DrawArcI(const TPen& pen, int x, int y, int w, int h, float start, float sweep) = 0;
  virtual TStatus DrawRectangle(const TPen& pen, float x, float y, float w, float h) = 0;
  virtual TStatus DrawRectangleI(const TPen& pen, int x, int y, int w, int h) = 0;
  virtual TStatus FillRectangle(const TBrush& brush, float x, float y, float w, float h) = 0;
  virtual TStatus FillRectangleI(const TBrush& brush, int x, int y, int w, int h) = 0;
  virtual TStatus FillPath(const TBrush& brush, const TPath& path) = 0;
  virtual TStatus DrawPath(const TPen& pen, const TPath& path) = 0;

  // Texts are UTF-8 and laid out on one line.
  // The box the text takes when drawn with its layout origin at (x, y): its
  // advance width by the font's line height, with no margin around it. A
  // failing call leaves `box` as it was.
  virtual TStatus MeasureString(const std::string& text, const TFont& font, float x, float y, TRectF& box) = 0;
  // Only the layout's origin counts: the text is never wrapped nor clipped.
  virtual TStatus DrawString(const std::string& text, const TFont& font, const TRectF& layout, TArgb colour) = 0;

  // The image stretched into the rectangle, under the world transform.
  virtual TStatus DrawImageRect(const QImage& image, float x, float y, float w, float h) = 0;
};

}  // namespace ostralune
