#pragma once
// Where two plane or hyperbolic figures that should be one differ, as text for a test's failure:
// the first point, line or circle held otherwise, within rounding; and what their files keep
// beside the places (the steps, the points' name and attribute records, the empty slots).

#include <deque>
#include <string>

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"
#include "kernel/construction_record.h"
#include "kernel/vector2.h"

namespace figure_difference {

// Two coordinates alike within rounding (relative to their size where that is above 1).
bool NearlyEqual(kernel::Real a, kernel::Real b);
std::string PlaceText(const kernel::Point2& p);

// A line as the names of the points it lists, with "<" or ">" at an end that runs on; a circle as
// "about C: P Q"; "none" for an index that holds no line or circle.
std::string LineListing(const engine::FigureTables& t, int l);
std::string CircleListing(const engine::FigureTables& t, int c);
// The first line or circle that one figure holds and the other does not, or that lists other
// points or ends, as text; empty when they list the same.
std::string CurveDifference(const engine::FigureTables& a, const engine::FigureTables& b);

// The first difference of the two figures of the model; empty when they agree: which points exist,
// their names and places, the lines and the circles with the points they list and their radii.
std::string FigureDifference(const engine::FigureTables& a, const engine::FigureTables& b,
                             const engine::GeometryModel& model = engine::kEuclideanPlane);

// Where two figures that save to other bytes differ in what the file keeps besides their places:
// the first step held otherwise, or the first point whose name or attribute record differs, or an
// empty slot that keeps another place; `exact`: a point's parameter and an empty slot's place bit
// for bit, else within rounding. Starts with "; ", empty when none.
std::string RecordDifference(const std::deque<kernel::ConstructionRecord>& a, const engine::FigureTables& s,
                             const std::deque<kernel::ConstructionRecord>& b, const engine::FigureTables& t,
                             bool exact);

}  // namespace figure_difference
