#pragma once
// What the construction dialogs in space read from their typed texts: the text upper-cased as the
// steps keep it, and the points a typed list names.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/figure_tables.h"

namespace solidview {

// The text with its letters upper-cased.
std::string UpperCase(std::string text);

// The points a typed list names (labels in use), with the ends of its "/" groups (kGroupEnd), at
// most room entries: one more than a caller uses shows that a list names too many.
std::vector<std::uint16_t> ListedEntries(const engine::FigureTables& t, std::string text, int room);

// The same with the group ends left out.
std::vector<std::uint16_t> ListedPoints(const engine::FigureTables& t, std::string text, int room);

}  // namespace solidview
