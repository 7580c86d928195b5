// The sphere faceted by latitude and longitude: the octahedron of two bands and four meridians,
// the rings of three bands, the modes on an existing pole, the free pole dragged, the counts
// refused with their placeholders; the parallelepiped on a corner and three scaled directions: the unit cube,
// a turned edge, a moved direction point, the missing points and unreadable factors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "counted_solid_fixture.h"

namespace {

using counted_solid_test::CountedSolidFixture;
using counted_solid_test::ExpectPointNear;
using kernel::Point3;
using kernel::Real;

constexpr int kPolarStep = 309;
constexpr int kParallelepipedStep = 312;

class PolarParallelepipedTest : public CountedSolidFixture {
 protected:
  // The faceted sphere of k bands and m meridians with the counts it makes stored.
  int Faceted(int mode, int k, int m, const std::string& radius, int pole = 0xFFFF,
              std::string* out = nullptr, int pointsDelta = 0, int facesDelta = 0) {
    const int points = (k - 1) * m + (mode == 2 ? 1 : 2) + pointsDelta;
    return Run({kPolarStep,
                {{0, mode}, {1, k}, {2, m}, {4, pole}, {5, points}, {6, k * m + facesDelta}, {7, 0xFFFF}},
                {radius}},
               out);
  }

  int Parallelepiped(std::vector<int> points, std::vector<std::string> factors, std::string* out = nullptr) {
    std::vector<std::pair<int, int>> operands{{7, 0xFFFF}};
    for (std::size_t k = 0; k < points.size(); ++k) operands.emplace_back(static_cast<int>(k), points[k]);
    return Run({kParallelepipedStep, operands, std::move(factors)}, out);
  }
};

TEST_F(PolarParallelepipedTest, TwoBandsOfFourMeridiansMakeARegularOctahedron) {
  std::string text;
  ASSERT_EQ(Faceted(1, 2, 4, "1", 0xFFFF, &text), 0);
  ASSERT_EQ(engine.tables.last_point, 5);
  ASSERT_EQ(engine.solid.last_face, 7);
  // Placed in the empty figure around the origin, hung on its north pole.
  ExpectPointNear(At(0), {0, 0, 1});
  ExpectPointNear(At(5), {0, 0, -1});
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(kernel::Dist3(At(i), {0, 0, 0}), 1, 1e-15L) << i;
    for (int j = i + 1; j < 6; ++j) {
      const Real d = Dist(i, j);
      EXPECT_TRUE(std::fabs(d - std::sqrt(static_cast<Real>(2))) < 1e-15L || std::fabs(d - 2) < 1e-15L)
          << i << j;
    }
  }
  for (int f = 0; f < 8; ++f) {
    EXPECT_EQ(Face(f).count, 3) << f;
    EXPECT_EQ(Face(f).colour, 1) << f;
  }
  EXPECT_EQ(text, "ABCDE... = polar tesselation(2,4,1)");
  // A negative radius is taken: the sphere turned over, its pole below.
  ASSERT_EQ(Faceted(1, 2, 4, "-1"), 0);
  EXPECT_NEAR(At(6).z - At(11).z, -2, 1e-15L);
}

TEST_F(PolarParallelepipedTest, ThreeBandsHaveRingsAtSixtyAndOneHundredTwentyDegrees) {
  ASSERT_EQ(Faceted(1, 3, 3, "2"), 0);
  ASSERT_EQ(engine.tables.last_point, 7);
  ASSERT_EQ(engine.solid.last_face, 8);
  const Point3 centre = At(0) - Point3{0, 0, 2};
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(At(i).z - centre.z, 1, 1e-15L) << i;   // 2 cos 60
  for (int i = 4; i <= 6; ++i) EXPECT_NEAR(At(i).z - centre.z, -1, 1e-15L) << i;  // 2 cos 120
  EXPECT_NEAR(At(2).y - centre.y, std::sqrt(static_cast<Real>(3)) * std::sin(kernel::TwoPi / 3), 1e-15L);
  for (int f = 3; f <= 5; ++f) EXPECT_EQ(Face(f).count, 4) << f;  // the middle band
  EXPECT_EQ(Face(3).vertices[0], 1);
  EXPECT_EQ(Face(3).vertices[2], 5);
  EXPECT_EQ(Face(8).vertices[0], 7);  // the south cap
}

TEST_F(PolarParallelepipedTest, OnAnExistingPoleTheSphereIsCentredAtTheOrigin) {
  const int pole = Point({0, 0, 3});
  // Mode 2: the rings are the step's first points.
  ASSERT_EQ(Faceted(2, 2, 4, "3", pole), 0);
  ASSERT_EQ(engine.tables.last_point, pole + 5);
  ExpectPointNear(At(pole + 1), {3, 0, 0});
  ExpectPointNear(At(pole + 5), {0, 0, -3});
  EXPECT_EQ(Face(0).vertices[0], pole);
  // Another mode: the first point is the centre.
  ASSERT_EQ(Faceted(0, 2, 4, "3", pole), 0);
  ExpectPointNear(At(pole + 6), {0, 0, 0});
  EXPECT_EQ(engine.tables.exists[pole + 6], 1);
  ExpectPointNear(At(pole + 7), {3, 0, 0});
  EXPECT_EQ(Face(8).vertices[0], pole);
  EXPECT_EQ(Face(8).vertices[1], pole + 7);
  // A pole that does not exist.
  EXPECT_EQ(Faceted(2, 2, 4, "3", 90), engine::kMsgCouldNotFind);
}

