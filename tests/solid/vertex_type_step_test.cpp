// The corner of regular polygons at a vertex: regular faces of the typed edge meeting at the apex
// for the corners of a tetrahedron, a cube, a dodecahedron, a pentagonal pyramid in either order
// and a cuboctahedron; the corner following its dragged apex; the counts, edges and circumradii
// refused with their placeholders; the description.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "counted_solid_fixture.h"

namespace {

using counted_solid_test::CountedSolidFixture;
using counted_solid_test::ExpectPointNear;
using kernel::Point3;
using kernel::Real;

constexpr int kVertexTypeStep = 305;

const Real kPhi = (1 + std::sqrt(static_cast<Real>(5))) / 2;

// The circumradius per edge of a vertex figure whose chords are 2 cos(pi / p): for equal polygons
// that of a regular polygon, for three polygons that of the triangle, for the 3.4.3.4 rectangle
// half its diagonal.
Real FigureRadius(const std::vector<int>& sizes) {
  std::vector<Real> chord;
  for (const int p : sizes) chord.push_back(2 * std::cos(kernel::Pi / p));
  if (std::count(sizes.begin(), sizes.end(), sizes[0]) == static_cast<long>(sizes.size())) {
    return chord[0] / (2 * std::sin(kernel::Pi / static_cast<Real>(sizes.size())));
  }
  if (sizes.size() == 4) return std::hypot(chord[0], chord[1]) / 2;
  const Real s = (chord[0] + chord[1] + chord[2]) / 2;
  const Real area = std::sqrt(s * (s - chord[0]) * (s - chord[1]) * (s - chord[2]));
  return chord[0] * chord[1] * chord[2] / (4 * area);
}

int CornerPoints(const std::vector<int>& sizes) {
  int n = 1 + static_cast<int>(sizes.size());
  for (const int p : sizes) n += p - 3;
  return n;
}

class VertexTypeTest : public CountedSolidFixture {
 protected:
  int Corner(const std::vector<int>& sizes, const std::string& edge, Real rho, int stored,
             std::string* out = nullptr, int count = -1) {
    std::vector<std::pair<int, int>> operands{
        {0, count < 0 ? static_cast<int>(sizes.size()) : count}, {10, stored}, {11, 4}};
    for (std::size_t k = 0; k < sizes.size(); ++k) operands.emplace_back(static_cast<int>(k) + 1, sizes[k]);
    return Run({kVertexTypeStep, operands, {edge}, {rho}}, out);
  }
  int Corner(const std::vector<int>& sizes, const std::string& edge, std::string* out = nullptr) {
    return Corner(sizes, edge, FigureRadius(sizes), CornerPoints(sizes), out);
  }

