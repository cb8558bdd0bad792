// "dump" shows what the program makes of a plan file: the worked examples of
// wall joints, rooms and the legacy format, read through the real file reader.
#include <gtest/gtest.h>

#include "CliProcess.h"
#include "common/uCommun.h"

namespace ostralune::testing {
namespace {

using Points = std::vector<std::vector<int64_t>>;

// Turns a JSON array of coordinate arrays into a list of integer points.
Points PointList(const Json& array) {
  Points points;
  for (const Json& p : array.items) points.push_back(Ints(p));
  return points;
}

// The XML reader's progress messages, in the order it reports them.
const std::vector<std::string> kLoadedXml = {"Chargement du plan", "Chargement des murs", "Chargement des ouvertures",
                                             "chargement des objets", "Plan chargé"};

std::vector<std::string> Texts(const Json& array) {
  std::vector<std::string> texts;
  for (const Json& t : array.items) texts.push_back(t.String());
  return texts;
}

TEST(DumpRectangleRoom, FindsTheRoomWithItsTraceSurfaceCentreKeyAndProperties) {
  const Json plan = RunDump({DataFile("rectangle_room.Ostralune")});
  EXPECT_TRUE(plan["ok"].Bool());
  EXPECT_TRUE(plan["error"].IsNull());
  EXPECT_EQ(Texts(plan["status"]), kLoadedXml);
  // The view origin and zoom are taken from the file.
  EXPECT_EQ(plan["x0"].Int(), -120);
  EXPECT_EQ(plan["y0"].Int(), 40);
  EXPECT_EQ(plan["zx"].number, 0.05);

  ASSERT_EQ(plan["rooms"].Size(), 1u);
  const Json& room = plan["rooms"][0];
  // The room's key is the MD5 hex of a text built from its outline.
  const std::string key = Md5Hex("(5),7,11,15,19,7");
  EXPECT_EQ(room["hash"].String(), key);
  EXPECT_EQ(Ints(room["outline"]), (std::vector<int64_t>{7, 11, 15, 19, 7}));
  // The axis rectangle is 4000 by 3000. Each wall's inner face lies 125 mm inside, giving 3750 by
  // 2750 = 10312500 mm².
  EXPECT_EQ(room["surface"].Int(), 10312500);
  // The centre is the middle of 5000..9000 and 5000..8000.
  EXPECT_EQ(Ints(room["centre"]), (std::vector<int64_t>{7000, 6500}));
  EXPECT_EQ(plan["totalSurface"].Int(), 10312500);
  // The file's words about that key come back with the room.
  EXPECT_EQ(plan["roomNames"][key].String(), "Séjour");
  EXPECT_EQ(plan["roomKinds"][key].String(), "Salon");
  EXPECT_EQ(plan["roomColours"][key].String(), "FFE0C0");
}

TEST(DumpRectangleRoom, EveryCornerIsMitredAndJoined) {
  const Json plan = RunDump({DataFile("rectangle_room.Ostralune")});
  EXPECT_EQ(PointList(plan["corners"]), (Points{{5000, 5000}, {9000, 5000}, {9000, 8000}, {5000, 8000}}));
  // A, c0, c1, B, c2, c3: outer corners 125 mm outside the axis, inner
  // corners 125 mm inside.
  const Points outlines[] = {
      {{5000, 5000}, {4875, 4875}, {9125, 4875}, {9000, 5000}, {8875, 5125}, {5125, 5125}},
      {{9000, 5000}, {9125, 4875}, {9125, 8125}, {9000, 8000}, {8875, 7875}, {8875, 5125}},
      {{9000, 8000}, {9125, 8125}, {4875, 8125}, {5000, 8000}, {5125, 7875}, {8875, 7875}},
      {{5000, 8000}, {4875, 8125}, {4875, 4875}, {5000, 5000}, {5125, 5125}, {5125, 7875}},
  };
  ASSERT_EQ(plan["walls"].Size(), 4u);
  // Wall w joins corner w+1 to corner w+2, and the fourth wall closes the loop back to corner 1.
  for (size_t w = 0; w < 4; ++w) {
    SCOPED_TRACE("wall " + std::to_string(w + 1));
    const Json& wall = plan["walls"][w];
    EXPECT_EQ(wall["a"].Int(), static_cast<int64_t>(w + 1));
    EXPECT_EQ(wall["b"].Int(), static_cast<int64_t>(w == 3 ? 1 : w + 2));
    EXPECT_EQ(wall["epais"].Int(), 250);
    EXPECT_EQ(PointList(wall["outline"]), outlines[w]);
    EXPECT_TRUE(wall["joinedA"].Bool());
    EXPECT_TRUE(wall["joinedB"].Bool());
  }
}

TEST(DumpTJunction, CollinearWallsCutTheirInnerFaceAndTheThirdWallEndsOnIt) {
  const Json plan = RunDump({DataFile("t_junction.Ostralune")});
  ASSERT_EQ(plan["walls"].Size(), 3u);
  const Json &first = plan["walls"][0], &second = plan["walls"][1], &third = plan["walls"][2];
  EXPECT_EQ(Ints(first["outline"][4]), (std::vector<int64_t>{6875, 5125}));   // c2
  EXPECT_EQ(Ints(first["outline"][2]), (std::vector<int64_t>{7000, 4875}));   // outer face runs on
  EXPECT_EQ(Ints(second["outline"][5]), (std::vector<int64_t>{7125, 5125}));  // c3
  EXPECT_EQ(Ints(second["outline"][1]), (std::vector<int64_t>{7000, 4875}));
  // The third wall leaves the junction from its end A: c0 and c3.
  EXPECT_EQ(Ints(third["outline"][0]), (std::vector<int64_t>{7000, 5000}));
  EXPECT_EQ(third["outline"][1][1].Int(), 5125);
  EXPECT_EQ(third["outline"][5][1].Int(), 5125);
  EXPECT_FALSE(first["joinedA"].Bool());
  EXPECT_TRUE(first["joinedB"].Bool());
  EXPECT_TRUE(second["joinedA"].Bool());
  EXPECT_TRUE(third["joinedA"].Bool());
  EXPECT_FALSE(third["joinedB"].Bool());
  // The walls form no closed loop, so there is no room.
  EXPECT_EQ(plan["rooms"].Size(), 0u);
}

TEST(DumpCrossingWalls, BothWallsAreCutIntoFourSharingTheCrossing) {
  const Json plan = RunDump({DataFile("crossing_walls.Ostralune")});
  // The crossing adds a fifth corner, at 7000,5000.
  EXPECT_EQ(PointList(plan["corners"]), (Points{{5000, 5000}, {9000, 5000}, {7000, 3000}, {7000, 7000}, {7000, 5000}}));
  ASSERT_EQ(plan["walls"].Size(), 4u);
  // The first wall keeps its number and end B; the cut-off parts run from
  // the crossing back to the old ends A.
  const std::vector<int64_t> ends[] = {{5, 2}, {5, 4}, {5, 3}, {5, 1}};
  for (size_t w = 0; w < 4; ++w) {
    EXPECT_EQ(plan["walls"][w]["a"].Int(), ends[w][0]) << w;
    EXPECT_EQ(plan["walls"][w]["b"].Int(), ends[w][1]) << w;
  }
}

TEST(DumpOpeningsToClamp, CleanupKeepsEveryOpeningWithinItsWall) {
  const Json plan = RunDump({"--cleanup", DataFile("openings_to_clamp.Ostralune")});
  ASSERT_EQ(plan["openings"].Size(), 4u);
  // An opening 900 wide sits at least 450 from A, half its width, so that it stays on its wall.
  const std::vector<int64_t> wanted[] = {{900, 450}, {900, 2550}, {901, 450}, {600, 2000}};  // large, dcoin1
  for (size_t n = 0; n < 4; ++n) {
    EXPECT_EQ(plan["openings"][n]["large"].Int(), wanted[n][0]) << n;
    EXPECT_EQ(plan["openings"][n]["dcoin1"].Int(), wanted[n][1]) << n;
  }
  // Without the cleanup the file's values stand.
  EXPECT_EQ(RunDump({DataFile("openings_to_clamp.Ostralune")})["openings"][0]["dcoin1"].Int(), 200);
}

TEST(DumpFreeWallBeforeRoom, TheLooseWallDoesNotHideTheRoom) {
  const Json plan = RunDump({DataFile("free_wall_before_room.Ostralune")});
  ASSERT_EQ(plan["walls"].Size(), 5u);
  EXPECT_FALSE(plan["walls"][0]["joinedA"].Bool());
  EXPECT_FALSE(plan["walls"][0]["joinedB"].Bool());
  ASSERT_EQ(plan["rooms"].Size(), 1u);
  // The rectangle's walls are 2 to 5 here, so its inner corners are too.
  EXPECT_EQ(Ints(plan["rooms"][0]["outline"]), (std::vector<int64_t>{11, 15, 19, 23, 11}));
  // The loose wall changes nothing in the surface: it is the same 3750 by 2750 room.
  EXPECT_EQ(plan["rooms"][0]["surface"].Int(), 10312500);
  EXPECT_EQ(plan["totalSurface"].Int(), 10312500);
}

TEST(DumpLegacyText, AnEncipheredLegacyFileGivesTwoWallsAndADoor) {
  const DossierTemporaire dir;
  const std::string enciphered = dir.Fichier("legacy.plan");
  // The plain legacy text is enciphered first, because the reader deciphers a file that is not
  // XML, as the next test shows.
  ASSERT_EQ(RunCli({"encipher", DataFile("legacy_text_example.Ostralune"), enciphered}).exitCode, 0);

  const Json plan = RunDump({enciphered});
  EXPECT_TRUE(plan["ok"].Bool());
  EXPECT_TRUE(plan["error"].IsNull());
  // The legacy reader reports no progress per section.
  EXPECT_EQ(Texts(plan["status"]), (std::vector<std::string>{"Chargement du plan", "Plan chargé"}));
  EXPECT_EQ(plan["zx"].number, 0.05);
  EXPECT_EQ(plan["zy"].number, 0.05);
  EXPECT_EQ(PointList(plan["corners"]), (Points{{0, 0}, {4000, 0}, {4000, 3000}}));
  ASSERT_EQ(plan["walls"].Size(), 2u);
  EXPECT_EQ(plan["walls"][0]["epais"].Int(), 250);
  EXPECT_EQ(plan["walls"][1]["epais"].Int(), 200);
  ASSERT_EQ(plan["openings"].Size(), 1u);
  const Json& door = plan["openings"][0];
  EXPECT_EQ(door["imur"].Int(), 1);
  EXPECT_EQ(door["large"].Int(), 900);
  EXPECT_EQ(door["dcoin1"].Int(), 2000);
  EXPECT_EQ(door["sorte"].Int(), 1001);
  EXPECT_EQ(door["volet"].Int(), 0);
  EXPECT_EQ(door["cote"].Int(), 0);
}

TEST(DumpLegacyText, APlainLegacyFileIsDecipheredIntoNonsenseAndReportsTheError) {
  const Json plan = RunDump({DataFile("legacy_text_example.Ostralune")});
  EXPECT_FALSE(plan["ok"].Bool());
  // The failure is reported as an error text inside the dump, not as a failed run.
  EXPECT_FALSE(plan["error"].IsNull());
  EXPECT_FALSE(plan["error"].String().empty());
  EXPECT_EQ(plan["walls"].Size(), 0u);
}

}  // namespace
}  // namespace ostralune::testing
