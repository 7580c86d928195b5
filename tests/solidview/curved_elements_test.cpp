// The curved elements of a figure in space as they reach the painter: circles, arcs and conics
// as flagged polylines with the display mode's rule, the outlines of cylinders, cones and spheres
// in the fill pass, their silhouette lines, and the words of their fills in an EPS file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "kernel/conic_frames.h"
#include "kernel/constants.h"
#include "kernel/surface_frames.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/command_table.h"
#include "solidview/curv_dlg.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/eps_painter.h"
#include "view/export_formats.h"
#include "view/export_output.h"

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;
using solidview::TGeom3Win;

// A full turn in radians. It is the end angle of the whole ellipses below, and half of it gives
// the half ellipse.
constexpr Real kTurn = 2 * std::numbers::pi_v<Real>;

// Destroys the window, processes the pending events, and only then deletes it.
struct CloseCurvesWindow {
  void operator()(TGeom3Win* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};
using CurvesWindow = std::unique_ptr<TGeom3Win, CloseCurvesWindow>;

// What reaches the target: flagged polylines with their rule and pen, plain segments, and fills
// with their kind.
struct Drawn {
  struct Polyline {
    std::vector<Point2> points;
    std::vector<std::uint8_t> flags;
    // The third argument the painter received, that is, the rule for hidden parts that the
    // display-mode test checks.
    int mode = 0;
    // The painter's pen at the moment of the call.
    view::LinePen pen;
  };
  struct Line {
    Point2 p, q;
    view::LinePen pen;
  };
  struct Fill {
    std::vector<Point2> outline;
    // The kind name the painter receives, such as "sector", "ellipse", "cylinder" or "sphere".
    std::string kind;
  };
  std::vector<Polyline> polylines;
  std::vector<Line> lines;
  std::vector<Fill> fills;

  // True when no polyline, segment or fill reached the painter at all. The tiny sphere and the
  // uncut sphere seen from inside must give this.
  bool Empty() const { return polylines.empty() && lines.empty() && fills.empty(); }
  // Returns false on the first NaN or infinite coordinate of any polyline, segment or fill. This
  // lets a degenerate view be required to give only real numbers.
  bool AllFinite() const {
    const auto finite = [](const Point2& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const Polyline& l : polylines)
      for (const Point2& p : l.points)
        if (!finite(p)) return false;
    for (const Line& l : lines)
      if (!finite(l.p) || !finite(l.q)) return false;
    for (const Fill& f : fills)
      for (const Point2& p : f.outline)
        if (!finite(p)) return false;
    return true;
  }
};

// The painter records instead of drawing: it keeps copies of polylines, segments and fills,
// ignores text, reports an empty text extent and claims to clip to the view.
class CurveRecorder : public view::FigurePainter {
 public:
  explicit CurveRecorder(const view::ViewMapping& m) : FigurePainter(m) {}
  Drawn drawn;

 protected:
  void DoFlaggedPolyline(std::span<const Point2> points, std::span<const std::uint8_t> flags, int mode) override {
    // The spans are copied into vectors so that the record outlives the call.
    drawn.polylines.push_back({{points.begin(), points.end()}, {flags.begin(), flags.end()}, mode, state().pen});
  }
  bool DoSegment(const Point2& p, const Point2& q, bool) override {
    drawn.lines.push_back({p, q, state().pen});
    // Every segment is accepted.
    return true;
  }
  void DoRegion(std::span<const Point2> points, std::string_view kind, bool) override {
    drawn.fills.push_back({{points.begin(), points.end()}, std::string(kind)});
  }
  bool DoClipsToView() const override { return true; }
  void DoText(platform::PointI, std::string_view, int, int, std::optional<kernel::ColorRef>) override {}
  platform::SizeI DoTextExtent(std::string_view) override { return {}; }
};

// Exact equality, used where a curve must close on the very same point it started from.
bool SamePoint(const Point2& a, const Point2& b) { return a.x == b.x && a.y == b.y; }
// Nearness within 1e-9 in view units, for points reached by two different computations.
bool Near(const Point2& a, const Point2& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9L; }

class CurvedElements : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    plane::SolidHandOver cube;
    cube.prism = true;
    cube.base = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    cube.labels = {0, 1, 2, 3};
    cube.altitude = 1;
    // The opener returns its window as a base pointer, which is cast down to the 3-D window.
    w.reset(static_cast<TGeom3Win*>(solidview::OpenSolidWindow(nullptr, "curves.kv3", shell::FindFreeSlot(), cube)));
    ASSERT_NE(w, nullptr);
    // Keeps the tests from writing window settings.
    w->qelWin.writeSettings = 0;
    // Only the curved elements of each test: the cube keeps its points but hides nothing.
    w->solid().last_face = -1;
  }
  void TearDown() override {
    // The window is closed before the child-window table is cleared.
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  int AddPoint(const Point3& p) {
    engine::FigureTables& t = w->tables();
    // The point is appended after last_point and marked as existing. Its index is returned for use
    // as an operand of a surface.
    const int i = ++t.last_point;
    t.xyz[static_cast<std::size_t>(i)] = p;
    t.exists[static_cast<std::size_t>(i)] = 1;
    return i;
  }
  // A record of the kind with its frame brought up to date; it draws in colour 3, one pixel wide.
  kernel::SurfaceRecord& AddSurface(int kind, int p0, int p1, Real a, Real b, Real c = 0, Real d = 0, int p2 = -1,
                                    int p3 = -1) {
    engine::SolidTables& s = w->solid();
    // Records are numbered in the order they are added. The first added is surface 0, which is why
    // the tests draw surface 0, 1 and so on.
    const int i = ++s.last_surface;
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(i)];
    kernel::InitSurfaceRecord(r, static_cast<std::int16_t>(kind), static_cast<std::int16_t>(p0),
                              static_cast<std::int16_t>(p1), a, b, c, d, static_cast<std::int16_t>(p2),
                              static_cast<std::int16_t>(p3));
    // The frame is taken from the points' current coordinates, so every point a surface uses must
    // be added before the surface.
    kernel::UpdateSurfaceFrame(r, w->tables().xyz);
    r.style = {3, 1, 0};
    return r;
  }
  // The view from the observer, fitted around the model.
  void Look(const Point3& observer) {
    // The box is measured before the observer moves, so that the fit covers every point added so
    // far.
    w->ComputeModelBox();
    w->observer = observer;
    w->FitViewToModel();
  }
  Drawn Draw(int surface, bool fillPass = false) {
    CurveRecorder painter(w->mapping);
    // The fill pass is set for this one call and cleared after it, so the next Draw runs the line
    // pass unless asked otherwise.
    w->fillPass = fillPass ? 1 : 0;
    w->DrawSurface(painter, surface);
    w->fillPass = 0;
    return painter.drawn;
  }
  // A cylinder (kind 0), frustum or cone about the z axis from the origin to height 2.
  int AddSolidOfRevolution(int kind, Real r1, Real r2) {
    const int a = AddPoint({0, 0, 0});
    const int b = AddPoint({0, 0, 2});
    // The apex height is where the sides meet: 2·r1/(r1 - r2). For example r1 = 1, r2 = 0 gives 2,
    // the cone's top point, and r1 = 1, r2 = 0.5 gives 4. Equal radii would divide by zero, so
    // 2·HugeReal is passed for a cylinder.
    const Real apex = r1 == r2 ? 2 * kernel::HugeReal : 2 * r1 / (r1 - r2);
    AddSurface(kind, a, b, r1, r2, 2, apex);
    // The index of the record just added.
    return w->solid().last_surface;
  }

  CurvesWindow w;
};

