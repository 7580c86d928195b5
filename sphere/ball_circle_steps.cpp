// Circles and arcs on the ball from a centre and data: the circle at a typed spherical radius
// (kind 92), the arc between two points at one distance from the centre (93) and the arc through a
// typed angle (94). Each circle keeps its frame about its centre, from which it is drawn and its
// points are found; its arc turns counter-clockwise about the centre seen from outside, clockwise
// for a negative arc angle.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "engine/sphere_frames.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr std::int16_t kWordThrough = 168;
constexpr std::int16_t kWordRadius = 169;
constexpr std::int16_t kWordCenter = 171;
constexpr std::int16_t kWordArc = 172;
constexpr std::int16_t kWordCircle = 201;
constexpr int kMsgTooLarge = 20;
constexpr int kMsgCoincidentPoints = 127;
// Two distances from the centre that differ by more than this do not make an arc.
constexpr Real kSameDistance = static_cast<Real>(1e-13);
constexpr Real kFullCircleDegrees = 360;

bool TablesFull(const engine::FigureTables& t, int points) {
  return t.last_circle >= engine::kLastCircleLimit || t.last_point + points > engine::kLastPointLimit;
}

// The direction from which kind 92 measures the angle of its defining point: the tangent at C
// towards the east, (1, 0, 0) at the poles.
Point3 ReferenceTangent(const Point3& C) {
  Point3 v{-C.y, C.x, 0};
  if (!kernel::Normalize3(v)) v = {1, 0, 0};
  return v;
}

// The turn from the direction of A to the direction of B about C, counter-clockwise seen from
// outside positive, in [-pi, pi]; 0 when a direction is degenerate. Taken from the sine and cosine
// together, so that B at A turns by exactly 0 rather than by a rounding of pi less pi.
Real TurnAbout(const Point3& C, const Point3& A, const Point3& B) {
  const Point3 a = A - kernel::Dot3(C, A) * C;
  const Point3 b = B - kernel::Dot3(C, B) * C;
  if (kernel::Dot3(a, a) < kernel::SquaredLengthFloor || kernel::Dot3(b, b) < kernel::SquaredLengthFloor) return 0;
  return std::atan2(kernel::Dot3(C, kernel::Cross3(a, b)), kernel::Dot3(a, b));
}

// Adds the circle about centre through first over the arc angle (degrees), listing second when it
// is 0 or more, with the step's pen, and its frame.
void AddBallCircle(engine::StepEngine& e, int centre, int first, Real degrees, int second) {
  engine::FigureTables& t = e.tables;
  const int c = plane::AddCircleRecord(e, centre, first, degrees, second, plane::PenFromOperands(*e.current(), 3));
  engine::FillCircleFrame(t.xyz[static_cast<std::size_t>(centre)], t.xyz[static_cast<std::size_t>(first)],
                          t.sphere_frames.circles[static_cast<std::size_t>(c)]);
}

}  // namespace

int TGeomSWin::DoCircleCenterRadius(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{1, 0, 1};
  const int centre = plane::Op(step, 0);
  int code = e.tables.PointExists(centre) ? 0 : engine::kMsgCouldNotFind;
  Real r = 0;
  if (e.Evaluate(plane::TypedNumberText(step), r) != 0) {
    code = engine::kMsgCannotUnderstand;
  } else if (r < kernel::NullTolerance) {
    code = engine::kMsgPositiveValue;
  } else if (r + kernel::NullTolerance > kernel::Pi) {
    code = kMsgTooLarge;
  }
  if (TablesFull(e.tables, creates.points)) code = engine::kMsgNoMoreRoom;
  if (code != 0) return engine::FailStep(e, creates, code);

  const Point3 C = e.tables.xyz[static_cast<std::size_t>(centre)];
  const Point3 v = ReferenceTangent(C);
  const Point3 w = kernel::Cross3(C, v);
  const Real theta = plane::kFullTurn * static_cast<Real>(0.0001) * step.operands[1];
  const Point3 u = std::cos(theta) * v + std::sin(theta) * w;
  if (AddPoint3D(std::sin(r) * u + std::cos(r) * C, static_cast<std::uint16_t>(-1), -1) < 0) {
    return engine::FailStep(e, creates, engine::kMsgNoMoreRoom);
  }
  AddBallCircle(e, centre, e.tables.last_point, kFullCircleDegrees, -1);
  plane::Describe(e, out, {5, kWordCircle, ' ', 5, kWordThrough, ' ', 9, ' ', 5, kWordCenter, ' ', 10, ' ', 5,
                           kWordRadius, ' ', 1, ' ', 30, 3});
  return 0;
}

