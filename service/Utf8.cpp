/*
 * Decodes UTF-8 one code point at a time. LirePointUtf8 reads at `pos` and advances it, returning
 * kPointInvalide for a bad lead byte, a truncated sequence, an overlong form, a surrogate or a
 * value above U+10FFFF. EstUtf8 stops at the first invalid point.
 */
#include "service/Utf8.h"

#include <cstdint>

namespace ostralune {

char32_t LirePointUtf8(std::string_view texte, size_t& pos) {
  // The caller must ensure pos < texte.size().
  const auto octet = static_cast<uint8_t>(texte[pos++]);
  if (octet < 0x80) return octet;
  int suite = 0;
  char32_t point = 0;
  if ((octet & 0xE0) == 0xC0) {
    suite = 1;
    point = octet & 0x1F;
  } else if ((octet & 0xF0) == 0xE0) {
    suite = 2;
    point = octet & 0x0F;
  } else if ((octet & 0xF8) == 0xF0) {
    suite = 3;
    point = octet & 0x07;
  } else {
    return kPointInvalide;
  }
  for (int i = 0; i < suite; ++i) {
    if (pos >= texte.size() || (static_cast<uint8_t>(texte[pos]) & 0xC0) != 0x80) return kPointInvalide;
    point = (point << 6) | (static_cast<uint8_t>(texte[pos++]) & 0x3F);
  }
  constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // For example, C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused.
  if (point < kMinimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kPointInvalide;
  return point;
}

bool EstUtf8(std::string_view texte) {
  for (size_t pos = 0; pos < texte.size();) {
    if (LirePointUtf8(texte, pos) == kPointInvalide) return false;
  }
  return true;
}

}  // namespace ostralune