TEST_F(CurvedElements, AWholeCircleClosesExactlyAndIsFilledWhileAQuarterArcIsOnlyDrawn) {
  const int c = AddPoint({0.5, 0.5, 0.5});
  const int axis = AddPoint({0.5, 0.5, 1.5});
  AddSurface(kernel::kSurfaceCircle2, c, axis, 0.4, 1);
  AddSurface(kernel::kSurfaceCircle2, c, axis, 0.4, 0.25);
  Look({4, 3, 2});

  // The whole circle gives 102 samples whose first and last points are identical.
  Drawn whole = Draw(0);
  ASSERT_EQ(whole.polylines.size(), 1u);
  const std::vector<Point2>& p = whole.polylines[0].points;
  ASSERT_EQ(p.size(), 102u);
  EXPECT_TRUE(SamePoint(p.front(), p.back()));
  // The circle's frame is as long as its radius.
  EXPECT_TRUE(Near(p.front(), w->ProjectToView(Point3{0.5, 0.5, 0.5} + w->solid().surfaces[0].u)));
  // The squared length of u is 0.4² = 0.16.
  EXPECT_NEAR(kernel::Dot3(w->solid().surfaces[0].u, w->solid().surfaces[0].u), 0.16L, 1e-15L);
  Drawn wholeFill = Draw(0, true);
  ASSERT_EQ(wholeFill.fills.size(), 1u);
  // The fill outline has one point fewer than the drawn polyline, 101 against 102.
  EXPECT_EQ(wholeFill.fills[0].outline.size(), 101u);
  EXPECT_EQ(wholeFill.fills[0].kind, "sector");
  EXPECT_TRUE(wholeFill.polylines.empty());

  // The quarter arc (b = 0.25) keeps the same number of samples but stays open, and the fill pass
  // gives it nothing.
  Drawn quarter = Draw(1);
  ASSERT_EQ(quarter.polylines.size(), 1u);
  EXPECT_EQ(quarter.polylines[0].points.size(), 102u);
  EXPECT_FALSE(SamePoint(quarter.polylines[0].points.front(), quarter.polylines[0].points.back()));
  EXPECT_TRUE(Draw(1, true).fills.empty());
}

// Whether the sight line through the drawn view point meets the sphere about o of radius r at a
// point X with on(X).
template <typename On>
bool SightMeetsSphereWhere(const TGeom3Win& w, const Point2& drawn, const Point3& o, Real r, On on) {
  const Point3 e = w.observer;
  // The sight direction runs from the observer through the point of the view plane under the drawn
  // point.
  const Point3 d = w.ViewPlanePoint(drawn) - e;
  // |e + t d - o|^2 = r^2
  const Point3 f = e - o;
  const Real a = kernel::Dot3(d, d);
  const Real b = 2 * kernel::Dot3(f, d);
  const Real c = kernel::Dot3(f, f) - r * r;
  const Real disc = b * b - 4 * a * c;
  // A small negative discriminant still counts as touching, so rounding on the sphere's outline
  // does not lose a point.
  if (disc < -1e-9L) return false;
  const Real root = std::sqrt(std::max<Real>(disc, 0));
  // Both crossings are tried, because in show-hidden-lines mode a point on the sphere's far side
  // is drawn too.
  return on(e + ((-b - root) / (2 * a)) * d) || on(e + ((-b + root) / (2 * a)) * d);
}

