#pragma once
// A window of the launcher's special kinds opened headless, as the launcher opens it: settings
// files left alone and the figure version the launcher gives its windows.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/scripted_responder.h"

template <class Window, class... Arguments>
std::unique_ptr<Window> OpenAsLauncherWould(Arguments&&... arguments) {
  auto w = std::make_unique<Window>(nullptr, std::forward<Arguments>(arguments)...);
  w->qelWin.writeSettings = 0;
  w->fileMsg.version = 63;
  w->Create();
  return w;
}

// Edit > Labels > Home and Offset are offered, and each puts every label, and every label to come,
// on its point or beside it, without a word.
template <class Window>
void ExpectLabelsHomeAndOffset(Window& w) {
  constexpr int kCmdHome = 927, kCmdOffset = 928;
  for (const auto& [command, offset] : {std::pair{kCmdHome, 0}, std::pair{kCmdOffset, 10}}) {
    ASSERT_NE(w.menu().Find(command), nullptr) << command;
    EXPECT_TRUE(w.QueryCommand(command).enabled) << command;
    platform::ScriptedResponder script;
    ASSERT_TRUE(w.DispatchCommand(command));
    EXPECT_TRUE(script.shown().empty()) << command;
    EXPECT_EQ(w.defaultLabelOffset, offset) << command;
    EXPECT_EQ(w.tables().names[0].dx, offset) << command;
  }
}
