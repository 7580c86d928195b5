// The arcs of the lines and circles of the ball. A point is sampled, projected and flagged as the
// arcs of space are (TGeomQWin::ArcPolyline), but on a raster device, when the display mode
// draws only what faces the observer, the points surely behind the ball are told apart from
// their product with the observer, taken for the whole arc, and go unprojected: no segment of
// theirs is drawn. An arc wholly behind the ball is not walked at all.
#include <cmath>
#include <cstdlib>

#include "kernel/arc_sides.h"
#include "kernel/frame_projection.h"
#include "kernel/vector3.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

// The hidden-line rule that draws only the segments between visible points.
constexpr int kVisibleOnly = -1;

}  // namespace

void TGeomSWin::DrawSideArc(view::FigurePainter& painter, const kernel::Point3& M, const kernel::Point3& U,
                            const kernel::Point3& V, kernel::Real t0, kernel::Real t1, int n,
                            const view::LinePen& pen, bool quick) {
  const bool leavesHidden = HiddenLineRule() == kVisibleOnly && display.displayMode != solidview::kShowHiddenLines;
  if (!quick || !leavesHidden || fillPass != 0 || forceVisible != 0) {
    DrawArc(painter, M, U, V, t0, t1, n, pen, pen.color);
    return;
  }
  if (n == 0) return;
  const kernel::ArcSides sides = kernel::MeasureArcSides(M, U, V, observer);
  // Nothing of an arc wholly behind the ball is drawn.
  if (kernel::ArcSurelyHidden(sides, t0, t1)) return;
  std::vector<kernel::Point2>& points = sideArcPoints_;
  std::vector<std::uint8_t>& flags = sideArcFlags_;
  points.clear();
  flags.clear();
  const int steps = std::abs(n);
  const kernel::Real dt = steps == 0 ? 0 : (t1 - t0) / steps;
  const kernel::Real first = n > 0 ? t0 : t1;
  const kernel::Real last = n > 0 ? t1 : t0;
  const kernel::Real step = n > 0 ? dt : -dt;
  const kernel::Real cosStep = std::cos(step);
  const kernel::Real sinStep = std::sin(step);
  kernel::Real c = std::cos(first);
  kernel::Real s = std::sin(first);
  const kernel::FrameProjection projection = kernel::ProjectFrame(frame, M, U, V);
  for (int i = 0; i <= steps; ++i) {
    int side = kernel::ArcPointSide(sides, c, s);
    // The walk ends on the exact end, unless the walk's own end, a hair from it, is surely hidden.
    if (i == steps && side >= 0) {
      c = std::cos(last);
      s = std::sin(last);
      side = kernel::ArcPointSide(sides, c, s);
    }
    if (side < 0) {
      // Behind the ball: only its flag counts.
      points.push_back(points.empty() ? kernel::Point2{} : points.back());
      flags.push_back(0);
    } else {
      kernel::Point2 q;
      const bool framed = kernel::ProjectFramePoint(projection, c, s, q);
      if (!framed) q = ProjectToView(M + c * U + s * V);
      bool seen = InView(q);
      if (seen && side == 0) seen = IsVisible(M + c * U + s * V);
      points.push_back(q);
      flags.push_back(seen ? 1 : 0);
    }
    const kernel::Real next = c * cosStep - s * sinStep;
    s = c * sinStep + s * cosStep;
    c = next;
  }
  painter.Save();
  DrawPolyline(painter, points, flags, pen);
  painter.Restore();
}

}  // namespace sphere
