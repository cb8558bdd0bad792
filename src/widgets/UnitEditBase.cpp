/*
 * Keeps the shared unit table as a vector in registration order, searched linearly by symbol.
 * Conversion goes through each unit's factor relative to the first unit registered.
 */
#include "widgets/UnitEditBase.h"

#include <stdexcept>

namespace ostralune {

void TUnitEditBase::AddUnit(const std::string& symbole, const std::string& nom, double facteur) {
  if (unites_.size() >= kCapacite) throw std::out_of_range("TUnitEditBase: table des unités pleine");
  // The first unit added replaces the initial "cm" as the base unit.
  if (unites_.empty()) UniteDefaut = symbole;
  unites_.push_back({symbole, nom, facteur});
}

const TUnite* TUnitEditBase::Trouver(const std::string& symbole) const {
  for (const TUnite& u : unites_)
    if (u.Symbole == symbole) return &u;
  return nullptr;
}

bool TUnitEditBase::UnitExists(const std::string& symbole) const { return Trouver(symbole) != nullptr; }

double TUnitEditBase::Convert(double x, const std::string& de, const std::string& vers) const {
  const TUnite* a = Trouver(de);
  const TUnite* b = Trouver(vers);
  if (!a || !b) return kInconnu;
  // For example 25 from "cm" to "m" gives 25 * 10 / 1000 = 0.025.
  return x * a->Facteur / b->Facteur;
}

void EnregistrerUnitesDeLongueur(TUnitEditBase& base) {
  // Registered first, "mm" becomes the base unit, with a factor of 1.
  base.AddUnit("mm", "milimètre", 1);
  base.AddUnit("cm", "centimètre", 10);
  base.AddUnit("m", "mètre", 1000);
}

}  // namespace ostralune
