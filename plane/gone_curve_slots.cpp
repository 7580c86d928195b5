#include "plane/gone_curve_slots.h"

#include <algorithm>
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

// The points the step that made object `index` of the kind reads, in its operands' order, and the
// points it makes, and which of the objects of the kind it made that one is (0 for its first);
// none when no step before the current one made it.
struct GoneCurveMaker {
  const kernel::ConstructionRecord* step = nullptr;
  std::vector<int> reads;
  std::vector<int> makes;
  int nth = 0;
};

GoneCurveMaker MakerOfGoneCurve(const engine::StepEngine& e, engine::OperandKind kind, int index) {
  GoneCurveMaker maker;
  const std::size_t before = std::min(StepPosition(e), std::min(e.ends.size(), e.history.steps.size()));
  const std::span<const engine::StepEnds> ends(e.ends.data(), before);
  const int position = engine::StepMaking(ends, kind, index);
  if (position < 0) return maker;
  const auto at = static_cast<std::size_t>(position);
  maker.step = &e.history.steps[at];
  const engine::StepEnds previous = at == 0 ? engine::StepEnds{} : ends[at - 1];
  maker.nth = index - (kind == engine::OperandKind::kLine ? previous.lines : previous.circles) - 1;
  engine::ForEachObjectOperand(*maker.step, engine::StepKindEntry(maker.step->kind),
                               [&](engine::OperandKind operand, int i) {
                                 if (operand == engine::OperandKind::kPoint || operand == engine::OperandKind::kPointOrNone) {
                                   maker.reads.push_back(i);
                                 }
                               });
  for (int p = previous.points + 1; p <= ends[at].points; ++p) maker.makes.push_back(p);
  return maker;
}

// Whether point p is chosen: selected (it has an image on this run) or a chosen point that is gone.
// Inlined where the slots of image lines ask it of every point a line's step reads.
[[gnu::always_inline]] inline bool ChosenSource(const engine::FigureTables& t, std::span<const int> goneSources, int p) {
  if (p < 0 || p > t.last_point) return false;
  const auto k = static_cast<std::size_t>(p);
  return (t.selected[k] != 0 && t.exists[k] != 0) || std::find(goneSources.begin(), goneSources.end(), p) != goneSources.end();
}

// How many distinct points of the list are chosen.
int ChosenSourcesAmong(const engine::FigureTables& t, std::span<const int> goneSources, std::vector<int> points) {
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return static_cast<int>(std::count_if(points.begin(), points.end(),
                                        [&](int p) { return ChosenSource(t, goneSources, p); }));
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

int ChosenPointsOnGoneLine(const engine::StepEngine& e, std::span<const int> goneSources, int l) {
  const GoneCurveMaker maker = MakerOfGoneCurve(e, engine::OperandKind::kLine, l);
  if (maker.step == nullptr) return 0;
  std::vector<int> through = maker.reads;
  // A chain of segments draws its k-th line through its k-th and next points.
  if (engine::StepKindEntry(maker.step->kind).form == engine::OperandForm::kPointRun) {
    const auto k = static_cast<std::size_t>(maker.nth);
    if (k + 1 < maker.reads.size()) through = {maker.reads[k], maker.reads[k + 1]};
  } else {
    through.insert(through.end(), maker.makes.begin(), maker.makes.end());
  }
  return ChosenSourcesAmong(e.tables, goneSources, through);
}

bool GoneCircleKeepsImageSlot(const engine::StepEngine& e, std::span<const int> goneSources, int c) {
  return ChosenPointsOnGoneCircle(e, goneSources, c) >= 2;
}

int ChosenPointsOnGoneCircle(const engine::StepEngine& e, std::span<const int> goneSources, int c) {
  const GoneCurveMaker maker = MakerOfGoneCurve(e, engine::OperandKind::kCircle, c);
  if (maker.step == nullptr) return 0;
  std::vector<int> through = maker.reads;
  through.insert(through.end(), maker.makes.begin(), maker.makes.end());
  return ChosenSourcesAmong(e.tables, goneSources, through);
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
  if (!indexed_) return;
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
  // The chosen points: the selected points that stand (looked at eight at a time, as most are
  // not selected) and the gone ones.
  const engine::FigureTables& t = e_.tables;
  const int last = std::min<int>(t.last_point, static_cast<int>(std::min(t.selected.size(), t.exists.size())) - 1);
  int p = 0;
  for (; p + 8 <= last + 1; p += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, &t.selected[static_cast<std::size_t>(p)], sizeof word);
    if (word == 0) continue;
    for (int k = p; k < p + 8; ++k) {
      if (t.selected[static_cast<std::size_t>(k)] != 0 && t.exists[static_cast<std::size_t>(k)] != 0) MarkChosen(k);
    }
  }
  for (; p <= last; ++p) {
    if (t.selected[static_cast<std::size_t>(p)] != 0 && t.exists[static_cast<std::size_t>(p)] != 0) MarkChosen(p);
  }
  for (const int g : gone_) {
    if (ChosenSource(t, gone_, g)) {
      MarkChosen(g);
    } else {
      MarkCirclesReadByMakerOf(g);
    }
  }
  std::sort(candidates_.begin(), candidates_.end());
  candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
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
    candidates_.push_back(c);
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
      for (int c = first; c <= last; ++c) candidates_.push_back(c);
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
