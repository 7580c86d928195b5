#include "kernel/frame_projection.h"

#include <cmath>

namespace kernel {

namespace {

// The numerators and the divisor of ProjectToView as linear functions of observer - p.
struct ViewFunctionals {
  const ViewFrame& f;
  Real X(const Point3& q) const { return (f.sight.y * q.x - f.sight.x * q.y) * f.kx; }
  Real Y(const Point3& q) const {
    const Point3& d = f.sight;
    return ((d.z * q.x - d.x * q.z) * d.x + (d.z * q.y - d.y * q.z) * d.y) * f.ky;
  }
  Real T(const Point3& q) const { return f.sight.x * q.x + f.sight.y * q.y + f.sight.z * q.z; }
};

}  // namespace

FrameProjection ProjectFrame(const ViewFrame& frame, const Point3& C, const Point3& U, const Point3& V) {
  const ViewFunctionals l{frame};
  // observer - (C + c U + s V) = (observer - C) - c U - s V
  const Point3 q{frame.observer.x - C.x, frame.observer.y - C.y, frame.observer.z - C.z};
  const auto d = [](Real v) { return static_cast<double>(v); };
  return {d(l.X(q)),  d(-l.X(U)), d(-l.X(V)), d(l.Y(q)), d(-l.Y(U)),
          d(-l.Y(V)), d(l.T(q)),  d(-l.T(U)), d(-l.T(V))};
}

DoubleBox ToDoubleBox(const Box2& box) {
  // The least double not below a lower bound, the greatest not above an upper one.
  const auto atLeast = [](Real v) {
    const double d = static_cast<double>(v);
    return static_cast<Real>(d) < v ? std::nextafter(d, HUGE_VAL) : d;
  };
  const auto atMost = [](Real v) {
    const double d = static_cast<double>(v);
    return static_cast<Real>(d) > v ? std::nextafter(d, -HUGE_VAL) : d;
  };
  return {atLeast(box.xmin), atMost(box.xmax), atLeast(box.ymin), atMost(box.ymax)};
}

}  // namespace kernel
