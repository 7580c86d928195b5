// The transformation kinds of the window in space, run by the steps of transform_steps.h.

#include "solid/geom_ps_win.h"
#include "solid/transform_steps.h"

namespace solid {

int TGeomPSWin::DoCopyMagnified(std::string* out) {
  return solid::DoCopyMagnified(stepEngine, modelTables, out);
}
int TGeomPSWin::DoPlaneNormal(std::string* out) {
  return solid::DoPlaneNormal(stepEngine, modelTables, out);
}
int TGeomPSWin::DoNormalTranslate(std::string* out) {
  return solid::DoNormalTranslate(stepEngine, modelTables, out);
}
int TGeomPSWin::DoDilate(std::string* out) {
  return solid::DoDilate(stepEngine, modelTables, out);
}
int TGeomPSWin::DoTranslate3D(std::string* out) {
  return solid::DoTranslate3D(stepEngine, modelTables, out);
}
int TGeomPSWin::DoRotate(std::string* out) {
  return solid::DoRotate(stepEngine, modelTables, out);
}

}  // namespace solid
