#include "kernel/line_surface3.h"

#include <cmath>

#include "kernel/conic_frames.h"
#include "kernel/constants.h"
#include "kernel/line_sphere3.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

// Defining point k of the record, or null when its index lies outside the coordinates.
const Point3* DefiningPoint(const SurfaceRecord& surface, std::span<const Point3> xyz, std::size_t k) {
  const int i = surface.points[k];
  return i >= 0 && static_cast<std::size_t>(i) < xyz.size() ? &xyz[static_cast<std::size_t>(i)] : nullptr;
}

// The cosine of the angle at which the direction d meets the side at x, of height z above the base.
Real Incidence(const Point3& x, const Point3& centre, const Point3& axis, Real z, Real slope, Real apex,
               const Point3& d) {
  Point3 normal = (x - centre) - (z - slope * (apex - z)) * axis;
  if (!Normalize3(normal)) return 0;
  return std::fabs(Dot3(normal, d));
}

// The chord x = 1 / cos t of a hyperbola's parameter.
Real HyperbolaChord(Real t) {
  return 1 / std::cos(t);
}
// The chord x = 2 cos t / (1 + cos t) of a parabola's parameter.
Real ParabolaChord(Real t) {
  const Real c = std::cos(t);
  return 2 * c / (c + 1);
}

bool InsideConicRegion(const SurfaceRecord& surface, const Point3& centre, const Point3& x) {
  const Real uu = Dot3(surface.u, surface.u);
  const Real vv = Dot3(surface.v, surface.v);
  if (uu < SnapTolerance || vv < SnapTolerance) return false;
  const Point3 rel = x - centre;
  const Real cx = Dot3(rel, surface.u) / uu;
  const Real cy = Dot3(rel, surface.v) / vv;
  const int kind = surface.kind;
  if (kind == kSurfaceEllipse && !(cx * cx + cy * cy <= 1)) return false;
  if (kind == kSurfaceHyperbola && !(cx * cx >= cy * cy + 1)) return false;
  if (kind == kSurfaceParabola && !(cy * cy + 4 * cx <= 4)) return false;

  // The crossing counts of the cut: a count of two or more closes the region by the chord at that
  // end of the parameter range.
  const bool firstChord = surface.section_points[2] >= 2;
  const bool secondChord = surface.section_points[3] >= 2;
  if (!firstChord && !secondChord) return true;
  Real lo = 0;
  Real hi = 0;
  if (kind == kSurfaceEllipse) {
    hi = firstChord ? std::cos(surface.param0) : 1;
    lo = secondChord ? std::cos(surface.param1) : -1;
  } else if (kind == kSurfaceHyperbola) {
    const Real s = HyperbolaChord(surface.param0);
    if (s < 0) {
      lo = s;
      hi = firstChord ? HyperbolaChord(surface.param1) : -1;
    } else {
      hi = s;
      lo = firstChord ? HyperbolaChord(surface.param1) : 1;
    }
  } else {
    lo = ParabolaChord(surface.param1);
    hi = firstChord ? ParabolaChord(surface.param0) : 1;
  }
  return lo < cx && cx < hi;
}

}  // namespace

bool IntersectLineSurfaces(const SurfaceRecord& surface, std::span<const Point3> xyz, const Point3& p,
                           const Point3& q, std::int16_t* mask, RootPoints* points, RootInfo* info) {
  const Point3* c = DefiningPoint(surface, xyz, 0);
  if (c == nullptr) return false;
  const Real r = surface.param0;
  const Real height = surface.param2;
  const Real apex = surface.param3;
  const Point3 rel = p - *c;
  const Point3 d = q - p;
  const Real px = Dot3(rel, surface.u), py = Dot3(rel, surface.v), pz = Dot3(rel, surface.w);
  const Real dx = Dot3(d, surface.u), dy = Dot3(d, surface.v), dz = Dot3(d, surface.w);

  // A t^2 + 2 B t + C = 0 along the ray: the cylinder x^2 + y^2 = r^2, or the double cone
  // a^2 (x^2 + y^2) = r^2 (a - z)^2 of a frustum or cone whose apex stands a above the base.
  const bool cylinder = apex > HugeReal;
  Real qa = 0, qb = 0, qc = 0;
  if (cylinder) {
    qa = dx * dx + dy * dy;
    qb = px * dx + py * dy;
    qc = px * px + py * py - r * r;
  } else {
    const Real a2 = apex * apex;
    const Real r2 = r * r;
    qa = a2 * (dx * dx + dy * dy) - r2 * dz * dz;
    qb = a2 * (px * dx + py * dy) + r2 * dz * (apex - pz);
    qc = a2 * (px * px + py * py - r2) + r2 * pz * (2 * apex - pz);
  }
  const Real discriminant = qb * qb - qa * qc;
  if (discriminant < NullTolerance || std::fabs(qa) + std::fabs(qb) < NullTolerance) return false;

  Real t1 = 0, t2 = 0;
  if (std::fabs(qa) >= NullTolerance) {
    const Real s = std::sqrt(discriminant);
    t1 = (-qb - s) / qa;
    t2 = (-qb + s) / qa;
  } else {
    t1 = t2 = -0.5L * qc / qb;
  }
  const Real z1 = pz + t1 * dz;
  const Real z2 = pz + t2 * dz;
  const bool hit1 = z1 > 0 && t1 > 0 && z1 < height;
  const bool hit2 = z2 > 0 && t2 > 0 && z2 < height;
  if (mask == nullptr) return hit1 || hit2;

  *mask = static_cast<std::int16_t>((hit1 ? 1 : 0) + (hit2 ? 2 : 0));
  // The outward normal at a point of height z: its radial part, tilted by r^2 / a^2 (a - z) along
  // the axis on a cone.
  const Real slope = cylinder ? 0 : (r * r) / (apex * apex);
  if (hit1) {
    const Point3 x = p + t1 * d;
    if (points != nullptr) (*points)[0] = x;
    if (info != nullptr) {
      (*info)[0] = t1;
      (*info)[2] = Incidence(x, *c, surface.w, z1, slope, apex, d);
    }
  }
  if (hit2) {
    const Point3 x = p + t2 * d;
    if (points != nullptr) (*points)[1] = x;
    if (info != nullptr) {
      (*info)[1] = t2;
      (*info)[3] = Incidence(x, *c, surface.w, z2, slope, apex, d);
    }
  }
  return hit1 || hit2;
}

