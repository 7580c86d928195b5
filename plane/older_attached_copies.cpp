#include "plane/older_attached_copies.h"

#include <cstddef>
#include <span>

#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/plane_primitives.h"
#include "plane/step_map.h"
#include "plane/stored_places.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// Below this length the points a copy carries onto others coincide.
constexpr Real kShortestCarriedLength = static_cast<Real>(1e-16);

// Whether the step has been run before and recorded its table ends (a step of the history).
bool HasRecordedEnds(const kernel::ConstructionRecord& step) {
  return step.sequence >= 0 && step.extra_words[0] != kernel::kNoOperand;
}

// The shift, the centre, the angle and the factor of the map of the copy that carries a onto c
// and turns b towards d, in the coordinates the window holds.
struct ShiftAndTurn {
  Point2 shift;
  Point2 centre;
  Real angle = 0;
  Real factor = 1;
};

bool ShiftAndTurnOf(const engine::FigureTables& t, const std::array<int, 4>& abcd, ShiftAndTurn& map) {
  const auto at = [&t](int p) { return t.xy[static_cast<std::size_t>(p)]; };
  const Real ab = kernel::Dist2(at(abcd[0]), at(abcd[1]));
  if (ab < kShortestCarriedLength) return false;
  map.centre = at(abcd[2]);
  map.shift = map.centre - at(abcd[0]);
  map.factor = kernel::Dist2(map.centre, at(abcd[3])) / ab;
  map.angle = kernel::SignedAngle2(at(abcd[1]) + map.shift, map.centre, at(abcd[3]));
  return true;
}

Point2 Apply(const engine::GeometryModel& model, const ShiftAndTurn& map, const Point2& p) {
  return engine::RotateDilatePoint(model, map.centre, p + map.shift, map.angle, map.factor);
}

}  // namespace

bool RunsByShiftAndTurn(const engine::StepEngine& e, const TransformImages& images) {
  const kernel::ConstructionRecord& step = *e.history.current;
  if (!e.model.Hyperbolic || step.kind != engine::kAttachedCopyKind || step.revision != kernel::kUnrevisedStep) {
    return false;
  }
  if (AttachesByShiftAndTurn(step)) return true;
  const auto known = images.learned.find(step.id);
  return known != images.learned.end() && known->second.knowsAttachMap && known->second.attachesByShiftAndTurn;
}

bool LearnsAttachMap(const engine::StepEngine& e, const TransformImages& images) {
  const kernel::ConstructionRecord& step = *e.history.current;
  if (!e.model.Hyperbolic || step.kind != engine::kAttachedCopyKind || step.revision != kernel::kUnrevisedStep ||
      !HasRecordedEnds(step) || engine::CopiesInStoredModel(step) || AttachesByShiftAndTurn(step)) {
    return false;
  }
  const auto known = images.learned.find(step.id);
  return known == images.learned.end() || !known->second.knowsAttachMap;
}

int LearnAttachMap(engine::StepEngine& e, TransformImages& images, const std::function<int()>& run) {
  const std::uint32_t id = e.history.current->id;
  // Each try starts from the tables as they stand before the step, with nothing learned of it but
  // the map it tries. The shift and the turn copied circles by their first listed points.
  const engine::FigureTables before = e.tables;
  const auto attempt = [&](bool shiftAndTurn) {
    images.learned.erase(id);
    LearnedStepRules& learned = images.learned[id];
    learned.knowsAttachMap = true;
    learned.attachesByShiftAndTurn = shiftAndTurn;
    learned.knowsCircleRule = shiftAndTurn;
    learned.circlesOfFirstListedPoints = shiftAndTurn;
    images.ended_as_recorded = false;
    return run();
  };
  int code = attempt(false);
  if (!images.ended_as_recorded) {
    e.tables = before;
    code = attempt(true);
    if (images.ended_as_recorded) return code;
    e.tables = before;
    return attempt(false);
  }
  // Both maps may end at the recorded counts: the places the file keeps for the step's points
  // (where the tables hold them past their last point before the step's first run) tell which one
  // it was saved under, the similarity unless the shift and the turn put more of them there.
  const std::span<const Point2> stored(before.xy);
  const int bySimilarity = AgreementWithStoredPlaces(e.tables, stored);
  e.tables = before;
  code = attempt(true);
  if (images.ended_as_recorded && AgreementWithStoredPlaces(e.tables, stored) > bySimilarity) return code;
  e.tables = before;
  return attempt(false);
}

bool ShiftAndTurnImages(const engine::StepEngine& e, const std::array<int, 4>& abcd, std::vector<Point2>& moved) {
  const engine::FigureTables& t = e.tables;
  ShiftAndTurn map;
  if (!ShiftAndTurnOf(t, abcd, map)) return false;
  for (int i = 0; i <= t.last_point; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!t.selected[k]) continue;
    moved[k] = Apply(e.model, map, t.xy[k]);
    if (!InHyperbolicPlane(e.model, engine::DiskFromStored(e.model, moved[k]))) return false;
  }
  return true;
}

int AttachByShiftAndTurn(engine::StepEngine& e, const std::array<int, 4>& abcd, bool merge, const kernel::LinePen* pen,
                         TransformImages& images) {
  std::vector<Point2> moved(engine::kPointCapacity);
  ShiftAndTurn shiftAndTurn;
  if (!ShiftAndTurnOf(e.tables, abcd, shiftAndTurn) || !ShiftAndTurnImages(e, abcd, moved)) {
    return FailTransform(e, engine::kMsgOutOfBounds);
  }
  const engine::GeometryModel model = e.model;
  const StepMap map = MapOfStep(*e.current(), model,
                                [model, shiftAndTurn](const Point2& p) { return Apply(model, shiftAndTurn, p); },
                                shiftAndTurn.factor, MapRules::kShiftAndTurn);
  return MakeImages(e, moved, merge, -1, map, pen, images);
}

void KeepLearnedAttachMap(const TransformImages& images, kernel::ConstructionRecord& step) {
  const auto known = images.learned.find(step.id);
  if (known == images.learned.end() || step.kind != engine::kAttachedCopyKind ||
      step.revision != kernel::kUnrevisedStep) {
    return;
  }
  if (known->second.knowsAttachMap && known->second.attachesByShiftAndTurn) {
    engine::SetMark(step, engine::StepMark::AttachesByShiftAndTurn);
  }
}

}  // namespace plane
