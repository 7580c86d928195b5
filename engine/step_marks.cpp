/*
 * Declares, in one constant table, the marks a construction step can carry and how each is stored:
 * as a value in a chosen operand, as bits OR-ed into the flag byte, or as the whole flag byte.
 * Each entry also names the step kinds, windows and moment (when made, on a first run, or by a
 * command) it applies to. Tables built at compile time answer the look-ups: the first entry for
 * each mark and kind below 1024, the operand or flag test exported as kMarkTests, and a bitmask of
 * the entries listing each kind. Larger kinds fall back to scanning kMarks. The first matching
 * entry wins everywhere, so the order of kMarks decides which entry a mark uses for a kind.
 */
#include "engine/step_marks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace engine {

namespace {

using enum MarkPlace;
using enum MarkWriter;

// The transformations that make image lines and circles and may find their images on points.
constexpr std::array<std::uint16_t, kMarkKinds> kTransformKinds{145, 146, 147, 148, 150, 155};

// Entries sharing an operand slot, such as kImageRuleOperand or kImageSlotsOperand, tell their
// marks apart by value; in each of those two pairs one entry is written when a step is made and
// the other on a first run. kFlagValue entries replace the whole flag byte, so for one kind only
// one such value holds at a time. Entry order decides the first match, and the static_asserts
// below cap the table at 64 entries.
constexpr StepMarkEntry kMarks[] = {
    {StepMark::ImagesOfChosenPoints, kTransformKinds, kPlaneWindows, kOperandValue,
     static_cast<std::uint8_t>(kImageRuleOperand), kImagesOfChosenPoints, kWhenMade,
     "copies a circle through the images of its chosen listed points only"},
    {StepMark::KeepsImageSlots, kTransformKinds, kPlaneWindows | kBallWindow, kOperandValue,
     static_cast<std::uint8_t>(kImageSlotsOperand), kKeepsImageSlots, kWhenMade,
     "keeps a slot for every image, empty while it falls on a point"},
    {StepMark::CirclesOfFirstListedPoints, kTransformKinds, kPlaneWindows, kOperandValue,
     static_cast<std::uint8_t>(kImageRuleOperand), kCirclesOfFirstListedPoints, kFirstRun,
     "copies a circle about a chosen centre only when its first listed point is chosen, as its file tells"},
    {StepMark::LearnedMergedImages, kTransformKinds, kPlaneWindows | kBallWindow, kOperandValue,
     static_cast<std::uint8_t>(kImageSlotsOperand), kLearnedMergedImages, kFirstRun,
     "keeps which of its images fell on points, as its file told"},
    {StepMark::LearnedCopySimilarity, {90}, kPlaneWindows, kOperandValue,
     static_cast<std::uint8_t>(kLearnedSimilarityOperand), kLearnedCopySimilarity, kFirstRun,
     "keeps the similarity it was made by, as its first run after reading found it"},
    {StepMark::CopiesInStoredModel, {90, 148, 155, 157}, kPlaneWindows, kFlagBits, 0, kCopiesInStoredModel, kWhenMade,
     "copies in the disk's coordinates whichever model is shown"},
    {StepMark::CopiesInStoredModel, {95}, kPlaneWindows, kFlagBits, 0, kCopiesInStoredModel, kCommand,
     "a circle an attachment copied in the disk's coordinates"},
    {StepMark::DrawsImageOfAttachedCircle, {95}, kHyperbolicWindow, kFlagBits, 0, kDrawsImageOfAttachedCircle, kCommand,
     "the image of the attached circle, about a centre of its own"},
    {StepMark::CopiesAttachedObject, {95, 111, 116, 117}, kPlaneWindows, kFlagBits, 0, kCopiesAttachedObject, kCommand,
     "lists the points of the attached figure its source listed"},
    {StepMark::ScalesCurves, {390, 444}, kSpaceWindow, kFlagBits, 0, kScalesCurves, kWhenMade,
     "scales the curves and curved surfaces it copies"},
    {StepMark::ArcTurnsAsAsked, {93}, kPlaneWindows, kFlagBits, 0, kArcTurnsAsAsked, kWhenMade,
     "the arc turns as asked"},
    {StepMark::ArcTurnsBySignedAngle, {93}, kPlaneWindows, kFlagBits, 0, kArcTurnsBySignedAngle, kFirstRun,
     "the arc turns by the signed angle, as its file tells"},
    {StepMark::CountsPlacedPoints, {105}, kPlaneWindows, kFlagBits, 0, kCountsPlacedPoints, kWhenMade,
     "counts the points placed on its circles among those they share"},
    {StepMark::CountsOthersOnly, {105}, kPlaneWindows, kFlagBits, 0, kCountsOthersOnly, kFirstRun,
     "counts only the points not placed on its circles, as its file tells"},
    {StepMark::KeepsCurvePlaces, {134}, kHyperbolicWindow, kFlagValue, 0, kKeepsCurvePlaces, kWhenMade,
     "keeps a place in each of the three curve tables"},
    {StepMark::CarriesParameter, {201, 202, 207, 209}, kPlaneWindows | kBallWindow, kFlagValue, 0, kCarriesParameter,
     kCommand, "carries the parameter its point is placed at"},
    {StepMark::TypedInHalfPlane, {122}, kHyperbolicWindow, kFlagValue, 0, kTypedInHalfPlane, kCommand,
     "its coordinates were typed in the upper half-plane"},
    {StepMark::KeepsRenamedTexts, {120, 123}, kPlaneWindows | kBallWindow | kSpaceWindow, kFlagValue, 0,
     kKeepsRenamedTexts, kCommand, "keeps which texts it renamed"},
    {StepMark::KeepsPlaceAcrossModels, {202}, kHyperbolicWindow, kOperandValue,
     static_cast<std::uint8_t>(kShareRuleOperand), kKeepsPlaceAcrossModels, kFirstRun,
     "keeps its place on an arc of the drawing when the model changes, as its file tells"},
    {StepMark::KeepsShareAcrossModels, {202}, kHyperbolicWindow, kOperandValue,
     static_cast<std::uint8_t>(kShareRuleOperand), kKeepsShareAcrossModels, kFirstRun,
     "keeps its share of an arc of the drawing when the model changes, as its file tells"},
    {StepMark::AttachesByShiftAndTurn, {155}, kHyperbolicWindow, kFlagBits, 0, kAttachesByShiftAndTurn, kFirstRun,
     "attaches by a shift from A to C and a turn and scale about C, as its file tells"},
};

// Kind 0 and negative kinds never match, so the zero padding of short kind lists does nothing.
bool Lists(const StepMarkEntry& entry, int kind) {
  return kind > 0 && std::find(entry.kinds.begin(), entry.kinds.end(), kind) != entry.kinds.end();
}

// The kinds below this are looked up in a table; a replay asks for marks at every step.
constexpr int kTabledKinds = 1024;
// One past the greatest mark declared in kMarks.
constexpr std::size_t kMarkCount = [] {
  std::size_t count = 0;
  for (const StepMarkEntry& entry : kMarks) count = std::max(count, static_cast<std::size_t>(entry.mark) + 1);
  return count;
}();

// A linear scan in kMarks order, giving the same first-entry answer as the tables for marks and
// kinds they do not cover.
const StepMarkEntry* SearchEntryFor(StepMark mark, int kind) {
  for (const StepMarkEntry& entry : kMarks)
    if (entry.mark == mark && Lists(entry, kind)) return &entry;
  return nullptr;
}

// The first entry of each mark and kind below kTabledKinds, as its place in kMarks plus one (0 for
// none), worked out when compiling: a replay's look-up waits on no guard of a first use.
using FirstEntryTable = std::array<std::array<std::uint8_t, kTabledKinds>, kMarkCount>;
static_assert(std::size(kMarks) < 255, "an entry's place plus one fits a byte");
// table[m][kind] == 0 keeps the earliest entry: the entry at place 5 lists kind 90 for
// CopiesInStoredModel, so that cell becomes 6.
constexpr FirstEntryTable kFirstEntries = [] {
  FirstEntryTable table{};
  for (std::size_t e = 0; e < std::size(kMarks); ++e) {
    const auto m = static_cast<std::size_t>(kMarks[e].mark);
    if (m >= kMarkCount) continue;
    for (const std::uint16_t kind : kMarks[e].kinds) {
      if (kind > 0 && kind < kTabledKinds && table[m][kind] == 0) table[m][kind] = static_cast<std::uint8_t>(e + 1);
    }
  }
  return table;
}();

// The header's constants must agree with this file's tables; a mismatch stops the build.
static_assert(kTabledMarkKinds == kTabledKinds);
static_assert(kTabledMarks <= kMarkCount, "every tabled mark is declared");

}  // namespace

