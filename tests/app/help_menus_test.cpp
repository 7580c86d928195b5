// Help > Help and every help-topic item of every window kind the launcher opens: each shows its
// text in the window's help window, and none says "cannot open file".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "launched_windows.h"
#include "platform/scripted_responder.h"
#include "shell/pre_text_win.h"

namespace {

using HelpMenus = launched_windows::LaunchedWindows;

constexpr int kCmdMainHelp = 354;
constexpr int kFirstTopic = 330;
constexpr int kLastTopic = 342;

}  // namespace

TEST_F(HelpMenus, EveryWindowKindShowsItsHelpAndEveryTopicItOffers) {
  using namespace launched_windows;
  for (int command : kEveryKind) {
    view::TQELWin* w = Launch(command);
    ASSERT_NE(w, nullptr) << command;
    std::vector<int> items{kCmdMainHelp};
    for (int id = kFirstTopic; id <= kLastTopic; ++id)
      if (w->menu().Find(id)) items.push_back(id);
    // The plane windows and the tilings offer a page for each menu.
    if (command == 402 || command == 410) {
      EXPECT_EQ(items.size(), 13u) << command;
    }
    if (command == 407 || command == 408) {
      EXPECT_EQ(items.size(), 6u) << command;
    }
    for (int id : items) {
      platform::ScriptedResponder script;
      if (command == kVoronoi) script.AnswerMessage(platform::IDOK);
      ASSERT_TRUE(w->DispatchCommand(id)) << command << " " << id;
      if (command == kVoronoi) {
        // The Voronoi window says in a message box what its two buttons do.
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].rfind("Use the right button", 0), 0u);
        continue;
      }
      EXPECT_TRUE(script.shown().empty()) << command << " " << id << ": "
                                          << (script.shown().empty() ? "" : script.shown()[0].text);
      shell::TTextWin* help = w->helpWindow();
      ASSERT_NE(help, nullptr) << command;
      EXPECT_TRUE(help->IsVisible()) << command << " " << id;
      EXPECT_GT(help->preText.text.size(), 200u) << command << " " << id;
      EXPECT_EQ(help->preText.text.find("not available"), std::string::npos) << command << " " << id;
      help->Hide();
    }
  }
}
