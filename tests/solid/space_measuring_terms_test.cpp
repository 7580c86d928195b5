// Measuring terms and SLICE in expressions in space, on a unit cube and a few points beside it; the
// expected values are worked out by hand here.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "curved_solid_fixture.h"
#include "solid/plane_section.h"
#include "solid/slice_terms.h"
#include "solid/space_measuring_terms.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr double kPiD = std::numbers::pi;
const double kRoot2 = std::sqrt(2.0);
const double kRoot3 = std::sqrt(3.0);

// A window in space as the compiler sees it: both measuring passes over the fixture's model.
class SpaceContext : public engine::ExpressionContext {
 public:
  SpaceContext(engine::StepEngine& engine, solid::ModelTables& model) : engine_(engine), model_(model) {}
  int CompileHook117(engine::ExprTokenArray& tokens) override {
    return solid::ResolveSliceTerms(tokens, engine_, model_);
  }
  int CompileHook116(engine::ExprTokenArray& tokens) override {
    return solid::ResolveSpaceMeasuringTerms(tokens, engine_.tables, spherical);
  }
  Real PixelsPerUnitX() const override { return 1; }
  std::string FormatNumber(Real x) const override { return std::to_string(static_cast<double>(x)); }
  int Dimension() const override { return 3; }

  bool spherical = false;

 private:
  engine::StepEngine& engine_;
  solid::ModelTables& model_;
};

// Compiler results: minus the kind of the value.
constexpr int kNumber = 0;
constexpr int kLength = -1;
constexpr int kArea = -2;
constexpr int kAngle = -3;
constexpr int kPoint = -4;
constexpr int kBetweenPlanes = -5;
constexpr int kVolume = -6;
constexpr int kSphericalArea = -11;

struct SpaceCase {
  const char* text;
  int code;
  double value = 0;
};

class SpaceMeasures : public curved_test::CurvedSolidFixture {
 protected:
  // The unit cube: A to D at z = 0 counter-clockwise from the origin, E to H above them, with its
  // six faces; I (2, -3, 5), J (0, 0, 3) and K (2, 0, 0) on the line AB.
  void Cube() {
    Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    for (const auto& face : std::vector<std::vector<std::uint16_t>>{
             {0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}) {
      engine::SolidTables& s = engine.solid;
      kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(++s.last_face)];
      kernel::InitFaceListFrom(f, static_cast<int>(face.size()), face);
      f.visible = 1;
      solid::FacePlane(engine.tables, engine.solid, model, s.last_face);
    }
    Points({{2, -3, 5}, {0, 0, 3}, {2, 0, 0}});
  }

  int Compile(std::string text, engine::ExprValue& value) { return measuring.CompileExpression(text, value); }

  void ExpectCases(const std::vector<SpaceCase>& cases) {
    for (const SpaceCase& c : cases) {
      SCOPED_TRACE(c.text);
      engine::ExprValue value;
      ASSERT_EQ(Compile(c.text, value), c.code);
      if (c.code <= 0) {
        EXPECT_NEAR(static_cast<double>(value.x), c.value, 1e-12);
      }
    }
  }

  SpaceContext space{engine, model};
  engine::ExpressionCompiler measuring{space};
};

TEST_F(SpaceMeasures, LabelsMeasureDistancesPointsAndPolygons) {
  Cube();
  ASSERT_EQ(Name(0), "A");
  ASSERT_EQ(Name(10), "K");
  ExpectCases({
      {"AB", kLength, 1},
      {"AG", kLength, kRoot3},
      {"ABC", kArea, 0.5},
      {"ABCD", kArea, 1},
      {"AFG", kArea, kRoot2 / 2},  // the half of the diagonal rectangle ABGH
      {"[PER](ABC)", kLength, 2 + kRoot2},
      {"[PER](ABCD)", kLength, 4},
      {"A->D", kArea, 1},
      {"[PER](A->D)", kLength, 4},
      {"(AB)", kLength, 1},
      {"-AB+2*AG", kLength, -1 + 2 * kRoot3},
      {"[X](I)", kNumber, 2},
      {"[Y](I)", kNumber, -3},
      {"[Z](I)", kNumber, 5},
  });
  engine::ExprValue value;
  ASSERT_EQ(Compile("I", value), kPoint);
  EXPECT_EQ(value.x, 2);
  EXPECT_EQ(value.y, -3);
  EXPECT_EQ(value.z, 5);
  // A distance keeps its length in the second value too.
  ASSERT_EQ(Compile("AG", value), kLength);
  EXPECT_NEAR(static_cast<double>(value.y), kRoot3, 1e-15);
}

