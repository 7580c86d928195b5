// Building the 92 solids of the library's catalogue (J01 to J92) one after the other, each as a
// new step in an empty model; against a floor that writes the same points and faces into an empty
// model directly. One solid at a time as well, to find the slowest.

#include <benchmark/benchmark.h>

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

using kernel::Point3;

constexpr int kFirstCode = 1022;
constexpr int kSolids = 92;

class CatalogueExecutors : public engine::StepExecutors {
 public:
  explicit CatalogueExecutors(solid::ModelTables& model) : model_(model) {}
  int DoLibraryPolyhedron(int code, std::string* out) override {
    return solid::LibraryPolyhedronStep(*engine(), model_, code, view_, out);
  }

 private:
  solid::ModelTables& model_;
  solid::NewSolidView view_{{-1, -1, -1}, {1, 1, 1}, {0, 0, 0}, {250, 320, 180}};
};

std::string NoWord(int /*id*/) { return {}; }

// What a built solid leaves in the model, for the floor to write again.
struct BuiltSolid {
  std::vector<Point3> points;
  std::vector<kernel::FaceRecord> faces;
};

struct CatalogueModel {
  CatalogueModel() {
    engine.LoadWords(&NoWord);
    engine.SetExecutors(&executors);
    engine.compiler = &compiler;
    engine.solid.Allocate();
    model.Allocate();
    for (int code = kFirstCode; code < kFirstCode + kSolids; ++code) {
      Build(code);
      built.push_back({{engine.tables.xyz.begin(), engine.tables.xyz.begin() + engine.tables.last_point + 1},
                       {engine.solid.faces.begin(), engine.solid.faces.begin() + engine.solid.last_face + 1}});
    }
  }

  void Empty() {
    engine.history.ClearHistory();
    engine.tables.ResetForReplay();
    engine.RestoreEnds({});
  }

  // The solid as the library dialog builds it: a new step of its kind with edge "1".
  void Build(int code) {
    Empty();
    kernel::ConstructionRecord& step =
        engine.history.BeginStep(static_cast<kernel::StepKind>(solid::FindLibrarySolid(code)->stepKind));
    step.operands[1] = solid::kNewFormatMarker;
    step.text[0] = "1";
    engine.ExecuteNewStep(nullptr);
  }

  // The floor: the same points and faces written into an empty model.
  void Write(const BuiltSolid& s) {
    Empty();
    engine::FigureTables& t = engine.tables;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      t.xyz[i] = s.points[i];
      t.exists[i] = 1;
    }
    t.last_point = static_cast<std::int16_t>(s.points.size() - 1);
    for (std::size_t k = 0; k < s.faces.size(); ++k) {
      kernel::InitFaceListFrom(engine.solid.faces[k], s.faces[k].count, s.faces[k].vertices);
      kernel::ResetFaceStyle(engine.solid.faces[k], s.faces[k].colour);
    }
    engine.solid.last_face = static_cast<std::int16_t>(s.faces.size() - 1);
  }

  bench::SpaceExpressionContext context;
  engine::ExpressionCompiler compiler{context};
  engine::StepEngine engine;
  solid::ModelTables model;
  CatalogueExecutors executors{model};
  std::vector<BuiltSolid> built;
};

CatalogueModel& Model() {
  static CatalogueModel m;
  return m;
}

void BM_BuildAllCatalogueSolids(benchmark::State& state) {
  CatalogueModel& m = Model();
  for (auto _ : state) {
    for (int code = kFirstCode; code < kFirstCode + kSolids; ++code) m.Build(code);
    benchmark::DoNotOptimize(m.engine.tables.xyz.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BuildAllCatalogueSolids)->Unit(benchmark::kMicrosecond);

void BM_FloorWriteAllCatalogueSolids(benchmark::State& state) {
  CatalogueModel& m = Model();
  for (auto _ : state) {
    for (const BuiltSolid& s : m.built) m.Write(s);
    benchmark::DoNotOptimize(m.engine.tables.xyz.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorWriteAllCatalogueSolids)->Unit(benchmark::kMicrosecond);

// One solid by its number J.
void BM_BuildCatalogueSolid(benchmark::State& state) {
  CatalogueModel& m = Model();
  const int code = kFirstCode - 1 + static_cast<int>(state.range(0));
  for (auto _ : state) {
    m.Build(code);
    benchmark::DoNotOptimize(m.engine.tables.xyz.data());
    benchmark::ClobberMemory();
  }
  state.counters["points"] = m.engine.tables.last_point + 1;
  state.counters["faces"] = m.engine.solid.last_face + 1;
}
BENCHMARK(BM_BuildCatalogueSolid)->DenseRange(1, kSolids)->Unit(benchmark::kMicrosecond);

}  // namespace
