#pragma once
// Checks on the texts and numbers that requests carry.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ostralune {

// Characters of a UTF-8 text (continuation bytes do not count).
size_t NombreCaracteres(std::string_view texte);

// No control character (below 32, or 127): such texts stay on one line of
// an answer and of a page.
bool SurUneLigne(std::string_view texte);

// Only blanks and control characters, or nothing.
bool EstBlanc(std::string_view texte);

// A positive decimal number without sign or blanks that fits 64 bits.
std::optional<int64_t> Identifiant(std::string_view texte);

// An "http://" or "https://" address (any case) on one line, at most 2048
// bytes long.
bool AdresseWeb(std::string_view url);

// True when `version` ("3.2", "3.10.1") comes before `minimale`, numbers
// compared part by part; a version that does not read as one comes before
// any.
bool VersionAnterieure(std::string_view version, std::string_view minimale);

}  // namespace ostralune
