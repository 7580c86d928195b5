// Prisms, pyramids and antiprisms over a regular n-gon: a prism around its centre point, the
// height of a pyramid from its lateral edge or slant height, the antiprism of equal edges, its
// placement in an empty figure and around a centre, the lengths read from a comma list, the
// descriptions, the messages with their placeholders, side counts out of bounds (the handed-over
// polygon's too), and free solids that follow their first vertex.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "counted_solid_fixture.h"

namespace {

using counted_solid_test::CountedSolidFixture;
using counted_solid_test::ExpectPointNear;
using counted_solid_test::StepSpec;
using kernel::Point3;
using kernel::Real;

constexpr int kFromPlane = 300;
constexpr int kBoxKind = 301;
constexpr int kPrismStep = 303;
constexpr int kPyramidStep = 304;
constexpr int kAntiprismStep = 306;
constexpr int kRandomPrismStep = 307;
constexpr int kPolygonStep = 308;

Real Circumradius(int n, Real e) {
  return e / (2 * std::sin(kernel::Pi / n));
}

// The ratio of height to edge of the antiprism of equal edges, as the library dialog writes it.
Real EqualEdgeRatio(int n) {
  const Real c = std::cos(kernel::Pi / (2 * n));
  return std::sqrt(1 - 1 / (4 * c * c));
}

Point3 Centroid(int first, int count, const engine::FigureTables& t) {
  Point3 sum{0, 0, 0};
  for (int i = first; i < first + count; ++i) sum = sum + t.xyz[i];
  return (static_cast<Real>(1) / count) * sum;
}

TEST_F(CountedSolidFixture, APrismWithACentreHasItsAxisMiddleThere) {
  const int m = Point({3, -2, 5});
  std::string text;
  ASSERT_EQ(Counted(kPrismStep, 6, {"1", "2"}, {{2, m}}, &text), 0);
  const engine::FigureTables& t = engine.tables;
  ASSERT_EQ(t.last_point, 12);
  ExpectPointNear(Centroid(1, 6, t), {3, -2, 4});
  ExpectPointNear(Centroid(7, 6, t), {3, -2, 6});
  ExpectPointNear(At(1), {4, -2, 4});
  const auto [shortest, longest] = EdgeRange(0);
  EXPECT_NEAR(shortest, 1, 1e-15L);
  EXPECT_NEAR(longest, 2, 1e-15L);
  EXPECT_EQ(engine.solid.last_face, 7);  // six sides, the base and the top
  EXPECT_EQ(Face(6).count, 6);
  EXPECT_EQ(text, "BCDEFGHIJKLM = 6-prism; edge length 1; height 2");
  // It joins the centre's object; placed by the centre on every run.
  EXPECT_EQ(t.attrs[1].tag, t.attrs[0].tag);
  EXPECT_TRUE(executors.placed.empty());
  engine.history.StepAt(0).parameters = {};
  engine.ReplayConstruction(true);
  ExpectPointNear(Centroid(7, 6, t), {0, 0, 1});
}

TEST_F(CountedSolidFixture, APyramidsSecondLengthIsItsHeightLateralEdgeOrSlantHeight) {
  const Real root2 = std::sqrt(static_cast<Real>(2));
  const struct {
    int flag;
    int slantOperand;
    const char* second;
    int code;
    Real height;
    const char* description;
  } cases[] = {
      {1, 0xFFFF, "1", 0, 1 / root2, "= 4-pyramid; edge length 1; slant height 1"},
      {1, 0xFFFF, "0.7", engine::kMsgInconsistentData, 0, ""},  // shorter than the circumradius
      {0, 0xFFFF, "-2", 0, -2, "= 4-pyramid; edge length 1; height -2"},
      {0, 0xFFFF, "0", engine::kMsgInconsistentData, 0, ""},
      // "slant" marks the lateral edge's flag alone, so the two modes read apart.
      {0, 1, "1", 0, std::sqrt(static_cast<Real>(0.75)), "= 4-pyramid; edge length 1; height 1"},
      // The slant height wins.
      {1, 1, "0.6", 0, std::sqrt(static_cast<Real>(0.11)), "= 4-pyramid; edge length 1; slant height 0.6"},
      {0, 1, "-0.5", engine::kMsgInconsistentData, 0, ""},       // no longer than the inradius
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    const int before = engine.tables.last_point;
    const int faces = engine.solid.last_face;
    std::string text;
    ASSERT_EQ(Counted(kPyramidStep, 4, {"1", c.second}, {{1, c.slantOperand}}, &text, c.flag), c.code);
    if (c.code != 0) {
      EXPECT_EQ(engine.tables.last_point, before);
      continue;
    }
    const int b = before + 1;
    ASSERT_EQ(engine.tables.last_point, b + 4);
    // The apex stands above or below the centre of the base.
    ExpectPointNear(At(b + 4) - Centroid(b, 4, engine.tables), {0, 0, c.height});
    EXPECT_NEAR(Dist(b, b + 1), 1, 1e-15L);
    EXPECT_NEAR(kernel::Dist3(At(b), Centroid(b, 4, engine.tables)), 1 / root2, 1e-15L);
    EXPECT_EQ(engine.solid.last_face, faces + 5);
    EXPECT_EQ(Face(faces + 5).count, 4);
    if (b == 0) {
      ExpectPointNear(At(0), {1 / root2, 0, 0});  // the first one in the empty figure
    }
    if (*c.description != 0) {
      EXPECT_EQ(text.substr(text.find('=')), c.description);
    }
  }
}

TEST_F(CountedSolidFixture, TheEqualEdgeThreeAntiprismIsARegularOctahedron) {
  constexpr Real e = 1.5L;
  std::string text;
  ASSERT_EQ(Counted(kAntiprismStep, 3, {"1.5", "1.5"}, {{1, 1}}, &text, 0, EqualEdgeRatio(3)), 0);
  ASSERT_EQ(engine.tables.last_point, 5);
  ASSERT_EQ(engine.solid.last_face, 7);
  // Every vertex is e from four others and e times root 2 from the opposite one.
  for (int i = 0; i < 6; ++i) {
    int near = 0;
    int far = 0;
    for (int j = 0; j < 6; ++j) {
      if (j == i) continue;
      if (std::fabs(Dist(i, j) - e) < 1e-15L) ++near;
      if (std::fabs(Dist(i, j) - e * std::sqrt(static_cast<Real>(2))) < 1e-15L) ++far;
    }
    EXPECT_EQ(near, 4) << i;
    EXPECT_EQ(far, 1) << i;
  }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Face(k).count, 3) << k;
  EXPECT_EQ(text, "ABCDEF = 3-antiprism; edge length 1.5 (Archimedean)");
}

