// Dilation, translation, rotation, translation away from a plane, the plane normal and the
// magnified copy in space, as steps of the history: their images, descriptions, refusals, room
// checks and runs again.

#include "solid/transform_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "curved_solid_fixture.h"
#include "kernel/random.h"
#include "kernel/surface_frames.h"
#include "kernel/vector3.h"
#include "solid/model_projection.h"

namespace {

using curved_test::ExpectClose3;
using curved_test::kNoOperand;
using kernel::Point3;
using kernel::Real;

class TransformExecutors : public curved_test::CurvedSolidExecutors {
 public:
  explicit TransformExecutors(solid::ModelTables& model) : CurvedSolidExecutors(model), model_(model) {}
  int DoCopyMagnified(std::string* out) override { return solid::DoCopyMagnified(*engine(), model_, out); }
  int DoPlaneNormal(std::string* out) override { return solid::DoPlaneNormal(*engine(), model_, out); }
  int DoNormalTranslate(std::string* out) override {
    return solid::DoNormalTranslate(*engine(), model_, out);
  }
  int DoDilate(std::string* out) override { return solid::DoDilate(*engine(), model_, out); }
  int DoTranslate3D(std::string* out) override { return solid::DoTranslate3D(*engine(), model_, out); }
  int DoRotate(std::string* out) override { return solid::DoRotate(*engine(), model_, out); }

 private:
  solid::ModelTables& model_;
};

constexpr int kPlaneNormal = 442;
constexpr int kNormalTranslate = 443;
constexpr int kDilate = 444;
constexpr int kTranslate = 445;
constexpr int kRotate = 446;
constexpr int kMagnifiedCopy = 390;
constexpr int kNoMerge = 39;

class TransformStepTest : public curved_test::CurvedSolidFixture {
 protected:
  TransformStepTest() { engine.SetExecutors(&transforms); }

  // The unit cube A to H with its six faces: A to D at z = 0, E to H above them.
  void Cube() {
    Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    for (const auto& vertices : std::vector<std::vector<std::uint16_t>>{
             {0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}) {
      engine::SolidTables& s = engine.solid;
      kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(++s.last_face)];
      kernel::InitFaceListFrom(f, static_cast<int>(vertices.size()), vertices);
      solid::FacePlane(engine.tables, engine.solid, model, s.last_face);
    }
  }
  // A step of the kind; operands are given as {slot, value} (every other one none), texts 1 to 3.
  int Transform(int kind, std::vector<std::pair<int, int>> operands, std::vector<std::string> texts,
                std::string* out = nullptr, int flag = 0) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (const auto& [k, v] : operands)
      step.operands[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(v);
    for (std::size_t k = 0; k < texts.size(); ++k) step.text[k] = texts[k];
    step.flag = static_cast<std::uint8_t>(flag);
    return engine.ExecuteNewStep(out);
  }
  std::size_t Steps() const { return engine.history.steps.size(); }

