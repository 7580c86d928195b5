// The cutting-plane dialog of the window in space on the unit cube: its three instances, the steps
// each plane form builds, the removal of the discarded side and "undo", and the texts and tables
// that refuse a step with nothing built.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/slice_dialog.h"
#include "support/isolated_folders.h"

namespace {

using solidview::SliceMode;
using solidview::TSliceDlg;

constexpr int kCuttingPlaneCmd = 851;

class PlaneCutDialog : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("cube.kv3", 0);
    ASSERT_TRUE(w);
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  // Presses "do" of the dialog of the mode after setting the texts and check marks (a radio
  // button given as checked is clicked); the messages shown.
  std::vector<std::string> Do(SliceMode mode, const std::map<int, std::string>& texts,
                              const std::map<int, bool>& checks = {}) {
    TSliceDlg* dialog = w->ShowSliceDialog(mode);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
    for (const auto& [id, text] : texts) dialog->SetItemText(id, text);
    for (const auto& [id, checked] : checks) {
      if (id >= solidview::kSliceByVertices && id <= solidview::kSliceByParallels) {
        dialog->PressButton(id);
      } else {
        dialog->CheckItem(id, checked);
      }
    }
    dialog->PressButton(solidview::kSliceDo);
    EXPECT_EQ(w->slicing, 0);
    return script.Messages();
  }
  void Undo(SliceMode mode) { w->ShowSliceDialog(mode)->PressButton(solidview::kSliceUndo); }

  std::size_t Steps() const { return w->history().steps.size(); }
  int LastKind() const { return w->history().steps.back().kind; }
  int LastPoint() const { return w->tables().last_point; }
  bool Exists(int i) const { return w->tables().PointExists(i); }
  const kernel::Point3& At(int i) const { return w->tables().xyz[static_cast<std::size_t>(i)]; }
  // The existing points after the cube's eight.
  std::vector<int> NewPoints() const {
    std::vector<int> found;
    for (int i = 8; i <= LastPoint(); ++i) {
      if (Exists(i)) found.push_back(i);
    }
    return found;
  }

  cube_window::Ptr w;
};

TEST_F(PlaneCutDialog, EachCommandKeepsItsOwnDialogWithItsPresetsAndLabels) {
  EXPECT_TRUE(w->QueryCommand(kCuttingPlaneCmd).enabled);
  ASSERT_TRUE(w->DispatchCommand(kCuttingPlaneCmd));
  TSliceDlg* cut = w->sliceDialog(SliceMode::kCut);
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->IsVisible());
  EXPECT_EQ(cut->GetItemText(solidview::kSliceVertices), "A-D'");
  EXPECT_EQ(cut->GetItemText(solidview::kSlicePlaneVertices), "ABC");
  EXPECT_EQ(cut->GetItemText(solidview::kSliceDiscardVertex), "D'");
  EXPECT_EQ(cut->GetItemText(solidview::kSliceCoefficientA + 3), "4.0");
  EXPECT_TRUE(cut->IsChecked(solidview::kSliceByVertices));
  EXPECT_TRUE(cut->IsItemShown(solidview::kSliceHideDots));

  // Closed and asked for again, it is the same dialog with the texts it was left with.
  cut->SetItemText(solidview::kSlicePlaneVertices, "ABD'");
  cut->PressButton(2);
  EXPECT_FALSE(cut->IsVisible());
  w->DispatchCommand(kCuttingPlaneCmd);
  EXPECT_EQ(w->sliceDialog(SliceMode::kCut), cut);
  EXPECT_TRUE(cut->IsVisible());
  EXPECT_EQ(cut->GetItemText(solidview::kSlicePlaneVertices), "ABD'");

  TSliceDlg* project = w->ShowSliceDialog(SliceMode::kProject);
  TSliceDlg* reflect = w->ShowSliceDialog(SliceMode::kReflect);
  EXPECT_NE(project, cut);
  EXPECT_NE(reflect, project);
  EXPECT_EQ(project->Caption(), "project");
  EXPECT_EQ(project->GetItemText(solidview::kSliceDiscard), "from vertex");
  EXPECT_EQ(project->GetItemText(solidview::kSliceByEquation), "onto the plane ax+by+cz=d");
  EXPECT_FALSE(project->IsItemShown(solidview::kSliceHideLabels));
  EXPECT_EQ(reflect->Caption(), "reflect");
  EXPECT_FALSE(reflect->IsItemShown(solidview::kSliceDiscard));
  EXPECT_FALSE(reflect->IsItemShown(solidview::kSliceDiscardVertex));
  EXPECT_FALSE(reflect->IsItemShown(solidview::kSliceHideDots));
}

