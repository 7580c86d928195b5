#include "kernel/model_cycle_arc.h"

#include <cmath>
#include <numbers>

#include "kernel/plane_primitives.h"

namespace kernel {

namespace {

constexpr Real kTwoPi = 2 * std::numbers::pi_v<Real>;

// The counter-clockwise angle from u to v about the origin, in [0, 2 pi).
Real TurnFrom(const Point2& u, const Point2& v) {
  Real a = std::atan2(Cross2(u, v), Dot2(u, v));
  if (a < 0) a += kTwoPi;
  return a;
}

// The piece of the line through a and c inside the model.
ModelCycleArc LineInModel(const Point2& a, const Point2& c, bool halfPlane) {
  ModelCycleArc arc;
  Point2 d = c - a;
  const Real length = std::sqrt(Dot2(d, d));
  if (!(length > 0)) return arc;
  d = (1 / length) * d;
  arc.shape = ModelCycleArc::Shape::kSegment;
  if (halfPlane) {
    if (std::fabs(d.y) * kModelCycleReach <= a.y) {
      // Level with the rim: it never leaves the model.
      arc.start = a - kModelCycleReach * d;
      arc.end = a + kModelCycleReach * d;
      return arc;
    }
    if (d.y < 0) d = -1 * d;
    arc.start = a - (a.y / d.y) * d;
    arc.end = a + kModelCycleReach * d;
    return arc;
  }
  // The chord of the unit circle: a + t d with |a + t d| = 1.
  const Real along = Dot2(a, d);
  const Real h = std::sqrt(std::fmax(along * along - Dot2(a, a) + 1, 0));
  arc.start = a + (-along - h) * d;
  arc.end = a + (-along + h) * d;
  return arc;
}

}  // namespace

ModelCycleArc CycleInModel(const Point2& a, const Point2& b, const Point2& c, bool halfPlane) {
  ModelCycleArc arc;
  if (a == b || b == c || a == c) return arc;
  Point2 o{};
  if (!Circumcenter2(a, b, c, o)) return LineInModel(a, c, halfPlane);
  const Real r = Dist2(o, a);
  arc.centre = o;
  arc.radius = r;
  // The two points where the circle crosses the rim, if it does.
  Point2 p{};
  Point2 q{};
  if (halfPlane) {
    if (!(r > o.y)) {
      arc.shape = ModelCycleArc::Shape::kCircle;
      return arc;
    }
    const Real h = std::sqrt(r * r - o.y * o.y);
    p = {o.x - h, 0};
    q = {o.x + h, 0};
  } else {
    const Real d = std::sqrt(Dot2(o, o));
    if (!(d + r > 1) || !(d > 0)) {
      arc.shape = ModelCycleArc::Shape::kCircle;
      return arc;
    }
    const Point2 u = (1 / d) * o;
    const Point2 across{-u.y, u.x};
    const Real l = (1 + d * d - r * r) / (2 * d);
    const Real h = std::sqrt(std::fmax(1 - l * l, 0));
    p = l * u - h * across;
    q = l * u + h * across;
  }
  arc.shape = ModelCycleArc::Shape::kArc;
  // Of the two arcs between p and q, the one that holds the points.
  const Real toQ = TurnFrom(p - o, q - o);
  if (TurnFrom(p - o, b - o) < toQ) {
    arc.start = p;
    arc.sweep = toQ;
  } else {
    arc.start = q;
    arc.sweep = kTwoPi - toQ;
  }
  return arc;
}

}  // namespace kernel
