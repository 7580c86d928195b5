// Writing the scene of a window in space into an EPS, SVG and PiCTeX frame (in memory): the 1000
// faces of the torus with its edges, outlines and the axes, in the Painted mode, against the
// floor of the same 1000 faces written as plain regions in index order, without keys, sort or
// hidden-point tests.

#include <benchmark/benchmark.h>

#include <memory>

#include "torus_window.h"
#include "view/eps_painter.h"
#include "view/export_output.h"
#include "view/pictex_painter.h"
#include "view/svg_painter.h"

namespace {

using bench::TorusWindow;

// Argument: 0 EPS, 1 SVG, 2 PiCTeX.
constexpr view::ExportKind kKinds[] = {view::ExportKind::EPS, view::ExportKind::SVG, view::ExportKind::PiCTeX};

std::unique_ptr<view::ExportPainter> MakePainter(int format, const view::ViewMapping& mapping,
                                                 view::ExportOutput& output) {
  switch (format) {
    case 0: return std::make_unique<view::EpsPainter>(output, mapping, view::VectorExportSettings{});
    case 1: return std::make_unique<view::SvgPainter>(output, mapping, view::VectorExportSettings{});
    default: return std::make_unique<view::PiCTeXPainter>(mapping, output, view::PiCTeXPicture{});
  }
}

void BM_FaceRegionsFloor(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  solidview::TGeom3Win* w = TorusWindow();
  w->DrawAllFaces();
  w->exports.running = kKinds[format];
  std::vector<kernel::Point2> outline;
  for (auto _ : state) {
    view::StringOutput output;
    std::unique_ptr<view::ExportPainter> painter = MakePainter(format, w->mapping, output);
    painter->BeginPicture();
    const engine::SolidTables& s = w->solid();
    for (int face = 0; face <= s.last_face; ++face) {
      solidview::FaceViewOutline(w->tables(), s, w->mapping, face, outline);
      painter->SetBrush({true, view::InkColor::Index(s.faces[static_cast<std::size_t>(face)].colour), 0});
      painter->Region(outline, "face", false);
    }
    painter->EndPicture();
    benchmark::DoNotOptimize(output.text().size());
  }
  w->exports.running = view::ExportKind::None;
  w->Destroy();
}
BENCHMARK(BM_FaceRegionsFloor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SceneFrame(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  solidview::TGeom3Win* w = TorusWindow();
  w->axes.axesShown = 1;
  w->display.axisArrowsOn = 1;
  w->exports.running = kKinds[format];
  std::size_t bytes = 0;
  for (auto _ : state) {
    view::StringOutput output;
    std::unique_ptr<view::ExportPainter> painter = MakePainter(format, w->mapping, output);
    painter->BeginPicture();
    w->DrawScene(*painter);
    painter->EndPicture();
    bytes = output.text().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  w->exports.running = view::ExportKind::None;
  w->Destroy();
}
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
