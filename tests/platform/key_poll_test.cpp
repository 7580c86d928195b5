#include "platform/key_poll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "support/event_spin.h"

using namespace platform;

namespace {
class KeyWindow : public FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  std::vector<int> keys;
  std::vector<std::string> clicks;

 protected:
  void OnKeyDown(const KeyEvent& e) override { keys.push_back(e.key); }
  void OnMouseDown(const MouseEvent& e) override { clicks.push_back("down " + std::to_string(e.x)); }
  void OnMouseUp(const MouseEvent& e) override { clicks.push_back("up " + std::to_string(e.x)); }
};
}  // namespace

TEST(KeyPoll, TakesOnlyTheKeysOfThePollingWindow) {
  KeyWindow polling(nullptr, "polling");
  KeyWindow other(nullptr, "other");
  polling.Create();
  other.Create();
  EXPECT_FALSE(TakePendingKey(&polling));

  PostKeyPressForTesting(&other, 'B', 0, "b");
  PostKeyPressForTesting(&polling, 'A', resources::kShift, "A");
  const std::optional<PolledKey> taken = TakePendingKey(&polling);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->key.key, 'A');
  EXPECT_EQ(taken->key.modifiers, resources::kShift);
  EXPECT_EQ(taken->key.text, "A");
  EXPECT_FALSE(taken->accelerator);
  // The polling window never saw its key; the other window got its own as usual.
  EXPECT_TRUE(polling.keys.empty());
  EXPECT_EQ(other.keys, std::vector<int>{'B'});

  // Outside a poll, keys go to the window as usual.
  PostKeyPressForTesting(&polling, 'C', 0, "c");
  Application::ProcessPendingEvents();
  EXPECT_EQ(polling.keys, std::vector<int>{'C'});
  EXPECT_FALSE(TakePendingKey(&polling));
}

TEST(KeyPoll, ClicksOfAnyWindowWaitUntilTheWorkThatPollsIsOver) {
  KeyWindow polling(nullptr, "polling");
  KeyWindow other(nullptr, "other");
  polling.Create();
  other.Create();
  polling.Show();
  other.Show();
  Application::ProcessPendingEvents();

  // Outside a poll, clicks arrive at once.
  PostMouseClickForTesting(&polling, 10, 12);
  PostMouseClickForTesting(&other, 20, 22);
  Application::ProcessPendingEvents();
  EXPECT_EQ(polling.clicks, (std::vector<std::string>{"down 10", "up 10"}));
  EXPECT_EQ(other.clicks, (std::vector<std::string>{"down 20", "up 20"}));
  polling.clicks.clear();
  other.clicks.clear();

  PostMouseClickForTesting(&polling, 10, 12);
  PostMouseClickForTesting(&other, 20, 22);
  PostKeyPressForTesting(&polling, 'Q', 0, "q");
  const std::optional<PolledKey> taken = TakePendingKey(&polling);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->key.key, 'Q');
  // A later poll of the same work holds them again.
  EXPECT_FALSE(TakePendingKey(&polling));
  EXPECT_TRUE(polling.clicks.empty());
  EXPECT_TRUE(other.clicks.empty());

  // Once the work is over they arrive, in order.
  Application::ProcessPendingEvents();
  EXPECT_EQ(polling.clicks, (std::vector<std::string>{"down 10", "up 10"}));
  EXPECT_EQ(other.clicks, (std::vector<std::string>{"down 20", "up 20"}));
}

namespace {
// Long work of the window that polls for keys over the milliseconds given.
void PollFor(FrameWindow& window, int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    TakePendingKey(&window);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A window whose painting polls for keys, as a long drawing does, and counts how deep its drawings
// are nested.
class PollingPaintWindow : public FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  int paints = 0;
  int depth = 0;
  int deepest = 0;

  // Long drawing (outside a paint, as an export or a copy to the clipboard draws) that polls for
  // keys over the milliseconds given.
  void DrawPolling(int milliseconds) {
    ++depth;
    deepest = std::max(deepest, depth);
    PollFor(*this, milliseconds);
    --depth;
  }

 protected:
  void Paint(DC&) override {
    ++paints;
    DrawPolling(5);
  }
};
}  // namespace

TEST(KeyPoll, ARepaintAskedForDuringThePollWaitsUntilTheDrawingIsOver) {
  PollingPaintWindow window(nullptr, "polling paint");
  window.Create();
  window.Show();
  test_support::SpinEventsUntil([&] { return window.paints > 0; }, 1000);
  ASSERT_EQ(window.paints, 1);
  window.paints = 0;
  window.deepest = 0;

  // A drawing that polls while the window waits for a repaint does not paint the window within.
  window.Invalidate(true);
  window.DrawPolling(200);
  EXPECT_EQ(window.deepest, 1) << "the poll ran the window's paint inside the drawing";
  EXPECT_EQ(window.paints, 0);

  // Once the drawing is over the repaint comes, once.
  test_support::SpinEventsUntil([&] { return window.paints > 0; }, 1000);
  test_support::SpinEvents(50);
  EXPECT_EQ(window.paints, 1);
  EXPECT_EQ(window.deepest, 1);
}

namespace {
// A window whose drawing polls for keys while the window system gives it a new size (a timer that
// fires within the poll stands for the window manager), and which notes the sizes it is told of.
class ResizedWhileDrawingWindow : public FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  std::vector<std::pair<int, int>> sizes;
  bool drawing = false;
  int sizesWhileDrawing = 0;

  void DrawPolling(int milliseconds) {
    drawing = true;
    PollFor(*this, milliseconds);
    drawing = false;
  }

 protected:
  void OnSize(int width, int height) override {
    sizes.emplace_back(width, height);
    if (drawing) ++sizesWhileDrawing;
  }
  void OnTimer(int id) override {
    KillTimer(id);
    SetClientSize(ClientWidth() + 40, ClientHeight() + 30);
  }
};
}  // namespace

TEST(KeyPoll, ANewSizeDuringThePollReachesTheWindowOnceTheDrawingIsOver) {
  ResizedWhileDrawingWindow window(nullptr, "resized while drawing");
  window.Create();
  window.SetClientSize(300, 200);
  window.Show();
  test_support::SpinEvents(50);
  window.sizes.clear();

  // The drawing keeps the view of the size it started with.
  window.SetTimer(1, 1);
  window.DrawPolling(200);
  EXPECT_EQ(window.sizesWhileDrawing, 0) << "the poll changed the window's size under the drawing";
  EXPECT_EQ(window.ClientWidth(), 340) << "the window manager's resize did not come";

  // Once the drawing is over the window takes its new size.
  test_support::SpinEventsUntil([&] { return !window.sizes.empty(); }, 1000);
  ASSERT_FALSE(window.sizes.empty());
  EXPECT_EQ(window.sizes.back(), (std::pair<int, int>{340, 230}));
}
