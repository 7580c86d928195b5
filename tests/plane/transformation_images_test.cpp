// Every transformation of the plane windows maps every kind of line and circle onto its image:
// points of the source, moved by the step, lie on the image object the step made, as it is drawn
// and as the hit test reads it, and points of the source's line or circle off its drawn part lie
// off the image. The Euclidean plane, the disk and the half-plane; segments either way, lines,
// circles, arcs either way and over half a turn, circles and arcs through the centre of inversion,
// and circles whose first listed point is not moved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "kernel/line_circle_records.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"

namespace transformation_images {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using TransformationImages = IsolatedFolders;

constexpr int kNone = 0xFFFF;
constexpr Real kOnTolerance = static_cast<Real>(1e-9);
constexpr Real kDegree = static_cast<Real>(0.017453292519943295769L);

enum class Source {
  kSegment,
  kSegmentBackwards,
  kLine,
  kCircle,
  kArcCounterClockwise,
  kArcClockwise,
  kArcOverHalfATurn,
  kCircleFirstPointNotMoved,
  kArcEndMovedStartNot,
  kCircleThroughO,
  kArcThroughO,
  kOrthogonalArc,
};

enum class Transformation { kTranslate, kRotate, kDilate, kMirror, kGlideReflect, kInvert, kAttach };

const char* NameOf(Source s) {
  constexpr const char* kNames[] = {"segment",
                                    "segment backwards",
                                    "line",
                                    "circle",
                                    "arc +100",
                                    "arc -100",
                                    "arc +250",
                                    "circle, first point not moved",
                                    "arc, end moved and start not",
                                    "circle through O",
                                    "arc through O",
                                    "arc at right angles to a circle"};
  return kNames[static_cast<int>(s)];
}

const char* NameOf(Transformation t) {
  constexpr const char* kNames[] = {"translate", "rotate", "dilate", "mirror", "glide-reflect", "invert", "attach"};
  return kNames[static_cast<int>(t)];
}

// Where the window's geometry puts the point at hyperbolic or Euclidean "fraction" k of the way
// from a to b, and the point of the circle about c through p turned by `degrees`.
Point2 Along(const engine::GeometryModel& m, const Point2& a, const Point2& b, Real k) {
  return m.Hyperbolic ? engine::DilatePoint(m, a, b, k) : a + k * (b - a);
}
Point2 Turned(const engine::GeometryModel& m, const Point2& c, const Point2& p, Real degrees) {
  if (m.Hyperbolic) return engine::RotatePoint(m, c, p, degrees * kDegree);
  Point2 d = p - c;
  kernel::Rotate2(d, degrees * kDegree);
  return c + d;
}

// A source object built in a window, with points of it that the transformation moves (on: on its
// drawn part, off: on its line or circle beyond that part) and the objects text that selects them.
struct Built {
  std::vector<int> on;
  std::vector<int> off;
  std::string objects;
};

class Figure {
 public:
  Figure(PlaneWindow& w) : w_(w), m_(w.stepEngine.model) {}

  int Point(Point2 disk) {
    const Point2 p = engine_test::InModel(m_, disk);
    return w_.FreePoint(p.x, p.y);
  }
  // A sample point at p (already in the model), selected with the objects.
  void Sample(std::vector<int>& into, const Point2& p) { into.push_back(w_.FreePoint(p.x, p.y)); }
  const Point2& At(int i) const { return w_.tables().xy[i]; }
  std::string Names(const std::vector<int>& points) const {
    std::string text;
    for (const int p : points) w_.tables().AppendPointName(text, p);
    return text;
  }

