/*
 * Converts between UTF-8 and Windows-1252 with a strict UTF-8 decoder that reads one code point at
 * a time, and a table for bytes 0x80-0x9F. Every other byte equals its own code point.
 */
#include "common/Encodage.h"

#include <array>
#include <cstdint>

namespace ostralune {

namespace {

// Windows-1252 bytes 0x80-0x9F. The five bytes the code page leaves
// undefined map to the C1 control of the same value, as Windows does, so
// every byte survives a round trip.
constexpr std::array<char32_t, 32> kZone80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t VersUnicode(unsigned char octet) { return (octet >= 0x80 && octet < 0xA0) ? kZone80[octet - 0x80] : octet; }

char VersOctet(char32_t point) {
  // A point outside the table, such as U+0100, falls through the 32-entry search and becomes '?'.
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<char>(point);
  for (size_t i = 0; i < kZone80.size(); ++i) {
    if (kZone80[i] == point) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Three bytes at most are written, which covers every value VersUnicode returns, since all of them
// are below U+10000.
void AjouterUtf8(std::string& sortie, char32_t point) {
  auto octet = [](char32_t v) { return static_cast<char>(v); };
  if (point < 0x80) {
    sortie += octet(point);
  } else if (point < 0x800) {
    sortie += octet(0xC0 | (point >> 6));
    sortie += octet(0x80 | (point & 0x3F));
  } else {
    sortie += octet(0xE0 | (point >> 12));
    sortie += octet(0x80 | ((point >> 6) & 0x3F));
    sortie += octet(0x80 | (point & 0x3F));
  }
}

}  // namespace

bool LireUtf8(std::string_view texte, size_t& pos, char32_t& point) {
  // Requires pos < texte.size(). The lead byte is consumed before it is checked, so every call
  // advances pos and the callers' loops always end.
  const auto lead = static_cast<unsigned char>(texte[pos++]);
  point = lead;
  if (lead < 0x80) return true;
  int suite = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;
  // C0 and C1 are left out because they could only form overlong encodings of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    suite = 1;
    point = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    suite = 2;
    point = lead & 0x0Fu;
    // E0 needs a second byte of at least A0 to rule out overlong forms, and ED at most 9F to rule
    // out surrogates. F0 and F4 likewise keep the point within U+10000-U+10FFFF.
    if (lead == 0xE0) min2 = 0xA0;
    if (lead == 0xED) max2 = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    suite = 3;
    point = lead & 0x07u;
    if (lead == 0xF0) min2 = 0x90;
    if (lead == 0xF4) max2 = 0x8F;
  } else {
    return false;
  }
  for (int i = 0; i < suite; ++i) {
    if (pos >= texte.size()) return false;
    const auto octet = static_cast<unsigned char>(texte[pos]);
    // A rejected continuation byte is not consumed, so the next call reads it again as a lead
    // byte.
    if (octet < (i == 0 ? min2 : 0x80) || octet > (i == 0 ? max2 : 0xBF)) return false;
    point = (point << 6) | (octet & 0x3Fu);
    ++pos;
  }
  return true;
}

bool EstUtf8(std::string_view texte) {
  char32_t point;
  for (size_t pos = 0; pos < texte.size();) {
    if (!LireUtf8(texte, pos, point)) return false;
  }
  return true;
}

std::string Utf8VersWindows1252(std::string_view texte) {
  std::string octets;
  octets.reserve(texte.size());
  for (size_t pos = 0; pos < texte.size();) {
    char32_t point;
    // E2 82 followed by 'A' gives one '?' for the two skipped bytes, then 'A'.
    octets += LireUtf8(texte, pos, point) ? VersOctet(point) : '?';
  }
  return octets;
}

std::string Windows1252VersUtf8(std::string_view octets) {
  std::string texte;
  texte.reserve(octets.size() * 2);
  for (char c : octets) AjouterUtf8(texte, VersUnicode(static_cast<unsigned char>(c)));
  return texte;
}

}  // namespace ostralune
