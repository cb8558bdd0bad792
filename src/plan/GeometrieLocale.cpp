/*
 * Works out once, from the moving corners, which walls to remeasure and which outlines to rebuild,
 * and each Update then repeats only that work.
 */
#include "plan/GeometrieLocale.h"

#include <algorithm>

namespace ostralune {

namespace {

void SortUnique(std::vector<int32_t>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

TGeometrieLocale::TGeometrieLocale(TBlomaPlan& plan, std::span<const int32_t> movingCorners)
    : plan_(plan), index_(plan.BuildCornerIndex()), measures_(static_cast<size_t>(plan.WallCount) + 1) {
  for (int32_t w = 1; w <= plan.WallCount; ++w) measures_[static_cast<size_t>(w)] = plan.MeasureWall(w);
  for (int32_t c : movingCorners)
    if (plan.HasCorner(c)) moving_.insert(moving_.end(), index_.Of(c).begin(), index_.Of(c).end());
  SortUnique(moving_);
  // Every wall meeting either end of a moving wall has its outline rebuilt, since the joins at
  // those ends change.
  for (int32_t w : moving_)
    for (int32_t end : {plan.Wall(w).cornerA, plan.Wall(w).cornerB})
      touched_.insert(touched_.end(), index_.Of(end).begin(), index_.Of(end).end());
  SortUnique(touched_);
}

void TGeometrieLocale::Update() {
  // Only moving walls change length or direction, so only their measures are refreshed; the rest
  // stay as measured in the constructor.
  for (int32_t w : moving_) measures_[static_cast<size_t>(w)] = plan_.MeasureWall(w);
  plan_.BuildOutlines(index_, measures_, touched_);
  // Rooms are redetected only while they are shown.
  if (plan_.ShowRooms) plan_.DetectRooms();
}

}  // namespace ostralune
