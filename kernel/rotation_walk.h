#pragma once
// The angles a curve is sampled at, as its walk takes them: (cos t, sin t) for t = first, first +
// step, ..., turned by the step's rotation from one to the next rather than each taken anew. The
// walk runs on its own, so its chain of products is not held up by what is done with each point.

#include <cstddef>

#include "kernel/real.h"

namespace kernel {

// Where a walk starts and how it turns: the cosine and sine of its first angle (the exact 1 and 0
// for an angle of 0) and of its step.
struct WalkStart {
  Real cosFirst = 1;
  Real sinFirst = 0;
  Real cosStep = 1;
  Real sinStep = 0;
};
WalkStart StartOfWalk(Real first, Real step);

// The cosine and sine of one angle of a walk.
struct WalkPoint {
  Real cosine = 1;
  Real sine = 0;
};

// The walk itself: its `angles` angles, each handed to keep(i, cosine, sine) in order; the last
// of them is returned (the first angle when there is none). What keep does with a point runs
// beside the chain of products, which waits on nothing else.
template <class Keep>
WalkPoint WalkRotations(const WalkStart& start, std::size_t angles, Keep&& keep) {
  Real c = start.cosFirst;
  Real s = start.sinFirst;
  if (angles == 0) return {c, s};
  const Real cosStep = start.cosStep, sinStep = start.sinStep;  // not read again after each keep
  for (std::size_t i = 0; i + 1 < angles; ++i) {
    keep(i, c, s);
    const Real next = c * cosStep - s * sinStep;
    s = c * sinStep + s * cosStep;
    c = next;
  }
  keep(angles - 1, c, s);
  return {c, s};
}

}  // namespace kernel
