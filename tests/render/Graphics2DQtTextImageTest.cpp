// Text of the Qt 2D backend is drawn inside the box it measures, in its
// colour, from UTF-8; invalid fonts, null images and a backend with nothing
// to draw on fail without drawing; images stretch into their rectangle.
#include <gtest/gtest.h>

#include <functional>

#include "Graphics2DCanvas.h"

namespace ostralune {
namespace {

// Measures at origin (10, 20); the check is non-fatal, so a failing call still returns the box.
TRectF Measure(TGraphics2D& g, const std::string& text, int pixels) {
  TRectF box;
  EXPECT_EQ(g.MeasureString(text, TFont{pixels}, 10, 20, box), TStatus::Ok);
  return box;
}

// A 200 px canvas fits the 30 px string. The box starts at the origin, is taller than the size but
// under twice it, and ten characters make it wider than three sizes. All ink must fall within the
// box widened by one pixel; the outside sum must be exactly zero.
TEST(QtGraphics2DText, DrawnInsideItsMeasuredBox) {
  for (int pixels : {8, 12, 30}) {
    SCOPED_TRACE(testing::Message() << pixels << " px");
    TCanvas canvas(0xFFFFFFFF, 200);
    canvas.G().SetAntiAlias(true);
    const TRectF box = Measure(canvas.G(), "Mur 4,00 m", pixels);
    EXPECT_EQ(box.x, 10);
    EXPECT_EQ(box.y, 20);
    EXPECT_GT(box.height, pixels);
    EXPECT_LT(box.height, 2 * pixels);
    EXPECT_GT(box.width, 3 * pixels);
    ASSERT_EQ(canvas.G().DrawString("Mur 4,00 m", TFont{pixels}, box, 0xFF000000), TStatus::Ok);
    // Glyphs may reach into the pixels round the box's edges.
    const QRectF around = QRectF(box.x, box.y, box.width, box.height).adjusted(-1, -1, 1, 1);
    double inside = 0, outside = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) (around.contains(x, y) ? inside : outside) += canvas.Ink(x, y);
    EXPECT_GT(inside, pixels);
    EXPECT_EQ(outside, 0);
  }
}

TEST(QtGraphics2DText, DrawnInItsColour) {
  TCanvas canvas;
  canvas.G().SetAntiAlias(true);
  // The zero-sized box still draws the text, placed by its origin.
  canvas.G().DrawString("Salon", TFont{20}, {10, 10, 0, 0}, 0xFFFF0000);
  int red = 0;
  // Every pixel, paper included, must be red or red blended over white: from (255, 255, 255) to
  // (255, 0, 0) red stays 255 and green equals blue.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const QRgb p = canvas.At(x, y);
      EXPECT_EQ(qRed(p), 255);
      EXPECT_EQ(qGreen(p), qBlue(p));
      if (p == 0xFFFF0000) ++red;
    }
  EXPECT_GT(red, 10);
}

TEST(QtGraphics2DText, MeasuresUtf8Characters) {
  TCanvas canvas;
  TGraphics2D& g = canvas.G();
  // Width grows with the text and is zero when empty. The accented literal is split after \xA8
  // because a hex escape would otherwise swallow the following "ce" as hex digits.
  EXPECT_GT(Measure(g, "MMMM", 12).width, 1.9 * Measure(g, "MM", 12).width);
  EXPECT_EQ(Measure(g, "", 12).width, 0);
  // "è" is one letter as wide as "e", not two bytes read as two letters.
  EXPECT_NEAR(Measure(g,
                      "Pi\xC3\xA8"
                      "ce",
                      12)
                  .width,
              Measure(g, "Piece", 12).width, 0.01);
}

// Zero and negative sizes are rejected: the box keeps its width of 3, and a centroid of (−1, −1)
// means the canvas holds no ink.
TEST(QtGraphics2DText, InvalidFontFailsAndDrawsNothing) {
  for (int pixels : {0, -3}) {
    SCOPED_TRACE(testing::Message() << pixels << " px");
    TCanvas canvas;
    TRectF box{1, 2, 3, 4};
    EXPECT_EQ(canvas.G().MeasureString("1 m", TFont{pixels}, 10, 10, box), TStatus::InvalidParameter);
    EXPECT_EQ(box.width, 3);
    EXPECT_EQ(canvas.G().DrawString("1 m", TFont{pixels}, {10, 10, 50, 20}, 0xFF000000), TStatus::InvalidParameter);
    EXPECT_EQ(canvas.Centroid(), QPointF(-1, -1)) << "nothing drawn";
  }
}

