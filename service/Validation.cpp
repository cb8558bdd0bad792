/*
 * Pure checks on the texts that requests carry, working on bytes without decoding UTF-8. Length,
 * one-line and blank tests look at each byte alone. Identifiers and URLs get stricter parses than
 * a bare conversion would give. VersionAnterieure relies on the private PartiesVersion, which
 * turns dotted versions into lists of numbers and compares them part by part.
 */
#include "service/Validation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace ostralune {

namespace {

// Splits on dots into non-negative 64-bit parts, e.g. "3.10.1" gives {3, 10, 1}; an empty part
// ("3..1", "3.", "") or a part with other characters ("3a") gives nothing.
std::optional<std::vector<int64_t>> PartiesVersion(std::string_view version) {
  std::vector<int64_t> parties;
  while (true) {
    // With no dot left, find gives npos and min turns it into the size, so the last part runs to
    // the end.
    const size_t point = std::min(version.find('.'), version.size());
    int64_t partie = 0;
    const std::string_view texte = version.substr(0, point);
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), partie);
    // The end check rejects trailing characters that from_chars stops at; a part too large for 64
    // bits fails with result_out_of_range.
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() || partie < 0) {
      return std::nullopt;
    }
    parties.push_back(partie);
    if (point == version.size()) return parties;
    version.remove_prefix(point + 1);
  }
}

}  // namespace

// Counts every byte that is not of the form 10xxxxxx, so "é" (C3 A9) counts as one.
size_t NombreCaracteres(std::string_view texte) {
  return static_cast<size_t>(
      std::count_if(texte.begin(), texte.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool SurUneLigne(std::string_view texte) {
  return std::none_of(texte.begin(), texte.end(), [](char c) {
    const auto octet = static_cast<unsigned char>(c);
    return octet < 32 || octet == 127;
  });
}

bool EstBlanc(std::string_view texte) {
  // An empty text is blank; any byte of 128 or more makes a text not blank.
  return std::all_of(texte.begin(), texte.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

std::optional<int64_t> Identifiant(std::string_view texte) {
  int64_t nombre = 0;
  // from_chars takes a leading '-', so the first byte is checked as a digit beforehand; leading
  // zeros still pass ("007" gives 7), and zero is refused below.
  if (texte.empty() || texte.front() < '0' || texte.front() > '9') return std::nullopt;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), nombre);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || nombre <= 0) return std::nullopt;
  return nombre;
}

bool AdresseWeb(std::string_view url) {
  constexpr size_t kTailleMax = 2048;
  const auto commencePar = [&](std::string_view debut) {
    if (url.size() <= debut.size()) return false;
    for (size_t i = 0; i < debut.size(); ++i) {
      // Only the address's bytes are lowered; the prefixes are already lowercase.
      if (std::tolower(static_cast<unsigned char>(url[i])) != debut[i]) return false;
    }
    return true;
  };
  return (commencePar("http://") || commencePar("https://")) && url.size() <= kTailleMax && SurUneLigne(url);
}

bool VersionAnterieure(std::string_view version, std::string_view minimale) {
  const auto donnee = PartiesVersion(version);
  const auto seuil = PartiesVersion(minimale);
  // A threshold that does not read as a version makes nothing earlier than it.
  if (!seuil) return false;
  if (!donnee) return true;
  // Missing parts count as zero: "3.2" equals "3.2.0", and "3.2" comes before "3.10" since 2 < 10.
  const size_t taille = std::max(donnee->size(), seuil->size());
  for (size_t i = 0; i < taille; ++i) {
    const int64_t a = i < donnee->size() ? (*donnee)[i] : 0;
    const int64_t b = i < seuil->size() ? (*seuil)[i] : 0;
    if (a != b) return a < b;
  }
  return false;
}

}  // namespace ostralune