TEST_F(CountedSolidFixture, AnAntiprismIsPlacedOnItsFirstVertexOrAroundItsCentre) {
  // In an empty figure the bottom ring is centred on the origin.
  ASSERT_EQ(Counted(kAntiprismStep, 4, {"2", "1"}), 0);
  const Real r = Circumradius(4, 2);
  ExpectPointNear(At(0), {r, 0, 0});
  ExpectPointNear(Centroid(0, 4, engine.tables), {0, 0, 0});
  ExpectPointNear(Centroid(4, 4, engine.tables), {0, 0, 1});
  EXPECT_NEAR(At(4).x, r * std::cos(kernel::Pi / 4), 1e-15L);

  // Around a centre, its mid-height plane holds the centre.
  const int m = Point({7, 7, 7});
  std::string text;
  ASSERT_EQ(Counted(kAntiprismStep, 5, {"1", "3"}, {{2, m}}, &text), 0);
  ExpectPointNear(Centroid(m + 1, 5, engine.tables), {7, 7, 5.5L});
  ExpectPointNear(Centroid(m + 6, 5, engine.tables), {7, 7, 8.5L});
  EXPECT_EQ(engine.solid.last_face, 10 + 12 - 1);
  EXPECT_EQ(text, "JKLMNOPQRS = 5-antiprism; edge length 1; height 3");
}

