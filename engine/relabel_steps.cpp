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

void KeepRenamedTexts(ConstructionRecord& step, std::span<const RenamedText> texts) {
  for (std::size_t k = kFirstKeptWord; k < kFirstKeptWord + kKeptWords; ++k) step.operands[k] = kernel::kNoOperand;
  std::size_t k = kFirstKeptWord;
  for (const RenamedText& text : texts.first(std::min(texts.size(), kKeptRenamedTexts))) {
    step.operands[k++] = text.place;
    step.operands[k++] = text.check;
    step.operands[k++] = text.mask;
  }
  step.flag = kKeepsRenamedTexts;
}

std::vector<RenamedText> KeptRenamedTexts(const ConstructionRecord& step) {
  std::vector<RenamedText> texts;
  if (step.flag != kKeepsRenamedTexts) return texts;
  for (std::size_t k = kFirstKeptWord; k + 2 < kFirstKeptWord + kKeptWords; k += 3) {
    if (step.operands[k] == kernel::kNoOperand) break;
    texts.push_back({step.operands[k], step.operands[k + 1], step.operands[k + 2]});
  }
  return texts;
}

}  // namespace engine
