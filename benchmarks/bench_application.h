#pragma once
// The one application object the window and drawing benchmarks need, made on first use and
// shown on no screen. It lives until the process ends: destroyed among the exit handlers, after
// statics its clean-up routines still use, it crashed the benchmark program at its end.
// The windows' settings and the single-instance channel go to a folder of the run's own, removed
// when the program ends, so a benchmark never changes the user's settings.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/application.h"

namespace bench {

inline const std::filesystem::path& RunFolder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kvb" + std::to_string(::getpid()));
  return folder;
}

inline void EnsureApplication() {
  static platform::Application* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::filesystem::create_directories(RunFolder() / "run");
    std::filesystem::create_directories(RunFolder() / "config");
    ::chmod((RunFolder() / "run").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (RunFolder() / "run").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (RunFolder() / "config").c_str(), 1);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(RunFolder(), ignored);
    });
    static int argc = 1;
    static char name[] = "kavrine_bench";
    static char* argv[] = {name, nullptr};
    return new platform::Application(argc, argv);
  }();
  (void)app;
}

// Creates and shows a window as the program does, then gives its client area width x height (a
// window that restores its stored placement at its first show would otherwise keep that size).
// A benchmark whose picture is not the size it states measures nothing it says: it stops there.
template <class Window>
void ShowAtClientSize(Window& w, int width, int height) {
  w.Create();
  w.Show();
  w.SetClientSize(width, height);
  platform::Application::ProcessPendingEvents();
  if (w.ClientWidth() != width || w.ClientHeight() != height) {
    std::fprintf(stderr, "benchmark window: asked for %dx%d, got %dx%d\n", width, height, w.ClientWidth(),
                 w.ClientHeight());
    std::abort();
  }
}

}  // namespace bench
