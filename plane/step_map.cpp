#include "plane/step_map.h"

#include <utility>

#include "engine/step_contract.h"
#include "kernel/vector2.h"
#include "plane/similarity_copies.h"

namespace plane {

MapKind MapKindOf(int kind) {
  switch (kind) {
    case 148: return MapKind::kInversion;
    case 146: return MapKind::kRotationWithDilation;
    case 90:   // a magnified copy
    case 155:  // an attached copy
    case 157:  // a figure attached from a source window
      return MapKind::kSimilarityOfModel;
    default: return MapKind::kIsometryOfWindow;
  }
}

namespace {

// Which centres the map of a step keeps in a window of the given model.
KeptCentres CentresKeptBy(MapKind kind, const kernel::ConstructionRecord& step, const engine::GeometryModel& model) {
  switch (kind) {
    case MapKind::kIsometryOfWindow:
    case MapKind::kRotationWithDilation: return {true, !model.Hyperbolic};
    case MapKind::kSimilarityOfModel:
      // A similarity of the disk's coordinates keeps the centres of the circles of the drawing in
      // the disk, not in the half-plane; one of the coordinates shown keeps them in either.
      // A duplicate or attached copy of kRevisionCopiedDrawnCircleOwnCentre gives a circle of the
      // drawing a centre of its own in either model, so that it makes as many points in both.
      if (CopiesInStoredModel(step)) {
        const bool ownCentre = CopiesBySimilarity(step.kind) && step.revision >= kernel::kRevisionCopiedDrawnCircleOwnCentre;
        return {!model.Hyperbolic, ownCentre ? !model.Hyperbolic : !model.HalfPlane};
      }
      // A magnified copy saved without the mark keeps every centre, as it was made.
      if (step.kind == kMagnifiedCopyKind) return {true, true};
      return {!model.Hyperbolic, true};
    case MapKind::kInversion: break;
  }
  return {false, false};
}

// Whether the copies the map draws list only the images that lie on them as drawn.
bool ListsOnlyPointsOnCopies(MapKind kind, const kernel::ConstructionRecord& step, const engine::GeometryModel& model,
                             kernel::Real factor) {
  if (!model.Hyperbolic) return false;
  switch (kind) {
    case MapKind::kSimilarityOfModel: return CopiesInStoredModel(step);
    case MapKind::kRotationWithDilation:
      return factor != 1 && step.revision >= kernel::kRevisionDilationListsOnlyPointsOnCopies;
    default: return false;
  }
}

}  // namespace

bool MayCopyByFirstListedPoints(const kernel::ConstructionRecord& step) {
  const std::uint16_t rule = step.operands[engine::kImageRuleOperand];
  // A step that keeps its image slots was made after circles were copied through their images.
  return step.revision == kernel::kUnrevisedStep &&
         engine::KindCarries(engine::StepMark::ImagesOfChosenPoints, step.kind) &&
         rule != engine::kImagesOfChosenPoints && rule != engine::kCirclesOfFirstListedPoints &&
         !engine::KeepsImageSlots(step);
}

StepMap MapOfStep(const kernel::ConstructionRecord& step, const engine::GeometryModel& model, PlaneMap at,
                  kernel::Real factor) {
  const MapKind kind = MapKindOf(step.kind);
  // A copy by a similarity of the disk's coordinates copies circles as it did when the mark came.
  const bool byChosenPoints = CopiesByChosenPoints(step) && !(kind == MapKind::kSimilarityOfModel && CopiesInStoredModel(step));
  const bool copyStaysWhole = step.kind == kMagnifiedCopyKind && step.revision >= kernel::kRevisionCopyStaysWhole;
  return {kind,
          std::move(at),
          CentresKeptBy(kind, step, model),
          byChosenPoints,
          ListsOnlyPointsOnCopies(kind, step, model, factor),
          copyStaysWhole,
          copyStaysWhole && model.Hyperbolic && CopiesInStoredModel(step)};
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
