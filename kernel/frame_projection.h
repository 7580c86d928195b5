#pragma once
// The view coordinates of the points C + c U + s V of a frame in space: each coordinate is a
// quotient of two functions linear in (c, s), whose coefficients are taken once for the frame, so
// a curve of many points costs a few products a point. Evaluated in double precision, far finer
// than a pixel of any view.

#include <cmath>
#include <cstddef>
#include <vector>

#include "kernel/central_projection.h"
#include "kernel/plain_records.h"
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
inline constexpr double kFrameProjectionFloor = 1e-16;
inline bool ProjectFramePoint(const FrameProjection& p, Real c, Real s, Point2& out) {
  const double cd = static_cast<double>(c);
  const double sd = static_cast<double>(s);
  const double t = p.t0 + cd * p.tc + sd * p.ts;
  if (std::fabs(t) < kFrameProjectionFloor) return false;
  const double k = 1 / t;
  out = {(p.x0 + cd * p.xc + sd * p.xs) * k, (p.y0 + cd * p.yc + sd * p.ys) * k};
  return true;
}

// The view points of many points of the frame at once, each as ProjectFramePoint computes it from
// its cosine and sine (already in double): x, y and the divisor. Where the divisor is below
// kFrameProjectionFloor in magnitude, ProjectFramePoint answers false and x and y mean nothing.
struct FrameViewPoints {
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> divisor;

  void Resize(std::size_t n) {
    x.resize(n);
    y.resize(n);
    divisor.resize(n);
  }
};
// Point i of them, `out` already of its size.
inline void ProjectFramePointAt(const FrameProjection& p, double c, double s, FrameViewPoints& out, std::size_t i) {
  // No branch: a divisor of 0 makes x and y meaningless only.
  const double t = p.t0 + c * p.tc + s * p.ts;
  const double k = 1 / t;
  out.divisor[i] = t;
  out.x[i] = (p.x0 + c * p.xc + s * p.xs) * k;
  out.y[i] = (p.y0 + c * p.yc + s * p.ys) * k;
}

// A box of the view as bounds in double, which a point in double lies within exactly when it lies
// in the box (bounds included).
struct DoubleBox {
  double xmin = 0;
  double xmax = 0;
  double ymin = 0;
  double ymax = 0;
  bool Contains(double x, double y) const { return xmin <= x && x <= xmax && ymin <= y && y <= ymax; }
};
DoubleBox ToDoubleBox(const Box2& box);

}  // namespace kernel
