#pragma once
// The motion a step of a hyperbolic window keeps as its frame. A step that places a point of its
// own by a direction of the model (the point of a circle by centre and radius, the Brocard point,
// the end of a segment of given length and direction, a figure attached by a similarity of the
// disk's coordinates), or draws by the model's coordinates what no motion keeps (the Apollonian
// circle, an inversion in a circle of the model), makes it from its sources as they stood before
// every motion of the whole figure since it was made, and then carries it by those motions: so it
// moves with the figure, as no rule of the model's directions would. The motion is
// kept as the places of the disk's centre and of the point (1/2, 0) that it gives, in the model
// the figure is held in, in the step's parameters 2 to 5 (all 0 for none: the identity), so that
// Undo and Redo, a file and a switch of model keep it (engine/windows/geom_win.h moves it with the
// figure).

#include <array>
#include <cstddef>
#include <optional>

#include "engine/geometry_model.h"
#include "kernel/construction_record.h"
#include "kernel/disk_motion.h"

namespace engine {

inline constexpr int kFrameParameter = 2;

using FramePlaces = std::array<kernel::Point2, 2>;

// Whether steps of the kind keep a frame (the step-kind table's kKeepsMotionFrame).
bool KeepsMotionFrame(const kernel::ConstructionRecord& step);
// The places the step's frame keeps; none for the identity it keeps while no motion moved it.
std::optional<FramePlaces> FramePlacesOf(const kernel::ConstructionRecord& step);
void SetFramePlaces(kernel::ConstructionRecord& step, const std::optional<FramePlaces>& places);
// The places of the identity in the model the figure is held in.
FramePlaces IdentityFramePlaces(const GeometryModel& model);
// The motion that takes the identity's places to `places`, in the disk's coordinates; none when no
// motion does.
std::optional<kernel::DiskMotion> MotionOfFramePlaces(const GeometryModel& model, const FramePlaces& places);

// The frame of a step in a hyperbolic window: the motion its places give, in the disk's
// coordinates (the identity when it keeps none, or places no motion gives).
struct StepFrame {
  bool moved = false;
  kernel::DiskMotion motion;
  // The step computes its places in the disk's coordinates: IntoFrame gives them there, and
  // OutOfFrame takes them from there into the model the figure is held in.
  bool inDisk = false;
};
StepFrame FrameOf(const GeometryModel& model, const kernel::ConstructionRecord& step);
// The frame of a step that places points of its own by the coordinates of a model: in a hyperbolic
// window a step of kRevisionOwnPlacesInDiskCoordinates or later that keeps a frame computes in the
// disk's coordinates whichever model shows the figure, so that its points are the same points of
// the plane in both; an earlier one in the coordinates of the model shown.
StepFrame PlacingFrameOf(const GeometryModel& model, const kernel::ConstructionRecord& step);
// The model whose coordinates a step computes in under its frame.
const GeometryModel& ComputingModel(const GeometryModel& model, const StepFrame& frame);
// A stored place taken back from the frame (to where it stood before the motions), and one carried
// into it.
kernel::Point2 IntoFrame(const GeometryModel& model, const StepFrame& frame, kernel::Point2 p);
kernel::Point2 OutOfFrame(const GeometryModel& model, const StepFrame& frame, kernel::Point2 p);

}  // namespace engine
