#include "kernel/incircles.h"
#include "kernel/hyperbolic_excircle.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "support/extended_expect.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "kernel/vector3.h"

using namespace kernel;

namespace {

Point3 Lift(const Point2& p) { return {p.x, p.y, 0}; }

void ExpectPoints2(std::span<const Point2> actual, std::span<const Point2> expected, Real tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_POINT3_NEAR(Lift(actual[i]), Lift(expected[i]), tolerance);
  }
}

void ExpectPoints3(std::span<const Point3> actual, std::span<const Point3> expected, Real tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_POINT3_NEAR(actual[i], expected[i], tolerance);
  }
}

const std::array<Point2, 3> kRightTriangle{{{0, 0}, {4, 0}, {0, 3}}};

TEST(Incircles, PlaneIncircleOfTheThreeFourFiveTriangle) {
  std::array<Point2, 4> out;
  std::array<Real, 3> len;
  TriangleIncircle2(kRightTriangle, out, len);
  EXPECT_EQ(len[0], 5);
  EXPECT_EQ(len[1], 3);
  EXPECT_EQ(len[2], 4);
  ExpectPoints2(out, std::array<Point2, 4>{{{1, 1}, {1, 0}, {1.6L, 1.8L}, {0, 1}}}, 1e-17L);
}

TEST(Incircles, PlaneIncircleTouchPointsAreAtTheInradius) {
  // A scalene triangle: each touch point lies on its side at the inradius from the incentre,
  // and the radius to it is perpendicular to the side.
  const std::array<Point2, 3> v{{{-1.5L, 0.25L}, {3, -1}, {0.5L, 4}}};
  std::array<Point2, 4> out;
  std::array<Real, 3> len;
  TriangleIncircle2(v, out, len);
  const Real s = (len[0] + len[1] + len[2]) / 2;
  const Real area = std::fabs(Cross2(v[1] - v[0], v[2] - v[0])) / 2;
  const Real inradius = area / s;
  const std::array<std::pair<int, int>, 3> sides{{{0, 1}, {1, 2}, {2, 0}}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Point2& touch = out[i + 1];
    const Point2 side = v[sides[i].second] - v[sides[i].first];
    EXPECT_REAL_NEAR(Dist2(out[0], touch), inradius, 1e-17L);
    EXPECT_REAL_NEAR(Dot2(touch - out[0], side), 0, 1e-17L);
    EXPECT_REAL_NEAR(Cross2(side, touch - v[sides[i].first]), 0, 1e-17L);
  }
}

TEST(Incircles, PlaneIncircleOfAPointFallsBackOnTheVertices) {
  const std::array<Point2, 3> v{{{2, -1}, {2, -1}, {2, -1}}};
  std::array<Point2, 4> out;
  std::array<Real, 3> len{9, 9, 9};
  TriangleIncircle2(v, out, len);
  EXPECT_EQ(len[0], 0);
  EXPECT_EQ(len[1], 0);
  EXPECT_EQ(len[2], 0);
  for (const Point2& p : out) EXPECT_TRUE(p == v[0]);
}

TEST(Incircles, PlaneExcircleOppositeTheFirstVertex) {
  std::array<Point2, 4> out;
  Kind134Plane2(kRightTriangle, out);
  ExpectPoints2(out, std::array<Point2, 4>{{{6, 6}, {6, 0}, {2.4L, 1.2L}, {0, 6}}}, 1e-17L);
  // The excircle has radius area / (s - a) = 6 and touches each of the three lines.
  for (int i = 1; i < 4; ++i) EXPECT_REAL_NEAR(Dist2(out[0], out[i]), 6, 1e-17L);
}

TEST(Incircles, PlaneExcircleOfCollinearPointsIsFarAway) {
  const std::array<Point2, 3> v{{{0, 0}, {-1, 0}, {2, 0}}};
  std::array<Point2, 4> out;
  Kind134Plane2(v, out);
  EXPECT_EQ(out[0].x, kMissingExcentreCoordinate);
  EXPECT_EQ(out[0].y, kMissingExcentreCoordinate);
}

