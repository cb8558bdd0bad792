#include "BenchPlans.h"

#include <map>

#include "planfile/uBlomaFichier.h"
#include "support/PlanGenerator.h"

namespace ostralune::bench {

void PlanSizes(benchmark::internal::Benchmark* b) {
  for (int32_t walls : {250, 500, 1000, 2000}) b->Arg(walls);
}

// The generator's room pitch and row length.
constexpr int32_t kCell = 1800, kColumns = 22;

std::unique_ptr<TBlomaPlan> MakePlan(int32_t walls) {
  auto plan = std::make_unique<TBlomaPlan>();
  testing::AddRoomsPlan(*plan, walls);
  // About one piece of furniture per room, laid out like the rooms.
  for (int32_t k = 0; k < walls / 5; ++k)
    plan->AddObject(5400 + (k % kColumns) * kCell, 5400 + (k / kColumns) * kCell, 600, 400, 90 * (k % 4), -1, 0,
                    "Meuble " + std::to_string(k + 1), "");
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
