// The commands of the spherical window reached from its menus: each runs from its item on a small
// figure and makes what it promises (the lists, the sliders and their calibration kept by the
// file, temporary tracing, the data collector, the toolbar, lines and circles deleted); no item
// stays grey whatever the figure holds, and every page of the window's Help menu is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/slide_dlg.h"
#include "engine/windows/tool_dlg.h"
#include "kernel/vector3.h"
#include "plane/candidate_dialogs.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "shell/child_windows.h"
#include "shell/data_win.h"
#include "shell/msg_dlg.h"
#include "shell/page_win.h"
#include "shell/pre_text_win.h"
#include "solidview/space_file_window.h"
#include "sphere/geom_sm_win.h"
#include "ball_window.h"
#include "support/isolated_folders.h"
#include "support/menu_walk.h"
#include "support/mouse_drag.h"

namespace ball_menu_reach {

using kernel::Point3;
using kernel::Real;
using platform::PointI;

constexpr const char* kMenu = "GEOSMENU";
constexpr int kPassTimer = 477;  // the slider animation's timer

// Faces the first observer of a new window, and points near it.
const Point3 kFacing{0.537L, 0.716L, 0.447L};
Point3 Towards(Real u, Real v) {
  Point3 p = kFacing + u * Point3{0.8L, -0.6L, 0} + v * Point3{-0.27L, -0.36L, 0.89L};
  kernel::Normalize3(p);
  return p;
}

// A ball whose points can be found on the screen.
struct ReachBall : sphere::TGeomSMWin {
  explicit ReachBall(std::string_view title) : TGeomSMWin(nullptr, title) {}
  PointI Pixel(int point) const {
    const engine::PixelPoint q = PointToScreen(tables().xyz[static_cast<std::size_t>(point)]);
    return {q.x, q.y};
  }
  PointI Pixel(const Point3& p) const {
    const engine::PixelPoint q = PointToScreen(p);
    return {q.x, q.y};
  }
};
using Ball = ball_window::Ptr<ReachBall>;

// notebook: as the launcher opens a window when its notebook choice is on.
Ball OpenBall(std::string_view title = "reach.kvs", bool notebook = false) {
  Ball w(new ReachBall(title));
  w->qelWin.writeSettings = 0;
  w->notebook = notebook ? 1 : 0;
  w->Create();
  w->Show();
  return w;
}

Real Distance(const Point3& p, const Point3& q) { return std::acos(std::clamp(kernel::Dot3(p, q), Real(-1), Real(1))); }

// How many pixels of the whole picture `change` changes.
int PixelsChangedBy(ReachBall& w, const std::function<void()>& change) {
  const auto picture = [&w] {
    platform::Bitmap bitmap(w.ClientWidth(), w.ClientHeight());
    w.wing.pictureValid = 0;
    w.PaintInto(*bitmap.CreateDC());
    return bitmap;
  };
  const platform::Bitmap before = picture();
  change();
  const platform::Bitmap after = picture();
  int changed = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) changed += before.GetPixel(x, y) != after.GetPixel(x, y);
  }
  return changed;
}

