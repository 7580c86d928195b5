// Test main for folders with windows: starts the platform application first (headless under
// CTest, where QT_QPA_PLATFORM=offscreen). Settings and the single-instance channel live in a
// folder of the run's own, removed at the end, so no test reads or writes the user's settings or
// hands over to a running program (IsolatedFolders gives a test folders of its own inside a run).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/application.h"
#include "support/isolated_folders.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Short: the runtime folder holds a local socket, whose path is limited to about 100 bytes.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kvt" + std::to_string(::getpid()));
  UseTestFolders(folder);

  testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    platform::Application application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return result;
}
