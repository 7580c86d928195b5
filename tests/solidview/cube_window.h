#pragma once
// The set-up of a 3-D window test; a 3-D window for a test, closed without asking to save and
// deleted when it leaves its scope; and the unit cube a plane window hands over: A to D (points 0
// to 3) at the bottom, A' to D' (4 to 7) above them, faces 0 to 5.

#include <memory>
#include <string>

#include "plane/solid_window_opener.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "support/isolated_folders.h"

namespace cube_window {

// A window test with folders of its own and no child window left over from another test.
class WindowTest : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
  void TearDown() override {
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }
};

struct Closing {
  void operator()(solidview::TGeom3Win* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};
using Ptr = std::unique_ptr<solidview::TGeom3Win, Closing>;

// The unit square as a plane window hands it over, to be raised to the unit cube.
inline plane::SolidHandOver UnitCube() {
  plane::SolidHandOver cube;
  cube.prism = true;
  cube.base = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  cube.labels = {0, 1, 2, 3};
  cube.altitude = 1;
  return cube;
}

inline Ptr OpenUnitCube(const std::string& title, int slot = shell::FindFreeSlot()) {
  Ptr w(static_cast<solidview::TGeom3Win*>(solidview::OpenSolidWindow(nullptr, title, slot, UnitCube())));
  if (w) w->qelWin.writeSettings = 0;
  return w;
}

}  // namespace cube_window
