#pragma once
// When a figure window offers a command.
//
// A command is offered only while the figure holds what it acts on: enough points, lines,
// circles, conics, faces or curved elements, a history, a text item, a step to repeat, the axes
// shown. The conditions are data: one table per window kind (the plane, disk and half-plane; space;
// the ball), one row per command, read in one place by the window's enabler. A hyperbolic window
// may ask more of the figure than the Euclidean plane does, so each row gives both.

#include <optional>
#include <span>

namespace engine {

// What the figure holds, as the menus see it.
struct FigureHoldings {
  int points = 0;          // last point index + 1
  int lines = 0;           // last line index + 1
  int circles = 0;         // last circle index + 1
  int curves = 0;          // entries of the four conic lists
  int faces = 0;           // last face index + 1 (space)
  int curvedElements = 0;  // last curved-element index + 1 (space)
  bool history = false;
  bool textItems = false;   // a measurement, a text or an evaluated text
  bool lastRepeat = false;  // the last step is a transformation that can be repeated
  bool randomize = false;   // the figure holds random elements
  bool halfPlane = false;   // a hyperbolic figure shown in the upper half-plane
  bool lineLeft = false;    // a line not deleted
  bool axesShown = false;
  bool unit = false;  // a unit (a solid with its number) exists
};

// A condition that is no count.
enum class FigureFact : unsigned char {
  kNone,
  kHistory,
  kTextItems,
  kLastRepeat,
  kRandomize,
  kSomethingToFill,
  kNotHalfPlane,  // shown in the plane or the disk
  kLineLeft,
  kAxesShown,
  kUnit,
  kNever,  // a command the geometry has no use for
};

// At least so many of each, and the fact.
struct FigureNeeds {
  int points = 0;
  int lines = 0;
  int circles = 0;
  int curves = 0;
  int faces = 0;
  int curvedElements = 0;
  FigureFact fact = FigureFact::kNone;
};

struct CommandEnabler {
  int command = 0;
  FigureNeeds euclidean;
  FigureNeeds hyperbolic;
};

// A row whose condition is the same in every geometry.
constexpr CommandEnabler Alike(int command, FigureNeeds needs) { return {command, needs, needs}; }

inline constexpr FigureNeeds kOnePoint{.points = 1};
inline constexpr FigureNeeds kTwoPoints{.points = 2};
inline constexpr FigureNeeds kThreePoints{.points = 3};
inline constexpr FigureNeeds kFourPoints{.points = 4};
inline constexpr FigureNeeds kOneLine{.lines = 1};
inline constexpr FigureNeeds kOneCircle{.circles = 1};
inline constexpr FigureNeeds kTwoCircles{.circles = 2};
inline constexpr FigureNeeds kAHistory{.fact = FigureFact::kHistory};
inline constexpr FigureNeeds kATextItem{.fact = FigureFact::kTextItems};
inline constexpr FigureNeeds kNever{.fact = FigureFact::kNever};

// The row of a command in a table, or null when the table has none.
const CommandEnabler* FindCommandEnabler(std::span<const CommandEnabler> table, int command);
// Whether the figure meets the needs.
bool FigureMeets(const FigureNeeds& needs, const FigureHoldings& holdings);
// Whether the table offers the command to a figure of the geometry; none when it has no row for it.
std::optional<bool> TableOffers(std::span<const CommandEnabler> table, int command, const FigureHoldings& holdings,
                                bool hyperbolic);

}  // namespace engine
