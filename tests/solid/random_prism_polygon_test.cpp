// Random prisms and pyramids: a regular or stretched base, sized by the model, whose vertices
// stay where they are when the figure is made again; regular polygons in space held by three free
// points, turned and tilted by them, kept whole when they fall on one line, and the values they
// refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "counted_solid_fixture.h"
#include "kernel/random.h"

namespace {

using counted_solid_test::CountedSolidFixture;
using counted_solid_test::ExpectPointNear;
using kernel::Point3;
using kernel::Real;

constexpr int kRandomSolid = 307;
constexpr int kPolygon3D = 308;

class RandomSolidFixture : public CountedSolidFixture {
 protected:
  int Random(int n, int shape, bool pyramid, std::string* out = nullptr) {
    return Run({kRandomSolid, {{0, n}, {1, shape}}, {}, {}, pyramid ? 1 : 0}, out);
  }
  // The regular n-gon of edge e placed by the step.
  int Polygon(int n, const std::string& e, Real divisor = 1, std::string* out = nullptr) {
    const Real turn = kernel::TwoPi / n;
    return Run({kPolygon3D, {{0, n}}, {e}, {std::cos(turn), std::sin(turn), divisor}}, out);
  }
  // Every vertex of the polygon from first lies in one plane with edges of length e; its normal.
  Point3 ExpectRegularPolygon(int first, int n, Real e) {
    Point3 normal = kernel::Cross3(At(first + 1) - At(first), At(first + 2) - At(first + 1));
    EXPECT_TRUE(kernel::Normalize3(normal));
    for (int i = 0; i < n; ++i) {
      const int j = first + (i + 1) % n;
      EXPECT_NEAR(Dist(first + i, j), e, 1e-14L) << i;
      EXPECT_NEAR(kernel::Dot3(normal, At(first + i) - At(first)), 0, 1e-14L) << i;
    }
    return normal;
  }
};

TEST_F(RandomSolidFixture, ARandomPrismOfShapeZeroHasARegularBaseAndAVerticalTop) {
  kernel::SeedRandom(7);
  std::string text;
  ASSERT_EQ(Random(5, 0, false, &text), 0);
  ASSERT_EQ(engine.tables.last_point, 9);
  // In an empty figure the base has size 1 around the origin's side.
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(kernel::Dist3(At(i), {1, 0, 0}), 1, 1e-15L) << i;
    EXPECT_NEAR(Dist(i, (i + 1) % 5), Dist(0, 1), 1e-15L) << i;
    const Point3 up = At(5 + i) - At(i);
    EXPECT_EQ(up.x, 0);
    EXPECT_EQ(up.y, 0);
    EXPECT_GT(up.z, 0.7L);
    EXPECT_LT(up.z, 3);
  }
  EXPECT_EQ(engine.solid.last_face, 6);
  EXPECT_EQ(Face(6).count, 5);
  EXPECT_EQ(text, "ABCDEFGHIJ = 5-prism");
  EXPECT_EQ(engine.randomize_allowed, 1);
  // The base and the top are numbered as two objects.
  EXPECT_EQ(engine.tables.attrs[0].tag, 1);
  EXPECT_EQ(engine.tables.attrs[5].tag, 2);
}

TEST_F(RandomSolidFixture, AStretchedBaseIsWiderInXAndNarrowerInY) {
  Point({0, 0, 0});
  Point({1, 0, 0});
  const Real s = 0.3L * executors.random.modelWidth;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    kernel::SeedRandom(seed);
    const int first = engine.tables.last_point + 1;
    std::string text;
    ASSERT_EQ(Random(24, 2, true, &text), 0);
    const Point3 apex = At(first + 24);
    Real widest = 0;
    Real highest = 0;
    for (int i = first; i < first + 24; ++i) {
      EXPECT_EQ(At(i).z, At(first).z);
      widest = std::max(widest, std::fabs(At(i).x - apex.x));
      highest = std::max(highest, std::fabs(At(i).y - apex.y));
    }
    EXPECT_GT(widest, 1.39L * s);
    EXPECT_LT(widest, 1.9L * s);
    EXPECT_GT(highest, 0.79L * s);
    EXPECT_LT(highest, 1.2L * s);
    EXPECT_EQ(engine.solid.Faces().back().count, 24);
    EXPECT_EQ(text.substr(text.find('=')), "= 24-pyramid");
  }
  ASSERT_FALSE(executors.placed.empty());
  ExpectPointNear(executors.placed.back().first, {-s, -s, 0});
}

