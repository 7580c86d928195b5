/*
 * Reads the operands of the counted solids and helps them build. The Begin helpers run Begin
 * first, then put 17 or 6 in its place when the counts do not fit. The operand readers turn stored
 * words into colours, centres and texts. The Add helpers and DescriptionItems lay down the points,
 * faces and description of a build.
 */
#include "solid/counted_solid_operands.h"

#include <algorithm>
#include <cmath>

#include "kernel/text_utils.h"

namespace solid {

namespace {

constexpr int kTextLayoutOperand = 8;
constexpr int kMostColour = 60;
constexpr std::int16_t kNamesItem = 25;
constexpr std::int16_t kWordItem = 5;
constexpr std::int16_t kNumberItem = 23;

}  // namespace

int SignedOperand(const kernel::ConstructionRecord& record, int k) {
  return static_cast<std::int16_t>(record.operands[static_cast<std::size_t>(k)]);
}

int BeginWithSideCount(SolidStep& step, int n) {
  // Begin runs whatever n is, so the step's placeholders are laid out before the count is judged;
  // Fail is called only after a Begin that returned 0, and any code of Begin's own gives way to
  // 17.
  const int code = step.Begin();
  if (n >= kFewestSides && n <= kMostSides) return code;
  return code == 0 ? step.Fail(engine::kMsgOutOfBounds) : engine::kMsgOutOfBounds;
}

int BeginWithStoredCounts(SolidStep& step, const MadeCounts& made, int stored) {
  const int code = step.Begin();
  // before is the last index in use ahead of the step: with first_point 100 and 5 points made, the
  // last new point is 104, which must not pass kLastPointLimit.
  const int before = step.first_point() - 1;
  const bool fits = made.points >= 0 && made.faces >= 0 && before + made.points <= engine::kLastPointLimit &&
                    step.solid().last_face + made.faces <= engine::kFaceCapacity - 1;
  // Bounds are tested before the stored count, so counts that are both out of bounds and unequal
  // report 17.
  if (!made.inBounds || !fits) {
    return code == 0 ? step.Fail(engine::kMsgOutOfBounds) : engine::kMsgOutOfBounds;
  }
  if (code == 0 && stored == made.points) return 0;
  return code == 0 ? step.Fail(engine::kMsgInconsistentData) : engine::kMsgInconsistentData;
}

std::uint16_t FaceColourOperand(const kernel::ConstructionRecord& record, int k) {
  const int colour = SignedOperand(record, k);
  // A negative colour gives 1 and 75 gives 60; 0 stays 0.
  return static_cast<std::uint16_t>(colour < 0 ? 1 : std::min(colour, kMostColour));
}

int CentreOperand(const engine::FigureTables& tables, const kernel::ConstructionRecord& record, int k) {
  const std::uint16_t centre = record.operands[static_cast<std::size_t>(k)];
  // The word is read unsigned, so the none value is compared before the index is looked up.
  if (centre == kernel::kNoOperand) return -1;
  return tables.PointExists(centre) ? centre : kMissingCentre;
}

int EvaluateLength(engine::StepEngine& engine, const std::string& text, Real& value) {
  // An infinite or NaN result counts as not understood, the same as an evaluation error.
  if (engine.Evaluate(text, value) != 0 || !std::isfinite(value)) return engine::kMsgCannotUnderstand;
  return 0;
}

bool CommaTextLayout(const kernel::ConstructionRecord& record) {
  return SignedOperand(record, kTextLayoutOperand) >= 0;
}

std::array<std::string, 2> EdgeAndHeightTexts(const kernel::ConstructionRecord& record) {
  if (!CommaTextLayout(record)) return {record.text[0], record.text[1]};
  const std::vector<std::string> fields = kernel::SplitCommaList(kernel::JoinConstructionText(record), 2);
  return {fields[0], fields[1]};
}

bool AddPointRun(SolidStep& step, std::span<const Point3> points, std::uint16_t tag) {
  for (const Point3& p : points) {
    // The points added before a failing one stay in the table.
    if (step.AddPoint(p, tag) < 0) return false;
  }
  return true;
}

void AddRangeFace(SolidStep& step, int first, int count, std::uint16_t colour) {
  std::array<std::uint16_t, kMostSides> list{};
  // first 10 and count 4 give vertices 10, 11, 12, 13; a count above 24 keeps only the first 24.
  const int n = std::clamp(count, 0, kMostSides);
  for (int i = 0; i < n; ++i) list[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(first + i);
  step.AddFace(std::span(list).first(static_cast<std::size_t>(n)), colour);
}

void AddListFace(SolidStep& step, std::initializer_list<int> vertices, std::uint16_t colour) {
  std::array<std::uint16_t, kMostSides> list{};
  std::size_t n = 0;
  for (const int v : vertices) {
    if (n == list.size()) break;
    list[n++] = static_cast<std::uint16_t>(v);
  }
  step.AddFace(std::span(list).first(n), colour);
}

DescriptionItems& DescriptionItems::Names(int count, int shown) {
  items_.insert(items_.end(),
                {kNamesItem, static_cast<std::int16_t>(count), static_cast<std::int16_t>(shown)});
  return *this;
}

DescriptionItems& DescriptionItems::Word(int id) {
  return Item(kWordItem, static_cast<std::int16_t>(id));
}

DescriptionItems& DescriptionItems::Chars(std::string_view text) {
  // Each byte goes through unsigned char, so bytes above 127 stay positive item codes.
  for (const char c : text) items_.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(c)));
  return *this;
}

DescriptionItems& DescriptionItems::Number(int n) {
  return Item(kNumberItem, static_cast<std::int16_t>(n));
}

DescriptionItems& DescriptionItems::Item(std::int16_t code) {
  items_.push_back(code);
  return *this;
}

DescriptionItems& DescriptionItems::Item(std::int16_t code, std::int16_t argument) {
  items_.insert(items_.end(), {code, argument});
  return *this;
}

std::span<const std::int16_t> DescriptionItems::Ended() {
  // Each call appends another end marker; the span views items_ and is valid only while the object
  // lives and nothing more is added.
  items_.push_back(engine::kTemplateEnd);
  return items_;
}

}  // namespace solid
