// What a user types in a unit entry: reading, clamping, showing again,
// converting, and the keys the entry lets through.

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Cibles.h"
#include "common/FormatDecimal.h"
#include "widgets/UnitEditRules.h"

namespace ostralune::fuzz {

namespace {

// The entry's settings from the bits of one byte, so that the corpus keeps
// the case that found a fault.
TUnitEditSettings Reglages(uint8_t bits, TUnitEditBase& base) {
  EnregistrerUnitesDeLongueur(base);
  base.AutoriseUnite = (bits & 0x04) == 0;
  base.ValueFormat = (bits & 0x08) ? "0" : "0.00";
  TUnitEditSettings reglages;
  if (bits & 0x02) reglages.Base = &base;
  reglages.AutoriseUnite = (bits & 0x10) == 0;
  reglages.BaseAutoriseUnite = (bits & 0x20) == 0;
  reglages.BaseValueFormat = (bits & 0x20) == 0;
  reglages.BaseUniteDefaut = (bits & 0x20) == 0;
  reglages.CanReal = (bits & 0x40) == 0;
  if (bits & 0x80) {
    reglages.ValueMin = -500;
    reglages.ValueMax = 10000;
  }
  return reglages;
}

// The number part of a shown value: what precedes its unit.
std::string Nombre(const std::string& affiche) { return affiche.substr(0, affiche.find(' ')); }

}  // namespace

int FuzzUniteSaisie(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ChoisirSeparateurDecimal((data[0] & 0x01) ? ',' : '.');
  TUnitEditBase base;
  const TUnitEditSettings reglages = Reglages(data[0], base);
  const std::string_view texte(reinterpret_cast<const char*>(data + 1), size - 1);

  const TTexteLu lu = reglages.ParseText(texte);
  if (!std::isfinite(lu.Nombre)) Echec("le texte lu est un nombre fini");
  const std::string affiche = reglages.FormatValue(lu.Nombre, lu.Unite);
  // What the entry shows reads back as the same number.
  const TTexteLu relu = reglages.ParseText(affiche);
  if (Nombre(reglages.FormatValue(relu.Nombre, lu.Unite)) != Nombre(affiche)) Echec("la valeur affichée se relit");

  reglages.UniteRefusee(lu.Unite);
  reglages.EffectiveUnit(lu.Unite);
  const double enBase = reglages.VersBase(reglages.Clamp(lu.Nombre, lu.Unite), lu.Unite);
  reglages.DepuisBase(enBase, lu.Unite);
  try {
    ArrondiInt32(enBase);
  } catch (const std::range_error&) {
  }

  // The same text typed key by key, the caret at the end.
  std::string tape;
  for (const char c : texte) {
    if (const auto touche = reglages.FiltrerTouche(static_cast<unsigned char>(c), tape, tape.empty())) {
      if (*touche == '\b') {
        if (!tape.empty()) tape.pop_back();
      } else {
        tape += *touche;
      }
    }
  }
  reglages.ParseText(tape);
  return 0;
}

}  // namespace ostralune::fuzz
