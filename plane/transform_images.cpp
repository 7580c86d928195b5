#include "plane/transform_images.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/drawn_circles.h"
#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/sphere_frames.h"
#include "engine/step_kinds.h"
#include "kernel/labels.h"
#include "kernel/line_circle_records.h"
#include "plane/gone_curve_slots.h"
#include "plane/images_by_construction.h"
#include "plane/step_map.h"
#include "plane/step_operands.h"

namespace plane {

using kernel::Point2;

namespace {

// The lines that list each image point, kept up to date as image lines are made, so that whether a
// line already holds two images is answered from the few lines through them, not by a search of
// every line for every pair. The lines below `covered` are taken from the index, the others read.
class LinesThroughImages {
 public:
  LinesThroughImages(const engine::FigureTables& t, const TransformImages& images, ImageLineIndex& index,
                     int covered)
      : t_(t), slot_(index.scratch.slot), last_(index.scratch.last), through_(index.scratch.through),
        images_(images.images), lastPoint_(t.last_point) {
    if (slot_.size() < static_cast<std::size_t>(t.last_point + 1)) slot_.resize(static_cast<std::size_t>(t.last_point + 1), -1);
    last_.clear();
    through_.clear();
    for (const int image : images.images) {
      if (image >= 0 && image <= t.last_point && slot_[image] < 0) {
        slot_[image] = static_cast<int>(last_.size());
        last_.push_back(-1);
        for (const int l : index.LinesListing(image)) {
          if (l < covered) Link(image, l);
        }
      }
    }
    for (int l = covered; l <= t.last_line; ++l) {
      if (t.lines[l].exists) Add(l);
    }
  }
  // The slots are set back for the next run.
  ~LinesThroughImages() {
    for (const int image : images_) {
      if (image >= 0 && image <= lastPoint_) slot_[static_cast<std::size_t>(image)] = -1;
    }
  }
  LinesThroughImages(const LinesThroughImages&) = delete;
  LinesThroughImages& operator=(const LinesThroughImages&) = delete;

  // Records line l under every image it lists.
  void Add(int l) {
    const kernel::IndexList& list = t_.lines[l].points;
    for (int k = 0; k < list.count && k < kernel::kLinePointCapacity; ++k) {
      const int p = list.entries[k];
      if (p >= static_cast<int>(slot_.size()) || slot_[p] < 0) continue;
      Link(p, l);
    }
  }

  // Whether some line of the figure already holds two of the images.
  bool AnyPairOnALine(std::span<const int> points) const {
    for (const int p : points) {
      for (int k = last_[static_cast<std::size_t>(slot_[p])]; k >= 0; k = through_[static_cast<std::size_t>(k)][1]) {
        const kernel::IndexList& list = t_.lines[through_[static_cast<std::size_t>(k)][0]].points;
        for (const int q : points) {
          if (q != p && kernel::IndexListFind(list, static_cast<std::uint16_t>(q)) >= 0) return true;
        }
      }
    }
    return false;
  }

 private:
  // Records line l under image p, once.
  void Link(int p, int l) {
    int& last = last_[static_cast<std::size_t>(slot_[p])];
    if (last >= 0 && through_[static_cast<std::size_t>(last)][0] == l) return;
    through_.push_back({l, last});
    last = static_cast<int>(through_.size()) - 1;
  }

  const engine::FigureTables& t_;
  std::vector<int>& slot_;                   // per point index: its entry in last_, -1 for no image
  std::vector<int>& last_;                   // per image: the last entry of through_ that lists it, -1 for none
  std::vector<std::array<int, 2>>& through_;  // the lines through the images, each linked to the one before
  const std::vector<int>& images_;  // the images, whose slots are set back
  int lastPoint_;
};

// The existing points ordered by x, so that an image falling on a point of the figure finds it
// among the few with about its x instead of by a search of every point; the images made meanwhile
// are added. Find answers as FigureTables::FindPointNear does.
class PointsByX {
 public:
  explicit PointsByX(const engine::FigureTables& t) : t_(t) {
    for (int i = 0; i <= t.last_point; ++i) Add(i);
  }

  void Add(int i) {
    const Point2& p = t_.xy[i];
    // A point off the finite plane is near no point.
    if (t_.exists[i] && std::isfinite(p.x) && std::isfinite(p.y)) byX_.emplace(p.x, i);
  }

  // The first existing point less than tolerance away from p in x and in y; -1 for none.
  int Find(const Point2& p, kernel::Real tolerance) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return -1;
    int found = -1;
    // A range wider than the tolerance, so rounding at its ends leaves out no point within it.
    const auto end = byX_.upper_bound(p.x + 2 * tolerance);
    for (auto it = byX_.lower_bound(p.x - 2 * tolerance); it != end; ++it) {
      const int i = it->second;
      const Point2& q = t_.xy[i];
      if ((found < 0 || i < found) && std::fabs(p.x - q.x) < tolerance && std::fabs(p.y - q.y) < tolerance) found = i;
    }
    return found;
  }