TEST_F(SpaceMeasures, KeywordsMeasureCirclesArcsAnglesAndVolumes) {
  Cube();
  ExpectCases({
      {"[CIR](AB)", kLength, 2 * kPiD},
      {"[PIE](AG)", kArea, 3 * kPiD},
      {"[PIE](AGB)", kArea, 3 * kPiD},  // a third point is taken and not used
      {"[SECTOR](AB)", kArea, kPiD},
      {"[ARC](BAC)", kLength, kPiD / 4},
      {"[ARC](KAD)", kLength, kPiD},
      {"<ABC", kAngle, 90},
      {"<CBA", kAngle, 90},
      {"<EAG", kAngle, std::acos(1 / kRoot3) * 180 / kPiD},
      {"<KAB", kAngle, 0},
      {"[SVOL](AB)", kVolume, 4.1887902047863905},
      {"[CVOL](ABJ)", kVolume, kPiD},
      // The directions of the later points seen from the first: an eighth of the unit sphere.
      {"<<ABDE", kSphericalArea, kPiD / 2},
      {"<<GHFC", kSphericalArea, kPiD / 2},
  });
}

TEST_F(SpaceMeasures, BarsMeasureVectorsLinesAndPlanes) {
  Cube();
  ExpectCases({
      {"AB|DC", kAngle, 0},
      {"AB|CD", kAngle, 180},
      {"AB|AE", kAngle, 90},
      {"AE|EFG", kAngle, 90},   // an edge against the plane of the opposite face
      {"EFG|AE", kAngle, 90},
      {"EA|EFG", kAngle, -90},  // the line's direction against the plane's normal
      {"AB|EFG", kAngle, 0},
      {"AG|ABC", kAngle, 90 - std::acos(1 / kRoot3) * 180 / kPiD},
      {"ABC|BCG", kBetweenPlanes, 90},  // two adjacent faces
      {"ABC|EFG", kBetweenPlanes, 0},
      {"ABC|EHG", kBetweenPlanes, 180},
  });
}

TEST_F(SpaceMeasures, MalformedGroupsAreRefused) {
  Cube();
  ExpectCases({
      // Wrong number of points for the keyword, or a bar out of place.
      {"ABC|D", 1}, {"AB|C", 1}, {"A|BCD", 1}, {"ABCD|EF", 1}, {"AB|CDEF", 1}, {"AB|CD|EF", 1},
      {"[PER](AB|CD)", 1}, {"[PER](AB)", 1}, {"[X](AB)", 1}, {"[CIR](ABC)", 1}, {"[PIE](A)", 1},
      {"[ARC](AB)", 1}, {"[SVOL](ABC)", 1}, {"[CVOL](AB)", 1}, {"<AB", 1}, {"<<ABD", 1},
      // An angle without a direction, a plane without a normal.
      {"<AAB", 1}, {"<ABB", 1}, {"AA|CD", 1}, {"AB|CC", 1}, {"AA|EFG", 1}, {"AE|ABK", 1}, {"ABK|EFG", 1},
      // Ranges and missing points.
      {"->D", 6}, {"A->", 6}, {"[PER](->D)", 6}, {"AZ", 54}, {"[PER](A->Z)", 54},
  });
}

TEST_F(SpaceMeasures, WithTheSphericalFlagLengthsAreaAndAnglesAreOnTheSphere) {
  Points({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}});
  space.spherical = true;
  ExpectCases({
      {"AB", kLength, kPiD / 2},
      {"ABC", kArea, kPiD / 2},
      {"[PER](ABC)", kLength, 3 * kPiD / 2},
      {"<ABC", kAngle, 90},
      {"<CBA", kAngle, 90},
      {"<<DABC", kSphericalArea, kPiD / 2},
  });
}

