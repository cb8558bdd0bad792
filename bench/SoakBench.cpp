// Soak: ten thousand mouse edits of the 1000-wall plan, each a press, a few
// drag moves and a release (cuts, clean-up, geometry, journal entry and
// recovery copy). The time an edit takes must not grow with the edits made
// before it, and the memory the process holds must grow no faster than the
// compressed snapshots the journal keeps.

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "BenchEditor.h"
#include "editor/HitTest.h"

namespace ostralune::bench {
namespace {

constexpr int32_t kWalls = 1000;
constexpr int kEdits = 10000;
// Each checkpoint reports the mean time of the edits of the window ending
// there.
constexpr int kWindow = 500;
constexpr std::array kCheckpoints{1000, 2500, 5000, 10000};
constexpr int kMovesPerEdit = 2;

// The process's peak and current resident memory, in bytes.
struct Memory {
  double peak = 0;
  double resident = 0;
};

Memory ReadMemory() {
  Memory memory;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    const auto kilobytes = [&] { return 1024.0 * std::strtod(line.c_str() + line.find(':') + 1, nullptr); };
    if (line.rfind("VmHWM:", 0) == 0) memory.peak = kilobytes();
    if (line.rfind("VmRSS:", 0) == 0) memory.resident = kilobytes();
  }
  return memory;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The editor holding the 1000-wall plan. The view is a quarter of the main
// window's: painting it costs the same at the first edit as at the last,
// and at full size the four paints of an edit would take most of the
// soak's time.
struct SoakEditor : BenchEditor {
  SoakEditor() : BenchEditor(kWalls, {500, 306}) {}
};

QPoint ToQPoint(TPoint p) { return {p.x, p.y}; }
TPoint ToTPoint(QPoint p) { return {p.x(), p.y()}; }

// Where the selected element of that kind sits on screen: a corner, the
// middle of a wall, the centre of an object.
QPoint SelectedAt(const TBlomaPlan& plan, TSelKind kind) {
  const int32_t n = plan.Selected(kind);
  switch (kind) {
    case selCorner:
      return ToQPoint(plan.ScreenPoint(plan.Corner(n)));
    case selWall: {
      const TPoint a = plan.PointA(n), b = plan.PointB(n);
      return ToQPoint(plan.ScreenPoint({(a.x + b.x) / 2, (a.y + b.y) / 2}));
    }
    case selObject: {
      const TObjet& o = plan.Object(n);
      return ToQPoint(plan.ScreenPoint({o.x, o.y}));
    }
    default:
      return {-1, -1};
  }
}

// One element the soak moves away from its place and back, by a different
// amount on every trip.
struct Element {
  TSelKind kind;
  QPoint home;
  int trips = 0;

