// A point moved in space runs again only the steps that depend on it. Whatever is moved, the
// figure must come out as a whole replay makes it: every table, bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "cube_window.h"
#include "engine/step_dependencies.h"
#include "platform/scripted_responder.h"
#include "solidview/command_table.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr std::size_t kRealBits = std::numeric_limits<Real>::digits == 64 ? 10 : sizeof(Real);

bool SameReal(Real a, Real b) {
  return std::memcmp(&a, &b, kRealBits) == 0;
}
bool SamePoint(const Point3& a, const Point3& b) {
  return SameReal(a.x, b.x) && SameReal(a.y, b.y) && SameReal(a.z, b.z);
}
bool SameShort3(const kernel::Short3& a, const kernel::Short3& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c;
}

// What a move may change: the point, face and surface tables, the face planes and where each step
// ended.
struct ReplayedTables {
  int lastPoint = -1;
  std::vector<std::uint8_t> exists;
  std::vector<Point3> xyz;
  std::vector<kernel::Point2> xy;
  std::vector<engine::PointAttrRecord> attrs;
  std::vector<std::uint16_t> labels;
  std::vector<std::int16_t> labelMap;
  std::vector<kernel::FaceRecord> faces;
  std::vector<kernel::PlaneRecord> planes;
  std::vector<kernel::SurfaceRecord> surfaces;
  std::uint16_t objects = 0;
  std::uint16_t counter = 0;
  std::vector<engine::StepEnds> ends;
};

ReplayedTables TakeTables(solidview::TGeom3Win& w) {
  const engine::FigureTables& t = w.tables();
  const auto n = static_cast<std::size_t>(t.last_point + 1);
  ReplayedTables r;
  r.lastPoint = t.last_point;
  r.exists.assign(t.exists.begin(), t.exists.begin() + n);
  r.xyz.assign(t.xyz.begin(), t.xyz.begin() + n);
  r.xy.assign(t.xy.begin(), t.xy.begin() + n);
  r.attrs.assign(t.attrs.begin(), t.attrs.begin() + n);
  for (std::size_t i = 0; i < n; ++i) r.labels.push_back(t.names[i].label);
  r.labelMap = t.label_map;
  const auto faces = w.solid().Faces();
  r.faces.assign(faces.begin(), faces.end());
  r.planes.assign(w.modelTables.face_planes.begin(), w.modelTables.face_planes.begin() + faces.size());
  const auto surfaces = w.solid().Surfaces();
  r.surfaces.assign(surfaces.begin(), surfaces.end());
  r.objects = w.solid().object_counter;
  r.counter = w.stepEngine.figure_counter;
  r.ends = w.stepEngine.ends;
  return r;
}

