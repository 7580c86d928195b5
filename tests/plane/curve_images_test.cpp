// The images of curves: an inverted segment or arc keeps its image whether a drag makes it lines or
// a circle; a copy of a line by a similarity of the model's coordinates is the line through the
// images of its own two points; a copied circle of the plane of the drawing has one centre rule in
// both hyperbolic models; a point of the drawing that is no point of the window is neither shown
// nor fitted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/circle_places.h"
#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/windows/geom10_win.h"
#include "kernel/inversion.h"
#include "kernel/random.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/scripted_responder.h"
#include "plane/geom_c_win.h"
#include "shell/pre_text_win.h"
#include "plane_window.h"
#include "stored_transform_figures.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"

namespace curve_images {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;
using stored_transforms::kNone;

using CurveImages = IsolatedFolders;

std::string NamesOf(PlaneWindow& w, const std::vector<int>& points) {
  std::string names;
  for (const int p : points) w.tables().AppendPointName(names, p);
  return names;
}

// How many lines (circles) in the slots after `before` up to `last` exist.
int LinesIn(const engine::FigureTables& t, int before, int last) {
  int n = 0;
  for (int l = before + 1; l <= last; ++l) n += t.lines[static_cast<std::size_t>(l)].exists != 0 ? 1 : 0;
  return n;
}
int CirclesIn(const engine::FigureTables& t, int before, int last) {
  int n = 0;
  for (int c = before + 1; c <= last; ++c) n += t.circles[static_cast<std::size_t>(c)].exists != 0 ? 1 : 0;
  return n;
}

// In the plane: A(0, 0), B(0, 2), the circle of inversion about A through B. The segment C(1, 1)
// D(3, 1) (or the arc about C(6, 0) from E(2, -4) to D(2, 4) counterclockwise) is inverted; P is
// placed on its image and PB drawn. The moved point is put at each place exactly, as a drag onto
// the grid puts it: at `through` the segment (the arc's circle) passes through A, and the image is
// lines (circle) where it was a circle (lines). It is drawn there, and P and PB, whose image is
// then gone, come back with it; the objects after the step keep their places. (P placed on the
// image arc of CD is the image of the middle of CD, which is A itself when D stands at (-1, -1).)
struct InvertedCurve {
  const char* name;
  bool arc;
  Point2 start;    // where the moved point stands when the step is made
  Point2 through;  // where the curve (its circle) passes through the centre of inversion
};

TEST_F(CurveImages, AnInvertedSegmentOrArcKeepsItsImageAsItPassesThroughTheCentre) {
  const InvertedCurve cases[] = {
      {"segment CD, D dragged through A", false, {3, 1}, {-1, -1}},
      {"segment CD through A, D dragged off", false, {-1, -1}, {3, 1}},
      {"arc about C, its circle dragged through A", true, {6, 0}, {5, 0}},
      {"arc about C through A, dragged off", true, {5, 0}, {6, 0}},
  };
  for (const InvertedCurve& k : cases) {
    SCOPED_TRACE(k.name);
    PlaneWindow w(0);
    const engine::FigureTables& t = w.tables();
    const int a = w.FreePoint(0, 0);
    const int b = w.FreePoint(0, 2);
    int moved = 0;
    std::string objects;
    if (k.arc) {
      const int c = w.FreePoint(k.start.x, k.start.y);
      const int d = w.FreePoint(2, 4);
      const int e = w.FreePoint(2, -4);
      ASSERT_EQ(w.Step(93, {c, e, d, 0, 0, 0}, {}, 1), 0);
      moved = c;
      objects = NamesOf(w, {c, d, e});
    } else {
      const int c = w.FreePoint(1, 1);
      const int d = w.FreePoint(k.start.x, k.start.y);
      ASSERT_EQ(w.Step(111, {c, d, kNone, 0, 0, 0}), 0);
      moved = d;
      objects = NamesOf(w, {c, d});
    }
    const int lines = t.last_line;
    const int circles = t.last_circle;
    ASSERT_EQ(w.Step(148, {a, b}, {"", objects}), 0);
    const int pointsAfter = t.last_point;
    const int linesAfter = t.last_line;
    const int circlesAfter = t.last_circle;
    const bool madeAsCircle = CirclesIn(t, circles, circlesAfter) == 1;
    ASSERT_EQ(madeAsCircle, LinesIn(t, lines, linesAfter) == 0);
    // P on the image as made, and PB.
    int p = 0;
    if (madeAsCircle) {
      int c = circles + 1;
      while (t.circles[static_cast<std::size_t>(c)].exists == 0) ++c;
      p = stored_transforms::PlaceOnCircle(w, c, static_cast<Real>(0.5));
    } else {
      int l = lines + 1;
      while (t.lines[static_cast<std::size_t>(l)].exists == 0) ++l;
      p = stored_transforms::PlaceOnLine(w, l, static_cast<Real>(0.5));
    }
    ASSERT_EQ(w.Step(111, {p, b, kNone, 0, 0, 0}), 0);
    const int pb = t.last_line;
    for (const Point2 to : {k.through, k.start}) {
      w.tables().xy[static_cast<std::size_t>(moved)] = to;
      w.stepEngine.ReplayConstruction(true);
      const bool asMade = to.x == k.start.x && to.y == k.start.y;
      EXPECT_EQ(t.last_point, p) << to.x << ", " << to.y;
      EXPECT_EQ(t.last_line, pb) << to.x << ", " << to.y;
      const bool circleNow = asMade == madeAsCircle;
      EXPECT_EQ(CirclesIn(t, circles, circlesAfter), circleNow ? 1 : 0) << to.x << ", " << to.y;
      EXPECT_GE(LinesIn(t, lines, linesAfter), circleNow ? 0 : 1) << to.x << ", " << to.y;
      EXPECT_EQ(t.exists[static_cast<std::size_t>(p)] != 0, asMade) << to.x << ", " << to.y;
      EXPECT_EQ(t.lines[static_cast<std::size_t>(pb)].exists != 0, asMade) << to.x << ", " << to.y;
    }
    EXPECT_GT(t.last_point, pointsAfter);
  }
}

// The window of the mouse tests: -5..5 both ways, 401 pixels square.
struct ClickedView : PlaneWindow {
  ClickedView() : PlaneWindow(0) {
    SetView(0, 0, 5, 5, false);
    UpdateView();
  }
  void RightClick(const Point2& at) {
    platform::PointI pixel;
    ASSERT_TRUE(WorldToPixel(at, pixel));
    platform::MouseEvent e;
    e.x = pixel.x;
    e.y = pixel.y;
    e.button = platform::MouseButton::Right;
    DeliverMouseDown(e);
  }
};

Point2 Inverted(const Point2& centre, Real power, Point2 p) {
  kernel::InvertInCircle2(centre, power, p);
  return p;
}

// The circle slot an image has, and whether p lies on that circle as drawn or on a line that lists
// it, the line through its first and last listed points.
bool ListedOnCircle(const engine::FigureTables& t, int c, int p) {
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
  const Real radius = kernel::Dist2(t.xy[circle.centre], t.xy[circle.points[0]]);
  return circle.exists && kernel::CirclePointFind(circle, static_cast<std::uint16_t>(p)) >= 0 &&
         std::fabs(kernel::Dist2(t.xy[circle.centre], t.xy[static_cast<std::size_t>(p)]) - radius) < 1e-9L;
}
bool ListedOnALine(const engine::FigureTables& t, int p) {
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(l)];
    if (!line.exists || kernel::IndexListFind(line.points, static_cast<std::uint16_t>(p)) < 0) continue;
    const Point2 a = t.xy[line.points.entries[0]];
    const Point2 b = t.xy[line.points.entries[static_cast<std::size_t>(line.points.count - 1)]];
    if (std::fabs(kernel::Cross2(b - a, t.xy[static_cast<std::size_t>(p)] - a)) < 1e-9L * kernel::Dist2(a, b)) return true;
  }
  return false;
}

