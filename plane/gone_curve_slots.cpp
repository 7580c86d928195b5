#include "plane/gone_curve_slots.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "engine/step_dependencies.h"
#include "engine/step_kinds.h"
#include "engine/step_marks.h"
#include "kernel/step_revisions.h"

namespace plane {

namespace {

// Whether point p is chosen: selected (it has an image on this run) or a chosen point that is gone.
// Inlined where the slots of image lines ask it of every point a line's step reads.
[[gnu::always_inline]] inline bool ChosenSource(const engine::FigureTables& t, std::span<const int> goneSources, int p) {
  if (p < 0 || p > t.last_point) return false;
  const auto k = static_cast<std::size_t>(p);
  return (t.selected[k] != 0 && t.exists[k] != 0) || std::find(goneSources.begin(), goneSources.end(), p) != goneSources.end();
}

// The points the step that made object `index` of the kind reads, in its operands' order, the
// points it makes (from makesFrom to makesTo), and which of the objects of the kind it made that
// one is (0 for its first); none when no step before the current one made it. Asked of every gone
// line at every run of a transformation, so it is read into a table of its own.
struct GoneCurveMaker {
  const kernel::ConstructionRecord* step = nullptr;
  // A step visits each of its fixed slots and each entry of its list once.
  std::array<int, engine::kMaxSlotsPerKind + kernel::kConstructionOperands> reads;
  std::size_t readCount = 0;
  int makesFrom = 0;
  int makesTo = -1;
  int nth = 0;

