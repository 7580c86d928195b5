#pragma once
// The points the new vertices of a regular polygon on a side (kind 149) fell on when the step was
// made, kept in the step's parameters so that every later run takes those points and searches for
// none: four to a parameter, each as its index plus one in sixteen bits (0 for a new point), for
// the vertices from the third on. A vertex past the room they have is always a new point.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "kernel/construction_record.h"
#include "kernel/real.h"

namespace plane {

inline constexpr int kVertexPointsPerParameter = 4;
inline constexpr int kKeptVertexPoints = kVertexPointsPerParameter * kernel::kConstructionParameters;

// The point the k-th new vertex (0 for the polygon's third vertex) fell on; -1 for none, past the
// room, or for a parameter no step of the kind wrote.
inline int KeptVertexPoint(const kernel::ConstructionRecord& step, int k) {
  if (k < 0 || k >= kKeptVertexPoints) return -1;
  const kernel::Real word = step.parameters[static_cast<std::size_t>(k / kVertexPointsPerParameter)];
  if (!(word >= 0) || !(word < static_cast<kernel::Real>(18446744073709551616.0L)) || word != std::floor(word)) {
    return -1;
  }
  const auto bits = static_cast<std::uint64_t>(word);
  const auto entry = static_cast<int>((bits >> (16 * (k % kVertexPointsPerParameter))) & 0xFFFFU);
  return entry - 1;
}

// Keeps fell[k] as the point the k-th new vertex fell on (-1 for a new point); the vertices past
// the room keep nothing.
inline void KeepVertexPoints(kernel::ConstructionRecord& step, std::span<const int> fell) {
  std::uint64_t words[kernel::kConstructionParameters] = {};
  for (std::size_t k = 0; k < fell.size() && k < static_cast<std::size_t>(kKeptVertexPoints); ++k) {
    if (fell[k] < 0 || fell[k] >= 0xFFFF) continue;
    words[k / kVertexPointsPerParameter] |= static_cast<std::uint64_t>(fell[k] + 1)
                                            << (16 * (k % kVertexPointsPerParameter));
  }
  for (std::size_t p = 0; p < std::size_t{kernel::kConstructionParameters}; ++p) {
    step.parameters[p] = static_cast<kernel::Real>(words[p]);
  }
}

}  // namespace plane
