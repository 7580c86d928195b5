// Spheres inside cones and the circles of contact of tangent cones, checked against the tangency
// they stand for: distances to the cone's generators, to the cutting plane and to the apex.
#include "kernel/cone_spheres3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "kernel/vector3.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kConeTight = 1e-15L;
constexpr Real kConeLoose = 1e-12L;

void ExpectConePoint(const Point3& p, const Point3& q, Real tolerance = kConeTight) {
  EXPECT_NEAR(p.x, q.x, tolerance);
  EXPECT_NEAR(p.y, q.y, tolerance);
  EXPECT_NEAR(p.z, q.z, tolerance);
}

Real DistanceFromLine3(const Point3& p, const Point3& a, const Point3& b) {
  const Point3 along = b - a;
  const Point3 c = kernel::Cross3(p - a, along);
  return std::sqrt(kernel::Dot3(c, c) / kernel::Dot3(along, along));
}

// A point of the cone's base rim, so that apex to it is a generator.
Point3 ConeBaseRimPoint(const Point3& base, const Point3& apex, Real r, Real turn) {
  const Point3 axis = apex - base;
  Point3 u = kernel::Cross3(axis, std::fabs(axis.x) < 0.5L ? Point3{1, 0, 0} : Point3{0, 1, 0});
  Point3 v = kernel::Cross3(axis, u);
  kernel::Normalize3(u);
  kernel::Normalize3(v);
  return base + (r * std::cos(turn)) * u + (r * std::sin(turn)) * v;
}

struct ConeCase {
  Point3 base;
  Point3 apex;
  Real radius;
};

TEST(SphereInCone, TouchesTheBaseAndEveryGeneratorAlongItsCircle) {
  const kernel::SphereInCone3 known = kernel::SphereInCone({0, 0, 0}, {0, 0, 4}, 3);
  EXPECT_NEAR(known.radius, 1.5L, kConeTight);
  ExpectConePoint(known.centre, {0, 0, 1.5L});
  ExpectConePoint(known.contact.centre, {0, 0, 2.4L});
  EXPECT_NEAR(known.contact.radius, 1.2L, kConeTight);
  ExpectConePoint(known.contact.rim, {1.2L, 0, 2.4L});

  for (const ConeCase& c : std::vector<ConeCase>{{{0, 0, 0}, {0, 0, 4}, 3},
                                                 {{1, 2, 3}, {4, -1, 5}, 2},
                                                 {{0, 0, 0}, {0, 0, -2}, 0.5L},
                                                 {{0, 0, 0}, {5, 0, 0}, 7}}) {
    const kernel::SphereInCone3 s = kernel::SphereInCone(c.base, c.apex, c.radius);
    EXPECT_NEAR(kernel::Dist3(s.centre, c.base), s.radius, kConeLoose);
    EXPECT_NEAR(DistanceFromLine3(s.centre, c.base, c.apex), 0, kConeLoose);
    for (Real turn : {0.0L, 1.0L, 4.0L}) {
      EXPECT_NEAR(DistanceFromLine3(s.centre, c.apex, ConeBaseRimPoint(c.base, c.apex, c.radius, turn)),
                  s.radius, kConeLoose);
    }
    // The rim point lies on the sphere, where the line from the apex touches it.
    const Point3 e = s.contact.rim;
    EXPECT_NEAR(kernel::Dist3(e, s.centre), s.radius, kConeLoose);
    EXPECT_NEAR(kernel::Dot3(e - s.centre, e - c.apex), 0, kConeLoose);
    EXPECT_NEAR(kernel::Dist3(e, s.contact.centre), s.contact.radius, kConeLoose);
    EXPECT_NEAR(kernel::Dot3(e - s.contact.centre, c.apex - c.base), 0, kConeLoose);
  }
}

struct CutPlane {
  Point3 p2, p3, p4;
};

// The cone of apex (0, 0, 4) over the disk of radius 3 about the origin.
constexpr Point3 kConeBase{0, 0, 0};
constexpr Point3 kConeApex{0, 0, 4};
constexpr Real kConeRadius = 3;

