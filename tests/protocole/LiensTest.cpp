// The addresses a page follows that the program acts upon: its own action
// links, written exactly, and the picture links of the picture search.
#include <gtest/gtest.h>

#include "protocole/Liens.h"

namespace ostralune {
namespace {

// Only the exact lower-case scheme counts; the action is the first segment, the parameter the
// second, later segments are dropped, and the scheme alone gives an empty action.
TEST(LireLienAction, SplitsActionAndParameterOfTheProgramsOwnScheme) {
  const struct {
    const char* adresse;
    bool lien;
    const char* action;
    const char* parametre;
  } cas[] = {
      {"ostralune://open/123", true, "open", "123"},
      {"ostralune://open/", true, "open", ""},
      {"ostralune://open", true, "open", ""},
      {"ostralune://editeur", true, "editeur", ""},
      {"ostralune://open/12/plus/loin", true, "open", "12"},
      {"ostralune://", true, "", ""},
      {"Ostralune://open/123", false, "", ""},
      {"OSTRALUNE://editeur", false, "", ""},
      {"http://127.0.0.1:8765/ostralune://open/1", false, "", ""},
  };
  for (const auto& c : cas) {
    const auto lien = LireLienAction(c.adresse);
    // The result is empty when the address is not of the scheme.
    ASSERT_EQ(lien.has_value(), c.lien) << c.adresse;
    if (!lien) continue;
    EXPECT_EQ(lien->Action, c.action) << c.adresse;
    EXPECT_EQ(lien->Parametre, c.parametre) << c.adresse;
  }
}

TEST(AdresseImageRecherche, TakesThePictureAddressUpToTheFirstAmpersand) {
  const std::string prefixe = "http://127.0.0.1:8765/fr/image?url=";
  // The result is the text after the prefix, up to the first '&'.
  EXPECT_EQ(AdresseImageRecherche(prefixe + "http://127.0.0.1:8765/galerie/canape.jpg&q=canap", prefixe),
            "http://127.0.0.1:8765/galerie/canape.jpg");
  // Without an '&', the prefix still matches but the address is empty rather than absent.
  EXPECT_EQ(AdresseImageRecherche(prefixe + "http://h/a.jpg", prefixe), "") << "no '&': an empty address";
  EXPECT_EQ(AdresseImageRecherche("http://127.0.0.1:8765/fr/mesplans", prefixe), std::nullopt);
  // An empty prefix never matches.
  EXPECT_EQ(AdresseImageRecherche("anything", ""), std::nullopt);
}

TEST(EstLienJpg, AnyCaseOfJpgButNotJpeg) {
  EXPECT_TRUE(EstLienJpg("http://h/chaise.jpg"));
  EXPECT_TRUE(EstLienJpg("http://h/CHAISE.JPG"));
  EXPECT_FALSE(EstLienJpg("http://h/chaise.jpeg"));
  // The address must end in .jpg; a query after it fails.
  EXPECT_FALSE(EstLienJpg("http://h/chaise.jpg?x=1"));
  // "jpg" with no dot before it is not a link.
  EXPECT_FALSE(EstLienJpg("jpg"));
}

}  // namespace
}  // namespace ostralune
