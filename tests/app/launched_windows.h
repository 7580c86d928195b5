#pragma once
// The launcher's frame made headless for tests of the windows it opens: each window kind through
// its launcher command, as a user opens it, and the frame takes them all down at the end.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "app/launcher_frame.h"
#include "app/startup_file.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "support/isolated_folders.h"
#include "view/qel_win.h"

namespace launched_windows {

// The launcher commands of the twelve window kinds.
inline constexpr int kPlane = 402, kHyperbolic = 410, kSolid = 403, kSpherical = 412, kVoronoi = 404, kKites = 407,
                     kRhombs = 408, kGuess = 405, kRgb = 409, kClassicTessellations = 406,
                     kHyperbolicTessellations = 411, kSphericalTessellations = 413;
inline constexpr int kEveryKind[] = {kPlane,  kHyperbolic, kSolid, kSpherical,           kVoronoi,
                                     kKites,  kRhombs,     kGuess, kRgb,                 kClassicTessellations,
                                     kHyperbolicTessellations, kSphericalTessellations};

class Frame : public app::TGeomFrame {
 public:
  Frame() : app::TGeomFrame(nullptr, "Kavrine") {}
  view::TQELWin* OpenWindow(app::WindowKind kind, std::string_view fileName) override {
    view::TQELWin* window = app::TGeomFrame::OpenWindow(kind, fileName);
    if (window) opened.push_back(window);
    return window;
  }
  std::vector<view::TQELWin*> opened;
};

class LaunchedWindows : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    app::StartupFileName().clear();
    frame_ = std::make_unique<Frame>();
    frame_->Create();
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    frame_.reset();
    platform::Application::ProcessPendingEvents();
    IsolatedFolders::TearDown();
  }
  // Opens a window of the kind as the launcher's command does.
  view::TQELWin* Launch(int command) {
    if (!frame_->DispatchCommand(command) || frame_->opened.empty()) return nullptr;
    return frame_->opened.back();
  }
  std::unique_ptr<Frame> frame_;
};

}  // namespace launched_windows
