// Cutting the largest solid of the polyhedral library by a plane through its middle as a step of
// the history, and the replay of the figure with the cut that every drag runs; against a floor
// that replays the solid alone. The counter "ms" is the mean time of the step and the replay.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "space_expression_context.h"
#include "engine/expr_compiler.h"
#include "engine/step_engine.h"
#include "kernel/number_text.h"
#include "solid/library_polyhedron.h"
#include "solid/library_solid_tables.h"
#include "solid/model_tables.h"
#include "solid/plane_cut_steps.h"

namespace {

constexpr int kSection = 448;

class CutBenchExecutors : public engine::StepExecutors {
 public:
  explicit CutBenchExecutors(solid::ModelTables& model) : model_(model) {}
  int DoLibraryPolyhedron(int code, std::string* out) override {
    return solid::LibraryPolyhedronStep(*engine(), model_, code, view_, out);
  }
  int DoSlice448(std::string* out) override { return solid::DoSliceByPlane(*engine(), model_, out); }

 private:
  solid::ModelTables& model_;
  solid::NewSolidView view_{{-1, -1, -1}, {1, 1, 1}, {0, 0, 0}, {250, 320, 180}};
};

std::string NoWord(int /*id*/) {
  return {};
}

const solid::LibrarySolid& LargestSolid() {
  static const solid::LibrarySolid* largest = [] {
    const solid::LibrarySolid* found = nullptr;
    for (int code = 1000; code <= 1128; ++code) {
      const solid::LibrarySolid* s = solid::FindLibrarySolid(code);
      if (s == nullptr || s->faceTable.size() < 2) continue;
      if (found == nullptr || s->faceTable[1] > found->faceTable[1]) found = s;
    }
    return found;
  }();
  return *largest;
}

struct CutFigure {
  CutFigure() {
    engine.LoadWords(&NoWord);
    engine.SetExecutors(&executors);
    engine.compiler = &compiler;
    engine.solid.Allocate();
    model.Allocate();
    kernel::ConstructionRecord& step = engine.history.BeginStep(LargestSolid().stepKind);
    step.operands[1] = solid::kNewFormatMarker;
    step.text[0] = "1";
    engine.ExecuteNewStep(nullptr);
    kernel::Real low = 0, high = 0;
    for (int i = 0; i <= engine.tables.last_point; ++i) {
      low = i == 0 ? engine.tables.xyz[i].z : std::min(low, engine.tables.xyz[i].z);
      high = i == 0 ? engine.tables.xyz[i].z : std::max(high, engine.tables.xyz[i].z);
    }
    equation = "0.1,0.2,1," + kernel::FormatLD((low + high) / 2 + 0.0123L, 12, 6) + ",";
    engine.tables.PointNameRange(list);
  }

  // The cut as a new step; its result.
  int Cut() {
    kernel::ConstructionRecord& step = engine.history.BeginStep(kSection);
    step.text[0] = equation;
    step.text[2] = list;
    step.operands[38] = 3;
    return engine.ExecuteNewStep(nullptr);
  }
  // The figure back to the solid alone.
  void Uncut() {
    engine.history.EraseStep(engine.history.steps.size() - 1);
    engine.ReplayConstruction(true);
  }

  bench::SpaceExpressionContext context;
  engine::ExpressionCompiler compiler{context};
  engine::StepEngine engine;
  solid::ModelTables model;
  CutBenchExecutors executors{model};
  std::string equation;
  std::string list;
};

void BM_LargestSolidCutStepAndReplay(benchmark::State& state) {
  CutFigure figure;
  double seconds = 0;
  int result = 0;
  int faces = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    result = figure.Cut();
    figure.engine.ReplayConstruction(true);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    faces = figure.engine.solid.last_face + 1;
    state.PauseTiming();
    if (result == 0) figure.Uncut();
    state.ResumeTiming();
  }
  state.counters["code"] = LargestSolid().code;
  state.counters["result"] = result;
  state.counters["faces_after"] = faces;
  state.counters["ms"] = 1e3 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LargestSolidCutStepAndReplay)->Unit(benchmark::kMillisecond);

// The floor: the replay of the solid alone.
void BM_LargestSolidReplayFloor(benchmark::State& state) {
  CutFigure figure;
  for (auto _ : state) {
    figure.engine.ReplayConstruction(true);
    benchmark::ClobberMemory();
  }
  state.counters["faces"] = figure.engine.solid.last_face + 1;
}
BENCHMARK(BM_LargestSolidReplayFloor)->Unit(benchmark::kMillisecond);

}  // namespace
