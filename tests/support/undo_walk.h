#pragma once
// The walk of Undo and Redo: a sequence of commands that add steps (every dialog answered as
// proposed), runs of Undo and Redo (Redo right after a new command, Undo past the first step) and
// drags of a point between them runs in one window; then a fresh window of the kind runs only the
// commands that stand at the end, in the order they were made, and the drags, in the order they
// were made, and the two must hold the same figure: the same steps, the same points bit for bit,
// and, shown with the same view, the same bytes in a save.
//
// A command is undone and redone whole (every step it added); a run of Undo that finds no command
// left goes on into the start figure until Undo is refused and redoes those steps at once, so the
// commands stand where they stood. Each command draws its random numbers from a seed of its own,
// in both windows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kernel/byte_io.h"

namespace view {
class TQELWin;
}

namespace undo_walk {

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
  // Command: its id, or 0 and the path of its menu item ("Transf > Invert").
  int command = 0;
  std::string path;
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
  int undos = 0;     // Undo of a command, or into the start figure
  int redos = 0;
  int drags = 0;
};

struct Outcome {
  // What differs from the fresh window, or what went wrong on the way; empty when the walk holds.
  std::string fault;
  // A drag in the fresh window could not take the point it took in the walk (another point lies
  // on it there): the two are not compared.
  bool comparable = true;
  Counts counts;
  // The actions as they ran, one a line, for the report of a fault.
  std::string log;
};

// Runs the sequence; `seed` also gives the commands' random numbers.
Outcome Walk(const WindowKind& kind, std::uint32_t seed, const std::vector<Action>& actions);

}  // namespace undo_walk
