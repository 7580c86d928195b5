#include "engine/relabel_steps.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/relabel_texts.h"
#include "kernel/label_parsing.h"
#include "kernel/labels.h"

namespace engine {

namespace {

constexpr int kRelabelKind = 120;
constexpr int kSwapKind = 123;
// Where a step keeps the texts it renamed: three words a text.
constexpr std::size_t kFirstKeptWord = 3;
constexpr std::size_t kKeptWords = 3 * kKeptRenamedTexts;
// Operand 39 is a transformation's; no relabel or swap uses it, and it stays free.
static_assert(kFirstKeptWord + kKeptWords < kernel::kConstructionOperands);

// The one label of a typed text; -1 when there is none.
int ParseOneLabel(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  kernel::NormalizeLabelList(text);
  std::array<std::uint16_t, 3> out{};
  if (kernel::ParseLabelList(text, out) < 1) return -1;
  return out[0] < kernel::kLabelCount ? out[0] : -1;
}

std::string Name(int label) {
  std::string name;
  kernel::FormatLabel(label, name);
  return name;
}

void BeginRelabel(StepEngine& engine, int point, int new_label) {
  const int old_label = engine.tables.names[point].label;
  engine.history.BeginStep(kRelabelKind, static_cast<std::int16_t>(old_label), static_cast<std::int16_t>(point),
                           static_cast<std::int16_t>(new_label));
}

}  // namespace

int BeginRelabelPointTo(StepEngine& engine, int point, std::string typed) {
  if (!engine.tables.PointExists(point)) return kMsgCouldNotFind;
  const int label = ParseOneLabel(std::move(typed));
  if (label < 0) return kMsgCannotUnderstand;
  if (label == engine.tables.names[point].label) return -2;
  if (engine.tables.label_map[label] >= 0) return kMsgLabelInUse;
  BeginRelabel(engine, point, label);
  return 0;
}

int BeginRelabelOrSwap(StepEngine& engine, std::string t1, std::string t2) {
  int i = engine.tables.FindPointByName(t1);
  int j = engine.tables.FindPointByName(t2);
  if (i < 0 && j < 0) return kMsgCouldNotFind;
  if (i == j) return kMsgNothingToDo;
  if (i < 0) {
    std::swap(t1, t2);
    i = j;
    j = -1;
  }
  if (j >= 0) {
    engine.history.BeginStep(kSwapKind, static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
    return 0;
  }
  const int label = ParseOneLabel(t2);
  if (label < 0) return kMsgCannotUnderstand;
  BeginRelabel(engine, i, label);
  return 0;
}

std::vector<LabelRename> StepLabelRenames::Pairs() const {
  if (swap) return {{first, second}, {second, first}};
  return {{first, second}};
}

std::optional<StepLabelRenames> LabelRenamesOfStep(const ConstructionRecord& step, const FigureTables& tables) {
  if (step.kind == kRelabelKind) {
    const int old_label = step.operands[0];
    const int point = step.operands[1];
    const int new_label = step.operands[2];
    if (old_label >= kPointCapacity || new_label >= kPointCapacity || point >= kPointCapacity ||
        tables.names[point].label != new_label) {
      return std::nullopt;
    }
    return StepLabelRenames{Name(old_label), Name(new_label), false};
  }
  if (step.kind == kSwapKind) {
    // The two points carry each other's labels once it has run: exchanging them is the same
    // either way.
    const int i = step.operands[0];
    const int j = step.operands[1];
    if (i >= kPointCapacity || j >= kPointCapacity || i == j) return std::nullopt;
    return StepLabelRenames{Name(tables.names[i].label), Name(tables.names[j].label), true};
  }
  return std::nullopt;
}

std::uint16_t RenamedTextCheck(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFFU));
}

