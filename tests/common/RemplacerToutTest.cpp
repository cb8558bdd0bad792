// RemplacerTout replaces the first occurrence until none is left, so a
// replacement can form a new occurrence with the text before it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/uCommun.h"

namespace ostralune {
namespace {

TEST(RemplacerTout, ReplacesFirstOccurrenceUntilNoneIsLeft) {
  const struct {
    const char* texte;
    const char* motif;
    const char* remplacement;
    const char* attendu;
  } cas[] = {
      {"a,b,,c", ",", ";", "a;b;;c"},
      {"a\r\nb\r\n", "\r\n", "\n", "a\nb\n"},
      {"xyz", "q", "r", "xyz"},
      {"abc", "abc", "", ""},
      // A replacement joins the text before it into a new occurrence.
      {"aab", "ab", "b", "b"},
      {"aaaa", "aa", "a", "a"},
      {"aabb", "ab", "", ""},
      {"xaaabbby", "ab", "", "xy"},
      {"banana", "an", "", "ba"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(RemplacerTout(c.texte, c.motif, c.remplacement), c.attendu) << c.texte << " / " << c.motif;
  }
}

TEST(RemplacerTout, EmptyPatternLeavesTextAlone) { EXPECT_EQ(RemplacerTout("abc", "", "x"), "abc"); }

TEST(RemplacerTout, ReplacementHoldingThePatternIsOnePass) {
  EXPECT_EQ(RemplacerTout("a.b.", ".", ".."), "a..b..");
  EXPECT_EQ(RemplacerTout("aXa", "a", "aa"), "aaXaa");
}

TEST(RemplacerTout, LongCascadesEnd) {
  const size_t n = 100000;
  EXPECT_EQ(RemplacerTout(std::string(n, 'a') + std::string(n, 'b'), "ab", ""), "");
  EXPECT_EQ(RemplacerTout(std::string(n, 'a') + "b", "ab", "b"), "b");
  EXPECT_EQ(RemplacerTout(std::string(n, 'x') + "\r\n", "x\r", "\r"), "\r\n");
}

// The rule as written, on texts where it is known to end: every step removes
// an 'a' or shortens the text.
std::string RegleLitterale(std::string texte, const std::string& motif, const std::string& remplacement) {
  for (size_t pos; (pos = texte.find(motif)) != std::string::npos;) texte.replace(pos, motif.size(), remplacement);
  return texte;
}

TEST(RemplacerTout, AgreesWithTheRuleAsWritten) {
  std::mt19937 alea(20240611);
  auto mot = [&](size_t min, size_t max, const char* lettres) {
    std::string texte(std::uniform_int_distribution<size_t>(min, max)(alea), ' ');
    for (char& c : texte)
      c = lettres[std::uniform_int_distribution<size_t>(0, std::char_traits<char>::length(lettres) - 1)(alea)];
    return texte;
  };
  for (int essai = 0; essai < 20000; ++essai) {
    const std::string motif = mot(1, 4, "ab");
    const bool sansA = motif.find('a') != std::string::npos && essai % 2 == 0;
    const std::string remplacement = sansA ? mot(0, 5, "b") : mot(0, motif.size() - 1, "ab");
    const std::string texte = mot(0, 14, "ab");
    ASSERT_EQ(RemplacerTout(texte, motif, remplacement), RegleLitterale(texte, motif, remplacement))
        << '"' << texte << "\" \"" << motif << "\" \"" << remplacement << '"';
  }
}

}  // namespace
}  // namespace ostralune
