// The random starting figures of the ball: a circle, triangles, a right triangle, convex and
// inscribed polygons, a kite, an isosceles triangle and a rhombus, drawn about the observer's
// direction on the face of the ball turned to the observer, and a segment of typed arc length.
// Random values are drawn only while the step is new (or Edit > Randomize runs); later executions
// keep the points where the table holds them, dragged or not.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/frames3.h"
#include "kernel/random.h"
#include "kernel/regular_polygons.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "sphere/ball_polygons.h"
#include "sphere/ball_steps.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;
using kernel::RandomBetween;

constexpr Real kDegree = kernel::Pi / 180;
constexpr Real kArcTolerance = kernel::SnapTolerance;
// The convex and inscribed polygons: below this sum of squares a vertex stands on the axis.
constexpr Real kOnAxis = kernel::SquaredLengthFloor;
// More vertices would no longer keep their order about the axis (the angle windows overlap).
constexpr int kMostRandomPolygonVertices = 180;

constexpr std::int16_t kWordRandomCircle = 180;
constexpr std::int16_t kWordKite = 183;
constexpr std::int16_t kWordTriangle = 185;
constexpr std::int16_t kWordRightTriangle = 186;
constexpr std::int16_t kWordConvexPolygon = 187;
constexpr std::int16_t kWordInscribedPolygon = 188;
constexpr std::int16_t kWordSegment = 189;
constexpr std::int16_t kWordIsoscelesTriangle = 191;
constexpr std::int16_t kWordRhombus = 196;

// A random point of the ball whose part across the observer's direction has a length between s0
// and s1 and whose azimuth about it lies between phi0 and phi1.
Point3 AboutObserver(const Point3& observer, Real s0, Real s1, Real phi0, Real phi1) {
  Point3 p;
  kernel::RandomUnitVector3(s0, s1, phi0, phi1, observer, p);
  return p;
}

// Vertex i (1 to 3) of a random triangle: the azimuths fall in three windows of 1.5 radians
// centred 2.1 radians apart.
Point3 RandomTriangleVertex(const Point3& observer, int i) {
  constexpr Real kSpacing = static_cast<Real>(2.1);
  constexpr Real kHalfWindow = static_cast<Real>(0.75);
  return AboutObserver(observer, static_cast<Real>(0.4), static_cast<Real>(0.7), kSpacing * i - kHalfWindow,
                       kSpacing * i + kHalfWindow);
}

// Turns the vertices about the centre of the ball so that their mean direction becomes the
// observer's: a figure placed by its sides and angles then lies on the face turned to the observer.
void TurnTowardObserver(std::span<Point3> v, const Point3& observer) {
  Point3 mean{0, 0, 0};
  for (const Point3& p : v) mean = mean + p;
  Point3 toward = observer;
  if (!kernel::Normalize3(mean) || !kernel::Normalize3(toward)) return;
  Point3 axis = kernel::Cross3(mean, toward);
  const Real sine = std::sqrt(kernel::Dot3(axis, axis));
  if (!kernel::Normalize3(axis)) return;
  const Real cosine = kernel::Dot3(mean, toward);
  for (Point3& p : v) p = kernel::RotateAboutAxis3(axis, cosine, sine, p);
}

// A polygon figure of n vertices: the room check, the vertices (place answers 0 or the code of a
// figure it cannot place), then the points with a fresh tag (unitTag) or tag 0 and the sides.
template <class Place>
int RandomBallPolygon(TGeomSWin& w, int n, bool unitTag, std::int16_t word, std::string* out, Place place) {
  engine::StepEngine& e = w.stepEngine;
  const engine::StepCreates creates{static_cast<std::int16_t>(n), static_cast<std::int16_t>(n)};
  if (const int code = BallRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  if (const int code = place(NewBallVertices(e.tables, n), e.building != 0); code != 0) {
    return engine::FailStep(e, creates, code);
  }
  const std::uint16_t tag = unitTag ? ++e.figure_counter : 0;
  if (const int code = AddBallPolygon(w, n, tag); code != 0) return engine::FailStep(e, creates, code);
  plane::Describe(e, out, {4, static_cast<std::int16_t>(n), ' ', '=', ' ', 5, word, ' ', 30, 3});
  return 0;
}

}  // namespace

