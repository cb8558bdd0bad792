// Two logins name the same account exactly when the service would find the
// same one: case and compatibility forms aside, over the whole of Unicode.
// Blanks around a login go; characters nobody sees are refused.
#include <gtest/gtest.h>

#include "common/Logins.h"

namespace ostralune {
namespace {

TEST(MemeLogin, IgnoresCaseWithFullUnicodeFolding) {
  const struct {
    const char* a;
    const char* b;
    bool meme;
  } cas[] = {
      {"alice", "alice", true},
      {"ALICE", "alice", true},
      {"Élise", "élise", true},
      {"ÉLISE", "élise", true},
      {"Straße", "STRASSE", true},
      {"Ωmega", "ωMEGA", true},
      {"", "", true},
      {"alice", "bruno", false},
      {"alice", "alicia", false},
      {"élise", "elise", false},
      {"alice", "", false},
      {"alice ", "alice", false},
      {"E\u0301lise", "élise", true},
      {"ﬁlou", "FILOU", true},
      {"Ｅｌｉｓｅ", "elise", true},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(MemeLogin(c.a, c.b), c.meme) << c.a << " / " << c.b;
    EXPECT_EQ(MemeLogin(c.b, c.a), c.meme) << c.b << " / " << c.a;
  }
}

TEST(Logins, BlanksAroundGoAndInvisibleCharactersAreTold) {
  EXPECT_EQ(SansBlancsAutour("  Élise\t"), "Élise");
  EXPECT_EQ(SansBlancsAutour("\u00A0Jean\u00A0Marc\u3000"), "Jean\u00A0Marc");
  EXPECT_EQ(SansBlancsAutour(" \u00A0 "), "");
  for (const char* visible : {"Élise", "Jean Marc", "Ωmega 2", "l'été", "a@b.fr"}) {
    EXPECT_TRUE(CaracteresVisibles(visible)) << visible;
  }
  for (const char* invisible : {"Ali\u200Bce", "\u202EAlice", "Ali\u00ADce",
                                "Ali\x01"
                                "ce",
                                "Alice\uFEFF", "Ali\u2028ce", "Ali\uE000ce"}) {
    EXPECT_FALSE(CaracteresVisibles(invisible)) << invisible;
  }
}

}  // namespace
}  // namespace ostralune
