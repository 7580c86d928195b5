#pragma once
// The view coordinates of the points C + c U + s V of a frame in space: each coordinate is a
// quotient of two functions linear in (c, s), whose coefficients are taken once for the frame, so
// a curve of many points costs a few products a point. Evaluated in double precision, far finer
// than a pixel of any view.

#include <cmath>

#include "kernel/central_projection.h"
#include "kernel/real.h"

namespace kernel {

struct FrameProjection {
  // Constant, cosine and sine parts of the numerators of x and y and of the divisor.
  double x0 = 0, xc = 0, xs = 0;
  double y0 = 0, yc = 0, ys = 0;
  double t0 = 0, tc = 0, ts = 0;
};

FrameProjection ProjectFrame(const ViewFrame& frame, const Point3& C, const Point3& U, const Point3& V);

// The view point of C + c U + s V, as ProjectToView gives it to within rounding; false, `out`
// unchanged, for a point in the observer's own plane parallel to the view plane, which
// ProjectToView treats apart. Inline: the curves call it for every point they sample.
inline bool ProjectFramePoint(const FrameProjection& p, Real c, Real s, Point2& out) {
  const double cd = static_cast<double>(c);
  const double sd = static_cast<double>(s);
  const double t = p.t0 + cd * p.tc + sd * p.ts;
  if (std::fabs(t) < 1e-16) return false;
  const double k = 1 / t;
  out = {(p.x0 + cd * p.xc + sd * p.xs) * k, (p.y0 + cd * p.yc + sd * p.ys) * k};
  return true;
}

}  // namespace kernel
