// The quick side test of the points of a circle on the sphere: wherever it answers, the answer is
// the one FacesObserver and InsideUnitBall give for the point computed as the ball's arcs compute
// it, also at the horizon and off the sphere; and it answers for nearly every point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel/arc_sides.h"
#include "kernel/ball_horizon.h"
#include "kernel/random.h"
#include "kernel/vector3.h"

namespace {

using kernel::Point3;
using kernel::Real;

Point3 RandomUnit() {
  const Real z = kernel::RandomBetween(-1, 1);
  const Real a = kernel::RandomBetween(0, 2 * kernel::Pi);
  return {std::cos(a) * std::sqrt(1 - z * z), std::sin(a) * std::sqrt(1 - z * z), z};
}

struct Circle {
  Point3 M, U, V;
};

// The circle about the pole at the angular radius, scaled by `scale` (1: on the sphere).
Circle CircleAbout(const Point3& pole, Real radius, Real scale) {
  Point3 e1 = kernel::Cross3(pole, RandomUnit());
  kernel::Normalize3(e1);
  const Point3 e2 = kernel::Cross3(pole, e1);
  return {(scale * std::cos(radius)) * pole, (scale * std::sin(radius)) * e1, (scale * std::sin(radius)) * e2};
}

struct Tally {
  int decided = 0;
  int samples = 0;
};

// Every answer of the quick test against the point itself, at `count` angles of the circle.
void CheckCircle(const Circle& circle, const Point3& observer, int count, Tally& tally) {
  const kernel::ArcSides sides = kernel::MeasureArcSides(circle.M, circle.U, circle.V, observer);
  for (int k = 0; k <= count; ++k) {
    const Real t = 2 * kernel::Pi * k / count;
    const Real c = std::cos(t);
    const Real s = std::sin(t);
    const Point3 p = circle.M + c * circle.U + s * circle.V;
    const int side = kernel::ArcPointSide(sides, c, s);
    ++tally.samples;
    if (side == 0) continue;
    ++tally.decided;
    if (side > 0) {
      ASSERT_TRUE(kernel::FacesObserver(p, observer)) << t;
      ASSERT_FALSE(kernel::InsideUnitBall(p)) << t;
    } else {
      ASSERT_FALSE(kernel::FacesObserver(p, observer)) << t;
    }
  }
}

TEST(ArcSides, AnswersAsThePointItselfOnAndOffTheSphere) {
  kernel::SeedRandom(7);
  for (const Real scale : {Real{1}, Real{0.5}, Real{1} - Real{5e-14}, Real{1.5}}) {
    Tally tally;
    for (int n = 0; n < 200; ++n) {
      const Point3 observer = kernel::RandomBetween(1.05L, 40) * RandomUnit();
      CheckCircle(CircleAbout(RandomUnit(), kernel::RandomBetween(0.01L, kernel::Pi / 2), scale), observer, 400,
                  tally);
      if (HasFatalFailure()) return;
    }
    // On and outside the sphere, away from the horizon, the quick test decides; inside the ball,
    // or within a hair of its surface, the points that face the observer are left to themselves.
    if (scale >= 1) {
      EXPECT_GT(tally.decided, tally.samples * 99 / 100) << scale;
    }
  }
}

TEST(ArcSides, LeavesThePointsAtTheHorizonToThePoint) {
  // The horizon circle itself: every point is exactly at the limit, so the quick test answers for
  // none of them as facing, and the points just behind and in front of it are told right.
  kernel::SeedRandom(11);
  for (int n = 0; n < 100; ++n) {
    const Real distance = kernel::RandomBetween(1.01L, 100);
    const Point3 direction = RandomUnit();
    const Point3 observer = distance * direction;
    const Real horizon = std::acos(1 / distance);
    Tally tally;
    for (const Real offset : {Real{0}, Real{1e-12}, Real{-1e-12}, Real{1e-6}, Real{-1e-6}}) {
      const Circle circle = CircleAbout(direction, horizon + offset, 1);
      const kernel::ArcSides sides = kernel::MeasureArcSides(circle.M, circle.U, circle.V, observer);
      if (offset == 0) {
        EXPECT_LE(kernel::ArcPointSide(sides, 1, 0), 0);
      }
      CheckCircle(circle, observer, 64, tally);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(ArcSides, TheSidesInDoubleAnswerOnlyAsTheSidesInReals) {
  kernel::SeedRandom(17);
  int decided = 0;
  int decidedInReals = 0;
  for (int n = 0; n < 300; ++n) {
    const Real distance = kernel::RandomBetween(1.01L, 40);
    const Point3 direction = RandomUnit();
    // Every third circle is the horizon itself or a hair off it.
    const Real offsets[] = {0, 1e-12L, -1e-9L};
    const Real radius =
        n % 3 == 0 ? std::acos(1 / distance) + offsets[n / 3 % 3] : kernel::RandomBetween(0.01L, kernel::Pi / 2);
    const Circle circle = CircleAbout(n % 3 == 0 ? direction : RandomUnit(), radius, n % 5 == 1 ? 1.5L : 1);
    const kernel::ArcSides sides = kernel::MeasureArcSides(circle.M, circle.U, circle.V, distance * direction);
    std::vector<double> c;
    std::vector<double> s;
    std::vector<int> inReals;
    for (int k = 0; k <= 300; ++k) {
      const Real t = 2 * kernel::Pi * k / 300;
      c.push_back(static_cast<double>(std::cos(t)));
      s.push_back(static_cast<double>(std::sin(t)));
      inReals.push_back(kernel::ArcPointSide(sides, std::cos(t), std::sin(t)));
    }
    const kernel::ArcPointSideTest sideOf(sides);
    std::vector<std::int8_t> inDouble;
    for (std::size_t k = 0; k < c.size(); ++k) inDouble.push_back(sideOf(c[k], s[k]));
    ASSERT_EQ(inDouble.size(), c.size());
    for (std::size_t k = 0; k < c.size(); ++k) {
      decidedInReals += inReals[k] != 0 ? 1 : 0;
      if (inDouble[k] == 0) continue;
      ++decided;
      ASSERT_EQ(inDouble[k], inReals[k]) << n << " " << k;
    }
  }
  // Only a hair from the margins do the sides in double leave to the point what the reals decide.
  EXPECT_GT(decided, decidedInReals * 999 / 1000);
}

TEST(ArcSides, AnArcCalledHiddenHasNoPointFacingTheObserver) {
  kernel::SeedRandom(13);
  int hidden = 0;
  for (int n = 0; n < 2000; ++n) {
    const Point3 observer = kernel::RandomBetween(1.05L, 40) * RandomUnit();
    const Circle circle = CircleAbout(RandomUnit(), kernel::RandomBetween(0.01L, kernel::Pi / 2), 1);
    const kernel::ArcSides sides = kernel::MeasureArcSides(circle.M, circle.U, circle.V, observer);
    // Arcs either way round, some more than a turn, some starting past a turn.
    const Real t0 = kernel::RandomBetween(-2 * kernel::Pi, 4 * kernel::Pi);
    const Real t1 = t0 + kernel::RandomBetween(-7, 7);
    if (!kernel::ArcSurelyHidden(sides, kernel::MeasureArcEnds(t0, t1))) continue;
    ++hidden;
    for (int k = 0; k <= 200; ++k) {
      const Real t = t0 + (t1 - t0) * k / 200;
      const Point3 p = circle.M + std::cos(t) * circle.U + std::sin(t) * circle.V;
      ASSERT_FALSE(kernel::FacesObserver(p, observer)) << n << " " << t;
    }
  }
  EXPECT_GT(hidden, 200);
}

}  // namespace