TEST_F(CountedSolidFixture, TheAntiprismRefusesLengthsAndAMissingCentreWithItsPlaceholders) {
  ASSERT_EQ(Run({kBoxKind, {}, {"1", "1", "1"}}), 0);
  const struct {
    std::vector<std::string> texts;
    int form;
    int centre;
    int code;
  } cases[] = {
      {{"1", "0"}, 0xFFFF, 0xFFFF, engine::kMsgPositiveValue},
      {{"0", "0"}, 1, 0xFFFF, engine::kMsgPositiveValue},  // the equal-edge form too
      {{"-1", "1"}, 1, 0xFFFF, engine::kMsgPositiveValue},
      {{"1", "h?"}, 0xFFFF, 0xFFFF, engine::kMsgCannotUnderstand},
      {{"1", "1"}, 0xFFFF, 40, engine::kMsgCouldNotFind},
      {{"1", "0"}, 0xFFFF, 40, engine::kMsgCouldNotFind},       // a missing centre wins over a short height
      {{"e?", "1"}, 0xFFFF, 40, engine::kMsgCannotUnderstand},  // an unreadable text wins over both
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Counted(kAntiprismStep, 5, c.texts, {{1, c.form}, {2, c.centre}}, nullptr, 0, 1), c.code)
        << c.texts[0] << c.texts[1];
  }
  EXPECT_EQ(engine.tables.last_point, 7);

  // Stored, a failing antiprism keeps 2n placeholders and the step after it its points.
  ASSERT_EQ(Counted(kAntiprismStep, 5, {"1", "1"}), 0);
  ASSERT_EQ(Run({kBoxKind, {}, {"1", "1", "1"}}), 0);
  const std::string name = Name(18);
  engine.history.StepAt(1).text[1] = "0";
  engine.ReplayConstruction(true);
  for (int i = 8; i < 18; ++i) EXPECT_EQ(engine.tables.exists[i], 0) << i;
  EXPECT_EQ(Name(18), name);
  EXPECT_EQ(engine.tables.exists[18], 1);
}

TEST_F(CountedSolidFixture, PrismsReadTheirLengthsFromACommaListWhenOperandEightIsSet) {
  std::string text;
  ASSERT_EQ(Counted(kPrismStep, 4, {"1,", "2,"}, {{8, 0}}, &text), 0);
  EXPECT_NEAR(Dist(0, 1), 1, 1e-15L);
  EXPECT_NEAR(Dist(0, 4), 2, 1e-15L);
  EXPECT_EQ(text.substr(text.find('=')), "= 4-prism; edge length 1.00; height 2.00");
  // The list's second field must be there, comma and all.
  EXPECT_EQ(Counted(kPrismStep, 4, {"1,2"}, {{8, 0}}), engine::kMsgCannotUnderstand);
  EXPECT_EQ(Counted(kPrismStep, 4, {"1", "2"}, {{8, 0}}), engine::kMsgCannotUnderstand);

  // The library dialog's prism: the edge as both lengths.
  ASSERT_EQ(Counted(kPrismStep, 5, {"1.00", "1.00"}, {{1, 1}}, &text), 0);
  EXPECT_EQ(text.substr(text.find('=')), "= 5-prism; edge length 1.00 (Archimedean)");
}

TEST_F(CountedSolidFixture, PrismsAndPyramidsRefuseShortLengthsAndMissingCentres) {
  const struct {
    int kind;
    std::vector<std::string> texts;
    int centre;
    int code;
  } cases[] = {
      {kPrismStep, {"0", "1"}, 0xFFFF, engine::kMsgPositiveValue},
      {kPrismStep, {"1", "-1"}, 0xFFFF, engine::kMsgPositiveValue},
      {kPrismStep, {"1", "x?"}, 0xFFFF, engine::kMsgCannotUnderstand},
      {kPrismStep, {"1", "1"}, 12, engine::kMsgCouldNotFind},
      {kPyramidStep, {"-1", "1"}, 0xFFFF, engine::kMsgPositiveValue},
      {kPyramidStep, {"1", ""}, 0xFFFF, engine::kMsgCannotUnderstand},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Counted(c.kind, 5, c.texts, {{2, c.centre}}), c.code) << c.kind << c.texts[0] << c.texts[1];
  }
  EXPECT_EQ(engine.tables.last_point, -1);
}

TEST_F(CountedSolidFixture, SideCountsOutsideThreeToTwentyFourAreOutOfBounds) {
  const struct {
    int kind;
    std::vector<std::string> texts;
    int form;
  } kinds[] = {{kPrismStep, {"1", "1"}, 0xFFFF},
               {kPyramidStep, {"1", "1"}, 0xFFFF},
               {kAntiprismStep, {"1", "1"}, 0xFFFF},
               {kRandomPrismStep, {}, 0},
               {kPolygonStep, {"1"}, 0xFFFF}};
  for (const auto& k : kinds) {
    for (const int n : {0, 2, 25, 0xFFFF}) {
      EXPECT_EQ(Run({k.kind, {{0, n}, {1, k.form}}, k.texts, {0.5L, 0.8L, 1}}), engine::kMsgOutOfBounds)
          << k.kind << " " << n;
    }
    ASSERT_EQ(Run({k.kind,
                   {{0, 24}, {1, k.form}},
                   k.texts,
                   {std::cos(kernel::TwoPi / 24), std::sin(kernel::TwoPi / 24), 1}}),
              0)
        << k.kind;
  }
}