 private:
  const engine::FigureTables& t_;
  std::multimap<kernel::Real, int> byX_;
};

// Slot i of the point table left empty for an image that is not there: no point, at the origin (as
// the place a file keeps for it), of no unit, its label free; with keepLabel the slot holds its
// label, so that no later point takes the name the image shows under when it stands there.
void LeaveSlotEmpty(engine::FigureTables& t, int i, bool keepLabel = false) {
  const auto k = static_cast<std::size_t>(i);
  t.exists[k] = 0;
  t.saved_selected[k] = 0;
  t.xy[k] = {};
  t.xyz[k] = {};
  t.attrs[k].tag = t.blank_point.attr.tag;
  const int label = t.names[k].label;
  if (keepLabel) return;
  if (label < engine::kPointCapacity && t.label_map[static_cast<std::size_t>(label)] == i) t.FreeLabel(label);
}

// Records `image` as the image of source, or a new point at p (in the plane or on the ball) when
// it is -1. With keepSlot, an image that falls on a point already there still takes its slot, left
// empty (holding its label with keepLabel).
template <typename Position>
bool RecordImage(engine::StepEngine& e, int source, const Position& p, int label, int tag, int image,
                 TransformImages& images, bool keepSlot = false, bool keepLabel = false) {
  engine::FigureTables& t = e.tables;
  if (image < 0 || keepSlot) {
    const auto tag16 = static_cast<std::uint16_t>(tag);
    const auto label16 = static_cast<std::int16_t>(label);
    const int added = [&] {
      if constexpr (std::is_same_v<Position, kernel::Point3>) {
        return e.AddPoint3D(p, tag16, label16);
      } else {
        return e.AddPoint(p, tag16, label16);
      }
    }();
    if (added < 0) return false;
    if (image < 0) {
      image = t.last_point;
    } else {
      LeaveSlotEmpty(t, t.last_point, keepLabel);
    }
  }
  images.image_of[source] = image;
  images.images.push_back(image);
  t.saved_selected[image] = 1;
  return true;
}

// Whether the step runs again after its first execution recorded its table ends.
bool RunsAgain(const kernel::ConstructionRecord& step) {
  return step.sequence >= 0 && step.extra_words[0] != kernel::kNoOperand;
}

// The words of a step that keeps its image slots which hold, a bit for each chosen point in order,
// whether its image fell on a point already there when the step was made; the points past them
// have no bit.
constexpr std::size_t kMergedBitsFrom = 5;
constexpr std::size_t kMergedBitsEnd = kImageSlotsOperand;
constexpr std::size_t kMergedBitsCapacity = 16 * (kMergedBitsEnd - kMergedBitsFrom);

bool MergedWhenMade(const kernel::ConstructionRecord& step, std::size_t k) {
  return ((step.operands[kMergedBitsFrom + k / 16] >> (k % 16)) & 1U) != 0;
}

void RecordMerged(kernel::ConstructionRecord& step, std::size_t k, bool merged) {
  std::uint16_t& word = step.operands[kMergedBitsFrom + k / 16];
  if (k % 16 == 0) word = 0;
  if (merged) word = static_cast<std::uint16_t>(word | (1U << (k % 16)));
}

// Whether the step keeps in its words which of its images fell on points when its file was saved.
bool LearnedMergedImages(const kernel::ConstructionRecord& step) {
  return engine::HasMark(step, engine::StepMark::LearnedMergedImages);
}

// Whether a step of an earlier file is to learn on this run which of its images fall on points: on
// its first replay after reading (in each model), where the figure stands as saved, whether or not
// its file recorded its counts (a step a command or a macro makes now is no step of the history
// yet). A step marked as copying through its chosen points was saved by a program whose replay
// renumbered the images after one that parted, and keeps that rule.
bool LearnsMergedImages(const kernel::ConstructionRecord& step, const TransformImages& images, bool halfPlane) {
  const std::uint16_t mark = step.operands[kImageSlotsOperand];
  if (step.revision != kernel::kUnrevisedStep || !engine::KindCarries(engine::StepMark::KeepsImageSlots, step.kind) || step.sequence < 0 ||
      mark == engine::kKeepsImageSlots || (mark == engine::kLearnedMergedImages && !halfPlane) || CopiesByChosenPoints(step)) {
    return false;
  }
  const auto known = images.learned.find(step.id);
  return known == images.learned.end() || !known->second.knowsMerges[halfPlane ? 1 : 0];
}

// Keeps beside the step what it learned on this run in the model shown.
void KeepLearned(engine::StepEngine& e, TransformImages& images, std::vector<int>& fell) {
  LearnedStepRules& learned = images.learned[e.current()->id];
  const std::size_t model = e.model.HalfPlane ? 1 : 0;
  learned.knowsMerges[model] = true;
  learned.fell[model] = std::move(fell);
}

// Writes into the step which images fell on points, fell[k] the point the k-th chosen point's image
// fell on (-1 for none): the bits from operand kMergedBitsFrom on, the points from the last word
// before kImageSlotsOperand down. A step with more than the words hold is left as it is.
void KeepLearnedMerges(kernel::ConstructionRecord& step, const std::vector<int>& fell) {
  const std::size_t bitWords = (fell.size() + 15) / 16;
  const auto merged = static_cast<std::size_t>(std::count_if(fell.begin(), fell.end(), [](int p) { return p >= 0; }));
  if (bitWords + merged > kMergedBitsEnd - kMergedBitsFrom) return;
  std::size_t j = 0;
  for (std::size_t k = 0; k < fell.size(); ++k) {
    RecordMerged(step, k, fell[k] >= 0);
    if (fell[k] >= 0) step.operands[kMergedBitsEnd - 1 - j++] = static_cast<std::uint16_t>(fell[k]);
  }
  engine::SetMark(step, engine::StepMark::LearnedMergedImages);
}

// A step of kRevisionOwnImageSlotsHoldNoLabel marks the word that keeps the point an image fell on
// when its construction makes the image that point (point indices stay below the mark; an unused
// word, 0xFFFF, carries no mark).
constexpr int kOwnImageMark = 0x4000;
constexpr std::uint16_t kPointOfWord = 0x1FFF;
bool MarksOwnImages(const kernel::ConstructionRecord& step) {
  return kernel::StepRevisionHas(step.revision, kernel::kRevisionOwnImageSlotsHoldNoLabel);
}
bool IsOwnImageWord(std::uint16_t word) { return (word & ~kPointOfWord) == kOwnImageMark; }

// A step of kRevisionPartedImagesStandInTheirSlots that keeps its image slots keeps, beside the bit
// of each image that fell on a point when it was made, the point it fell on: in the words from the
// last before kImageSlotsOperand down, in the order of the bits, as many as there are words past
// those of the bits (`bits` of them). fell[k] is the point the k-th image fell on, -1 for none,
// with kOwnImageMark where the construction makes the image that point.
void KeepFallenOnPoints(kernel::ConstructionRecord& step, const std::vector<int>& fell) {
  const std::size_t firstFree = kMergedBitsFrom + (fell.size() + 15) / 16;
  std::size_t word = kMergedBitsEnd;
  for (const int p : fell) {
    if (p < 0) continue;
    if (word <= firstFree) return;
    step.operands[--word] = static_cast<std::uint16_t>(p);
  }
}

// The points the images of such a step fell on, for its `bits` chosen points in order: -1 for an
// image that fell on none, kUnkept for one whose point found no word.
constexpr int kUnkept = -2;
std::vector<int> FallenOnPoints(const kernel::ConstructionRecord& step, std::size_t bits) {
  std::vector<int> fell(bits, -1);
  const std::size_t firstFree = kMergedBitsFrom + (bits + 15) / 16;
  std::size_t word = kMergedBitsEnd;
  for (std::size_t k = 0; k < bits && k < kMergedBitsCapacity; ++k) {
    if (!MergedWhenMade(step, k)) continue;
    if (word <= firstFree) {
      fell[k] = kUnkept;
      continue;
    }
    const std::uint16_t kept = step.operands[--word];
    fell[k] = MarksOwnImages(step) && IsOwnImageWord(kept) ? kept & kPointOfWord : kept;
  }
  return fell;
}

// The bits, among the first `slots`, of the images such a step of kRevisionOwnImageSlotsHoldNoLabel
// marked as its construction's own, read from its words alone (the step need not run): a bit is
// read while its word lies below the words of the points read so far.
std::vector<int> OwnImageBits(const kernel::ConstructionRecord& step, std::size_t slots) {
  std::vector<int> own;
  if (!MarksOwnImages(step) || !KeepsImageSlots(step) ||
      !kernel::StepRevisionHas(step.revision, kernel::kRevisionPartedImagesStandInTheirSlots)) {
    return own;
  }
  std::size_t word = kMergedBitsEnd;
  for (std::size_t k = 0; k < slots && k < kMergedBitsCapacity; ++k) {
    const std::size_t bitWord = kMergedBitsFrom + k / 16;
    if (bitWord + 1 >= word) break;
    if (!MergedWhenMade(step, k)) continue;
    if (IsOwnImageWord(step.operands[--word])) own.push_back(static_cast<int>(k));
  }
  return own;
}

// What a step that keeps it in its words learned of its images that fell on points, for its
// chosen points in order.
std::vector<int> FellWhenSaved(const kernel::ConstructionRecord& step, std::size_t chosen) {
  std::vector<int> fell(chosen, -1);
  std::size_t j = 0;
  for (std::size_t k = 0; k < chosen && k < kMergedBitsCapacity; ++k) {
    if (!MergedWhenMade(step, k)) continue;
    if (kMergedBitsFrom + (k / 16) + 1 + j > kMergedBitsEnd) break;
    fell[k] = step.operands[kMergedBitsEnd - 1 - j++];
  }
  return fell;
}

// The slots past the last point, up to `written`, that images took while the step made more than
// it keeps: they belong to the points of the steps after it, which a replay finds there (a unit
// rebuilt about its vertices, a free point, a point's parameter), so they get back what they held.
void GiveBackSlotsPastEnd(engine::FigureTables& t, const engine::PointEntries& before, int written) {
  const int from = std::max<int>(t.last_point + 1, before.first);
  const int to = std::min<int>(written, before.first + static_cast<int>(before.xy.size()) - 1);
  if (from <= to) t.NoteLabelsThrough(to);
  for (int i = from; i <= to; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const auto at = static_cast<std::size_t>(i - before.first);
    t.xy[k] = before.xy[at];
    t.xyz[k] = before.xyz[at];
    t.names[k] = before.names[at];
    t.attrs[k] = before.attrs[at];
  }
}

// The slots of the step's image lines and circles that a replay may find taken by the objects of
// the steps after it: those past the ends it recorded when it was made (none on its first
// execution, which records them).
void BeginCurveSlots(engine::StepEngine& e, CurveSlots& kept) {
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  const bool recorded = RunsAgain(step);
  kept.lineFirst = recorded ? std::max<int>(t.last_line, static_cast<std::int16_t>(step.extra_words[1])) + 1
                            : CurveSlots::kNone;
  kept.circleFirst = recorded ? std::max<int>(t.last_circle, static_cast<std::int16_t>(step.extra_words[2])) + 1
                              : CurveSlots::kNone;
  kept.lines.clear();
  kept.circles.clear();
}

// Entry i of a table, or a fresh entry where the window keeps no such table.
template <class Entry>
const Entry& EntryOf(const std::vector<Entry>& table, int i) {
  static const Entry kNoEntry{};
  return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)] : kNoEntry;
}

