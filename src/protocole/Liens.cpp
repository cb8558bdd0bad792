/*
 * Parses the addresses the service's pages follow: a program action link split into its first two
 * slash-separated segments, a picture-search result cut at the first "&", and a case-blind test
 * for a ".jpg" ending. The functions share no state.
 */
#include "protocole/Liens.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace ostralune {

namespace {

// Segments past this many say nothing to the program.
constexpr size_t kSegmentsMax = 20;

}  // namespace

std::optional<TLienAction> LireLienAction(const std::string& adresse) {
  const std::string_view schema = kSchemaProgramme;
  if (adresse.compare(0, schema.size(), schema) != 0) return std::nullopt;
  const std::string reste = adresse.substr(schema.size()) + "/";
  std::string segments[2];
  size_t debut = 0;
  // Segments past the second only move debut on, and kSegmentsMax bounds how many are walked.
  for (size_t n = 0; n < kSegmentsMax && debut < reste.size(); ++n) {
    const size_t barre = reste.find('/', debut);
    if (n < 2) segments[n] = reste.substr(debut, barre - debut);
    debut = barre + 1;
  }
  return TLienAction{segments[0], segments[1]};
}

std::optional<std::string> AdresseImageRecherche(const std::string& adresse, const std::string& prefixe) {
  if (prefixe.empty() || adresse.compare(0, prefixe.size(), prefixe) != 0) return std::nullopt;
  // An address holding the prefix but no "&" gives an empty text rather than nothing.
  const size_t et = adresse.find('&', prefixe.size());
  return et == std::string::npos ? std::string() : adresse.substr(prefixe.size(), et - prefixe.size());
}

bool EstLienJpg(const std::string& adresse) {
  if (adresse.size() < 4) return false;
  std::string fin = adresse.substr(adresse.size() - 4);
  std::transform(fin.begin(), fin.end(), fin.begin(), [](unsigned char c) { return std::tolower(c); });
  return fin == ".jpg";
}

}  // namespace ostralune