  std::span<const int> Reads() const { return std::span<const int>(reads.data(), readCount); }
};

// The ends of the steps before the one e runs.
std::span<const engine::StepEnds> EndsBefore(const engine::StepEngine& e) {
  const std::size_t before = std::min(StepPosition(e), std::min(e.ends.size(), e.history.steps.size()));
  return std::span<const engine::StepEnds>(e.ends.data(), before);
}

// Reads into maker the step at `position` of ends, which made object `index` of the kind.
void ReadMakerAt(const engine::StepEngine& e, std::span<const engine::StepEnds> ends, int position,
                 engine::OperandKind kind, int index, GoneCurveMaker& maker) {
  const auto at = static_cast<std::size_t>(position);
  maker.step = &e.history.steps[at];
  const engine::StepEnds previous = at == 0 ? engine::StepEnds{} : ends[at - 1];
  maker.nth = index - (kind == engine::OperandKind::kLine ? previous.lines : previous.circles) - 1;
  engine::ForEachObjectOperand(*maker.step, engine::StepKindEntry(maker.step->kind),
                               [&](engine::OperandKind operand, int i) {
                                 if ((operand == engine::OperandKind::kPoint || operand == engine::OperandKind::kPointOrNone) &&
                                     maker.readCount < maker.reads.size()) {
                                   maker.reads[maker.readCount++] = i;
                                 }
                               });
  maker.makesFrom = previous.points + 1;
  maker.makesTo = ends[at].points;
}

void ReadMakerOfGoneCurve(const engine::StepEngine& e, engine::OperandKind kind, int index, GoneCurveMaker& maker) {
  const std::span<const engine::StepEnds> ends = EndsBefore(e);
  const int position = engine::StepMaking(ends, kind, index);
  if (position >= 0) ReadMakerAt(e, ends, position, kind, index, maker);
}

// How many distinct points of the list and of the range from `from` to `to` are chosen.
int ChosenSourcesAmong(const engine::FigureTables& t, std::span<const int> goneSources, std::span<const int> listed,
                       int from = 0, int to = -1) {
  int n = 0;
  for (std::size_t k = 0; k < listed.size(); ++k) {
    const int p = listed[k];
    if (ChosenSource(t, goneSources, p) && std::find(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(k), p) ==
                                               listed.begin() + static_cast<std::ptrdiff_t>(k)) {
      ++n;
    }
  }
  for (int p = std::max(from, 0); p <= std::min(to, static_cast<int>(t.last_point)); ++p) {
    if (ChosenSource(t, goneSources, p) && std::find(listed.begin(), listed.end(), p) == listed.end()) ++n;
  }
  return n;
}

// Whether circle c (made before the step), gone or standing, keeps the slot of an image the step
// does not draw (UndrawnCircleSlots), read from the steps themselves.
bool CircleKeepsImageSlotReadingSteps(const engine::StepEngine& e, std::span<const int> goneSources, int c) {
  const engine::FigureTables& t = e.tables;
  TwoDistinctPoints chosen;
  const auto note = [&](int p) {
    if (ChosenSource(t, goneSources, p)) chosen.Add(p);
  };
  // The step that made it: the points it reads and makes.
  const std::size_t before = std::min(StepPosition(e), std::min(e.ends.size(), e.history.steps.size()));
  const std::span<const engine::StepEnds> ends(e.ends.data(), before);
  const int position = engine::StepMaking(ends, engine::OperandKind::kCircle, c);
  if (position >= 0) {
    const auto at = static_cast<std::size_t>(position);
    const kernel::ConstructionRecord& maker = e.history.steps[at];
    engine::ForEachObjectOperand(
        maker, engine::StepKindEntry(maker.kind), [&](engine::OperandKind operand, int i) {
          if (operand == engine::OperandKind::kPoint || operand == engine::OperandKind::kPointOrNone) note(i);
        });
    const int first = at == 0 ? 0 : ends[at - 1].points + 1;
    for (int p = first; p <= ends[at].points && chosen.Count() < 2; ++p) note(p);
  }
  // The chosen points whose steps read it: those it lists while it stands (a point that only
  // happens to lie on it is no such point, for it would not count while the circle is gone), and
  // the gone ones, none of which is among the points above.
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
  if (circle.exists) {
    for (int k = 0; k < circle.count && k < kernel::kCirclePointCapacity && chosen.Count() < 2; ++k) {
      const int p = circle.points[static_cast<std::size_t>(k)];
      if (ChosenSource(t, goneSources, p) &&
          GoneSourcesThatWouldLieOn(e, std::span<const int>(&p, 1), engine::OperandKind::kCircle, c, {}) > 0) {
        chosen.Add(p);
      }
    }
  }
  if (chosen.Count() >= 2) return true;
  return chosen.Count() + GoneSourcesThatWouldLieOn(e, goneSources, engine::OperandKind::kCircle, c, {}) >= 2;
}

}  // namespace

bool KeepsSlotsOfGoneCurves(const engine::StepEngine& e) {
  const kernel::ConstructionRecord* step = e.history.current;
  // A magnified copy keeps the slots of its gone sources' images too, though it keeps none for
  // images that fall on points (its images are new points).
  return step != nullptr && (engine::KeepsImageSlots(*step) || step->kind == engine::kMagnifiedCopyKind) &&
         kernel::StepRevisionHas(step->revision, kernel::kRevisionCurvesThroughGoneSourcesKeepSlots);
}

bool GoneLineKeepsImageSlot(const engine::StepEngine& e, std::span<const int> goneSources, int l) {
  return ChosenPointsOnGoneLine(e, goneSources, l) >= 2;
}

namespace {

// Whether the step of maker draws its line through a chain of segments.
bool DrawsChain(const GoneCurveMaker& maker) {
  return engine::StepKindEntry(maker.step->kind).form == engine::OperandForm::kPointRun;
}

int ChosenPointsOnLineOf(const engine::FigureTables& t, std::span<const int> goneSources, const GoneCurveMaker& maker) {
  const std::span<const int> reads = maker.Reads();
  // A chain of segments draws its k-th line through its k-th and next points.
  if (DrawsChain(maker)) {
    const auto k = static_cast<std::size_t>(maker.nth);
    return ChosenSourcesAmong(t, goneSources, k + 1 < reads.size() ? reads.subspan(k, 2) : reads);
  }
  return ChosenSourcesAmong(t, goneSources, reads, maker.makesFrom, maker.makesTo);
}

}  // namespace

int ChosenPointsOnGoneLine(const engine::StepEngine& e, std::span<const int> goneSources, int l) {
  GoneCurveMaker maker;
  ReadMakerOfGoneCurve(e, engine::OperandKind::kLine, l, maker);
  if (maker.step == nullptr) return 0;
  return ChosenPointsOnLineOf(e.tables, goneSources, maker);
}

int GoneLineSlots::Chosen(int l) {
  const std::span<const engine::StepEnds> ends = EndsBefore(e_);
  const int position = engine::StepMaking(ends, engine::OperandKind::kLine, l);
  if (position < 0) return 0;
  if (position == position_) return chosen_;
  GoneCurveMaker maker;
  ReadMakerAt(e_, ends, position, engine::OperandKind::kLine, l, maker);
  const int chosen = ChosenPointsOnLineOf(e_.tables, gone_, maker);
  // Every line of a step that is no chain goes through the same points.
  if (!DrawsChain(maker)) {
    position_ = position;
    chosen_ = chosen;
  }
  return chosen;
}

bool GoneLineSlots::Keeps(int l) {
  const bool keeps = Chosen(l) >= 2;
  // The tests' builds answer for each line on its own too, and stop where the two differ.
  assert(keeps == GoneLineKeepsImageSlot(e_, gone_, l));
  return keeps;
}

bool GoneCircleKeepsImageSlot(const engine::StepEngine& e, std::span<const int> goneSources, int c) {
  return ChosenPointsOnGoneCircle(e, goneSources, c) >= 2;
}

int ChosenPointsOnGoneCircle(const engine::StepEngine& e, std::span<const int> goneSources, int c) {
  GoneCurveMaker maker;
  ReadMakerOfGoneCurve(e, engine::OperandKind::kCircle, c, maker);
  if (maker.step == nullptr) return 0;
  return ChosenSourcesAmong(e.tables, goneSources, maker.Reads(), maker.makesFrom, maker.makesTo);
}

bool GoneSourceWouldLieOn(const engine::StepEngine& e, std::span<const int> goneSources, engine::OperandKind kind,
                          int index, std::span<const std::uint16_t> listed) {
  for (const int p : goneSources) {
    if (GoneSourcesThatWouldLieOn(e, std::span<const int>(&p, 1), kind, index, listed) > 0) return true;
  }
  return false;
}

int GoneSourcesThatWouldLieOn(const engine::StepEngine& e, std::span<const int> goneSources, engine::OperandKind kind,
                              int index, std::span<const std::uint16_t> listed) {
  int count = 0;
  const std::size_t before = std::min(StepPosition(e), std::min(e.ends.size(), e.history.steps.size()));
  const std::span<const engine::StepEnds> ends(e.ends.data(), before);
  const auto isCurve = [kind](engine::OperandKind operand) {
    return kind == engine::OperandKind::kLine
               ? operand == engine::OperandKind::kLine || operand == engine::OperandKind::kLineOrNone
               : operand == kind;
  };
  for (const int p : goneSources) {
    const int position = engine::StepMaking(ends, engine::OperandKind::kPoint, p);
    if (position < 0) continue;
    const kernel::ConstructionRecord& maker = e.history.steps[static_cast<std::size_t>(position)];
    bool readsCurve = false;
    std::vector<int> pointsListed;
    engine::ForEachObjectOperand(maker, engine::StepKindEntry(maker.kind), [&](engine::OperandKind operand, int i) {
      if (isCurve(operand) && i == index) readsCurve = true;
      const bool point = operand == engine::OperandKind::kPoint || operand == engine::OperandKind::kPointOrNone;
      if (point && std::find(listed.begin(), listed.end(), static_cast<std::uint16_t>(i)) != listed.end()) {
        pointsListed.push_back(i);
      }
    });
    std::sort(pointsListed.begin(), pointsListed.end());
    pointsListed.erase(std::unique(pointsListed.begin(), pointsListed.end()), pointsListed.end());
    if (readsCurve || pointsListed.size() >= 2) ++count;
  }
  return count;
}

bool StandingLineKeepsSlotForGoneSources(const engine::StepEngine& e, std::span<const int> goneSources, int l,
                                         int moved) {
  const kernel::ConstructionRecord* step = e.history.current;
  if (moved >= 2 || goneSources.empty() || step == nullptr || !KeepsSlotsOfGoneCurves(e) ||
      !kernel::StepRevisionHas(step->revision, kernel::kRevisionLinesLosingAGoneSourceKeepSlots)) {
    return false;
  }
  const kernel::IndexList& listed = e.tables.lines[static_cast<std::size_t>(l)].points;
  const auto count = static_cast<std::size_t>(std::clamp<int>(listed.count, 0, kernel::kLinePointCapacity));
  const std::span<const std::uint16_t> points(listed.entries.data(), count);
  return moved + GoneSourcesThatWouldLieOn(e, goneSources, engine::OperandKind::kLine, l, points) >= 2;
}

bool KeepsSlotsOfUndrawnCircles(const engine::StepEngine& e) {
  const kernel::ConstructionRecord* step = e.history.current;
  return step != nullptr && KeepsSlotsOfGoneCurves(e) &&
         kernel::StepRevisionHas(step->revision, kernel::kRevisionCirclesLosingAGoneSourceKeepSlots);
}

UndrawnCircleSlots::UndrawnCircleSlots(const engine::StepEngine& e, std::span<const int> goneSources,
                                       UndrawnCircleMemory& memory)
    : e_(e), gone_(goneSources), memory_(memory) {}

void UndrawnCircleSlots::Prepare() {
  prepared_ = true;
  before_ = std::min(StepPosition(e_), std::min(e_.ends.size(), e_.history.steps.size()));
  indexed_ = memory_.index.Cover(e_, before_);
  if (!indexed_) {
    memory_.marked = false;
    return;
  }
  // What is marked: the chosen points (the selected points that stand, looked at eight at a time
  // as most are not selected, then the gone ones), and the gone points that are not, whose steps'
  // circles are marked (entered as -1 - p).
  const engine::FigureTables& t = e_.tables;
  std::vector<int>& marking = memory_.marking;
  marking.clear();
  const int last = std::min<int>(t.last_point, static_cast<int>(std::min(t.selected.size(), t.exists.size())) - 1);
  int p = 0;
  for (; p + 8 <= last + 1; p += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, &t.selected[static_cast<std::size_t>(p)], sizeof word);
    if (word == 0) continue;
    for (int k = p; k < p + 8; ++k) {
      if (t.selected[static_cast<std::size_t>(k)] != 0 && t.exists[static_cast<std::size_t>(k)] != 0) marking.push_back(k);
    }
  }
  for (; p <= last; ++p) {
    if (t.selected[static_cast<std::size_t>(p)] != 0 && t.exists[static_cast<std::size_t>(p)] != 0) marking.push_back(p);
  }
  for (const int g : gone_) marking.push_back(ChosenSource(t, gone_, g) ? g : -1 - g);
  // The count of the room for the images and the making of the circles ask the same of a run: the
  // marks of the first stand for the second.
  if (memory_.marked && memory_.markedBefore == before_ && memory_.markedIndex == memory_.index.Generation() &&
      memory_.markedPoints == marking) {
    run_ = memory_.run;
    return;
  }
  memory_.marked = true;
  memory_.markedBefore = before_;
  memory_.markedIndex = memory_.index.Generation();
  memory_.markedPoints.assign(marking.begin(), marking.end());
  run_ = ++memory_.run;
  if (run_ == 0) {
    // The numbers of the runs went round: the old marks are dropped.
    std::fill(memory_.stepRun.begin(), memory_.stepRun.end(), 0);
    std::fill(memory_.circleRun.begin(), memory_.circleRun.end(), 0);
    run_ = ++memory_.run;
  }
  if (memory_.stepRun.size() < before_) {
    memory_.stepRun.resize(before_, 0);
    memory_.stepChosen.resize(before_);
  }
  memory_.candidates.clear();
  for (const int m : marking) {
    if (m >= 0) {
      MarkChosen(m);
    } else {
      MarkCirclesReadByMakerOf(-1 - m);
    }
  }
  std::vector<int>& candidates = memory_.candidates;
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
}

