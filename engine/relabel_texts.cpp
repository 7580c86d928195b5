#include "engine/relabel_texts.h"

#include <utility>
#include <vector>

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
// it stands, so that no replacement is read again; the places of the result where it put one go
// to written when given. False, the text unchanged, when the result would be too long.
bool ReplaceWholeLabels(std::string& text, std::span<const LabelRename> renames,
                        std::vector<std::size_t>* written = nullptr) {
  std::string result;
  result.reserve(text.size());
  std::vector<std::size_t> places;
  for (std::size_t pos = 0; pos < text.size();) {
    bool replaced = false;
    for (const auto& [from, to] : renames) {
      if (!WholeLabelAt(text, pos, from)) continue;
      places.push_back(result.size());
      result += to;
      pos += from.size();
      replaced = true;
      break;
    }
    if (!replaced) result += text[pos++];
  }
  if (result.size() > kTextItemMaxLength) return false;
  text = std::move(result);
  if (written != nullptr) *written = std::move(places);
  return true;
}

// The places of the whole labels a rename puts in (its new labels), left to right, each passed
// over whole as the rename passes over what it replaces; with the rename that put each.
std::vector<std::pair<std::size_t, const LabelRename*>> NewLabelPlaces(std::string_view text,
                                                                       std::span<const LabelRename> renames) {
  std::vector<std::pair<std::size_t, const LabelRename*>> places;
  for (std::size_t pos = 0; pos < text.size();) {
    const LabelRename* found = nullptr;
    for (const LabelRename& rename : renames) {
      if (WholeLabelAt(text, pos, rename.second)) {
        found = &rename;
        break;
      }
    }
    if (found == nullptr) {
      ++pos;
      continue;
    }
    places.emplace_back(pos, found);
    pos += found->second.size();
  }
  return places;
}

}  // namespace

bool RenameLabelsMarking(std::string& text, std::span<const LabelRename> renames, std::optional<std::uint16_t>& mask) {
  std::vector<std::size_t> written;
  if (!ReplaceWholeLabels(text, renames, &written)) return false;
  mask = 0;
  std::size_t next = 0;
  const auto places = NewLabelPlaces(text, renames);
  for (std::size_t n = 0; n < places.size() && next < written.size(); ++n) {
    if (places[n].first != written[next]) continue;
    if (n >= kMarkedLabels) break;
    *mask |= static_cast<std::uint16_t>(1U << n);
    ++next;
  }
  if (next < written.size()) mask.reset();
  return true;
}

namespace {

// Gives back the replaced label at the n-th whole new label of the text for each n that `undone`
// takes. False, the text unchanged, when the result would be too long.
template <typename Undone>
bool PutBackLabels(std::string& text, const std::vector<std::pair<std::size_t, const LabelRename*>>& places,
                   Undone undone) {
  std::string result;
  std::size_t from = 0;
  for (std::size_t n = 0; n < places.size(); ++n) {
    if (!undone(n)) continue;
    const auto& [pos, rename] = places[n];
    result.append(text, from, pos - from);
    result += rename->first;
    from = pos + rename->second.size();
  }
  result.append(text, from);
  if (result.size() > kTextItemMaxLength) return false;
  text = std::move(result);
  return true;
}

}  // namespace

bool UndoMarkedRenames(std::string& text, std::span<const LabelRename> renames, std::uint16_t mask) {
  const auto places = NewLabelPlaces(text, renames);
  if (places.size() < kMarkedLabels && (mask >> places.size()) != 0) return false;
  return PutBackLabels(text, places, [mask](std::size_t n) { return n < kMarkedLabels && (mask & (1U << n)) != 0; });
}

bool UndoEveryRename(std::string& text, std::span<const LabelRename> renames) {
  return PutBackLabels(text, NewLabelPlaces(text, renames), [](std::size_t) { return true; });
}

}  // namespace engine
