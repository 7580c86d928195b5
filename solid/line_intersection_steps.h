#pragma once
// The points where a line meets a plane, a sphere, a flat region or a curved surface. The line is
// given by operands 0 and 1: two points, or in operand 0 the code of a coordinate axis (-10 x,
// -20 y, -30 z).
//
// Kind 373: the line and the plane of operands 2 to 4 (three points, or in operand 2 the code of a
// coordinate plane: -10 x = 0, -20 y = 0, -30 z = 0); one point. The plane is kept as the window's
// stored plane. An axis runs through the origin and its unit point.
// Kind 374: the line and the sphere of centre operand 2 through operand 3 (its record numbered in
// operand 9); two points, each a placeholder where the segment does not reach the sphere (an axis
// keeps both, a touching line its one point).
// Kind 377: the segment and the flat region (disk or conic region) numbered in operand 9, of
// points 2 to 4 and kind 5; one point.
// Kind 378: the ray and the cylinder, frustum or cone numbered in operand 9, of points 2 and 3
// and kind 5; two points, a placeholder for a root that misses.
// In kinds 377 and 378 an axis spans the model box. Each returns 0 or a message number; a step
// that fails leaves placeholders for its points, so later steps keep their indices.

#include <string>

#include "engine/step_engine.h"
#include "kernel/stored_plane.h"
#include "solid/intersection_operands.h"
#include "solid/model_tables.h"

namespace solid {

int DoLinePlaneIntersection(engine::StepEngine& engine, ModelTables& model, kernel::PlaneRecord& storedPlane,
                            std::string* out);
int DoLineSphereIntersection(engine::StepEngine& engine, ModelTables& model, std::string* out);
int DoLineSurfaceIntersection(engine::StepEngine& engine, ModelTables& model, const ModelBox& box,
                              std::string* out);
int DoLineSurfaceIntersections(engine::StepEngine& engine, ModelTables& model, const ModelBox& box,
                               std::string* out);

}  // namespace solid
