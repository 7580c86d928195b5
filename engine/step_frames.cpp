#include "engine/step_frames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_kinds.h"

namespace engine {

bool KeepsMotionFrame(const kernel::ConstructionRecord& step) {
  return StepKindEntry(step.kind).Has(kKeepsMotionFrame);
}

std::optional<FramePlaces> FramePlacesOf(const kernel::ConstructionRecord& step) {
  const auto& q = step.parameters;
  const int f = kFrameParameter;
  if (q[f] == 0 && q[f + 1] == 0 && q[f + 2] == 0 && q[f + 3] == 0) return std::nullopt;
  return FramePlaces{kernel::Point2{q[f], q[f + 1]}, kernel::Point2{q[f + 2], q[f + 3]}};
}

void SetFramePlaces(kernel::ConstructionRecord& step, const std::optional<FramePlaces>& places) {
  const FramePlaces kept = places.value_or(FramePlaces{});
  step.parameters[kFrameParameter] = kept[0].x;
  step.parameters[kFrameParameter + 1] = kept[0].y;
  step.parameters[kFrameParameter + 2] = kept[1].x;
  step.parameters[kFrameParameter + 3] = kept[1].y;
}

FramePlaces IdentityFramePlaces(const GeometryModel& model) {
  return {StoredFromDisk(model, kernel::kDiskMotionCentre), StoredFromDisk(model, kernel::kDiskMotionHalf)};
}

std::optional<kernel::DiskMotion> MotionOfFramePlaces(const GeometryModel& model, const FramePlaces& places) {
  return kernel::DiskMotionTaking(DiskFromStored(model, places[0]), DiskFromStored(model, places[1]));
}

StepFrame FrameOf(const GeometryModel& model, const kernel::ConstructionRecord& step) {
  StepFrame frame;
  if (!model.Hyperbolic || !KeepsMotionFrame(step)) return frame;
  const std::optional<FramePlaces> places = FramePlacesOf(step);
  if (!places) return frame;
  const std::optional<kernel::DiskMotion> motion = MotionOfFramePlaces(model, *places);
  if (!motion) return frame;
  frame.moved = true;
  frame.motion = *motion;
  return frame;
}

StepFrame PlacingFrameOf(const GeometryModel& model, const kernel::ConstructionRecord& step) {
  StepFrame frame = FrameOf(model, step);
  frame.inDisk = model.Hyperbolic && KeepsMotionFrame(step) &&
                 kernel::StepRevisionHas(step.revision, kernel::kRevisionOwnPlacesInDiskCoordinates);
  return frame;
}

const GeometryModel& ComputingModel(const GeometryModel& model, const StepFrame& frame) {
  return frame.inDisk ? kPoincareDisk : model;
}

kernel::Point2 IntoFrame(const GeometryModel& model, const StepFrame& frame, kernel::Point2 p) {
  if (!frame.moved) return frame.inDisk ? DiskFromStored(model, p) : p;
  const kernel::Point2 disk = kernel::ApplyInverseDiskMotion(frame.motion, DiskFromStored(model, p));
  return frame.inDisk ? disk : StoredFromDisk(model, disk);
}

kernel::Point2 OutOfFrame(const GeometryModel& model, const StepFrame& frame, kernel::Point2 p) {
  const kernel::Point2 disk = frame.inDisk ? p : DiskFromStored(model, p);
  if (!frame.moved) return frame.inDisk ? StoredFromDisk(model, disk) : p;
  return StoredFromDisk(model, kernel::ApplyDiskMotion(frame.motion, disk));
}

namespace {

constexpr std::size_t kCopyFactorParameter = 0;
constexpr std::size_t kCopyTurnParameter = 1;
constexpr std::size_t kCopyShiftParameter = 2;
constexpr std::size_t kCopyCentreParameter = 4;

kernel::Point2 ParameterPair(const kernel::ConstructionRecord& step, std::size_t first) {
  return {step.parameters[first], step.parameters[first + 1]};
}

void SetParameterPair(kernel::ConstructionRecord& step, std::size_t first, kernel::Point2 p) {
  step.parameters[first] = p.x;
  step.parameters[first + 1] = p.y;
}

// The ratio of the similarity: the factor turned by the turn.
kernel::Point2 RatioOf(const kernel::ConstructionRecord& step) {
  const kernel::Real factor = step.parameters[kCopyFactorParameter];
  const kernel::Real turn = step.parameters[kCopyTurnParameter];
  return {factor * std::cos(turn), factor * std::sin(turn)};
}

}  // namespace

bool KeepsMovedSimilarity(const kernel::ConstructionRecord& step) {
  return StepKindEntry(step.kind).Has(kKeepsMovedSimilarity) &&
         kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyKeepsItsMotion);
}

kernel::MovedSimilarity2 MovedSimilarityOf(const kernel::ConstructionRecord& step) {
  kernel::MovedSimilarity2 kept;
  kept.similarity = {{0, 0}, ParameterPair(step, kCopyShiftParameter), RatioOf(step)};
  kept.centre = ParameterPair(step, kCopyCentreParameter);
  return kept;
}

void KeepNewSimilarity(kernel::ConstructionRecord& step, kernel::Real turn, kernel::Point2 about) {
  step.parameters[kCopyTurnParameter] = turn;
  const kernel::Similarity2 made{about, about, RatioOf(step)};
  SetParameterPair(step, kCopyShiftParameter, made(kernel::Point2{0, 0}));
  SetParameterPair(step, kCopyCentreParameter, {0, 0});
}

void KeepMovedSimilarity(kernel::ConstructionRecord& step, const kernel::MovedSimilarity2& moved) {
  SetParameterPair(step, kCopyShiftParameter, moved.similarity(kernel::Point2{0, 0}));
  SetParameterPair(step, kCopyCentreParameter, moved.centre);
}

bool HoldsMovedSimilarity(const kernel::ConstructionRecord& step, bool hyperbolic) {
  const auto& q = step.parameters;
  for (const kernel::Real v : q) {
    if (!std::isfinite(v)) return false;
  }
  const kernel::Point2 centre = ParameterPair(step, kCopyCentreParameter);
  const bool centreHolds = hyperbolic ? std::hypot(centre.x, centre.y) < 1 : centre.x == 0 && centre.y == 0;
  return q[kCopyFactorParameter] != 0 && std::fabs(q[kCopyTurnParameter]) <= kernel::TwoPi && centreHolds;
}

namespace {

constexpr std::size_t kFollowerWords = 34;
constexpr std::size_t kFollowerBits = 16 * kFollowerWords;

}  // namespace

bool KeepsCopyFollowers(const kernel::ConstructionRecord& step) {
  return StepKindEntry(step.kind).Has(kKeepsMovedSimilarity) &&
         kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyKeepsItsFollowers);
}

bool FollowsItsSource(const kernel::ConstructionRecord& step, std::size_t slot) {
  return KeepsCopyFollowers(step) && slot < kFollowerBits && ((step.operands[slot / 16] >> (slot % 16)) & 1U) != 0;
}

void KeepCopyFollowers(kernel::ConstructionRecord& step, std::span<const std::size_t> slots) {
  std::fill_n(step.operands.begin(), kFollowerWords, std::uint16_t{0});
  for (const std::size_t slot : slots) {
    if (slot < kFollowerBits) step.operands[slot / 16] = static_cast<std::uint16_t>(step.operands[slot / 16] | (1U << (slot % 16)));
  }
}

}  // namespace engine
