/*
 * Recomputes the stored frame vectors of curve and curved-surface records from the current
 * coordinates of their defining points. UpdateSurfaces walks the active records and
 * UpdateSurfaceFrame picks a routine by kind range. Each routine reads points through
 * DefiningPoint. Some routines make the frame unit length, some keep the lengths of point
 * differences, and some scale u and v to the radius already held in param0.
 */
#include "kernel/surface_frames.h"

#include <cmath>

#include "kernel/frames3.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

Point3 DefiningPoint(const SurfaceRecord& record, int k, std::span<const Point3> xyz) {
  const int i = record.points[static_cast<std::size_t>(k)];
  return i >= 0 && static_cast<std::size_t>(i) < xyz.size() ? xyz[static_cast<std::size_t>(i)] : Point3{};
}

// The three axes made unit and kept as the record's frame.
void StoreUnitFrame(SurfaceRecord& record, Point3 u, Point3 v, Point3 w) {
  Normalize3(u);
  Normalize3(v);
  Normalize3(w);
  record.u = u;
  record.v = v;
  record.w = w;
}

}  // namespace

void UpdateSolidFrame(SurfaceRecord& record, std::span<const Point3> xyz) {
  // Only the direction of P1 - P0 survives, since StoreUnitFrame normalises all three vectors.
  Point3 w = DefiningPoint(record, 1, xyz) - DefiningPoint(record, 0, xyz);
  Point3 u, v;
  OrthoBasis3(w, u, v, false);
  StoreUnitFrame(record, u, v, w);
}

void UpdateDisk(SurfaceRecord& record, std::span<const Point3> xyz) {
  const Point3 centre = DefiningPoint(record, 0, xyz);
  record.w = DefiningPoint(record, 1, xyz) - centre;
  record.u = DefiningPoint(record, 2, xyz) - centre;
  record.v = Cross3(record.w, record.u);
  ScaleTo3(record.v, record.param0);
}

void UpdateCircleFrame(SurfaceRecord& record, std::span<const Point3> xyz) {
  const int rim = record.points[2];
  // The rim index is checked here rather than left to DefiningPoint. That way a circle without a
  // rim takes the axis branch instead of using the origin as its rim point.
  if (rim >= 0 && static_cast<std::size_t>(rim) < xyz.size()) {
    UpdateDisk(record, xyz);
    return;
  }
  record.w = DefiningPoint(record, 1, xyz) - DefiningPoint(record, 0, xyz);
  OrthoBasis3(record.w, record.u, record.v, false);
  ScaleTo3(record.u, record.param0);
  ScaleTo3(record.v, record.param0);
}

void UpdateLatitudeCircle(SurfaceRecord& record, std::span<const Point3> xyz) {
  record.w = DefiningPoint(record, 1, xyz) - DefiningPoint(record, 3, xyz);
  OrthoBasis3(record.w, record.u, record.v, false);
  ScaleTo3(record.u, record.param0);
  ScaleTo3(record.v, record.param0);
}

void UpdateMeridian(SurfaceRecord& record, std::span<const Point3> xyz) {
  const Point3 centre = DefiningPoint(record, 0, xyz);
  record.u = DefiningPoint(record, 1, xyz) - centre;
  record.v = DefiningPoint(record, 2, xyz) - centre;
  record.w = {0, 0, 1};
}

void UpdateGreatCircle(SurfaceRecord& record, std::span<const Point3> xyz) {
  const Point3 centre = DefiningPoint(record, 0, xyz);
  const Point3 first = DefiningPoint(record, 2, xyz);
  const Point3 second = DefiningPoint(record, 3, xyz);
  // For example, rim points a quarter turn apart about the centre give 0.25 turns, so kind 15
  // stores 0.25 and kind 16 stores -0.75.
  const Real turns = AngleAt3(first, centre, second) / TwoPi;
  const Point3 u = first - centre;
  record.u = u;
  record.param0 = std::sqrt(Dot3(u, u));
  Point3 n = Cross3(u, second - centre);
  // w is set before the branch so that the collinear case can overwrite it through OrthoBasis3,
  // while the usual case keeps (0, 0, 1).
  record.w = {0, 0, 1};
  if (Normalize3(n)) {
    // n is unit length and perpendicular to u, so n x u has the length of u and lies in the
    // circle's plane.
    record.v = Cross3(n, u);
  } else {
    OrthoBasis3(u, record.v, record.w, true);
  }
  if (record.kind == kSurfaceGreatCircleArc) record.param1 = turns;
  if (record.kind == kSurfaceGreatCircleArc2) record.param1 = turns - 1;
}

void UpdateCylinderSphereCurve(SurfaceRecord& record, std::span<const Point3> xyz) {
  Point3 w = DefiningPoint(record, 3, xyz) - DefiningPoint(record, 2, xyz);
  Point3 u = DefiningPoint(record, 0, xyz) - DefiningPoint(record, 1, xyz);
  Point3 v;
  // The test compares a squared length, so u counts as null when |P0 - P1| is below the square
  // root of SnapTolerance.
  if (Dot3(u, u) >= SnapTolerance) {
    v = Cross3(w, u);
  } else {
    OrthoBasis3(w, u, v, false);
  }
  StoreUnitFrame(record, u, v, w);
}

void UpdateConic(SurfaceRecord& record, std::span<const Point3> xyz) {
  const Point3 centre = DefiningPoint(record, 0, xyz);
  record.w = DefiningPoint(record, 1, xyz) - centre;
  record.u = DefiningPoint(record, 2, xyz) - centre;
  record.v = DefiningPoint(record, 3, xyz) - centre;
}

void UpdateSurfaceFrame(SurfaceRecord& record, std::span<const Point3> xyz) {
  const int kind = record.kind;
  // Each branch takes the kinds from the previous bound up to just below its own, so the chain
  // relies on the kind constants rising in this order. A kind at or past kSurfaceGreatCircleArc
  // matches no branch and keeps its frame.
  if (kind < kSurfaceSphere) {
    UpdateSolidFrame(record, xyz);
  } else if (kind == kSurfaceSphere) {
    UpdateSphereFrame(record, xyz);
  } else if (kind < kSurfaceDisk) {
    UpdateCircleFrame(record, xyz);
  } else if (kind < kSurfaceLatitudeCircle) {
    UpdateDisk(record, xyz);
  } else if (kind < kSurfaceMeridian) {
    UpdateLatitudeCircle(record, xyz);
  } else if (kind < kSurfaceGreatCircle) {
    UpdateMeridian(record, xyz);
  } else if (kind < kSurfaceCylinderSphereCurve) {
    UpdateGreatCircle(record, xyz);
  } else if (kind < kSurfaceEllipse) {
    UpdateCylinderSphereCurve(record, xyz);
  } else if (kind < kSurfaceSphereDiskArc) {
    UpdateConic(record, xyz);
  } else if (kind < kSurfaceGreatCircleArc) {
    UpdateDiskArc(record, xyz);
  }
}

void UpdateSurfaces(std::span<SurfaceRecord> records, std::span<const Point3> xyz) {
  for (SurfaceRecord& record : records) {
    // Inactive records are skipped and keep whatever frame they last had.
    if (record.active) UpdateSurfaceFrame(record, xyz);
  }
}

}  // namespace kernel