TEST_F(PolarParallelepipedTest, TheDraggedPoleCarriesTheSphere) {
  Point({5, 5, 5});
  ASSERT_EQ(Faceted(1, 4, 5, "1"), 0);
  const int last = engine.tables.last_point;
  const std::vector<Point3> before(engine.tables.xyz.begin() + 1, engine.tables.xyz.begin() + last + 1);
  const Point3 shift{-1, 2, 3};
  engine.tables.xyz[1] = engine.tables.xyz[1] + shift;
  engine.ReplayConstruction(true);
  ASSERT_EQ(engine.tables.last_point, last);
  for (int i = 1; i <= last; ++i)
    ExpectPointNear(At(i), before[static_cast<std::size_t>(i - 1)] + shift, 1e-14L);
}

TEST_F(PolarParallelepipedTest, FacetedSpheresRefuseCountsAndUnreadableRadii) {
  const struct {
    int k;
    int m;
    const char* radius;
    int pointsDelta;
    int facesDelta;
    int code;
  } cases[] = {
      {2, 0, "1", 0, 0, engine::kMsgOutOfBounds},
      {1, 4, "1", 0, 0, engine::kMsgOutOfBounds},
      {2, 4, "1", 1, 0, engine::kMsgInconsistentData},
      {2, 4, "1", 0, -1, engine::kMsgInconsistentData},
      {2, 4, "r?", 0, 0, engine::kMsgCannotUnderstand},
      {200, 200, "1", 0, 0, engine::kMsgOutOfBounds},  // more than the tables hold
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Faceted(1, c.k, c.m, c.radius, 0xFFFF, nullptr, c.pointsDelta, c.facesDelta), c.code)
        << c.k << " " << c.m;
  }
  EXPECT_EQ(engine.tables.last_point, -1);

  // Stored, a refused sphere leaves its stored count of placeholders for the step after it.
  ASSERT_EQ(Faceted(1, 3, 4, "1"), 0);
  ASSERT_EQ(Run({301, {}, {"1", "1", "1"}}), 0);
  const std::string name = Name(10);
  for (const int m : {0, 5}) {
    engine.history.StepAt(0).operands[2] = static_cast<std::uint16_t>(m);
    engine.ReplayConstruction(true);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(engine.tables.exists[i], 0) << m << " " << i;
    EXPECT_EQ(Name(10), name);
    EXPECT_EQ(engine.solid.last_face, 5);
  }
}

TEST_F(PolarParallelepipedTest, TheUnitDirectionsSpanTheUnitCube) {
  const int o = Point({0, 0, 0});
  const int x = Point({1, 0, 0});
  const int y = Point({0, 1, 0});
  const int z = Point({0, 0, 1});
  std::string text;
  ASSERT_EQ(Parallelepiped({o, o, x, o, y, o, z}, {"1", "1", "1"}, &text), 0);
  const Point3 expected[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int i = 0; i < 7; ++i) ExpectPointNear(At(4 + i), expected[i]);
  ASSERT_EQ(engine.solid.last_face, 5);
  const std::vector<std::vector<int>> faces{{0, 6, 5, 4}, {0, 4, 8, 7},  {0, 7, 10, 6},
                                            {4, 5, 9, 8}, {6, 10, 9, 5}, {7, 8, 9, 10}};
  for (int f = 0; f < 6; ++f) {
    for (int v = 0; v < 4; ++v) EXPECT_EQ(Face(f).vertices[static_cast<std::size_t>(v)], faces[f][v]) << f;
    EXPECT_EQ(Face(f).colour, 1) << f;  // a negative colour
  }
  EXPECT_EQ(text, "AEFGHIJK = parallelepiped(A+(1)*AB+(1)*AC+(1)*AD)");
  EXPECT_NE(engine.tables.attrs[4].tag, 0);

  // A negative factor turns its edge; a moved direction point moves the solid on the next run.
  ASSERT_EQ(Parallelepiped({o, o, x, o, y, o, z}, {"-2", "1", "1"}), 0);
  ExpectPointNear(At(11), {-2, 0, 0});
  ExpectPointNear(At(16), {-2, 1, 1});
  engine.history.StepAt(static_cast<std::size_t>(y)).parameters = {0, 3, 1};
  engine.ReplayConstruction(true);
  ExpectPointNear(At(6), {0, 3, 1});
  ExpectPointNear(At(9), {1, 3, 2});
}

TEST_F(PolarParallelepipedTest, MissingPointsAndUnreadableFactorsAreRefused) {
  const int o = Point({0, 0, 0});
  const int x = Point({1, 0, 0});
  const struct {
    std::vector<int> points;
    std::vector<std::string> factors;
    int code;
  } cases[] = {
      {{o, o, x, o, x, o, 40}, {"1", "1", "1"}, engine::kMsgCouldNotFind},
      {{o, o, x, o, x, o, x}, {"1", "f?", "1"}, engine::kMsgCannotUnderstand},
      {{40, o, x, o, x, o, x}, {"1", "1", ""}, engine::kMsgCannotUnderstand},  // 1 wins over 2
  };
  for (const auto& c : cases) EXPECT_EQ(Parallelepiped(c.points, c.factors), c.code);
  EXPECT_EQ(engine.tables.last_point, x);
  // A flat solid is taken as it is; stored, an unreadable factor leaves its seven placeholders.
  ASSERT_EQ(Parallelepiped({o, o, x, o, x, o, x}, {"1", "1", "1"}), 0);
  ASSERT_EQ(Point({1, 2, 3}), x + 8);
  engine.history.StepAt(2).text[1] = "f?";
  engine.ReplayConstruction(true);
  for (int i = x + 1; i <= x + 7; ++i) EXPECT_EQ(engine.tables.exists[i], 0) << i;
  ExpectPointNear(At(x + 8), {1, 2, 3});
}

}  // namespace
