// The plane window's settings file: a file the window refuses changes none of its settings (what it
// writes is what it wrote before); a file it takes is written back and, read again, written to the
// same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/settings_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plane::TGeom2Win& w = kvfuzz::PlaneWindowOf(0);
  static const kernel::Bytes base = kvfuzz::WrittenSettings(w);
  kvfuzz::CheckSettingsFile(w, base, kvfuzz::ToBytes(data, size));
  return 0;
}
