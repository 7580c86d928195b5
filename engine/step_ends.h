#pragma once
// Where the tables ended after each step of a history: what tells which step made an object.

#include <cstdint>

namespace engine {

// Where the tables ended after a step: its last indices, the unit tag counter and, in space, the
// last face and surface and the object-number counter.
struct StepEnds {
  std::int16_t points = -1;
  std::int16_t lines = -1;
  std::int16_t circles = -1;
  std::int16_t hypercycles = -1;
  std::int16_t horocycles = -1;
  std::int16_t polygons = -1;
  std::uint16_t counter = 0;
  std::int16_t faces = -1;
  std::int16_t surfaces = -1;
  std::uint16_t objects = 0;
  bool operator==(const StepEnds&) const = default;
};

}  // namespace engine
