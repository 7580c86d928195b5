#pragma once
// The skeleton of the executors that build on the triangle of a step's operands 0 to 2: the start
// of the step (room check, vertices, their tag and places), the side lines of operands 3 to 5,
// points listed on those sides, and the whole step of a centre that is one new point described as
// "<P> = <word>(<ABC>)". Each centre passes only its computation.

#include <array>
#include <string>

#include "engine/geometry_model.h"
#include "engine/step_engine.h"
#include "engine/step_kinds.h"
#include "kernel/construction_record.h"
#include "kernel/vector2.h"

namespace plane {

// The triangle a step builds on: its vertices, their common tag (-1 for none) and their places.
struct StepVertices {
  std::array<int, 3> v{};
  int tag = -1;
  std::array<kernel::Point2, 3> p{};
};

// The room check for creates, then the triangle of operands 0 to 2; 0, or the code of the failure
// with the placeholders of creates left.
int BeginTriangle(engine::StepEngine& e, const engine::StepCreates& creates, StepVertices& triangle);

// The side lines of operands 3 to 5; 0, or 105 when one of them does not exist.
int SideLines(const engine::FigureTables& t, const kernel::ConstructionRecord& step,
              std::array<int, 3>& lines);

// Adds points[i] with the tag and lists it on lines[i]; the new indices.
std::array<int, 3> AddPointsOnLines(engine::StepEngine& e, const std::array<kernel::Point2, 3>& points,
                                    const std::array<int, 3>& lines, int tag);

// The incentre (first) and, when touchPoints is set, the points where the incircle touches the
// sides, in the window's geometry; 0, or 127 for a hyperbolic triangle without one.
int IncircleOf(const engine::GeometryModel& model, const std::array<kernel::Point2, 3>& p, bool touchPoints,
               std::array<kernel::Point2, 4>& circle);

// The computation of one centre: 0 with the centre, or the code of the failure.
using CentreOfTriangle = int (*)(const engine::GeometryModel& model, const std::array<kernel::Point2, 3>& p,
                                 kernel::Point2& centre);

// The room check for creates, the triangle and its centre, added as a new point with the
// vertices' tag; 0 with the triangle and the centre's index, or the code of the failure with the
// placeholders of creates left.
int AddTriangleCentre(engine::StepEngine& e, const engine::StepCreates& creates, CentreOfTriangle centreOf,
                      StepVertices& triangle, int& centre);

// The whole step of a centre that makes one point: AddTriangleCentre, then "<P> = <word>(<ABC>)".
int TriangleCentreStep(engine::StepEngine& e, std::string* out, int word, CentreOfTriangle centreOf);

}  // namespace plane
