// The recording 2D layer logs every call, in order, with all its arguments in
// one fixed format, and measures texts by its fixed rule, so that renderer
// tests can compare calls exactly.
#include <gtest/gtest.h>

#include "render/RecordingGraphics2D.h"

namespace ostralune {
namespace {

using Lines = std::vector<std::string>;

// Colours log as #AARRGGBB, pens as colour/width, hatch brushes as hatch#fore/#back, points as x,y
// in brackets, sizes as WxH. Floats print without trailing digits (0.05f as 0.05, -1e-3f as
// -0.001), and coordinates are logged as passed, untouched by earlier transforms.
TEST(RecordingGraphics2D, LogsEveryCallInOrder) {
  TRecordingGraphics2D g;
  const TPen black{0xFF000000, 1};
  g.SetAntiAlias(true);
  g.FillRectangleI(TBrush::Solid(0xFFFFFFFF), 0, 0, 1000, 612);
  g.FillPath(TBrush::Hatch(0xFF008000, 0xFFFFFFFF), {{250, 250}, {200, 200}, {-5, 7}});
  g.DrawPath({0xFF008000, 3}, {});
  g.DrawLineI(black, 10, 590, 60, 590);
  g.DrawLine({0xFFFF0000, 0.5f}, 10, 590.25f, 60, -1e-3f);
  g.TranslateWorldTransform(120.5f, -3);
  g.RotateWorldTransform(180);
  g.ScaleWorldTransform(0.05f, 0.05f);
  g.DrawArcI(black, -900, -900, 1800, 1800, 0, -90);
  g.DrawArc(black, -450, 125.5f, 900, 900, 180, 90);
  g.DrawRectangleI(black, -900, -50, 900, 30);
  g.DrawRectangle(black, 1.5f, -50, 600, 30);
  g.FillRectangle(TBrush::Solid(0xFFFFC8C8), -20, -6, 40.5f, 12);
  // DrawString logs the quoted text, the size in px, the colour and only the box's origin; quotes
  // and backslashes in the text get a backslash.
  g.DrawString("4,00 m", TFont{10}, {-20, -6, 30, 12}, 0xFF000000);
  g.DrawString("say \"A\\B\"", TFont{12}, {0, 0, 0, 0}, 0xFF008000);
  // An image is logged by its size alone.
  g.DrawImageRect(QImage(16, 8, QImage::Format_ARGB32), -0.5f, -0.5f, 1, 1);
  g.ResetWorldTransform();
  g.SetAntiAlias(false);
  EXPECT_EQ(g.Calls(), (Lines{
                           "SetAntiAlias on",
                           "FillRectangleI #FFFFFFFF 0,0 1000x612",
                           "FillPath hatch#FF008000/#FFFFFFFF [250,250 200,200 -5,7]",
                           "DrawPath #FF008000/3 []",
                           "DrawLineI #FF000000/1 10,590 60,590",
                           "DrawLine #FFFF0000/0.5 10,590.25 60,-0.001",
                           "TranslateWorldTransform 120.5,-3",
                           "RotateWorldTransform 180",
                           "ScaleWorldTransform 0.05,0.05",
                           "DrawArcI #FF000000/1 -900,-900 1800x1800 start=0 sweep=-90",
                           "DrawArc #FF000000/1 -450,125.5 900x900 start=180 sweep=90",
                           "DrawRectangleI #FF000000/1 -900,-50 900x30",
                           "DrawRectangle #FF000000/1 1.5,-50 600x30",
                           "FillRectangle #FFFFC8C8 -20,-6 40.5x12",
                           "DrawString \"4,00 m\" 10px #FF000000 at -20,-6",
                           "DrawString \"say \\\"A\\\\B\\\"\" 12px #FF008000 at 0,0",
                           "DrawImageRect 16x8 -0.5,-0.5 1x1",
                           "ResetWorldTransform",
                           "SetAntiAlias off",
                       }));
}

// Width is half the size per code point and height the size plus 2: "1 m" at 12 px is 3 × 6 = 18
// by 14, the five letters at 10 px 5 × 5 = 25 by 12, the empty string 0 by 4, and the two units at
// 3 px 2 × 1.5 = 3 by 5. The box starts at the given point.
TEST(RecordingGraphics2D, MeasuresHalfTheSizePerCodePoint) {
  const struct {
    std::string text;
    int pixels;
    TRectF box;
    std::string line;
  } cases[] = {
      {"1 m", 12, {65, 592, 18, 14}, "MeasureString \"1 m\" 12px at 65,592"},
      {"Pi\xC3\xA8"
       "ce",
       10,
       {65, 592, 25, 12},
       "MeasureString \"Pi\xC3\xA8"
       "ce\" 10px at 65,592"},
      {"", 2, {65, 592, 0, 4}, "MeasureString \"\" 2px at 65,592"},
      {"a\xFF", 3, {65, 592, 3, 5}, "MeasureString \"a\xFF\" 3px at 65,592"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TRecordingGraphics2D g;
    TRectF box;
    ASSERT_EQ(g.MeasureString(c.text, TFont{c.pixels}, 65, 592, box), TStatus::Ok);
    EXPECT_EQ(box.x, c.box.x);
    EXPECT_EQ(box.y, c.box.y);
    EXPECT_EQ(box.width, c.box.width);
    EXPECT_EQ(box.height, c.box.height);
    EXPECT_EQ(g.Calls(), Lines{c.line});
  }
}

// A failing call still logs, with " -> " and its status appended; DrawString shows the untouched
// box's origin 1,2 and the null image logs as 0x0.
TEST(RecordingGraphics2D, FailingCallsAreLoggedWithTheirStatus) {
  TRecordingGraphics2D g;
  TRectF box{1, 2, 3, 4};
  EXPECT_EQ(g.MeasureString("1 m", TFont{0}, 65, 592, box), TStatus::InvalidParameter);
  EXPECT_EQ(box.width, 3) << "box left as it was";
  EXPECT_EQ(g.DrawString("1 m", TFont{-1}, box, 0xFF000000), TStatus::InvalidParameter);
  EXPECT_EQ(g.DrawImageRect(QImage(), 0, 0, 1, 1), TStatus::InvalidParameter);
  EXPECT_EQ(g.Calls(), (Lines{
                           "MeasureString \"1 m\" 0px at 65,592 -> InvalidParameter",
                           "DrawString \"1 m\" -1px #FF000000 at 1,2 -> InvalidParameter",
                           "DrawImageRect 0x0 0,0 1x1 -> InvalidParameter",
                       }));
}

// CallsStartingWith matches a plain prefix: "DrawLine" also catches DrawLineI, and a trailing
// space excludes it. A default pen logs as black, width 1.
TEST(RecordingGraphics2D, FindsAndClearsCalls) {
  TRecordingGraphics2D g;
  const TPen pen;
  g.DrawLineI(pen, 0, 0, 1, 1);
  g.DrawLine(pen, 0, 0, 2, 2);
  g.DrawRectangleI(pen, 0, 0, 3, 3);
  EXPECT_EQ(g.CallsStartingWith("DrawLine"), (Lines{"DrawLineI #FF000000/1 0,0 1,1", "DrawLine #FF000000/1 0,0 2,2"}));
  EXPECT_EQ(g.CallsStartingWith("DrawLine "), Lines{"DrawLine #FF000000/1 0,0 2,2"});
  EXPECT_TRUE(g.CallsStartingWith("Fill").empty());
  g.Clear();
  EXPECT_TRUE(g.Calls().empty());
}

}  // namespace
}  // namespace ostralune
