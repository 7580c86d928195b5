/*
 * Measures where points of the unit sphere lie along the great-circle lines and the circles of a
 * figure, using each record's frame vectors. A line uses its first point A, the quarter-turn
 * vector P and the plane normal N; a circle uses its centre M and the radius directions U and V.
 * LineFrame and CircleFrame gate the arc and foot tests, so an index outside the tables, a missing
 * record or an unframed one gives false. Feet are dropped onto a line's or circle's plane and
 * passed to the arc tests. FindNear scans a table with such a foot function to report the first
 * two records near a point.
 */
#include "engine/sphere_primitives.h"

#include <cmath>

#include "kernel/constants.h"
#include "kernel/vector3.h"

namespace engine {

namespace {

constexpr Real kTwoPi = 2 * kernel::Pi;
constexpr Real kDegree = kernel::Pi / 180;

// The frame of line i when the line exists and has one.
const SphereSideRecord* LineFrame(const FigureTables& t, int i) {
  if (i < 0 || i > t.last_line || static_cast<std::size_t>(i) >= t.sphere_frames.lines.size()) return nullptr;
  const SphereSideRecord& side = t.sphere_frames.lines[static_cast<std::size_t>(i)];
  // A framed side still needs its line to exist.
  return t.lines[static_cast<std::size_t>(i)].exists && side.framed ? &side : nullptr;
}

const SphereSideRecord* CircleFrame(const FigureTables& t, int i) {
  if (i < 0 || i > t.last_circle || static_cast<std::size_t>(i) >= t.sphere_frames.circles.size()) return nullptr;
  const SphereSideRecord& side = t.sphere_frames.circles[static_cast<std::size_t>(i)];
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(i)];
  // A circle also needs its centre point to exist, since FootOnCircle reads that point's vector.
  return circle.exists && side.framed && t.PointExists(circle.centre) ? &side : nullptr;
}

// Visits the records 0..last whose nearest point lies within pick of X, in table order, until two
// were found; each hit gives its position to `hit`.
template <class Foot>
NearObjects FindNear(int last, const Point3& X, Real pick, Real fraction, Foot foot) {
  NearObjects found;
  found.fraction = fraction;
  // The scan stops once a second record is found. Each hit overwrites the fraction, so after two
  // hits it holds the second one's position, and after none the default passed in. A foot exactly
  // pick away does not count as near.
  for (int i = 0; i <= last && found.second < 0; ++i) {
    Point3 f;
    Real position = 0;
    if (!foot(i, f, position) || kernel::TaxiDist3(X, f) >= pick) continue;
    (found.first < 0 ? found.first : found.second) = i;
    found.fraction = position;
  }
  return found;
}

}  // namespace

bool PointOnSideArc(const FigureTables& t, int i, const Point3& X, Real& position) {
  const SphereSideRecord* side = LineFrame(t, i);
  if (side == nullptr) return false;
  const Point3& A = side->vectors[0];
  const Point3& P = side->vectors[1];
  // AngleAt3 gives the unsigned angle, 0 to pi, and P's side supplies the sign: X a quarter turn
  // from A on P's side is +pi/2, and on the other side -pi/2.
  position = kernel::AngleAt3(A, kernel::Origin3, X);
  if (kernel::Dot3(X, P) < 0) position = -position;
  const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
  if (line.extends_first && line.extends_second) return true;
  if (line.extends_first || line.extends_second) return position <= 0 || position >= side->angle;
  return position >= 0 && position <= side->angle;
}

