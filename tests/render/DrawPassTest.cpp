// The render pass paints in a fixed order and its own overlays (guides,
// measurement, corner handle, problem marks, scale bar) follow exact rules.

#include <gtest/gtest.h>

#include <random>

#include "DrawTestSupport.h"
#include "plan/uBlomaMath.h"
#include "support/PlanGenerator.h"

namespace ostralune::testing {
namespace {

using Calls = std::vector<std::string>;

// At the default 0.05 zoom the white fill covers the whole 1000 x 612 view. The scale bar starts
// 10 px from the left edge at y = 612 - 10 = 602. It is 1000 mm x 0.05 = 50 px long, so it ends at
// x 60, has 5 px ticks up to y 597, and its label sits 5 px past its end at x 65.
TEST(DrawPass, AnEmptyPlanIsWhiteWithTheScaleBarOnly) {
  RecordedPass pass;
  EXPECT_EQ(pass.Run(), (Calls{
                            "SetAntiAlias on",
                            "FillRectangleI #FFFFFFFF 0,0 1000x612",
                            "DrawLine #FF000000/1 10,602 60,602",
                            "DrawLine #FF000000/1 10,602 10,597",
                            "DrawLine #FF000000/1 60,602 60,597",
                            "MeasureString \"1 m\" 12px at 65,592",
                            "DrawString \"1 m\" 12px #FF000000 at 65,592",
                        }));
}

// Each layer is located by the first call that only it makes, and the checks then chain these
// positions into one order. The opening is found by its 0.05 scale, because its frame is in
// millimetres at the plan zoom. The object is found by a 30,30 scale, since 600 mm x 0.05 = 30 px.
TEST(DrawPass, ElementsComeInTheirLayerOrder) {
  RecordedPass pass;
  pass.plan.ShowRooms = pass.plan.ShowObjects = pass.plan.ShowProblems = true;
  AddRectangle(pass.plan, {5000, 5000}, {9000, 8000});
  pass.plan.AddOpening(1, 900, 2000, kSortePorteGauche, 0, 0);
  pass.plan.AddObject(7000, 6500, 600, 600, 0, 0, 1, "lit", "");
  // Selecting wall 2 is what brings out the " A " and " B " end labels, which are searched for
  // below.
  pass.plan.Select(2, selWall);
  pass.plan.GuideX = 6000;
  pass.plan.MeasureStart = {5125, 6000};
  pass.plan.MeasureEnd = {8875, 6000};
  const Calls& calls = pass.Run();
  auto first = [&](const std::string& prefix) {
    return std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); }) -
           calls.begin();
  };
  const auto room = first("FillPath #FFF0F0F0");
  const auto wall = first("FillPath hatch");
  const auto opening = first("ScaleWorldTransform 0.05,0.05");
  const auto object = first("ScaleWorldTransform 30,30");
  const auto ends = first("MeasureString \" A \"");
  const auto guide = first("DrawLineI #FF00FF00/1");
  const auto measure = first("DrawLineI #FFFF0000/1");
  const auto scaleBar = first("DrawLine #FF000000/1 10,602");
  EXPECT_LT(room, wall);
  EXPECT_LT(wall, opening);
  EXPECT_LT(opening, object);
  EXPECT_LT(object, ends);
  EXPECT_LT(ends, guide);
  EXPECT_LT(guide, measure);
  EXPECT_LT(measure, scaleBar);
  // The scale bar's label is the very last call, so nothing is painted over it.
  EXPECT_EQ(calls.back(), "DrawString \"1 m\" 12px #FF000000 at 65,592");
}

// A guide value of 0 is a real guide, while -1 means no guide. With x0 = 10, the vertical guide at
// 0 lands on screen column 10 and runs the full 612 px height. A horizontal guide at 2000 mm lands
// at 2000 x 0.05 = 100 px and spans the full 1000 px width.
TEST(DrawPass, GuidesAtZeroAreDrawnAtMinusOneAreNot) {
  RecordedPass pass;
  pass.plan.x0 = 10;
  pass.plan.GuideX = 0;
  pass.plan.GuideY = -1;
  pass.Run();
  EXPECT_EQ(pass.Matching("DrawLineI #FF00FF00"), (Calls{"DrawLineI #FF00FF00/1 10,0 10,612"}));
  pass.plan.GuideX = -1;
  pass.plan.GuideY = 2000;
  pass.Run();
  EXPECT_EQ(pass.Matching("DrawLineI #FF00FF00"), (Calls{"DrawLineI #FF00FF00/1 0,100 1000,100"}));
}