// Each source pixel becomes a 10 × 10 block over device pixels 10 to 30; scaled, 2.5 and 5 times 4
// give the same 10 and 20. Sample (11, 29) near the blue block's corner stays pure blue, so blocks
// are not smoothed together; samples beyond the rectangle stay white.
TEST(QtGraphics2DImage, StretchedIntoItsRectangle) {
  QImage image(2, 2, QImage::Format_ARGB32);
  image.setPixel(0, 0, 0xFFFF0000);
  image.setPixel(1, 0, 0xFF00FF00);
  image.setPixel(0, 1, 0xFF0000FF);
  image.setPixel(1, 1, 0xFFFFFF00);
  // Both draw the image over device pixels 10 to 30.
  const struct {
    const char* name;
    std::function<TStatus(TGraphics2D&)> draw;
  } cases[] = {
      {"direct", [&](TGraphics2D& g) { return g.DrawImageRect(image, 10, 10, 20, 20); }},
      {"scaled",
       [&](TGraphics2D& g) {
         g.ScaleWorldTransform(4, 4);
         return g.DrawImageRect(image, 2.5f, 2.5f, 5, 5);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCanvas canvas;
    ASSERT_EQ(c.draw(canvas.G()), TStatus::Ok);
    const struct {
      int x, y;
      QRgb colour;
    } samples[] = {{15, 15, 0xFFFF0000}, {25, 15, 0xFF00FF00}, {15, 25, 0xFF0000FF}, {25, 25, 0xFFFFFF00},
                   {11, 29, 0xFF0000FF}, {8, 20, 0xFFFFFFFF},  {32, 20, 0xFFFFFFFF}, {20, 32, 0xFFFFFFFF}};
    for (const auto& s : samples) EXPECT_EQ(canvas.At(s.x, s.y), s.colour) << s.x << "," << s.y;
  }
}

TEST(QtGraphics2DImage, NullImageFails) {
  TCanvas canvas;
  EXPECT_EQ(canvas.G().DrawImageRect(QImage(), 10, 10, 20, 20), TStatus::InvalidParameter);
  EXPECT_EQ(canvas.Centroid(), QPointF(-1, -1));
}

// Over a null image, all eighteen calls, transforms and anti-aliasing included, must return
// GenericError; the printed index names any that does not.
TEST(QtGraphics2D, WithoutAnImageEveryCallFails) {
  QImage none;
  TQtGraphics2D g(none);
  const TPen pen;
  const TBrush brush;
  QImage picture(2, 2, QImage::Format_ARGB32);
  TRectF box;
  const std::function<TStatus()> calls[] = {
      [&] { return g.SetAntiAlias(true); },
      [&] { return g.TranslateWorldTransform(1, 2); },
      [&] { return g.RotateWorldTransform(90); },
      [&] { return g.ScaleWorldTransform(2, 2); },
      [&] { return g.ResetWorldTransform(); },
      [&] { return g.DrawLine(pen, 0, 0, 1, 1); },
      [&] { return g.DrawLineI(pen, 0, 0, 1, 1); },
      [&] { return g.DrawArc(pen, 0, 0, 10, 10, 0, 90); },
      [&] { return g.DrawArcI(pen, 0, 0, 10, 10, 0, 90); },
      [&] { return g.DrawRectangle(pen, 0, 0, 10, 10); },
      [&] { return g.DrawRectangleI(pen, 0, 0, 10, 10); },
      [&] { return g.FillRectangle(brush, 0, 0, 10, 10); },
      [&] { return g.FillRectangleI(brush, 0, 0, 10, 10); },
      [&] {
        return g.FillPath(brush, {{0, 0}, {10, 0}, {0, 10}});
      },
      [&] {
        return g.DrawPath(pen, {{0, 0}, {10, 0}});
      },
      [&] { return g.MeasureString("1 m", TFont{12}, 0, 0, box); },
      [&] { return g.DrawString("1 m", TFont{12}, box, 0xFF000000); },
      [&] { return g.DrawImageRect(picture, 0, 0, 10, 10); },
  };
  for (size_t i = 0; i < std::size(calls); ++i) EXPECT_EQ(calls[i](), TStatus::GenericError) << "call " << i;
}

}  // namespace
}  // namespace ostralune
