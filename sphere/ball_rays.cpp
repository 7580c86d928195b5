// Rays and perpendiculars on the ball: the bisector of an angle (kind 113), a great circle at a
// typed angle to another (kind 114), both through a new point at a fixed distance from the apex,
// and the perpendicular from a point to a line (kind 115), as a whole great circle or as the arc
// to its foot on the line.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/curve_tables.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "sphere/ball_steps.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

// The new point of a ray lies at arccos 0.352 (about 69.39 degrees) from its apex (0.936^2 + 0.352^2 = 1).
constexpr Real kRayTangent = static_cast<Real>(0.936L);
constexpr Real kRayApex = static_cast<Real>(0.352L);
// The new point of a perpendicular lies at arccos 0.8 (about 36.87 degrees) from the point.
constexpr Real kPerpendicularTangent = static_cast<Real>(0.6L);
constexpr Real kPerpendicularApex = static_cast<Real>(0.8L);

constexpr std::int16_t kWordBisectsAngle = 207;
constexpr std::int16_t kWordAngle = 208;
constexpr std::int16_t kWordPerpTo = 210;
constexpr std::int16_t kWordRay = 217;

// What kind 115 draws on the ball: the whole perpendicular great circle, or the arc to the foot.
constexpr int kPerpendicular = 3;
constexpr int kFoot = 4;

const engine::StepCreates kRayCreates{1, 1};

}  // namespace

bool TGeomSWin::AddGreatCircleAtAngle(int p, int q, Real radians, int tag, const kernel::LinePen& pen) {
  const engine::FigureTables& t = tables();
  const Point3& P = t.xyz[static_cast<std::size_t>(p)];
  Point3 v = kernel::Cross3(P, t.xyz[static_cast<std::size_t>(q)]);
  if (!kernel::Normalize3(v)) return false;
  // w, v, P: a right-handed frame at P, w pointing towards Q.
  const Point3 w = kernel::Cross3(v, P);
  const Point3 X = kRayTangent * (std::sin(radians) * v + std::cos(radians) * w) + kRayApex * P;
  const int x = AddBallPoint(*this, X, tag);
  AddBallLine(*this, p, x, pen, true);
  return true;
}

int TGeomSWin::DoAngleBisector(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  if (const int code = BallRoom(e.tables, kRayCreates); code != 0) return engine::FailStep(e, kRayCreates, code);
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = engine::StepTriangle(e.tables, step, v, step.text[2], tag); code != 0) {
    return engine::FailStep(e, kRayCreates, code);
  }
  const std::array<Point3, 3> p = BallTriangle(e.tables, v);
  // The signed turn at B from BA to BC, counter-clockwise seen from outside.
  const Real angle = kernel::SphericalAngleAt3(p[0], p[1], p[2], false);
  if (!AddGreatCircleAtAngle(v[1], v[0], angle / 2, tag, plane::PenFromOperands(step, 3))) {
    return engine::FailStep(e, kRayCreates, engine::kMsgInconsistentData);
  }
  plane::Describe(e, out,
                  {5, kWordRay, ' ', 6, static_cast<std::int16_t>(v[1]), 9, ' ', 5, kWordBisectsAngle, ' ', 3, ' ', 30, 3});
  return 0;
}

int TGeomSWin::DoAngle(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  if (const int code = BallRoom(e.tables, kRayCreates); code != 0) return engine::FailStep(e, kRayCreates, code);
  const int apex = plane::Op(step, 0);
  const int towards = plane::Op(step, 1);
  int code = 0;
  if (!e.tables.PointExists(apex) || !e.tables.PointExists(towards)) code = engine::kMsgCouldNotFind;
  if (apex == towards) code = engine::kMsgDuplicateLabel;
  // An angle that cannot be read outranks the operands' faults.
  Real degrees = 0;
  if (e.Evaluate(plane::TypedNumberText(step), degrees) != 0) code = engine::kMsgCannotUnderstand;
  if (code != 0) return engine::FailStep(e, kRayCreates, code);
  const int tag = e.tables.CommonPointTag(apex, towards);
  if (!AddGreatCircleAtAngle(apex, towards, degrees * plane::kRadiansPerDegree, tag, plane::PenFromOperands(step, 3))) {
    return engine::FailStep(e, kRayCreates, engine::kMsgInconsistentData);
  }
  plane::Describe(e, out, {5, kWordAngle, ' ', 11, 10, 9, ' ', '=', ' ', 1, ' ', 30, 3});
  return 0;
}

int TGeomSWin::DoPerpendicularParallel(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  if (const int code = BallRoom(t, kRayCreates); code != 0) return engine::FailStep(e, kRayCreates, code);
  const int p = plane::Op(step, 0);
  const int a = plane::Op(step, 1);
  const int b = plane::Op(step, 2);
  const int line = plane::Op(step, 3);
  const int mode = plane::Op(step, 4);
  if (!t.PointExists(p) || !t.PointExists(a) || !t.PointExists(b) || !plane::LineExists(t, line)) {
    return engine::FailStep(e, kRayCreates, engine::kMsgCouldNotFind);
  }
  // The ball has no parallels: only the perpendicular and the foot.
  if (mode != kPerpendicular && mode != kFoot) return engine::FailStep(e, kRayCreates, engine::kMsgCannotUnderstand);
  const Point3& P = t.xyz[static_cast<std::size_t>(p)];
  const engine::SphereSideRecord& side = t.sphere_frames.lines[static_cast<std::size_t>(line)];
  const Point3 pole = side.framed ? side.vectors[2] : Point3{};
  // The pole of the perpendicular great circle; none when P is a pole of the line.
  Point3 n = kernel::Cross3(P, pole);
  if (!kernel::Normalize3(n)) return engine::FailStep(e, kRayCreates, engine::kMsgInconsistentData);

  // The foot: the point of the line nearest to P. Otherwise a point of the perpendicular, away
  // from the line's pole.
  const Point3 X = mode == kFoot ? kernel::Cross3(pole, n)
                                 : kPerpendicularTangent * kernel::Cross3(P, n) + kPerpendicularApex * P;
  const int x = AddBallPoint(*this, X, t.CommonPointTag(p, a, b));
  AddBallLine(*this, p, x, plane::PenFromOperands(step, 5), mode != kFoot);
  if (mode == kFoot && !AddPointToLine(x, line)) return kMsgLineTooCrowded;
  plane::Describe(e, out, {10, 9, ' ', 5, kWordPerpTo, ' ', 3, ' ', 30, 5});
  return 0;
}

}  // namespace sphere