bool PointOnCircleArc(const FigureTables& t, int i, const Point3& X, Real& position) {
  const SphereSideRecord* side = CircleFrame(t, i);
  if (side == nullptr) return false;
  const Point3& M = side->vectors[0];
  const Point3& U = side->vectors[1];
  const Point3& V = side->vectors[2];
  const Point3 radius = X - M;
  position = kernel::AngleBetween3(U, radius);
  // A point at the circle's first point stays at 0, not a full turn on.
  if (position > 0 && kernel::Dot3(radius, V) < 0) position = kTwoPi - position;
  // arc_angle is in degrees: 90 gives a sweep of pi/2, and X at pi/4 lies on that arc.
  const Real sweep = t.circles[static_cast<std::size_t>(i)].arc_angle * kDegree;
  if (sweep >= 0) return position < sweep;
  // An arc of negative angle runs clockwise from its first point: positions count back from it.
  if (position > 0) position -= kTwoPi;
  // With arc_angle -90, X at 7pi/4 becomes -pi/4, which is above -pi/2 and so on the arc; X at 0
  // stays 0 and is on it too.
  return position > sweep;
}

bool FootOnSide(const FigureTables& t, const Point3& X, int i, Point3& foot, Real& position) {
  const SphereSideRecord* side = LineFrame(t, i);
  if (side == nullptr) return false;
  const Point3& N = side->vectors[2];
  Point3 q = kernel::Cross3(N, X);
  if (!kernel::Normalize3(q)) return false;
  // q = N x X is zero when X is a pole; otherwise q and N are orthogonal unit vectors, so q x N is
  // the unit point of the great circle nearest X.
  foot = kernel::Cross3(q, N);
  return PointOnSideArc(t, i, foot, position);
}

bool FootOnCircle(const FigureTables& t, const Point3& X, int i, Point3& foot, Real& position) {
  const SphereSideRecord* side = CircleFrame(t, i);
  if (side == nullptr) return false;
  const Point3& C = t.xyz[static_cast<std::size_t>(t.circles[static_cast<std::size_t>(i)].centre)];
  // X dropped into the circle's plane and taken out to the circle's radius, the cosine of its
  // latitude.
  Point3 inPlane = X - kernel::Dot3(X, C) * C;
  // ScaleTo3 fails when X lies on the circle's axis and nothing is left in the plane.
  if (!kernel::ScaleTo3(inPlane, std::cos(side->angle))) return false;
  foot = side->vectors[0] + inPlane;
  return PointOnCircleArc(t, i, foot, position);
}

NearObjects FindSidesNearPoint(const FigureTables& t, const Point3& X, Real pick) {
  NearObjects found = FindNear(t.last_line, X, pick, static_cast<Real>(0.5),
                               [&](int i, Point3& f, Real& s) { return FootOnSide(t, X, i, f, s); });
  if (found.first >= 0 && found.second < 0) {
    const Real length = t.sphere_frames.lines[static_cast<std::size_t>(found.first)].angle;
    // A foot at pi/4 on a line of arc length pi/2 gives 0.5; a foot beyond an extended end gives a
    // fraction outside 0..1.
    found.fraction = length < kernel::NullTolerance ? 0 : found.fraction / length;
  }
  return found;
}

NearObjects FindCirclesNearPoint(const FigureTables& t, const Point3& X, Real pick) {
  NearObjects found = FindNear(t.last_circle, X, pick, 0,
                               [&](int i, Point3& f, Real& s) { return FootOnCircle(t, X, i, f, s); });
  // A position of pi gives 0.5; on an arc of negative angle the fraction lies in (-1, 0].
  found.fraction /= kTwoPi;
  return found;
}

Real AngleAlongSide(const FigureTables& t, int i, const Point3& X) {
  if (i < 0 || static_cast<std::size_t>(i) >= t.sphere_frames.lines.size()) return 0;
  const SphereSideRecord& side = t.sphere_frames.lines[static_cast<std::size_t>(i)];
  if (!side.framed) return 0;
  // atan2 of the components along P and A: X = -A gives pi, and X a quarter turn back from A gives
  // -pi/2, which is moved up to 3pi/2.
  const Real angle = std::atan2(kernel::Dot3(X, side.vectors[1]), kernel::Dot3(X, side.vectors[0]));
  return angle < 0 ? angle + kTwoPi : angle;
}

}  // namespace engine
