// Measurements of a spherical figure: the terms of typed expressions measured on the unit ball,
// and the options that fold negative angles.
#include "sphere/geom_s_win.h"

namespace sphere {

int TGeomSWin::CompileHook116(engine::ExprTokenArray& tokens) {
  return plane::ResolveMeasuringTerms(tokens, tables(), model(), angleOptions);
}

}  // namespace sphere
