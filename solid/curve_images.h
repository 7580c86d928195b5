#pragma once
// What the transformation and copy steps in space do with the curves and curved surfaces once the
// selected points have their images: copy each of them onto the images, or project it onto the
// cutting plane (a circle becomes the ellipse it is seen as, a sphere the disk of its outline);
// and which object needs a point, so that it is not deleted.

#include <cstdint>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

// The messages of FindObjectOfPoint.
inline constexpr int kMsgNeededForSegment = 133;
inline constexpr int kMsgNeededForCircle = 134;

// Figure files older than version 35 kept no curve numbers in their reflection, section and
// transformation steps: such a step numbers its curves from the window's counter as the figure
// runs, and moves the counter past them.
inline constexpr int kCurveNumbersFileVersion = 35;
bool NumbersCurvesAsItRuns(const engine::StepEngine& engine);
// The counter moved past the curves such a step made (those after lastSurfaceBefore); nothing for a
// figure that keeps its numbers in its steps.
void CountCurvesMade(engine::StepEngine& engine, int lastSurfaceBefore);

// Appends a copy of every active curve and surface (of those there at entry) all of whose defining
// points are selected and have images (ModelTables::image_index), on those images; the copies take
// the object numbers codeBase + 1, + 2, ... Stops when the surface table is full. The lengths the
// copies keep beside their points (radii, heights) are multiplied by lengthScale, the scale of the
// similarity that took the points to their images. When anything was copied the frames of all
// curves and surfaces are computed again. The number of copies.
int CopyCurvesToImages(engine::StepEngine& engine, const ModelTables& model, int codeBase, Real lengthScale = 1);

// Appends the orthogonal projection onto the cutting plane of every active sphere, circle, disk,
// circle of latitude, great circle and conic (of those there at entry) whose defining points are
// selected and have images, the second point excepted. Each projection is centred on the image of
// the centre and gets a new point one unit along the plane's normal as its second point: a sphere
// becomes the disk of its outline (a new rim point), a circle the ellipse with semi-axis vectors r
// across and |cos| r along the tilt (two new points), a conic keeps its kind. The new points take
// the tag; the copies the object numbers codeBase + 1, + 2, ... Stops, leaving nothing half made,
// when the surface table or the point table is full. When anything was appended the frames of all
// curves and surfaces are computed again. The number of projections.
int ProjectCurvesToPlane(engine::StepEngine& engine, const ModelTables& model, int codeBase,
                         std::uint16_t tag);

// Why point p may not be deleted: 134 when an active curve or surface has it among its defining
// points (the first (code mod 100) + 1 of them, at most four), 133 when it is a vertex of a
// visible face; 0 when it may.
int FindObjectOfPoint(const engine::SolidTables& solid, int p);

}  // namespace solid
