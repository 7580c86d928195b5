// The spherical figure file read without a window: no input reads past its bytes or misbehaves; a
// file that is read, written and read again writes the same bytes the second time.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "kernel/byte_io.h"
#include "sphere/sphere_figure_file.h"

namespace {

kernel::Bytes Written(const sphere::SphereFigureFile& file) {
  kernel::ByteWriter out;
  sphere::WriteSphereFigureFile(out, file);
  return out.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kernel::Bytes input = kvfuzz::ToBytes(data, size);
  sphere::SphereFigureFile file;
  kernel::ByteReader in(input);
  if (sphere::ReadSphereFigureFile(in, 0, file) != 0) return 0;
  const kernel::Bytes first = Written(file);
  sphere::SphereFigureFile again;
  kernel::ByteReader reread(first);
  kvfuzz::Require(sphere::ReadSphereFigureFile(reread, 0, again) == 0, "a written file is not read back");
  kvfuzz::Require(Written(again) == first, "a file read and written twice gives other bytes");
  return 0;
}
