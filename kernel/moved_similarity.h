#pragma once
// A similarity of the unit disk's coordinates carried along by motions of the hyperbolic plane:
// after motions M it maps z to M(S(M^-1(z))), which is no similarity. It is kept in as many numbers
// as a similarity and one place: the point `centre` the motions took the disk's centre to, and the
// similarity seen from there, so that z maps to T(S'(T^-1(z))) with T the motion that takes the
// disk's centre to `centre` without a turn. The turn of the motions goes into S' (turned by it, S'
// keeps S's ratio), so every later motion changes only the place and the shift.

#include "kernel/disk_motion.h"
#include "kernel/real.h"
#include "kernel/similarity2.h"

namespace kernel {

struct MovedSimilarity2 {
  Similarity2 similarity;
  Point2 centre{0, 0};
};

Point2 ApplyMovedSimilarity(const MovedSimilarity2& m, Point2 z);
// The map that undoes m (seen from the same place, by the similarity that undoes m's).
inline MovedSimilarity2 InverseOf(const MovedSimilarity2& m) { return {InverseOf(m.similarity), m.centre}; }
// The same map after the motion d of the whole plane: z -> d(m(d^-1(z))).
MovedSimilarity2 MovedSimilarityAfter(const MovedSimilarity2& m, const DiskMotion& d);

}  // namespace kernel