  // The sorted distances between all points from first on.
  std::vector<Real> Distances(int first) const {
    std::vector<Real> d;
    for (int i = first; i <= engine.tables.last_point; ++i) {
      for (int j = i + 1; j <= engine.tables.last_point; ++j) d.push_back(Dist(i, j));
    }
    std::sort(d.begin(), d.end());
    return d;
  }
};

TEST_F(VertexTypeTest, RegularFacesOfTheEdgeMeetAtTheApex) {
  constexpr Real e = 2;
  const struct {
    std::vector<int> sizes;
    Real neighbourDistance;  // between the first two neighbours of the apex
  } cases[] = {
      {{3, 3, 3}, e},                                    // a regular tetrahedron's corner
      {{4, 4, 4}, e * std::sqrt(static_cast<Real>(2))},  // a cube's
      {{5, 5, 5}, e * kPhi},                             // a dodecahedron's
      {{3, 3, 5}, e},                                    // a pentagonal pyramid's base corner
      {{5, 3, 3}, e * kPhi},
      {{3, 4, 3, 4}, e},     // a cuboctahedron's
      {{3, 3, 3, 3, 3}, e},  // an icosahedron's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.sizes));
    const int apex = engine.tables.last_point + 1;
    const int faces = engine.solid.last_face + 1;
    ASSERT_EQ(Corner(c.sizes, "2"), 0);
    ASSERT_EQ(engine.tables.last_point, apex + CornerPoints(c.sizes) - 1);
    ASSERT_EQ(engine.solid.last_face, faces + static_cast<int>(c.sizes.size()) - 1);
    EXPECT_NEAR(Dist(apex + 1, apex + 2), c.neighbourDistance, 1e-15L);
    for (std::size_t k = 0; k < c.sizes.size(); ++k) {
      const kernel::FaceRecord& f = Face(faces + static_cast<int>(k));
      ASSERT_EQ(f.count, c.sizes[k]);
      EXPECT_EQ(f.vertices[1], apex);
      EXPECT_EQ(f.colour, 4);
      // Regular: every edge e, every vertex as far from the centroid as a regular polygon's.
      Point3 centroid{0, 0, 0};
      for (int v = 0; v < f.count; ++v) centroid = centroid + At(f.vertices[static_cast<std::size_t>(v)]);
      centroid = (static_cast<Real>(1) / f.count) * centroid;
      for (int v = 0; v < f.count; ++v) {
        const auto here = f.vertices[static_cast<std::size_t>(v)];
        EXPECT_NEAR(Dist(here, f.vertices[static_cast<std::size_t>(v + 1)]), e, 1e-14L) << k << " " << v;
        EXPECT_NEAR(kernel::Dist3(At(here), centroid), e / (2 * std::sin(kernel::Pi / f.count)), 1e-14L);
      }
    }
  }
  // The tetrahedron's corner is placed at the origin of the empty figure, the cube's fourth
  // vertices are the apex reflected through its squares' centres.
  ExpectPointNear(At(0), {0, 0, 0});
  for (int i = 8; i <= 10; ++i) EXPECT_NEAR(Dist(4, i), e * std::sqrt(static_cast<Real>(2)), 1e-14L) << i;
}

TEST_F(VertexTypeTest, TheOrderOfThePolygonsTurnsTheCornerOnly) {
  ASSERT_EQ(Corner({3, 3, 5}, "1"), 0);
  const std::vector<Real> first = Distances(0);
  ASSERT_EQ(Corner({5, 3, 3}, "1"), 0);
  const std::vector<Real> second = Distances(6);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(first[i], second[i], 1e-15L) << i;
}

TEST_F(VertexTypeTest, TheCornerFollowsItsDraggedApex) {
  Point({1, 1, 1});
  ASSERT_EQ(Corner({3, 4, 3, 4}, "1"), 0);
  const std::vector<Point3> before(engine.tables.xyz.begin() + 1, engine.tables.xyz.begin() + 8);
  const Point3 shift{1, -2, 0.5L};
  engine.tables.xyz[1] = engine.tables.xyz[1] + shift;
  engine.ReplayConstruction(true);
  ASSERT_EQ(engine.tables.last_point, 7);
  for (int i = 1; i <= 7; ++i) ExpectPointNear(At(i), before[static_cast<std::size_t>(i - 1)] + shift);
}

TEST_F(VertexTypeTest, CornersAreRefusedForTheirCountsEdgesAndCircumradii) {
  const std::vector<int> cube{4, 4, 4};
  const Real rho = FigureRadius(cube);
  const struct {
    std::vector<int> sizes;
    int count;
    const char* edge;
    Real rho;
    int stored;
    int code;
  } cases[] = {
      {cube, 3, "0", rho, 7, engine::kMsgPositiveValue},
      {cube, 3, "-1", rho, 7, engine::kMsgPositiveValue},
      {cube, 3, "q?", rho, 7, engine::kMsgCannotUnderstand},
      {cube, 3, "1", 1, 7, engine::kMsgPositiveValue},        // no height above the apex
      {cube, 3, "1", 0.5L, 7, engine::kMsgInconsistentData},  // a chord beyond the figure
      {cube, 3, "1", 0.9L, 7, engine::kMsgInconsistentData},  // turns that do not close
      {cube, 3, "1", rho, 6, engine::kMsgInconsistentData},   // not the count the sizes make
      {{4, 4}, 2, "1", rho, 5, engine::kMsgOutOfBounds},
      {{3, 3, 3, 3, 3, 3}, 6, "1", rho, 7, engine::kMsgOutOfBounds},
      {{4, 25, 4}, 3, "1", rho, 29, engine::kMsgOutOfBounds},
      {{4, 2, 4}, 3, "1", rho, 6, engine::kMsgOutOfBounds},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge);
    EXPECT_EQ(Corner(c.sizes, c.edge, c.rho, c.stored, nullptr, c.count), c.code) << c.sizes.size();
  }
  EXPECT_EQ(engine.tables.last_point, -1);
  EXPECT_EQ(engine.solid.last_face, -1);
}

TEST_F(VertexTypeTest, AStoredCornerThatFailsLeavesItsPlaceholdersForTheNextStep) {
  ASSERT_EQ(Corner({3, 4, 3, 4}, "1"), 0);
  ASSERT_EQ(Run({301, {}, {"1", "1", "1"}}), 0);
  const std::string name = Name(7);
  kernel::ConstructionRecord& corner = engine.history.StepAt(0);
  // An unreadable edge, and sizes that no longer make the stored count.
  for (const auto& [edge, size] : {std::pair<const char*, int>{"e?", 4}, {"1", 5}}) {
    corner.text[0] = edge;
    corner.operands[2] = static_cast<std::uint16_t>(size);
    engine.ReplayConstruction(true);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(engine.tables.exists[i], 0) << edge << i;
    EXPECT_EQ(Name(7), name);
    EXPECT_EQ(engine.tables.exists[7], 1);
    EXPECT_EQ(engine.solid.last_face, 5);
  }
}

TEST_F(VertexTypeTest, TheDescriptionNamesTheApexAndTheSizes) {
  std::string text;
  ASSERT_EQ(Corner({3, 3, 3}, "1", &text), 0);
  EXPECT_EQ(text, "A = vertex type(3,3,3)");
  ASSERT_EQ(Corner({3, 4, 3, 4}, "1", &text), 0);
  EXPECT_EQ(text, "E = vertex type(3,4,3,4)");
  ASSERT_EQ(Corner({3, 3, 3, 3, 3}, "1", &text), 0);
  EXPECT_EQ(text, "L = vertex type(3,3,3,3,3)");
}

}  // namespace
