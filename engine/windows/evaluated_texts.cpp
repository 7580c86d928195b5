// Evaluated texts: a caption and up to three expressions whose values are shown, each with its
// own number of decimals, optionally with the expressions themselves as names.
#include <string>

#include "engine/windows/geom_win.h"
#include "kernel/number_text.h"

namespace engine {

namespace {

// Codes from 5000 up name entries of the evaluated-text table, so code 5003 is entry 3; lower
// codes have no entry.
constexpr std::uint16_t kEvalCodeBase = 5000;
constexpr int kMsgNoRoom = 4;
// Returned by the check when the first expression is both empty and switched off, whatever the
// other expressions hold.
constexpr int kEmptyFirstExpression = -12;
// Index of the caption in both strings and switches.
constexpr std::size_t kCaption = 3;
// Index of the switch that puts the expressions themselves in front of their values.
constexpr std::size_t kNamesShown = 4;
// Parts of a text between these separators alternate between plain text and expressions.
constexpr char kPartSeparator = '~';

}  // namespace

// Copies the entry named by code and returns 1; returns 0 and leaves entry untouched for a code
// below 5000 or past the end of the table.
int TGeomWin::GetEvalTextEntry(view::EvalTextEntry& entry, int code) {
  if (code < kEvalCodeBase) return 0;
  const auto e = static_cast<std::size_t>(code - kEvalCodeBase);
  if (e >= textItems.evalTable.size()) return 0;
  entry = textItems.evalTable[e];
  return 1;
}

// With check set, nothing is stored: each switched-on, non-empty expression is compiled on a copy,
// and the first positive compile result is returned. Without check, the entry is stored under
// code, and a new entry is allocated first when code is outside the evaluated range.
int TGeomWin::FormatEvalText(view::EvalTextEntry& entry, std::uint16_t& code, bool check) {
  if (check) {
    for (std::size_t i = 0; i < view::kEvalExpressions; ++i) {
      if (!entry.switches[i] || entry.strings[i].empty()) continue;
      std::string text = entry.strings[i];
      ExprValue value;
      if (const int result = CompileExpression(text, value); result > 0) return result;
    }
    if (entry.strings[0].empty() && !entry.switches[0]) return kEmptyFirstExpression;
    return 0;
  }
  // A new text (its code below 0 as a signed number, or a plain code) takes the next free entry.
  if (code < kEvalCodeBase || code >= view::kEvalCodeLimit) {
    const int next = textItems.lastEvalEntry + 1;
    // The table grows only when the next entry lies past its end and the grown table still keeps
    // every code below kEvalCodeLimit; otherwise the check below refuses the text.
    if (next >= static_cast<int>(textItems.evalTable.size()) && kEvalCodeBase + next + view::kEvalTableGrowth < view::kEvalCodeLimit)
      GrowEvalTable();
    if (next >= static_cast<int>(textItems.evalTable.size())) return kMsgNoRoom;
    // The last entry is advanced only once room is certain, so a refused text uses up no entry.
    ++textItems.lastEvalEntry;
    code = static_cast<std::uint16_t>(kEvalCodeBase + textItems.lastEvalEntry);
  }
  const auto e = static_cast<std::size_t>(code - kEvalCodeBase);
  if (e >= textItems.evalTable.size()) return kMsgNoRoom;
  view::EvalTextEntry& stored = textItems.evalTable[e];
  stored.strings = entry.strings;
  view::CopyEvalTextEntry(stored, entry);
  return 0;
}

// Parts split at '~' alternate, starting with an expression when expressionFirst is set. For
// example, "a~x+1~b" with expressionFirst false gives "a", then the value of x+1, then "b". An
// expression that does not compile becomes "?".
std::string TGeomWin::ExpandEvalText(const std::string& text, bool expressionFirst, int decimals) {
  std::string out;
  bool expression = expressionFirst;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(kPartSeparator, start);
    // The last part has no separator after it and runs to the end of the text, so an empty text
    // still gives one empty part.
    const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (expression) {
      std::string copy = part;
      ExprValue value;
      if (CompileExpression(copy, value) > 0) {
        out += "?";
      } else {
        out += kernel::FormatLD(value.x, decimals + 2, decimals);
      }
    } else {
      out += part;
    }
    if (end == std::string::npos) break;
    start = end + 1;
    expression = !expression;
  }
  return out;
}

// An item without an evaluated entry shows its own text. Otherwise the caption comes first, with
// plain text leading and the window's decimals, followed by the values. For example, two
// expressions a and b with names shown give "(a,b) = (…,…)".
std::string TGeomWin::EvaluatedItemText(const view::TextItem& item) {
  view::EvalTextEntry entry;
  if (GetEvalTextEntry(entry, item.evalCode) == 0) return item.text;
  std::string result;
  if (entry.switches[kCaption]) result = ExpandEvalText(entry.strings[kCaption], false, numberFormat.decimals) + " ";
  const int count = entry.expressionCount;
  // With no expressions, only the caption, or nothing, is shown.
  if (count < 1) return result;
  std::string names;
  std::string values;
  // Counting down keeps the comma out after the last expression.
  int remaining = count;
  for (std::size_t i = 0; i < view::kEvalExpressions; ++i) {
    if (!entry.switches[i]) continue;
    values += ExpandEvalText(entry.strings[i], true, entry.places[i]);
    --remaining;
    if (entry.switches[kNamesShown]) {
      names += entry.strings[i];
      if (remaining > 0) names += ",";
    }
    if (remaining > 0) values += ",";
  }
  // Only the names are changed, and only the low byte is used; the values keep their minus signs.
  if (entry.hyphenChar > 0) {
    const char c = static_cast<char>(entry.hyphenChar & 0xFF);
    for (char& ch : names)
      if (ch == '-') ch = c;
  }
  if (entry.switches[kNamesShown]) result += count > 1 ? "(" + names + ") = " : names + " = ";
  result += count > 1 ? "(" + values + ")" : values;
  return result;
}

}  // namespace engine
