// Two logins name the same account exactly when the service would find the
// same one: case aside, over the whole of Unicode.
#include <gtest/gtest.h>

#include "app/Logins.h"

namespace ostralune {
namespace {

TEST(MemeLogin, IgnoresCaseWithFullUnicodeFolding) {
  const struct {
    const char* a;
    const char* b;
    bool meme;
  } cas[] = {
      {"alice", "alice", true},    {"ALICE", "alice", true},  {"Élise", "élise", true}, {"ÉLISE", "élise", true},
      {"Straße", "STRASSE", true}, {"Ωmega", "ωMEGA", true},  {"", "", true},           {"alice", "bruno", false},
      {"alice", "alicia", false},  {"élise", "elise", false}, {"alice", "", false},     {"alice ", "alice", false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(MemeLogin(c.a, c.b), c.meme) << c.a << " / " << c.b;
    EXPECT_EQ(MemeLogin(c.b, c.a), c.meme) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace ostralune