TEST_F(CurvedElements, EveryDrawnPointOfACircleOfContactLiesOnBothItsSurfaces) {
  // A sphere of radius 1.2 about O: the circle where the cone from V touches it, and the circle
  // where a second sphere of radius 1 about Q cuts it.
  const Point3 o{0.5, 0.5, 0.5};
  const Real r = 1.2L;
  const Point3 v{0.5, 0.5, 3.5};
  const Point3 q{1.5, 1, 0.5};
  const Real r2 = 1;
  const int centre = AddPoint(o);
  const int rim = AddPoint(o + Point3{r, 0, 0});
  const int apex = AddPoint(v);
  const int other = AddPoint(q);
  const int otherRim = AddPoint(q + Point3{0, 0, r2});
  // The tangent length from V: |VO| = 3 and r = 1.2, so √(9 - 1.44) = √7.56 ≈ 2.75. Every point of
  // the contact circle lies that far from V.
  const Real tangent = std::sqrt(kernel::Dot3(v - o, v - o) - r * r);
  const auto onCone = [&](const Point3& x) { return std::fabs(kernel::Dist3(x, v) - tangent) < 1e-9L; };
  const auto onOther = [&](const Point3& x) { return std::fabs(kernel::Dist3(x, q) - r2) < 1e-9L; };
  struct Case {
    int kind;
    std::vector<int> operands;
    std::function<bool(const Point3&)> onSecond;
  };
  // Each case gives a step kind, its operand points, and the test for lying on the second surface.
  for (const Case& c : std::vector<Case>{{310, {centre, rim, apex}, onCone},
                                         {375, {centre, rim, other, otherRim}, onOther}}) {
    SCOPED_TRACE(c.kind);
    kernel::ConstructionRecord& step = w->history().BeginStep(static_cast<kernel::StepKind>(c.kind));
    for (std::size_t k = 0; k < c.operands.size(); ++k) step.operands[k] = static_cast<std::uint16_t>(c.operands[k]);
    // Slot 38 takes the next value of object_counter, which is incremented first.
    step.operands[38] = ++w->solid().object_counter;
    ASSERT_EQ(w->RunNewStep(), 0);
    const int circle = w->solid().last_surface;
    // The step must have appended a kSurfaceCircle record as the last surface.
    ASSERT_EQ(w->solid().surfaces[static_cast<std::size_t>(circle)].kind, kernel::kSurfaceCircle);
    Look({5, 4, 3});
    // In this mode every sample is drawn, so each point can be checked whether or not it is
    // hidden.
    w->display.displayMode = solidview::kShowHiddenLines;
    const Drawn drawn = Draw(circle);
    ASSERT_EQ(drawn.polylines.size(), 1u);
    // Each drawn point is taken back along its sight line, which must meet the first sphere at a
    // point that also lies on the second surface.
    for (const Point2& p : drawn.polylines[0].points) {
      EXPECT_TRUE(SightMeetsSphereWhere(*w, p, o, r, c.onSecond)) << p.x << " " << p.y;
    }
  }
}

TEST_F(CurvedElements, TheArcWhereASphereMeetsADiskRunsFromRimToRim) {
  // A sphere of radius 2 about O (number 1) and a disk of radius 1 one unit above O and one unit
  // aside (number 2): they meet in the arc of the circle of radius sqrt 3 that lies in the disk,
  // 30 degrees to each side of the direction towards the disk's centre.
  const Point3 o{0.5, 0.5, 0.5};
  const int centre = AddPoint(o);
  const int pole = AddPoint(o + Point3{0, 0, 2});
  // The numbers 1 and 2 set here are the ones operands 6 and 7 of the step refer to.
  kernel::SetCodeHundreds(AddSurface(kernel::kSurfaceSphere, centre, pole, 2, -1, 4), 1);
  const int middle = AddPoint(o + Point3{1, 0, 1});
  const int axis = AddPoint(o + Point3{1, 0, 2});
  const int rim = AddPoint(o + Point3{2, 0, 1});
  kernel::SetCodeHundreds(AddSurface(kernel::kSurfaceDisk, middle, axis, 1, 1, 0, 0, rim), 2);
  // The counter stands at 2, so the new step's number becomes 3.
  w->solid().object_counter = 2;
  kernel::ConstructionRecord& step = w->history().BeginStep(static_cast<kernel::StepKind>(388));
  // The operand order is sphere centre, sphere pole, disk centre, disk axis point, disk rim point,
  // the disk's kind, then the two element numbers.
  const std::vector<int> operands{centre, pole, middle, axis, rim, kernel::kSurfaceDisk, 1, 2};
  for (std::size_t k = 0; k < operands.size(); ++k) step.operands[k] = static_cast<std::uint16_t>(operands[k]);
  step.operands[38] = ++w->solid().object_counter;
  ASSERT_EQ(w->RunNewStep(), 0);
  const int arc = w->solid().last_surface;
  ASSERT_EQ(w->solid().surfaces[static_cast<std::size_t>(arc)].kind, kernel::kSurfaceSphereDiskArc);
  Look({5, 4, 3});
  w->display.displayMode = solidview::kShowHiddenLines;

  const Drawn drawn = Draw(arc);
  ASSERT_EQ(drawn.polylines.size(), 1u);
  const std::vector<Point2>& p = drawn.polylines[0].points;
  const Point3 foot = o + Point3{0, 0, 1};
  const Real rho = std::sqrt(3.0L);
  // √0.75 and 1/2 are the cosine and sine of 30°. The arc starts on the -y side and ends on the +y
  // side of the direction towards the disk's centre.
  EXPECT_TRUE(Near(p.front(), w->ProjectToView(foot + Point3{rho * std::sqrt(0.75L), -rho / 2, 0})));
  EXPECT_TRUE(Near(p.back(), w->ProjectToView(foot + Point3{rho * std::sqrt(0.75L), rho / 2, 0})));
}

TEST_F(CurvedElements, TheDisplayModeChoosesTheRuleOfTheHiddenPartsAndAThinPenDrawsOneWide) {
  const int c = AddPoint({0.5, 0.5, 0.5});
  const int axis = AddPoint({0.5, 0.5, 1.5});
  // Width 0 still draws a pen one pixel wide, and style 2 comes out as kLineDash.
  AddSurface(kernel::kSurfaceCircle2, c, axis, 0.4, 1).style = {3, 0, 2};
  Look({4, 3, 2});
  // Show hidden lines draws every segment, Painted and Ray-traced only those between seen points,
  // the dotted modes every other segment of a hidden run.
  const int rules[] = {-1, 1, 0, -1, 1};
  for (int mode = 0; mode <= 4; ++mode) {
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    Drawn painter = Draw(0);
    ASSERT_EQ(painter.polylines.size(), 1u) << mode;
    EXPECT_EQ(painter.polylines[0].mode, rules[mode]) << mode;
    EXPECT_EQ(painter.polylines[0].pen, (view::LinePen{view::InkColor::Index(3), 1, view::kLineDash})) << mode;
  }
}