  TransformExecutors transforms{model};
};

TEST_F(TransformStepTest, DilationScalesAboutTheCentreAndFactorZeroMergesIntoIt) {
  Points({{1, 1, 1}, {2, 1, 1}, {1, 3, 1}});
  std::string out;
  ASSERT_EQ(Transform(kDilate, {{0, 0}}, {"2", "BC"}, &out), 0);
  ASSERT_EQ(LastPoint(), 4);
  ExpectClose3(At(3), {3, 1, 1});
  ExpectClose3(At(4), {1, 5, 1});
  EXPECT_EQ(out, Name(3) + Name(4) + " = dilate BC(2), center A");

  // Every image falls on the centre: merged, no new point; without merging, new points there.
  ASSERT_EQ(Transform(kDilate, {{0, 0}}, {"0", "BC"}), 0);
  EXPECT_EQ(LastPoint(), 4);
  EXPECT_EQ(model.image_index[1], 0);
  EXPECT_EQ(model.image_index[2], 0);
  ASSERT_EQ(Transform(kDilate, {{0, 0}, {kNoMerge, 1}}, {"0", "BC"}), 0);
  ASSERT_EQ(LastPoint(), 6);
  ExpectClose3(At(5), {1, 1, 1});
  ExpectClose3(At(6), {1, 1, 1});
}

TEST_F(TransformStepTest, TranslationByTypedVectorOrByTwoPoints) {
  Points({{0, 0, 0}, {1, 1, 0}, {5, 5, 5}});
  std::string out;
  ASSERT_EQ(Transform(kTranslate, {{2, 1}}, {"2", "C", "1,2,3"}, &out), 0);
  ExpectClose3(At(3), {7, 9, 11});
  EXPECT_EQ(out, Name(3) + " = translate C (2)*[1,2,3]");
  ASSERT_EQ(Transform(kTranslate, {{0, 0}, {1, 1}}, {"3", "C"}, &out), 0);
  ExpectClose3(At(LastPoint()), {8, 8, 5});
  EXPECT_EQ(out, Name(LastPoint()) + " = translate C (3)*AB");
}

struct RefusalCase {
  const char* what;
  int kind;
  std::vector<std::pair<int, int>> operands;
  std::vector<std::string> texts;
  int code;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.what;
}

class TransformRefusalTest : public TransformStepTest, public ::testing::WithParamInterface<RefusalCase> {};

// Points: A, B, C on the x axis, D off it, E on the plane z = 0 of A, B, D, and F above it.
TEST_P(TransformRefusalTest, RefusedBeforeAnyImageWithNothingLeft) {
  const RefusalCase& c = GetParam();
  Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {3, 4, 0}, {0, 0, 1}});
  const int last = LastPoint();
  const std::size_t steps = Steps();
  EXPECT_EQ(Transform(c.kind, c.operands, c.texts), c.code) << c.what;
  EXPECT_EQ(LastPoint(), last) << c.what;
  EXPECT_EQ(Steps(), steps) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TransformRefusalTest,
    ::testing::Values(
        RefusalCase{"vector with one comma", kTranslate, {{2, 1}}, {"1", "F", "1,2"}, 6},
        RefusalCase{"vector field no number", kTranslate, {{2, 1}}, {"1", "F", "1,two,2"}, 1},
        RefusalCase{"missing vector point", kTranslate, {{0, 0}, {1, 99}}, {"1", "F"}, 2},
        RefusalCase{"missing centre", kDilate, {{0, 99}}, {"2", "F"}, 2},
        RefusalCase{"factor no number", kDilate, {{0, 0}}, {"two", "F"}, 1},
        RefusalCase{"coincident axis", kRotate, {{0, 1}, {1, 1}, {2, 1}}, {"90", "F"}, 127},
        RefusalCase{"collinear triangle", kRotate, {{0, 2}, {1, 0}, {2, 1}, {3, 2}}, {"90", "F"}, 129},
        RefusalCase{"coplanar four", kRotate, {{0, 3}, {1, 0}, {2, 1}, {3, 3}, {4, 4}}, {"90", "F"}, 143},
        RefusalCase{
            "coplanar four, to A", kRotate, {{0, 4}, {1, 0}, {2, 1}, {3, 3}, {4, 4}}, {"90", "F"}, 143},
        RefusalCase{"axis word in mode 2", kRotate, {{0, 2}, {1, -30}}, {"90", "F"}, 2},
        RefusalCase{"unknown mode", kRotate, {{0, 5}, {1, 0}, {2, 1}}, {"90", "F"}, 6},
        RefusalCase{
            "normal of collinear plane", kNormalTranslate, {{0, 0}, {1, 1}, {2, 2}}, {"1", "F"}, 129}));

TEST_F(TransformStepTest, RotationAboutTheZAxisNamesItsAxis) {
  Points({{1, 0, 0}});
  std::string out;
  ASSERT_EQ(Transform(kRotate, {{0, 1}, {1, -30}}, {"90", "A"}, &out), 0);
  ExpectClose3(At(1), {0, 1, 0}, 1e-15L);
  EXPECT_EQ(engine.history.steps.back().text[2], "z");
  EXPECT_EQ(out, Name(1) + " = rotate A 90 degrees; axis z");
}