// A(0, 0), B(0, 2), C(1, 1), D(3, 1) and the segment CD inverted in the circle about A through
// B: B, D and the image arc.
struct InvertedSegment {
  int b = -1;
  int d = -1;
  int circle = -1;
};
void MakeInvertedSegment(ClickedView& w, InvertedSegment& made) {
  const engine::FigureTables& t = w.tables();
  const int a = w.FreePoint(0, 0);
  made.b = w.FreePoint(0, 2);
  w.FreePoint(1, 1);
  made.d = w.FreePoint(3, 1);
  ASSERT_EQ(w.Step(111, {a + 2, made.d, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(148, {a, made.b}, {"", "CD"}), 0);
  made.circle = t.last_circle;
  while (made.circle >= 0 && !t.circles[static_cast<std::size_t>(made.circle)].exists) --made.circle;
  ASSERT_GE(made.circle, 0);
}

// A(0, 0), B(0, 2), C(1, 1), D(3, 1); the segment CD inverted in the circle about A through B; P
// clicked onto the image arc; PB. In lattice-point mode D is dragged to (-1, -1), where CD passes
// through A and its image is two rays, then on to (-2, -1) and back. P is the image of the point of
// CD at the share at which it was clicked: on a ray while the image is two rays, on the arc before
// and after, PB with it, through Save and Open too. A step of the revision before keeps its rule:
// the point at its share of the arc's turn, not made while the arc is not drawn.
TEST_F(CurveImages, APointClickedOntoAnInvertedSegmentIsTheImageOfItsPointOfTheSegment) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "a step of the revision before" : "a step made now");
    ClickedView w;
    const engine::FigureTables& t = w.tables();
    InvertedSegment made;
    ASSERT_NO_FATAL_FAILURE(MakeInvertedSegment(w, made));
    const auto [b, d, circle] = made;
    const Point2 c{1, 1};
    // The click at the image of the point at a quarter of CD.
    const Point2 clicked = Inverted({0, 0}, 4, {1.5L, 1});
    w.RightClick(clicked);
    const int p = t.last_point;
    ASSERT_EQ(w.history().steps.back().kind, 202);
    EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(p)], clicked), 0.03L);
    const Real share = t.attrs[static_cast<std::size_t>(p)].value;
    if (earlier) {
      w.history().StepAt(w.history().steps.size() - 1).revision =
          kernel::RevisionOf(kernel::kRevisionPointOnInvertedSegmentFollowsSource) - 1;
    } else {
      EXPECT_NEAR(static_cast<double>(share), 0.25, 0.02);
    }
    ASSERT_EQ(w.Step(111, {p, b, kNone, 0, 0, 0}), 0);
    const int pb = t.last_line;
    w.DispatchCommand(plane::kCmdLatticeMode);
    const std::string saved = (folder_ / "segment-image.kv2").string();
    for (const Point2 to : {Point2{-1, -1}, Point2{-2, -1}, Point2{3, 1}, Point2{-1, -1}}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(to.x)) + ", " + std::to_string(static_cast<double>(to.y)));
      plane_test::DragPoint(w, d, to);
      ASSERT_EQ(kernel::Dist2(t.xy[static_cast<std::size_t>(d)], to), 0);
      const bool rays = to.x == -1;
      EXPECT_EQ(t.circles[static_cast<std::size_t>(circle)].exists != 0, !rays);
      if (earlier) {
        EXPECT_EQ(t.exists[static_cast<std::size_t>(p)] != 0, !rays);
        EXPECT_EQ(t.lines[static_cast<std::size_t>(pb)].exists != 0, !rays);
        continue;
      }
      ASSERT_TRUE(t.exists[static_cast<std::size_t>(p)]);
      EXPECT_TRUE(t.lines[static_cast<std::size_t>(pb)].exists);
      EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(p)], Inverted({0, 0}, 4, c + share * (to - c))), 1e-9L);
      EXPECT_TRUE(rays ? ListedOnALine(t, p) : ListedOnCircle(t, circle, p));
    }
    if (earlier) continue;
    // Opened again, the figure stands as saved, P on its ray.
    const Point2 place = t.xy[static_cast<std::size_t>(p)];
    ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
    ClickedView opened;
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, saved), 0);
    ASSERT_TRUE(opened.tables().exists[static_cast<std::size_t>(p)]);
    EXPECT_LT(kernel::Dist2(opened.tables().xy[static_cast<std::size_t>(p)], place), 1e-9L);
    EXPECT_TRUE(opened.tables().lines[static_cast<std::size_t>(pb)].exists);
  }
}

