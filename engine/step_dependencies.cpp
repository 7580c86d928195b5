#include "engine/step_dependencies.h"

#include <algorithm>
#include <string>

#include "engine/step_kinds.h"

namespace engine {

namespace {

using FlagRange = StepFlagRange;
FlagRange FlagsOf(OperandKind kind) { return StepFlagsOf(kind); }

// Sets the flags of the objects from..through of the range, as far as its table reaches.
void Mark(std::vector<std::uint8_t>& flags, FlagRange range, int from, int through) {
  from = std::max(from, 0);
  through = std::min(through, range.size - 1);
  if (from <= through) {
    std::fill(flags.begin() + range.first + from, flags.begin() + range.first + through + 1, std::uint8_t{1});
  }
}

// The flags of what the step at `pos` made, as the tables stood before and after it.
void MarkMade(std::vector<std::uint8_t>& flags, std::span<const StepEnds> ends, int pos) {
  const StepEnds before = pos == 0 ? StepEnds{} : ends[static_cast<std::size_t>(pos) - 1];
  const StepEnds& after = ends[static_cast<std::size_t>(pos)];
  Mark(flags, FlagsOf(OperandKind::kPoint), before.points + 1, after.points);
  Mark(flags, FlagsOf(OperandKind::kLine), before.lines + 1, after.lines);
  Mark(flags, FlagsOf(OperandKind::kCircle), before.circles + 1, after.circles);
  Mark(flags, FlagsOf(OperandKind::kHypercycle), before.hypercycles + 1, after.hypercycles);
  Mark(flags, FlagsOf(OperandKind::kHorocycle), before.horocycles + 1, after.horocycles);
  Mark(flags, FlagsOf(OperandKind::kFace), before.faces + 1, after.faces);
  Mark(flags, FlagsOf(OperandKind::kSurface), before.surfaces + 1, after.surfaces);
}

bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Whether the character at k of text belongs to plain numbers: a digit, a sign, a point, a comma or
// a space, or the E of an exponent, which follows a digit or a point (a lone E names a point).
bool IsPlainNumberChar(const std::string& text, std::size_t k) {
  const char c = text[k];
  if (c == 'E' || c == 'e') return k > 0 && IsDigitOrPoint(text[k - 1]);
  return IsDigitOrPoint(c) || c == '-' || c == '+' || c == ',' || c == ' ';
}

// The end of the tables that counts objects of the kind; null for a kind no table counts.
std::int16_t StepEnds::*EndField(OperandKind kind) {
  switch (kind) {
    case OperandKind::kPoint: return &StepEnds::points;
    case OperandKind::kLine: return &StepEnds::lines;
    case OperandKind::kCircle: return &StepEnds::circles;
    case OperandKind::kHypercycle: return &StepEnds::hypercycles;
    case OperandKind::kHorocycle: return &StepEnds::horocycles;
    default: return nullptr;
  }
}

}  // namespace

int StepMaking(std::span<const StepEnds> ends, OperandKind kind, int index) {
  std::int16_t StepEnds::*field = EndField(kind);
  if (field == nullptr) return -1;
  const auto it = std::lower_bound(ends.begin(), ends.end(), index,
                                   [field](const StepEnds& e, int value) { return e.*field < value; });
  if (it == ends.end()) return -1;
  const int pos = static_cast<int>(it - ends.begin());
  const int before = pos == 0 ? -1 : ends[pos - 1].*field;
  return before < index && (*it).*field >= index ? pos : -1;
}

std::vector<int> DownstreamFinder::PlacingPoint(const StepHistory& history, std::span<const StepEnds> ends,
                                                std::span<const int> positions, int point) const {
  const StepLayouts layouts = layouts_;
  std::vector<int> all(positions.begin(), positions.end());
  const int count = static_cast<int>(history.steps.size());
  if (ends.size() != history.steps.size() || !std::is_sorted(positions.begin(), positions.end())) return all;
  // A step that changes or reads more than its operands name keeps every step; one that reads
  // what no operand names (typed texts, the view, counters) does when the point needs it.
  constexpr std::uint16_t kBeyondOperands =
      kMovesOtherPoints | kOpaque | kLabelsOnly | kReadsAllLines | kReadsAllFaces | kRunsAtEveryReplay;
  constexpr std::uint16_t kReadsMore = kUsesView | kUsesRandom | kUsesCounter | kUsesWindowSize | kEvaluatesTexts;
  // Who reads each line, circle or curve: its kind and index, and the reader's place among the positions.
  std::vector<std::pair<int, int>> readers;
  bool plain = true;
  for (std::size_t k = 0; k < positions.size() && plain; ++k) {
    const int pos = positions[k];
    if (pos < 0 || pos >= count) return all;
    const kernel::ConstructionRecord& step = history.steps[static_cast<std::size_t>(pos)];
    const StepKindInfo& info = StepKindEntry(static_cast<std::int16_t>(step.kind), layouts);
    if ((info.flags & kBeyondOperands) != 0 || info.dispatch == StepDispatch::kNone) return all;
    ForEachObjectOperand(step, info, [&](OperandKind kind, std::uint16_t index) {
      if (kind == OperandKind::kFace || kind == OperandKind::kSurface) plain = false;
      if (kind != OperandKind::kPoint && EndField(kind) != nullptr) {
        readers.emplace_back(static_cast<int>(kind) << 16 | index, static_cast<int>(k));
      }
    });
  }
  if (!plain) return all;
  std::sort(readers.begin(), readers.end());
  const auto place = [&](int pos) -> int {
    const auto it = std::lower_bound(positions.begin(), positions.end(), pos);
    return it != positions.end() && *it == pos ? static_cast<int>(it - positions.begin()) : -1;
  };
  std::vector<std::uint8_t> needed(positions.size(), 0);
  const int maker = place(StepMaking(ends, OperandKind::kPoint, point));
  // The point does not move with these steps.
  if (maker < 0) return {};
  needed[static_cast<std::size_t>(maker)] = 1;
  // The listings among the positions by their places: (lister, maker).
  std::vector<std::pair<int, int>> listers;
  for (const auto& [made, lists] : listings_) {
    const int m = place(made);
    const int l = place(lists);
    if (m >= 0 && l >= 0) listers.emplace_back(l, m);
  }
  std::sort(listers.begin(), listers.end());
  // Down the needed steps: what each reads was made by an earlier one, and a line or circle it
  // reads lists the points of every earlier step that reads it too. A step that lists its points
  // on a line or circle it does not name reads that record as well (the Soddy circles take the
  // radii of the circles they touch): the step that made it runs first.
  for (int k = maker; k >= 0; --k) {
    if (needed[static_cast<std::size_t>(k)] == 0) continue;
    const kernel::ConstructionRecord& step = history.steps[static_cast<std::size_t>(positions[k])];
    const StepKindInfo& info = StepKindEntry(static_cast<std::int16_t>(step.kind), layouts);
    if ((info.flags & kReadsMore) != 0) return all;
    ForEachObjectOperand(step, info,
                         [&](OperandKind kind, std::uint16_t index) {
                           const int made = place(StepMaking(ends, kind, index));
                           if (made >= 0) needed[static_cast<std::size_t>(made)] = 1;
                           if (kind == OperandKind::kPoint) return;
                           const int key = static_cast<int>(kind) << 16 | index;
                           for (auto it = std::lower_bound(readers.begin(), readers.end(), std::pair{key, 0});
                                it != readers.end() && it->first == key && it->second < k; ++it) {
                             needed[static_cast<std::size_t>(it->second)] = 1;
                           }
                         });
    for (auto it = std::lower_bound(listers.begin(), listers.end(), std::pair{k, 0});
         it != listers.end() && it->first == k; ++it) {
      needed[static_cast<std::size_t>(it->second)] = 1;
    }
  }
  std::vector<int> steps;
  for (std::size_t k = 0; k < positions.size(); ++k) {
    if (needed[k] != 0) steps.push_back(positions[k]);
  }
  return steps;
}

bool StepTextsNameFigure(const kernel::ConstructionRecord& step) {
  for (const std::string& text : step.text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (!IsPlainNumberChar(text, k)) return true;
    }
  }
  return false;
}

