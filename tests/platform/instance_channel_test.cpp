#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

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
    ::chmod(folder_.c_str(), 0700);  // a runtime folder is the user's alone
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

// Without a runtime folder the socket lives in a folder of the user's own that no one else may
// enter; a folder there that others may enter is not used, and no start hands over through it.
TEST_F(IsolatedFolders, NoRuntimeFolderMeansAFolderOfTheUsersOwn) {
  const char* tmpBefore = std::getenv("TMPDIR");
  const std::string tmp = tmpBefore ? tmpBefore : "";
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", folder_.c_str(), 1);
  const std::filesystem::path own = folder_ / ("kavrine-" + std::to_string(::getuid()));
  EXPECT_EQ(std::filesystem::path(InstanceSocketPath()).parent_path(), own);
  {
    std::string received;
    InstanceListener listener([&](const std::string& name) { received = name; });
    ASSERT_TRUE(listener.IsListening());
    struct stat info {};
    ASSERT_EQ(::lstat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    EXPECT_EQ(info.st_uid, ::getuid());
    auto sent = std::async(std::launch::async, [] { return HandOffToRunningInstance("c.kv2"); });
    EXPECT_TRUE(WaitWhileProcessingEvents(sent));
    EXPECT_EQ(received, "c.kv2");
  }
  // A folder others may enter (or a link in its place) is not used.
  std::filesystem::remove_all(own);
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "link" : "open folder");
    std::filesystem::remove_all(own);
    if (link) {
      std::filesystem::create_directories(folder_ / "elsewhere");
      ::chmod((folder_ / "elsewhere").c_str(), 0700);
      std::filesystem::create_directory_symlink(folder_ / "elsewhere", own);
    } else {
      std::filesystem::create_directories(own);
      ::chmod(own.c_str(), 0777);
    }
    InstanceListener listener([](const std::string&) {});
    EXPECT_FALSE(listener.IsListening());
    EXPECT_FALSE(HandOffToRunningInstance("d.kv2", 200));
  }
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  if (tmpBefore) setenv("TMPDIR", tmp.c_str(), 1); else unsetenv("TMPDIR");
}

namespace {

constexpr uid_t kAnotherUser = 65534;

// Runs `body` in a child process as another user; its pid.
template <typename Body>
pid_t AsAnotherUser(Body body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(kAnotherUser) != 0 || ::setuid(kAnotherUser) != 0) ::_exit(3);
    ::_exit(body());
  }
  return child;
}

int ConnectRaw(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) return -1;
  return fd;
}

}  // namespace

// Neither end trusts a socket of another user: a start does not hand its name to another user's
// listener, and the running instance does not take a name from another user.
TEST_F(IsolatedFolders, OnlyTheSameUserHandsOverOrIsHeard) {
  if (::getuid() == kAnotherUser || ::getuid() != 0) GTEST_SKIP() << "needs to run as another user";
  const std::string path = InstanceSocketPath();
  // Another user listens on the name (the folder was open to it for a moment).
  ::chmod(folder_.c_str(), 0733);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t listener = AsAnotherUser([&] {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0) return 2;
    (void)!::write(ready[1], "1", 1);
    for (;;) {
      const int c = ::accept(fd, nullptr, nullptr);
      if (c < 0) return 0;
      char buffer[64];
      (void)!::read(c, buffer, sizeof(buffer));
      (void)!::write(c, "\1", 1);
      ::close(c);
    }
  });
  char flag = 0;
  ASSERT_EQ(::read(ready[0], &flag, 1), 1);
  ::chmod(folder_.c_str(), 0700);
  EXPECT_FALSE(HandOffToRunningInstance("a.kv2", 500));
  ::kill(listener, SIGKILL);
  ::waitpid(listener, nullptr, 0);
  std::filesystem::remove(path);

  // This user listens; another user connects and sends a name.
  std::vector<std::string> received;
  InstanceListener ours([&](const std::string& name) { received.push_back(name); });
  ASSERT_TRUE(ours.IsListening());
  // Opened to it (the folder and the socket are the user's alone otherwise).
  ::chmod(folder_.c_str(), 0711);
  ::chmod(path.c_str(), 0777);
  const pid_t sender = AsAnotherUser([&] {
    const int fd = ConnectRaw(path);
    if (fd < 0) return 2;
    const char message[] = {5, 0, 0, 0, 'b', '.', 'k', 'v', '2'};
    (void)!::write(fd, message, sizeof(message));
    pollfd waiting{fd, POLLIN, 0};
    char answer = 0;
    return ::poll(&waiting, 1, 1000) > 0 && ::recv(fd, &answer, 1, 0) == 1 ? 1 : 0;
  });
  int status = 0;
  while (::waitpid(sender, &status, WNOHANG) == 0) Application::ProcessPendingEvents();
  ::chmod(folder_.c_str(), 0700);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: answered, 2: could not connect";
  for (int i = 0; i < 20; ++i) Application::ProcessPendingEvents();
  EXPECT_TRUE(received.empty());
}