TEST_F(CurvedElements, AnOpaqueSphereHidesTheFarPartOfACircleExceptInShowHiddenLines) {
  const int c = AddPoint({0, 0, 0});
  const int axis = AddPoint({0, 0, 1});
  // The circle of radius 1.5 goes round a sphere of radius 1 about the same centre.
  AddSurface(kernel::kSurfaceCircle2, c, axis, 1.5, 1);
  AddSurface(kernel::kSurfaceSphere, c, axis, 1, -1);
  Look({6, 0, 0.5});
  const auto seen = [&] {
    const std::vector<std::uint8_t> flags = Draw(0).polylines.at(0).flags;
    return static_cast<int>(std::count(flags.begin(), flags.end(), 1));
  };
  w->display.displayMode = solidview::kPainted;
  const int painted = seen();
  // More than half of the 102 samples are seen (the near half and the far parts outside the
  // sphere's outline), but not all of them.
  EXPECT_GT(painted, 51);
  EXPECT_LT(painted, 102);
  w->display.displayMode = solidview::kShowHiddenLines;
  // In show-hidden-lines mode every sample is flagged as seen.
  EXPECT_EQ(seen(), 102);
}

TEST_F(CurvedElements, ConicsCloseTheirTwoBranchesOrTheirChordAndFillTheOutline) {
  const int c = AddPoint({0.5, 0.5, 0.5});
  const int u = AddPoint({1.0, 0.5, 0.5});
  const int v = AddPoint({0.5, 0.8, 0.5});
  const int n = AddPoint({0.5, 0.5, 1.5});
  // With drawMode 2 the ellipse is drawn as two branches joined into one closed polyline of 2·102
  // + 1 = 205 points.
  AddSurface(kernel::kSurfaceEllipse, c, n, 0, kTurn, 0, 0, u, v).drawMode = 2;
  AddSurface(kernel::kSurfaceEllipse, c, n, 0, kTurn, 0, 0, u, v);
  AddSurface(kernel::kSurfaceEllipse, c, n, 0, kTurn / 2, 0, 0, u, v);
  Look({4, 3, 2});

  Drawn two = Draw(0);
  ASSERT_EQ(two.polylines.size(), 1u);
  EXPECT_EQ(two.polylines[0].points.size(), 2u * 102 + 1);
  EXPECT_TRUE(SamePoint(two.polylines[0].points.front(), two.polylines[0].points.back()));
  EXPECT_EQ(Draw(1).polylines.at(0).points.size(), 102u);
  Drawn half = Draw(2);
  // The half ellipse has one point more than the 102 samples, which closes its chord.
  EXPECT_EQ(half.polylines.at(0).points.size(), 103u);
  Drawn halfFill = Draw(2, true);
  ASSERT_EQ(halfFill.fills.size(), 1u);
  EXPECT_EQ(halfFill.fills[0].kind, "ellipse");
}

TEST_F(CurvedElements, ASectionAlongACylindersAxisIsDrawnAndFilledAsItsFrame) {
  // The frame of a cylinder of radius 0.3 and height 1 cut along its axis: 0.5 to each side of
  // the centre along the axis (u), 0.3 across it (v).
  const int c = AddPoint({0.5, 0.5, 0.5});
  const int u = AddPoint({0.5, 0.5, 1.5});
  const int v = AddPoint({0.5, 1.5, 0.5});
  const int n = AddPoint({1.5, 0.5, 0.5});
  // The centre lies 0.5 from each end along u (the z direction) and 0.3 to each side along v (the
  // y direction), so the corners are (0.5, 0.8 or 0.2, 0 or 1).
  AddSurface(kernel::kSurfaceParabola, c, n, 0.5, 0.3, 0, 0, u, v).sectionMark = kernel::kConicCylinderFrame;
  Look({4, 3, 2});
  const std::array<Point3, 4> corners{Point3{0.5, 0.8, 0}, Point3{0.5, 0.8, 1}, Point3{0.5, 0.2, 1},
                                      Point3{0.5, 0.2, 0}};

  Drawn drawn = Draw(0);
  ASSERT_EQ(drawn.polylines.size(), 1u);
  const std::vector<Point2>& p = drawn.polylines[0].points;
  ASSERT_GE(p.size(), 5u);
  EXPECT_TRUE(SamePoint(p.front(), p.back()));
  // Every corner is drawn, and every drawn point lies on a side of the frame.
  for (const Point3& corner : corners) {
    const Point2 q = w->ProjectToView(corner);
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](const Point2& x) { return Near(x, q); }));
  }
  for (const Point2& x : p) {
    bool onSide = false;
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const Point2 a = w->ProjectToView(corners[k]);
      const Point2 b = w->ProjectToView(corners[(k + 1) % corners.size()]);
      const Real cross = (b.x - a.x) * (x.y - a.y) - (b.y - a.y) * (x.x - a.x);
      const Real along = (b.x - a.x) * (x.x - a.x) + (b.y - a.y) * (x.y - a.y);
      const Real length2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
      // A point is on a side when it is collinear with the side (cross product near 0) and lies
      // between its ends (0 ≤ along ≤ length²).
      onSide = onSide || (std::fabs(cross) < 1e-9L && along > -1e-9L && along < length2 + 1e-9L);
    }
    EXPECT_TRUE(onSide) << x.x << " " << x.y;
  }

  Drawn fill = Draw(0, true);
  ASSERT_EQ(fill.fills.size(), 1u);
  // The fill outline is exactly the four corners, with outline[1] at (0.5, 0.8, 1).
  ASSERT_EQ(fill.fills[0].outline.size(), 4u);
  EXPECT_EQ(fill.fills[0].kind, "parabola");
  EXPECT_TRUE(Near(fill.fills[0].outline[1], w->ProjectToView(corners[1])));
}

