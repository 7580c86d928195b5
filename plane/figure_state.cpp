// The one save and return of a plane window's figure around a motion of the whole figure or a
// trial run (FigureState).

#include <algorithm>
#include <span>

#include "plane/geom_c1_win.h"

namespace plane {

// Takes only the parts the mask asks for, but the places and copy places are taken whatever the
// mask.
FigureState TGeomC1Win::TakeFigureState(unsigned parts) const {
  const engine::FigureTables& t = tables();
  FigureState state;
  state.parts = parts;
  state.places = PlacesOfFigure();
  state.copyPlaces = magnifiedCopyPlaces;
  if ((parts & FigureState::kParameters) != 0) {
    // One value for each point 0 to last_point, read from the attribute records.
    for (int i = 0; i <= t.last_point; ++i) state.parameters.push_back(t.attrs[static_cast<std::size_t>(i)].value);
    // Each redo step gets one kept list and one shares entry, empty when the step has no points,
    // so index s stays matched to redo step s.
    for (const engine::UndoneStep& undone : history().redo) {
      std::vector<kernel::Real>& kept = state.keptParameters.emplace_back();
      state.keptSharesAtPlaces.push_back(undone.points ? undone.points->share_at_place : std::vector<std::uint8_t>{});
      if (!undone.points) continue;
      for (const engine::PointAttrRecord& attr : undone.points->attrs) kept.push_back(attr.value);
    }
  }
  if ((parts & FigureState::kRevisions) != 0) {
    for (std::size_t k = 0; k < history().steps.size(); ++k) state.revisions.push_back(history().steps[k].revision);
  }
  if ((parts & FigureState::kTables) != 0) state.tables = t;
  if ((parts & FigureState::kPolygons) != 0) {
    state.polygons = stepEngine.polygons;
    state.lastPolygon = stepEngine.last_polygon;
  }
  if ((parts & FigureState::kStepEnds) != 0) state.ends = stepEngine.ends;
  return state;
}

// Puts back only what state holds: the tables when present, the parameter, kept and revision lists
// as far as both sides reach, and the polygons and step ends by their mask bits.
void TGeomC1Win::PutFigureState(const FigureState& state) {
  engine::FigureTables& t = tables();
  // The tables come back first, so the parameter values written after them take precedence over
  // the values in the copied tables.
  if (state.tables) t = *state.tables;
  // The places the steps keep go back into the copies' lists as they stand, which the copies'
  // own state then replaces as a whole.
  PutPlacesOfFigure(state.places);
  magnifiedCopyPlaces = state.copyPlaces;
  for (std::size_t i = 0; i < state.parameters.size() && i < t.attrs.size(); ++i) t.attrs[i].value = state.parameters[i];
  // Values are matched by index to the undone steps, so this assumes the redo list is in the order
  // it had when the state was taken.
  const std::span<engine::UndoneStep> undone = history().UndoneSteps();
  for (std::size_t s = 0; s < state.keptParameters.size() && s < undone.size(); ++s) {
    if (!undone[s].points) continue;
    std::vector<engine::PointAttrRecord>& attrs = undone[s].points->attrs;
    if (s < state.keptSharesAtPlaces.size()) undone[s].points->share_at_place = state.keptSharesAtPlaces[s];
    for (std::size_t i = 0; i < state.keptParameters[s].size() && i < attrs.size(); ++i) {
      attrs[i].value = state.keptParameters[s][i];
    }
  }
  // Only the shorter length is used: with 5 saved revisions and 3 steps now, the first 3 steps get
  // theirs.
  for (std::size_t k = 0; k < state.revisions.size() && k < history().steps.size(); ++k) {
    history().StepAt(k).revision = state.revisions[k];
  }
  // Both polygon fields are restored together, under the same bit that took them.
  if ((state.parts & FigureState::kPolygons) != 0) {
    stepEngine.polygons = state.polygons;
    stepEngine.last_polygon = state.lastPolygon;
  }
  if ((state.parts & FigureState::kStepEnds) != 0) stepEngine.ends = state.ends;
}

}  // namespace plane