// Each mode and plane form builds its kind with the plane's form in the flag byte, from the
// dialog's preset texts; its "undo" takes it back.
struct FormCase {
  SliceMode mode;
  int radio;
  int kind;
  int flag;
};

class PlaneCutDialogForms : public PlaneCutDialog, public ::testing::WithParamInterface<FormCase> {};

TEST_P(PlaneCutDialogForms, TheFormBuildsItsKindAndUndoTakesItBack) {
  const FormCase& c = GetParam();
  const std::size_t steps = Steps();
  const int last = LastPoint();
  EXPECT_TRUE(Do(c.mode, {}, {{c.radio, true}}).empty());
  for (int r = solidview::kSliceByVertices; r <= solidview::kSliceByParallels; ++r) {
    EXPECT_EQ(w->sliceDialog(c.mode)->IsChecked(r), r == c.radio) << r;
  }
  ASSERT_EQ(Steps(), steps + 1);
  const kernel::ConstructionRecord& step = w->history().steps.back();
  EXPECT_EQ(step.kind, c.kind);
  EXPECT_EQ(step.flag, c.flag);
  EXPECT_EQ(step.text[2], "A-D'");
  Undo(c.mode);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastPoint(), last);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PlaneCutDialogForms,
    ::testing::Values(FormCase{SliceMode::kCut, solidview::kSliceByVertices, 448, 1},
                      FormCase{SliceMode::kCut, solidview::kSliceByEquation, 448, 0},
                      FormCase{SliceMode::kCut, solidview::kSliceByPerpendicular, 450, 0},
                      FormCase{SliceMode::kCut, solidview::kSliceByParallels, 450, 1},
                      FormCase{SliceMode::kProject, solidview::kSliceByVertices, 440, 1},
                      FormCase{SliceMode::kProject, solidview::kSliceByEquation, 440, 0},
                      FormCase{SliceMode::kProject, solidview::kSliceByPerpendicular, 441, 0},
                      FormCase{SliceMode::kReflect, solidview::kSliceByEquation, 447, 0},
                      FormCase{SliceMode::kReflect, solidview::kSliceByParallels, 452, 1}));

