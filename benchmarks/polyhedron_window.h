#pragma once
// The windows the painting benchmarks draw: a window in space with a client area of 800 x 600
// showing given vertices and faces, the truncated icosidodecahedron (120 vertices, 62 faces, as
// the hull of its vertices), and an off-screen bitmap of the same size to paint on.

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "bench_application.h"
#include "kernel/convex_hull3.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"

namespace bench {

using kernel::Point3;
using kernel::Real;

inline constexpr int kWidth = 800, kHeight = 600;

// A window in space showing the given vertices and faces, its client area 800 x 600. The history
// holds the prism it was opened with, so the figure paints.
inline solidview::TGeom3Win* SolidWindow(const std::vector<Point3>& points, const std::vector<std::vector<std::uint16_t>>& faces) {
  bench::EnsureApplication();
  shell::ChildWindows().fill(0);
  plane::SolidHandOver prism;
  prism.prism = true;
  prism.base = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  prism.labels = {0, 1, 2, 3};
  prism.altitude = 1;
  auto* w = static_cast<solidview::TGeom3Win*>(solidview::OpenSolidWindow(nullptr, "bench.kv3", 0, prism));
  w->SetClientSize(kWidth, kHeight);
  platform::Application::ProcessPendingEvents();
  w->DeliverSize(w->ClientWidth(), w->ClientHeight());
  engine::FigureTables& t = w->tables();
  for (std::size_t i = 0; i < points.size(); ++i) {
    t.xyz[i] = points[i];
    t.exists[i] = 1;
    t.attrs[i].tag = 1;
  }
  t.last_point = static_cast<std::int16_t>(points.size() - 1);
  engine::SolidTables& s = w->solid();
  for (std::size_t f = 0; f < faces.size(); ++f) {
    kernel::InitFaceListFrom(s.faces[f], static_cast<int>(faces[f].size()), faces[f]);
    s.faces[f].colour = static_cast<std::uint16_t>(2 + f % 12);
  }
  s.last_face = static_cast<std::int16_t>(faces.size() - 1);
  w->mapping.width = kWidth;
  w->mapping.height = kHeight;
  w->Update(false);
  return w;
}

// A window in space with its client area 800 x 600 and the figure it opens with.
inline solidview::TGeom3Win* FreshSolidWindow(const char* name) {
  bench::EnsureApplication();
  shell::ChildWindows().fill(0);
  auto* w = new solidview::TGeom3Win(nullptr, name);
  w->qelWin.writeSettings = 0;
  w->Create();
  w->SetClientSize(kWidth, kHeight);
  platform::Application::ProcessPendingEvents();
  w->DeliverSize(w->ClientWidth(), w->ClientHeight());
  return w;
}

// A step of the kind with the operands and texts, run as a new step of the window: its result.
inline int RunStep(solidview::TGeom3Win& w, int kind, std::initializer_list<int> operands,
                   std::initializer_list<std::string> texts = {}) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  int k = 0;
  for (const int v : operands) step.operands[static_cast<std::size_t>(k++)] = static_cast<std::uint16_t>(v);
  k = 0;
  for (const std::string& text : texts) step.text[static_cast<std::size_t>(k++)] = text;
  return w.RunNewStep();
}

// The 120 vertices of the truncated icosidodecahedron: the even permutations of five sign
// patterns.
inline std::vector<Point3> TruncatedIcosidodecahedron() {
  const Real phi = (1 + std::sqrt(Real{5})) / 2;
  const std::array<Point3, 5> bases{{{1 / phi, 1 / phi, 3 + phi},
                                     {2 / phi, phi, 1 + 2 * phi},
                                     {1 / phi, phi * phi, 3 * phi - 1},
                                     {2 * phi - 1, 2, 2 + phi},
                                     {phi, 3, 2 * phi}}};
  std::vector<Point3> points;
  for (const Point3& b : bases) {
    const std::array<Point3, 3> cyclic{{{b.x, b.y, b.z}, {b.y, b.z, b.x}, {b.z, b.x, b.y}}};
    for (const Point3& c : cyclic) {
      for (int signs = 0; signs < 8; ++signs) {
        points.push_back({signs & 1 ? -c.x : c.x, signs & 2 ? -c.y : c.y, signs & 4 ? -c.z : c.z});
      }
    }
  }
  return points;
}

inline solidview::TGeom3Win* PolyhedronWindow() {
  const std::vector<Point3> points = TruncatedIcosidodecahedron();
  const kernel::ConvexHull3 hull = kernel::ConvexHull3D(points);
  std::vector<std::vector<std::uint16_t>> faces;
  for (const kernel::HullFace& face : hull.faces) {
    faces.push_back(face.vertices);
  }
  return SolidWindow(points, faces);
}

struct Target {
  platform::Bitmap bitmap{kWidth, kHeight};
  std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
};

}  // namespace bench
