// The stepped pyramid of cubes as a step: one cube of the colour for one layer, the counts of two
// layers, the solid rebuilt in the frame of its own points after they were moved, turned and
// scaled or one of them dragged, the counts and edges refused (stored, with their placeholders), the
// description.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "counted_solid_fixture.h"
#include "kernel/cube_pyramid.h"
#include "solid/euler_counts.h"

namespace {

using counted_solid_test::CountedSolidFixture;
using counted_solid_test::ExpectPointNear;
using kernel::Point3;
using kernel::Real;

constexpr int kPyramidOfCubesStep = 371;

class PyramidOfCubesTest : public CountedSolidFixture {
 protected:
  int Cubes(int n, const std::string& edge, std::string* out = nullptr, int colour = 5, int pointsDelta = 0,
            int facesDelta = 0) {
    const int points = n >= 1 ? kernel::CubePyramidPointCount(n) : 8;
    const int faces = n >= 1 ? kernel::CubePyramidFaceCount(n) : 6;
    return Run({kPyramidOfCubesStep,
                {{0, n}, {1, points + pointsDelta}, {2, faces + facesDelta}, {3, colour}},
                {edge}},
               out);
  }

  // The volume the faces from first on enclose, positive when they face outward.
  Real SolidVolume(int first) const {
    Real six = 0;
    for (int k = first; k <= engine.solid.last_face; ++k) {
      const kernel::FaceRecord& f = Face(k);
      for (int i = 1; i + 1 < f.count; ++i) {
        six += kernel::Det3(At(f.vertices[0]), At(f.vertices[static_cast<std::size_t>(i)]),
                            At(f.vertices[static_cast<std::size_t>(i + 1)]));
      }
    }
    return six / 6;
  }
};

TEST_F(PyramidOfCubesTest, OneLayerIsACubeOfTheEdgeInTheColour) {
  std::string text;
  ASSERT_EQ(Cubes(1, "2", &text, 7), 0);
  ASSERT_EQ(engine.tables.last_point, 7);
  ASSERT_EQ(engine.solid.last_face, 5);
  // Standing on the placement point of the empty figure.
  const Point3 corners[] = {{2, 0, 2}, {2, 2, 2}, {0, 2, 2}, {0, 0, 2},
                            {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
  for (int i = 0; i < 8; ++i) ExpectPointNear(At(i), corners[i]);
  for (int f = 0; f <= 5; ++f) {
    EXPECT_EQ(Face(f).count, 4) << f;
    EXPECT_EQ(Face(f).colour, 7) << f;
  }
  EXPECT_NEAR(SolidVolume(0), 8, 1e-15L);
  EXPECT_EQ(text, "ABCDEFGH = pyramid of cubes; edge length 2");
  // A negative colour paints with colour 1.
  ASSERT_EQ(Cubes(1, "1", nullptr, 0xFFFF), 0);
  EXPECT_EQ(Face(6).colour, 1);
}

TEST_F(PyramidOfCubesTest, TwoLayersMakeTwentyNinePointsAndTwentyOneFaces) {
  Point({0, 0, 0});
  std::string text;
  ASSERT_EQ(Cubes(2, "1", &text), 0);
  EXPECT_EQ(engine.tables.last_point, 29);
  EXPECT_EQ(engine.solid.last_face, 20);
  EXPECT_NEAR(SolidVolume(0), 5, 1e-15L);
  EXPECT_EQ(text, "BC...C_0D_0 = pyramid of cubes; edge length 1");
  for (int i = 1; i <= 29; ++i) EXPECT_EQ(engine.tables.attrs[i].tag, engine.tables.attrs[1].tag) << i;
}

TEST_F(PyramidOfCubesTest, TheLargestPyramidKeepsEveryEdgeInTheEdgeList) {
  // 17 layers, the most the face table takes: a closed surface, so V - E + F = 2 with every side
  // of every face counted once.
  ASSERT_EQ(Cubes(17, "1"), 0);
  solid::ModelTables tables;
  tables.Allocate();
  solid::EdgeListScratch scratch;
  const solid::EulerCounts counts = solid::CountEulerData(engine.tables, engine.solid, tables, scratch);
  EXPECT_EQ(counts.vertices, kernel::CubePyramidPointCount(17));
  EXPECT_EQ(counts.faces, kernel::CubePyramidFaceCount(17));
  EXPECT_EQ(counts.edges, 3468);
  EXPECT_EQ(counts.vertices - counts.edges + counts.faces, 2);
  for (const int e : {0, 2999, 3000, 3467}) {
    const solid::EdgeRecord& edge = tables.edges[static_cast<std::size_t>(e)];
    EXPECT_LT(edge.a, edge.b) << e;
    EXPECT_GE(edge.face, 0) << e;
  }
}

TEST_F(PyramidOfCubesTest, ARunAgainRebuildsTheSolidInTheFrameOfItsOwnPoints) {
  ASSERT_EQ(Cubes(3, "1"), 0);
  const int last = engine.tables.last_point;
  // Every point turned a quarter about z, scaled by 2 and moved: the solid stays so.
  const auto moved = [](const Point3& p) { return Point3{-2 * p.y + 1, 2 * p.x - 3, 2 * p.z + 4}; };
  std::vector<Point3> expected;
  for (int i = 0; i <= last; ++i) {
    expected.push_back(moved(At(i)));
    engine.tables.xyz[static_cast<std::size_t>(i)] = expected.back();
  }
  engine.ReplayConstruction(true);
  ASSERT_EQ(engine.tables.last_point, last);
  for (int i = 0; i <= last; ++i) ExpectPointNear(At(i), expected[static_cast<std::size_t>(i)], 1e-14L);
  EXPECT_NEAR(SolidVolume(0), 8 * 14, 1e-12L);

  // A dragged vertex outside the frame goes back; the dragged eighth point makes the layers taller.
  engine.tables.xyz[20] = {50, 50, 50};
  engine.tables.xyz[7] = engine.tables.xyz[7] + Point3{0, 0, -2};
  engine.ReplayConstruction(true);
  ExpectPointNear(At(20), expected[20] + Point3{0, 0, -2 * 2});  // the second layer's bottom ring
  ExpectPointNear(At(0), expected[0]);
  EXPECT_NEAR(SolidVolume(0), 16 * 14, 1e-12L);
}

TEST_F(PyramidOfCubesTest, ARunAgainMakesThePointsOfTheFirstBuildToTheBit) {
  // Edges that no binary fraction holds, each pyramid placed beside the solids before it: the
  // first build and every run after it must give the same points, or a Redo and a reopened file
  // move them.
  Point({0.3L, 0.7L, 0.1L});
  for (const auto& [n, edge] : {std::pair{1, "0.1"}, {2, "0.3"}, {3, "0.1"}, {3, "1.7"}, {4, "0.7"}}) {
    ASSERT_EQ(Cubes(n, edge), 0) << n << " " << edge;
  }
  const int last = engine.tables.last_point;
  const std::vector<Point3> built(engine.tables.xyz.begin(), engine.tables.xyz.begin() + last + 1);
  for (int run = 1; run <= 2; ++run) {
    engine.ReplayConstruction(true);
    ASSERT_EQ(engine.tables.last_point, last);
    for (int i = 0; i <= last; ++i) {
      const Point3& p = At(i);
      const Point3& q = built[static_cast<std::size_t>(i)];
      EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << "run " << run << ", point " << i;
    }
  }
}

TEST_F(PyramidOfCubesTest, PyramidsAreRefusedForTheirCountsAndEdges) {
  const struct {
    int n;
    const char* edge;
    int pointsDelta;
    int facesDelta;
    int code;
  } cases[] = {
      {1, "0", 0, 0, engine::kMsgPositiveValue},     {2, "-1", 0, 0, engine::kMsgPositiveValue},
      {2, "q?", 0, 0, engine::kMsgCannotUnderstand}, {0, "1", 0, 0, engine::kMsgOutOfBounds},
      {60, "1", 0, 0, engine::kMsgOutOfBounds},      {2, "1", -1, 0, engine::kMsgInconsistentData},
      {2, "1", 0, 1, engine::kMsgInconsistentData},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cubes(c.n, c.edge, nullptr, 5, c.pointsDelta, c.facesDelta), c.code) << c.n << c.edge;
  }
  EXPECT_EQ(engine.tables.last_point, -1);
  EXPECT_EQ(engine.solid.last_face, -1);
}

TEST_F(PyramidOfCubesTest, AStoredPyramidThatFailsReservesItsPointsForTheNextStep) {
  ASSERT_EQ(Cubes(2, "1"), 0);
  ASSERT_EQ(Run({301, {}, {"1", "1", "1"}}), 0);
  const std::string name = Name(29);
  // An edge of 0 (the stored points reserved), then one layer more than the stored counts.
  for (const int n : {2, 3}) {
    engine.history.StepAt(0).text[0] = n == 2 ? "0" : "1";
    engine.history.StepAt(0).operands[0] = static_cast<std::uint16_t>(n);
    engine.ReplayConstruction(true);
    for (int i = 0; i < 29; ++i) EXPECT_EQ(engine.tables.exists[i], 0) << n << " " << i;
    EXPECT_EQ(Name(29), name);
    EXPECT_EQ(engine.tables.exists[29], 1);
    EXPECT_EQ(engine.solid.last_face, 5);
  }
}

}  // namespace
