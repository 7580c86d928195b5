#pragma once
// The texts of the lists of faces and of curved elements that the window in space shows in its
// companion text windows: one line per visible face or active element, ended by CR LF, until the
// text reaches kCurveListLimit characters.

#include <functional>
#include <string>

#include "engine/figure_tables.h"
#include "engine/object_list_text.h"
#include "engine/solid_tables.h"

namespace solid {

// "(4) ABCD" per visible face: the vertex count in parentheses, padded to 4 characters, or to 5
// when some face of the table has 10 vertices or more, then the vertices' names. count is the
// number of faces listed (and slots the same, for engine::ObjectListCaption).
engine::ObjectListText FaceListText(const engine::SolidTables& solid, const engine::FigureTables& tables);

// The description of each active curve or surface (describe(i) for record i).
engine::ObjectListText SurfaceListText(const engine::SolidTables& solid, const std::function<std::string(int)>& describe);

}  // namespace solid
