// The rules behind a unit entry, without its widget: the unit table and its
// conversions, how typed text is read, clamped and shown, which settings win
// over which, and which typed keys are accepted.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/FormatDecimal.h"
#include "widgets/UnitEditRules.h"

namespace ostralune {
namespace {

// Each test gets a fresh length table and fresh settings wired to it, as the main window wires its
// entries: the entry's own default unit and limits of 1 to 500 centimetres.
class UnitEditRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // Formatting reads this separator, and ParseTextUnderAPointLocale switches it to a point, so
    // every test sets the comma back before it runs.
    ChoisirSeparateurDecimal(',');
    // Registers millimetres, centimetres and metres in that order, so the table's default (base)
    // unit is "mm" and index 2 is the metre.
    EnregistrerUnitesDeLongueur(base);
    // The main window's entries.
    regles.Base = &base;
    // The entry keeps its own default unit "cm" instead of the table's "mm", so text without a
    // unit reads as centimetres.
    regles.BaseUniteDefaut = false;
    regles.ValueMin = 1;
    regles.ValueMax = 500;
  }
  TUnitEditBase base;
  TUnitEditSettings regles;
};

// An empty table starts at "cm". The first AddUnit replaces that with its own symbol ("m") and
// later ones leave it alone, even when the later one is "cm".
TEST_F(UnitEditRules, FirstUnitRegisteredIsTheBaseUnit) {
  TUnitEditBase vide;
  EXPECT_EQ(vide.UniteDefaut, "cm");
  vide.AddUnit("m", "mètre", 1);
  vide.AddUnit("cm", "centimètre", 0.01);
  EXPECT_EQ(vide.UniteDefaut, "m");
  EXPECT_EQ(base.UniteDefaut, "mm");
  EXPECT_EQ(base.Unites().at(2).Nom, "mètre");
}

// A symbol that is unknown on either side, including a different case or the empty string, makes
// Convert return -9999 instead of throwing. Known pairs go through their factors: 250 cm is 2.5 m.
TEST_F(UnitEditRules, ConvertThroughFactorsAndUnknownSymbols) {
  const struct {
    double x;
    const char* de;
    const char* vers;
    double attendu;
  } cas[] = {
      {2.5, "m", "mm", 2500},  {250, "cm", "m", 2.5},   {7, "mm", "mm", 7},    {12, "km", "mm", -9999},
      {12, "mm", "km", -9999}, {12, "CM", "mm", -9999}, {12, "", "mm", -9999},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.de) + " -> " + c.vers);
    EXPECT_DOUBLE_EQ(base.Convert(c.x, c.de, c.vers), c.attendu);
  }
  // UnitExists matches whole symbols, case-sensitively, so neither "Cm" nor the prefix "c" is
  // found.
  EXPECT_TRUE(base.UnitExists("cm"));
  EXPECT_FALSE(base.UnitExists("Cm"));
  EXPECT_FALSE(base.UnitExists("c"));
}

// The table starts with three units and is filled up to kCapacite. It must then hold 101, and the
// next AddUnit throws out_of_range without growing the table.
TEST_F(UnitEditRules, UnitTableHoldsAHundredAndOneUnits) {
  for (size_t i = base.Unites().size(); i < TUnitEditBase::kCapacite; ++i)
    base.AddUnit("u" + std::to_string(i), "unité", 2);
  EXPECT_EQ(base.Unites().size(), 101u);
  EXPECT_THROW(base.AddUnit("x", "de trop", 3), std::out_of_range);
  EXPECT_EQ(base.Unites().size(), 101u);
}

