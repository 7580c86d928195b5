#pragma once
// Runs a window's export command into a file as a user taking the defaults does.

#include <gtest/gtest.h>

#include <string>

#include "platform/frame_window.h"
#include "platform/scripted_responder.h"
#include "view/export_formats.h"

// Chooses `path` in the file dialog, presses OK in the format's settings dialog (one template for
// the EPS, SVG, BMP and metafile, another for PiCTeX) and in any message box.
inline void ExportByCommand(platform::FrameWindow& w, int command, const std::string& path) {
  platform::ScriptedResponder script;
  script.ChooseFile(path);
  script.OnDialog(command == view::kCmdExportPiCTeX ? "PICTEX" : "SVG",
                  [](platform::Dialog& d) { d.PressButton(platform::IDOK); });
  script.AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(command)) << path;
  EXPECT_TRUE(script.Unexpected().empty()) << path;
}
