// The plan at a true scale: the drawing at 1:K is the walls and a metre of
// margin all round divided by K, the largest offered scale that fits is
// chosen, and a plan that does not fit says which scale would.

#include <gtest/gtest.h>

#include <stdexcept>

#include "impression/Echelles.h"
#include "impression/PdfPlan.h"
#include "support/PlanGenerator.h"

namespace ostralune::testing {
namespace {

TEST(Echelles, TheDrawingIsTheWallsAndAMetreAllRoundDividedByK) {
  TBlomaPlan plan;
  AddRectangle(plan, {5000, 5000}, {15000, 13000});
  EXPECT_EQ(TailleDessinMm(plan, 100), QSizeF(120, 100));
  EXPECT_EQ(TailleDessinMm(plan, 20), QSizeF(600, 500));
}

TEST(Echelles, TheLargestScaleThatFitsIsChosen) {
  TBlomaPlan plan;
  AddRectangle(plan, {5000, 5000}, {15000, 13000});  // 12 m x 10 m with the margin
  const struct {
    QSizeF place;
    std::optional<int> echelle;
  } cases[] = {
      {{120, 100}, 100},            // exactly the drawing at 1:100
      {{119.9, 100}, 200},          // a tenth of a millimetre short
      {{600, 500}, 20},             // the largest offered
      {{10000, 10000}, 20},         // never larger than 1:20
      {{160, 134}, 75},             // 1:75 is 160 x 133.3
      {{23.9, 100}, std::nullopt},  // not even at 1:500 (24 mm)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place.width());
    EXPECT_EQ(EchelleQuiTient(plan, c.place), c.echelle);
  }
}

TEST(Echelles, APlanThatDoesNotFitNamesTheLargestScaleThatDoes) {
  TBlomaPlan plan;
  AddRectangle(plan, {5000, 5000}, {15000, 13000});
  try {
    ExigerQueLePlanTienne(plan, 50, {160, 134});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Le plan ne tient pas sur la page à l'échelle 1:50. La plus grande échelle qui tient est 1:75.");
  }
  EXPECT_NO_THROW(ExigerQueLePlanTienne(plan, 75, {160, 134}));
  TBlomaPlan vide;
  EXPECT_THROW(TailleDessinMm(vide, 100), std::runtime_error);
}

TEST(Echelles, ThePaperTurnsTheWayThePlanFitsBest) {
  const struct {
    const char* name;
    TPoint farCorner;
    int k;
    QPageLayout::Orientation orientation;
  } cases[] = {
      {"wide at 1:50", {16000, 10000}, 50, QPageLayout::Landscape},
      {"tall at 1:50", {10000, 16000}, 50, QPageLayout::Portrait},
      {"small, both fit", {8000, 8000}, 100, QPageLayout::Portrait},
      {"wide, fitted", {25000, 10000}, 0, QPageLayout::Landscape},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBlomaPlan plan;
    AddRectangle(plan, {5000, 5000}, c.farCorner);
    EXPECT_EQ(OrientationQuiTient(plan, QPageSize(QPageSize::A4), c.k), c.orientation);
  }
}

}  // namespace
}  // namespace ostralune::testing
