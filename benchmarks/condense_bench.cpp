// Other > Lists > Condense on a large figure in space: 2000 history steps, 2000 points, 1500
// quadrilaterals and 300 spheres written anew as one tabled-vertices step, 1500 face steps and
// 300 element steps, replayed and fitted into the view. The floor is the copy of the points,
// faces and spheres that condensing starts from. The counters give the mean time of a condense
// in milliseconds (the goal is below 200 ms) and the steps it leaves.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>

#include "bench_application.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "solid/condensed_figure.h"
#include "solidview/geom3_win.h"

namespace {

constexpr int kSteps = 2000;
constexpr int kPoints = 2000;
constexpr int kFaces = 1500;
constexpr int kSpheres = 300;
constexpr kernel::StepKind kAllFacesColourKind = 383;
constexpr std::int16_t kSphereKind = 3;

solidview::TGeom3Win* EmptyWindow() {
  bench::EnsureApplication();
  shell::ChildWindows().fill(0);
  auto* w = new solidview::TGeom3Win(nullptr, "condense.kv3");
  w->qelWin.writeSettings = 0;
  w->Create();
  w->SetClientSize(800, 600);
  platform::Application::ProcessPendingEvents();
  return w;
}

// The large figure put into the window's tables and history as they stand after its steps ran.
void LoadFigure(solidview::TGeom3Win& w) {
  w.ClearFigure();
  engine::FigureTables& t = w.tables();
  for (int i = 0; i < kPoints; ++i) {
    const auto at = static_cast<std::size_t>(i);
    t.xyz[at] = {static_cast<kernel::Real>(i % 20), static_cast<kernel::Real>((i / 20) % 10),
                 static_cast<kernel::Real>(i / 200)};
    t.exists[at] = 1;
    t.names[at].label = static_cast<std::uint16_t>(i);
    t.label_map[at] = static_cast<std::int16_t>(i);
    t.attrs[at].tag = 1;
  }
  t.last_point = kPoints - 1;
  engine::SolidTables& s = w.solid();
  for (int k = 0; k < kFaces; ++k) {
    const auto first = static_cast<std::uint16_t>(k % (kPoints - 21));
    const std::array<std::uint16_t, 4> quad{first, static_cast<std::uint16_t>(first + 1),
                                            static_cast<std::uint16_t>(first + 21),
                                            static_cast<std::uint16_t>(first + 20)};
    kernel::InitFaceListFrom(s.faces[static_cast<std::size_t>(k)], 4, quad);
    s.faces[static_cast<std::size_t>(k)].visible = 1;
  }
  s.last_face = kFaces - 1;
  for (int j = 0; j < kSpheres; ++j) {
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(j)];
    kernel::InitSurfaceRecord(r, kSphereKind, static_cast<std::int16_t>(j), -1, 0.5, 0, 0, 0, -1, -1);
    r.code = static_cast<std::uint16_t>(100 * (j + 1));
    r.active = 1;
  }
  s.last_surface = kSpheres - 1;
  s.object_counter = kSpheres;
  std::deque<kernel::ConstructionRecord> steps(kSteps);
  for (kernel::ConstructionRecord& step : steps) step.kind = kAllFacesColourKind;
  w.history().ReplaceSteps(std::move(steps));
  w.ClearModified();
}

void BM_CondenseLargeFigure(benchmark::State& state) {
  solidview::TGeom3Win* w = EmptyWindow();
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoadFigure(*w);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    w->Condense();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::ClobberMemory();
  }
  state.counters["ms"] = 1e3 * seconds / static_cast<double>(state.iterations());
  state.counters["steps"] = static_cast<double>(w->history().steps.size());
  w->Destroy();
  delete w;
}
BENCHMARK(BM_CondenseLargeFigure)->Unit(benchmark::kMillisecond);

// The floor: the points, faces and spheres copied out of the tables.
void BM_CondenseCopyFloor(benchmark::State& state) {
  solidview::TGeom3Win* w = EmptyWindow();
  LoadFigure(*w);
  for (auto _ : state) {
    solid::CondensedFigure kept = solid::CondenseFigure(w->tables(), w->solid());
    benchmark::DoNotOptimize(kept.points.data());
    benchmark::ClobberMemory();
  }
  w->Destroy();
  delete w;
}
BENCHMARK(BM_CondenseCopyFloor)->Unit(benchmark::kMillisecond);

}  // namespace
