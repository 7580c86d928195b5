// File > Open of a spherical figure file on a ball that holds four points, a segment, a great circle
// and a small circle: a refused file leaves the figure as it was; an accepted one paints, saves and
// opens again to the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvfuzz::CheckFileOpen(kvfuzz::BallWindow(), kvfuzz::BallBaseFile(), kvfuzz::ToBytes(data, size), ".kvs");
  return 0;
}
