#include "kernel/moved_similarity.h"

namespace kernel {

namespace {

// The motion without a turn that takes the disk's centre to c.
DiskMotion TakingCentreTo(Point2 c) { return {{1, 0}, c}; }

bool Unmoved(const MovedSimilarity2& m) { return m.centre.x == 0 && m.centre.y == 0; }

}  // namespace

Point2 ApplyMovedSimilarity(const MovedSimilarity2& m, Point2 z) {
  if (Unmoved(m)) return m.similarity(z);
  const DiskMotion t = TakingCentreTo(m.centre);
  return ApplyDiskMotion(t, m.similarity(ApplyInverseDiskMotion(t, z)));
}

MovedSimilarity2 MovedSimilarityAfter(const MovedSimilarity2& m, const DiskMotion& d) {
  // d after T is the motion without a turn that takes the centre to where d takes m's centre,
  // after a turn u about the centre: the map is then that motion, S' turned by u, its inverse.
  const DiskMotion both = ComposeDiskMotions(d, TakingCentreTo(m.centre));
  const Similarity2 turn{{0, 0}, {0, 0}, both.u};
  const Point2 shift = m.similarity(Point2{0, 0});
  MovedSimilarity2 moved;
  moved.centre = ApplyDiskMotion(both, Point2{0, 0});
  moved.similarity = {{0, 0}, turn(shift), m.similarity.ratio};
  return moved;
}

}  // namespace kernel
