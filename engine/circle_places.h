#pragma once
// The one reading of a point's place along a circle or arc: the share of the arc's turn at which
// it stands, measured from the arc's first point (the turn about a circle of the hyperbolic plane is the window's own, about a circle of
// the plane of the drawing the plain one about its centre point).

#include <cstdint>
#include <span>

#include "engine/drawn_circles.h"
#include "engine/figure_tables.h"
#include "engine/geometry_model.h"
#include "kernel/real.h"

namespace engine {

// The share of an arc of arcDegrees at the signed angle `degrees` from its start: a point of the
// arc lies between 0 and 1, a whole turn added or taken as the arc runs (0 for an arc of no size).
kernel::Real ShareOfArc(kernel::Real degrees, kernel::Real arcDegrees);

// The signed turn (radians) about `centre` from `from` to q along circle c of the window.
kernel::Real TurnAlongCircle(const FigureTables& tables, const GeometryModel& model, int circle,
                             const kernel::Point2& centre, const kernel::Point2& from,
                             const kernel::Point2& q);
// The place `radians` on from `from` about `centre` along circle c of the window.
kernel::Point2 TurnedAlongCircle(const FigureTables& tables, const GeometryModel& model, int circle,
                                 const kernel::Point2& centre, const kernel::Point2& from,
                                 kernel::Real radians);

// After the figure was carried into the other hyperbolic model and made again there: each point
// that slides on a circle of the plane of the drawing takes the share of its arc at which it stood
// in `placed` (where the carrying put it), since the carrying keeps the point but not the share of
// the arc's plain turn; a point `keepsShare` names (nonzero) keeps its share instead. True when a
// share changed: the figure must be made again.
bool TakeSharesAtPlaces(FigureTables& tables, const GeometryModel& model,
                        std::span<const kernel::Point2> placed, std::span<const std::uint8_t> keepsShare = {});

}  // namespace engine
