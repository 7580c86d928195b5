/*
 * Moves the treated entries of a point range in place by Euclidean, hyperbolic or spherical maps,
 * each pass going through ForEachTreated, so the range's bounds and flags decide which entries
 * change. The hyperbolic maps work in the Poincare disk: A is carried to the centre, a map about
 * the centre is applied, and the result is carried back. Half-plane input is converted into the
 * disk before that and back out after it. Some maps make several passes over one range, and each
 * pass treats the same entries.
 */
#include "engine/selected_point_maps.h"

#include <algorithm>
#include <cmath>

#include "engine/hyperbolic_primitives.h"
#include "kernel/constants.h"
#include "kernel/frames3.h"
#include "kernel/plane_primitives.h"
#include "kernel/sphere_kernels.h"
#include "kernel/spherical_triangles.h"
#include "kernel/vector2.h"
#include "kernel/vector3.h"

namespace engine {

namespace {

using kernel::Point2;
using kernel::Real;

// A mirror line shorter than this has no direction.
constexpr Real kShortestMirror = static_cast<Real>(1e-16);
// Points closer than this (taxicab) are one point for a hyperbolic translation.
constexpr Real kSameHyperbolicPoint = static_cast<Real>(1e-13);

// The disk isometry taking A to the centre (z - A) / (1 - conj(A) z), and its inverse.
Point2 ToOrigin(const Point2& a, Point2 z) {
  TranslateToOrigin(kPoincareDisk, a, z, true);
  return z;
}
Point2 FromOrigin(const Point2& a, Point2 z) {
  TranslateFromOrigin(kPoincareDisk, a, z, true);
  return z;
}

}  // namespace

// n must have unit length for this to be a reflection; ReflectInLine and DiskReflect divide by the
// length before calling.
Point2 ReflectAcross(const Point2& a, const Point2& n, const Point2& z) {
  return z - 2 * kernel::Dot2(z - a, n) * n;
}

void ReflectSelected(const Point2& a, const Point2& n, PointRange range) {
  ForEachTreated(range, [&](Point2& z) { z = ReflectAcross(a, n, z); });
}

void TranslateSelected(const Point2& v, PointRange range) {
  ForEachTreated(range, [&](Point2& z) { z = z + v; });
}

// A hyperbolic model maps each entry through RotateDilatePoint; the Euclidean case builds one turn
// from factor and angle and moves no entry when FromPolar fails.
void RotateDilateSelected(const GeometryModel& model, const Point2& c, Real factor, Real angle, PointRange range) {
  if (model.Hyperbolic) {
    ForEachTreated(range, [&](Point2& z) { z = RotateDilatePoint(model, c, z, angle, factor); });
    return;
  }
  Point2 turn;
  if (!kernel::FromPolar(factor, angle, turn)) return;
  ForEachTreated(range, [&](Point2& z) { kernel::RotateAbout2(c, turn.x, turn.y, z); });
}

void ReflectInLine(const Point2& a, const Point2& b, PointRange range) {
  const Point2 d = b - a;
  const Real length = std::sqrt(kernel::Dot2(d, d));
  if (!(length > kShortestMirror)) return;
  // The normal is d turned a quarter turn and divided by its length: A (0,0) and B (2,0) give n
  // (0,1), and Z (1,3) goes to (1,-3).
  ReflectSelected(a, Point2{-d.y / length, d.x / length}, range);
}

void DiskTranslate(const Point2& a, const Point2& b, PointRange range) {
  if (kernel::TaxiDist2(a, b) < kSameHyperbolicPoint) return;
  const Point2 target = ToOrigin(a, b);
  // Each entry goes to the centre by A's map, out by the map inverse to target's, and back by A's
  // inverse, so A itself goes to 0, then target, then B.
  ForEachTreated(range, [&](Point2& z) { z = FromOrigin(a, FromOrigin(target, ToOrigin(a, z))); });
}

void HalfPlaneTranslate(const Point2& a, const Point2& b, PointRange range) {
  Point2 da = a;
  Point2 db = b;
  HalfPlaneToDisk(da);
  HalfPlaneToDisk(db);
  // The same-point test uses the disk images, not the half-plane coordinates.
  if (kernel::TaxiDist2(da, db) < kSameHyperbolicPoint) return;
  const Point2 target = ToOrigin(da, db);
  // Only the treated entries go through the disk, so the others keep their exact coordinates.
  ForEachTreated(range, [&](Point2& z) {
    HalfPlaneToDisk(z);
    z = FromOrigin(da, FromOrigin(target, ToOrigin(da, z)));
    DiskToHalfPlane(z);
  });
}

void HyperbolicTranslate(const GeometryModel& model, const Point2& a, const Point2& b, PointRange range) {
  if (model.HalfPlane) {
    HalfPlaneTranslate(a, b, range);
  } else {
    DiskTranslate(a, b, range);
  }
}

void DiskReflect(const Point2& a, const Point2& b, PointRange range) {
  const Point2 direction = ToOrigin(a, b);
  const Real length = std::sqrt(kernel::Dot2(direction, direction));
  // B's image within 1e-16 of the centre leaves no direction, and no entry moves.
  if (!(length > kShortestMirror)) return;
  const Point2 normal{-direction.y / length, direction.x / length};
  // Carried to the centre, the mirror is the diameter through the image of B.
  DiskTranslate(a, kernel::Origin2, range);
  ReflectSelected(kernel::Origin2, normal, range);
  DiskTranslate(kernel::Origin2, a, range);
}

void HalfPlaneReflect(const Point2& a, const Point2& b, PointRange range) {
  Point2 da = a;
  Point2 db = b;
  HalfPlaneToDisk(da);
  HalfPlaneToDisk(db);
  // DiskReflect works on disk coordinates for A, B and the entries alike, so every treated entry
  // is converted before it and converted back after it.
  ForEachTreated(range, [](Point2& z) { HalfPlaneToDisk(z); });
  DiskReflect(da, db, range);
  ForEachTreated(range, [](Point2& z) { DiskToHalfPlane(z); });
}

void ReflectInModelLine(const GeometryModel& model, const Point2& a, const Point2& b, PointRange range) {
  if (!model.Hyperbolic) {
    ReflectInLine(a, b, range);
  } else if (model.HalfPlane) {
    HalfPlaneReflect(a, b, range);
  } else {
    DiskReflect(a, b, range);
  }
}

void RotateDilateOnBall(const kernel::Point3& c, Real factor, Real angle, BallPointRange range) {
  const Real cosA = std::cos(angle);
  const Real sinA = std::sin(angle);
  // Factors within 1e-16 of 1 use the pure rotation about C's axis; the cosine and sine are
  // computed once for all entries.
  const bool dilate = std::fabs(factor - 1) > kShortestMirror;
  ForEachTreated(range, [&](kernel::Point3& z) {
    if (dilate) {
      kernel::SphereCirclePoint3(c, cosA, sinA, factor, z);
    } else {
      z = kernel::RotateAboutAxis3(c, cosA, sinA, z);
    }
  });
}

void ReflectInGreatCircle(const kernel::Point3& p, const kernel::Point3& q, BallPointRange range) {
  kernel::Point3 n = kernel::Cross3(p, q);
  // n only tests that P and Q span a plane: equal or antipodal points give a zero cross product.
  // The reflection itself is given P and Q.
  if (!kernel::Normalize3(n)) return;
  ForEachTreated(range, [&](kernel::Point3& z) { kernel::ReflectInGreatCircle3(p, q, z); });
}

}  // namespace engine