TEST(DandelinSphere, TheSpheresOfAHorizontalCut) {
  const CutPlane z2{{0, 0, 2}, {1, 0, 2}, {0, 1, 2}};
  struct Case {
    bool beyond;
    Point3 centre;
    Real radius;
    Point3 contactCentre;
    Real contactRadius;
  };
  for (const Case& c : {Case{false, {0, 0, 2.75L}, 0.75L, {0, 0, 3.2L}, 0.6L},
                        Case{true, {0, 0, -1}, 3, {0, 0, 0.8L}, 2.4L}}) {
    kernel::DandelinSphere3 s;
    ASSERT_EQ(
        kernel::SolveDandelinSphere(kConeBase, kConeApex, kConeRadius, z2.p2, z2.p3, z2.p4, c.beyond, s), 0);
    ExpectConePoint(s.centre, c.centre);
    EXPECT_NEAR(s.radius, c.radius, kConeTight);
    ExpectConePoint(s.focus, {0, 0, 2});
    ExpectConePoint(s.contact.centre, c.contactCentre);
    EXPECT_NEAR(s.contact.radius, c.contactRadius, kConeTight);
    EXPECT_NEAR(kernel::Dist3(s.contact.rim, s.contact.centre), c.contactRadius, kConeTight);
  }
}

TEST(DandelinSphere, PlanesThatLeaveNoSphereAreRefusedCollinearPointsFirst) {
  kernel::DandelinSphere3 s;
  // Parallel to the axis: only the sphere on the apex side, and it touches plane and cone.
  const CutPlane x1{{1, 0, 0}, {1, 1, 0}, {1, 0, 1}};
  ASSERT_EQ(kernel::SolveDandelinSphere(kConeBase, kConeApex, kConeRadius, x1.p2, x1.p3, x1.p4, false, s), 0);
  EXPECT_NEAR(std::fabs(s.centre.x - 1), s.radius, kConeLoose);
  EXPECT_NEAR(s.focus.x, 1, kConeLoose);
  EXPECT_NEAR(DistanceFromLine3(s.centre, kConeApex, {3, 0, 0}), s.radius, kConeLoose);
  EXPECT_EQ(kernel::SolveDandelinSphere(kConeBase, kConeApex, kConeRadius, x1.p2, x1.p3, x1.p4, true, s), 10);

  const CutPlane throughApex{{0, 0, 4}, {1, 0, 4}, {0, 1, 5}};
  for (bool beyond : {false, true}) {
    EXPECT_EQ(kernel::SolveDandelinSphere(kConeBase, kConeApex, kConeRadius, throughApex.p2, throughApex.p3,
                                          throughApex.p4, beyond, s),
              10);
  }
  // Parallel to a generator on the far nappe only: the apex-side sphere would lie at infinity.
  const CutPlane farGenerator{{0, 0, 5}, {0, 1, 5}, {3, 0, 1}};
  EXPECT_EQ(kernel::SolveDandelinSphere(kConeBase, kConeApex, kConeRadius, farGenerator.p2, farGenerator.p3,
                                        farGenerator.p4, false, s),
            10);
  // Collinear points are reported before the coinciding base and apex.
  EXPECT_EQ(kernel::SolveDandelinSphere(kConeApex, kConeApex, kConeRadius, {0, 0, 0}, {1, 1, 1}, {2, 2, 2},
                                        false, s),
            129);
  EXPECT_EQ(kernel::SolveDandelinSphere(kConeApex, kConeApex, kConeRadius, x1.p2, x1.p3, x1.p4, false, s),
            10);
}

TEST(DandelinSphere, TheTwoFociOfATiltedCutHaveAConstantDistanceSum) {
  const Real tilt = 0.3L;
  const Point3 p2{0.2L, 0, 2};
  const Point3 n{std::sin(tilt), 0, std::cos(tilt)};
  const CutPlane cut{p2, p2 + Point3{0, 1, 0}, p2 + Point3{std::cos(tilt), 0, -std::sin(tilt)}};
  kernel::DandelinSphere3 near, far;
  ASSERT_EQ(
      kernel::SolveDandelinSphere(kConeBase, kConeApex, kConeRadius, cut.p2, cut.p3, cut.p4, false, near), 0);
  ASSERT_EQ(kernel::SolveDandelinSphere(kConeBase, kConeApex, kConeRadius, cut.p2, cut.p3, cut.p4, true, far),
            0);
  for (const kernel::DandelinSphere3* s : {&near, &far}) {
    EXPECT_NEAR(std::fabs(kernel::Dot3(s->centre - p2, n)), s->radius, kConeLoose);
    EXPECT_NEAR(kernel::Dot3(s->focus - p2, n), 0, kConeLoose);
    EXPECT_NEAR(DistanceFromLine3(s->centre, kConeApex, {0, 3, 0}), s->radius, kConeLoose);
  }
  Real sum = -1;
  for (int i = 0; i < 12; ++i) {
    // Where the generator through the base rim point at this turn meets the plane.
    const Point3 g = ConeBaseRimPoint(kConeBase, kConeApex, kConeRadius, i * 0.5L) - kConeApex;
    const Point3 x = kConeApex + (kernel::Dot3(p2 - kConeApex, n) / kernel::Dot3(g, n)) * g;
    const Real s = kernel::Dist3(x, near.focus) + kernel::Dist3(x, far.focus);
    if (sum < 0) sum = s;
    EXPECT_NEAR(s, sum, kConeLoose) << i;
  }
}