void UndrawnCircleSlots::MarkCirclesReadByMakerOf(int p) {
  const int maker = memory_.index.PointMaker(p, before_);
  if (maker >= 0) MarkCirclesReadBy(maker);
}

void UndrawnCircleSlots::MarkCirclesReadBy(int maker) {
  for (const std::uint16_t c : memory_.index.CirclesReadBy(static_cast<std::size_t>(maker))) {
    if (c >= memory_.circleRun.size()) memory_.circleRun.resize(static_cast<std::size_t>(c) + 1, 0);
    if (memory_.circleRun[c] == run_) continue;
    memory_.circleRun[c] = run_;
    memory_.candidates.push_back(c);
  }
}

void UndrawnCircleSlots::MarkChosen(int p) {
  const CircleSourceIndex& index = memory_.index;
  const auto mark = [&](int s) {
    const auto k = static_cast<std::size_t>(s);
    if (memory_.stepRun[k] != run_) {
      memory_.stepRun[k] = run_;
      memory_.stepChosen[k] = {};
    }
    TwoDistinctPoints& chosen = memory_.stepChosen[k];
    const int had = chosen.Count();
    chosen.Add(p);
    // Two chosen points: every circle the step made keeps its image's slot.
    if (had < 2 && chosen.Count() == 2) {
      const auto [first, last] = index.CirclesMadeBy(k);
      for (int c = first; c <= last; ++c) memory_.candidates.push_back(c);
    }
  };
  const int maker = index.PointMaker(p, before_);
  if (maker >= 0) {
    const auto [first, last] = index.CirclesMadeBy(static_cast<std::size_t>(maker));
    if (first <= last) mark(maker);
  }
  index.ForEachCircleMakerReading(p, before_, mark);
  if (maker >= 0) MarkCirclesReadBy(maker);
}