// Holds, for every tabled mark and kind, the test to run. An operand entry compares its slot with
// the value; a flag entry reads kFlagWord, with anyBit 1 for kFlagBits (any of the value's bits)
// and 0 for kFlagValue (the whole byte). Kinds no entry lists get kNoMarkTest.
constexpr std::array<std::array<MarkTest, kTabledMarkKinds>, kTabledMarks> kMarkTests = [] {
  std::array<std::array<MarkTest, kTabledMarkKinds>, kTabledMarks> tests{};
  for (std::size_t m = 0; m < kTabledMarks; ++m) {
    for (std::size_t kind = 0; kind < kTabledKinds; ++kind) {
      const std::uint8_t place = kFirstEntries[m][kind];
      if (place == 0) {
        tests[m][kind] = kNoMarkTest;
        continue;
      }
      const StepMarkEntry& entry = kMarks[place - 1];
      // Reaching a throw during constant evaluation makes the initializer fail to compile, so an
      // operand entry naming kFlagWord as its slot is caught when building.
      if (entry.place == kOperandValue && entry.slot == kFlagWord) throw "an operand slot taken for the flag byte";
      const auto anyBit = static_cast<std::uint8_t>(entry.place == kFlagBits ? 1 : 0);
      tests[m][kind] = entry.place == kOperandValue ? MarkTest{entry.slot, 0, entry.value}
                                                     : MarkTest{kFlagWord, anyBit, entry.value};
    }
  }
  return tests;
}();

