// Cutting a solid of 1024 faces (a globe of 32 meridians and 32 zones: quadrilaterals between
// triangles at the poles) by a plane through its middle, the whole pass with its reserved points,
// split faces and crossing points; against a floor that restores the model and builds its edge
// list, the least any section does. Each round starts from the uncut globe.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/step_engine.h"
#include "kernel/real.h"
#include "solid/edge_list.h"
#include "solid/model_projection.h"
#include "solid/model_tables.h"
#include "solid/plane_section.h"

namespace {

constexpr int kMeridians = 32;
constexpr int kZones = 32;

struct Globe {
  Globe() {
    engine.dimension = 3;
    engine.solid.Allocate();
    model.Allocate();
    engine::FigureTables& t = engine.tables;
    const auto point = [&](const kernel::Point3& p) {
      engine.AddPoint3D(p, 1, -1);
      return static_cast<std::uint16_t>(t.last_point);
    };
    const std::uint16_t south = point({0, 0, -1});
    std::vector<std::vector<std::uint16_t>> rings;
    for (int z = 1; z < kZones; ++z) {
      const kernel::Real polar = kernel::Pi * z / kZones;
      std::vector<std::uint16_t> ring;
      for (int m = 0; m < kMeridians; ++m) {
        const kernel::Real a = kernel::TwoPi * m / kMeridians;
        ring.push_back(point({std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a), -std::cos(polar)}));
      }
      rings.push_back(ring);
    }
    const std::uint16_t north = point({0, 0, 1});
    const auto face = [&](std::vector<std::uint16_t> v) {
      engine::SolidTables& s = engine.solid;
      kernel::InitFaceListFrom(s.faces[static_cast<std::size_t>(++s.last_face)], static_cast<int>(v.size()), v);
      solid::FacePlane(t, s, model, s.last_face);
    };
    for (int m = 0; m < kMeridians; ++m) {
      const int n = (m + 1) % kMeridians;
      face({south, rings.front()[n], rings.front()[m]});
      for (std::size_t z = 0; z + 1 < rings.size(); ++z) face({rings[z][m], rings[z][n], rings[z + 1][n], rings[z + 1][m]});
      face({north, rings.back()[m], rings.back()[n]});
    }
    for (int i = 0; i <= t.last_point; ++i) t.selected[i] = 1;
    lastPoint = t.last_point;
    faces.assign(engine.solid.faces.begin(), engine.solid.faces.begin() + engine.solid.last_face + 1);
    model.cutting_plane = {0, 0, 1, 0.01L};
  }

  void Restore() {
    engine.AdjustTables(lastPoint - engine.tables.last_point, 0, 0);
    std::copy(faces.begin(), faces.end(), engine.solid.faces.begin());
    engine.solid.last_face = static_cast<std::int16_t>(faces.size() - 1);
  }

  engine::StepEngine engine;
  solid::ModelTables model;
  int lastPoint = -1;
  std::vector<kernel::FaceRecord> faces;
};

void BM_CutGlobeThroughItsMiddle(benchmark::State& state) {
  Globe globe;
  int result = 0;
  for (auto _ : state) {
    globe.Restore();
    result = solid::PlaneSection(globe.engine, globe.model).Run(false, 3, 0);
    benchmark::DoNotOptimize(globe.engine.solid.faces.data());
  }
  state.counters["faces_before"] = static_cast<double>(globe.faces.size());
  state.counters["faces_after"] = globe.engine.solid.last_face + 1;
  state.counters["result"] = result;
}
BENCHMARK(BM_CutGlobeThroughItsMiddle)->Unit(benchmark::kMicrosecond);

// The floor: the globe restored and its edge list built.
void BM_FloorRestoreAndListEdges(benchmark::State& state) {
  Globe globe;
  solid::EdgeListScratch scratch;
  for (auto _ : state) {
    globe.Restore();
    benchmark::DoNotOptimize(solid::BuildEdgeList(globe.engine.solid, globe.model, scratch));
  }
}
BENCHMARK(BM_FloorRestoreAndListEdges)->Unit(benchmark::kMicrosecond);

}  // namespace
