// The shortcuts of the hidden-point test for curves (the occluder grid, and the shortlist of the
// faces and elements that can hide a curve at all) against testing every face and element at
// every sample, on random views of a figure of curved solids.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "kernel/constants.h"
#include "kernel/face_surface_records.h"
#include "kernel/surface_frames.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;
using solidview::TGeom3Win;

struct CloseSightWindow {
  void operator()(TGeom3Win* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};

// Every flagged polyline and every plain segment that reaches the target, in order.
struct SightDrawn {
  std::vector<std::vector<Point2>> points;
  std::vector<std::vector<std::uint8_t>> flags;
  std::vector<Point2> segmentEnds;
  std::vector<int> segmentStyles;
};

class SightRecorder : public view::FigurePainter {
 public:
  explicit SightRecorder(const view::ViewMapping& m) : FigurePainter(m) {}
  SightDrawn drawn;

 protected:
  void DoFlaggedPolyline(std::span<const Point2> points, std::span<const std::uint8_t> flags, int) override {
    drawn.points.emplace_back(points.begin(), points.end());
    drawn.flags.emplace_back(flags.begin(), flags.end());
  }
  bool DoSegment(const Point2& p, const Point2& q, bool) override {
    drawn.segmentEnds.push_back(p);
    drawn.segmentEnds.push_back(q);
    drawn.segmentStyles.push_back(state().pen.style);
    return true;
  }
  void DoRegion(std::span<const Point2>, std::string_view, bool) override {}
  bool DoClipsToView() const override { return true; }
  void DoText(platform::PointI, std::string_view, int, int, std::optional<kernel::ColorRef>) override {}
  platform::SizeI DoTextExtent(std::string_view) override { return {}; }
};

class CurveSight : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    plane::SolidHandOver cube;
    cube.prism = true;
    cube.base = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    cube.labels = {0, 1, 2, 3};
    cube.altitude = 1;
    w.reset(static_cast<TGeom3Win*>(
        solidview::OpenSolidWindow(nullptr, "sight.kv3", shell::FindFreeSlot(), cube)));
    ASSERT_NE(w, nullptr);
    w->qelWin.writeSettings = 0;
    // The window's first size and show events are taken before any view is drawn.
    platform::Application::ProcessPendingEvents();
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  int AddPoint(const Point3& p) {
    engine::FigureTables& t = w->tables();
    const int i = ++t.last_point;
    t.xyz[static_cast<std::size_t>(i)] = p;
    t.exists[static_cast<std::size_t>(i)] = 1;
    return i;
  }
  void AddSurface(int kind, int p0, int p1, Real a, Real b, Real c = 0, Real d = 0, int p2 = -1) {
    engine::SolidTables& s = w->solid();
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
    kernel::InitSurfaceRecord(r, static_cast<std::int16_t>(kind), static_cast<std::int16_t>(p0),
                              static_cast<std::int16_t>(p1), a, b, c, d, static_cast<std::int16_t>(p2), -1);
    kernel::UpdateSurfaceFrame(r, w->tables().xyz);
  }

  // The curved elements' lines and the edges with their hidden parts, the grid built for the view
  // or left out so that every face and element is asked at every sample.
  SightDrawn DrawLines(bool grid) {
    w->DrawAllFaces();
    w->occluders.built = grid;
    SightRecorder painter(w->mapping);
    w->DrawEdgesHidden(painter);
    for (int i = 0; i <= w->solid().last_surface; ++i) w->DrawSurface(painter, i);
    w->occluders.built = true;
    return painter.drawn;
  }

  // Random views of the figure as it stands: the hidden parts of every curve and edge are the
  // same whether the shortcuts are taken or every face and element is asked at every sample.
  void ExpectRandomViewsAgree(int views, std::uint32_t seed) {
    w->display.displayMode = solidview::kDotHiddenLines;
    w->ComputeModelBox();
    const Point3 centre = kernel::Midpoint3(w->boxMin, w->boxMax);
    const Point3 diagonal = w->boxMax - w->boxMin;
    const Real size = std::sqrt(kernel::Dot3(diagonal, diagonal));
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss;
    std::uniform_real_distribution<double> reach(0.7, 3);
    int seen = 0;
    int hidden = 0;
    for (int view = 0; view < views; ++view) {
      Point3 direction{gauss(random), gauss(random), gauss(random)};
      kernel::ScaleTo3(direction, size * reach(random));
      w->ComputeModelBox();
      w->observer = centre + direction;
      w->FitViewToModel();
      const SightDrawn quick = DrawLines(true);
      const SightDrawn everything = DrawLines(false);
      ASSERT_EQ(quick.points.size(), everything.points.size()) << view;
      for (std::size_t k = 0; k < quick.points.size(); ++k) {
        ASSERT_EQ(quick.points[k].size(), everything.points[k].size()) << view;
        EXPECT_EQ(quick.flags[k], everything.flags[k]) << "view " << view << ", polyline " << k;
        for (const std::uint8_t f : everything.flags[k]) (f != 0 ? seen : hidden) += 1;
      }
      ASSERT_EQ(quick.segmentEnds.size(), everything.segmentEnds.size()) << view;
      for (std::size_t k = 0; k < quick.segmentEnds.size(); ++k) {
        EXPECT_EQ(quick.segmentEnds[k].x, everything.segmentEnds[k].x) << view;
        EXPECT_EQ(quick.segmentEnds[k].y, everything.segmentEnds[k].y) << view;
      }
      EXPECT_EQ(quick.segmentStyles, everything.segmentStyles) << view;
    }
    // The views show both sides of the curves.
    EXPECT_GT(seen, 1000);
    EXPECT_GT(hidden, 1000);
  }

  std::unique_ptr<TGeom3Win, CloseSightWindow> w;
};

TEST_F(CurveSight, TheCurvedSolidsFigureFromRandomViews) {
  w->fileMsg.fileName = test_support::SourceRoot() + "/tests/solidview/data/curved_solids.kv3";
  ASSERT_EQ(w->LoadFile(), 0);
  ExpectRandomViewsAgree(24, 78);
}

TEST_F(CurveSight, CirclesAboutACubeWithABallAndAPostFromRandomViews) {
  // The unit cube's faces hide, and so do a ball beside it and a post through it; circles go
  // round the cube, through it and behind the ball.
  const int middle = AddPoint({0.5L, 0.5L, 0.5L});
  const int above = AddPoint({0.5L, 0.5L, 1.5L});
  AddSurface(kernel::kSurfaceCircle, middle, above, 0.9L, 1);
  const int side = AddPoint({1.5L, 0.5L, 0.5L});
  AddSurface(kernel::kSurfaceCircle, middle, side, 0.6L, 1);
  const int ball = AddPoint({2, 1.2L, 0.6L});
  const int pole = AddPoint({2, 1.2L, 1.6L});
  AddSurface(kernel::kSurfaceSphere, ball, pole, 0.35L, -1);
  AddSurface(kernel::kSurfaceCircle, ball, pole, 0.5L, 1);
  const int foot = AddPoint({0.3L, 0.7L, -0.6L});
  const int top = AddPoint({0.3L, 0.7L, 1.8L});
  AddSurface(kernel::kSurfaceCylinder, foot, top, 0.15L, 0.15L, 2.4L, 2 * kernel::HugeReal);
  ExpectRandomViewsAgree(24, 12);
}

}  // namespace
