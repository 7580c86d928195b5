// The expression compiler of a plane window holding a small figure (points, lines, a text), on any
// text: compiling and the number reader of the numeric fields end soundly, and compiling the same
// text twice gives the same result.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/expression_check.h"
#include "fuzz/support/fuzz_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plane::TGeom2Win& w = kvfuzz::PlaneWindowOf(0);
  static const bool built = (kvfuzz::BuildSampleFigure(w), true);
  (void)built;
  kvfuzz::CheckExpression(w, std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
