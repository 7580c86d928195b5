#pragma once
// Renaming a point in the texts placed on a figure, so that the measurements they show follow
// the point.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Longest text a text item holds.
inline constexpr std::size_t kTextItemMaxLength = 60;

// A label and the label that takes its place.
using LabelRename = std::pair<std::string_view, std::string_view>;

// The whole labels of a text a rename may have written are counted left to right (as the rename
// reads a text, each passed over whole); a mask tells which of the first kMarkedLabels it wrote.
inline constexpr std::size_t kMarkedLabels = 16;

// Renames each whole label `first` of a rename in the text into its `second`, in one pass from left
// to right, so that no replacement is read again and nothing a user typed is taken for a label: not
// one inside a bracketed keyword (a "]" follows before any "["), one that is only the start of a
// longer label (a prime or a subscript follows), nor a capital inside a word (a small letter before
// or behind it, as the E of "Euler"). Gives in mask the new labels it wrote among the text's, or
// none when they cannot be told so (past the first kMarkedLabels). False, the text unchanged, when
// the result would be longer than kTextItemMaxLength.
bool RenameLabelsMarking(std::string& text, std::span<const LabelRename> renames, std::optional<std::uint16_t>& mask);

// Gives back, in a text as the renames left it, the labels they replaced, at the new labels the
// mask names. False, the text unchanged, when the text has fewer such labels than the mask names
// (it is not the text the renames left) or the result would be too long.
bool UndoMarkedRenames(std::string& text, std::span<const LabelRename> renames, std::uint16_t mask);

// Gives back the replaced label at every whole new label of the text. False, the text unchanged,
// when the result would be too long.
bool UndoEveryRename(std::string& text, std::span<const LabelRename> renames);

}  // namespace engine
