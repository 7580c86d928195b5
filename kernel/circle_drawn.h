#pragma once
// The values of a circle record's drawn byte beside 0 (the line through its first two listed
// points) and 1 (the circle about its centre through its first listed point).

#include <cstdint>

namespace kernel {

// In the hyperbolic window: the Euclidean circle of the model through the first three listed
// points, drawn as far as it lies in the model. The horocycle or hypercycle of an excircle step
// that keeps no place in those tables is kept so; its centre point does not exist.
inline constexpr std::uint8_t kCircleThroughListedPoints = 2;

}  // namespace kernel
