/*
 * Builds normalised plane records from three points or a polygon's corners, and classifies where a
 * segment's line crosses a plane. PlaneThroughPolygon3 tries corner triples through
 * PlaneThroughPoints3 until one spans a plane. IntersectSegmentPlane3 reads records through
 * PlaneValue3.
 */
#include "kernel/stored_plane.h"

#include <cmath>

#include "kernel/frames3.h"
#include "kernel/vector3.h"

namespace kernel {

bool NormalizePlane3(PlaneRecord& plane) {
  const Real length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
  if (!(length > NullTolerance)) return false;
  plane = {plane.a / length, plane.b / length, plane.c / length, plane.d / length};
  return true;
}

bool PlaneThroughPoints3(const Point3& p1, const Point3& p2, const Point3& p3, PlaneRecord& plane) {
  Point3 normal;
  if (!PlaneNormal3(p1, p2, p3, normal, true)) return false;
  // d is set to normal · p1, so PlaneValue3 is zero at p1.
  plane = {normal.x, normal.y, normal.z, Dot3(normal, p1)};
  return true;
}

bool PlaneThroughPolygon3(std::span<const Point3> corners, PlaneRecord& plane) {
  for (std::size_t j = 1; j < corners.size(); ++j) {
    for (std::size_t k = j + 1; k < corners.size(); ++k) {
      if (PlaneThroughPoints3(corners[0], corners[j], corners[k], plane)) return true;
    }
  }
  return false;
}

SegmentPlaneCode IntersectSegmentPlane3(const PlaneRecord& plane, const Point3& p, const Point3& q, Real eps,
                                        Point3& point, Real& t) {
  const Real vp = PlaneValue3(plane, p);
  const Real vq = PlaneValue3(plane, q);
  const Real delta = vp - vq;
  if (!(std::fabs(delta) >= eps)) return std::fabs(vp) >= eps ? kParallelOff : kLiesInPlane;
  // The plane value changes linearly along PQ, and t is where it reaches zero. For the plane z = 0
  // with p at z = 2 and q at z = -2, t = 2 / 4 = 0.5, which gives kMeetsInside.
  t = vp / delta;
  point = (1 - t) * p + t * q;
  if (t < -eps) return kMeetsBeforeP;
  if (t < eps) return kMeetsAtP;
  if (t <= 1 - eps) return kMeetsInside;
  if (t <= 1 + eps) return kMeetsAtQ;
  return kMeetsBeyondQ;
}

}  // namespace kernel