// The same figure with a random point P on the image arc (Point > Random point on a circle) and
// PB. In lattice-point mode D is dragged to (-1, -1), where the image is two rays, on to (-2, -1)
// and back: P is the image of the point of CD at its share, on a ray or on the arc, PB with it.
// Dragged itself along the arc, P stays where it was left as D moves on and back. A step of the
// revision before keeps its rule: P at its share of the arc's turn, not made while the arc is not
// drawn, and a drag of it keeps that share.
TEST_F(CurveImages, ARandomPointOnAnInvertedSegmentIsTheImageOfItsPointOfTheSegment) {
  constexpr int kRandomPointOnCircle = 82;
  const Point2 c{1, 1};
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "a step of the revision before" : "a step made now");
    // A share that puts P apart from the other points, where a press finds it.
    kernel::SeedRandom(8);
    ClickedView w;
    const engine::FigureTables& t = w.tables();
    InvertedSegment made;
    ASSERT_NO_FATAL_FAILURE(MakeInvertedSegment(w, made));
    const auto [b, d, circle] = made;
    const kernel::CircleRecord& arc = t.circles[static_cast<std::size_t>(circle)];
    ASSERT_EQ(w.Step(kRandomPointOnCircle, {arc.centre, arc.points[0], circle}), 0);
    const int p = t.last_point;
    if (earlier) {
      w.history().StepAt(w.history().steps.size() - 1).revision = static_cast<kernel::StepRevision>(
          kernel::RevisionOf(kernel::kRevisionRandomPointOnInvertedSegmentFollowsSource) - 1);
      w.ReplayConstruction(true);
    }
    ASSERT_TRUE(ListedOnCircle(t, circle, p));
    const Real share = t.attrs[static_cast<std::size_t>(p)].value;
    ASSERT_EQ(w.Step(111, {p, b, kNone, 0, 0, 0}), 0);
    const int pb = t.last_line;
    w.DispatchCommand(plane::kCmdLatticeMode);
    for (const Point2 to : {Point2{-1, -1}, Point2{-2, -1}, Point2{3, 1}, Point2{-1, -1}, Point2{3, 1}}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(to.x)) + ", " + std::to_string(static_cast<double>(to.y)));
      plane_test::DragPoint(w, d, to);
      const bool rays = to.x == -1;
      EXPECT_EQ(t.circles[static_cast<std::size_t>(circle)].exists != 0, !rays);
      if (earlier) {
        EXPECT_EQ(t.exists[static_cast<std::size_t>(p)] != 0, !rays);
        continue;
      }
      ASSERT_TRUE(t.exists[static_cast<std::size_t>(p)]);
      EXPECT_TRUE(t.lines[static_cast<std::size_t>(pb)].exists);
      EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(p)], Inverted({0, 0}, 4, c + share * (to - c))), 1e-9L);
      EXPECT_TRUE(rays ? ListedOnALine(t, p) : ListedOnCircle(t, circle, p));
    }
    // P dragged along the arc to the image of the point at 0.6 of CD, then D there and back.
    w.DispatchCommand(plane::kCmdLatticeMode);
    const Point2 target = Inverted({0, 0}, 4, c + static_cast<Real>(0.6) * (Point2{3, 1} - c));
    plane_test::DragPoint(w, p, target);
    ASSERT_TRUE(ListedOnCircle(t, circle, p));
    const Point2 left = t.xy[static_cast<std::size_t>(p)];
    EXPECT_LT(kernel::Dist2(left, target), 0.03L);
    for (const Point2 to : {Point2{2, 2}, Point2{3, 1}}) plane_test::DragPoint(w, d, to);
    ASSERT_TRUE(t.exists[static_cast<std::size_t>(p)]);
    EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(p)], left), 1e-9L);
  }
}