  Built Make(Source s) {
    Built b;
    std::vector<int> selected;
    const auto arc = [&](Point2 centre, Point2 start, Real degrees, bool selectStart, bool selectEnd) {
      const int c = Point(centre);
      const int a = Point(start);
      EXPECT_EQ(w_.Step(94, {c, a, kNone, 0, 0, 0}, {std::to_string(static_cast<double>(degrees))}), 0);
      const int end = w_.tables().last_point;
      selected.push_back(c);
      if (selectStart) selected.push_back(a);
      if (selectEnd) selected.push_back(end);
      for (const Real f : {0.2L, 0.5L, 0.85L}) Sample(b.on, Turned(m_, At(c), At(a), f * degrees));
      const Real rest = (degrees < 0 ? -1 : 1) * (360 - std::fabs(degrees));
      for (const Real f : {0.3L, 0.7L}) Sample(b.off, Turned(m_, At(c), At(a), degrees + f * rest));
    };
    const Point2 c0{0.15L, 0.25L};
    const Point2 r0{0.12L, 0};
    switch (s) {
      case Source::kSegment:
      case Source::kSegmentBackwards: {
        const int p = Point({0.05L, 0.2L});
        const int q = Point({0.25L, 0.32L});
        const bool back = s == Source::kSegmentBackwards;
        EXPECT_EQ(w_.Step(111, {back ? q : p, back ? p : q, kNone, 0, 0, 0}), 0);
        selected = {p, q};
        for (const Real k : {0.2L, 0.5L, 0.8L}) Sample(b.on, Along(m_, At(p), At(q), k));
        for (const Real k : {-0.4L, 1.4L}) Sample(b.off, Along(m_, At(p), At(q), k));
        break;
      }
      case Source::kLine: {
        const int p = Point({0.05L, 0.3L});
        const int q = Point({0.2L, 0.2L});
        EXPECT_EQ(w_.Step(116, {p, q, kNone, 0, 0, 0}), 0);
        selected = {p, q};
        for (const Real k : {-0.5L, 0.3L, 1.6L}) Sample(b.on, Along(m_, At(p), At(q), k));
        break;
      }
      case Source::kCircle: {
        const int c = Point(c0);
        const int p = Point(c0 + r0);
        EXPECT_EQ(w_.Step(91, {c, p, kNone, 0, 0, 0}), 0);
        selected = {c, p};
        for (const Real d : {30.0L, 150.0L, 270.0L}) Sample(b.on, Turned(m_, At(c), At(p), d));
        break;
      }
      case Source::kArcCounterClockwise: arc(c0, c0 + r0, 100, true, true); break;
      case Source::kArcClockwise: arc(c0, c0 + r0, -100, true, true); break;
      case Source::kArcOverHalfATurn: arc(c0, c0 + r0, 250, true, true); break;
      case Source::kArcEndMovedStartNot: arc(c0, c0 + r0, -100, false, true); break;
      case Source::kCircleFirstPointNotMoved: {
        // The circumcircle lists its first vertex; the centre and a point placed on it are moved.
        const int centre = Point(c0);
        const int p = Point(c0 + r0);
        const int q = w_.FreePoint(Turned(m_, At(centre), At(p), 120).x, Turned(m_, At(centre), At(p), 120).y);
        const int r = w_.FreePoint(Turned(m_, At(centre), At(p), 230).x, Turned(m_, At(centre), At(p), 230).y);
        EXPECT_EQ(w_.Step(131, {p, q, r, -1, 0, 0, 0}), 0);
        const int circumcentre = w_.tables().last_point;
        kernel::ConstructionRecord& place = w_.history().BeginStep(202);
        place.operands[0] = static_cast<std::uint16_t>(circumcentre);
        place.operands[1] = static_cast<std::uint16_t>(p);
        place.operands[2] = static_cast<std::uint16_t>(w_.tables().last_circle);
        w_.tables().attrs[w_.tables().last_point + 1].value = static_cast<Real>(0.4);
        engine::CarryParameter(place, static_cast<Real>(0.4));
        EXPECT_EQ(w_.RunNewStep(), 0);
        selected = {circumcentre, w_.tables().last_point};
        for (const Real d : {60.0L, 300.0L}) Sample(b.on, Turned(m_, At(centre), At(p), d));
        break;
      }
      case Source::kCircleThroughO:
      case Source::kArcThroughO: {
        // About O + (0.15, 0), through O; the arc runs from the top through O to the bottom.
        const Point2 o = OfInversion()[0];
        const int c = Point(o + Point2{0.15L, 0});
        const int p = Point(o + Point2{0.15L, 0.15L});
        if (s == Source::kCircleThroughO) {
          EXPECT_EQ(w_.Step(91, {c, p, kNone, 0, 0, 0}), 0);
          selected = {c, p};
          for (const Real d : {40.0L, 200.0L, 300.0L}) Sample(b.on, Turned(m_, At(c), At(p), d));
        } else {
          EXPECT_EQ(w_.Step(94, {c, p, kNone, 0, 0, 0}, {"180"}), 0);
          selected = {c, p, w_.tables().last_point};
          for (const Real d : {40.0L, 80.0L, 110.0L, 160.0L}) Sample(b.on, Turned(m_, At(c), At(p), d));
          for (const Real d : {-60.0L, -120.0L}) Sample(b.off, Turned(m_, At(c), At(p), d));
        }
        break;
      }
      case Source::kOrthogonalArc: {
        // At right angles to the circle about c0 as it is drawn; the arc is drawn about its own
        // centre point as it stands, in every window.
        const int c = Point(c0);
        EXPECT_EQ(w_.Step(91, {c, Point(c0 + r0), kNone, 0, 0, 0}), 0);
        const int reference = w_.tables().last_circle;
        const int u = Point(c0 + Point2{0.03L, 0.05L});
        const int v = Point(c0 + Point2{0.02L, -0.06L});
        EXPECT_EQ(w_.Step(118, {reference, u, v}), 0);
        const kernel::CircleRecord& made = w_.tables().circles[w_.tables().last_circle];
        const Point2 x = At(made.centre);
        const Point2 start = At(made.points[0]);
        const Real sweep = made.arc_angle * kDegree;
        selected = {made.centre, made.points[0], made.points[1]};
        for (const Real f : {0.2L, 0.5L, 0.85L}) Sample(b.on, kernel::TurnedAbout2(x, start, f * sweep));
        for (const Real f : {-0.1L, 1.1L}) Sample(b.off, kernel::TurnedAbout2(x, start, f * sweep));
        break;
      }
    }
    selected.insert(selected.end(), b.on.begin(), b.on.end());
    selected.insert(selected.end(), b.off.begin(), b.off.end());
    b.objects = Names(selected);
    return b;
  }

