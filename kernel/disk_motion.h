#pragma once
// A motion of the hyperbolic plane that keeps its orientation, in the coordinates of the unit
// disk: z -> u (z + b) / (1 + conj(b) z), |u| = 1, |b| < 1. It is given by where it takes the disk's
// centre and the point (1/2, 0), so that a motion kept as those two places follows any later
// motion (each place moved as a point) and a change of model (each carried as a point).

#include <optional>

#include "kernel/real.h"

namespace kernel {

// The two places the identity keeps: the centre and the point (1/2, 0).
inline constexpr Point2 kDiskMotionCentre{0, 0};
inline constexpr Point2 kDiskMotionHalf{static_cast<Real>(0.5), 0};

struct DiskMotion {
  Point2 u{1, 0};
  Point2 b{0, 0};
};

// The motion that takes the centre to `centre` and (1/2, 0) to `half`; none when no motion does
// (a place outside the disk, or two places at another distance than the two points).
std::optional<DiskMotion> DiskMotionTaking(Point2 centre, Point2 half);

Point2 ApplyDiskMotion(const DiskMotion& m, Point2 z);
Point2 ApplyInverseDiskMotion(const DiskMotion& m, Point2 w);
// The motion `second` after `first`.
DiskMotion ComposeDiskMotions(const DiskMotion& second, const DiskMotion& first);

}  // namespace kernel
