#pragma once
// The steps that take their faces or points from tables rather than from geometry: faces from a
// line of the window's table text (kind 389) and the vertices of the point table made to exist
// (kind 423).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

// Kind 389: the faces of line L of the table text, L the value of text 1 rounded (lines end at a
// carriage return, a line feed after it belonging to the line end, or at a lone line feed). A line
// with a backslash is a backslash face list of points numbered from 1, any other a label face list;
// faces without a colour take `colour`. The faces are appended in order until the face table is
// full. The description is text 2. Messages: 2 when there is no table text, L is below 1, the line
// is missing, fewer than 6 characters remain from its start to the end of the text, or a listed
// point does not exist; the parser's 4 or 6. Nothing is added on a failure.
int DoFacesFromList(engine::StepEngine& engine, ModelTables& model, std::string_view tableText,
                    std::uint16_t colour, std::string* out);

// Kind 423: points 0 to operand 0 exist under the labels of their name records, with tag 1, and
// the unit counter is 1; an empty text 1 becomes "noname". The labels are kept in the tables'
// tabled labels when the step is made and taken from there when it is replayed; operand 0 of -1
// tables no point. Message 6, nothing changed, when operand 0 is beyond the point table.
int DoVerticesTabled(engine::StepEngine& engine, std::string* out);

// The start of line `line` (from 1) of the text, and its length up to its line end; false when the
// text ends first.
bool FindTableLine(std::string_view text, int line, std::size_t& start, std::size_t& length);

}  // namespace solid
