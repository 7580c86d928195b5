// The windows a window in space keeps beside it (the palette, the text, list, data and history
// windows, the macro and source windows) closed from their title bars, and the commands of the
// owner that reach them afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "cube_window.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/col_win.h"
#include "shell/data_win.h"
#include "shell/msg_dlg.h"
#include "shell/note_win.h"
#include "shell/page_win.h"
#include "solid/poly_lib_dlg.h"
#include "solidview/command_table.h"
#include "solidview/curv_dlg.h"
#include "solidview/face_dlg.h"

namespace companion_windows_test {

using ListKind = engine::TGeom10Win::ListKind;

class CompanionWindows : public cube_window::WindowTest {};

// What the close box of the window manager does: the platform's close request, then the events
// that carry it out (and delete a window that closed).
void CloseFromTitleBar(platform::FrameWindow& window) {
  window.RequestClose();
  platform::Application::ProcessPendingEvents();
  platform::Application::ProcessPendingEvents();
}

TEST_F(CompanionWindows, ThePaletteClosedFromItsTitleBarOnlyHidesForTheDialogsThatOpenedIt) {
  cube_window::Ptr w = cube_window::OpenUnitCube("palette.kv3");
  ASSERT_TRUE(w);
  ASSERT_EQ(w->NewSphereStep("A", "1", "", true), 0);
  struct Case {
    const char* name;
    std::function<platform::Dialog*()> open;
    int colourButton;
    int closeButton;
  } const cases[] = {
      {"linear elements",
       [&] {
         w->DispatchCommand(solidview::kCmdLinearElements);
         w->faceDialog()->SelectEntry(1);
         return w->faceDialog();
       },
       solidview::kFaceDlgColor, 2},
      {"curved elements",
       [&] {
         w->DispatchCommand(solidview::kCmdCurvedElements);
         w->curvDialog()->SelectEntry(0);
         return w->curvDialog();
       },
       solidview::kCurvDlgPenColor, 2},
      {"classics", [&] { return w->CmClassics(); }, solid::kPolyLibColor, 2},
  };
  platform::ScriptedResponder script;
  shell::TColWin* palette = w->colorWindow();
  for (const Case& c : cases) {
    platform::Dialog* d = c.open();
    d->PressButton(c.colourButton);
    ASSERT_TRUE(w->HasColorWindow()) << c.name;
    CloseFromTitleBar(*palette);
    EXPECT_FALSE(palette->IsDestroyed()) << c.name;
    EXPECT_FALSE(palette->IsVisible()) << c.name;
    EXPECT_FALSE(w->HasColorWindow()) << c.name;
    d->PressButton(c.closeButton);
    EXPECT_FALSE(d->IsVisible()) << c.name;
    // The same palette comes back with the next colour asked for.
    c.open()->PressButton(c.colourButton);
    EXPECT_EQ(w->colorWindow(), palette) << c.name;
    EXPECT_TRUE(palette->IsVisible()) << c.name;
    d->PressButton(c.closeButton);
  }
  // The colour roles of the window reach it too.
  w->DispatchCommand(view::kCmdFirstColorRole + 3);
  EXPECT_TRUE(w->HasColorWindow());
  CloseFromTitleBar(*palette);
  w->DispatchCommand(view::kCmdFirstColorRole + 4);
  EXPECT_TRUE(w->HasColorWindow());
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(CompanionWindows, TextCompanionsClosedFromTheirTitleBarsHideAndShowAgain) {
  cube_window::Ptr w = cube_window::OpenUnitCube("texts.kv3");
  ASSERT_TRUE(w);
  platform::ScriptedResponder script;
  struct Case {
    const char* name;
    std::function<void()> show;
    std::function<platform::FrameWindow*()> window;
  } const cases[] = {
      {"help", [&] { w->ShowHelp("PROGHELP", ""); }, [&] { return w->helpWindow(); }},
      {"point list", [&] { w->CmListPoints(); }, [&] { return w->ListWindow(ListKind::kPoints); }},
      {"data", [&] { w->ListingText(shell::kWholeListing); }, [&] { return w->dataWindow(); }},
      {"history", [&] { w->ShowHistoryList(); }, [&] { return w->historyWindow(); }},
      {"notebook", [&] { w->DispatchCommand(view::kCmdNotebook); }, [&] { return w->notebookWindow(); }},
  };
  for (const Case& c : cases) {
    c.show();
    platform::FrameWindow* companion = c.window();
    if (companion == nullptr) continue;  // a window kind without a notebook
    ASSERT_TRUE(companion->IsVisible()) << c.name;
    CloseFromTitleBar(*companion);
    EXPECT_FALSE(companion->IsDestroyed()) << c.name;
    EXPECT_FALSE(companion->IsVisible()) << c.name;
    c.show();
    EXPECT_EQ(c.window(), companion) << c.name;
    EXPECT_TRUE(companion->IsVisible()) << c.name;
    CloseFromTitleBar(*companion);
  }
  EXPECT_TRUE(script.Unexpected().empty());
}

// A macro or source window belongs to the launcher, not to its target: the test deletes it.
struct DeleteLinked {
  void operator()(plane::TMacWin* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};
using LinkedWindow = std::unique_ptr<plane::TMacWin, DeleteLinked>;

TEST_F(CompanionWindows, MacroWindowsAndTheirTargetLetGoOfEachOtherAsSoonAsOneCloses) {
  platform::ScriptedResponder script;
  for (const bool macro : {true, false}) {
    cube_window::Ptr w = cube_window::OpenUnitCube("target.kv3");
    ASSERT_TRUE(w);
    w->SetModified();
    LinkedWindow first(macro ? w->OpenMacroWindow() : w->OpenSourceWindow());
    ASSERT_TRUE(first);
    CloseFromTitleBar(*first);
    EXPECT_TRUE(first->IsDestroyed()) << macro;
    EXPECT_TRUE(w->linkedWindows.empty()) << macro;

    // The target closes first: the linked window has nothing to apply to or attach from.
    LinkedWindow second(macro ? w->OpenMacroWindow() : w->OpenSourceWindow());
    ASSERT_TRUE(second);
    script.OnDialog("YNCMBOX", [](platform::Dialog& d) { d.PressButton(shell::kNoButton); });
    CloseFromTitleBar(*w);
    ASSERT_TRUE(w->IsDestroyed()) << macro;
    EXPECT_EQ(second->linkedParent, nullptr) << macro;
    for (const int id : {plane::kCmdApplyMacro, plane::kCmdReapplyMacro, plane::kCmdUndoMacro,
                         plane::kCmdAttach, plane::kCmdUndoAttach}) {
      EXPECT_FALSE(second->QueryCommand(id).enabled) << macro << " " << id;
      second->DispatchCommand(id);
    }
  }
  EXPECT_TRUE(script.Unexpected().empty());
}

// Opening a figure hides the source window opened for the figure before; Open source window shows
// it again; out of sight it closes with its target, which frees it and its slot.
TEST_F(CompanionWindows, OpeningAFigureHidesTheSourceWindowUntilAskedForAndClosesItWithTheTarget) {
  cube_window::Ptr w = cube_window::OpenUnitCube("cube.kv3");
  ASSERT_TRUE(w);
  w->fileMsg.fileName = (folder_ / "cube.kv3").string();
  w->fileMsg.named = 1;
  ASSERT_TRUE(w->Save());
  plane::TMacWin* source = w->OpenSourceWindow();
  ASSERT_NE(source, nullptr);
  const int slot = source->slotIndex;
  ASSERT_GE(slot, 0);
  ASSERT_EQ(w->LoadFile(), 0);
  EXPECT_FALSE(source->IsVisible());
  ASSERT_TRUE(w->DispatchCommand(plane::kCmdOpenSourceWindow));
  EXPECT_TRUE(source->IsVisible());
  EXPECT_EQ(w->linkedWindows.size(), 1U);
  ASSERT_EQ(w->LoadFile(), 0);
  EXPECT_FALSE(source->IsVisible());
  EXPECT_TRUE(w->Close());
  EXPECT_LT(shell::ChildWindows()[static_cast<std::size_t>(slot)], 1);
}

}  // namespace companion_windows_test
