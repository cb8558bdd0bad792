// Scales are the only decimals of the plan text; they must not depend on
// the user's locale in either direction.

#include <charconv>
#include <cmath>

#include "common/uCommun.h"
#include "planfile/PlanTexte.h"

namespace ostralune::planfile {

std::string TexteDecimal(double valeur) {
  char tampon[32];
  auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15).ptr;
  return std::string(tampon, fin);
}

std::optional<double> LireDecimal(const std::string& texte) {
  const std::string t = RemplacerTout(texte, ",", ".");
  auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t debut = 0, fin = t.size();
  while (debut < fin && blanc(t[debut])) ++debut;
  while (fin > debut && blanc(t[fin - 1])) --fin;
  // from_chars takes a minus sign but not a plus sign.
  if (debut < fin && t[debut] == '+' && (fin - debut == 1 || t[debut + 1] != '-')) ++debut;
  double valeur = 0;
  auto [ptr, ec] = std::from_chars(t.data() + debut, t.data() + fin, valeur, std::chars_format::general);
  if (ec != std::errc() || ptr != t.data() + fin || debut == fin || !std::isfinite(valeur)) return std::nullopt;
  return valeur;
}

}  // namespace ostralune::planfile
