// The ball's Rotate and Mirror map every kind of line and circle onto its image: points of the
// source, moved by the step, lie on the image object the step made, as it is drawn (on its great
// circle or circle) and as the hit test reads it, and points of the source's great circle or circle
// off its drawn part lie off the image.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/sphere_frames.h"
#include "engine/sphere_primitives.h"
#include "kernel/vector3.h"
#include "sphere/geom_sm_win.h"
#include "ball_steps.h"
#include "ball_trig.h"
#include "ball_window.h"
#include "support/isolated_folders.h"

namespace ball_transformation_images {

using kernel::Point3;
using kernel::Real;
using BallTransformationImages = IsolatedFolders;

using ball_steps::kDegree;
using ball_steps::LatLong;
// Tolerance on dot products: X lies on a great circle when its dot with the pole is below this,
// and on a circle's rim when its dot with the centre differs from the rim's by less than this.
constexpr Real kOnTolerance = static_cast<Real>(1e-9);

// P turned about the unit axis C by `degrees`, counter-clockwise seen from outside.
Point3 Turned(const Point3& C, const Point3& P, Real degrees) {
  // C must be unit length. P splits into its part along C, which the turn keeps, and the part u at
  // right angles, which turns in the plane of u and C×u.
  const Point3 along = kernel::Dot3(C, P) * C;
  const Point3 u = P - along;
  const Real a = degrees * kDegree;
  return along + std::cos(a) * u + std::sin(a) * kernel::Cross3(C, u);
}

// The point a fraction k of the way along the great circle from P to Q (beyond Q when k > 1).
Point3 Along(const Point3& P, const Point3& Q, Real k) {
  // P and Q must be distinct and not opposite, or Q minus its part along P is zero and has no
  // direction; k below 0 gives points before P.
  const Real angle = std::acos(kernel::Dot3(P, Q));
  const Point3 towards = ball_trig::UnitOf(Q - kernel::Dot3(P, Q) * P);
  return std::cos(k * angle) * P + std::sin(k * angle) * towards;
}

// Adds points and runs construction steps on a test window, reading positions back from its
// tables.
class Figure {
 public:
  explicit Figure(sphere::TGeomSWin& w) : w_(w) {}

  // The point goes into the slot after last_point, then a step of kind 121 runs; the returned
  // index is last_point as that run leaves it.
  int Point(const Point3& p) {
    engine::FigureTables& t = w_.tables();
    t.xyz[static_cast<std::size_t>(t.last_point + 1)] = ball_trig::UnitOf(p);
    w_.history().BeginStep(121);
    EXPECT_EQ(w_.RunNewStep(), 0);
    return t.last_point;
  }
  const Point3& At(int i) const { return w_.tables().xyz[static_cast<std::size_t>(i)]; }
  // Operands are cast to 16 bits, so -1 is stored as 0xFFFF. Attributes are set before the texts
  // are filled in, and the result is RunNewStep's code, which the test expects to be 0.
  int Step(int kind, std::vector<int> ops, std::vector<std::string> texts) {
    kernel::ConstructionRecord& step = w_.history().BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t i = 0; i < ops.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(ops[i]);
    w_.SetStepAttributes(3);
    for (std::size_t i = 0; i < texts.size(); ++i) step.text[i] = texts[i];
    return w_.RunNewStep();
  }
  // The concatenated names are the text form in which the rotation and mirror steps receive the
  // objects to move.
  std::string Names(const std::vector<int>& points) const {
    std::string text;
    for (const int p : points) w_.tables().AppendPointName(text, p);
    return text;
  }

