/*
 * Samples circular arcs for drawing and filling. ArcPoints spaces points so that each chord stays
 * within half a pixel of the arc. ArcPiecesInBox cuts a circle at a box's sides and pairs the
 * sorted cut angles into visible pieces. DeviceEllipseArcBox bounds an ellipse arc by its ends and
 * the quarter-turn extremes it passes, and SphereFillPath3 walks an arc in space by repeated
 * rotation. The functions share no state, and those given a vector clear it first.
 */
#include "kernel/arc_points.h"

#include <algorithm>
#include <cmath>

#include "kernel/number_text.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

constexpr Real kLengthTolerance = static_cast<Real>(1e-13);

bool Finite(const Point2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A squared length under SquaredLengthFloor gives radius 0 rather than a tiny root.
Real Length(const Point2& v) {
  const Real s = v.x * v.x + v.y * v.y;
  return s < SquaredLengthFloor ? 0 : std::sqrt(s);
}

// A point on a side counts as outside, as the strict crossing tests below do.
bool StrictlyInside(const Point2& p, const Box2& b) {
  return p.x > b.xmin && p.x < b.xmax && p.y > b.ymin && p.y < b.ymax;
}

}  // namespace

int ArcPoints(const Point2& centre, const Point2& startVector, Real sweep, Real pixelWidth, const Box2& view,
              std::vector<Point2>* out) {
  if (out) out->clear();
  if (!Finite(centre) || !Finite(startVector) || !std::isfinite(sweep) || !std::isfinite(pixelWidth)) return 0;
  const Real r = Length(startVector);
  int n = 2;
  if (!(r < pixelWidth + kLengthTolerance)) {
    // A chord with half a pixel of sagitta spans a half-angle of acos(1 - (w/2)/r). Example: r =
    // 100, w = 1, sweep = pi: acos(0.995) is about 0.1, so steps are about 15.7.
    const Real steps = (std::fabs(sweep) / 2) / std::acos(1 - (pixelWidth / 2) / r);
    // Bounded before it becomes an integer, so a huge radius cannot overflow the count.
    n = std::max(kArcFewestPoints, RoundLD(std::min<Real>(steps, 4 * kArcMostPoints)));
    if (n > kArcMostPoints) n = kArcMostPoints;
  }
  if (!out) return n;
  bool outside = false;
  out->reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    Point2 v = startVector;
    // Each point turns the start vector by an equal share of the sweep, so point 0 is the start
    // and point n-1 the end.
    Rotate2(v, k * sweep / (n - 1));
    const Point2 p = centre + v;
    // Once any point leaves the closed view box, the flag stays set and the count comes back
    // negative.
    outside = outside || !(p.x >= view.xmin && p.x <= view.xmax && p.y >= view.ymin && p.y <= view.ymax);
    out->push_back(p);
  }
  return outside ? -n : n;
}

