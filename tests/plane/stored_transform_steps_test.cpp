// Transformation steps keep the meaning they were saved with, and a step made now copies only what
// was chosen. Files saved by the previous version (a rotated, mirrored and inverted arc beside a
// circumcircle, inverted arcs through and off the centre, an attached copy with its circles, in the
// plane, the disk and the half-plane) replay as that version replayed them: opened, dragged, undone,
// redone, saved and opened again, every point, line and circle stands where it stood. A step made
// now copies a circle only through the images of its chosen listed points, an inversion leaves its
// own circle alone and turns a segment through its centre into two rays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/drawn_arc.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"
#include "plane/step_map.h"
#include "plane/transform_images.h"
#include "plane_window.h"
#include "saved_figure_replay.h"
#include "stored_transform_figures.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace stored_transform_steps {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;
using stored_transforms::Fixture;

using StoredTransformSteps = IsolatedFolders;

constexpr int kNone = 0xFFFF;
using figure_dump::ReadText;
using saved_figure_replay::kCmdRedo;
using saved_figure_replay::kCmdUndo;
using stored_transforms::Dump;
constexpr int kCmdLastRepeat = 352;
constexpr Real kOn = static_cast<Real>(1e-9);

std::string Previous(const std::string& name) {
  return test_support::SourceRoot() + "/tests/plane/data/previous/" + name;
}

// The transformation steps of the history, each without the mark of a step made now.
void ExpectUnmarked(PlaneWindow& w) {
  for (const kernel::ConstructionRecord& step : w.history().steps) {
    if (engine::KindCarries(engine::StepMark::ImagesOfChosenPoints, step.kind)) {
      EXPECT_FALSE(plane::CopiesByChosenPoints(step)) << "kind " << step.kind;
    }
  }
}

// The last point the copying steps of the history recorded: the points after it are those of the
// steps after them.
int LastPointOfTheCopies(PlaneWindow& w) {
  int last = -1;
  for (const kernel::ConstructionRecord& step : w.history().steps) {
    if (plane::MakesImageLines(step.kind) && step.extra_words[0] != kernel::kNoOperand) {
      last = std::max<int>(last, static_cast<std::int16_t>(step.extra_words[0]));
    }
  }
  return last;
}

// Every line and circle names at its centre and in its list only points that exist, none past the
// end of the point table; every point a line lists lies on it as the window draws it, and so does
// every point a circle lists up to the last point of the copying steps. (A point a later step placed
// on a circle by the indices of its centre and first point may stand off it when the step before
// renumbered its images.)
::testing::AssertionResult ListsNameTheirOwnPoints(PlaneWindow& w) {
  return stored_transforms::ListsHoldTheirPoints(w, LastPointOfTheCopies(w));
}

// Dump `now` holds what dump `saved` holds where both have an object: as many points, lines and
// circles, each point that exists in both at the same place within rounding with the same label,
// each line and circle that exists in both the same. Where the program that saved the file kept a line
// or circle that named a point cut away, this one may have none.
::testing::AssertionResult StandsAsSaved(const std::string& now, const std::string& saved) {
  std::istringstream a(now);
  std::istringstream b(saved);
  std::string x;
  std::string y;
  for (;;) {
    const bool more = static_cast<bool>(std::getline(a, x));
    if (static_cast<bool>(std::getline(b, y)) != more) return ::testing::AssertionFailure() << "another count";
    if (!more) return ::testing::AssertionSuccess();
    std::istringstream xs(x);
    std::istringstream ys(y);
    std::string xName;
    std::string yName;
    int xExists = 0;
    int yExists = 0;
    xs >> xName >> xExists;
    ys >> yName >> yExists;
    if (xName != yName) return ::testing::AssertionFailure() << "another count: " << xName << " where " << yName;
    if (xExists == 0 || yExists == 0) continue;
    if (xName[0] != 'P') {
      if (x != y) return ::testing::AssertionFailure() << x << " where it was " << y;
      continue;
    }
    int xLabel = 0;
    int yLabel = 0;
    long double xx = 0;
    long double xy = 0;
    long double yx = 0;
    long double yy = 0;
    xs >> xLabel >> xx >> xy;
    ys >> yLabel >> yx >> yy;
    if (xLabel != yLabel || std::fabs(xx - yx) > 2e-9L || std::fabs(xy - yy) > 2e-9L) {
      return ::testing::AssertionFailure() << x << " where it was " << y;
    }
  }
}

