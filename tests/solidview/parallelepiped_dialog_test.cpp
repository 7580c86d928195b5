// The parallelepiped dialog refuses a corner or an edge vector that names the wrong points before
// it makes any step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube_window.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/piped_dlg.h"
#include "support/isolated_folders.h"

namespace {

using ParallelepipedDialogWindow = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

class ParallelepipedDialog : public cube_window::WindowTest {
 protected:
};

TEST_F(ParallelepipedDialog, RefusesCornersAndVectorsThatNameTheWrongPoints) {
  ParallelepipedDialogWindow w = cube_window::OpenUnitCube("piped.kv3");
  ASSERT_NE(w, nullptr);
  solidview::TPipedDlg dialog(w.get());
  dialog.Show();
  EXPECT_EQ(dialog.GetItemText(solidview::kPipedCorner), "A");
  EXPECT_EQ(dialog.GetItemText(solidview::kPipedFirstFactor + 4), "1.0");
  EXPECT_EQ(dialog.GetItemText(solidview::kPipedFirstVector + 4), "AD");

  const int points = w->tables().last_point;
  const std::size_t steps = w->history().steps.size();
  struct Case {
    int edit;
    const char* text;
  };
  // A corner that is no point, a vector of one point or of three, and one naming a point that does
  // not exist.
  for (const Case& c : {Case{solidview::kPipedCorner, "Q"}, Case{solidview::kPipedCorner, ""},
                        Case{solidview::kPipedFirstVector, "A"}, Case{solidview::kPipedFirstVector + 2, "ABC"},
                        Case{solidview::kPipedFirstVector + 4, "AZ"}}) {
    SCOPED_TRACE(c.text);
    const std::string before = dialog.GetItemText(c.edit);
    dialog.SetItemText(c.edit, c.text);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    dialog.PressButton(solidview::kPipedDraw);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"could not find"});
    EXPECT_EQ(w->tables().last_point, points);
    EXPECT_EQ(w->history().steps.size(), steps);
    dialog.SetItemText(c.edit, before);
  }
}


TEST_F(ParallelepipedDialog, DrawsOnTheScaledVectorsAndUndoTakesItBack) {
  ParallelepipedDialogWindow w = cube_window::OpenUnitCube("piped.kv3");
  ASSERT_NE(w, nullptr);
  solidview::TPipedDlg dialog(w.get());
  dialog.Show();
  // On the cube's edges at A: AB doubled, AD, and AA'.
  dialog.SetItemText(solidview::kPipedFirstFactor, "2");
  dialog.SetItemText(solidview::kPipedFirstVector + 2, "ad");
  dialog.SetItemText(solidview::kPipedFirstVector + 4, "aa'");
  const int points = w->tables().last_point;
  const int faces = w->solid().last_face;
  const std::size_t steps = w->history().steps.size();
  platform::ScriptedResponder script;
  dialog.PressButton(solidview::kPipedDraw);
  EXPECT_TRUE(script.shown().empty());
  ASSERT_EQ(w->history().steps.size(), steps + 1);
  EXPECT_EQ(w->history().steps.back().kind, 312);
  ASSERT_EQ(w->tables().last_point, points + 7);
  EXPECT_EQ(w->solid().last_face, faces + 6);
  // The corner opposite A is among the new vertices.
  bool farCorner = false;
  for (int i = points + 1; i <= w->tables().last_point; ++i) {
    const kernel::Point3& p = w->tables().xyz[static_cast<std::size_t>(i)];
    farCorner = farCorner || kernel::Dist3(p, kernel::Point3{2, 1, 1}) < 1e-12L;
  }
  EXPECT_TRUE(farCorner);

  dialog.PressButton(solidview::kPipedUndo);
  EXPECT_EQ(w->history().steps.size(), steps);
  EXPECT_EQ(w->tables().last_point, points);
  EXPECT_EQ(w->solid().last_face, faces);
  // Nothing of its kind is left to take back.
  dialog.PressButton(solidview::kPipedUndo);
  EXPECT_EQ(w->history().steps.size(), steps);
}

}  // namespace
