#pragma once
// Arrays of equal spheres as new free solids: the square pyramid (kind 367), the triangular pyramid
// (368) and the cube (369) of n layers. The step holds n, twice the number of spheres and the
// number of spheres (operands 0 to 2) and the radius (text 1); each sphere has its centre and its
// top point. Returns 0 or a message number and keeps the point indices of later steps when it
// fails.

#include <string>

#include "engine/step_engine.h"
#include "kernel/sphere_arrays.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

int DoSphereArray(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                  kernel::SphereArrayShape shape, std::string* out);

}  // namespace solid