TEST_F(StoredTransformSteps, AFigureSavedByThePreviousVersionReplaysAsItDid) {
  for (const Fixture& f : stored_transforms::Fixtures()) {
    SCOPED_TRACE(f.name);
    PlaneWindow w(static_cast<std::uint8_t>(f.hyperbolic));
    ASSERT_EQ(plane_test::ReadFigureFrom(w, Previous(f.name)), 0);
    ExpectUnmarked(w);
    EXPECT_EQ(Dump(w.tables()), ReadText(Previous(std::string(f.name) + ".opened")));
    plane_test::DragPoint(w, stored_transforms::kDragged, stored_transforms::DragTarget(w, f));
    EXPECT_TRUE(ListsNameTheirOwnPoints(w)) << "dragged";
    EXPECT_TRUE(StandsAsSaved(Dump(w.tables()), ReadText(Previous(std::string(f.name) + ".dragged")))) << "dragged";
    const std::string dragged = Dump(w.tables());
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    EXPECT_TRUE(ListsNameTheirOwnPoints(w)) << "undone";
    EXPECT_TRUE(StandsAsSaved(Dump(w.tables()), ReadText(Previous(std::string(f.name) + ".undone")))) << "undone";
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    EXPECT_TRUE(ListsNameTheirOwnPoints(w)) << "redone";
    EXPECT_EQ(Dump(w.tables()), dragged) << "redone";
    const std::string saved = (folder_ / f.name).string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
    PlaneWindow again(static_cast<std::uint8_t>(f.hyperbolic));
    ASSERT_EQ(plane_test::ReadFigureFrom(again, saved), 0);
    ExpectUnmarked(again);
    EXPECT_EQ(Dump(again.tables()), dragged);
  }
}

// Whether p lies on circle c as the window draws it.
bool OnDrawnArc(PlaneWindow& w, int c, const Point2& p) {
  engine::DrawnArc arc;
  if (!engine::CircleArcAsDrawn(w.tables(), w.stepEngine.model, c, arc)) return false;
  const Real r = kernel::Dist2(arc.centre, arc.start);
  if (std::fabs(kernel::Dist2(arc.centre, p) - r) > kOn * std::max<Real>(1, r)) return false;
  return w.PointOnCircleArc(c, p);
}

// The arc about B(3, 1) from C(4, 1) through 240 degrees to D, and E(2, 1) on it but not listed;
// a point listed on it halfway, and the points of the transformation.
struct ArcFigure {
  int a, b, c, d, e, placed;
};

ArcFigure MakeArcFigure(PlaneWindow& w) {
  ArcFigure f{};
  f.a = w.FreePoint(0, 0);
  f.b = w.FreePoint(3, 1);
  f.c = w.FreePoint(4, 1);
  EXPECT_EQ(w.Step(94, {f.b, f.c, kNone, 0, 0, 0}, {"240"}), 0);
  f.d = w.tables().last_point;
  f.e = w.FreePoint(2, 1);
  f.placed = stored_transforms::PlaceOnCircle(w, 0, static_cast<Real>(0.25));
  return f;
}

std::string Names(PlaneWindow& w, std::vector<int> points) {
  std::string text;
  for (const int p : points) w.tables().AppendPointName(text, p);
  return text;
}

