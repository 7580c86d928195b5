// The outlines of cylinders, cones and spheres as an observer sees them, and the curve where a
// cylinder or cone meets a sphere.
#include "kernel/curved_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kernel/vector3.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kPiR = std::numbers::pi_v<Real>;

Real Len(const Point3& v) { return std::sqrt(kernel::Dot3(v, v)); }
bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
Point3 OnCircle(const kernel::SpaceCircle& k, Real t) { return k.centre + std::cos(t) * k.u + std::sin(t) * k.v; }

TEST(ConeOutline, SilhouetteLinesLieInPlanesThroughTheObserverThatTouchTheSide) {
  const Point3 a{0, 0, 0};
  const Point3 b{0, 0, 2};
  const Point3 observer{5, 1, 3};
  struct Case {
    const char* name;
    Real r1, r2;
  };
  for (const Case& c : {Case{"cylinder", 1, 1}, Case{"frustum", 1, 0.5}, Case{"cone", 1, 0}}) {
    // The apex of the carrying cone lies r1 / (r1 - r2) heights above A.
    const Real apex = c.r1 == c.r2 ? 1 : 2 * c.r1 / (c.r1 - c.r2);
    const kernel::ConeOutline o = kernel::ComputeConeOutline(a, b, c.r1, c.r2, apex, observer);
    ASSERT_TRUE(o.drawable && o.silhouette) << c.name;
    EXPECT_EQ(o.cylinder, c.r1 == c.r2) << c.name;
    EXPECT_EQ(o.apexAtB, c.r2 == 0) << c.name;
    const kernel::SilhouetteLines lines = kernel::ConeSilhouetteLines(o, a, b, c.r1, c.r2);
    for (int k = 0; k < 2; ++k) {
      // Every point of both end circles lies on one side of the plane through the observer and
      // the line.
      Point3 n = kernel::Cross3(lines.from[k] - observer, lines.to[k] - observer);
      if (c.r2 == 0) n = kernel::Cross3(lines.from[k] - observer, b - observer);
      kernel::Normalize3(n);
      Real lo = 1;
      Real hi = -1;
      for (int i = 0; i < 360; ++i) {
        const Real t = 2 * kPiR * i / 360;
        for (const auto& [centre, r] : {std::pair{a, c.r1}, std::pair{b, c.r2}}) {
          const Point3 p = centre + r * std::cos(t) * o.w + r * std::sin(t) * o.u;
          const Real side = kernel::Dot3(p - observer, n);
          lo = std::min(lo, side);
          hi = std::max(hi, side);
        }
      }
      EXPECT_TRUE(lo > -1e-9L || hi < 1e-9L) << c.name << " line " << k << ": " << lo << " " << hi;
    }
  }
}

TEST(ConeOutline, AnObserverInsideTheSilhouetteOrOnTheAxisSeesNoSilhouetteAndNoNaN) {
  const Point3 a{0, 0, 0};
  const Point3 b{0, 0, 2};
  // Above the top, nearer to the axis than the radius.
  kernel::ConeOutline o = kernel::ComputeConeOutline(a, b, 1, 1, 1, {0.5, 0, 5});
  EXPECT_FALSE(o.silhouette);
  EXPECT_EQ(o.alpha, -kPiR / 2);
  // On the axis of a cone: a frame across the axis all the same.
  o = kernel::ComputeConeOutline(a, b, 1, 0, 2, {0, 0, 7});
  EXPECT_FALSE(o.silhouette);
  EXPECT_TRUE(Finite(o.u) && Finite(o.w));
  EXPECT_NEAR(static_cast<double>(Len(o.u)), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(kernel::Dot3(o.u, {0, 0, 1})), 0, 1e-15);
  EXPECT_TRUE(o.beyondB);
  // A vanishing apex distance draws nothing.
  EXPECT_FALSE(kernel::ComputeConeOutline(a, b, 1, 1, 0, {5, 0, 1}).drawable);
}

TEST(SphereOutline, ACutSphereSeenFromAboveBelowAndAsideOfTheCut) {
  const Point3 c{0, 0, 0};
  const Point3 pole{0, 0, 1};
  // From above on the axis: the whole silhouette remains and does not reach the cut.
  kernel::SphereOutline o = kernel::ComputeSphereOutline(c, pole, 1, 0, {0, 0, 5});
  EXPECT_TRUE(o.cut && o.remains && !o.crossing && o.nearRim);
  // From below on the axis: only the cut circle.
  o = kernel::ComputeSphereOutline(c, pole, 1, 0, {0, 0, -5});
  EXPECT_TRUE(o.cut && !o.remains && !o.nearRim);
  EXPECT_NEAR(static_cast<double>(Len(o.cutCircle.u)), 1, 1e-15);

  for (const Point3 observer : {Point3{4, 1, 1.5}, Point3{4, -1, -1.5}}) {
    o = kernel::ComputeSphereOutline(c, pole, 1, 0, observer);
    ASSERT_TRUE(o.crossing);
    EXPECT_EQ(o.nearRim, observer.z > 0);
    const Point3 e = observer - c;
    const Real rho = 1 / Len(e);
    for (int i = 0; i <= 8; ++i) {
      // The silhouette arc: on the sphere, touched by the sight line, on the kept side.
      const Point3 p = OnCircle(o.silhouetteCircle, o.alpha2 + (kPiR - 2 * o.alpha2) * i / 8);
      EXPECT_NEAR(static_cast<double>(Len(p - c)), 1, 1e-14);
      EXPECT_NEAR(static_cast<double>(kernel::Dot3(observer - p, p - c)), 0, 1e-14);
      EXPECT_GT(p.z, -1e-14);
    }
    // The arc ends where the cut circle crosses the silhouette plane.
    EXPECT_LT(Len(OnCircle(o.silhouetteCircle, o.alpha2) - OnCircle(o.cutCircle, o.alpha1)), 1e-14);
    EXPECT_LT(Len(OnCircle(o.silhouetteCircle, kPiR - o.alpha2) - OnCircle(o.cutCircle, kPiR - o.alpha1)), 1e-14);
    // The near rim faces the observer, the far rim does not.
    const Point3 unit = (1 / Len(e)) * e;
    EXPECT_GT(kernel::Dot3(OnCircle(o.cutCircle, kPiR / 2) - c, unit), rho);
    EXPECT_LT(kernel::Dot3(OnCircle(o.cutCircle, 3 * kPiR / 2) - c, unit), rho);
  }
}

