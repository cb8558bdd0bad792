// Reading the plan text gives back what was written, applies the per-element
// rules and defaults, reports its progress in order, and fails cleanly (false,
// empty plan) on texts it cannot use.

#include "PlanfileTestUtil.h"
#include "planfile/uBlomaFichier.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

using planfile_test::StatusLog;

// A wall reduced to its two end points and its thickness, so whole wall lists can be compared with
// == and printed by gtest when they differ.
struct Mur {
  TPoint a, b;
  int32_t epais;
  friend bool operator==(const Mur&, const Mur&) = default;
};
std::ostream& operator<<(std::ostream& os, const Mur& m) {
  return os << "(" << m.a.x << "," << m.a.y << ")-(" << m.b.x << "," << m.b.y << ") " << m.epais;
}
// Walls are numbered from 1 to WallCount inclusive, and the vector keeps that order, so a
// comparison also checks that walls come back in the same order.
std::vector<Mur> Murs(const TBlomaPlan& plan) {
  std::vector<Mur> murs;
  for (int32_t w = 1; w <= plan.WallCount; ++w) murs.push_back({plan.PointA(w), plan.PointB(w), plan.Wall(w).epais});
  return murs;
}

using Trou = std::array<int32_t, 6>;  // imur, large, dcoin1, sorte, volet, cote
// Each opening is flattened to six integers in the order the alias names, walking openings 1 to
// OpeningCount.
std::vector<Trou> Trous(const TBlomaPlan& plan) {
  std::vector<Trou> trous;
  for (int32_t n = 1; n <= plan.OpeningCount; ++n) {
    const TTrou& t = plan.Opening(n);
    trous.push_back({t.imur, t.large, t.dcoin1, t.sorte, t.volet, t.cote});
  }
  return trous;
}

// Every field of an object, its name and key strings included; the defaulted == compares them
// member by member.
struct Objet {
  int32_t x, y, l, h, a, groupe, bordure;
  std::string nom, cle;
  friend bool operator==(const Objet&, const Objet&) = default;
};
std::ostream& operator<<(std::ostream& os, const Objet& o) {
  return os << o.x << "," << o.y << " " << o.l << "x" << o.h << " a" << o.a << " g" << o.groupe << " b" << o.bordure
            << " '" << o.nom << "' '" << o.cle << "'";
}
// Same 1-based walk as Murs, over objects 1 to ObjectCount.
std::vector<Objet> Objets(const TBlomaPlan& plan) {
  std::vector<Objet> objets;
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) {
    const TObjet& o = plan.Object(k);
    objets.push_back({o.x, o.y, o.l, o.h, o.a, o.groupe, o.bordure, o.nom, o.cle});
  }
  return objets;
}

