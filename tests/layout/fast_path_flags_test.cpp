// The raster fast paths promise the pixels of the walks they stand for, bit for bit: the build
// compiles each with multiplies and adds kept apart (a fused one rounds once and may move a pixel).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/source_paths.h"

namespace {

// The build's compilation database, found from the built program upwards.
std::string CompileCommands() {
  for (std::filesystem::path folder = std::filesystem::path(test_support::ProgramPath()).parent_path();
       !folder.empty() && folder != folder.root_path(); folder = folder.parent_path()) {
    const std::filesystem::path database = folder / "compile_commands.json";
    if (!std::filesystem::exists(database)) continue;
    std::ifstream in(database, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return {};
}

TEST(FastPathFlags, TheRasterFastPathsAreCompiledWithoutFusedMultiplyAdd) {
  const std::string database = CompileCommands();
  ASSERT_FALSE(database.empty()) << "no compile_commands.json above " << test_support::ProgramPath();
  for (const char* source : {"platform/raster_ellipses.cpp", "platform/raster_lines.cpp", "platform/line_pixels.cpp",
                             "platform/text_sprite.cpp"}) {
    SCOPED_TRACE(source);
    const std::size_t file = database.find(std::string(source) + "\"");
    ASSERT_NE(file, std::string::npos) << "compiled inside a group, not on its own";
    // The entry holding the file: from the brace before it to the one after.
    const std::size_t begin = database.rfind('{', file);
    const std::size_t end = database.find('}', file);
    const std::string entry = database.substr(begin, end - begin);
    EXPECT_NE(entry.find("-ffp-contract=off"), std::string::npos) << entry;
  }
}

}  // namespace
