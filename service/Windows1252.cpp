/*
 * Converts between Windows-1252 bytes and UTF-8 text. Bytes 0x80 to 0x9F go through the kPlage80
 * table, and every other byte stands for the code point of the same value. The reverse direction
 * reads code points one at a time. It finds the byte directly or by a search of the same table,
 * with '?' for anything else.
 */
#include "service/Windows1252.h"

#include <array>
#include <cstdint>

#include "service/Utf8.h"

namespace ostralune {

namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones keep their value.
constexpr std::array<char32_t, 32> kPlage80 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Handles at most three bytes: its inputs are bytes or table entries, none above U+2122.
void AjouterUtf8(std::string& texte, char32_t point) {
  if (point < 0x80) {
    texte += static_cast<char>(point);
  } else if (point < 0x800) {
    texte += static_cast<char>(0xC0 | (point >> 6));
    texte += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    texte += static_cast<char>(0xE0 | (point >> 12));
    texte += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    texte += static_cast<char>(0x80 | (point & 0x3F));
  }
}

char OctetDe(char32_t point) {
  // Code points 0x80 to 0x9F are left to the table, so U+0081 finds itself at index 1 and gives
  // 0x81, while U+0080 gives '?'.
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<char>(point);
  for (size_t i = 0; i < kPlage80.size(); ++i) {
    if (kPlage80[i] == point) return static_cast<char>(0x80 + i);
  }
  // The invalid point from malformed UTF-8 also ends here.
  return '?';
}

}  // namespace

std::string Utf8DepuisWindows1252(std::string_view octets) {
  std::string texte;
  texte.reserve(octets.size());
  for (const char c : octets) {
    const auto octet = static_cast<uint8_t>(c);
    // For instance 0x80 becomes U+20AC (E2 82 AC) and 0xE9 becomes U+00E9 (C3 A9).
    AjouterUtf8(texte, octet >= 0x80 && octet < 0xA0 ? kPlage80[octet - 0x80] : octet);
  }
  return texte;
}

std::string Windows1252DepuisUtf8(std::string_view texte) {
  std::string octets;
  // Each code point read uses at least one byte and gives one, so the output is never longer than
  // the input.
  octets.reserve(texte.size());
  size_t pos = 0;
  while (pos < texte.size()) octets += OctetDe(LirePointUtf8(texte, pos));
  return octets;
}

}  // namespace ostralune
