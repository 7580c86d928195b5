// The view points of a frame's curve taken from coefficients set once for the frame.
#include "kernel/frame_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/vector3.h"

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

TEST(FrameProjection, GivesTheCentralProjectionOfTheCurveToRounding) {
  struct Case {
    Point3 observer, centre;  // of the view
    Point3 C, U, V;           // of the curve
  };
  const Case cases[] = {
      {{25, 32, 18}, {1, 1, 1}, {1, 1, 1}, {2, 0, 0}, {0, 0, 2}},
      // A curve reaching behind the observer, and one far off and large.
      {{3, -4, 2}, {0, 0, 0}, {2, -3, 1.5L}, {1.5L, 0.5L, 0}, {0, 1, 1}},
      {{-40, 10, 7}, {5, 5, 5}, {300, -200, 90}, {0, 120, 35}, {80, 0, -60}},
  };
  for (const Case& k : cases) {
    kernel::ViewFrame f;
    ASSERT_TRUE(kernel::ComputeViewFrame(k.observer, k.centre, f));
    const kernel::FrameProjection projection = kernel::ProjectFrame(f, k.C, k.U, k.V);
    for (int i = 0; i < 64; ++i) {
      const Real t = 0.1L * i;
      const Real c = std::cos(t);
      const Real s = std::sin(t);
      const Point2 exact = kernel::ProjectToView(f, k.C + c * k.U + s * k.V);
      Point2 quick;
      if (!kernel::ProjectFramePoint(projection, c, s, quick)) continue;
      const Real scale = 1 + std::fabs(exact.x) + std::fabs(exact.y);
      EXPECT_NEAR(quick.x, exact.x, 1e-12L * scale) << t;
      EXPECT_NEAR(quick.y, exact.y, 1e-12L * scale) << t;
    }
  }
}

TEST(FrameProjection, LeavesThePointInTheObserversPlaneToTheExactProjection) {
  kernel::ViewFrame f;
  ASSERT_TRUE(kernel::ComputeViewFrame({10, 0, 0}, {0, 0, 0}, f));
  // A circle about the observer in its plane parallel to the view plane.
  const kernel::FrameProjection projection = kernel::ProjectFrame(f, {10, 0, 0}, {0, 1, 0}, {0, 0, 1});
  Point2 out{7, 7};
  EXPECT_FALSE(kernel::ProjectFramePoint(projection, 1, 0, out));
  EXPECT_EQ(out.x, 7);
  EXPECT_EQ(out.y, 7);
}

TEST(FrameProjection, ManyPointsAtOnceAreTheOnesProjectedOneByOne) {
  kernel::ViewFrame f;
  ASSERT_TRUE(kernel::ComputeViewFrame({10, 0, 0}, {0, 0, 0}, f));
  // A circle through the observer's plane parallel to the view plane, where points go unprojected.
  const kernel::FrameProjection projection = kernel::ProjectFrame(f, {10, 0, 0}, {0, 1, 0}, {3, 0, 1});
  std::vector<double> c;
  std::vector<double> s;
  for (int i = 0; i <= 400; ++i) {
    c.push_back(std::cos(kernel::Pi * i / 200));
    s.push_back(std::sin(kernel::Pi * i / 200));
  }
  kernel::FrameViewPoints points;
  points.Resize(c.size());
  for (std::size_t i = 0; i < c.size(); ++i) kernel::ProjectFramePointAt(projection, c[i], s[i], points, i);
  ASSERT_EQ(points.x.size(), c.size());
  int unprojected = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    Point2 one;
    const bool framed = kernel::ProjectFramePoint(projection, c[i], s[i], one);
    ASSERT_EQ(std::fabs(points.divisor[i]) >= kernel::kFrameProjectionFloor, framed) << i;
    unprojected += framed ? 0 : 1;
    if (!framed) continue;
    EXPECT_EQ(static_cast<Real>(points.x[i]), one.x) << i;
    EXPECT_EQ(static_cast<Real>(points.y[i]), one.y) << i;
  }
  EXPECT_GT(unprojected, 0);
}

TEST(FrameProjection, TheBoxInDoubleHoldsADoubleExactlyWhenTheBoxDoes) {
  // Bounds that double cannot hold, that it holds, and points on the doubles about them.
  const Real third = 1.0L / 3;
  const kernel::Box2 boxes[] = {{-third, third, -2 * third, 5 * third}, {-1.5L, 0.25L, 0, 1e-20L}};
  for (const kernel::Box2& box : boxes) {
    const kernel::DoubleBox inDouble = kernel::ToDoubleBox(box);
    for (const Real bound : {box.xmin, box.xmax, box.ymin, box.ymax}) {
      const double near = static_cast<double>(bound);
      for (const double v : {std::nextafter(near, -1.0), near, std::nextafter(near, 1.0)}) {
        for (const Point2 p : {Point2{v, (box.ymin + box.ymax) / 2}, Point2{(box.xmin + box.xmax) / 2, v}}) {
          const double x = static_cast<double>(p.x);
          const double y = static_cast<double>(p.y);
          EXPECT_EQ(inDouble.Contains(x, y), kernel::InBox2({x, y}, box)) << x << " " << y;
        }
      }
    }
  }
}

}  // namespace