// The same figure without P: the image of CD is an arc about a centre E. With D dragged to
// (-1, -1) the image is two rays; E's slot stays empty, no point taking its name, the rays' far
// points taking slots of their own, also in the figure saved so and opened again; with D back, E
// is the arc's centre again under its name. A step of the revision before keeps its layout: the
// first ray's far point takes the centre's slot.
TEST_F(CurveImages, TheCentreOfAnInvertedSegmentsArcKeepsItsSlotWhileTheImageIsRays) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "a step of the revision before" : "a step made now");
    ClickedView w;
    const engine::FigureTables& t = w.tables();
    InvertedSegment made;
    ASSERT_NO_FATAL_FAILURE(MakeInvertedSegment(w, made));
    const auto [b, d, circle] = made;
    if (earlier) {
      w.history().StepAt(w.history().steps.size() - 1).revision =
          kernel::RevisionOf(kernel::kRevisionInvertedCurveCentreKeepsItsSlot) - 1;
      w.ReplayConstruction(true);
    }
    ASSERT_TRUE(t.circles[static_cast<std::size_t>(circle)].exists);
    const int centre = t.circles[static_cast<std::size_t>(circle)].centre;
    std::string name;
    t.GetPointName(centre, name);
    w.DispatchCommand(plane::kCmdLatticeMode);
    plane_test::DragPoint(w, d, {-1, -1});
    ASSERT_FALSE(t.circles[static_cast<std::size_t>(circle)].exists);
    EXPECT_EQ(LinesIn(t, 0, t.last_line), 2);
    EXPECT_EQ(t.PointExists(centre), earlier);
    EXPECT_EQ(ListedOnALine(t, centre), earlier);
    // No other point takes the centre's name meanwhile.
    for (int i = 0; i <= t.last_point; ++i) {
      std::string other;
      t.GetPointName(i, other);
      if (i != centre && t.PointExists(i)) {
        EXPECT_NE(other, name) << "point " << i;
      }
    }
    if (!earlier) {
      const std::string saved = (folder_ / "segment-rays.kv2").string();
      ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
      ClickedView opened;
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, saved), 0);
      EXPECT_FALSE(opened.tables().PointExists(centre));
      EXPECT_EQ(LinesIn(opened.tables(), 0, opened.tables().last_line), 2);
    }
    plane_test::DragPoint(w, d, {3, 1});
    ASSERT_TRUE(t.circles[static_cast<std::size_t>(circle)].exists);
    EXPECT_EQ(t.circles[static_cast<std::size_t>(circle)].centre, centre);
    ASSERT_TRUE(t.PointExists(centre));
    std::string back;
    t.GetPointName(centre, back);
    EXPECT_EQ(back, name);
  }
}

// The same figure with D dragged to (-1, -1) first, the image two rays. P clicked onto either ray
// is the image of the point of CD at the share clicked, made as a click onto the arc makes it: it
// stays on the image as D moves on (rays, arc, rays), PB with it, through Undo and Redo of both
// steps and through Save and Open.
TEST_F(CurveImages, APointClickedOntoARayOfAnInvertedSegmentStaysOnItsImage) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  const Point2 c{1, 1};
  const Point2 through{-1, -1};
  for (const Real clickedShare : {static_cast<Real>(0.1), static_cast<Real>(0.9)}) {
    SCOPED_TRACE(clickedShare < 0.5 ? "the ray from the image of C" : "the ray from the image of D");
    ClickedView w;
    const engine::FigureTables& t = w.tables();
    InvertedSegment made;
    ASSERT_NO_FATAL_FAILURE(MakeInvertedSegment(w, made));
    const auto [b, d, circle] = made;
    w.DispatchCommand(plane::kCmdLatticeMode);
    plane_test::DragPoint(w, d, through);
    ASSERT_FALSE(t.circles[static_cast<std::size_t>(circle)].exists);
    // Off the lattice, which would take the click to a point there.
    w.DispatchCommand(plane::kCmdLatticeMode);
    w.DispatchCommand(plane::kModeSegments);
    const Point2 clicked = Inverted({0, 0}, 4, c + clickedShare * (through - c));
    const int before = t.last_point;
    w.RightClick(clicked);
    const int p = t.last_point;
    ASSERT_EQ(p, before + 1);
    ASSERT_EQ(w.history().steps.back().kind, 202);
    EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(p)], clicked), 0.03L);
    EXPECT_TRUE(ListedOnALine(t, p));
    const Real share = t.attrs[static_cast<std::size_t>(p)].value;
    EXPECT_NEAR(static_cast<double>(share), static_cast<double>(clickedShare), 0.02);
    ASSERT_EQ(w.Step(111, {p, b, kNone, 0, 0, 0}), 0);
    const int pb = t.last_line;
    const Point2 place = t.xy[static_cast<std::size_t>(p)];
    // Both steps taken back and made again.
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_FALSE(t.PointExists(p));
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    ASSERT_TRUE(t.exists[static_cast<std::size_t>(p)]);
    EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(p)], place), 1e-9L);
    EXPECT_TRUE(t.lines[static_cast<std::size_t>(pb)].exists);
    // Opened again, and D dragged on in the window opened.
    const std::string saved = (folder_ / "segment-rays.kv2").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
    ClickedView opened;
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, saved), 0);
    ASSERT_TRUE(opened.tables().exists[static_cast<std::size_t>(p)]);
    EXPECT_LT(kernel::Dist2(opened.tables().xy[static_cast<std::size_t>(p)], place), 1e-9L);
    opened.DispatchCommand(plane::kCmdLatticeMode);
    for (PlaneWindow* in : {static_cast<PlaneWindow*>(&w), static_cast<PlaneWindow*>(&opened)}) {
      SCOPED_TRACE(in == &w ? "the window that made it" : "the window opened");
      const engine::FigureTables& u = in->tables();
      for (const Point2 to : {Point2{3, 1}, Point2{-2, -1}, Point2{-2, -2}, Point2{2, 3}, through}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(to.x)) + ", " + std::to_string(static_cast<double>(to.y)));
        plane_test::DragPoint(*in, d, to);
        ASSERT_EQ(kernel::Dist2(u.xy[static_cast<std::size_t>(d)], to), 0);
        ASSERT_TRUE(u.exists[static_cast<std::size_t>(p)]);
        EXPECT_TRUE(u.lines[static_cast<std::size_t>(pb)].exists);
        EXPECT_LT(kernel::Dist2(u.xy[static_cast<std::size_t>(p)], Inverted({0, 0}, 4, c + share * (to - c))), 1e-9L);
        const bool rays = to.x == to.y;
        EXPECT_TRUE(rays ? ListedOnALine(u, p) : ListedOnCircle(u, circle, p));
        if (rays) continue;
        // On the arc the step names the arc's centre and first point, as a click onto it does.
        const kernel::CircleRecord& arc = u.circles[static_cast<std::size_t>(circle)];
        const kernel::ConstructionRecord& step = in->history().steps[in->history().steps.size() - 2];
        EXPECT_EQ(step.operands[0], arc.centre);
        EXPECT_EQ(step.operands[1], arc.points[0]);
      }
    }
  }
}

