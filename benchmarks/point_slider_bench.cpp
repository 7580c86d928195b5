// One step of the coordinate slider on a figure in space: a solid of the polyhedral library with
// 200 further steps built on it (points in the frame of its vertices, feet on its lines and
// planes, a sphere through a vertex, its section by a plane), one vertex moved by a slider step
// (the whole solid with it), the steps that depend on it run again and the figure level painted
// at 800 x 600, in the Painted and in the Dot hidden lines mode. Beside it: the move and replay
// alone, and the floor, the same results written straight into the tables.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "polyhedron_window.h"
#include "view/dc_figure_painter.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kLibraryKind = 330;
constexpr int kFurtherSteps = 200;
constexpr int kSection = 448;
// The slider's step: a hundredth of the unit.
const Real kSliderStep = static_cast<Real>(0.01);

// The figure in a window of 800 x 600; its first point is a vertex of the solid.
solidview::TGeom3Win* SliderFigure() {
  solidview::TGeom3Win* w = bench::FreshSolidWindow("slider.kv3");
  w->BuildLibraryPolyhedron(kLibraryKind, "2", -1, false, -1);
  const int vertices = w->tables().last_point + 1;
  std::string solidPoints;
  w->tables().PointNameRange(solidPoints);
  std::mt19937 random(87);
  std::vector<int> pool(static_cast<std::size_t>(vertices));
  for (int i = 0; i < vertices; ++i) pool[static_cast<std::size_t>(i)] = i;
  const auto any = [&] { return pool[random() % pool.size()]; };
  const auto vertex = [&] { return static_cast<int>(random() % static_cast<unsigned>(vertices)); };
  int made = 0;
  // A step refused (coincident or collinear points) is drawn again, a bounded number of times.
  for (int tries = 0; made < kFurtherSteps && tries < 20 * kFurtherSteps; ++tries) {
    int code = 0;
    switch (made % 10) {
      case 0:
      case 1:
      case 2:
        code = bench::RunStep(*w, 401, {1, any(), any()}, {"0.3"});
        break;
      case 3:
      case 4:
        code = bench::RunStep(*w, 401, {2, vertex(), vertex(), vertex()}, {"0.25", "0.5"});
        break;
      case 5:
      case 6:
        code = bench::RunStep(*w, 402, {vertex(), vertex(), any(), kernel::kNoOperand});
        break;
      case 7:
      case 8:
        code = bench::RunStep(*w, 403, {vertex(), vertex(), vertex(), any(), kernel::kNoOperand});
        break;
      case 9:
        code = made == 9 ? bench::RunStep(*w, 361, {pool.back(), vertex(), 0})
                         : bench::RunStep(*w, 401, {3, vertex(), vertex(), vertex(), vertex()}, {"0.2", "0.2", "0.2"});
        break;
    }
    if (code > 0) continue;
    pool.push_back(w->tables().last_point);
    ++made;
  }
  kernel::ConstructionRecord& cut = w->history().BeginStep(kSection);
  cut.text[0] = "0.1,0.2,1,0.05,";
  cut.text[2] = solidPoints;
  cut.operands[38] = 3;
  w->RunNewStep();
  w->Update(false);
  return w;
}

// Moves the first vertex one slider step right or back, as the slider goes to and fro.
void SlideOnce(solidview::TGeom3Win& w, bool& right) {
  Point3 p = w.tables().xyz[0];
  p.x += right ? kSliderStep : -kSliderStep;
  right = !right;
  w.MovePointXYZ(0, p);
}

void Counters(benchmark::State& state, solidview::TGeom3Win& w) {
  state.counters["steps"] = static_cast<double>(w.history().steps.size());
  state.counters["points"] = w.tables().last_point + 1;
  state.counters["faces"] = w.solid().last_face + 1;
  state.counters["surfaces"] = w.solid().last_surface + 1;
}

// Argument: the display mode (0 Painted, 1 Dot hidden lines).
void BM_SliderStepAndRepaint(benchmark::State& state) {
  solidview::TGeom3Win* w = SliderFigure();
  w->display.displayMode = static_cast<std::uint16_t>(state.range(0));
  bench::Target target;
  view::DcFigurePainter painter(*target.dc, w->mapping, view::DcPaintRules{});
  bool right = true;
  for (auto _ : state) {
    SlideOnce(*w, right);
    w->PaintFigure(painter);
    benchmark::ClobberMemory();
  }
  Counters(state, *w);
  w->Destroy();
}
BENCHMARK(BM_SliderStepAndRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The move and the replay of what depends on it, no picture.
void BM_SliderStepReplayOnly(benchmark::State& state) {
  solidview::TGeom3Win* w = SliderFigure();
  bool right = true;
  for (auto _ : state) {
    SlideOnce(*w, right);
    benchmark::ClobberMemory();
  }
  Counters(state, *w);
  w->Destroy();
}
BENCHMARK(BM_SliderStepReplayOnly)->Unit(benchmark::kMillisecond);

// The whole replay the move ran before it knew the dependencies.
void BM_SliderStepWholeReplay(benchmark::State& state) {
  solidview::TGeom3Win* w = SliderFigure();
  for (auto _ : state) {
    w->ReplayConstruction(true);
    benchmark::ClobberMemory();
  }
  Counters(state, *w);
  w->Destroy();
}
BENCHMARK(BM_SliderStepWholeReplay)->Unit(benchmark::kMillisecond);

// The floor: the results of the same steps (points, faces, face planes, curved elements) written
// straight into the tables.
void BM_SliderTablesFloor(benchmark::State& state) {
  solidview::TGeom3Win* w = SliderFigure();
  engine::FigureTables& t = w->tables();
  engine::SolidTables& s = w->solid();
  const auto points = static_cast<std::size_t>(t.last_point + 1);
  const auto faces = static_cast<std::size_t>(s.last_face + 1);
  const auto surfaces = static_cast<std::size_t>(s.last_surface + 1);
  const std::vector<Point3> xyz(t.xyz.begin(), t.xyz.begin() + points);
  const std::vector<kernel::FaceRecord> faceRecords(s.faces.begin(), s.faces.begin() + faces);
  const std::vector<kernel::PlaneRecord> planes(w->modelTables.face_planes.begin(),
                                                w->modelTables.face_planes.begin() + faces);
  const std::vector<kernel::SurfaceRecord> surfaceRecords(s.surfaces.begin(), s.surfaces.begin() + surfaces);
  for (auto _ : state) {
    std::copy(xyz.begin(), xyz.end(), t.xyz.begin());
    std::copy(faceRecords.begin(), faceRecords.end(), s.faces.begin());
    std::copy(planes.begin(), planes.end(), w->modelTables.face_planes.begin());
    std::copy(surfaceRecords.begin(), surfaceRecords.end(), s.surfaces.begin());
    benchmark::ClobberMemory();
  }
  Counters(state, *w);
  w->Destroy();
}
BENCHMARK(BM_SliderTablesFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
