// The attached copy and the hinged polygon of the window in space.

#include "solid/attach_copy_step.h"
#include "solid/geom_ps_win.h"
#include "solid/hinged_polygon_step.h"

namespace solid {

int TGeomPSWin::DoAttach(std::string* out) {
  return solid::DoAttachCopy(stepEngine, modelTables, out);
}
int TGeomPSWin::DoKind456(std::string* out) {
  return solid::DoHingedPolygon(stepEngine, modelTables, out);
}

}  // namespace solid
