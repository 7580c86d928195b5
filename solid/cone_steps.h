#pragma once
// Solids of revolution and the spheres inside a cone: a cylinder, frustum or cone with its end disks,
// on two given points or as a new free solid (kind 351); the sphere inscribed in a cone with its
// circle of contact (352); the sphere inside a cone that touches a cutting plane in a focus of the
// section, on the apex side of the plane or beyond it (353). Each returns 0 or a message number and
// keeps the point indices of later steps when it fails.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

int DoCylinderConeFrustum(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                          std::string* out);
int DoSphereInCone(engine::StepEngine& engine, ModelTables& model, std::string* out);
int DoDandelinSpheres(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
