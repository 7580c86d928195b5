#pragma once
// The texts a construction dialog offers when it opens, taken from the figure: the first drawn
// line (its first and last listed points), and beside it a second line, a point off the line or
// the line's second point.

#include <string>

#include "engine/figure_tables.h"

namespace engine {

// Modes of SuggestLineInput.
enum class LineSuggestion {
  kLine = 0,          // the first line alone
  kLineAndPoint = 1,  // and the first existing point not listed on it (false when there is none)
  kTwoLines = 2,      // and a second line (false without one)
  kLineAndItsPoint = 3,  // and the line's second listed point
};

// Empties both texts, then fills them as the mode says; false when the figure has no line whose
// first two listed points exist, or lacks what the mode adds.
bool SuggestLineInput(const FigureTables& t, std::string& text1, LineSuggestion mode, std::string& text2);

// Like SuggestLineInput's kLineAndPoint, but over every line: the first line with an existing
// point not listed on it, and that point. False, with both texts empty, when there is none.
bool SuggestAnyLineAndPointOff(const FigureTables& t, std::string& line, std::string& point);

// The names of the two end points (first and last listed) of a line whose ends exist and differ:
// the newest such line, or with `newest` false the first; empty when the figure has none.
std::string SuggestSegment(const FigureTables& t, bool newest);

}  // namespace engine
