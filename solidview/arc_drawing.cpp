// Curves of the figure in space: arcs, conics and straight segments sampled point by point,
// projected through the view, flagged visible or hidden and drawn through the figure painter, on
// the screen and in every export.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

#include "engine/windows/fill_win.h"
#include "kernel/conics3.h"
#include "kernel/export_polygon_clip.h"
#include "kernel/frame_projection.h"
#include "kernel/segment_clip.h"
#include "kernel/vector3.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

constexpr Real kTwoPi = 2 * std::numbers::pi_v<Real>;
constexpr Real kFullTurnTolerance = static_cast<Real>(1e-13);
constexpr Real kNullLength = static_cast<Real>(1e-16);
// Stands for 1 / cos t where a hyperbola's cosine vanishes: far out along the asymptote.
constexpr Real kFarOut = static_cast<Real>(1e12);
constexpr int kHyperbolaFamily = 12;
constexpr int kParabolaFamily = 13;
// Steps of a segment in view: at least this many, and never more than the cap.
constexpr int kFewestSegmentSteps = 5;
constexpr int kMostSegmentSteps = 20000;
// Steps of a side of a section's frame as long as the client area's diagonal.
constexpr int kSegmentStepsPerDiagonal = 100;
// How the flagged polylines draw: only segments between visible points, hidden parts dotted, all.
constexpr int kVisibleOnly = -1;
constexpr int kAllSegments = 0;
constexpr int kDotted = 1;

// The point of the family's curve for the angle with cosine c and sine s; false for the
// parabola's point at infinity.
bool CurvePoint(int family, const Point3& C, const Point3& U, const Point3& V, Real c, Real s, Point3& out) {
  if (family == kHyperbolaFamily) {
    const Real k = std::fabs(c) < kNullLength ? (c < 0 ? -kFarOut : kFarOut) : 1 / c;
    out = C + k * U + (k * s) * V;
    return true;
  }
  if (family >= kParabolaFamily) return kernel::ParabolaPointInFrame3(C, U, V, c, s, out);
  out = C + c * U + s * V;
  return true;
}

}  // namespace

bool TGeomQWin::IsVisible(const Point3& p) const { return IsPointVisible(p); }

int TGeomQWin::HiddenLineRule() const {
  switch (display.displayMode) {
    case kDotHiddenLines:
    case kPaintedAndDotted: return kDotted;
    case kShowHiddenLines: return kAllSegments;
    default: return kVisibleOnly;
  }
}

bool TGeomQWin::ArcPolyline(int family, const Point3& C, const Point3& U, const Point3& V, Real t0, Real t1, int n,
                            std::vector<Point2>& points, std::vector<std::uint8_t>& flags) {
  const int steps = std::abs(n);
  // The walk turns (c, s) by dt at each step and ends on the exact end value.
  const Real dt = steps == 0 ? 0 : (t1 - t0) / steps;
  const Real first = n > 0 ? t0 : t1;
  const Real last = n > 0 ? t1 : t0;
  const Real step = n > 0 ? dt : -dt;
  const Real cosStep = std::cos(step);
  const Real sinStep = std::sin(step);
  Real c = std::cos(first);
  Real s = std::sin(first);
  // Circles and ellipses are projected through their frame's coefficients, and lie in the ball
  // around their centre that reaches |U| + |V|; the other curves are projected point by point.
  const bool framed = family < kHyperbolaFamily;
  const kernel::FrameProjection projection = framed ? kernel::ProjectFrame(frame, C, U, V) : kernel::FrameProjection{};
  const bool tested = fillPass == 0 && forceVisible == 0;
  std::optional<SightBall> ball;
  if (tested && framed) ball.emplace(*this, C, std::sqrt(kernel::Dot3(U, U)) + std::sqrt(kernel::Dot3(V, V)));
  bool outside = false;
  for (int i = 0; i <= steps; ++i) {
    if (i == steps) {
      c = std::cos(last);
      s = std::sin(last);
    }
    Point3 p;
    Point2 q;
    bool exists = true;
    bool pointTaken = false;
    if (!framed || !kernel::ProjectFramePoint(projection, c, s, q)) {
      exists = CurvePoint(family, C, U, V, c, s, p);
      pointTaken = true;
      // The parabola's point at infinity stays on the point before, unseen.
      q = exists ? ProjectToView(p) : (points.empty() ? ProjectToView(C) : points.back());
    }
    const bool inside = InView(q);
    outside = outside || !inside;
    points.push_back(q);
    bool seen = forceVisible != 0 || (exists && inside);
    if (seen && tested) {
      if (!pointTaken) CurvePoint(family, C, U, V, c, s, p);
      seen = IsVisible(p);
    }
    flags.push_back(seen ? 1 : 0);
    const Real next = c * cosStep - s * sinStep;
    s = c * sinStep + s * cosStep;
    c = next;
  }
  return outside;
}

