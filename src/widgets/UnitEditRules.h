#pragma once
// What a unit entry does with text and numbers, apart from the widget: its
// settings, how typed text is read, clamped, shown again and converted
// through the shared unit table, and which typed keys it accepts. No Qt
// here, so these rules are tested on their own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "widgets/UnitEditBase.h"

namespace ostralune {

// A number and its unit as read from typed text.
struct TTexteLu {
  double Nombre = 0;
  std::string Unite;
};

class TUnitEditSettings {
 public:
  // Limits of the number in the shown unit; both 0 means no limits.
  double ValueMin = 0;
  double ValueMax = 0;
  // A decimal separator may be typed.
  bool CanReal = true;
  // The shared unit table and defaults, owned by the window.
  TUnitEditBase* Base = nullptr;
  // Own settings, each overridden by Base's when its flag is set and a Base
  // is assigned.
  bool AutoriseUnite = true;
  bool BaseAutoriseUnite = true;
  std::string UniteDefaut = "cm";  // unit of a number typed without one
  bool BaseUniteDefaut = true;
  std::string ValueFormat = "0";  // "0" shows no decimals, "0.00" two
  bool BaseValueFormat = true;

  std::string EffectiveFormat() const;
  std::string EffectiveDefaultUnit() const;
  // The unit shown for a symbol: empty when units are not allowed; an
  // unknown symbol becomes Base's base unit.
  std::string EffectiveUnit(const std::string& symbole) const;

  // "2,5 m" -> 2.5 m, "12cm" -> 12 cm, "250" -> 250 and the default unit;
  // text that is not a number reads as 0.
  TTexteLu ParseText(std::string_view texte) const;
  double Clamp(double x) const;
  // The clamped number in the effective format, then a blank and the
  // effective unit when a unit is given.
  std::string FormatValue(double x, const std::string& symbole) const;

  // The number shown in a unit, in Base's base unit (TUnitEditBase::kInconnu
  // when the unit is unknown), and back. Without a Base or a unit the
  // number is taken as it is; so is a base value that cannot be converted.
  double VersBase(double valeur, const std::string& unite) const;
  double DepuisBase(double x, const std::string& unite) const;

  // A typed unit that Base does not know (shown in dark red while typing).
  bool UniteRefusee(const std::string& unite) const;

  // The character a typed key puts into the box, or nothing when the key is
  // refused: "," and "." become the decimal separator; the separator once,
  // not first; "-" once, first; units only when allowed; no capitals.
  std::optional<char> FiltrerTouche(char32_t touche, std::string_view texte, bool caretAuDebut) const;
};

// Nearest integer, halves to even; out of the 32-bit range is a range error.
int32_t ArrondiInt32(double x);

}  // namespace ostralune
