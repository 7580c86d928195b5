// Projection onto, reflection in, section by and removal beyond a cutting plane, as steps of the
// history: their points, their descriptions, their failures and their runs again.

#include "solid/plane_cut_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "curved_solid_fixture.h"
#include "solid/model_projection.h"

namespace {

using curved_test::ExpectClose3;
using kernel::Point3;
using kernel::Real;

class PlaneCutExecutors : public curved_test::CurvedSolidExecutors {
 public:
  explicit PlaneCutExecutors(solid::ModelTables& model) : CurvedSolidExecutors(model), model_(model) {}
  int DoSlice440(std::string* out) override { return solid::DoProjectOnPlane(*engine(), model_, out); }
  int DoSlice447(std::string* out) override { return solid::DoReflectInPlane(*engine(), model_, out); }
  int DoSlice448(std::string* out) override { return solid::DoSliceByPlane(*engine(), model_, out); }
  int DoRemoveVertices(std::string* out) override { return solid::DoRemoveSide(*engine(), model_, out); }

 private:
  solid::ModelTables& model_;
};

class PlaneCutTest : public curved_test::CurvedSolidFixture {
 protected:
  PlaneCutTest() { engine.SetExecutors(&cuts); }

  // The unit cube A to H: A to D at z = 0 counter-clockwise from the origin, E to H above them.
  void Cube() {
    Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    for (const auto& vertices : std::vector<std::vector<std::uint16_t>>{
             {0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}) {
      engine::SolidTables& s = engine.solid;
      kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(++s.last_face)];
      kernel::InitFaceListFrom(f, static_cast<int>(vertices.size()), vertices);
      f.visible = 1;
      solid::FacePlane(engine.tables, engine.solid, model, s.last_face);
    }
  }
  // A step of the kind acting on the listed points with the plane of the equation (a, b, c, d
  // ended by commas), the other operands none but those given.
  int PlaneStep(int kind, const std::string& equation, const std::string& list,
                std::vector<std::pair<int, int>> ops, std::string* out = nullptr) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    step.text[0] = equation;
    step.text[2] = list;
    step.operands[38] = 3;
    for (const auto& [k, v] : ops) step.operands[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(v);
    return engine.ExecuteNewStep(out);
  }
  std::size_t Steps() const { return engine.history.steps.size(); }

