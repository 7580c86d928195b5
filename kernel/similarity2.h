#pragma once
// The direct similarity of the plane that carries two points onto two others: a turn with a change
// of scale followed by a shift, or a shift alone when the first two points coincide.

#include "kernel/real.h"
#include "kernel/vector2.h"

namespace kernel {

struct Similarity2 {
  Point2 from;  // a point it carries onto `to`
  Point2 to;
  Point2 ratio{1, 0};  // the turn and scale, as a complex number

  Point2 operator()(const Point2& z) const {
    const Point2 v = z - from;
    return to + Point2{ratio.x * v.x - ratio.y * v.y, ratio.x * v.y + ratio.y * v.x};
  }
};

// The similarity carrying p0 to q0 and p1 to q1 (the shift carrying p0 to q0 when p1 lies within
// `tooClose` of p0, as a squared distance).
inline Similarity2 SimilarityCarrying(const Point2& p0, const Point2& q0, const Point2& p1, const Point2& q1,
                                      Real tooClose) {
  const Point2 from = p1 - p0;
  const Point2 to = q1 - q0;
  const Real d = Dot2(from, from);
  if (d < tooClose) return {p0, q0, {1, 0}};
  return {p0, q0, {Dot2(to, from) / d, Cross2(from, to) / d}};
}

// The similarity that undoes s (s itself when s does not change the plane's size from zero).
inline Similarity2 InverseOf(const Similarity2& s) {
  const Real d = Dot2(s.ratio, s.ratio);
  if (d == 0) return s;
  return {s.to, s.from, {s.ratio.x / d, -s.ratio.y / d}};
}

}  // namespace kernel