// Gives a kept entry back to slot i of a table that has it.
template <class Entry>
void GiveBack(std::vector<Entry>& table, int i, const Entry& entry) {
  if (i >= 0 && i < static_cast<int>(table.size())) table[static_cast<std::size_t>(i)] = entry;
}

// The line and circle slots past the ends, up to the last line and circle the step wrote, get
// back what they held before its images took them, as the point slots do.
void GiveBackCurveSlots(engine::FigureTables& t, const CurveSlots& kept, int writtenLine, int writtenCircle) {
  const int lineTo = std::min(writtenLine, kept.lineFirst + static_cast<int>(kept.lines.size()) - 1);
  for (int i = std::max<int>(t.last_line + 1, kept.lineFirst); i <= lineTo; ++i) {
    const KeptLineSlot& slot = kept.lines[static_cast<std::size_t>(i - kept.lineFirst)];
    GiveBack(t.lines, i, slot.line);
    GiveBack(t.line_sides, i, slot.side);
    GiveBack(t.sphere_frames.lines, i, slot.frame);
  }
  const int circleTo = std::min(writtenCircle, kept.circleFirst + static_cast<int>(kept.circles.size()) - 1);
  for (int i = std::max<int>(t.last_circle + 1, kept.circleFirst); i <= circleTo; ++i) {
    const KeptCircleSlot& slot = kept.circles[static_cast<std::size_t>(i - kept.circleFirst)];
    GiveBack(t.circles, i, slot.circle);
    GiveBack(t.circle_radius, i, slot.radius);
    GiveBack(t.sphere_frames.circles, i, slot.frame);
  }
}

// Whether a list entry names a point past the last one (an empty place of a circle's list names
// none).
bool PastLastPoint(std::uint16_t point, int last) { return point != kernel::kNoListedPoint && point > last; }

// Takes the points for which past is true out of the lists of the lines and circles from firstLine
// and firstCircle on: a line whose two defining points are not both kept, and a circle whose centre
// or first point (its radius, on an arc its start) is not, is taken away with them.
template <class Gone>
void ForgetListedPoints(engine::FigureTables& t, int firstLine, int firstCircle, const Gone& past) {
  for (int l = std::max(firstLine, 0); l <= t.last_line; ++l) {
    kernel::SegmentRecord& line = t.lines[l];
    if (!line.exists) continue;
    kernel::IndexList& list = line.points;
    const auto begin = list.entries.begin();
    const auto end = begin + std::clamp<int>(list.count, 0, kernel::kLinePointCapacity);
    if ((end - begin > 0 && past(begin[0])) || (end - begin > 1 && past(begin[1]))) {
      line.exists = 0;
      continue;
    }
    list.count = static_cast<std::int16_t>(std::remove_if(begin, end, past) - begin);
  }
  for (int c = std::max(firstCircle, 0); c <= t.last_circle; ++c) {
    kernel::CircleRecord& circle = t.circles[c];
    if (!circle.exists) continue;
    const auto begin = circle.points.begin();
    const auto end = begin + std::clamp<int>(circle.count, 0, kernel::kCirclePointCapacity);
    if (past(circle.centre) || (end != begin && past(begin[0]))) {
      circle.exists = 0;
      continue;
    }
    circle.count = static_cast<std::int16_t>(std::remove_if(begin, end, past) - begin);
  }
}

// After a cut back to the last point the step recorded, no line or circle names a point cut away:
// the slots past it belong to the points of the steps after it, which take them again, so a name
// left behind would put a later step's point into the list or at the centre. A line whose two
// defining points are not both kept, and a circle whose centre or first point (its radius, on an
// arc its start) is not, is taken away with them; from every other list the points cut away are
// removed. The parted images are taken away the same way (flagged once, so that every list is read
// in one pass).
void ForgetPointsPastEnd(engine::FigureTables& t, const std::vector<int>& parted) {
  const int last = t.last_point;
  std::vector<std::uint8_t> isParted(parted.empty() ? 0 : static_cast<std::size_t>(std::max(last, 0)) + 1, 0);
  for (const int p : parted) {
    if (p >= 0 && p <= last) isParted[static_cast<std::size_t>(p)] = 1;
  }
  ForgetListedPoints(t, 0, 0, [last, &isParted](std::uint16_t point) {
    return PastLastPoint(point, last) || (point < isParted.size() && isParted[point] != 0);
  });
}

// The step's own lines and circles made through a point standing in for an image parted from it
// go as those through a parted image do; the point itself, and what other steps made through it,
// stay.
void ForgetStandIns(engine::FigureTables& t, const TransformImages& images) {
  const std::vector<int>& standIns = images.stand_ins;
  ForgetListedPoints(t, images.last_line_before + 1, images.last_circle_before + 1, [&standIns](std::uint16_t point) {
    return std::find(standIns.begin(), standIns.end(), point) != standIns.end();
  });
}

