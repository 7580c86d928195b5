// Linear > Segment or face in space, the faces of a table-text line, the tabled vertices, and the
// steps the element editors, the sphere dialog and the colour commands build.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/windows/markings.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "cube_window.h"
#include "support/isolated_folders.h"

namespace face_lists_window_test {

using ListWindow = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

constexpr int kTransparentFacesAll = 616;
constexpr int kAllFacesColour = 617;
constexpr int kNextFaceColour = 9;

class FaceLists : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("lists.kv3");
    w->preWin.roles[solid::TGeomPSWin::kNextFaceColourRole] = kNextFaceColour;
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  int LastFace() const { return w->solid().last_face; }
  std::size_t Steps() const { return w->history().steps.size(); }
  const kernel::FaceRecord& Face(int f) const { return w->solid().faces[static_cast<std::size_t>(f)]; }
  std::vector<int> Vertices(int f) const {
    const kernel::FaceRecord& face = Face(f);
    return {face.vertices.begin(), face.vertices.begin() + face.count};
  }
  // The typed list run as the command runs it; the messages shown.
  std::vector<std::string> Typed(const std::string& text) {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    w->TypedLinearElements(text);
    return script.Messages();
  }
  // A kind-389 step of the line text; its result.
  int TableLine(const std::string& line) {
    kernel::ConstructionRecord& step = w->history().BeginStep(static_cast<kernel::StepKind>(389));
    step.text[0] = line;
    step.text[1] = "faces";
    return w->stepEngine.ExecuteNewStep(nullptr);
  }
  engine::MarkingFields Marking(std::size_t i) const { return engine::FieldsOfMarking(w->markings.at(i)); }

  std::unique_ptr<solidview::TGeom3Win, cube_window::Closing> w;
};

TEST_F(FaceLists, TypedItemsBecomeFacesAndSegmentsWithTheirMarkings) {
  EXPECT_TRUE(Typed("ab@3 AC#12> BCD'").empty());
  ASSERT_EQ(LastFace(), 8);
  EXPECT_EQ(Steps(), 4u);
  EXPECT_EQ(Vertices(6), (std::vector<int>{0, 1}));
  EXPECT_EQ(Face(6).colour, kNextFaceColour);
  EXPECT_EQ(Vertices(7), (std::vector<int>{0, 2}));
  EXPECT_EQ(Face(7).colour, 12);
  EXPECT_EQ(Vertices(8), (std::vector<int>{1, 2, 7}));
  EXPECT_EQ(w->history().steps.back().text[0], "BCD'");
  // The newest marking first; the face none.
  ASSERT_EQ(w->markings.size(), 2u);
  EXPECT_EQ(Marking(0).type, 5);
  EXPECT_EQ(Marking(0).value, 1201);
  EXPECT_EQ(Marking(0).a, 0);
  EXPECT_EQ(Marking(0).b, 2);
  EXPECT_EQ(Marking(1).type, 7);
  EXPECT_EQ(Marking(1).value, 3);

  // A plain segment is not marked; a one-point item ends the list and keeps what came before.
  EXPECT_TRUE(Typed("AB A CD").empty());
  EXPECT_EQ(LastFace(), 9);
  EXPECT_EQ(w->markings.size(), 2u);
  // A bad option ends the list silently.
  EXPECT_TRUE(Typed("BD AD@0 CD").empty());
  EXPECT_EQ(LastFace(), 10);
  EXPECT_EQ(Vertices(10), (std::vector<int>{1, 3}));
}

TEST_F(FaceLists, AListThatMakesNothingIsInconsistentAndAFullFaceTableStopsIt) {
  EXPECT_EQ(Typed("A"), (std::vector<std::string>{"inconsistent data"}));
  EXPECT_EQ(Typed("AX"), (std::vector<std::string>{"inconsistent data"}));
  EXPECT_EQ(Steps(), 1u);
  w->solid().last_face = 1499;
  EXPECT_EQ(Typed("AC BD A'C'"), (std::vector<std::string>{"no more room"}));
  EXPECT_EQ(LastFace(), 1500);
  EXPECT_EQ(Steps(), 2u);
}