// The first difference of two takes, named by table and entry; empty when they are the same.
std::string FirstDifference(const ReplayedTables& a, const ReplayedTables& b) {
  std::ostringstream d;
  if (a.lastPoint != b.lastPoint) d << "last point " << a.lastPoint << " vs " << b.lastPoint;
  for (std::size_t i = 0; d.tellp() == 0 && i < a.xyz.size() && i < b.xyz.size(); ++i) {
    const engine::PointAttrRecord &p = a.attrs[i], &q = b.attrs[i];
    if (a.exists[i] != b.exists[i])
      d << "exists of point " << i;
    else if (!SamePoint(a.xyz[i], b.xyz[i]))
      d << "coordinates of point " << i;
    else if (!SameReal(a.xy[i].x, b.xy[i].x) || !SameReal(a.xy[i].y, b.xy[i].y))
      d << "projection of point " << i;
    else if (p.tag != q.tag || p.words != q.words || !SameReal(p.value, q.value))
      d << "attributes of point " << i;
    else if (a.labels[i] != b.labels[i])
      d << "label of point " << i;
  }
  if (d.tellp() == 0 && a.labelMap != b.labelMap) d << "label map";
  if (d.tellp() == 0 && a.faces.size() != b.faces.size()) d << "face count";
  for (std::size_t f = 0; d.tellp() == 0 && f < a.faces.size(); ++f) {
    const kernel::FaceRecord &p = a.faces[f], &q = b.faces[f];
    const kernel::PlaneRecord &e = a.planes[f], &g = b.planes[f];
    if (p.count != q.count || p.visible != q.visible || p.vertices != q.vertices || p.colour != q.colour ||
        !SameShort3(p.style, q.style) || p.transparent != q.transparent) {
      d << "face " << f;
    } else if (!SameReal(e.a, g.a) || !SameReal(e.b, g.b) || !SameReal(e.c, g.c) || !SameReal(e.d, g.d)) {
      d << "plane of face " << f;
    }
  }
  if (d.tellp() == 0 && a.surfaces.size() != b.surfaces.size()) d << "surface count";
  for (std::size_t s = 0; d.tellp() == 0 && s < a.surfaces.size(); ++s) {
    const kernel::SurfaceRecord &p = a.surfaces[s], &q = b.surfaces[s];
    const bool same =
        p.kind == q.kind && p.point_count == q.point_count && p.code == q.code && p.points == q.points &&
        p.construction_data == q.construction_data && p.colour == q.colour &&
        p.transparent == q.transparent && SameShort3(p.style, q.style) && SameReal(p.param0, q.param0) &&
        SameReal(p.param1, q.param1) && SameReal(p.param2, q.param2) && SameReal(p.param3, q.param3) &&
        SamePoint(p.u, q.u) && SamePoint(p.v, q.v) && SamePoint(p.w, q.w) && p.active == q.active &&
        p.sectionMark == q.sectionMark && p.section_points == q.section_points &&
        p.section_point_count == q.section_point_count && p.drawMode == q.drawMode &&
        p.segment_count == q.segment_count;
    if (!same) d << "surface " << s;
  }
  if (d.tellp() == 0 && (a.objects != b.objects || a.counter != b.counter)) d << "counters";
  if (d.tellp() == 0 && a.ends != b.ends) d << "step ends";
  return d.str();
}

class PartialReplay : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    window = cube_window::OpenUnitCube("replay.kv3");
    ASSERT_TRUE(window);
  }
  void TearDown() override {
    window.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  int Step(int kind, std::initializer_list<int> operands, std::initializer_list<std::string> texts = {}) {
    kernel::ConstructionRecord& step = window->history().BeginStep(static_cast<kernel::StepKind>(kind));
    int k = 0;
    for (const int v : operands) step.operands[static_cast<std::size_t>(k++)] = static_cast<std::uint16_t>(v);
    k = 0;
    for (const std::string& text : texts) step.text[static_cast<std::size_t>(k++)] = text;
    return window->RunNewStep();
  }

  cube_window::Ptr window;
};

