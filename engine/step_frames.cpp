/*
 * Stores a hyperbolic step's motion frame in four parameters from kFrameParameter on, and rebuilds
 * a disk motion from them. The parameters hold the stored-model places of the disk centre and of
 * kDiskMotionHalf. FrameOf yields a moved frame only when four conditions all hold: the model is
 * hyperbolic, the kind keeps a frame, the places are not all zero, and some motion takes the
 * identity's places to them. PlacingFrameOf also marks, by the step's revision, whether the step
 * computes in disk coordinates. IntoFrame undoes the motion and OutOfFrame reapplies it, each
 * converting between stored and disk coordinates as inDisk requires.
 */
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
  // Four zero parameters encode the identity, so an unmoved step needs no stored places.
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
  // The identity leaves the disk centre and kDiskMotionHalf where they are, converted into the
  // stored model.
  return {StoredFromDisk(model, kernel::kDiskMotionCentre), StoredFromDisk(model, kernel::kDiskMotionHalf)};
}

std::optional<kernel::DiskMotion> MotionOfFramePlaces(const GeometryModel& model, const FramePlaces& places) {
  return kernel::DiskMotionTaking(DiskFromStored(model, places[0]), DiskFromStored(model, places[1]));
}

StepFrame FrameOf(const GeometryModel& model, const kernel::ConstructionRecord& step) {
  StepFrame frame;
  // Euclidean windows and kinds without a frame get the unmoved frame.
  if (!model.Hyperbolic || !KeepsMotionFrame(step)) return frame;
  const std::optional<FramePlaces> places = FramePlacesOf(step);
  if (!places) return frame;
  const std::optional<kernel::DiskMotion> motion = MotionOfFramePlaces(model, *places);
  // Places that no motion produces fall back to the identity rather than failing the step.
  if (!motion) return frame;
  frame.moved = true;
  frame.motion = *motion;
  return frame;
}

StepFrame PlacingFrameOf(const GeometryModel& model, const kernel::ConstructionRecord& step) {
  StepFrame frame = FrameOf(model, step);
  // Only a revision at or after kRevisionOwnPlacesInDiskCoordinates computes in the disk; earlier
  // steps keep the shown model's coordinates.
  frame.inDisk = model.Hyperbolic && KeepsMotionFrame(step) &&
                 kernel::StepRevisionHas(step.revision, kernel::kRevisionOwnPlacesInDiskCoordinates);
  return frame;
}

const GeometryModel& ComputingModel(const GeometryModel& model, const StepFrame& frame) {
  return frame.inDisk ? kPoincareDisk : model;
}

kernel::Point2 IntoFrame(const GeometryModel& model, const StepFrame& frame, kernel::Point2 p) {
  // Unmoved, only the coordinate change applies, and only when the step computes in the disk.
  if (!frame.moved) return frame.inDisk ? DiskFromStored(model, p) : p;
  const kernel::Point2 disk = kernel::ApplyInverseDiskMotion(frame.motion, DiskFromStored(model, p));
  return frame.inDisk ? disk : StoredFromDisk(model, disk);
}

kernel::Point2 OutOfFrame(const GeometryModel& model, const StepFrame& frame, kernel::Point2 p) {
  const kernel::Point2 disk = frame.inDisk ? p : DiskFromStored(model, p);
  // Mirrors IntoFrame: an unmoved place leaves the disk only when inDisk is set, else it is
  // returned as given.
  if (!frame.moved) return frame.inDisk ? StoredFromDisk(model, disk) : p;
  return StoredFromDisk(model, kernel::ApplyDiskMotion(frame.motion, disk));
}

}  // namespace engine