  // Both trips of an outing, there and back, go by the same amount, 6 to 14
  // pixels (120 to 280 mm): corners down-right into the gap between rooms,
  // walls down, objects up-right. Corners and walls stay beyond the reach of
  // snapping to anything but their own place, which brings them back
  // exactly.
  QPoint Away() const {
    const int outing = trips / 2;
    const int dx = 6 + outing % 5, dy = 6 + (outing * 3) % 9;
    switch (kind) {
      case selCorner:
        return home + QPoint(dx, dy);
      case selWall:
        return home + QPoint(0, dy);
      default:
        return home + QPoint(dx, -dy);
    }
  }
};

// The plan generator's room `room` (22 a row, 1800 mm apart, 1500 x 1200 mm,
// from 5000, 5000); only the first row has stubs.
TPoint RoomCorner(int32_t room, TPoint offset) {
  return {5000 + (room % 22) * 1800 + offset.x, 5000 + (room / 22) * 1800 + offset.y};
}

// Three objects well inside the view, then, from the second row of rooms on,
// bottom-right corners and the middles of bottom walls clear of them (the
// middle of a wall cut by a partition is a corner): four corners and three
// walls.
std::vector<Element> PickElements(const TBlomaPlan& plan) {
  std::vector<Element> elements;
  auto inView = [&](QPoint p, int margin) {
    return p.x() >= margin && p.y() >= margin && p.x() < plan.ViewWidth - margin && p.y() < plan.ViewHeight - margin;
  };
  for (int32_t k = 1; k <= plan.ObjectCount && elements.size() < 3; ++k) {
    const TObjet& o = plan.Object(k);
    const QPoint at = ToQPoint(plan.ScreenPoint({o.x, o.y}));
    if (inView(at, 40) && ObjectAt(plan, ToTPoint(at)) == k) elements.push_back({selObject, at});
  }
  auto clearOfObjects = [&](QPoint p) {
    for (const Element& e : elements)
      if (e.kind == selObject && (p - e.home).manhattanLength() < 80) return false;
    return ObjectAt(plan, ToTPoint(p)) == 0;
  };
  int corners = 0, walls = 0;
  for (int32_t room = 22; room < 22 * 6 && (corners < 4 || walls < 3); ++room) {
    const bool corner = corners <= walls;
    const QPoint at = ToQPoint(plan.ScreenPoint(RoomCorner(room, corner ? TPoint{1500, 1200} : TPoint{750, 1200})));
    if (!inView(at, 30) || !clearOfObjects(at)) continue;
    if (corner && CornerAt(plan, ToTPoint(at)) != 0) {
      elements.push_back({selCorner, at});
      ++corners;
    } else if (!corner && CornerAt(plan, ToTPoint(at)) == 0 && WallAt(plan, ToTPoint(at)) != 0) {
      elements.push_back({selWall, at});
      ++walls;
    }
  }
  return elements;
}

struct Clocks {
  double wallSeconds = 0;
  double cpuSeconds = 0;
};

void Soak(benchmark::State& state) {
  SoakEditor soak;
  TBloma& editor = soak.editor;
  std::vector<Element> elements = PickElements(editor.Plan);
  if (elements.size() != 10) {
    state.SkipWithError("the plan has not the rooms and objects the soak moves");
    return;
  }
  const Memory start = ReadMemory();
  const auto startJournal = static_cast<double>(editor.Journal.StoredBytes());
  for (auto _ : state) {
    Clocks windowStart{WallSeconds(), CpuSeconds()};
    size_t next = 0;
    for (int edit = 1; edit <= kEdits; ++edit) {
      Element& element = elements[static_cast<size_t>(edit) % elements.size()];
      const QPoint away = element.Away();
      const bool goingAway = element.trips % 2 == 0;
      const QPoint from = goingAway ? element.home : away, to = goingAway ? away : element.home;
      const size_t entries = editor.Journal.Count();
      soak.Mouse(QEvent::MouseButtonPress, from);
      for (int move = 1; move <= kMovesPerEdit; ++move)
        soak.Mouse(QEvent::MouseMove, from + (to - from) * move / kMovesPerEdit);
      soak.Mouse(QEvent::MouseButtonRelease, to);
      ++element.trips;
      // A press that took something else, a move that did not stick or a
      // release that journalled nothing would not be an edit; walls cut or
      // merged would change the plan the soak measures.
      if (editor.Plan.SelKind != element.kind || SelectedAt(editor.Plan, element.kind) != to ||
          editor.Journal.Count() != entries + 1 || editor.Plan.WallCount != kWalls) {
        state.SkipWithError(
            ("edit " + std::to_string(edit) + " did not move its element alone and journal it").c_str());
        return;
      }
      if (next < kCheckpoints.size() && edit == kCheckpoints[next] - kWindow)
        windowStart = {WallSeconds(), CpuSeconds()};
      if (next < kCheckpoints.size() && edit == kCheckpoints[next]) {
        const Memory now = ReadMemory();
        const std::string at = "@" + std::to_string(edit);
        const auto bytes = [](double value) { return benchmark::Counter(value, {}, benchmark::Counter::kIs1024); };
        state.counters["ms_per_edit" + at] = 1e3 * (WallSeconds() - windowStart.wallSeconds) / kWindow;
        state.counters["cpu_ms_per_edit" + at] = 1e3 * (CpuSeconds() - windowStart.cpuSeconds) / kWindow;
        state.counters["peak_rss" + at] = bytes(now.peak);
        state.counters["peak_rss_growth" + at] = bytes(now.peak - start.resident);
        state.counters["rss" + at] = bytes(now.resident);
        state.counters["journal" + at] = bytes(static_cast<double>(editor.Journal.StoredBytes()));
        state.counters["journal_growth" + at] = bytes(static_cast<double>(editor.Journal.StoredBytes()) - startJournal);
        state.counters["walls" + at] = editor.Plan.WallCount;
        ++next;
      }
    }
  }
  state.counters["peak_rss@start"] = benchmark::Counter(start.peak, {}, benchmark::Counter::kIs1024);
  state.counters["rss@start"] = benchmark::Counter(start.resident, {}, benchmark::Counter::kIs1024);
}
BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ostralune::bench