TEST(LireXml, WhatIsWrittenReadsBackTheSame) {
  TBlomaPlan source;
  source.x0 = -120;
  source.y0 = 340;
  source.zx = 0.05;
  source.zy = 0.0625;
  testing::AddRectangle(source, {5000, 5000}, {9000, 8000});
  source.AddWall({7000, 3000}, {7000, 9500});  // crosses two walls: already split when written
  // One wall gets a thickness of its own, so the round trip must carry thickness wall by wall and
  // not as one value.
  source.Walls[3].epais = 120;
  source.AddOpening(1, 900, 2000, kSortePorteGauche, 0, 0);
  source.AddOpening(3, 1200, 700, kSorteFenetreDecale, 3, 1);
  // Using WallCount puts this opening on the last wall, one made by the split.
  source.AddOpening(source.WallCount, 800, 400, kSortePorteDouble, 1, 0);
  source.AddObject(6000, 6500, 1600, 2000, 90, -1, 1, "Lit \xC3\xA0 baldaquin", "k1");
  // An empty name and key, and an angle at the top of the degree range.
  source.AddObject(8000, 7000, 450, 450, 359, 0, 0, "", "");
  // The name mixes multi-byte UTF-8 with every XML special character, so writing must escape them
  // and reading must undo it.
  source.AddObject(8200, 7100, 450, 450, 0, 3, 1, "\xE2\x82\xAC \xE6\xBC\xA2 \xF0\x9F\x98\x80 <&>\"'", "cl\xC3\xA9");
  source.RoomNames.SetValue("H1", "S\xC3\xA9jour");
  source.RoomKinds.SetValue("H1", "Salon");
  source.RoomColours.SetValue("H1", "FFCC00");
  source.RoomNames.SetValue("H2", "Ch\xC5\x93ur");
  // The written text is kept so the read plan can be written again and compared byte for byte.
  const std::string texte = TBlomaFichier(source).EcrireXml();

  TBlomaPlan lu;
  // The log is attached before reading, so it holds every status text LireXml reports.
  StatusLog statuts(lu);
  ASSERT_TRUE(TBlomaFichier(lu).LireXml(texte));
  EXPECT_EQ(statuts.textes.back(), "Plan chargé");
  EXPECT_EQ(lu.x0, -120);
  EXPECT_EQ(lu.y0, 340);
  // Exact == on doubles: 0.05 has no exact binary form, so this passes only if the written text
  // parses back to the very same double.
  EXPECT_EQ(lu.zx, 0.05);
  EXPECT_EQ(lu.zy, 0.0625);
  EXPECT_EQ(Murs(lu), Murs(source));
  // Corners are compared on their own because walls share them; reading must rebuild the same
  // count.
  EXPECT_EQ(lu.CornerCount, source.CornerCount);
  EXPECT_EQ(Trous(lu), Trous(source));
  EXPECT_EQ(Objets(lu), Objets(source));
  EXPECT_EQ(lu.RoomNames.Entries(), source.RoomNames.Entries());
  EXPECT_EQ(lu.RoomKinds.Entries(), source.RoomKinds.Entries());
  // A room without colour is written with an empty one and reads back without.
  EXPECT_EQ(lu.RoomColours.Entries(), source.RoomColours.Entries());
  // Writing what was read gives the same bytes, so reading drops nothing the writer emits and adds
  // nothing.
  EXPECT_EQ(TBlomaFichier(lu).EcrireXml(), texte);
}

TEST(LireXml, AppliesThePerElementRules) {
  TBlomaPlan plan;
  // The expected values below are what the reader makes of the fixture's elements once its rules
  // and defaults are applied.
  ASSERT_TRUE(TBlomaFichier(plan).LireXml(planfile_test::Fixture("per_element_rules.Ostralune")));
  EXPECT_EQ(plan.x0, 7);
  EXPECT_EQ(plan.y0, -3);
  EXPECT_EQ(plan.zx, 0.05);
  EXPECT_EQ(plan.zy, 0.05);
  // The two walls share (9000, 5000), which is why only three corners are expected.
  EXPECT_EQ(Murs(plan), (std::vector<Mur>{{{5000, 5000}, {9000, 5000}, 250}, {{9000, 5000}, {9000, 8000}, 200}}));
  EXPECT_EQ(plan.CornerCount, 3);
  EXPECT_EQ(Trous(plan), (std::vector<Trou>{{2, 800, 1500, 2001, 3, 1}}));
  EXPECT_EQ(Objets(plan), (std::vector<Objet>{{6000, 6500, 600, 600, 0, -1, 0, "", ""},
                                              {7000, 6000, 600, 900, 45, 16, 1, "Table ronde", ""}}));
  using Lignes = std::vector<NameValueList::Entry>;
  EXPECT_EQ(plan.RoomNames.Entries(), (Lignes{{"AAAA", "Cuisine"}, {"BBBB", "Bureau"}}));
  EXPECT_EQ(plan.RoomKinds.Entries(), (Lignes{{"AAAA", "Cuisine"}}));
  EXPECT_EQ(plan.RoomColours.Entries(), (Lignes{{"AAAA", "F0F0F0"}, {"BBBB", "00FF00"}}));
}

std::string Document(const std::string& affichage, const std::string& contenu) {
  return "<?xml version=\"1.0\"?>\n<Ostralune><affichage>" + affichage + "</affichage><plan>" + contenu +
         "</plan></Ostralune>";
}
const std::string kAffichage = "<x0>1</x0><y0>2</y0><zx>0.5</zx><zy>0.5</zy>";