class BallMenuReach : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w = OpenBall();
    // The triangle ABC of segments, the circle about A through D, and the length AB measured.
    a = Point(Towards(0, 0));
    b = Point(Towards(0.3L, 0));
    c = Point(Towards(0, 0.3L));
    d = Point(Towards(0.1L, 0.1L));
    ASSERT_EQ(w->SegmentsLinesRays(111, "ABCA"), 0);
    Step(91, a, d);
    w->AddTextItem("AB", -1, true);
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  int Point(const Point3& p) {
    engine::FigureTables& t = w->tables();
    t.xyz[static_cast<std::size_t>(t.last_point + 1)] = p;
    w->history().BeginStep(121);
    EXPECT_EQ(w->RunNewStep(), 0);
    return t.last_point;
  }
  kernel::ConstructionRecord& Step(int kind, int p, int q, const std::string& text = "") {
    kernel::ConstructionRecord& step = w->history().BeginStep(static_cast<kernel::StepKind>(kind),
                                                             static_cast<std::int16_t>(p), static_cast<std::int16_t>(q));
    w->SetStepAttributes(3);
    step.text[0] = text;
    EXPECT_EQ(w->RunNewStep(), 0);
    return w->history().LastStep();
  }
  std::string Name(int i) const {
    std::string name;
    w->tables().AppendPointName(name, i);
    return name;
  }
  const Point3& At(int i) const { return w->tables().xyz[static_cast<std::size_t>(i)]; }
  // Runs the command as its menu item does: the item must be on the window's menu and enabled.
  void RunItem(int command) {
    ASSERT_NE(w->menu().Find(command), nullptr) << command;
    ASSERT_TRUE(w->QueryCommand(command).enabled) << menu_walk::MenuPath(kMenu, command);
    ASSERT_TRUE(w->DispatchCommand(command)) << menu_walk::MenuPath(kMenu, command);
  }
  // Presses the left button on point p, moves through `through` and lets go at the last place.
  void Drag(int p, const std::vector<Point3>& through) {
    std::vector<PointI> pixels;
    for (const Point3& q : through) pixels.push_back(w->Pixel(q));
    test_support::DragMouse(*w, {w->Pixel(p), pixels, pixels.back()});
  }
  std::string SavedAndOpened(Ball& opened) {
    const std::string path = (folder_ / "reach.kvs").string();
    space_file_window::SaveAs(*w, path);
    opened = OpenBall("opened.kvs");
    EXPECT_EQ(space_file_window::Open(*opened, path), 0);
    return path;
  }

  Ball w;
  int a = -1, b = -1, c = -1, d = -1;
};

// --- Other > Lists --------------------------------------------------------------------------------

TEST_F(BallMenuReach, TheListsShowThePointsLinesCirclesAndHistoryOfTheBall) {
  RunItem(811);
  const std::string points = w->ListWindow(engine::TGeom10Win::ListKind::kPoints)->preText.text;
  EXPECT_EQ(w->ListWindow(engine::TGeom10Win::ListKind::kPoints)->Caption().rfind("4 points", 0), 0u);
  // Each point with its three coordinates.
  EXPECT_NE(points.find("1. A = ("), std::string::npos) << points;
  EXPECT_EQ(std::count(points.begin(), points.end(), ','), 8) << points;
  RunItem(746);
  const std::string lines = w->ListWindow(engine::TGeom10Win::ListKind::kLines)->preText.text;
  EXPECT_EQ(lines, "AB\r\nBC\r\nCA\r\n");
  RunItem(787);
  const std::string circles = w->ListWindow(engine::TGeom10Win::ListKind::kCircles)->preText.text;
  EXPECT_EQ(std::count(circles.begin(), circles.end(), '\n'), 1) << circles;
  EXPECT_NE(circles.find('A'), std::string::npos) << circles;
  RunItem(748);
  ASSERT_NE(w->historyWindow(), nullptr);
  EXPECT_TRUE(w->historyWindow()->IsVisible());
  EXPECT_EQ(w->historyWindow()->Caption().rfind("history", 0), 0u) << w->historyWindow()->Caption();
}

// --- Anim -------------------------------------------------------------------------------------------

