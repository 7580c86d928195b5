#include "engine/step_shape.h"

#include <algorithm>

#include "engine/step_dependencies.h"

namespace engine {

namespace {

// The kinds whose makers a shape notes, by their ends, in the order of StepShape::MakerSlot.
constexpr std::array<std::int16_t StepEnds::*, 5> kMakerFields = {
    &StepEnds::points, &StepEnds::lines, &StepEnds::circles, &StepEnds::hypercycles, &StepEnds::horocycles};
// The room of each kind's table: its makers are noted without a check below it.
constexpr std::array<std::size_t, 5> kMakerRoom = {kPointCapacity, kLastLineLimit + 1, kLastCircleLimit + 1,
                                                   kLastHypCurveLimit + 1, kLastHypCurveLimit + 1};
// Line > Extensions switches the ends of the line it names on or off: run again on the line as the
// last run left it, it would switch them back.
constexpr int kExtensionsKind = 112;
constexpr std::array<OperandKind, 5> kMakerKinds = {OperandKind::kPoint, OperandKind::kLine, OperandKind::kCircle,
                                                    OperandKind::kHypercycle, OperandKind::kHorocycle};

}  // namespace

void StepShape::Clear() {
  classes_.clear();
  readsFrom_.assign(1, 0);
  reads_.clear();
  makersFrom_.assign(1, 0);
  readMakers_.clear();
  lastRelabel_ = -1;
  lastTakingCurvesAway_ = -1;
  makerCounts_.fill(0);
  makersAscend_ = true;
  readsUnmade_ = false;
}

// Inlined into both loops that read steps: a call per step costs as much as the read.
[[gnu::always_inline]] inline void StepShape::ReadStep(const kernel::ConstructionRecord& step, std::size_t i) {
  const int stepKind = static_cast<std::int16_t>(step.kind);
  const std::span<const StepKindInfo, kStepKindCount> table = StepKindTable();
  // A relabel or swap, as the step engine tells them (by the plane's entries) when it replays
  // part of the history.
  const StepKindInfo& plane = stepKind >= kFirstStepKind && stepKind <= kLastStepKind
                                  ? table[static_cast<std::size_t>(stepKind - kFirstStepKind)]
                                  : StepKindEntry(stepKind);
  const StepKindInfo& info = layouts_ == StepLayouts::kPlane ? plane : StepKindEntry(stepKind, layouts_);
  if (plane.Has(kLabelsOnly)) lastRelabel_ = static_cast<int>(i);
  std::uint8_t c = 0;
  if (info.Has(kLabelsOnly)) {
    c = kSkipped;
  } else {
    if (info.Has(kReadsAllLines)) c |= kAfterAnyLine;
    if (info.Has(kReadsAllFaces)) c |= kAfterAnyFace;
    if (info.Has(kMovesOtherPoints)) c |= kMovesEverything;
    if (stepKind == kExtensionsKind) c |= kTogglesWhatItReads;
    if (info.Has(kReadsAllLines) ||
        (info.form == OperandForm::kDeletionTriples &&
         (info.list_kind == OperandKind::kLine || info.list_kind == OperandKind::kCircle))) {
      lastTakingCurvesAway_ = static_cast<int>(i);
    }
    if (info.dispatch != StepDispatch::kNone && info.AlwaysReplayed()) {
      const bool texts_only =
          (info.flags & (kUsesView | kUsesRandom | kUsesCounter | kUsesWindowSize | kOpaque | kRunsAtEveryReplay)) == 0;
      if (!texts_only || StepTextsNameFigure(step)) c |= kAlwaysRuns;
    }
    // A step that always runs reads nothing a pass needs to look at; what made its lines and
    // circles runs with it all the same.
    const bool readsMatter = (c & kAlwaysRuns) == 0;
    ForEachObjectOperand(step, info, [&](OperandKind kind, std::uint16_t index) {
      if (kind != OperandKind::kPoint) {
        const int maker = Maker(kind, index);
        const int slot = MakerSlot(kind);
        if (maker >= 0) {
          readMakers_.push_back(maker);
        } else if (slot >= 0 && index < kMakerRoom[static_cast<std::size_t>(slot)]) {
          readsUnmade_ = true;  // not an axis: an object a later step may make
        }
      }
      const std::uint32_t flag = StepFlagOf(kind, index);
      if (readsMatter && flag != static_cast<std::uint32_t>(kNeverStepFlag)) reads_.push_back(flag);
    });
  }
  classes_.push_back(c);
  readsFrom_.push_back(static_cast<std::uint32_t>(reads_.size()));
  makersFrom_.push_back(static_cast<std::uint32_t>(readMakers_.size()));
}

// Everything a step's read calls is inlined into the one loop, as the read of a whole history is
// what a press waits on when nothing was noted.
[[gnu::flatten]] void StepShape::Read(const StepHistory& history, std::span<const StepEnds> ends, std::size_t first) {
  const std::size_t count = history.steps.size();
  if (first != Steps() || !Grows() || first > count) first = 0;
  if (first == 0) {
    Clear();
    reads_.reserve(3 * count);
    readMakers_.reserve(count);
  }
  NoteMakers(ends, first);
  classes_.reserve(count);
  readsFrom_.reserve(count + 1);
  makersFrom_.reserve(count + 1);
  auto step = history.steps.begin() + static_cast<std::ptrdiff_t>(first);
  // Each record lies on its own: asking for the records a few steps ahead keeps the walk from
  // waiting on each in turn.
  constexpr std::size_t kAhead = 8;
  auto ahead = count - first > kAhead ? step + kAhead : history.steps.end();
  for (std::size_t i = first; i < count; ++i, ++step) {
    if (ahead != history.steps.end()) {
      __builtin_prefetch(&*ahead);
      __builtin_prefetch(reinterpret_cast<const char*>(&*ahead) + 64);
      ++ahead;
    }
    ReadStep(*step, i);
  }
}

void StepShape::NoteStep(const kernel::ConstructionRecord& step, std::span<const StepEnds> ends) {
  const std::size_t i = Steps();
  if (!Grows() || ends.size() != i + 1) return;
  NoteMakers(ends, i);
  if (!makersAscend_) return;
  const int lastTakingBefore = lastTakingCurvesAway_;
  ReadStep(step, i);
  // A step that names what no step made before it reads it otherwise than a whole read, which
  // finds the later step that makes it: it is left out, and so is all that follows.
  if (readsUnmade_) {
    classes_.pop_back();
    readsFrom_.pop_back();
    makersFrom_.pop_back();
    reads_.resize(readsFrom_.back());
    readMakers_.resize(makersFrom_.back());
    lastTakingCurvesAway_ = lastTakingBefore;
  }
}

void StepShape::NoteMakers(std::span<const StepEnds> ends, std::size_t first) {
  if (first == 0) {
    makerCounts_.fill(0);
    makersAscend_ = true;
  }
  // Ascending ends: step pos made the objects after its predecessor's end through its own, so
  // each kind's makers run as far as the greatest end so far. Each step writes itself as the
  // maker of the next index, whether it made that object or not (a later step writes over it):
  // most steps make one object or none, and no branch waits on which.
  constexpr std::size_t kKinds = kMakerFields.size();
  std::array<int*, kKinds> out{};
  std::array<int, kKinds> counts = makerCounts_;
  for (std::size_t k = 0; k < kKinds; ++k) {
    if (makers_[k].size() < kMakerRoom[k] + 1) makers_[k].resize(kMakerRoom[k] + 1);
    out[k] = makers_[k].data();
  }
  bool ascend = makersAscend_;
  for (std::size_t pos = first; pos < ends.size(); ++pos) {
    const StepEnds& e = ends[pos];
    for (std::size_t k = 0; k < kKinds; ++k) {
      const int end = e.*kMakerFields[k];
      int& count = counts[k];
      ascend = ascend && end + 1 >= count;
      if (end > count || end >= static_cast<int>(kMakerRoom[k])) {
        // More than one object, or beyond the kind's table.
        if (end >= count) {
          std::vector<int>& makers = makers_[k];
          if (end + 2 > static_cast<int>(makers.size())) makers.resize(static_cast<std::size_t>(end) + 2);
          std::fill(makers.begin() + count, makers.begin() + (end + 1), static_cast<int>(pos));
          out[k] = makers.data();
        }
      } else {
        out[k][count] = static_cast<int>(pos);
      }
      count = std::max(count, end + 1);
    }
  }
  makerCounts_ = counts;
  makersAscend_ = ascend;
  if (makersAscend_) return;
  // Ends that fall back somewhere: each index as StepMaking finds it.
  for (std::size_t k = 0; k < kMakerFields.size(); ++k) {
    for (int index = 0; index < makerCounts_[k]; ++index) {
      makers_[k][static_cast<std::size_t>(index)] = StepMaking(ends, kMakerKinds[k], index);
    }
  }
}

bool StepShape::SameAs(const StepShape& other) const {
  if (layouts_ != other.layouts_ || classes_ != other.classes_ || readsFrom_ != other.readsFrom_ ||
      reads_ != other.reads_ || makersFrom_ != other.makersFrom_ || readMakers_ != other.readMakers_ ||
      lastRelabel_ != other.lastRelabel_ || lastTakingCurvesAway_ != other.lastTakingCurvesAway_ ||
      makerCounts_ != other.makerCounts_ ||
      makersAscend_ != other.makersAscend_ || readsUnmade_ != other.readsUnmade_) {
    return false;
  }
  for (std::size_t k = 0; k < makers_.size(); ++k) {
    const auto count = static_cast<std::ptrdiff_t>(makerCounts_[k]);
    if (!std::equal(makers_[k].begin(), makers_[k].begin() + count, other.makers_[k].begin())) return false;
  }
  return true;
}

}  // namespace engine
