// A plane figure of 960 circles attached from a source window onto two points of its target
// (Edit > Import > Attach, the anchors typed): the point step, one step per circle, their first
// runs, the replay of the target's history and the view following it. The attachment is timed onto
// a target whose Edit > Highlights > Circle attributes is open and onto one where it was never
// opened: the open list follows the figure once, when the whole block is in, so the goal is at most
// 1.2 times the attachment onto the target whose list was never opened ("xNeverOpened"), as is
// the attachment onto a target where it was opened and closed again. The same figure attached onto
// two points of a Poincare disk, once with two step dialogs open (Units > Polygon > Attach >
// Regular and Line > Angles > New angles) and once with none: the menu checks run once per
// command, so the goal is again at most 1.2 times the attachment with none ("xNoDialog"). Those
// targets take each attachment back with Import Undo, so their lists have written the rows of the
// circles before; a first attachment of 480 or 960 circles is timed onto a target made anew for
// it, whose open list writes every row: again at most 1.2 times the same attachment onto a new
// target whose list was never opened.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bench_application.h"
#include "bench_plane.h"
#include "floor_ratio.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "plane/geom2_win.h"
#include "plane/object_dialogs.h"
#include "shell/child_windows.h"

namespace {

constexpr int kCircles = 960;
constexpr int kCmdCircleAttributes = 786;
constexpr int kCmdAttachRegular = 808;
constexpr int kCmdNewAngles = 774;

struct Windows {
  plane::TGeom2Win* target = nullptr;
  plane::TGeomEWin* source = nullptr;
};

// The target holds A(0,0), B(1,0) and the circle about A through B; its source window the points
// A, B and a ring of small circles, written into its tables. In the disk B is (0.01, 0), the
// segment AB is drawn too, and with stepDialogs the two step dialogs are open.
Windows MakePair(bool listOpen, bool disk = false, bool stepDialogs = false, int circles = kCircles) {
  Windows w;
  if (disk) {
    bench::EnsureApplication();
    w.target = new plane::TGeom2Win(nullptr, "bench", 1);
    bench::ShowAtClientSize(*w.target, 800, 600);
  } else {
    w.target = bench::MakeBenchPlane(800, 600).release();
  }
  engine::FigureTables& tt = w.target->tables();
  for (const kernel::Point2& p : {kernel::Point2{0, 0}, kernel::Point2{disk ? 0.01 : 1, 0}}) {
    tt.xy[static_cast<std::size_t>(tt.last_point + 1)] = p;
    w.target->history().BeginStep(121, static_cast<std::int16_t>(tt.FindFreeLabel()));
    w.target->RunNewStep();
  }
  w.target->history().BeginStep(91, 0, 1, -1);
  w.target->SetStepAttributes(3);
  w.target->RunNewStep();
  if (disk) {
    w.target->history().BeginStep(111, 0, 1);
    w.target->SetStepAttributes(3);
    w.target->RunNewStep();
  }
  if (listOpen) w.target->DispatchCommand(kCmdCircleAttributes);
  if (stepDialogs) {
    w.target->DispatchCommand(kCmdAttachRegular);
    w.target->DispatchCommand(kCmdNewAngles);
  }

  w.source = w.target->OpenSourceWindow();
  w.source->fileMsg.fileName = "ring.kv2";
  engine::FigureTables& t = w.source->tables();
  const auto addPoint = [&t](const kernel::Point2& p) {
    const int i = t.last_point + 1;
    t.xy[static_cast<std::size_t>(i)] = p;
    t.exists[static_cast<std::size_t>(i)] = 1;
    t.label_map[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    t.names[static_cast<std::size_t>(i)].label = static_cast<std::uint16_t>(i);
    t.last_point = i;
    return i;
  };
  addPoint({0, 0});
  addPoint({1, 0});
  for (int c = 0; c < circles; ++c) {
    const double a = 2 * 3.14159265358979 * c / circles;
    const kernel::Point2 centre{5 * std::cos(a), 5 * std::sin(a)};
    kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    circle.centre = static_cast<std::uint16_t>(addPoint(centre));
    circle.points[0] = static_cast<std::uint16_t>(addPoint({centre.x + 0.01, centre.y}));
    circle.count = 1;
    circle.full_circle = 1;
    circle.arc_angle = 360;
    circle.exists = 1;
    circle.drawn = 1;
    t.last_circle = c;
  }
  platform::Application::ProcessPendingEvents();
  return w;
}

// Which target: one whose Circle attributes was never opened, one where it is open, one where it
// was opened and closed.
enum class CircleList { kNeverOpened, kOpen, kClosed };

Windows& Pair(CircleList list) {
  static std::array<Windows, 3> pairs = [] {
    bench::EnsureApplication();
    shell::ChildWindows().fill(0);
    std::array<Windows, 3> made{MakePair(false), MakePair(true), MakePair(true)};
    made[static_cast<std::size_t>(CircleList::kClosed)].target->circleAttributeDialog()->Hide();
    platform::Application::ProcessPendingEvents();
    return made;
  }();
  return pairs[static_cast<std::size_t>(list)];
}

int Attach(Windows& w) {
  platform::ScriptedResponder script;
  script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
  return w.source->AttachImport(false);
}

void Counters(benchmark::State& state, plane::TGeom2Win& w, int result) {
  state.counters["result"] = result;
  state.counters["circles"] = w.tables().last_circle + 1;
  state.counters["steps"] = static_cast<double>(w.history().steps.size());
}

// Each attachment is taken back (Import Undo) untimed, its attached-point list with it.
template <class Body>
double TimeAttachments(benchmark::State& state, Windows& w, Body&& attach) {
  const double start = bench::ThreadSeconds();
  double undoing = 0;
  for (auto _ : state) {
    const int result = attach();
    state.PauseTiming();
    Counters(state, *w.target, result);
    const double before = bench::ThreadSeconds();
    w.source->UndoAttach();
    // Import Undo leaves the attached-point list in the file's table, which holds a few only.
    w.target->fileData.pointLists.clear();
    undoing += bench::ThreadSeconds() - before;
    state.ResumeTiming();
  }
  const double seconds = bench::ThreadSeconds() - start - undoing;
  return state.iterations() == 0 ? 0 : seconds / static_cast<double>(state.iterations());
}

void BM_AttachCirclesListNeverOpened(benchmark::State& state) {
  Windows& w = Pair(CircleList::kNeverOpened);
  const double seconds = TimeAttachments(state, w, [&w] { return Attach(w); });
  bench::FloorSeconds()["never opened"] = seconds;
  state.counters["ms"] = 1e3 * seconds;
}
BENCHMARK(BM_AttachCirclesListNeverOpened)->Unit(benchmark::kMillisecond);

void BM_AttachCirclesCircleAttributesOpen(benchmark::State& state) {
  Windows& w = Pair(CircleList::kOpen);
  state.counters["ms"] = 1e3 * TimeAttachments(state, w, [&w] { return Attach(w); });
  bench::CompareWith(state, "never opened", "xNeverOpened");
}
BENCHMARK(BM_AttachCirclesCircleAttributesOpen)->Unit(benchmark::kMillisecond);

void BM_AttachCirclesCircleAttributesClosed(benchmark::State& state) {
  Windows& w = Pair(CircleList::kClosed);
  state.counters["ms"] = 1e3 * TimeAttachments(state, w, [&w] { return Attach(w); });
  bench::CompareWith(state, "never opened", "xNeverOpened");
}
BENCHMARK(BM_AttachCirclesCircleAttributesClosed)->Unit(benchmark::kMillisecond);

// Each attachment onto a target made for it: the pair is made and closed again untimed.
double TimeFirstAttachments(benchmark::State& state, bool listOpen) {
  const int circles = static_cast<int>(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Windows w = MakePair(listOpen, false, false, circles);
    state.ResumeTiming();
    const double before = bench::ThreadSeconds();
    const int result = Attach(w);
    seconds += bench::ThreadSeconds() - before;
    state.PauseTiming();
    Counters(state, *w.target, result);
    w.source->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w.source;
    delete w.target;
    platform::Application::ProcessPendingEvents();
    state.ResumeTiming();
  }
  return state.iterations() == 0 ? 0 : seconds / static_cast<double>(state.iterations());
}

void BM_FirstAttachCirclesListNeverOpened(benchmark::State& state) {
  bench::EnsureApplication();
  const double seconds = TimeFirstAttachments(state, false);
  bench::FloorSeconds()["first, never opened " + std::to_string(state.range(0))] = seconds;
  state.counters["ms"] = 1e3 * seconds;
}
BENCHMARK(BM_FirstAttachCirclesListNeverOpened)->Arg(480)->Arg(960)->Unit(benchmark::kMillisecond);

void BM_FirstAttachCirclesCircleAttributesOpen(benchmark::State& state) {
  bench::EnsureApplication();
  state.counters["ms"] = 1e3 * TimeFirstAttachments(state, true);
  bench::CompareWith(state, "first, never opened " + std::to_string(state.range(0)), "xNeverOpened");
}
BENCHMARK(BM_FirstAttachCirclesCircleAttributesOpen)->Arg(480)->Arg(960)->Unit(benchmark::kMillisecond);

// The disk target with no step dialog and with two open.
Windows& DiskPair(bool stepDialogs) {
  static std::array<Windows, 2> pairs = [] {
    bench::EnsureApplication();
    std::array<Windows, 2> made{MakePair(false, true, false), MakePair(false, true, true)};
    platform::Application::ProcessPendingEvents();
    return made;
  }();
  return pairs[stepDialogs ? 1 : 0];
}

void BM_AttachCirclesDiskNoDialog(benchmark::State& state) {
  Windows& w = DiskPair(false);
  const double seconds = TimeAttachments(state, w, [&w] { return Attach(w); });
  bench::FloorSeconds()["no dialog"] = seconds;
  state.counters["ms"] = 1e3 * seconds;
}
BENCHMARK(BM_AttachCirclesDiskNoDialog)->Unit(benchmark::kMillisecond);

void BM_AttachCirclesDiskTwoStepDialogsOpen(benchmark::State& state) {
  Windows& w = DiskPair(true);
  state.counters["dialogs"] = static_cast<double>(w.target->constructionDialogs().size());
  state.counters["ms"] = 1e3 * TimeAttachments(state, w, [&w] { return Attach(w); });
  bench::CompareWith(state, "no dialog", "xNoDialog");
}
BENCHMARK(BM_AttachCirclesDiskTwoStepDialogsOpen)->Unit(benchmark::kMillisecond);

}  // namespace
