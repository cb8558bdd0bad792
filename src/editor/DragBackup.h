#pragma once
// What a drag can change in the plan, taken when the button goes down so
// that Escape gives it back: the corners and walls (a traced or duplicated
// wall adds to them), the objects' centres, the openings' places, the view's
// origin and the selection.

#include <cstdint>
#include <vector>

#include "plan/uBlomaPlan.h"

namespace ostralune {

class TDragBackup {
 public:
  void Take(const TBlomaPlan& plan);
  // The outlines and rooms follow at the next render pass.
  void Restore(TBlomaPlan& plan) const;

 private:
  int32_t cornerCount_ = 0;
  int32_t wallCount_ = 0;
  std::vector<TPoint> corners_;
  std::vector<TMur> walls_;
  std::vector<TPoint> objects_;
  std::vector<int32_t> openings_;
  TPoint origin_{};
  int32_t selIndex_ = 0;
  TSelKind selKind_ = selNone;
};

}  // namespace ostralune
