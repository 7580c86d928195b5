// A settings file given to a new window: byte 0 picks the kind (modulo their count: the launcher's
// twelve kinds, then the measurement graph window), the rest is that kind's settings file. The
// window is made as the launcher makes it and takes the file in its set-up: the placement, the
// background colour, colours and fonts, and each kind's own settings (the plane windows' display,
// the solids', the ball's, the tilings'). Every kind reads the file, also those the launcher opens
// with their defaults. Shown and painted, the window stands on the screen with a finite view, also
// when zoomed out and in by the zoom factor it took;
// closed after taking the file, it writes a settings file that a new window of its kind takes and,
// closed again, writes to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "kernel/file_bytes.h"
#include "platform/scripted_responder.h"
#include "view/qel_wing.h"

namespace {

void RequireFiniteView(const view::ViewMapping& m) {
  kvfuzz::Require(std::isfinite(m.centre.x) && std::isfinite(m.centre.y) && std::isfinite(m.halfWidth) &&
                      std::isfinite(m.halfHeight) && m.halfWidth > 0 && m.halfHeight > 0,
                  "a new window has no finite view");
}

void CheckShownWindow(view::TQELWin& w) {
  kvfuzz::DeliverPendingEvents();
  w.DeliverSize(w.ClientWidth(), w.ClientHeight());
  const platform::WindowRect screen = platform::FrameWindow::ScreenRect();
  kvfuzz::Require(view::PlacementFits(w.fileMsg.placement, screen.width, screen.height),
                  "a new window is placed off the screen");
  w.UpdateClientArea();
  w.UpdateNow();
  auto* wing = dynamic_cast<view::TQELWing*>(&w);
  if (wing == nullptr) return;
  RequireFiniteView(wing->mapping);
  // The first views a user asks for: in and out by the zoom factor the settings gave, and back.
  for (const bool out : {false, true, true, false}) {
    wing->Zoom(out);
    w.UpdateNow();
    RequireFiniteView(wing->mapping);
  }
}

struct Closed {
  bool settingsRead = false;
  kernel::Bytes written;
};

// Makes, checks and closes a new window of the kind: whether it took its settings file, and what it
// wrote there when it closed.
Closed OpenAndClose(int kind) {
  platform::ScriptedResponder script;  // a damaged file is reported
  Closed closed;
  {
    std::unique_ptr<view::TQELWin> owned;
    view::TQELWin& w = kvfuzz::ShowNewWindow(kind, owned);
    closed.settingsRead = w.qelWin.settingsRead != 0;
    CheckShownWindow(w);
    w.Destroy();
  }
  kvfuzz::DeliverPendingEvents();
  closed.written = kvfuzz::ReadWholeFile(kvfuzz::NewWindowSettingsPath(kind));
  return closed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int kind = data[0] % kvfuzz::kNewWindowKinds;
  kvfuzz::Require(kernel::WriteFileAtomically(kvfuzz::NewWindowSettingsPath(kind), kvfuzz::ToBytes(data + 1, size - 1)),
                  "the settings file cannot be written");
  const Closed first = OpenAndClose(kind);
  // A refused file leaves the window its defaults, whose settings the seeds give the next window.
  if (!first.settingsRead) return 0;
  const Closed again = OpenAndClose(kind);
  kvfuzz::Require(again.settingsRead, "a new window refuses the settings a window of its kind wrote");
  kvfuzz::Require(again.written == first.written, "a new window given the settings a window wrote writes other bytes");
  return 0;
}
