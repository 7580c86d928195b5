#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include "platform/application.h"
#include "platform/instance_channel.h"
#include "platform/settings_folder.h"

using namespace platform;

namespace {

// Points the runtime and config folders at a fresh folder of this test.
class IsolatedFolders : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kv_instance_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

template <typename T>
T WaitWhileProcessingEvents(std::future<T>& result) {
  while (result.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
    Application::ProcessPendingEvents();
  return result.get();
}

}  // namespace

TEST_F(IsolatedFolders, NothingListeningMeansNoHandOff) {
  EXPECT_FALSE(HandOffToRunningInstance("a.kv2", 200));
}

TEST_F(IsolatedFolders, TheRunningInstanceReceivesTheWholeName) {
  std::vector<std::string> received;
  InstanceListener listener([&](const std::string& name) { received.push_back(name); });
  ASSERT_TRUE(listener.IsListening());
  const std::string longName = "My figure " + std::string(600, 'x') + ".kv2";
  for (const std::string& name : {std::string("My figure.kv2"), std::string(), longName}) {
    auto sent = std::async(std::launch::async, [&] { return HandOffToRunningInstance(name); });
    EXPECT_TRUE(WaitWhileProcessingEvents(sent));
  }
  EXPECT_EQ(received, (std::vector<std::string>{"My figure.kv2", "", longName}));
}

TEST_F(IsolatedFolders, AStaleSocketIsReplaced) {
  // A socket file left behind by an instance that crashed.
  {
    std::ofstream stale(InstanceSocketPath());
  }
  std::string received;
  InstanceListener listener([&](const std::string& name) { received = name; });
  ASSERT_TRUE(listener.IsListening());
  auto sent = std::async(std::launch::async, [] { return HandOffToRunningInstance("b.kv3"); });
  EXPECT_TRUE(WaitWhileProcessingEvents(sent));
  EXPECT_EQ(received, "b.kv3");
}

TEST_F(IsolatedFolders, SettingsFolderFollowsTheConfigHome) {
  const std::string folder = SettingsFolder();
  EXPECT_EQ(folder, (folder_ / "config" / "kavrine").string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(IsolatedFolders, TheSenderIsAnsweredBeforeTheNameIsHandled) {
  // Opening the file may keep the running instance busy (a question, a message) for longer than
  // the sender waits; the sender must not take that for "nobody runs".
  std::shared_future<bool> sent;
  bool answeredWhileBusy = false;
  InstanceListener listener([&](const std::string&) {
    answeredWhileBusy = sent.wait_for(std::chrono::seconds(5)) == std::future_status::ready && sent.get();
  });
  ASSERT_TRUE(listener.IsListening());
  sent = std::async(std::launch::async, [] { return HandOffToRunningInstance("busy.kv2", 1000); }).share();
  while (sent.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) Application::ProcessPendingEvents();
  EXPECT_TRUE(sent.get());
  EXPECT_TRUE(answeredWhileBusy);
}

namespace instance_channel_test {

// Sets the display variables for one scope and puts the old ones back.
class DisplayVariables {
 public:
  DisplayVariables(const char* x, const char* wayland) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    }
    Set("DISPLAY", x);
    Set("WAYLAND_DISPLAY", wayland);
  }
  ~DisplayVariables() {
    for (const auto& [name, value] : saved_) Set(name, value ? value->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace instance_channel_test

TEST(InstanceDisplay, EachDisplayHasASocketOfItsOwn) {
  struct Case {
    const char* x;
    const char* wayland;
    const char* display;
  };
  std::filesystem::path folder;
  for (const Case& c : {Case{":0", nullptr, "_0"}, Case{":0.1", nullptr, "_0"}, Case{"host:12.0", nullptr, "host_12"},
                        Case{":1", "wayland-0", "wlwayland-0"}, Case{nullptr, nullptr, ""},
                        Case{"../x y", nullptr, ".._x_y"}}) {
    instance_channel_test::DisplayVariables variables(c.x, c.wayland);
    EXPECT_EQ(DisplayOfThisStart(), c.display) << (c.x ? c.x : "(none)");
    // Whatever the display's name holds, the socket stays in the one folder.
    const std::filesystem::path socket = InstanceSocketPath();
    if (folder.empty()) folder = socket.parent_path();
    EXPECT_EQ(socket.parent_path(), folder) << socket;
  }
}

TEST_F(IsolatedFolders, AStartOnAnotherDisplayIsNotHandedToThisOne) {
  instance_channel_test::DisplayVariables here(":5", nullptr);
  std::vector<std::string> received;
  InstanceListener listener([&](const std::string& name) { received.push_back(name); });
  ASSERT_TRUE(listener.IsListening());
  {
    instance_channel_test::DisplayVariables elsewhere(":6", nullptr);
    EXPECT_FALSE(HandOffToRunningInstance("other display.kv2", 500));
  }
  {
    instance_channel_test::DisplayVariables sameScreen(":5.0", nullptr);
    auto sent = std::async(std::launch::async, [] { return HandOffToRunningInstance("same display.kv2"); });
    EXPECT_TRUE(WaitWhileProcessingEvents(sent));
  }
  EXPECT_EQ(received, std::vector<std::string>{"same display.kv2"});
}
