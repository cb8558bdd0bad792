/*
 * Snapshots, at Take, the plan state a drag can alter and writes it back at Restore: the corner
 * and wall tables wholesale with their counts, object centres and opening offsets by number, then
 * the view origin and the selection.
 */
#include "editor/DragBackup.h"

#include <algorithm>

namespace ostralune {

void TDragBackup::Take(const TBlomaPlan& plan) {
  cornerCount_ = plan.CornerCount;
  wallCount_ = plan.WallCount;
  // Slots 0 through the count are kept because the tables are numbered from 1; with 3 corners, 4
  // entries are copied.
  corners_.assign(plan.Corners.begin(), plan.Corners.begin() + plan.CornerCount + 1);
  walls_.assign(plan.Walls.begin(), plan.Walls.begin() + plan.WallCount + 1);
  objects_.clear();
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) objects_.push_back({plan.Object(k).x, plan.Object(k).y});
  openings_.clear();
  for (int32_t o = 1; o <= plan.OpeningCount; ++o) openings_.push_back(plan.Opening(o).dcoin1);
  origin_ = {plan.x0, plan.y0};
  selIndex_ = plan.SelIndex;
  selKind_ = plan.SelKind;
}

void TDragBackup::Restore(TBlomaPlan& plan) const {
  std::copy(corners_.begin(), corners_.end(), plan.Corners.begin());
  std::copy(walls_.begin(), walls_.end(), plan.Walls.begin());
  plan.CornerCount = cornerCount_;
  plan.WallCount = wallCount_;
  // Only as many as both the plan and the snapshot hold are written back.
  const auto objets = std::min(static_cast<size_t>(plan.ObjectCount), objects_.size());
  for (size_t k = 0; k < objets; ++k) {
    TObjet& o = plan.Object(static_cast<int32_t>(k) + 1);
    o.x = objects_[k].x;
    o.y = objects_[k].y;
  }
  const auto trous = std::min(static_cast<size_t>(plan.OpeningCount), openings_.size());
  for (size_t o = 0; o < trous; ++o) plan.Opening(static_cast<int32_t>(o) + 1).dcoin1 = openings_[o];
  plan.x0 = origin_.x;
  plan.y0 = origin_.y;
  plan.GuideX = plan.GuideY = -1;
  plan.Select(selIndex_, selKind_);
}

}  // namespace ostralune
