// The line format plans had before XML: "key=value" lines with the view, then
// "Mur1", "Mur2", ... and "Trou1", "Trou2", ... holding comma-separated
// integers. Only read, never written.

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "plan/uBlomaMath.h"
#include "planfile/PlanTexte.h"

namespace ostralune::planfile {

namespace {

std::string Minuscules(std::string texte) {
  for (char& c : texte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return texte;
}

// Keys without regard to case, the first line of a key winning. A map keeps
// the "Mur<N>" look-ups linear in the size of the text.
std::unordered_map<std::string, std::string> LireCles(const std::string& texte) {
  std::unordered_map<std::string, std::string> cles;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find_first_of("\r\n", debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string ligne = texte.substr(debut, fin - debut);
    const size_t egal = ligne.find('=');
    if (egal != std::string::npos) cles.emplace(Minuscules(ligne.substr(0, egal)), ligne.substr(egal + 1));
    debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
  }
  return cles;
}

// Split at every ","; an item that is not an integer counts as 0.
std::vector<int32_t> Entiers(const std::string& valeur) {
  std::vector<int32_t> items;
  size_t debut = 0;
  for (;;) {
    const size_t virgule = valeur.find(',', debut);
    items.push_back(ParseIntDef(valeur.substr(debut, virgule - debut), 0));
    if (virgule == std::string::npos) return items;
    debut = virgule + 1;
  }
}

// A wall or opening whose 32-bit arithmetic overflows is left as far as it
// got, as the XML reader leaves it: one far-out element does not lose the
// plan. A full table still reaches the caller.
template <typename Ajouter>
void SaufDepassement(Ajouter&& ajouter) {
  try {
    ajouter();
  } catch (const std::overflow_error&) {
  }
}

double Echelle(const std::string& valeur) {
  if (auto d = LireDecimal(valeur)) return *d;
  throw std::invalid_argument("« " + valeur + " » n'est pas une valeur décimale correcte");
}

}  // namespace

void LireTexteAncien(TBlomaPlan& plan, const std::string& texte) {
  const auto cles = LireCles(texte);
  auto valeur = [&](const std::string& cle) {
    auto it = cles.find(cle);
    return it == cles.end() ? std::string() : it->second;
  };

  plan.x0 = ParseIntDef(valeur("x0"), 0);
  plan.y0 = ParseIntDef(valeur("y0"), 0);
  plan.zx = Echelle(valeur("zx"));
  plan.zy = Echelle(valeur("zy"));

  {
    const TAjoutsIndexes indexes(plan);
    for (int n = 1;; ++n) {
      const std::string mur = valeur("mur" + std::to_string(n));
      if (mur.empty()) break;
      const auto it = Entiers(mur);
      if (it.size() != 4 && it.size() != 5) continue;
      SaufDepassement([&] {
        plan.AddWall({it[0], it[1]}, {it[2], it[3]});
        if (it.size() == 5) plan.Wall(plan.WallCount).epais = it[4];
      });
    }
  }

  for (int n = 1;; ++n) {
    const std::string trou = valeur("trou" + std::to_string(n));
    if (trou.empty()) break;
    auto it = Entiers(trou);
    it.resize(std::max<size_t>(it.size(), 6), 0);
    SaufDepassement([&] { plan.AddOpening(it[0], it[1], it[2], it[3], it[4], it[5]); });
  }
}

}  // namespace ostralune::planfile