// The measurement from (0, 1000) to (3000, 1000) mm maps to screen (0, 50) to (150, 50). Its
// length prints with the comma that RecordedPass selects.
TEST(DrawPass, MeasurementLineWithItsPinkLabelAtTheMiddle) {
  RecordedPass pass;
  pass.plan.MeasureStart = {0, 1000};
  pass.plan.MeasureEnd = {3000, 1000};
  pass.Run();
  EXPECT_TRUE(pass.Has("DrawLineI #FFFF0000/1 0,50 150,50"));
  // "3,00 m" at 10 px: 30 x 12 box centred on (75, 50).
  EXPECT_TRUE(pass.Has("FillRectangle #FFFFC8C8 60,44 30x12"));
  EXPECT_TRUE(pass.Has("DrawString \"3,00 m\" 10px #FFFF0000 at 60,44"));
  // Unsetting only the start's x is enough to drop the whole measurement, line and label alike.
  pass.plan.MeasureStart.x = -1;
  pass.Run();
  EXPECT_TRUE(pass.Matching("DrawLineI #FFFF0000").empty());
}

// The 10 px labels at zoom 0.05 match a label size of Round(200 x zoom). At this zoom the same
// 1000 mm reads in centimetres rather than metres.
TEST(DrawPass, LabelSizesRoundHalvesToEvenAndZeroSizeDrawsNothing) {
  RecordedPass pass;
  pass.plan.zx = pass.plan.zy = 0.0125;  // Round(200 x 0.0125) = Round(2.5) = 2
  pass.plan.MeasureStart = {0, 0};
  pass.plan.MeasureEnd = {1000, 0};
  pass.Run();
  EXPECT_FALSE(pass.Matching("DrawString \"100,00 cm\" 2px").empty());

  pass.plan.zx = pass.plan.zy = 0.002;  // Round(0.4) = 0: no font, no box, no text
  pass.Run();
  EXPECT_TRUE(pass.Matching("FillRectangle #FFFFC8C8").empty());
  EXPECT_TRUE(pass.Matching("DrawString \"100,00 cm\"").empty());
  // The skipped text still leaves a trace, since the draw object reports InvalidParameter as its
  // last status.
  EXPECT_EQ(pass.draw.LastStatus(), TStatus::InvalidParameter);
}

// Corner 2 is the wall's end at (6000, 2000), which maps to screen (300, 100). The 12 x 12 handle
// at 294,94 is centred on it (300 - 6, 100 - 6).
TEST(DrawPass, SelectedCornerGetsTheGreenHandle) {
  RecordedPass pass;
  pass.plan.AddWall({2000, 2000}, {6000, 2000});
  pass.plan.Select(2, selCorner);
  pass.Run();
  EXPECT_TRUE(pass.Has("FillRectangleI #FF008000 294,94 12x12"));
}

// The gaps 0, 249 and 250 bracket the rule. A pair is marked only when 0 < distance < 250, and
// then both of its corners get a mark.
TEST(DrawProblems, CornersCloserThan250MillimetresAreMarkedInPairs) {
  RecordedPass pass;
  pass.plan.ShowProblems = true;
  struct Case {
    int32_t gap;
    bool marked;
  } cases[] = {{0, false}, {249, true}, {250, false}};
  for (const Case& c : cases) {
    pass.plan.ResetToEmpty();
    // The zoom is set again after each reset so that every case draws at 0.05.
    pass.plan.zx = pass.plan.zy = 0.05;
    pass.plan.AddCorner({2000, 2000});
    pass.plan.AddCorner({2000 + c.gap, 2000});
    pass.Run();
    EXPECT_EQ(pass.Matching("FillRectangleI #FFFF0000").size(), c.marked ? 2u : 0u) << c.gap;
  }
}

