// The measuring terms and SLICE of the expressions of a window in space.
#include "solid/geom_p_win.h"
#include "solid/slice_terms.h"
#include "solid/space_measuring_terms.h"

namespace solid {

int TGeomPWin::SliceTerms(engine::ExprTokenArray& tokens) {
  return ResolveSliceTerms(tokens, stepEngine, modelTables);
}

int TGeomPWin::MeasureTerms3D(engine::ExprTokenArray& tokens) {
  return ResolveSpaceMeasuringTerms(tokens, tables(), model().Spherical);
}

}  // namespace solid