int TGeomSWin::DoArcCenter(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{0, 0, 1};
  const int centre = plane::Op(step, 0);
  const int a = plane::Op(step, 1);
  const int b = plane::Op(step, 2);
  int code = 0;
  if (!t.PointExists(centre) || !t.PointExists(a) || !t.PointExists(b)) code = engine::kMsgCouldNotFind;
  if (TablesFull(t, creates.points)) code = engine::kMsgNoMoreRoom;
  if (code != 0) return engine::FailStep(e, creates, code);

  const Point3& C = t.xyz[static_cast<std::size_t>(centre)];
  const Point3& A = t.xyz[static_cast<std::size_t>(a)];
  const Point3& B = t.xyz[static_cast<std::size_t>(b)];
  if (std::fabs(kernel::SphericalDistance3(C, A) - kernel::SphericalDistance3(C, B)) > kSameDistance) {
    return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }
  Real degrees = TurnAbout(C, A, B) * plane::kDegreesPerRadian;
  if (step.flag == 1 && degrees < 0) degrees += kFullCircleDegrees;
  AddBallCircle(e, centre, a, degrees, b);
  plane::Describe(e, out, {11, 12, ' ', '=', ' ', 5, kWordArc, ';', ' ', 5, kWordCenter, ' ', 10, ' ', 30, 3});
  return 0;
}

int TGeomSWin::DoArcCenter2(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{1, 0, 1};
  const int centre = plane::Op(step, 0);
  const int a = plane::Op(step, 1);
  int code = TablesFull(t, creates.points) ? engine::kMsgNoMoreRoom : 0;
  Real degrees = 0;
  if (e.Evaluate(plane::TypedNumberText(step), degrees) != 0) code = engine::kMsgCannotUnderstand;
  if (!t.PointExists(centre) || !t.PointExists(a)) {
    code = engine::kMsgCouldNotFind;
  } else if (std::fabs(kernel::Dot3(t.xyz[static_cast<std::size_t>(centre)], t.xyz[static_cast<std::size_t>(a)]) +
                       kernel::NullTolerance) > 1) {
    // The first point at the centre has no direction to turn; at the antipode it stays where it is.
    code = kMsgCoincidentPoints;
  }
  if (code != 0) return engine::FailStep(e, creates, code);

  // A turned by the angle about the axis C, counter-clockwise seen from outside.
  const Point3 C = t.xyz[static_cast<std::size_t>(centre)];
  const Point3 A = t.xyz[static_cast<std::size_t>(a)];
  const Real d = kernel::Dot3(C, A);
  const Point3 radius = A - d * C;
  const Point3 binormal = kernel::Cross3(C, radius);
  const Real g = degrees * plane::kRadiansPerDegree;
  const Point3 Q = d * C + std::cos(g) * radius + std::sin(g) * binormal;
  if (AddPoint3D(Q, static_cast<std::uint16_t>(t.CommonPointTag(centre, a)), -1) < 0) {
    return engine::FailStep(e, creates, engine::kMsgNoMoreRoom);
  }
  AddBallCircle(e, centre, a, degrees, t.last_point);
  plane::Describe(e, out,
                  {11, 9, ' ', '=', ' ', 5, kWordArc, '(', 1, ')', ';', ' ', 5, kWordCenter, ' ', 10, ' ', 30, 3});
  return 0;
}

}  // namespace sphere