 private:
  sphere::TGeomSWin& w_;
};

// Only lines and circles numbered after the counts taken before a step are searched, so X is
// checked against that step's images alone. Each object is tested twice: first on its great circle
// or rim, then on its drawn part by the hit test, whose position output is ignored.
bool OnAnImage(const sphere::TGeomSWin& w, int linesBefore, int circlesBefore, const Point3& X) {
  const engine::FigureTables& t = w.tables();
  Real position = 0;
  for (int l = linesBefore + 1; l <= t.last_line; ++l) {
    const Point3& pole = t.sphere_frames.lines[static_cast<std::size_t>(l)].vectors[2];
    if (std::fabs(kernel::Dot3(pole, X)) < kOnTolerance && engine::PointOnSideArc(t, l, X, position)) return true;
  }
  for (int c = circlesBefore + 1; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    const Point3& pole = t.xyz[circle.centre];
    // The rim is the set of points whose dot with the centre equals that of the circle's first
    // point.
    const bool onRim = std::fabs(kernel::Dot3(pole, X) - kernel::Dot3(pole, t.xyz[circle.points[0]])) < kOnTolerance;
    if (onRim && engine::PointOnCircleArc(t, c, X, position)) return true;
  }
  return false;
}

TEST_F(BallTransformationImages, EveryImagePointLiesOnTheImageAsDrawnAndAsHit) {
  enum class Source { kSegment, kSegmentBackwards, kGreatCircle, kCircle, kArcPlus, kArcMinus, kArcOverHalf,
                      kArcEndMovedStartNot, kCircleOnlyOtherPointsMoved };
  const char* const names[] = {"segment",  "segment backwards", "great circle",
                               "circle",   "arc +100",          "arc -100",
                               "arc +250", "arc, end moved and start not", "circle, only points off its list moved"};
  const Point3 c0 = LatLong(25, 55);
  for (int s = 0; s <= static_cast<int>(Source::kCircleOnlyOtherPointsMoved); ++s) {
    const auto source = static_cast<Source>(s);
    ball_window::Ball w = ball_window::NewBall("images.kvs");
    Figure f(*w);
    const int mirrorA = f.Point(LatLong(-10, 20));
    const int mirrorB = f.Point(LatLong(5, 80));
    const int centre = f.Point(LatLong(40, 30));
    std::vector<int> selected;
    std::vector<int> on;
    std::vector<int> off;
    // Step 94 draws an arc from a about c by `degrees`; its end is the newest point. On points sit
    // at 0.2, 0.5 and 0.85 of the sweep. Off points split the rest of the turn in the same sense:
    // for -100, rest is -260, giving -178 and -282; for 250, rest is 110, giving 283 and 327.
    const auto arc = [&](Real degrees, bool selectStart) {
      const int c = f.Point(c0);
      const int a = f.Point(LatLong(25, 65));
      ASSERT_EQ(f.Step(94, {c, a, -1}, {std::to_string(static_cast<double>(degrees))}), 0);
      selected = {c, w->tables().last_point};
      // Without the start, only the centre and the end are moved.
      if (selectStart) selected.push_back(a);
      for (const Real k : {0.2L, 0.5L, 0.85L}) on.push_back(f.Point(Turned(f.At(c), f.At(a), k * degrees)));
      const Real rest = (degrees < 0 ? -1 : 1) * (360 - std::fabs(degrees));
      for (const Real k : {0.3L, 0.7L}) off.push_back(f.Point(Turned(f.At(c), f.At(a), degrees + k * rest)));
    };
    switch (source) {
      case Source::kSegment:
      case Source::kSegmentBackwards:
      case Source::kGreatCircle: {
        const int p = f.Point(LatLong(20, 50));
        const int q = f.Point(LatLong(35, 70));
        const bool back = source == Source::kSegmentBackwards;
        // Kind 116 is the great circle and 111 the segment; the backwards case swaps the operands.
        // Points at -0.4 and 1.4 lie on the carrier beyond either end, so only segments get off
        // points.
        ASSERT_EQ(f.Step(source == Source::kGreatCircle ? 116 : 111, {back ? q : p, back ? p : q, -1}, {}), 0);
        selected = {p, q};
        for (const Real k : {0.2L, 0.5L, 0.8L}) on.push_back(f.Point(Along(f.At(p), f.At(q), k)));
        if (source != Source::kGreatCircle) {
          for (const Real k : {-0.4L, 1.4L}) off.push_back(f.Point(Along(f.At(p), f.At(q), k)));
        }
        break;
      }
      case Source::kCircle:
      case Source::kCircleOnlyOtherPointsMoved: {
        const int c = f.Point(c0);
        const int p = f.Point(LatLong(25, 65));
        ASSERT_EQ(f.Step(91, {c, p, -1}, {}), 0);
        selected = {c};
        // In the second circle case the circle's own rim point is left out of the moved objects.
        if (source == Source::kCircle) selected.push_back(p);
        // A whole circle has no off part, so only on points are placed, at 30, 150 and 270 degrees
        // from p.
        for (const Real d : {30.0L, 150.0L, 270.0L}) on.push_back(f.Point(Turned(f.At(c), f.At(p), d)));
        break;
      }
      case Source::kArcPlus: arc(100, true); break;
      case Source::kArcMinus: arc(-100, true); break;
      case Source::kArcOverHalf: arc(250, true); break;
      case Source::kArcEndMovedStartNot: arc(-100, false); break;
    }
    selected.insert(selected.end(), on.begin(), on.end());
    selected.insert(selected.end(), off.begin(), off.end());
    const std::string objects = f.Names(selected);
    // Rotation and mirror run one after the other on the same figure; the counts are retaken each
    // time so the mirror's check ignores the rotation's images.
    for (const bool mirror : {false, true}) {
      SCOPED_TRACE(std::string(mirror ? "mirror of " : "rotation of ") + names[s]);
      const int lines = w->tables().last_line;
      const int circles = w->tables().last_circle;
      if (mirror) {
        ASSERT_EQ(f.Step(147, {mirrorA, mirrorB}, {"", objects}), 0);
      } else {
        ASSERT_EQ(f.Step(146, {centre}, {"40", "1", objects}), 0);
      }
      // image_of takes a source point's index to its image's index, negative when the step made
      // none.
      const std::vector<int>& image = w->transformImages.image_of;
      for (const int p : on) {
        ASSERT_GE(image[p], 0);
        EXPECT_TRUE(OnAnImage(*w, lines, circles, f.At(image[p]))) << "image of " << f.Names({p});
      }
      for (const int p : off) {
        ASSERT_GE(image[p], 0);
        EXPECT_FALSE(OnAnImage(*w, lines, circles, f.At(image[p]))) << "image of " << f.Names({p});
      }
    }
  }
}

}  // namespace ball_transformation_images