TEST_F(PlaneCutDialog, ACutWithDiscardKeepsTheFarSideAndUndoTakesBackTheRemovalThenTheCut) {
  const std::size_t steps = Steps();
  // x + y + z = 1.5 crosses six edges; A's side (A, B, D, A') goes.
  EXPECT_TRUE(Do(SliceMode::kCut,
                 {{solidview::kSliceVertices, "a-d'"},
                  {solidview::kSliceCoefficientA, "1"},
                  {solidview::kSliceCoefficientA + 1, "1"},
                  {solidview::kSliceCoefficientA + 2, "1"},
                  {solidview::kSliceCoefficientA + 3, "1.5"},
                  {solidview::kSliceDiscardVertex, "a"}},
                 {{solidview::kSliceByEquation, true},
                  {solidview::kSliceDiscard, true},
                  {solidview::kSliceHideDots, true}})
                  .empty());
  ASSERT_EQ(Steps(), steps + 2);
  const kernel::ConstructionRecord& cut = w->history().steps[steps];
  EXPECT_EQ(cut.kind, 448);
  EXPECT_EQ(cut.text[0], "1,1,1,1.5");
  EXPECT_EQ(cut.text[2], "A-D'");
  EXPECT_EQ(cut.operands[3], 0);   // the discard vertex
  EXPECT_EQ(cut.operands[38], 0);  // "hide new dots"
  EXPECT_EQ(LastKind(), 449);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Exists(i), i == 2 || i >= 5) << i;
  const std::vector<int> section = NewPoints();
  EXPECT_EQ(section.size(), 6u);
  for (const int i : section) EXPECT_NEAR(static_cast<double>(At(i).x + At(i).y + At(i).z), 1.5, 1e-12) << i;
  // The hexagon of the section closes what is left.
  const kernel::FaceRecord& cap = w->solid().faces[static_cast<std::size_t>(w->solid().last_face)];
  EXPECT_EQ(cap.count, 6);
  EXPECT_TRUE(cap.visible);

  Undo(SliceMode::kCut);
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastKind(), 448);
  EXPECT_TRUE(Exists(0));
  EXPECT_EQ(NewPoints().size(), 6u);
  Undo(SliceMode::kCut);
  EXPECT_EQ(Steps(), steps);
  EXPECT_TRUE(NewPoints().empty());
  Undo(SliceMode::kCut);  // nothing of the dialog's kinds left
  EXPECT_EQ(Steps(), steps);
}

TEST_F(PlaneCutDialog, ARemovalThatFailsIsNotKeptAfterItsCut) {
  const std::size_t steps = Steps();
  // The plane x + y + z = 1 passes through B: its side is no side.
  const std::vector<std::string> shown =
      Do(SliceMode::kCut, {{solidview::kSlicePlaneVertices, "BDA'"}, {solidview::kSliceDiscardVertex, "B"}},
         {{solidview::kSliceDiscard, true}});
  EXPECT_EQ(shown, (std::vector<std::string>{"coplanar points"}));
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastKind(), 448);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Exists(i)) << i;
}

// Texts that build nothing: the figure and the history stay as they were.
struct RefusalCase {
  SliceMode mode;
  std::map<int, std::string> texts;
  std::map<int, bool> checks;
  const char* message;
};

class PlaneCutDialogRefusals : public PlaneCutDialog, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PlaneCutDialogRefusals, NothingIsBuilt) {
  const RefusalCase& c = GetParam();
  const std::size_t steps = Steps();
  const int last = LastPoint();
  EXPECT_EQ(Do(c.mode, c.texts, c.checks), (std::vector<std::string>{c.message}));
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastPoint(), last);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Exists(i)) << i;
}

// Coefficients whose joined text has n characters: a and b 30 each, d "0.5", c the rest.
std::map<int, std::string> Coefficients(std::size_t n) {
  const auto padded = [](std::string number, std::size_t length) {
    number.resize(length, '0');
    return number;
  };
  return {{solidview::kSliceCoefficientA, padded("1.", 30)},
          {solidview::kSliceCoefficientA + 1, padded("0.", 30)},
          {solidview::kSliceCoefficientA + 2, padded("0.", n - 66)},
          {solidview::kSliceCoefficientA + 3, "0.5"}};
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlaneCutDialogRefusals,
    ::testing::Values(
        RefusalCase{
            SliceMode::kCut, Coefficients(81), {{solidview::kSliceByEquation, true}}, "at most 76 chars"},
        RefusalCase{
            SliceMode::kReflect, Coefficients(81), {{solidview::kSliceByEquation, true}}, "at most 76 chars"},
        RefusalCase{SliceMode::kCut, {{solidview::kSlicePlaneVertices, "AB"}}, {}, "could not find"},
        RefusalCase{SliceMode::kProject, {{solidview::kSlicePlaneVertices, "ABZ"}}, {}, "could not find"},
        RefusalCase{SliceMode::kCut,
                    {{solidview::kSlicePoint, "A"}, {solidview::kSlicePerpendicularLine, "B"}},
                    {{solidview::kSliceByPerpendicular, true}},
                    "could not find"},
        RefusalCase{SliceMode::kReflect,
                    {{solidview::kSliceFirstParallel, "AC"}, {solidview::kSliceSecondParallel, "Q"}},
                    {{solidview::kSliceByParallels, true}},
                    "could not find"},
        RefusalCase{SliceMode::kCut,
                    {{solidview::kSliceDiscardVertex, "Z"}},
                    {{solidview::kSliceDiscard, true}},
                    "could not find"},
        RefusalCase{SliceMode::kProject,
                    {{solidview::kSliceVertices, "A'B'"}, {solidview::kSliceDiscardVertex, "B'"}},
                    {{solidview::kSliceDiscard, true}},
                    "coincident points"},
        // the plane through A' parallel to A'B and A'D, with A' as the projection vertex
        RefusalCase{SliceMode::kProject,
                    {{solidview::kSliceVertices, "C'"},
                     {solidview::kSlicePoint, "A'"},
                     {solidview::kSliceFirstParallel, "A'B"},
                     {solidview::kSliceSecondParallel, "A'D"},
                     {solidview::kSliceDiscardVertex, "A'"}},
                    {{solidview::kSliceByParallels, true}, {solidview::kSliceDiscard, true}},
                    "coplanar points"}));