TEST_F(CountedSolidFixture, AStoredPrismWithACountOutOfBoundsBuildsNothingAndTheNextStepKeepsItsPoints) {
  ASSERT_EQ(Counted(kPrismStep, 6, {"1", "1"}), 0);
  ASSERT_EQ(Run({kBoxKind, {}, {"1", "1", "1"}}), 0);
  const std::string name = Name(12);
  for (const int n : {0, 2, 25}) {
    engine.history.StepAt(0).operands[0] = static_cast<std::uint16_t>(n);
    engine.ReplayConstruction(true);
    EXPECT_EQ(engine.tables.last_point, 19) << n;
    EXPECT_EQ(Name(12), name) << n;
    EXPECT_EQ(engine.tables.exists[12], 1) << n;
    EXPECT_EQ(engine.solid.last_face, 5) << n;  // the box's faces only
  }
}

TEST_F(CountedSolidFixture, AHandedOverPolygonOfTooManyOrTooFewSidesBuildsNothing) {
  for (const int n : {2, 25}) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(kFromPlane);
    step.operands[0] = static_cast<std::uint16_t>(n);
    step.flag = 1;
    step.parameters[2] = 1;
    EXPECT_EQ(engine.ExecuteNewStep(nullptr), engine::kMsgOutOfBounds) << n;
    EXPECT_EQ(engine.tables.last_point, -1);
    EXPECT_EQ(engine.solid.last_face, -1);
  }
  // The top takes the primed label only when it is a label at all: Z'' primed is past the last.
  for (int i = 0; i < 3; ++i)
    engine.tables.xyz[static_cast<std::size_t>(i)] = {static_cast<Real>(i), static_cast<Real>(i * i), 0};
  kernel::ConstructionRecord& step = engine.history.BeginStep(kFromPlane);
  step.operands[0] = 3;
  step.operands[1] = 0;
  step.operands[2] = 7877;
  step.operands[3] = 2;
  step.flag = 1;
  step.parameters[2] = 1;
  ASSERT_EQ(engine.ExecuteNewStep(nullptr), 0);
  EXPECT_EQ(engine.tables.names[1].label, 7877);
  EXPECT_EQ(engine.tables.names[3].label, 2626);      // A'
  EXPECT_EQ(engine.tables.names[4].label, 1);         // the first free label
  EXPECT_EQ(engine.tables.names[5].label, 2 + 2626);  // C'
  EXPECT_EQ(engine.tables.label_map[1], 4);
}

TEST_F(CountedSolidFixture, FreeSolidsFollowTheirFirstVertexWhenItIsDragged) {
  const std::vector<StepSpec> steps{
      {kBoxKind, {}, {"1", "2", "3"}},
      {302, {}, {"1,1,1,1,1,1,"}},
      {kPrismStep, {{0, 5}}, {"1", "2"}},
      {kPyramidStep, {{0, 7}}, {"1", "-1"}},
      {kAntiprismStep, {{0, 8}, {1, 1}}, {"1", "1"}, {EqualEdgeRatio(8)}},
  };
  Point({1, 1, 1});
  for (const StepSpec& spec : steps) {
    SCOPED_TRACE(spec.kind);
    const int first = engine.tables.last_point + 1;
    ASSERT_EQ(Run(spec), 0);
    const int last = engine.tables.last_point;
    const std::vector<Point3> before(engine.tables.xyz.begin(), engine.tables.xyz.begin() + last + 1);
    engine.tables.xyz[first] = engine.tables.xyz[first] + Point3{1, 2, 3};
    engine.ReplayConstruction(true);
    ASSERT_EQ(engine.tables.last_point, last);
    for (int i = 0; i <= last; ++i) {
      const Point3 shift = i >= first ? Point3{1, 2, 3} : Point3{0, 0, 0};
      ExpectPointNear(At(i), before[static_cast<std::size_t>(i)] + shift, 1e-14L);
    }
  }
}

}  // namespace
