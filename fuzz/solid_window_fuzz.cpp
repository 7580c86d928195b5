// File > Open of a 3-D figure file on a window in space that holds the unit cube: a refused file
// leaves the figure as it was; an accepted one paints, saves and opens again to the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvfuzz::CheckFileOpen(kvfuzz::SpaceWindow(), kvfuzz::SpaceBaseFile(), kvfuzz::ToBytes(data, size), ".kv3");
  return 0;
}