// A circle whose centre is chosen is copied only through the images of its chosen listed points:
// with none of them chosen (E lies on the arc, unlisted) no copy and no image of its start; with
// its end chosen the image arc runs back from it; with a point inside it chosen, the image is the
// arc from that point on. Rotate, Mirror, Last repeat; every chosen listed point's image on the image
// as drawn.
TEST_F(StoredTransformSteps, ACircleIsCopiedThroughTheImagesOfItsChosenListedPointsOnly) {
  struct Case {
    const char* what;
    int kind;
    bool repeat;
  };
  for (const Case& run : {Case{"rotate", 146, false}, Case{"mirror", 147, false}, Case{"last repeat", 146, true}}) {
    SCOPED_TRACE(run.what);
    PlaneWindow w(0);
    const ArcFigure f = MakeArcFigure(w);
    const int mirrorB = w.FreePoint(0, 5);
    const int circles = w.tables().last_circle;
    // Each transformation of the figure as it was made, undone after it.
    const auto transform = [&](std::vector<int> chosen) {
      const std::string objects = Names(w, chosen);
      const int code =
          run.kind == 146 ? w.Step(146, {f.a}, {"90", "1", objects}) : w.Step(147, {f.a, mirrorB}, {"", objects});
      if (code == 0 && run.repeat) {
        EXPECT_TRUE(w.DispatchCommand(kCmdLastRepeat));
      }
      EXPECT_TRUE(plane::CopiesByChosenPoints(w.history().steps.back()));
      return code;
    };
    const auto undo = [&] {
      for (int k = run.repeat ? 2 : 1; k > 0; --k) EXPECT_TRUE(w.DispatchCommand(kCmdUndo));
    };
    const std::vector<int>& image = w.transformImages.image_of;

    // Only the centre and the unlisted E: the images and nothing else.
    const int points = w.tables().last_point;
    ASSERT_EQ(transform({f.b, f.e}), 0);
    EXPECT_EQ(w.tables().last_point, points + (run.repeat ? 4 : 2));
    EXPECT_EQ(w.tables().last_circle, circles);
    undo();

    // The centre and the end D: the image runs from D' back over the whole arc.
    ASSERT_EQ(transform({f.b, f.d, f.placed}), 0);
    ASSERT_EQ(w.tables().last_circle, circles + (run.repeat ? 2 : 1));
    const int last = w.tables().last_circle;
    EXPECT_REAL_NEAR(std::fabs(w.tables().circles[last].arc_angle), 240, 1e-9L);
    const kernel::CircleRecord& copy = w.tables().circles[last];
    EXPECT_EQ(copy.count, 2);
    for (int k = 0; k < copy.count; ++k) EXPECT_TRUE(OnDrawnArc(w, last, w.tables().xy[copy.points[k]]));
    if (!run.repeat) {
      EXPECT_EQ(w.tables().circles[last].points[0], image[f.d]);
    }
    undo();

    // The centre and the placed point only: the arc from its image to the image of D.
    const Point2 u = w.tables().xy[f.c] - w.tables().xy[f.b];
    const Point2 v = w.tables().xy[f.placed] - w.tables().xy[f.b];
    Real along = std::atan2(kernel::Cross2(u, v), kernel::Dot2(u, v)) * 180 / std::acos(static_cast<Real>(-1));
    if (along < 0) along += 360;
    const int before = w.tables().last_point;
    ASSERT_EQ(transform({f.b, f.placed}), 0);
    EXPECT_EQ(w.tables().last_point, before + (run.repeat ? 4 : 2));
    ASSERT_EQ(w.tables().last_circle, circles + (run.repeat ? 2 : 1));
    EXPECT_REAL_NEAR(std::fabs(w.tables().circles[w.tables().last_circle].arc_angle), 240 - along, 1e-9L);
    if (!run.repeat) {
      EXPECT_EQ(w.tables().circles[w.tables().last_circle].points[0], image[f.placed]);
    }
  }
}

// An inversion makes no copy of its own circle (nor of any circle about its centre, which is never
// inverted), and a segment through its centre that does not list it becomes the two rays out from
// the images of its ends.
TEST_F(StoredTransformSteps, AnInversionLeavesItsCircleAndSplitsASegmentThroughItsCentre) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(0, 2);
  ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const int c = w.FreePoint(1, 0);
  const int d = w.FreePoint(2, 0);
  ASSERT_EQ(w.Step(148, {a, b}, {"", Names(w, {a, b, c, d})}), 0);
  EXPECT_EQ(w.tables().last_circle, 0);

  const int left = w.FreePoint(-2, 0);
  const int right = w.FreePoint(3, 0);
  ASSERT_EQ(w.Step(111, {left, right, kNone, 0, 0, 0}), 0);
  const int lines = w.tables().last_line;
  ASSERT_EQ(w.Step(148, {a, b}, {"", Names(w, {right, left})}), 0);
  ASSERT_EQ(w.tables().last_line, lines + 2);
  const std::vector<int>& image = w.transformImages.image_of;
  // D' = (-2, 0) and C' = (4/3, 0): the rays beyond them, nothing between.
  for (const int l : {lines + 1, lines + 2}) {
    const kernel::SegmentRecord& ray = w.tables().lines[l];
    const bool leftSide = kernel::IndexListFind(ray.points, static_cast<std::uint16_t>(image[left])) >= 0;
    EXPECT_TRUE(leftSide || kernel::IndexListFind(ray.points, static_cast<std::uint16_t>(image[right])) >= 0);
    const Real out = leftSide ? -5 : 5;
    EXPECT_TRUE(w.OnDrawnLinePart(l, {out, 0}));
    EXPECT_FALSE(w.OnDrawnLinePart(l, {0, 0}));
    EXPECT_FALSE(w.OnDrawnLinePart(l, {leftSide ? static_cast<Real>(-1.5) : 1, 0}));
  }
  // The place the segment's image keeps as a circle stays empty.
  for (int k = 1; k <= w.tables().last_circle; ++k) EXPECT_FALSE(w.tables().circles[k].exists) << "circle " << k;
}

