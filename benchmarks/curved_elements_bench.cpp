// Curved elements over a solid on an 800 x 600 off-screen bitmap: 100 spheres, 100 cylinders and
// 100 circles around the truncated icosidodecahedron (62 faces), the observer turned by one step
// and the figure level painted again, in the Painted and the Dot hidden lines modes. The floor
// is the same picture without its hidden parts: the polyhedron's faces filled in index order and
// as many arcs of 101 points as the elements draw, projected and drawn as plain polylines.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kernel/constants.h"
#include "kernel/face_surface_records.h"
#include "kernel/surface_frames.h"
#include "polyhedron_window.h"
#include "view/dc_figure_painter.h"

namespace {

using bench::Target;
using kernel::Point2;
using kernel::Point3;
using kernel::Real;

constexpr int kEach = 100;
// Arcs the elements draw in a line pass: a sphere's silhouette, a cylinder's two circles, a
// circle.
constexpr int kArcs = kEach * (1 + 2 + 1);
constexpr int kArcPoints = 101;

// The elements on a shell around the polyhedron (which reaches about 4.7 from its centre): element
// k at a point of a spiral on the sphere of radius 7.
Point3 SpiralPoint(int k, int n) {
  const Real z = 1 - (2 * k + 1) / static_cast<Real>(n);
  const Real across = std::sqrt(1 - z * z);
  const Real turn = k * kernel::Pi * (3 - std::sqrt(Real{5}));
  return 7 * Point3{across * std::cos(turn), across * std::sin(turn), z};
}

solidview::TGeom3Win* CurvedElementsWindow() {
  solidview::TGeom3Win* w = bench::PolyhedronWindow();
  engine::FigureTables& t = w->tables();
  engine::SolidTables& s = w->solid();
  const auto addPoint = [&](const Point3& p) {
    const int i = ++t.last_point;
    t.xyz[static_cast<std::size_t>(i)] = p;
    t.exists[static_cast<std::size_t>(i)] = 1;
    t.attrs[static_cast<std::size_t>(i)].tag = 2;
    return static_cast<std::int16_t>(i);
  };
  const auto addSurface = [&](int kind, std::int16_t a, std::int16_t b, Real p1, Real p2, Real p3, Real p4) {
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
    kernel::InitSurfaceRecord(r, static_cast<std::int16_t>(kind), a, b, p1, p2, p3, p4, -1, -1);
    kernel::UpdateSurfaceFrame(r, t.xyz);
    r.colour = static_cast<std::uint16_t>(2 + s.last_surface % 12);
  };
  for (int k = 0; k < 3 * kEach; ++k) {
    const Point3 at = SpiralPoint(k, 3 * kEach);
    const std::int16_t a = addPoint(at);
    const std::int16_t b = addPoint(at + Point3{0, 0, 0.6L});
    switch (k % 3) {
      case 0: addSurface(kernel::kSurfaceSphere, a, b, 0.35L, -1, 0, 0); break;
      case 1: addSurface(kernel::kSurfaceCylinder, a, b, 0.25L, 0.25L, 0.6L, kernel::HugeReal * 2); break;
      default: addSurface(kernel::kSurfaceCircle, a, b, 0.3L, 1, 0, 0); break;
    }
  }
  w->Update(false);
  return w;
}

void TurnObserver(solidview::TGeom3Win& w) {
  const Real step = kernel::Pi / 36;
  const Point3 d = w.observer - w.viewCentre;
  w.observer = w.viewCentre + Point3{d.x * std::cos(step) - d.y * std::sin(step),
                                     d.x * std::sin(step) + d.y * std::cos(step), d.z};
  w.ComputeViewFromObserver();
  w.UpdateProjection(-1);
}

// The floor: the faces in index order and the element's arcs, projected and drawn plainly.
void BM_CurvedElementsFloor(benchmark::State& state) {
  solidview::TGeom3Win* w = CurvedElementsWindow();
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  std::vector<Point2> points(kArcPoints);
  const engine::FigureTables& t = w->tables();
  const engine::SolidTables& s = w->solid();
  for (auto _ : state) {
    TurnObserver(*w);
    w->DrawAllFaces();
    for (int face = 0; face <= s.last_face; ++face) w->DrawFace(painter, face);
    for (int arc = 0; arc < kArcs; ++arc) {
      const kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(arc % (s.last_surface + 1))];
      const Point3& c = t.xyz[static_cast<std::size_t>(r.points[0])];
      for (int i = 0; i < kArcPoints; ++i) {
        const Real a = 2 * kernel::Pi * i / (kArcPoints - 1);
        points[static_cast<std::size_t>(i)] = w->ProjectToView(c + (0.3L * std::cos(a)) * r.u + (0.3L * std::sin(a)) * r.v);
      }
      painter.Polyline(points);
    }
    benchmark::ClobberMemory();
  }
  w->Destroy();
}
BENCHMARK(BM_CurvedElementsFloor)->Unit(benchmark::kMillisecond);

// Argument: the display mode (0 Painted, 1 Dot hidden lines).
void BM_TurnAndRepaintCurvedElements(benchmark::State& state) {
  solidview::TGeom3Win* w = CurvedElementsWindow();
  w->display.displayMode = static_cast<std::uint16_t>(state.range(0));
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  for (auto _ : state) {
    TurnObserver(*w);
    w->PaintFigure(painter);
    benchmark::ClobberMemory();
  }
  state.counters["surfaces"] = w->solid().last_surface + 1;
  state.counters["faces"] = w->solid().last_face + 1;
  w->Destroy();
}
BENCHMARK(BM_TurnAndRepaintCurvedElements)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
