#pragma once
// A curve or curved surface carried by a similarity: the copy on the images of its defining points
// is the image of the element only when the lengths its record keeps beside the points (radii,
// heights, the apex height of a cone) are multiplied by the similarity's scale too.

#include "kernel/face_surface_records.h"
#include "kernel/real.h"

namespace kernel {

// Multiplies the lengths the record keeps by scale (at least 0): the radii of cylinders, frustums,
// cones, spheres, circles, disks, circles of latitude, great circles, arcs and the curve where a
// cylinder meets a sphere, the heights of the solids and of a sphere's kept part, and the apex
// height of a frustum or cone (a cylinder's stays out of reach). Angles, turns, a sphere's cut
// level (in radii) and the parameters of conics, whose frames are their points, stay. The frame
// is left to be computed again from the points.
void ScaleSurfaceLengths(SurfaceRecord& record, Real scale);

}  // namespace kernel
