// Walls are hatched with their faces, caps and face-length labels; openings
// cut the hatch and draw their door, window and shutter symbols in the
// wall's own frame.

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "support/PlanGenerator.h"

namespace ostralune::testing {
namespace {

using Calls = std::vector<std::string>;

// The wall maps to screen x 100 to 300 at y 100, and its faces lie at y 94 and 106. The polygon is
// filled first, then the two faces and the two end caps are drawn, and then each face label. "4,00
// m" at 10 px measures 30 x 12, so it is drawn at -15,-6 around its translated anchor.
TEST(DrawWall, AFreeHorizontalWallWithItsLabelsAboveAndBelow) {
  RecordedPass pass;
  pass.plan.ShowDimensions = true;
  pass.plan.AddWall({2000, 2000}, {6000, 2000});
  pass.Run();
  const Calls expected = {
      "FillPath hatch#FF000000/#FFFFFFFF [100,100 100,94 300,94 300,100 300,106 100,106]",
      "DrawLineI #FF000000/1 100,94 300,94",
      "DrawLineI #FF000000/1 300,106 100,106",
      "DrawLineI #FF000000/1 100,94 100,106",
      "DrawLineI #FF000000/1 300,94 300,106",
      // Face 1: 120 mm above it, turned half a turn.
      "MeasureString \"4,00 m\" 10px at 200,88",
      "TranslateWorldTransform 200,88",
      "RotateWorldTransform 180",
      "DrawString \"4,00 m\" 10px #FF000000 at -15,-6",
      "ResetWorldTransform",
      // Face 2: 120 mm below it, upright.
      "MeasureString \"4,00 m\" 10px at 200,112",
      "TranslateWorldTransform 200,112",
      "RotateWorldTransform 360",
      "DrawString \"4,00 m\" 10px #FF000000 at -15,-6",
      "ResetWorldTransform",
  };
  const Calls& calls = pass.surface.Calls();
  // The first two calls, the anti-alias switch and the white background, are skipped, which is why
  // both sides are offset by 2.
  ASSERT_GE(calls.size(), 2 + expected.size());
  EXPECT_EQ(Calls(calls.begin() + 2, calls.begin() + 2 + static_cast<long>(expected.size())), expected);
}

// At zoom 0.5 the red limit falls between 124 and 125 mm, and at zoom 0.05 it falls between 12 and
// 13 mm. A selected wall keeps its green pen of width 2 even when it is as short as 50 mm.
TEST(DrawWall, ShortWallsAreRedWhileProblemsShowSelectedWallsAlwaysGreen) {
  struct Case {
    double zoom;
    int32_t length;
    bool selected;
    const char* pen;
  } cases[] = {
      {0.5, 124, false, "#FFFF0000/1"}, {0.5, 125, false, "#FF000000/1"}, {0.05, 12, false, "#FFFF0000/1"},
      {0.05, 13, false, "#FF000000/1"}, {0.5, 50, true, "#FF008000/2"},
  };
  for (const Case& c : cases) {
    RecordedPass pass;
    pass.plan.ShowProblems = true;
    pass.plan.zx = pass.plan.zy = c.zoom;
    pass.plan.AddWall({500, 500}, {500 + c.length, 500});
    if (c.selected) pass.plan.Select(1, selWall);
    pass.Run();
    EXPECT_FALSE(pass.Matching(std::string("DrawLineI ") + c.pen).empty()) << c.length << " @ " << c.zoom;
  }
  // With problems hidden, even a 10 mm wall gets no red pen.
  RecordedPass hidden;
  hidden.plan.ShowProblems = false;
  hidden.plan.AddWall({2000, 2000}, {2010, 2000});
  hidden.Run();
  EXPECT_TRUE(hidden.Matching("DrawLineI #FFFF0000").empty());
}

// A selected wall is hatched in green, and its two ends are labelled.
TEST(DrawWall, ASelectedWallIsHatchedGreenAndShowsItsEnds) {
  RecordedPass pass;
  pass.plan.AddWall({2000, 2000}, {6000, 2000});
  pass.plan.Select(1, selWall);
  pass.Run();
  EXPECT_FALSE(pass.Matching("FillPath hatch#FF008000/#FFFFFFFF").empty());
  // The 18 x 14 box at 91,93 is centred on the start point: 100 - 9 and 100 - 7.
  EXPECT_TRUE(pass.Has("FillRectangle #FF008000 91,93 18x14"));  // " A " at (100, 100)
  EXPECT_TRUE(pass.Has("DrawString \" A \" 12px #FF000000 at 91,93"));
  EXPECT_TRUE(pass.Has("DrawString \" B \" 12px #FF000000 at 291,93"));
  EXPECT_EQ(pass.Matching("DrawString \"4,00 m\"").size(), 2u);
}

// Corners are numbered as the walls add them. Corner 1 is the end of wall 1 only, while corner 2
// at (6000, 2000) is shared by walls 1 and 2. Wall 3 ends at neither of them, so it never gets
// labels.
TEST(DrawWall, ASelectedCornerShowsTheLabelsOfItsWallsOnly) {
  RecordedPass pass;
  pass.plan.AddWall({2000, 2000}, {6000, 2000});
  pass.plan.AddWall({6000, 2000}, {6000, 5000});
  pass.plan.AddWall({8000, 2000}, {8000, 3000});
  pass.plan.Select(1, selCorner);  // (2000, 2000): wall 1 only
  pass.Run();
  EXPECT_EQ(pass.Matching("DrawString \"").size(), 2u + 1u);  // two faces, and the scale bar
  pass.plan.Select(2, selCorner);                             // (6000, 2000): walls 1 and 2
  pass.Run();
  EXPECT_EQ(pass.Matching("DrawString \"").size(), 4u + 1u);
}

// The green outline is given in the opening's own millimetre frame, 900 mm wide by 250 mm deep.
TEST(DrawOpening, ASelectedOpeningShowsItsWallEndsButNoLabels) {
  RecordedPass pass;
  pass.plan.AddWall({2000, 2000}, {6000, 2000});
  pass.plan.AddOpening(1, 900, 2000, kSorteOuverture, 0, 0);
  pass.plan.Select(1, selOpening);
  pass.Run();
  EXPECT_TRUE(pass.Has("DrawString \" A \" 12px #FF000000 at 91,93"));
  EXPECT_TRUE(pass.Matching("DrawString \"4,00 m\"").empty());
  EXPECT_TRUE(pass.Has("DrawRectangleI #FF008000/3 0,0 900x250"));
}

// The calls of one opening's local frame, from its translation to its reset.
Calls OpeningFrame(RecordedPass& pass) {
  const Calls& calls = pass.Run();
  auto begin = std::find_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("TranslateWorldTransform"); });
  auto end = std::find(begin, calls.end(), "ResetWorldTransform");
  return Calls(begin, end + 1);
}

