#pragma once
// The ray-traced picture of a model in space: one ray per pixel from the observer through the
// pixel's point of the view plane, the nearest opaque face or curved element it meets, and that
// element's colour shaded by the angle at which the ray meets it (ambient plus diffuse, so never
// below the ambient share). Faces and curved elements that cut through each other show their
// true intersection; a cut sphere shows its inside through the opening.

#include <cstdint>
#include <span>
#include <vector>

#include "kernel/central_projection.h"
#include "kernel/colour_values.h"
#include "kernel/face_surface_records.h"
#include "kernel/point_in_polygon.h"
#include "kernel/stored_plane.h"
#include "solid/model_tables.h"
#include "view/view_mapping.h"

namespace solidview {

// Everything a ray reads, for one paint: nothing here changes while the picture is cast.
struct RayScene {
  kernel::ViewFrame frame;
  view::ViewMapping mapping;
  std::span<const kernel::FaceRecord> faces;
  // Per face: its plane with a unit normal, its pixel outline (with one spare entry after the
  // corners, which the even-odd test writes) and corner count, and its pixel box.
  std::span<const kernel::PlaneRecord> planes;
  std::span<std::vector<kernel::IntPoint2>> outlines;
  std::span<const std::int32_t> outlineCounts;
  std::span<const solid::FaceScreenBox> boxes;
  std::span<const kernel::SurfaceRecord> surfaces;
  std::span<const kernel::Point3> xyz;
  kernel::Real ambient = 50;
  kernel::Real diffuse = 50;
  int backgroundColour = 0;
};

// What a ray sees: a colour index and a shade in percent (50 to 100; 100 for the background).
struct RayResult {
  std::int16_t colour = 0;
  std::int16_t shade = 100;
  friend bool operator==(const RayResult&, const RayResult&) = default;
};

// The point of the view plane that pixel (x, y) shows, and the ray direction from the observer
// through it.
struct PixelRayLine {
  kernel::Point3 point;
  kernel::Point3 direction;
};
PixelRayLine PixelRay(const RayScene& scene, int x, int y);

// Whether pixel (x, y) lies inside face i's outline by the even-odd rule (false below three
// corners).
bool PixelInFace(const RayScene& scene, int x, int y, int face);

// The parameter t of the point E + t d of face i's plane; "no hit" for a ray parallel to it.
kernel::Real FaceRayParameter(const RayScene& scene, int face, const kernel::Point3& direction);

// Curved element j against the ray from the observer in the direction d: the ray parameter (no
// hit when it is not met) and the shade value.
struct SurfaceHit {
  kernel::Real t;
  kernel::Real shade;
};
SurfaceHit SurfaceRayHit(const RayScene& scene, int surface, const kernel::Point3& direction, kernel::Real k);

// The ray parameter that stands for "not met" (e^42), also the nearest distance a ray starts with.
kernel::Real RayNoHit();

// What pixel (x, y) shows, every face and every element asked.
RayResult CastRay(const RayScene& scene, int x, int y);

// The whole picture, column-major as the pixels are cast (entry i * height + j is pixel
// (offsetX + i, offsetY + j)), equal pixel for pixel to CastRay. What is the same along a row is
// found once for the row: the faces whose box reaches it, and the elements whose bounding ball
// the row's rays can reach.
void CastAllRays(const RayScene& scene, std::vector<RayResult>& out);

// The colour of a pixel: the table colour with each channel scaled by the shade (truncated); while
// dithering, black or white from the 8 x 8 threshold table at level
// the grey level of the colour plus a tenth of the missing percentage (truncated), i and j the
// pixel's place in the picture.
kernel::ColorRef ShadedColour(const RayResult& ray, kernel::ColorRef colour);
int DitherLevel(const RayResult& ray, int greyLevel);

}  // namespace solidview