TEST(SphereOutline, ATinySphereIsNotDrawnAndAnObserverInsideSeesNoSilhouette) {
  EXPECT_FALSE(kernel::ComputeSphereOutline({0, 0, 0}, {0, 0, 1}, 3e-7L, -1, {5, 0, 0}).drawable);
  EXPECT_TRUE(kernel::ComputeSphereOutline({0, 0, 0}, {0, 0, 1}, 4e-7L, -1, {5, 0, 0}).drawable);
  const kernel::SphereOutline inside = kernel::ComputeSphereOutline({0, 0, 0}, {0, 0, 1}, 1, 0, {0.2, 0.1, 0.3});
  EXPECT_TRUE(inside.drawable && inside.observerInside && inside.cut);
  EXPECT_FALSE(inside.remains);
  EXPECT_TRUE(Finite(inside.cutCircle.u) && Finite(inside.cutCircle.v));
}

// The curve of a cylinder or cone about the z axis from z = 0 to z = 2 with a sphere.
kernel::CylinderSphereCurve Curve(Real r1, Real r2, const Point3& centre, Real r) {
  kernel::CylinderSphereCurve k;
  k.c = centre;
  k.r = r;
  k.e1 = {0, 0, 0};
  k.e2 = {0, 0, 2};
  k.r1 = r1;
  k.r2 = r2;
  k.u = {1, 0, 0};
  k.v = {0, 1, 0};
  return k;
}

TEST(CylinderSphereCurve, EveryPointLiesOnTheSphereAndOnTheSide) {
  struct Case {
    const char* name;
    kernel::CylinderSphereCurve curve;
    bool closed;
  };
  const Case cases[] = {
      {"sphere about the axis", Curve(1, 1, {0, 0, 1}, 1.5), true},
      {"sphere beside the axis", Curve(1, 1, {1.2, 0.3, 1}, 0.6), false},
      {"sphere through the axis", Curve(1, 1, {0.9, -0.4, 0.5}, 1.3), false},
      {"cone and an off-axis sphere", Curve(1, 0.25, {0.7, 0.2, 1}, 0.5), false},
      {"frustum about the axis", Curve(1, 0.5, {0, 0, 1}, 0.9), true},
  };
  for (const Case& c : cases) {
    const std::optional<kernel::CurveRange> range = kernel::CylinderSphereRange(c.curve);
    ASSERT_TRUE(range.has_value()) << c.name;
    EXPECT_EQ(range->closed, c.closed) << c.name;
    const Real scale = c.curve.r;
    int found = 0;
    for (int strand = 0; strand < 2; ++strand) {
      for (int j = 0; j <= 151; ++j) {
        const Real t = range->start + range->range * j / 151;
        const std::optional<Point3> p = kernel::CylinderSpherePoint(c.curve, t, strand);
        if (!p) continue;
        ++found;
        EXPECT_LE(std::fabs(Len(*p - c.curve.c) - c.curve.r), 1e-12L * scale) << c.name;
        // The side at that height has the radius that runs linearly from r1 to r2.
        const Real radius = c.curve.r1 + (c.curve.r2 - c.curve.r1) * p->z / 2;
        EXPECT_LE(std::fabs(std::hypot(p->x, p->y) - radius), 1e-12L * scale) << c.name << " " << t;
      }
    }
    // Every generator of the range reaches the sphere, and one just outside it does not.
    EXPECT_EQ(found, 2 * 152) << c.name;
    if (!c.closed) {
      EXPECT_FALSE(kernel::CylinderSpherePoint(c.curve, range->start - 1e-6L, 0).has_value()) << c.name;
      EXPECT_FALSE(kernel::CylinderSpherePoint(c.curve, range->start + range->range + 1e-6L, 0).has_value()) << c.name;
      // Symmetric about the generator nearest the centre.
      EXPECT_NEAR(static_cast<double>(range->start + range->range / 2),
                  static_cast<double>(std::atan2(c.curve.c.y, c.curve.c.x)), 1e-15)
          << c.name;
    }
  }
}

TEST(CylinderSphereCurve, ASphereOutOfReachOrASideOfNoRadiusGivesNothing) {
  EXPECT_FALSE(kernel::CylinderSphereRange(Curve(1, 1, {3, 0, 1}, 0.5)).has_value());
  // Inside the cylinder without touching it.
  EXPECT_FALSE(kernel::CylinderSphereRange(Curve(1, 1, {0, 0, 1}, 0.5)).has_value());
}

}  // namespace
