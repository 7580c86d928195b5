#include "plane/step_map.h"

#include <utility>

#include "engine/step_contract.h"
#include "kernel/vector2.h"

namespace plane {

MapKind MapKindOf(int kind) {
  switch (kind) {
    case 148: return MapKind::kInversion;
    case 90:   // a magnified copy
    case 155:  // an attached copy
    case 157:  // a figure attached from a source window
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

bool MayCopyByFirstListedPoints(const kernel::ConstructionRecord& step) {
  const std::uint16_t rule = step.operands[engine::kImageRuleOperand];
  // A step that keeps its image slots was made after circles were copied through their images.
  return step.revision == kernel::kUnrevisedStep &&
         engine::KindCarries(engine::StepMark::ImagesOfChosenPoints, step.kind) &&
         rule != engine::kImagesOfChosenPoints && rule != engine::kCirclesOfFirstListedPoints &&
         !engine::KeepsImageSlots(step);
}

StepMap MapOfStep(const kernel::ConstructionRecord& step, const engine::GeometryModel& model, PlaneMap at) {
  const MapKind kind = MapKindOf(step.kind);
  return {kind, std::move(at), CentresKeptBy(kind, model), CopiesByChosenPoints(step)};
}

bool InHyperbolicPlane(const engine::GeometryModel& model, const kernel::Point2& disk) {
  return !model.Hyperbolic || kernel::Dot2(disk, disk) < 1;
}

bool ModelSimilarityImage(const engine::GeometryModel& model, const kernel::Similarity2& s, kernel::Point2 p,
                          kernel::Point2& image) {
  p = s(p);
  image = engine::StoredFromDisk(model, p);
  return InHyperbolicPlane(model, p);
}

PlaneMap ModelSimilarityAsShown(const engine::GeometryModel& model, const kernel::Similarity2& s) {
  return [model, s](const kernel::Point2& z) { return engine::StoredFromDisk(model, s(engine::DiskFromStored(model, z))); };
}

}  // namespace plane
