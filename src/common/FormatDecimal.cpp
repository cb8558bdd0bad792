#include "common/FormatDecimal.h"

#include <charconv>
#include <locale>
#include <optional>

namespace ostralune {

namespace {

char SeparateurDeLEnvironnement() {
  try {
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
  } catch (const std::exception&) {
    return '.';  // no usable locale in the environment
  }
}

std::optional<char>& Choisi() {
  static std::optional<char> separateur;
  return separateur;
}

}  // namespace

char SeparateurDecimal() {
  if (!Choisi()) Choisi() = SeparateurDeLEnvironnement();
  return *Choisi();
}

void ChoisirSeparateurDecimal(char separateur) { Choisi() = separateur; }

std::string Decimales(double valeur, int decimales) {
  // to_chars ignores the process locale (Qt sets it from the environment).
  char texte[400];
  const auto fin = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::fixed, decimales).ptr;
  std::string resultat(texte, fin);
  for (char& c : resultat)
    if (c == '.') c = SeparateurDecimal();
  return resultat;
}

}  // namespace ostralune
