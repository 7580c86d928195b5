/*
 * The 3-D geometry window. Its setup runs the base setup before loading the startup file. The
 * macro and source commands share one helper, which makes a linked TGeomRWin in a free
 * window-table slot with settings, last-file opening and notebook set before StartLinkedWindow.
 */
#include "solidview/geom3_win.h"

#include <new>
#include <string>

#include "shell/child_windows.h"
#include "shell/message_numbers.h"

namespace solidview {

TGeom3Win::TGeom3Win(platform::FrameWindow* parent, std::string_view title) : TGeomRWin(parent, title) {}

void TGeom3Win::SetupWindow() {
  TGeomRWin::SetupWindow();
  LoadStartupFile();
}

plane::TMacWin* TGeom3Win::OpenMacroWindow() { return OpenLinkedWindow(true); }

plane::TMacWin* TGeom3Win::OpenSourceWindow() { return OpenLinkedWindow(false); }

TGeomRWin* TGeom3Win::OpenLinkedWindow(bool macro) {
  const int slot = shell::FindFreeSlot();
  TGeomRWin* window = nullptr;
  if (slot >= 0) {
    try {
      window = new TGeomRWin(parent(), LinkedWindowTitle(macro));
    } catch (const std::bad_alloc&) {
      window = nullptr;
    }
  }
  // Reached both when no slot is free and when the allocation throws; either way the user sees
  // kNoMoreRoom and gets null.
  if (window == nullptr) {
    Msg(shell::kNoMoreRoom);
    return nullptr;
  }
  window->readSettings = 0;
  window->qelWin.writeSettings = 0;
  window->fileMsg.openLast = 0;
  window->notebook = 1;
  StartLinkedWindow(*window, slot, macro);
  return window;
}

}  // namespace solidview