namespace {

// The entries that list each kind below kTabledKinds, a bit for each place in kMarks: making a step
// and taking its marks off visit only the entries of its kind.
static_assert(std::size(kMarks) <= 64, "a bit for each entry");
// Kind 95 is listed by the entries at places 6, 7 and 8, giving 0x1C0.
constexpr std::array<std::uint64_t, kTabledKinds> kEntriesOfKind = [] {
  std::array<std::uint64_t, kTabledKinds> entries{};
  for (std::size_t e = 0; e < std::size(kMarks); ++e) {
    for (const std::uint16_t kind : kMarks[e].kinds) {
      if (kind > 0 && kind < kTabledKinds) entries[kind] |= std::uint64_t{1} << e;
    }
  }
  return entries;
}();

// Visits the entries that list the kind, in their order in kMarks.
template <class Visit>
void ForEachEntryListing(int kind, Visit&& visit) {
  // bits &= bits − 1 clears the lowest set bit and countr_zero finds it, so entries are visited in
  // ascending place, the same order as the scan below that handles kinds outside the table.
  if (kind >= 0 && kind < kTabledKinds) {
    for (std::uint64_t bits = kEntriesOfKind[static_cast<std::size_t>(kind)]; bits != 0; bits &= bits - 1) {
      visit(kMarks[static_cast<std::size_t>(std::countr_zero(bits))]);
    }
    return;
  }
  for (const StepMarkEntry& entry : kMarks)
    if (Lists(entry, kind)) visit(entry);
}

// The first entry of each mark and kind.
const StepMarkEntry* EntryFor(StepMark mark, int kind) {
  const auto m = static_cast<std::size_t>(mark);
  // Marks and kinds beyond the compiled table are answered by the scan, with the same first-entry
  // rule.
  if (m < kMarkCount && kind >= 0 && kind < kTabledKinds) {
    const std::uint8_t place = kFirstEntries[m][static_cast<std::size_t>(kind)];
    return place == 0 ? nullptr : &kMarks[place - 1];
  }
  return SearchEntryFor(mark, kind);
}

// An operand entry overwrites its slot, a flag-bits entry ORs its bits into the flag byte, and a
// flag-value entry replaces the byte.
void Write(kernel::ConstructionRecord& step, const StepMarkEntry& entry) {
  switch (entry.place) {
    case kOperandValue: step.operands[entry.slot] = entry.value; break;
    case kFlagBits: step.flag = static_cast<std::uint8_t>(step.flag | entry.value); break;
    case kFlagValue: step.flag = static_cast<std::uint8_t>(entry.value); break;
  }
}

}  // namespace