DownstreamFinder::DownstreamFinder(StepLayouts layouts)
    : layouts_(layouts), marked_(static_cast<std::size_t>(kStepFlagCount)), own_(layouts) {}

std::span<const std::uint8_t> DownstreamFinder::Marked(OperandKind kind) const {
  const FlagRange range = FlagsOf(kind);
  return std::span<const std::uint8_t>(marked_).subspan(static_cast<std::size_t>(range.first),
                                                        static_cast<std::size_t>(range.size));
}

const std::vector<int>& DownstreamFinder::Find(const StepHistory& history, std::span<const StepEnds> ends,
                                               std::span<const std::uint16_t> moved_points,
                                               std::span<const int> forced, const FigureTables* listed) {
  steps_.clear();
  const int count = static_cast<int>(history.steps.size());
  if (ends.size() != history.steps.size()) {
    // Where the steps ended is not known: every step runs, and marks what it is known to make.
    readSerial_ = 0;
    usesNoted_ = false;
    std::fill(marked_.begin(), marked_.end(), 0);
    for (std::uint16_t p : moved_points) {
      if (p < kPointCapacity) marked_[p] = 1;
    }
    relabels_ = false;
    for (int i = 0; i < count; ++i) {
      steps_.push_back(i);
      if (static_cast<std::size_t>(i) < ends.size()) MarkMade(marked_, ends, i);
      const int kind = static_cast<std::int16_t>(history.steps[i].kind);
      relabels_ = relabels_ || StepKindEntry(kind).Has(kLabelsOnly);
    }
    return steps_;
  }
  forced_.assign(forced.begin(), forced.end());
  ReadShape(history, ends, listed);
  // A step run again lists its new points on the lines and circles it reads again. When such a
  // record is not made again itself, the step that made it must run too (and with it every step
  // that lists points on it), or the record would list the points twice or in another order. So
  // must the maker of a line whose state a step switches, or the step would switch it back.
  for (;;) {
    Pass(ends, moved_points);
    const std::size_t known = forced_.size();
    for (int i : steps_) {
      const StepEnds before = i == 0 ? StepEnds{} : ends[i - 1];
      const bool toggles = (shape().Class(static_cast<std::size_t>(i)) & kTogglesWhatItReads) != 0;
      if (ends[i].points <= before.points && !toggles) continue;
      for (const int maker : shape().MakersRead(static_cast<std::size_t>(i))) {
        if (downstream_[static_cast<std::size_t>(maker)] == 0) forced_.push_back(maker);
      }
    }
    // The same holds for a record a step lists its points on without naming it (a side found by
    // its two vertices): run again without its maker, the step would list them on it once more,
    // and steps before it would read them there before they are made. And a record made again
    // lists only what the steps that run again put on it: the steps that listed points on it run.
    for (const auto& [maker, lister] : listings_) {
      const bool makes = downstream_[static_cast<std::size_t>(maker)] != 0;
      const bool lists = downstream_[static_cast<std::size_t>(lister)] != 0;
      if (lists && !makes) forced_.push_back(maker);
      if (makes && !lists) forced_.push_back(lister);
    }
    if (forced_.size() == known) break;
    std::sort(forced_.begin(), forced_.end());
    forced_.erase(std::unique(forced_.begin(), forced_.end()), forced_.end());
  }
  relabels_ = !steps_.empty() && shape().LastRelabel() >= steps_.front();
  return steps_;
}

