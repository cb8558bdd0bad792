// The view transform that every mouse tool and drawing shares, and lengths
// as the user reads them.

#include <gtest/gtest.h>

#include "common/FormatDecimal.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {
namespace {

// Checks the view transform shared by drawing and mouse tools, and LengthText. With x0 = 10 and zx
// = 0.05, plan x 5000 gives 10 + 5000 x 0.05 = 260, and y0 = -20 gives 230 for y 5000; halves
// round to even, so 50 gives 12.5 → 12 and 70 gives 13.5 → 14. PlanX and PlanY map those pixels
// back to 5000.
TEST(View, PlanToScreenRoundsHalvesToEven) {
  TBlomaPlan plan;
  plan.x0 = 10;
  plan.y0 = -20;
  plan.zx = plan.zy = 0.05;
  EXPECT_EQ(plan.ScreenX(5000), 260);
  EXPECT_EQ(plan.ScreenY(5000), 230);
  EXPECT_EQ(plan.ScreenX(50), 12);  // 12.5 -> 12
  EXPECT_EQ(plan.ScreenX(70), 14);  // 13.5 -> 14
  EXPECT_EQ(plan.ScreenPoint({5000, 5000}), (TPoint{260, 230}));
  EXPECT_EQ(plan.PlanX(260), 5000);
  EXPECT_EQ(plan.PlanY(230), 5000);
}

// From a zoom of 1, one pixel covers at most one millimetre, so screen and back returns every x
// exactly; at 0.05 a pixel is 20 mm and the loss is up to half of that, 10 mm.
TEST(View, RoundTripIsExactFromOnePixelPerMillimetre) {
  TBlomaPlan plan;
  plan.x0 = 37;
  for (double z : {1.0, 1.5, 4.0})
    for (int32_t x = -3000; x <= 3000; x += 7) {
      plan.zx = z;
      ASSERT_EQ(plan.PlanX(plan.ScreenX(x)), x) << z;
    }
  plan.zx = 0.05;  // 20 mm per pixel: within half a pixel's worth
  for (int32_t x = 0; x <= 3000; x += 7) EXPECT_LE(std::abs(plan.PlanX(plan.ScreenX(x)) - x), 10);
}

// Above 1000 mm a length reads in metres, from 101 to 1000 mm in centimetres, both with two
// decimals, and up to 100 mm in whole millimetres, so 1001 gives 1,00 m.
TEST(View, LengthTextPicksItsUnitAndTheUsersSeparator) {
  ChoisirSeparateurDecimal(',');
  struct Case {
    int32_t d;
    const char* text;
  } cases[] = {{2500, "2,50 m"}, {1001, "1,00 m"}, {1000, "100,00 cm"}, {101, "10,10 cm"},
               {100, "100 mm"},  {0, "0 mm"},      {-5, "-5 mm"},       {46341, "46,34 m"}};
  for (const Case& c : cases) EXPECT_EQ(TBlomaPlan::LengthText(c.d), c.text) << c.d;
  // The separator is process-wide state, so it is set back to '.' for the tests that follow.
  ChoisirSeparateurDecimal('.');
  EXPECT_EQ(TBlomaPlan::LengthText(2500), "2.50 m");
}

}  // namespace
}  // namespace ostralune