TEST_F(CurvedElements, ASegmentIsSampledByItsLengthInViewWithinBounds) {
  Look({4, 3, 2});
  std::vector<Point2> points;
  std::vector<std::uint8_t> flags;
  // A segment along the line of sight projects to one pixel and still takes 5 steps.
  const Point3 towards = w->observer - Point3{0.5, 0.5, 0.5};
  // The count is both input and output: it goes in as the wanted number of steps and comes back as
  // the number used.
  int count = 100;
  w->SegmentPolyline({0.5, 0.5, 0.5}, Point3{0.5, 0.5, 0.5} + 0.1L * towards, count, points, flags);
  EXPECT_EQ(count, 5);
  // The points are one more than the steps: 5 steps give 6 points.
  EXPECT_EQ(points.size(), 6u);
  // A segment as long as the view's diagonal takes the count given.
  const kernel::Box2& box = w->mapping.box;
  const Point3 a = w->ViewPlanePoint({box.xmin, box.ymin});
  const Point3 b = w->ViewPlanePoint({box.xmax, box.ymax});
  count = 100;
  w->SegmentPolyline(a, b, count, points, flags);
  EXPECT_NEAR(count, 100, 1);
  // The last sample is the projected end point exactly, not just close to it.
  EXPECT_TRUE(SamePoint(points.back(), w->ProjectToView(b)));
  // One reaching far out counts only its part near the view.
  count = 100;
  const bool outside = w->SegmentPolyline(a, a + 1e9L * (b - a), count, points, flags);
  // A segment that reaches far outside returns true. Its count stays between 100 and 300, because
  // only its part near the view is counted.
  EXPECT_TRUE(outside);
  EXPECT_LE(count, 300);
  EXPECT_GE(count, 100);
}

TEST_F(CurvedElements, ACylinderSeenFromNearItsAxisDrawsWholeCirclesAndFillsThemAsOneOutline) {
  const int cylinder = AddSolidOfRevolution(kernel::kSurfaceCylinder, 1, 1);
  Look({0.3, 0.2, 8});
  Drawn lines = Draw(cylinder);
  EXPECT_TRUE(lines.lines.empty());
  ASSERT_EQ(lines.polylines.size(), 2u);
  // Seen from near the axis, each end circle is whole, with 101 points and closing on itself, and
  // no silhouette segment is drawn.
  EXPECT_EQ(lines.polylines[0].points.size(), 101u);
  EXPECT_TRUE(Near(lines.polylines[0].points.front(), lines.polylines[0].points.back()));
  Drawn fill = Draw(cylinder, true);
  ASSERT_EQ(fill.fills.size(), 1u);
  // Both end circles fill as one outline of 203 points.
  EXPECT_EQ(fill.fills[0].outline.size(), 203u);
  EXPECT_EQ(fill.fills[0].kind, "cylinder");
}

TEST_F(CurvedElements, ACylinderSeenFromAsideHasTwoSilhouetteLinesDashDotWhereHiddenAndTwoFilledOutlines) {
  const int cylinder = AddSolidOfRevolution(kernel::kSurfaceCylinder, 1, 1);
  Look({6, 2, 5});
  w->display.displayMode = solidview::kDotHiddenLines;
  Drawn lines = Draw(cylinder);
  EXPECT_EQ(lines.polylines.size(), 2u);
  ASSERT_GE(lines.lines.size(), 2u);
  for (const Drawn::Line& l : lines.lines) {
    // Silhouette segments are solid where seen and dash-dot where hidden in the dotted mode,
    // always in the element's colour 3.
    EXPECT_TRUE(l.pen.style == view::kLineSolid || l.pen.style == view::kLineDashDot);
    EXPECT_EQ(l.pen.color, view::InkColor::Index(3));
  }
  Drawn fill = Draw(cylinder, true);
  ASSERT_EQ(fill.fills.size(), 2u);
  for (const Drawn::Fill& f : fill.fills) EXPECT_EQ(f.outline.size(), 202u);
  // Highlighted: the silhouette lines in the element's pen, one segment each.
  w->highlightPass = 1;
  // highlightPass is set for one draw only. The silhouettes then come as exactly two solid
  // segments.
  Drawn highlighted = Draw(cylinder);
  w->highlightPass = 0;
  ASSERT_EQ(highlighted.lines.size(), 2u);
  EXPECT_EQ(highlighted.lines[0].pen.style, view::kLineSolid);
}

TEST_F(CurvedElements, AConeMeetsAtItsApexAndFillsFromTheBaseArcToTheApex) {
  const int cone = AddSolidOfRevolution(kernel::kSurfaceCone, 1, 0);
  Look({6, 2, 1});
  w->display.displayMode = solidview::kShowHiddenLines;
  Drawn lines = Draw(cone);
  // The base circle only, and both lines from the apex.
  ASSERT_EQ(lines.polylines.size(), 1u);
  const Point2 apex = w->ProjectToView({0, 0, 2});
  int fromApex = 0;
  // A segment counts as starting at the apex when its first point p lies at the apex's projection.
  for (const Drawn::Line& l : lines.lines) fromApex += Near(l.p, apex) ? 1 : 0;
  EXPECT_EQ(fromApex, 2);
  Drawn fill = Draw(cone, true);
  ASSERT_EQ(fill.fills.size(), 1u);
  const std::vector<Point2>& outline = fill.fills[0].outline;
  ASSERT_EQ(outline.size(), 103u);
  // The outline runs along the base arc, passes the apex at index 101, and ends on its first
  // point, 103 points in all.
  EXPECT_TRUE(Near(outline[101], apex));
  EXPECT_TRUE(SamePoint(outline.front(), outline.back()));
}