// The fixed seed keeps the 600 random corners the same on every run. The expected calls come from
// the plain double loop over every pair i < j, each close pair giving a 4 x 4 mark centred on each
// of its two corners. The grid search must give the very same calls in the same order.
TEST(DrawProblems, TheGridFindsExactlyThePairsOfTheDoubleLoopInItsOrder) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> coordinate(-2000, 6000);
  RecordedPass pass;
  pass.plan.ShowProblems = true;
  for (int i = 0; i < 600; ++i) pass.plan.AddCorner({coordinate(random), coordinate(random)});
  pass.plan.AddCorner(pass.plan.Corners[5]);  // a duplicate: distance 0, no mark
  pass.Run();

  TRecordingGraphics2D expected;
  for (int32_t i = 1; i <= pass.plan.CornerCount; ++i)
    for (int32_t j = i + 1; j <= pass.plan.CornerCount; ++j) {
      const int32_t d = Distance(pass.plan.Corner(i), pass.plan.Corner(j));
      if (d > 0 && d < 250)
        for (TPoint p : {pass.plan.Corner(i), pass.plan.Corner(j)}) {
          const TPoint s = pass.plan.ScreenPoint(p);
          expected.FillRectangleI(TBrush::Solid(kRouge), s.x - 2, s.y - 2, 4, 4);
        }
    }
  // This guard keeps the comparison from passing on two empty lists.
  ASSERT_GT(expected.Calls().size(), 20u);
  EXPECT_EQ(pass.Matching("FillRectangleI #FFFF0000"), expected.Calls());
}

// Corner 3 is 200 mm from wall 1, and its foot on that wall is (4000, 2000), which maps to screen
// (200, 100). Only that foot is marked, at 198,98, and the corner itself is not.
TEST(DrawProblems, ASelectedCornerNearAWallMarksTheFoot) {
  RecordedPass pass;
  pass.plan.ShowProblems = true;
  pass.plan.AddWall({2000, 2000}, {6000, 2000});
  pass.plan.AddWall({4000, 2200}, {4000, 4000});  // its end A is 200 mm from wall 1
  pass.plan.Select(3, selCorner);
  pass.Run();
  EXPECT_EQ(pass.Matching("FillRectangleI #FFFF0000"), (Calls{"FillRectangleI #FFFF0000 198,98 4x4"}));
  // At exactly 250 mm the corner is clear, the same strict bound as between corners.
  pass.plan.Corners[3] = {4000, 2250};  // 250 mm: no longer a problem
  pass.Run();
  EXPECT_TRUE(pass.Matching("FillRectangleI #FFFF0000").empty());
}

// At zoom 0.2 a metre is 200 px, so the bar runs from 10 to 210 and its label moves to 215 while
// still reading "1 m".
TEST(DrawScaleBar, IsOneMetreLongAtAnyZoom) {
  RecordedPass pass;
  pass.plan.zx = pass.plan.zy = 0.2;
  pass.Run();
  EXPECT_TRUE(pass.Has("DrawLine #FF000000/1 10,602 210,602"));
  EXPECT_TRUE(pass.Has("DrawString \"1 m\" 12px #FF000000 at 215,592"));
}

}  // namespace
}  // namespace ostralune::testing

namespace ostralune::testing {
namespace {

// At zoom 0.05 the view covers x from 0 to 20000 mm and y from 0 to 12240 mm. A wall ending at y
// -400 is 20 px above the view, and one ending at y -5000 is 250 px above it. Whether a wall is
// drawn is judged by its hatch fill.
TEST(DrawPass, WhatLiesWhollyOutsideTheViewIsNotDrawn) {
  struct Case {
    TPoint a, b;
    bool dimensions;
    bool drawn;
  } cases[] = {
      {{30000, 5000}, {34000, 5000}, true, false},  // 1500 px to the right of a 1000 px view
      {{19000, 5000}, {24000, 5000}, false, true},  // starts inside, ends outside
      {{5000, -9000}, {5000, -400}, true, true},    // ends 20 px above the view: its label reaches in
      {{5000, -9000}, {5000, -400}, false, false},  // without labels nothing of it does
      {{5000, -9000}, {5000, -5000}, true, false},
  };
  for (const Case& c : cases) {
    RecordedPass pass;
    pass.plan.ShowDimensions = c.dimensions;
    pass.plan.AddWall(c.a, c.b);
    pass.Run();
    EXPECT_EQ(pass.Matching("FillPath hatch").size(), c.drawn ? 1u : 0u) << c.a.x << "," << c.a.y;
  }
}

// The wall lies at 13040 x 0.05 = 652 px. A 45 px swing from there reaches back above the 612 px
// bottom edge, so the door's arc is drawn even though the wall is not in view.
TEST(DrawPass, AnOpeningIsDrawnWhileItsSwingReachesTheView) {
  RecordedPass pass;
  // A door on a wall 40 px below the view's bottom edge, opening 900 mm
  // (45 px) towards the view.
  pass.plan.AddWall({10000, 13040}, {14000, 13040});
  pass.plan.AddOpening(1, 900, 2000, kSortePorteGauche, 0, 0);
  pass.Run();
  EXPECT_EQ(pass.Matching("DrawArcI").size(), 1u);
}

}  // namespace
}  // namespace ostralune::testing
