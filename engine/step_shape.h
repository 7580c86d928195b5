#pragma once
// What the search for the steps a drag runs again reads of each step of a history, once for each
// shape of the history: how the step runs in a pass, the flags of the objects it reads, the steps
// that made the lines, circles and curves among them; and the step that made each object. Read
// whole, grown by the steps appended, or noted step by step while a whole replay runs them, so the
// first press after an Undo or an open finds it read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "engine/step_ends.h"
#include "engine/step_history.h"
#include "engine/step_kinds.h"

namespace engine {

// The flags of every kind of object in one array, one range per kind, and one more flag that is
// never set, which an index beyond its kind's table reads.
struct StepFlagRange {
  int first = 0;
  int size = 0;
};
inline constexpr int kPointStepFlags = 0;
inline constexpr int kLineStepFlags = kPointStepFlags + kPointCapacity;
inline constexpr int kCircleStepFlags = kLineStepFlags + kLastLineLimit + 1;
inline constexpr int kHypercycleStepFlags = kCircleStepFlags + kLastCircleLimit + 1;
inline constexpr int kHorocycleStepFlags = kHypercycleStepFlags + kLastHypCurveLimit + 1;
inline constexpr int kFaceStepFlags = kHorocycleStepFlags + kLastHypCurveLimit + 1;
inline constexpr int kSurfaceStepFlags = kFaceStepFlags + kFaceCapacity;
inline constexpr int kNeverStepFlag = kSurfaceStepFlags + kSurfaceCapacity;
inline constexpr int kStepFlagCount = kNeverStepFlag + 1;

constexpr StepFlagRange StepFlagsOf(OperandKind kind) {
  switch (kind) {
    case OperandKind::kPoint: return {kPointStepFlags, kPointCapacity};
    case OperandKind::kLine: return {kLineStepFlags, kLastLineLimit + 1};
    case OperandKind::kCircle: return {kCircleStepFlags, kLastCircleLimit + 1};
    case OperandKind::kHypercycle: return {kHypercycleStepFlags, kLastHypCurveLimit + 1};
    case OperandKind::kHorocycle: return {kHorocycleStepFlags, kLastHypCurveLimit + 1};
    case OperandKind::kFace: return {kFaceStepFlags, kFaceCapacity};
    case OperandKind::kSurface: return {kSurfaceStepFlags, kSurfaceCapacity};
    default: return {kNeverStepFlag, 0};
  }
}

// The flag of object `index` of the kind; the flag never set for an index beyond its table.
constexpr std::uint32_t StepFlagOf(OperandKind kind, int index) {
  const StepFlagRange range = StepFlagsOf(kind);
  return static_cast<std::uint32_t>(index >= 0 && index < range.size ? range.first + index : kNeverStepFlag);
}

// How a step runs in a pass over the history.
enum StepClass : std::uint8_t {
  kSkipped = 1 << 0,         // changes labels only: never runs again
  kAlwaysRuns = 1 << 1,      // reads the view, chance, a counter or texts that name the figure
  kAfterAnyLine = 1 << 2,    // reads every line: runs when some line was made again
  kAfterAnyFace = 1 << 3,    // reads every face: runs when some face was made again
  kMovesEverything = 1 << 4,  // moves other points: all that follows runs again
  kTogglesWhatItReads = 1 << 5  // switches a state of the line it names: runs only after its maker
};

class StepShape {
 public:
  explicit StepShape(StepLayouts layouts = StepLayouts::kPlane) : layouts_(layouts) {}

  StepLayouts layouts() const { return layouts_; }
  // The steps read or noted.
  std::size_t Steps() const { return classes_.size(); }

  // Reads the steps of the history from `first` on with the ends after each; the steps before
  // `first` stay as read (first > 0 only while Grows()).
  void Read(const StepHistory& history, std::span<const StepEnds> ends, std::size_t first);
  // Whether the steps read stay as read when steps are appended: every kind's ends ascend, and no
  // step read names a line, circle or curve no step has made (a later step may make it).
  bool Grows() const { return makersAscend_ && !readsUnmade_; }

