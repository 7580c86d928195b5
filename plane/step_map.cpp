#include "plane/step_map.h"

#include <utility>

namespace plane {

MapKind MapKindOf(int kind) {
  switch (kind) {
    case 148: return MapKind::kInversion;
    case 90:   // a magnified copy
    case 155:  // an attached copy
      return MapKind::kSimilarityOfModel;
    default: return MapKind::kIsometryOfWindow;
  }
}

KeptCentres CentresKeptBy(MapKind kind, const engine::GeometryModel& model) {
  switch (kind) {
    case MapKind::kIsometryOfWindow: return {true, !model.Hyperbolic};
    case MapKind::kSimilarityOfModel: return {!model.Hyperbolic, true};
    case MapKind::kInversion: break;
  }
  return {false, false};
}

bool MarksImageRule(int kind) {
  // Every plane transformation but the magnified copy, whose rule stays its own.
  return MakesImageLines(kind) && kind != 90;
}

void MarkImageRule(kernel::ConstructionRecord& step) { step.operands[kImageRuleOperand] = kImagesOfChosenPoints; }

bool CopiesByChosenPoints(const kernel::ConstructionRecord& step) {
  return MarksImageRule(step.kind) && step.operands[kImageRuleOperand] == kImagesOfChosenPoints;
}

StepMap MapOfStep(const kernel::ConstructionRecord& step, const engine::GeometryModel& model, PlaneMap at) {
  const MapKind kind = MapKindOf(step.kind);
  return {kind, std::move(at), CentresKeptBy(kind, model), CopiesByChosenPoints(step)};
}

}  // namespace plane
