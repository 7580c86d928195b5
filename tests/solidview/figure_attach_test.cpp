// Edit > Import in space: the tetrahedron of a source window attached onto the top of a cube in
// its target, its point made again from the piece the target keeps, its faces and curved
// elements as steps naming the source's file; the refusals, Import Undo and the figure file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cube_window.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "solidview/face_dlg.h"
#include "solidview/geom3_win.h"
#include "solidview/surface_intersection_dlg.h"

namespace figure_attach_test {

using kernel::Point3;
using platform::ScriptedResponder;

constexpr int kCopyPieceKind = 457;
constexpr int kAddFaceKind = 380;
constexpr int kStoredElementKind = 354;

struct CloseSource {
  void operator()(plane::TMacWin* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};

void ExpectAt(const Point3& p, const Point3& q) {
  EXPECT_NEAR(p.x, q.x, 1e-15L);
  EXPECT_NEAR(p.y, q.y, 1e-15L);
  EXPECT_NEAR(p.z, q.z, 1e-15L);
}

// Target: the unit cube, A to D below, A' to D' on top (points 0 to 7). Source: the corner
// tetrahedron A(0,0,0) B(1,0,0) C(0,1,0) D(0,0,1) from the file "tet.kv3", with a sphere of
// radius 0.5 about D (its new point E above D), filled in 5 with a pen of colour 4, width 2,
// style 1.
class FigureAttach : public cube_window::WindowTest {
 protected:
  void SetUp() override {
    cube_window::WindowTest::SetUp();
    target = cube_window::OpenUnitCube("cube.kv3");
    ASSERT_TRUE(target);
    target->preWin.roles[solid::TGeomPSWin::kNextFaceColourRole] = 9;
    source.reset(target->OpenSourceWindow());
    ASSERT_TRUE(source);
    src = dynamic_cast<solidview::TGeomRWin*>(source.get());
    ASSERT_NE(src, nullptr);
    src->fileMsg.fileName = (folder_ / "tet.kv3").string();
    ASSERT_EQ(src->ImportPointsText("KV3FACES1 2 3\\1 2 4\\2 3 4\\1 3 4\\ 0 0 0 1 0 0 0 1 0 0 0 1"), 0);
    ASSERT_EQ(src->NewSphereStep("D", "0.5", "", true), 0);
    kernel::SurfaceRecord& sphere = src->solid().surfaces[0];
    sphere.colour = 5;
    sphere.style = {4, 2, 1};
    for (int f = 0; f <= src->solid().last_face; ++f) src->solid().faces[static_cast<std::size_t>(f)].colour = 12;
    cubeSteps = static_cast<int>(target->history().steps.size());
  }
  void TearDown() override {
    source.reset();
    target.reset();
    cube_window::WindowTest::TearDown();
  }

  // Edit > Import > Attach with the source's ABC typed onto the target's anchors.
  void Attach(const std::string& onto, ScriptedResponder& script) {
    script.FillAndPress("TWOINPUT", {{211, "ABC"}, {212, onto}}, platform::IDOK);
    ASSERT_TRUE(source->DispatchCommand(plane::kCmdAttach));
  }
  const kernel::ConstructionRecord& Step(int k) const {
    return target->history().steps[static_cast<std::size_t>(cubeSteps + k)];
  }
  int Added() const { return static_cast<int>(target->history().steps.size()) - cubeSteps; }

