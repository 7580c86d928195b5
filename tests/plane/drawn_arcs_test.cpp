// An arc is one part of its circle for everything that reads it: the part the window draws (on
// the screen and in every export, which share the painter's arc) is the part a click picks, the
// part a line meets and the part its fill covers, whichever way the arc turns, in the plane, the
// disk and the half-plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "engine/mouse_hits.h"
#include "kernel/fill_trace_records.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "support/isolated_folders.h"
#include "view/figure_painter.h"

namespace drawn_arcs_test {
namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

constexpr int kCmdHalfPlane = 909;
constexpr int kArcByAngle = 94;
constexpr int kArcToPoint = 93;
constexpr int kLineThrough = 116;
constexpr int kLineMeetsCircle = 104;
constexpr int kNone = 0xFFFF;
constexpr Real kDegree = kernel::Pi / 180;
constexpr Real kHitTolerance = static_cast<Real>(1e-6);
constexpr Real kOnArc = static_cast<Real>(1e-9);

// An arc or a whole circle as the painter was given it.
struct PaintedArc {
  Point2 centre;
  Point2 start;
  Real sweep = 0;
  Point2 At(Real fraction) const {
    Point2 v = start - centre;
    kernel::Rotate2(v, sweep * fraction);
    return centre + v;
  }
};

// Keeps the arcs and circles it draws and the outlines of the regions it fills.
class ArcRecorder : public view::FigurePainter {
 public:
  explicit ArcRecorder(const view::ViewMapping& m) : FigurePainter(m) {}
  std::vector<PaintedArc> arcs;
  std::vector<std::vector<Point2>> regions;

