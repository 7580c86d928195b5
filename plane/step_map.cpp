#include "plane/step_map.h"

#include <utility>

#include "engine/step_contract.h"
#include "kernel/vector2.h"
#include "plane/similarity_copies.h"

namespace plane {

namespace {

// Which centres the map of a step keeps in a window of the given model.
KeptCentres CentresKeptBy(MapKind kind, MapRules rules, const kernel::ConstructionRecord& step,
                          const engine::GeometryModel& model) {
  // The shift and the turn carried every circle about the image of its centre.
  if (rules == MapRules::kShiftAndTurn) return {true, true};
  switch (kind) {
    case MapKind::kIsometryOfWindow:
    case MapKind::kRotationWithDilation: return {true, !model.Hyperbolic};
    case MapKind::kSimilarityOfModel:
      // A similarity of the disk's coordinates keeps the centres of the circles of the drawing in
      // the disk, not in the half-plane; one of the coordinates shown keeps them in either.
      // A duplicate or attached copy of kRevisionCopiedDrawnCircleOwnCentre gives a circle of the
      // drawing a centre of its own in either model, so that it makes as many points in both.
      if (CopiesInStoredModel(step)) {
        const bool ownCentre =
            CopiesBySimilarity(step.kind) &&
            kernel::StepRevisionHas(step.revision, kernel::kRevisionCopiedDrawnCircleOwnCentre);
        return {!model.Hyperbolic, ownCentre ? !model.Hyperbolic : !model.HalfPlane};
      }
      // A magnified copy saved without the mark keeps every centre, as it was made.
      if (step.kind == kMagnifiedCopyKind) return {true, true};
      return {!model.Hyperbolic, true};
    case MapKind::kInversion:
    case MapKind::kNone: break;
  }
  return {false, false};
}

// Whether the copies the map draws list only the images that lie on them as drawn.
bool ListsOnlyPointsOnCopies(MapKind kind, MapRules rules, const kernel::ConstructionRecord& step,
                             const engine::GeometryModel& model, kernel::Real factor) {
  if (rules == MapRules::kShiftAndTurn) return true;
  if (!model.Hyperbolic) return false;
  switch (kind) {
    case MapKind::kSimilarityOfModel: return CopiesInStoredModel(step);
    case MapKind::kRotationWithDilation:
      return factor != 1 &&
             kernel::StepRevisionHas(step.revision, kernel::kRevisionDilationListsOnlyPointsOnCopies);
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
                  kernel::Real factor, MapRules rules) {
  const MapKind kind = rules == MapRules::kShiftAndTurn ? MapKind::kRotationWithDilation : MapKindOf(step.kind);
  // A copy by a similarity of the disk's coordinates copies circles as it did when the mark came;
  // the shift and the turn by the rule its run learned.
  const bool byChosenPoints = rules == MapRules::kOfItsKind && CopiesByChosenPoints(step) &&
                              !(kind == MapKind::kSimilarityOfModel && CopiesInStoredModel(step));
  const bool copyStaysWhole = step.kind == kMagnifiedCopyKind &&
                              kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyStaysWhole);
  return {kind,
          std::move(at),
          CentresKeptBy(kind, rules, step, model),
          byChosenPoints,
          ListsOnlyPointsOnCopies(kind, rules, step, model, factor),
          copyStaysWhole,
          copyStaysWhole && model.Hyperbolic && CopiesInStoredModel(step),
          {}};
}

bool InHyperbolicPlane(const engine::GeometryModel& model, const kernel::Point2& disk) {
  return !model.Hyperbolic || kernel::Dot2(disk, disk) < 1;
}

bool InHyperbolicPlaneOffItsEdge(const engine::GeometryModel& model, const kernel::Point2& disk) {
  // As near the edge as the hyperbolic distance takes points at most.
  constexpr kernel::Real kEdgeMargin = static_cast<kernel::Real>(1e-13);
  return !model.Hyperbolic || kernel::Dot2(disk, disk) < 1 - kEdgeMargin;
}

bool ModelSimilarityImage(const engine::GeometryModel& model, const kernel::Similarity2& s, kernel::Point2 p,
                          kernel::Point2& image) {
  p = s(p);
  image = engine::StoredFromDisk(model, p);
  return InHyperbolicPlane(model, p);
}

}  // namespace plane
