#include "platform/key_poll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"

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