TEST_F(BallMenuReach, ASliderAnimatesTheFigureAndATracedPointLeavesItsTrail) {
  // A circle about B whose radius follows the # slider.
  Step(92, b, 0, "0.2+#");
  const int onCircle = w->tables().last_point;
  const auto radius = [&] { return Distance(At(b), At(onCircle)); };
  {
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, Name(onCircle)}}, platform::IDOK);
    RunItem(1133);
    EXPECT_TRUE(script.Unexpected().empty());
  }
  EXPECT_EQ(w->trailPoints, std::vector<std::int16_t>{static_cast<std::int16_t>(onCircle)});
  EXPECT_EQ(w->QueryCommand(1133).checked, std::optional<bool>(true));

  RunItem(691);
  engine::TSlideDlg* slider = w->sliderDialog(0);
  ASSERT_NE(slider, nullptr);
  EXPECT_TRUE(slider->IsVisible());
  slider->SetItemText(engine::kSliderValue, "0.5");
  slider->PressButton(platform::IDOK);
  EXPECT_NEAR(static_cast<double>(radius()), 0.7, 1e-12);

  // Forward: three passes of the animation, then Q.
  const std::size_t trail = w->trail.size();
  platform::ScriptedResponder script;
  script.OnLoop([](platform::ModalLoop& loop) {
    for (int k = 0; k < 3; ++k) loop.FeedTimer(kPassTimer);
    platform::KeyEvent q;
    q.key = 'Q';
    loop.FeedKey(q);
  });
  slider->PressButton(engine::kSliderForward);
  const Real value = w->compiler.settings.parameters[0].value;
  EXPECT_GT(value, 0.5L);
  EXPECT_NEAR(static_cast<double>(radius()), static_cast<double>(0.2L + value), 1e-12);
  EXPECT_GE(w->trail.size(), trail + 3);
  // The trail is drawn with the figure.
  EXPECT_GT(PixelsChangedBy(*w, [&] { w->trail.clear(); }), 0);
}

TEST_F(BallMenuReach, TheFileKeepsTheSlidersTheirPanelAndTheCalibration) {
  RunItem(692);
  engine::TSlideDlg* slider = w->sliderDialog(1);
  ASSERT_NE(slider, nullptr);
  slider->SetItemText(engine::kSliderValue, "1.5");
  slider->PressButton(platform::IDOK);
  {
    platform::ScriptedResponder script;
    script.FillAndPress("CALIB", {{211, "40"}, {212, "4"}}, platform::IDOK);
    RunItem(1169);
    EXPECT_TRUE(script.Unexpected().empty());
  }
  EXPECT_EQ(w->sliders.steps, 40);
  EXPECT_EQ(w->sliders.stepRatio, 10);
  Ball opened;
  SavedAndOpened(opened);
  const engine::AnimationParameter& kept = opened->compiler.settings.parameters[1];
  EXPECT_EQ(kept.value, 1.5L);
  EXPECT_EQ(kept.high, 1.5L);
  ASSERT_NE(opened->sliderDialog(1), nullptr);
  EXPECT_TRUE(opened->sliderDialog(1)->IsVisible());
  EXPECT_EQ(opened->sliderDialog(0), nullptr);
  EXPECT_EQ(opened->sliders.steps, 40);
  EXPECT_EQ(opened->sliders.stepRatio, 10);
}

// --- Other > Data -----------------------------------------------------------------------------------

TEST_F(BallMenuReach, TheDataCollectorRecordsTheMeasurementsWhileAPointIsDragged) {
  RunItem(718);
  const shell::TDataWin* data = w->dataWindowIfMade();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->IsVisible());
  EXPECT_TRUE(w->menu().IsChecked(718));
  // Drag vertices: A moves, and AB with it, one row a move; A's trail follows.
  {
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, "A"}}, platform::IDOK);
    RunItem(1133);
  }
  RunItem(122);
  Drag(a, {Towards(-0.05L, 0), Towards(-0.1L, 0), Towards(-0.15L, 0.02L)});
  EXPECT_EQ(w->dataRows.size(), 3u);
  EXPECT_NEAR(static_cast<double>(w->dataRows.back()[0]), static_cast<double>(Distance(At(a), At(b))), 1e-12);
  EXPECT_GE(w->trail.size(), 3u);
  // Zero empties the table after asking.
  {
    platform::ScriptedResponder script;
    script.OnDialog("YNMBOX", [](platform::Dialog& box) { box.PressButton(shell::kYesButton); });
    RunItem(52);
  }
  EXPECT_TRUE(w->dataRows.empty());
  // Collect again hides the window, and no row is recorded while it is hidden.
  RunItem(718);
  EXPECT_FALSE(w->dataWindowIfMade()->IsVisible());
  EXPECT_FALSE(w->menu().IsChecked(718));
  Drag(a, {Towards(0.05L, 0)});
  EXPECT_TRUE(w->dataRows.empty());
}

// --- Btns > Toolbar ---------------------------------------------------------------------------------