TEST(TangentConeCircle, IsTheHorizonOfTheSphereSeenFromTheApex) {
  kernel::ContactCircle3 circle;
  ASSERT_TRUE(kernel::TangentConeCircle({0, 0, 0}, {1, 0, 0}, {0, 0, 2}, circle));
  ExpectConePoint(circle.centre, {0, 0, 0.5L});
  EXPECT_NEAR(circle.radius, std::sqrt(0.75L), kConeTight);
  ExpectConePoint(circle.rim, {std::sqrt(0.75L), 0, 0.5L});

  const Point3 a{1, 2, 3}, b{1, 4, 3}, c{5, -1, 4};
  ASSERT_TRUE(kernel::TangentConeCircle(a, b, c, circle));
  EXPECT_NEAR(kernel::Dist3(circle.rim, a), 2, kConeLoose);
  EXPECT_NEAR(kernel::Dot3(circle.rim - a, circle.rim - c), 0, kConeLoose);
  EXPECT_NEAR(kernel::Dist3(circle.rim, circle.centre), circle.radius, kConeLoose);
  EXPECT_NEAR(DistanceFromLine3(circle.centre, a, c), 0, kConeLoose);

  // The apex on the sphere or inside it, and a sphere of radius 0, have no tangent cone.
  EXPECT_FALSE(kernel::TangentConeCircle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, circle));
  EXPECT_FALSE(kernel::TangentConeCircle({0, 0, 0}, {1, 0, 0}, {0, 0.5L, 0}, circle));
  EXPECT_FALSE(kernel::TangentConeCircle({0, 0, 0}, {0, 0, 0}, {0, 0, 2}, circle));
}

TEST(CommonConeCircles, TouchBothSpheresAlongLinesThroughTheConesApex) {
  const Point3 a{0, 0, 0}, b{0, 2, 0}, c{6, 1, 2}, d{6, 1, 3};  // radii 2 and 1
  for (bool internal : {false, true}) {
    kernel::ContactCircle3 first, second;
    ASSERT_TRUE(kernel::CommonConeCircles(a, b, c, d, internal, first, second));
    // The apex is the centre of similitude of the two spheres.
    const Point3 apex = internal ? (1.0L / 3) * (2 * c + a) : 2 * c - a;
    for (const auto& [circle, centre, r] : {std::tuple{first, a, 2.0L}, std::tuple{second, c, 1.0L}}) {
      EXPECT_NEAR(kernel::Dist3(circle.rim, centre), r, kConeLoose) << internal;
      EXPECT_NEAR(kernel::Dot3(circle.rim - centre, circle.rim - apex), 0, kConeLoose) << internal;
      EXPECT_NEAR(kernel::Dist3(circle.rim, circle.centre), circle.radius, kConeLoose) << internal;
      EXPECT_NEAR(DistanceFromLine3(circle.centre, a, c), 0, kConeLoose) << internal;
    }
  }
  // Equal spheres, external cone: a cylinder touching along great circles through the centres.
  kernel::ContactCircle3 first, second;
  ASSERT_TRUE(kernel::CommonConeCircles(a, b, {4, 0, 0}, {4, 2, 0}, false, first, second));
  ExpectConePoint(first.centre, a);
  ExpectConePoint(second.centre, {4, 0, 0});
  EXPECT_NEAR(first.radius, 2, kConeTight);
  EXPECT_NEAR(second.radius, 2, kConeTight);
  EXPECT_NEAR(first.rim.x, 0, kConeTight);
  // Spheres touching from outside have no internal cone; one inside the other no external one.
  EXPECT_FALSE(kernel::CommonConeCircles(a, b, {3, 0, 0}, {3, 1, 0}, true, first, second));
  EXPECT_FALSE(kernel::CommonConeCircles(a, b, {0.5L, 0, 0}, {0.5L, 1, 0}, false, first, second));
}

}  // namespace
