// Units turned about their own centres: which points make a unit and its centre, rigid turns, the
// wandering axis and the keys that steer the spin.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/vector3.h"
#include "solid/unit_spin.h"

namespace {

using kernel::Point3;
using kernel::Real;

struct TaggedPoint {
  Point3 p;
  std::int16_t tag;
  bool exists = true;
};

engine::FigureTables TablesOf(const std::vector<TaggedPoint>& points) {
  engine::FigureTables t;
  EXPECT_TRUE(t.AddPoints(static_cast<int>(points.size()), 0, true, 0, 0));
  for (std::size_t i = 0; i < points.size(); ++i) {
    t.xyz[i] = points[i].p;
    t.attrs[i].tag = points[i].tag;
    t.exists[i] = points[i].exists ? 1 : 0;
  }
  return t;
}

Real Distance(const Point3& a, const Point3& b) {
  const Point3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST(UnitSpin, CentresCountOnlyTheExistingPointsOfTheTagsAsked) {
  const engine::FigureTables t = TablesOf({
      {{2, 0, 0}, 0},
      {{4, 2, 0}, 0},
      {{0, 0, 6}, 2},
      {{100, 100, 100}, 2, false},  // gone
      {{50, 50, 50}, -1},           // built on the others
      {{70, 70, 70}, 3},            // above the last tag asked
  });
  const std::vector<Point3> centres = solid::UnitCentres(t, 2);
  ASSERT_EQ(centres.size(), 3u);
  EXPECT_EQ(centres[0].x, 3);
  EXPECT_EQ(centres[0].y, 1);
  // A tag without points sits at the origin.
  EXPECT_EQ(centres[1].x, 0);
  EXPECT_EQ(centres[1].z, 0);
  EXPECT_EQ(centres[2].z, 6);
  EXPECT_TRUE(solid::UnitCentres(t, -1).empty());
}

TEST(UnitSpin, EachUnitTurnsRigidlyAboutItsOwnCentreAndNothingElseMoves) {
  engine::FigureTables t = TablesOf({
      {{0, 0, 0}, 1},
      {{2, 0, 0}, 1},
      {{2, 2, 0}, 1},
      {{0, 2, 1}, 1},
      {{10, 0, 0}, 2},
      {{12, 0, 0}, 2},
      {{9, 9, 9}, -1},
      {{8, 8, 8}, 5},
  });
  const std::vector<Point3> before = t.xyz;
  const std::vector<Point3> centres = solid::UnitCentres(t, 2);
  solid::TurnUnits(t, centres, kernel::AxisRotationMatrix3({0, 0, 1}, kernel::Pi / 2));
  // Unit 2 turned a quarter about the vertical through (11, 0, 0).
  EXPECT_NEAR(static_cast<double>(t.xyz[4].x), 11, 1e-15);
  EXPECT_NEAR(static_cast<double>(t.xyz[4].y), -1, 1e-15);
  // Unit 1 keeps its shape and its centre.
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      EXPECT_NEAR(static_cast<double>(Distance(t.xyz[i], t.xyz[j])), static_cast<double>(Distance(before[i], before[j])), 1e-15);
    }
  }
  const std::vector<Point3> after = solid::UnitCentres(t, 2);
  EXPECT_NEAR(static_cast<double>(Distance(after[1], centres[1])), 0, 1e-15);
  // The constructed point and the point of a tag not asked for stay.
  EXPECT_EQ(t.xyz[6].x, 9);
  EXPECT_EQ(t.xyz[7].x, 8);
  // One unit alone.
  engine::FigureTables u = TablesOf({{{0, 0, 0}, 1}, {{2, 0, 0}, 1}, {{5, 5, 5}, 0}});
  solid::TurnUnit(u, 1, {1, 0, 0}, kernel::AxisRotationMatrix3({0, 0, 1}, kernel::Pi));
  EXPECT_NEAR(static_cast<double>(u.xyz[0].x), 2, 1e-15);
  EXPECT_EQ(u.xyz[2].x, 5);
}

TEST(UnitSpin, AWanderingAxisStaysAUnitVectorNearWhereItWas) {
  const Point3 axis{0, 0, 1};
  for (const auto& [u, v] : {std::pair<Real, Real>{0, 0}, {1, 0.5L}, {0.5L, 0.25L}, {0.3L, 0.9L}}) {
    const Point3 nudged = solid::NudgedAxis(axis, u, v);
    EXPECT_NEAR(static_cast<double>(Distance(nudged, {0, 0, 0})), 1, 1e-15);
    EXPECT_LT(Distance(nudged, axis), 0.051L);
  }
}

TEST(UnitSpin, TheKeysSteerDirectionSpeedAndAxis) {
  solid::SpinSteering s;
  int delay = 0;
  // F at delay 0 stays at 0; S slows without bound; F quickens again.
  solid::SteerSpin(s, 'F', delay);
  EXPECT_EQ(delay, 0);
  for (int i = 0; i < 3; ++i) solid::SteerSpin(s, 'S', delay);
  EXPECT_EQ(delay, 3);
  solid::SteerSpin(s, 'F', delay);
  EXPECT_EQ(delay, 2);
  // Space twice restores the direction.
  const Real step = s.step;
  solid::SteerSpin(s, ' ', delay);
  EXPECT_EQ(s.step, -step);
  solid::SteerSpin(s, ' ', delay);
  EXPECT_EQ(s.step, step);
  // X fixes the axis and stops the wandering; R lets it wander again.
  EXPECT_TRUE(s.wandering);
  solid::SteerSpin(s, 'X', delay);
  EXPECT_FALSE(s.wandering);
  EXPECT_EQ(s.fixedAxis.x, 1);
  EXPECT_EQ(s.fixedAxis.z, 0);
  solid::SteerSpin(s, 'Y', delay);
  EXPECT_EQ(s.fixedAxis.y, 1);
  solid::SteerSpin(s, 'R', delay);
  EXPECT_TRUE(s.wandering);
  // Other keys change nothing; Q quits.
  solid::SteerSpin(s, 'K', delay);
  EXPECT_FALSE(s.quit);
  EXPECT_EQ(delay, 2);
  solid::SteerSpin(s, 'Q', delay);
  EXPECT_TRUE(s.quit);
}

}  // namespace
