// The plan text is written byte for byte as other copies of the program
// expect it: layout, attribute order, optional attributes, ISO-8859-1 and
// CR LF, and scales that do not depend on the locale.

#include <clocale>

#include "PlanfileTestUtil.h"
#include "planfile/uBlomaFichier.h"
#include "support/PlanGenerator.h"

namespace ostralune {
namespace {

// Checks the text EcrireXml produces, compared byte for byte with lines that Lignes joins with CR
// LF. That covers the header and affichage block, the murs, trous, objets and pieces tables with
// their optional attributes, and the Latin-1 output of UTF-8 names, with references for what
// Latin-1 or an attribute cannot hold. Scales must be written with a dot whatever the locale.
// Extrait cuts out one block of lines so the room tests compare only the pieces table. The Pieces
// fixture runs detection once, so both ways of writing rooms show: detected rooms with surfaces,
// or every named room when RoomCount is 0.
std::string Lignes(std::initializer_list<const char*> lignes) {
  std::string texte;
  for (const char* l : lignes) texte += std::string(l) + "\r\n";
  return texte;
}

// The lines of the written text between the first line containing `debut`
// and the next one containing `fin`, both included.
std::string Extrait(const std::string& texte, const std::string& debut, const std::string& fin) {
  // rfind steps back from debut to the newline before its line, and +1 starts just after it; if
  // debut is on the first line, rfind gives npos, which +1 wraps round to 0.
  const size_t a = texte.rfind('\n', texte.find(debut)) + 1;
  // The end runs past fin's newline, so the extract keeps each line's CR LF as Lignes writes them.
  const size_t b = texte.find('\n', texte.find(fin, a)) + 1;
  return texte.substr(a, b - a);
}

TEST(EcrireXml, SmallPlanGivesExactBytes) {
  TBlomaPlan plan;
  // StatusLog collects the status texts the plan reports; writing is expected to report none.
  planfile_test::StatusLog statuts(plan);
  plan.x0 = 12;
  plan.y0 = -34;
  plan.zx = 0.05;
  plan.zy = 0.1;
  plan.DefaultThickness = 200;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.AddWall({9000, 5000}, {9000, 8000});
  plan.Walls[2].epais = 150;
  // After the wall number come width, distance, kind, shutter and side, in the order the trou line
  // writes them.
  plan.AddOpening(1, 900, 2000, 1001, 2, 1);
  // Group -1 with an empty name and key: none of groupe, nom or cle is written for object 1.
  plan.AddObject(6000, 7000, 1600, 2000, 90, -1, 1, "", "");
  // Quotes, '&', '<' and '>' become entity references; of the two multibyte UTF-8 characters, the
  // two-byte one Latin-1 holds becomes its single byte, and the three-byte one becomes a numeric
  // reference.
  plan.AddObject(7000, 6500, 800, 800, 0, 2, 0, "Chaise \"\xC3\xA9\" & \xE2\x82\xAC <1>", "abc123");
  // Group 0 is written as groupe="0", and a negative x and an angle of 359 go out as they are.
  plan.AddObject(-5, 0, 10, 10, 359, 0, 1, "x", "");
  // A name and colour under a 32-digit key; with no detection run, the room is written from these
  // lists, with an empty sorte and no surface.
  plan.RoomNames.SetValue("0123456789ABCDEF0123456789ABCDEF", "S\xC3\xA9jour");
  plan.RoomColours.SetValue("0123456789ABCDEF0123456789ABCDEF", "FFCC00");

  // Tables with entries get nbre and one child line each; the header declares ISO-8859-1, which is
  // why the name bytes below are single Latin-1 bytes.
  const std::string attendu = Lignes({
      R"(<?xml version="1.0" encoding="ISO-8859-1"?>)",
      R"(<Ostralune version="3.2" decimal=".">)",
      R"(  <affichage>)",
      R"(    <x0>12</x0>)",
      R"(    <y0>-34</y0>)",
      R"(    <zx>0.05</zx>)",
      R"(    <zy>0.1</zy>)",
      R"(  </affichage>)",
      R"(  <plan>)",
      R"(    <murs nbre="2">)",
      R"(      <mur id="1" x1="5000" y1="5000" x2="9000" y2="5000" epais="200"/>)",
      R"(      <mur id="2" x1="9000" y1="5000" x2="9000" y2="8000" epais="150"/>)",
      R"(    </murs>)",
      R"(    <trous nbre="1">)",
      R"(      <trou id="1" imur="1" large="900" dcoin1="2000" sorte="1001" volet="2" cote="1"/>)",
      R"(    </trous>)",
      R"(    <objets nbre="3">)",
      R"(      <objet id="1" x="6000" y="7000" l="1600" h="2000" a="90" bordure="1"/>)",
      "      <objet id=\"2\" x=\"7000\" y=\"6500\" l=\"800\" h=\"800\" a=\"0\" bordure=\"0\" groupe=\"2\" "
      "nom=\"Chaise &quot;\xE9&quot; &amp; &#8364; &lt;1&gt;\" cle=\"abc123\"/>",
      R"(      <objet id="3" x="-5" y="0" l="10" h="10" a="359" bordure="1" groupe="0" nom="x"/>)",
      R"(    </objets>)",
      R"(    <pieces nbre="1">)",
      "      <piece id=\"1\" hash=\"0123456789ABCDEF0123456789ABCDEF\" nom=\"S\xE9jour\" sorte=\"\" "
      "couleur=\"FFCC00\"/>",
      R"(    </pieces>)",
      R"(  </plan>)",
      R"(</Ostralune>)",
  });
  EXPECT_EQ(TBlomaFichier(plan).EcrireXml(), attendu);
  EXPECT_TRUE(statuts.textes.empty());
}

TEST(EcrireXml, EmptyPlanHasEmptyTablesAndNoRooms) {
  TBlomaPlan plan;
  const std::string attendu = Lignes({
      R"(<?xml version="1.0" encoding="ISO-8859-1"?>)",
      R"(<Ostralune version="3.2" decimal=".">)",
      R"(  <affichage>)",
      R"(    <x0>0</x0>)",
      R"(    <y0>0</y0>)",
      R"(    <zx>1</zx>)",
      R"(    <zy>1</zy>)",
      R"(  </affichage>)",
      R"(  <plan>)",
      R"(    <murs nbre="0"/>)",
      R"(    <trous nbre="0"/>)",
      R"(    <objets nbre="0"/>)",
      R"(  </plan>)",
      R"(</Ostralune>)",
  });
  // An empty plan keeps zoom 1 and origin 0, writes its three empty tables as self-closing
  // elements, and leaves pieces out altogether.
  EXPECT_EQ(TBlomaFichier(plan).EcrireXml(), attendu);

  // Kinds and colours alone do not make a room worth writing.
  plan.RoomKinds.SetValue("K", "Salon");
  plan.RoomColours.SetValue("K", "FF0000");
  EXPECT_EQ(TBlomaFichier(plan).EcrireXml(), attendu);
}

// Characters an attribute cannot hold as they are come out as references,
// so that the name reads back whole; bytes that are no text become '?'.
TEST(EcrireXml, BlanksControlsAndBrokenBytesInANameAreWrittenSafely) {
  TBlomaPlan plan;
  plan.AddObject(0, 0, 10, 10, 0, 0, -1, "a\tb\nc\rd \x01\xFF\xE6\x97\xA5", "");
  const std::string texte = TBlomaFichier(plan).EcrireXml();
  // Tab, LF and CR become character references so attribute reading keeps them, the bytes 0x01 and
  // a lone 0xFF each become '?', and the three-byte character becomes a numeric reference.
  EXPECT_NE(texte.find(R"(nom="a&#9;b&#10;c&#13;d ??&#26085;")"), std::string::npos) << texte;
}

class Pieces : public ::testing::Test {
 protected:
  // Detects the one rectangle room, then names it and gives it a kind under its key, and adds a
  // name and a colour under AUTRE, a key no detected room has.
  void SetUp() override {
    plan.ShowRooms = true;
    testing::AddRectangle(plan, {5000, 5000}, {9000, 8000});
    plan.UpdateGeometry();
    ASSERT_EQ(plan.RoomCount, 1);
    hash = plan.Rooms[1].hash;
    plan.RoomNames.SetValue("AUTRE", "Garage");  // a room not detected now
    plan.RoomNames.SetValue(hash, "Salon d'\xC3\xA9t\xC3\xA9");
    plan.RoomKinds.SetValue(hash, "Salon");
    plan.RoomColours.SetValue("AUTRE", "00FF00");
  }
  TBlomaPlan plan;
  std::string hash;
};

TEST_F(Pieces, DetectedRoomsAreWrittenWithSurfacesAndTheirProperties) {
  const std::string texte = TBlomaFichier(plan).EcrireXml();
  // With a detected room only detected rooms are written: AUTRE and its colour are left out, and
  // surfacetotale and each room's surface are added.
  EXPECT_EQ(Extrait(texte, "<pieces", "</pieces>"),
            Lignes({R"(    <pieces nbre="1" surfacetotale="10312500">)",
                    ("      <piece id=\"1\" hash=\"" + hash +
                     "\" nom=\"Salon d'\xE9t\xE9\" sorte=\"Salon\" couleur=\"\" surface=\"10312500\"/>")
                        .c_str(),
                    R"(    </pieces>)"}));
}

TEST_F(Pieces, WithoutDetectedRoomsTheNamedOnesAreWrittenInListOrder) {
  // Setting RoomCount to 0, as if nothing were detected, makes the writer fall back to the named
  // rooms, AUTRE first since it was named first, with no surfaces.
  plan.RoomCount = 0;
  const std::string texte = TBlomaFichier(plan).EcrireXml();
  EXPECT_EQ(
      Extrait(texte, "<pieces", "</pieces>"),
      Lignes({R"(    <pieces nbre="2">)",
              R"(      <piece id="1" hash="AUTRE" nom="Garage" sorte="" couleur="00FF00"/>)",
              ("      <piece id=\"2\" hash=\"" + hash + "\" nom=\"Salon d'\xE9t\xE9\" sorte=\"Salon\" couleur=\"\"/>")
                  .c_str(),
              R"(    </pieces>)"}));
}

// Bad UTF-8 or characters XML cannot hold must not cut the text short or
// make the plan unreadable.
TEST(EcrireXml, TextsXmlCannotHoldAreWrittenAsQuestionMarks) {
  TBlomaPlan plan;
  plan.AddObject(0, 0, 1, 1, 0, -1, 0,
                 "a\x01"
                 "b\xFF"
                 "c\xC3"
                 "d\xEF\xBF\xBE"
                 "e\xED\xA0\x80"
                 "f\xF4\x90\x80\x80"
                 "g\xC0\xAF"
                 "h\tT\r\nab",
                 "");
  // A second object after the bad name shows that the text was not cut short at it.
  plan.AddObject(0, 0, 1, 1, 0, -1, 0, "suivant", "");
  const std::string texte = TBlomaFichier(plan).EcrireXml();
  // The text must still end with the closing tag and its line end.
  EXPECT_TRUE(texte.ends_with("</Ostralune>\r\n"));
  TBlomaPlan lu;
  // Reading the text back shows that the written plan still loads.
  ASSERT_TRUE(TBlomaFichier(lu).LireXml(texte));
  ASSERT_EQ(lu.ObjectCount, 2);
  // Malformed UTF-8 gives one "?" per maximal ill-formed part, as Unicode advises.
  EXPECT_EQ(lu.Objects[1].nom, "a?b?c?d?e???f????g??h\tT\r\nab");
  EXPECT_EQ(lu.Objects[2].nom, "suivant");
}

struct CasEchelle {
  double valeur;
  const char* texte;
};

class Echelles : public ::testing::TestWithParam<CasEchelle> {};

// Each scale is looked for as the <zx> element's text; the cases fit 15 significant digits: 0.1 +
// 0.2 gives 0.3, and 2/3 stops at 0.666666666666667.
TEST_P(Echelles, AreWrittenInShortestFormWithADot) {
  TBlomaPlan plan;
  plan.zx = GetParam().valeur;
  const std::string texte = TBlomaFichier(plan).EcrireXml();
  EXPECT_NE(texte.find(std::string("<zx>") + GetParam().texte + "</zx>"), std::string::npos) << texte;
}

INSTANTIATE_TEST_SUITE_P(EcrireXml, Echelles,
                         ::testing::Values(CasEchelle{0.05, "0.05"}, CasEchelle{1.0, "1"}, CasEchelle{0.1 + 0.2, "0.3"},
                                           CasEchelle{123456.789, "123456.789"}, CasEchelle{1e-7, "1e-07"},
                                           CasEchelle{2.0 / 3.0, "0.666666666666667"}));

TEST(EcrireXml, ScalesIgnoreAFrenchLocale) {
  // The current locale is saved so it can be put back once the text is written.
  const std::string avant = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "fr_FR.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.utf8"))
    GTEST_SKIP() << "no French locale installed";
  TBlomaPlan plan;
  plan.zx = 0.05;
  const std::string texte = TBlomaFichier(plan).EcrireXml();
  // The locale is put back before the check, so a failing expectation does not leave it French for
  // later tests.
  std::setlocale(LC_ALL, avant.c_str());
  EXPECT_NE(texte.find("<zx>0.05</zx>"), std::string::npos);
}

}  // namespace
}  // namespace ostralune
