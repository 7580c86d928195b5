#pragma once
// What the intersection steps in space share: the line operand (two points or a coordinate
// axis), the name of a line for the descriptions, the records older figures name by their table
// index or their points, and the model box an axis spans.

#include <optional>
#include <span>
#include <string>

#include "engine/step_engine.h"
#include "solid/surface_step.h"

namespace solid {

// Where the line is measured against the window's plane.
inline constexpr Real kIntersectionTolerance = static_cast<Real>(1e-13);

// The figure-file versions that changed how an intersection step names its surfaces: before 14 by
// their index in the table, from 14 by their kind and points, from 23 by their object number.
inline constexpr int kSurfacesByPointsFileVersion = 14;

// The lowest and highest coordinates of the model, which an axis operand spans in the steps that
// meet bounded regions.
struct ModelBox {
  Point3 low{0, 0, 0};
  Point3 high{0, 0, 0};
};

// A line operand: operands 0 and 1, either two points or, in operand 0, the code of a coordinate
// axis (-10 x, -20 y, any other value below -9 z).
struct LineOperand {
  int axis = -1;  // 0, 1, 2 for the x, y, z axis; -1 for a line by points
  int a = -1;     // the two points of a line by points
  int b = -1;
  Point3 p;
  Point3 q;
};

// The coordinate (0 x, 1 y, 2 z) an axis or plane code names, or -1 when the operand is no code.
int CoordinateCode(const kernel::ConstructionRecord& step, int k);

// The line of operands 0 and 1: an axis runs from the origin to its unit point, or, with a box,
// along the axis from the box's lower to its upper bound. Nullopt when a point is missing.
std::optional<LineOperand> ResolveLine(SurfaceStep& step, const ModelBox* box);

// "x axis", "y axis", "z axis"; for a plane code the other two letters: "yz plane".
std::string AxisOrPlaneName(const engine::StepEngine& engine, int coordinate, bool axis);

// Text 3 of the step: the axis name, or the names of the line's two points.
void NameLineInText3(SurfaceStep& step, const LineOperand& line);

// Where an intersection step names one of its surface records: below version 14 by its index in
// the table (in operand `index`), from 14 by its kind and its first defining points, from 23 by
// its object number.
struct RecordOperands {
  int index = 0;   // the operand that held the table index
  int points = 0;  // the first operand of the record's defining points
  int count = 0;   // how many defining points the operands hold
  int kind = -1;   // the operand of the record's kind; -1 for a sphere
  int number = 0;  // the operand of the record's object number; -1 when the step keeps none
};

// The records of the step, found as its figure-file version names them (-1 for one not found).
// A step of an older figure is converted on the way, so the figure saved again names its records
// as the program does now: below version 14 each record's points (and kind) go into the operands,
// below 23 each record's object number; the step keeps the new operands.
void FindIntersectionRecords(SurfaceStep& step, std::span<const RecordOperands> records,
                             std::span<int> found);

}  // namespace solid
