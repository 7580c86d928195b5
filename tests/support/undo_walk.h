#pragma once
// The walk of Undo and Redo: a sequence of commands that add steps (every dialog answered as
// proposed, but the question whether to save the changes first answered No), runs of Undo and Redo (Redo right after a new command, Undo past the first step) and
// drags of a point between them runs in one window; then a fresh window of the kind runs only the
// commands that stand at the end, in the order they were made, and the drags, in the order they
// were made, and the two must hold the same figure: the same steps, the same points bit for bit,
// and, shown with the same view, the same bytes in a save.
//
// A command is undone and redone whole (every step it added); a run of Undo that finds no command
// left goes on into the start figure until Undo is refused and redoes those steps at once, so the
// commands stand where they stood. Each command draws its random numbers from a seed of its own,
// in both windows.
//
// The commands that change the figure without adding steps (labels, fills, highlights, a motion
// of the whole figure, Remove extra steps) are edits: Undo passes them by, and the fresh window
// runs them where they ran among the other commands and the drags. A command that takes the last
// command's steps away (Macro Undo, the element editor's undo) takes that command back: onto the
// redo list when the history keeps it there, else for good. One that takes other steps away or
// changes steps that stand (Remove extra steps, Condense) leaves the commands before it to the
// history: Undo no longer takes them one by one. An edit that moves points (Center vertex) goes
// where it went, as a drag does: Undo and Redo keep the undone steps' places moving with the
// figure. A Redo after another edit that ran while its command was undone makes the command again
// after that edit in the fresh window; where that may not be the same figure (an edit or a drag
// came between the command and its Undo, or points moved since), the sequence is not compared.
// Fill edits are the exception: Redo gives the step back with the fills it made then, so the fresh
// window makes the command where it was made and the fill edits after it, each making or deleting
// its fill at the place in the list where it did in the walk. Fill edits may also come between the
// command and its Undo: Redo puts its fills back among those that stayed, as the fresh window has
// them while no fill edit made meanwhile acted at or past their place.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/byte_io.h"

namespace view {
class TQELWin;
}

namespace undo_walk {

// An edit: a command of the window, or of its macro window; one that shows a modeless dialog (the
// fill regions, the element editors) chooses an entry of its list, sets its radio buttons, types
// point names and presses a button there.
struct Edit {
  int command = 0;
  // How the log and the counts name it beside its menu path (the button it presses).
  std::string name;
  bool companion = false;
  // The button pressed in the dialog the command shows; 0: the command is answered as proposed.
  int button = 0;
  // The list an entry is chosen in (none when 0): by the action's pick, or none.
  int list = 0;
  // The radio button checked, and the one unchecked beside it.
  int radio = 0;
  int otherRadio = 0;
  // The edit that takes the names of three points of the figure (by the action's pick).
  int points = 0;
};

// One kind of window with steps, for Walk.
struct WindowKind {
  std::string name;
  // Makes the window with its small figure, shown.
  std::function<view::TQELWin*()> open;
  // Takes down a window the walk is done with, and any window opened beside it.
  std::function<void(view::TQELWin*)> close;
  // The points of the window as its file holds them; empty: figure_roundtrip::PointBytes.
  std::function<kernel::Bytes(view::TQELWin&)> savedPoints;
  // The commands a random sequence draws from.
  std::vector<int> commands;
  // The edits it draws from besides (Edit, Other, the macro window), a quarter of its commands.
  std::vector<Edit> edits;
  // The macro window beside a window of the kind, its macro defined; the walk opens one for the
  // walked and one for the fresh window, and `close` takes it down with its target.
  std::function<view::TQELWin*(view::TQELWin&)> companion;
  // Whether points are dragged: with the mouse in the plane, hyperbolic and spherical windows, by
  // the coordinate sliders in space.
  bool drags = false;
  // Where the saves go, and the extension of the kind's figure files (with the dot).
  std::filesystem::path folder;
  std::string extension;
};

struct Action {
  enum class Kind { Command, Undo, Redo, Drag };
  Kind kind = Kind::Command;
  // Command: its id, or 0 and the path of its menu item ("Transf > Invert"); an edit, with what
  // it does in its dialog.
  int command = 0;
  std::string path;
  Edit edit;
  // The texts typed into the command's dialogs, one list for each dialog in the order they show
  // (the rest of each is answered as proposed); an edit's point names, and its list entry (-1:
  // none) when `entry` is set.
  std::vector<std::vector<std::pair<int, std::string>>> typed;
  std::string points;
  std::optional<int> entry;
  // Undo and Redo: how many commands.
  int count = 1;
  // Drag: picks the point among those the mouse can take (the one named, when a name is given),
  // and moves it by (dx, dy) pixels; in space the sliders move it, dx giving the slider's position
  // and dy its axis.
  std::string point;
  std::uint32_t pick = 0;
  int dx = 0;
  int dy = 0;
};

// A sequence of `length` actions drawn from the seed.
std::vector<Action> RandomSequence(const WindowKind& kind, std::uint32_t seed, int length);

struct Counts {
  int commands = 0;  // commands that added steps
  int edits = 0;     // commands that added none (run in the fresh window where they ran)
  int motions = 0;   // edits that moved points
  int takenBack = 0; // commands that took the last command's steps away
  int renumbered = 0;  // commands that took other steps away or changed steps that stand
  int undos = 0;     // Undo of a command, or into the start figure
  int redos = 0;
  int drags = 0;
  int compared = 0;  // sequences whose figure was compared with the fresh window's
  // The commands that ran, by the first two words of their menu paths ("Edit > Labels").
  std::map<std::string, int> byMenu;
  void Add(const Counts& c);
};

struct Outcome {
  // What differs from the fresh window, or what went wrong on the way; empty when the walk holds.
  std::string fault;
  // A drag in the fresh window could not take the point it took in the walk (another point lies
  // on it there), or a Redo came after an edit the fresh window cannot put in its place: the two
  // are not compared.
  bool comparable = true;
  Counts counts;
  // The actions as they ran, one a line, for the report of a fault.
  std::string log;
};

// Runs the sequence; `seed` also gives the commands' random numbers.
Outcome Walk(const WindowKind& kind, std::uint32_t seed, const std::vector<Action>& actions);

}  // namespace undo_walk
