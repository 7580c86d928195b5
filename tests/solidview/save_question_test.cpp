// The question "save changes?" of a window in space and what it leaves behind: a command that
// asked and was then cancelled keeps the figure's changes and the next question; a save leaves
// nothing to ask about; Yes writes the figure's own file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cube_window.h"
#include "kernel/file_bytes.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/msg_dlg.h"
#include "shell/note_win.h"
#include "view/qel_win.h"

namespace save_question_test {

using platform::Dialog;
using platform::ScriptedResponder;

class SaveQuestion : public cube_window::WindowTest {
 protected:
  // A unit cube in a window with a notebook, as the launcher opens it.
  static cube_window::Ptr Cube(const std::string& title) {
    auto* w = new solidview::TGeom3Win(nullptr, title);
    w->notebook = 1;
    w->qelWin.writeSettings = 0;
    w->Create();
    w->Show();
    w->BuildSolidFromPolygon(cube_window::UnitCube());
    return cube_window::Ptr(w);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  static std::function<void(Dialog&)> Press(int button) {
    return [button](Dialog& d) { d.PressButton(button); };
  }
  // Whether closing the window now asks; the question, when asked, is cancelled.
  static bool CloseAsks(solidview::TGeom3Win& w) {
    ScriptedResponder script;
    script.OnDialog("YNCMBOX", Press(platform::IDCANCEL));
    const bool closed = w.Close();
    EXPECT_NE(closed, script.Finished());
    return script.Finished();
  }
};

TEST_F(SaveQuestion, NoThenCancelInTheCommandThatAskedKeepsTheChangesAndTheNextQuestion) {
  struct Case {
    const char* name;
    int command;
    std::function<void(ScriptedResponder&)> cancel;
  } const cases[] = {
      {"open", shell::kCmdFileOpen, [](ScriptedResponder& s) { s.ChooseFile(std::nullopt); }},
      {"simulprint count", view::kCmdSimulprint,
       [](ScriptedResponder& s) { s.FillAndPress("ONEINPUT", {}, platform::IDCANCEL); }},
      {"simulprint file", view::kCmdSimulprint,
       [](ScriptedResponder& s) {
         s.FillAndPress("ONEINPUT", {{211, "1"}}, platform::IDOK).ChooseFile(std::nullopt);
       }},
      {"simulprint print", view::kCmdSimulprint,
       [this](ScriptedResponder& s) {
         s.FillAndPress("ONEINPUT", {{211, "1"}}, platform::IDOK).ChooseFile(Path("other.kv3"));
         s.ChoosePrinter(std::nullopt);
       }},
  };
  for (const Case& c : cases) {
    cube_window::Ptr w = Cube("asked.kv3");
    w->SetModified();
    const std::size_t steps = w->history().steps.size();
    {
      ScriptedResponder script;
      script.OnDialog("YNCMBOX", Press(shell::kNoButton));
      c.cancel(script);
      w->DispatchCommand(c.command);
      EXPECT_TRUE(script.Finished()) << c.name;
      EXPECT_TRUE(script.Unexpected().empty()) << c.name;
    }
    EXPECT_EQ(w->history().steps.size(), steps) << c.name;
    EXPECT_TRUE(w->IsModified()) << c.name;
    EXPECT_TRUE(w->QueryCommand(shell::kCmdFileSave).enabled) << c.name;
    EXPECT_TRUE(CloseAsks(*w)) << c.name;
  }
}

TEST_F(SaveQuestion, NoThenNewReplacesTheFigureAndClosingAsksNothing) {
  cube_window::Ptr w = Cube("replaced.kv3");
  w->SetModified();
  ScriptedResponder script;
  script.OnDialog("YNCMBOX", Press(shell::kNoButton));
  w->DispatchCommand(view::kCmdNew);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(w->history().steps.empty());
  EXPECT_FALSE(CloseAsks(*w));
}

TEST_F(SaveQuestion, NotesAreSavedByCtrlSAndThenClosingAsksNothing) {
  const std::string path = Path("notes.kv3");
  cube_window::Ptr w = Cube("notes.kv3");
  w->DispatchCommand(view::kCmdNotebook);
  {
    ScriptedResponder script;
    script.ChooseFile(path);
    ASSERT_TRUE(w->Save());
  }
  ASSERT_FALSE(w->IsModified());
  // Notes typed afterwards into the notebook still open are a change that Save writes.
  w->notebookWindow()->editor().ReplaceSelection("seen from above");
  ASSERT_TRUE(w->QueryCommand(shell::kCmdFileSave).enabled);
  ScriptedResponder script;
  w->DispatchCommand(shell::kCmdFileSave);
  EXPECT_TRUE(script.Unexpected().empty());
  const auto bytes = kernel::ReadFileBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_NE(std::string(bytes->begin(), bytes->end()).find("seen from above"), std::string::npos);
  EXPECT_FALSE(w->QueryCommand(shell::kCmdFileSave).enabled);
  EXPECT_FALSE(CloseAsks(*w));
}

}  // namespace save_question_test
