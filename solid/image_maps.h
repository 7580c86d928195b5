#pragma once
// The maps the transformation and copy steps in space apply to the images of the selected points
// (ModelTables::images): dilation and rotation about a centre, the axis rotation behind them, and
// the projection onto the cutting plane or the reflection in it.

#include "engine/figure_tables.h"
#include "solid/model_tables.h"

namespace solid {

// The rotation rows: the rotation by angle (radians) about the axis, counter-clockwise seen from
// the axis's tip. The axis is normalised here; a null axis gives the identity.
void SetAxisRotation(ModelTables& model, const Point3& axis, Real angle);
// p multiplied by the rotation rows.
void ApplyRotation(const ModelTables& model, Point3& p);

// The image of every selected point from 0 to last becomes centre + factor (image - centre).
void DilateMarkedPoints(const engine::FigureTables& tables, ModelTables& model, const Point3& centre,
                        Real factor, int last);
// The image of every selected point from 0 to last turned by angle about the axis through the
// centre (the rotation rows are set to that rotation).
void RotateMarkedPoints(const engine::FigureTables& tables, ModelTables& model, const Point3& centre,
                        const Point3& axis, Real angle, int last);

// The image of every selected point replaced by the point where the line from e through it meets
// the cutting plane; by e itself when that line runs parallel to the plane (within 1e-13). Nothing
// moves when the plane has no normal.
void ProjectImagesCentral(const engine::FigureTables& tables, ModelTables& model, const Point3& e);
// The image of every selected point replaced by its foot on the cutting plane, or by its mirror
// image in it when reflect is set. Nothing moves when the plane has no normal.
void ProjectImagesOnPlane(const engine::FigureTables& tables, ModelTables& model, bool reflect);

}  // namespace solid