// In a hyperbolic window: A(-0.55, -0.45), B(-0.3, -0.5), C(-0.45, -0.2), D(-0.2, -0.3),
// E(0.05, 0.3), F(0.4, 0.12); the line (or ray) EF and G placed on it beyond F. The copy of EFG by
// the attached copy from AB onto CD, or by Duplicate, is the line through E' and F' (the images of
// the line's own two points), which lists both and nothing off it: G' lies off it and is not listed.
struct CopiedLine {
  const char* name;
  int lineKind;  // 116 a line, 117 a ray
  bool duplicate;
  bool halfPlane;
};

TEST_F(CurveImages, TheCopyOfALineGoesThroughTheImagesOfItsOwnTwoPoints) {
  const CopiedLine cases[] = {
      {"attached copy of a line, disk", 116, false, false},
      {"attached copy of a ray, disk", 117, false, false},
      {"attached copy of a line, half-plane", 116, false, true},
      {"duplicate of a line, disk", 116, true, false},
      {"duplicate of a ray, half-plane", 117, true, true},
  };
  for (const CopiedLine& k : cases) {
    SCOPED_TRACE(k.name);
    PlaneWindow w(1);
    if (k.halfPlane) w.ToggleHalfPlane();
    const engine::FigureTables& t = w.tables();
    const auto at = [&](Point2 disk) {
      const Point2 p = engine_test::InModel(w.model(), disk);
      return w.FreePoint(p.x, p.y);
    };
    const int a = at({-0.55L, -0.45L});
    const int b = at({-0.3L, -0.5L});
    const int c = at({-0.45L, -0.2L});
    const int d = at({-0.2L, -0.3L});
    const int e = at({0.05L, 0.3L});
    const int f = at({0.4L, 0.12L});
    ASSERT_EQ(w.Step(k.lineKind, {e, f, kNone, 0, 0, 0}), 0);
    const int line = t.last_line;
    const int g = stored_transforms::PlaceOnLine(w, line, static_cast<Real>(1.4));
    const kernel::IndexList& listed = t.lines[static_cast<std::size_t>(line)].points;
    ASSERT_EQ(listed.count, 3);
    ASSERT_EQ(listed.entries[2], g) << "G lies beyond F";
    const std::string objects = NamesOf(w, {e, f, g});
    if (k.duplicate) {
      ASSERT_EQ(plane_test::DuplicateStep(w, objects, "0.5"), 0);
    } else {
      ASSERT_EQ(w.Step(155, {a, b, c, d, 0}, {objects}), 0);
    }
    const int e1 = w.transformImages.image_of[e];
    const int f1 = w.transformImages.image_of[f];
    const int g1 = w.transformImages.image_of[g];
    ASSERT_GE(e1, 0);
    ASSERT_GE(f1, 0);
    ASSERT_GE(g1, 0);
    ASSERT_GT(t.last_line, line);
    const int copy = t.last_line;
    const kernel::SegmentRecord& made = t.lines[static_cast<std::size_t>(copy)];
    ASSERT_TRUE(made.exists);
    std::vector<int> names(made.points.entries.begin(), made.points.entries.begin() + made.points.count);
    EXPECT_EQ(names, (std::vector<int>{e1, f1}));
    // The drawn geodesic passes through E' and F' and not through G'.
    const auto onDrawn = [&](int p) { return plane_test::OnDrawnGeodesic(t, copy, p); };
    EXPECT_TRUE(onDrawn(e1));
    EXPECT_TRUE(onDrawn(f1));
    EXPECT_FALSE(onDrawn(g1));
    EXPECT_TRUE(w.OnDrawnLinePart(copy, t.xy[static_cast<std::size_t>(f1)]));
  }
}

// The figure of a hyperbolic window: A(0.3, 0), B(0.3, 0.4), the circle about A through B,
// U(0.25, 0.1), V(0.4, -0.1) and the arc through U and V at right angles to the circle (its centre a
// point of the drawing outside the disk), with P placed on it; given in the disk's coordinates. The
// index of the arc's circle.
int RightAngledArc(PlaneWindow& w, int& u) {
  const engine::FigureTables& t = w.tables();
  const auto at = [&](Point2 disk) {
    const Point2 p = engine_test::InModel(w.model(), disk);
    return w.FreePoint(p.x, p.y);
  };
  const int a = at({0.3L, 0});
  const int b = at({0.3L, 0.4L});
  EXPECT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const int circle = t.last_circle;
  u = at({0.25L, 0.1L});
  const int v = at({0.4L, -0.1L});
  EXPECT_EQ(w.Step(118, {circle, u, v}), 0);
  const int arc = t.last_circle;
  stored_transforms::PlaceOnCircle(w, arc, static_cast<Real>(0.5));
  return arc;
}

// A copy of every point of the figure: Units > Duplicate, 0.5, or the attached copy from AB onto
// D(-0.4, -0.3), E(-0.4, 0.05), given in the disk's coordinates. The step's result.
int CopyEveryPoint(PlaneWindow& w, bool duplicate) {
  std::string every;
  for (int i = 0; i <= w.tables().last_point; ++i) w.tables().AppendPointName(every, i);
  if (duplicate) return plane_test::DuplicateStep(w, every, "0.5");
  const auto at = [&](Point2 disk) {
    const Point2 p = engine_test::InModel(w.model(), disk);
    return w.FreePoint(p.x, p.y);
  };
  const int d = at({-0.4L, -0.3L});
  const int e = at({-0.4L, 0.05L});
  return w.Step(155, {0, 1, d, e, 0}, {every});
}

// Whether p lies on the rim of circle c as drawn.
bool OnDrawnRim(PlaneWindow& w, int c, const Point2& p) {
  Point2 centre;
  Real radius = 0;
  if (!engine::DrawnCircleOf(w.tables(), w.model(), c, centre, radius)) return false;
  return std::fabs(kernel::Dist2(p, centre) - radius) < 1e-9L * std::max<Real>(1, radius);
}

