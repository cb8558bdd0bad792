#pragma once
// Small text helpers shared by the whole program: colour texts, Base64,
// replace-all, digests and the plan-file cipher. Texts are UTF-8 inside;
// where a format fixes bytes (digests of texts) they are taken as
// Windows-1252.

#include <cstdint>
#include <string>
#include <string_view>

// The settings and the messages to the user live in their own units; the
// rest of the program finds them here.
#include "common/Aide.h"
#include "common/Parametres.h"

namespace ostralune {

// A Windows RGB colour value: red in the lowest byte (0x00BBGGRR).
using TColor = uint32_t;

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

// Light grey, the colour of a room nobody coloured.
inline constexpr TColor kCouleurDefaut = RGB(240, 240, 240);

// "RRGGBB", upper case.
std::string CouleurVersTexte(TColor couleur);
// "RRGGBB" (either case) to an RGB value; light grey unless it is exactly
// six hexadecimal digits.
TColor TexteVersCouleur(const std::string& texte);
// The same colour as 32-bit ARGB (alpha 255 in the top byte) for drawing.
uint32_t TexteVersCouleurGdi(const std::string& texte);

// Standard Base64 (RFC 4648, '=' padding), one line.
std::string FluxVersBase64(std::string_view octets);

// Replaces the first occurrence of the pattern until none is left, so a
// replacement may join the text before it into a new occurrence. An empty
// pattern leaves the text alone; a replacement holding the pattern gets one
// left-to-right pass, as repeating would never end.
std::string RemplacerTout(std::string texte, const std::string& motif, const std::string& remplacement);

// The bytes without the blanks and control characters (0 to 32) around them.
std::string_view SansBlancsAutourOctets(std::string_view octets);

// 32 upper-case hexadecimal digits of the MD5 digest of the bytes.
std::string Md5Hex(std::string_view octets);

// Settings key that remembers "do not show this tip again" for a text:
// "Aide_" + MD5 of the text's Windows-1252 bytes.
std::string CleNePlusAfficher(const std::string& texte);

// The pass phrase of plan files and of the crash-recovery copy unless the
// setting CleChiffrement says otherwise.
inline constexpr const char* kCleChiffrementDefaut = "Lumbrodevix QT";

// Blowfish keyed with SHA-1 of the pass phrase, CBC from a fixed vector, the
// last partial block XORed with a key stream: the output has the input's
// length, byte for byte.
std::string Chiffrer(std::string_view texte, std::string_view cle = kCleChiffrementDefaut);
std::string Dechiffrer(std::string_view texte, std::string_view cle = kCleChiffrementDefaut);

}  // namespace ostralune
