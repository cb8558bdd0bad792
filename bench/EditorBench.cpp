// Cost of editing a large plan with the mouse: one drag step (pointer move
// with snapping and a full repaint) must fit a 60 Hz frame, and one release
// (cuts, clean-up, geometry, journal entry and recovery copy) stay under
// 100 ms.

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <chrono>

#include "BenchPlans.h"
#include "app/uMultilangue.h"
#include "editor/uBloma.h"
#include "planfile/uBlomaFichier.h"
#include "support/ScriptedPrompts.h"

namespace ostralune::bench {
namespace {

// The editor of the program's main window, holding the 2000-wall plan, its
// top-left corner in view at zoom 50.
struct LargePlanEditor {
  testing::ScriptedPrompts prompts;
  TBloma editor{prompts};
  QTemporaryDir dataFolder;

  LargePlanEditor() {
    ChargerMessages();
    editor.resize(1000, 612);
    editor.PlanFile.LireXml(PlanText(TBlomaPlan::kMaxWalls));
    editor.Plan.zx = editor.Plan.zy = 0.05;
    editor.Plan.x0 = 20 - 250;
    editor.Plan.y0 = 20 - 250;
    editor.Plan.ShowProblems = editor.Plan.ShowObjects = true;
    editor.DataFolder = QDir(dataFolder.path()).absolutePath().toStdString() + "/";
    editor.show();
    editor.Repaint();
  }

  void Mouse(QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, editor.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &event);
  }
};

// A corner of the first room, at plan (5000, 5000): pixel (20, 20).
const QPoint kCorner(20, 20);

void DragStep(benchmark::State& state) {
  LargePlanEditor large;
  large.Mouse(QEvent::MouseButtonPress, kCorner);
  int step = 0;
  for (auto _ : state) large.Mouse(QEvent::MouseMove, kCorner + QPoint(30 + (step++ % 2) * 7, 25));
  large.Mouse(QEvent::MouseButtonRelease, kCorner + QPoint(30, 25));
  state.counters["walls"] = large.editor.Plan.WallCount;
}
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond);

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

}  // namespace
}  // namespace ostralune::bench
