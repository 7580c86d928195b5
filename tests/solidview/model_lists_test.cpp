// Other > Lists of the window in space: the faces and the curves and surfaces in their text
// windows, and Remove extra steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "shell/pre_text_win.h"
#include "solidview/command_table.h"

namespace model_lists_test {

using ListKind = engine::TGeom10Win::ListKind;

class ModelLists : public cube_window::WindowTest {
 protected:
  static cube_window::Ptr Cube() { return cube_window::OpenUnitCube("lists.kv3"); }
  static std::vector<std::string> ListLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
  // Transf > Rotate: the points, the angle and the axis word, with the axis-word choice.
  static void Rotate(solidview::TGeom3Win& w, const std::string& points, const std::string& angle,
                     const std::string& axis) {
    platform::ScriptedResponder script;
    script.OnDialog("ROT3D", [&](platform::Dialog& d) {
      d.SetItemText(211, points);
      d.SetItemText(212, angle);
      d.SetItemText(213, axis);
      d.PressButton(251);
      d.PressButton(platform::IDOK);
    });
    ASSERT_TRUE(w.DispatchCommand(kRotateCmd));
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_TRUE(script.Unexpected().empty());
  }
  static constexpr int kRotateCmd = 752;
  // The faces' colours and opacities, as one text.
  static std::string FaceLooks(solidview::TGeom3Win& w) {
    std::string looks;
    for (const kernel::FaceRecord& f : w.solid().Faces())
      looks += std::to_string(f.colour) + (f.transparent != 0 ? "t " : "o ");
    return looks;
  }
};

TEST_F(ModelLists, FacesAndSurfacesShowInTheirWindowsAnEmptyTableNothing) {
  cube_window::Ptr w = Cube();
  // Offered only with curved elements; reached all the same, it shows nothing.
  EXPECT_FALSE(w->DispatchCommand(solidview::kCmdSurfaceList));
  w->CmListSurfaces();
  shell::TTextWin* surfaces = w->ListWindow(ListKind::kSurfaces);
  EXPECT_FALSE(surfaces->IsVisible());
  EXPECT_TRUE(surfaces->preText.text.empty());

  ASSERT_TRUE(w->DispatchCommand(solidview::kCmdFaceList));
  shell::TTextWin* faces = w->ListWindow(ListKind::kFaces);
  EXPECT_TRUE(faces->IsVisible());
  EXPECT_EQ(faces->Caption(), "6 faces [lists.kv3]");
  EXPECT_EQ(faces->fileMsg.fileName, "faces.txt");
  EXPECT_FALSE(faces->IsModified());
  const std::vector<std::string> lines = ListLines(faces->preText.text);
  ASSERT_EQ(lines.size(), 6u);
  for (const std::string& line : lines) EXPECT_EQ(line.substr(0, 4), "(4) ") << line;
  std::string first;
  for (int k = 0; k < 4; ++k) w->AppendPointName(first, w->solid().faces[0].vertices[static_cast<std::size_t>(k)]);
  EXPECT_EQ(lines[0], "(4) " + first);

  ASSERT_EQ(w->NewSphereStep("A", "1", "", true), 0);
  ASSERT_TRUE(w->DispatchCommand(solidview::kCmdSurfaceList));
  EXPECT_TRUE(surfaces->IsVisible());
  EXPECT_EQ(surfaces->Caption(), "1 curves and surfaces [lists.kv3]");
  EXPECT_EQ(surfaces->fileMsg.fileName, "curves and surfaces.txt");
  EXPECT_EQ(surfaces->preText.text, w->DescribeSurface(0) + "\r\n");
}

TEST_F(ModelLists, RemoveExtraStepsTakesOutWhatLaterStepsUndoAndSaysHowMany) {
  cube_window::Ptr w = Cube();
  w->CmAllFacesColor();
  ASSERT_EQ(w->NewOpacityStep(false, 2), 0);
  ASSERT_EQ(w->NewOpacityStep(false, 4), 0);
  ASSERT_EQ(w->NewOpacityStep(false, 2), 0);
  w->CmAllFacesColor();
  ASSERT_EQ(w->NewOpacityStep(false, 4), 0);
  const std::size_t steps = w->history().steps.size();
  const std::string looks = FaceLooks(*w);
  w->ClearModified();

  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w->DispatchCommand(solidview::kCmdRemoveExtraSteps));
  // The first colour of every face goes, and the two toggles of face 2; the toggles of face 4 on
  // either side of the second colour stay.
  ASSERT_EQ(script.Messages(), std::vector<std::string>{"not used: 3"});
  EXPECT_EQ(script.shown().back().caption, "steps");
  EXPECT_TRUE(w->fileMsg.modified);
  ASSERT_EQ(w->history().steps.size(), steps - 3);
  for (std::size_t k = 0; k < w->history().steps.size(); ++k) EXPECT_EQ(w->history().steps[k].sequence, int(k));
  w->ReplayConstruction(true);
  EXPECT_EQ(FaceLooks(*w), looks);

