#pragma once
// Renaming a point in the texts placed on a figure, so that the measurements they show follow
// the point.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Longest text a text item holds.
inline constexpr std::size_t kTextItemMaxLength = 60;

// Replaces each whole occurrence of the label old_label in text by new_label, in one pass from left
// to right: not one inside a bracketed keyword (a "]" follows before any "["), one that is only the
// start of a longer label (a prime or a subscript follows), nor a capital inside a word (a small
// letter before or behind it, as the E of "Euler"). False, the text unchanged, when the result
// would be longer than kTextItemMaxLength.
bool RelabelText(std::string& text, std::string_view old_label, std::string_view new_label);

// RelabelText on every text; returns the number of texts left unchanged because the new label
// would make them too long, so the caller can report them.
int RelabelTextItems(std::span<std::string> texts, std::string_view old_label, std::string_view new_label);

// Exchanges the whole labels first and second in every text (as RelabelText finds them), in one
// pass, so that nothing a user typed is taken for either; the number of texts left as they were
// because they would have become too long.
int SwapLabelsInTextItems(std::span<std::string> texts, std::string_view first, std::string_view second);

}  // namespace engine
