#pragma once
// Spherical triangles on the unit ball from three measures: the sides from the three angles, an
// angle from the three sides, and the placement of a triangle (or of a kite, its third vertex
// mirrored) from two sides and the angle between them at a given vertex.

#include "kernel/real.h"

namespace kernel {

// The sides a (opposite A) and c (opposite C) of the triangle with angles A, B, C (radians), by the
// cosine rule for angles. False when the angles admit no triangle (a cosine beyond [-1, 1] by more
// than 1e-13; closer ones are taken as -1 or 1).
bool SphericalSidesFromAngles(Real A, Real B, Real C, Real& a, Real& c);

// The angle between the sides a and c of the triangle whose third side is b (radians). False when
// the sides admit no triangle, as above.
bool SphericalAngleFromSides(Real a, Real b, Real c, Real& angle);

// The triangle with vertex B, side c from B to A, side a from B to C and the angle between them at
// B (radians, turning clockwise seen from outside from BA to BC). A keeps the direction from B
// towards `towards` (any direction when that is B or its antipode). B is a unit vector.
void PlaceSphericalSAS(const Point3& B, const Point3& towards, Real a, Real angle, Real c, Point3& A, Point3& C);

// X reflected in the great circle through P and Q. False, X unchanged, when P and Q are equal or
// antipodal and fix no great circle.
bool ReflectInGreatCircle3(const Point3& P, const Point3& Q, Point3& X);

}  // namespace kernel