void DownstreamFinder::ReadShape(const StepHistory& history, std::span<const StepEnds> ends,
                                 const FigureTables* listed) {
  const std::size_t count = history.steps.size();
  const bool same = heldSerial_ != 0 && readHistory_ == &history && readListed_ == listed;
  if (same && readSerial_ == heldSerial_ && readSteps_ == count) return;
  // The engine noted the steps as it ran them at this serial: nothing to read of them.
  const bool noted = heldSerial_ != 0 && noted_ != nullptr && noted_->layouts() == layouts_ && noted_->Steps() == count;
  // Only steps appended since the last read of its own, one at each change: what was read of the
  // steps before them stands.
  const bool grown = same && !usesNoted_ && appendedSince_ != 0 && readSerial_ >= appendedSince_ &&
                     readSerial_ < heldSerial_ && readSteps_ < count && count - readSteps_ == heldSerial_ - readSerial_ &&
                     own_.Steps() == readSteps_ && own_.Grows();
  if (!noted) own_.Read(history, ends, grown ? readSteps_ : 0);
  usesNoted_ = noted;
  readSerial_ = heldSerial_;
  readHistory_ = &history;
  readListed_ = listed;
  readSteps_ = count;
  listings_.clear();
  if (listed != nullptr) NoteListings(ends, *listed);
}

