// Whether a circle of the drawing copied into a hyperbolic window is a circle in both models: the
// decision is the one its image in the upper half-plane gives (ImageOfDrawnArc), for circles and
// arcs inside the disk, touching its rim at the point the half-plane puts at infinity or elsewhere,
// crossing it, outside it, tiny, huge and not finite, placed in either model; the circles well
// inside the disk are answered without mapping them.
#include "plane/copied_circle_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "engine/step_contract.h"
#include "kernel/unit_disk_circles.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"
#include "plane_window.h"

namespace copied_circle_models {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

// The image of the circle in the half-plane is found.
bool ImageInHalfPlaneFound(engine::StepEngine& e, const Point2& centre, const Point2& start, Real degrees,
                           bool full) {
  const plane::PlaneMap halfPlane = [](const Point2& p) { return engine::StoredFromDisk(engine::kUpperHalfPlane, p); };
  Point2 imageCentre;
  Real imageSweep = 0;
  return plane::ImageOfDrawnArc(e, halfPlane, centre, start, degrees * plane::kRadiansPerDegree, full, imageCentre,
                                imageSweep);
}

void ExpectSameDecision(engine::StepEngine& e, const Point2& centre, const Point2& start, Real degrees, bool full) {
  const bool found = ImageInHalfPlaneFound(e, centre, start, degrees, full);
  if (kernel::CircleWellInsideUnitDisk(centre, start) && (full || std::isfinite(degrees))) {
    ASSERT_TRUE(found) << "answered without mapping, yet its image is not found";
  }
  ASSERT_EQ(plane::CopiedCircleShowsInBothModels(e, centre, start, degrees, full), found);
}

std::string Describe(const Point2& centre, const Point2& start, Real degrees, bool full) {
  char text[200];
  std::snprintf(text, sizeof text, "centre (%.21Lg, %.21Lg) start (%.21Lg, %.21Lg) %s %.21Lg", centre.x, centre.y,
                start.x, start.y, full ? "circle" : "arc", degrees);
  return text;
}

TEST(CopiedCircleModels, EdgeCirclesAreDecidedAsTheirImageInTheHalfPlaneDecides) {
  constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
  constexpr Real kInfinity = std::numeric_limits<Real>::infinity();
  struct Case {
    const char* what;
    Point2 centre;
    Point2 start;
    Real degrees;  // 360 for a whole circle
    int answer;    // 1 or 0 where the image decides it beyond rounding, -1 where rounding does
    bool wellInside;  // answered without mapping, unless its angle is not finite
  };
  const Case cases[] = {
      {"small, near the middle", {0.05L, 0}, {0.0501L, 0}, 360, 1, true},
      {"about the middle", {0, 0}, {0.5L, 0}, 360, 1, true},
      {"large, near the rim", {0, -0.2L}, {0.7L, -0.2L}, 360, 1, true},
      {"an arc well inside", {0.3L, 0.2L}, {0.4L, 0.2L}, -250, 1, true},
      {"touching the rim at (0, 1)", {0, 0.5L}, {0.5L, 0.5L}, 360, 0, false},
      {"an arc clear of the rim on a circle touching it at (0, 1)", {0, 0.5L}, {0.5L, 0.5L}, -90, 0, false},
      {"touching the rim from outside at (0, 1)", {0, 2}, {1, 2}, 360, -1, false},
      {"touching the rim at (1, 0)", {0.5L, 0}, {0.5L, 0.5L}, 360, 1, false},
      {"touching the rim at (0, -1)", {0, -0.5L}, {0.5L, -0.5L}, 360, 1, false},
      {"crossing the rim", {0.9L, 0}, {1.2L, 0}, 360, 1, false},
      {"an arc clear of the rim on a circle crossing it", {0.8L, 0}, {0.5L, 0}, 60, 1, false},
      {"just inside the rim", {0, 0.9L}, {0, 0.9L + 0.0999999L}, 360, -1, false},
      {"outside the disk", {3, 0}, {4, 0}, 360, 1, false},
      {"around the disk", {0, 0}, {2, 0}, 360, 1, false},
      {"huge", {0, 0}, {1e6L, 0}, 360, 1, false},
      {"far away, its image tiny", {1e6L, 1e6L}, {1e6L + 1, 1e6L}, 360, 0, false},
      {"tiny", {0.1L, 0.1L}, {0.1L + 1e-9L, 0.1L}, 360, 0, false},
      {"a hundred times larger", {0.1L, 0.1L}, {0.1L + 1e-7L, 0.1L}, 360, 1, false},
      {"no radius", {0.1L, 0.1L}, {0.1L, 0.1L}, 360, 0, false},
      {"a centre of no place", {kNaN, 0}, {0.1L, 0}, 360, 0, false},
      {"a start at infinity", {0, 0}, {kInfinity, 0}, 360, 0, false},
      {"an arc of no angle", {0, 0}, {0.5L, 0}, kNaN, 0, true},
      {"an arc of an infinite angle", {0, 0}, {0.5L, 0}, kInfinity, 0, true},
  };
  PlaneWindow w(1);
  for (const Case& c : cases) {
    for (const bool full : {true, false}) {
      if (full && c.degrees != 360) continue;
      const Real degrees = full ? 360 : (c.degrees == 360 ? 135 : c.degrees);
      SCOPED_TRACE(std::string(c.what) + (full ? ", whole" : ", as an arc"));
      ExpectSameDecision(w.stepEngine, c.centre, c.start, degrees, full);
      if (c.answer >= 0 && (full || c.degrees != 360)) {
        EXPECT_EQ(plane::CopiedCircleShowsInBothModels(w.stepEngine, c.centre, c.start, degrees, full), c.answer == 1);
      }
      EXPECT_EQ(kernel::CircleWellInsideUnitDisk(c.centre, c.start), c.wellInside);
    }
  }
}

// Random circles placed in the disk or the half-plane, many of them near where a circle stops being
// answered without mapping: near the rim, tiny, through the point of the rim at infinity.
TEST(CopiedCircleModels, RandomCirclesAreDecidedAsTheirImageInTheHalfPlaneDecides) {
  PlaneWindow w(1);
  std::mt19937_64 random(20261215);
  const auto uniform = [&random](Real low, Real high) {
    return low + (high - low) * static_cast<Real>(std::uniform_real_distribution<double>(0, 1)(random));
  };
  const auto logUniform = [&uniform](Real low, Real high) { return std::exp(uniform(std::log(low), std::log(high))); };
  const auto around = [&uniform](const Point2& centre, Real radius) {
    const Real a = uniform(0, 2 * kernel::Pi);
    return Point2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
  };
  for (int i = 0; i < 40000; ++i) {
    Point2 centre;
    Point2 start;
    switch (i % 4) {
      case 0:  // anywhere about the disk, of any size
        centre = around({0, 0}, uniform(0, 1.5L));
        start = around(centre, logUniform(1e-10L, 10));
        break;
      case 1: {  // inside, at a random gap from the rim
        const Real gap = logUniform(1e-4L, 1);
        const Real radius = logUniform(1e-9L, 1 - gap);
        centre = around({0, 0}, std::max<Real>(0, 1 - gap - radius));
        start = around(centre, radius);
        break;
      }
      case 2: {  // through the point of the rim at infinity, or nearly
        centre = around({0, 0}, uniform(0, 3));
        const Real radius = std::hypot(centre.x, centre.y - 1) * (1 + uniform(-1, 1) * logUniform(1e-18L, 1e-3L));
        start = around(centre, radius);
        break;
      }
      default:  // placed in the half-plane
        centre = engine::DiskFromStored(engine::kUpperHalfPlane, {uniform(-5, 5), logUniform(1e-6L, 1e3L)});
        start = engine::DiskFromStored(engine::kUpperHalfPlane, {uniform(-5, 5), logUniform(1e-6L, 1e3L)});
        break;
    }
    const bool full = i % 3 != 0;
    const Real degrees = full ? 360 : uniform(-720, 720);
    SCOPED_TRACE(Describe(centre, start, degrees, full));
    ExpectSameDecision(w.stepEngine, centre, start, degrees, full);
  }
}

}  // namespace copied_circle_models
