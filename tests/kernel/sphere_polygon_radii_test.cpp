// The regular polygon and the ring of circles on the unit sphere: the side and the angle each give
// the other back, down to sides of a ten-thousandth of a radian (below that the angle no longer
// differs from the plane angle in its digits), and the ring radii close the ring.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/regular_sphere_polygons.h"
#include "kernel/sphere_ring_radii.h"

namespace {

using kernel::Real;

constexpr Real kPiSphere = static_cast<Real>(3.14159265358979323846264338327950288L);

TEST(RegularSpherePolygon, SideAndAngleGiveEachOtherBack) {
  for (int n = 3; n <= 12; ++n) {
    const Real plane = (n - 2) * kPiSphere / n;
    // A vanishing side has the plane polygon's angle; the longest side, 2 pi / n, a half turn.
    const Real smallest = kernel::RegularSpherePolygonAngle(n, 1e-12L);
    const Real longest = kernel::RegularSpherePolygonAngle(n, 2 * kPiSphere / n);
    EXPECT_NEAR(static_cast<double>(smallest), static_cast<double>(plane), 1e-15);
    EXPECT_NEAR(static_cast<double>(longest), static_cast<double>(kPiSphere), 1e-9);
    for (const Real side : {Real{1e-4}, Real{0.01}, Real{0.3}, 2 * kPiSphere / n - Real{1e-6}}) {
      const Real angle = kernel::RegularSpherePolygonAngle(n, side);
      const Real back = kernel::RegularSpherePolygonSide(n, angle);
      EXPECT_NEAR(static_cast<double>(back / side), 1, 1e-6) << n << " " << static_cast<double>(side);
    }
  }
}

TEST(SphereRingRadii, RingsCloseAndCongruentRingsEndAtSix) {
  for (int n = 2; n <= 8; ++n) {
    for (const Real R : {Real{0.05}, Real{0.5}, Real{1.4}, Real{2.5}}) {
      const Real r = kernel::RingCircleRadius(n, R);
      EXPECT_GT(r, 0);
      const Real closing = std::sin(R + r) * std::sin(kPiSphere / n);
      EXPECT_NEAR(static_cast<double>(std::sin(r)), static_cast<double>(closing), 1e-15) << n;
    }
  }
  for (int n = 2; n <= 5; ++n) {
    const Real r = kernel::CongruentRingRadius(n);
    EXPECT_NEAR(static_cast<double>(kernel::RingCircleRadius(n, r)), static_cast<double>(r), 1e-15) << n;
  }
  EXPECT_EQ(kernel::CongruentRingRadius(6), 0);
  EXPECT_EQ(kernel::CongruentRingRadius(9), 0);
}

}  // namespace
