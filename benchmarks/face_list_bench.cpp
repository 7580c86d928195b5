// A table-text line of 1500 triangles ("1 2 3\4 5 6\...", a colour on every tenth) parsed and
// its faces appended with their planes, as a step of faces from the table runs at every replay;
// against the floor of reading every number of the same line once. The counter gives the faces.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/step_engine.h"
#include "engine/step_executors.h"
#include "solid/face_list_steps.h"
#include "solid/model_tables.h"

namespace {

constexpr int kFaces = 1500;

std::string TriangleLine() {
  std::string line;
  for (int f = 0; f < kFaces; ++f) {
    for (int k = 1; k <= 3; ++k) line += std::to_string(3 * f + k) + " ";
    if (f % 10 == 0) line += "#" + std::to_string(f % 60) + " ";
    line += "\\";
  }
  return line + "\r\n";
}

// The line number is a plain number here: the window's expression compiler is not needed.
struct LineNumberReader : engine::StepExecutors {
  int EvaluateText(std::string& text, kernel::Real& value) override {
    value = std::stod(text);
    return 0;
  }
};

struct TableFigure {
  TableFigure() {
    engine.SetExecutors(&reader);
    engine.dimension = 3;
    engine.solid.Allocate();
    model.Allocate();
    for (int i = 0; i < 3 * kFaces; ++i) {
      const double a = 0.01 * i;
      engine.AddPoint3D({std::cos(a), std::sin(a), 0.001L * i}, 1, -1);
    }
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(389));
    step.text[0] = "1";
    step.text[1] = "faces";
  }
  LineNumberReader reader;
  engine::StepEngine engine;
  solid::ModelTables model;
  std::string text = TriangleLine();
};

void BM_FacesOfATableLine(benchmark::State& state) {
  TableFigure figure;
  int result = 0;
  for (auto _ : state) {
    figure.engine.solid.last_face = -1;
    result = solid::DoFacesFromList(figure.engine, figure.model, figure.text, 1, nullptr);
    benchmark::DoNotOptimize(figure.engine.solid.faces.data());
  }
  state.counters["faces"] = figure.engine.solid.last_face + 1;
  state.counters["result"] = result;
}
BENCHMARK(BM_FacesOfATableLine)->Unit(benchmark::kMicrosecond);

// The floor: every number of the line read once into a list.
void BM_FloorReadEveryNumber(benchmark::State& state) {
  const std::string text = TriangleLine();
  std::vector<int> numbers;
  numbers.reserve(5000);
  for (auto _ : state) {
    numbers.clear();
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
      if (*p < '0' || *p > '9') {
        ++p;
        continue;
      }
      int v = 0;
      p = std::from_chars(p, end, v).ptr;
      numbers.push_back(v);
    }
    benchmark::DoNotOptimize(numbers.data());
  }
}
BENCHMARK(BM_FloorReadEveryNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
