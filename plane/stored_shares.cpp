// How a point clicked onto an arc of the plane of the drawing in a hyperbolic window (kind 202)
// keeps its share of the arc when the window changes model. A step of the revision
// kRevisionPlaceOnDrawnArcKeptAcrossModels keeps its place, its share being the disk's. Earlier
// programs kept the share and let the point run along the arc to where the other model's share put
// it, and some wrote no revision: their files are read by what they hold.
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/circle_places.h"
#include "engine/step_contract.h"
#include "engine/step_marks.h"
#include "plane/geom_e_win.h"

namespace plane {

namespace {

constexpr kernel::StepKind kPointOnCircleKind = 202;
// Shares closer than this are one (a file written on another processor rounds them otherwise).
constexpr kernel::Real kSameShare = static_cast<kernel::Real>(1e-9);

bool RuleToldOrMeant(const kernel::ConstructionRecord& step) {
  return kernel::StepRevisionHas(step.revision, kernel::kRevisionPlaceOnDrawnArcKeptAcrossModels) ||
         engine::HasMark(step, engine::StepMark::KeepsPlaceAcrossModels) ||
         engine::HasMark(step, engine::StepMark::KeepsShareAcrossModels);
}

// The step's point, when it stands on an arc of the plane of the drawing.
int PointOnArcOfDrawing(const engine::FigureTables& t, const engine::StepEngine& e, std::size_t step) {
  if (step >= e.ends.size()) return -1;
  const int p = e.ends[step].points;
  if (!t.PointExists(p)) return -1;
  const engine::PointAttrRecord& attr = t.attrs[static_cast<std::size_t>(p)];
  const int circle = attr.words[1];
  if (attr.words[0] >= 0 || circle < 0 || circle > t.last_circle || !t.InDrawingPlane(circle)) return -1;
  return p;
}

}  // namespace

std::vector<std::uint8_t> TGeomEWin::PointsKeepingShares() const {
  std::vector<std::uint8_t> keeps;
  const auto& steps = stepEngine.history.steps;
  for (std::size_t i = 0; i < steps.size() && i < stepEngine.ends.size(); ++i) {
    if (steps[i].kind != kPointOnCircleKind || !engine::KeepsShareAcrossModels(steps[i])) continue;
    const int p = stepEngine.ends[i].points;
    if (p < 0) continue;
    if (keeps.size() <= static_cast<std::size_t>(p)) keeps.resize(static_cast<std::size_t>(p) + 1, 0);
    keeps[static_cast<std::size_t>(p)] = 1;
  }
  return keeps;
}

// The file's places do not tell the two rules apart: in the disk, where the file keeps its points,
// both put the point where its share puts it. What tells is the parameter the step carries, the
// share at which the point was clicked in the model then shown. A point that keeps its place and was
// clicked in the half-plane carries a share other than the disk's it keeps, and that share is its
// share of the arc the half-plane draws: only the rule that keeps the place agrees with it. A point
// whose kept share is the one it was clicked at agrees with both (it was clicked in the disk, or its
// share never changed with the model); so does one dragged since. Then the rule is the one that drew
// what its user saw: one who showed the figure in the half-plane (the file keeps its view there) saw it
// where its share of the arc there put it, as the earlier programs did; one who never did saw the
// disk only, where both rules agree, and it keeps its place.
void TGeomEWin::ReadStoredShares(bool shownInHalfPlane) {
  if (!hyperbolic) return;
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < history().steps.size(); ++i) {
    const kernel::ConstructionRecord& step = history().steps[i];
    if (step.kind == kPointOnCircleKind && engine::CarriesParameter(step) && !RuleToldOrMeant(step)) {
      open.push_back(i);
    }
  }
  if (open.empty()) return;
  // The figure as the file gives it, in the disk, and then carried into the half-plane keeping every
  // place; then back to the tables as the file gave them.
  // The open lists wait for the figure as the file gave it.
  const ListsHold hold(*this);
  const FigureState given = TakeFigureState(FigureState::kTables | FigureState::kPolygons);
  const std::uint8_t shown = halfPlane;
  SetModel(0);
  ReplayConstruction(true);
  std::vector<int> points(open.size(), -1);
  std::vector<kernel::Real> diskShares(open.size(), 0);
  for (std::size_t k = 0; k < open.size(); ++k) {
    points[k] = PointOnArcOfDrawing(tables(), stepEngine, open[k]);
    if (points[k] >= 0) diskShares[k] = tables().attrs[static_cast<std::size_t>(points[k])].value;
  }
  SetModel(1);
  MoveWholeFigure([this](kernel::Point2& p, kernel::Point3&) { IntoModelShown(p); });
  const std::vector<kernel::Point2> placed(tables().xy.begin(), tables().xy.begin() + tables().last_point + 1);
  stepEngine.keeps_vanished_places = true;
  ReplayConstruction(true);
  engine::TakeSharesAtPlaces(tables(), model(), placed);
  stepEngine.keeps_vanished_places = false;
  for (std::size_t k = 0; k < open.size(); ++k) {
    const int p = points[k];
    if (p < 0) continue;
    kernel::ConstructionRecord& step = history().StepAt(open[k]);
    const kernel::Real clicked = step.parameters[0];
    const kernel::Real halfPlaneShare = tables().attrs[static_cast<std::size_t>(p)].value;
    const bool asKept = std::fabs(clicked - diskShares[k]) <= kSameShare;
    const bool placeKept = asKept || std::fabs(clicked - halfPlaneShare) <= kSameShare;
    const bool keepsShare = placeKept == asKept && shownInHalfPlane;
    engine::SetMark(step, keepsShare ? engine::StepMark::KeepsShareAcrossModels
                                     : engine::StepMark::KeepsPlaceAcrossModels);
  }
  SetModel(shown);
  PutFigureState(given);
}

}  // namespace plane
