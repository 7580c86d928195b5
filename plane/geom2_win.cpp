/*
 * Opens a plane window's linked windows in a free slot of the window table: a macro window of the
 * same geometry and model, or a Euclidean source window, both sharing its notebook.
 */
#include "plane/geom2_win.h"

#include <string>

#include "shell/child_windows.h"
#include "shell/message_numbers.h"

namespace plane {

TGeom2Win::TGeom2Win(platform::FrameWindow* parent, std::string_view title, std::uint8_t hyperbolicPlane)
    : TGeomEWin(parent, title, hyperbolicPlane) {}

TGeomEWin* TGeom2Win::OpenMacroWindow() { return OpenLinkedWindow(true); }

TGeomEWin* TGeom2Win::OpenSourceWindow() { return OpenLinkedWindow(false); }

TGeomEWin* TGeom2Win::OpenLinkedWindow(bool macro) {
  // The slot is checked before any window is made, so a full table leaves no window behind.
  const int slot = shell::FindFreeSlot();
  if (slot < 0) {
    Msg(shell::kNoMoreRoom);
    return nullptr;
  }
  const std::string caption = LinkedWindowTitle(macro);
  auto* window = macro ? new TGeomEWin(parent(), caption, hyperbolic, halfPlane) : new TGeomEWin(parent(), caption, 0, 0);
  window->notebook = notebook;
  StartLinkedWindow(*window, slot, macro);
  return window;
}

}  // namespace plane