TEST_F(PlaneCutDialog, AnEquationOfEightyCharactersCutsThroughItsTwoTexts) {
  EXPECT_TRUE(Do(SliceMode::kCut, Coefficients(80), {{solidview::kSliceByEquation, true}}).empty());
  EXPECT_EQ(LastKind(), 448);
  const std::vector<int> section = NewPoints();
  EXPECT_EQ(section.size(), 4u);  // x = 0.5 crosses the four edges along x
  for (const int i : section) EXPECT_NEAR(static_cast<double>(At(i).x), 0.5, 1e-12) << i;
  // d, which ends the second text with no comma after it, is in the history's line.
  const std::string line = w->stepEngine.StepDescriptions().back();
  EXPECT_EQ(line.substr(0, 17), "slice A-D'; plane") << line;
  EXPECT_EQ(line.substr(line.size() - 7), "z = 0.5") << line;
}

TEST_F(PlaneCutDialog, ProjectionGoesFromTheVertexOnlyWhenItNamesAPoint) {
  // A' and B' onto z = -1: from C (1,1,0), A' lands on (2,2,-1); from a name of no point, below them.
  const std::map<int, std::string> texts{{solidview::kSliceVertices, "A'B'"},
                                         {solidview::kSliceCoefficientA, "0"},
                                         {solidview::kSliceCoefficientA + 1, "0"},
                                         {solidview::kSliceCoefficientA + 2, "1"},
                                         {solidview::kSliceCoefficientA + 3, "-1"}};
  std::map<int, std::string> fromC = texts;
  fromC[solidview::kSliceDiscardVertex] = "C";
  EXPECT_TRUE(
      Do(SliceMode::kProject, fromC, {{solidview::kSliceByEquation, true}, {solidview::kSliceDiscard, true}})
          .empty());
  EXPECT_EQ(w->history().steps.back().operands[5], 2);
  std::vector<int> images = NewPoints();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_NEAR(static_cast<double>(At(images[0]).x), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(At(images[0]).z), -1, 1e-12);

  std::map<int, std::string> fromNowhere = texts;
  fromNowhere[solidview::kSliceDiscardVertex] = "Q";
  EXPECT_TRUE(Do(SliceMode::kProject, fromNowhere).empty());
  EXPECT_EQ(w->history().steps.back().operands[5], kernel::kNoOperand);
  images = NewPoints();
  ASSERT_EQ(images.size(), 4u);
  EXPECT_NEAR(static_cast<double>(At(images[2]).x), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(At(images[2]).z), -1, 1e-12);
}