  // The centre of inversion and a point on the circle of inversion, in disk coordinates.
  static std::vector<Point2> OfInversion() { return {{0.1L, 0}, {0.4L, 0}}; }

  // The transformation's defining points, made once.
  void MakeDefiningPoints() {
    axisA_ = Point({-0.5L, -0.45L});
    axisB_ = Point({-0.2L, -0.5L});
    centre_ = Point({0.05L, -0.3L});
    o_ = Point(OfInversion()[0]);
    q_ = Point(OfInversion()[1]);
    Point2 d = Point2{-0.2L, -0.5L} - Point2{-0.5L, -0.45L};
    kernel::Rotate2(d, 20 * kDegree);
    const Point2 c{-0.4L, -0.35L};
    attachC_ = Point(c);
    attachD_ = Point(c + 0.9L * d);
  }

  int Run(Transformation t, const std::string& objects) {
    switch (t) {
      case Transformation::kTranslate: return w_.Step(145, {axisA_, axisB_, 0}, {"1", objects});
      case Transformation::kRotate: return w_.Step(146, {centre_}, {"70", "1", objects});
      case Transformation::kDilate: return w_.Step(146, {centre_}, {"0", "0.6", objects});
      case Transformation::kMirror: return w_.Step(147, {axisA_, axisB_}, {"", objects});
      case Transformation::kGlideReflect: return w_.Step(150, {axisA_, axisB_}, {"1", objects});
      case Transformation::kInvert: return w_.Step(148, {o_, q_}, {"", objects});
      case Transformation::kAttach: return w_.Step(155, {axisA_, axisB_, attachC_, attachD_, 0}, {objects});
    }
    return -1;
  }

