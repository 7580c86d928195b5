// Printing a page of a 3-D figure: a closed surface of 1000 triangles (a torus of 25 x 20
// quadrilaterals, each cut in two) in the painted mode, drawn by the printout onto a page of
// 1240 x 1754 pixels (A4 at 150 dots per inch), against the floor of the same page only filled
// white and framed (the printout's own work without the figure).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench_application.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "view/qel_printout.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kPageWidth = 1240, kPageHeight = 1754;

// Builds the scene: opens a solid window on a unit-square prism, sizes it to 800 x 600, then
// overwrites the window's point and face tables with the torus and updates it in painted mode.
// Each caller must Destroy the returned window.
solidview::TGeom3Win* TorusWindow() {
  bench::EnsureApplication();
  shell::ChildWindows().fill(0);
  plane::SolidHandOver prism;
  prism.prism = true;
  prism.base = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  prism.labels = {0, 1, 2, 3};
  prism.altitude = 1;
  auto* w = static_cast<solidview::TGeom3Win*>(solidview::OpenSolidWindow(nullptr, "bench.kv3", 0, prism));
  w->SetClientSize(800, 600);
  platform::Application::ProcessPendingEvents();
  w->DeliverSize(w->ClientWidth(), w->ClientHeight());

  constexpr int kAround = 25, kAcross = 20;
  engine::FigureTables& t = w->tables();
  std::size_t n = 0;
  for (int i = 0; i < kAround; ++i) {
    for (int j = 0; j < kAcross; ++j, ++n) {
      // Point (i, j) lies on a torus of radius 3 about the z axis with a tube of radius 1; for
      // example, i = 5 gives u = 0.4 pi.
      const Real u = 2 * kernel::Pi * i / kAround;
      const Real v = 2 * kernel::Pi * j / kAcross;
      t.xyz[n] = {(3 + std::cos(v)) * std::cos(u), (3 + std::cos(v)) * std::sin(u), std::sin(v)};
      t.exists[n] = 1;
      t.attrs[n].tag = 1;
    }
  }
  // The loops store 500 points, so the last index is 499.
  t.last_point = static_cast<std::int16_t>(n - 1);
  // The indices wrap, so the last ring and column join the first and the surface closes. For
  // example, at(25, 19) = 19 and at(24, 20) = 480.
  const auto at = [](int i, int j) { return static_cast<std::uint16_t>((i % kAround) * kAcross + j % kAcross); };
  engine::SolidTables& s = w->solid();
  std::size_t f = 0;
  for (int i = 0; i < kAround; ++i) {
    for (int j = 0; j < kAcross; ++j) {
      const std::vector<std::uint16_t> first{at(i, j), at(i + 1, j), at(i + 1, j + 1)};
      const std::vector<std::uint16_t> second{at(i, j), at(i + 1, j + 1), at(i, j + 1)};
      // Both triangles of a quadrilateral share the diagonal at(i, j) to at(i+1, j+1) and keep the
      // same turning order.
      for (const auto* face : {&first, &second}) {
        kernel::InitFaceListFrom(s.faces[f], 3, *face);
        // Colours cycle through 2 to 13 by face number; for example, face 13 gets 3.
        s.faces[f].colour = static_cast<std::uint16_t>(2 + f % 12);
        ++f;
      }
    }
  }
  // The loops store 1000 faces, so the last index is 999.
  s.last_face = static_cast<std::int16_t>(f - 1);
  // The torus is not convex.
  w->convexityAssumed = 0;
  w->display.displayMode = solidview::kPainted;
  w->Update(false);
  return w;
}

// The bitmap is declared before the DC, so it is built before the DC it creates and destroyed
// after it.
struct Page {
  platform::Bitmap bitmap{kPageWidth, kPageHeight};
  std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
};

void BM_PrintPageFloor(benchmark::State& state) {
  solidview::TGeom3Win* w = TorusWindow();
  Page page;
  for (auto _ : state) {
    // Refilling each pass gives every iteration the same white page.
    page.bitmap.Fill(platform::kWhite);
    w->DrawFrame(*page.dc);
    benchmark::ClobberMemory();
  }
  w->Destroy();
}
BENCHMARK(BM_PrintPageFloor)->Unit(benchmark::kMillisecond);

void BM_PrintTorusPage(benchmark::State& state) {
  solidview::TGeom3Win* w = TorusWindow();
  Page page;
  view::TQELPrintout printout(*w, "torus");
  for (auto _ : state) {
    page.bitmap.Fill(platform::kWhite);
    printout.PrintPage(1, *page.dc);
    benchmark::ClobberMemory();
  }
  // The counter reports 1000.
  state.counters["faces"] = w->solid().last_face + 1;
  w->Destroy();
}
BENCHMARK(BM_PrintTorusPage)->Unit(benchmark::kMillisecond);

}  // namespace
