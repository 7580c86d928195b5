#pragma once
// Where a straight line meets one curved or flat element of a figure in space, and the middle of a
// face. Each query reads one surface record and the figure's point coordinates (the record's
// defining points are indices into them) and nothing else, so the hidden-point test and the ray
// tracer can ask it per point and per pixel. A record whose centre index lies outside the
// coordinates meets nothing.

#include <array>
#include <cstdint>
#include <span>

#include "kernel/face_surface_records.h"
#include "kernel/real.h"

namespace kernel {

// The two roots of a line against a curved surface, in the order the solver found them.
using RootPoints = std::array<Point3, 2>;
// The ray parameters of the two roots, then the cosine of the angle of incidence of each
// (|n . d| for the unit surface normal n and the direction d = Q - P).
using RootInfo = std::array<Real, 4>;

// The ray from P through Q (unbounded beyond Q, starting at P) against the side of a cylinder,
// frustum or cone (kinds 0 to 2; the end disks are records of their own). A root hits when it lies
// strictly after P and strictly between the two end planes, so the rims and the far nappe of a cone
// never count. True when a root hits. With mask null nothing is written; otherwise mask is 1 for
// the first root, plus 2 for the second, and each hitting root writes its point and, with info,
// its parameter and incidence; a missing root leaves its entries as they were. A ray whose
// equation degenerates (along a cylinder's axis, tangent) meets nothing and writes nothing.
bool IntersectLineSurfaces(const SurfaceRecord& surface, std::span<const Point3> xyz, const Point3& p,
                           const Point3& q, std::int16_t* mask, RootPoints* points, RootInfo* info);

// The closed segment AB against a flat region: a disk (kind 6) or a region bounded by a conic
// (kinds 11 to 13). True with the meeting point in out (when out is given). Without out a segment
// that stays on one side of the plane, or runs parallel to it, meets nothing; with out a segment
// lying in the plane is taken at A.
bool IntersectLineSurface(const SurfaceRecord& surface, std::span<const Point3> xyz, const Point3& a,
                          const Point3& b, Point3* out);

// Whether X, a point of the plane of a flat region (kinds 6, 11, 12, 13), lies strictly inside it:
// a disk by its radius; a conic region by its curve and, where a plane section cut it off at an end
// of its drawn parameter range, by the chords there; a section conic left a frame by that frame
// (kernel/conic_frames.h). Other kinds: false.
bool PointInFlatRegion(const SurfaceRecord& surface, std::span<const Point3> xyz, const Point3& x);

// The closed segment AB against a sphere (kind 3) keeping only the part the record keeps: the
// whole sphere (cut level -1), the hemisphere on the pole side (level 0) or the cap beyond a
// segment's cutting plane. A point counts when its projection on the axis from the centre to the
// pole lies strictly beyond the level (in units of the radius); a touching segment never counts.
// True when a point counts. With points given both crossings are written as the segment-sphere
// kernel found them, counted or not, and mask (when given) gets 1 for the first, plus 2 for the
// second.
bool IntersectLineSurfaceBounded(const SurfaceRecord& surface, std::span<const Point3> xyz, const Point3& a,
                                 const Point3& b, std::int16_t* mask, RootPoints* points);

// The mean of a face's vertices; the origin for a face without vertices or with a vertex outside
// the coordinates.
Point3 Centroid(const FaceRecord& face, std::span<const Point3> xyz);

}  // namespace kernel
