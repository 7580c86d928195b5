// The expression compiler of the window in space (byte 0 even; the unit cube and its two pieces) and
// of the spherical window (byte 0 odd; four points, a segment, a great circle and a small circle),
// on any text, the rest of the input: compiling with the measuring terms of space and of the ball,
// and the number reader of the numeric fields, end soundly, and compiling the same text twice gives
// the same result.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/expression_check.h"
#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"

namespace {

engine::TFuncWin& WindowOf(int number) {
  if (number == 0) {
    static solidview::TGeom3Win& space = []() -> solidview::TGeom3Win& {
      solidview::TGeom3Win& w = kvfuzz::SpaceWindow();
      kvfuzz::ResetSpaceFigure(w);
      w.ReplayConstruction(true);
      return w;
    }();
    return space;
  }
  static sphere::TGeomSWin& ball = []() -> sphere::TGeomSWin& {
    sphere::TGeomSWin& w = kvfuzz::BallWindow();
    kvfuzz::Require(kvfuzz::OpenBase(w, kvfuzz::BallBaseFile()), "the base ball does not open");
    return w;
  }();
  return ball;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  kvfuzz::CheckExpression(WindowOf(data[0] % 2), std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  return 0;
}