// The images that fell on points when the step was made and are parted from them now: as the
// steps after it may name the point for the image, they are not there (their slots stay empty)
// until the points meet again, and nor is what cannot stand without them. The list of them.
const std::vector<int>& TakeAwayParted(engine::FigureTables& t, const TransformImages& images) {
  for (const int p : images.parted) LeaveSlotEmpty(t, p);
  return images.parted;
}

// Whether the step keeps the points its images fell on (KeepFallenOnPoints).
bool KeepsFallenOnPoints(const kernel::ConstructionRecord& step, const TransformImages& images) {
  return images.keeps_slots &&
         kernel::StepRevisionHas(step.revision, kernel::kRevisionPartedImagesStandInTheirSlots);
}

// Such a step, run again, reads the points its images fell on, for its `bits` chosen points; made,
// it notes them as it makes its images (AddImageOf) and keeps them when it has made them all.
void BeginFallenOnPoints(const kernel::ConstructionRecord& step, TransformImages& out, std::size_t bits) {
  out.fell_on.clear();
  if (!KeepsFallenOnPoints(step, out)) return;
  if (RunsAgain(step)) {
    out.fell_on = FallenOnPoints(step, bits);
  } else {
    out.fell_on.assign(bits, -1);
  }
}
void EndFallenOnPoints(kernel::ConstructionRecord& step, const TransformImages& out) {
  if (KeepsFallenOnPoints(step, out) && !RunsAgain(step)) KeepFallenOnPoints(step, out.fell_on);
}

// Where AddImagePoints begins: the chosen points, empty tables of images, the slots the step may
// take as they stand, and whether the step keeps a slot for every image.
void BeginImagePoints(engine::StepEngine& e, TransformImages& out) {
  engine::FigureTables& t = e.tables;
  // Only the sources of the last run have images: their entries are cleared, not the whole table.
  if (out.image_of.size() == static_cast<std::size_t>(engine::kPointCapacity)) {
    for (const int source : out.sources) out.image_of[static_cast<std::size_t>(source)] = -1;
    assert(std::all_of(out.image_of.begin(), out.image_of.end(), [](int image) { return image < 0; }));
  } else {
    out.image_of.assign(engine::kPointCapacity, -1);
  }
  out.sources = SelectedPoints(t);
  out.circle_image_of.assign(engine::kLastCircleLimit + 1, -1);
  out.images.clear();
  out.by_construction.clear();
  out.parted.clear();
  out.stand_ins.clear();
  out.stand_in_places.clear();
  out.by_first_listed_points = false;
  // The points the step keeps in its words are those it found in the model a file is read in.
  const kernel::ConstructionRecord& step = *e.current();
  const std::size_t model = e.model.HalfPlane ? 1 : 0;
  const bool inWords = LearnedMergedImages(step) && model == 0;
  const auto known = out.learned.find(step.id);
  out.knows_fell = inWords || (known != out.learned.end() && known->second.knowsMerges[model]);
  if (inWords) {
    out.fell_when_saved = FellWhenSaved(step, out.sources.size());
  } else if (out.knows_fell) {
    out.fell_when_saved = known->second.fell[model];
  } else {
    out.fell_when_saved.clear();
  }
  out.last_point_before = t.last_point;
  out.last_line_before = t.last_line;
  out.last_circle_before = t.last_circle;
  out.keeps_slots = KeepsImageSlots(*e.current());
  out.slots_before =
      t.TakePointEntries(t.last_point + 1, t.last_point + static_cast<int>(out.sources.size()) + out.extra_points);
  BeginCurveSlots(e, out.curve_slots_before);
  std::fill(t.saved_selected.begin(), t.saved_selected.end(), 0);
}

// Whether the image at p meets point q, as a search for a point there finds one (in the plane, or
// on the ball).
bool Meet(const engine::FigureTables& t, int q, const Point2& p) {
  if (!t.PointExists(q)) return false;
  const Point2& at = t.xy[static_cast<std::size_t>(q)];
  return std::fabs(p.x - at.x) < kCoincidenceTolerance && std::fabs(p.y - at.y) < kCoincidenceTolerance;
}
bool Meet(const engine::FigureTables& t, int q, const kernel::Point3& p) {
  if (!t.PointExists(q)) return false;
  const kernel::Point3& at = t.xyz[static_cast<std::size_t>(q)];
  return std::fabs(p.x - at.x) + std::fabs(p.y - at.y) + std::fabs(p.z - at.z) < kCoincidenceTolerance;
}

// What AddImageOf answers when the point table is full.
constexpr int kNoRoom = -2;

// The image at p of the k-th chosen point that stands, whose image has bit `bit` among the chosen
// points (k, or its slot among them where the step keeps the slots of gone ones). With merge, an
// image that falls on a point already there is that point. A step that keeps its image slots gives
// every image its slot, left empty for one that fell on a point, and finds a point there only for
// the images that fell on one when it was made (it records which on its first execution): an image
// that did then and no longer does takes its slot for this run and is listed among the parted
// images. The new point, -1 for none, or kNoRoom.
// A step of an earlier file that learned which images fell on points finds points for those only,
// and one that no longer falls on one stands on the point it fell on; with learning, the point each
// image falls on (-1 for none) is added to it.
template <class Position, class Find>
int AddImageOf(engine::StepEngine& e, std::size_t k, std::size_t bit, const Position& p, bool merge, int tag,
               TransformImages& out, const Find& find, std::vector<int>* learning) {
  engine::FigureTables& t = e.tables;
  const int source = out.sources[k];
  const int label = ImageLabel(t, t.names[static_cast<std::size_t>(source)].label);
  if (!out.keeps_slots) {
    int fellOn = out.knows_fell && k < out.fell_when_saved.size() ? out.fell_when_saved[k] : -1;
    // A damaged file may name a point that is none of the points before the step: none.
    if (fellOn > out.last_point_before) fellOn = -1;
    int existing = merge && (!out.knows_fell || fellOn >= 0) ? find(p) : -1;
    if (learning != nullptr) learning->push_back(existing);
    if (fellOn >= 0 && existing < 0) {
      existing = fellOn;
      out.stand_ins.push_back(existing);
      if constexpr (std::is_same_v<Position, kernel::Point2>) out.stand_in_places.push_back(p);
    }
    if (!RecordImage(e, source, p, label, tag, existing, out)) return kNoRoom;
    return existing < 0 ? t.last_point : -1;
  }
  kernel::ConstructionRecord& step = *e.current();
  const bool hasBit = bit < kMergedBitsCapacity;
  const bool again = RunsAgain(step) && hasBit;
  const bool mergedWhenMade = !again || MergedWhenMade(step, bit);
  const bool standsApart =
      kernel::StepRevisionHas(step.revision, kernel::kRevisionPartedImagesStandInTheirSlots);
  // The point the construction makes the image, whatever a drag does; else, while they meet, the
  // point it fell on when the step was made: the one the step keeps, where it keeps it.
  const auto s = static_cast<std::size_t>(source);
  const int own = merge && s < out.by_construction.size() ? out.by_construction[s] : -1;
  const int fellOn = again && bit < out.fell_on.size() ? out.fell_on[bit] : kUnkept;
  const int existing = [&] {
    if (own >= 0) return own;
    if (!merge || !mergedWhenMade) return -1;
    if (fellOn == kUnkept) return find(p);
    return fellOn >= 0 && Meet(t, fellOn, p) ? fellOn : -1;
  }();
  if (!again && hasBit) RecordMerged(step, bit, existing >= 0);
  if (!again && bit < out.fell_on.size()) {
    out.fell_on[bit] = own >= 0 && MarksOwnImages(step) ? existing | kOwnImageMark : existing;
  }
  // An image that fell on a point only where the two meet keeps its name in its slot for the runs
  // that part them; one the construction makes the point never stands apart.
  if (!RecordImage(e, source, p, label, tag, existing, out, true, standsApart && own < 0)) return kNoRoom;
  if (existing >= 0) return -1;
  // Parted from the point it fell on, the image stands in its slot, under the name the slot holds.
  if (again && mergedWhenMade && !standsApart) {
    // Its label stays free, as while the image is the point it fell on.
    t.FreeLabel(t.names[static_cast<std::size_t>(t.last_point)].label);
    out.parted.push_back(t.last_point);
  }
  return t.last_point;
}

