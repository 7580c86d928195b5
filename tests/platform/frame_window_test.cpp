/*
 * Tests a frame window class through subclasses that override command handling, enabling, closing,
 * painting, timers and placement. A resource script is registered once per suite, and its menu,
 * accelerator and dialog are what SetMenu and Dialog load. BaseLayer and TestWindow stack two
 * OnCommand layers, and TestWindow's EnableCommand decides check and grey states that dispatch
 * honours. Tests drive windows either by direct calls or by posting events and then spinning the
 * event loop, and they check counters only after the loop has run.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/application.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/frame_window.h"
#include "platform/key_poll.h"
#include "platform/modal_loop.h"
#include "resources/resource_library.h"
#include "support/event_spin.h"

using namespace platform;

namespace {

// Declares menu FWTESTMENU with items 101 to 103, an F2 accelerator for 101, and dialog
// FWTESTPANEL with one button. The handlers and enablers below test these exact ids.
const char* kMenuScript = R"(MENU FWTESTMENU
  POPUP "&Figure"
    ITEM 101 "&Grid"
    ITEM 102 "&Clear"
    ITEM 103 "&Locked"
  END
END
ACCELERATORS FWTESTMENU
  F2 101
END
DIALOG FWTESTPANEL 100 40 "panel"
  BUTTON 2 5 20 40 14 "close"
END
)";

// A window layer that handles some commands and passes the rest to its base.
class BaseLayer : public FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  // Ids that reached a handler in any layer, in the order they were handled, so a test can tell
  // which layer took a command.
  std::vector<int> handled;

 protected:
  // Takes only 102 and passes every other id down to FrameWindow. Returning true marks the command
  // as handled, which DispatchCommand reports.
  bool OnCommand(int id) override {
    if (id == 102) {
      handled.push_back(id);
      return true;
    }
    return FrameWindow::OnCommand(id);
  }
};

// The top layer: it toggles grid for 101 and hands everything else to BaseLayer, which is how 102
// reaches the lower layer.
class TestWindow : public BaseLayer {
 public:
  using BaseLayer::BaseLayer;
  // grid is the check state reported for 101; allowClose is what CanClose answers; destroyed
  // counts OnDestroy calls; deletions, when set, is an outside counter the destructor bumps so
  // tests can see heap children deleted.
  bool grid = false;
  bool allowClose = true;
  int destroyed = 0;
  int* deletions = nullptr;
  ~TestWindow() override {
    if (deletions) ++*deletions;
  }

 protected:
  void SetupWindow() override { SetMenu("FWTESTMENU"); }
  bool OnCommand(int id) override {
    if (id == 101) {
      grid = !grid;
      handled.push_back(id);
      return true;
    }
    return BaseLayer::OnCommand(id);
  }
  // Item 101 is checked exactly when grid is true, and 103 is always greyed, so dispatching 103
  // returns false without calling OnCommand.
  void EnableCommand(CommandState& state) override {
    if (state.id == 101) state.checked = grid;
    if (state.id == 103) state.enabled = false;
  }
  bool CanClose() override { return allowClose; }
  void OnDestroy() override { ++destroyed; }
};

class FrameWindowTest : public testing::Test {
 protected:
  // The returned optional must be empty, or every test in the suite is aborted at set-up.
  static void SetUpTestSuite() { ASSERT_FALSE(resources::AddResourceScriptForTesting(kMenuScript).has_value()); }
};

}  // namespace

TEST_F(FrameWindowTest, CommandsRouteThroughTheLayersAndHonourEnablers) {
  TestWindow window(nullptr, "noname1.kv2");
  window.Create();
  // Toggles grid from false to true, so the later QueryCommand(101) shows a check mark.
  EXPECT_TRUE(window.DispatchCommand(101));
  EXPECT_TRUE(window.DispatchCommand(102));  // handled by the lower layer
  EXPECT_FALSE(window.DispatchCommand(103)); // greyed: never reaches a handler
  EXPECT_FALSE(window.DispatchCommand(999)); // nobody handles it
  EXPECT_EQ(window.handled, (std::vector<int>{101, 102}));
  // Check marks follow the enabler when they are asked.
  window.QueryCommand(101);
  EXPECT_TRUE(window.menu().IsChecked(101));
  EXPECT_EQ(window.Caption(), "noname1.kv2");
}

TEST_F(FrameWindowTest, ARebuiltMenuBarFreesTheMenusOfTheOldOne) {
  // Every File > Open builds the menu bar again: the window must not gather the old popups.
  TestWindow window(nullptr, "noname1.kv2");
  window.Create();
  Application::ProcessPendingEvents();
  // Taken after pending events run, so the popups of the first menu bar are already in the count.
  const std::size_t menus = window.NativeMenuCount();
  EXPECT_GE(menus, 1u);
  // A hundred rebuilds; if the old popups were kept, the count would grow by their number on each
  // pass.
  for (int i = 0; i < 100; ++i) window.SetMenu("FWTESTMENU");
  // The old popups go when the event loop runs again.
  ModalLoop::Wait(window, 1);
  // After one loop pass the count is back to the baseline, and the rebuilt menu still dispatches.
  EXPECT_EQ(window.NativeMenuCount(), menus);
  EXPECT_TRUE(window.DispatchCommand(101));
  window.Destroy();
}

// The menu bar shows the menu as the window left it at the end of its set-up: an item removed
// there is gone from the bar, an item added there is on it; a grey state changed later reaches
// the bar.
TEST_F(FrameWindowTest, TheMenuBarFollowsTheMenu) {
  class EditingWindow : public TestWindow {
   public:
    using TestWindow::TestWindow;

   protected:
    void SetupWindow() override {
      TestWindow::SetupWindow();
      // Removing 102 leaves no item for the posted click at 145 to hit.
      menu().Remove(102);
      MenuChanged();
      resources::MenuItem redraw;
      redraw.id = 104;
      redraw.text = "&Redraw";
      // Item 104 starts greyed, so the first click on it is dropped.
      redraw.enabled = false;
      menu().Append({0}, redraw);
      MenuChanged();
    }
    bool OnCommand(int id) override {
      if (id == 104) {
        handled.push_back(id);
        return true;
      }
      return TestWindow::OnCommand(id);
    }
  };
  EditingWindow window(nullptr, "edited");
  window.Create();
  PostMenuClickForTesting(&window, 102);
  PostMenuClickForTesting(&window, 104);
  test_support::SpinEvents(20);
  // Neither click was handled: 102 is gone and 104 was disabled when clicked.
  EXPECT_TRUE(window.handled.empty());
  window.menu().Enable(104, true);
  window.MenuChanged();
  PostMenuClickForTesting(&window, 104);
  // Spins at most 500 rounds of 2 and stops as soon as the handler has run.
  for (int i = 0; i < 500 && window.handled.empty(); ++i) test_support::SpinEvents(2);
  EXPECT_EQ(window.handled, std::vector<int>{104});
}

TEST_F(FrameWindowTest, CloseAsksTheWindowAndDestroyRunsOnce) {
  TestWindow window(nullptr, "w");
  window.Create();
  window.allowClose = false;
  // CanClose answers false, so Close fails and the window stays alive.
  EXPECT_FALSE(window.Close());
  EXPECT_FALSE(window.IsDestroyed());
  window.allowClose = true;
  EXPECT_TRUE(window.Close());
  // A second Close still reports true, but OnDestroy has run only once.
  EXPECT_TRUE(window.Close());
  EXPECT_EQ(window.destroyed, 1);
  // A destroyed window handles no commands.
  EXPECT_FALSE(window.DispatchCommand(101));
}

TEST_F(FrameWindowTest, ChildrenCloseWithTheirParentAndAreDeleted) {
  int deletions = 0;
  TestWindow parent(nullptr, "frame");
  // The children are heap-allocated with the parent as owner and are never deleted here; the
  // deletions counter shows the window code deleting them.
  auto* child = new TestWindow(&parent, "child");
  child->deletions = &deletions;
  child->Create();
  child->Show();
  auto* second = new TestWindow(&parent, "second");
  second->deletions = &deletions;
  second->Create();
  // A child closed on its own goes once the event loop runs.
  EXPECT_TRUE(second->Close());
  test_support::SpinEvents(20);
  // Only the closed child has been deleted, and only after the loop ran.
  EXPECT_EQ(deletions, 1);
  parent.Destroy();
  // Destroying the parent destroys the child at once; its deletion waits for the next loop pass.
  EXPECT_EQ(child->destroyed, 1);
  test_support::SpinEvents(20);
  EXPECT_EQ(deletions, 2);
}

TEST_F(FrameWindowTest, PlacementAndCaption) {
  TestWindow window(nullptr, "a");
  window.Create();
  // The rectangle is x, y, width and height, as the field checks below read it.
  window.MoveTo({120, 80, 300, 200});
  const WindowRect placed = window.Placement();
  EXPECT_EQ(placed.x, 120);
  EXPECT_EQ(placed.y, 80);
  EXPECT_EQ(placed.width, 300);
  EXPECT_EQ(placed.height, 200);
  window.SetCaption("fig.kv2+");
  EXPECT_EQ(window.Caption(), "fig.kv2+");
  const WindowRect screen = FrameWindow::ScreenRect();
  EXPECT_GT(screen.width, 0);
}

TEST_F(FrameWindowTest, TimersFireByTheirIds) {
  struct TimerWindow : FrameWindow {
    using FrameWindow::FrameWindow;
    std::vector<int> ticks;
    void OnTimer(int id) override {
      ticks.push_back(id);
      // Killing the timer on its first tick is why 100 spins give exactly one entry.
      KillTimer(id);
    }
  } window(nullptr, "t");
  window.Create();
  window.SetTimer(7, 5);
  test_support::SpinEvents(100);
  EXPECT_EQ(window.ticks, std::vector<int>{7});
}

TEST_F(FrameWindowTest, PaintDrawsIntoTheBackingImageAndGetDCDrawsAtOnce) {
  struct PaintWindow : FrameWindow {
    using FrameWindow::FrameWindow;
    int paints = 0;
    void Paint(DC& dc) override {
      ++paints;
      dc.FillRect({0, 0, 10, 10}, Brush::Solid(Color{255, 0, 0}));
    }
  } window(nullptr, "p");
  // The background colour is what erasing fills, so any pixel outside the red square reads 64,
  // 128, 128.
  window.SetBackgroundColor(64, 128, 128);
  window.MoveTo({0, 0, 100, 80});
  window.Show();
  window.UpdateNow();
  EXPECT_EQ(window.paints, 1);
  auto dc = window.GetDC();
  EXPECT_EQ(dc->GetPixel({5, 5}), (Color{255, 0, 0}));
  EXPECT_EQ(dc->GetPixel({50, 50}), (Color{64, 128, 128}));
  // Drawing outside Paint stays until the next erase.
  dc->FillRect({20, 20, 30, 30}, Brush::Solid(Color{0, 0, 255}));
  dc.reset();
  window.UpdateNow();  // nothing invalid: no repaint
  EXPECT_EQ(window.paints, 1);
  EXPECT_EQ(window.GetDC()->GetPixel({25, 25}), (Color{0, 0, 255}));
  // Invalidating with erase wipes the blue square drawn outside Paint, so (25, 25) shows the
  // background again.
  window.Invalidate(true);
  window.UpdateNow();
  EXPECT_EQ(window.paints, 2);
  EXPECT_EQ(window.GetDC()->GetPixel({25, 25}), (Color{64, 128, 128}));
}

TEST_F(FrameWindowTest, APlacementReadBackMovesToTheSamePlace) {
  TestWindow window(nullptr, "stable");
  window.Show();
  window.MoveTo({40, 50, 300, 200});
  // Three read-back-and-move rounds; any difference between the rectangle read and the one applied
  // would add up across the rounds.
  for (int round = 0; round < 3; ++round) window.MoveTo(window.Placement());
  const WindowRect placed = window.Placement();
  EXPECT_EQ(placed.width, 300);
  EXPECT_EQ(placed.height, 200);
  EXPECT_EQ(placed.x, 40);
}

TEST_F(FrameWindowTest, AWindowPlacedBeforeItIsShownHasTheClientAreaItIsShownWith) {
  // As the document windows do: the menu and the placement come in the set-up, and a file read
  // there fits its view to the client area.
  struct Early : FrameWindow {
    using FrameWindow::FrameWindow;
    std::pair<int, int> clientInSetup;
    void SetupWindow() override {
      SetMenu("FWTESTMENU");
      MoveTo({30, 40, 320, 240});
      // Records the client size inside set-up, while the window is not yet shown, for comparison
      // after showing.
      clientInSetup = {ClientWidth(), ClientHeight()};
    }
  } window(nullptr, "early");
  window.Create();
  window.Show();
  test_support::SpinEvents(20);
  EXPECT_EQ(window.clientInSetup, std::make_pair(window.ClientWidth(), window.ClientHeight()));
  EXPECT_EQ(window.ClientWidth(), 320);
  EXPECT_LT(window.ClientHeight(), 240);  // the menu bar takes its part
  const WindowRect placed = window.Placement();
  EXPECT_EQ(placed.width, 320);
  EXPECT_EQ(placed.height, 240);
  // Hidden and shown again, it stands where it stood.
  window.MoveTo({70, 90, 300, 200});
  test_support::SpinEvents(20);
  const WindowRect before = window.Placement();
  window.Hide();
  window.Show();
  test_support::SpinEvents(20);
  const WindowRect after = window.Placement();
  EXPECT_EQ(std::make_tuple(after.x, after.y, after.width, after.height),
            std::make_tuple(before.x, before.y, before.width, before.height));
}

TEST_F(FrameWindowTest, AnOwnedWindowCanKeepItsOwnerOpen) {
  TestWindow parent(nullptr, "frame");
  auto* child = new TestWindow(&parent, "modified figure");
  child->allowClose = false;
  // The child refuses to close, so the parent's Close fails and neither window is destroyed.
  EXPECT_FALSE(parent.Close());
  EXPECT_FALSE(parent.IsDestroyed());
  EXPECT_FALSE(child->IsDestroyed());
  child->allowClose = true;
  EXPECT_TRUE(parent.Close());
  // The parent's successful Close destroys the child exactly once.
  EXPECT_EQ(child->destroyed, 1);
}

TEST_F(FrameWindowTest, IconsComeFromTheResources) {
  TestWindow window(nullptr, "icon");
  // The named icon must exist in the resource library; an unknown name makes SetIcon return false.
  EXPECT_TRUE(window.SetIcon("GEOMICON"));
  EXPECT_FALSE(window.SetIcon("NOSUCHICON"));
}

TEST_F(FrameWindowTest, AGetDCInsidePaintDraws) {
  struct NestingWindow : FrameWindow {
    using FrameWindow::FrameWindow;
    void Paint(DC& dc) override {
      dc.SelectPen(Pen{PenStyle::Solid, 1, Color{255, 0, 0}});
      dc.MoveTo({0, 5});
      // A second DC opened while Paint's own DC still holds a pen and a current position.
      std::unique_ptr<DC> inner = GetDC();
      inner->FillRect({10, 10, 20, 20}, Brush::Solid(Color{0, 0, 255}));
      dc.LineTo({40, 5});  // the paint's own DC still draws, with its own pen
    }
  } window(nullptr, "nested");
  window.MoveTo({0, 0, 100, 80});
  window.Show();
  window.UpdateNow();
  std::unique_ptr<DC> dc = window.GetDC();
  EXPECT_EQ(dc->GetPixel({15, 15}), (Color{0, 0, 255}));
  // (30, 5) lies on the line from (0, 5) to (40, 5), so the paint DC kept its pen across the
  // nested GetDC.
  EXPECT_EQ(dc->GetPixel({30, 5}), (Color{255, 0, 0}));
}

TEST_F(FrameWindowTest, APartialInvalidationRepaintsOnlyItsArea) {
  struct AreaWindow : FrameWindow {
    using FrameWindow::FrameWindow;
    std::vector<Rect> areas;
    void PaintArea(DC& dc, const Rect& area) override {
      areas.push_back(area);
      dc.FillRect({0, 0, 1000, 1000}, Brush::Solid(Color{255, 0, 0}));
    }
  } window(nullptr, "areas");
  window.MoveTo({0, 0, 100, 80});
  window.Show();
  window.UpdateNow();
  ASSERT_EQ(window.areas.size(), 1u);
  // The first paint gets the whole client area.
  EXPECT_EQ(window.areas[0], (Rect{0, 0, window.ClientWidth(), window.ClientHeight()}));
  // Blue everywhere, so any pixel painted again turns red and any pixel left alone stays blue.
  window.GetDC()->FillRect({0, 0, 1000, 1000}, Brush::Solid(Color{0, 0, 255}));
  window.Invalidate(Rect{10, 10, 20, 20});
  window.Invalidate(Rect{30, 5, 35, 8}, false);
  window.UpdateNow();
  ASSERT_EQ(window.areas.size(), 2u);
  // The two areas merge into their bounding box: left min(10, 30) = 10, top min(10, 5) = 5, right
  // max(20, 35) = 35, bottom max(20, 8) = 20.
  EXPECT_EQ(window.areas[1], (Rect{10, 5, 35, 20}));
  std::unique_ptr<DC> dc = window.GetDC();
  // PaintArea fills 1000 by 1000, yet only the invalid box turns red, so drawing is clipped to the
  // area.
  EXPECT_EQ(dc->GetPixel({15, 15}), (Color{255, 0, 0}));
  EXPECT_EQ(dc->GetPixel({50, 50}), (Color{0, 0, 255}));  // outside: not painted again
  // (12, 30) is below the box's bottom of 20, so it stays blue.
  EXPECT_EQ(dc->GetPixel({12, 30}), (Color{0, 0, 255}));
  dc.reset();
  // A whole-window invalidation swallows the parts.
  window.Invalidate(Rect{1, 1, 2, 2});
  window.Invalidate(true);
  window.UpdateNow();
  // A whole-window invalidation after a partial one repaints the full client area again.
  EXPECT_EQ(window.areas.back(), window.areas[0]);

  // A new window starts with the arrow cursor.
  EXPECT_EQ(window.Cursor(), CursorShape::Arrow);
  window.SetCursor(CursorShape::Cross);
  EXPECT_EQ(window.Cursor(), CursorShape::Cross);
}

TEST_F(FrameWindowTest, APanelShownWhileItsWindowIsSetUpGoesOnTheScreenWithTheWindow) {
  // A window manager keeps a dialog above its owner only when the owner was there first.
  TestWindow window(nullptr, "owner");
  window.Create();
  Dialog panel(&window, "FWTESTPANEL");
  panel.Show();
  EXPECT_TRUE(panel.IsVisible());
  // Count taken while neither the owner nor the panel is on screen.
  const int before = Application::ShownWindowCount();
  window.Show();
  // Showing the owner brings the panel up with it: two more windows.
  EXPECT_EQ(Application::ShownWindowCount(), before + 2);
  EXPECT_TRUE(panel.IsVisible());
  // Hidden meanwhile, it stays hidden.
  window.Hide();
  panel.Hide();
  window.Show();
  // A panel hidden while its owner was hidden is not brought back when the owner is shown.
  EXPECT_EQ(Application::ShownWindowCount(), before + 1);
  EXPECT_FALSE(panel.IsVisible());
  panel.Show();
  EXPECT_EQ(Application::ShownWindowCount(), before + 2);
  window.Destroy();
}