bool UndrawnCircleSlots::KeepsCandidate(int c) const {
  const CircleSourceIndex& index = memory_.index;
  // The chosen points the step that made it reads and makes.
  TwoDistinctPoints chosen;
  const int maker = index.CircleMaker(c, before_);
  if (maker >= 0 && memory_.stepRun[static_cast<std::size_t>(maker)] == run_) {
    chosen = memory_.stepChosen[static_cast<std::size_t>(maker)];
  }
  if (chosen.Count() >= 2) return true;
  // The chosen points whose steps read it: those it lists while it stands (a point that only
  // happens to lie on it is no such point, for it would not count while the circle is gone), and
  // the gone ones, none of which is among the points above.
  const engine::FigureTables& t = e_.tables;
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
  if (circle.exists) {
    for (int k = 0; k < circle.count && k < kernel::kCirclePointCapacity && chosen.Count() < 2; ++k) {
      const int p = circle.points[static_cast<std::size_t>(k)];
      if (ChosenSource(t, gone_, p) && index.ReadsCircle(index.PointMaker(p, before_), c)) chosen.Add(p);
    }
  }
  int count = chosen.Count();
  for (std::size_t k = 0; k < gone_.size() && count < 2; ++k) {
    if (index.ReadsCircle(index.PointMaker(gone_[k], before_), c)) ++count;
  }
  return count >= 2;
}