TEST_F(PartialReplay, RandomSliderMovesLeaveTheTablesAsAWholeReplayMakesThem) {
  solidview::TGeom3Win& w = *window;
  std::mt19937 random(20261212);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // The cube (points 0 to 7), a solid of the library beside it, a typed point.
  ASSERT_EQ(w.BuildLibraryPolyhedron(316, "1", -1, false, -1), 0);
  ASSERT_EQ(w.ImportPointsText("3 -1 2"), 0);
  const int solids = w.tables().last_point;
  // Points on the solids, feet on their lines and planes, spheres through their vertices: each
  // step on the points of one solid and what was built on it, every seventh on both.
  std::array<std::vector<int>, 2> pools;
  for (int i = 0; i < solids; ++i) pools[i < 8 ? 0 : 1].push_back(i);
  for (int s = 0; s < 80; ++s) {
    const int home = pick(2);
    std::vector<int> from = pools[static_cast<std::size_t>(home)];
    if (s % 7 == 6) from.insert(from.end(), pools[1 - home].begin(), pools[1 - home].end());
    const auto any = [&] { return from[static_cast<std::size_t>(pick(static_cast<int>(from.size())))]; };
    const int a = any(), b = any(), c = any(), p = any();
    int made = 0;
    switch (s % 5) {
      case 0:
        made = Step(401, {1, a, b}, {"0.25"});
        break;
      case 1:
        made = Step(401, {2, a, b, c}, {"0.5", "0.125"});
        break;
      case 2:
        made = Step(402, {a, b, p, kernel::kNoOperand});
        break;
      case 3:
        made = Step(403, {a, b, c, p, kernel::kNoOperand});
        break;
      case 4:
        made = Step(361, {a, b, 0});
        break;
    }
    if (made <= 0) pools[static_cast<std::size_t>(home)].push_back(w.tables().last_point);
  }
  // Toggled transparencies of a face of the cube, of the other solid and of a sphere must not
  // toggle again when their solid stays.
  ASSERT_EQ(w.NewOpacityStep(false, 2), 0);
  ASSERT_EQ(w.NewOpacityStep(false, 7), 0);
  ASSERT_EQ(w.NewOpacityStep(true, 1), 0);
  ASSERT_GT(w.tables().last_point, solids + 30);
  ASSERT_GT(w.solid().last_surface, 3);
  w.ReplayConstruction(true);
  // A move of the cube leaves the steps on the other solid alone.
  const std::uint16_t cube[] = {0, 1, 2, 3, 4, 5, 6, 7};
  ASSERT_LT(engine::DragReplayPositions(w.history(), w.stepEngine.ends, cube).size(),
            w.history().steps.size() * 3 / 4);
  for (int move = 0; move < 40; ++move) {
    const engine::FigureTables& t = w.tables();
    int i = pick(t.last_point + 1);
    // Mostly the solids' vertices; now and then a point of no solid, which carries every point.
    if (move % 8 != 7) i = pick(solids + 1);
    if (!t.PointExists(i)) continue;
    const Point3 to =
        t.xyz[static_cast<std::size_t>(i)] +
        Point3{(pick(200) - 100) / Real{64}, (pick(200) - 100) / Real{64}, (pick(200) - 100) / Real{64}};
    ASSERT_EQ(w.MovePointXYZ(i, to), 0);
    const ReplayedTables partial = TakeTables(w);
    w.ReplayConstruction(true);
    const ReplayedTables whole = TakeTables(w);
    ASSERT_EQ(FirstDifference(partial, whole), "") << "move " << move << " of point " << i;
  }
}

TEST_F(PartialReplay, AVertexMoveRunsTheStepsOnItsSolidAndNotTheOthers) {
  solidview::TGeom3Win& w = *window;
  ASSERT_EQ(w.BuildLibraryPolyhedron(316, "1", -1, false, -1), 0);
  const int first = 8;
  ASSERT_EQ(Step(401, {1, 0, 6}, {"0.5"}), 0);                         // on the cube
  ASSERT_EQ(Step(402, {first, first + 1, 2, kernel::kNoOperand}), 0);  // the cube's C to the other solid
  ASSERT_EQ(Step(401, {1, first, first + 1}, {"0.5"}), 0);             // on the other solid only
  const int steps = static_cast<int>(w.history().steps.size());
  const std::uint16_t moved[] = {0, 1, 2, 3, 4, 5, 6, 7};
  const std::vector<int> runs = engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved);
  // The cube's step, the point on it and the foot from its vertex; not the other solid's steps.
  EXPECT_EQ(runs, (std::vector<int>{0, steps - 3, steps - 2}));
}

