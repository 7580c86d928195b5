// The curved elements of the figure in space, each drawn by its kind: circles and their arcs,
// conics, and the curved solids (curved_solids.cpp).
#include <algorithm>
#include <numbers>

#include "kernel/conic_frames.h"
#include "kernel/face_surface_records.h"
#include "kernel/vector3.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kTwoPi = 2 * std::numbers::pi_v<Real>;
// Steps of the arcs and conics of the elements.
constexpr int kCurveSteps = 101;

}  // namespace

view::LinePen TGeomQWin::SurfacePen(int surface) const {
  const kernel::SurfaceRecord& s = solid().surfaces[static_cast<std::size_t>(surface)];
  return {view::InkColor::Index(s.style.a), std::max<int>(s.style.b, 1), static_cast<std::int16_t>(s.style.c)};
}

view::InkColor TGeomQWin::SurfaceFill(int surface) const {
  return view::InkColor::Index(solid().surfaces[static_cast<std::size_t>(surface)].colour);
}

void TGeomQWin::DrawSurface(view::FigurePainter& painter, int surface) {
  const engine::SolidTables& tablesOfSolids = solid();
  if (surface < 0 || surface > tablesOfSolids.last_surface) return;
  const kernel::SurfaceRecord& s = tablesOfSolids.surfaces[static_cast<std::size_t>(surface)];
  if (!s.active) return;
  const engine::FigureTables& t = tables();
  const int centre = s.points[0];
  if (!t.PointExists(centre)) return;
  const Point3& C = t.xyz[static_cast<std::size_t>(centre)];
  // The fills of the element are named by its kind.
  const int savedShape = fillShapeCode;
  fillShapeCode = s.kind;
  switch (s.kind) {
    case kernel::kSurfaceCylinder:
    case kernel::kSurfaceFrustum:
    case kernel::kSurfaceCone: DrawCylinderConeFrustum(painter, surface); break;
    case kernel::kSurfaceSphere: DrawSphere(painter, surface); break;
    case kernel::kSurfaceCylinderSphereCurve: DrawCylinderSphereCurve(painter, surface); break;
    // Every circle's frame is as long as its radius; param1 is the share of a full turn drawn.
    case kernel::kSurfaceCircle:
    case kernel::kSurfaceCircle2:
    case kernel::kSurfaceDisk:
    case kernel::kSurfaceLatitudeCircle:
    case kernel::kSurfaceMeridian:
    case kernel::kSurfaceGreatCircle:
    case kernel::kSurfaceGreatCircleArc:
    case kernel::kSurfaceGreatCircleArc2:
      DrawArc(painter, C, s.u, s.v, 0, kTwoPi * s.param1, kCurveSteps, SurfacePen(surface), SurfaceFill(surface));
      break;
    // Where a sphere meets a disk: param1 is half the arc that lies in the disk (its start lies
    // that far before the direction towards the disk's centre), or a whole turn.
    case kernel::kSurfaceSphereDiskArc:
      DrawArc(painter, C, s.u, s.v, 0, kTwoPi * std::min<Real>(2 * s.param1, 1), kCurveSteps, SurfacePen(surface),
              SurfaceFill(surface));
      break;
    case kernel::kSurfaceEllipse:
    case kernel::kSurfaceHyperbola:
    case kernel::kSurfaceParabola:
      // A section along a cylinder's axis or through a cone's apex is its four-sided frame.
      if (kernel::IsFramedConic(s)) {
        DrawConicFrame(painter, kernel::ConicFrameOutline(s, C), SurfacePen(surface), SurfaceFill(surface));
        break;
      }
      DrawConic(painter, s.kind, C, s.u, s.v, s.param0, s.param1, kCurveSteps, static_cast<std::int16_t>(s.drawMode),
                SurfacePen(surface), SurfaceFill(surface));
      break;
    default: break;
  }
  fillShapeCode = savedShape;
}

void TGeomQWin::DrawAllSurfaces(view::FigurePainter& painter) {
  const engine::SolidTables& s = solid();
  const int mode = display.displayMode;
  // The painted modes have filled these in depth order; with Outlines on their lines follow.
  const bool filledSkipped = !display.outlinesOn && (mode == kPainted || mode == kRayTraced);
  for (int i = 0; i <= s.last_surface; ++i) {
    if (filledSkipped && kernel::IsFillableKind(s.surfaces[static_cast<std::size_t>(i)])) continue;
    DrawSurface(painter, i);
  }
}

}  // namespace solidview
