#pragma once
// The round trip of every command of a window's menu: each command is run on a small figure with
// every dialog answered as proposed (Enter on the texts it offers, the modeless construction
// dialogs too), and each one that added or changed a step (in a window whose figure has no steps:
// that changed the file it saves) has the figure saved, opened in a fresh
// window of the kind, compared with what was saved (the same steps, byte for byte, and the same
// points, bit for bit) and saved again to the same bytes; then every step is undone and redone
// and the figure saved again to the same bytes.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kernel/byte_io.h"

namespace platform {
class Dialog;
}
namespace view {
class TQELWin;
}

namespace figure_roundtrip {

// One kind of window with figure files, for Walk.
struct WindowKind {
  std::string name;
  // Makes the window with its small figure, shown.
  std::function<view::TQELWin*()> open;
  // Opens the file in a fresh window, as the launcher opens a file by its extension; null when no
  // window took it.
  std::function<view::TQELWin*(const std::string& path)> openFile;
  // The points of the window as its file holds them (the hyperbolic half-plane saves the disk);
  // empty: PointBytes.
  std::function<kernel::Bytes(view::TQELWin&)> savedPoints;
  // Takes down a window the walk is done with, and any window a command opened beside it.
  std::function<void(view::TQELWin*)> close;
  // The extension of its figure files, with the dot.
  std::string extension;
  // Where the files go.
  std::filesystem::path folder;
  // Commands not to run (those that leave the window in another state the walk cannot take back).
  std::vector<int> skip;
  // Runs only the commands at positions first, first + step, ... of the menu (a share of a walk
  // split over several test cases).
  int first = 0;
  int step = 1;
};

// What one command did.
struct Outcome {
  int command = 0;
  std::string path;  // its item in the menu
  // The figure's steps changed, so the figure went round.
  bool changedSteps = false;
  // In a window without steps: the file it saves changed, so the figure went round.
  bool changedFile = false;
  // No command of the walk changed the figure: the figure as the kind opens it went round instead
  // (command 0).
  bool asOpened = false;
  bool wentRound() const { return changedSteps || changedFile || asOpened; }
  // What did not come back as saved; empty when the round trip holds (or was not made).
  std::string fault;
};

// Runs the walk; one outcome for each command run, and one for the figure as opened when no
// command changed the figure, so that a walk always checks a figure of its kind (one that opens
// empty holds nothing to save: it must offer no Save).
std::vector<Outcome> Walk(const WindowKind& kind);

// The steps of the window's figure as their file records, and its points (existence and
// coordinates, bit for bit) as bytes; empty for a window without steps.
kernel::Bytes StepBytes(view::TQELWin& window);
kernel::Bytes PointBytes(view::TQELWin& window);

// Runs the command as the walk does: every dialog answered as proposed, and a construction dialog
// it shows built from what it proposes; `beforeEnter` sees each dialog, modal or not, before
// Enter is pressed in it. True when the window is still there.
bool RunAsProposed(view::TQELWin& window, int command, const std::function<void(platform::Dialog&)>& beforeEnter = {});
// Saves the window's figure under the path through File > Save As; false with the fault when not.
bool SaveAs(view::TQELWin& window, const std::string& path, std::string& fault);
// The window painted into a picture, as the screen paints it after each command (the labels'
// rectangles go into the figure's name records).
void PaintOnce(view::TQELWin& window);
// The command ids of every item of the menu, popups of any depth included, in menu order.
std::vector<int> MenuCommands(view::TQELWin& window);

}  // namespace figure_roundtrip
