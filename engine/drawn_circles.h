#pragma once
// Where a circle of the figure is drawn: a circle of the hyperbolic plane about the model centre
// of its hyperbolic centre, every other circle about its centre point as it stands.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"
#include "kernel/vector2.h"

namespace engine {

// Whether circle i is a circle of the hyperbolic plane, its centre point its hyperbolic centre.
bool IsHyperbolicCircle(const FigureTables& tables, const GeometryModel& model, int circle);

// The Euclidean centre circle i is drawn about, through its first listed point. False (out = the
// centre point) for a hyperbolic circle of no size.
bool DrawnCircleCentre(const FigureTables& tables, const GeometryModel& model, int circle,
                       kernel::Point2& out);

// The Euclidean centre and radius of the rim circle c is drawn as, in the model shown (the one accessor of a circle's
// geometry as the window shows it). False when the circle, its
// centre or its first point does not exist, or for a hyperbolic circle of no size.
bool DrawnCircleOf(const FigureTables& tables, const GeometryModel& model, int circle, kernel::Point2& centre,
                   kernel::Real& radius);

// Circle i as a circle of the window's geometry: its centre and its radius as the window measures
// them (hyperbolic in a hyperbolic window). A circle of the plane of the drawing is one of the
// hyperbolic plane when it lies wholly inside the model; false for one that leaves it.
bool CircleOfWindow(const FigureTables& tables, const GeometryModel& model, int circle,
                    kernel::Point2& centre, kernel::Real& radius);

// The points that are points of the drawing only, no points of the window: in a hyperbolic window
// the centre a circle of the plane of the drawing is drawn about when that circle, in the disk's
// coordinates, is about a point outside the disk (the centre of an arc at right angles to a
// circle, say), whichever model is shown; when that centre stands outside the model shown; and
// always when its step made it for that circle alone (kCircleOfTheDrawingAboutItsOwnCentre: the
// centre a copy draws its copy of such a circle about, which each model places where it draws the
// circle about, so that it is no one point of the plane). Such a point is neither shown as a point,
// nor found at a click, nor fitted into the view. A flag per point up to the last, or empty when
// there is none.
std::vector<std::uint8_t> PointsOfTheDrawingOnly(const FigureTables& tables, const GeometryModel& model);

// Where a copy by a similarity of the disk's coordinates takes each point of the drawing only that a
// step made for its circle alone (kCircleOfTheDrawingAboutItsOwnCentre) among the points flagged in
// `chosen`: the Euclidean centre of that circle as toDisk carries it into the disk's coordinates
// (a motion of the hyperbolic plane and the disk's coordinates carry circles onto circles). It is
// the same point of the plane whichever model shows the figure, as the point itself is not. Each
// entry is (point, place); none in a window that is not hyperbolic.
std::vector<std::pair<int, kernel::Point2>> OwnCentresOfDrawnCircles(
    const FigureTables& tables, const GeometryModel& model, const std::vector<std::uint8_t>& chosen,
    const std::function<kernel::Point2(const kernel::Point2&)>& toDisk);

// The first point within tolerance of (x, y) in both coordinates, as FigureTables::FindPointNear
// finds it, passing over the points of the drawing only; -1 for none.
int FindPointOfTheWindowNear(const FigureTables& tables, const GeometryModel& model, kernel::Real x, kernel::Real y,
                             kernel::Real tolerance);

}  // namespace engine