TEST_F(TransformStepTest, RotationAxesThroughCircumcentres) {
  // A, B, C, D on the unit sphere about the origin, I further along C; E in the plane z = 5 of
  // F, G, H, whose circumcentre is (0, 0, 5).
  Points(
      {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 5}, {1, 0, 5}, {0, 1, 5}, {-1, 0, 5}, {0, 2, 0}});
  std::string out;
  // Mode 4: about the x axis, from the sphere's centre to A.
  ASSERT_EQ(Transform(kRotate, {{0, 4}, {1, 0}, {2, 2}, {3, 3}, {4, 1}}, {"90", "I"}, &out), 0);
  ExpectClose3(At(LastPoint()), {0, 0, 2}, 1e-15L);
  EXPECT_EQ(out, Name(LastPoint()) + " = rotate I 90 degrees; axis (circumcenter ACDB)->A");
  // Mode 3 towards the midpoint of A and B, which is the centre itself.
  EXPECT_EQ(Transform(kRotate, {{0, 3}, {1, 0}, {2, 1}, {3, 2}, {4, 3}}, {"90", "C"}), 143);
  // Mode 2: about the normal of QRS through its circumcentre: P stays in its plane and circle.
  ASSERT_EQ(Transform(kRotate, {{0, 2}, {1, 5}, {2, 6}, {3, 7}}, {"90", "E"}, &out), 0);
  const Point3 p = At(LastPoint());
  EXPECT_NEAR(p.z, 5, 1e-15L);
  EXPECT_NEAR(p.x, 0, 1e-15L);
  EXPECT_NEAR(std::fabs(p.y), 2, 1e-15L);
  EXPECT_EQ(out, Name(LastPoint()) + " = rotate E 90 degrees; axis perp to " + Name(5) + Name(6) + Name(7) +
                     " at circumcenter");
}

TEST_F(TransformStepTest, NormalTranslationMovesAlongThePlaneNormal) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}});
  std::string out;
  ASSERT_EQ(Transform(kNormalTranslate, {{0, 0}, {1, 1}, {2, 2}}, {"2", "D"}, &out), 0);
  ExpectClose3(At(4), {5, 5, 7});
  EXPECT_EQ(out, Name(4) + " = translate D 2 away from plane ABC");
  ASSERT_EQ(Transform(kNormalTranslate, {{0, 0}, {1, 1}, {2, 2}}, {"-1", "D"}), 0);
  ExpectClose3(At(5), {5, 5, 4});
}

TEST_F(TransformStepTest, PlaneNormalAddsTheTipAndItsSegment) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
  std::string out;
  ASSERT_EQ(Transform(kPlaneNormal, {{0, 0}, {1, 1}, {2, 2}, {3, 0}}, {"2", "", "ABC"}, &out), 0);
  ASSERT_EQ(LastPoint(), 3);
  ExpectClose3(At(3), {1, 0, 2});
  const kernel::FaceRecord& segment = engine.solid.faces[static_cast<std::size_t>(engine.solid.last_face)];
  EXPECT_EQ(segment.count, 2);
  EXPECT_EQ(segment.vertices[0], 1);
  EXPECT_EQ(segment.vertices[1], 3);
  EXPECT_EQ(out, "B" + Name(3) + " = plane normal(ABC,2)");
  // Mode 1: the vector product BC x BA itself, here of length 2.
  ASSERT_EQ(Transform(kPlaneNormal, {{0, 0}, {1, 1}, {2, 2}, {3, 1}}, {"", "", "ABC"}, &out), 0);
  ExpectClose3(At(4), {1, 0, 2});
  EXPECT_EQ(out, "B" + Name(4) + " = plane normal(ABC)");

  // Run again on a degenerate plane: a point that does not exist keeps the indices of later steps.
  engine.history.LastStep().operands[2] = 1;
  EXPECT_EQ(RunAgain(Steps() - 1), 129);
  EXPECT_EQ(LastPoint(), 4);
  EXPECT_FALSE(engine.tables.exists[4]);
  EXPECT_EQ(engine.solid.last_face, 0);
}

TEST_F(TransformStepTest, FacesAndCurvesFollowTheirPoints) {
  Cube();
  kernel::SurfaceRecord& sphere =
      engine.solid.surfaces[static_cast<std::size_t>(++engine.solid.last_surface)];
  sphere.kind = kernel::kSurfaceSphere;
  sphere.point_count = 2;
  sphere.points = {0, 6, -1, -1};
  sphere.active = 1;
  ASSERT_EQ(Transform(kTranslate, {{2, 1}}, {"1", "ABCDEFGH", "3,0,0"}), 0);
  EXPECT_EQ(LastPoint(), 15);
  EXPECT_EQ(engine.solid.last_face, 11);
  const kernel::FaceRecord& top = engine.solid.faces[7];
  EXPECT_EQ(top.vertices[0], 12);
  EXPECT_EQ(engine.solid.last_surface, 1);
  EXPECT_EQ(Surface(1).points[0], 8);
  EXPECT_EQ(Surface(1).points[1], 14);
}

