/*
 * Repairs construction steps after they are loaded, in one in-place pass over the list. A step of
 * kAddDeleteFaceKind with a nonzero flag has its vertex operands opened, so a closing repeat is
 * removed. Other steps of that kind, and face-colour steps, have their vertex-name text reparsed
 * and rewritten. A reflection step whose third text is empty takes its second text there.
 */
#include "solid/loaded_step_repair.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "kernel/label_parsing.h"
#include "kernel/labels.h"
#include "solid/face_list_texts.h"

namespace solid {

namespace {

constexpr std::uint16_t kAddDeleteFaceKind = 380;
constexpr std::uint16_t kFaceColourKind = 381;
constexpr std::uint16_t kReflectionKind = 447;
constexpr std::size_t kVertexCountOperand = 39;
// Room of the vertex list of a face step (operands 0 to 37).
constexpr int kFaceStepVertices = 38;
constexpr std::size_t kLabelListCapacity = 100;

// Every closing vertex goes at once, so a list read again is not shortened again.
void OpenClosedVertexList(kernel::ConstructionRecord& step) {
  // Only counts from 3 to 38 are treated; any other count is left as it was read.
  const int count = step.operands[kVertexCountOperand];
  if (count < 3 || count > kFaceStepVertices) return;
  const int open = OpenVertexListLength(std::span(step.operands).first(static_cast<std::size_t>(count)));
  // Operands from the open length up to the old count are cleared to kNoOperand, and the count
  // shrinks to match.
  for (int k = open; k < count; ++k) step.operands[static_cast<std::size_t>(k)] = kernel::kNoOperand;
  step.operands[kVertexCountOperand] = static_cast<std::uint16_t>(open);
}

void NormaliseFaceText(kernel::ConstructionRecord& step) {
  std::string text;
  // Spaces are dropped and letters are upper-cased, and a closing '/' is added before the text is
  // parsed.
  for (const char c : step.text[0])
    if (c != ' ') text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  text.push_back('/');
  std::array<std::uint16_t, kLabelListCapacity + 2> parsed{};
  const int end = kernel::ParseLabelList(text, parsed);
  std::vector<std::uint16_t> labels;
  // Parsed entries 0 to end, inclusive, are kept, skipping group-end markers.
  for (int i = 0; i <= end; ++i)
    if (parsed[static_cast<std::size_t>(i)] != kernel::kLabelGroupEnd) labels.push_back(parsed[static_cast<std::size_t>(i)]);
  labels.resize(static_cast<std::size_t>(OpenVertexListLength(labels)));
  // A list of zero or one label leaves the text untouched.
  if (labels.size() <= 1) return;
  const std::string formatted = kernel::FormatLabelList(labels);
  // A formatted list longer than the text field is not stored, so the old text stays.
  if (formatted.size() <= kernel::kConstructionTextFieldChars) step.text[0] = formatted;
}

}  // namespace

void RepairLoadedSteps(std::deque<kernel::ConstructionRecord>& steps) {
  for (kernel::ConstructionRecord& step : steps) {
    if (step.kind == kAddDeleteFaceKind && step.flag != 0) {
      OpenClosedVertexList(step);
    } else if (step.kind == kFaceColourKind || step.kind == kAddDeleteFaceKind) {
      NormaliseFaceText(step);
    } else if (step.kind == kReflectionKind && step.text[2].empty()) {
      step.text[2] = step.text[1];
    }
  }
}

}  // namespace solid
