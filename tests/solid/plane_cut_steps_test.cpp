// Projection onto, reflection in, section by and removal beyond a cutting plane, as steps of the
// history: their points, their descriptions, their failures and their runs again.

#include "solid/plane_cut_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "curved_solid_fixture.h"
#include "kernel/surface_frames.h"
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
  int DoSlice441(std::string* out) override { return solid::DoProjectOnPlane(*engine(), model_, out); }
  int DoSlice452(std::string* out) override { return solid::DoReflectInPlane(*engine(), model_, out); }
  int DoSlice450(std::string* out) override { return solid::DoSliceByPlane(*engine(), model_, out); }
  int DoRemoveVertices2(std::string* out) override { return solid::DoRemoveSide(*engine(), model_, out); }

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
  // A step of the kind on the listed points with the plane through operand 0, perpendicular to
  // the line of operands 1 2 (flag 0) or parallel to the lines 1 2 and 3 4 (flag 1).
  int LinePlaneStep(int kind, int flag, const std::string& list, std::vector<std::pair<int, int>> ops,
                    std::string* out = nullptr) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    step.flag = static_cast<std::uint8_t>(flag);
    step.text[2] = list;
    step.operands[38] = 3;
    for (const auto& [k, v] : ops) step.operands[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(v);
    return engine.ExecuteNewStep(out);
  }
  // A sphere record about point centre through point rim, numbered n.
  void Sphere(int centre, int rim, int n) {
    engine::SolidTables& s = engine.solid;
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
    kernel::InitSurfaceRecord(r, kernel::kSurfaceSphere, static_cast<std::int16_t>(centre),
                              static_cast<std::int16_t>(rim), 1, 0, 0, 0, -1, -1);
    kernel::SetCodeHundreds(r, n);
    kernel::UpdateSurfaceFrame(r, engine.tables.xyz);
  }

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
  for (std::size_t k = Steps() - 4; k < Steps() - 1; ++k) engine.history.StepAt(k).parameters[2] = 5;
  ASSERT_EQ(RunAgain(Steps() - 1), 0);
  EXPECT_EQ(LastPoint(), recorded);
  EXPECT_EQ(engine.solid.faces[2].count, 4);  // nothing cut this time
}

TEST_F(PlaneCutTest, SectionWithoutRoomForItsPointsOrFacesBuildsNothing) {
  // The cube's cut needs 12 points and 5 faces: room for fewer points, or for fewer faces.
  for (const bool faces : {false, true}) {
    engine.solid.Clear();
    engine.ReplayThrough(-1, true);
    engine.history.ClearHistory();
    Cube();
    if (faces) {
      engine::SolidTables& s = engine.solid;
      while (s.last_face < engine::kFaceCapacity - 4) {
        s.faces[static_cast<std::size_t>(++s.last_face)] = s.faces[0];
      }
    } else {
      engine.AdjustTables(engine::kLastPointLimit - 2 - LastPoint(), 0, 0);
    }
    const int last = LastPoint();
    const int lastFace = engine.solid.last_face;
    const std::size_t steps = Steps();
    EXPECT_EQ(PlaneStep(448, "0,0,1,0.5,", "ABCDEFGH", {}), engine::kMsgNoMoreRoom) << faces;
    EXPECT_EQ(LastPoint(), last) << faces;
    EXPECT_EQ(engine.solid.last_face, lastFace) << faces;
    EXPECT_EQ(engine.solid.faces[2].count, 4) << faces;
    EXPECT_EQ(Steps(), steps) << faces;
  }
}

// Kinds 441 and 452 take their plane through a point, perpendicular to a line or parallel to two.
struct LinePlaneCase {
  int kind;
  int flag;
  std::vector<std::pair<int, int>> ops;
  Point3 image;
  const char* plane;  // the plane's words after "plane "
};

class PlaneCutLinePlaneTest : public PlaneCutTest, public ::testing::WithParamInterface<LinePlaneCase> {};

