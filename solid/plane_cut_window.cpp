// The cutting-plane kinds of the window in space, run by the steps of plane_cut_steps.h.

#include "solid/geom_ps_win.h"
#include "solid/plane_cut_steps.h"

namespace solid {

// Each pair of methods below forwards to one shared routine, which tells the pair's kinds apart by
// the current step's kind and works on the window's step engine and model tables.
int TGeomPSWin::DoSlice440(std::string* out) {
  return DoProjectOnPlane(stepEngine, modelTables, out);
}
int TGeomPSWin::DoSlice441(std::string* out) {
  return DoProjectOnPlane(stepEngine, modelTables, out);
}
int TGeomPSWin::DoSlice447(std::string* out) {
  return DoReflectInPlane(stepEngine, modelTables, out);
}
int TGeomPSWin::DoSlice452(std::string* out) {
  return DoReflectInPlane(stepEngine, modelTables, out);
}
int TGeomPSWin::DoSlice448(std::string* out) {
  return DoSliceByPlane(stepEngine, modelTables, out);
}
int TGeomPSWin::DoSlice450(std::string* out) {
  return DoSliceByPlane(stepEngine, modelTables, out);
}
// Both removal methods run DoRemoveSide, which picks the reference operand, 3 or 5, from the
// step's kind.
int TGeomPSWin::DoRemoveVertices(std::string* out) {
  return DoRemoveSide(stepEngine, modelTables, out);
}
int TGeomPSWin::DoRemoveVertices2(std::string* out) {
  return DoRemoveSide(stepEngine, modelTables, out);
}

}  // namespace solid