bool TGeomQWin::SegmentPolyline(const Point3& A, const Point3& B, int& count, std::vector<Point2>& points,
                                std::vector<std::uint8_t>& flags) {
  Point2 p = ProjectToView(A);
  Point2 q = ProjectToView(B);
  const Real ux = mapping.unitsPerPixelX;
  const Real uy = mapping.unitsPerPixelY;
  const Real diagonalSquared = static_cast<Real>(mapping.width) * mapping.width +
                               static_cast<Real>(mapping.height) * mapping.height;
  const Real diagonal = diagonalSquared < 1e-31L ? 0 : std::sqrt(diagonalSquared);
  // Only the part within a diagonal of the view counts, so a segment reaching far out of the view
  // is not sampled for its whole length.
  const kernel::Box2& box = mapping.box;
  Real length = 0;
  if (diagonal > 0 &&
      kernel::ClipSegment(box.xmin - diagonal * ux, box.xmax + diagonal * ux, box.ymin - diagonal * uy,
                          box.ymax + diagonal * uy, p, q, false)) {
    const Real dx = ux > 0 ? (q.x - p.x) / ux : 0;
    const Real dy = uy > 0 ? (q.y - p.y) / uy : 0;
    const Real squared = dx * dx + dy * dy;
    length = squared < 1e-31L ? 0 : std::sqrt(squared);
  }
  const Real wanted = diagonal > 0 ? std::trunc(length * count / diagonal) : 0;
  count = static_cast<int>(std::clamp<Real>(wanted, kFewestSegmentSteps, kMostSegmentSteps));
  points.clear();
  flags.clear();
  bool outside = false;
  const Point3 step = (static_cast<Real>(1) / count) * (B - A);
  std::optional<SightBall> ball;
  if (forceVisible == 0) ball.emplace(*this, kernel::Midpoint3(A, B), std::sqrt(kernel::Dot3(B - A, B - A)) / 2);
  for (int i = 0; i <= count; ++i) {
    const Point3 at = i == count ? B : A + static_cast<Real>(i) * step;
    const Point2 v = ProjectToView(at);
    const bool inside = InView(v);
    outside = outside || !inside;
    points.push_back(v);
    flags.push_back(forceVisible != 0 || (inside && IsVisible(at)) ? 1 : 0);
  }
  return outside;
}

void TGeomQWin::DrawPolyline(view::FigurePainter& painter, std::span<const Point2> points,
                             std::span<const std::uint8_t> flags, const view::LinePen& pen) {
  view::LinePen drawn = pen;
  drawn.width = std::max(drawn.width, 1);
  painter.SetPen(drawn);
  painter.FlaggedPolyline(points, flags, HiddenLineRule());
}

