#pragma once
// The view coordinates of the points C + c U + s V of a frame in space: each coordinate is a
// quotient of two functions linear in (c, s), whose coefficients are taken once for the frame, so
// a curve of many points costs a few products a point. Evaluated in double precision, far finer
// than a pixel of any view.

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
// ProjectToView treats apart.
bool ProjectFramePoint(const FrameProjection& projection, Real c, Real s, Point2& out);

}  // namespace kernel
