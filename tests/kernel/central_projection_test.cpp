// The central projection of the 3-D view.
#include "kernel/central_projection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kernel/vector3.h"

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

// Tolerance for values that come out of only a few operations; the round trips below use looser or
// size-scaled bounds.
constexpr Real kTolerance = 1e-15L;

TEST(CentralProjection, TheDefaultObserverLooksAtTheCentre) {
  kernel::ViewFrame f;
  ASSERT_TRUE(kernel::ComputeViewFrame({25, 32, 18}, {1, 1, 1}, f));
  // The sight from centre to observer is (24, 31, 17), so rxy is its horizontal length, sqrt(24² +
  // 31²) = sqrt(1537), and r adds 17² to give sqrt(1826).
  EXPECT_NEAR(f.rxy, std::sqrt(1537.0L), kTolerance);
  EXPECT_NEAR(f.r, std::sqrt(1826.0L), kTolerance);
  // U is horizontal and at right angles to the sight's horizontal part: (-31, 24, 0) · (24, 31, 0)
  // = -744 + 744 = 0.
  EXPECT_NEAR(f.u.x, -31 / std::sqrt(1537.0L), kTolerance);
  EXPECT_NEAR(f.u.y, 24 / std::sqrt(1537.0L), kTolerance);
  EXPECT_EQ(f.u.z, 0);
  const Point2 c = kernel::ProjectToView(f, {1, 1, 1});
  EXPECT_NEAR(c.x, 0, kTolerance);
  EXPECT_NEAR(c.y, 0, kTolerance);
  // Points of the view plane keep their coordinates along U and V, and come back.
  for (const Point2 ab : {Point2{1, 0}, Point2{0, 1}, Point2{-2.5L, 3}}) {
    const Point3 p = kernel::ViewPlanePoint(f, ab);
    const Point2 back = kernel::ProjectToView(f, p);
    EXPECT_NEAR(back.x, ab.x, 1e-14L);
    EXPECT_NEAR(back.y, ab.y, 1e-14L);
    EXPECT_NEAR(kernel::Dot3(p - f.centre, f.u), ab.x, 1e-14L);
  }
  // Nearer the observer comes out larger; up stays up.
  const Point2 near = kernel::ProjectToView(f, kernel::ViewPlanePoint(f, {1, 1}) + Real(0.5) * f.sight);
  EXPECT_GT(near.x, 1);
  // (1, 1, 2) lies one unit straight above the centre, so a positive y shows V points up.
  EXPECT_GT(kernel::ProjectToView(f, {1, 1, 2}).y, 0);
}

TEST(CentralProjection, APointOfTheViewPlaneComesBackFromItsViewCoordinates) {
  kernel::ViewFrame f;
  ASSERT_TRUE(kernel::ComputeViewFrame({25, 32, 18}, {1, 1, 1}, f));
  EXPECT_EQ(f.sight.x, 24);
  EXPECT_EQ(f.sight.y, 31);
  EXPECT_EQ(f.sight.z, 17);
  // Points of the view plane, from near the centre to far out: C + a U + b V.
  for (const Point2 ab : {Point2{0.001L, -0.002L}, Point2{7, 3}, Point2{-250, 1000}, Point2{1e6L, -3e5L}}) {
    const Point3 p = f.centre + ab.x * f.u + ab.y * f.v;
    const Point3 back = kernel::ViewPlanePoint(f, kernel::ProjectToView(f, p));
    // The bound is relative to the point's largest coordinate, so far points such as (1e6, -3e5)
    // are not held to an absolute 1e-15.
    const Real size = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    EXPECT_LE(kernel::TaxiDist3(back, p), 1e-15L * size) << ab.x << " " << ab.y;
  }
}

TEST(CentralProjection, TheRowsOfTheProjectionGiveItsCoordinatesAndStandAtRightAngles) {
  kernel::ViewFrame f;
  ASSERT_TRUE(kernel::ComputeViewFrame({25, -32, 18}, {1, 2, -1}, f));
  const kernel::ProjectionRows rows = kernel::RowsOfProjection(f);
  // The right-angle bounds grow with the square of the depth row's squared length, so they follow
  // the rows' size.
  const Real scale = kernel::Dot3(rows.depth, rows.depth);
  EXPECT_LE(std::fabs(kernel::Dot3(rows.x, rows.up)), 1e-17L * scale * scale);
  EXPECT_LE(std::fabs(kernel::Dot3(rows.x, rows.depth)), 1e-17L * scale * scale);
  EXPECT_LE(std::fabs(kernel::Dot3(rows.up, rows.depth)), 1e-17L * scale * scale);
  for (const Point3 p : {Point3{0, 0, 0}, Point3{1, 2, -1}, Point3{-40, 7, 3}, Point3{12, -30, 17}}) {
    // Each view coordinate is a row dotted with observer minus point, divided by the depth row
    // dotted with the same vector.
    const Point3 y = f.observer - p;
    const Real depth = kernel::Dot3(rows.depth, y);
    const Point2 view = kernel::ProjectToView(f, p);
    EXPECT_NEAR(view.x, kernel::Dot3(rows.x, y) / depth, 1e-15L * (1 + std::fabs(view.x)));
    EXPECT_NEAR(view.y, kernel::Dot3(rows.up, y) / depth, 1e-15L * (1 + std::fabs(view.y)));
  }
}

TEST(CentralProjection, NoFrameStraightAboveTheCentreAndNoDivisionInTheObserversPlane) {
  kernel::ViewFrame f;
  // The observer stands straight above the centre, so the sight has no horizontal part and U has
  // no direction.
  EXPECT_FALSE(kernel::ComputeViewFrame({1, 1, 9}, {1, 1, 1}, f));
  // A frame that could not be made leaves the one there was: no not-a-number reaches the view.
  ASSERT_TRUE(kernel::ComputeViewFrame({25, 32, 18}, {1, 1, 1}, f));
  EXPECT_FALSE(kernel::ComputeViewFrame({1, 1, 1 + 1e-20L}, {1, 1, 1}, f));
  EXPECT_FALSE(kernel::ComputeViewFrame({1, 1, 9}, {1, 1, 1}, f));
  EXPECT_EQ(f.observer.x, 25);
  EXPECT_NEAR(f.r, std::sqrt(1826.0L), kTolerance);
  EXPECT_TRUE(std::isfinite(kernel::ProjectToView(f, {3, 4, 5}).x));
  ASSERT_TRUE(kernel::ComputeViewFrame({10, 0, 0}, {0, 0, 0}, f));
  // (10, 1, 0) lies in the plane through the observer at right angles to the sight, where the
  // depth is zero; the result must still be finite, only very large.
  const Point2 p = kernel::ProjectToView(f, {10, 1, 0});
  EXPECT_TRUE(std::isfinite(p.x));
  EXPECT_GT(std::fabs(p.x), 1e15L);
}

}  // namespace
