// MD5 digests are 32 upper-case hex digits; the do-not-show key of a tip
// depends only on the tip's Windows-1252 bytes, so it is the same everywhere.
#include <gtest/gtest.h>

#include "common/uCommun.h"

namespace ostralune {
namespace {

TEST(Md5Hex, Rfc1321Vectors) {
  EXPECT_EQ(Md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Md5Hex("a"), "0CC175B9C0F1B6A831C399E269772661");
  EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Md5Hex("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
}

TEST(CleNePlusAfficher, HashesWindows1252Bytes) {
  EXPECT_EQ(CleNePlusAfficher("é"), "Aide_" + Md5Hex("\xE9"));
  EXPECT_EQ(
      CleNePlusAfficher("Pour tracer un mur, cliquez sur le plan puis déplacez la souris en la maintenant appuyé."),
      "Aide_D9A6C7A6830B158112BE68153525589B");
}

TEST(CleNePlusAfficher, DiffersPerFormattedText) {
  EXPECT_NE(CleNePlusAfficher("Le plan \"A\" est sauvegardé."), CleNePlusAfficher("Le plan \"B\" est sauvegardé."));
}

}  // namespace
}  // namespace ostralune