int TGeomSWin::DoRandomTriangle(std::string* out) {
  return RandomBallPolygon(*this, 3, false, kWordTriangle, out, [&](std::span<Point3> v, bool building) {
    if (building) {
      for (int i = 1; i <= 3; ++i) v[static_cast<std::size_t>(i - 1)] = RandomTriangleVertex(observer, i);
    }
    return 0;
  });
}

int TGeomSWin::DoRandomRightTriangle(std::string* out) {
  return RandomBallPolygon(*this, 3, true, kWordRightTriangle, out, [&](std::span<Point3> v, bool building) {
    if (!building) return 0;
    v[0] = RandomTriangleVertex(observer, 1);
    v[1] = RandomTriangleVertex(observer, 2);
    // The third vertex leaves the first at right angles to the first side.
    Point3 across = kernel::Cross3(v[1], v[0]);
    if (!kernel::Normalize3(across)) return engine::kMsgInconsistentData;
    const Real c = RandomBetween(static_cast<Real>(0.4), static_cast<Real>(0.7));
    v[2] = c * v[0] + std::sqrt(1 - c * c) * across;
    TurnTowardObserver(v, observer);
    return 0;
  });
}

int TGeomSWin::DoKind62(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int n = static_cast<std::int16_t>(step.operands[0]);
  if (n < 3 || n > kMostRandomPolygonVertices) return engine::kMsgOutOfBounds;
  const bool convex = step.flag != 0;
  const engine::StepCreates creates{static_cast<std::int16_t>(n), static_cast<std::int16_t>(n)};
  if (const int code = BallRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  if (e.building) {
    // The vertices about the observer's direction A, each in its own window of D degrees: on a
    // circle (inscribed), or on an ellipse of the tangent plane carried down onto the ball (convex).
    Point3 axis = observer;
    kernel::Normalize3(axis);
    Point3 u;
    Point3 w;
    kernel::OrthoBasis3(axis, u, w, true);
    const Real r = RandomBetween(static_cast<Real>(0.5), static_cast<Real>(0.7));
    const Real ex = RandomBetween(r, static_cast<Real>(0.8)) / r;
    const Real ey = RandomBetween(static_cast<Real>(0.5), r) / r;
    const Real height = std::sqrt(1 - r * r);
    const int window = 360 / n;
    const std::span<Point3> v = NewBallVertices(e.tables, n);
    for (int i = 1; i <= n; ++i) {
      const Real degrees = RandomBetween(0, 1) * (window - 4) + window * i + 2;
      Real x = r * std::cos(degrees * kDegree);
      Real y = r * std::sin(degrees * kDegree);
      Real h = height;
      if (convex) {
        x *= ex;
        y *= ey;
        const Real squared = x * x + y * y;
        h = std::sqrt(1 - (squared < kOnAxis ? 0 : squared));
      }
      v[static_cast<std::size_t>(i - 1)] = x * u + y * w + h * axis;
    }
  }
  const std::uint16_t tag = convex ? 0 : ++e.figure_counter;
  if (const int code = AddBallPolygon(*this, n, tag); code != 0) return engine::FailStep(e, creates, code);
  const auto count = static_cast<std::int16_t>(n);
  plane::Describe(e, out,
                  {25, count, 12, ' ', '=', ' ', 5, convex ? kWordConvexPolygon : kWordInscribedPolygon, '(', 23,
                   count, ')', ' ', 30, 3});
  return 0;
}

int TGeomSWin::DoRandomCircle(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{2, 0, 1};
  if (const int code = BallRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  const int first = t.last_point + 1;
  Point3 centre = t.xyz[static_cast<std::size_t>(first)];
  Point3 onCircle = t.xyz[static_cast<std::size_t>(first + 1)];
  if (e.building) {
    centre = AboutObserver(observer, static_cast<Real>(0.2), static_cast<Real>(0.3), 0, kernel::TwoPi);
    onCircle = AboutObserver(observer, static_cast<Real>(0.4), static_cast<Real>(0.55), 0, kernel::TwoPi);
  }
  if (AddPoint3D(centre, 0, -1) < 0 || AddPoint3D(onCircle, 0, -1) < 0) {
    return engine::FailStep(e, {static_cast<std::int16_t>(first + 1 - t.last_point), 0, 1}, engine::kMsgNoMoreRoom);
  }
  AddBallCircle(*this, first, {first + 1}, plane::PenFromOperands(step, 3));
  plane::Describe(e, out, {4, 2, ' ', '=', ' ', 5, kWordRandomCircle, ' ', 30, 3});
  return 0;
}

int TGeomSWin::DoUnitSegment(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{2, 1};
  if (const int code = BallRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  Real length = 0;
  if (e.Evaluate(step.text[0], length) != 0 || !(length >= kArcTolerance) || length + kArcTolerance > kernel::Pi) {
    return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
  }
  const int first = t.last_point + 1;
  Point3 a = t.xyz[static_cast<std::size_t>(first)];
  Point3 b = t.xyz[static_cast<std::size_t>(first + 1)];
  if (e.building) {
    // Two points 106 degrees apart about the z axis, carried to a random pole near the observer.
    a = {static_cast<Real>(0.8), 0, static_cast<Real>(0.6)};
    b = {static_cast<Real>(-0.8), 0, static_cast<Real>(0.6)};
    const Point3 pole = AboutObserver(observer, static_cast<Real>(0.1), static_cast<Real>(0.3), 0, kernel::TwoPi);
    kernel::RotatePoleToZ3(pole, a, false);
    kernel::RotatePoleToZ3(pole, b, false);
  }
  // The second point at the typed arc from the first, towards where it stood: a new length keeps
  // the first point and the direction.
  kernel::GreatCirclePointAt3(a, b, length);
  const std::uint16_t tag = ++e.figure_counter;
  if (AddPoint3D(a, tag, -1) < 0 || AddPoint3D(b, tag, -1) < 0) {
    return engine::FailStep(e, {static_cast<std::int16_t>(first + 1 - t.last_point), 1}, engine::kMsgNoMoreRoom);
  }
  AddBallLine(*this, first, first + 1, plane::PenFromOperands(step, 3), false);
  plane::Describe(e, out, {4, 2, ' ', '=', ' ', 5, kWordSegment, '(', 1, ')'});
  return 0;
}

// The kite, isosceles triangle and rhombus: two sides and the angle between them drawn at random
// while the step is new, then placed by the side-angle-side solver of the ball, which keeps a
// replayed figure's second vertex and the direction to its first; a new figure is turned to face
// the observer.
int TGeomSWin::DoRandomKite(std::string* out) {
  kernel::ConstructionRecord& step = *stepEngine.current();
  return RandomBallPolygon(*this, 4, true, kWordKite, out, [&](std::span<Point3> v, bool building) {
    if (building) {
      step.parameters[0] = RandomBetween(static_cast<Real>(0.4), static_cast<Real>(1.2));
      step.parameters[1] = RandomBetween(static_cast<Real>(0.4), static_cast<Real>(2.7));
      step.parameters[2] = RandomBetween(static_cast<Real>(0.4), static_cast<Real>(1.2));
    }
    const int code = SolveTriangleSASSpherical(true);
    if (code == 0 && building) TurnTowardObserver(v, observer);
    return code;
  });
}

int TGeomSWin::DoRandomIsoscelesTriangle(std::string* out) {
  kernel::ConstructionRecord& step = *stepEngine.current();
  return RandomBallPolygon(*this, 3, true, kWordIsoscelesTriangle, out, [&](std::span<Point3> v, bool building) {
    if (building) {
      step.parameters[0] = RandomBetween(static_cast<Real>(0.4), static_cast<Real>(1.3));
      step.parameters[1] = RandomBetween(static_cast<Real>(0.5), static_cast<Real>(2.6));
      step.parameters[2] = step.parameters[0];
    }
    const int code = SolveTriangleSASSpherical(false);
    if (code == 0 && building) TurnTowardObserver(v, observer);
    return code;
  });
}

int TGeomSWin::DoRandomRhombus(std::string* out) {
  kernel::ConstructionRecord& step = *stepEngine.current();
  return RandomBallPolygon(*this, 4, true, kWordRhombus, out, [&](std::span<Point3> v, bool building) {
    if (building) {
      step.parameters[0] = RandomBetween(static_cast<Real>(0.4), static_cast<Real>(1.0));
      step.parameters[1] = RandomBetween(static_cast<Real>(0.5), static_cast<Real>(2.6));
      step.parameters[2] = step.parameters[0];
    }
    const int code = SolveTriangleSASSpherical(true);
    if (code == 0 && building) TurnTowardObserver(v, observer);
    return code;
  });
}

}  // namespace sphere