  cube_window::Ptr target;
  std::unique_ptr<plane::TMacWin, CloseSource> source;
  solidview::TGeomRWin* src = nullptr;
  int cubeSteps = 0;
};

TEST_F(FigureAttach, TheTetrahedronStandsOnTheCubeAndUndoTakesItBackWithItsPiece) {
  target->transform.attributeCopy = 0;
  ScriptedResponder script;
  Attach("A'B'D'", script);
  EXPECT_TRUE(script.Unexpected().empty());

  // A, B, C land on A', B', D'; D and E are new, above A'.
  const engine::FigureTables& t = target->tables();
  ASSERT_EQ(t.last_point, 9);
  ExpectAt(t.xyz[8], {0, 0, 2});
  ExpectAt(t.xyz[9], {0, 0, 2.5L});
  ASSERT_EQ(Added(), 1 + 4 + 1);
  const kernel::ConstructionRecord& copy = Step(0);
  EXPECT_EQ(copy.kind, kCopyPieceKind);
  const std::vector<int> operands(copy.operands.begin(), copy.operands.begin() + 10);
  EXPECT_EQ(operands, (std::vector<int>{0, 1, 2, 4, 5, 7, 4, static_cast<std::uint16_t>(t.attrs[4].tag), 2, 1}));
  EXPECT_EQ(copy.text[0], "tet.kv3");
  // The piece: list 0 empty, list 1 the source's five points, labels only for the new ones.
  const std::vector<engine::ImportedPointList3>& pieces = target->modelTables.point_lists;
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[0].points.empty());
  ASSERT_EQ(pieces[1].points.size(), 5u);
  EXPECT_EQ(static_cast<std::int16_t>(pieces[1].names[0].label), -1);
  EXPECT_EQ(pieces[1].names[3].label, t.names[8].label);

  // Without kept attributes: the target's face colour, fill 1 and a black solid pen.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(Step(k).kind, kAddFaceKind);
    EXPECT_EQ(Step(k).operands[38], 9);
  }
  EXPECT_EQ(target->solid().faces[static_cast<std::size_t>(target->solid().last_face)].colour, 9);
  EXPECT_EQ(Step(5).kind, kStoredElementKind);
  const kernel::SurfaceRecord& sphere = target->solid().surfaces[static_cast<std::size_t>(target->solid().last_surface)];
  EXPECT_EQ(sphere.colour, 1);
  EXPECT_EQ(sphere.style.a, 0);
  EXPECT_EQ(sphere.style.b, 1);
  EXPECT_EQ(sphere.style.c, 0);
  EXPECT_EQ(sphere.points[0], 8);
  // Every face and element step names the source in parentheses.
  const std::vector<std::string> texts = target->stepEngine.StepDescriptions();
  ASSERT_EQ(static_cast<int>(texts.size()), cubeSteps + 6);
  std::string name;
  t.GetPointName(8, name);
  EXPECT_EQ(texts[static_cast<std::size_t>(cubeSteps + 1)], "add face A'B'D' (tet.kv3)");
  EXPECT_EQ(texts[static_cast<std::size_t>(cubeSteps + 2)], "add face A'B'" + name + " (tet.kv3)");
  for (int k = 1; k <= 5; ++k) EXPECT_NE(texts[static_cast<std::size_t>(cubeSteps + k)].find(" (tet.kv3)"), std::string::npos);