TEST_F(CurvedElements, AFrustumClosedByVisibleDisksDrawsNoEndCircleOfItsOwn) {
  const int frustum = AddSolidOfRevolution(kernel::kSurfaceFrustum, 1, 0.5);
  // The frustum is surface 0, so its axis points are reused as the centres of the two disks
  // (surfaces 1 and 2).
  const int a = w->solid().surfaces[0].points[0];
  const int b = w->solid().surfaces[0].points[1];
  const int rimA = AddPoint({1, 0, 0});
  const int rimB = AddPoint({0.5, 0, 2});
  // Disk at the bottom end: radius 1, normal towards b.
  AddSurface(kernel::kSurfaceDisk, a, b, 1, 1, 0, 0, rimA);
  // Disk at the top end: radius 0.5, normal towards a.
  AddSurface(kernel::kSurfaceDisk, b, a, 0.5, 1, 0, 0, rimB);
  Look({6, 2, 5});
  EXPECT_TRUE(Draw(frustum).polylines.empty());
  // Hidden disks leave the ends to the frustum.
  w->solid().surfaces[1].active = 0;
  w->solid().surfaces[2].active = 0;
  EXPECT_EQ(Draw(frustum).polylines.size(), 2u);
}

TEST_F(CurvedElements, DegenerateSolidsAndObserversReachThePainterWithNothingFalse) {
  // A sphere too small to see.
  const int c = AddPoint({0.5, 0.5, 0.5});
  const int axis = AddPoint({0.5, 0.5, 1.5});
  // The radius is 3e-7, too small to be seen.
  AddSurface(kernel::kSurfaceSphere, c, axis, 3e-7L, -1);
  // A cone looked at along its axis.
  const int cone = AddSolidOfRevolution(kernel::kSurfaceCone, 1, 0);
  Look({4, 3, 2});
  Drawn tiny = Draw(0);
  EXPECT_TRUE(tiny.Empty());
  EXPECT_TRUE(Draw(0, true).fills.empty());

  // The observer stands on the cone's axis. ComputeViewFromObserver recomputes the view for it
  // without fitting the box again.
  w->observer = {0, 0, 9};
  w->ComputeViewFromObserver();
  Drawn onAxis = Draw(cone);
  EXPECT_TRUE(onAxis.lines.empty());
  EXPECT_EQ(onAxis.polylines.size(), 1u);
  EXPECT_TRUE(onAxis.AllFinite());
  Drawn onAxisFill = Draw(cone, true);
  EXPECT_EQ(onAxisFill.fills.size(), 1u);
  EXPECT_TRUE(onAxisFill.AllFinite());
}

TEST_F(CurvedElements, AHemisphereShowsItsSilhouetteAndCutCircleAndFillsTheOutlineItsSideShows) {
  const int c = AddPoint({0, 0, 0});
  const int pole = AddPoint({0, 0, 1});
  // b = 0 makes this sphere a hemisphere. The whole spheres elsewhere pass -1.
  AddSurface(kernel::kSurfaceSphere, c, pole, 1, 0);
  // From high above: the whole silhouette, the cut circle, and the silhouette filled.
  Look({0.5, 0.3, 9});
  Drawn above = Draw(0);
  // Seen from above, both the silhouette and the cut circle are whole, 101 points each.
  ASSERT_EQ(above.polylines.size(), 2u);
  EXPECT_EQ(above.polylines[0].points.size(), 101u);
  EXPECT_EQ(above.polylines[1].points.size(), 101u);
  Drawn aboveFill = Draw(0, true);
  ASSERT_EQ(aboveFill.fills.size(), 1u);
  EXPECT_EQ(aboveFill.fills[0].outline.size(), 101u);
  EXPECT_EQ(aboveFill.fills[0].kind, "sphere");
  // From aside, above or below the cut: the silhouette arc and a rim, one closed outline.
  for (const Point3 observer : {Point3{5, 1, 2}, Point3{5, 1, -2}}) {
    Look(observer);
    Drawn fill = Draw(0, true);
    ASSERT_EQ(fill.fills.size(), 1u);
    const std::vector<Point2>& outline = fill.fills[0].outline;
    // Seen from aside, above or below the cut, the silhouette arc and the rim join into one closed
    // outline of 201 points.
    ASSERT_EQ(outline.size(), 201u);
    EXPECT_TRUE(Near(outline.front(), outline.back()));
  }
}

TEST_F(CurvedElements, FromInsideASphereOnlyTheCutCircleShows) {
  const int c = AddPoint({0.5, 0.5, 0.5});
  const int pole = AddPoint({0.5, 0.5, 1.5});
  AddSurface(kernel::kSurfaceSphere, c, pole, 0.4, 0);
  AddSurface(kernel::kSurfaceSphere, c, pole, 0.4, -1);
  Look({4, 3, 2});
  // The observer is about 0.14 from the centre, well inside radius 0.4.
  w->observer = {0.6, 0.5, 0.6};
  w->ComputeViewFromObserver();
  // The cut sphere (surface 0) shows only its cut circle and gets no fill. The uncut one (surface
  // 1) shows nothing.
  EXPECT_EQ(Draw(0).polylines.size(), 1u);
  EXPECT_TRUE(Draw(0, true).fills.empty());
  Drawn uncut = Draw(1);
  EXPECT_TRUE(uncut.Empty());
}