TEST_F(FaceLists, ATableLineGivesItsFacesAsOneStep) {
  w->tableText = "1 2 #7 3\\ 5 6 7 8\\\r\nABC#4 D'C'\r\n1 2 #0\\\r\n1 2 3";
  EXPECT_TRUE(Typed("\\2").empty());
  ASSERT_EQ(LastFace(), 7);
  EXPECT_EQ(Vertices(6), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Face(6).colour, 4);
  EXPECT_EQ(Vertices(7), (std::vector<int>{7, 6}));
  EXPECT_EQ(Face(7).colour, kNextFaceColour);
  EXPECT_EQ(w->history().steps.back().text[1], "faces (table[2])");

  // Line 1 by an expression, its second face on the top; line 3 the segment in colour 0.
  EXPECT_EQ(TableLine("1/2+0.6"), 0);
  EXPECT_EQ(Vertices(8), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Face(8).colour, 7);
  EXPECT_EQ(Vertices(9), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(TableLine("3"), 0);
  EXPECT_EQ(Vertices(10), (std::vector<int>{0, 1}));
  EXPECT_EQ(Face(10).colour, 0);

  // The faces follow the table text when the figure is replayed: lines 2 and 3 are gone.
  w->tableText = "1 2 3 4\\1 5\\ \r\n";
  w->RecomputeAndRepaint();
  EXPECT_EQ(LastFace(), 7);
  EXPECT_EQ(Vertices(6), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Vertices(7), (std::vector<int>{0, 4}));
}

TEST_F(FaceLists, ATableLineThatCannotBeReadAddsNothing) {
  std::string twentyFive;
  for (int v = 1; v <= 25; ++v) twentyFive += std::to_string(v) + " ";
  w->tableText = "1 2 3\\" + twentyFive + "\\\r\n1 2 9\\ 1 2 3\\\r\nA\r\n1 2\\";
  const int before = LastFace();
  for (const auto& [line, code] : std::vector<std::pair<std::string, int>>{
           {"1", 4}, {"2", 2}, {"0.4", 2}, {"0.5", 2}, {"-3", 2}, {"x+", 2}, {"4", 2}, {"9", 2}}) {
    EXPECT_EQ(TableLine(line), code) << line;
    EXPECT_EQ(LastFace(), before) << line;
  }
  // Line 3 passes the length test (the rest of the text counts) but names one point.
  EXPECT_EQ(TableLine("3"), 6);
  w->tableText.clear();
  EXPECT_EQ(TableLine("1"), 2);
  // Without a table text "\1" is a list of labels.
  EXPECT_EQ(Typed("\\1"), (std::vector<std::string>{"inconsistent data"}));
  // A full face table drops the faces beyond it.
  w->tableText = "1 2 3\\2 3 4\\3 4 5\\";
  w->solid().last_face = 1499;
  EXPECT_EQ(TableLine("1"), 0);
  EXPECT_EQ(LastFace(), 1500);
}

TEST_F(FaceLists, TabledVerticesExistUnderTheirLabelsInOneUnit) {
  engine::FigureTables& t = w->tables();
  // Two points typed into the tables without existing yet.
  t.last_point = 9;
  for (int i = 8; i <= 9; ++i) {
    t.exists[static_cast<std::size_t>(i)] = 0;
    t.names[static_cast<std::size_t>(i)].label = static_cast<std::uint16_t>(100 + i);
    t.attrs[static_cast<std::size_t>(i)].tag = 0;
  }
  kernel::ConstructionRecord& step = w->history().BeginStep(static_cast<kernel::StepKind>(423));
  step.operands[0] = 9;
  std::string out;
  ASSERT_EQ(w->stepEngine.ExecuteNewStep(&out), 0);
  EXPECT_EQ(out, "10 vertices tabled (noname)");
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(t.exists[static_cast<std::size_t>(i)], 1) << i;
    EXPECT_EQ(t.attrs[static_cast<std::size_t>(i)].tag, 1) << i;
  }
  EXPECT_EQ(t.label_map[109], 9);
  EXPECT_EQ(w->stepEngine.figure_counter, 1);

  kernel::ConstructionRecord& far = w->history().BeginStep(static_cast<kernel::StepKind>(423));
  far.operands[0] = 7878;
  EXPECT_EQ(w->stepEngine.ExecuteNewStep(nullptr), 6);
  EXPECT_EQ(t.last_point, 9);

  // -1 tables no point at all.
  kernel::ConstructionRecord& none = w->history().BeginStep(static_cast<kernel::StepKind>(423));
  none.operands[0] = 0xFFFF;
  EXPECT_EQ(w->stepEngine.ExecuteNewStep(nullptr), 0);
  EXPECT_EQ(t.last_point, -1);
}

