// Building every solid of the polyhedral library in turn, each as a new step of edge 1 in an empty
// model, as the dialog's build does; against a floor that writes the same points and faces into the
// tables directly. The counters name the slowest solid and its mean build time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "space_expression_context.h"
#include "engine/expr_compiler.h"
#include "engine/step_engine.h"
#include "kernel/number_text.h"
#include "solid/library_polyhedron.h"
#include "solid/library_solid_tables.h"
#include "solid/model_tables.h"

namespace {

// Routes library-polyhedron steps to solid::LibraryPolyhedronStep with this bench's model and one
// fixed view; every other step kind is left to the StepExecutors base.
class BuildBenchExecutors : public engine::StepExecutors {
 public:
  explicit BuildBenchExecutors(solid::ModelTables& model) : model_(model) {}
  // Passes on the engine these executors are attached to, and returns whatever
  // LibraryPolyhedronStep returns.
  int DoLibraryPolyhedron(int code, std::string* out) override {
    return solid::LibraryPolyhedronStep(*engine(), model_, code, view_, out);
  }

 private:
  solid::ModelTables& model_;
  // The same view values go to every build, so the solids differ only by their code.
  solid::NewSolidView view_{{-1, -1, -1}, {1, 1, 1}, {0, 0, 0}, {250, 320, 180}};
};

// Answers an empty string for every word id.
std::string NoBuildWord(int /*id*/) {
  return {};
}

struct LibraryModel {
  LibraryModel() {
    engine.LoadWords(&NoBuildWord);
    engine.SetExecutors(&executors);
    engine.compiler = &compiler;
    engine.solid.Allocate();
    model.Allocate();
    // Scans the codes 1000 to 1128 and skips those with no solid, so solids stays in code order.
    for (int code = 1000; code <= 1128; ++code) {
      if (const solid::LibrarySolid* s = solid::FindLibrarySolid(code)) solids.push_back(s);
    }
  }

  // Clears the history, the tables and the step ends, so the next step starts from an empty model.
  void Empty() {
    engine.history.ClearHistory();
    engine.tables.ResetForReplay();
    engine.RestoreEnds({});
  }

  void Build(const solid::LibrarySolid& s) {
    // Emptying first means each solid is timed alone, never on top of the one built before.
    Empty();
    kernel::ConstructionRecord& step = engine.history.BeginStep(s.stepKind);
    step.operands[1] = solid::kNewFormatMarker;
    step.flag = s.code == 1125 ? 1 : 0;  // kind 597 builds the small icosihemidodecahedron with it
    step.text[0] = "1";
    engine.ExecuteNewStep(nullptr);
  }

  bench::SpaceExpressionContext context;
  engine::ExpressionCompiler compiler{context};
  engine::StepEngine engine;
  solid::ModelTables model;
  BuildBenchExecutors executors{model};
  std::vector<const solid::LibrarySolid*> solids;
};

// Built on first use and shared by both benchmarks, so the build and the floor use the same engine
// and solid list.
LibraryModel& Model() {
  static LibraryModel model;
  return model;
}

void BM_BuildEveryLibrarySolid(benchmark::State& state) {
  LibraryModel& m = Model();
  // One running total per solid, indexed like solids and summed over all iterations.
  std::vector<double> seconds(m.solids.size(), 0.0);
  for (auto _ : state) {
    for (std::size_t k = 0; k < m.solids.size(); ++k) {
      const auto start = std::chrono::steady_clock::now();
      m.Build(*m.solids[k]);
      seconds[k] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      benchmark::DoNotOptimize(m.engine.tables.xyz.data());
    }
    benchmark::ClobberMemory();
  }
  // Keeps the first index with the largest total, so a tie goes to the lower code.
  std::size_t slowest = 0;
  for (std::size_t k = 1; k < seconds.size(); ++k) {
    if (seconds[k] > seconds[slowest]) slowest = k;
  }
  state.counters["solids"] = static_cast<double>(m.solids.size());
  if (!m.solids.empty()) {
    state.counters["slowest_code"] = m.solids[slowest]->code;
    // The total divided by the iterations, in microseconds: 0.5 s over 1000 iterations gives 500.
    state.counters["slowest_us"] = 1e6 * seconds[slowest] / static_cast<double>(state.iterations());
  }
}
BENCHMARK(BM_BuildEveryLibrarySolid)->Unit(benchmark::kMicrosecond);

// The floor: every solid's scaled points and faces written into emptied tables directly.
void BM_FloorWriteEveryLibrarySolid(benchmark::State& state) {
  LibraryModel& m = Model();
  struct Written {
    std::vector<kernel::Point3> points;
    std::vector<kernel::FaceRecord> faces;
  };
  // Each solid is built once, outside the timed loop, and its points and faces are copied as the
  // build left them.
  std::vector<Written> written;
  for (const solid::LibrarySolid* s : m.solids) {
    m.Build(*s);
    written.push_back(
        {{m.engine.tables.xyz.begin(), m.engine.tables.xyz.begin() + m.engine.tables.last_point + 1},
         {m.engine.solid.faces.begin(), m.engine.solid.faces.begin() + m.engine.solid.last_face + 1}});
  }
  engine::FigureTables& t = m.engine.tables;
  for (auto _ : state) {
    for (const Written& w : written) {
      // The floor empties the model too, so it pays the same reset that Build pays.
      m.Empty();
      for (std::size_t i = 0; i < w.points.size(); ++i) {
        t.xyz[i] = w.points[i];
        t.exists[i] = 1;
      }
      t.last_point = static_cast<std::int16_t>(w.points.size() - 1);
      for (std::size_t k = 0; k < w.faces.size(); ++k) {
        // Rebuilds each face from its vertex list and restores the colour it was built with.
        kernel::InitFaceListFrom(m.engine.solid.faces[k], w.faces[k].count, w.faces[k].vertices);
        kernel::ResetFaceStyle(m.engine.solid.faces[k], w.faces[k].colour);
      }
      m.engine.solid.last_face = static_cast<std::int16_t>(w.faces.size() - 1);
      benchmark::DoNotOptimize(t.xyz.data());
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorWriteEveryLibrarySolid)->Unit(benchmark::kMicrosecond);

}  // namespace
