#pragma once
// Kind 457: the points of a figure attached from another window, made again from the piece the
// window keeps of it (ModelTables::point_lists). Operands 0 to 2 are three entries of the piece,
// 3 to 5 the points of this figure they are carried onto; 6 the piece's last entry, 7 the tag of
// the new points (none for -1), 8 the number of points the step makes, 9 the piece; text 1 the
// name of the figure the piece came from.

#include <array>
#include <span>
#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

// The images of points 0 to last under the similarity that carries the triangle `from` onto the
// triangle `onto`, every one of them mapped whatever the window's selection, which stays as it
// was: 0, or the message of MapPointsBySimilarity3D.
int MapAllBySimilarity(engine::FigureTables& tables, ModelTables& model, std::span<const Point3> points,
                       const std::array<Point3, 3>& from, const std::array<Point3, 3>& onto, int last);

// The similarity that carries the three piece entries onto the three points places a new point on
// the image of every entry 0 to operand 6 (at most the piece's own) whose name record holds a
// label; the point takes that label when it is free and a copy of the record. The step always
// ends with operand 8 points after where it began, placeholders filling what it did not make:
// 0, 2 for a piece that is not there or an anchor it does not hold, or the similarity's message.
int DoCopyAttachedPiece(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