TEST_F(RandomSolidFixture, ARandomSolidKeepsEveryVertexWhenTheFigureIsMadeAgain) {
  ASSERT_EQ(Random(6, 1, false), 0);
  ASSERT_EQ(Random(4, 2, true), 0);
  const int last = engine.tables.last_point;
  engine.tables.xyz[7] = engine.tables.xyz[7] + Point3{0, 0, 1};  // a top vertex dragged up
  const std::vector<Point3> before(engine.tables.xyz.begin(), engine.tables.xyz.begin() + last + 1);
  for (int run = 0; run < 2; ++run) {
    engine.ReplayConstruction(true);
    ASSERT_EQ(engine.tables.last_point, last);
    for (int i = 0; i <= last; ++i) ExpectPointNear(At(i), before[static_cast<std::size_t>(i)], 0);
  }
  EXPECT_EQ(engine.solid.last_face, 7 + 5);
  EXPECT_EQ(engine.tables.attrs[12].tag, 3);
  EXPECT_EQ(engine.tables.attrs[16].tag, 4);

  // While a slider animation runs the top takes the base's number.
  executors.random.animating = true;
  engine.ReplayConstruction(true);
  EXPECT_EQ(engine.tables.attrs[6].tag, 1);
  EXPECT_EQ(engine.tables.attrs[12].tag, 2);
  EXPECT_EQ(engine.tables.attrs[16].tag, 2);
}

TEST_F(RandomSolidFixture, ARegularPolygonTurnsAboutItsFirstPointAndTiltsWithItsThird) {
  std::string text;
  ASSERT_EQ(Polygon(5, "2", 1, &text), 0);
  ASSERT_EQ(engine.tables.last_point, 4);
  ExpectPointNear(At(0), {1.2L, 0, 0});
  ExpectPointNear(ExpectRegularPolygon(0, 5, 2), {0, 0, 1});
  // The second point was moved onto the polygon along its first direction.
  const Point3 firstSide = At(1) - At(0);
  ExpectPointNear((static_cast<Real>(1) / 2) * firstSide,
                  {-1 / std::sqrt(static_cast<Real>(2)), 1 / std::sqrt(static_cast<Real>(2)), 0});
  EXPECT_EQ(engine.solid.last_face, 0);
  EXPECT_EQ(Face(0).count, 5);
  EXPECT_EQ(text, "ABCDE = regular polygon(5; length 2)");
  EXPECT_EQ(engine.randomize_allowed, 1);

  // The third point lifted: the plane tilts about the first side.
  engine.tables.xyz[2] = engine.tables.xyz[2] + Point3{0, 0, 1};
  engine.ReplayConstruction(true);
  ExpectPointNear(At(0), {1.2L, 0, 0});
  ExpectPointNear(At(1) - At(0), firstSide, 1e-15L);
  const Point3 tilted = ExpectRegularPolygon(0, 5, 2);
  EXPECT_GT(std::fabs(tilted.x), 0.1L);
  EXPECT_NEAR(kernel::Dot3(tilted, firstSide), 0, 1e-15L);

  // The second point moved: the polygon turns about the first, its plane kept.
  engine.tables.xyz[1] = At(0) + Point3{0, 0, 3};
  engine.ReplayConstruction(true);
  ExpectPointNear(At(0), {1.2L, 0, 0});
  ExpectPointNear(At(1), {1.2L, 0, 2}, 1e-15L);
  ExpectRegularPolygon(0, 5, 2);
}

TEST_F(RandomSolidFixture, ARegularPolygonOnCollinearPointsStaysBuiltAndDraggable) {
  ASSERT_EQ(Polygon(6, "1"), 0);
  const Point3 p0 = At(0);
  const Point3 p1 = At(1);
  engine.tables.xyz[2] = p1 + (p1 - p0);
  engine.ReplayConstruction(true);
  ASSERT_EQ(engine.tables.last_point, 5);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(engine.tables.exists[i], 1) << i;
    EXPECT_FALSE(std::isnan(At(i).x) || std::isnan(At(i).y) || std::isnan(At(i).z)) << i;
  }
  ExpectRegularPolygon(0, 6, 1);
  // Even with its second point on the first.
  engine.tables.xyz[1] = p0;
  engine.ReplayConstruction(true);
  ExpectRegularPolygon(0, 6, 1);
}

TEST_F(RandomSolidFixture, ARegularPolygonRefusesItsEdgeOrSizeWithItsPlaceholders) {
  EXPECT_EQ(Polygon(5, "0"), engine::kMsgPositiveValue);
  EXPECT_EQ(Polygon(5, "e?"), engine::kMsgCannotUnderstand);
  EXPECT_EQ(Polygon(5, "1", 0), engine::kMsgInconsistentData);
  EXPECT_EQ(Polygon(5, "1", -1), engine::kMsgInconsistentData);
  EXPECT_EQ(engine.tables.last_point, -1);

  ASSERT_EQ(Polygon(5, "1"), 0);
  ASSERT_EQ(Polygon(3, "1"), 0);
  const std::string name = Name(5);
  engine.history.StepAt(0).parameters[2] = 0;
  engine.ReplayConstruction(true);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine.tables.exists[i], 0) << i;
  EXPECT_EQ(Name(5), name);
  EXPECT_EQ(engine.solid.last_face, 0);
}

}  // namespace
