// The stepped pyramid of cubes is a closed surface of outward faces whatever its frame: every
// edge in two faces, once each way, Euler's V - E + F = 2, the volume of its cubes, its counts.
#include "kernel/cube_pyramid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "kernel/frames3.h"
#include "kernel/vector3.h"

namespace {

using kernel::CubePyramid;
using kernel::Point3;
using kernel::Real;

// The volume the faces enclose, positive when they face outward.
Real EnclosedVolume(const CubePyramid& solid) {
  Real six = 0;
  for (const auto& face : solid.faces) {
    const Point3& a = solid.points[static_cast<std::size_t>(face[0])];
    for (std::size_t i = 1; i + 1 < face.size(); ++i) {
      six += kernel::Det3(a, solid.points[static_cast<std::size_t>(face[i])],
                          solid.points[static_cast<std::size_t>(face[i + 1])]);
    }
  }
  return six / 6;
}

TEST(CubePyramid, IsAClosedOutwardSurfaceOfTheVolumeOfItsCubes) {
  constexpr Real e = 1.5L;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const Real inset = static_cast<Real>(0.5) * e * (n - 1);
    const CubePyramid solid =
        kernel::BuildCubePyramid(n, {inset, inset, n * e}, {e, 0, 0}, {0, e, 0}, {0, 0, -e});
    ASSERT_EQ(static_cast<int>(solid.points.size()), kernel::CubePyramidPointCount(n));
    ASSERT_EQ(static_cast<int>(solid.faces.size()), kernel::CubePyramidFaceCount(n));

    // Every directed edge once: each edge lies in two faces that run it opposite ways.
    std::map<std::pair<int, int>, int> directed;
    for (const auto& face : solid.faces) {
      ASSERT_GE(face.size(), 4U);
      for (std::size_t i = 0; i < face.size(); ++i) ++directed[{face[i], face[(i + 1) % face.size()]}];
    }
    for (const auto& [edge, count] : directed) {
      EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
      EXPECT_EQ(directed.count({edge.second, edge.first}), 1U) << edge.first << "-" << edge.second;
    }
    const auto edges = static_cast<long>(directed.size() / 2);
    EXPECT_EQ(static_cast<long>(solid.points.size()) - edges + static_cast<long>(solid.faces.size()), 2);
    EXPECT_NEAR(EnclosedVolume(solid), e * e * e * n * (n + 1) * (2 * n + 1) / 6, 1e-12L);

    // The points are distinct, the base square runs from the origin to n e, the top at n e.
    std::set<std::tuple<long, long, long>> seen;
    Point3 low{1e9L, 1e9L, 1e9L};
    Point3 high{-1e9L, -1e9L, -1e9L};
    for (const Point3& p : solid.points) {
      seen.insert({std::lround(p.x * 4 / e), std::lround(p.y * 4 / e), std::lround(p.z * 4 / e)});
      kernel::ExtendBox3(low, p, high);
    }
    EXPECT_EQ(seen.size(), solid.points.size());
    EXPECT_NEAR(kernel::Dist3(low, {0, 0, 0}), 0, 1e-15L);
    EXPECT_NEAR(kernel::Dist3(high, {n * e, n * e, n * e}), 0, 1e-15L);
  }
}

TEST(CubePyramid, FollowsItsFrameAndKeepsItsFrameVerticesInPlace) {
  // A turned and tilted frame: the solid is the same up to that motion, and its first, third,
  // fourth and eighth points are the frame's start moved along u, v, nothing and w.
  const Point3 start{1, -2, 3};
  const Point3 u{0, 2, 0};
  const Point3 v{-2, 0, 0};
  const Point3 w{0, 0, -2};
  const CubePyramid solid = kernel::BuildCubePyramid(3, start, u, v, w);
  const auto at = [&](int i) { return solid.points[static_cast<std::size_t>(i)]; };
  EXPECT_NEAR(kernel::Dist3(at(0), start + u), 0, 1e-15L);
  EXPECT_NEAR(kernel::Dist3(at(2), start + v), 0, 1e-15L);
  EXPECT_NEAR(kernel::Dist3(at(3), start), 0, 1e-15L);
  EXPECT_NEAR(kernel::Dist3(at(7), start + w), 0, 1e-15L);
  EXPECT_NEAR(EnclosedVolume(solid), 8 * 14, 1e-12L);
}

}  // namespace
