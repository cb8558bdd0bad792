#include "BenchPlans.h"

#include <cmath>
#include <map>

#include "planfile/uBlomaFichier.h"
#include "support/PlanGenerator.h"

namespace ostralune::bench {

void PlanSizes(benchmark::internal::Benchmark* b) {
  for (int32_t walls : {250, 500, 1000, 2000}) b->Arg(walls);
}

namespace {

// Named 600 x 400 mm pieces on a grid over the corners' bounds, with about
// as many columns per metre as rows; one in four square to the walls, the
// others turned by 30, 60 or 90 degrees.
void AddFurniture(TBlomaPlan& plan, int32_t count) {
  if (count <= 0) return;
  const TRect box = plan.Bounds();
  const double width = box.right - box.left, height = box.bottom - box.top;
  const auto columns = static_cast<int32_t>(std::ceil(std::sqrt(count * width / height)));
  const int32_t rows = (count + columns - 1) / columns;
  for (int32_t k = 0; k < count; ++k) {
    const auto x = static_cast<int32_t>(box.left + (k % columns + 0.5) * width / columns);
    const auto y = static_cast<int32_t>(box.top + (k / columns + 0.5) * height / rows);
    plan.AddObject(x, y, 600, 400, 30 * (k % 4), -1, 0, "Meuble " + std::to_string(k + 1), "");
  }
}

}  // namespace

std::unique_ptr<TBlomaPlan> MakePlan(int32_t walls, int32_t objects) {
  auto plan = std::make_unique<TBlomaPlan>();
  testing::AddRoomsPlan(*plan, walls);
  // A room takes about five walls.
  AddFurniture(*plan, objects >= 0 ? objects : walls / 5);
  return plan;
}

const std::string& PlanText(int32_t walls) {
  static std::map<int32_t, std::string> texts;
  auto [it, added] = texts.try_emplace(walls);
  if (added) {
    const auto plan = MakePlan(walls);
    it->second = TBlomaFichier(*plan).EcrireXml();
  }
  return it->second;
}

}  // namespace ostralune::bench