void TGeomQWin::FillArcPolygon(view::FigurePainter& painter, std::span<const Point2> points, bool clip,
                               view::InkColor fillColour) {
  // Outside an element a whole turn is the ball of the spherical window, behind the figure.
  const bool ball = fillShapeCode < 0;
  const std::string_view kind = ball ? "ball" : engine::FillShapeWord(static_cast<std::uint32_t>(fillShapeCode));
  painter.SetPen({fillColour, 1, view::kLineNone});
  painter.SetBrush({true, fillColour, 0});
  if (!clip || painter.ClipsToView()) {
    if (points.size() >= 3) painter.Region(points, kind, ball);
    return;
  }
  kernel::ClipPolygonToBox(points, mapping.box, arcClipped_);
  if (arcClipped_.size() >= 3) painter.Region(arcClipped_, kind, ball);
}

void TGeomQWin::DrawArc(view::FigurePainter& painter, const Point3& C, const Point3& U, const Point3& V, Real t0,
                        Real t1, int n, const view::LinePen& pen, view::InkColor fillColour) {
  if (n == 0) return;
  arcPoints_.clear();
  arcFlags_.clear();
  const bool outside = ArcPolyline(6, C, U, V, t0, t1, n, arcPoints_, arcFlags_);
  arcInView = outside ? 0 : 1;
  painter.Save();
  if (fillPass) {
    // Only a whole turn is filled; the last point repeats the first.
    if (std::fabs(std::fabs(t1 - t0) - kTwoPi) < kFullTurnTolerance) {
      FillArcPolygon(painter, std::span<const Point2>(arcPoints_).first(arcPoints_.size() - 1), outside, fillColour);
    }
  } else {
    DrawPolyline(painter, arcPoints_, arcFlags_, pen);
  }
  painter.Restore();
}

void TGeomQWin::DrawConic(view::FigurePainter& painter, int kind, const Point3& C, const Point3& U, const Point3& V,
                          Real t0, Real t1, int n, int branches, const view::LinePen& pen, view::InkColor fillColour) {
  std::vector<Point2>& points = curveOutline_.points;
  std::vector<std::uint8_t>& flags = curveOutline_.flags;
  points.clear();
  flags.clear();
  bool outside = ArcPolyline(kind, C, U, V, t0, t1, n, points, flags);
  if (branches != 1) outside = ArcPolyline(kind, C, U, V, kTwoPi - t1, kTwoPi - t0, n, points, flags) || outside;
  if (branches > 1 || std::fabs((t1 - t0) - kTwoPi) > kFullTurnTolerance) {
    points.push_back(points.front());
    flags.push_back(flags.front());
  }
  painter.Save();
  if (fillPass) FillArcPolygon(painter, points, outside, fillColour);
  else DrawPolyline(painter, points, flags, pen);
  painter.Restore();
}

void TGeomQWin::DrawConicFrame(view::FigurePainter& painter, std::span<const Point3> corners,
                               const view::LinePen& pen, view::InkColor fillColour) {
  std::vector<Point2>& points = curveOutline_.points;
  std::vector<std::uint8_t>& flags = curveOutline_.flags;
  points.clear();
  flags.clear();
  bool outside = false;
  painter.Save();
  if (fillPass) {
    for (const Point3& corner : corners) {
      points.push_back(ProjectToView(corner));
      outside = outside || !InView(points.back());
    }
    FillArcPolygon(painter, points, outside, fillColour);
  } else {
    // Side by side round the frame, each side's first point the last of the side before.
    for (std::size_t k = 0; k < corners.size(); ++k) {
      int count = kSegmentStepsPerDiagonal;
      SegmentPolyline(corners[k], corners[(k + 1) % corners.size()], count, sidePoints_, sideFlags_);
      const std::size_t from = points.empty() ? 0 : 1;
      points.insert(points.end(), sidePoints_.begin() + static_cast<std::ptrdiff_t>(from), sidePoints_.end());
      flags.insert(flags.end(), sideFlags_.begin() + static_cast<std::ptrdiff_t>(from), sideFlags_.end());
    }
    DrawPolyline(painter, points, flags, pen);
  }
  painter.Restore();
}

}  // namespace solidview
