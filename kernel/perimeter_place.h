#pragma once
// A place on the perimeter of a closed polygon given as a fraction of the perimeter: which side it
// falls on and how far along that side, the sides' lengths measured by the caller (straight or
// along great circles).

#include <span>

#include "kernel/real.h"

namespace kernel {

struct PerimeterPlace {
  int side = 0;         // the side from vertex side to vertex side + 1
  Real fraction = 0;    // how far along it, 0 at its first vertex
  bool atFirst = false; // the place is the side's first vertex (a side of no length, or past the end)
};

// lengths[k] (k = 1 .. n) is the length of the side ending at vertex k, lengths[0] their sum. The
// fraction taken is t less its whole part toward zero, so a negative t lands before vertex 0 on
// the line of the first side. Past the last side the place is vertex 0.
PerimeterPlace PlaceOnPerimeter(std::span<const Real> lengths, int n, Real t);

}  // namespace kernel