TEST(Incircles, SphereIncircleAndExcircleOfTheOctantTriangle) {
  const std::array<Point3, 3> v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const Real r2 = 1 / std::sqrt(2.0L);
  const Real r3 = 1 / std::sqrt(3.0L);

  std::array<Point3, 4> in;
  ASSERT_TRUE(TriangleIncircleSphere3(v, in));
  ExpectPoints3(in, std::array<Point3, 4>{{{r3, r3, r3}, {0, r2, r2}, {r2, 0, r2}, {r2, r2, 0}}}, 1e-17L);

  std::array<Point3, 4> ex;
  ASSERT_TRUE(Kind134Sphere3(v, ex));
  ExpectPoints3(ex, std::array<Point3, 4>{{{-r3, r3, r3}, {0, r2, r2}, {-r2, 0, r2}, {-r2, r2, 0}}}, 1e-17L);
}

TEST(Incircles, SphereIncircleOfAGeneralTriangleTouchesEachSide) {
  std::array<Point3, 3> v{{{0.9L, 0.1L, 0.2L}, {-0.3L, 0.8L, 0.4L}, {0.2L, -0.1L, 0.95L}}};
  for (Point3& p : v) Normalize3(p);
  std::array<Point3, 4> out;
  ASSERT_TRUE(TriangleIncircleSphere3(v, out));
  // Each touch point lies on its side's great circle, at the same arc from the centre.
  const std::array<std::pair<int, int>, 3> sides{{{1, 2}, {2, 0}, {0, 1}}};
  const Real cosRadius = Dot3(out[0], out[1]);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_REAL_NEAR(Dot3(Cross3(v[sides[i].first], v[sides[i].second]), out[i + 1]), 0, 1e-17L);
    EXPECT_REAL_NEAR(Dot3(out[0], out[i + 1]), cosRadius, 1e-17L);
  }
}

