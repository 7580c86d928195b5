#pragma once
// The steps that act on the model with a cutting plane: the projection of listed points onto the
// plane, orthogonally or from a vertex (kinds 440, 441), their reflection in it (447, 452), the
// section of the listed solid by it (448, 450) and the removal of everything of that solid on one
// side of it (449, 451). The first kind of each pair gives the plane by an equation or by three
// points, the second by a point and a perpendicular line or two parallel lines (SetCuttingPlane).
//
// Projection, reflection and section make a varying number of points: the first run records the
// last point index after the step (the record's first spare word) and every later run brings the
// point table back to it, so later steps keep their indices. A first run that fails takes back
// exactly the points it added.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

inline constexpr int kMsgCoplanarPoints = 143;

// Before version 38 a reflection always gave its plane by three points (the curve numbers of
// older figures: see NumbersCurvesAsItRuns).
inline constexpr int kReflectionFormFileVersion = 38;

// Kinds 440 and 441: the points of text 3 projected onto the plane, from vertex operand 5 when it
// names one, else orthogonally together with their circles, spheres and conics (object numbers
// from operand 37). 143 when the vertex lies on the plane; the plane's code.
int DoProjectOnPlane(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kinds 447 and 452: the points of text 3 reflected in the plane, with copies of their curves and
// surfaces (object numbers from operand 38).
int DoReflectInPlane(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kinds 448 and 450: the solid of the points of text 3 cut by the plane (label option operand 38
// while built, the defaults when run again; curve object numbers from operand 37). 4, nothing
// built, when the points or curved elements the cut may make do not fit; else the plane's code
// (a plane that cuts nothing is no failure).
int DoSliceByPlane(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kinds 449 and 451: every point of text 3 strictly on the side of the reference point (operand 3,
// or 5 for kind 451) deleted (its index kept, its label freed), the faces and curved elements
// with such a point hidden. 2 when the reference point is missing, 143 when it lies on the plane.
int DoRemoveSide(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
