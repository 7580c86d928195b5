/*
 * Tests of the launcher frame: each launcher command must open its one window kind with the flags
 * that the Open last and Use defaults options give it. The tests also cover slots in the shared
 * child-window table, untitled numbering, stored settings, dropped and handed-off files, help,
 * tips and toolbar carry-over. RecordingFrame overrides OpenWindow, so a test can compare the
 * kinds the frame tried with the windows that really opened. The LauncherFrame fixture clears
 * global state before each test and takes the frame down after it. ScriptedResponder objects
 * answer the message boxes and dialogs that commands raise, so no user is needed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/windows/geom10_win.h"
#include "engine/windows/tool_dlg.h"
#include "shell/child_windows.h"
#include "app/launcher_frame.h"
#include "shell/pre_text_win.h"
#include "app/startup_file.h"
#include "app/tips_dlg.h"
#include "support/isolated_folders.h"
#include "kernel/file_bytes.h"
#include "plane/geom2_win.h"
#include "platform/application.h"
#include "resources/resource_library.h"
#include "platform/scripted_responder.h"
#include "platform/settings_folder.h"
#include "platform/window_state.h"
#include "solidview/geom3_win.h"
#include "special/guess_win.h"
#include "special/hyperbolic_tessellation_win.h"
#include "special/penrose_win.h"
#include "special/rgb_win.h"
#include "special/spherical_tessellation_win.h"
#include "special/tessellation_win.h"
#include "special/voronoi_win.h"
#include "solidview/view_commands.h"
#include "sphere/geom_sm_win.h"

using namespace app;
using platform::IDOK;
using platform::ScriptedResponder;

namespace {

// The launcher, remembering the windows it opened.
class RecordingFrame : public TGeomFrame {
 public:
  RecordingFrame() : TGeomFrame(nullptr, "Kavrine") {}
  // The kind is recorded before the base call, so a kind whose window fails to open still shows in
  // tried but not in opened; the drop, hand-off and startup-file tests rely on that difference.
  view::TQELWin* OpenWindow(WindowKind kind, std::string_view fileName) override {
    tried.push_back(kind);
    view::TQELWin* window = TGeomFrame::OpenWindow(kind, fileName);
    if (window) opened.push_back(window);
    return window;
  }
  // Every kind OpenWindow was asked for, in call order, including failed attempts.
  std::vector<WindowKind> tried;
  // Only the windows that OpenWindow returned non-null, in opening order; tests take the newest
  // with back().
  std::vector<view::TQELWin*> opened;
};

class LauncherFrame : public IsolatedFolders {
 protected:
  // The child-window table and the startup file name are globals that outlive a test; a stale
  // startup name would make the next frame open that file after its first show.
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    StartupFileName().clear();
  }
  // The frame is destroyed while still owned, then queued events are drained, and only after that
  // are the isolated folders torn down.
  void TearDown() override {
    if (frame_) frame_->Destroy();
    frame_.reset();
    platform::Application::ProcessPendingEvents();
    IsolatedFolders::TearDown();
  }
  // A frame already held is released by the reset without Destroy, so tests that make a second
  // frame first end the earlier one with kCmdExit or Destroy.
  RecordingFrame& MakeFrame() {
    frame_ = std::make_unique<RecordingFrame>();
    frame_->Create();
    return *frame_;
  }
  std::string SettingsFile() const { return (SettingsFolderPath() / "kavrine32.ini").string(); }
  // ASSERT_TRUE in this void helper only returns from the helper; the calling test goes on unless
  // it checks for a fatal failure.
  void WriteSettings(const LauncherSettings& s) {
    platform::SettingsFolder();  // makes the folder
    ASSERT_TRUE(WriteLauncherSettings(SettingsFile(), s));
  }

  std::unique_ptr<RecordingFrame> frame_;
};

// Saves an empty 2-D (or hyperbolic) figure under the name.
bool SaveEmptyFigure(const std::string& path, std::uint8_t hyperbolic) {
  // The window has no parent and is never shown; fileName and named are set before Save, so Save
  // targets path.
  plane::TGeom2Win maker(nullptr, path, hyperbolic);
  maker.Create();
  maker.qelWin.writeSettings = 0;
  maker.fileMsg.fileName = path;
  maker.fileMsg.named = 1;
  const bool saved = maker.Save();
  maker.Destroy();
  return saved;
}

// No slot of the child-window table is taken.
bool NoChildWindow() {
  // Events are drained first so windows that closed after a failed open have given back their
  // slots; a slot counts as taken only when its value is positive.
  platform::Application::ProcessPendingEvents();
  for (std::int32_t slot : shell::ChildWindows())
    if (slot > 0) return false;
  return true;
}

template <typename T>
bool Is(view::TQELWin* w) {
  // True only for w of class T or a class derived from it; a null w gives false.
  return dynamic_cast<T*>(w) != nullptr;
}

}  // namespace

TEST_F(LauncherFrame, EveryCommandOpensItsWindowWithTheLaunchersFlags) {
  struct Case {
    int command;
    std::function<bool(view::TQELWin*)> isRightClass;
    int notebook;
    bool takesOpenLast;
    bool readsSettings;
  };
  // Each row pairs a command with its class check and expected flags; 402 and 410 share TGeom2Win
  // and differ by hyperbolic, and 407 and 408 share TPenrWin and differ by tiling.
  const Case cases[] = {
      {402, [](auto* w) { return Is<plane::TGeom2Win>(w) && static_cast<plane::TGeom2Win*>(w)->hyperbolic == 0; }, 1, true, true},
      {410, [](auto* w) { return Is<plane::TGeom2Win>(w) && static_cast<plane::TGeom2Win*>(w)->hyperbolic == 1; }, 1, true, true},
      {403, Is<solidview::TGeom3Win>, 1, true, true},
      {412, Is<sphere::TGeomSMWin>, 1, true, true},
      {404, Is<special::TGeomVWin>, 0, true, true},
      {407, [](auto* w) { return Is<special::TPenrWin>(w) && static_cast<special::TPenrWin*>(w)->tiling == 0; }, 1, true, true},
      {408, [](auto* w) { return Is<special::TPenrWin>(w) && static_cast<special::TPenrWin*>(w)->tiling == 1; }, 1, true, true},
      {405, Is<special::TGeomGWin>, 0, false, true},
      {409, Is<special::TRGBWin>, 0, false, true},
      {406, Is<special::TGeomTWin>, 0, false, false},
      {411, Is<special::TGeomUWin>, 0, false, false},
      {413, Is<special::TGeomWWin>, 0, false, false},
  };
  RecordingFrame& frame = MakeFrame();
  // The first loop therefore runs with Use defaults off, so readsSettings and takesOpenLast show
  // each kind's own behaviour.
  frame.DispatchCommand(kCmdOpenLast);  // Open last on, and with it Use defaults off
  ASSERT_EQ(frame.data.settings.openLast, 1);
  ASSERT_EQ(frame.data.settings.useDefaults, 0);
  for (const Case& c : cases) {
    ASSERT_TRUE(frame.DispatchCommand(c.command));
    ASSERT_FALSE(frame.opened.empty());
    view::TQELWin* w = frame.opened.back();
    EXPECT_TRUE(c.isRightClass(w)) << c.command;
    EXPECT_TRUE(w->IsVisible()) << c.command;
    // Every window takes the same file version from the launcher.
    EXPECT_EQ(w->fileMsg.version, 63) << c.command;
    EXPECT_EQ(w->notebook, c.notebook) << c.command;
    EXPECT_EQ(w->fileMsg.openLast, c.takesOpenLast ? 1 : 0) << c.command;
    EXPECT_EQ(w->readSettings, c.readsSettings ? 1 : 0) << c.command;
    EXPECT_TRUE(w->fileMsg.startupFileName.empty()) << c.command;
    ASSERT_GE(w->slotIndex, 0);
    // Each opened window owns one slot, and the table marks it with 1.
    EXPECT_EQ(shell::ChildWindows()[w->slotIndex], 1);
  }
  // Twelve windows in a 32-slot table leave 20 free.
  EXPECT_EQ(shell::CountFreeSlots(), 32 - 12);

  // With "Use defaults" on, no window reads its settings file.
  frame.DispatchCommand(kCmdUseDefaults);
  ASSERT_EQ(frame.data.settings.useDefaults, 1);
  for (const Case& c : cases) {
    // The second pass opens twelve more windows; 24 fit in the 32 slots, so every dispatch here
    // succeeds.
    frame.DispatchCommand(c.command);
    EXPECT_EQ(frame.opened.back()->readSettings, 0) << c.command;
    EXPECT_EQ(frame.opened.back()->fileMsg.openLast, 0) << c.command;
  }
}

// What a spherical window was left with comes back in the next one the launcher opens, unless
// "Use defaults" is on.
TEST_F(LauncherFrame, ASphericalWindowKeepsItsViewForTheNextOneUnlessUseDefaults) {
  RecordingFrame& frame = MakeFrame();
  // Use defaults starts on, so this first toggle turns it off and the new window reads what the
  // last one left.
  frame.DispatchCommand(kCmdUseDefaults);
  ASSERT_EQ(frame.data.settings.useDefaults, 0);
  auto ball = [&frame] {
    frame.DispatchCommand(412);
    // dynamic_cast gives null if the opened window is not a TGeomSWin; the ASSERT after the first
    // call guards against that.
    return dynamic_cast<sphere::TGeomSWin*>(frame.opened.back());
  };
  // A new ball hides what lies behind it and names its axes without arrows.
  auto expectNew = [](const sphere::TGeomSWin& w) {
    EXPECT_EQ(w.display.displayMode, solidview::kPainted);
    EXPECT_EQ(w.display.axisLabelsOn, 1);
    EXPECT_EQ(w.display.axisArrowsOn, 0);
    EXPECT_EQ(w.observer.x, 6);
  };
  sphere::TGeomSWin* first = ball();
  ASSERT_NE(first, nullptr);
  expectNew(*first);
  // Switches to dotted hidden lines, turns axis labels off and axis arrows on, the opposite of
  // each new-ball value.
  for (int id : {solidview::kCmdDotHiddenLines, solidview::kCmdAxisLabels, solidview::kCmdAxisArrows}) {
    ASSERT_TRUE(first->DispatchCommand(id)) << id;
  }
  first->observer = {3, -4, 2};
  // Closing is what hands the window's view to the next one.
  ASSERT_TRUE(first->Close());

  sphere::TGeomSWin* next = ball();
  // Each value is the one the first ball was closed with, and the menu checks agree with them.
  EXPECT_EQ(next->display.displayMode, solidview::kDotHiddenLines);
  EXPECT_EQ(next->display.axisLabelsOn, 0);
  EXPECT_EQ(next->display.axisArrowsOn, 1);
  EXPECT_TRUE(next->menu().IsChecked(solidview::kCmdDotHiddenLines));
  EXPECT_FALSE(next->menu().IsChecked(solidview::kCmdAxisLabels));
  EXPECT_TRUE(next->menu().IsChecked(solidview::kCmdAxisArrows));
  EXPECT_EQ(next->observer.x, 3);
  ASSERT_TRUE(next->Close());

  // Use defaults back on: the next ball ignores what was stored and starts as new.
  frame.DispatchCommand(kCmdUseDefaults);
  expectNew(*ball());
}

TEST_F(LauncherFrame, EveryWindowOffersTheFileFormatColourAndHelpCommands) {
  RecordingFrame& frame = MakeFrame();
  // The bool says whether the kind offers the file commands checked at the inner loop.
  const std::pair<int, bool> kinds[] = {{402, true}, {410, true}, {403, true}, {412, true}, {404, true},
                                        {407, true}, {408, true}, {405, false}, {409, false}, {406, false},
                                        {411, false}, {413, false}};
  for (const auto& [command, hasFiles] : kinds) {
    frame.DispatchCommand(command);
    const platform::Menu& menu = frame.opened.back()->menu();
    EXPECT_TRUE(frame.opened.back()->HasIcon()) << command;  // the program's, as the launcher's
    // Format, Decimals, Help; New, Notebook, Delay and the background colour of the graphics layer.
    for (int id : {304, 105, 354, 78, 75, 112, 200}) EXPECT_NE(menu.Find(id), nullptr) << command << " " << id;
    for (int id : {59, 57, 58, 76, 77}) {
      // The classic tessellations save their tiling but open no file.
      const bool offered = hasFiles || (command == 406 && (id == 57 || id == 58));
      EXPECT_EQ(menu.Find(id) != nullptr, offered) << command << " " << id;
    }
  }
  // The commands reach the file layer: Decimals opens its dialog.
  ScriptedResponder script;
  // The dialog named "DP" is answered by pressing its button 2; Finished then confirms that the
  // scripted dialog really came up.
  script.OnDialog("DP", [](platform::Dialog& d) { d.PressButton(2); });
  // opened.front() is the plane window, the first kind opened in this test.
  EXPECT_TRUE(frame.opened.front()->DispatchCommand(105));
  EXPECT_TRUE(script.Finished());
}

TEST_F(LauncherFrame, UntitledWindowsAreNumberedOnlyByKindsWithAnExtension) {
  RecordingFrame& frame = MakeFrame();
  // The numbers run 1, 2, 3, then 5: RGB and the guessing game take none, and one of the two
  // tessellation windows in between uses up 4 without showing it.
  const std::pair<int, const char*> steps[] = {
      {402, "noname1"}, {409, "RGB demo"}, {405, "transform red onto blue"},    {402, "noname2"},
      {403, "noname3"}, {406, "tess4444"}, {411, "hyperbolic tesselation"}, {410, "noname5"},
  };
  for (const auto& [command, title] : steps) {
    frame.DispatchCommand(command);
    EXPECT_EQ(frame.opened.back()->Caption(), title) << command;
  }
}

TEST_F(LauncherFrame, AFullTableSaysNoMoreRoomOncePerAttempt) {
  RecordingFrame& frame = MakeFrame();
  // 32 plane windows fill every slot of the table.
  for (int i = 0; i < 32; ++i) frame.DispatchCommand(402);
  EXPECT_EQ(shell::FindFreeSlot(), -1);
  ScriptedResponder script;
  // Two OK answers, one for each refused attempt; Unexpected being empty shows no further box came
  // up.
  script.AnswerMessage(IDOK).AnswerMessage(IDOK);
  frame.DispatchCommand(403);
  // Opening by extension hits the same full-table check as a menu command.
  frame.OpenByExtension("more.kv2");
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"no more room", "no more room"}));
  EXPECT_EQ(script.shown().back().caption, "hmm ...");
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_EQ(frame.opened.size(), 32u);
  // The refused attempts leave the untitled counter where the 32 opened windows put it.
  EXPECT_EQ(frame.data.untitledCounter, 32);

  // Closing a window gives its slot back.
  view::TQELWin* third = frame.opened[2];
  const int slot = third->slotIndex;
  ASSERT_TRUE(third->Close());
  // The freed slot is the one the next window gets.
  EXPECT_EQ(shell::FindFreeSlot(), slot);
  frame.DispatchCommand(403);
  EXPECT_EQ(frame.opened.back()->slotIndex, slot);
  // The number continues from 32 instead of reusing the closed window's number.
  EXPECT_EQ(frame.opened.back()->Caption(), "noname33");
}

TEST_F(LauncherFrame, TheTwoOptionsExcludeEachOther) {
  RecordingFrame& frame = MakeFrame();
  // A fresh frame starts with Use defaults on and Open last off.
  EXPECT_TRUE(frame.menu().IsChecked(kCmdUseDefaults));
  EXPECT_FALSE(frame.menu().IsChecked(kCmdOpenLast));
  frame.DispatchCommand(kCmdOpenLast);
  EXPECT_TRUE(frame.menu().IsChecked(kCmdOpenLast));
  EXPECT_FALSE(frame.menu().IsChecked(kCmdUseDefaults));
  // Use defaults while Open last is on clears Open last.
  frame.DispatchCommand(kCmdUseDefaults);
  EXPECT_EQ(frame.data.settings.useDefaults, 1);
  EXPECT_EQ(frame.data.settings.openLast, 0);
  EXPECT_TRUE(frame.menu().IsChecked(kCmdUseDefaults));
  EXPECT_FALSE(frame.menu().IsChecked(kCmdOpenLast));
}

TEST_F(LauncherFrame, StoredSettingsComeBackAndBadOnesAreReplaced) {
  LauncherSettings s;
  // A 250 by 150 frame at 40, 30, not maximised.
  kernel::SetWinRect(s.placement, 40, 30, 250, 150, 0);
  s.openLast = 1;
  s.useDefaults = 1;  // a file may hold both; the next toggle clears the other
  WriteSettings(s);
  {
    RecordingFrame& frame = MakeFrame();
    const platform::WindowRect r = platform::NormalPlacement(frame);
    EXPECT_EQ(r.x, 40);
    EXPECT_EQ(r.y, 30);
    EXPECT_EQ(r.width, 250);
    EXPECT_EQ(r.height, 150);
    EXPECT_TRUE(frame.menu().IsChecked(kCmdOpenLast));
    EXPECT_TRUE(frame.menu().IsChecked(kCmdUseDefaults));
    // Toggling Open last here turns it off and clears Use defaults too, so both end at 0.
    frame.DispatchCommand(kCmdOpenLast);
    EXPECT_EQ(frame.data.settings.openLast, 0);
    EXPECT_EQ(frame.data.settings.useDefaults, 0);
    // Ended here so MakeFrame below does not drop a live frame.
    frame_->Destroy();
    frame_.reset();
  }
  const platform::WindowRect screen = platform::FrameWindow::ScreenRect();
  // The stored frame starts 100 pixels from the right screen edge, so most of its 400-pixel width
  // lies off screen.
  kernel::SetWinRect(s.placement, screen.width - 100, 10, 400, 100, 0);
  WriteSettings(s);
  RecordingFrame& frame = MakeFrame();
  const platform::WindowRect r = platform::NormalPlacement(frame);
  // The frame rejects that placement and comes up as a 120 by 72 window near the top-left corner.
  EXPECT_LT(r.x, 30);
  EXPECT_LT(r.y, 30);
  EXPECT_GE(r.x, 0);
  EXPECT_GE(r.y, 0);
  EXPECT_EQ(r.width, 120);
  EXPECT_EQ(r.height, 72);
}

TEST_F(LauncherFrame, ClosingWritesTheNormalPlacementAndTheOptions) {
  RecordingFrame& frame = MakeFrame();
  frame.Show();
  frame.MoveTo({50, 60, 300, 200});
  platform::Application::ProcessPendingEvents();
  frame.DispatchCommand(kCmdOpenLast);
  // Exit destroys the frame, and on the way it writes the settings file checked next.
  frame.DispatchCommand(kCmdExit);
  EXPECT_TRUE(frame.IsDestroyed());
  const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(SettingsFile());
  ASSERT_TRUE(bytes);
  // The whole file is compared byte for byte, so any change to the stored layout or its order
  // fails here.
  const kernel::Bytes expected = {50, 0, 0, 0, 60, 0, 0, 0, 44, 1, 0, 0, 200, 0, 0, 0, 0, 1, 0};
  EXPECT_EQ(*bytes, expected);

  // A maximised frame stores the size it comes back to, and the maximised byte.
  RecordingFrame& again = MakeFrame();
  again.Show();
  // After the first show the frame takes the placement the exit above stored, 300 wide.
  again.AfterFirstShow();
  EXPECT_EQ(platform::NormalPlacement(again).width, 300);
  again.ShowMaximized();
  platform::Application::ProcessPendingEvents();
  ASSERT_TRUE(again.IsMaximized());
  again.DispatchCommand(kCmdExit);
  // Although the frame was maximised, the stored rectangle is its normal one; only zoomed records
  // the maximised state.
  const std::optional<LauncherSettings> stored = ReadLauncherSettings(SettingsFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->placement.x, 50);
  EXPECT_EQ(stored->placement.y, 60);
  EXPECT_EQ(stored->placement.width, 300);
  EXPECT_EQ(stored->placement.height, 200);
  EXPECT_EQ(stored->placement.zoomed, 1);

  // ... and starts maximised.
  RecordingFrame& third = MakeFrame();
  third.Show();
  // The stored zoomed flag is applied on the first show, so the frame comes back maximised.
  third.AfterFirstShow();
  platform::Application::ProcessPendingEvents();
  EXPECT_TRUE(third.IsMaximized());
}

TEST_F(LauncherFrame, OpenLastOpensTheFigureSavedLastTime) {
  const std::string figure = (folder_ / "last.kv2").string();
  {
    RecordingFrame& frame = MakeFrame();
    frame.DispatchCommand(kCmdOpenLast);
    ASSERT_TRUE(frame.DispatchCommand(402));
    auto* window = dynamic_cast<plane::TGeom2Win*>(frame.opened.back());
    ASSERT_NE(window, nullptr);
    // One construction step is started and run so that the saved figure is not empty; last_point 0
    // after reopening shows it came back.
    window->history().BeginStep(121, static_cast<std::int16_t>(window->tables().FindFreeLabel()));
    ASSERT_EQ(window->RunNewStep(), 0);
    ScriptedResponder script;
    script.ChooseFile(figure);
    // The scripted file choice supplies the Save As name, and Finished confirms the dialog was
    // used.
    ASSERT_TRUE(window->DispatchCommand(58));  // Save As
    EXPECT_TRUE(script.Finished());
    // Exit writes the settings with Open last on, which the next frame reads.
    frame.DispatchCommand(kCmdExit);
  }
  ASSERT_TRUE(std::filesystem::exists(figure));
  // Started again, the 2-D window opens the figure; the other kinds keep their own last files.
  RecordingFrame& frame = MakeFrame();
  // Read from the file written on exit.
  ASSERT_EQ(frame.data.settings.openLast, 1);
  ASSERT_TRUE(frame.DispatchCommand(402));
  auto* window = dynamic_cast<plane::TGeom2Win*>(frame.opened.back());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->fileMsg.fileName, figure);
  EXPECT_EQ(window->fileMsg.named, 1);
  EXPECT_EQ(window->tables().last_point, 0);
  ASSERT_TRUE(frame.DispatchCommand(410));
  // The hyperbolic window does not take the plane window's last file.
  EXPECT_NE(frame.opened.back()->fileMsg.fileName, figure);

  // Without Open last the window starts empty, yet it still knows the file for the next time.
  frame.DispatchCommand(kCmdOpenLast);
  ASSERT_TRUE(frame.DispatchCommand(402));
  auto* empty = dynamic_cast<plane::TGeom2Win*>(frame.opened.back());
  // An empty figure has last_point -1; the file name is still kept in the window's names.
  EXPECT_EQ(empty->tables().last_point, -1);
  EXPECT_EQ(empty->fileMsg.names[0], figure);
}

TEST_F(LauncherFrame, DroppedFilesOpenByTheirExtensionOnly) {
  RecordingFrame& frame = MakeFrame();
  // The extension is in mixed case, yet the file is tried as a hyperbolic figure.
  const std::string figure = (folder_ / "Figure.Kvh").string();
  ASSERT_TRUE(kernel::WriteFileAtomically(figure, kernel::Bytes{}));
  // Files of other kinds are named as not supported; the empty file is no figure: the hyperbolic
  // window opened for it says so and goes again.
  ScriptedResponder script;
  // Three OK answers: one per unsupported file and one for the empty figure.
  script.AnswerMessage(IDOK).AnswerMessage(IDOK).AnswerMessage(IDOK);
  frame.DeliverFilesDropped({"/tmp/picture.jpeg", "notes.txt", figure});
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"this kind of file is not supported",
                                                         "this kind of file is not supported", "cannot open file"}));
  EXPECT_EQ(script.shown()[0].caption, "picture.jpeg");
  EXPECT_EQ(script.shown()[1].caption, "notes.txt");
  // Only the figure reached OpenWindow; the other two were refused by extension alone.
  EXPECT_EQ(frame.tried, std::vector<WindowKind>{WindowKind::Hyperbolic});
  EXPECT_TRUE(frame.opened.empty());
  EXPECT_TRUE(NoChildWindow());
  // The failed open leaves the counter at 1.
  EXPECT_EQ(frame.data.untitledCounter, 1);

  // A readable figure dropped next keeps its window.
  const std::string good = (folder_ / "good.kv2").string();
  ASSERT_TRUE(SaveEmptyFigure(good, 0));
  frame.DeliverFilesDropped({good});
  ASSERT_EQ(frame.opened.size(), 1u);
  EXPECT_TRUE(frame.opened[0]->IsVisible());
  EXPECT_EQ(frame.opened[0]->fileMsg.fileName, good);
  EXPECT_FALSE(NoChildWindow());
}

// A file dropped on a figure window opens as one dropped on the launcher: by its kind, in a window
// of its own, or with the launcher's message; the window it was dropped on keeps its figure.
TEST_F(LauncherFrame, FilesDroppedOnAFigureWindowOpenAsOnTheLauncher) {
  RecordingFrame& frame = MakeFrame();
  const std::string good = (folder_ / "dropped.kvh").string();
  // Saved as a hyperbolic figure, matching its .kvh name.
  ASSERT_TRUE(SaveEmptyFigure(good, 1));
  // The plane, space and guessing-game windows.
  for (const int command : {402, 403, 405}) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(frame.DispatchCommand(command));
    view::TQELWin* target = frame.opened.back();
    const std::string name = target->fileMsg.fileName;
    EXPECT_TRUE(target->AcceptsDroppedFiles());
    const std::size_t before = frame.opened.size();
    ScriptedResponder script;
    script.AnswerMessage(IDOK);
    // The target window hands the drop to the launcher: notes.txt raises one message and the
    // figure opens in a new hyperbolic window.
    target->DeliverFilesDropped({"notes.txt", good});
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"this kind of file is not supported"});
    ASSERT_EQ(frame.opened.size(), before + 1);
    EXPECT_EQ(frame.tried.back(), WindowKind::Hyperbolic);
    EXPECT_EQ(frame.opened.back()->fileMsg.fileName, good);
    EXPECT_TRUE(frame.opened.back()->IsVisible());
    // The window dropped on keeps its own file.
    EXPECT_EQ(target->fileMsg.fileName, name);
  }
}

TEST_F(LauncherFrame, TheCommandLineFileOpensOnceTheLauncherIsShown) {
  StartupFileName() = "a.kv3";
  RecordingFrame& frame = MakeFrame();
  // Creating the frame opens nothing; the startup file waits for the first show.
  EXPECT_TRUE(frame.opened.empty());
  // There is no such file: the 3-D window opened for it says so and goes again, leaving no
  // empty window behind.
  ScriptedResponder script;
  script.AnswerMessage(IDOK);
  frame.AfterFirstShow();
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot open file"});
  EXPECT_EQ(frame.tried, std::vector<WindowKind>{WindowKind::Solid});
  EXPECT_TRUE(frame.opened.empty());
  EXPECT_TRUE(NoChildWindow());
  EXPECT_EQ(frame.data.untitledCounter, 1);
  // The name is cleared even though the open failed, so the second AfterFirstShow below tries
  // nothing.
  EXPECT_TRUE(StartupFileName().empty());
  frame.AfterFirstShow();
  EXPECT_EQ(frame.tried.size(), 1u);
}

// Fresh folders hold no last file, so Open last has nothing to load.
TEST_F(LauncherFrame, AWindowTheUserOpenedStaysWhenOpenLastFindsNoFile) {
  // Open last with a last file that is gone: no message, the new window stays as it is.
  RecordingFrame& frame = MakeFrame();
  frame.DispatchCommand(kCmdOpenLast);
  ScriptedResponder script;
  ASSERT_TRUE(frame.DispatchCommand(402));
  EXPECT_TRUE(script.Messages().empty());
  ASSERT_EQ(frame.opened.size(), 1u);
  EXPECT_TRUE(frame.opened[0]->IsVisible());
  EXPECT_FALSE(NoChildWindow());
}

TEST_F(LauncherFrame, AHandOffRaisesTheLauncherAndOpensOnlyANamedFile) {
  RecordingFrame& frame = MakeFrame();
  frame.Show();
  frame.ShowMinimized();
  platform::Application::ProcessPendingEvents();
  // These two hand-offs are checked only for raising the frame and for opening no window.
  frame.ReceiveHandOff("");
  frame.ReceiveHandOff("x");
  platform::Application::ProcessPendingEvents();
  EXPECT_FALSE(frame.IsMinimized());
  EXPECT_TRUE(frame.IsVisible());
  EXPECT_TRUE(frame.opened.empty());
  ScriptedResponder script;
  script.AnswerMessage(IDOK).AnswerMessage(IDOK).AnswerMessage(IDOK);
  // No such file exists, so the plane window tried for it reports "cannot open file" and closes.
  frame.ReceiveHandOff("My figure.kv2");
  // A second start with a file of a kind the program does not open, with or without an extension.
  frame.ReceiveHandOff("/home/user/notes.txt");
  frame.ReceiveHandOff("README");
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"cannot open file", "this kind of file is not supported",
                                                         "this kind of file is not supported"}));
  // The caption is the file's base name without its folder.
  EXPECT_EQ(script.shown()[1].caption, "notes.txt");
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_EQ(frame.tried, std::vector<WindowKind>{WindowKind::Plane});
  EXPECT_TRUE(frame.opened.empty());
  EXPECT_TRUE(NoChildWindow());
}

TEST_F(LauncherFrame, HelpAndAboutGoThroughTheServiceWindow) {
  RecordingFrame& frame = MakeFrame();
  ASSERT_NE(frame.serviceWindow(), nullptr);
  EXPECT_FALSE(frame.serviceWindow()->IsVisible());
  EXPECT_EQ(frame.serviceWindow()->fileMsg.version, 63);
  ScriptedResponder script;
  std::string body;
  // The About handler reads the text of item 211 before closing the box with button 1.
  script.OnDialog("ABOUTBOX", [&body](platform::Dialog& d) {
    body = d.GetItemText(211);
    d.PressButton(1);
  });
  // Help shows the program's help text in the service window's help window.
  frame.DispatchCommand(kCmdHelp);
  shell::TTextWin* help = frame.serviceWindow()->helpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->IsVisible());
  EXPECT_EQ(help->preText.text.rfind("Kavrine opens a window", 0), 0u);
  // The editor shows the same text that preText holds.
  EXPECT_EQ(help->editor().Text(), help->preText.text);
  frame.DispatchCommand(kCmdAbout);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].caption, "about Kavrine [v 1.63]");
  EXPECT_NE(body.find("Comments and suggestions welcome"), std::string::npos);
  EXPECT_TRUE(script.Unexpected().empty());

  // Tips shows the box, one tip on from where it was.
  TTipsDlg* tips = frame.tips();
  ASSERT_NE(tips, nullptr);
  // Copied before the command, so NextTipId can say which tip should come next.
  TipsData before = tips->tips;
  frame.DispatchCommand(kCmdTips);
  EXPECT_TRUE(tips->IsVisible());
  EXPECT_EQ(tips->tips.current, NextTipId(before));
  // The tip text shown is the resource string whose id is the current tip.
  EXPECT_EQ(tips->GetItemText(kTipTextItem), resources::LoadString(tips->tips.current));
}

TEST_F(LauncherFrame, ATipsFileOfZeroKeepsTheTipsBoxAwayUntilAskedFor) {
  platform::SettingsFolder();
  // A tips file holding a single zero byte turns off the box at start.
  ASSERT_TRUE(kernel::WriteFileAtomically((SettingsFolderPath() / "kv.tip").string(), kernel::Bytes{0}));
  RecordingFrame& frame = MakeFrame();
  frame.AfterFirstShow();
  TTipsDlg* tips = frame.tips();
  ASSERT_NE(tips, nullptr);
  EXPECT_FALSE(tips->IsVisible());
  EXPECT_EQ(tips->tips.showAtStart, 0);
  EXPECT_FALSE(tips->IsChecked(kShowAtStartCheck));
  // Asking for tips shows the box even with showAtStart 0.
  frame.DispatchCommand(kCmdTips);
  EXPECT_TRUE(tips->IsVisible());
}

TEST_F(LauncherFrame, WithoutATipsFileTheTipsBoxGreetsTheUser) {
  RecordingFrame& frame = MakeFrame();
  ASSERT_NE(frame.tips(), nullptr);
  // With no tips file, showAtStart defaults to 1, so the box appears after the first show.
  EXPECT_EQ(frame.tips()->tips.showAtStart, 1);
  frame.AfterFirstShow();
  EXPECT_TRUE(frame.tips()->IsVisible());
  EXPECT_TRUE(frame.tips()->IsChecked(kShowAtStartCheck));
}

TEST_F(LauncherFrame, TheToolbarOfAClosedWindowShowsInTheNextWindowOfItsKind) {
  RecordingFrame& frame = MakeFrame();
  frame.Show();
  // Use defaults starts on, so this turns it off; with it on, the windows would ignore the stored
  // toolbar state.
  frame.DispatchCommand(kCmdUseDefaults);  // off: the windows read their settings
  ASSERT_EQ(frame.data.settings.useDefaults, 0);
  const auto toolbarShown = [](view::TQELWin* w) {
    auto* g = dynamic_cast<engine::TGeom10Win*>(w);
    return g != nullptr && g->toolbar() != nullptr && g->toolbar()->IsVisible();
  };
  // The plane, hyperbolic and solid windows, each of which is a TGeom10Win with a toolbar.
  for (const int command : {402, 410, 403}) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(frame.DispatchCommand(command));
    auto* first = dynamic_cast<engine::TGeom10Win*>(frame.opened.back());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(toolbarShown(first));
    ASSERT_TRUE(first->DispatchCommand(engine::kCmdToolbar));
    ASSERT_TRUE(toolbarShown(first));
    ASSERT_TRUE(first->Close());
    // Events are drained so the close has finished before the next window of the kind opens.
    platform::Application::ProcessPendingEvents();

    ASSERT_TRUE(frame.DispatchCommand(command));
    view::TQELWin* second = frame.opened.back();
    platform::Application::ProcessPendingEvents();
    ASSERT_TRUE(toolbarShown(second));
    // The menu check follows the toolbar's state as well.
    EXPECT_EQ(dynamic_cast<engine::TGeom10Win*>(second)->QueryCommand(engine::kCmdToolbar).checked,
              std::optional<bool>(true));
    // Closed with the toolbar hidden, the next window opens without it.
    dynamic_cast<engine::TGeom10Win*>(second)->toolbar()->Hide();
    ASSERT_TRUE(second->Close());
    platform::Application::ProcessPendingEvents();
    ASSERT_TRUE(frame.DispatchCommand(command));
    platform::Application::ProcessPendingEvents();
    EXPECT_FALSE(toolbarShown(frame.opened.back()));
  }
}