TEST(Incircles, SphereTrianglesWithoutIncircleOrExcircleAreRefused) {
  const struct {
    const char* name;
    std::array<Point3, 3> v;
  } cases[] = {
      {"coinciding vertices", {{{1, 0, 0}, {1, 0, 0}, {0, 0, 1}}}},
      {"antipodal vertices", {{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}}}},
      {"one great circle", {{{1, 0, 0}, {0, 1, 0}, {-0.6L, -0.8L, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<Point3, 4> in;
    EXPECT_FALSE(TriangleIncircleSphere3(c.v, in));
    std::array<Point3, 4> ex;
    ex.fill(Point3{7, 7, 7});
    EXPECT_FALSE(Kind134Sphere3(c.v, ex));
    for (const Point3& p : ex) EXPECT_POINT3_NEAR(p, (Point3{7, 7, 7}), 0);
  }
}

}  // namespace

namespace {

// The hyperbolic distance of two points of the unit disk.
Real ExcircleDiskDistance(const Point2& p, const Point2& q) {
  const Point2 d = p - q;
  return std::acosh(1 + 2 * Dot2(d, d) / ((1 - Dot2(p, p)) * (1 - Dot2(q, q))));
}

}  // namespace

// The excircle of a hyperbolic triangle: its centre at one distance from the three touch points,
// each touch point the foot of the perpendicular from the centre (right angle, so the Pythagorean
// relation of the plane holds with the vertex beside it), the first and last on the sides drawn on
// past their far vertex and the middle one between V1 and V2.
TEST(Incircles, HyperbolicExcircleTouchesTheSideAndTheOtherTwoDrawnOn) {
  const std::array<Point2, 3> triangles[] = {
      {{{0.1L, 0.05L}, {0.3L, -0.1L}, {0.25L, 0.2L}}},
      {{{-0.2L, -0.3L}, {0.1L, 0.05L}, {-0.35L, 0.1L}}},
      {{{0.4L, 0.4L}, {0.5L, 0.35L}, {0.45L, 0.5L}}},
  };
  for (const auto& v : triangles) {
    std::array<Point2, 4> out{};
    ASSERT_EQ(HyperbolicExcircleDisk(v, out), HyperbolicExcircle::kCircle);
    const Point2& e = out[0];
    for (const Point2& q : out) EXPECT_LT(Dot2(q, q), 1);
    const Real r = ExcircleDiskDistance(e, out[1]);
    EXPECT_NEAR(ExcircleDiskDistance(e, out[2]), r, 1e-14L);
    EXPECT_NEAR(ExcircleDiskDistance(e, out[3]), r, 1e-14L);
    // Touch point, vertex of its side, the side's other end: on one line, in the order given.
    const struct {
      const Point2& touch;
      const Point2& a;
      const Point2& b;
    } sides[] = {{out[1], v[0], v[1]}, {out[2], v[1], v[2]}, {out[3], v[0], v[2]}};
    for (const auto& side : sides) {
      EXPECT_NEAR(std::cosh(ExcircleDiskDistance(e, side.b)),
                  std::cosh(r) * std::cosh(ExcircleDiskDistance(side.touch, side.b)), 1e-13L);
    }
    EXPECT_NEAR(ExcircleDiskDistance(v[0], out[1]), ExcircleDiskDistance(v[0], v[1]) + ExcircleDiskDistance(v[1], out[1]),
                1e-14L);
    EXPECT_NEAR(ExcircleDiskDistance(v[1], v[2]), ExcircleDiskDistance(v[1], out[2]) + ExcircleDiskDistance(out[2], v[2]),
                1e-14L);
    EXPECT_NEAR(ExcircleDiskDistance(v[0], out[3]), ExcircleDiskDistance(v[0], v[2]) + ExcircleDiskDistance(v[2], out[3]),
                1e-14L);
  }
}

// A small triangle at the centre of the disk is nearly Euclidean: the 3-4-5 triangle scaled by
// 1e-4 has its excentre at (6, 6) 1e-4 and its touch points where the plane's are, up to terms of
// the second order in the size.
TEST(Incircles, HyperbolicExcircleOfASmallTriangleIsThePlanes) {
  constexpr Real kScale = 1e-4L;
  const std::array<Point2, 3> v{{{0, 0}, {4 * kScale, 0}, {0, 3 * kScale}}};
  std::array<Point2, 4> out{};
  ASSERT_EQ(HyperbolicExcircleDisk(v, out), HyperbolicExcircle::kCircle);
  const std::array<Point2, 4> plane{{{6, 6}, {6, 0}, {2.4L, 1.2L}, {0, 6}}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_POINT3_NEAR(Lift((1 / kScale) * out[i]), Lift(plane[i]), 1e-5L);
  }
}

namespace {

// The Euclidean centre of the circle that carries the geodesic through a and b in the disk (the
// circle through a, b and the image of a in the rim); false for a diameter.
bool GeodesicCarrier(const Point2& a, const Point2& b, Point2& centre) {
  const Point2 far = (1 / Dot2(a, a)) * a;
  return Dot2(a, a) > 1e-20L && Circumcenter2(a, b, far, centre);
}

// Whether the Euclidean circle about o touches the geodesic through a and b at t: the radius to t
// and the geodesic's normal at t are one line.
void ExpectTouchesGeodesicAt(const Point2& o, const Point2& a, const Point2& b, const Point2& t) {
  Point2 q{};
  const Point2 radius = t - o;
  const Real size = std::sqrt(Dot2(radius, radius));
  if (GeodesicCarrier(a, b, q)) {
    const Point2 normal = t - q;
    EXPECT_NEAR(Cross2(radius, normal) / (size * std::sqrt(Dot2(normal, normal))), 0, 1e-12L);
  } else {
    const Point2 along = b - a;
    EXPECT_NEAR(Dot2(radius, along) / (size * std::sqrt(Dot2(along, along))), 0, 1e-12L);
  }
}

// V0 at the centre and V1, V2 at distance r from it, 2w apart: the triangle widens with w.
std::array<Point2, 3> IsoscelesAtTheCentre(Real r, Real w) {
  return {{{0, 0}, {r * std::cos(w), r * std::sin(w)}, {r * std::cos(w), -r * std::sin(w)}}};
}

}  // namespace

// Where the outer bisectors at V1 and V2 meet at a point at infinity or at no point, the curve
// tangent to the side and to the other two sides drawn on is a horocycle or a hypercycle: a
// Euclidean circle of the disk through three touch points of the model, with no centre. The
// horocycle is found between the two by halving the angle at V0; it touches the rim from inside
// and the hypercycle crosses it.
TEST(Incircles, HyperbolicExcircleIsAHorocycleOrHypercycleWithoutACentre) {
  Real circle = 0.2L;
  Real hyper = 1.2L;
  std::array<Point2, 4> ends{};
  ASSERT_EQ(HyperbolicExcircleDisk(IsoscelesAtTheCentre(0.5L, circle), ends), HyperbolicExcircle::kCircle);
  ASSERT_EQ(HyperbolicExcircleDisk(IsoscelesAtTheCentre(0.5L, hyper), ends), HyperbolicExcircle::kHypercycle);
  HyperbolicExcircle found = HyperbolicExcircle::kCircle;
  for (int i = 0; i < 80 && found != HyperbolicExcircle::kHorocycle; ++i) {
    const Real mid = (circle + hyper) / 2;
    std::array<Point2, 4> out{};
    found = HyperbolicExcircleDisk(IsoscelesAtTheCentre(0.5L, mid), out);
    (found == HyperbolicExcircle::kCircle ? circle : hyper) = mid;
  }
  ASSERT_EQ(found, HyperbolicExcircle::kHorocycle);
  const struct {
    const char* name;
    std::array<Point2, 3> v;
    HyperbolicExcircle kind;
  } cases[] = {
      {"the horocycle", IsoscelesAtTheCentre(0.5L, hyper), HyperbolicExcircle::kHorocycle},
      {"vertices near the rim", {{{0, 0}, {0.9L, 0}, {0, 0.9L}}}, HyperbolicExcircle::kHypercycle},
      {"a wide angle at V0", {{{0, 0}, {0.6L, 0.1L}, {-0.6L, 0.1L}}}, HyperbolicExcircle::kHypercycle},
      {"off the centre", {{{0.3L, -0.2L}, {0.85L, 0.1L}, {-0.1L, 0.7L}}}, HyperbolicExcircle::kHypercycle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<Point2, 4> out{};
    out[0] = {7, 7};
    ASSERT_EQ(HyperbolicExcircleDisk(c.v, out), c.kind);
    EXPECT_EQ(out[0], (Point2{7, 7}));
    for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(Dot2(out[i], out[i]), 1);
    // On their sides in the excircle's order: past V1, between V1 and V2, past V2.
    const auto d = ExcircleDiskDistance;
    EXPECT_NEAR(d(c.v[0], out[1]), d(c.v[0], c.v[1]) + d(c.v[1], out[1]), 1e-12L);
    EXPECT_NEAR(d(c.v[1], c.v[2]), d(c.v[1], out[2]) + d(out[2], c.v[2]), 1e-12L);
    EXPECT_NEAR(d(c.v[0], out[3]), d(c.v[0], c.v[2]) + d(c.v[2], out[3]), 1e-12L);
    Point2 o{};
    ASSERT_TRUE(Circumcenter2(out[1], out[2], out[3], o));
    ExpectTouchesGeodesicAt(o, c.v[0], c.v[1], out[1]);
    ExpectTouchesGeodesicAt(o, c.v[1], c.v[2], out[2]);
    ExpectTouchesGeodesicAt(o, c.v[0], c.v[2], out[3]);
    const Real reach = std::sqrt(Dot2(o, o)) + Dist2(o, out[1]);
    if (c.kind == HyperbolicExcircle::kHorocycle) {
      EXPECT_NEAR(reach, 1, 1e-9L);
    } else {
      EXPECT_GT(reach, 1 + 1e-6L);
    }
  }
}

// A triangle of one line, of two equal vertices or of a vertex off the disk has no excircle, and
// nothing is written then.
TEST(Incircles, HyperbolicTrianglesWithoutAnExcircle) {
  const struct {
    const char* name;
    std::array<Point2, 3> v;
  } cases[] = {
      {"on a diameter", {{{-0.5L, 0}, {0.1L, 0}, {0.3L, 0}}}},
      {"two equal vertices", {{{0.1L, 0.2L}, {0.1L, 0.2L}, {0.3L, 0}}}},
      {"a vertex off the disk", {{{0.1L, 0.2L}, {1.2L, 0}, {0.3L, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<Point2, 4> out{};
    out.fill({7, 7});
    EXPECT_EQ(HyperbolicExcircleDisk(c.v, out), HyperbolicExcircle::kNone);
    for (const Point2& q : out) EXPECT_EQ(q, (Point2{7, 7}));
  }
}
