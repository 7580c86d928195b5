// Rotating a selection of 7000 points with their faces as a step of the history, and the replay of
// the figure with the rotation that every drag runs; against a floor that replays the figure
// alone. The figure is a stack of 280 square layers of 5 x 5 points with the outlines of their
// two rings and side faces between every third pair of layers; the quarter turn about the stack's
// axis carries it onto itself, so every image merges with an existing point and every face image
// with an existing face (the figure could not hold 7000 new points beside its own). The counter
// "ms" is the mean time of the step and the replay.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "space_expression_context.h"
#include "engine/expr_compiler.h"
#include "engine/step_engine.h"
#include "kernel/number_text.h"
#include "solid/model_tables.h"
#include "solid/solid_step.h"
#include "solid/transform_steps.h"

namespace {

constexpr int kGridKind = 423;
constexpr int kRotateKind = 446;
constexpr int kSide = 5;
constexpr int kLayers = 280;
constexpr int kPerLayer = kSide * kSide;
constexpr int kGridPoints = kPerLayer * kLayers;
constexpr int kSideFaceEvery = 3;
constexpr int kGridFaces = 2 * kLayers + 4 * ((kLayers - 2) / kSideFaceEvery + 1);

std::uint16_t GridPoint(int x, int y, int layer) {
  return static_cast<std::uint16_t>(layer * kPerLayer + y * kSide + x);
}

class RotationBenchExecutors : public engine::StepExecutors {
 public:
  explicit RotationBenchExecutors(solid::ModelTables& model) : model_(model) {}
  // The stack of layers as one step.
  int DoVerticesTabled(std::string* /*out*/) override {
    int faces = 0;
    solid::SolidStep step(*engine(), model_, {kGridPoints, kGridFaces, 0});
    if (const int code = step.Begin()) return code;
    for (int layer = 0; layer < kLayers; ++layer) {
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
          step.AddPoint({kernel::Real(x), kernel::Real(y), kernel::Real(layer)}, 1);
      }
    }
    for (int layer = 0; layer < kLayers; ++layer) {
      for (int ring = 0; ring < 2; ++ring) {
        const int lo = ring;
        const int hi = kSide - 1 - ring;
        const std::array<std::uint16_t, 4> outline{GridPoint(lo, lo, layer), GridPoint(hi, lo, layer),
                                                   GridPoint(hi, hi, layer), GridPoint(lo, hi, layer)};
        faces += step.AddFace(outline, 2) >= 0 ? 1 : 0;
      }
      if (layer % kSideFaceEvery != 0 || layer + 1 >= kLayers) continue;
      const std::array<std::array<int, 4>, 4> sides{{{0, 0, kSide - 1, 0},
                                                     {kSide - 1, 0, kSide - 1, kSide - 1},
                                                     {kSide - 1, kSide - 1, 0, kSide - 1},
                                                     {0, kSide - 1, 0, 0}}};
      for (const auto& s : sides) {
        const std::array<std::uint16_t, 4> wall{GridPoint(s[0], s[1], layer), GridPoint(s[2], s[3], layer),
                                                GridPoint(s[2], s[3], layer + 1),
                                                GridPoint(s[0], s[1], layer + 1)};
        faces += step.AddFace(wall, 3) >= 0 ? 1 : 0;
      }
    }
    return faces > 0 ? 0 : engine::kMsgNoMoreRoom;
  }
  int DoRotate(std::string* out) override { return solid::DoRotate(*engine(), model_, out); }

 private:
  solid::ModelTables& model_;
};

std::string NoWord(int /*id*/) {
  return {};
}

struct StackFigure {
  StackFigure() {
    engine.LoadWords(&NoWord);
    engine.SetExecutors(&executors);
    engine.compiler = &compiler;
    engine.solid.Allocate();
    model.Allocate();
    engine.history.BeginStep(kGridKind);
    engine.ExecuteNewStep(nullptr);
    engine.tables.PointNameRange(list);
  }

  // The quarter turn about the axis through the centres of the first two layers; its result.
  int Rotate() {
    kernel::ConstructionRecord& step = engine.history.BeginStep(kRotateKind);
    step.operands[0] = 1;
    step.operands[1] = GridPoint(2, 2, 0);
    step.operands[2] = GridPoint(2, 2, 1);
    step.text[0] = "90";
    step.text[1] = list;
    return engine.ExecuteNewStep(nullptr);
  }
  // The figure back to the stack alone.
  void Unrotate() {
    engine.history.EraseStep(engine.history.steps.size() - 1);
    engine.ReplayConstruction(true);
  }

  bench::SpaceExpressionContext context;
  engine::ExpressionCompiler compiler{context};
  engine::StepEngine engine;
  solid::ModelTables model;
  RotationBenchExecutors executors{model};
  std::string list;
};

void BM_RotateSevenThousandPointsStepAndReplay(benchmark::State& state) {
  StackFigure figure;
  double seconds = 0;
  int result = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    result = figure.Rotate();
    figure.engine.ReplayConstruction(true);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (result == 0) figure.Unrotate();
    state.ResumeTiming();
  }
  int selected = 0;
  for (int i = 0; i <= figure.engine.tables.last_point; ++i) selected += figure.engine.tables.selected[i];
  state.counters["result"] = result;
  state.counters["selected"] = selected;
  state.counters["points"] = figure.engine.tables.last_point + 1;
  state.counters["faces"] = figure.engine.solid.last_face + 1;
  state.counters["ms"] = 1e3 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RotateSevenThousandPointsStepAndReplay)->Unit(benchmark::kMillisecond);

// The floor: the replay of the stack alone.
void BM_StackReplayFloor(benchmark::State& state) {
  StackFigure figure;
  for (auto _ : state) {
    figure.engine.ReplayConstruction(true);
    benchmark::ClobberMemory();
  }
  state.counters["points"] = figure.engine.tables.last_point + 1;
  state.counters["faces"] = figure.engine.solid.last_face + 1;
}
BENCHMARK(BM_StackReplayFloor)->Unit(benchmark::kMillisecond);

}  // namespace
