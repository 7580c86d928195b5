// The settings files of the window in space, the ball and the special windows: byte 0 picks the
// window (modulo their count), the rest is the file. A file the window refuses changes none of its
// settings; a file it takes is written back and, read again, written to the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/settings_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int number = data[0] % kvfuzz::kSettingsWindowCount;
  view::TQELWin& w = kvfuzz::SettingsWindowOf(number);
  const kernel::Bytes& base = kvfuzz::BaseSettings(w);
  kvfuzz::DeliverPendingEvents();
  kvfuzz::CheckSettingsFile(w, base, kvfuzz::ToBytes(data + 1, size - 1));
  return 0;
}
