// The plane-normal dialog hands its texts and choice back to the caller only on "ok".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/cross_p_dlg.h"
#include "solidview/geom3_win.h"
#include "support/isolated_folders.h"

namespace {

using PlaneNormalDialogWindow = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

class PlaneNormalDialog : public cube_window::WindowTest {
 protected:
};

TEST_F(PlaneNormalDialog, WritesBackOnlyOnOk) {
  PlaneNormalDialogWindow w = cube_window::OpenUnitCube("normal.kv3");
  ASSERT_NE(w, nullptr);
  std::string plane = "ABC";
  std::string length = "1.0";
  int choice = 0;

  // Cancel leaves the caller's texts and choice as they were, whatever was typed.
  {
    platform::ScriptedResponder script;
    std::string shownPlane;
    bool lengthChosen = false;
    script.OnDialog("CROSSPR", [&](platform::Dialog& d) {
      shownPlane = d.GetItemText(solidview::kCrossPPlane);
      lengthChosen = d.IsChecked(solidview::kCrossPByLength);
      d.SetItemText(solidview::kCrossPPlane, "A'B'C'");
      d.PressButton(solidview::kCrossPByProduct);
      d.PressButton(platform::IDCANCEL);
    });
    solidview::TCrossPDlg dialog(w.get(), plane, length, 8, choice);
    EXPECT_EQ(dialog.Execute(), platform::IDCANCEL);
    EXPECT_EQ(shownPlane, "ABC");
    EXPECT_TRUE(lengthChosen);
    EXPECT_EQ(plane, "ABC");
    EXPECT_EQ(length, "1.0");
    EXPECT_EQ(choice, 0);
  }
  // Ok hands back both texts, cut to the caller's length, and the choice: 1 for a typed length,
  // 2 for the vector product.
  struct Case {
    int radio;
    int choice;
  };
  for (const Case& c : {Case{solidview::kCrossPByProduct, 2}, Case{solidview::kCrossPByLength, 1}}) {
    platform::ScriptedResponder script;
    script.OnDialog("CROSSPR", [&](platform::Dialog& d) {
      d.SetItemText(solidview::kCrossPPlane, "A'B'C'D'AB");
      d.SetItemText(solidview::kCrossPLength, "2.5");
      d.PressButton(c.radio);
      d.PressButton(platform::IDOK);
    });
    solidview::TCrossPDlg dialog(w.get(), plane, length, 8, choice);
    EXPECT_EQ(dialog.Execute(), platform::IDOK);
    EXPECT_EQ(plane, "A'B'C'D'");
    EXPECT_EQ(length, "2.5");
    EXPECT_EQ(choice, c.choice);
  }
}

}  // namespace