// The slots of the images of the chosen points that are gone, kept empty under the names those
// images take, each between the images of the chosen points before and after it; with recording,
// a new step notes that each fell on no point (its bit among the chosen points, gone ones included).
class GoneSourceSlots {
 public:
  GoneSourceSlots(engine::StepEngine& e, std::span<const int> gone, bool recording)
      : e_(e), gone_(gone), recording_(recording) {}

  // Keeps the slots of the gone points before source, after the images of the first k sources.
  bool KeepBefore(int source, std::size_t k) {
    for (; kept_ < gone_.size() && gone_[kept_] < source; ++kept_) {
      const int label = ImageLabel(e_.tables, e_.tables.names[static_cast<std::size_t>(gone_[kept_])].label);
      if (recording_ && k + kept_ < kMergedBitsCapacity) RecordMerged(*e_.current(), k + kept_, false);
      if (!AddEmptyPointSlot(e_, label)) return false;
    }
    return true;
  }
  // How many slots it kept so far.
  std::size_t Kept() const { return kept_; }

 private:
  engine::StepEngine& e_;
  std::span<const int> gone_;
  bool recording_;
  std::size_t kept_ = 0;
};

}  // namespace

std::size_t StepPosition(const engine::StepEngine& e) {
  const kernel::ConstructionRecord* step = e.history.current;
  return step != nullptr && step->sequence >= 0 ? static_cast<std::size_t>(step->sequence) : e.history.steps.size();
}

kernel::Point2 ImagePlace(const engine::FigureTables& t, const TransformImages& images, int p) {
  const auto at = std::find(images.stand_ins.begin(), images.stand_ins.end(), p);
  const auto k = static_cast<std::size_t>(at - images.stand_ins.begin());
  return k < images.stand_in_places.size() ? images.stand_in_places[k] : t.xy[static_cast<std::size_t>(p)];
}

void KeepNextLineSlot(const engine::FigureTables& t, CurveSlots& kept) {
  const int slot = t.last_line + 1;
  if (slot < kept.lineFirst) return;
  while (kept.lineFirst + static_cast<int>(kept.lines.size()) <= slot) {
    const int i = kept.lineFirst + static_cast<int>(kept.lines.size());
    kept.lines.push_back({EntryOf(t.lines, i), EntryOf(t.line_sides, i), EntryOf(t.sphere_frames.lines, i)});
  }
}

void KeepNextCircleSlot(const engine::FigureTables& t, CurveSlots& kept) {
  const int slot = t.last_circle + 1;
  if (slot < kept.circleFirst) return;
  while (kept.circleFirst + static_cast<int>(kept.circles.size()) <= slot) {
    const int i = kept.circleFirst + static_cast<int>(kept.circles.size());
    kept.circles.push_back({EntryOf(t.circles, i), EntryOf(t.circle_radius, i),
                            EntryOf(t.sphere_frames.circles, i)});
  }
}

int ImageLabel(const engine::FigureTables& t, int source) {
  const auto isFree = [&](int label) { return label >= 0 && label < kernel::kLabelCount && t.label_map[label] < 0; };
  const int primes = source / kernel::kLabelsPerPrime;
  const int rest = source % kernel::kLabelsPerPrime;
  const int letter = rest % kernel::kLabelLetters;
  const int subscriptState = rest / kernel::kLabelLetters;
  if (primes < 2 && isFree(source + kernel::kLabelsPerPrime)) return source + kernel::kLabelsPerPrime;
  const int nextSubscript = letter + kernel::kLabelLetters * (subscriptState + 1) + kernel::kLabelsPerPrime * primes;
  if (subscriptState < 100 && isFree(nextSubscript)) return nextSubscript;
  return -1;
}

int CirclesAboutSelected(const engine::FigureTables& t, int also, bool onlyArcsStartingUnselected) {
  int n = 0;
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    if (!circle.exists || (circle.centre != also && !t.selected[circle.centre])) continue;
    if (onlyArcsStartingUnselected && (circle.full_circle != 0 || circle.count < 1 || t.selected[circle.points[0]])) {
      continue;
    }
    ++n;
  }
  return n;
}

int ImageCirclePoints(const engine::StepEngine& e, KeptCentres kept) {
  const engine::FigureTables& t = e.tables;
  int n = 0;
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    if (!circle.exists || !t.selected[circle.centre]) continue;
    if (!(engine::IsHyperbolicCircle(t, e.model, c) ? kept.ofWindowCircles : kept.ofDrawnCircles)) {
      n += 2;
    } else if (circle.full_circle == 0 && circle.count >= 1 && !t.selected[circle.points[0]]) {
      ++n;
    }
  }
  return n;
}

std::vector<int> SelectedPoints(const engine::FigureTables& t) {
  std::vector<int> out;
  for (int i = 0; i <= t.last_point; ++i) {
    if (t.selected[i] && t.exists[i]) out.push_back(i);
  }
  return out;
}