TEST_F(BallMenuReach, TheToolbarChoosesTheMouseModeAndTheFileShowsItAgain) {
  RunItem(engine::kCmdToolbar);
  engine::TToolDlg* toolbar = w->toolbar();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_TRUE(toolbar->IsVisible());
  EXPECT_EQ(toolbar->templateName(), "TOOLS2");
  // Rays are no mode of the ball.
  EXPECT_FALSE(toolbar->IsItemEnabled(engine::kToolRays));
  for (const int mode : {122, 126, 121}) {
    toolbar->PressButton(mode);
    EXPECT_EQ(w->qelWin.currentTool, mode);
    EXPECT_EQ(w->QueryCommand(mode).checked, std::optional<bool>(true));
  }
  EXPECT_EQ(w->CollectSettings().toolbarShown, 1);
  Ball opened;
  SavedAndOpened(opened);
  ASSERT_NE(opened->toolbar(), nullptr);
  EXPECT_TRUE(opened->toolbar()->IsVisible());
}

// --- Edit > Delete ----------------------------------------------------------------------------------

TEST_F(BallMenuReach, DeleteLineTakesTheSegmentsOfATypedListAwayUntilUndone) {
  const int ab = w->FindLineThrough(a, b);
  const int bc = w->FindLineThrough(b, c);
  ASSERT_GE(ab, 0);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "ABC"}}, platform::IDOK);
  RunItem(742);
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_EQ(w->history().steps.back().kind, 142);
  EXPECT_EQ(w->tables().lines[static_cast<std::size_t>(ab)].exists, 0);
  EXPECT_EQ(w->tables().lines[static_cast<std::size_t>(bc)].exists, 0);
  EXPECT_NE(w->tables().lines[static_cast<std::size_t>(w->FindLineThrough(c, a))].exists, 0);
  RunItem(98);
  EXPECT_NE(w->tables().lines[static_cast<std::size_t>(ab)].exists, 0);
}

TEST_F(BallMenuReach, DeleteCircleTakesTheChosenCircleAway) {
  RunItem(758);
  plane::TDelCircDlg* dialog = w->deleteCircleDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsVisible());
  ASSERT_EQ(dialog->ListCount(plane::kCandidateList), 1);
  dialog->PressButton(plane::kCandidateDelete);
  EXPECT_EQ(w->history().steps.back().kind, 143);
  EXPECT_EQ(w->tables().circles[0].exists, 0);
  // The list follows the figure: the row stays, as the circle's index does.
  ASSERT_EQ(dialog->ListCount(plane::kCandidateList), 1);
  EXPECT_NE(dialog->ListText(plane::kCandidateList, 0).find("[not used]"), std::string::npos);
}

// --- The menu as a whole ----------------------------------------------------------------------------

// --- Point > Coordinates (absolute) -----------------------------------------------------------

TEST_F(BallMenuReach, APointTypedByItsCoordinatesIsPutOnTheBallAlongItsDirection) {
  RunItem(789);
  engine::TDoUndoDlg* dialog = w->pointCoordinatesDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->templateName(), "XYZINPUT");
  const int before = w->tables().last_point;
  const std::vector<std::string> texts{"1", "2", "3", "A"};
  for (std::size_t i = 0; i < texts.size(); ++i)
    dialog->SetItemText(engine::kDoUndoFirstEdit + static_cast<int>(i), texts[i]);
  dialog->PressButton(engine::kDoUndoMark);
  ASSERT_EQ(w->tables().last_point, before + 1);
  const Point3& p = At(before + 1);
  const kernel::Real r = std::sqrt(14.0L);
  EXPECT_NEAR(p.x, 1 / r, 1e-15L);
  EXPECT_NEAR(p.y, 2 / r, 1e-15L);
  EXPECT_NEAR(p.z, 3 / r, 1e-15L);
  EXPECT_EQ(w->history().steps.back().kind, 422);
}