TEST_F(PartialReplay, HingedPolygonsRunAgainWithTheirEdgeOrTheirReference) {
  solidview::TGeom3Win& w = *window;
  // Two solids beside the cube; a copy of the first one's face hinged on the second one's edge,
  // and a pentagon on that edge.
  ASSERT_EQ(w.BuildLibraryPolyhedron(316, "1", -1, false, -1), 0);
  const int first = 8;
  const int second = w.tables().last_point + 1;
  ASSERT_EQ(w.BuildLibraryPolyhedron(316, "2", -1, false, -1), 0);
  ASSERT_EQ(Step(456, {second, second + 1, second + 2, 1003, 3, -1, -1, -1, -1, -1, -1, first, first + 1, first + 2},
                 {"120"}),
            0);
  ASSERT_EQ(Step(456, {second, second + 1, second + 2, 5, 3}, {"75"}), 0);
  // The cube's step runs at every move; a vertex of the first solid runs the copy, not the pentagon.
  const std::uint16_t firstSolid[] = {static_cast<std::uint16_t>(first)};
  EXPECT_EQ(engine::DragReplayPositions(w.history(), w.stepEngine.ends, firstSolid), (std::vector<int>{0, 1, 3}));
  const std::uint16_t secondSolid[] = {static_cast<std::uint16_t>(second)};
  EXPECT_EQ(engine::DragReplayPositions(w.history(), w.stepEngine.ends, secondSolid),
            (std::vector<int>{0, 2, 3, 4}));
  // Moved, the figure comes out as a whole replay makes it.
  for (const int i : {first + 2, second + 1}) {
    ASSERT_EQ(w.MovePointXYZ(i, w.tables().xyz[static_cast<std::size_t>(i)] + Point3{0.25L, -0.5L, 0.125L}), 0);
    const ReplayedTables partial = TakeTables(w);
    w.ReplayConstruction(true);
    EXPECT_EQ(FirstDifference(partial, TakeTables(w)), "") << i;
  }
}

// Edit > Delete > All faces acts on every face there is: a solid made again by a move gets its faces
// back visible, so the deletion runs again after it, and a face cut later is still one that stands.
TEST_F(PartialReplay, DeletedFacesStayDeletedWhenTheirSolidIsMadeAgain) {
  solidview::TGeom3Win& w = *window;
  ASSERT_TRUE(w.DispatchCommand(solidview::kCmdDeleteAllFaces));
  ASSERT_EQ(w.history().steps.back().kind, 144);
  ASSERT_EQ(w.MovePointXYZ(1, w.tables().xyz[1] + Point3{0.25L, 0, 0}), 0);
  for (const kernel::FaceRecord& f : w.solid().Faces()) EXPECT_EQ(f.visible, 0);
  const ReplayedTables partial = TakeTables(w);
  w.ReplayConstruction(true);
  EXPECT_EQ(FirstDifference(partial, TakeTables(w)), "");
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  EXPECT_GT(w.NewSubdivideFaceStep(0, false), 0);
  EXPECT_EQ(w.tables().last_point, 7);
  EXPECT_TRUE(script.Finished());
}

// A translation of a second solid by a vector of the cube's vertices, a face of that solid cut into
// pieces, and Edit > Delete > All faces after them: a move of the cube runs the translation and the
// cut again, and each must read the second solid's faces as they stood when it ran in a whole
// replay, before the deletion hid them.
TEST_F(PartialReplay, StepsRunAgainReadTheFacesALaterDeletionHid) {
  solidview::TGeom3Win& w = *window;
  ASSERT_EQ(w.BuildLibraryPolyhedron(316, "1", -1, false, -1), 0);
  const int face = w.solid().last_face;
  std::string first, last;
  w.tables().GetPointName(8, first);
  w.tables().GetPointName(w.tables().last_point, last);
  ASSERT_EQ(w.TranslateStep3("1", "AB", first + "-" + last), 0);
  ASSERT_EQ(w.NewSubdivideFaceStep(face, false), 0);
  ASSERT_TRUE(w.DispatchCommand(solidview::kCmdDeleteAllFaces));
  ASSERT_EQ(w.history().steps.back().kind, 144);
  w.ReplayConstruction(true);
  const ReplayedTables made = TakeTables(w);
  ASSERT_EQ(w.MovePointXYZ(1, w.tables().xyz[1] + Point3{0.25L, 0, 0}), 0);
  const ReplayedTables partial = TakeTables(w);
  EXPECT_EQ(partial.faces.size(), made.faces.size());
  EXPECT_EQ(partial.lastPoint, made.lastPoint);
  w.ReplayConstruction(true);
  EXPECT_EQ(FirstDifference(partial, TakeTables(w)), "");
}

}  // namespace
