// Messages take their values in order, and a value is never read as a
// format.
#include <gtest/gtest.h>

#include "common/Formater.h"

namespace ostralune {
namespace {

TEST(Formater, FillsEachPlaceInOrderAndLeavesValuesAlone) {
  const struct {
    const char* modele;
    std::initializer_list<std::string> valeurs;
    const char* attendu;
  } cas[] = {
      {"Le plan \"%s\" est sauvegardé.", {"Salon"}, "Le plan \"Salon\" est sauvegardé."},
      {"Erreur 2 de chargement du plan %s par %s", {"12", "u7"}, "Erreur 2 de chargement du plan 12 par u7"},
      {"plan %s", {"%s %n %d"}, "plan %s %n %d"},
      {"%s et %s", {"un"}, "un et %s"},
      {"sans trou", {"x"}, "sans trou"},
      {"%s%s", {"a", "b", "c"}, "ab"},
  };
  for (const auto& c : cas) EXPECT_EQ(Formater(c.modele, c.valeurs), c.attendu) << c.modele;
}

}  // namespace
}  // namespace ostralune
