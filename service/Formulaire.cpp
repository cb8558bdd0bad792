/*
 * Splits a form-encoded body into a map of decoded fields. DecoderPourcent turns each name and
 * value into raw bytes, and each value is then converted from Windows-1252 to UTF-8. Valeur only
 * looks fields up.
 */
#include "service/Formulaire.h"

#include <algorithm>

#include "common/Encodage.h"

namespace ostralune {

namespace {

int ValeurHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string DecoderPourcent(std::string_view texte) {
  std::string octets;
  octets.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '+') {
      octets += ' ';
    } else if (c == '%' && i + 2 < texte.size() && ValeurHex(texte[i + 1]) >= 0 && ValeurHex(texte[i + 2]) >= 0) {
      octets += static_cast<char>(ValeurHex(texte[i + 1]) * 16 + ValeurHex(texte[i + 2]));
      i += 2;
    } else {
      octets += c;
    }
  }
  return octets;
}

Formulaire::Formulaire(std::string_view corps) {
  while (!corps.empty()) {
    // find gives npos for the last field; min turns it into the end of the body.
    const size_t fin = std::min(corps.find('&'), corps.size());
    const std::string_view champ = corps.substr(0, fin);
    // The +1 skips the '&'; min stops it from passing the end when no '&' remained.
    corps.remove_prefix(std::min(fin + 1, corps.size()));
    const size_t egal = std::min(champ.find('='), champ.size());
    const std::string nom = DecoderPourcent(champ.substr(0, egal));
    // Fields without a name, as in "&&" or "=x", are dropped.
    if (nom.empty()) continue;
    const std::string_view valeur = egal < champ.size() ? champ.substr(egal + 1) : std::string_view();
    // try_emplace leaves an existing entry untouched, which is what makes the first of two equal
    // names win.
    champs_.try_emplace(nom, Windows1252VersUtf8(DecoderPourcent(valeur)));
  }
}

const std::string& Formulaire::Valeur(const std::string& nom) const {
  // Static, so the returned reference stays valid for any caller.
  static const std::string kVide;
  const auto champ = champs_.find(nom);
  return champ == champs_.end() ? kVide : champ->second;
}

}  // namespace ostralune