 protected:
  bool DoSegment(const Point2&, const Point2&, bool) override { return true; }
  void DoArc(const Point2& centre, const Point2& start, Real sweep) override { arcs.push_back({centre, start, sweep}); }
  void DoCircle(const Point2& centre, Real radius) override {
    arcs.push_back({centre, {centre.x + radius, centre.y}, kernel::TwoPi});
  }
  void DoRegion(std::span<const Point2> points, std::string_view, bool) override {
    regions.emplace_back(points.begin(), points.end());
  }
  void DoText(platform::PointI, std::string_view, int, int, std::optional<kernel::ColorRef>) override {}
  platform::SizeI DoTextExtent(std::string_view) override { return {}; }
};

// How far round the painted arc p lies, as a part of its sweep (0 at its start, 1 at its end,
// outside 0..1 off the arc), taken the way the sweep turns; a large value off its circle.
Real PartOfPaintedArc(const PaintedArc& arc, const Point2& p) {
  const Real r = kernel::Dist2(arc.centre, arc.start);
  if (std::fabs(kernel::Dist2(arc.centre, p) - r) > kOnArc * 100) return 100;
  const Point2 u = arc.start - arc.centre;
  const Point2 v = p - arc.centre;
  Real a = std::atan2(kernel::Cross2(u, v), kernel::Dot2(u, v));
  if (arc.sweep > 0 && a < -kOnArc) a += kernel::TwoPi;
  if (arc.sweep < 0 && a > kOnArc) a -= kernel::TwoPi;
  return a / arc.sweep;
}

// A window of each kind, with the centre C and the start A of its arcs.
struct WindowKind {
  const char* name;
  std::uint8_t hyperbolic;
  bool halfPlane;
  Point2 centre;
  Point2 start;
};

void PrintTo(const WindowKind& kind, std::ostream* out) { *out << kind.name; }

class DrawnArcs : public IsolatedFolders, public testing::WithParamInterface<WindowKind> {
 protected:
  std::unique_ptr<PlaneWindow> NewWindow() const {
    auto w = std::make_unique<PlaneWindow>(GetParam().hyperbolic);
    if (GetParam().halfPlane) {
      EXPECT_TRUE(w->DispatchCommand(kCmdHalfPlane));
    }
    return w;
  }
  // The start turned about the centre by the angle, in the window's geometry.
  static Point2 Turned(PlaneWindow& w, const Point2& centre, const Point2& start, Real radians) {
    if (w.model().Hyperbolic) return engine::RotatePoint(w.model(), centre, start, radians);
    Point2 v = start - centre;
    kernel::Rotate2(v, radians);
    return centre + v;
  }
};

// How an arc is made: by its typed angle, or to an end point turned by the angle from the start,
// the "CCL" box checked or not; and the angle it is to keep.
struct ArcCase {
  const char* name;
  int kind;
  Real degrees;
  std::uint8_t counterClockwise;
  Real stored;
};

TEST_P(DrawnArcs, TheDrawnArcIsThePartPickedMetAndFilled) {
  const ArcCase cases[] = {
      {"+100", kArcByAngle, 100, 0, 100},
      {"-100", kArcByAngle, -100, 0, -100},
      {"+260", kArcByAngle, 260, 0, 260},
      {"-260", kArcByAngle, -260, 0, -260},
      {"half turn clockwise", kArcByAngle, -180, 0, -180},
      {"whole turn", kArcByAngle, 360, 0, 360},
      {"whole turn clockwise", kArcByAngle, -360, 0, -360},
      {"to a point clockwise", kArcToPoint, -100, 0, -100},
      {"to a point clockwise, counter-clockwise asked", kArcToPoint, -100, 1, 260},
  };
  for (const ArcCase& k : cases) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<PlaneWindow> window = NewWindow();
    PlaneWindow& w = *window;
    const int c = w.FreePoint(GetParam().centre.x, GetParam().centre.y);
    const int a = w.FreePoint(GetParam().start.x, GetParam().start.y);
    if (k.kind == kArcByAngle) {
      ASSERT_EQ(w.Step(kArcByAngle, {c, a, kNone, 0, 0, 0}, {std::to_string(static_cast<int>(k.degrees))}), 0);
    } else {
      const Point2 end = Turned(w, w.tables().xy[c], w.tables().xy[a], k.degrees * kDegree);
      const int e = w.FreePoint(end.x, end.y);
      ASSERT_EQ(w.Step(kArcToPoint, {c, a, e, 0, 0, 0}, {}, k.counterClockwise), 0);
    }
    const int circle = w.tables().last_circle;
    EXPECT_NEAR(static_cast<double>(w.tables().circles[circle].arc_angle), static_cast<double>(k.stored), 1e-9);

    ArcRecorder painted(w.mapping);
    w.DrawCircles(painted);
    ASSERT_EQ(painted.arcs.size(), 1u);
    const PaintedArc& arc = painted.arcs[0];
    const bool whole = std::fabs(k.stored) >= 360;
    EXPECT_EQ(std::fabs(arc.sweep) >= kernel::TwoPi, whole);
    if (!whole) {
      EXPECT_EQ(arc.sweep < 0, k.stored < 0);
    }

    // Every point of the drawn arc is picked and met; no point of the rest of the circle is.
    for (const Real t : {0.05L, 0.3L, 0.5L, 0.7L, 0.95L}) {
      const Point2 on = arc.At(t);
      EXPECT_EQ(engine::FindCirclesAt(w.tables(), w.model(), on, kHitTolerance).first, circle) << static_cast<double>(t);
      EXPECT_TRUE(w.PointOnCircleArc(circle, on)) << static_cast<double>(t);
      if (whole) continue;
      PaintedArc rest = arc;
      rest.sweep = arc.sweep < 0 ? kernel::TwoPi + arc.sweep : arc.sweep - kernel::TwoPi;
      const Point2 off = rest.At(t);
      EXPECT_LT(engine::FindCirclesAt(w.tables(), w.model(), off, kHitTolerance).first, 0) << static_cast<double>(t);
      EXPECT_FALSE(w.PointOnCircleArc(circle, off)) << static_cast<double>(t);
    }

    // The fill of the arc's sector: its rim runs along the drawn arc from end to end.
    kernel::FillRecord fill;
    kernel::InitFillRecord(fill);
    fill.mode = kernel::kFillInsideCircle;
    fill.circle = static_cast<std::int16_t>(circle);
    fill.style = 4;
    ArcRecorder filled(w.mapping);
    w.DrawFill(filled, fill);
    if (whole) {
      ASSERT_EQ(filled.arcs.size(), 1u);
      EXPECT_NEAR(static_cast<double>(kernel::Dist2(filled.arcs[0].centre, arc.centre)), 0, 1e-12);
    } else {
      ASSERT_EQ(filled.regions.size(), 1u);
      Real least = 1;
      Real most = 0;
      for (const Point2& p : filled.regions[0]) {
        if (kernel::Dist2(p, arc.centre) < kOnArc) continue;  // the sector's corner
        const Real part = PartOfPaintedArc(arc, p);
        EXPECT_TRUE(part > -kOnArc && part < 1 + kOnArc) << static_cast<double>(p.x) << ", " << static_cast<double>(p.y);
        least = std::min(least, part);
        most = std::max(most, part);
      }
      EXPECT_LT(least, 1e-6L);
      EXPECT_GT(most, 1 - 1e-6L);
    }

    // The line from the centre through the arc's middle meets it there, and only there.
    const Point2 middle = arc.At(0.5L);
    const Point2 toward = w.model().Hyperbolic ? engine::DilatePoint(w.model(), w.tables().xy[c], middle, 0.5L)
                                               : (w.tables().xy[c] + middle) * 0.5L;
    const int m = w.FreePoint(toward.x, toward.y);
    ASSERT_EQ(w.Step(kLineThrough, {c, m}), 0);
    const int line = w.tables().last_line;
    const int before = w.tables().last_point;
    ASSERT_EQ(w.Step(kLineMeetsCircle, {c, m, c, a, line, circle, -1}), 0);
    int made = 0;
    int atMiddle = 0;
    int atStart = 0;
    for (int p = before + 1; p <= w.tables().last_point; ++p) {
      if (!w.tables().exists[p]) continue;
      ++made;
      if (kernel::Dist2(w.tables().xy[p], middle) < kOnArc) ++atMiddle;
      if (kernel::Dist2(w.tables().xy[p], w.tables().xy[a]) < kOnArc) ++atStart;
    }
    EXPECT_EQ(atMiddle, 1);
    // A whole circle is met once more: in the plane at A, which the step takes as that meeting
    // rather than doubling it; in a hyperbolic window elsewhere, at a new point.
    EXPECT_EQ(atStart, 0);
    EXPECT_EQ(made, whole && w.model().Hyperbolic ? 2 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlane, DrawnArcs,
    testing::Values(WindowKind{"plane", 0, false, {0.5L, 0.25L}, {2.5L, 0.25L}},
                    WindowKind{"disk", 1, false, {0.1L, 0.2L}, {0.5L, 0.1L}},
                    WindowKind{"halfplane", 1, true, {0.2L, 1}, {0.6L, 1.2L}}),
    [](const testing::TestParamInfo<WindowKind>& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace drawn_arcs_test
