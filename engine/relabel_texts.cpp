#include "engine/relabel_texts.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Inside a bracketed keyword such as [SEG]: a "]" comes before any "[".
bool InsideBrackets(std::string_view text, std::size_t pos) {
  const std::size_t close = text.find(']', pos);
  if (close == std::string_view::npos) return false;
  const std::size_t open = text.find('[', pos);
  return open == std::string_view::npos || open > close;
}

// A prime or a subscript behind the label makes it part of another label (A' or A_1 for A).
bool ContinuesLabel(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return false;
  const char c = text[pos];
  return c == '\'' || c == '"' || c == '_' || (c >= '0' && c <= '9');
}

bool IsSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

// Whether the label stands whole at pos: not inside a bracketed keyword, not the start of a longer
// label, and not a capital of a word (a small letter next to it, as the E of "Euler").
bool WholeLabelAt(std::string_view text, std::size_t pos, std::string_view label) {
  if (label.empty() || text.compare(pos, label.size(), label) != 0) return false;
  const std::size_t behind = pos + label.size();
  if (InsideBrackets(text, pos) || ContinuesLabel(text, behind)) return false;
  if (pos > 0 && IsSmallLetter(text[pos - 1])) return false;
  return behind >= text.size() || !IsSmallLetter(text[behind]);
}

// Puts to[k] in place of each whole label from[k], in one pass from left to right over the text as
// it stands, so that no replacement is read again. False, the text unchanged, when the result would
// be too long.
template <std::size_t N>
bool ReplaceWholeLabels(std::string& text, const std::array<std::pair<std::string_view, std::string_view>, N>& renames) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    bool replaced = false;
    for (const auto& [from, to] : renames) {
      if (!WholeLabelAt(text, pos, from)) continue;
      result += to;
      pos += from.size();
      replaced = true;
      break;
    }
    if (!replaced) result += text[pos++];
  }
  if (result.size() > kTextItemMaxLength) return false;
  text = std::move(result);
  return true;
}

}  // namespace

bool RelabelText(std::string& text, std::string_view old_label, std::string_view new_label) {
  return ReplaceWholeLabels<1>(text, {{{old_label, new_label}}});
}

int RelabelTextItems(std::span<std::string> texts, std::string_view old_label, std::string_view new_label) {
  int too_long = 0;
  for (std::string& text : texts) {
    if (!RelabelText(text, old_label, new_label)) ++too_long;
  }
  return too_long;
}

int SwapLabelsInTextItems(std::span<std::string> texts, std::string_view first, std::string_view second) {
  int too_long = 0;
  for (std::string& text : texts) {
    if (!ReplaceWholeLabels<2>(text, {{{first, second}, {second, first}}})) ++too_long;
  }
  return too_long;
}

}  // namespace engine
