// A difference between two texts gives the second back from the first,
// whatever lines were changed, added or taken away, and whatever the bytes.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "editor/DifferenceTexte.h"

namespace ostralune {
namespace {

// For each pair, applying the difference to the first text must rebuild the second exactly. This
// holds with or without a final newline, and with NUL or high bytes.
TEST(DifferenceTexte, GivesTheSecondTextBackFromTheFirst) {
  const struct {
    const char* name;
    std::string from, to;
  } cases[] = {
      {"same", "a\nb\nc\n", "a\nb\nc\n"},
      {"one line changed", "a\nb\nc\n", "a\nB\nc\n"},
      {"a line added", "a\nb\nc\n", "a\nb\nx\nc\n"},
      {"lines taken away", "a\nb\nc\nd\n", "a\nd\n"},
      {"from nothing", "", "a\nb\n"},
      {"to nothing", "a\nb\n", ""},
      {"no end of line", "a\nb", "a\nc"},
      {"the end of line taken away", "a\nb\n", "a\nb"},
      {"any bytes", std::string("\0\xFF\n\x80", 4), std::string("\n\n\0", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(Appliquer(c.from, Difference(c.from, c.to)), c.to) << c.name;
}

TEST(DifferenceTexte, RandomEditsOfManyLines) {
  // A fixed seed makes every round repeat identically from run to run.
  std::mt19937 random(7);
  std::string text;
  for (int i = 0; i < 500; ++i) text += "<mur id=\"" + std::to_string(i) + "\"/>\n";
  for (int round = 0; round < 200; ++round) {
    std::string next = text;
    // The edit point can fall anywhere in the text, including inside a line or on a newline.
    const size_t at = random() % next.size();
    switch (random() % 3) {
      case 0:
        next.insert(at, "<nouveau/>\n");
        break;
      case 1:
        // The cut length is clamped so the erase never runs past the end of the text.
        next.erase(at, std::min<size_t>(random() % 40, next.size() - at));
        break;
      default:
        // One byte becomes a letter, which can split or join lines when it replaces a newline.
        next[at] = static_cast<char>('a' + random() % 26);
    }
    // The edited text becomes the next base, so the edits pile up over the 200 rounds.
    ASSERT_EQ(Appliquer(text, Difference(text, next)), next) << round;
    text = next;
  }
}

TEST(DifferenceTexte, ADifferenceOfAnotherTextIsRefused) {
  const std::string difference = Difference("a\nb\nc\nd\n", "a\nd\n");
  // A difference of four lines cannot apply to a one-line text, and text that is no difference at
  // all is refused too; both throw.
  EXPECT_THROW(Appliquer("a\n", difference), std::runtime_error);
  EXPECT_THROW(Appliquer("a\n", "pas une différence"), std::runtime_error);
}

}  // namespace
}  // namespace ostralune
