// Cost of editing a large plan with the mouse: one drag step (pointer move
// with snapping and a full repaint) must fit a 60 Hz frame, and one release
// (cuts, clean-up, geometry, journal entry and recovery copy) stay under
// 100 ms.

#include <chrono>

#include "BenchEditor.h"

namespace ostralune::bench {
namespace {

// The main window's plan view with the 2000-wall plan.
struct LargePlanEditor : BenchEditor {
  LargePlanEditor() : BenchEditor(TBlomaPlan::kMaxWalls, {1000, 612}) {}
};

// A corner of the first room, at plan (5000, 5000): pixel (20, 20).
const QPoint kCorner(20, 20);

// One pointer move dragging a corner, on a plan of so many walls.
void DragStep(benchmark::State& state) {
  BenchEditor plan(static_cast<int32_t>(state.range(0)), {1000, 612});
  plan.Mouse(QEvent::MouseButtonPress, kCorner);
  int step = 0;
  for (auto _ : state) plan.Mouse(QEvent::MouseMove, kCorner + QPoint(30 + (step++ % 2) * 7, 25));
  plan.Mouse(QEvent::MouseButtonRelease, kCorner + QPoint(30, 25));
  state.counters["walls"] = plan.editor.Plan.WallCount;
}
BENCHMARK(DragStep)->Arg(250)->Arg(TBlomaPlan::kMaxWalls)->Unit(benchmark::kMillisecond);

// Each iteration drags the corner a little and times the release alone.
void Release(benchmark::State& state) {
  LargePlanEditor large;
  int step = 0;
  for (auto _ : state) {
    const QPoint to = kCorner + QPoint((step++ % 2) ? 0 : 3, 0);
    large.Mouse(QEvent::MouseButtonPress, (step % 2) ? kCorner : kCorner + QPoint(3, 0));
    large.Mouse(QEvent::MouseMove, to);
    const auto start = std::chrono::steady_clock::now();
    large.Mouse(QEvent::MouseButtonRelease, to);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["journal"] = static_cast<double>(large.editor.Journal.Count());
}
BENCHMARK(Release)->UseManualTime()->Unit(benchmark::kMillisecond);

// One undo after a corner moved: the journal's snapshot read back whole.
// Each iteration times the undo alone, then redoes it.
void UndoStep(benchmark::State& state) {
  BenchEditor plan(static_cast<int32_t>(state.range(0)), {1000, 612});
  plan.editor.AddUndo("Plan de départ");
  plan.Mouse(QEvent::MouseButtonPress, kCorner);
  plan.Mouse(QEvent::MouseMove, kCorner + QPoint(3, 0));
  plan.Mouse(QEvent::MouseButtonRelease, kCorner + QPoint(3, 0));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    plan.editor.Undo();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    plan.editor.Redo();
  }
  state.counters["walls"] = plan.editor.Plan.WallCount;
}
BENCHMARK(UndoStep)->Arg(250)->Arg(TBlomaPlan::kMaxWalls)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostralune::bench
