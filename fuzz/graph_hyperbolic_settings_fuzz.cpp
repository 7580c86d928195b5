// The settings files of the hyperbolic plane window (byte 0 even) and of the measurement graph
// window (byte 0 odd); the rest is the file. A file the window refuses changes none of its settings;
// a file it takes is written back and, read again, written to the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/settings_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int number = data[0] % 2;
  view::TQELWin& w = number == 0 ? static_cast<view::TQELWin&>(kvfuzz::PlaneWindowOf(1)) : kvfuzz::GraphWindow();
  const kernel::Bytes& base = kvfuzz::BaseSettings(w);
  kvfuzz::DeliverPendingEvents();
  kvfuzz::CheckSettingsFile(w, base, kvfuzz::ToBytes(data + 1, size - 1));
  return 0;
}
