// The ray-traced picture of a window in space, on the screen, the printer and the exports.
#include <algorithm>
#include <cmath>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "solidview/geom_q_win.h"

namespace solidview {

// Builds the scene from the current tables: unit-normal planes and outline copies held in the
// members rayPlanes_ and rayOutlines_. The spans point into these members, so a scene is only good
// until the next call resizes them.
RayScene TGeomQWin::CurrentRayScene() {
  const engine::SolidTables& s = solid();
  // last_face of -1 means no faces, which gives a count of 0.
  const auto faces = static_cast<std::size_t>(std::max(s.last_face + 1, 0));
  const auto surfaces = static_cast<std::size_t>(std::max(s.last_surface + 1, 0));
  faceOutlines.Reserve(faces);
  rayPlanes_.resize(faces);
  rayOutlines_.resize(faces);
  for (std::size_t f = 0; f < faces; ++f) {
    // The shade reads the normal's length: a plane that does not hold a unit normal is scaled.
    kernel::PlaneRecord plane = f < modelTables.face_planes.size() ? modelTables.face_planes[f] : kernel::PlaneRecord{};
    const kernel::Real length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
    // For example, a normal (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8), with d divided by 5
    // as well. A zero or non-finite length is left as it is.
    if (length > 0 && std::isfinite(length) && length != 1) {
      plane = {plane.a / length, plane.b / length, plane.c / length, plane.d / length};
    }
    rayPlanes_[f] = plane;
    const std::int32_t n = faceOutlines.counts[f];
    std::vector<kernel::IntPoint2>& outline = rayOutlines_[f];
    outline.assign(faceOutlines.pixels[f].begin(), faceOutlines.pixels[f].begin() + std::max(n, 0));
    // The spare entry after the corners is for the even-odd test to write into.
    outline.emplace_back();
  }
  RayScene scene;
  scene.frame = frame;
  scene.mapping = mapping;
  scene.faces = std::span<const kernel::FaceRecord>(s.faces.data(), std::min(faces, s.faces.size()));
  scene.planes = rayPlanes_;
  scene.outlines = rayOutlines_;
  scene.outlineCounts = std::span<const std::int32_t>(faceOutlines.counts.data(), faces);
  scene.boxes = std::span<const solid::FaceScreenBox>(modelTables.face_boxes.data(),
                                                      std::min(faces, modelTables.face_boxes.size()));
  scene.surfaces = std::span<const kernel::SurfaceRecord>(s.surfaces.data(), std::min(surfaces, s.surfaces.size()));
  scene.xyz = tables().xyz;
  scene.ambient = ambientLight;
  scene.diffuse = diffuseLight;
  scene.backgroundColour = preWin.roles[0];
  return scene;
}

// A PiCTeX export gets hidden edges and shaded faces instead of pixels. Nothing is drawn with no
// faces and no elements, no device or an empty view.
void TGeomQWin::RayTraceView(view::FigurePainter& painter) {
  const engine::SolidTables& s = solid();
  if (exports.running == view::ExportKind::PiCTeX) {
    DrawEdgesHidden(painter);
    TeXShadeFaces(painter);
    return;
  }
  if (s.last_face < 0 && s.last_surface < 0) return;
  platform::DC* target = painter.Device();
  if (target == nullptr || mapping.width <= 0 || mapping.height <= 0) return;
  const RayScene scene = CurrentRayScene();
  CastAllRays(scene, rayPixels_);
  // Black-and-white dithering is used only when printing to a printer without colour.
  const bool dithering = mapping.printing && printFormat.colorPrinter == 0;
  const int width = mapping.width;
  const int height = mapping.height;
  platform::Bitmap picture(width, height);
  if (picture.IsEmpty()) return;
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) {
      const RayResult& ray = rayPixels_[static_cast<std::size_t>(i) * static_cast<std::size_t>(height) + j];
      const kernel::ColorRef colour =
          dithering ? kernel::DitherPixel(DitherLevel(ray, preWin.fills[static_cast<std::size_t>(
                                                               std::clamp<int>(ray.colour, 0, kernel::kColorCount - 1))]),
                                          i, j)
                    : ShadedColour(ray, Color(ray.colour));
      picture.SetPixel(i, j, platform::Color::FromColorRef(colour));
    }
  }
  // The picture is copied at the view's offset, so pixel (i, j) lands at (offsetX + i, offsetY +
  // j).
  target->DrawBitmap({mapping.offsetX, mapping.offsetY, mapping.offsetX + width, mapping.offsetY + height}, picture,
                     {0, 0}, platform::RasterOp::Copy);
}

}  // namespace solidview