  PlaneCutExecutors cuts{model};
};

TEST_F(PlaneCutTest, ProjectionOntoAnEquationPlaneMakesTheFeetAndNamesThem) {
  Points({{1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {1, 2, 1}});
  std::string out;
  ASSERT_EQ(PlaneStep(440, "0,0,1,0,", "ABCD", {}, &out), 0);
  ASSERT_EQ(LastPoint(), 7);
  const std::vector<Point3> feet{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}};
  for (int k = 0; k < 4; ++k) ExpectClose3(At(4 + k), feet[static_cast<std::size_t>(k)]);
  const std::string names = Name(4) + Name(5) + Name(6) + Name(7);
  EXPECT_EQ(out.rfind(names + " = project ABCD; plane ", 0), 0u) << out;
  // Run again, the step finds its points where it made them.
  ASSERT_EQ(RunAgain(Steps() - 1), 0);
  EXPECT_EQ(LastPoint(), 7);
  ExpectClose3(At(5), {2, 1, 0});
}

TEST_F(PlaneCutTest, CentralProjectionGoesThroughTheVertexAndRefusesAVertexOnThePlane) {
  Points({{0, 0, 2}, {1, 0, 1}, {5, 5, 2}});
  ASSERT_EQ(PlaneStep(440, "0,0,1,0,", "BC", {{5, 0}}), 0);
  ExpectClose3(At(model.image_index[1]), {2, 0, 0});
  ExpectClose3(At(model.image_index[2]), {0, 0, 2});  // level with V: V itself

  const int last = LastPoint();
  const std::size_t steps = Steps();
  EXPECT_EQ(PlaneStep(440, "0,0,1,2,", "BC", {{5, 0}}), solid::kMsgCoplanarPoints);
  EXPECT_EQ(PlaneStep(440, "0,0,0,2,", "BC", {}), engine::kMsgInconsistentData);
  EXPECT_EQ(LastPoint(), last);  // a failed first run leaves no points behind
  EXPECT_EQ(Steps(), steps);
}

TEST_F(PlaneCutTest, ReflectionMirrorsThePointsInThePlane) {
  Points({{1, 2, 3}});
  std::string out;
  ASSERT_EQ(PlaneStep(447, "0,0,1,0,", "A", {}, &out), 0);
  ASSERT_EQ(LastPoint(), 1);
  ExpectClose3(At(1), {1, 2, -3});
  EXPECT_EQ(out.rfind("reflect A; plane ", 0), 0u) << out;
}

struct RemovalCase {
  const char* plane;
  int reference;
  std::vector<int> removed;
  std::vector<int> hiddenFaces;
};

class PlaneCutRemovalTest : public PlaneCutTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(PlaneCutRemovalTest, RemovalDeletesTheReferenceSideAndKeepsPointsOnThePlane) {
  const RemovalCase& c = GetParam();
  Cube();
  std::string out;
  ASSERT_EQ(PlaneStep(449, c.plane, "ABCDEFGH", {{3, c.reference}}, &out), 0);
  for (int i = 0; i < 8; ++i) {
    const bool removed = std::count(c.removed.begin(), c.removed.end(), i) > 0;
    EXPECT_EQ(engine.tables.exists[i] == 0, removed) << i;
    EXPECT_EQ(engine.tables.label_map[engine.tables.names[i].label] == i, !removed) << i;
  }
  EXPECT_EQ(LastPoint(), 7);  // indices kept
  for (int f = 0; f < 6; ++f) {
    const bool hidden = std::count(c.hiddenFaces.begin(), c.hiddenFaces.end(), f) > 0;
    EXPECT_EQ(engine.solid.faces[static_cast<std::size_t>(f)].visible == 0, hidden) << f;
  }
  EXPECT_EQ(out, "remove vertices from ABCDEFGH on same side of plane as " + Name(c.reference));
}

INSTANTIATE_TEST_SUITE_P(Planes, PlaneCutRemovalTest,
                         ::testing::Values(RemovalCase{"0,0,1,0.5,", 4, {4, 5, 6, 7}, {1, 2, 3, 4, 5}},
                                           // the top face lies on the plane: its points stay, and so does it
                                           RemovalCase{"0,0,1,1,", 0, {0, 1, 2, 3}, {0, 2, 3, 4, 5}}));

TEST_F(PlaneCutTest, RemovalRefusesAReferenceOnThePlaneOrMissing) {
  Cube();
  Points({{0, 0, 0.5}});
  const std::size_t steps = Steps();
  EXPECT_EQ(PlaneStep(449, "0,0,1,0.5,", "ABCDEFGH", {{3, 8}}), solid::kMsgCoplanarPoints);
  EXPECT_EQ(PlaneStep(449, "0,0,1,0.5,", "ABCDEFGH", {}), engine::kMsgCouldNotFind);
  EXPECT_EQ(Steps(), steps);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(engine.tables.exists[i]) << i;
  for (int f = 0; f < 6; ++f) EXPECT_TRUE(engine.solid.faces[static_cast<std::size_t>(f)].visible) << f;
}

TEST_F(PlaneCutTest, SectionRunAgainWithoutACutKeepsTheRecordedPointCount) {
  Cube();
  Points({{-1, -1, 0.5}, {3, -1, 0.5}, {-1, 3, 0.5}});
  kernel::ConstructionRecord& step = engine.history.BeginStep(448);
  step.flag = 1;
  step.operands[0] = 8;
  step.operands[1] = 9;
  step.operands[2] = 10;
  step.text[2] = "ABCDEFGH";
  step.operands[38] = 3;
  ASSERT_EQ(engine.ExecuteNewStep(nullptr), 0);
  const int recorded = LastPoint();
  ASSERT_GT(recorded, 10);
  for (std::size_t k = Steps() - 4; k < Steps() - 1; ++k) engine.history.steps[k].parameters[2] = 5;
  ASSERT_EQ(RunAgain(Steps() - 1), 0);
  EXPECT_EQ(LastPoint(), recorded);
  EXPECT_EQ(engine.solid.faces[2].count, 4);  // nothing cut this time
}

TEST_F(PlaneCutTest, SectionWithoutRoomForItsPointsBuildsNothing) {
  Cube();
  engine.AdjustTables(engine::kLastPointLimit - 2 - LastPoint(), 0, 0);
  const int last = LastPoint();
  const int faces = engine.solid.last_face;
  const std::size_t steps = Steps();
  EXPECT_EQ(PlaneStep(448, "0,0,1,0.5,", "ABCDEFGH", {}), engine::kMsgNoMoreRoom);
  EXPECT_EQ(LastPoint(), last);
  EXPECT_EQ(engine.solid.last_face, faces);
  EXPECT_EQ(Steps(), steps);
}

}  // namespace