  w->ClearModified();
  ASSERT_TRUE(w->DispatchCommand(solidview::kCmdRemoveExtraSteps));
  EXPECT_EQ(script.Messages().back(), "not used: 0");
  EXPECT_FALSE(w->fileMsg.modified);
  EXPECT_TRUE(script.Unexpected().empty());
}

// Taking steps out of the history numbers the others again; what the window keeps beside the
// history (the option a rotation turned off, the steps Redo holds) still belongs to the same steps.
TEST_F(ModelLists, StepsTakenOutLeaveConvexityAndRedoWithTheStepsTheyBelongTo) {
  cube_window::Ptr w = Cube();
  w->CmAllFacesColor();
  Rotate(*w, "B", "45", "zz");
  ASSERT_EQ(w->convexityAssumed, 0);
  w->CmAllFacesColor();
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w->DispatchCommand(solidview::kCmdRemoveExtraSteps));
  ASSERT_EQ(script.Messages(), std::vector<std::string>{"not used: 1"});
  const std::size_t steps = w->history().steps.size();

  ASSERT_EQ(w->UndoRedo(0, true), 1);  // the second colour
  EXPECT_EQ(w->convexityAssumed, 0);   // the rotation still stands
  ASSERT_EQ(w->UndoRedo(0, true), 1);  // the rotation
  EXPECT_EQ(w->convexityAssumed, 1);
  ASSERT_EQ(w->UndoRedo(-1, true), 1);
  EXPECT_EQ(w->convexityAssumed, 0);
  ASSERT_EQ(w->UndoRedo(-1, true), 1);
  ASSERT_EQ(w->history().steps.size(), steps);
  for (std::size_t k = 0; k < steps; ++k) EXPECT_EQ(w->history().steps[k].sequence, int(k));

  // The element editor takes a step out from before the rotation: the rotation's Undo still gives
  // the option back, and no other step's does.
  ASSERT_EQ(w->NewSphereStep("A", "1", "", true), 0);
  ASSERT_EQ(w->NewOpacityStep(true, 0), 0);
  Rotate(*w, "C", "30", "zz");
  w->ToggleConvexityAssumed();  // View > Convexity assumed on again
  ASSERT_EQ(w->convexityAssumed, 1);
  Rotate(*w, "D", "30", "zz");
  w->CmAllFacesColor();
  ASSERT_TRUE(w->RemoveSurfaceTransparency(0));
  EXPECT_TRUE(w->history().redo.empty());
  ASSERT_EQ(w->UndoRedo(0, true), 1);  // the colour
  EXPECT_EQ(w->convexityAssumed, 0);
  ASSERT_EQ(w->UndoRedo(0, true), 1);  // the second rotation
  EXPECT_EQ(w->convexityAssumed, 1);
  ASSERT_EQ(w->UndoRedo(0, true), 1);  // the first, which found the option off
  EXPECT_EQ(w->convexityAssumed, 1);

  // A step Redo brings back after steps were taken out takes the place after the last one.
  w->CmAllFacesColor();
  w->CmAllFacesColor();
  Rotate(*w, "A", "10", "zz");
  ASSERT_EQ(w->UndoRedo(0, true), 1);
  script.AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w->DispatchCommand(solidview::kCmdRemoveExtraSteps));
  ASSERT_EQ(script.Messages().back(), "not used: 2");  // the colours before the last
  ASSERT_EQ(w->UndoRedo(-1, true), 1);
  EXPECT_EQ(w->convexityAssumed, 0);
  for (std::size_t k = 0; k < w->history().steps.size(); ++k) EXPECT_EQ(w->history().steps[k].sequence, int(k));
  EXPECT_TRUE(script.Unexpected().empty());
}

}  // namespace model_lists_test
