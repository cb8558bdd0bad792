// Plans saved in the line format of older versions still load, with its
// lenient item rules, and its scale errors and full tables reach the caller.

#include "PlanfileTestUtil.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune {
namespace {

using planfile_test::StatusLog;

// Checks LireXml on the line format older versions wrote: key=value lines with comma-separated
// items, read leniently, and what happens when they fail. The worked example gives two walls
// sharing a corner and one opening of kind kSortePorteGauche. ItemsAndKeys covers keys in any
// case, bad or missing items read as 0, numbering that stops at the first gap, and the default
// thickness. A scale that is not a number raises invalid_argument and leaves the plan empty; a
// full wall table raises out_of_range after loading what fit; an overflowing cut is left as the
// XML reader leaves it.
TEST(LireAncien, TheWorkedExampleGivesTwoWallsAndADoor) {
  TBlomaPlan plan;
  StatusLog statuts(plan);
  ASSERT_TRUE(TBlomaFichier(plan).LireXml(planfile_test::Fixture("legacy_text_example.Ostralune")));
  EXPECT_EQ(statuts.textes, (std::vector<std::string>{"Chargement du plan", "Plan chargé"}));
  EXPECT_EQ(plan.zx, 0.05);
  EXPECT_EQ(plan.zy, 0.05);
  EXPECT_EQ(plan.x0, 0);
  EXPECT_EQ(plan.y0, 0);
  ASSERT_EQ(plan.WallCount, 2);
  EXPECT_EQ(plan.PointA(1), (TPoint{0, 0}));
  EXPECT_EQ(plan.PointB(1), (TPoint{4000, 0}));
  EXPECT_EQ(plan.Walls[1].epais, 250);
  EXPECT_EQ(plan.PointA(2), (TPoint{4000, 0}));
  EXPECT_EQ(plan.PointB(2), (TPoint{4000, 3000}));
  EXPECT_EQ(plan.Walls[2].epais, 200);
  EXPECT_EQ(plan.CornerCount, 3);
  ASSERT_EQ(plan.OpeningCount, 1);
  const TTrou& t = plan.Openings[1];
  EXPECT_EQ((std::array{t.imur, t.large, t.dcoin1, t.sorte, t.volet, t.cote}),
            (std::array{1, 900, 2000, kSortePorteGauche, 0, 0}));
}

// fin is the line ending put after every line, CR LF unless a test picks another.
std::string Texte(std::initializer_list<const char*> lignes, const char* fin = "\r\n") {
  std::string texte;
  for (const char* l : lignes) texte += std::string(l) + fin;
  return texte;
}

TEST(LireAncien, ItemsAndKeysAreReadLeniently) {
  TBlomaPlan plan;
  plan.DefaultThickness = 180;
  // DefaultThickness 180 is what a wall line with only four items gets.
  ASSERT_TRUE(TBlomaFichier(plan).LireXml(Texte({
      "X0=$10",
      "y0=abc",
      "ZX=1.5",
      "zy=2,25",
      "sans signe égal",
      "mur1=0,0,1000,0",
      "MUR1=9,9,9,9",                // a later line of the same key is not looked at
      "Mur2=1000,x,2000,500",        // not an integer: 0
      "Mur3=1,2,3",                  // three items: nothing, and Mur4 is still read
      "Mur4=3000, 3000,4000,3000,",  // blanks before a number; an empty fifth item is 0
      "Mur5=0,0,1,1,2,3",
      "Mur6=5000 ,5000,6000,5000",  // blanks after a number: not an integer
      "Mur8=7000,7000,8000,7000",   // after the gap at 7: not read
      "Trou1=2,700",
      "trou2=1,800,400,2001,1,1,99",
      "Trou3=0,800,400,0,0,0",  // no wall 0: nothing added
      "Trou4=4",
  })));
  // '$10' is read as hexadecimal, 16, and 'abc' as 0; keys match in any case.
  EXPECT_EQ(plan.x0, 16);
  EXPECT_EQ(plan.y0, 0);
  EXPECT_EQ(plan.zx, 1.5);
  // The scales accept a comma as well as a dot.
  EXPECT_EQ(plan.zy, 2.25);
  // The walls come from Mur1, Mur2, Mur4 and Mur6; Mur3 and Mur5 leave none, and Mur8 is never
  // reached.
  ASSERT_EQ(plan.WallCount, 4);
  EXPECT_EQ(plan.PointB(1), (TPoint{1000, 0}));
  EXPECT_EQ(plan.PointA(2), (TPoint{1000, 0}));
  EXPECT_EQ(plan.PointB(2), (TPoint{2000, 500}));
  EXPECT_EQ(plan.Walls[2].epais, 180);
  EXPECT_EQ(plan.PointA(3), (TPoint{3000, 3000}));
  EXPECT_EQ(plan.Walls[3].epais, 0);
  // Mur6's first item has a blank after it and so reads as 0, giving (0, 5000).
  EXPECT_EQ(plan.PointA(4), (TPoint{0, 5000}));
  EXPECT_EQ(plan.Walls[4].epais, 180);
  std::vector<std::array<int32_t, 6>> trous;
  for (int32_t n = 1; n <= plan.OpeningCount; ++n) {
    const TTrou& t = plan.Opening(n);
    trous.push_back({t.imur, t.large, t.dcoin1, t.sorte, t.volet, t.cote});
  }
  // Missing opening items read as 0, items past the sixth are ignored, and an opening on wall 0 is
  // dropped; wall numbers refer to the walls as loaded.
  EXPECT_EQ(trous,
            (std::vector<std::array<int32_t, 6>>{{2, 700, 0, 0, 0, 0}, {1, 800, 400, 2001, 1, 1}, {4, 0, 0, 0, 0, 0}}));
}

TEST(LireAncien, LinesEndWithCrLfOrCrOrLf) {
  for (const char* fin : {"\r\n", "\n", "\r"}) {
    TBlomaPlan plan;
    ASSERT_TRUE(TBlomaFichier(plan).LireXml(Texte({"zx=1", "zy=1", "Mur1=0,0,1000,0", "Mur2=1000,0,1000,900"}, fin)));
    EXPECT_EQ(plan.WallCount, 2) << static_cast<int>(fin[0]);
  }
  TBlomaPlan plan;
  // Endings mixed within one text are split the same way.
  ASSERT_TRUE(TBlomaFichier(plan).LireXml("zx=1\r\nzy=1\nMur1=0,0,1000,0\rMur2=1000,0,1000,900"));
  EXPECT_EQ(plan.WallCount, 2);
}

TEST(LireAncien, AScaleThatIsNotANumberRaisesAndLeavesThePlanEmpty) {
  // An empty text, a missing or empty zx, a zy that is not a number, '1,5,0', and XML behind a
  // byte-order mark or a blank all end in this scale failure.
  for (const std::string texte : {"", "zy=1\r\nMur1=0,0,1000,0", "zx=\r\nzy=1", "zx=1\r\nzy=un", "zx=1,5,0\r\nzy=1",
                                  "\xEF\xBB\xBF<?xml version=\"1.0\"?>", " <?xml version=\"1.0\"?>"}) {
    TBlomaPlan plan;
    plan.AddWall({0, 0}, {1000, 0});
    StatusLog statuts(plan);
    EXPECT_THROW(TBlomaFichier(plan).LireXml(texte), std::invalid_argument) << texte;
    // The wall added before the load is cleared, corners too, even though the load failed.
    EXPECT_EQ(plan.WallCount, 0);
    EXPECT_EQ(plan.CornerCount, 0);
    EXPECT_EQ(statuts.textes, std::vector<std::string>{"Chargement du plan"});
  }
  TBlomaPlan plan;
  try {
    TBlomaFichier(plan).LireXml("zx=abc\r\nzy=1");
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The message quotes the bad text between French guillemets.
    EXPECT_STREQ(e.what(), "« abc » n'est pas une valeur décimale correcte");
  }
}

TEST(LireAncien, AWallTooFarOutForThe32BitCutIsLeftAsTheXmlReaderLeavesIt) {
  // Cutting Mur2 against Mur1 overflows 32 bits: the load goes on, as it
  // does for the same plan written as XML.
  const std::string lignes[] = {
      "zx=1", "zy=1", "Mur1=0,0,5000,0", "Mur2=5000,16385024,0,0", "Mur3=0,4000,5000,4000", "Trou1=3,900,1000,1,0,1"};
  std::string ancien, xml =
                          "<?xml version=\"1.0\"?><Ostralune><affichage><zx>1</zx><zy>1</zy></affichage><plan><murs>"
                          "<mur x1=\"0\" y1=\"0\" x2=\"5000\" y2=\"0\"/><mur x1=\"5000\" y1=\"16385024\" "
                          "x2=\"0\" y2=\"0\"/><mur x1=\"0\" y1=\"4000\" x2=\"5000\" y2=\"4000\"/></murs><trous>"
                          "<trou imur=\"3\" large=\"900\" dcoin1=\"1000\" sorte=\"1\" volet=\"0\" cote=\"1\"/>"
                          "</trous></plan></Ostralune>";
  for (const std::string& ligne : lignes) ancien += ligne + "\r\n";
  TBlomaPlan lu, luXml;
  ASSERT_TRUE(TBlomaFichier(lu).LireXml(ancien));
  ASSERT_TRUE(TBlomaFichier(luXml).LireXml(xml));
  EXPECT_EQ(lu.WallCount, 3);
  EXPECT_EQ(lu.OpeningCount, 1);
  // Both readers must leave the plan in the same state, compared through its written text.
  EXPECT_EQ(TBlomaFichier(lu).EcrireXml(), TBlomaFichier(luXml).EcrireXml());
}

TEST(LireAncien, AFullWallTableStopsTheLoad) {
  std::string texte = "zx=1\r\nzy=1\r\n";
  // kMaxWalls + 1 walls in a zigzag: each starts where the last one ended, so none crosses another
  // and none is cut, and each is sqrt(10² + 100²) ≈ 100.5 long, just over the 100 mm below which
  // RemoveDegenerateWalls drops a wall.
  for (int i = 1; i <= TBlomaPlan::kMaxWalls + 1; ++i) {
    const int x = 10 * i;
    texte += "Mur" + std::to_string(i) + "=" + std::to_string(x) + "," + std::to_string((i % 2) * 100) + "," +
             std::to_string(x + 10) + "," + std::to_string(100 - (i % 2) * 100) + "\r\n";
  }
  texte += "Trou1=1,5,5,0,0,0\r\n";
  TBlomaPlan plan;
  StatusLog statuts(plan);
  // The wall past the limit raises once kMaxWalls walls are in; the Trou line is never read, and
  // the last status is the starting one.
  EXPECT_THROW(TBlomaFichier(plan).LireXml(texte), std::out_of_range);
  EXPECT_EQ(plan.WallCount, TBlomaPlan::kMaxWalls);
  EXPECT_EQ(plan.OpeningCount, 0);
  EXPECT_EQ(statuts.textes.back(), "Chargement du plan");
}

}  // namespace
}  // namespace ostralune
