// The list of Edit > Linear elements filled again for a model of 1500 triangles (a strip over a
// grid of 1600 points), as it is after every change the dialog makes; against the floor of making
// the same 1500 entry texts alone. The counter gives the entries listed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "polyhedron_window.h"
#include "solidview/face_dlg.h"

namespace {

constexpr int kSide = 40;
constexpr int kFaces = 1500;

solidview::TGeom3Win* GridWindow() {
  std::vector<bench::Point3> points;
  for (int i = 0; i < kSide * kSide; ++i) points.push_back({0.1L * (i % kSide), 0.1L * (i / kSide), 0});
  std::vector<std::vector<std::uint16_t>> faces;
  for (int f = 0; f < kFaces; ++f) {
    const int cell = f / 2;
    const auto at = [&](int dx, int dy) {
      return static_cast<std::uint16_t>((cell / (kSide - 1) + dy) * kSide + cell % (kSide - 1) + dx);
    };
    faces.push_back(f % 2 == 0 ? std::vector<std::uint16_t>{at(0, 0), at(1, 0), at(1, 1)}
                               : std::vector<std::uint16_t>{at(0, 0), at(1, 1), at(0, 1)});
  }
  return bench::SolidWindow(points, faces);
}

void BM_FaceListRefilled(benchmark::State& state) {
  solidview::TGeom3Win* w = GridWindow();
  solidview::TFaceDlg* dialog = w->CmLinearElements();
  for (auto _ : state) dialog->Refill();
  state.counters["entries"] = dialog->ListCount(solidview::kFaceDlgList);
  dialog->Hide();
}
BENCHMARK(BM_FaceListRefilled)->Unit(benchmark::kMillisecond);

// The floor: the entries' texts made, nothing listed.
void BM_FloorEntryTexts(benchmark::State& state) {
  solidview::TGeom3Win* w = GridWindow();
  const engine::SolidTables& s = w->solid();
  std::vector<std::string> entries(static_cast<std::size_t>(kFaces));
  for (auto _ : state) {
    for (int i = 0; i <= s.last_face; ++i) {
      const kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(i)];
      std::string names;
      for (int k = 0; k < f.count; ++k) w->AppendPointName(names, f.vertices[static_cast<std::size_t>(k)]);
      entries[static_cast<std::size_t>(i)] = solidview::FaceEntryText(i, s.last_face, true, names);
    }
    benchmark::DoNotOptimize(entries.data());
  }
}
BENCHMARK(BM_FloorEntryTexts)->Unit(benchmark::kMillisecond);

}  // namespace
