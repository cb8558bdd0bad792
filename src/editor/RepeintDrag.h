#pragma once
// What a drag step paints again. The element the button took when it went
// down moves: a corner or a wall's two ends (the outlines round them are
// worked out again, and they and their openings are drawn again), an
// opening along its wall, or an object with its group. The render pass then
// paints only where they were and are.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plan/GeometrieLocale.h"
#include "plan/uBlomaPlan.h"
#include "render/EtenduesPasse.h"

namespace ostralune {

class TRepeintDrag {
 public:
  TRepeintDrag(TBlomaPlan& plan, TSelKind target, int32_t index);

  bool Pour(TSelKind target, int32_t index) const { return target == target_ && index == index_; }
  // Whether the tables are still those it was made for: their sizes and the
  // walls' ends (a duplicated wall, or a release's clean-up that cuts, joins
  // or drops walls, changes them).
  bool MemesTables(const TBlomaPlan& plan) const;
  // The geometry of the plan as the step left it.
  void UpdateGeometry();
  const TChangements& Changes() const { return changes_; }

 private:
  static std::array<int32_t, 4> Sizes(const TBlomaPlan& plan);
  static std::vector<std::pair<int32_t, int32_t>> Ends(const TBlomaPlan& plan);

  TSelKind target_;
  int32_t index_;
  std::array<int32_t, 4> sizes_;
  std::vector<std::pair<int32_t, int32_t>> ends_;
  std::optional<TGeometrieLocale> geometry_;
  TChangements changes_;
};

}  // namespace ostralune
