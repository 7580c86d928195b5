#include "plane/gone_curve_slots.h"

#include <algorithm>
#include <cstddef>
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
bool ChosenSource(const engine::FigureTables& t, std::span<const int> goneSources, int p) {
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

int GoneCirclesKeepingSlots(const engine::StepEngine& e, std::span<const int> goneSources) {
  if (!KeepsSlotsOfGoneCurves(e)) return 0;
  const engine::FigureTables& t = e.tables;
  int n = 0;
  for (int c = 0; c <= t.last_circle; ++c) {
    if (!t.circles[static_cast<std::size_t>(c)].exists && GoneCircleKeepsImageSlot(e, goneSources, c)) ++n;
  }
  return n;
}

}  // namespace plane
