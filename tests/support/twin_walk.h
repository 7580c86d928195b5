#pragma once
// The twin walk: one figure reached by two paths must be one figure. A seeded sequence of
// commands (their dialogs answered as proposed) and drags runs in a plane or hyperbolic window;
// at one point of it the figure takes a second path into a twin window:
// - saved with File > Save As and opened with File > Open in a fresh window;
// - the last commands undone and redone (the twin ran the same commands beside it);
// - moved as a whole by another motion: Edit > Center vertex of a fixed point in one window, a
//   drag of that point to the centre in the other (the disk);
// - the model switched to the other one and back (disk and half-plane).
// Then the rest of the sequence runs in both windows, the twin typed what the walked window's
// dialogs held and dragged the same points along the same pixels. After every action the two
// figures must hold the same points (which exist, their names, their places within rounding), the
// same lines and circles; at the end both are saved: a file that went round, and Undo and Redo,
// save to the same bytes; the files of every path open to the same figure.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plane {
class TGeomEWin;
}

namespace twin_walk {

// The window a walk runs in.
enum class Model { kPlane, kDisk, kHalfPlane };
// The second path the figure takes.
enum class Fork { kSaveAndOpen, kUndoAndRedo, kCentreAndDrag, kModelThereAndBack };

const char* ModelName(Model model);
const char* ForkName(Fork fork);
// Whether the window of the model has the path.
bool HasFork(Model model, Fork fork);

// The commands a random walk draws from: those that make images and copies with the plain
// constructions, or those and the other commands users reach often (points on objects and random
// points, centres, lines, perpendiculars, tangents, circles of a triangle, Soddy circles of three
// circles and of two with their tangent, polygons, fills of polygons, circles and curves, markings,
// the plane's conics and equations, Delete, Last repeat, Randomize, the switches of what a copy
// takes, a macro applied and a figure imported from a window opened for it; in the hyperbolic
// windows also the meetings of hypercycles and horocycles with lines, circles and each other).
enum class Repertoire { kImagesAndPlain, kEveryday };

// A text typed into the nth edit (or combo box) of a dialog, in the order of its template.
constexpr int EditAt(int n) { return -100 - n; }

struct Action {
  enum class Kind { kCommand, kDrag, kMeeting };
  Kind kind = Kind::kCommand;
  // Command: its id in the window's menu, and the texts typed into its first dialog by control id
  // or EditAt (the rest as proposed).
  int command = 0;
  std::vector<std::pair<int, std::string>> typed;
  // How its dialog names points: as proposed (or typed), or drawn by `pick` from the figure as the
  // command runs: two points (their labels swapped), or a point and a label no point holds (the
  // point relabelled).
  enum class Names { kProposed, kTwoPoints, kPointAndFreeLabel };
  Names names = Names::kProposed;
  // Texts drawn from the figure in the walked window as the command runs, by control id or EditAt:
  // each P a point's name (no point twice), L a line by the first and last points it lists, C a
  // circle by its centre and a point it lists; any other character stands as it is.
  std::vector<std::pair<int, std::string>> named;
  // Rows of its first dialog's list boxes (and combo boxes that take no typing), by control id and
  // the row's text, with " #2" for the second row of that text and so on (a list of several choices
  // takes each row named), chosen before the texts are typed.
  std::vector<std::pair<int, std::string>> rows;
  // List boxes of its first dialog whose rows the walked window draws from the command's seed, by
  // control id and how many (one for a list of one choice).
  std::vector<std::pair<int, int>> drawnRows;
  // List boxes of one choice of its first dialog that take a row counted from the end (0 the last),
  // by control id.
  std::vector<std::pair<int, int>> lastRows;
  // Check boxes and radio buttons of its first dialog, set after the texts (a radio button of a
  // group named checked before the others of it).
  std::vector<std::pair<int, bool>> checks;
  // Drag: the point among those the mouse can take (the one named, when a name is given), moved
  // by (dx, dy) pixels; `back`: the same point as the drag before.
  std::uint32_t pick = 0;
  std::string point;
  bool back = false;
  int dx = 0;
  int dy = 0;
  // Meeting: the step of kind `command` (171 to 177) on two objects where the right button finds
  // them crossing, made by the window's step maker the mouse calls: the objects of the kind's
  // classes by index, or, with none given, drawn by `pick` from those the figure has.
  int first = -1;
  int second = -1;
};

struct Walk {
  Model model = Model::kDisk;
  Fork fork = Fork::kSaveAndOpen;
  // Also the seed of each command's random numbers.
  std::uint32_t seed = 1;
  // The windows start with the small figure (six points, a triangle, a segment, a circle), or bare.
  bool startFigure = true;
  std::vector<Action> actions;
  // The fork comes after this many actions.
  std::size_t forkAt = 0;
  // Undo and Redo: of this many commands (those there are, when fewer).
  int undone = 1;
  // Center vertex: the fixed point among those the mouse can take.
  std::uint32_t vertexPick = 0;
};

// A walk of `length` actions drawn from the seed, over the commands of the repertoire the model's
// window has, with drags that may go there and back.
Walk RandomWalk(Model model, Fork fork, std::uint32_t seed, int length,
                Repertoire repertoire = Repertoire::kImagesAndPlain);

// How the test makes and takes down windows.
struct Windows {
  // A window of the model, shown; with its small start figure, or bare (for File > Open).
  std::function<plane::TGeomEWin*(Model model, bool startFigure)> open;
  std::function<void(plane::TGeomEWin*)> close;
  // Where the files go.
  std::filesystem::path folder;
};

struct Outcome {
  // Where the two windows first differ, or what went wrong on the way; empty when the walk holds.
  std::string fault;
  // The actions as they ran, one a line.
  std::string log;
  // The fork was taken as the walk asked (Center vertex needs a fixed point the mouse can take).
  bool forked = false;
  int commands = 0;  // commands that added steps
  int drags = 0;     // drags that moved points
  int images = 0;    // of those commands, the ones that make images or copies
  // Actions that changed nothing: commands that added no step (with what they said, or "greyed"),
  // drags with no point to take or that moved none, meetings with nothing to meet.
  std::vector<std::string> idle;
  std::string walk;  // Describe() of the walk
  // The actions as they ran, fixed: each command with the texts and rows its first dialog held,
  // each drag of the point it took by name; a walk of them runs the same commands and drags (to
  // shrink a walk that finds a fault).
  std::vector<Action> ran;
  std::size_t ranAtFork = 0;
};

Outcome Run(const Walk& walk, const Windows& windows);

// The walk with fewer actions that still finds a fault, each action left out in turn while the
// fault stays; `runs` bounds the walks tried. With `fault` given, only a fault whose text holds it
// counts, so that a walk that finds several keeps to the one asked for.
Walk Shrink(Walk walk, const Windows& windows, int runs, std::string_view fault = {});
// A walk as the C++ of a fixed walk, to paste into a test.
std::string WalkCode(const Walk& walk);

// "disk seed 7, save and open after action 5".
std::string Describe(const Walk& walk);

// One line for a sweep: the walk, what it did, how long it took and the fault it found.
std::string Summary(const Outcome& outcome, double seconds);

}  // namespace twin_walk
