// The replay of hostile steps as a figure file's history holds them, on a plane window. Input: byte
// 0 says what is done: bit 0 picks the hyperbolic window, bit 1 shows it in the upper half-plane
// once the free points are placed (the steps then replay there), bit 2 undoes and redoes the last
// step after the replay, bit 3 drags a free point (bits 4 and 5: which) with the mouse half way
// to the next free point and lets go there; bytes 1-80 the x, y of four free points in the disk's
// (or the plane's) coordinates (10-byte reals); then 278-byte step records. The replay, the paint,
// the model switch, Undo, Redo and the drag must end, and end soundly, whatever the steps.
#include <cstddef>
#include <deque>
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"
#include "kernel/byte_io.h"
#include "kernel/construction_record.h"
#include "platform/scripted_responder.h"

namespace {

constexpr std::uint8_t kHyperbolic = 1;
constexpr std::uint8_t kHalfPlane = 2;
constexpr std::uint8_t kUndoRedo = 4;
constexpr std::uint8_t kDrag = 8;
constexpr int kDraggedShift = 4;
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 81) return 0;
  const kernel::Bytes input = kvfuzz::ToBytes(data, size);
  kernel::ByteReader in(input);
  const std::uint8_t what = in.U8();
  const std::uint8_t hyperbolic = what & kHyperbolic;
  plane::TGeom2Win& w = kvfuzz::PlaneWindowOf(hyperbolic);
  kvfuzz::DeliverPendingEvents();
  platform::ScriptedResponder script;
  w.ClearFigure();
  // Each input starts in the disk, where its points are given.
  if (w.halfPlane != 0) w.ToggleHalfPlane();
  for (int i = 0; i < 4; ++i) {
    const kernel::Real x = in.Real80();
    const kernel::Real y = in.Real80();
    kvfuzz::AddFreePoint(w, x, y);
  }
  if (hyperbolic != 0 && (what & kHalfPlane) != 0) w.ToggleHalfPlane();
  // The steps follow the free points' own, which give them the points they name.
  std::deque<kernel::ConstructionRecord> steps = w.history().steps;
  while (const auto record = kernel::ReadConstructionRecord(in)) steps.push_back(*record);
  w.history().ReplaceSteps(std::move(steps));
  w.ReplayConstruction(true);
  kvfuzz::PaintNow(w);
  if ((what & kDrag) != 0) {
    const int dragged = (what >> kDraggedShift) & 3;
    const kernel::Point2 to = w.tables().xy[static_cast<std::size_t>((dragged + 1) & 3)];
    if (kvfuzz::DragPoint(w, dragged, to)) kvfuzz::PaintNow(w);
  }
  if ((what & kUndoRedo) != 0) {
    w.DispatchCommand(kCmdUndo);
    kvfuzz::PaintNow(w);
    w.DispatchCommand(kCmdRedo);
    kvfuzz::PaintNow(w);
  }
  return 0;
}