  // Import Undo takes the steps and the piece back at once.
  EXPECT_TRUE(source->QueryCommand(plane::kCmdUndoAttach).enabled);
  ASSERT_TRUE(source->DispatchCommand(plane::kCmdUndoAttach));
  EXPECT_EQ(Added(), 0);
  EXPECT_TRUE(pieces.empty());
  EXPECT_EQ(t.last_point, 7);
  EXPECT_EQ(target->solid().last_face, 5);
  EXPECT_EQ(target->solid().last_surface, -1);
  EXPECT_TRUE(target->history().redo.empty());
  EXPECT_FALSE(source->QueryCommand(plane::kCmdUndoAttach).enabled);
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(FigureAttach, KeptAttributesComeAlongAndAReloadedFigureIsTheSame) {
  target->transform.attributeCopy = 1;
  ScriptedResponder script;
  Attach("A'B'D'", script);
  Attach("ADB", script);  // a second piece below the cube, upside down
  EXPECT_TRUE(script.Unexpected().empty());
  ASSERT_EQ(target->modelTables.point_lists.size(), 3u);
  const engine::SolidTables& s = target->solid();
  EXPECT_EQ(s.faces[static_cast<std::size_t>(s.last_face)].colour, 12);
  EXPECT_EQ(s.surfaces[static_cast<std::size_t>(s.last_surface)].colour, 5);
  EXPECT_EQ(s.surfaces[static_cast<std::size_t>(s.last_surface)].style.b, 2);
  ExpectAt(target->tables().xyz[static_cast<std::size_t>(target->tables().last_point - 1)], {0, 0, -1});

  const std::string path = (folder_ / "joined.kv3").string();
  target->fileMsg.fileName = path;
  target->fileMsg.named = 1;
  ASSERT_TRUE(target->Save());
  cube_window::Ptr opened = cube_window::OpenUnitCube("other.kv3");
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  const engine::FigureTables& a = target->tables();
  const engine::FigureTables& b = opened->tables();
  ASSERT_EQ(b.last_point, a.last_point);
  for (int i = 0; i <= a.last_point; ++i) {
    ExpectAt(b.xyz[static_cast<std::size_t>(i)], a.xyz[static_cast<std::size_t>(i)]);
    EXPECT_EQ(b.names[static_cast<std::size_t>(i)].label, a.names[static_cast<std::size_t>(i)].label) << i;
  }
  ASSERT_EQ(opened->solid().last_face, s.last_face);
  ASSERT_EQ(opened->solid().last_surface, s.last_surface);
  ASSERT_EQ(opened->modelTables.point_lists.size(), 3u);
  EXPECT_EQ(opened->stepEngine.StepDescriptions(), target->stepEngine.StepDescriptions());
}

// The element editor takes a step out from before the attachment (a sphere's transparency): Import
// Undo still knows the attachment's steps, takes them back when they end the history, and refuses
// when a step of the user's own follows them.
TEST_F(FigureAttach, ImportUndoKnowsItsStepsAfterTheElementEditorTookOneOutBeforeThem) {
  struct Sequence {
    const char* name;
    bool colourAfter;  // Other > Colors > All faces after the step was taken out
    int result;
    int steps;  // the target's steps after Import Undo, beside those before the attachment
  };
  const Sequence sequences[] = {
      {"taken out", false, 0, -1},
      {"taken out, a colour", true, plane::TMacWin::kMsgCannotUndoThis, -1 + 6 + 1},
  };
  ASSERT_EQ(target->NewSphereStep("A", "1", "", true), 0);
  ASSERT_EQ(target->NewOpacityStep(true, 0), 0);
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    const int before = static_cast<int>(target->history().steps.size());
    ScriptedResponder script;
    Attach("A'B'D'", script);
    ASSERT_EQ(static_cast<int>(target->history().steps.size()), before + 6);
    ASSERT_TRUE(target->RemoveSurfaceTransparency(0));
    if (sequence.colourAfter) target->CmAllFacesColor();
    EXPECT_EQ(source->UndoAttach(), sequence.result);
    EXPECT_EQ(static_cast<int>(target->history().steps.size()), before + sequence.steps);
    EXPECT_TRUE(script.Unexpected().empty());
    // The next sequence starts from the sphere made transparent again, without the colour step.
    if (sequence.colourAfter) break;
    ASSERT_EQ(target->NewOpacityStep(true, 0), 0);
  }
}

