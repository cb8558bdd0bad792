// Colour texts are RRGGBB with red first while colour values keep red in the
// lowest byte; a malformed text always falls back to light grey.
#include <gtest/gtest.h>

#include "common/uCommun.h"

namespace ostralune {
namespace {

TEST(Couleur, TextAndValueAreByteReversed) {
  const struct {
    TColor couleur;
    const char* texte;
  } cas[] = {
      {RGB(255, 128, 0), "FF8000"},   {RGB(1, 2, 3), "010203"},          {RGB(0, 0, 0), "000000"},
      {RGB(255, 255, 255), "FFFFFF"}, {RGB(0xAB, 0xCD, 0xEF), "ABCDEF"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(CouleurVersTexte(c.couleur), c.texte);
    EXPECT_EQ(TexteVersCouleur(c.texte), c.couleur) << c.texte;
  }
  EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}

TEST(Couleur, LowerCaseDigitsAreRead) { EXPECT_EQ(TexteVersCouleur("abcdef"), RGB(0xAB, 0xCD, 0xEF)); }

TEST(Couleur, MalformedTextGivesLightGrey) {
  for (const char* texte :
       {"", "FF80", "FF80000", "GG8000", "FF800G", "FF 800", " FF800", "+FF800", "-FF800", "0xFF80"}) {
    EXPECT_EQ(TexteVersCouleur(texte), RGB(240, 240, 240)) << '"' << texte << '"';
  }
}

TEST(Couleur, GdiValueIsOpaqueArgb) {
  EXPECT_EQ(TexteVersCouleurGdi("FF8000"), 0xFFFF8000u);
  EXPECT_EQ(TexteVersCouleurGdi("010203"), 0xFF010203u);
  EXPECT_EQ(TexteVersCouleurGdi("FF80"), 0xFFF0F0F0u);
}

}  // namespace
}  // namespace ostralune