namespace {

// Where a step keeps, in its parameters, what it renamed in all.
constexpr std::size_t kInAllParameter = 0;       // 1: the step keeps it
constexpr std::size_t kCountParameter = 1;       // how many texts it renamed
constexpr std::size_t kListSizesParameter = 2;   // how many texts each list held (three)
constexpr std::size_t kInAllCheckParameter = 5;  // RenamedInAllCheck of the renamed texts
static_assert(kListSizesParameter + kFigureTextLists == kInAllCheckParameter);
static_assert(kInAllCheckParameter < kernel::kConstructionParameters);

// What a step renamed in all.
struct RenamedInAll {
  std::size_t count = 0;
  std::array<std::size_t, kFigureTextLists> sizes{};
  std::uint32_t check = 0;
};

// A whole number a parameter holds, up to `most`; none for any other value (a file's bytes).
std::optional<std::uint32_t> WholeParameter(Real value, std::uint32_t most) {
  if (!(value >= 0 && value <= most) || value != static_cast<Real>(static_cast<std::uint32_t>(value))) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// A text's list among the figure's texts and its place in that list.
std::pair<std::size_t, std::size_t> ListPlace(std::size_t place, const std::array<std::size_t, kFigureTextLists>& sizes) {
  std::size_t list = 0;
  while (list + 1 < sizes.size() && place >= sizes[list]) place -= sizes[list++];
  return {list, place};
}

// A check of where the renamed texts stand (each by its list and its place there, which texts
// added to the lists after the step leave alone) and how they read.
std::uint32_t RenamedInAllCheck(std::span<const TextRename> renamed, const std::array<std::size_t, kFigureTextLists>& sizes) {
  std::uint32_t hash = 2166136261U;
  const auto add = [&hash](std::uint64_t byte) {
    hash ^= static_cast<std::uint32_t>(byte & 0xFFU);
    hash *= 16777619U;
  };
  for (const TextRename& text : renamed) {
    const auto [list, at] = ListPlace(text.place, sizes);
    add(list);
    for (int shift = 0; shift < 32; shift += 8) add(at >> shift);
    for (const char c : text.after) add(static_cast<unsigned char>(c));
    add(0);
  }
  return hash;
}

std::optional<RenamedInAll> RenamedInAllOf(const ConstructionRecord& step) {
  if (!KeepsRenamedTexts(step) || step.parameters[kInAllParameter] != 1) return std::nullopt;
  RenamedInAll all;
  const std::optional<std::uint32_t> count = WholeParameter(step.parameters[kCountParameter], kernel::kNoOperand);
  const std::optional<std::uint32_t> check = WholeParameter(step.parameters[kInAllCheckParameter], 0xFFFFFFFFU);
  if (!count || !check) return std::nullopt;
  all.count = *count;
  all.check = *check;
  for (std::size_t k = 0; k < kFigureTextLists; ++k) {
    const std::optional<std::uint32_t> size =
        WholeParameter(step.parameters[kListSizesParameter + k], kernel::kNoOperand);
    if (!size) return std::nullopt;
    all.sizes[k] = *size;
  }
  return all;
}

// Whether renaming the labels of `before` gives `after`: the text the step made of it.
bool RenamesInto(const std::string& before, const std::string& after, std::span<const LabelRename> pairs) {
  std::string renamed = before;
  std::optional<std::uint16_t> mask;
  return RenameLabelsMarking(renamed, pairs, mask) && renamed == after;
}

// How a text the step kept one by one read before it, when it still reads as the step left it.
std::optional<std::string> BeforeKeptText(const RenamedText& kept, const std::string& now,
                                          std::span<const LabelRename> pairs) {
  if (RenamedTextCheck(now) != kept.check) return std::nullopt;
  std::string before = now;
  if (!UndoMarkedRenames(before, pairs, kept.mask)) return std::nullopt;
  return before;
}

// Every text the step renamed, found again among the texts as they read now: those it kept one by
// one by their masks, the others by putting back each of its new labels. None when what is found
// is not what the step renamed (a text was edited, removed or moved since).
std::optional<std::vector<TextRename>> FindAllRenamed(const RenamedInAll& all, std::span<const RenamedText> kept,
                                                      std::span<const LabelRename> pairs, const FigureTextLists& lists) {
  std::vector<TextRename> found;
  std::size_t first = 0;
  for (std::size_t list = 0; list < kFigureTextLists; ++list) {
    const std::size_t there = std::min(all.sizes[list], lists.sizes[list]);
    for (std::size_t at = 0; at < there && first + at < lists.texts.size(); ++at) {
      const std::size_t place = first + at;
      const std::string& now = lists.texts[place];
      std::optional<std::string> before;
      for (const RenamedText& text : kept) {
        // Its place when the step ran: the lists may have grown since.
        if (ListPlace(text.place, all.sizes) == std::pair{list, at}) before = BeforeKeptText(text, now, pairs);
      }
      if (!before) {
        before = now;
        if (!UndoEveryRename(*before, pairs)) continue;
      }
      if (*before == now || !RenamesInto(*before, now, pairs)) continue;
      found.push_back({place, std::move(*before), now, std::nullopt});
      if (found.size() > all.count) return std::nullopt;
    }
    first += lists.sizes[list];
  }
  if (found.size() != all.count || RenamedInAllCheck(found, lists.sizes) != all.check) return std::nullopt;
  return found;
}

}  // namespace

std::vector<TextRename> RenameStepLabels(const StepLabelRenames& renames, std::span<const std::string> texts,
                                         int& tooLong) {
  const std::vector<LabelRename> pairs = renames.Pairs();
  std::vector<TextRename> renamed;
  tooLong = 0;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    std::string after = texts[k];
    std::optional<std::uint16_t> mask;
    if (!RenameLabelsMarking(after, pairs, mask)) {
      ++tooLong;
      continue;
    }
    if (after != texts[k]) renamed.push_back({k, texts[k], std::move(after), mask});
  }
  return renamed;
}

