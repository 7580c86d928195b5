/*
 * Tests TFileMsgWin's start-up loading, help-text loading and hiding. LoadingWindow replaces the
 * real load with one that records each requested file name and returns a code picked from the
 * name. Each OpenStartupFile case is then judged by three things: the code returned, the fileName
 * left behind, and the exact sequence of loads tried.
 */
#include <gtest/gtest.h>

#include "shell/file_msg_win.h"
#include "platform/scripted_responder.h"

using shell::TFileMsgWin;

namespace {

// Counts the loads and fails the ones of files named "bad...".
class LoadingWindow : public TFileMsgWin {
 public:
  using TFileMsgWin::TFileMsgWin;
  // rfind(prefix, 0) == 0 is a prefix test. Names starting "later" give 8, "bad" give 11, and
  // every other name loads with 0.
  int LoadFile() override {
    loaded.push_back(fileMsg.fileName);
    if (fileMsg.fileName.rfind("later", 0) == 0) return 8;
    return fileMsg.fileName.rfind("bad", 0) == 0 ? 11 : 0;
  }
  std::vector<std::string> loaded;
};

}  // namespace

TEST(FileMsgWin, TheStartupFileOrElseTheLastFileIsLoaded) {
  struct Case {
    const char* startup;
    std::uint8_t openLast;
    const char* last;
    int result;
    const char* fileName;  // afterwards
    std::vector<std::string> loaded;
  };
  // Example: {"bad.kv2", 1, "last.kv2"} tries bad.kv2, gets 11, then falls back to last.kv2
  // because openLast is set, ending with 0 and fileName "last.kv2". With openLast 0 the failure is
  // returned and fileName stays "current.kv2". An empty start-up name is never loaded.
  const Case cases[] = {
      {"a.kv2", 0, "last.kv2", 0, "a.kv2", {"a.kv2"}},
      {"", 0, "last.kv2", 11, "current.kv2", {}},
      {"", 1, "last.kv2", 0, "last.kv2", {"last.kv2"}},
      {"", 1, "", 11, "current.kv2", {}},
      {"bad.kv2", 1, "last.kv2", 0, "last.kv2", {"bad.kv2", "last.kv2"}},
      {"bad.kv2", 0, "last.kv2", 11, "current.kv2", {"bad.kv2"}},
      // A file of a later version says so ("incompatible versions!").
      {"later.kv2", 0, "last.kv2", 8, "current.kv2", {"later.kv2"}},
  };
  for (const Case& c : cases) {
    LoadingWindow window(nullptr, "w");
    window.fileMsg.fileName = "current.kv2";
    window.fileMsg.startupFileName = c.startup;
    window.fileMsg.openLast = c.openLast;
    window.fileMsg.names[0] = c.last;
    EXPECT_EQ(window.OpenStartupFile(), c.result) << c.startup << " " << c.last;
    EXPECT_EQ(window.fileMsg.fileName, c.fileName) << c.startup << " " << c.last;
    EXPECT_EQ(window.loaded, c.loaded) << c.startup << " " << c.last;
  }
}

TEST(FileMsgWin, AMissingHelpTextIsMessageEleven) {
  TFileMsgWin window(nullptr, "w");
  std::string text = "unchanged";
  // The codes are message numbers. 11 is "cannot open file" and 20 is "too large", and a failed
  // load leaves the text untouched.
  EXPECT_EQ(window.LoadHelpText("NOSUCHHELP", text), 11);
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(window.LoadHelpText("PROGHELP", text, 64001), 0);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(window.LoadHelpText("PROGHELP", text, 20), 20);

}

TEST(FileMsgWin, HideMarksTheWindowHidden) {
  TFileMsgWin window(nullptr, "w");
  window.Show();
  // Hiding through the base reference must still set fileMsg.hidden, which the next lines check.
  static_cast<platform::FrameWindow&>(window).Hide();  // the layer is not skipped
  EXPECT_FALSE(window.IsVisible());
  EXPECT_EQ(window.fileMsg.hidden, 1);
  EXPECT_EQ(window.fileMsg.version, 1);
}
