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
  // Limits of a typed number, in the default unit whatever unit it was
  // typed in ("0,2 m" is 20 cm); both 0 means no limits. Values the
  // program shows are never held at them.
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
  // The number x of the unit held within the limits, which are converted
  // into that unit (an empty or unknown unit takes them as they are).
  double Clamp(double x, const std::string& unite) const;
  // The number in the effective format, then a blank and the effective
  // unit when a unit is given.
  std::string FormatValue(double x, const std::string& symbole) const;
  // The unit to show a value of the base unit in: `courante` when the
  // value shows there exactly in the effective format, otherwise the first
  // of the default unit and the base unit where it does (`courante` when
  // none does).
  std::string UniteExacte(double x, const std::string& courante) const;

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