TEST_F(CurvedElements, TheCylinderSphereCurveIsOneClosedLoopOfBothStrands) {
  const int cylinder = AddSolidOfRevolution(kernel::kSurfaceCylinder, 1, 1);
  const kernel::SurfaceRecord& side = w->solid().surfaces[static_cast<std::size_t>(cylinder)];
  const int centre = AddPoint({1.2, 0.3, 1});
  const int onAxis = AddPoint({0, 0, 1});
  // The last two point operands are the cylinder's own axis points, taken from its record.
  AddSurface(kernel::kSurfaceCylinderSphereCurve, centre, onAxis, 0.6, 1, 1, 0, side.points[0], side.points[1]);
  Look({6, 2, 5});
  w->display.displayMode = solidview::kShowHiddenLines;
  Drawn curve = Draw(1);
  ASSERT_EQ(curve.polylines.size(), 1u);
  const std::vector<Point2>& p = curve.polylines[0].points;
  // Both strands, 152 samples each, are joined into one closed loop of 305 points.
  EXPECT_EQ(p.size(), 2u * 152 + 1);
  EXPECT_TRUE(SamePoint(p.front(), p.back()));
  EXPECT_TRUE(Draw(1, true).fills.empty());
}

TEST_F(CurvedElements, OutlinesOffLeavesTheFilledKindsToThePaintedPass) {
  const int c = AddPoint({0.5, 0.5, 0.5});
  const int pole = AddPoint({0.5, 0.5, 1.5});
  AddSurface(kernel::kSurfaceSphere, c, pole, 0.4, -1);
  AddSurface(kernel::kSurfaceCircle, c, pole, 0.6, 1);
  Look({4, 3, 2});
  const auto polylines = [&] {
    CurveRecorder painter(w->mapping);
    w->DrawAllSurfaces(painter);
    return painter.drawn.polylines.size();
  };
  w->display.outlinesOn = 0;
  // With outlines off, only the circle's polyline arrives in the mode the window already has.
  EXPECT_EQ(polylines(), 1u);
  w->display.displayMode = solidview::kDotHiddenLines;
  // The dotted hidden-lines mode brings the sphere's outline back.
  EXPECT_EQ(polylines(), 2u);
  w->display.displayMode = solidview::kPainted;
  w->display.outlinesOn = 1;
  // The painted mode with outlines on also draws both.
  EXPECT_EQ(polylines(), 2u);
}

TEST_F(CurvedElements, AnEpsFrameOfACylinderNamesItsFills) {
  AddSolidOfRevolution(kernel::kSurfaceCylinder, 1, 1);
  Look({6, 2, 5});
  view::StringOutput eps;
  {
    view::EpsPainter painter(eps, w->mapping, view::VectorExportSettings{});
    w->PaintDepthSorted(painter);
    w->DrawAllSurfaces(painter);
  }
  EXPECT_NE(eps.text().find("% begin cylinder fill"), std::string::npos) << eps.text();
}

}  // namespace

TEST_F(CurvedElements, TheCurvedSolidsFigureOpensAndPaintsFillsOnlyInThePaintedMode) {
  w->fileMsg.fileName = test_support::SourceRoot() + "/tests/solidview/data/curved_solids.kv3";
  ASSERT_EQ(w->LoadFile(), 0);
  // A cylinder and a cone with their disks, a sphere, a hemisphere with its base.
  ASSERT_EQ(w->solid().last_surface, 7);
  const auto paint = [&](int mode) {
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    CurveRecorder painter(w->mapping);
    w->PaintFigure(painter);
    return painter.drawn;
  };
  const Drawn painted = paint(solidview::kPainted);
  std::vector<std::string> kinds;
  for (const Drawn::Fill& f : painted.fills) kinds.push_back(f.kind);
  for (const char* kind : {"cylinder", "cone", "sphere", "circle"}) {
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
  }
  for (const int mode : {solidview::kDotHiddenLines, solidview::kShowHiddenLines}) {
    const Drawn lines = paint(mode);
    // The line modes give no fills. Their polylines carry rule 1 in the dotted mode and rule 0 in
    // show-hidden-lines mode.
    EXPECT_TRUE(lines.fills.empty()) << mode;
    ASSERT_FALSE(lines.polylines.empty()) << mode;
    for (const Drawn::Polyline& l : lines.polylines) EXPECT_EQ(l.mode, mode == solidview::kDotHiddenLines ? 1 : 0);
  }
}

TEST_F(CurvedElements, TheOccluderGridSeesAsTestingEveryFaceAndElementDoes) {
  // The cube's six faces are restored, so they hide points alongside the sphere, the cylinder and
  // the disk.
  w->solid().last_face = 5;
  const int c = AddPoint({0.5, 0.5, 1.6});
  const int pole = AddPoint({0.5, 0.5, 2.6});
  AddSurface(kernel::kSurfaceSphere, c, pole, 0.5, -1);
  AddSolidOfRevolution(kernel::kSurfaceCylinder, 0.4, 0.4);
  const int d = AddPoint({1.8, 0.2, 0.5});
  const int normal = AddPoint({2.8, 0.2, 0.5});
  const int rim = AddPoint({1.8, 0.8, 0.5});
  AddSurface(kernel::kSurfaceDisk, d, normal, 0.6, 1, 0, 0, rim);
  Look({5, 3.5, 2.5});
  // Drawing the faces builds the grid, which the assertion on the next line requires.
  w->DrawAllFaces();
  ASSERT_TRUE(w->occluders.built);
  int hidden = 0;
  int differ = 0;
  for (int i = 0; i < 14; ++i) {
    for (int j = 0; j < 14; ++j) {
      for (int k = 0; k < 14; ++k) {
        // 14³ = 2744 sample points on a grid from -1 to 2.9 in x and y and from -0.5 to 2.75 in z.
        const Point3 p{-1 + 0.3L * i, -1 + 0.3L * j, -0.5L + 0.25L * k};
        // The same point is asked twice, once with the grid and once with every face and element,
        // by switching the built flag.
        w->occluders.built = true;
        const bool withGrid = w->IsPointVisible(p);
        w->occluders.built = false;
        differ += withGrid != w->IsPointVisible(p) ? 1 : 0;
        hidden += withGrid ? 0 : 1;
      }
    }
  }
  EXPECT_EQ(differ, 0);
  // At least 100 points are hidden and at least 100 are seen, so both outcomes are exercised.
  EXPECT_GT(hidden, 100);
  EXPECT_LT(hidden, 14 * 14 * 14 - 100);
  // A new projection drops the grid until the faces are drawn again.
  w->occluders.built = true;
  // -1 is passed to UpdateProjection, after which the grid must count as not built.
  w->UpdateProjection(-1);
  EXPECT_FALSE(w->occluders.built);
}

