// Rooms are filled in their colour with their labels round the centre;
// objects hide what lies under them, show their pictures from a thumbnail
// kept at the shown size, and are highlighted with their group.

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "render/ObjectPicture.h"
#include "support/PlanGenerator.h"

namespace ostralune::testing {
namespace {

using Calls = std::vector<std::string>;

// A point as the recording surface prints it.
std::string At(float x, float y) {
  TRecordingGraphics2D printer;
  printer.TranslateWorldTransform(x, y);
  return printer.Calls()[0].substr(std::string("TranslateWorldTransform ").size());
}

// A 5000 x 2500 room inside walls of 250: 4750 x 2500 = 11 875 000 mm² is
// not round; this one gives exactly 12 500 000 mm².
RecordedPass& WithRoom(RecordedPass& pass) {
  pass.plan.ShowRooms = true;
  AddRectangle(pass.plan, {2000, 2000}, {7250, 4750});
  return pass;
}

TEST(DrawRooms, NameAboveAndSurfaceBelowTheCentre) {
  RecordedPass pass;
  WithRoom(pass);
  pass.plan.ShowRoomNames = pass.plan.ShowRoomSurfaces = true;
  pass.plan.UpdateGeometry();
  ASSERT_EQ(pass.plan.RoomCount, 1);
  ASSERT_EQ(pass.plan.Rooms[1].surface, 12500000);
  pass.plan.RoomNames.SetValue(pass.plan.Rooms[1].hash, "Salon");
  pass.Run();
  const TPoint centre = pass.plan.ScreenPoint(pass.plan.Rooms[1].centre);
  const float cx = static_cast<float>(centre.x), cy = static_cast<float>(centre.y);
  // "Salon" at 12 px (30 x 14) centred 6 px above; "12,50m2" at 10 px
  // (35 x 12) centred 6 px below.
  EXPECT_TRUE(pass.Has("DrawString \"Salon\" 12px #FF000000 at " + At(cx - 15, cy - 6 - 7)));
  EXPECT_TRUE(pass.Has("DrawString \"12,50m2\" 10px #FF000000 at " + At(cx - 17.5f, cy + 6 - 6)));
}

TEST(DrawRooms, EitherLabelAloneIsCentredOnTheCentre) {
  RecordedPass pass;
  WithRoom(pass);
  pass.plan.ShowRoomSurfaces = true;
  pass.Run();
  const TPoint c = pass.plan.ScreenPoint(pass.plan.Rooms[1].centre);
  EXPECT_FALSE(pass.Matching("DrawString \"12,50m2\" 10px #FF000000 at ").empty());
  EXPECT_TRUE(pass.Has("MeasureString \"12,50m2\" 10px at " + std::to_string(c.x) + "," + std::to_string(c.y)));
  pass.plan.ShowRoomSurfaces = false;
  pass.plan.ShowRoomNames = true;  // no name given: nothing
  pass.Run();
  EXPECT_EQ(pass.Matching("DrawString").size(), 1u);  // the scale bar
}

TEST(DrawRooms, UnreadableColoursAreLightGrey) {
  for (const char* colour : {"", "FF800", "GG0000", "FF8000"}) {
    RecordedPass pass;
    WithRoom(pass);
    pass.plan.UpdateGeometry();
    pass.plan.RoomColours.SetValue(pass.plan.Rooms[1].hash, colour);
    pass.Run();
    const std::string fill = std::string(colour) == "FF8000" ? "FillPath #FFFF8000" : "FillPath #FFF0F0F0";
    EXPECT_EQ(pass.Matching(fill).size(), 1u) << colour;
  }
}

TEST(DrawRooms, TheSelectedRoomIsOutlinedAndLabelledGreen) {
  RecordedPass pass;
  WithRoom(pass);
  pass.plan.ShowRoomSurfaces = true;
  pass.plan.UpdateGeometry();
  pass.plan.Select(1, selRoom);
  pass.Run();
  const Calls outline = pass.Matching("DrawPath");
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_TRUE(outline[0].starts_with("DrawPath #FF008000/3 ["));
  const std::string fill = pass.Matching("FillPath #FFF0F0F0")[0];
  EXPECT_EQ(outline[0].substr(outline[0].find('[')), fill.substr(fill.find('[')));
  EXPECT_FALSE(pass.Matching("DrawString \"12,50m2\" 10px #FF008000").empty());
}

struct PictureObject {
  RecordedPass pass;
  PictureObject(int32_t bordure, int32_t angle) {
    pass.plan.ShowObjects = true;
    pass.plan.AddObject(4000, 4000, 1000, 500, angle, 0, bordure, "Lit", "");
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    pass.plan.Objects[1].picture = std::make_unique<TObjectPicture>(image);
  }
};

TEST(DrawObject, APictureIsDrawnFromAThumbnailOfTheShownSize) {
  PictureObject o(0, 0);
  o.pass.Run();
  // The picture's shown size: c0 to c2 on screen, (225, 188) to (175, 212).
  EXPECT_TRUE(o.pass.Has("DrawImageRect 50x24 -0.5,-0.5 1x1"));
  EXPECT_TRUE(o.pass.Matching("DrawLineI").empty());  // bordure 0, not selected: no border
  const TPicture* kept = o.pass.plan.Objects[1].thumbnail.get();
  o.pass.Run();
  EXPECT_EQ(o.pass.plan.Objects[1].thumbnail.get(), kept);  // same width: kept
  o.pass.plan.zx = o.pass.plan.zy = 0.1;
  o.pass.Run();
  EXPECT_TRUE(o.pass.Has("DrawImageRect 100x50 -0.5,-0.5 1x1"));
}

TEST(DrawObject, BorderRules) {
  PictureObject withBorder(1, 0);
  withBorder.pass.Run();
  EXPECT_EQ(withBorder.pass.Matching("DrawLineI #FF000000/1").size(), 4u);

  RecordedPass plain;  // no picture: always a border
  plain.plan.ShowObjects = true;
  plain.plan.AddObject(4000, 4000, 1000, 500, 0, 0, 0, "", "");
  plain.Run();
  EXPECT_EQ(plain.Matching("DrawLineI #FF000000/1"),
            (Calls{"DrawLineI #FF000000/1 225,188 225,212", "DrawLineI #FF000000/1 225,212 175,212",
                   "DrawLineI #FF000000/1 175,212 175,188", "DrawLineI #FF000000/1 175,188 225,188"}));
}

TEST(DrawObject, RotatedWithItsPictureButNotItsName) {
  PictureObject o(0, 90);
  o.pass.plan.ShowObjectNames = true;
  o.pass.Run();
  const Calls& calls = o.pass.surface.Calls();
  const auto rotate = std::find(calls.begin(), calls.end(), "RotateWorldTransform 90");
  ASSERT_NE(rotate, calls.end());
  EXPECT_EQ(*(rotate - 1), "TranslateWorldTransform 200,200");
  EXPECT_EQ(*(rotate + 1), "ScaleWorldTransform 50,25");
  // The name comes after the frame is reset, unrotated, centred on the centre.
  const auto name = std::find(calls.begin(), calls.end(), "DrawString \"Lit\" 10px #FF000000 at 192.5,194");
  ASSERT_NE(name, calls.end());
  EXPECT_GT(name - std::find(calls.begin(), calls.end(), "ResetWorldTransform"), 0);
}

TEST(DrawObject, TheSelectedObjectsGroupIsHighlighted) {
  RecordedPass pass;
  pass.plan.ShowObjects = true;
  pass.plan.AddObject(2000, 2000, 600, 600, 0, 3, 0, "", "");
  pass.plan.AddObject(4000, 2000, 600, 600, 0, 3, 0, "", "");
  pass.plan.AddObject(6000, 2000, 600, 600, 0, 4, 0, "", "");
  for (int k = 1; k <= 3; ++k) {
    QImage image(4, 4, QImage::Format_RGB32);
    pass.plan.Object(k).picture = std::make_unique<TObjectPicture>(image);
  }
  pass.plan.Select(2, selObject);
  pass.Run();
  EXPECT_EQ(pass.Matching("DrawLineI #FF008000/2").size(), 4u);  // the selected one
  EXPECT_EQ(pass.Matching("DrawLineI #FF008000/1").size(), 4u);  // its group mate, border shown despite the picture
  EXPECT_TRUE(pass.Matching("DrawLineI #FF000000").empty());     // group 4 has a picture and no border
}

}  // namespace
}  // namespace ostralune::testing
