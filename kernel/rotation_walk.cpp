/*
 * Builds a walk's start, keeping the exact 1 and 0 for a zero first angle.
 */
#include "kernel/rotation_walk.h"

#include <cmath>

namespace kernel {

WalkStart StartOfWalk(Real first, Real step) {
  return {first == 0 ? 1 : std::cos(first), first == 0 ? first : std::sin(first), std::cos(step), std::sin(step)};
}

}  // namespace kernel
