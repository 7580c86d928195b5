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

constexpr int kMagnifiedCopyKind = 90;

// Which centres the map of a step keeps in a window of the given model.
KeptCentres CentresKeptBy(MapKind kind, const kernel::ConstructionRecord& step, const engine::GeometryModel& model) {
  switch (kind) {
    case MapKind::kIsometryOfWindow:
    case MapKind::kRotationWithDilation: return {true, !model.Hyperbolic};
    case MapKind::kSimilarityOfModel:
      // A similarity of the disk's coordinates keeps the centres of the circles of the drawing in
      // the disk, not in the half-plane; one of the coordinates shown keeps them in either.
      if (CopiesInStoredModel(step)) return {!model.Hyperbolic, !model.HalfPlane};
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

bool MarksImageRule(int kind) {
  // Every plane transformation but the magnified copy, whose rule stays its own.
  return MakesImageLines(kind) && kind != 90;
}

void MarkImageRule(kernel::ConstructionRecord& step) { step.operands[kImageRuleOperand] = kImagesOfChosenPoints; }

bool CopiesByChosenPoints(const kernel::ConstructionRecord& step) {
  return MarksImageRule(step.kind) && step.operands[kImageRuleOperand] == kImagesOfChosenPoints;
}

StepMap MapOfStep(const kernel::ConstructionRecord& step, const engine::GeometryModel& model, PlaneMap at,
                  kernel::Real factor) {
  const MapKind kind = MapKindOf(step.kind);
  // A copy by a similarity of the disk's coordinates copies circles as it did when the mark came.
  const bool byChosenPoints = CopiesByChosenPoints(step) && !(kind == MapKind::kSimilarityOfModel && CopiesInStoredModel(step));
  return {kind, std::move(at), CentresKeptBy(kind, step, model), byChosenPoints,
          ListsOnlyPointsOnCopies(kind, step, model, factor)};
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