// A step of the history that makes more points on a replay than it made when it was recorded (an
// inversion whose images no longer fall on the points it swapped, an attached copy whose image no
// longer falls on a point) is cut back to its recorded counts: no line or circle keeps a point cut
// away, whose slot a later step's point takes again (a ray of the inverted arc drawn through the
// point placed on the image circle, an image circle about it). Files saved under both rules, opened, dragged, undone, redone, saved and opened
// again; every point stands where the program that saved it had it, and every list holds again once D is
// dragged back.
TEST_F(StoredTransformSteps, AStepCutBackToItsRecordedCountsKeepsNoPointCutAway) {
  for (const Fixture& f : stored_transforms::CutBackFixtures()) {
    SCOPED_TRACE(f.name);
    const std::string name = f.name;
    PlaneWindow w(static_cast<std::uint8_t>(f.hyperbolic));
    ASSERT_EQ(plane_test::ReadFigureFrom(w, Previous(name)), 0);
    const std::string opened = ReadText(Previous(name + ".opened"));
    EXPECT_EQ(Dump(w.tables()), opened);
    EXPECT_TRUE(ListsNameTheirOwnPoints(w));
    const Point2 from = w.tables().xy[stored_transforms::kCutBackDragged];
    plane_test::DragPoint(w, stored_transforms::kCutBackDragged,
                          stored_transforms::DragTarget(w, f, stored_transforms::kCutBackDragged));
    EXPECT_TRUE(ListsNameTheirOwnPoints(w)) << "dragged";
    EXPECT_TRUE(StandsAsSaved(Dump(w.tables()), ReadText(Previous(name + ".dragged")))) << "dragged";
    const std::string dragged = Dump(w.tables());
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    EXPECT_TRUE(ListsNameTheirOwnPoints(w)) << "undone";
    EXPECT_TRUE(StandsAsSaved(Dump(w.tables()), ReadText(Previous(name + ".undone")))) << "undone";
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    EXPECT_TRUE(ListsNameTheirOwnPoints(w)) << "redone";
    EXPECT_EQ(Dump(w.tables()), dragged) << "redone";
    const std::string saved = (folder_ / name).string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
    PlaneWindow again(static_cast<std::uint8_t>(f.hyperbolic));
    ASSERT_EQ(plane_test::ReadFigureFrom(again, saved), 0);
    EXPECT_TRUE(ListsNameTheirOwnPoints(again)) << "opened again";
    EXPECT_EQ(Dump(again.tables()), dragged) << "opened again";
    plane_test::DragPoint(again, stored_transforms::kCutBackDragged, from);
    EXPECT_TRUE(ListsNameTheirOwnPoints(again)) << "dragged back";
  }
}

}  // namespace stored_transform_steps

namespace stored_transform_steps {

// The circle about C(1, 0) through D(2, 0) passes through the centre A of the circle of inversion
// AB: its image is the line x = 2. Dragged off A, its image is a circle, and back on A the line
// again; neither ever loses its place, and the objects after the step keep theirs.
TEST_F(StoredTransformSteps, AnInvertedCircleKeepsItsImageAsItTurnsFromALineIntoACircle) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(0, 2);
  const int c = w.FreePoint(1, 0);
  const int d = w.FreePoint(2, 0);
  ASSERT_EQ(w.Step(91, {c, d, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(148, {a, b}, {"", Names(w, {c, d})}), 0);
  const engine::FigureTables& t = w.tables();
  // The image keeps a place of two lines (the second for two rays, empty) and a circle.
  const int line = t.last_line - 1;
  const int circle = t.last_circle;
  ASSERT_GE(line, 0);
  ASSERT_TRUE(t.lines[line].exists);
  EXPECT_FALSE(t.circles[circle].exists);
  const int after = w.FreePoint(-3, -3);
  // C is put at each place exactly, as a drag onto the grid puts it.
  for (const Point2 to : {Point2{3, 0}, Point2{1, 0}}) {
    w.tables().xy[c] = to;
    w.stepEngine.ReplayConstruction(true);
    ASSERT_EQ(t.last_point, after);
    ASSERT_EQ(t.last_line, line + 1);
    ASSERT_EQ(t.last_circle, circle);
    const bool onA = to.x == 1;
    EXPECT_EQ(t.lines[line].exists != 0, onA);
    EXPECT_EQ(t.circles[circle].exists != 0, !onA);
    // D' is on the image either way.
    const Point2 image = t.xy[w.transformImages.image_of[d]];
    EXPECT_TRUE(onA ? w.OnDrawnLinePart(line, image) : OnDrawnArc(w, circle, image));
    EXPECT_EQ(t.xy[after], (Point2{-3, -3}));
  }
}

}  // namespace stored_transform_steps
