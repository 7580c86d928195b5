#pragma once
// How the points a step makes first show: their labels and their dots. It belongs to the kind of
// step, so a command, a macro, an attached block and a file all make the same figure; a replay
// keeps what the user has given the points since.

#include <cstdint>
#include <optional>

#include "engine/step_engine.h"

namespace solid {

struct PointLook {
  std::optional<std::uint8_t> shown;  // the label shown, or left as the slot had it
  std::uint16_t marker = 0;           // the marker style of the dot
};

// The many points of a library solid or a faceted sphere: no labels, no markers.
inline constexpr PointLook kBarePoints{std::uint8_t{0}, 0};
// A point placed by its coordinates: its dot in the marker colour.
inline constexpr PointLook kTypedPoint{std::nullopt, 1};
// A point found on the figure (a foot, a point by latitude and longitude): labelled, marked.
inline constexpr PointLook kMarkedPoint{std::uint8_t{1}, 1};

// Gives the points from first to the last point the look.
void GivePointsLook(engine::FigureTables& tables, int first, const PointLook& look);

// Runs a step's executor; when the step is being made (not replayed) and is kept, the points it
// made take the look. The executor's result.
template <class Run>
int MakeWithLook(engine::StepEngine& engine, const PointLook& look, Run&& run) {
  const int first = engine.tables.last_point + 1;
  const int result = run();
  if (engine.building != 0 && result <= 0) GivePointsLook(engine.tables, first, look);
  return result;
}

}  // namespace solid
