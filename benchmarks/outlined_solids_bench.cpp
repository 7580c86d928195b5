// Large solids in the Painted mode with outlines on an 800 x 600 off-screen bitmap, from 250 to
// 1500 faces: the pyramid of cubes of 7, 10, 14 and 17 layers (246 to 1446 faces), built by its
// command, and triangular prisms on two grids crossing each other (50 to 300 prisms, 250 to 1500
// faces). Each run turns the observer by one step and paints the figure level again. The floor,
// measured in the same run, is the same faces filled in index order in the view as it stands. The
// counters, in the thread's CPU time: "ms" a turn and repaint, "x_floor" that against the floor,
// and "ns_flogf" the time per face and binary logarithm of the faces, which stays level while the
// cost grows as faces x log(faces).
//
// Beside them, a knot: two rows of 100 triangular prisms (1000 faces), each prism centred on a
// point in the frame of the free points, built by the commands' steps and seen end-on, so that
// the rows pile up in a small part of the window and every face covers the same few cells of the
// occluder grid. Its observer turns one step and back, so the knot stays; or its first point is
// moved by a slider step and back, and the figure runs again, as a drag does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "kernel/observer_moves.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "polyhedron_window.h"
#include "view/dc_figure_painter.h"

namespace {

using bench::Target;
using kernel::Point3;
using kernel::Real;

// The CPU time of this thread, which other programs on the same core do not add to.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

constexpr int kPyramidOfCubes = 659;

// The pyramid of cubes of the given layers, built as the user builds it in a window cleared of its
// first figure; the view fitted to it.
solidview::TGeom3Win* PyramidOfCubesWindow(int layers) {
  solidview::TGeom3Win* w = bench::SolidWindow({{0, 0, 0}}, {});
  w->ClearFigure();
  platform::ScriptedResponder script;
  script.FillAndPress("CUBEPYR", {{211, std::to_string(layers)}}, platform::IDOK);
  w->DispatchCommand(kPyramidOfCubes);
  return w;
}

// Two grids of triangular prisms, `each` prisms in rows of `across`: the first lying along x, the
// second along y, a little higher and shifted by half a step, so that its prisms cross those of
// the first and pass through them.
solidview::TGeom3Win* PrismGridsWindow(int each, int across) {
  std::vector<Point3> points;
  std::vector<std::vector<std::uint16_t>> faces;
  const auto prism = [&](const Point3& at, bool alongX) {
    const auto first = static_cast<std::uint16_t>(points.size());
    const Point3 length = alongX ? Point3{1.6L, 0, 0} : Point3{0, 1.6L, 0};
    const Point3 side = alongX ? Point3{0, 0.8L, 0} : Point3{0.8L, 0, 0};
    const std::array<Point3, 3> end{at, at + side, at + 0.5L * side + Point3{0, 0, 0.7L}};
    for (const Point3& p : end) points.push_back(p);
    for (const Point3& p : end) points.push_back(p + length);
    const auto v = [&](int k) { return static_cast<std::uint16_t>(first + k); };
    faces.push_back({v(0), v(2), v(1)});
    faces.push_back({v(3), v(4), v(5)});
    faces.push_back({v(0), v(1), v(4), v(3)});
    faces.push_back({v(1), v(2), v(5), v(4)});
    faces.push_back({v(2), v(0), v(3), v(5)});
  };
  for (int grid = 0; grid < 2; ++grid) {
    for (int k = 0; k < each; ++k) {
      const Real x = 2 * static_cast<Real>(k % across) + (grid == 0 ? 0 : 0.5L);
      const Real y = 2 * static_cast<Real>(k / across) + (grid == 0 ? 0 : 0.5L);
      prism({x, y, grid == 0 ? 0 : 0.3L}, grid == 0);
    }
  }
  return bench::SolidWindow(points, faces);
}

constexpr int kPointXYZKind = 422;
constexpr int kPointInFrameKind = 401;
constexpr int kPrismKind = 303;
constexpr int kKnotRow = 100;

// The free points A, B and C; the prisms of the first row centred on A + k (B - A), those of the
// second on A + k (B - A) + (C - A), k from 0 to 99: upright prisms of edge and height 1, 1.5
// apart along z, the rows 1.2 apart. The observer looks down along the rows from above, a little
// aside, and the view is 120 units wide: the rows fill some 40 by 30 pixels.
solidview::TGeom3Win* PrismKnotWindow() {
  solidview::TGeom3Win* w = bench::FreshSolidWindow("knot.kv3");
  w->ClearFigure();
  const int a = w->tables().last_point + 1;
  const std::array<std::array<const char*, 3>, 3> frame{{{"0", "0", "0"}, {"0", "0", "1.5"}, {"1.2", "0", "0"}}};
  for (const auto& xyz : frame) {
    if (bench::RunStep(*w, kPointXYZKind, {1}, {xyz[0], xyz[1], xyz[2]}) > 0) return nullptr;
  }
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < kKnotRow; ++k) {
      const int code = row == 0 ? bench::RunStep(*w, kPointInFrameKind, {1, a, a + 1}, {std::to_string(k)})
                                : bench::RunStep(*w, kPointInFrameKind, {2, a, a + 1, a + 2}, {std::to_string(k), "1"});
      if (code > 0) return nullptr;
      const int centre = w->tables().last_point;
      if (bench::RunStep(*w, kPrismKind, {3, 0, centre, 2 + k % 12}, {"1", "1"}) > 0) return nullptr;
    }
  }
  w->Update(false);
  w->viewCentre = {0.6L, 0, 75};
  w->observer = {0.9L, 0.2L, 250};
  w->ComputeViewFromObserver();
  w->mapping.centre = {0, 0};
  w->mapping.halfWidth = 60;
  view::FitViewToClient(w->mapping);
  w->UpdateProjection(-1);
  return w;
}

