/*
 * Holds the Qt-free rules of the unit entry. They settle which settings win between an entry and
 * its shared Base, and how typed text splits into a number and a unit. They also cover how values
 * are clamped, formatted and converted through the base unit, which keys may be typed, and the
 * rounding to int32.
 */
#include "widgets/UnitEditRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "common/FormatDecimal.h"

namespace ostralune {

namespace {

// Strips any byte up to and including space, control characters among them, from both ends.
std::string_view Rogner(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// Characters that may belong to the number; without a space, the unit starts at the first other
// character.
bool PeutFaireNombre(char c) { return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.'; }

// A decimal number written with the user's separator, an optional sign and
// exponent; anything else, and infinities, read as 0.
double LireNombre(std::string_view texte) {
  std::string s(texte);
  const char separateur = SeparateurDecimal();
  for (char& c : s)
    if (c == separateur) c = '.';
  size_t debut = 0;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) debut = 1;
  // A doubled sign such as "--5" reads as 0. The sign is skipped because from_chars takes no
  // leading '+', and it is put back at the end.
  if (debut < s.size() && (s[debut] == '+' || s[debut] == '-')) return 0;
  double x = 0;
  const char* fin = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data() + debut, fin, x);
  // Trailing text makes the whole number 0, for example "12x".
  if (ec != std::errc() || ptr != fin || !std::isfinite(x)) return 0;
  return s[0] == '-' ? -x : x;
}

// Decimals asked for by a format such as "0.00": the digits after the point.
int DecimalesDuFormat(const std::string& format) {
  const size_t point = format.find('.');
  if (point == std::string::npos) return 0;
  int n = 0;
  // Only the zeros right after the point count: "0.00" gives 2 and "0.0#" gives 1.
  for (size_t i = point + 1; i < format.size() && format[i] == '0'; ++i) ++n;
  return n;
}

}  // namespace

std::string TUnitEditSettings::EffectiveFormat() const {
  // Each Base flag picks the shared Base's setting over the entry's own, and only when a Base is
  // attached.
  return BaseValueFormat && Base ? Base->ValueFormat : ValueFormat;
}

std::string TUnitEditSettings::EffectiveDefaultUnit() const {
  return BaseUniteDefaut && Base ? Base->UniteDefaut : UniteDefaut;
}

std::string TUnitEditSettings::EffectiveUnit(const std::string& symbole) const {
  if (BaseAutoriseUnite && Base) {
    if (!Base->AutoriseUnite) return {};
    // A symbol is kept when it is empty or known, and otherwise replaced by the base unit; for
    // example, after EnregistrerUnitesDeLongueur, "km" becomes "mm".
    if (symbole.empty() || Base->UnitExists(symbole)) return symbole;
    return Base->UniteDefaut;
  }
  return AutoriseUnite ? symbole : std::string();
}

TTexteLu TUnitEditSettings::ParseText(std::string_view brut) const {
  std::string texte(Rogner(brut));
  const char separateur = SeparateurDecimal();
  for (char& c : texte)
    if (c == ',' || c == '.') c = separateur;

  std::string_view nombre;
  std::string unite;
  const size_t blanc = texte.find(' ');
  if (blanc != std::string::npos) {
    nombre = Rogner(std::string_view(texte).substr(0, blanc));
    unite = Rogner(std::string_view(texte).substr(blanc + 1));
  } else {
    size_t i = 0;
    while (i < texte.size() && PeutFaireNombre(texte[i])) ++i;
    if (i < texte.size()) {
      nombre = Rogner(std::string_view(texte).substr(0, i));
      unite = Rogner(std::string_view(texte).substr(i));
    }
    // Reached when the text is all numeric, or when it starts with a character that cannot be part
    // of a number. The whole text is then read as the number, in the default unit: "250" is 250 of
    // EffectiveDefaultUnit().
    if (nombre.empty()) {
      nombre = texte;
      unite = EffectiveDefaultUnit();
    }
  }
  return {LireNombre(nombre), unite};
}

double TUnitEditSettings::Clamp(double x, const std::string& unite) const {
  if (ValueMin == 0 && ValueMax == 0) return x;
  const auto dansUnite = [&](double limite) {
    // Limits are in the default unit and are converted into the shown unit. With Base's "mm" as
    // the base, a ValueMax of 100 "cm" gives 1000 mm and then 1 in "m". Without a known unit, a
    // limit is used as it stands.
    if (unite.empty() || !Base || !Base->UnitExists(unite)) return limite;
    return DepuisBase(VersBase(limite, EffectiveDefaultUnit()), unite);
  };
  // Both tests look at x as given, so a zero maximum wins over the minimum.
  double resultat = x;
  if (x < dansUnite(ValueMin)) resultat = dansUnite(ValueMin);
  if (x > dansUnite(ValueMax)) resultat = dansUnite(ValueMax);
  return resultat;
}

std::string TUnitEditSettings::FormatValue(double x, const std::string& symbole) const {
  std::string texte = Decimales(x, DecimalesDuFormat(EffectiveFormat()));
  // A unit is added only for a non-empty symbol, and it goes through EffectiveUnit first.
  if (!symbole.empty()) texte += ' ' + EffectiveUnit(symbole);
  return texte;
}

std::string TUnitEditSettings::UniteExacte(double x, const std::string& courante) const {
  const auto exacte = [&](const std::string& unite) {
    // A unit fits when x, shown in it and read back, converts to within a relative 1e-9 of x. For
    // example, 1234 mm at two decimals shows as 1.23 m, which reads back as 1230 mm, so "m" does
    // not fit, while "cm" (123.40) does.
    const double montre = ParseText(FormatValue(DepuisBase(x, unite), {})).Nombre;
    return std::abs(VersBase(montre, unite) - x) <= 1e-9 * std::max(1.0, std::abs(x));
  };
  if (exacte(courante)) return courante;
  // After the current unit, the entry's effective default is tried, then Base's base unit; if none
  // of them fits, the current unit stays.
  for (const std::string& unite : {EffectiveUnit(EffectiveDefaultUnit()), Base ? Base->UniteDefaut : std::string()})
    if (!unite.empty() && exacte(unite)) return unite;
  return courante;
}

double TUnitEditSettings::VersBase(double valeur, const std::string& unite) const {
  if (Base && !unite.empty()) return Base->Convert(valeur, unite, Base->UniteDefaut);
  return valeur;
}

double TUnitEditSettings::DepuisBase(double x, const std::string& unite) const {
  if (!unite.empty() && Base) {
    const double valeur = Base->Convert(x, Base->UniteDefaut, unite);
    // An unknown unit leaves x unconverted instead of giving kInconnu.
    if (valeur != TUnitEditBase::kInconnu) return valeur;
  }
  return x;
}

bool TUnitEditSettings::UniteRefusee(const std::string& unite) const {
  // Only a unit that Base does not know is refused; an empty unit, or any unit when there is no
  // Base, is accepted.
  return !unite.empty() && Base && !Base->UnitExists(unite);
}

std::optional<char> TUnitEditSettings::FiltrerTouche(char32_t touche, std::string_view texte, bool caretAuDebut) const {
  const char separateur = SeparateurDecimal();
  if (touche == ',' || touche == '.') touche = static_cast<unsigned char>(separateur);
  if (touche == static_cast<unsigned char>(separateur)) {
    // At most one separator, never before any other character, and only when CanReal is set.
    if (!CanReal || texte.find(separateur) != std::string_view::npos || caretAuDebut) return std::nullopt;
    return separateur;
  }
  if (touche == '-') {
    // A minus is allowed only once, and only at the start.
    if (texte.find('-') != std::string_view::npos || !caretAuDebut) return std::nullopt;
    return '-';
  }
  if (touche == '\b' || (touche >= '0' && touche <= '9')) return static_cast<char>(touche);
  // Space and lowercase letters begin a unit; uppercase letters and any other character are
  // refused.
  if (touche == ' ' || (touche >= 'a' && touche <= 'z')) {
    if (!AutoriseUnite) return std::nullopt;
    return static_cast<char>(touche);
  }
  return std::nullopt;
}

int32_t ArrondiInt32(double x) {
  // In the default rounding mode, halves go to even: 2.5 gives 2 and 3.5 gives 4.
  const double r = std::nearbyint(x);
  // The test is written negated so that NaN, which fails both comparisons, also throws.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw std::range_error("valeur hors des entiers 32 bits");
  return static_cast<int32_t>(r);
}

}  // namespace ostralune
