// Base64 of a stream is standard RFC 4648 text with '=' padding on one line.
#include <gtest/gtest.h>

#include <string>

#include "common/uCommun.h"

namespace ostralune {
namespace {

// Inputs of one, two and three bytes end in two, one and no '=' signs; the last case checks a zero
// byte and bytes above 0x7F.
TEST(Base64, Rfc4648Vectors) {
  const struct {
    std::string octets;
    const char* base64;
  } cas[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\x00\xFF\xFE", 3), "AP/+"},
  };
  for (const auto& c : cas) EXPECT_EQ(FluxVersBase64(c.octets), c.base64);
}

TEST(Base64, LongStreamStaysOnOneLine) {
  const std::string cinquanteCinq = FluxVersBase64(std::string(55, 'x'));
  // 55 bytes are 18 full groups of three plus one byte, so 19 groups of four give 76 characters
  // ending in '='.
  EXPECT_EQ(cinquanteCinq.size(), 76u);
  EXPECT_EQ(cinquanteCinq.back(), '=');

  const std::string grand = FluxVersBase64(std::string(100001, '\n'));
  // 100001 bytes are 33333 groups of three plus two bytes, so 33334 groups give 133336 characters,
  // with no line break inserted at any width.
  EXPECT_EQ(grand.size(), 133336u);
  EXPECT_EQ(grand.find_first_of("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace ostralune
