#include "kernel/hyperbolic_excircle.h"

#include <array>
#include <cmath>

#include "kernel/vector2.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

// The computation runs on the hyperboloid x^2 + y^2 - t^2 = -1 (t > 0) with the Lorentz product,
// where the lines of the plane are the planes through the origin and a side is given by its unit
// normal n (<n, n> = 1); <X, n> is then the sinh of the signed distance from the point X to the line.

Real Lorentz(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y - a.z * b.z; }

// The vector whose Euclidean products are the Lorentz products of a.
Point3 Flipped(const Point3& a) { return {a.x, a.y, -a.z}; }

// A point of the disk on the hyperboloid; false on the rim or outside it.
bool Lift(const Point2& p, Point3& out) {
  const Real rr = p.x * p.x + p.y * p.y;
  if (!(rr < 1)) return false;
  const Real d = 1 - rr;
  out = {2 * p.x / d, 2 * p.y / d, (1 + rr) / d};
  return true;
}

Point2 Project(const Point3& p) { return {p.x / (1 + p.z), p.y / (1 + p.z)}; }

// The unit normal of the line through two points, turned so that `side` lies on its positive side;
// false when the points are one or the third lies on their line.
bool SideNormal(const Point3& a, const Point3& b, const Point3& side, Point3& n) {
  n = Flipped(Cross3(a, b));
  const Real nn = Lorentz(n, n);
  if (!(nn > 0)) return false;
  n = (1 / std::sqrt(nn)) * n;
  const Real s = Lorentz(side, n);
  // The sinh of the distance of the opposite vertex from the side.
  constexpr Real kOnTheLine = static_cast<Real>(1e-15);
  if (!(std::abs(s) > kOnTheLine)) return false;
  if (s < 0) n = -1 * n;
  return true;
}

}  // namespace

HyperbolicExcircle HyperbolicExcircleDisk(std::span<const Point2, 3> v, std::span<Point2, 4> out) {
  std::array<Point3, 3> p{};
  for (int i = 0; i < 3; ++i) {
    if (!Lift(v[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i)])) return HyperbolicExcircle::kNone;
  }
  // na on V1V2 with V0 on its positive side, nb on V2V0 with V1, nc on V0V1 with V2.
  Point3 na{};
  Point3 nb{};
  Point3 nc{};
  if (!SideNormal(p[1], p[2], p[0], na) || !SideNormal(p[2], p[0], p[1], nb) || !SideNormal(p[0], p[1], p[2], nc)) {
    return HyperbolicExcircle::kNone;
  }
  // The excentre lies beyond V1V2 from V0, and on the triangle's side of the other two lines, at
  // one distance from all three: <E, na> = -s, <E, nb> = <E, nc> = s with s > 0. Solved for s = 1,
  // by Cramer's rule on the rows of the flipped normals.
  const Point3 ra = Flipped(na);
  const Point3 rb = Flipped(nb);
  const Point3 rc = Flipped(nc);
  const Real det = Dot3(ra, Cross3(rb, rc));
  if (!(std::abs(det) > 0)) return HyperbolicExcircle::kNone;
  const Point3 e = (1 / det) * (-1 * Cross3(rb, rc) + Cross3(rc, ra) + Cross3(ra, rb));
  // The curve tangent to the three lines is the set <X, E> = -sqrt(1 - <E, E>): a circle about E
  // for <E, E> < 0, a horocycle for <E, E> = 0, a hypercycle for 0 < <E, E> < 1; no curve at all
  // touches the three lines on these sides for <E, E> >= 1.
  const Real scale = Dot3(e, e);
  const Real ee = Lorentz(e, e);
  constexpr Real kAtInfinity = static_cast<Real>(1e-14);
  const bool horocycle = std::abs(ee) <= kAtInfinity * scale;
  if (!(ee < 1 - kAtInfinity)) return HyperbolicExcircle::kNone;
  // Where the curve touches the line of normal n: E - <E, n> n, which lies on the curve and on the
  // line; it must be a point of the plane (the upper sheet) and of the open disk.
  const Real norm = std::sqrt(1 - (horocycle ? 0 : ee));
  std::array<Point2, 3> touch{};
  const std::array<const Point3*, 3> sides{&nc, &na, &nb};
  for (std::size_t i = 0; i < 3; ++i) {
    const Point3& n = *sides[i];
    const Point3 x = (1 / norm) * (e - Lorentz(e, n) * n);
    if (!(x.z > 0)) return HyperbolicExcircle::kNone;
    touch[i] = Project(x);
    if (!(Dot2(touch[i], touch[i]) < 1)) return HyperbolicExcircle::kNone;
  }
  HyperbolicExcircle kind = HyperbolicExcircle::kCircle;
  if (horocycle) {
    kind = HyperbolicExcircle::kHorocycle;
  } else if (ee > 0) {
    kind = HyperbolicExcircle::kHypercycle;
  } else if (!(e.z > 0)) {
    // A point on the lower sheet stands for the point of the opposite signs, which is no excentre.
    return HyperbolicExcircle::kNone;
  } else {
    const Point2 c = Project((1 / std::sqrt(-ee)) * e);
    // A centre that rounding puts on the rim is a horocycle's.
    if (!(Dot2(c, c) < 1)) kind = HyperbolicExcircle::kHorocycle;
    out[0] = c;
  }
  for (std::size_t i = 0; i < 3; ++i) out[i + 1] = touch[i];
  return kind;
}

}  // namespace kernel
