#pragma once
// The motion of the hyperbolic plane a similarity of the disk's coordinates was carried by, found
// from the places it now carries points to: a figure moved as a whole after a copy was made keeps
// its sources and their images, each pair moved by the same motion, so the moved map carries each
// source onto its image.

#include <optional>
#include <span>
#include <utility>

#include "kernel/disk_motion.h"
#include "kernel/real.h"
#include "kernel/similarity2.h"

namespace kernel {

// The motion d for which z -> d(made(d^-1(z))) carries the most pairs[k].first onto pairs[k].second,
// within `near`, at least three of the first ten (a source dragged since the copy was made, whose
// image stayed, is left out); none when no motion carries three.
std::optional<DiskMotion> MotionCarryingSimilarity(const Similarity2& made,
                                                   std::span<const std::pair<Point2, Point2>> pairs, Real near);

}  // namespace kernel
