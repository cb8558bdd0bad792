// The wall hatch of the Qt 2D backend: "/" lines of the foreground colour on
// an opaque background, laid on the device grid whatever the world
// transform, and covered completely by a later white cut-out.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Graphics2DCanvas.h"

namespace ostralune {
namespace {

// Grey paper tells untouched canvas from the hatch's background, so a background spilling outside
// the path would show.
constexpr QRgb kGrey = 0xFF808080;
// Corners lie on pixel centres, so rows and columns 10 and 60 are only half covered; Inside and
// the 12 to 57 windows keep clear of them.
const TPath kSquare = {{10, 10}, {60, 10}, {60, 60}, {10, 60}};

// Fully covered pixels of kSquare.
bool Inside(int x, int y) { return x > 10 && x < 60 && y > 10 && y < 60; }

TEST(QtGraphics2DHatch, ForegroundLinesSlantLikeASlashOnTheBackground) {
  const struct {
    QRgb fore, back;
  } cases[] = {{0xFF000000, 0xFFFFFFFF}, {0xFF008000, 0xFFFFFFFF}, {0xFF000000, 0xFFFFC8C8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.fore << " on " << c.back);
    TCanvas canvas(kGrey);
    canvas.G().SetAntiAlias(true);
    ASSERT_EQ(canvas.G().FillPath(TBrush::Hatch(c.fore, c.back), kSquare), TStatus::Ok);
    std::set<QRgb> colours;
    int lines = 0;
    // The window stops two pixels inside each edge, so the (x+1, y-1) and (x+1, y+1) probes stay
    // in the square. A foreground pixel with foreground up-right and background down-right lies on
    // a "/" line, y pointing down.
    for (int y = 12; y < 58; ++y)
      for (int x = 12; x < 58; ++x) {
        colours.insert(canvas.At(x, y));
        if (canvas.At(x, y) != c.fore) continue;
        ++lines;
        EXPECT_EQ(canvas.At(x + 1, y - 1), c.fore) << x << "," << y;
        EXPECT_EQ(canvas.At(x + 1, y + 1), c.back) << x << "," << y;
      }
    // Exactly two colours despite anti-aliasing: the hatch is laid without blended shades.
    EXPECT_EQ(colours, (std::set<QRgb>{c.fore, c.back}));
    // More than 46 × 46 / 10 = 211 foreground pixels rules out a square filled with background
    // alone.
    EXPECT_GT(lines, 46 * 46 / 10);
    EXPECT_EQ(canvas.At(70, 70), kGrey);
  }
}

// Each case's figure maps back onto kSquare's device corners; in the half turn, figure corner (10,
// 60) goes to (70 − 10, 70 − 60) = (60, 10). Pixels equal to the untransformed reference mean the
// pattern follows the device grid.
TEST(QtGraphics2DHatch, PatternIsLaidOnTheDeviceGrid) {
  TCanvas reference(kGrey);
  reference.G().SetAntiAlias(true);
  reference.G().FillPath(TBrush::Hatch(0xFF000000, 0xFFFFFFFF), kSquare);

  // Each transform puts the figure back on the same device pixels.
  const struct {
    const char* name;
    std::function<void(TGraphics2D&)> transform;
    std::function<TPointI(TPointI)> figure;
  } cases[] = {
      {"translated", [](TGraphics2D& g) { g.TranslateWorldTransform(3, 5); },
       [](TPointI p) {
         return TPointI{p.x - 3, p.y - 5};
       }},
      {"half turn",
       [](TGraphics2D& g) {
         g.TranslateWorldTransform(70, 70);
         g.RotateWorldTransform(180);
       },
       [](TPointI p) {
         return TPointI{70 - p.x, 70 - p.y};
       }},
      {"scaled", [](TGraphics2D& g) { g.ScaleWorldTransform(2, 2); },
       [](TPointI p) {
         // kSquare's coordinates are even, so halving is exact and scaling by 2 restores them.
         return TPointI{p.x / 2, p.y / 2};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCanvas canvas(kGrey);
    canvas.G().SetAntiAlias(true);
    c.transform(canvas.G());
    TPath figure;
    for (TPointI p : kSquare) figure.push_back(c.figure(p));
    canvas.G().FillPath(TBrush::Hatch(0xFF000000, 0xFFFFFFFF), figure);
    for (int y = 12; y < 58; ++y)
      for (int x = 12; x < 58; ++x) ASSERT_EQ(canvas.At(x, y), reference.At(x, y)) << x << "," << y;
  }
}

TEST(QtGraphics2DHatch, WhiteCutOutHidesTheHatch) {
  TCanvas canvas(kGrey);
  canvas.G().SetAntiAlias(true);
  canvas.G().FillPath(TBrush::Hatch(0xFF000000, 0xFFFFFFFF), kSquare);
  // Rectangle 20,20 20×20 has edges on pixel centres 20 and 40, so only pixels 21 to 39 must be
  // fully white; the rest of the square must keep over 100 black pixels.
  canvas.G().FillRectangleI(TBrush::Solid(0xFFFFFFFF), 20, 20, 20, 20);
  int hatchLeft = 0;
  for (int y = 12; y < 58; ++y)
    for (int x = 12; x < 58; ++x) {
      if (x > 20 && x < 40 && y > 20 && y < 40)
        ASSERT_EQ(canvas.At(x, y), 0xFFFFFFFF) << x << "," << y;
      else if (Inside(x, y) && canvas.At(x, y) == 0xFF000000)
        ++hatchLeft;
    }
  EXPECT_GT(hatchLeft, 100);
}

}  // namespace
}  // namespace ostralune
