#pragma once
// The unit table and defaults that all unit entries of a window share.
// No Qt here: the rules of the entries are tested without widgets.

#include <string>
#include <vector>

namespace ostralune {

struct TUnite {
  std::string Symbole;  // what the user types and sees, e.g. "cm"
  std::string Nom;      // full name, e.g. "centimètre"
  double Facteur = 1;   // size in base units; the first unit registered is the base
};

class TUnitEditBase {
 public:
  static constexpr size_t kCapacite = 101;
  // What Convert gives when a symbol is unknown.
  static constexpr double kInconnu = -9999;

  bool AutoriseUnite = true;
  // The base unit once a unit is registered.
  std::string UniteDefaut = "cm";
  std::string ValueFormat = "0.00";

  // Appends a unit; the first one becomes the base unit. A unit beyond the
  // table's capacity is a range error.
  void AddUnit(const std::string& symbole, const std::string& nom, double facteur);
  // Exact, case-sensitive match of the symbol.
  bool UnitExists(const std::string& symbole) const;
  // x * factor(from) / factor(to), or kInconnu when either symbol is unknown.
  double Convert(double x, const std::string& de, const std::string& vers) const;

  const std::vector<TUnite>& Unites() const { return unites_; }

 private:
  const TUnite* Trouver(const std::string& symbole) const;

  std::vector<TUnite> unites_;
};

// Registers the program's units of length: "mm", "cm" and "m".
void EnregistrerUnitesDeLongueur(TUnitEditBase& base);

}  // namespace ostralune
