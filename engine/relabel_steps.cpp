#include "engine/relabel_steps.h"

#include <array>
#include <cctype>

#include "engine/relabel_texts.h"
#include "kernel/label_parsing.h"
#include "kernel/labels.h"

namespace engine {

namespace {

constexpr int kRelabelKind = 120;
constexpr int kSwapKind = 123;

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

bool RenameLabelsOfStep(const ConstructionRecord& step, const FigureTables& tables, std::span<std::string> texts,
                        bool backward, int& too_long) {
  too_long = 0;
  if (step.kind == kRelabelKind) {
    const int old_label = step.operands[0];
    const int point = step.operands[1];
    const int new_label = step.operands[2];
    if (old_label >= kPointCapacity || new_label >= kPointCapacity || point >= kPointCapacity ||
        tables.names[point].label != new_label) {
      return false;
    }
    const std::string before = Name(old_label);
    const std::string after = Name(new_label);
    too_long = backward ? RelabelTextItems(texts, after, before) : RelabelTextItems(texts, before, after);
    return true;
  }
  if (step.kind == kSwapKind) {
    // The two points carry each other's labels once it has run: exchanging them is the same
    // either way.
    const int i = step.operands[0];
    const int j = step.operands[1];
    if (i >= kPointCapacity || j >= kPointCapacity || i == j) return false;
    too_long = SwapLabelsInTextItems(texts, Name(tables.names[i].label), Name(tables.names[j].label));
    return true;
  }
  return false;
}

}  // namespace engine
