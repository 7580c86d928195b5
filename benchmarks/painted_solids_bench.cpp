// Painting solids on an 800 x 600 off-screen bitmap. The painter's order of a closed surface of
// 1000 triangles against the floor of the same faces filled in index order without keys or sort;
// and a polyhedron of 120 vertices, 180 edges and 62 faces (the truncated icosidodecahedron, as
// the hull of its vertices) turned by one step and its figure level painted again, in the
// painted, dotted, shown and painted-and-dotted modes.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "polyhedron_window.h"
#include "torus_window.h"
#include "view/dc_figure_painter.h"

namespace {

using bench::PolyhedronWindow;
using bench::SolidWindow;
using bench::Target;
using bench::TorusWindow;
using kernel::Point3;
using kernel::Real;

void BM_FacesInIndexOrderFloor(benchmark::State& state) {
  solidview::TGeom3Win* w = TorusWindow();
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  w->DrawAllFaces();
  for (auto _ : state) {
    for (int face = 0; face <= w->solid().last_face; ++face) w->DrawFace(painter, face);
    benchmark::ClobberMemory();
  }
  state.counters["faces"] = w->solid().last_face + 1;
  w->Destroy();
}
BENCHMARK(BM_FacesInIndexOrderFloor)->Unit(benchmark::kMillisecond);

void BM_PainterSortAndPaint(benchmark::State& state) {
  solidview::TGeom3Win* w = TorusWindow();
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  w->DrawAllFaces();
  for (auto _ : state) {
    w->PaintDepthSorted(painter);
    benchmark::ClobberMemory();
  }
  w->Destroy();
}
BENCHMARK(BM_PainterSortAndPaint)->Unit(benchmark::kMillisecond);

// The floor of the turned polyhedron: its 62 faces filled in index order, the view as it stands.
void BM_PolyhedronFacesFloor(benchmark::State& state) {
  solidview::TGeom3Win* w = PolyhedronWindow();
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  w->DrawAllFaces();
  for (auto _ : state) {
    for (int face = 0; face <= w->solid().last_face; ++face) w->DrawFace(painter, face);
    benchmark::ClobberMemory();
  }
  w->Destroy();
}
BENCHMARK(BM_PolyhedronFacesFloor)->Unit(benchmark::kMillisecond);

// Argument: the display mode.
void BM_TurnAndRepaintPolyhedron(benchmark::State& state) {
  solidview::TGeom3Win* w = PolyhedronWindow();
  w->display.displayMode = static_cast<std::uint16_t>(state.range(0));
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  const Real step = kernel::Pi / 36;
  for (auto _ : state) {
    // One turn of the observer about the vertical through the view centre, then the figure level.
    const Point3 d = w->observer - w->viewCentre;
    w->observer = w->viewCentre + Point3{d.x * std::cos(step) - d.y * std::sin(step),
                                         d.x * std::sin(step) + d.y * std::cos(step), d.z};
    w->ComputeViewFromObserver();
    w->UpdateProjection(-1);
    w->PaintFigure(painter);
    benchmark::ClobberMemory();
  }
  state.counters["edges"] = w->modelTables.last_edge + 1;
  state.counters["faces"] = w->solid().last_face + 1;
  w->Destroy();
}
BENCHMARK(BM_TurnAndRepaintPolyhedron)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