bool IntersectLineSurface(const SurfaceRecord& surface, std::span<const Point3> xyz, const Point3& a,
                          const Point3& b, Point3* out) {
  const Point3* c = DefiningPoint(surface, xyz, 0);
  if (c == nullptr) return false;
  const Point3& normal = surface.w;
  const Real sa = Dot3(normal, a - *c);
  const Real sb = Dot3(normal, b - *c);
  if (sa * sb > 0 && out == nullptr) return false;
  Real along = Dot3(normal, b - a);
  if (std::fabs(along) < NullTolerance) {
    if (out == nullptr) return false;
    along = SnapTolerance;
  }
  const Real t = -sa / along;
  if (t < 0 || t > 1) return false;
  const Point3 x = a + t * (b - a);
  if (!PointInFlatRegion(surface, xyz, x)) return false;
  if (out != nullptr) *out = x;
  return true;
}

bool PointInFlatRegion(const SurfaceRecord& surface, std::span<const Point3> xyz, const Point3& x) {
  const Point3* c = DefiningPoint(surface, xyz, 0);
  if (c == nullptr) return false;
  if (surface.kind == kSurfaceDisk) return Dist3(x, *c) < surface.param0;
  if (!IsConicKind(surface)) return false;
  if (IsFramedConic(surface)) return PointInConicFrame(surface, *c, x);
  return InsideConicRegion(surface, *c, x);
}

bool IntersectLineSurfaceBounded(const SurfaceRecord& surface, std::span<const Point3> xyz, const Point3& a,
                                 const Point3& b, std::int16_t* mask, RootPoints* points) {
  const Point3* c = DefiningPoint(surface, xyz, 0);
  if (c == nullptr) return false;
  Point3 first, second;
  const KernelResult code = SegmentSphereIntersect3(a, b, *c, surface.param0, first, second);
  const bool hasFirst = code == kFirstBeforeSecondOn || code == kTwoOnSegment;
  const bool hasSecond = code == kFirstOnSecondBeyond || code == kTwoOnSegment;
  const Real level = surface.param1;
  if (level + 1 < NullTolerance && points == nullptr) return hasFirst || hasSecond;

  // A crossing counts when it lies beyond the cutting level along the axis from the centre to the
  // pole, measured in units of the radius (the pole lies on the sphere).
  int count = 0;
  const Point3* pole = DefiningPoint(surface, xyz, 1);
  if (pole != nullptr && (hasFirst || hasSecond)) {
    const Point3 axis = *pole - *c;
    const Real axis2 = Dot3(axis, axis);
    if (axis2 > NullTolerance) {
      if (hasFirst && level < Dot3(first - *c, axis) / axis2) count += 1;
      if (hasSecond && level < Dot3(second - *c, axis) / axis2) count += 2;
    }
  }
  if (points != nullptr) {
    (*points)[0] = first;
    (*points)[1] = second;
    if (mask != nullptr) *mask = static_cast<std::int16_t>(count);
  }
  return count > 0;
}

Point3 Centroid(const FaceRecord& face, std::span<const Point3> xyz) {
  if (face.count < 1) return {0, 0, 0};
  Point3 sum{0, 0, 0};
  for (int k = 0; k < face.count && k < kFaceVertexCapacity; ++k) {
    const std::uint16_t i = face.vertices[static_cast<std::size_t>(k)];
    if (i >= xyz.size()) return {0, 0, 0};
    sum = sum + xyz[i];
  }
  return (1 / static_cast<Real>(face.count)) * sum;
}

}  // namespace kernel