 private:
  PlaneWindow& w_;
  const engine::GeometryModel& m_;
  int axisA_ = -1, axisB_ = -1, centre_ = -1, o_ = -1, q_ = -1, attachC_ = -1, attachD_ = -1;
};

// Whether p lies on line l as drawn (the straight line, or the geodesic's circle) and on its drawn
// part as the hit test reads it.
bool OnLine(PlaneWindow& w, int l, const Point2& p) {
  const engine::FigureTables& t = w.tables();
  const kernel::SegmentRecord& line = t.lines[l];
  const Point2& a = t.xy[line.points.entries[0]];
  const Point2& b = t.xy[line.points.entries[line.points.count - 1]];
  engine::GeodesicEnds ends;
  bool straight = true;
  if (w.model().Hyperbolic) engine::Geodesic(w.model(), a, b, ends, straight);
  const Real off = straight ? std::fabs(kernel::Cross2(b - a, p - a)) / kernel::Dist2(a, b)
                            : std::fabs(kernel::Dist2(p, ends[2]) - kernel::Dist2(a, ends[2]));
  return off < kOnTolerance && w.OnDrawnLinePart(l, p);
}

// Whether p lies on circle c as drawn (the rim about its centre in the model) and on its arc as the
// hit test reads it.
bool OnCircle(PlaneWindow& w, int c, const Point2& p) {
  const engine::FigureTables& t = w.tables();
  const kernel::CircleRecord& circle = t.circles[c];
  const Point2& first = t.xy[circle.points[0]];
  Point2 centre;
  engine::DrawnCircleCentre(t, w.model(), c, centre);
  return std::fabs(kernel::Dist2(p, centre) - kernel::Dist2(first, centre)) < kOnTolerance &&
         w.PointOnCircleArc(c, p);
}

bool OnAnImage(PlaneWindow& w, int linesBefore, int circlesBefore, const Point2& p) {
  // A place a step keeps empty is no image.
  for (int l = linesBefore + 1; l <= w.tables().last_line; ++l) {
    if (w.tables().lines[l].exists && OnLine(w, l, p)) return true;
  }
  for (int c = circlesBefore + 1; c <= w.tables().last_circle; ++c) {
    if (w.tables().circles[c].exists && OnCircle(w, c, p)) return true;
  }
  return false;
}

// Whether the window's geometry has an image of the source under the transformation: a hyperbolic
// dilation keeps no lines or circles; the Euclidean similarity of an attached copy keeps circles but
// not hyperbolic lines (the copy's lines are the lines through the images); an inversion takes a
// hyperbolic segment to an arc of a circle, a whole hyperbolic line to an arc whose ends are no
// points, and a circle through O to no line of the window.
bool HasImage(const engine::GeometryModel& m, Transformation t, Source s) {
  if (!m.Hyperbolic) return true;
  if (t == Transformation::kDilate) return false;
  const bool segment = s == Source::kSegment || s == Source::kSegmentBackwards;
  if (t == Transformation::kAttach) return !segment && s != Source::kLine;
  if (t != Transformation::kInvert) return true;
  return s != Source::kLine && s != Source::kCircleThroughO && s != Source::kArcThroughO;
}

TEST_F(TransformationImages, EveryImagePointLiesOnTheImageAsDrawnAndAsHit) {
  const Source sources[] = {Source::kSegment,
                            Source::kSegmentBackwards,
                            Source::kLine,
                            Source::kCircle,
                            Source::kArcCounterClockwise,
                            Source::kArcClockwise,
                            Source::kArcOverHalfATurn,
                            Source::kCircleFirstPointNotMoved,
                            Source::kArcEndMovedStartNot,
                            Source::kCircleThroughO,
                            Source::kArcThroughO,
                            Source::kOrthogonalArc};
  const Transformation transformations[] = {Transformation::kTranslate, Transformation::kRotate,
                                            Transformation::kDilate,    Transformation::kMirror,
                                            Transformation::kGlideReflect, Transformation::kInvert,
                                            Transformation::kAttach};
  for (const engine::GeometryModel model : {engine::kEuclideanPlane, engine::kPoincareDisk, engine::kUpperHalfPlane}) {
    for (const Source source : sources) {
      PlaneWindow w(model.Hyperbolic ? 1 : 0);
      if (model.HalfPlane) w.ToggleHalfPlane();
      ASSERT_EQ(w.stepEngine.model.HalfPlane, model.HalfPlane);
      ASSERT_EQ(w.model().HalfPlane, model.HalfPlane);
      Figure figure(w);
      figure.MakeDefiningPoints();
      const Built built = figure.Make(source);
      for (const Transformation transformation : transformations) {
        if (!HasImage(model, transformation, source)) continue;
        SCOPED_TRACE(std::string(NameOf(transformation)) + " of " + NameOf(source) + " in the " +
                     (model.HalfPlane ? "half-plane" : model.Hyperbolic ? "disk" : "plane"));
        const int lines = w.tables().last_line;
        const int circles = w.tables().last_circle;
        ASSERT_EQ(figure.Run(transformation, built.objects), 0);
        const std::vector<int>& image = w.transformImages.image_of;
        for (const int p : built.on) {
          ASSERT_GE(image[p], 0);
          EXPECT_TRUE(OnAnImage(w, lines, circles, w.tables().xy[image[p]])) << "image of " << figure.Names({p});
        }
        for (const int p : built.off) {
          ASSERT_GE(image[p], 0);
          EXPECT_FALSE(OnAnImage(w, lines, circles, w.tables().xy[image[p]])) << "image of " << figure.Names({p});
        }
      }
    }
  }
}

// Last repeat moves the image of an arc at right angles to a circle again, about the centre the
// image was given.
TEST_F(TransformationImages, LastRepeatMovesTheImageOfAnArcAtRightAnglesToACircle) {
  constexpr int kCmdLastRepeat = 352;
  for (const engine::GeometryModel model : {engine::kPoincareDisk, engine::kUpperHalfPlane}) {
    SCOPED_TRACE(model.HalfPlane ? "half-plane" : "disk");
    PlaneWindow w(1);
    if (model.HalfPlane) w.ToggleHalfPlane();
    Figure figure(w);
    figure.MakeDefiningPoints();
    const Built built = figure.Make(Source::kOrthogonalArc);
    ASSERT_EQ(figure.Run(Transformation::kRotate, built.objects), 0);
    std::vector<int> images;
    for (const int p : built.on) images.push_back(w.transformImages.image_of[p]);
    const int lines = w.tables().last_line;
    const int circles = w.tables().last_circle;
    ASSERT_TRUE(w.DispatchCommand(kCmdLastRepeat));
    for (const int p : images) {
      ASSERT_GE(p, 0);
      const int again = w.transformImages.image_of[p];
      ASSERT_GE(again, 0);
      EXPECT_TRUE(OnAnImage(w, lines, circles, w.tables().xy[again])) << "image of " << figure.Names({p});
    }
  }
}

}  // namespace transformation_images