bool AddImagePoints(engine::StepEngine& e, const std::vector<Point2>& moved, bool merge, int tag, TransformImages& out,
                    std::span<const int> goneSources) {
  BeginImagePoints(e, out);
  out.gone_sources.assign(goneSources.begin(), goneSources.end());
  kernel::ConstructionRecord& step = *e.current();
  if (out.keeps_slots && kernel::StepRevisionHas(step.revision, kernel::kRevisionImagesByConstruction)) {
    out.by_construction = ImagesByConstruction(e);
  }
  // A step that keeps the slots of gone points gives each image the bit of its slot among the
  // chosen points, so that a point that comes back (or was gone when the step was made) shifts no
  // other image's bit; made, it notes that the image of a gone point fell on none.
  const bool bitOfSlot =
      kernel::StepRevisionHas(step.revision, kernel::kRevisionImagesKeepSlotsOfGoneSources);
  GoneSourceSlots gone(e, goneSources, bitOfSlot && out.keeps_slots && !RunsAgain(step));
  std::optional<PointsByX> near;
  const auto find = [&](const Point2& p) {
    if (!near) near.emplace(e.tables);
    return near->Find(p, kCoincidenceTolerance);
  };
  std::vector<int> fell;
  std::vector<int>* learning = LearnsMergedImages(step, out, e.model.HalfPlane) ? &fell : nullptr;
  const std::size_t bits = bitOfSlot ? out.sources.size() + goneSources.size() : out.sources.size();
  BeginFallenOnPoints(step, out, bits);
  for (std::size_t k = 0; k < out.sources.size(); ++k) {
    if (!gone.KeepBefore(out.sources[k], k)) return false;
    const int made = AddImageOf(e, k, bitOfSlot ? k + gone.Kept() : k, moved[static_cast<std::size_t>(out.sources[k])],
                                merge, tag, out, find, learning);
    if (made == kNoRoom) return false;
    if (near && made >= 0) near->Add(made);
  }
  if (!gone.KeepBefore(engine::kPointCapacity, out.sources.size())) return false;
  if (learning != nullptr) KeepLearned(e, out, fell);
  EndFallenOnPoints(step, out);
  return true;
}

std::vector<int> GoneChosenPoints(const engine::FigureTables& t, const std::string& chosen) {
  std::vector<int> gone;
  if (chosen.empty()) return gone;
  std::string text = chosen;
  // Read at every run of a transformation: the list is kept from call to call, and only the
  // entries the parse writes are read.
  thread_local std::vector<std::uint16_t> named(engine::kPointCapacity + 1);
  const int parsed = t.ParseSelectedPoints(text, named, engine::kPointCapacity);
  for (int k = 0; k < parsed; ++k) {
    const int p = named[static_cast<std::size_t>(k)];
    if (p < engine::kGroupEnd && p <= t.last_point && t.exists[static_cast<std::size_t>(p)] == 0) gone.push_back(p);
  }
  std::sort(gone.begin(), gone.end());
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  return gone;
}

std::vector<int> GoneSourcesKeptBy(const engine::FigureTables& t, const kernel::ConstructionRecord& step,
                                   const std::string& chosen) {
  if (!kernel::StepRevisionHas(step.revision, kernel::kRevisionImagesKeepSlotsOfGoneSources)) return {};
  return GoneChosenPoints(t, chosen);
}

bool AddEmptyPointSlot(engine::StepEngine& e, int label) {
  engine::FigureTables& t = e.tables;
  if (label < 0 || label >= engine::kPointCapacity || t.label_map[static_cast<std::size_t>(label)] >= 0) label = -1;
  // Without a free name of its own the slot takes the one an empty slot of the step takes.
  bool held = true;
  const kernel::ConstructionRecord* step = e.current();
  if (label < 0 && step != nullptr &&
      kernel::StepRevisionHas(step->revision, kernel::kRevisionEmptySlotsHoldOnlyTheirOwnNames)) {
    label = e.LabelOfEmptySlot(t.last_point + 1, &held);
  }
  const auto tag = static_cast<std::uint16_t>(t.blank_point.attr.tag);
  if (e.AddPoint({}, tag, static_cast<std::int16_t>(held ? label : -1)) < 0) return false;
  const auto k = static_cast<std::size_t>(t.last_point);
  if (!held) {
    t.FreeLabel(t.names[k].label);
    t.names[k].label = static_cast<std::uint16_t>(label);
  }
  t.exists[k] = 0;
  t.saved_selected[k] = 0;
  t.xyz[k] = {};
  return true;
}

bool AddImagePoint(engine::StepEngine& e, int source, const Point2& p, int label, int tag, bool searchExisting,
                   TransformImages& images) {
  const int existing = searchExisting ? e.tables.FindPointNear(p.x, p.y, kCoincidenceTolerance) : -1;
  return RecordImage(e, source, p, label, tag, existing, images);
}

bool AddImagePoint(engine::StepEngine& e, int source, const kernel::Point3& p, int label, int tag, bool searchExisting,
                   TransformImages& images) {
  const int existing = searchExisting ? e.tables.FindPoint3DNear(p, kCoincidenceTolerance) : -1;
  return RecordImage(e, source, p, label, tag, existing, images);
}

bool AddImagePoints(engine::StepEngine& e, const std::vector<kernel::Point3>& moved, bool merge, int tag,
                    TransformImages& out, std::span<const int> goneSources, std::vector<int> byConstruction) {
  BeginImagePoints(e, out);
  out.gone_sources.assign(goneSources.begin(), goneSources.end());
  if (out.keeps_slots) out.by_construction = std::move(byConstruction);
  // The slots of gone points are kept from the revision on that keeps them on the ball (the caller
  // names none before it), each image's bit that of its slot among the chosen points.
  GoneSourceSlots gone(e, goneSources, out.keeps_slots && !RunsAgain(*e.current()));
  const auto find = [&](const kernel::Point3& p) { return e.tables.FindPoint3DNear(p, kCoincidenceTolerance); };
  std::vector<int> fell;
  kernel::ConstructionRecord& step = *e.current();
  std::vector<int>* learning = LearnsMergedImages(step, out, e.model.HalfPlane) ? &fell : nullptr;
  // The points the images fell on are kept by the images' bits, which count the slots of the gone
  // points too; before, for as many images as stood.
  const bool bySlot = kernel::StepRevisionHas(step.revision, kernel::kRevisionBallImagesKeepFallenOnPointsBySlot);
  BeginFallenOnPoints(step, out, bySlot ? out.sources.size() + goneSources.size() : out.sources.size());
  for (std::size_t k = 0; k < out.sources.size(); ++k) {
    if (!gone.KeepBefore(out.sources[k], k)) return false;
    if (AddImageOf(e, k, k + gone.Kept(), moved[static_cast<std::size_t>(out.sources[k])], merge, tag, out, find,
                   learning) == kNoRoom) {
      return false;
    }
  }
  if (!gone.KeepBefore(engine::kPointCapacity, out.sources.size())) return false;
  if (learning != nullptr) KeepLearned(e, out, fell);
  EndFallenOnPoints(step, out);
  return true;
}

namespace {

constexpr int kAttachedLineLeftOutOperand = 4;

// The line of the figure whose copy an attached copy leaves out, since it would lie over the line
// that joins the link's points: the line its operand 4 names, while that line joins the two points
// the copy carries onto the link (a step carried into another figure may name another line there);
// -1 for none, and for a step saved before copies left it out.
int AttachedLineLeftOut(const engine::FigureTables& t, const kernel::ConstructionRecord& step) {
  if (step.kind != engine::kAttachedCopyKind ||
      !kernel::StepRevisionHas(step.revision, kernel::kRevisionAttachLeavesOutLineOverLink))
    return -1;
  const int l = Op(step, kAttachedLineLeftOutOperand);
  if (l < 0 || l > t.last_line || !t.lines[static_cast<std::size_t>(l)].exists) return -1;
  const kernel::IndexList& listed = t.lines[static_cast<std::size_t>(l)].points;
  for (const int p : {Op(step, 0), Op(step, 1)}) {
    if (p < 0 || kernel::IndexListFind(listed, static_cast<std::uint16_t>(p)) < 0) return -1;
  }
  return l;
}

// The line an attached copy names to leave out, whether or not it stands; -1 for none.
int AttachedLineNamed(const kernel::ConstructionRecord& step) {
  if (step.kind != engine::kAttachedCopyKind ||
      !kernel::StepRevisionHas(step.revision, kernel::kRevisionAttachLeavesOutLineOverLink))
    return -1;
  return Op(step, kAttachedLineLeftOutOperand);
}

}  // namespace

