#pragma once
// The four-sided frame of a conic made by a plane section: a cylinder cut along its axis gives the
// rectangle between its two end chords, a cone or frustum cut through its apex the trapezoid (or
// triangle) between its end chords. Such a conic record keeps its frame kind in sectionMark and is
// drawn, filled, hidden against and cut as that frame, never as a curve.
//
// The corners, with C the record's first point, a = param0 u and b = param1 v:
//   Q0 = C - a + b, Q2 = C - a - b, Q1 = C + a1 + b1, Q3 = C + a1 - b1,
// where (a1, b1) = (a, b) for the cylinder's frame and (-param2 u, param3 v) for the apex frame.
// Q0 Q1 and Q2 Q3 are the sides a later section crosses; round the frame the corners run
// Q0 Q1 Q3 Q2.

#include <array>
#include <cstdint>

#include "kernel/face_surface_records.h"

namespace kernel {

enum ConicFrameKind : std::uint16_t { kConicNoFrame = 0, kConicCylinderFrame = 1, kConicApexFrame = 2 };

// An ellipse, hyperbola or parabola record whose section left it a frame.
bool IsFramedConic(const SurfaceRecord& record);

// Q0, Q1, Q2, Q3 of the record's frame about its first point c.
std::array<Point3, 4> ConicFrameCorners(const SurfaceRecord& record, const Point3& c);

// The corners in order round the frame: Q0, Q1, Q3, Q2.
std::array<Point3, 4> ConicFrameOutline(const SurfaceRecord& record, const Point3& c);

// Whether x, a point of the frame's plane, lies strictly inside the frame; false for a frame that
// has collapsed to a line or a point.
bool PointInConicFrame(const SurfaceRecord& record, const Point3& c, const Point3& x);

}  // namespace kernel
