// One frame of Anim > Unit rotations on an 800 x 600 picture: a polyhedron of 120 vertices and 62
// faces (one unit) and 100 further points (a second unit) each turned about its own centre, the
// model projected again and the figure level painted again; in the painted and the dotted modes. The floor is one copy of the whole picture.
#include <benchmark/benchmark.h>

#include <vector>

#include "blit_floor.h"
#include "kernel/random.h"
#include "polyhedron_window.h"
#include "solid/unit_spin.h"
#include "view/dc_figure_painter.h"

namespace {

using kernel::Point3;

void BM_PictureCopyFloor(benchmark::State& state) { bench::RunBlitFloor(state, bench::kWidth, bench::kHeight); }
BENCHMARK(BM_PictureCopyFloor)->Unit(benchmark::kMillisecond);

// Argument: the display mode.
void BM_UnitSpinFrame(benchmark::State& state) {
  solidview::TGeom3Win* w = bench::PolyhedronWindow();
  engine::FigureTables& t = w->tables();
  const int first = t.last_point + 1;
  t.AddPoints(100, 2, true, 1, 0);
  for (int i = first; i <= t.last_point; ++i) {
    t.xyz[i] = {kernel::RandomBetween(-3, 3), kernel::RandomBetween(-3, 3), kernel::RandomBetween(-3, 3)};
  }
  w->Update(false);
  w->display.displayMode = static_cast<std::uint16_t>(state.range(0));
  bench::Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  const std::vector<Point3> centres = solid::UnitCentres(t, 2);
  const kernel::Matrix3 turn = kernel::AxisRotationMatrix3({0.3L, 0.4L, 1}, 0.1L);
  for (auto _ : state) {
    for (std::size_t g = 0; g < centres.size(); ++g) solid::TurnUnit(t, static_cast<int>(g), centres[g], turn);
    w->UpdateProjection(-1);
    w->UpdateSurfaces();
    w->PaintFigure(painter);
    benchmark::ClobberMemory();
  }
  state.counters["points"] = t.last_point + 1;
  w->Destroy();
}
BENCHMARK(BM_UnitSpinFrame)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