TEST_P(PlaneCutLinePlaneTest, TheImageLiesOnOrMirrorsThePlaneThroughThePoint) {
  const LinePlaneCase& c = GetParam();
  // A = (1,2,3) acted on; B the origin, C above it, D and E along x and y.
  Points({{1, 2, 3}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
  std::string out;
  ASSERT_EQ(LinePlaneStep(c.kind, c.flag, "A", c.ops, &out), 0);
  ASSERT_EQ(LastPoint(), 5);
  ExpectClose3(At(5), c.image);
  const std::string verb = c.kind == 441 ? Name(5) + " = project" : "reflect";
  EXPECT_EQ(out, verb + " A; plane " + c.plane) << out;
  ASSERT_EQ(RunAgain(Steps() - 1), 0);
  EXPECT_EQ(LastPoint(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlaneCutLinePlaneTest,
    ::testing::Values(
        LinePlaneCase{441, 0, {{0, 2}, {1, 1}, {2, 2}}, {1, 2, 1}, "through C perp to BC"},
        LinePlaneCase{
            441, 1, {{0, 1}, {1, 1}, {2, 3}, {3, 1}, {4, 4}}, {1, 2, 0}, "through B parallel to BD,BE"},
        LinePlaneCase{452, 0, {{0, 2}, {1, 1}, {2, 2}}, {1, 2, -1}, "through C perp to BC"},
        LinePlaneCase{
            452, 1, {{0, 1}, {1, 1}, {2, 3}, {3, 1}, {4, 4}}, {1, 2, -3}, "through B parallel to BD,BE"}));

TEST_F(PlaneCutTest, ALinePlaneWithoutItsPointsOrWithParallelLinesIsRefused) {
  Points({{1, 2, 3}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {2, 0, 0}});
  const int last = LastPoint();
  // the line's second point missing; a null normal; two parallel directions
  EXPECT_EQ(LinePlaneStep(452, 0, "A", {{0, 1}, {1, 1}}), engine::kMsgCouldNotFind);
  EXPECT_EQ(LinePlaneStep(441, 0, "A", {{0, 1}, {1, 2}, {2, 2}}), 129);
  EXPECT_EQ(LinePlaneStep(441, 1, "A", {{0, 1}, {1, 1}, {2, 3}, {3, 1}, {4, 4}}), 129);
  EXPECT_EQ(LastPoint(), last);
  EXPECT_EQ(Steps(), 5u);
}

TEST_F(PlaneCutTest, ACutByAPerpendicularPlaneThenTheRemovalOfTheTopLeaveTheLowerHalf) {
  Cube();
  Points({{0, 0, 0.5}});  // I, the plane's point on the edge AE
  ASSERT_EQ(LinePlaneStep(450, 0, "ABCDEFGH", {{0, 8}, {1, 0}, {2, 4}}), 0);
  const int afterCut = LastPoint();
  std::vector<int> level;
  for (int i = 9; i <= afterCut; ++i) {
    if (engine.tables.exists[i] && std::fabs(At(i).z - 0.5L) < 1e-12L) level.push_back(i);
  }
  EXPECT_EQ(level.size(), 3u);  // on BF, CG and DH; AE is cut at I itself
  EXPECT_GT(engine.solid.last_face, 5);

  // The top, E's side of the plane through I parallel to AB and AD, goes.
  std::string out;
  ASSERT_EQ(LinePlaneStep(451, 1, "ABCDEFGH", {{0, 8}, {1, 0}, {2, 1}, {3, 0}, {4, 3}, {5, 4}}, &out), 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(engine.tables.exists[i] != 0, i < 4) << i;
  for (const int i : level) EXPECT_TRUE(engine.tables.exists[i]) << i;
  EXPECT_EQ(out, "remove vertices from ABCDEFGH on same side of plane as E");
  // The square of the section closes the lower half and stays.
  const kernel::FaceRecord& cap = engine.solid.faces[static_cast<std::size_t>(engine.solid.last_face)];
  ASSERT_EQ(cap.count, 4);
  EXPECT_TRUE(cap.visible);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(At(cap.vertices[static_cast<std::size_t>(k)]).z, 0.5L) << k;

  // Run again, both keep their points where they were.
  ASSERT_EQ(RunAgain(Steps() - 2), 0);
  EXPECT_EQ(LastPoint(), afterCut);
  ASSERT_EQ(RunAgain(Steps() - 1), 0);
  EXPECT_FALSE(engine.tables.exists[4]);
  EXPECT_EQ(LinePlaneStep(451, 1, "ABCDEFGH", {{0, 8}, {1, 0}, {2, 1}, {3, 0}, {4, 3}, {5, 8}}),
            solid::kMsgCoplanarPoints);
}

// Figures of older files: before version 35 the cut and reflected curves are numbered from the
// counter as the step runs; before 38 a reflection's plane is always its three points.
struct OldFigureCase {
  int version;
  bool numberedFromCounter;
  bool planeByPoints;
};

class PlaneCutOldFigureTest : public PlaneCutTest, public ::testing::WithParamInterface<OldFigureCase> {};

TEST_P(PlaneCutOldFigureTest, ReflectionAndSectionFollowTheFileVersion) {
  const OldFigureCase& c = GetParam();
  Points({{0, 0, 2}, {0, 0, 3}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}});  // a sphere's centre and rim; z = 0
  Sphere(0, 1, 7);
  engine.solid.object_counter = 7;
  engine.fileVersion = c.version;

  // A reflection stored with the flag clear and no equation, its copies numbered from 20.
  kernel::ConstructionRecord& step = engine.history.BeginStep(447);
  step.text[2] = "AB";
  step.operands[0] = 2;
  step.operands[1] = 3;
  step.operands[2] = 4;
  step.operands[38] = 20;
  const int code = engine.ExecuteNewStep(nullptr);
  if (!c.planeByPoints) {
    EXPECT_NE(code, 0);  // the empty equation
    return;
  }
  ASSERT_EQ(code, 0);
  ExpectClose3(At(LastPoint()), {0, 0, -3});
  ASSERT_EQ(LastSurface(), 1);
  EXPECT_EQ(Surface(1).code / 100, c.numberedFromCounter ? 8 : 21);
  EXPECT_EQ(engine.solid.object_counter, c.numberedFromCounter ? 8 : 7);

  // The plane z = 2.5 cuts the first sphere; the circle is numbered after operand 37 or the counter.
  ASSERT_EQ(PlaneStep(448, "0,0,1,2.5", "AB", {{37, 30}}), 0);
  ASSERT_EQ(LastSurface(), 2);
  EXPECT_EQ(Surface(2).code / 100, c.numberedFromCounter ? 9 : 31);
  EXPECT_EQ(engine.solid.object_counter, c.numberedFromCounter ? 9 : 7);
}

INSTANTIATE_TEST_SUITE_P(Versions, PlaneCutOldFigureTest,
                         ::testing::Values(OldFigureCase{34, true, true}, OldFigureCase{37, false, true},
                                           OldFigureCase{38, false, false}));

}  // namespace
