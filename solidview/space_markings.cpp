// The markings of a figure in space: segments (with an arrowhead at the second point for vectors),
// angle arcs and right-angle squares, each sampled as a flagged polyline so that what lies behind
// faces is shown as the display mode shows hidden lines. Angle markings are never hidden.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/vector2.h"
#include "kernel/vector3.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

// Steps of a marking segment as long as the client area's diagonal, and of one angle arc.
constexpr int kSegmentStepsPerDiagonal = 100;
constexpr int kArcSteps = 30;
// Each further arc of an angle marking lies this share of the radius farther out or in.
constexpr Real kArcSpacing = static_cast<Real>(0.12);
constexpr Real kArrowWidthRatio = static_cast<Real>(0.9);

// The display mode set for a while, then restored.
class ModeFor {
 public:
  ModeFor(std::uint16_t& mode, std::uint16_t value) : mode_(mode), saved_(mode) { mode_ = value; }
  ~ModeFor() { mode_ = saved_; }
  ModeFor(const ModeFor&) = delete;
  ModeFor& operator=(const ModeFor&) = delete;

 private:
  std::uint16_t& mode_;
  std::uint16_t saved_;
};

}  // namespace

Real TGeomQWin::AngleArcRadius(Real r, int k) {
  if (k <= 0) return r;
  const Real step = kArcSpacing * static_cast<Real>((k + 1) / 2);
  return r * (1 + (k % 2 == 1 ? step : -step));
}

void TGeomQWin::DrawMarkings3D(view::FigurePainter& painter) {
  const engine::FigureTables& t = tables();
  painter.Save();
  for (const engine::Marking& record : markings) {
    const engine::MarkingFields m = engine::FieldsOfMarking(record);
    const int kind = engine::KindOfMarking(m);
    if (!t.PointExists(m.a) || !t.PointExists(m.b)) continue;
    if (kind < engine::kMarkRay && !t.PointExists(m.object)) continue;
    switch (kind) {
      case engine::kMarkRay:
      case engine::kMarkSegment: {
        const view::LinePen pen{view::InkColor::Index(engine::ColourOfMarking(m)),
                                engine::StrokesOfMarking(m), view::kLineSolid};
        const Point3& a = t.xyz[static_cast<std::size_t>(m.a)];
        const Point3& b = t.xyz[static_cast<std::size_t>(m.b)];
        DrawSpaceSegment(painter, a, b, pen);
        if (kind == engine::kMarkRay && IsPointVisible(b)) {
          const Point2 p = ProjectToView(a);
          const Point2 q = ProjectToView(b);
          painter.SetPen({pen.color, 1, view::kLineSolid});
          painter.Arrowhead(q, q - p,
                            {ArrowheadWorldLength(), kArrowWidthRatio, static_cast<Real>(0.5), true});
        }
        break;
      }
      case engine::kMarkAngleArc: {
        const ModeFor shown(display.displayMode, kShowHiddenLines);
        DrawAngleArcs(painter, m);
        break;
      }
      case engine::kMarkPerpBracket: {
        const ModeFor shown(display.displayMode, kShowHiddenLines);
        DrawRightAngleSquare(painter, m);
        break;
      }
      default:
        break;
    }
  }
  painter.Restore();
}

void TGeomQWin::DrawSpaceSegment(view::FigurePainter& painter, const Point3& a, const Point3& b,
                                 const view::LinePen& pen) {
  int count = kSegmentStepsPerDiagonal;
  SegmentPolyline(a, b, count, arcPoints_, arcFlags_);
  DrawPolyline(painter, arcPoints_, arcFlags_, pen);
}

void TGeomQWin::DrawAngleArcs(view::FigurePainter& painter, const engine::MarkingFields& m) {
  const engine::FigureTables& t = tables();
  const Point3& b = t.xyz[static_cast<std::size_t>(m.b)];
  const Point3 u = t.xyz[static_cast<std::size_t>(m.a)] - b;
  const Point3 v = t.xyz[static_cast<std::size_t>(m.object)] - b;
  const Real r = engine::RelativeMarkingSize(m) *
                 markingSizes.Size(engine::MarkingSettings::kArcRadius, mapping.unitsPerPixelX);
  // The arc turns from the first arm towards the second in their plane.
  const Real angle =
      std::atan2(std::sqrt(kernel::Dot3(kernel::Cross3(u, v), kernel::Cross3(u, v))), kernel::Dot3(u, v));
  const Point3 across =
      v - (kernel::Dot3(u, v) / std::max(kernel::Dot3(u, u), static_cast<Real>(1e-300))) * u;
  const view::LinePen pen{view::InkColor::Index(engine::ColourOfMarking(m)), 1, view::kLineSolid};
  for (int k = 0; k < engine::StrokesOfMarking(m); ++k) {
    const Real radius = AngleArcRadius(r, k);
    Point3 U = u;
    Point3 V = across;
    if (!kernel::ScaleTo3(U, radius) || !kernel::ScaleTo3(V, radius)) return;
    arcPoints_.clear();
    arcFlags_.clear();
    ArcPolyline(6, b, U, V, 0, angle, kArcSteps, arcPoints_, arcFlags_);
    DrawPolyline(painter, arcPoints_, arcFlags_, pen);
  }
}

void TGeomQWin::DrawRightAngleSquare(view::FigurePainter& painter, const engine::MarkingFields& m) {
  const engine::FigureTables& t = tables();
  const Point3& b = t.xyz[static_cast<std::size_t>(m.b)];
  Point3 u = t.xyz[static_cast<std::size_t>(m.a)] - b;
  Point3 v = t.xyz[static_cast<std::size_t>(m.object)] - b;
  const Real s = engine::RelativeMarkingSize(m) *
                 markingSizes.Size(engine::MarkingSettings::kBracket, mapping.unitsPerPixelX);
  if (!kernel::ScaleTo3(u, s) || !kernel::ScaleTo3(v, s)) return;
  const view::LinePen pen{view::InkColor::Index(engine::ColourOfMarking(m)), 1, view::kLineSolid};
  const Point3 corner = b + u + v;
  DrawSpaceSegment(painter, b + u, corner, pen);
  DrawSpaceSegment(painter, b + v, corner, pen);
}

}  // namespace solidview
