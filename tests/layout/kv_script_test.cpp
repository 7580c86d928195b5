// The project's script as a newcomer meets it: ./kv.sh run without a display says so before it
// installs or builds anything (a first build takes many minutes). The tools it would call are
// stand-ins that note each call.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/source_paths.h"

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteStandIn(const std::filesystem::path& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(KvScript, RunWithoutADisplaySaysSoBeforeItInstallsOrBuilds) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kvscript" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "bin");
  const std::filesystem::path calls = folder / "calls.txt";
  // Every package counts as installed; cmake, apt-get and ninja only note that they were called.
  WriteStandIn(folder / "bin" / "dpkg-query", "echo dpkg-query >>'" + calls.string() + "'\necho 'install ok installed'\n");
  for (const char* tool : {"cmake", "apt-get", "ninja"})
    WriteStandIn(folder / "bin" / tool, std::string("echo ") + tool + " >>'" + calls.string() + "'\n");

  const std::string command = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH='" +
                              (folder / "bin").string() + ":'\"$PATH\" bash '" + test_support::SourceRoot() +
                              "/kv.sh' run figure.kv2 >out.txt 2>err.txt </dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadWhole(folder / "err.txt"),
            "kv.sh: there is no display to show the program on.\n"
            "kv.sh: from a desktop, run it in a terminal of the desktop session; over SSH, connect with ssh -X.\n"
            "kv.sh: without any desktop, serve the window over VNC: QT_QPA_PLATFORM=vnc ./kv.sh run figure.kv2\n"
            "kv.sh: and connect a VNC viewer to port 5900 of this machine.\n");
  // Nothing was looked up, installed or built first.
  EXPECT_FALSE(std::filesystem::exists(calls)) << ReadWhole(calls);
  std::filesystem::remove_all(folder);
}

}  // namespace
