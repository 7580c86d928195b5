#pragma once
// The circles along which a cone touches spheres: the circle of contact of the tangent cone from a
// point to a sphere (kind 310), and the two circles of contact of the cone common to two spheres,
// with its apex between them (internal, flag set) or beyond both (external) (311). Each returns 0
// or a message number and keeps the point indices of later steps when it fails.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

int DoTangentConeCircle(engine::StepEngine& engine, ModelTables& model, std::string* out);
int DoCommonConeCircles(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