// Cases from the table: surrounding spaces are skipped, a comma or point separates the decimals,
// and a missing unit becomes the default "cm". Text that is not a number, such as "1,2,3", "--5",
// "inf" or an overflowing "1e999", reads as 0. An exponent is read only when a space follows it
// ("1e3 mm" is 1000), while "1e3" reads 1 with the unit "e3".
TEST_F(UnitEditRules, ParseTextSplitsNumberAndUnit) {
  const struct {
    const char* texte;
    double nombre;
    const char* unite;
  } cas[] = {
      {"2,5 m", 2.5, "m"},    {"2.5 m", 2.5, "m"},    {"  2,5   m  ", 2.5, "m"}, {"12cm", 12, "cm"},
      {"12 km", 12, "km"},    {"250", 250, "cm"},  // the default unit
      {"cm", 0, "cm"},                             // starts with the unit: no number, default unit
      {"m", 0, "cm"},         {"1-2", 0, "cm"},    // not a number
      {"", 0, "cm"},          {"-3,5", -3.5, "cm"},   {",5", 0.5, "cm"},         {"5,", 5, "cm"},
      {"1,2,3", 0, "cm"},     {"12,5mm", 12.5, "mm"}, {"abc def", 0, "def"},     {"1e3", 1, "e3"},
      {"1e3 mm", 1000, "mm"}, {"+5", 5, "cm"},        {"--5", 0, "cm"},          {"inf", 0, "cm"},
      {"1e999 mm", 0, "mm"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    // Nombre and Unite are checked separately, so a unit that is read correctly after a rejected
    // number still passes.
    const TTexteLu lu = regles.ParseText(c.texte);
    EXPECT_DOUBLE_EQ(lu.Nombre, c.nombre);
    EXPECT_EQ(lu.Unite, c.unite);
  }
}

TEST_F(UnitEditRules, ParseTextUnderAPointLocale) {
  // With a point locale, a typed comma is still read as the separator, but values are written with
  // a point.
  ChoisirSeparateurDecimal('.');
  EXPECT_DOUBLE_EQ(regles.ParseText("2,5 m").Nombre, 2.5);
  EXPECT_DOUBLE_EQ(regles.ParseText("2.5").Nombre, 2.5);
  EXPECT_EQ(regles.FormatValue(2.5, "m"), "2.50 m");
}

// The minimum is applied first, then the maximum is checked against the given x, not the raised
// one. So {5,4,3} stays at 5, while {5,1,3} becomes 1. When both limits are 0 nothing is clamped,
// yet a 0 maximum with a minimum of 1 sends 0.5 and 5 to 0.
TEST_F(UnitEditRules, ClampTestsTheGivenValue) {
  const struct {
    double min, max, x, attendu;
  } cas[] = {
      {0, 0, -5, -5}, {0, 0, 1e9, 1e9},   {1, 500, 600, 500}, {1, 500, 0.5, 1},
      {1, 500, 1, 1}, {1, 500, 500, 500}, {1, 0, 5, 0},  // a zero maximum with a minimum: positives go to 0
      {1, 0, 0.5, 0}, {5, 1, 3, 1},                      // below the minimum and above the maximum: the maximum
      {5, 4, 3, 5},                                      // the maximum looks at the given 3, not at the raised 5
      {0, 10, -2, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " " << c.x);
    regles.ValueMin = c.min;
    regles.ValueMax = c.max;
    EXPECT_DOUBLE_EQ(regles.Clamp(c.x, "cm"), c.attendu);
  }
}

// The centimetre limits are converted into the typed unit. 6 m is 600 cm, over 500, so it gives 5
// m. 5 mm is 0.5 cm, under 1, so it gives 10 mm.
TEST_F(UnitEditRules, ClampConvertsTheLimitsIntoTheUnitTyped) {
  regles.ValueMin = 1;
  regles.ValueMax = 500;  // centimetres
  EXPECT_DOUBLE_EQ(regles.Clamp(0.2, "m"), 0.2);
  EXPECT_DOUBLE_EQ(regles.Clamp(6, "m"), 5);
  EXPECT_DOUBLE_EQ(regles.Clamp(5, "mm"), 10);
  EXPECT_DOUBLE_EQ(regles.Clamp(6000, "mm"), 5000);
  EXPECT_DOUBLE_EQ(regles.Clamp(600, "km"), 500) << "an unknown unit takes the limits as they are";
}

// The value is in millimetres. 600 is exactly 0.60 m, so metres are kept. 1234 would be 1.234 m,
// which two decimals round, so it falls back to the default "cm" (123.40). 0.25 rounds even in
// centimetres, so it drops to the base "mm".
TEST_F(UnitEditRules, UniteExacteKeepsTheUnitWhereTheValueShowsExactly) {
  EXPECT_EQ(regles.UniteExacte(600, "m"), "m");
  EXPECT_EQ(regles.UniteExacte(1234, "m"), "cm");
  EXPECT_EQ(regles.UniteExacte(1234, "mm"), "mm");
  EXPECT_EQ(regles.UniteExacte(0.25, "m"), "mm") << "a quarter millimetre shows only in millimetres";
}

// FormatValue never clamps. It writes an unknown unit as the base unit without converting the
// number, and it leaves out the unit when the symbol is empty. The Base's two-decimal format
// rounds 2.499 to "2,50".
TEST_F(UnitEditRules, FormatValueInTheEffectiveFormatAndUnit) {
  EXPECT_EQ(regles.FormatValue(250, "cm"), "250,00 cm");
  EXPECT_EQ(regles.FormatValue(600, "cm"), "600,00 cm");  // never held at a limit
  EXPECT_EQ(regles.FormatValue(12, "km"), "12,00 mm");    // unknown: the base unit
  EXPECT_EQ(regles.FormatValue(2.499, ""), "2,50");
  regles.BaseValueFormat = false;  // own "0"
  EXPECT_EQ(regles.FormatValue(2.499, "m"), "2 m");
  regles.ValueFormat = "0.000";
  EXPECT_EQ(regles.FormatValue(2.4994, "m"), "2,499 m");
  regles.Base = nullptr;
  regles.AutoriseUnite = false;
  // Without a Base and with units forbidden, the entry's own format still applies and no unit is
  // written.
  EXPECT_EQ(regles.FormatValue(3, ""), "3,000");
}

// The Base's setting wins only when the matching Base… flag is set and a Base is assigned;
// otherwise the entry's own "cm" or "0" is used.
TEST_F(UnitEditRules, EffectiveSettingsComeFromBaseWhenAskedAndAssigned) {
  EXPECT_EQ(regles.EffectiveDefaultUnit(), "cm");  // own
  EXPECT_EQ(regles.EffectiveFormat(), "0.00");     // Base's
  regles.BaseUniteDefaut = true;
  EXPECT_EQ(regles.EffectiveDefaultUnit(), "mm");
  regles.BaseValueFormat = false;
  EXPECT_EQ(regles.EffectiveFormat(), "0");
  regles.Base = nullptr;
  EXPECT_EQ(regles.EffectiveDefaultUnit(), "cm");
}

// When the rule comes from an assigned Base, a known symbol is kept, an unknown one becomes the
// base unit "mm", and units forbidden by the Base give "". Under the entry's own rule an unknown
// symbol such as "km" is kept as it is.
TEST_F(UnitEditRules, EffectiveUnitFollowsTheUnitRuleInForce) {
  const struct {
    bool baseAutoriseUnite, avecBase, autoriseDeBase, autoriseUnite;
    const char* symbole;
    const char* attendu;
  } cas[] = {
      {true, true, true, true, "m", "m"},     {true, true, true, true, "km", "mm"},
      {true, true, true, true, "", ""},       {true, true, false, true, "m", ""},
      {true, false, true, true, "km", "km"},  {true, false, true, false, "m", ""},
      {false, true, false, true, "km", "km"}, {false, true, true, false, "m", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.baseAutoriseUnite << c.avecBase << c.autoriseDeBase << c.autoriseUnite << " "
                                    << c.symbole);
    base.AutoriseUnite = c.autoriseDeBase;
    regles.Base = c.avecBase ? &base : nullptr;
    regles.BaseAutoriseUnite = c.baseAutoriseUnite;
    regles.AutoriseUnite = c.autoriseUnite;
    EXPECT_EQ(regles.EffectiveUnit(c.symbole), c.attendu);
  }
}

// VersBase passes Convert's -9999 through for an unknown unit, while DepuisBase keeps the value
// unconverted in that case. An empty symbol, or no Base, leaves the value unchanged both ways.
TEST_F(UnitEditRules, ConversionsToAndFromTheBaseUnit) {
  EXPECT_DOUBLE_EQ(regles.VersBase(2.5, "m"), 2500);
  EXPECT_DOUBLE_EQ(regles.VersBase(2.5, ""), 2.5);
  EXPECT_DOUBLE_EQ(regles.VersBase(2.5, "km"), -9999);
  EXPECT_DOUBLE_EQ(regles.DepuisBase(2500, "cm"), 250);
  EXPECT_DOUBLE_EQ(regles.DepuisBase(2500, ""), 2500);
  EXPECT_DOUBLE_EQ(regles.DepuisBase(2500, "km"), 2500);  // cannot convert: kept
  regles.Base = nullptr;
  EXPECT_DOUBLE_EQ(regles.VersBase(2.5, "m"), 2.5);
  EXPECT_DOUBLE_EQ(regles.DepuisBase(2500, "cm"), 2500);
}

// Ties go to the even integer, 2.5 to 2 and 3.5 to 4, and anything outside the int32 range throws
// range_error instead of wrapping.
TEST_F(UnitEditRules, RoundingToInt32HalvesToEven) {
  EXPECT_EQ(ArrondiInt32(2.5), 2);
  EXPECT_EQ(ArrondiInt32(3.5), 4);
  EXPECT_EQ(ArrondiInt32(-2.5), -2);
  EXPECT_EQ(ArrondiInt32(2147483647.0), 2147483647);
  EXPECT_THROW(ArrondiInt32(2147483648.0), std::range_error);
  EXPECT_THROW(ArrondiInt32(-3e9), std::range_error);
}

// The filter returns the character to insert, or nothing to refuse the key. A point becomes a
// comma, and a second separator or a separator at the start is refused. A minus is accepted only
// at the start of text that has none. Capitals, accented letters, '+' and carriage return are
// refused.
TEST_F(UnitEditRules, KeyFilter) {
  const struct {
    char32_t touche;
    const char* texte;
    bool auDebut;
    int attendu;  // -1: refused
  } cas[] = {
      {'7', "", true, '7'},    {'a', "12", false, 'a'},    {' ', "12", false, ' '}, {'\b', "12", false, '\b'},
      {'.', "12", false, ','}, {',', "12", false, ','},    {',', "1,2", false, -1}, {'.', "1,2", false, -1},
      {',', "12", true, -1},   {'-', "12", true, '-'},     {'-', "12", false, -1},  {'-', "-12", true, -1},
      {'A', "12", false, -1},  {U'\u00e9', "", false, -1}, {'+', "", true, -1},     {'\r', "12", false, -1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << static_cast<uint32_t>(c.touche) << " in '" << c.texte << "'");
    const std::optional<char> r = regles.FiltrerTouche(c.touche, c.texte, c.auDebut);
    // Refused keys become -1 and accepted ones their unsigned code, so ',' compares against the
    // int in the table.
    EXPECT_EQ(r ? static_cast<unsigned char>(*r) : -1, c.attendu);
  }
  // With whole numbers only, the separator is refused. With units forbidden, letters and the space
  // that comes before a unit are refused too, but digits still pass.
  regles.CanReal = false;
  EXPECT_FALSE(regles.FiltrerTouche(',', "12", false));
  regles.AutoriseUnite = false;
  EXPECT_FALSE(regles.FiltrerTouche('m', "12", false));
  EXPECT_FALSE(regles.FiltrerTouche(' ', "12", false));
  EXPECT_EQ(regles.FiltrerTouche('5', "12", false), '5');
}

// Only a symbol that the assigned table lacks is refused. The empty symbol is never refused, and
// without a table nothing is.
TEST_F(UnitEditRules, RefusedUnitsAreThoseBaseDoesNotKnow) {
  EXPECT_TRUE(regles.UniteRefusee("km"));
  EXPECT_FALSE(regles.UniteRefusee("m"));
  EXPECT_FALSE(regles.UniteRefusee(""));
  regles.Base = nullptr;
  EXPECT_FALSE(regles.UniteRefusee("km"));
}

}  // namespace
}  // namespace ostralune
