// Tangent great circles to circles of the ball: the two tangent arcs from a point outside a circle
// (kind 135), the whole tangent great circle at a point of a circle (136) and two common tangent
// arcs of two circles (137). A circle is named by its centre, a point listed on it and its index;
// every point of contact is listed on the circle it touches.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/tangents.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "sphere/ball_steps.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;

constexpr int kMsgOutOfLabels = 116;
constexpr std::int16_t kWordTangentToCircle = 215;

const engine::StepCreates kFromPointCreates{2, 2};
const engine::StepCreates kAtPointCreates{1, 1};
const engine::StepCreates kCommonCreates{4, 2};

bool CircleExists(const engine::FigureTables& t, int k) { return plane::CircleExists(t, k); }

const Point3& XyzOf(const engine::FigureTables& t, int i) { return t.xyz[static_cast<std::size_t>(i)]; }

// A new point of contact with the tag, listed on circle k (while it lists fewer than 50 points).
int AddContact(TGeomSWin& w, const Point3& p, int tag, int k) {
  const int point = AddBallPoint(w, p, tag);
  kernel::CircleAppendPoint(w.tables().circles[static_cast<std::size_t>(k)], static_cast<std::uint16_t>(point));
  return point;
}

}  // namespace

int TGeomSWin::DoTangentToCircle(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  if (const int code = BallRoom(t, kFromPointCreates); code != 0) return engine::FailStep(e, kFromPointCreates, code);
  const int c = plane::Op(step, 0);
  const int q = plane::Op(step, 1);
  const int p = plane::Op(step, 2);
  const int k = plane::Op(step, 3);
  if (!t.PointExists(c) || !t.PointExists(q) || !t.PointExists(p) || !CircleExists(t, k)) {
    return engine::FailStep(e, kFromPointCreates, engine::kMsgCouldNotFind);
  }
  std::array<Point3, 2> contact{};
  if (const int code = kernel::TangentPointsFromPointSphere3(XyzOf(t, c), XyzOf(t, q), XyzOf(t, p), contact);
      code != 0) {
    return engine::FailStep(e, kFromPointCreates, code);
  }
  const int tag = t.CommonPointTag(c, q, p);
  const kernel::LinePen pen = plane::PenFromOperands(step, 4);
  for (const Point3& touch : contact) AddBallLine(*this, p, AddContact(*this, touch, tag, k), pen, false);
  plane::Describe(e, out, {12, 9, ',', 12, 8, ' ', 5, kWordTangentToCircle, ' ', 10, 11, ' ', 30, 4});
  return 0;
}

int TGeomSWin::DoTangentToCircle2(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  if (const int code = BallRoom(t, kAtPointCreates); code != 0) return engine::FailStep(e, kAtPointCreates, code);
  const int c = plane::Op(step, 0);
  const int q = plane::Op(step, 1);
  const int k = plane::Op(step, 2);
  if (!t.PointExists(c) || !t.PointExists(q) || !CircleExists(t, k)) {
    return engine::FailStep(e, kAtPointCreates, engine::kMsgCouldNotFind);
  }
  // The direction at Q across the great circle CQ; none when Q is at C or at its antipode.
  Point3 across = kernel::Cross3(XyzOf(t, c), XyzOf(t, q));
  if (kernel::CirclePointFind(t.circles[static_cast<std::size_t>(k)], static_cast<std::uint16_t>(q)) < 0 ||
      !kernel::Normalize3(across)) {
    return engine::FailStep(e, kAtPointCreates, engine::kMsgInconsistentData);
  }
  // One radian from Q along the tangent great circle, towards C x Q.
  const Point3 x = std::cos(kernel::Real{1}) * XyzOf(t, q) + std::sin(kernel::Real{1}) * across;
  const int point = AddBallPoint(*this, x, t.CommonPointTag(c, q));
  AddBallLine(*this, q, point, plane::PenFromOperands(step, 3), true);
  plane::Describe(e, out, {11, 9, ' ', 5, kWordTangentToCircle, ' ', 10, 11, ' ', 30, 3});
  return 0;
}

int TGeomSWin::DoCommonTangents(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  // The line table is asked first, then the labels: a full segment table reads as "too many lines".
  if (t.last_line + kCommonCreates.lines > engine::kLastLineLimit) {
    return engine::FailStep(e, kCommonCreates, kMsgTooManyLines);
  }
  if (t.last_point + kCommonCreates.points > engine::kLastPointLimit) {
    return engine::FailStep(e, kCommonCreates, kMsgOutOfLabels);
  }
  const int c1 = plane::Op(step, 0);
  const int q1 = plane::Op(step, 1);
  const int k1 = plane::Op(step, 2);
  const int c2 = plane::Op(step, 3);
  const int q2 = plane::Op(step, 4);
  const int k2 = plane::Op(step, 5);
  if (!t.PointExists(c1) || !t.PointExists(q1) || !t.PointExists(c2) || !t.PointExists(q2) || !CircleExists(t, k1) ||
      !CircleExists(t, k2)) {
    return engine::FailStep(e, kCommonCreates, engine::kMsgCouldNotFind);
  }
  std::array<Point3, 2> on1{};
  std::array<Point3, 2> on2{};
  if (const int code = kernel::CommonTangentsSphere3(XyzOf(t, c1), XyzOf(t, q1), XyzOf(t, c2), XyzOf(t, q2),
                                                     step.flag != 0, on1, on2);
      code != 0) {
    return engine::FailStep(e, kCommonCreates, code);
  }
  const int tag = t.CommonPointTag(c1, c2, q1);
  const kernel::LinePen pen = plane::PenFromOperands(step, 6);
  for (std::size_t i = 0; i < 2; ++i) {
    const int a = AddContact(*this, on1[i], tag, k1);
    const int b = AddContact(*this, on2[i], tag, k2);
    AddBallLine(*this, a, b, pen, false);
  }
  plane::Describe(e, out, {9, 8, ',', 7, 16, ' ', 5, kWordTangentToCircle, ' ', 10, 11, ';', ' ',
                           9, 8, ',', 7, 16, ' ', 5, kWordTangentToCircle, ' ', 13, 14, ';', ' ', 30, 6});
  return 0;
}

}  // namespace sphere
