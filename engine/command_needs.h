#pragma once
// When a figure window offers a command.
//
// A command is offered only while the figure holds what it acts on: enough points, lines,
// circles, conics, faces or curved elements, a history, a text item, a step to repeat, the axes
// shown, a line the dialog can propose. The conditions are data: one table per window kind (the
// plane, disk and half-plane; space; the ball; the measurement graph), one row per command, read
// in one place by the window's enabler before the few rules that wait on the window itself (Undo
// and Redo, the clipboard, check marks, the windows open). A hyperbolic window may ask more of the
// figure than the Euclidean plane does, so each row gives both; a row with no needs offers its
// command whatever the figure holds.

#include <array>
#include <cstddef>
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
  bool unit = false;          // a unit (a solid with its number) exists
  bool pointExists = false;   // a point not deleted
  int drawnConics = 0;        // conics through points or about foci (not typed equations)
  bool circleListed = false;  // a circle in the lists of curved elements (space)
  // What a dialog can propose from the lines (engine/line_suggestions.h): a line; two lines; a
  // line and a point off it; a line and a point of it.
  bool lineProposed = false;
  bool twoLinesProposed = false;
  bool lineAndPointProposed = false;
  bool lineAndItsPointProposed = false;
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
  kPointExists,
  kSomethingToBounceOff,  // a line, a circle or a drawn conic
  kLineOrTwoPoints,
  kRoomForACircle,  // the circle table is not full
  kCircleListed,
  kLineProposed,
  kTwoLinesProposed,
  kLineAndPointProposed,
  kLineAndItsPointProposed,
  kNever,  // a command the geometry has no use for
};

// The facts a reading of what the figure holds works out besides the counts: those of one row
// (its fact), or every one. Some take a scan of the figure, and a command's state asks only its own.
struct FactsAsked {
  bool every = true;
  FigureFact only = FigureFact::kNone;
  constexpr bool Has(FigureFact fact) const { return every || only == fact; }
};
inline constexpr FactsAsked kEveryFact{};
constexpr FactsAsked OnlyFact(FigureFact fact) { return {false, fact}; }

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
// A command offered whatever the figure holds.
constexpr CommandEnabler Always(int command) { return {command, {}, {}}; }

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
inline constexpr FigureNeeds kAlways{};

// A kind's table made of the rows of its parts (the rows every window of a family has, and its
// own), in order.
template <std::size_t N, std::size_t M>
constexpr std::array<CommandEnabler, N + M> JoinEnablers(const std::array<CommandEnabler, N>& first,
                                                         const std::array<CommandEnabler, M>& second) {
  std::array<CommandEnabler, N + M> rows{};
  for (std::size_t i = 0; i < N; ++i) rows[i] = first[i];
  for (std::size_t i = 0; i < M; ++i) rows[N + i] = second[i];
  return rows;
}

// The row of a command in a table, or null when the table has none.
const CommandEnabler* FindCommandEnabler(std::span<const CommandEnabler> table, int command);
// Whether the figure meets the needs.
bool FigureMeets(const FigureNeeds& needs, const FigureHoldings& holdings);

}  // namespace engine