// View > Rotate > Turn: the observer turned by the window's step, the view and the points' pixels
// with it.
void Turn(solidview::TGeom3Win& w) {
  w.observer = kernel::TurnObserver(w.observer, w.rotationStep);
  w.ComputeViewFromObserver();
  w.UpdateProjection(-1);
}

// The same faces filled in index order in the view as it stands: the best of a few runs.
double FillFloorSeconds(solidview::TGeom3Win& w, view::FigurePainter& painter) {
  w.DrawAllFaces();
  double best = 1e9;
  for (int run = 0; run < 20; ++run) {
    const double start = ThreadSeconds();
    for (int face = 0; face <= w.solid().last_face; ++face) w.DrawFace(painter, face);
    benchmark::ClobberMemory();
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

// Turns and repaints the figure in the Painted mode with outlines, against its floor; or, with a
// change given, makes that change before each repaint instead of a turn.
void TurnAndRepaint(benchmark::State& state, solidview::TGeom3Win* w,
                    const std::function<void(solidview::TGeom3Win&)>& change = Turn) {
  if (w == nullptr) {
    state.SkipWithError("the figure could not be built");
    return;
  }
  w->display.displayMode = solidview::kPainted;
  w->display.outlinesOn = 1;
  Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  const double floor = FillFloorSeconds(*w, painter);
  const double start = ThreadSeconds();
  for (auto _ : state) {
    change(*w);
    w->PaintFigure(painter);
    benchmark::ClobberMemory();
  }
  const double each =
      (ThreadSeconds() - start) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  const int faces = w->solid().last_face + 1;
  state.counters["faces"] = faces;
  state.counters["edges"] = w->modelTables.last_edge + 1;
  state.counters["ms"] = each * 1e3;
  state.counters["x_floor"] = each / floor;
  state.counters["ns_flogf"] = each * 1e9 / (faces * std::log2(static_cast<double>(std::max(faces, 2))));
  w->Destroy();
}

// Argument: the layers.
void BM_PyramidOfCubesOutlined(benchmark::State& state) {
  TurnAndRepaint(state, PyramidOfCubesWindow(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PyramidOfCubesOutlined)->Arg(7)->Arg(10)->Arg(14)->Arg(17)->Unit(benchmark::kMillisecond);

// Arguments: the prisms on each grid, and in a row.
void BM_PrismGridsOutlined(benchmark::State& state) {
  TurnAndRepaint(state, PrismGridsWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_PrismGridsOutlined)
    ->Args({25, 5})
    ->Args({50, 10})
    ->Args({100, 10})
    ->Args({150, 15})
    ->Unit(benchmark::kMillisecond);

// The knot turned one step and back.
void BM_PrismKnotTurn(benchmark::State& state) {
  bool back = false;
  TurnAndRepaint(state, PrismKnotWindow(), [&back](solidview::TGeom3Win& w) {
    w.observer = kernel::TurnObserver(w.observer, back ? -w.rotationStep : w.rotationStep);
    back = !back;
    w.ComputeViewFromObserver();
    w.UpdateProjection(-1);
  });
}
BENCHMARK(BM_PrismKnotTurn)->Unit(benchmark::kMillisecond);

// The knot's first free point moved a hundredth of a unit and back, the figure run again.
void BM_PrismKnotDrag(benchmark::State& state) {
  bool back = false;
  TurnAndRepaint(state, PrismKnotWindow(), [&back](solidview::TGeom3Win& w) {
    Point3 p = w.tables().xyz[0];
    p.x += back ? -0.01L : 0.01L;
    back = !back;
    w.MovePointXYZ(0, p);
  });
}
BENCHMARK(BM_PrismKnotDrag)->Unit(benchmark::kMillisecond);

}  // namespace