// The arguments reach AddOpening in a different order from the one WithOpening takes them: the
// wall, the width, a fixed 2000, then sorte, volet and cote.
RecordedPass& WithOpening(RecordedPass& pass, int32_t sorte, int32_t cote, int32_t volet, int32_t large) {
  pass.plan.AddWall({2000, 2000}, {6000, 2000});
  pass.plan.AddOpening(1, large, 2000, sorte, volet, cote);
  return pass;
}

// A 900 mm opening sits on a 4000 mm wall centred at x 200 px. Its frame origin is 200 - 22.5 =
// 177.5, which becomes 178 on the upper face at y 94. After the scale, all values are in
// millimetres. The white fill cuts the hatch, and on face 1 the leaf rises from jamb 0 to -900
// with a quarter arc. The pair of 0,320 translations frames the shutter step, which is empty for
// volet 0.
TEST(DrawOpening, LeftDoorSwingsOnFaceOneOrFromTheOtherJambOnFaceTwo) {
  RecordedPass normal;
  EXPECT_EQ(OpeningFrame(WithOpening(normal, kSortePorteGauche, 0, 0, 900)),
            (Calls{
                "TranslateWorldTransform 178,94",
                "RotateWorldTransform 0",
                "ScaleWorldTransform 0.05,0.05",
                "FillRectangleI #FFFFFFFF 0,0 900x250",
                "DrawRectangleI #FF000000/1 0,0 900x250",
                "DrawLineI #FF000000/1 0,0 0,-900",
                "DrawArcI #FF000000/1 -900,-900 1800x1800 start=0 sweep=-90",
                "TranslateWorldTransform 0,320",
                "TranslateWorldTransform 0,-320",
                "ResetWorldTransform",
            }));
  RecordedPass flipped;
  // On face 2 the leaf hangs from the far jamb at (900, 250) down to 250 + 900 = 1150.
  const Calls frame = OpeningFrame(WithOpening(flipped, kSortePorteGauche, 1, 0, 900));
  EXPECT_NE(std::find(frame.begin(), frame.end(), "DrawLineI #FF000000/1 900,250 900,1150"), frame.end());
  EXPECT_NE(std::find(frame.begin(), frame.end(), "DrawArcI #FF000000/1 0,-650 1800x1800 start=180 sweep=-90"),
            frame.end());
}