TEST_F(FaceLists, TheSphereBuilderStoresItsModeAndChecksTheRoom) {
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  ASSERT_EQ(w->NewSphereStep("A", "2", "", true), 0);
  const kernel::ConstructionRecord& byRadius = w->history().steps.back();
  EXPECT_EQ(byRadius.operands[1], 0xFFFF);
  EXPECT_EQ(byRadius.operands[2], 1);
  EXPECT_EQ(w->tables().last_point, 8);
  // A north pole that does not exist: by radius.
  ASSERT_EQ(w->NewSphereStep("B", "1", "Q", false), 0);
  EXPECT_EQ(w->history().steps.back().operands[2], 1);
  ASSERT_EQ(w->NewSphereStep("B", "", "C", false), 0);
  EXPECT_EQ(w->history().steps.back().operands[1], 2);
  EXPECT_EQ(w->history().steps.back().operands[2], 0);

  const std::size_t steps = Steps();
  const std::uint16_t serial = w->solid().object_counter;
  EXPECT_EQ(w->NewSphereStep("Q", "1", "", true), 2);
  EXPECT_EQ(w->NewSphereStep("A", "-1", "", true), 14);
  EXPECT_EQ(w->solid().object_counter, serial);
  EXPECT_EQ(w->tables().last_point, 9);
  // 300 curved elements take one more; 301 none. A full point table refuses a sphere by radius.
  w->solid().last_surface = 299;
  EXPECT_EQ(w->NewSphereStep("A", "1", "", true), 0);
  EXPECT_EQ(w->NewSphereStep("A", "1", "", true), 4);
  EXPECT_EQ(w->NewSphereStep("Q", "1", "", true), 2);
  w->solid().last_surface = 5;
  w->tables().last_point = 7877;
  EXPECT_EQ(w->NewSphereStep("A", "1", "", true), 4);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"could not find", "positive value?", "no more room",
                                                         "could not find", "no more room"}));
}

TEST_F(FaceLists, TheEditorStepsAndColourCommandsAreUndoneAsSteps) {
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  EXPECT_FALSE(w->NewDeleteSurfaceStep(-1));
  EXPECT_EQ(Steps(), 1u);

  ASSERT_EQ(w->NewFaceStep(std::vector<std::uint16_t>{0, 2, 6}, "ACC'", 12), 0);
  EXPECT_EQ(Face(6).colour, 12);
  std::vector<int> colours;
  for (int f = 0; f <= LastFace(); ++f) colours.push_back(Face(f).colour);
  EXPECT_TRUE(w->DispatchCommand(kAllFacesColour));
  EXPECT_EQ(Face(3).colour, kNextFaceColour);
  EXPECT_TRUE(w->DispatchCommand(kTransparentFacesAll));
  EXPECT_EQ(Face(3).transparent, 1);
  EXPECT_EQ(w->NewOpacityStep(false, 3), 0);
  EXPECT_EQ(Face(3).transparent, 0);
  EXPECT_EQ(Steps(), 5u);
  w->UndoRedo(0, true);
  w->UndoRedo(0, true);
  w->UndoRedo(0, true);
  for (int f = 0; f <= LastFace(); ++f) EXPECT_EQ(Face(f).colour, colours[static_cast<std::size_t>(f)]) << f;

  ASSERT_EQ(w->NewSphereStep("A", "1", "", true), 0);
  EXPECT_EQ(w->NewOpacityStep(true, 0), 0);
  EXPECT_EQ(w->solid().surfaces[0].transparent, 1);
  EXPECT_TRUE(w->NewDeleteSurfaceStep(0));
  EXPECT_EQ(w->solid().surfaces[0].active, 0);
  const int faces = LastFace();
  EXPECT_EQ(w->NewSubdivideFaceStep(0, true), 0);
  EXPECT_EQ(Face(0).visible, 0);
  EXPECT_EQ(LastFace(), faces + 4);
  EXPECT_TRUE(script.Messages().empty());
}

}  // namespace face_lists_window_test
