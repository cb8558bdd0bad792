#include "service/Comparaison.h"

#include "common/Encodage.h"

namespace ostralune {

namespace {

// The letters of U+00C0 to U+00DF; the small ones, 0x20 higher, read the
// same except U+00F7 and U+00FF.
constexpr const char* kLatin1[32] = {"a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
                                     "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "ss"};

// Small letters and digits of the code point, or nothing.
std::string_view Lettres(char32_t point) {
  static constexpr std::string_view kAscii = "abcdefghijklmnopqrstuvwxyz0123456789";
  if (point >= 'a' && point <= 'z') return kAscii.substr(point - 'a', 1);
  if (point >= 'A' && point <= 'Z') return kAscii.substr(point - 'A', 1);
  if (point >= '0' && point <= '9') return kAscii.substr(26 + point - '0', 1);
  if (point == 0xFF || point == 0x178) return "y";
  if (point == 0xF7) return "";
  if (point >= 0xC0 && point <= 0xFE) return kLatin1[(point - 0xC0) & 0x1F];
  if (point == 0x152 || point == 0x153) return "oe";
  return "";
}

}  // namespace

std::string FormeComparable(std::string_view texte) {
  std::string forme;
  bool blanc = false;
  for (size_t position = 0; position < texte.size();) {
    char32_t point;
    const std::string_view lettres = LireUtf8(texte, position, point) ? Lettres(point) : std::string_view();
    if (lettres.empty()) {
      blanc = !forme.empty();
      continue;
    }
    if (blanc) forme += ' ';
    blanc = false;
    forme += lettres;
  }
  return forme;
}

}  // namespace ostralune
