#pragma once
// What the construction steps of the ball share: the room check by table, the triangle of a step's
// first three operands with the room check before it, and the lines, circles and points they add,
// each line and circle with its frame.

#include <array>
#include <initializer_list>

#include "engine/step_kinds.h"
#include "kernel/line_circle_records.h"
#include "kernel/real.h"
#include "sphere/geom_s_win.h"

namespace sphere {

inline constexpr int kMsgTooManyLines = 117;
inline constexpr int kMsgNoSuchSegment = 135;
// A line that lists as many points as it can take.
inline constexpr int kMsgLineTooCrowded = 109;

// 0 when the tables take what the step creates; else 4 (points), 117 (lines) or 147 (circles).
int BallRoom(const engine::FigureTables& t, const engine::StepCreates& creates);

// The room check, then the triangle of operands 0 to 2 (names into text 1, their common tag or -1).
// On a failure the step's placeholders are left and the code is returned.
int BeginBallTriangle(TGeomSWin& w, const engine::StepCreates& creates, std::array<int, 3>& v, int& tag);

// The coordinates of three points.
std::array<kernel::Point3, 3> BallTriangle(const engine::FigureTables& t, const std::array<int, 3>& v);

// A centre of the triangle p (entry 0) turned to the vertices' side, its points of contact
// (entries 1 to 3) turned with it.
void TurnToVerticesSide(const std::array<kernel::Point3, 3>& p, std::array<kernel::Point3, 4>& circle);

// A new point at p with the tag (-1 for none); its index.
int AddBallPoint(TGeomSWin& w, const kernel::Point3& p, int tag);

// A new line from a to b with the pen and its frame: the whole great circle when whole is set,
// else the arc from a to b. Its index.
int AddBallLine(TGeomSWin& w, int a, int b, const kernel::LinePen& pen, bool whole);

// A new whole circle about the pole listing the points in order, with the pen and its frame.
int AddBallCircle(TGeomSWin& w, int pole, std::initializer_list<int> listed, const kernel::LinePen& pen);

}  // namespace sphere