// The figure of RightAngledArc; Units > Duplicate of every point, 0.5 (or the attached copy of
// every point from AB onto two points D, E), and a segment from the centre the copy of the arc is
// drawn about to U, made in one model and shown in the other and back: the step makes as many
// points in both, the copy of the arc is drawn in both through the images listed on it, and its
// centre and the segment stay.
struct CopiedArc {
  const char* name;
  bool duplicate;
  bool madeInHalfPlane;
};

TEST_F(CurveImages, TheCopyOfAnArcOfTheDrawingIsOneFigureInBothModels) {
  const CopiedArc cases[] = {
      {"duplicate made in the disk", true, false},
      {"duplicate made in the half-plane", true, true},
      {"attached copy made in the disk", false, false},
      {"attached copy made in the half-plane", false, true},
  };
  std::vector<int> stepPoints;
  for (const CopiedArc& k : cases) {
    SCOPED_TRACE(k.name);
    kernel::SeedRandom(7);
    PlaneWindow w(1);
    if (k.madeInHalfPlane) w.ToggleHalfPlane();
    const engine::FigureTables& t = w.tables();
    int u = 0;
    const int arc = RightAngledArc(w, u);
    const int before = t.last_point;
    ASSERT_EQ(CopyEveryPoint(w, k.duplicate), 0);
    const int copy = w.transformImages.circle_image_of[static_cast<std::size_t>(arc)];
    ASSERT_GE(copy, 0);
    const int centre = t.circles[static_cast<std::size_t>(copy)].centre;
    ASSERT_EQ(w.Step(111, {centre, u, kNone, 0, 0, 0}), 0);
    const int segment = t.last_line;
    const int last = t.last_point;
    if (k.duplicate) stepPoints.push_back(last - before);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "switched" : "switched back");
      w.ToggleHalfPlane();
      EXPECT_EQ(t.last_point, last);
      ASSERT_TRUE(t.circles[static_cast<std::size_t>(copy)].exists) << "the copy of the arc is drawn";
      EXPECT_EQ(t.circles[static_cast<std::size_t>(copy)].centre, centre);
      EXPECT_TRUE(t.PointExists(centre));
      EXPECT_TRUE(t.lines[static_cast<std::size_t>(segment)].exists) << "the segment on the copy's centre";
      const kernel::CircleRecord& made = t.circles[static_cast<std::size_t>(copy)];
      EXPECT_GE(made.count, 2);
      for (int j = 0; j < made.count; ++j) {
        EXPECT_TRUE(OnDrawnRim(w, copy, t.xy[made.points[static_cast<std::size_t>(j)]])) << "listed point " << j;
      }
    }
  }
  // Duplicate makes as many points made in either model.
  ASSERT_EQ(stepPoints.size(), 2u);
  EXPECT_EQ(stepPoints[0], stepPoints[1]);
}

// In the half-plane, the figure of RightAngledArc: the centre of the arc (a point of the drawing
// outside the disk) is neither drawn as a point nor fitted into the view after Undo and Redo.
TEST_F(CurveImages, TheCentreOfAnArcAtRightAnglesIsNoPointOfTheWindow) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  PlaneWindow w(1);
  w.ToggleHalfPlane();
  const engine::FigureTables& t = w.tables();
  int u = 0;
  const int arc = RightAngledArc(w, u);
  const int centre = t.circles[static_cast<std::size_t>(arc)].centre;
  const Point2 far = t.xy[static_cast<std::size_t>(centre)];
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
  ASSERT_TRUE(t.PointExists(centre));
  const kernel::Box2& box = w.mapping.box;
  EXPECT_FALSE(far.x >= box.xmin && far.x <= box.xmax && far.y >= box.ymin && far.y <= box.ymax)
      << "the view takes in the arc's centre at " << far.x << ", " << far.y;
  // Shown with the centre in view: every point but it has a marker box.
  w.SetView(far.x, far.y, 4 * std::max<Real>(1, std::fabs(far.x)), 4 * std::max<Real>(1, std::fabs(far.x)), false);
  w.UpdateView();
  platform::Bitmap picture(w.ClientWidth(), w.ClientHeight());
  w.PaintInto(*picture.CreateDC());
  ASSERT_TRUE(w.InView(far));
  EXPECT_EQ(t.names[static_cast<std::size_t>(centre)].width, 0) << "the arc's centre is drawn as a point";
  EXPECT_GT(t.names[static_cast<std::size_t>(u)].width, 0);
}

