// The plan image: its size and margin follow the corners and the scale, the
// pixels show what only pixels can (cut-outs, room colours), and the view is
// left exactly as it was.

#include <gtest/gtest.h>

#include <QImage>

#include "DrawTestSupport.h"
#include "render/QtGraphics2D.h"
#include "support/PlanGenerator.h"

namespace ostralune::testing {
namespace {

QImage Decode(const std::string& png) {
  return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
}

TEST(MakeImage, TenByEightMetresAtFiftyIsSixHundredByFiveHundred) {
  RecordedPass pass;
  pass.plan.DefaultThickness = 100;
  AddRectangle(pass.plan, {5000, 5000}, {15000, 13000});
  pass.plan.x0 = 33;
  pass.plan.y0 = -12;
  pass.plan.zx = pass.plan.zy = 0.3;
  pass.plan.ViewWidth = 800;
  pass.plan.ViewHeight = 700;

  const QImage image = Decode(pass.draw.MakeImage(50, false));
  ASSERT_EQ(image.size(), QSize(600, 500));
  // The corner box starts 50 px in: the walls' axes run along x = 50 and
  // 550, y = 50 and 450, 5 px thick; the margin and the room are white.
  auto dark = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) n += qGray(image.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(dark(47, 100, 53, 400), 300);    // left wall
  EXPECT_GT(dark(547, 100, 553, 400), 300);  // right wall
  EXPECT_GT(dark(100, 47, 500, 53), 400);    // top wall
  EXPECT_EQ(dark(0, 0, 44, 470), 0);         // left margin, above the scale bar
  EXPECT_EQ(dark(0, 0, 599, 44), 0);         // top margin
  EXPECT_EQ(dark(56, 56, 544, 444), 0);      // the room

  EXPECT_EQ(pass.plan.x0, 33);
  EXPECT_EQ(pass.plan.y0, -12);
  EXPECT_EQ(pass.plan.zx, 0.3);
  EXPECT_EQ(pass.plan.zy, 0.3);
  EXPECT_EQ(pass.plan.ViewWidth, 800);
  EXPECT_EQ(pass.plan.ViewHeight, 700);
}

TEST(MakeImage, APlanWithoutCornersGivesAnErrorAndNoImage) {
  RecordedPass pass;
  EXPECT_THROW(pass.draw.MakeImage(50, false), std::overflow_error);
}

TEST(MakeImage, TheFooterWritesTwoLinesAtTheBottomRight) {
  RecordedPass pass;
  AddRectangle(pass.plan, {5000, 5000}, {15000, 13000});
  const QImage plain = Decode(pass.draw.MakeImage(50, false));
  const QImage footed = Decode(pass.draw.MakeImage(50, true));
  int changedRight = 0, changedLeft = 0;
  for (int y = 500 - 32; y < 500; ++y)
    for (int x = 0; x < 600; ++x)
      if (plain.pixel(x, y) != footed.pixel(x, y)) ++(x > 300 ? changedRight : changedLeft);
  EXPECT_GT(changedRight, 100);
  EXPECT_EQ(changedLeft, 0);  // right-aligned, and shorter than half the image
}

TEST(DrawPixels, AnOpeningCutsTheHatchWhite) {
  RecordedPass pass;
  pass.plan.zx = pass.plan.zy = 0.1;
  pass.plan.DefaultThickness = 400;
  pass.plan.AddWall({1000, 1000}, {5000, 1000});
  pass.plan.AddOpening(1, 2000, 2000, kSorteOuverture, 0, 0);
  QImage image(600, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TQtGraphics2D graphics(image);
    pass.draw.DrawPlan(graphics);
  }
  auto darkPixels = [&](int x0, int x1) {
    int dark = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = 84; y < 116; ++y) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
  };
  EXPECT_GT(darkPixels(110, 190), 100);  // hatched wall
  EXPECT_EQ(darkPixels(210, 290), 0);    // inside the cut-out: white
}

TEST(DrawPixels, ARoomIsFilledWithItsColour) {
  RecordedPass pass;
  pass.plan.zx = pass.plan.zy = 0.05;
  pass.plan.ShowRooms = true;
  AddRectangle(pass.plan, {2000, 2000}, {8000, 6000});
  pass.plan.UpdateGeometry();
  pass.plan.RoomColours.SetValue(pass.plan.Rooms[1].hash, "FF8000");
  QImage image(500, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TQtGraphics2D graphics(image);
    pass.draw.DrawPlan(graphics);
  }
  EXPECT_EQ(image.pixelColor(250, 200), QColor(255, 128, 0));
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
}

}  // namespace
}  // namespace ostralune::testing