TEST_F(BallMenuReach, EveryItemIsOfferedInSomeStateOfTheWindow) {
  // Commands the ball does not have are not on its menu.
  for (const int id : {730, 731, 765, 772}) EXPECT_EQ(w->menu().Find(id), nullptr) << id;
  // Enabled means enabled by the window and in no greyed popup (Point > Triangle below three
  // points).
  const auto enabledNow = [this] {
    w->UpdateMenu();
    std::set<int> enabled;
    for (const int id : w->menu().CommandIds()) {
      if (w->QueryCommand(id).enabled && menu_walk::GreyInModel(w->menu().items(), id) == 0) enabled.insert(id);
    }
    return enabled;
  };
  std::vector<std::set<int>> snapshots;
  Ball empty = OpenBall("empty.kvs", true);
  std::swap(w, empty);
  snapshots.push_back(enabledNow());
  std::swap(w, empty);
  // The figure with a random triangle, which Randomize draws anew.
  RunItem(712);
  snapshots.push_back(enabledNow());
  // A step taken back, so that Redo has one to make again.
  RunItem(98);
  snapshots.push_back(enabledNow());
  // Text on the clipboard, which Paste coordinates reads.
  platform::CopyTextToClipboard("0.1 0.2 0.3");
  snapshots.push_back(enabledNow());
  std::vector<menu_walk::CommandEnabled> states;
  for (const std::set<int>& enabled : snapshots) states.push_back([&enabled](int id) { return enabled.contains(id); });
  // Offered only after something this test does not do: a macro applied, taken back or applied
  // again needs one defined and applied first, Last repeat a transformation made, Zero data
  // collected, Author the author data of a figure file, Select printer a printer of the system's
  // own. Rays are no mouse mode of the ball.
  const std::vector<int> afterAnotherCommand{1115, 1117, 1119, 352, 52, 77, 127, 93};
  std::vector<int> grey = menu_walk::MenuItemsGreyInEveryState(kMenu, states);
  std::erase_if(grey, [&](int id) { return std::ranges::find(afterAnotherCommand, id) != afterAnotherCommand.end(); });
  std::vector<std::string> paths;
  for (const int id : grey) paths.push_back(std::to_string(id) + " " + menu_walk::MenuPath(kMenu, id));
  EXPECT_TRUE(paths.empty()) << ::testing::PrintToString(paths);
}

TEST_F(BallMenuReach, EveryPageOfTheHelpMenuIsTheBallsOwn) {
  std::set<std::string> topics;
  for (int id = 330; id <= 341; ++id) {
    SCOPED_TRACE(id);
    ASSERT_FALSE(menu_walk::MenuPath(kMenu, id).empty());
    const std::string& topic = w->fileMsg.helpTopics[static_cast<std::size_t>(id - 330)];
    EXPECT_EQ(topic.rfind("KVS", 0), 0u) << topic;
    topics.insert(topic);
    platform::ScriptedResponder script;
    RunItem(id);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_TRUE(w->helpWindow()->IsVisible());
    EXPECT_GT(w->helpWindow()->preText.text.size(), 300u);
  }
  EXPECT_EQ(topics.size(), 12u);
  // The window's help speaks of no command still to come.
  std::string help;
  ASSERT_EQ(w->LoadHelpText(w->fileMsg.mainHelp, help), 0);
  EXPECT_EQ(help.find("not offered"), std::string::npos);

  // Nor of commands the ball has not: a page that speaks of zooming or shifting names a command
  // the menu has.
  std::string items;
  for (int id = 1; id < 2000; ++id) items += menu_walk::MenuPath(kMenu, id) + "\n";
  for (const std::string& topic : topics) {
    std::string page;
    ASSERT_EQ(w->LoadHelpText(topic, page), 0);
    for (const char* word : {"zoom", "shift"}) {
      EXPECT_TRUE(page.find(word) == std::string::npos || items.find(word) != std::string::npos) << topic << ": " << word;
    }
  }
  // A new ball shows angles with their sign, and the Meas page says so.
  ASSERT_TRUE(w->menu().IsChecked(618));  // Other > Negative angles
  std::string meas;
  ASSERT_EQ(w->LoadHelpText(w->fileMsg.helpTopics[341 - 330], meas), 0);
  EXPECT_NE(meas.find("Negative angles"), std::string::npos);
}

}  // namespace ball_menu_reach
