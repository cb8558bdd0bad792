// Every Windows-1252 byte survives a trip through UTF-8, and UTF-8 that the
// code page cannot hold, or that is malformed, becomes '?'.
#include <gtest/gtest.h>

#include <string>

#include "common/Encodage.h"

namespace ostralune {
namespace {

TEST(Encodage, CharactersOfTheCodePage) {
  const struct {
    const char* utf8;
    const char* cp1252;
  } cas[] = {
      {"abc", "abc"}, {"é", "\xE9"},      {"ÿ", "\xFF"},      {"\u00A0", "\xA0"},
      {"€", "\x80"},  {"Œ", "\x8C"},      {"Ÿ", "\x9F"},      {"’", "\x92"},
      {"™", "\x99"},  {"\u0081", "\x81"}, {"\u009D", "\x9D"}, {"déplacé", "d\xE9plac\xE9"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Utf8VersWindows1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(Windows1252VersUtf8(c.cp1252), c.utf8) << c.utf8;
  }
}

TEST(Encodage, EveryByteRoundTrips) {
  std::string octets;
  for (int i = 0; i < 256; ++i) octets += static_cast<char>(i);
  EXPECT_EQ(Utf8VersWindows1252(Windows1252VersUtf8(octets)), octets);
}

TEST(Encodage, UnmappableOrMalformedBecomesQuestionMark) {
  const struct {
    std::string utf8;
    const char* cp1252;
  } cas[] = {
      {"日本", "??"},
      {"a😀b", "a?b"},
      {"\u0080", "?"},      // a C1 control the code page puts elsewhere
      {"\xFF", "?"},        // never a UTF-8 byte
      {"a\xE2\x82", "a?"},  // truncated sequence, one mark
      {"\xE2\x82"
       "b",
       "?b"},
      {"\xC3", "?"},
      {"\xC0\xAF", "??"},            // overlong form
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\x80z", "?z"},               // stray continuation byte
  };
  for (const auto& c : cas) EXPECT_EQ(Utf8VersWindows1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
}  // namespace ostralune
