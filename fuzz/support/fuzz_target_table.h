// The fuzz targets linked into the regression program, by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kvfuzz {

struct FuzzTarget {
  const char* name;
  int (*testOneInput)(const std::uint8_t* data, std::size_t size);
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace kvfuzz