// The five calls skipped in each frame are the translate, rotate, scale, fill and outline. A right
// door mirrors the left one onto the other jamb. A double door has two 450 mm leaves, one per
// jamb, and they are drawn with the non-I line and arc calls.
TEST(DrawOpening, DoorSymbolsOfEveryKindAndSide) {
  struct Case {
    int32_t sorte, cote;
    Calls symbol;
  } cases[] = {
      {kSortePorteDroite,
       0,
       {"DrawLineI #FF000000/1 900,0 900,-900", "DrawArcI #FF000000/1 0,-900 1800x1800 start=180 sweep=90"}},
      {kSortePorteDroite,
       1,
       {"DrawLineI #FF000000/1 0,250 0,1150", "DrawArcI #FF000000/1 -900,-650 1800x1800 start=0 sweep=90"}},
      {kSortePorteDouble,
       0,
       {"DrawLine #FF000000/1 0,0 0,-450", "DrawArc #FF000000/1 -450,-450 900x900 start=0 sweep=-90",
        "DrawLine #FF000000/1 900,0 900,-450", "DrawArc #FF000000/1 450,-450 900x900 start=180 sweep=90"}},
      {kSortePorteDouble,
       1,
       {"DrawLine #FF000000/1 0,250 0,700", "DrawArc #FF000000/1 -450,-200 900x900 start=0 sweep=90",
        "DrawLine #FF000000/1 900,250 900,700", "DrawArc #FF000000/1 450,-200 900x900 start=180 sweep=-90"}},
  };
  for (const Case& c : cases) {
    RecordedPass pass;
    const Calls frame = OpeningFrame(WithOpening(pass, c.sorte, c.cote, 0, 900));
    const Calls symbol(frame.begin() + 5, frame.begin() + 5 + static_cast<long>(c.symbol.size()));
    EXPECT_EQ(symbol, c.symbol) << c.sorte << " cote " << c.cote;
  }
}

// A centred window is moved down 40 mm on either face and drawn as two lines across at 45 and 125
// with jambs at 100 and 1100. An offset window instead moves to 0 on face 1 or to 80 on face 2.
TEST(DrawOpening, WindowsCentredOrOnEitherSide) {
  auto glazing = [](int32_t sorte, int32_t cote) {
    RecordedPass pass;
    const Calls frame = OpeningFrame(WithOpening(pass, sorte, cote, 0, 1200));
    return Calls(frame.begin() + 5, frame.begin() + 11);
  };
  const Calls centred = {
      "TranslateWorldTransform 0,40",          "DrawLine #FF000000/1 0,45 1200,45",
      "DrawLine #FF000000/1 0,125 1200,125",   "DrawLine #FF000000/1 100,125 100,45",
      "DrawLine #FF000000/1 1100,125 1100,45", "TranslateWorldTransform 0,-40",
  };
  EXPECT_EQ(glazing(kSorteFenetreCentre, 0), centred);
  EXPECT_EQ(glazing(kSorteFenetreCentre, 1), centred);
  EXPECT_EQ(glazing(kSorteFenetreDecale, 0)[0], "TranslateWorldTransform 0,0");
  EXPECT_EQ(glazing(kSorteFenetreDecale, 1)[0], "TranslateWorldTransform 0,80");
}

// With volet 3, two 600 mm leaves lie outside both jambs. With volet 1 and volet 2, a single 1200
// mm leaf lies on one side, and that side swaps with the face. Volet 7 draws nothing. On face 1
// the leaves are drawn 320 mm further in, and on face 2 they stay at the frame origin.
TEST(DrawOpening, ShuttersLieAgainstTheWallOppositeTheSwing) {
  struct Case {
    int32_t volet, cote;
    Calls leaves;
  } cases[] = {
      {3,
       0,
       {"TranslateWorldTransform 0,320", "DrawRectangle #FF000000/1 -600,-50 600x30",
        "DrawRectangle #FF000000/1 1200,-50 600x30", "TranslateWorldTransform 0,-320"}},
      {3, 1, {"DrawRectangle #FF000000/1 -600,-50 600x30", "DrawRectangle #FF000000/1 1200,-50 600x30"}},
      {1,
       0,
       {"TranslateWorldTransform 0,320", "DrawRectangleI #FF000000/1 -1200,-50 1200x30",
        "TranslateWorldTransform 0,-320"}},
      {2,
       0,
       {"TranslateWorldTransform 0,320", "DrawRectangleI #FF000000/1 1200,-50 1200x30",
        "TranslateWorldTransform 0,-320"}},
      {1, 1, {"DrawRectangleI #FF000000/1 1200,-50 1200x30"}},
      {2, 1, {"DrawRectangleI #FF000000/1 -1200,-50 1200x30"}},
      {7, 1, {}},
  };
  for (const Case& c : cases) {
    RecordedPass pass;
    const Calls frame = OpeningFrame(WithOpening(pass, kSorteOuverture, c.volet == 7 ? 1 : c.cote, c.volet, 1200));
    // The leaves are the calls between the five frame calls and the final reset.
    const Calls leaves(frame.begin() + 5, frame.end() - 1);
    EXPECT_EQ(leaves, c.leaves) << "volet " << c.volet << " cote " << c.cote;
  }
}

}  // namespace
}  // namespace ostralune::testing