// The plan is filled before reading to show which lists the text replaces and which it merges
// into.
TEST(LireXml, ReplacesTablesButAddsToRoomLists) {
  TBlomaPlan plan;
  testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
  plan.AddOpening(1, 900, 2000, 0, 0, 0);
  plan.AddObject(1, 2, 3, 4, 5, 6, 1, "vieux", "");
  // GARDE has no piece in the text, so it must survive: room lists are not reset.
  plan.RoomNames.SetValue("GARDE", "Gardée");
  plan.RoomNames.SetValue("AAAA", "Ancien nom");
  plan.RoomKinds.SetValue("AAAA", "Chambre");
  plan.RoomColours.SetValue("AAAA", "112233");

  // The text holds one wall and one room with a lower-case hash, and no openings or objects.
  ASSERT_TRUE(TBlomaFichier(plan).LireXml(Document(kAffichage, R"(<murs><mur x1="0" y1="0" x2="1000" y2="0"/></murs>
        <pieces><piece hash="aaaa" nom="Nouveau nom" sorte=""/></pieces>)")));
  EXPECT_EQ(plan.WallCount, 1);
  EXPECT_EQ(plan.CornerCount, 2);
  // The old opening and object are gone even though the text has no trous or objets element.
  EXPECT_EQ(plan.OpeningCount, 0);
  EXPECT_EQ(plan.ObjectCount, 0);
  // Keys match without regard to case; an empty value removes the line.
  using Lignes = std::vector<NameValueList::Entry>;
  // The AAAA line keeps its stored key and position; only its value changes.
  EXPECT_EQ(plan.RoomNames.Entries(), (Lignes{{"GARDE", "Gardée"}, {"AAAA", "Nouveau nom"}}));
  // sorte="" removes the AAAA kind, which leaves the kinds list empty.
  EXPECT_TRUE(plan.RoomKinds.Empty());
  // With no colour attribute on the piece, the colour becomes F0F0F0 and replaces 112233.
  EXPECT_EQ(plan.RoomColours.Entries(), (Lignes{{"AAAA", "F0F0F0"}}));
}

TEST(LireXml, ThicknessGoesToTheLastWallWhenTheNewOneCutsEarlierOnes) {
  TBlomaPlan plan;
  ASSERT_TRUE(TBlomaFichier(plan).LireXml(Document(kAffichage, R"(<murs>
      <mur x1="5000" y1="5000" x2="9000" y2="5000" epais="100"/>
      <mur x1="7000" y1="3000" x2="7000" y2="7000" epais="300"/></murs>)")));
  // Wall 2 is cut at (7000, 5000), then wall 1; the last piece, from the
  // crossing back to wall 1's old end A, is wall 4.
  ASSERT_EQ(plan.WallCount, 4);
  // The first wall keeps the 100 read with it.
  EXPECT_EQ(plan.Walls[1].epais, 100);
  // The pieces numbered 2 and 3 end up at 250, neither 100 nor 300: the cuts do not pass on a
  // thickness read from the text.
  EXPECT_EQ(plan.Walls[2].epais, 250);
  EXPECT_EQ(plan.Walls[3].epais, 250);
  // The 300 read with the second mur lands on wall 4, the last wall made, and not on wall 2 whose
  // end points the text gave.
  EXPECT_EQ(Murs(plan)[3], (Mur{{7000, 5000}, {5000, 5000}, 300}));
}

TEST(LireXml, ReportsProgressInOrder) {
  TBlomaPlan plan;
  StatusLog statuts(plan);
  ASSERT_TRUE(TBlomaFichier(plan).LireXml(Document(
      kAffichage, R"(<objets><objet nom="Lit double"/><objet/><objet nom="Fen&#234;tre &#8364;"/></objets>)")));
  // Each section reports a fixed text in this order; each object adds one line with its name and
  // "k / total", so a missing name leaves two spaces, and references come out decoded to UTF-8.
  EXPECT_EQ(statuts.textes, (std::vector<std::string>{
                                "Chargement du plan",
                                "Chargement des murs",
                                "Chargement des ouvertures",
                                "chargement des objets",
                                "Chargement de l'objet : Lit double (1 / 3)",
                                "Chargement de l'objet :  (2 / 3)",
                                "Chargement de l'objet : Fen\xC3\xAAtre \xE2\x82\xAC (3 / 3)",
                                "Plan chargé",
                            }));
}

TEST(LireXml, MissingPlanPartsReadAsEmpty) {
  // No parts at all, an empty murs, and empty trous and objets: each must read as an empty plan.
  for (const std::string contenu : {"", "<murs/>", "<trous/><objets/>"}) {
    TBlomaPlan plan;
    // A wall added beforehand shows the walls are cleared even when the text has no murs element.
    plan.AddWall({0, 0}, {1000, 0});
    StatusLog statuts(plan);
    EXPECT_TRUE(TBlomaFichier(plan).LireXml(Document(kAffichage, contenu))) << contenu;
    EXPECT_EQ(plan.WallCount, 0);
    EXPECT_EQ(plan.CornerCount, 0);
    // Five texts: start, walls, openings, objects and loaded, with no per-object lines since there
    // are no objects.
    EXPECT_EQ(statuts.textes.size(), 5u);
  }
  // A document with no plan element at all still reads successfully.
  TBlomaPlan plan;
  EXPECT_TRUE(TBlomaFichier(plan).LireXml("<?xml version=\"1.0\"?><Ostralune><affichage>" + kAffichage +
                                          "</affichage></Ostralune>"));
}

TEST(LireXml, ScaleAcceptsCommaBlanksAndSign) {
  for (const auto& [texte, valeur] : std::vector<std::pair<std::string, double>>{
           {"0,05", 0.05}, {" 0.05\n ", 0.05}, {"+2", 2.0}, {"-1.5", -1.5}, {"1e-2", 0.01}, {".5", 0.5}}) {
    TBlomaPlan plan;
    // x0 and y0 are left out here and reading still succeeds, while the next test shows that a
    // missing zx fails.
    EXPECT_TRUE(TBlomaFichier(plan).LireXml(Document("<zx>" + texte + "</zx><zy>1</zy>", ""))) << texte;
    EXPECT_EQ(plan.zx, valeur) << texte;
  }
}

// Texts that cannot be read: false, no "Plan chargé", and the tables that
// were reset stay empty.
TEST(LireXml, UnreadableTextsReturnFalseAndLeaveAnEmptyPlan) {
  // The walls are valid, so each failure comes from the text around them.
  const std::string murs = R"(<murs><mur x1="0" y1="0" x2="1000" y2="0"/></murs>)";
  // The array holds a NUL inside the root; sizeof nul - 1 drops only the terminator, so the string
  // below keeps the inner NUL.
  const char nul[] = "<?xml version=\"1.0\"?><Ostralune>\0</Ostralune>";
  // Truncated declarations, an unclosed affichage, an undeclared entity, an inner NUL, a wrong
  // root, a missing affichage or zx, and scales that are empty, not numbers, infinite, NaN,
  // overflowing or badly separated.
  const std::vector<std::string> textes = {
      "<?xml",
      "<?xml version=\"1.0\"?>",
      "<?xml version=\"1.0\"?><Ostralune><affichage>",
      "<?xml version=\"1.0\"?><Ostralune><affichage></Ostralune>",
      "<?xml version=\"1.0\"?><Ostralune>&nbsp;</Ostralune>",
      std::string(nul, sizeof nul - 1),
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Plan><affichage>" + kAffichage + "</affichage><plan>" + murs +
          "</plan></Plan>",
      "<?xml version=\"1.0\"?><Ostralune><plan>" + murs + "</plan></Ostralune>",
      Document("<x0>1</x0><y0>2</y0><zy>1</zy>", murs),
      Document("<x0>1</x0><y0>2</y0><zx>abc</zx><zy>1</zy>", murs),
      Document("<x0>1</x0><y0>2</y0><zx></zx><zy>1</zy>", murs),
      Document("<x0>1</x0><y0>2</y0><zx>1.5.2</zx><zy>1</zy>", murs),
      Document("<x0>1</x0><y0>2</y0><zx>inf</zx><zy>1</zy>", murs),
      Document("<x0>1</x0><y0>2</y0><zx>nan</zx><zy>1</zy>", murs),
      Document("<x0>1</x0><y0>2</y0><zx>1e999</zx><zy>1</zy>", murs),
      Document("<x0>1</x0><y0>2</y0><zx>1</zx><zy>1;5</zy>", murs),
  };
  for (const std::string& texte : textes) {
    TBlomaPlan plan;
    // The plan is filled first so the test can see that the tables are reset and not restored
    // after a failure.
    testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
    plan.AddOpening(1, 900, 2000, 0, 0, 0);
    plan.AddObject(1, 2, 3, 4, 5, 6, 1, "vieux", "");
    StatusLog statuts(plan);
    EXPECT_FALSE(TBlomaFichier(plan).LireXml(texte)) << texte;
    // Only the opening status is reported; a failure stops before any later step.
    EXPECT_EQ(statuts.textes, std::vector<std::string>{"Chargement du plan"}) << texte;
    EXPECT_EQ(plan.WallCount, 0) << texte;
    EXPECT_EQ(plan.CornerCount, 0) << texte;
    EXPECT_EQ(plan.OpeningCount, 0) << texte;
    EXPECT_EQ(plan.ObjectCount, 0) << texte;
  }
}

// A chain of walls that never cross: n walls on n + 1 corners.
std::string MursEnChaine(int n) {
  std::string murs = "<murs>";
  for (int i = 0; i < n; ++i) {
    // Each wall starts where the previous one ended and climbs or drops 100: i=0 runs
    // (5000,5000)-(5010,5100), i=1 runs (5010,5100)-(5020,5000), a zigzag that never crosses.
    const int xa = 5000 + 10 * i, ya = 5000 + (i % 2) * 100, xb = xa + 10, yb = 5100 - (i % 2) * 100;
    murs += "<mur x1=\"" + std::to_string(xa) + "\" y1=\"" + std::to_string(ya) + "\" x2=\"" + std::to_string(xb) +
            "\" y2=\"" + std::to_string(yb) + "\"/>";
  }
  return murs + "</murs>";
}

TEST(LireXml, ElementsBeyondATablesCapacityAreSkippedAndReadingGoesOn) {
  std::string objets = "<objets>";
  for (int k = 1; k <= TBlomaPlan::kMaxObjects + 2; ++k) objets += "<objet nom=\"o" + std::to_string(k) + "\"/>";
  objets += "</objets>";
  // Walls two past their limit come first, then one opening, objects two past their limit and a
  // room, so every section after an overflow must still load.
  const std::string texte =
      Document(kAffichage, MursEnChaine(TBlomaPlan::kMaxWalls + 2) +
                               R"(<trous><trou imur="1" large="5" dcoin1="5" sorte="0" volet="0" cote="0"/></trous>)" +
                               objets + R"(<pieces><piece hash="H" nom="Salle"/></pieces>)");
  TBlomaPlan plan;
  StatusLog statuts(plan);
  ASSERT_TRUE(TBlomaFichier(plan).LireXml(texte));
  EXPECT_EQ(plan.WallCount, TBlomaPlan::kMaxWalls);
  EXPECT_EQ(plan.OpeningCount, 1);
  EXPECT_EQ(plan.ObjectCount, TBlomaPlan::kMaxObjects);
  // The room after the overflowing objects is still read.
  EXPECT_EQ(plan.RoomNames.Value("H"), "Salle");
  // An object that could not be added does not advance the counter.
  const size_t n = statuts.textes.size();
  ASSERT_GE(n, 3u);
  // o1001 and o1002 both show 1001, one past the objects added so far, because neither could be
  // added.
  EXPECT_EQ(statuts.textes[n - 3], "Chargement de l'objet : o1001 (1001 / 1002)");
  EXPECT_EQ(statuts.textes[n - 2], "Chargement de l'objet : o1002 (1001 / 1002)");
  EXPECT_EQ(statuts.textes[n - 1], "Plan chargé");
}

}  // namespace
}  // namespace ostralune