// The figure of RightAngledArc, Units > Duplicate of every point, 0.5 (or the attached copy of every
// point from AB onto two points D, E), made in one model: the centre the copy of the arc is drawn
// about (J) is where each model draws the copy about, another point of the plane in each, so it is
// no point of the window in either: neither shown, nor found at a click (in the disk the click at
// its place finds E', the image of the arc's centre, on which a user builds), nor fitted after Undo
// and Redo (in the half-plane it stands below the boundary), shown in the other model and back, and
// across Save and Open. The duplicate's E' is one point of the plane in both models. A copy of the
// revision before shows its J as it was saved, but not where it stands outside the model shown.
TEST_F(CurveImages, TheCentreACopyDrawsItsArcAboutIsNoPointOfTheWindow) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  const CopiedArc cases[] = {
      {"duplicate made in the disk", true, false},
      {"duplicate made in the half-plane", true, true},
      {"attached copy made in the disk", false, false},
      {"attached copy made in the half-plane", false, true},
  };
  for (const CopiedArc& k : cases) {
    for (const kernel::StepRevision revision :
         {kernel::kCurrentStepRevision, kernel::RevisionOf(kernel::kRevisionCopyStaysWhole)}) {
      SCOPED_TRACE(std::string(k.name) + ", revision " + std::to_string(revision));
      const bool now = revision == kernel::kCurrentStepRevision;
      kernel::SeedRandom(7);
      PlaneWindow w(1);
      if (k.madeInHalfPlane) w.ToggleHalfPlane();
      int u = 0;
      const int arc = RightAngledArc(w, u);
      ASSERT_EQ(CopyEveryPoint(w, k.duplicate), 0);
      if (!now) {
        w.history().StepAt(w.history().steps.size() - 1).revision = revision;
        w.ReplayConstruction(true);
      }
      const int copy = w.transformImages.circle_image_of[static_cast<std::size_t>(arc)];
      ASSERT_GE(copy, 0);
      const int j = w.tables().circles[static_cast<std::size_t>(copy)].centre;
      const int imageOfCentre = w.transformImages.image_of[w.tables().circles[static_cast<std::size_t>(arc)].centre];
      ASSERT_GE(imageOfCentre, 0);
      ASSERT_NE(imageOfCentre, j);
      const Point2 imageInDisk = engine::DiskFromStored(w.model(), w.tables().xy[static_cast<std::size_t>(imageOfCentre)]);
      const std::string path = (folder_ / "copied-arc.kvh").string();
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      PlaneWindow opened(1);
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
      for (PlaneWindow* shown : {&w, &opened}) {
        for (const char* stage : {"as made", "undone and redone", "switched", "undone and redone there", "switched back"}) {
          SCOPED_TRACE(std::string(shown == &w ? "" : "opened, ") + stage);
          if (stage[0] == 's') shown->ToggleHalfPlane();
          if (stage[0] == 'u') {
            ASSERT_TRUE(shown->DispatchCommand(kCmdUndo));
            ASSERT_TRUE(shown->DispatchCommand(kCmdRedo));
          }
          const engine::FigureTables& t = shown->tables();
          const engine::GeometryModel& model = shown->model();
          ASSERT_TRUE(t.PointExists(j));
          ASSERT_EQ(t.circles[static_cast<std::size_t>(copy)].centre, j);
          const Point2 at = t.xy[static_cast<std::size_t>(j)];
          const bool outside = model.HalfPlane ? at.y <= 0 : kernel::Dot2(at, at) >= 1;
          const std::vector<std::uint8_t> only = engine::PointsOfTheDrawingOnly(t, model);
          const bool noPoint = static_cast<std::size_t>(j) < only.size() && only[static_cast<std::size_t>(j)] != 0;
          if (now || outside) {
            EXPECT_TRUE(noPoint) << "J is shown at " << at.x << ", " << at.y;
          } else if (!model.HalfPlane && !k.madeInHalfPlane) {
            EXPECT_FALSE(noPoint) << "J of the revision before is no longer shown on E'";
          }
          // The duplicate's E' is one point of the plane whichever model shows it.
          const Point2 image = engine::DiskFromStored(model, t.xy[static_cast<std::size_t>(imageOfCentre)]);
          if (k.duplicate) {
            EXPECT_LT(kernel::Dist2(image, imageInDisk), 1e-9L) << "E' moved";
          }
          if (stage[0] == 'u' && outside && model.HalfPlane) {
            const kernel::Box2& box = shown->mapping.box;
            EXPECT_FALSE(at.x >= box.xmin && at.x <= box.xmax && at.y >= box.ymin && at.y <= box.ymax)
                << "the view takes in J at " << at.x << ", " << at.y;
          }
          platform::PointI pixel;
          if (shown->PointToScreen(j, pixel)) {
            const int clicked = shown->PointAtMouse(pixel, 2 * shown->mapping.unitsPerPixelX);
            if (now) {
              EXPECT_NE(clicked, j) << "a click finds J";
            }
            if (now && !model.HalfPlane && !k.madeInHalfPlane) {
              EXPECT_EQ(clicked, imageOfCentre);
            }
          }
        }
      }
    }
  }
}

