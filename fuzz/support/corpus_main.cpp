// Runs a fuzz target once over inputs, without libFuzzer: `fuzz_regression NAME INPUT...` runs the
// target NAME over every file named after it and every file inside the folders named there (in
// name order). The test suite runs each target so over its corpus; a failing input ends the run
// with the sanitizer's or the target's report.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_target_table.h"

namespace {

using TestOneInput = int (*)(const std::uint8_t* data, std::size_t size);

TestOneInput FindTarget(const char* name) {
  for (const kvfuzz::FuzzTarget& target : kvfuzz::FuzzTargets())
    if (std::strcmp(target.name, name) == 0) return target.testOneInput;
  return nullptr;
}

int RunFile(TestOneInput testOneInput, const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::fprintf(stderr, "running %s (%zu bytes)\n", path.c_str(), bytes.size());
  // A copy of exactly the input's size, so reading past its end is caught.
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  testOneInput(copy.empty() ? nullptr : copy.data(), copy.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const TestOneInput testOneInput = argc > 1 ? FindTarget(argv[1]) : nullptr;
  if (testOneInput == nullptr) {
    std::fprintf(stderr, "usage: fuzz_regression TARGET INPUT...\ntargets:");
    for (const kvfuzz::FuzzTarget& target : kvfuzz::FuzzTargets()) std::fprintf(stderr, " %s", target.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  int inputs = 0;
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path arg(argv[i]);
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::directory_iterator(arg))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(arg);
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      failures += RunFile(testOneInput, file);
      ++inputs;
    }
  }
  std::fprintf(stderr, "%d inputs run\n", inputs);
  return failures == 0 && inputs > 0 ? 0 : 1;
}