// Import Undo takes the attachment's steps back for good with what they owned, as Undo takes a
// step: the undo marks and side effects kept for them (the side effect given back), and the
// entries of the points they made, blank again as in the cube that never had them.
TEST_F(FigureAttach, ImportUndoTakesWhatItsStepsOwnedWithThem) {
  cube_window::Ptr plain = cube_window::OpenUnitCube("plain.kv3");
  engine::StepHistory& h = target->history();
  const std::size_t marks = h.marks.size();
  target->transform.attributeCopy = 1;
  ScriptedResponder script;
  Attach("A'B'D'", script);
  ASSERT_EQ(target->tables().last_point, 9);
  int givenBack = 0;
  h.PushUndoMark(1);
  h.AddSideEffect({[&givenBack] { ++givenBack; }, [] {}});
  const std::uint32_t last = h.steps.back().id;

  ASSERT_EQ(source->UndoAttach(), 0);
  EXPECT_EQ(Added(), 0);
  EXPECT_EQ(h.marks.size(), marks);
  EXPECT_EQ(h.side_effects().count(last), 0u);
  EXPECT_EQ(givenBack, 1);
  EXPECT_TRUE(h.redo.empty());
  const auto entry = [](const engine::FigureTables& t, std::size_t i) {
    kernel::ByteWriter bytes;
    engine::WritePointNameRecord(bytes, t.names[i]);
    engine::WritePointAttrRecord(bytes, t.attrs[i]);
    bytes.Point(t.xyz[i]);
    return bytes.Take();
  };
  for (std::size_t i = 8; i <= 9; ++i) EXPECT_EQ(entry(target->tables(), i), entry(plain->tables(), i)) << i;
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(FigureAttach, AnAttachThatCannotBeMadeChangesNothing) {
  const auto unchanged = [&] {
    EXPECT_EQ(Added(), 0);
    EXPECT_EQ(target->tables().last_point, 7);
    EXPECT_TRUE(target->modelTables.point_lists.empty());
  };
  // A'B'C' is no triangle like ABC: the similarity refuses it (6, shown).
  {
    ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, "ABC"}, {212, "A'B'C'"}}, platform::IDOK).AnswerMessage(platform::IDOK);
    ASSERT_TRUE(source->DispatchCommand(plane::kCmdAttach));
    EXPECT_TRUE(script.Unexpected().empty());
    ASSERT_EQ(script.Messages().size(), 1u);
    unchanged();
  }
  // Cancelled anchors.
  {
    ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {}, platform::IDCANCEL);
    EXPECT_EQ(source->AttachImport(false), 0);
    unchanged();
  }
  // A target with 25 pieces, or without room for the source's points: 4 before anything is asked.
  ScriptedResponder script;
  target->modelTables.point_lists.resize(26);
  EXPECT_EQ(source->AttachImport(false), engine::kMsgNoMoreRoom);
  target->modelTables.point_lists.resize(25);
  target->AdjustTables(engine::kLastPointLimit - src->tables().last_point - 7);
  EXPECT_EQ(source->AttachImport(false), engine::kMsgNoMoreRoom);
  EXPECT_TRUE(script.Unexpected().empty());
}

// The target's lists of faces and of curved elements to intersect follow the attachment and
// Import Undo, each filled once per command, when the whole figure is in (or out) and not for
// every step it brings; the face list whether it is open or was opened and closed.
TEST_F(FigureAttach, TheTargetsListsFollowTheAttachmentOncePerCommand) {
  solidview::TFaceDlg* faces = target->CmLinearElements();
  solidview::TSurfIntDlg* meets = target->ShowSurfaceIntersectionDialog();
  ASSERT_NE(faces, nullptr);
  ASSERT_NE(meets, nullptr);
  const int faceRows = faces->ListCount(solidview::kFaceDlgList);
  ASSERT_EQ(meets->ListCount(solidview::kInterList), 0);
  for (const bool closed : {false, true}) {
    if (closed) faces->PressButton(2);
    const int faceFills = faces->fills();
    const int meetFills = meets->listFills();
    ScriptedResponder script;
    Attach("A'B'D'", script);
    ASSERT_EQ(Added(), 1 + 4 + 1);
    EXPECT_EQ(faces->ListCount(solidview::kFaceDlgList), faceRows + 4) << closed;
    EXPECT_EQ(meets->ListCount(solidview::kInterList), 1) << closed;
    EXPECT_EQ(faces->fills(), faceFills + 1) << closed;
    EXPECT_EQ(meets->listFills(), meetFills + 1) << closed;
    ASSERT_EQ(source->UndoAttach(), 0);
    EXPECT_EQ(faces->ListCount(solidview::kFaceDlgList), faceRows) << closed;
    EXPECT_EQ(meets->ListCount(solidview::kInterList), 0) << closed;
    EXPECT_EQ(faces->fills(), faceFills + 2) << closed;
    EXPECT_EQ(meets->listFills(), meetFills + 2) << closed;
  }
}

}  // namespace figure_attach_test
