#pragma once
// A plan, its renderer and a recording surface, with French number format.

#include <algorithm>
#include <string>
#include <vector>

#include "common/FormatDecimal.h"
#include "plan/uBlomaPlan.h"
#include "render/RecordingGraphics2D.h"
#include "render/uBlomaDraw.h"

namespace ostralune::testing {

struct RecordedPass {
  TBlomaPlan plan;
  TBlomaDraw draw{plan};
  TRecordingGraphics2D surface;

  RecordedPass() {
    ChoisirSeparateurDecimal(',');
    plan.ViewWidth = 1000;
    plan.ViewHeight = 612;
    plan.zx = plan.zy = 0.05;
  }

  const std::vector<std::string>& Run() {
    surface.Clear();
    draw.DrawPlan(surface);
    return surface.Calls();
  }

  std::vector<std::string> Matching(const std::string& prefix) const { return surface.CallsStartingWith(prefix); }

  // Whether the pass made exactly this call.
  bool Has(const std::string& line) const {
    return std::find(surface.Calls().begin(), surface.Calls().end(), line) != surface.Calls().end();
  }
};

}  // namespace ostralune::testing
