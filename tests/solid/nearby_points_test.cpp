// The look-up of the point an image falls on answers as the table's own scan does, before and
// after it puts the points in cells, for points on either side of a cell's border.

#include "solid/nearby_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kTolerance = static_cast<Real>(1e-6);

void AddTablePoint(engine::FigureTables& t, const Point3& p, bool exists = true) {
  const int i = ++t.last_point;
  t.xyz[static_cast<std::size_t>(i)] = p;
  t.exists[static_cast<std::size_t>(i)] = exists ? 1 : 0;
}

TEST(NearbyPoints, AnswersAsTheTableScanAcrossCellBorders) {
  engine::FigureTables t;
  // Twins straddling a border of the cells, a later duplicate, one that does not exist, far ones.
  AddTablePoint(t, {3e-6L - 1e-9L, 0, 0});
  AddTablePoint(t, {3e-6L + 1e-9L, 0, 0});
  AddTablePoint(t, {3e-6L, 0, 0});
  AddTablePoint(t, {5, 5, 5}, false);
  AddTablePoint(t, {-2, 1e9L, 7});
  AddTablePoint(t, {-1e300L, 0, 0});
  std::vector<Point3> probes{{3e-6L, 0, 0},     {3e-6L + 9e-7L, 0, 0}, {3e-6L + 2e-6L, 0, 0}, {5, 5, 5},
                             {-2, 1e9L, 7},     {-2, 1e9L, 7 + 5e-7L}, {-1e300L, 0, 0},       {0, 0, 0},
                             {3e-6L, 5e-7L, 0}, {3e-6L, 5e-7L, 5e-7L}};
  // A dense row whose spacing is below the tolerance, so most probes have several candidates.
  for (int k = 0; k < 200; ++k) AddTablePoint(t, {k * 7e-7L, 1 - k * 3e-7L, 0.5L});
  for (int k = 0; k < 200; ++k) {
    probes.push_back({k * 7e-7L + 4e-7L, 1 - k * 3e-7L, 0.5L + 2e-7L});
  }
  solid::NearbyPoints nearby(t, kTolerance);
  // Enough rounds that the later ones read the cells.
  for (int round = 0; round < 4; ++round) {
    for (const Point3& p : probes) EXPECT_EQ(nearby.Find(p), t.FindPoint3DNear(p, kTolerance)) << round;
  }
  // A point added afterwards is found, after the older ones.
  AddTablePoint(t, {5, 5, 5});
  nearby.Add(t.last_point);
  EXPECT_EQ(nearby.Find({5, 5, 5}), t.last_point);
  EXPECT_EQ(nearby.Find({3e-6L, 0, 0}), 0);
}

}  // namespace