TEST_F(PlaneCutDialog, TheHideCodeFollowsTheTwoCheckBoxes) {
  TSliceDlg* dialog = w->ShowSliceDialog(SliceMode::kCut);
  const struct {
    bool labels, dots;
    int code;
  } cases[] = {{false, false, -1}, {true, false, 1}, {false, true, 0}, {true, true, 2}};
  for (const auto& c : cases) {
    dialog->CheckItem(solidview::kSliceHideLabels, c.labels);
    dialog->CheckItem(solidview::kSliceHideDots, c.dots);
    EXPECT_EQ(dialog->HideCode(), c.code) << c.labels << c.dots;
  }
}

TEST_F(PlaneCutDialog, ACutAtANearlyFullPointTableBuildsNothing) {
  w->stepEngine.AdjustTables(engine::kLastPointLimit - 2 - LastPoint(), 0, 0);
  const int last = LastPoint();
  const std::size_t steps = Steps();
  EXPECT_EQ(Do(SliceMode::kCut, {{solidview::kSliceDiscardVertex, "A"}},
               {{solidview::kSliceByEquation, true}, {solidview::kSliceDiscard, true}}),
            (std::vector<std::string>{"no more room"}));
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastPoint(), last);
  EXPECT_EQ(w->solid().last_face, 5);
}

}  // namespace

namespace typed_corner_comes_back {

using kernel::Point3;

constexpr int kMenuUndo = 98;
constexpr int kMenuRedo = 94;

// A cube of typed corners beside the origin, A at (3,0,0), with its six faces; a cut by the plane
// BDE discards A. Undo takes back the removal and Redo makes it again, as often as the user likes:
// A keeps where it was typed, and comes back there; Redo leaves every point where the cut left it.
TEST_F(PlaneCutDialog, ATypedCornerTheCutDiscardsComesBackWhereItWasTypedAfterRedo) {
  const std::vector<Point3> corners{{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0},
                                    {3, 0, 1}, {4, 0, 1}, {4, 1, 1}, {3, 1, 1}};
  for (const char* sequence : {"URU", "UURRUU", "URURU"}) {
    SCOPED_TRACE(sequence);
    w.reset();
    shell::ChildWindows().fill(0);
    w.reset(new solidview::TGeom3Win(nullptr, "typed.kv3"));
    w->qelWin.writeSettings = 0;
    w->Create();
    for (const Point3& p : corners) {
      engine::DialogTexts texts{std::to_string(static_cast<int>(p.x)), std::to_string(static_cast<int>(p.y)),
                                std::to_string(static_cast<int>(p.z)), "", ""};
      ASSERT_EQ(w->DoPointFromCoordinates3D(texts, 1), 0);
    }
    for (const std::vector<std::uint16_t>& face : std::vector<std::vector<std::uint16_t>>{
             {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}) {
      ASSERT_EQ(w->NewFaceStep(face, "", 7), 0);
    }
    ASSERT_EQ(w->SliceByVertexPlane("A-H", "BDE", "A", true, 0), 0);
    const engine::FigureTables& t = w->tables();
    ASSERT_FALSE(t.PointExists(0));
    const std::size_t cut = Steps();
    const std::vector<Point3> afterCut(t.xyz.begin(), t.xyz.begin() + t.last_point + 1);
    for (const char c : std::string(sequence)) {
      w->DispatchCommand(c == 'U' ? kMenuUndo : kMenuRedo);
      if (Steps() == cut) {
        ASSERT_EQ(t.last_point + 1, static_cast<int>(afterCut.size()));
        for (int i = 0; i <= t.last_point; ++i) EXPECT_EQ(t.xyz[static_cast<std::size_t>(i)], afterCut[static_cast<std::size_t>(i)]) << i;
      }
    }
    ASSERT_LT(Steps(), cut);
    ASSERT_TRUE(t.PointExists(0));
    EXPECT_EQ(t.xyz[0], corners[0]);
    w->fileMsg.modified = 0;
  }
}

}  // namespace typed_corner_comes_back
