#pragma once
// The view state a render pass for an output reads (origin, view size,
// scale) and what only the screen shows (the selection, the guides, the
// range finder's line): cleared for the pass, put back however it ends.

#include <cstdint>

#include "plan/uBlomaPlan.h"

namespace ostralune {

class TVueSauvee {
 public:
  explicit TVueSauvee(TBlomaPlan& plan)
      : plan_(plan),
        x0_(plan.x0),
        y0_(plan.y0),
        w_(plan.ViewWidth),
        h_(plan.ViewHeight),
        zx_(plan.zx),
        zy_(plan.zy),
        selIndex_(plan.SelIndex),
        selKind_(plan.SelKind),
        guideX_(plan.GuideX),
        guideY_(plan.GuideY),
        measureStart_(plan.MeasureStart),
        measureEnd_(plan.MeasureEnd) {
    plan.Select(0, selNone);
    plan.GuideX = plan.GuideY = -1;
    plan.MeasureStart = plan.MeasureEnd = kNoPoint;
  }
  ~TVueSauvee() {
    plan_.x0 = x0_;
    plan_.y0 = y0_;
    plan_.ViewWidth = w_;
    plan_.ViewHeight = h_;
    plan_.zx = zx_;
    plan_.zy = zy_;
    plan_.Select(selIndex_, selKind_);
    plan_.GuideX = guideX_;
    plan_.GuideY = guideY_;
    plan_.MeasureStart = measureStart_;
    plan_.MeasureEnd = measureEnd_;
  }
  TVueSauvee(const TVueSauvee&) = delete;
  TVueSauvee& operator=(const TVueSauvee&) = delete;

 private:
  TBlomaPlan& plan_;
  int32_t x0_, y0_, w_, h_;
  double zx_, zy_;
  int32_t selIndex_;
  TSelKind selKind_;
  int32_t guideX_, guideY_;
  TPoint measureStart_, measureEnd_;
};

}  // namespace ostralune
