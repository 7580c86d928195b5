// A polyhedron pasted as text into an empty window in space: "KV3FACES", 1500 triangles over 1000
// points, then the 3000 coordinates. Timed: reading the text, every point and face made as a step
// of the history, the view following once, and a replay of the whole history. The floor writes the
// same points and faces straight into the tables and lets the view follow once. Counters give the
// points, faces and steps made.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_application.h"
#include "polyhedron_window.h"
#include "kernel/face_surface_records.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"

namespace {

constexpr int kPoints = 1000;
constexpr int kFaces = 1500;

// The vertices of face f, numbered from 1.
std::array<int, 3> Triangle(int f) { return {f % kPoints + 1, (f + 7) % kPoints + 1, (f + 31) % kPoints + 1}; }

kernel::Point3 Vertex(int i) {
  const double a = 0.05 * i;
  return {std::cos(a), std::sin(a), 0.002 * i};
}

std::string PolyhedronText() {
  std::string text = "KV3FACES";
  for (int f = 0; f < kFaces; ++f) {
    for (int v : Triangle(f)) text += std::to_string(v) + " ";
    text += "\\";
  }
  text += "\r\n";
  char number[64];
  for (int i = 0; i < kPoints; ++i) {
    const kernel::Point3 p = Vertex(i);
    std::snprintf(number, sizeof number, "%.6f %.6f %.6f\r\n", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    text += number;
  }
  return text;
}

solidview::TGeom3Win& Window() {
  static solidview::TGeom3Win* window = bench::FreshSolidWindow("bench.kv3");
  return *window;
}

void Counters(benchmark::State& state, solidview::TGeom3Win& w, int result) {
  state.counters["points"] = w.tables().last_point + 1;
  state.counters["faces"] = w.solid().last_face + 1;
  state.counters["steps"] = static_cast<double>(w.history().steps.size());
  state.counters["result"] = result;
}

void BM_PastePolyhedronAndReplay(benchmark::State& state) {
  solidview::TGeom3Win& w = Window();
  const std::string text = PolyhedronText();
  int result = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.ClearFigure();
    state.ResumeTiming();
    result = w.ImportPointsText(text);
    w.ReplayConstruction(true);
  }
  Counters(state, w, result);
}
BENCHMARK(BM_PastePolyhedronAndReplay)->Unit(benchmark::kMillisecond);

// The floor: the same points and faces written into the tables, the view following once.
void BM_FloorWriteTheTablesDirectly(benchmark::State& state) {
  solidview::TGeom3Win& w = Window();
  for (auto _ : state) {
    state.PauseTiming();
    w.ClearFigure();
    state.ResumeTiming();
    engine::FigureTables& t = w.tables();
    for (int i = 0; i < kPoints; ++i) {
      t.xyz[static_cast<std::size_t>(i)] = Vertex(i);
      t.exists[static_cast<std::size_t>(i)] = 1;
    }
    t.last_point = kPoints - 1;
    engine::SolidTables& s = w.solid();
    for (int f = 0; f < kFaces; ++f) {
      const std::array<int, 3> tri = Triangle(f);
      const std::array<std::uint16_t, 3> vertices{static_cast<std::uint16_t>(tri[0] - 1),
                                                  static_cast<std::uint16_t>(tri[1] - 1),
                                                  static_cast<std::uint16_t>(tri[2] - 1)};
      kernel::InitFaceListFrom(s.faces[static_cast<std::size_t>(f)], 3, vertices);
    }
    s.last_face = kFaces - 1;
    w.wing.pictureValid = 0;
    w.Update(false);
  }
  Counters(state, w, 0);
}
BENCHMARK(BM_FloorWriteTheTablesDirectly)->Unit(benchmark::kMillisecond);

}  // namespace
