// The comparison the twin walk makes of two figures: a circle's radius is held to what the rounding
// of its centre and its point allows in the model, and no looser.
#include <gtest/gtest.h>

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"
#include "support/figure_difference.h"

namespace {

using kernel::Point2;
using kernel::Real;

// A circle about point 0 through point 1 of the radius given.
engine::FigureTables OneCircle(Point2 centre, Point2 through, Real radius) {
  engine::FigureTables t;
  t.last_point = 1;
  t.xy[0] = centre;
  t.xy[1] = through;
  t.exists[0] = t.exists[1] = 1;
  t.last_circle = 0;
  t.circles[0].exists = 1;
  t.circles[0].centre = 0;
  t.circles[0].count = 1;
  t.circles[0].points[0] = 1;
  t.circle_radius[0] = radius;
  return t;
}

TEST(FigureDifference, ARadiusDiffersByNoMoreThanItsPointsStandApart) {
  struct Case {
    const char* what;
    engine::GeometryModel model;
    Point2 centre;
    Point2 through;
    Point2 centreOtherwise;  // the centre in the second figure
    Real otherRadius;        // the second figure's radius; the first one's is 1
    bool differs;
  };
  // A circle of radius 1 near the edge of the half-plane is a billionth across, and a rounding of
  // its centre there moves it a thousand-millionth of the model's unit.
  const Point2 low{0.5L, 7e-10L};
  const Point2 lowThrough{0.5L + 7e-10L, 1e-9L};
  const Point2 lowMoved{0.5L, 7e-10L + 8e-19L};
  const Case cases[] = {
      {"the same radius", engine::kUpperHalfPlane, {0, 1}, {0, 2}, {0, 1}, 1, false},
      {"a radius another rounding gave", engine::kUpperHalfPlane, {0, 1}, {0, 2}, {0, 1}, 1 + 1e-12L, false},
      {"another radius at the same places", engine::kUpperHalfPlane, {0, 1}, {0, 2}, {0, 1}, 1 + 1e-6L, true},
      {"near the edge, the centre a rounding apart", engine::kUpperHalfPlane, low, lowThrough, lowMoved,
       1 + 1.5e-9L, false},
      {"near the edge, another radius", engine::kUpperHalfPlane, low, lowThrough, lowMoved, 1 + 1e-7L, true},
      {"near the edge of the disk, another radius", engine::kPoincareDisk, {1 - 1e-9L, 0}, {1 - 2e-9L, 0},
       {1 - 1e-9L, 0}, 1 + 1e-7L, true},
      {"the plane, another radius", engine::kEuclideanPlane, {0, 0}, {1, 0}, {1e-12L, 0}, 1 + 1e-6L, true},
  };
  for (const Case& c : cases) {
    const engine::FigureTables a = OneCircle(c.centre, c.through, 1);
    const engine::FigureTables b = OneCircle(c.centreOtherwise, c.through, c.otherRadius);
    const std::string difference = figure_difference::FigureDifference(a, b, c.model);
    EXPECT_EQ(difference.rfind("circle 0", 0) == 0, c.differs) << c.what << ": " << difference;
    if (!c.differs) {
      EXPECT_EQ(difference, "") << c.what;
    }
  }
}

}  // namespace
