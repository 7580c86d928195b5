// The part of a circle of the disk or the half-plane that lies in the model.
#include "kernel/model_cycle_arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using kernel::CycleInModel;
using kernel::ModelCycleArc;
using kernel::Point2;
using kernel::Real;

Point2 OnCircle(const Point2& c, Real r, Real a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

// A circle inside the model is whole; one that crosses the rim is the arc between its crossings
// that holds its three points, and its ends lie on the rim; a line of the half-plane is the piece
// above the rim, or all of it when level with the rim.
TEST(ModelCycleArc, KeepsThePartInsideTheModel) {
  constexpr Real kPi = std::numbers::pi_v<Real>;
  {
    SCOPED_TRACE("a horocycle of the disk touches the rim and stays whole");
    const Point2 c{0.3L, 0};
    const ModelCycleArc arc = CycleInModel(OnCircle(c, 0.7L, 0.1L), OnCircle(c, 0.7L, 2), OnCircle(c, 0.7L, 4), false);
    EXPECT_EQ(arc.shape, ModelCycleArc::Shape::kCircle);
    EXPECT_NEAR(static_cast<double>(arc.radius), 0.7, 1e-15);
  }
  {
    SCOPED_TRACE("a circle of the disk about (0, 1) of radius 1 meets the rim at 30 degrees either side");
    const Point2 c{0, 1};
    const ModelCycleArc arc =
        CycleInModel(OnCircle(c, 1, -0.4L * kPi), OnCircle(c, 1, -0.5L * kPi), OnCircle(c, 1, -0.6L * kPi), false);
    ASSERT_EQ(arc.shape, ModelCycleArc::Shape::kArc);
    EXPECT_NEAR(static_cast<double>(arc.start.x), -std::sqrt(3.0) / 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(arc.start.y), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(arc.sweep), static_cast<double>(2 * kPi / 3), 1e-15);
  }
  {
    SCOPED_TRACE("a circle of the half-plane about (1, 1) of radius 2 crossing the rim");
    const Point2 c{1, 1};
    const ModelCycleArc arc = CycleInModel(OnCircle(c, 2, 0.3L), OnCircle(c, 2, 1.5L), OnCircle(c, 2, 3), true);
    ASSERT_EQ(arc.shape, ModelCycleArc::Shape::kArc);
    EXPECT_NEAR(static_cast<double>(arc.start.x), 1 + std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(arc.start.y), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(arc.sweep), static_cast<double>(4 * kPi / 3), 1e-15);
  }
  {
    SCOPED_TRACE("a line of the half-plane through the rim at (1, 0)");
    const ModelCycleArc arc = CycleInModel({2, 1}, {3, 2}, {4, 3}, true);
    ASSERT_EQ(arc.shape, ModelCycleArc::Shape::kSegment);
    EXPECT_NEAR(static_cast<double>(arc.start.x), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(arc.start.y), 0, 1e-15);
    EXPECT_GT(arc.end.y, 1e5);
  }
  {
    SCOPED_TRACE("a level line of the half-plane");
    const ModelCycleArc arc = CycleInModel({-1, 2}, {0, 2}, {3, 2}, true);
    ASSERT_EQ(arc.shape, ModelCycleArc::Shape::kSegment);
    EXPECT_EQ(arc.start.y, 2);
    EXPECT_EQ(arc.end.y, 2);
    EXPECT_LT(arc.start.x, -1e5);
    EXPECT_GT(arc.end.x, 1e5);
  }
  EXPECT_EQ(CycleInModel({0.1L, 0}, {0.1L, 0}, {0, 0.2L}, false).shape, ModelCycleArc::Shape::kNone);
}

}  // namespace