bool UndrawnCircleSlots::KeepsReadingSteps(int c) const { return CircleKeepsImageSlotReadingSteps(e_, gone_, c); }

int GoneCirclesKeepingSlots(const engine::StepEngine& e, std::span<const int> goneSources,
                            UndrawnCircleMemory& memory) {
  if (!KeepsSlotsOfGoneCurves(e)) return 0;
  const engine::FigureTables& t = e.tables;
  const bool undrawn = KeepsSlotsOfUndrawnCircles(e);
  UndrawnCircleSlots undrawnSlots(e, goneSources, memory);
  int n = 0;
  if (undrawn) {
    // A standing circle about a chosen point is counted with the images.
    const auto counted = [&](int c) {
      const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
      return !circle.exists || t.selected[circle.centre] == 0;
    };
    bool any = false;
    for (int c = 0; c <= t.last_circle && !any; ++c) any = counted(c);
    if (!any) return 0;
    undrawnSlots.ForEachKeeping(t.last_circle, [&](int c) {
      const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
      if (!circle.exists || t.selected[circle.centre] == 0) ++n;
    });
    return n;
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    if (!t.circles[static_cast<std::size_t>(c)].exists && GoneCircleKeepsImageSlot(e, goneSources, c)) ++n;
  }
  return n;
}

}  // namespace plane
