// The view transform: plan millimetres to view pixels and back, and lengths
// as the user reads them.

#include "common/FormatDecimal.h"
#include "plan/Arith32.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {

int32_t TBlomaPlan::ScreenX(int32_t x) const { return Round(x * zx + x0); }
int32_t TBlomaPlan::ScreenY(int32_t y) const { return Round(y * zy + y0); }
int32_t TBlomaPlan::PlanX(int32_t sx) const { return Round((static_cast<double>(sx) - x0) / zx); }
int32_t TBlomaPlan::PlanY(int32_t sy) const { return Round((static_cast<double>(sy) - y0) / zy); }

std::string TBlomaPlan::LengthText(int32_t d) {
  if (d > 1000) return DeuxDecimales(d / 1000.0) + " m";
  if (d > 100) return DeuxDecimales(d / 10.0) + " cm";
  return std::to_string(d) + " mm";
}

}  // namespace ostralune
