#pragma once
// Gives each test its own runtime and settings folders, so no test hands over to or reads the
// settings of another; the folders the run had before come back after the test.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// Makes folder/run and folder/config and points the runtime and settings folders at them.
inline void UseTestFolders(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "run");
  std::filesystem::create_directories(folder / "config");
  ::chmod((folder / "run").c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
}

class IsolatedFolders : public testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // Short: the runtime folder holds a local socket, whose path is limited to about 100 bytes.
    folder_ = std::filesystem::temp_directory_path() /
              ("kvl" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(folder_);
    runtimeBefore_ = Variable("XDG_RUNTIME_DIR");
    configBefore_ = Variable("XDG_CONFIG_HOME");
    UseTestFolders(folder_);
  }
  void TearDown() override {
    // Windows a later test makes read the settings again: they must not make this folder anew.
    Restore("XDG_RUNTIME_DIR", runtimeBefore_);
    Restore("XDG_CONFIG_HOME", configBefore_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path SettingsFolderPath() const { return folder_ / "config" / "kavrine"; }

  std::filesystem::path folder_;

 private:
  static std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::optional<std::string> runtimeBefore_;
  std::optional<std::string> configBefore_;
};
