#include "kernel/conic_frames.h"

#include "kernel/vector3.h"

namespace kernel {

bool IsFramedConic(const SurfaceRecord& record) {
  return IsConicKind(record) && record.sectionMark != kConicNoFrame;
}

std::array<Point3, 4> ConicFrameCorners(const SurfaceRecord& record, const Point3& c) {
  const Point3 a = record.param0 * record.u;
  const Point3 b = record.param1 * record.v;
  Point3 a1 = a;
  Point3 b1 = b;
  if (record.sectionMark == kConicApexFrame) {
    a1 = -record.param2 * record.u;
    b1 = record.param3 * record.v;
  }
  return {c - a + b, c + a1 + b1, c - a - b, c + a1 - b1};
}

std::array<Point3, 4> ConicFrameOutline(const SurfaceRecord& record, const Point3& c) {
  const std::array<Point3, 4> q = ConicFrameCorners(record, c);
  return {q[0], q[1], q[3], q[2]};
}

bool PointInConicFrame(const SurfaceRecord& record, const Point3& c, const Point3& x) {
  const std::array<Point3, 4> q = ConicFrameOutline(record, c);
  // The frame's own turning sense: twice its area vector, from its diagonals.
  const Point3 normal = Cross3(q[2] - q[0], q[3] - q[1]);
  if (Dot3(normal, normal) < NullTolerance) return false;
  // A convex frame holds x when x lies strictly on the inner side of every side; a side of no
  // length (the apex of a triangle) does not bound it.
  for (std::size_t k = 0; k < q.size(); ++k) {
    const Point3 side = q[(k + 1) % q.size()] - q[k];
    if (Dot3(side, side) < NullTolerance) continue;
    if (!(Dot3(Cross3(side, x - q[k]), normal) > 0)) return false;
  }
  return true;
}

}  // namespace kernel
