#pragma once
// A spherical window for a test: created and shown, writing no settings, and on leaving its scope
// closed without asking to save and deleted.

#include <cstddef>
#include <memory>
#include <string_view>

#include "kernel/vector3.h"
#include "platform/application.h"
#include "sphere/geom_sm_win.h"

namespace ball_window {

struct Closing {
  template <class Window>
  void operator()(Window* w) const {
    w->fileMsg.modified = 0;
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};

template <class Window>
using Ptr = std::unique_ptr<Window, Closing>;
using Ball = Ptr<sphere::TGeomSMWin>;

inline Ball NewBall(std::string_view title = "ball") {
  Ball w(new sphere::TGeomSMWin(nullptr, title));
  w->qelWin.writeSettings = 0;
  w->Create();
  w->Show();
  return w;
}

// The position of point i.
inline const kernel::Point3& At(const sphere::TGeomSWin& w, int i) {
  return w.tables().xyz[static_cast<std::size_t>(i)];
}

}  // namespace ball_window
