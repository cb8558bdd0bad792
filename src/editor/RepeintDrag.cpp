/*
 * Records which corners, walls, openings and objects a drag step on one target changes, along with
 * the table sizes and wall ends at construction, so that MemesTables can tell when the plan was
 * restructured; UpdateGeometry refreshes the local geometry built over the moving corners.
 */
#include "editor/RepeintDrag.h"

#include <algorithm>
#include <vector>

namespace ostralune {

namespace {

std::vector<int32_t> MovingCorners(const TBlomaPlan& plan, TSelKind target, int32_t index) {
  if (target == selCorner && plan.HasCorner(index)) return {index};
  if (target == selWall && plan.HasWall(index)) return {plan.Wall(index).cornerA, plan.Wall(index).cornerB};
  return {};
}

}  // namespace

TRepeintDrag::TRepeintDrag(TBlomaPlan& plan, TSelKind target, int32_t index)
    : target_(target), index_(index), sizes_(Sizes(plan)), ends_(Ends(plan)) {
  // A corner or wall target moves its corners; the walls come from the local geometry, and the
  // openings on those walls follow.
  if (const std::vector<int32_t> corners = MovingCorners(plan, target, index); !corners.empty()) {
    geometry_.emplace(plan, corners);
    changes_.coins = corners;
    changes_.murs.assign(geometry_->Walls().begin(), geometry_->Walls().end());
    // The search relies on the walls being in ascending order.
    for (int32_t o = 1; o <= plan.OpeningCount; ++o)
      if (std::binary_search(changes_.murs.begin(), changes_.murs.end(), plan.Opening(o).imur))
        changes_.ouvertures.push_back(o);
  } else if (target == selOpening) {
    changes_.ouvertures = {index};
  } else if (target == selObject && plan.HasObject(index)) {
    // A positive group carries every object of that group along; zero or a negative group moves
    // the object alone.
    const int32_t group = plan.Object(index).groupe;
    for (int32_t k = 1; k <= plan.ObjectCount; ++k)
      if (k == index || (group > 0 && plan.Object(k).groupe == group)) changes_.objets.push_back(k);
  }
}

std::array<int32_t, 4> TRepeintDrag::Sizes(const TBlomaPlan& plan) {
  return {plan.CornerCount, plan.WallCount, plan.OpeningCount, plan.ObjectCount};
}

std::vector<std::pair<int32_t, int32_t>> TRepeintDrag::Ends(const TBlomaPlan& plan) {
  std::vector<std::pair<int32_t, int32_t>> ends(static_cast<size_t>(plan.WallCount));
  for (int32_t w = 1; w <= plan.WallCount; ++w)
    ends[static_cast<size_t>(w) - 1] = {plan.Wall(w).cornerA, plan.Wall(w).cornerB};
  return ends;
}

bool TRepeintDrag::MemesTables(const TBlomaPlan& plan) const {
  if (Sizes(plan) != sizes_) return false;
  // The sizes matched, so ends_ holds one entry per wall here.
  for (int32_t w = 1; w <= plan.WallCount; ++w)
    if (ends_[static_cast<size_t>(w) - 1] != std::pair{plan.Wall(w).cornerA, plan.Wall(w).cornerB}) return false;
  return true;
}

void TRepeintDrag::UpdateGeometry() {
  if (geometry_) geometry_->Update();
}

}  // namespace ostralune
