#pragma once
// The angles a curve is sampled at, as its walk takes them: (cos t, sin t) for t = first, first +
// step, ..., turned by the step's rotation from one to the next rather than each taken anew. The
// walk runs on its own, so its chain of products is not held up by what is done with each point.

#include <vector>

#include "kernel/real.h"

namespace kernel {

// The cosines and sines of the count + 1 angles from first on by step. An angle of 0 starts from
// its exact values.
void RotationWalk(Real first, Real step, int count, std::vector<Real>& cosines, std::vector<Real>& sines);
// The same, and each value also rounded to double, taken on the way (the walk's products wait on
// one another, so the rounding costs next to nothing there).
void RotationWalk(Real first, Real step, int count, std::vector<Real>& cosines, std::vector<Real>& sines,
                  std::vector<double>& roundedCosines, std::vector<double>& roundedSines);

}  // namespace kernel