void KeepRenamedTexts(ConstructionRecord& step, const StepLabelRenames& renames, std::span<const TextRename> renamed,
                      const FigureTextLists& lists) {
  const std::vector<LabelRename> pairs = renames.Pairs();
  // The texts whose labels cannot all be put back go first: only kept one by one are they found
  // again.
  std::vector<const TextRename*> ordered;
  std::size_t irregular = 0;
  for (const bool putBack : {false, true}) {
    for (const TextRename& text : renamed) {
      std::string back = text.after;
      if ((UndoEveryRename(back, pairs) && back == text.before) != putBack) continue;
      ordered.push_back(&text);
      if (!putBack) ++irregular;
    }
  }
  std::vector<RenamedText> kept;
  std::size_t irregularKept = 0;
  for (std::size_t k = 0; k < ordered.size() && kept.size() < kKeptRenamedTexts; ++k) {
    const TextRename& text = *ordered[k];
    if (!text.mask || text.place >= kernel::kNoOperand) continue;
    kept.push_back({static_cast<std::uint16_t>(text.place), RenamedTextCheck(text.after), *text.mask});
    if (k < irregular) ++irregularKept;
  }
  for (std::size_t k = kFirstKeptWord; k < kFirstKeptWord + kKeptWords; ++k) step.operands[k] = kernel::kNoOperand;
  std::size_t word = kFirstKeptWord;
  for (const RenamedText& text : kept) {
    step.operands[word++] = text.place;
    step.operands[word++] = text.check;
    step.operands[word++] = text.mask;
  }
  SetMark(step, StepMark::KeepsRenamedTexts);
  step.parameters.fill(0);
  const bool fits = renamed.size() < kernel::kNoOperand &&
                    std::all_of(lists.sizes.begin(), lists.sizes.end(), [](std::size_t n) { return n < kernel::kNoOperand; });
  if (irregularKept < irregular || !fits) return;
  step.parameters[kInAllParameter] = 1;
  step.parameters[kCountParameter] = static_cast<Real>(renamed.size());
  for (std::size_t k = 0; k < kFigureTextLists; ++k) {
    step.parameters[kListSizesParameter + k] = static_cast<Real>(lists.sizes[k]);
  }
  step.parameters[kInAllCheckParameter] = static_cast<Real>(RenamedInAllCheck(renamed, lists.sizes));
}

std::vector<RenamedText> KeptRenamedTexts(const ConstructionRecord& step) {
  std::vector<RenamedText> texts;
  if (!KeepsRenamedTexts(step)) return texts;
  for (std::size_t k = kFirstKeptWord; k + 2 < kFirstKeptWord + kKeptWords; k += 3) {
    if (step.operands[k] == kernel::kNoOperand) break;
    texts.push_back({step.operands[k], step.operands[k + 1], step.operands[k + 2]});
  }
  return texts;
}

std::vector<TextRename> TextsRenamedByReadStep(const ConstructionRecord& step, const StepLabelRenames& renames,
                                               const FigureTextLists& lists) {
  const std::vector<LabelRename> pairs = renames.Pairs();
  const std::vector<RenamedText> kept = KeptRenamedTexts(step);
  if (const std::optional<RenamedInAll> all = RenamedInAllOf(step)) {
    if (std::optional<std::vector<TextRename>> found = FindAllRenamed(*all, kept, pairs, lists)) return std::move(*found);
  }
  std::vector<TextRename> texts;
  for (const RenamedText& text : kept) {
    if (text.place >= lists.texts.size()) continue;
    const std::string& now = lists.texts[text.place];
    if (std::optional<std::string> before = BeforeKeptText(text, now, pairs)) {
      texts.push_back({text.place, std::move(*before), now, std::nullopt});
    }
  }
  return texts;
}

}  // namespace engine
