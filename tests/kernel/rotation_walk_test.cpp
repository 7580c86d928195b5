// The walk of rotations that gives the angles a curve is sampled at: the very values of turning
// (cos, sin) step by step, which the pictures of the ball and of space are drawn from, close to
// the true cosines and sines even after many steps, and exact where a curve starts at angle 0.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/real.h"
#include "kernel/rotation_walk.h"

namespace {

using kernel::Real;

// The cosines and sines of the count + 1 angles from first on by step, as the walk hands them over.
void RotationWalk(Real first, Real step, int count, std::vector<Real>& cosines, std::vector<Real>& sines) {
  const auto n = static_cast<std::size_t>(count) + 1;
  cosines.resize(n);
  sines.resize(n);
  const kernel::WalkPoint last =
      kernel::WalkRotations(kernel::StartOfWalk(first, step), n, [&](std::size_t i, Real c, Real s) {
        cosines[i] = c;
        sines[i] = s;
      });
  ASSERT_EQ(last.cosine, cosines.back());
  ASSERT_EQ(last.sine, sines.back());
}

TEST(RotationWalk, TurnsStepByStepFromTheFirstAngle) {
  struct Walk {
    Real first;
    Real step;
    int count;
  };
  const Walk walks[] = {{0, 2 * kernel::Pi / 360, 360}, {0.3L, -0.001L, 20000}, {-2, 0.5L, 1}, {0, 0.1L, 0}};
  for (const Walk& w : walks) {
    std::vector<Real> cosines{9, 9, 9};
    std::vector<Real> sines;
    RotationWalk(w.first, w.step, w.count, cosines, sines);
    ASSERT_EQ(cosines.size(), static_cast<std::size_t>(w.count) + 1);
    ASSERT_EQ(sines.size(), cosines.size());
    Real c = std::cos(w.first);
    Real s = std::sin(w.first);
    for (int i = 0; i <= w.count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      ASSERT_EQ(cosines[k], c) << w.first << " step " << i;
      ASSERT_EQ(sines[k], s) << w.first << " step " << i;
      EXPECT_NEAR(static_cast<double>(cosines[k]), std::cos(static_cast<double>(w.first + i * w.step)), 1e-13);
      const Real next = c * std::cos(w.step) - s * std::sin(w.step);
      s = c * std::sin(w.step) + s * std::cos(w.step);
      c = next;
    }
  }
}

TEST(RotationWalk, AWalkOfNoAnglesKeepsNothingAndEndsWhereItStarts) {
  int kept = 0;
  const kernel::WalkPoint last =
      kernel::WalkRotations(kernel::StartOfWalk(0.5L, 0.1L), 0, [&](std::size_t, Real, Real) { ++kept; });
  EXPECT_EQ(kept, 0);
  EXPECT_EQ(last.cosine, std::cos(0.5L));
  EXPECT_EQ(last.sine, std::sin(0.5L));
}

TEST(RotationWalk, AnAngleOfZeroStartsFromItsExactValues) {
  std::vector<Real> cosines;
  std::vector<Real> sines;
  RotationWalk(0, 0.25L, 2, cosines, sines);
  EXPECT_EQ(cosines[0], 1);
  EXPECT_EQ(sines[0], 0);
  EXPECT_FALSE(std::signbit(sines[0]));
  RotationWalk(-0.0L, 0.25L, 2, cosines, sines);
  EXPECT_TRUE(std::signbit(sines[0]));
}

}  // namespace
