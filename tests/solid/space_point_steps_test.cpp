// Single points in space made by steps: in the frame of up to four points, on a circle at an
// angle, and from three typed coordinates, with the placeholder a failing step leaves.
#include "solid/space_point_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kernel/vector3.h"
#include "solid/shared_kind_executors.h"
#include "solid_step_fixture.h"

namespace {

using kernel::Point3;
using kernel::Real;

// Gives the engine the text of each word id that these steps put into their descriptions, such as
// "relative to" in "E at 0.25 relative to AB"; any other id yields an empty string.
std::string SpacePointWord(int id) {
  switch (id) {
    case 169:
      return "radius";
    case 179:
      return "at";
    case 199:
      return "degrees";
    case 201:
      return "circle";
    case 202:
      return "on";
    case 210:
      return "perp to";
    case 770:
      return "relative to";
    default:
      return {};
  }
}

// Sends the four executor calls these tests use to the solid functions, each with the engine and
// the same model tables; only PointXYZ also gets onUnitSphere.
class SpacePointExecutors : public solid_test::SolidExecutors {
 public:
  // model_ holds a reference, so the model tables must outlive these executors.
  explicit SpacePointExecutors(solid::ModelTables& model) : SolidExecutors(model), model_(model) {}
  int DoMovablePoint(std::string* out) override { return solid::MovablePoint3D(*engine(), model_, out); }
  int DoPointRelative(std::string* out) override { return solid::PointRelative(*engine(), model_, out); }
  int DoPointOnCircle3D(std::string* out) override { return solid::PointOnCircle3D(*engine(), model_, out); }
  int DoPointXYZ(std::string* out) override { return solid::PointXYZ(*engine(), model_, onUnitSphere, out); }
  // Read on every PointXYZ call, so a test can switch it on before its steps run, as the unit
  // sphere test does.
  bool onUnitSphere = false;

 private:
  solid::ModelTables& model_;
};

class SpacePointSteps : public solid_test::SolidStepFixture {
 protected:
  // The words, the executors and the dimension 3 are set before any test body runs, so every step
  // below builds its texts from SpacePointWord and runs in space.
  SpacePointSteps() {
    engine.LoadWords(&SpacePointWord);
    engine.SetExecutors(&points);
    engine.dimension = 3;
  }

  // Writes each place into the slot just after last_point and then runs a step of kind 121, so
  // that step finds its coordinates already there; an ASSERT_EQ failure here only leaves this
  // helper and not the test.
  void Movable(std::initializer_list<Point3> places) {
    for (const Point3& p : places) {
      engine.tables.xyz[static_cast<std::size_t>(engine.tables.last_point + 1)] = p;
      engine.history.BeginStep(121);
      ASSERT_EQ(engine.ExecuteNewStep(nullptr), 0);
    }
  }

  // Copies the operands into the first slots of a new record and all three texts, then runs it;
  // slots past the vector keep what BeginStep gave them, and each operand is cast to 16 bits, so
  // 0xFFFF is passed as is.
  int Step(kernel::StepKind kind, std::vector<int> operands, std::array<std::string, 3> texts,
           std::string* out = nullptr) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(kind);
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    for (std::size_t k = 0; k < 3; ++k) step.text[k] = texts[k];
    return engine.ExecuteNewStep(out);
  }

  // Absolute tolerance 1e-15 on each coordinate, so results must be exact up to rounding.
  void ExpectAt(int i, const Point3& q) const {
    const Point3& p = engine.tables.xyz[static_cast<std::size_t>(i)];
    EXPECT_NEAR(p.x, q.x, 1e-15L);
    EXPECT_NEAR(p.y, q.y, 1e-15L);
    EXPECT_NEAR(p.z, q.z, 1e-15L);
  }

  // Built from the base fixture's model before the constructor body runs, so SetExecutors receives
  // a fully built object.
  SpacePointExecutors points{model};
};

