// The ray-traced picture at 800 x 600 (480 000 rays): the truncated icosidodecahedron (62 faces)
// with a sphere and a cylinder beside it, and a scene of 1000 faces (a folded sheet of 40 x 25
// squares) with the same two elements. The floor is the same 480 000 rays cast in a bare loop:
// the pixel taken to its ray and one plane met per pixel, the result written into the picture.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kernel/central_projection.h"
#include "kernel/constants.h"
#include "kernel/face_surface_records.h"
#include "kernel/surface_frames.h"
#include "kernel/vector3.h"
#include "polyhedron_window.h"
#include "solidview/ray_caster.h"
#include "view/dc_figure_painter.h"

namespace {

using bench::Target;
using kernel::Point3;
using kernel::Real;

// A sphere and a cylinder beside the model, which reaches about `reach` from the origin.
void AddSphereAndCylinder(solidview::TGeom3Win& w, Real reach) {
  engine::FigureTables& t = w.tables();
  engine::SolidTables& s = w.solid();
  const auto addPoint = [&](const Point3& p) {
    const int i = ++t.last_point;
    t.xyz[static_cast<std::size_t>(i)] = p;
    t.exists[static_cast<std::size_t>(i)] = 1;
    t.attrs[static_cast<std::size_t>(i)].tag = 2;
    return static_cast<std::int16_t>(i);
  };
  const auto addSurface = [&](int kind, const Point3& a, const Point3& b, Real p1, Real p2, Real p3, Real p4) {
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
    kernel::InitSurfaceRecord(r, static_cast<std::int16_t>(kind), addPoint(a), addPoint(b), p1, p2, p3, p4, -1, -1);
    kernel::UpdateSurfaceFrame(r, t.xyz);
    r.colour = static_cast<std::uint16_t>(14 + s.last_surface);
  };
  const Real r = reach / 3;
  addSurface(kernel::kSurfaceSphere, {0, reach + r, 0}, {0, reach + r, r}, r, -1, 0, 0);
  addSurface(kernel::kSurfaceCylinder, {0, -reach - r, -reach / 2}, {0, -reach - r, reach / 2}, r / 2, r / 2, reach,
             kernel::HugeReal * 2);
  w.display.displayMode = solidview::kRayTraced;
  w.Update(false);
}

solidview::TGeom3Win* PolyhedronScene() {
  solidview::TGeom3Win* w = bench::PolyhedronWindow();
  AddSphereAndCylinder(*w, 4.7L);
  return w;
}

// 40 x 25 squares of a sheet folded like a wave, 1000 faces.
solidview::TGeom3Win* ThousandFaceScene() {
  constexpr int kColumns = 40, kRows = 25;
  std::vector<Point3> points;
  for (int j = 0; j <= kRows; ++j) {
    for (int i = 0; i <= kColumns; ++i) {
      const Real x = -4 + 8 * static_cast<Real>(i) / kColumns;
      const Real z = -2.5L + 5 * static_cast<Real>(j) / kRows;
      points.push_back({0.6L * std::sin(1.3L * x), x, z});
    }
  }
  std::vector<std::vector<std::uint16_t>> faces;
  for (int j = 0; j < kRows; ++j) {
    for (int i = 0; i < kColumns; ++i) {
      const auto at = [&](int a, int b) { return static_cast<std::uint16_t>(b * (kColumns + 1) + a); };
      faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  solidview::TGeom3Win* w = bench::SolidWindow(points, faces);
  AddSphereAndCylinder(*w, 4.7L);
  return w;
}

// The floor: every pixel to its ray and one plane met, the result written into the picture.
void BM_RayTracedFloor(benchmark::State& state) {
  solidview::TGeom3Win* w = PolyhedronScene();
  w->DrawAllFaces();
  const solidview::RayScene scene = w->CurrentRayScene();
  const kernel::PlaneRecord plane = scene.planes[0];
  std::vector<solidview::RayResult> picture(static_cast<std::size_t>(bench::kWidth) * bench::kHeight);
  for (auto _ : state) {
    std::size_t k = 0;
    for (int i = 0; i < bench::kWidth; ++i) {
      for (int j = 0; j < bench::kHeight; ++j) {
        const Point3 d = solidview::PixelRay(scene, i, j).direction;
        const Real s = plane.a * d.x + plane.b * d.y + plane.c * d.z;
        const Real t = -kernel::PlaneValue3(plane, scene.frame.observer) / s;
        picture[k++] = {static_cast<std::int16_t>(t > 0), static_cast<std::int16_t>(50 + std::fabs(s))};
      }
    }
    benchmark::DoNotOptimize(picture.data());
    benchmark::ClobberMemory();
  }
  w->Destroy();
}
BENCHMARK(BM_RayTracedFloor)->Unit(benchmark::kMillisecond);

// Argument: 0 the polyhedron scene, 1 the 1000-face scene. The figure level painted in the
// Ray-traced mode on an off-screen bitmap: the rays, the picture put on the bitmap, and the
// outlines and curves the mode draws over it.
void BM_RayTracedPicture(benchmark::State& state) {
  solidview::TGeom3Win* w = state.range(0) == 0 ? PolyhedronScene() : ThousandFaceScene();
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  for (auto _ : state) {
    w->PaintFigure(painter);
    benchmark::ClobberMemory();
  }
  state.counters["faces"] = w->solid().last_face + 1;
  state.counters["surfaces"] = w->solid().last_surface + 1;
  w->Destroy();
}
BENCHMARK(BM_RayTracedPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
