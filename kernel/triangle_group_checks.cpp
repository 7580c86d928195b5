/*
 * Screens a triangle group's orders before its tessellation is drawn, and picks how many layers to
 * grow it by. The smallest orders get the most layers.
 */
#include "kernel/triangle_group_checks.h"

#include "kernel/hyperbolic_tiling.h"

namespace kernel {

TriangleGroupFault CheckTriangleGroup(int p, int q, int r) {
  if (!TriangleGroupOrdersInBounds(p, q, r)) return TriangleGroupFault::kOrderOutOfBounds;
  if (!IsHyperbolicTriangleGroup(p, q, r)) return TriangleGroupFault::kNotHyperbolic;
  if (TriangleGroupTooLargeToDraw(p, q, r)) return TriangleGroupFault::kTooLargeToDraw;
  return TriangleGroupFault::kNone;
}

int TriangleGroupTessellationDepth(int p, int q, int r) {
  const int qr = q + r;
  // For example, (2, 3, 7) has q + r = 10, which is below 13, so the depth is 4.
  if (p == 2 && qr < 13) return 4;
  if (p == 3 && qr < 9) return 4;
  if (p < 7 && qr < 8) return 3;
  return 2;
}

}  // namespace kernel