TEST_F(TransformStepTest, AQuarterTurnOfTheCubeOntoItselfMakesNothingNew) {
  Cube();
  Points({{0.5L, 0.5L, 0}, {0.5L, 0.5L, 1}});
  ASSERT_EQ(Transform(kRotate, {{0, 1}, {1, 8}, {2, 9}}, {"90", "ABCDEFGH"}), 0);
  EXPECT_EQ(LastPoint(), 9);
  EXPECT_EQ(engine.solid.last_face, 5);
  EXPECT_EQ(model.image_index[0], 1);  // A onto B
  // Without merging, a whole new cube in the old one's place.
  ASSERT_EQ(Transform(kRotate, {{0, 1}, {1, 8}, {2, 9}, {kNoMerge, 1}}, {"90", "ABCDEFGH"}), 0);
  EXPECT_EQ(LastPoint(), 17);
  EXPECT_EQ(engine.solid.last_face, 11);
}

TEST_F(TransformStepTest, PreviousImagesAreTheLastTransformationsImages) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_EQ(Transform(kTranslate, {{2, 1}}, {"1", "BC", "0,0,1"}), 0);
  std::string out;
  ASSERT_EQ(Transform(kDilate, {{0, 0}}, {"2", ""}, &out, 1), 0);
  ASSERT_EQ(LastPoint(), 6);
  ExpectClose3(At(5), {2, 0, 2});
  ExpectClose3(At(6), {0, 2, 2});
  EXPECT_EQ(out, Name(5) + Name(6) + " = dilate previous images(2), center A");
  // Repeated: acts on the images of the dilation.
  ASSERT_EQ(Transform(kDilate, {{0, 0}}, {"2", ""}, nullptr, 1), 0);
  ExpectClose3(At(LastPoint()), {0, 4, 4});
}

TEST_F(TransformStepTest, RunAgainEndsWithTheRecordedPointCount) {
  Points({{1, 1, 1}, {2, 1, 1}, {3, 1, 1}});
  ASSERT_EQ(Transform(kDilate, {{0, 0}}, {"2", "BC"}), 0);
  ASSERT_EQ(LastPoint(), 3);  // B's image merged with C, one new point
  // The factor edited to 1: every image merges with its own point this time, yet the step keeps
  // its new point's index.
  engine.history.LastStep().text[0] = "1";
  ASSERT_EQ(RunAgain(Steps() - 1), 0);
  EXPECT_EQ(LastPoint(), 3);
  EXPECT_FALSE(engine.tables.exists[3]);
  // A centre gone: the failure too ends at the recorded count.
  engine.history.LastStep().operands[0] = 99;
  EXPECT_EQ(RunAgain(Steps() - 1), 2);
  EXPECT_EQ(LastPoint(), 3);
}

TEST_F(TransformStepTest, RoomIsCheckedForEveryImageBeforeAnyIsMade) {
  Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  engine.AdjustTables(engine::kLastPointLimit - 1 - LastPoint(), 0, 0);
  const int last = LastPoint();
  const std::size_t steps = Steps();
  EXPECT_EQ(Transform(kTranslate, {{2, 1}}, {"1", "ABC", "0,0,1"}), engine::kMsgNoMoreRoom);
  EXPECT_EQ(LastPoint(), last);
  EXPECT_EQ(Steps(), steps);
  // Images that merge with existing points need no room: A and B onto B and C, C's one new point.
  EXPECT_EQ(Transform(kTranslate, {{2, 1}}, {"1", "ABC", "1,0,0"}), 0);
  EXPECT_EQ(LastPoint(), last + 1);
}

TEST_F(TransformStepTest, FaceRoomCountsOnlyFacesTheImagesDoNotAlreadyCarry) {
  Cube();
  Points({{0.5L, 0.5L, 0}, {0.5L, 0.5L, 1}});
  engine::SolidTables& s = engine.solid;
  const std::array<std::uint16_t, 2> axis{8, 9};
  while (s.last_face < engine::kFaceCapacity - 3) {
    kernel::InitFaceListFrom(s.faces[static_cast<std::size_t>(++s.last_face)], 2, axis);
  }
  // The quarter turn carries the cube onto itself: none of its six faces needs a copy.
  ASSERT_EQ(Transform(kRotate, {{0, 1}, {1, 8}, {2, 9}}, {"90", "ABCDEFGH"}), 0);
  EXPECT_EQ(s.last_face, engine::kFaceCapacity - 3);
  EXPECT_EQ(Transform(kRotate, {{0, 1}, {1, 8}, {2, 9}, {kNoMerge, 1}}, {"90", "ABCDEFGH"}),
            engine::kMsgNoMoreRoom);
  EXPECT_EQ(LastPoint(), 9);
}