namespace {

// The curved solids figure exported through File > Export graphics: the file's text.
class CurvedSolidsExport : public CurvedElements {
 protected:
  void Open() {
    w->fileMsg.fileName = test_support::SourceRoot() + "/tests/solidview/data/curved_solids.kv3";
    ASSERT_EQ(w->LoadFile(), 0);
    w->display.displayMode = solidview::kPainted;
    // A PiCTeX file writes its numbers with the window's decimals: enough for the shading's columns.
    w->numberFormat.decimals = 3;
  }
  // Returns the first surface of the kind, or -1 when the figure has none.
  int Surface(int kind) const {
    for (int i = 0; i <= w->solid().last_surface; ++i)
      if (w->solid().surfaces[static_cast<std::size_t>(i)].kind == kind) return i;
    return -1;
  }
  std::string Export(int command, const std::string& name) {
    const std::filesystem::path path = folder_ / name;
    // The old file is removed first, so a failed export cannot leave an earlier text to compare.
    std::filesystem::remove(path);
    platform::ScriptedResponder script;
    script.ChooseFile(path.string());
    // The options dialog of a PiCTeX or SVG export is confirmed with OK, and any message is
    // answered with OK.
    script.OnDialog(command == view::kCmdExportPiCTeX ? "PICTEX" : "SVG",
                    [](platform::Dialog& d) { d.PressButton(platform::IDOK); });
    script.AnswerMessage(platform::IDOK);
    EXPECT_TRUE(w->DispatchCommand(command)) << name;
    // Any dialog or message the script did not expect fails the test.
    EXPECT_TRUE(script.Unexpected().empty()) << name;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The date an EPS file was written says nothing of its picture.
    const std::size_t date = text.find("%%CreationDate:");
    // If no newline follows the date, find gives npos, and the erase then runs to the end of the
    // text.
    if (date != std::string::npos) text.erase(date, text.find('\n', date) - date);
    return text;
  }
  static int Shadings(const std::string& tex) {
    int n = 0;
    for (const char* command : {"\\hshade", "\\vshade"}) {
      // Searching from at + 1 moves past each match found, so every occurrence of either command
      // is counted once.
      for (std::size_t at = tex.find(command); at != std::string::npos; at = tex.find(command, at + 1)) ++n;
    }
    return n;
  }
};

// A PiCTeX file shades a curved element with a fill colour as it shades the faces, and TeX reads it.
TEST_F(CurvedSolidsExport, APiCTeXFileShadesTheCurvedElementsThatHaveAFillColour) {
  Open();
  const int sphere = Surface(kernel::kSurfaceSphere);
  ASSERT_GE(sphere, 0);
  // Edit > Curved elements: the sphere, its fill colour from the colour window.
  ASSERT_TRUE(w->DispatchCommand(solidview::kCmdCurvedElements));
  solidview::TCurvDlg* d = w->curvDialog();
  ASSERT_NE(d, nullptr);
  // Entries are selected one after another until the dialog's selected element is the sphere, or
  // the list runs out.
  for (int k = 0; k < d->ListCount(solidview::kCurvDlgList) && d->selectedElement() != sphere; ++k) d->SelectEntry(k);
  ASSERT_EQ(d->selectedElement(), sphere);
  constexpr int kFillColourRole = 5;
  const auto fill = [&](std::uint16_t colour) {
    d->fillColour = colour;
    // The fill-colour role, 5, tells the window which colour changed. The sphere's record must
    // take the new colour.
    w->ColorChanged(kFillColourRole);
    EXPECT_EQ(w->solid().surfaces[static_cast<std::size_t>(sphere)].colour, colour);
  };
  fill(1);  // white: left unshaded
  const std::string white = Export(view::kCmdExportPiCTeX, "white.tex");
  constexpr std::uint16_t kYellow = 3;
  fill(kYellow);
  const std::string yellow = Export(view::kCmdExportPiCTeX, "yellow.tex");
  // The yellow fill must give more shading commands than the white one, which is left unshaded.
  EXPECT_GT(Shadings(yellow), Shadings(white));
  // TeX is run only when both tex and pictex.tex can be found. It runs in the test folder without
  // stopping for input and halts on the first error.
  if (std::system("command -v tex >/dev/null 2>&1 && kpsewhich pictex.tex >/dev/null 2>&1") == 0) {
    const std::string command = "cd '" + folder_.string() +
                                "' && tex -interaction=nonstopmode -halt-on-error yellow.tex </dev/null >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "TeX could not read the picture";
  }
}

// The element the curved elements dialog has selected is drawn red and wide on the screen only:
// every export shows the figure as it is.
TEST_F(CurvedSolidsExport, AnExportLeavesOutTheSelectedElementsHighlight) {
  Open();
  const int cylinder = Surface(kernel::kSurfaceCylinder);
  ASSERT_GE(cylinder, 0);
  for (const auto& [command, name] : {std::pair{view::kCmdExportSVG, "out.svg"}, std::pair{view::kCmdExportEPS, "out.eps"},
                                      std::pair{view::kCmdExportPiCTeX, "out.tex"}}) {
    w->HighlightElement(-1);
    const std::string plain = Export(command, name);
    w->HighlightElement(cylinder);
    const std::string selected = Export(command, name);
    EXPECT_FALSE(plain.empty()) << name;
    // After the date line is stripped, the export must be identical with and without the cylinder
    // highlighted.
    EXPECT_TRUE(selected == plain) << name << " shows the highlight";
  }
  // The highlight is cleared so that the window closes without a selected element.
  w->HighlightElement(-1);
}

}  // namespace
