/*
 * Decodes by gathering six bits per symbol and giving out a byte whenever eight are held; padding
 * counts toward groups of four symbols.
 */
#include "service/Base64.h"

#include <cstdint>

namespace ostralune {

namespace {

int ValeurBase64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+' || c == ' ') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> DecoderBase64(std::string_view texte) {
  std::string octets;
  uint32_t bits = 0;
  int nombreBits = 0;
  size_t remplissage = 0;
  size_t symboles = 0;
  for (const char c : texte) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++remplissage;
      ++symboles;
      continue;
    }
    const int valeur = ValeurBase64(c);
    // Any symbol after an "=" refuses the text: padding may only end it.
    if (valeur < 0 || remplissage > 0) return std::nullopt;
    ++symboles;
    bits = (bits << 6) | static_cast<uint32_t>(valeur);
    nombreBits += 6;
    // After two symbols, 12 bits are held: one byte goes out and 4 remain. A third symbol brings
    // 10 bits and a second byte.
    if (nombreBits >= 8) {
      nombreBits -= 8;
      octets += static_cast<char>((bits >> nombreBits) & 0xFF);
    }
  }
  // Symbols, padding included, must fill whole groups of four, with at most two "=".
  if (symboles % 4 != 0 || remplissage > 2) return std::nullopt;
  return octets;
}

}  // namespace ostralune