void ArcPiecesInBox(const Point2& centre, const Point2& start, Real sweep, bool whole, const Box2& box,
                    std::vector<ArcPiece>& pieces) {
  pieces.clear();
  if (!Finite(centre) || !Finite(start) || !std::isfinite(sweep)) return;
  const Real r = Length(start - centre);
  std::vector<Real> angles;
  // A negative signed angle gets a turn added, so every cut lies in 0..2pi counter-clockwise from
  // the start.
  auto cut = [&](const Point2& at) {
    Real a = SignedAngle2(start, centre, at);
    if (a < 0) a += TwoPi;
    angles.push_back(a);
  };
  // The circle against the four side lines; a crossing counts strictly between the side's ends.
  for (const Real x : {box.xmin, box.xmax}) {
    const Real d = x - centre.x;
    const Real e = r * r - d * d;
    // A side line that misses or only touches the circle gives no cut.
    if (!(e > NullTolerance)) continue;
    for (const Real y : {centre.y - std::sqrt(e), centre.y + std::sqrt(e)})
      if (y > box.ymin && y < box.ymax) cut({x, y});
  }
  for (const Real y : {box.ymin, box.ymax}) {
    const Real d = y - centre.y;
    const Real e = r * r - d * d;
    if (!(e > NullTolerance)) continue;
    for (const Real x : {centre.x - std::sqrt(e), centre.x + std::sqrt(e)})
      if (x > box.xmin && x < box.xmax) cut({x, y});
  }
  const bool startInside = StrictlyInside(start, box);
  // Without crossings, the circle is wholly inside or wholly outside, and the start decides which.
  if (angles.empty()) {
    if (startInside) pieces.push_back({0, sweep});
    return;
  }
  Point2 endVector = start - centre;
  Rotate2(endVector, sweep);
  if (startInside) angles.push_back(0);
  if (StrictlyInside(centre + endVector, box)) angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());
  // Example: cuts 1 and 3, start inside, sweep 2pi sort to 0, 1, 3, 2pi. The result is -3.28, 1,
  // one piece through the start.
  if (whole && startInside && angles.size() > 2) {
    // The piece through the start: from the last cut (one turn back) to the first.
    angles.front() = angles[angles.size() - 2] - TwoPi;
    angles.resize(angles.size() - 2);
  }
  // Sorted angles alternate entering and leaving, so they pair off. A pair ending more than 0.0001
  // past the sweep is dropped.
  for (std::size_t k = 0; k + 1 < angles.size(); k += 2)
    if (angles[k + 1] < sweep + static_cast<Real>(0.0001)) pieces.push_back({angles[k], angles[k + 1]});
}

Box2 DeviceEllipseArcBox(const Point2& centre, Real rx, Real ry, Real from, Real sweep) {
  const auto at = [&](Real t) { return Point2{centre.x + rx * std::cos(t), centre.y - ry * std::sin(t)}; };
  // A sweep of a whole turn or more, or NaN, gives the full ellipse box.
  if (!(sweep < TwoPi)) return {centre.x - rx, centre.x + rx, centre.y - ry, centre.y + ry};
  const Point2 start = at(from);
  Box2 box{start.x, start.x, start.y, start.y};
  const auto take = [&box](const Point2& p) {
    box.xmin = std::min(box.xmin, p.x);
    box.xmax = std::max(box.xmax, p.x);
    box.ymin = std::min(box.ymin, p.y);
    box.ymax = std::max(box.ymax, p.y);
  };
  take(at(from + sweep));
  // The extreme points at the quarter turns the arc passes.
  const Real quarter = Pi / 2;
  // Example: from = 0.2, sweep = 2 gives k = 1 only (pi/2 at most 2.2, pi not), which adds the top
  // point.
  for (Real k = std::ceil(from / quarter); k * quarter <= from + sweep; ++k) take(at(k * quarter));
  return box;
}

int SphereFillPath3(const Point3& O, const Point3& A, const Point3& B, std::vector<Point3>* out) {
  if (out) out->clear();
  const Real t = AngleAt3(A, O, B);
  // A quarter turn gives 25 points, and NaN or fewer than 2 gives 2.
  const Real count = t * 50 / Pi;
  // t lies in 0..pi, so there are at most 50 points.
  const int n = std::isfinite(count) && count >= 2 ? static_cast<int>(count) : 2;
  if (!out) return n;
  const Point3 a = A - O;
  Point3 normal = Cross3(a, B - O);
  if (!Normalize3(normal)) {
    out->push_back(A);
    return 1;
  }
  // Because normal is a unit vector perpendicular to a, w is a turned a quarter turn toward B,
  // with a's length.
  const Point3 w = Cross3(normal, a);
  const Real s = t / (n - 1);
  const Real cs = std::cos(s);
  const Real sn = std::sin(s);
  Real c = 1;
  Real si = 0;
  out->reserve(static_cast<std::size_t>(n));
  // c and si hold cos(k s) and sin(k s), advanced by the angle-sum formulas, so the last point
  // lies at angle t from A.
  for (int k = 0; k < n; ++k) {
    out->push_back(O + c * a + si * w);
    const Real nextC = c * cs - si * sn;
    si = si * cs + c * sn;
    c = nextC;
  }
  return n;
}

}  // namespace kernel