TEST_F(TransformStepTest, MagnifiedCopyIsPlacedOnceAndRunAgainDrawsNothing) {
  Cube();
  kernel::SeedRandom(11);
  kernel::ConstructionRecord& step = engine.history.BeginStep(kMagnifiedCopy);
  step.parameters[0] = 2;
  step.text[0] = "2";
  step.text[1] = "ABCDEFGH";
  step.flag = 1;  // turned about a random axis
  step.operands[kNoMerge] = 1;
  std::string out;
  ASSERT_EQ(engine.ExecuteNewStep(&out), 0);
  ASSERT_EQ(LastPoint(), 15);
  EXPECT_EQ(engine.solid.last_face, 11);
  const int tag = engine.tables.attrs[8].tag;
  EXPECT_GE(tag, 1);
  for (int i = 8; i <= 15; ++i) {
    EXPECT_EQ(engine.tables.attrs[i].tag, tag) << i;
    EXPECT_GT(At(i).x, 1) << i;  // beside the cube
  }
  EXPECT_NEAR(kernel::Dist3(At(8), At(14)), 2 * std::sqrt(Real{3}), 1e-15L);  // the diagonal doubled
  EXPECT_EQ(out.rfind(Name(8), 0), 0u) << out;
  EXPECT_NE(out.find(" = copy(ABCDEFGH) magnified 2"), std::string::npos) << out;

  std::vector<Point3> placed;
  for (int i = 8; i <= 15; ++i) placed.push_back(At(i));
  kernel::SeedRandom(5);
  const std::int32_t untouched = kernel::Rand31();
  kernel::SeedRandom(5);
  ASSERT_EQ(RunAgain(Steps() - 1), 0);
  EXPECT_EQ(kernel::Rand31(), untouched);
  EXPECT_EQ(LastPoint(), 15);
  for (int i = 8; i <= 15; ++i) ExpectClose3(At(i), placed[static_cast<std::size_t>(i - 8)], 0);
}

// Figures of files older than version 35 kept no curve numbers in their transformation steps: the
// copies are numbered from the window's counter as the step runs, and the counter moves past them.
struct OldCopyCase {
  const char* what;
  int kind;
  std::vector<std::pair<int, int>> operands;
  std::vector<std::string> texts;
  int version;
};

void PrintTo(const OldCopyCase& c, std::ostream* os) {
  *os << c.what << ", version " << c.version;
}

class TransformOldFigureTest : public TransformStepTest, public ::testing::WithParamInterface<OldCopyCase> {};

TEST_P(TransformOldFigureTest, CopiedCurvesAreNumberedByTheFileVersion) {
  const OldCopyCase& c = GetParam();
  Points({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}});  // a sphere's centre A and rim B; C, D
  engine::SolidTables& s = engine.solid;
  kernel::SurfaceRecord& sphere = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
  kernel::InitSurfaceRecord(sphere, kernel::kSurfaceSphere, 0, 1, 1, 0, 0, 0, -1, -1);
  kernel::SetCodeHundreds(sphere, 7);
  kernel::UpdateSurfaceFrame(sphere, engine.tables.xyz);
  s.object_counter = 7;
  engine.fileVersion = c.version;

  std::vector<std::pair<int, int>> operands = c.operands;
  operands.emplace_back(38, 20);  // as stored: the copies numbered from 20
  ASSERT_EQ(Transform(c.kind, operands, c.texts), 0);
  ASSERT_EQ(LastSurface(), 1);
  const bool fromCounter = c.version < 35;
  EXPECT_EQ(Surface(1).code / 100, fromCounter ? 8 : 21);
  EXPECT_EQ(s.object_counter, fromCounter ? 8 : 7);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, TransformOldFigureTest,
    ::testing::Values(OldCopyCase{"away from plane", kNormalTranslate, {{0, 0}, {1, 2}, {2, 3}}, {"2", "AB"}, 34},
                      OldCopyCase{"dilation", kDilate, {{0, 2}}, {"2", "AB"}, 34},
                      OldCopyCase{"translation", kTranslate, {{2, 1}}, {"1", "AB", "3,0,0"}, 34},
                      OldCopyCase{"rotation", kRotate, {{0, 1}, {1, -30}}, {"90", "AB"}, 34},
                      OldCopyCase{"dilation", kDilate, {{0, 2}}, {"2", "AB"}, 35},
                      OldCopyCase{"rotation", kRotate, {{0, 1}, {1, -30}}, {"90", "AB"}, 35}));

}  // namespace
