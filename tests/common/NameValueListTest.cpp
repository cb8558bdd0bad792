// A NameValueList keeps its lines in order, finds names without regard to
// case (first match wins) and drops a line whose value is set empty.
#include <gtest/gtest.h>

#include "common/NameValueList.h"

namespace ostralune {
namespace {

using Entries = std::vector<NameValueList::Entry>;

TEST(NameValueList, NewNamesAppendAndUpdatesKeepTheirPlace) {
  NameValueList liste;
  liste.SetValue("Nom", "Salon");
  liste.SetValue("Type", "1");
  liste.SetValue("Couleur", "FF8000");
  liste.SetValue("TYPE", "2");
  EXPECT_EQ(liste.Entries(), (Entries{{"Nom", "Salon"}, {"Type", "2"}, {"Couleur", "FF8000"}}));
}

TEST(NameValueList, LookupIgnoresCase) {
  NameValueList liste;
  liste.SetValue("Nom", "Salon");
  EXPECT_EQ(liste.Value("nOM"), "Salon");
  EXPECT_TRUE(liste.Contains("NOM"));
  EXPECT_FALSE(liste.Contains("No"));
  EXPECT_EQ(liste.Value("Absent"), "");
}

TEST(NameValueList, EmptyValueRemovesTheLine) {
  NameValueList liste;
  liste.SetValue("a", "1");
  liste.SetValue("b", "2");
  liste.SetValue("c", "3");
  liste.SetValue("B", "");
  liste.SetValue("absent", "");
  EXPECT_EQ(liste.Entries(), (Entries{{"a", "1"}, {"c", "3"}}));
  EXPECT_EQ(liste.Count(), 2);
}

}  // namespace
}  // namespace ostralune
