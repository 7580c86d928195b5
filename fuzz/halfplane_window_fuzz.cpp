// File > Open of a hyperbolic figure file on a plane window that holds a figure, then View > Upper
// half-plane: the view the file keeps for the half-plane (or the model's own) is a box with edges
// apart; switching back into the disk gives the disk's points back to the bit; the figure paints
// in the half-plane, saves, and opened again and shown in the half-plane saves the same bytes.
// Files of another kind are left to the plane_window target.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"
#include "view/settings_files.h"

namespace {

bool UsableBox(const view::ViewMapping& m) {
  const kernel::Box2& b = m.box;
  return std::isfinite(b.xmin) && std::isfinite(b.xmax) && std::isfinite(b.ymin) && std::isfinite(b.ymax) &&
         b.xmin < b.xmax && b.ymin < b.ymax;
}

// The figure's points, bit for bit (existing or not, as the file keeps them).
kernel::Bytes PointBytes(plane::TGeomEWin& w) {
  kernel::ByteWriter out;
  const engine::FigureTables& t = w.tables();
  for (int i = 0; i <= t.last_point; ++i) out.Point(t.xy[static_cast<std::size_t>(i)]);
  return out.Take();
}

// Shown in the half-plane from the disk, the figure's view is usable and its way back into the
// disk gives the disk's points as they were.
void ShowInHalfPlane(plane::TGeom2Win& w) {
  kvfuzz::Require(w.halfPlane == 0, "an opened figure is not shown in the disk");
  const kernel::Bytes disk = PointBytes(w);
  w.ToggleHalfPlane();
  kvfuzz::Require(UsableBox(w.mapping), "the half-plane shows a view of no width or height");
  w.ToggleHalfPlane();
  kvfuzz::Require(PointBytes(w) == disk, "the disk's points come back from the half-plane moved");
  w.ToggleHalfPlane();
  kvfuzz::Require(UsableBox(w.mapping), "the half-plane shows a view of no width or height");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || (data[0] | data[1] << 8) != view::kHyperbolicFileKind) return 0;
  plane::TGeom2Win& w = kvfuzz::PlaneWindowOf(1);
  const std::string base = kvfuzz::PlaneBaseFile(1);
  kvfuzz::DeliverPendingEvents();
  kvfuzz::Require(kvfuzz::OpenBase(w, base), "the base figure does not open");
  const std::string path = kvfuzz::WriteScratchFile("input.kvh", kvfuzz::ToBytes(data, size));
  {
    platform::ScriptedResponder script;
    script.ChooseFile(path);
    w.DispatchCommand(shell::kCmdFileOpen);
  }
  if (w.fileMsg.fileName != path) return 0;  // refused: the plane_window target checks that
  ShowInHalfPlane(w);
  kvfuzz::PaintNow(w);
  const kernel::Bytes first = kvfuzz::SavedBytes(w, "again.kvh");
  if (first.empty()) return 0;  // a figure its author protected from saving
  w.fileMsg.fileName = kvfuzz::ScratchPath("again.kvh");
  {
    platform::ScriptedResponder script;
    kvfuzz::Require(w.LoadFile() == 0, "a saved figure does not open again");
  }
  ShowInHalfPlane(w);
  kvfuzz::PaintNow(w);
  kvfuzz::Require(kvfuzz::SavedBytes(w, "again.kvh") == first,
                  "a figure opened, shown in the half-plane and saved again gives other bytes");
  return 0;
}