// Dimension 3 gives the ball or space window by whether the model is spherical; any other
// dimension tests only Hyperbolic, so a spherical plane model gets kEuclideanWindow.
std::uint8_t MarkWindowOf(const GeometryModel& model, int dimension) {
  if (dimension == 3) return model.Spherical ? kBallWindow : kSpaceWindow;
  return model.Hyperbolic ? kHyperbolicWindow : kEuclideanWindow;
}

std::span<const StepMarkEntry> StepMarkTable() { return kMarks; }

// True when any entry pairs the mark with the kind, whatever its windows or writer.
bool KindCarries(StepMark mark, int kind) { return EntryFor(mark, kind) != nullptr; }

// Reads only the first entry for the mark and kind: kFlagBits succeeds on any shared bit,
// kFlagValue only on an equal byte.
bool HasUntabledMark(const kernel::ConstructionRecord& step, StepMark mark) {
  const StepMarkEntry* entry = EntryFor(mark, step.kind);
  if (entry == nullptr) return false;
  switch (entry->place) {
    case kOperandValue: return step.operands[entry->slot] == entry->value;
    case kFlagBits: return (step.flag & entry->value) != 0;
    case kFlagValue: return step.flag == entry->value;
  }
  return false;
}

// Writes that entry whatever its windows or writer; a kind that does not carry the mark leaves the
// step unchanged.
void SetUntabledMark(kernel::ConstructionRecord& step, StepMark mark) {
  if (const StepMarkEntry* entry = EntryFor(mark, step.kind)) Write(step, *entry);
}

// Clears every entry listing the kind, whatever its mark, window or writer. Operand slots go back
// to kNoOperand, flag bits are cleared, and the flag byte is zeroed only while it equals an
// entry's value.
void ClearMarks(kernel::ConstructionRecord& step) {
  ForEachEntryListing(step.kind, [&step](const StepMarkEntry& entry) {
    switch (entry.place) {
      case kOperandValue: step.operands[entry.slot] = kernel::kNoOperand; break;
      case kFlagBits: step.flag = static_cast<std::uint8_t>(step.flag & ~entry.value); break;
      case kFlagValue:
        if (step.flag == entry.value) step.flag = 0;
        break;
    }
  });
}

// Writes only entries meant for a new step whose windows include the given window, in kMarks
// order, so a later entry sharing a slot overrides an earlier one.
void WriteNewStepMarks(kernel::ConstructionRecord& step, std::uint8_t window) {
  ForEachEntryListing(step.kind, [&step, window](const StepMarkEntry& entry) {
    if (entry.writer == kWhenMade && (entry.windows & window) != 0) Write(step, entry);
  });
}

}  // namespace engine
