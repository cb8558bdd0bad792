// The Qt 2D backend keeps the plan drawing's geometry: world transforms
// composed in prepend order, clockwise angles with y down, integer
// coordinates on pixel centres, pens never thinner than one device pixel.
#include <gtest/gtest.h>

#include <functional>

#include "Graphics2DCanvas.h"

namespace ostralune {
namespace {

const TPen kBlackPen{0xFF000000, 1};
const TBrush kBlack = TBrush::Solid(0xFF000000);

// Transforms are prepended, so the last call acts first on local points. Translate(50, 30) then
// Rotate(90) turns centre (12, 2) clockwise to (−2, 12), then shifts it to (48, 42); Rotate(90)
// then Translate(20, −60) shifts it to (32, −58) first, then turns it to (58, 32).
TEST(QtGraphics2DTransform, PrependedTransformsPlaceASquare) {
  // A 4 x 4 square centred on (12, 2) in the local frame.
  const struct {
    const char* name;
    std::function<void(TGraphics2D&)> transform;
    QPointF centre;
  } cases[] = {
      {"identity", [](TGraphics2D&) {}, {12, 2}},
      {"translate then rotate",
       [](TGraphics2D& g) {
         g.TranslateWorldTransform(50, 30);
         g.RotateWorldTransform(90);
       },
       {48, 42}},
      {"rotate then translate",
       [](TGraphics2D& g) {
         g.RotateWorldTransform(90);
         g.TranslateWorldTransform(20, -60);
       },
       {58, 32}},
      {"half turn",
       [](TGraphics2D& g) {
         g.TranslateWorldTransform(60, 60);
         g.RotateWorldTransform(180);
       },
       {48, 58}},
      {"translate then scale",
       [](TGraphics2D& g) {
         g.TranslateWorldTransform(50, 50);
         g.ScaleWorldTransform(2, 2);
       },
       {74, 54}},
      {"scale then translate",
       [](TGraphics2D& g) {
         g.ScaleWorldTransform(2, 2);
         g.TranslateWorldTransform(10, 10);
       },
       {44, 24}},
      {"reset",
       [](TGraphics2D& g) {
         g.TranslateWorldTransform(50, 50);
         g.RotateWorldTransform(45);
         g.ResetWorldTransform();
       },
       {12, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCanvas canvas;
    canvas.G().SetAntiAlias(true);
    c.transform(canvas.G());
    ASSERT_EQ(canvas.G().FillRectangle(kBlack, 10, 0, 4, 4), TStatus::Ok);
    const QPointF centre = canvas.Centroid();
    // The square's edges fall on pixel centres, so its half-inked border pixels balance and the
    // centroid lands within 0.05 of the centre.
    EXPECT_NEAR(centre.x(), c.centre.x(), 0.05);
    EXPECT_NEAR(centre.y(), c.centre.y(), 0.05);
  }
}

// Translated to (50, 10) and turned 90°, the line runs down to (50, 40); a counter-clockwise turn
// would send it off the top, and (65, 10) is where an unturned line would pass.
TEST(QtGraphics2DTransform, PositiveRotationTurnsClockwise) {
  TCanvas canvas;
  canvas.G().SetAntiAlias(true);
  canvas.G().TranslateWorldTransform(50, 10);
  canvas.G().RotateWorldTransform(90);
  canvas.G().DrawLine(kBlackPen, 0, 0, 30, 0);
  EXPECT_GT(canvas.Ink(50, 35), 0.9);
  EXPECT_EQ(canvas.Ink(65, 10), 0);
  EXPECT_NEAR(canvas.Centroid().x(), 50, 0.05);
  EXPECT_NEAR(canvas.Centroid().y(), 25, 0.05);
}

// Device width is world width times scale, raised to one pixel when smaller: 4 × 2 = 8, 6 × 0.5 =
// 3, while 0.5, 0.05 and a zero width give 1. End points are divided by the scale to land on row
// 40; the ink down column 50 equals the width.
TEST(QtGraphics2DPen, WidthIsInWorldUnitsButNeverBelowOnePixel) {
  // A horizontal line on device row 40, from x = 10 to x = 90.
  const struct {
    float scale;
    float width;
    double pixels;
  } cases[] = {
      {1, 1, 1}, {2, 4, 8}, {0.5f, 6, 3}, {0.5f, 1, 1}, {0.05f, 1, 1}, {1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", width " << c.width);
    TCanvas canvas;
    canvas.G().SetAntiAlias(true);
    canvas.G().ScaleWorldTransform(c.scale, c.scale);
    ASSERT_EQ(canvas.G().DrawLine({0xFF000000, c.width}, 10 / c.scale, 40 / c.scale, 90 / c.scale, 40 / c.scale),
              TStatus::Ok);
    EXPECT_NEAR(canvas.InkInColumn(50), c.pixels, 0.05);
    EXPECT_NEAR(canvas.Centroid().y(), 40, 0.05);
  }
}

// Integer end points sit on pixel centres, so a one-pixel pen covers exactly row 40. Flat caps
// stop at those centres, half inking pixels 10 and 90 and leaving 91 bare.
TEST(QtGraphics2DPen, OnePixelLineFillsItsRowAndHasFlatEnds) {
  TCanvas canvas;
  canvas.G().SetAntiAlias(true);
  canvas.G().DrawLineI(kBlackPen, 10, 40, 90, 40);
  EXPECT_EQ(canvas.At(50, 40), 0xFF000000);
  EXPECT_EQ(canvas.At(50, 39), 0xFFFFFFFF);
  EXPECT_EQ(canvas.At(50, 41), 0xFFFFFFFF);
  // The ends stop on the end points' centres.
  EXPECT_NEAR(canvas.Ink(10, 40), 0.5, 0.02);
  EXPECT_NEAR(canvas.Ink(90, 40), 0.5, 0.02);
  EXPECT_EQ(canvas.Ink(91, 40), 0);
}

// The 80 × 80 box gives radius 40 round (50, 50). Angle 0 is three o'clock and positive sweeps
// turn clockwise with y down, so start 90 sweep 90 runs six to nine o'clock, lower left. A quarter
// arc's ink centre lies about 40 × 2/π ≈ 25.5 out on each axis, past 20.
TEST(QtGraphics2DArc, AnglesTurnClockwiseFromThreeOClock) {
  // Quarter circles round (50, 50); the side of their ink's centre.
  const struct {
    float start, sweep;
    int sideX, sideY;
  } cases[] = {
      {0, -90, +1, -1}, {0, 90, +1, +1}, {180, -90, -1, +1}, {180, 90, -1, -1}, {90, 90, -1, +1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << ", sweep " << c.sweep);
    TCanvas canvas;
    canvas.G().SetAntiAlias(true);
    ASSERT_EQ(canvas.G().DrawArcI(kBlackPen, 10, 10, 80, 80, c.start, c.sweep), TStatus::Ok);
    const QPointF centre = canvas.Centroid();
    EXPECT_GT((centre.x() - 50) * c.sideX, 20);
    EXPECT_GT((centre.y() - 50) * c.sideY, 20);
  }
}

TEST(QtGraphics2DArc, EllipseAnglesFollowTheRayFromTheCentre) {
  // On an 80 x 40 ellipse round (50, 50), the ray at 45 degrees meets the
  // ellipse at (67.9, 67.9); the parametric angle would stop at y = 64.1.
  TCanvas canvas;
  canvas.G().SetAntiAlias(true);
  canvas.G().DrawArc(kBlackPen, 10, 30, 80, 40, 0, 45);
  // Sweeping clockwise from three o'clock goes down, so the last inked row is the arc's end; the
  // 0.25 threshold skips faint anti-aliased fringe.
  int lowest = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (canvas.Ink(x, y) > 0.25) lowest = y;
  EXPECT_NEAR(lowest, 68, 1);
}

TEST(QtGraphics2DArc, SweepStopsAtAFullTurn) {
  TCanvas once, beyond;
  for (TCanvas* canvas : {&once, &beyond}) canvas->G().SetAntiAlias(true);
  // A sweep of −720 is cut to one turn, matching −360; the four samples are the ellipse's top,
  // right, bottom and left extremes.
  once.G().DrawArc(kBlackPen, 10, 30, 80, 40, 30, -360);
  beyond.G().DrawArc(kBlackPen, 10, 30, 80, 40, 30, -720);
  EXPECT_EQ(beyond.Image(), once.Image());
  for (QPoint p : {QPoint(50, 30), QPoint(90, 50), QPoint(50, 70), QPoint(10, 50)})
    EXPECT_GT(once.Ink(p.x(), p.y()), 0.5) << p.x() << "," << p.y();
}

TEST(QtGraphics2DPath, FillClosesTheFigureAlternatelyAndDrawLeavesItOpen) {
  const TPath triangle = {{10, 10}, {90, 10}, {90, 90}};
  TCanvas drawn;
  // Left open, the edge from (90, 90) back to (10, 10), which would cross (50, 50), is not drawn.
  drawn.G().DrawPath(kBlackPen, triangle);
  EXPECT_GT(drawn.Ink(90, 50), 0.9);
  EXPECT_EQ(drawn.Ink(50, 50), 0) << "the figure is not closed";
  EXPECT_EQ(drawn.Ink(70, 30), 0);

  TCanvas filled;
  filled.G().FillPath(kBlack, triangle);
  EXPECT_GT(filled.Ink(70, 30), 0.9);
  EXPECT_EQ(filled.Ink(30, 70), 0);

  // A five-pointed star: its tips are filled, its centre crossed twice is not.
  TCanvas star;
  // The odd-even rule leaves the central pentagon, enclosed twice by the crossing edges, unfilled.
  star.G().FillPath(kBlack, {{50, 10}, {74, 82}, {12, 38}, {88, 38}, {26, 82}});
  EXPECT_GT(star.Ink(50, 20), 0.9);
  EXPECT_EQ(star.Ink(50, 50), 0);
}

}  // namespace
}  // namespace ostralune