void DownstreamFinder::NoteListings(std::span<const StepEnds> ends, const FigureTables& t) {
  listings_.clear();
  if (ends.empty()) return;
  const StepEnds& last = ends.back();
  // The step that made each listed point, when it comes after the record's maker.
  const auto note = [&](int maker, std::span<const std::uint16_t> points) {
    if (maker < 0) return;
    int previous = -1;
    for (const std::uint16_t p : points) {
      if (p == kernel::kNoListedPoint || p > last.points) continue;
      const int lister = shape().Maker(OperandKind::kPoint, p);
      if (lister > maker && lister != previous) listings_.emplace_back(maker, lister);
      previous = lister;
    }
  };
  const auto listOf = [](const kernel::IndexList& list) {
    return std::span<const std::uint16_t>(
        list.entries.data(),
        static_cast<std::size_t>(std::clamp<int>(list.count, 0, kernel::kLinePointCapacity)));
  };
  const int lines = std::min<int>({t.last_line, last.lines, static_cast<int>(t.lines.size()) - 1});
  for (int l = 0; l <= lines; ++l) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(l)];
    if (line.exists) note(shape().Maker(OperandKind::kLine, l), listOf(line.points));
  }
  const int circles = std::min<int>({t.last_circle, last.circles, static_cast<int>(t.circles.size()) - 1});
  for (int c = 0; c <= circles; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    if (!circle.exists) continue;
    note(shape().Maker(OperandKind::kCircle, c),
         std::span<const std::uint16_t>(
             circle.points.data(),
             static_cast<std::size_t>(std::clamp<int>(circle.count, 0, kernel::kCirclePointCapacity))));
  }
  const auto curves = [&](const std::vector<kernel::SegmentRecord>& lists, int lastCurve, OperandKind kind) {
    const int through = std::min<int>(lastCurve, static_cast<int>(lists.size()) - 1);
    for (int h = 0; h <= through; ++h) {
      note(shape().Maker(kind, h), listOf(lists[static_cast<std::size_t>(h)].points));
    }
  };
  curves(t.hypercycle_points, std::min<int>(t.last_hypercycle, last.hypercycles), OperandKind::kHypercycle);
  curves(t.horocycle_points, std::min<int>(t.last_horocycle, last.horocycles), OperandKind::kHorocycle);
  // The records come in the order of their makers and list their points mostly as they were
  // made: the pairs are often in order already.
  if (!std::is_sorted(listings_.begin(), listings_.end())) std::sort(listings_.begin(), listings_.end());
  listings_.erase(std::unique(listings_.begin(), listings_.end()), listings_.end());
}

