// Cost of the render pass, which runs at every repaint of the editor, and of
// the plan image of the online save. A pass over the largest plan must fit a
// 60 Hz frame on one core and grow about linearly with the walls.
//
// CPU time is the whole process's: Qt hands large span fills to its own
// worker threads, whose work the painting thread's clock would not see.

#include <QImage>

#include "BenchPlans.h"
#include "plan/Arith32.h"
#include "render/QtGraphics2D.h"
#include "render/uBlomaDraw.h"

namespace ostralune::bench {
namespace {

// The furniture of a well-filled home, whatever the number of walls.
constexpr int32_t kObjects = 1000;

// The editor's view: 1000 x 612 pixels at zoom 50, the plan's top-left
// corner 20 pixels in from the view's corner. The display flags are the
// program's defaults with the objects shown.
std::unique_ptr<TBlomaPlan> MakeShownPlan(int32_t walls) {
  auto plan = MakePlan(walls, kObjects);
  plan->ViewWidth = 1000;
  plan->ViewHeight = 612;
  plan->zx = plan->zy = 0.05;
  const TRect box = plan->Bounds();
  plan->x0 = 20 - Round(box.left * plan->zx);
  plan->y0 = 20 - Round(box.top * plan->zy);
  plan->ShowProblems = true;
  plan->ShowObjects = true;
  return plan;
}

// Passes as the editor paints: a fresh graphics context on the off-screen
// image each time.
void RunDrawPlan(benchmark::State& state, TBlomaPlan& plan) {
  QImage image(plan.ViewWidth, plan.ViewHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  TBlomaDraw draw(plan);
  for (auto _ : state) {
    TQtGraphics2D graphics(image);
    draw.DrawPlan(graphics);
  }
  if (draw.LastStatus() != TStatus::Ok) state.SkipWithError("a drawing call failed");
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The furniture costs the same at every size, so the growth is checked by
// bench/check-growth.sh rather than fitted.
void DrawPlan(benchmark::State& state) {
  const auto plan = MakeShownPlan(static_cast<int32_t>(state.range(0)));
  RunDrawPlan(state, *plan);
}
BENCHMARK(DrawPlan)->Apply(PlanSizes)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Rooms found again by every pass, filled and labelled with their names and
// surfaces.
void DrawPlanRooms(benchmark::State& state) {
  const auto plan = MakeShownPlan(static_cast<int32_t>(state.range(0)));
  plan->ShowRooms = plan->ShowRoomNames = plan->ShowRoomSurfaces = true;
  plan->UpdateGeometry();
  for (int32_t g = 1; g <= plan->RoomCount; ++g)
    plan->RoomNames.SetValue(plan->Room(g).hash, "Chambre " + std::to_string(g));
  RunDrawPlan(state, *plan);
  state.counters["rooms"] = plan->RoomCount;
}
BENCHMARK(DrawPlanRooms)->Arg(TBlomaPlan::kMaxRoomWalls)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The preview of the online save: the whole plan at 50 pixels per metre,
// encoded as PNG.
void MakeImage(benchmark::State& state) {
  const auto plan = MakeShownPlan(static_cast<int32_t>(state.range(0)));
  TBlomaDraw draw(*plan);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string png = draw.MakeImage(50, false);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(MakeImage)->Arg(TBlomaPlan::kMaxWalls)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostralune::bench
