#pragma once
// While a drag moves a few corners, a geometry pass needs only work out
// again the outlines that depend on them: those of the walls with an end at
// any end of a wall that moves. The outlines, outline points and rooms come
// out as a whole UpdateGeometry would give them, at the cost of the walls
// round the corners instead of all of them. Meanwhile only those corners'
// positions may change: the tables and the walls' ends stay as they were.

#include <cstdint>
#include <span>
#include <vector>

#include "plan/uBlomaPlan.h"

namespace ostralune {

class TGeometrieLocale {
 public:
  TGeometrieLocale(TBlomaPlan& plan, std::span<const int32_t> movingCorners);

  // The geometry of the plan as it is now.
  void Update();
  // The walls whose outlines Update may change, in wall order.
  std::span<const int32_t> Walls() const { return touched_; }

 private:
  TBlomaPlan& plan_;
  TBlomaPlan::CornerIndex index_;
  std::vector<TBlomaPlan::WallMeasures> measures_;
  std::vector<int32_t> moving_;   // the walls with an end at a moving corner
  std::vector<int32_t> touched_;  // the walls at any end of those
};

}  // namespace ostralune