void AddImageLines(engine::StepEngine& e, TransformImages& images, int lastLineBefore, const kernel::LinePen* pen) {
  engine::FigureTables& t = e.tables;
  // The lines below `covered` stand and list as the index holds; a line that lists no chosen point
  // makes nothing unless it is gone, or a gone chosen point would lie on it.
  ImageLineIndex& index = images.image_lines;
  const int covered = images.gone_sources.empty() ? std::min(index.Cover(e), lastLineBefore + 1) : 0;
  assert((covered == 0 || index.Matches(t)) && "a line below those a drag makes again changed");
  assert(covered == 0 || std::count_if(images.image_of.begin(), images.image_of.end(), [](int i) { return i >= 0; }) ==
                             std::count_if(images.sources.begin(), images.sources.end(),
                                           [&](int p) { return images.image_of[static_cast<std::size_t>(p)] >= 0; }));
  LinesThroughImages through(t, images, index, covered);
  const int leftOut = AttachedLineLeftOut(t, *e.current());
  const bool keepsGone = KeepsSlotsOfGoneCurves(e);
  GoneLineSlots goneLines(e, images.gone_sources);
  std::vector<int>& listed = index.scratch.listed;
  // The lines held below `covered` that may make something, ascending: those through a chosen
  // point, and the gone ones.
  std::vector<int>& lines = index.scratch.lines;
  lines.clear();
  if (covered > 0) {
    for (const int p : images.sources) {
      if (images.image_of[static_cast<std::size_t>(p)] < 0) continue;
      const std::span<const int> listing = index.LinesListing(p);
      lines.insert(lines.end(), listing.begin(), std::lower_bound(listing.begin(), listing.end(), covered));
    }
    if (keepsGone) {
      const std::span<const int> gone = index.GoneLines();
      lines.insert(lines.end(), gone.begin(), std::lower_bound(gone.begin(), gone.end(), covered));
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  }
  // Then every line from `covered` on.
  const std::size_t held = lines.size();
  for (std::size_t v = 0;; ++v) {
    const int l = v < held ? lines[v] : covered + static_cast<int>(v - held);
    if (v >= held && l > lastLineBefore) break;
    if (!t.lines[l].exists) {
      // The image of a line a drag took away keeps its slot, empty, for when it comes back (but
      // for the line an attached copy leaves out over its link).
      if (keepsGone && l != AttachedLineNamed(*e.current()) && goneLines.Keeps(l)) {
        KeepNextLineSlot(t, images.curve_slots_before);
        e.AdjustTables(0, 1, 0);
      }
      continue;
    }
    if (l == leftOut) continue;
    // The image lines take slots past the lines before the step: the source stays as it is.
    const kernel::SegmentRecord& source = t.lines[l];
    listed.clear();
    int moved = 0;
    for (int k = 0; k < source.points.count && k < kernel::kLinePointCapacity; ++k) {
      const int image = images.image_of[source.points.entries[k]];
      if (image < 0) continue;
      ++moved;
      if (std::find(listed.begin(), listed.end(), image) == listed.end()) listed.push_back(image);
    }
    if (listed.size() < 2 || through.AnyPairOnALine(listed)) {
      // A step that keeps its image slots leaves the slot of an image it does not draw empty: the
      // images may part when a drag moves them. So does one whose line loses a gone chosen point
      // that would lie on it: the image is drawn in that slot when the point comes back.
      if ((images.keeps_slots && moved >= 2) ||
          StandingLineKeepsSlotForGoneSources(e, images.gone_sources, l, moved)) {
        KeepNextLineSlot(t, images.curve_slots_before);
        e.AdjustTables(0, 1, 0);
      }
      continue;
    }
    KeepNextLineSlot(t, images.curve_slots_before);
    if (e.AddLine(listed[0], listed[1], pen != nullptr ? *pen : source.pen) != 0) return;
    kernel::SegmentRecord& made = t.lines[t.last_line];
    for (std::size_t k = 2; k < listed.size(); ++k) {
      kernel::IndexListInsert(made.points, static_cast<std::uint16_t>(listed[k]), made.points.count);
    }
    made.extends_first = source.extends_first;
    made.extends_second = source.extends_second;
    if (e.model.Hyperbolic) {
      // The line drawn goes through the images of the source's own two points.
      int ownA = 0;
      int ownB = 0;
      const bool own =
          kernel::StepRevisionHas(e.current()->revision, kernel::kRevisionCopiedLineThroughOwnPoints) &&
          engine::OwnPointsOfLine(t, l, ownA, ownB) && images.image_of[ownA] >= 0 &&
          images.image_of[ownB] >= 0 && images.image_of[ownA] != images.image_of[ownB];
      e.FillSideRecord2D(t.last_line, own ? images.image_of[ownA] : listed[0], own ? images.image_of[ownB] : listed[1]);
    }
    if (e.model.Spherical && t.sphere_frames.allocated()) {
      engine::FillLineFrame(t.xyz[listed[0]], t.xyz[listed[1]], t.sphere_frames.lines[t.last_line]);
    }
    through.Add(t.last_line);
  }
}

bool MakesImageLines(int kind) { return engine::StepKindEntry(kind).copies_curves; }

void KeepImagePen(kernel::ConstructionRecord& step, bool attributeCopy, const kernel::LinePen& current) {
  const std::array<std::uint16_t, 3> kept =
      attributeCopy ? std::array<std::uint16_t, 3>{kernel::kNoOperand, kernel::kNoOperand, kernel::kNoOperand}
                    : std::array<std::uint16_t, 3>{current.colour, current.width, current.style};
  std::copy(kept.begin(), kept.end(), step.operands.begin() + kImagePenOperand);
}

const kernel::LinePen* KeptImagePen(const kernel::ConstructionRecord& step, kernel::LinePen& pen) {
  const std::uint16_t* kept = step.operands.data() + kImagePenOperand;
  if (kept[0] == kernel::kNoOperand) return nullptr;
  pen = {kept[0], kept[1], kept[2]};
  return &pen;
}

namespace {

// Whether the tables end where the step recorded when it was saved.
bool AtRecordedEnds(const kernel::ConstructionRecord& step, const engine::FigureTables& t) {
  return t.last_point == static_cast<std::int16_t>(step.extra_words[0]) &&
         t.last_line == static_cast<std::int16_t>(step.extra_words[1]) &&
         t.last_circle == static_cast<std::int16_t>(step.extra_words[2]);
}

}  // namespace

void RecordStepCounts(engine::StepEngine& e, TransformImages* images) {
  kernel::ConstructionRecord& step = *e.current();
  std::array<std::int16_t, 3> now{e.tables.last_point, e.tables.last_line, e.tables.last_circle};
  const bool recorded = step.extra_words[0] != kernel::kNoOperand;
  if (images != nullptr) images->ended_as_recorded = AtRecordedEnds(step, e.tables);
  if (step.sequence >= 0 && recorded) {
    e.AdjustTables(static_cast<std::int16_t>(step.extra_words[0]) - now[0],
                   static_cast<std::int16_t>(step.extra_words[1]) - now[1],
                   static_cast<std::int16_t>(step.extra_words[2]) - now[2]);
    static const std::vector<int> kNoneParted;
    const std::vector<int>& parted = images != nullptr ? TakeAwayParted(e.tables, *images) : kNoneParted;
    if (images != nullptr) {
      GiveBackSlotsPastEnd(e.tables, images->slots_before, now[0]);
      GiveBackCurveSlots(e.tables, images->curve_slots_before, now[1], now[2]);
      if (!images->stand_ins.empty()) ForgetStandIns(e.tables, *images);
    }
    if (now[0] > e.tables.last_point || !parted.empty()) ForgetPointsPastEnd(e.tables, parted);
    return;
  }
  for (int k = 0; k < 3; ++k) step.extra_words[k] = static_cast<std::uint16_t>(now[k]);
}

namespace {

// Takes away the lines, circles and points made since the tables ended at points, lines and
// circles, giving the slots past the step's recorded ends back what they held.
void TakeBackCurves(engine::StepEngine& e, TransformImages& images, int points, int lines, int circles) {
  engine::FigureTables& t = e.tables;
  const int writtenPoint = t.last_point;
  const int writtenLine = t.last_line;
  const int writtenCircle = t.last_circle;
  e.AdjustTables(points - writtenPoint, lines - writtenLine, circles - writtenCircle);
  GiveBackSlotsPastEnd(t, images.slots_before, writtenPoint);
  GiveBackCurveSlots(t, images.curve_slots_before, writtenLine, writtenCircle);
  for (int i = points + 1; i <= writtenPoint; ++i) t.saved_selected[static_cast<std::size_t>(i)] = 0;
  for (int& image : images.circle_image_of) {
    if (image > circles) image = -1;
  }
}

}  // namespace

void MakeImageCurves(engine::StepEngine& e, TransformImages& images, const std::function<void()>& make) {
  const kernel::ConstructionRecord& step = *e.current();
  LearnedStepRules* known = nullptr;
  if (MayCopyByFirstListedPoints(step)) {
    const auto found = images.learned.find(step.id);
    if (found != images.learned.end() && found->second.knowsCircleRule) known = &found->second;
  }
  if (known != nullptr || !MayCopyByFirstListedPoints(step) || !RunsAgain(step)) {
    images.by_first_listed_points =
        CopiesByFirstListedPoints(step) || (known != nullptr && known->circlesOfFirstListedPoints);
    make();
    return;
  }
  engine::FigureTables& t = e.tables;
  const int points = t.last_point;
  const int lines = t.last_line;
  const int circles = t.last_circle;
  // The rule an unmarked step replays by now, unless only the older one ends where the step did.
  images.by_first_listed_points = false;
  make();
  if (!AtRecordedEnds(step, t)) {
    TakeBackCurves(e, images, points, lines, circles);
    images.by_first_listed_points = true;
    make();
    if (!AtRecordedEnds(step, t)) {
      TakeBackCurves(e, images, points, lines, circles);
      images.by_first_listed_points = false;
      make();
    }
  }
  LearnedStepRules& learned = images.learned[step.id];
  learned.knowsCircleRule = true;
  learned.circlesOfFirstListedPoints = images.by_first_listed_points;
}

void CarryLearnedMerges(kernel::ConstructionRecord& step, std::size_t chosen, const std::function<int(int)>& image) {
  if (step.revision != kernel::kUnrevisedStep || !LearnedMergedImages(step)) return;
  std::vector<int> fell = FellWhenSaved(step, chosen);
  for (int& p : fell) {
    if (p < 0) continue;
    p = image(p);
    if (p < 0) {
      step.operands[kImageSlotsOperand] = kernel::kNoOperand;
      return;
    }
  }
  KeepLearnedMerges(step, fell);
}

void KeepLearnedRules(const TransformImages& images, kernel::ConstructionRecord& step) {
  const auto known = images.learned.find(step.id);
  if (known == images.learned.end() || step.revision != kernel::kUnrevisedStep) return;
  const LearnedStepRules& learned = known->second;
  // A file is read in the plane or the disk: what the step learned there.
  const std::vector<int>& fell = learned.fell[0];
  const bool fellOnPoints = std::any_of(fell.begin(), fell.end(), [](int p) { return p >= 0; });
  if (learned.knowsMerges[0] && fellOnPoints && engine::KindCarries(engine::StepMark::KeepsImageSlots, step.kind) &&
      step.operands[kImageSlotsOperand] != engine::kKeepsImageSlots) {
    KeepLearnedMerges(step, fell);
  }
  if (learned.knowsCircleRule && learned.circlesOfFirstListedPoints && MayCopyByFirstListedPoints(step)) {
    engine::SetMark(step, engine::StepMark::CirclesOfFirstListedPoints);
  }
}

int FailTransform(engine::StepEngine& e, int code) {
  const kernel::ConstructionRecord& step = *e.current();
  if (step.sequence < 0 || step.extra_words[0] == kernel::kNoOperand) return code;
  // The empty slot of an image the construction makes a point already there shows its label
  // without holding it, as while the step runs: whatever the labels had say (a window that read the
  // figure from a file takes a label one empty slot alone shows as held), the names after the step
  // do not hang on the way the window came to the figure. A step fails before it makes an image
  // (but for a full table), so its slots begin after the last point.
  engine::FigureTables& t = e.tables;
  const int recordedEnd = static_cast<std::int16_t>(step.extra_words[0]);
  const int first = t.last_point + 1;
  if (recordedEnd >= first) {
    for (const int k : OwnImageBits(step, static_cast<std::size_t>(recordedEnd - first + 1))) {
      t.ShowLabelHadOnly(first + k);
    }
  }
  RecordStepCounts(e);
  return code;
}

int ReadCarriedPairs(engine::StepEngine& e, std::array<int, 4>& abcd) {
  const kernel::ConstructionRecord& step = *e.current();
  for (std::size_t i = 0; i < abcd.size(); ++i) {
    abcd[i] = Op(step, static_cast<int>(i));
    if (!e.tables.PointExists(abcd[i])) return FailTransform(e, engine::kMsgCouldNotFind);
  }
  if (abcd[0] == abcd[1] || abcd[2] == abcd[3]) return FailTransform(e, engine::kMsgDuplicateLabel);
  return 0;
}

std::string ImageNames(const engine::FigureTables& t, const TransformImages& images, std::size_t limit) {
  return t.StepPointNames(images.last_point_before, images.images, limit);
}

}  // namespace plane
