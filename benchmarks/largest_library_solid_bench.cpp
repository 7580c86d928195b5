// The largest solid of the polyhedral library (by its faces) built in an empty 3-D window through
// the library dialog's build and painted for the first time on an 800 x 600 off-screen bitmap,
// against the floor of the same faces filled in index order without depth keys or sort. The
// counters give the solid's code, its faces and the mean time of build and first paint in
// milliseconds (one 60 Hz frame is 16.7 ms).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench_application.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "shell/child_windows.h"
#include "solid/library_solid_tables.h"
#include "solidview/geom3_win.h"
#include "view/dc_figure_painter.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

const solid::LibrarySolid& LargestSolid() {
  static const solid::LibrarySolid* largest = [] {
    const solid::LibrarySolid* found = nullptr;
    for (int code = 1000; code <= 1128; ++code) {
      const solid::LibrarySolid* s = solid::FindLibrarySolid(code);
      if (s == nullptr || s->faceTable.size() < 2) continue;
      if (found == nullptr || s->faceTable[1] > found->faceTable[1]) found = s;
    }
    return found;
  }();
  return *largest;
}

solidview::TGeom3Win* EmptyWindow() {
  bench::EnsureApplication();
  shell::ChildWindows().fill(0);
  auto* w = new solidview::TGeom3Win(nullptr, "largest.kv3");
  w->qelWin.writeSettings = 0;
  w->Create();
  w->SetClientSize(kWidth, kHeight);
  platform::Application::ProcessPendingEvents();
  w->DeliverSize(w->ClientWidth(), w->ClientHeight());
  w->mapping.width = kWidth;
  w->mapping.height = kHeight;
  return w;
}

void Empty(solidview::TGeom3Win& w) {
  w.ClearHistory();
  w.tables().ResetForReplay();
  w.stepEngine.RestoreEnds({});
}

void Build(solidview::TGeom3Win& w) {
  const solid::LibrarySolid& s = LargestSolid();
  w.BuildLibraryPolyhedron(s.stepKind, "1", -1, false, -1);
}

struct Target {
  platform::Bitmap bitmap{kWidth, kHeight};
  std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
};

void BM_LargestLibrarySolidBuiltAndFirstPainted(benchmark::State& state) {
  solidview::TGeom3Win* w = EmptyWindow();
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Empty(*w);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    Build(*w);
    w->PaintFigure(painter);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::ClobberMemory();
  }
  state.counters["code"] = LargestSolid().code;
  state.counters["faces"] = w->solid().last_face + 1;
  state.counters["ms"] = 1e3 * seconds / static_cast<double>(state.iterations());
  w->Destroy();
  delete w;
}
BENCHMARK(BM_LargestLibrarySolidBuiltAndFirstPainted)->Unit(benchmark::kMillisecond);

// The floor: the built solid's faces filled in index order, nothing else.
void BM_LargestLibrarySolidFacesFloor(benchmark::State& state) {
  solidview::TGeom3Win* w = EmptyWindow();
  Build(*w);
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  w->DrawAllFaces();
  for (auto _ : state) {
    for (int face = 0; face <= w->solid().last_face; ++face) w->DrawFace(painter, face);
    benchmark::ClobberMemory();
  }
  state.counters["faces"] = w->solid().last_face + 1;
  w->Destroy();
  delete w;
}
BENCHMARK(BM_LargestLibrarySolidFacesFloor)->Unit(benchmark::kMillisecond);

}  // namespace
