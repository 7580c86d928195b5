#pragma once
// Placing a figure attached from another window: the similarity in space that carries one triangle
// onto another, applied to the attached points' images, and the plan of which images become new
// points, with which labels.

#include <array>
#include <cstdint>
#include <span>

#include "engine/figure_tables.h"
#include "solid/model_tables.h"

namespace solid {

// The message of a source triangle whose first two corners coincide.
inline constexpr int kMsgMismatch = 123;
// What ImagePointPlan says when the point table or the free labels ran out.
inline constexpr int kPlanOutOfRoom = -1;

// Writes points[0..n] to the images 0..n, then carries the images of the selected points among
// them by the similarity that takes the triangle abc onto the triangle target: dilation about a by
// |a'b'| / |ab|, translation by a' - a, then the rotations about a' and about the line a'b' that
// bring b and c onto the rays of b' and c'. 0; 123 when |ab| is below 1e-13 (or n does not fit the
// points or the images); 6 when the triangles are not similar (their sides differ by more than the
// point tolerance after the scaling). The two triangles are never written to the tables.
int MapPointsBySimilarity3D(const engine::FigureTables& tables, ModelTables& model,
                            const std::array<Point3, 3>& abc, const std::array<Point3, 3>& target, int n,
                            std::span<const Point3> points);

// For each image 0 to m, the point that stands for it: with saveLabels an existing point within the
// point tolerance (label -1), else the next index after the table's end with the next free label.
// The number of new points the caller adds in that order; kPlanOutOfRoom, the plan unfinished,
// when the indices would pass 7877 or no free label is left (the caller then adds nothing and
// reports 4, "no more room").
int ImagePointPlan(const engine::FigureTables& tables, const ModelTables& model, bool saveLabels, int m,
                   std::span<std::int16_t> index, std::span<std::int16_t> label);

}  // namespace solid
