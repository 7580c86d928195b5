// Units > Surface > Array of spheres > Cube with 6 layers, as the user gives it: the dialog
// answered, the 216 spheres built as one step, and the figure painted in the Painted mode on an
// 800 x 600 off-screen bitmap; then the figure is cleared (not timed). The floor is the copy of a
// whole picture of that size.

#include <benchmark/benchmark.h>

#include "blit_floor.h"
#include "polyhedron_window.h"
#include "platform/scripted_responder.h"
#include "view/dc_figure_painter.h"

namespace {

constexpr int kCubeOfSpheres = 662;

void BM_CubeOfSpheresFloor(benchmark::State& state) { bench::RunBlitFloor(state, bench::kWidth, bench::kHeight); }
BENCHMARK(BM_CubeOfSpheresFloor)->Unit(benchmark::kMillisecond);

void BM_BuildAndPaintCubeOfSpheres(benchmark::State& state) {
  solidview::TGeom3Win* w = bench::SolidWindow({{0, 0, 0}}, {});
  w->display.displayMode = 0;
  bench::Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  int spheres = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w->ClearFigure();
    platform::ScriptedResponder script;
    script.FillAndPress("SPHLATT", {{211, "6"}}, platform::IDOK);
    state.ResumeTiming();
    w->DispatchCommand(kCubeOfSpheres);
    w->PaintFigure(painter);
    benchmark::ClobberMemory();
    spheres = w->solid().last_surface + 1;
  }
  state.counters["spheres"] = spheres;
  w->Destroy();
}
BENCHMARK(BM_BuildAndPaintCubeOfSpheres)->Unit(benchmark::kMillisecond);

}  // namespace
