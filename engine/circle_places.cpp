/*
 * Reads and sets where points stand along circles, as a share of an arc's turn. ShareOfArc keeps
 * arcs of no size out of the kernel's share. TurnAlongCircle and TurnedAlongCircle use the model's
 * own angle and rotation when the circle is hyperbolic, and the plain plane's otherwise.
 * TakeSharesAtPlaces puts the two together: it measures each sliding point's turn from its
 * circle's reference point and stores the resulting share.
 */
#include "engine/circle_places.h"

#include <cmath>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/arc_sweep.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"

namespace engine {

namespace {

// An arc narrower than this many degrees counts as no size, and its share is 0 whatever the angle.
constexpr kernel::Real kSmallestArcDegrees = static_cast<kernel::Real>(1e-16);
// Shares closer than this are one place.
constexpr kernel::Real kSameArcShare = static_cast<kernel::Real>(1e-12);

}  // namespace

kernel::Real ShareOfArc(kernel::Real degrees, kernel::Real arcDegrees) {
  // The whole turn passed on is 360, since both angles are in degrees.
  return std::fabs(arcDegrees) < kSmallestArcDegrees ? 0 : kernel::ShareOfArc(degrees, arcDegrees, 360);
}

kernel::Real TurnAlongCircle(const FigureTables& tables, const GeometryModel& model, int circle,
                             const kernel::Point2& centre, const kernel::Point2& from,
                             const kernel::Point2& q) {
  return IsHyperbolicCircle(tables, model, circle) ? AngleAt(model, from, centre, q)
                                                   : kernel::SignedAngle2(from, centre, q);
}

kernel::Point2 TurnedAlongCircle(const FigureTables& tables, const GeometryModel& model, int circle,
                                 const kernel::Point2& centre, const kernel::Point2& from,
                                 kernel::Real radians) {
  return IsHyperbolicCircle(tables, model, circle) ? RotatePoint(model, centre, from, radians)
                                                   : kernel::TurnedAbout2(centre, from, radians);
}

bool TakeSharesAtPlaces(FigureTables& tables, const GeometryModel& model,
                        std::span<const kernel::Point2> placed, std::span<const std::uint8_t> keepsShare) {
  // A Euclidean model changes nothing and reports no change.
  if (!model.Hyperbolic) return false;
  bool changed = false;
  // The walk stops at the last point or at the end of `placed`, whichever comes first.
  for (int i = 0; i <= tables.last_point && static_cast<std::size_t>(i) < placed.size(); ++i) {
    if (static_cast<std::size_t>(i) < keepsShare.size() && keepsShare[static_cast<std::size_t>(i)] != 0) continue;
    PointAttrRecord& attr = tables.attrs[static_cast<std::size_t>(i)];
    const int circle = attr.words[1];
    const int centre = attr.words[2];
    const int reference = attr.words[3];
    // Only a live point with a negative first word qualifies, on a live circle of the drawing
    // plane, with its centre and reference points present.
    if (!tables.PointExists(i) || attr.words[0] >= 0 || circle < 0 || circle > tables.last_circle ||
        !tables.circles[static_cast<std::size_t>(circle)].exists || !tables.InDrawingPlane(circle) ||
        !tables.PointExists(centre) || !tables.PointExists(reference)) {
      continue;
    }
    const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(circle)];
    const kernel::Real turn = TurnAlongCircle(tables, model, circle, tables.xy[centre], tables.xy[reference],
                                              placed[static_cast<std::size_t>(i)]);
    // The turn is in radians and the arc in degrees, so the turn is converted first: a turn of
    // pi/2 becomes 90.
    const kernel::Real share = ShareOfArc(turn * (180 / kernel::Pi), record.arc_angle);
    // Drift of up to 1e-12 keeps the old share, so a carrying that barely moves a point does not
    // report a change.
    if (std::fabs(share - attr.value) <= kSameArcShare) continue;
    attr.value = share;
    changed = true;
  }
  return changed;
}

}  // namespace engine
