// A step keeps the meaning it was saved with: figures saved under the rules before points placed
// on circles were listed there, and before a counterclockwise arc of a hyperbolic window turned as
// asked, and the same figures saved under the rules after, open with every point where the program
// that saved them had it, and stay so through a drag, Undo, Redo and a save and opening again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_marks.h"
#include "kernel/byte_io.h"
#include "kernel/file_bytes.h"
#include "plane/geom_e_win.h"
#include "plane/plane_figure_file.h"
#include "plane_window.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace stored_step_meaning {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;
using StoredStepMeaning = IsolatedFolders;

constexpr Real kOnCurve = 1e-9L;

// The places of the points as the file at path keeps them.
std::vector<Point2> StoredPoints(PlaneWindow& w, const std::string& path) {
  const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(path);
  if (!bytes) return {};
  kernel::ByteReader in(*bytes);
  plane::PlaneFigureFile file;
  if (plane::ReadPlaneFigureFile(in, w.qelWin.fileKind, 0, file) != 0) return {};
  return file.points;
}

// Every point of the window where the list has it, within rounding (the file was saved by
// another program, maybe on another processor).
::testing::AssertionResult PointsAt(const PlaneWindow& w, const std::vector<Point2>& places) {
  const engine::FigureTables& t = w.tables();
  if (places.empty() || t.last_point + 1 != static_cast<int>(places.size())) {
    return ::testing::AssertionFailure() << "the window holds " << t.last_point + 1 << " points, the list "
                                         << places.size();
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (std::fabs(t.xy[i].x - places[i].x) > 1e-12L || std::fabs(t.xy[i].y - places[i].y) > 1e-12L) {
      return ::testing::AssertionFailure() << "point " << i << " stands at (" << t.xy[i].x << ", " << t.xy[i].y
                                           << "), not at (" << places[i].x << ", " << places[i].y << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<Point2> PointsOf(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  return {t.xy.begin(), t.xy.begin() + (t.last_point + 1)};
}

bool Listed(const kernel::CircleRecord& c, int p) {
  for (int k = 0; k < c.count; ++k) {
    if (c.points[k] == p) return true;
  }
  return false;
}

// Point p is listed on circle c and lies on it, in the window's geometry.
void OnCircle(const PlaneWindow& w, int c, int p) {
  const engine::FigureTables& t = w.tables();
  const kernel::CircleRecord& circle = t.circles[c];
  ASSERT_TRUE(circle.exists);
  EXPECT_TRUE(Listed(circle, p)) << "point " << p << " on circle " << c;
  const Point2 centre = t.xy[circle.centre];
  EXPECT_NEAR(static_cast<double>(engine::Distance(w.model(), centre, t.xy[p])),
              static_cast<double>(engine::Distance(w.model(), centre, t.xy[circle.points[0]])), kOnCurve)
      << "point " << p << " on circle " << c;
}

// A(0, 0), B(2, 0), C(1, 2) (in the disk and the half-plane a quarter of it); the circle about A
// through B; D clicked onto it at 72 degrees; the circle about C through D; E and F where the two
// circles meet, F at D's place; the segments EB and FB.
void CirclesThroughAPlacedPoint(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  const int b = t.FindPointByName("B");
  const int d = t.FindPointByName("D");
  const int e = t.FindPointByName("E");
  const int f = t.FindPointByName("F");
  ASSERT_GE(d, 0);
  ASSERT_GE(e, 0);
  ASSERT_TRUE(f >= 0 && t.exists[f] != 0) << "F is made";
  EXPECT_NE(f, d);
  EXPECT_LT(engine::Distance(w.model(), t.xy[f], t.xy[d]), kOnCurve) << "F stands at D's place";
  for (const int p : {e, f}) {
    OnCircle(w, 0, p);
    OnCircle(w, 1, p);
  }
  EXPECT_GE(engine::FindLineThrough(t, e, b), 0) << "EB";
  EXPECT_GE(engine::FindLineThrough(t, f, b), 0) << "FB";
}

// The same figure saved under the rule that lists placed points on their circles: the intersection
// took D for the point at its place, and FB could not be drawn.
void CirclesMeetingAtAListedPlacedPoint(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  const int b = t.FindPointByName("B");
  const int d = t.FindPointByName("D");
  const int e = t.FindPointByName("E");
  ASSERT_GE(d, 0);
  ASSERT_EQ(e, d + 1);
  EXPECT_EQ(t.exists[e + 1], 0) << "no point is made at D's place";
  for (const int p : {d, e}) {
    OnCircle(w, 0, p);
    OnCircle(w, 1, p);
  }
  EXPECT_GE(engine::FindLineThrough(t, e, b), 0) << "EB";
}

// C(0, 0), A(0.4, 0), B at -100 degrees; the arc about C from A to B asked counterclockwise; D
// clicked onto it half way; the segment DA. The program that saved it turned the arc by `degrees`
// (the signed angle -100, or +260 as asked), and D stands half way along that arc.
std::function<void(const PlaneWindow&)> CounterclockwiseArc(Real turned) {
  return [turned](const PlaneWindow& w) {
    const engine::FigureTables& t = w.tables();
    const int c = t.FindPointByName("C");
    const int a = t.FindPointByName("A");
    const int d = t.FindPointByName("D");
    ASSERT_GE(d, 0);
    EXPECT_NEAR(static_cast<double>(t.circles[0].arc_angle), static_cast<double>(turned), 1e-9)
        << "the arc turns as the program that saved it turned it";
    OnCircle(w, 0, d);
    EXPECT_TRUE(w.PointOnCircleArc(0, t.xy[d])) << "D lies on the arc as drawn";
    const Real degrees = engine::AngleAt(w.model(), t.xy[a], t.xy[c], t.xy[d]) * (180 / std::numbers::pi_v<Real>);
    EXPECT_NEAR(static_cast<double>(std::remainder(degrees - t.circles[0].arc_angle * t.attrs[d].value, 360.0L)), 0,
                1e-9)
        << "D keeps its share of the arc";
    EXPECT_GE(engine::FindLineThrough(t, d, a), 0) << "DA";
  };
}

// A(0, 0), B(0.4, 0), C at -100 degrees; the arc about A from B to C asked counterclockwise; D(0,
// 0.6); the segment AD; E where it meets the arc, at (0, 0.4); the segment EB (the same figure made
// in the half-plane has its points where the disk's are carried there). No point was placed on the
// arc: E, which only the arc turning `turned` meets, tells how the program that saved it turned it.
std::function<void(const PlaneWindow&)> ArcMetBySegment(Real turned) {
  return [turned](const PlaneWindow& w) {
    const engine::FigureTables& t = w.tables();
    const int b = t.FindPointByName("B");
    const int e = t.FindPointByName("E");
    EXPECT_NEAR(static_cast<double>(t.circles[0].arc_angle), static_cast<double>(turned), 1e-6)
        << "the arc turns as the program that saved it turned it";
    ASSERT_TRUE(e >= 0 && t.exists[e] != 0) << "E is made";
    OnCircle(w, 0, e);
    EXPECT_TRUE(w.PointOnCircleArc(0, t.xy[e])) << "E lies on the arc as drawn";
    EXPECT_GE(engine::FindLineThrough(t, e, b), 0) << "EB";
  };
}

TEST_F(StoredStepMeaning, AFigureSavedBeforeOpensDragsUndoesRedoesAndSavesWithEveryPointWhereItWas) {
  struct Fixture {
    const char* name;
    const char* dragged;  // a point the user drags (none where every point was typed)
    std::function<void(const PlaneWindow&)> holds;
  };
  const std::vector<Fixture> fixtures{
      {"plane-circles-through-a-placed-point.kv2", "C", CirclesThroughAPlacedPoint},
      {"disk-circles-through-a-placed-point.kvh", "C", CirclesThroughAPlacedPoint},
      {"halfplane-circles-through-a-placed-point.kvh", "C", CirclesThroughAPlacedPoint},
      {"plane-circles-meeting-at-a-listed-placed-point.kv2", "C", CirclesMeetingAtAListedPlacedPoint},
      {"disk-circles-meeting-at-a-listed-placed-point.kvh", "C", CirclesMeetingAtAListedPlacedPoint},
      {"halfplane-circles-meeting-at-a-listed-placed-point.kvh", "C", CirclesMeetingAtAListedPlacedPoint},
      {"disk-counterclockwise-arc.kvh", "D", CounterclockwiseArc(-100)},
      {"halfplane-counterclockwise-arc.kvh", "D", CounterclockwiseArc(-100)},
      {"disk-counterclockwise-arc-turning-as-asked.kvh", "D", CounterclockwiseArc(260)},
      {"halfplane-counterclockwise-arc-turning-as-asked.kvh", "D", CounterclockwiseArc(260)},
      {"disk-arc-turning-260-met-by-a-segment.kvh", nullptr, ArcMetBySegment(260)},
      {"halfplane-arc-turning-260-met-by-a-segment.kvh", nullptr, ArcMetBySegment(260)},
  };
  const std::string saved = (folder_ / "saved-again").string();
  for (const Fixture& fixture : fixtures) {
    SCOPED_TRACE(fixture.name);
    const std::string name = fixture.name;
    const std::uint8_t hyperbolic = name.ends_with(".kvh") ? 1 : 0;
    const std::string path = test_support::SourceRoot() + "/tests/plane/data/previous/" + name;
    PlaneWindow w(hyperbolic);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, path), 0);
    const std::vector<Point2> stored = StoredPoints(w, path);
    EXPECT_TRUE(PointsAt(w, stored)) << "opened";
    fixture.holds(w);

    if (fixture.dragged != nullptr) {
      const int dragged = w.tables().FindPointByName(fixture.dragged);
      ASSERT_GE(dragged, 0);
      const Point2 from = w.tables().xy[dragged];
      const Point2 to = w.model().HalfPlane ? Point2{from.x + 0.05L, from.y * 1.05L}
                        : hyperbolic        ? Point2{from.x + 0.05L, from.y + 0.02L}
                                            : Point2{from.x + 0.2L, from.y + 0.1L};
      plane_test::DragPoint(w, dragged, to);
      ASSERT_NE(w.tables().xy[dragged].x, from.x) << "dragged";
      fixture.holds(w);
    }
    const std::vector<Point2> afterDrag = PointsOf(w);

    ASSERT_TRUE(w.UndoRedo(0, false));
    ASSERT_TRUE(w.UndoRedo(-1, false));
    EXPECT_TRUE(PointsAt(w, afterDrag)) << "undone and redone";
    fixture.holds(w);

    ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
    PlaneWindow again(hyperbolic);
    ASSERT_EQ(plane_test::ReadFigureFrom(again, saved), 0);
    EXPECT_TRUE(PointsAt(again, afterDrag)) << "saved and opened again";
    fixture.holds(again);
  }
}

// A point clicked onto circle c (a share u of its turn from its first listed point), as the mouse
// makes it.
void ClickOntoCircle(PlaneWindow& w, int c, Real u) {
  const kernel::CircleRecord& circle = w.tables().circles[c];
  kernel::ConstructionRecord& step = w.history().BeginStep(202, static_cast<std::int16_t>(circle.centre),
                                                           static_cast<std::int16_t>(circle.points[0]),
                                                           static_cast<std::int16_t>(c));
  w.tables().attrs[w.tables().last_point + 1].value = u;
  engine::CarryParameter(step, u);
  ASSERT_EQ(w.RunNewStep(), 0);
}

// A(0.5505, 0.8349), B(1.3333, 1.6667), C(0.5731, 1.0630), D(0.5839, 0.6058) in the half-plane; the
// circle about A through B; the arc through C and D at right angles to it as it is drawn (its
// centre E, its ends F and G); H clicked onto the arc, a share u of its turn.
void ArcAtRightAnglesWithAPointOnIt(PlaneWindow& w, Real u) {
  ASSERT_TRUE(w.DispatchCommand(plane::kCmdUpperHalfPlane));
  w.FreePoint(0.5505L, 0.8349L);
  w.FreePoint(1.3333L, 1.6667L);
  w.FreePoint(0.5731L, 1.0630L);
  w.FreePoint(0.5839L, 0.6058L);
  ASSERT_EQ(w.Step(91, {0, 1, 0xFFFF, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(118, {0, 2, 3}), 0);
  ClickOntoCircle(w, w.tables().last_circle, u);
}

// The window shown in the half-plane and in the disk again: the places of its points there, and each
// point's share of the circle it slides on (its parameter) there.
struct HalfPlaneView {
  std::vector<Point2> places;
  std::vector<Real> shares;
};
HalfPlaneView ShownInHalfPlane(PlaneWindow& w) {
  EXPECT_FALSE(w.model().HalfPlane);
  const std::vector<Point2> disk = PointsOf(w);
  EXPECT_TRUE(w.DispatchCommand(plane::kCmdUpperHalfPlane));
  HalfPlaneView seen{PointsOf(w), {}};
  for (int i = 0; i <= w.tables().last_point; ++i) seen.shares.push_back(w.tables().attrs[i].value);
  EXPECT_TRUE(w.DispatchCommand(plane::kCmdUpperHalfPlane));
  EXPECT_TRUE(PointsAt(w, disk)) << "the disk again";
  return seen;
}

// A point clicked onto an arc of the plane of the drawing (the arc at right angles to a circle, and
// its mirror image) by a program that kept its share of the arc across a change of model stands, in
// the half-plane, where its share of the arc there puts it: where it was clicked. One clicked by a
// program that keeps its place across the change, with the revision or without (the file's share is
// then the disk's, the parameter the step carries the half-plane's), stands where it was made. Each
// keeps its rule through a drag, Undo, Redo and a save and opening again.
TEST_F(StoredStepMeaning, APointOnAnArcOfTheDrawingStandsInTheHalfPlaneWhereItsProgramShowedIt) {
  struct Clicked {
    const char* name;
    Point2 inHalfPlane;  // where the program that saved it showed it in the half-plane
  };
  struct Case {
    const char* what;
    const char* fixture;  // else made now, of the revision given
    kernel::StepRevision revision;
    std::vector<Clicked> clicked;
    bool keepsShare;  // across a change of model (else its place)
  };
  const Real clickedShare = 0.3L;
  const std::vector<Case> cases{
      {"share of the half-plane's arc", "halfplane-point-on-arc-at-right-angles-by-halfplane-share.kvh", 0,
       {{"H", {0.574371L, 1.585397L}}}, true},
      {"share of the half-plane's mirrored arc", "halfplane-point-on-mirrored-arc-at-right-angles-by-halfplane-share.kvh",
       0, {{"H", {0.574371L, 1.585397L}}, {"H'", {-0.100892L, 1.621473L}}, {"M", {-0.100986L, 1.620444L}}}, true},
      {"made now", nullptr, kernel::kCurrentStepRevision, {{"H", {}}}, false},
      {"made now, unrevised", nullptr, kernel::kUnrevisedStep, {{"H", {}}}, false},
  };
  const std::string made = (folder_ / "made.kvh").string();
  const std::string saved = (folder_ / "saved-again.kvh").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = c.fixture != nullptr ? test_support::SourceRoot() + "/tests/plane/data/previous/" + c.fixture : made;
    std::vector<Clicked> clicked = c.clicked;
    if (c.fixture == nullptr) {
      PlaneWindow w(1);
      ArcAtRightAnglesWithAPointOnIt(w, clickedShare);
      clicked.front().inHalfPlane = w.tables().xy[w.tables().last_point];
      for (std::size_t i = 0; i < w.history().steps.size(); ++i) w.history().StepAt(i).revision = c.revision;
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    }
    PlaneWindow w(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, path), 0);
    EXPECT_TRUE(PointsAt(w, StoredPoints(w, path))) << "opened";
    const HalfPlaneView opened = ShownInHalfPlane(w);
    for (const Clicked& p : clicked) {
      const int i = w.tables().FindPointByName(p.name);
      ASSERT_GE(i, 0) << p.name;
      EXPECT_LT(kernel::Dist2(opened.places[static_cast<std::size_t>(i)], p.inHalfPlane), 1e-6L) << p.name;
    }
    // The rule holds wherever the arc goes: the share of the arc stays (or changes) with the model.
    const int h = w.tables().FindPointByName("H");
    const auto holds = [&](PlaneWindow& window, const char* when) {
      const Real share = window.tables().attrs[static_cast<std::size_t>(h)].value;
      const Real shareThere = ShownInHalfPlane(window).shares[static_cast<std::size_t>(h)];
      EXPECT_EQ(std::fabs(shareThere - share) < 1e-12L, c.keepsShare) << when << ": " << share << ", " << shareThere;
    };
    holds(w, "opened");
    const int dragged = w.tables().FindPointByName("C");
    const Point2 from = w.tables().xy[static_cast<std::size_t>(dragged)];
    plane_test::DragPoint(w, dragged, {from.x + 0.02L, from.y + 0.03L});
    ASSERT_NE(w.tables().xy[static_cast<std::size_t>(dragged)].x, from.x) << "dragged";
    holds(w, "dragged");
    const std::vector<Point2> afterDrag = PointsOf(w);
    ASSERT_TRUE(w.UndoRedo(0, false));
    ASSERT_TRUE(w.UndoRedo(-1, false));
    EXPECT_TRUE(PointsAt(w, afterDrag)) << "undone and redone";
    holds(w, "undone and redone");
    ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
    PlaneWindow again(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(again, saved), 0);
    EXPECT_TRUE(PointsAt(again, afterDrag)) << "saved and opened again";
    holds(again, "saved and opened again");
    for (const kernel::ConstructionRecord& step : again.history().steps) {
      if (step.kind == 202 && again.tables().InDrawingPlane(step.operands[2])) {
        EXPECT_EQ(engine::KeepsShareAcrossModels(step), c.keepsShare) << "the rule is kept in the step";
      }
    }
  }
}

// The same figures made now: the intersection takes D for the point at its place, and the arc
// asked counterclockwise turns +260 degrees; saved and opened again, they are what they were.
TEST_F(StoredStepMeaning, AFigureMadeNowOpensAsItWasMade) {
  const Real turn = -100 * std::numbers::pi_v<Real> / 180;
  const struct {
    const char* what;
    std::uint8_t hyperbolic;
    Real size;
    bool arc;
  } figures[] = {{"plane circles", 0, 1, false}, {"disk circles", 1, 0.25L, false}, {"disk arc", 1, 0.4L, true}};
  const std::string path = (folder_ / "made-now.kv").string();
  for (const auto& figure : figures) {
    SCOPED_TRACE(figure.what);
    PlaneWindow w(figure.hyperbolic);
    const Real s = figure.size;
    if (figure.arc) {
      const int a = w.FreePoint(s, 0);
      const int b = w.FreePoint(s * std::cos(turn), s * std::sin(turn));
      const int c = w.FreePoint(0, 0);
      ASSERT_EQ(w.Step(93, {c, a, b}, {}, 1), 0);
      EXPECT_NEAR(static_cast<double>(w.tables().circles[0].arc_angle), 260, 1e-9);
      ClickOntoCircle(w, 0, 0.5L);
    } else {
      w.FreePoint(0, 0);
      w.FreePoint(2 * s, 0);
      const int c = w.FreePoint(s, 2 * s);
      ASSERT_EQ(w.Step(91, {0, 1}), 0);
      ClickOntoCircle(w, 0, 0.2L);
      ASSERT_EQ(w.Step(91, {c, w.tables().last_point}), 0);
      ASSERT_EQ(w.NewCircleCircleIntersection(0, 1), 0);
      // D, on both circles, takes the first place; the other meeting is new.
      EXPECT_EQ(w.tables().exists[w.tables().last_point - 1], 0) << "D stands for the first point";
      EXPECT_EQ(w.tables().exists[w.tables().last_point], 1);
    }
    const std::vector<Point2> made = PointsOf(w);
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    PlaneWindow read(figure.hyperbolic);
    ASSERT_EQ(plane_test::ReadFigureFrom(read, path), 0);
    EXPECT_TRUE(PointsAt(read, made));
    EXPECT_EQ(read.tables().exists, w.tables().exists);
    EXPECT_EQ(read.tables().circles[0].arc_angle, w.tables().circles[0].arc_angle);
  }
}

// An arc asked counterclockwise, of the current revision or of none, whose flag byte says only that
// or also how it turns, saved and opened: the revision tells that it turns as asked, whatever the
// flag byte says; without it the flag byte tells, and with neither it turns as asked.
TEST_F(StoredStepMeaning, AnArcOfTheCurrentRevisionTurnsAsAsked) {
  constexpr std::uint8_t kCounterclockwise = 1;
  constexpr std::uint8_t kAsAsked = 2;
  constexpr std::uint8_t kBySignedAngle = 4;
  const struct {
    kernel::StepRevision revision;
    std::uint8_t flag;
    Real turned;
  } cases[] = {{kernel::kCurrentStepRevision, kCounterclockwise, 260},
               {kernel::kCurrentStepRevision, kCounterclockwise | kBySignedAngle, 260},
               {kernel::kUnrevisedStep, kCounterclockwise, 260},
               {kernel::kUnrevisedStep, kCounterclockwise | kAsAsked, 260},
               {kernel::kUnrevisedStep, kCounterclockwise | kBySignedAngle, -100}};
  const Real turn = -100 * std::numbers::pi_v<Real> / 180;
  const std::string path = (folder_ / "arc.kvh").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "revision " << c.revision << ", flag " << int{c.flag});
    PlaneWindow w(1);
    const int a = w.FreePoint(0.4L, 0);
    const int b = w.FreePoint(0.4L * std::cos(turn), 0.4L * std::sin(turn));
    const int centre = w.FreePoint(0, 0);
    ASSERT_EQ(w.Step(93, {centre, a, b}, {}, kCounterclockwise), 0);
    kernel::ConstructionRecord& arc = w.history().StepAt(3);
    arc.revision = c.revision;
    arc.flag = c.flag;
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    PlaneWindow read(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(read, path), 0);
    EXPECT_NEAR(static_cast<double>(read.tables().circles[0].arc_angle), static_cast<double>(c.turned), 1e-9);
  }
}

}  // namespace stored_step_meaning