  // Starts noting a history step by step (nothing noted).
  void Clear();
  // Notes the step run last, `ends` those after every step through it: as Read of the whole
  // history would read it once the run ends. While the steps noted stop growing (Grows() false)
  // nothing more is noted, and Steps() stays behind the history.
  void NoteStep(const kernel::ConstructionRecord& step, std::span<const StepEnds> ends);

  // What the passes read of the step at history position i.
  std::uint8_t Class(std::size_t i) const { return classes_[i]; }
  std::span<const std::uint32_t> Reads(std::size_t i) const {
    return std::span<const std::uint32_t>(reads_).subspan(readsFrom_[i], readsFrom_[i + 1] - readsFrom_[i]);
  }
  std::span<const int> MakersRead(std::size_t i) const {
    return std::span<const int>(readMakers_).subspan(makersFrom_[i], makersFrom_[i + 1] - makersFrom_[i]);
  }
  // The last position whose step relabels or swaps; -1 when none.
  int LastRelabel() const { return lastRelabel_; }
  // The last position whose step takes away lines or circles earlier steps made; -1 when none. A
  // pass that runs a step before it runs every step (DownstreamFinder).
  int LastTakingCurvesAway() const { return lastTakingCurvesAway_; }
  // The position of the step that made object `index` of the kind; -1 for any other kind or an
  // index no step made.
  int Maker(OperandKind kind, int index) const {
    const int k = MakerSlot(kind);
    return k >= 0 && index >= 0 && index < makerCounts_[static_cast<std::size_t>(k)]
               ? makers_[static_cast<std::size_t>(k)][static_cast<std::size_t>(index)]
               : -1;
  }
  // The slot among the kinds whose makers are noted: points, lines, circles, hypercycles and
  // horocycles; -1 for any other kind.
  static constexpr int MakerSlot(OperandKind kind) {
    switch (kind) {
      case OperandKind::kPoint: return 0;
      case OperandKind::kLine: return 1;
      case OperandKind::kCircle: return 2;
      case OperandKind::kHypercycle: return 3;
      case OperandKind::kHorocycle: return 4;
      default: return -1;
    }
  }

  // Whether the two read or noted the same of the same steps.
  bool SameAs(const StepShape& other) const;

 private:
  // What a pass needs of the step at position i.
  void ReadStep(const kernel::ConstructionRecord& step, std::size_t i);
  // The step that made each point, line, circle and curve, by its index, in one sweep over ends
  // from `first` (the makers of the steps before it kept while every kind's ends ascend).
  void NoteMakers(std::span<const StepEnds> ends, std::size_t first);

  StepLayouts layouts_;
  // By history position: how the step runs in a pass (StepClass bits).
  std::vector<std::uint8_t> classes_;
  // By history position: where the flags of the objects the step reads begin in reads_ (one more
  // entry at the end).
  std::vector<std::uint32_t> readsFrom_{0};
  std::vector<std::uint32_t> reads_;
  // By history position: where the steps that made the lines, circles and curves the step reads
  // begin in readMakers_ (one more entry at the end).
  std::vector<std::uint32_t> makersFrom_{0};
  std::vector<int> readMakers_;
  int lastRelabel_ = -1;
  int lastTakingCurvesAway_ = -1;
  // The makers of the ends noted, by index, for the points, lines, circles, hypercycles and
  // horocycles: the first makerCounts_ entries of each; and whether the ends of every kind ascend.
  std::array<std::vector<int>, 5> makers_;
  std::array<int, 5> makerCounts_{};
  bool makersAscend_ = true;
  // A step read names a line, circle or curve no step has made (yet).
  bool readsUnmade_ = false;
};

}  // namespace engine