void DownstreamFinder::Pass(std::span<const StepEnds> ends, std::span<const std::uint16_t> moved_points) {
  steps_.clear();
  const StepShape& read = shape();
  const int count = static_cast<int>(read.Steps());
  downstream_.assign(static_cast<std::size_t>(count), 0);
  std::fill(marked_.begin(), marked_.end(), 0);
  for (std::uint16_t p : moved_points) {
    if (p < kPointCapacity) marked_[p] = 1;
  }
  bool everything = false;  // a moved transformation: all that follows runs again
  bool any_line = false;    // some line was made again
  bool any_face = false;    // some face was made again
  std::size_t next_forced = 0;
  const std::uint8_t* flags = marked_.data();
  for (int i = 0; i < count; ++i) {
    const std::uint8_t c = read.Class(static_cast<std::size_t>(i));
    if ((c & kSkipped) != 0) continue;
    bool downstream = everything || (c & kAlwaysRuns) != 0 || (any_line && (c & kAfterAnyLine) != 0) ||
                      (any_face && (c & kAfterAnyFace) != 0);
    while (next_forced < forced_.size() && forced_[next_forced] < i) ++next_forced;
    if (next_forced < forced_.size() && forced_[next_forced] == i) downstream = true;
    if (!downstream) {
      for (const std::uint32_t flag : read.Reads(static_cast<std::size_t>(i))) {
        if (flags[flag] != 0) {
          downstream = true;
          break;
        }
      }
    }
    if (!downstream) continue;
    steps_.push_back(i);
    downstream_[static_cast<std::size_t>(i)] = 1;
    MarkMade(marked_, ends, i);
    const StepEnds before = i == 0 ? StepEnds{} : ends[static_cast<std::size_t>(i) - 1];
    if (ends[static_cast<std::size_t>(i)].lines > before.lines) any_line = true;
    if (ends[static_cast<std::size_t>(i)].faces > before.faces) any_face = true;
    if ((c & kMovesEverything) != 0) everything = true;
  }
  // A step that takes lines or circles away after a step that runs again: the records it took away
  // in the last run stand taken away for the steps before it, which read them as they stood when
  // each ran. Every step runs again, as in a whole replay.
  if (steps_.empty() || steps_.front() >= read.LastTakingCurvesAway()) return;
  steps_.clear();
  for (int i = 0; i < count; ++i) {
    if ((read.Class(static_cast<std::size_t>(i)) & kSkipped) != 0 || downstream_[static_cast<std::size_t>(i)] != 0) {
      if (downstream_[static_cast<std::size_t>(i)] != 0) steps_.push_back(i);
      continue;
    }
    steps_.push_back(i);
    downstream_[static_cast<std::size_t>(i)] = 1;
    MarkMade(marked_, ends, i);
  }
}

std::vector<int> DragReplayPositions(const StepHistory& history, std::span<const StepEnds> ends,
                                     std::span<const std::uint16_t> moved, StepLayouts layouts,
                                     const FigureTables* listed) {
  DownstreamFinder finder(layouts);
  return DragReplayPositions(finder, history, ends, moved, listed);
}

std::vector<int> DragReplayPositions(DownstreamFinder& finder, const StepHistory& history,
                                     std::span<const StepEnds> ends, std::span<const std::uint16_t> moved,
                                     const FigureTables* listed) {
  constexpr int kFreePointKind = 121;
  std::vector<int> makers;
  if (ends.size() == history.steps.size()) {
    for (const std::uint16_t p : moved) {
      // The step whose points end at or after p and whose predecessor's end before it.
      const auto it = std::lower_bound(ends.begin(), ends.end(), static_cast<int>(p),
                                       [](const StepEnds& e, int point) { return e.points < point; });
      if (it == ends.end()) continue;
      const auto pos = static_cast<std::size_t>(it - ends.begin());
      const int before = pos == 0 ? -1 : ends[pos - 1].points;
      if (before < p && history.steps[pos].kind != kFreePointKind) makers.push_back(static_cast<int>(pos));
    }
  }
  std::sort(makers.begin(), makers.end());
  makers.erase(std::unique(makers.begin(), makers.end()), makers.end());
  return finder.Find(history, ends, moved, makers, listed);
}

}  // namespace engine
