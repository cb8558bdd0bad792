/*
 * Replaces each "%s" in turn with the next value, searching only after the last insertion. Extra
 * values are dropped, so Formater("%s-%s", {"a"}) gives "a-%s".
 */
#include "common/Formater.h"

namespace ostralune {

std::string Formater(const std::string& modele, std::initializer_list<std::string> valeurs) {
  std::string texte;
  size_t debut = 0;
  for (const std::string& valeur : valeurs) {
    const size_t trou = modele.find("%s", debut);
    if (trou == std::string::npos) break;
    texte.append(modele, debut, trou - debut).append(valeur);
    debut = trou + 2;
  }
  return texte.append(modele, debut);
}

}  // namespace ostralune
