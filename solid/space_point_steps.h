#pragma once
// Single points in space made by steps:
//
// Kind 401, a point in the frame of two, three or four points: operand 0 the number n (1 to 3) of
// coordinates, operands 1 to 4 the origin A, B, C (n >= 2) and D (n = 3); the point is
// A + t1 (B - A) + t2 (C - A) + t3 (D - A), t1 to t3 the step's expressions.
// Kind 404, a point on a circle in space: operand 0 the circle's object number, operands 1 to 3
// the centre O, the axis point B and the point C on the circle; text 1 the angle in degrees,
// turning C about the axis OB. A circle of latitude has no point C (operand 3 none): the angle
// turns the point its drawing starts from, found through the circle's number.
// Kind 422, a point from three coordinate expressions: operand 0 none for a point computed at
// every run, otherwise the new point's tag, whose coordinates are computed only while the step is
// built (the point keeps where it was dragged to afterwards). On the unit sphere the point is
// pushed out to the sphere.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

// The file version from which kind 404 carries its circle's number.
inline constexpr int kCircleNumberFileVersion = 37;

int PointRelative(engine::StepEngine& engine, ModelTables& model, std::string* out);
int PointOnCircle3D(engine::StepEngine& engine, ModelTables& model, std::string* out);
int PointXYZ(engine::StepEngine& engine, ModelTables& model, bool onUnitSphere, std::string* out);

}  // namespace solid