TEST_F(SpacePointSteps, RelativePointsInFramesOfTwoThreeAndFourPoints) {
  // A, B, C and D take indices 0 to 3, so the first new point is index 4, named E.
  Movable({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  std::string text;
  // One coefficient and the frame A, B: A + 0.25 * (B - A) = (0.5, 0, 0).
  ASSERT_EQ(Step(401, {1, 0, 1}, {"0.25", "", ""}, &text), 0);
  ExpectAt(4, {0.5L, 0, 0});
  EXPECT_EQ(text, "E at 0.25 relative to AB");
  // Three coefficients in the frame A, B, C, D: A + 0.5 * (B - A) + 2 * (C - A) - 3 * (D - A) =
  // (1, 2, -3).
  ASSERT_EQ(Step(401, {3, 0, 1, 2, 3}, {"0.5", "2", "-3"}, &text), 0);
  ExpectAt(5, {1, 2, -3});
  EXPECT_EQ(text, "F at (0.5,2,-3) relative to ABCD");
  // Long texts: the joined texts' comma fields.
  kernel::ConstructionRecord& step = engine.history.BeginStep(401);
  // Clears every operand, so only the slots set below count.
  step.operands = {};
  for (int k = 0; k < 5; ++k)
    step.operands[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(k == 0 ? 2 : k - 1);
  // With operand 8 set, the coefficients come from the comma fields of text 0, and "1,1," gives
  // two ones.
  step.operands[8] = 1;
  step.text[0] = "1,1,";
  ASSERT_EQ(engine.ExecuteNewStep(nullptr), 0);
  // Two coefficients on A, B, C: A + (B - A) + (C - A) = (2, 1, 0), at index 6.
  ExpectAt(6, {2, 1, 0});
  // Errors: a text that is no number, a missing point; the new step is refused and leaves nothing.
  const int last = engine.tables.last_point;
  EXPECT_EQ(Step(401, {1, 0, 1}, {"q q", "", ""}), 1);
  // Point 40 does not exist, so the step stops with kMsgCouldNotFind.
  EXPECT_EQ(Step(401, {2, 0, 1, 40}, {"1", "1", ""}), engine::kMsgCouldNotFind);
  EXPECT_EQ(engine.tables.last_point, last);
}

TEST_F(SpacePointSteps, APointOnACircleTurnsAboutTheAxisAndAFailureKeepsLaterIndices) {
  Movable({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  std::string text;
  // A is the centre and AB the axis (the z axis), and C is turned about it: a quarter turn takes
  // (1, 0, 0) to (0, 1, 0).
  ASSERT_EQ(Step(404, {0xFFFF, 0, 1, 2}, {"90", "", ""}, &text), 0);
  ExpectAt(3, {0, 1, 0});
  EXPECT_EQ(text, "D on circle (radius AC, perp to AB) at 90 degrees");
  ASSERT_EQ(Step(404, {0xFFFF, 0, 1, 2}, {"180", "", ""}), 0);
  ExpectAt(4, {-1, 0, 0});
  // A relative point after them; the axis becomes null: 6 and one placeholder on replay, and
  // the later point stays at its index.
  ASSERT_EQ(Step(401, {1, 0, 2}, {"2", "", ""}), 0);
  // B now lies on A, so the axis has zero length; on replay both circle points become placeholders
  // while point 5 keeps its index and place.
  engine.tables.xyz[1] = engine.tables.xyz[0];
  engine.ReplayConstruction(true);
  EXPECT_EQ(engine.tables.exists[3], 0);
  EXPECT_EQ(engine.tables.exists[4], 0);
  EXPECT_EQ(engine.tables.last_point, 5);
  ExpectAt(5, {2, 0, 0});
  // A new circle step on the zero-length axis is refused with code 6 and adds nothing.
  EXPECT_EQ(Step(404, {0xFFFF, 0, 1, 2}, {"90", "", ""}), 6);
}

TEST_F(SpacePointSteps, AnOldFilesPointOnCircleNeedsItsCircleRecord) {
  Movable({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  // In files older than kCircleNumberFileVersion, operand 0 names a circle record, and with no
  // such record the step cannot find it.
  engine.fileVersion = solid::kCircleNumberFileVersion - 1;
  EXPECT_EQ(Step(404, {0, 0, 1, 2}, {"90", "", ""}), engine::kMsgCouldNotFind);
  kernel::SurfaceRecord& circle = engine.solid.surfaces[0];
  kernel::InitSurfaceRecord(circle, kernel::kSurfaceCircle, 0, 1, 1, 0, 0, 0, 2, -1);
  circle.code = 701;
  engine.solid.last_surface = 0;
  ASSERT_EQ(Step(404, {0, 0, 1, 2}, {"90", "", ""}), 0);
  // Once the step succeeds, operand 0 holds 7, which is the record's code 701 divided by 100.
  EXPECT_EQ(engine.history.current->operands[0], 7);
}

TEST_F(SpacePointSteps, TypedCoordinatesAreComputedOrPlacedOnceAndKeepWhereTheyWereDragged) {
  std::string text;
  // Operand 0xFFFF makes the point computed from its texts: "2*3" evaluates to 6.
  ASSERT_EQ(Step(422, {0xFFFF}, {"1", "2*3", "-1"}, &text), 0);
  ExpectAt(0, {1, 6, -1});
  EXPECT_EQ(text, "A = (1,2*3,-1)");
  // Operand 0 makes a point placed once; its attrs tag is 0.
  ASSERT_EQ(Step(422, {0}, {"4", "5", "6"}), 0);
  ExpectAt(1, {4, 5, 6});
  EXPECT_EQ(engine.tables.attrs[1].tag, 0);
  // Dragged: the placed point stays, the computed one comes back.
  engine.tables.xyz[0] = {9, 9, 9};
  engine.tables.xyz[1] = {7, 7, 7};
  // Replay recomputes point 0 from its texts but keeps point 1 where it was dragged.
  engine.ReplayConstruction(true);
  ExpectAt(0, {1, 6, -1});
  ExpectAt(1, {7, 7, 7});
  // A text that is no number is refused.
  EXPECT_EQ(Step(422, {0xFFFF}, {"1", "q q", "1"}), 1);
  EXPECT_EQ(engine.tables.last_point, 1);
}

TEST_F(SpacePointSteps, OnTheUnitSphereTypedCoordinatesArePushedOutAndTheOriginIsRefused) {
  points.onUnitSphere = true;
  // (0, 3, 4) has length 5 and is scaled onto the unit sphere as (0, 0.6, 0.8); the origin has no
  // direction and is refused with code 6.
  ASSERT_EQ(Step(422, {0xFFFF}, {"0", "3", "4"}), 0);
  ExpectAt(0, {0, 0.6L, 0.8L});
  EXPECT_EQ(Step(422, {0xFFFF}, {"0", "0", "0"}), 6);
}

TEST_F(SpacePointSteps, AFullPointTableGivesNoMoreRoom) {
  // With last_point already at the limit, the step has no slot left and last_point is unchanged.
  engine.tables.last_point = static_cast<std::int16_t>(engine::kLastPointLimit);
  EXPECT_EQ(Step(422, {0xFFFF}, {"1", "2", "3"}), engine::kMsgNoMoreRoom);
  EXPECT_EQ(engine.tables.last_point, engine::kLastPointLimit);
}

}  // namespace