TEST_F(SpaceMeasures, AGroupHoldsAtMostAHundredPoints) {
  // 101 points around the unit circle in the plane z = 1.
  std::vector<Point3> ring;
  for (int i = 0; i < 101; ++i) {
    const Real t = 2 * std::numbers::pi_v<Real> * i / 101;
    ring.push_back({std::cos(t), std::sin(t), 1});
  }
  Points(ring);
  std::string first100;
  for (int i = 0; i < 100; ++i) first100 += Name(i);
  const std::string all = first100 + Name(100);
  // The first 100: 99 sides of one step and the closing side over two steps.
  const double perimeter = 99 * 2 * std::sin(kPiD / 101) + 2 * std::sin(2 * kPiD / 101);
  ExpectCases({
      {("[PER](" + first100 + ")").c_str(), kLength, perimeter},
      {("[PER](" + Name(0) + "->" + Name(99) + ")").c_str(), kLength, perimeter},
      {all.c_str(), 17},
      {("[PER](" + all + ")").c_str(), 17},
      {(Name(0) + "->" + Name(100)).c_str(), 17},
      {("[PER](" + Name(0) + Name(1) + "->" + Name(100) + ")").c_str(), 17},
  });
}

class SliceMeasures : public SpaceMeasures {
 protected:
  // The cube halved at z = 1/2 by a section step: its crossings are the last four points.
  void HalvedCube() {
    Cube();
    for (int i = 0; i <= LastPoint(); ++i) engine.tables.selected[i] = 1;
    model.cutting_plane = {0, 0, 1, 0.5L};
    ASSERT_EQ(solid::PlaneSection(engine, model).Run(false, 3, 0), 0);
    std::vector<int> crossings;
    for (int i = 11; i <= LastPoint(); ++i) {
      if (engine.tables.exists[i]) crossings.push_back(i);
    }
    ASSERT_EQ(crossings.size(), 4u);
    section = Name(crossings[0]) + Name(crossings[1]) + Name(crossings[2]);
    vertices = "ABCDEFGH" + section + Name(crossings[3]);
  }
  std::string section;   // the labels of three crossings
  std::string vertices;  // the twelve vertices of the halved cube
};

TEST_F(SliceMeasures, TheSectionAlreadyMadeIsMeasuredAndTheFigureLeftAlone) {
  HalvedCube();
  std::fill(engine.tables.selected.begin(), engine.tables.selected.end(), 0);
  engine.tables.selected[3] = 1;
  kernel::ConstructionRecord& pending = engine.history.BeginStep(448);
  const std::vector<std::uint8_t> selection = engine.tables.selected;
  const int faces = engine.solid.last_face;
  const int points = LastPoint();
  const kernel::PlaneRecord plane = model.cutting_plane;

  ExpectCases({
      {("[SLICE](" + section + "," + vertices + ")").c_str(), kArea, 1},
      {("2*[SLICE](" + section + "," + vertices + ")").c_str(), kArea, 2},
  });
  EXPECT_EQ(engine.history.current, &pending);
  EXPECT_EQ(engine.tables.selected, selection);
  EXPECT_EQ(engine.solid.last_face, faces);
  EXPECT_EQ(LastPoint(), points);
  EXPECT_EQ(model.cutting_plane.a, plane.a);
  EXPECT_EQ(model.cutting_plane.d, plane.d);
}

TEST_F(SliceMeasures, BadCallsAreRefused) {
  HalvedCube();
  std::string sixty;
  for (int i = 0; i < 5; ++i) sixty += vertices;
  const auto call = [](const std::string& plane, const std::string& list) {
    return "[SLICE](" + plane + "," + list + ")";
  };
  const std::string calls[] = {
      call(section, sixty), call(section, sixty + "A"), call("AFG", vertices), call("ABK", vertices),
      call(section, "ABCDEFGZ"), call(section, "ABCDEFG1"), call(section.substr(0, 2) + "Z", vertices),
      call(section, "ABC"), call(section.substr(0, 2), "ABCDE"), "[SLICE]",
  };
  ExpectCases({
      {calls[0].c_str(), kArea, 1},  // sixty entries, repeats and all
      {calls[1].c_str(), 17},
      // A plane through the cube's inside cuts its faces; A, B and K are collinear.
      {calls[2].c_str(), 2},
      {calls[3].c_str(), 129},
      // Operands that name no point.
      {calls[4].c_str(), 2},
      {calls[5].c_str(), 2},
      {calls[6].c_str(), 2},
      // Fewer than four vertices, a misplaced comma, nothing after SLICE.
      {calls[7].c_str(), 1},
      {calls[8].c_str(), 1},
      {calls[9].c_str(), 1},
  });
}

}  // namespace
