#pragma once
// The curves where two spheres, a sphere and a cylinder, frustum or cone, and a sphere and a disk
// meet. Each makes one curve record, numbered in operand 38.
//
// Kind 375: the spheres of centre A (operand 0) through operand 1 and of centre B (operand 2)
// through operand 3: the circle's centre and a point on it; a circle record.
// Kind 376: the sphere of operands 0 and 1 (numbered in operand 7) and the cylinder, frustum or
// cone of points 2 to 5 and kind 6 (numbered in operand 8): the point of the curve record's frame
// on the axis, at the foot of the sphere's centre, and the curve record.
// Kind 388: the sphere of operands 0 and 1 (numbered in operand 6) and the disk of points 2 to 4
// and kind 5 (numbered in operand 7): the centre of the circle in which the sphere meets the
// disk's plane, the point on its axis and the start point of the arc inside the disk; the arc
// record, its second parameter the arc's share of the whole turn.
// Each returns 0 or a message number; a step that fails leaves placeholders for its points.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

int DoSphereSphereIntersection(engine::StepEngine& engine, ModelTables& model, std::string* out);
int DoSphereCylinderIntersection(engine::StepEngine& engine, ModelTables& model, std::string* out);
int DoSphereDiskIntersection(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
