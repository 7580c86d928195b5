#pragma once
// The sections of the curved elements of a model in space by its cutting plane: a sphere gives a
// circle, a disk and a drawn conic a chord (a segment face), a cylinder, frustum or cone a conic
// record with the range of the curve between its end planes. The results take the points the
// element reserved for sections (PlaneSection::ReserveSectionPoints) and are appended to the
// face and surface tables.

#include <array>
#include <cstdint>

#include "engine/step_engine.h"
#include "kernel/conic_frames.h"
#include "solid/model_tables.h"

namespace solid {

// The frame flag of a conic record made by a section: an ordinary conic, a cylinder cut parallel
// to its axis, a cone or frustum cut through its apex. A conic with a frame is drawn and cut as a
// four-sided frame.
using kernel::kConicApexFrame;
using kernel::kConicCylinderFrame;
using kernel::kConicNoFrame;

// The frame flag, wrap direction and crossing counts of a section conic, kept in words of the
// record the other kinds use otherwise.
std::uint16_t ConicFrameFlag(const kernel::SurfaceRecord& record);
void SetConicFrameFlag(kernel::SurfaceRecord& record, std::uint16_t flag);
// 1: a parameter outside the drawn range is tried again with 2 pi added; else subtracted.
std::uint16_t ConicWrapDirection(const kernel::SurfaceRecord& record);
void SetConicWrapDirection(kernel::SurfaceRecord& record, std::uint16_t direction);

// Whether a section cuts the record: it is visible, and its points exist and are selected.
bool CurveTakesPart(const engine::FigureTables& tables, const kernel::SurfaceRecord& record);

// The point of a section conic at parameter t: C + cos t u + sin t v (ellipse), the rational form
// (hyperbola), C + 2 cos t/(1 + cos t) u + 2 sin t/(1 + cos t) v (parabola, C the focus). False
// for the parabola's point at infinity.
bool ConicPointAt(const kernel::SurfaceRecord& record, const Point3& c, Real t, Point3& out);
// Whether t lies in the drawn range param0..param1, as it stands or shifted once by 2 pi; with
// wrap direction 2 an unframed conic is drawn over the range and over its mirror image about the
// first axis (the angles negated), and t may lie in either.
bool ConicRangeHolds(const kernel::SurfaceRecord& record, Real t);
// The corners of a framed conic: Q0 Q1 and Q2 Q3 are the sides a section crosses.
void CurveFramePoints(const engine::FigureTables& tables, const kernel::SurfaceRecord& record,
                      std::array<Point3, 4>& q);

// What a pass over the curved elements found.
struct CurvedCut {
  bool made = false;  // some element gave a section
  int code = 0;       // 4 when the face or surface table filled up
};

// The most a section of the curved elements can add: a chord face for each disk and drawn conic
// that takes part, a curved record for each sphere, cylinder, frustum and cone.
struct CurvedRoom {
  int faces = 0;
  int surfaces = 0;
};
CurvedRoom CurvedSectionRoom(const engine::FigureTables& tables, const engine::SolidTables& solid);

// Every visible curved element whose points exist and are selected, from 0 to the last record at
// the start, cut by model.cutting_plane; each new curved record takes the next object number
// after objectStart.
CurvedCut SectionCurvedElements(engine::StepEngine& engine, const ModelTables& model, int objectStart);

}  // namespace solid