// The figure of RightAngledArc and a copy of every point (Units > Duplicate, 0.5, or the attached
// copy from AB onto D, E) made in either model: neither the centre the copy's arc is drawn about (J)
// nor the arc's own centre is a point a user can build on. A typed label naming one finds nothing
// (Segments says "could not find" and makes nothing, whichever model shows the figure); the
// dialogs do not propose it, and the points list leaves it out; E', the image of the arc's centre,
// is built on as any point.
TEST_F(CurveImages, APointOfTheDrawingOnlyIsNoPointToBuildOn) {
  constexpr int kCmdApollonian = 768;
  constexpr int kCmdListPoints = 811;
  for (const CopiedArc& k : {CopiedArc{"duplicate made in the disk", true, false},
                             CopiedArc{"duplicate made in the half-plane", true, true},
                             CopiedArc{"attached copy made in the disk", false, false}}) {
    SCOPED_TRACE(k.name);
    kernel::SeedRandom(7);
    PlaneWindow w(1);
    if (k.madeInHalfPlane) w.ToggleHalfPlane();
    const engine::FigureTables& t = w.tables();
    int u = 0;
    const int arc = RightAngledArc(w, u);
    ASSERT_EQ(CopyEveryPoint(w, k.duplicate), 0);
    const int copy = w.transformImages.circle_image_of[static_cast<std::size_t>(arc)];
    ASSERT_GE(copy, 0);
    const int j = t.circles[static_cast<std::size_t>(copy)].centre;
    const int h = t.circles[static_cast<std::size_t>(arc)].centre;
    const int imageOfCentre = w.transformImages.image_of[static_cast<std::size_t>(h)];
    ASSERT_GE(imageOfCentre, 0);
    const std::string nameJ = NamesOf(w, {j});
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "as made" : "in the other model");
      if (round == 1) w.ToggleHalfPlane();
      for (const int p : {j, h}) {
        SCOPED_TRACE(NamesOf(w, {p}));
        ASSERT_TRUE(t.PointExists(p));
        EXPECT_EQ(w.FindPointByName(NamesOf(w, {p})), -1);
        const int lines = t.last_line;
        const std::size_t steps = w.history().steps.size();
        EXPECT_EQ(w.SegmentsLinesRays(111, NamesOf(w, {p, u})), engine::kMsgCouldNotFind);
        EXPECT_EQ(w.SegmentsLinesRays(111, std::to_string(p + 1) + "\\" + std::to_string(u + 1)),
                  engine::kMsgCannotUnderstand);
        EXPECT_EQ(t.last_line, lines);
        EXPECT_EQ(w.history().steps.size(), steps);
      }
      EXPECT_EQ(w.SegmentsLinesRays(111, NamesOf(w, {imageOfCentre, u})), 0);
      EXPECT_TRUE(w.DispatchCommand(98));  // Undo the segment
    }
    // The Apollonian circle proposes the last two points a user can build on.
    std::vector<int> lastTwo;
    const std::vector<std::uint8_t> only = engine::PointsOfTheDrawingOnly(t, w.model());
    bool jAmongLastTwo = false;
    for (int i = t.last_point, seen = 0; i >= 0 && seen < 2; --i) {
      if (!t.PointExists(i)) continue;
      ++seen;
      jAmongLastTwo = jAmongLastTwo || i == j;
    }
    for (int i = t.last_point; i >= 0 && lastTwo.size() < 2; --i) {
      if (t.PointExists(i) && (static_cast<std::size_t>(i) >= only.size() || only[static_cast<std::size_t>(i)] == 0)) {
        lastTwo.insert(lastTwo.begin(), i);
      }
    }
    ASSERT_TRUE(jAmongLastTwo) << "the figure does not show a proposal of J";
    std::vector<std::string> offered;
    platform::ScriptedResponder script;
    script.OnDialog("APOLLO", [&offered](platform::Dialog& d) {
      offered = {d.GetItemText(211), d.GetItemText(212)};
      d.PressButton(2);
    });
    ASSERT_TRUE(w.DispatchCommand(kCmdApollonian));
    EXPECT_EQ(offered, (std::vector<std::string>{NamesOf(w, {lastTwo[0]}), NamesOf(w, {lastTwo[1]})}));
    // The points list leaves out J and the arc's centre, and lists E' and U.
    ASSERT_TRUE(w.DispatchCommand(kCmdListPoints));
    const std::string listed = w.ListWindow(engine::TGeom10Win::ListKind::kPoints)->preText.text;
    for (const int p : {j, h, imageOfCentre, u}) {
      const bool left = p == j || p == h;
      const std::string entry = ". " + NamesOf(w, {p});
      const bool found = listed.find(entry + " ") != std::string::npos || listed.find(entry + "\r") != std::string::npos;
      EXPECT_EQ(found, !left) << entry << " in\n" << listed;
    }
  }
}

// Edit > Import > Attach of a source window holding A(-0.55, -0.45), B(-0.3, -0.5), E(0.05, 0.3),
// F(0.4, 0.12), the line (or ray) EF and G placed on it beyond F, onto the target's C and D: the copy
// of the line is the line through E' and F', not through E' and G'.
TEST_F(CurveImages, AnImportedLineGoesThroughTheImagesOfItsOwnTwoPoints) {
  for (const int lineKind : {116, 117}) {
    SCOPED_TRACE(lineKind == 116 ? "a line" : "a ray");
    PlaneWindow w(1);
    const int c = w.FreePoint(-0.45L, -0.2L);
    const int d = w.FreePoint(-0.2L, -0.3L);
    plane_test::LinkedWindow from(w.OpenSourceWindow());
    ASSERT_NE(from, nullptr);
    from->SetView(-1, -1, 2, 2, false);
    from->UpdateView();
    const auto at = [&](Point2 disk) {
      const Point2 p = engine_test::InModel(from->model(), disk);
      return plane_test::FreePointIn(*from, p.x, p.y);
    };
    const int a = at({-0.55L, -0.45L});
    const int b = at({-0.3L, -0.5L});
    const int e = at({0.05L, 0.3L});
    const int f = at({0.4L, 0.12L});
    ASSERT_EQ(plane_test::StepIn(*from, lineKind, {e, f, kNone, 0, 0, 0}), 0);
    const engine::FigureTables& st = from->tables();
    from->tables().attrs[st.last_point + 1].value = 1.4L;
    ASSERT_EQ(plane_test::StepIn(*from, 201, {e, f, st.last_line}), 0);
    ASSERT_EQ(st.lines[static_cast<std::size_t>(st.last_line)].points.entries[2], st.last_point) << "G beyond F";
    platform::ScriptedResponder script;
    std::string given;
    from->tables().AppendPointName(given, a);
    from->tables().AppendPointName(given, b);
    script.FillAndPress("TWOINPUT", {{211, given}, {212, NamesOf(w, {c, d})}}, platform::IDOK);
    ASSERT_EQ(from->AttachImport(false), 0);
    EXPECT_TRUE(script.Unexpected().empty());
    const engine::FigureTables& t = w.tables();
    // E', F' and G' are the last three points the attachment made.
    const auto& steps = w.history().steps;
    const auto attached = std::find_if(steps.rbegin(), steps.rend(), [](const auto& s) { return s.kind == 157; });
    ASSERT_NE(attached, steps.rend());
    const int g1 = static_cast<std::int16_t>(attached->extra_words[0]);
    int copy = t.last_line;
    while (copy >= 0 && t.lines[static_cast<std::size_t>(copy)].exists == 0) --copy;
    ASSERT_GE(copy, 0);
    const kernel::IndexList& listed = t.lines[static_cast<std::size_t>(copy)].points;
    EXPECT_EQ(std::vector<int>(listed.entries.begin(), listed.entries.begin() + listed.count),
              (std::vector<int>{g1 - 2, g1 - 1}));
  }
}

}  // namespace curve_images
