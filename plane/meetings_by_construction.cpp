#include "plane/meetings_by_construction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "kernel/line_circle_records.h"
#include "plane/step_operands.h"

namespace plane {

namespace {

// The kinds of the steps whose objects meet by construction.
enum MeetingKind : int {
  kMeetsCircumcircle = 131,
  kMeetsAsTangentsFromPoint = 135,
  kMeetsAsTangentAtPoint = 136,
  kMeetsAsCommonTangents = 137,
  kMeetsInRectangularArray = 167,
  kMeetsAsHorocycleOnLine = 138,
};

// The history position of the step before `before` that made entry i of the table whose end each
// step's ends keep in `field`; -1 when none did.
int MakerOf(const engine::StepEngine& e, std::size_t before, std::int16_t engine::StepEnds::*field, int i) {
  const std::size_t known = std::min({before, e.ends.size(), e.history.steps.size()});
  const std::span<const engine::StepEnds> ends(e.ends.data(), known);
  const auto it = std::lower_bound(ends.begin(), ends.end(), i,
                                   [field](const engine::StepEnds& end, int x) { return end.*field < x; });
  if (it == ends.end()) return -1;
  const int previous = it == ends.begin() ? -1 : (*(it - 1)).*field;
  return previous < i ? static_cast<int>(it - ends.begin()) : -1;
}

// The first entry a step at position m made of the table `field` counts.
int FirstMadeBy(const engine::StepEngine& e, int m, std::int16_t engine::StepEnds::*field) {
  return m == 0 ? 0 : e.ends[static_cast<std::size_t>(m - 1)].*field + 1;
}

// In the plane a rectangular array is laid out anew from its handles at every run: the point on a
// circle, a radius along the columns from its centre, is where it touches the next circle of its
// row. (In a hyperbolic window the array is placed once and its points move on their own.)
bool ArrayTouchingPoint(const engine::StepEngine& e, int m, int circle, int p) {
  const kernel::ConstructionRecord& step = e.history.steps[static_cast<std::size_t>(m)];
  if (e.model.Hyperbolic || step.kind != kMeetsInRectangularArray) return false;
  if (MakerOf(e, static_cast<std::size_t>(m) + 1, &engine::StepEnds::points, p) != m) return false;
  const int local = p - FirstMadeBy(e, m, &engine::StepEnds::points);
  if (local % 2 != 1) return false;
  const int rows = Op(step, 0);
  const int columns = Op(step, 1);
  const int own = local / 2;
  const int next = own + rows;
  return rows > 0 && next < rows * columns && circle - FirstMadeBy(e, m, &engine::StepEnds::circles) == next;
}

// Whether the construction puts point p on circle `circle`.
bool OnCircle(const engine::StepEngine& e, std::size_t before, int circle, int p) {
  const kernel::CircleRecord& record = e.tables.circles[static_cast<std::size_t>(circle)];
  if (kernel::CirclePointFind(record, static_cast<std::uint16_t>(p)) >= 0) return true;
  const int m = MakerOf(e, before, &engine::StepEnds::circles, circle);
  if (m < 0) return false;
  const kernel::ConstructionRecord& step = e.history.steps[static_cast<std::size_t>(m)];
  if (step.kind == kMeetsCircumcircle) return Op(step, 0) == p || Op(step, 1) == p || Op(step, 2) == p;
  return ArrayTouchingPoint(e, m, circle, p);
}

// Whether the construction puts point p on the object.
bool OnObject(const engine::StepEngine& e, std::size_t before, MetObject object, int i, int p) {
  if (object == MetObject::kCircle) return OnCircle(e, before, i, p);
  const std::span<const std::uint16_t> list = PointsListedOn(e.tables, object, i);
  return std::find(list.begin(), list.end(), static_cast<std::uint16_t>(p)) != list.end();
}

}  // namespace

PointsOnBoth PointsOnBothObjects(const engine::StepEngine& e, std::size_t before, MetObject first, int i,
                                 MetObject second, int j) {
  const engine::FigureTables& t = e.tables;
  PointsOnBoth on;
  const std::array<std::pair<MetObject, int>, 2> objects{{{first, i}, {second, j}}};
  if (first == second && i == j) return on;
  for (const auto& [object, index] : objects) {
    if (!engine::MetObjectExists(t, object, index)) return on;
  }
  const auto consider = [&](int p) {
    if (!t.PointExists(p) || on.Contains(p)) return;
    if (OnObject(e, before, first, i, p) && OnObject(e, before, second, j, p)) on.Add(p);
  };
  for (const auto& [object, index] : objects) {
    for (const std::uint16_t p : PointsListedOn(t, object, index)) consider(p);
    if (object != MetObject::kCircle) continue;
    const int m = MakerOf(e, before, &engine::StepEnds::circles, index);
    if (m < 0) continue;
    const kernel::ConstructionRecord& step = e.history.steps[static_cast<std::size_t>(m)];
    if (step.kind == kMeetsCircumcircle) {
      for (int k = 0; k < 3; ++k) consider(Op(step, k));
    }
  }
  return on;
}

bool HorocycleTouchesLineAt(const engine::StepEngine& e, std::size_t before, int horocycle, int line, int p) {
  const int m = MakerOf(e, before, &engine::StepEnds::horocycles, horocycle);
  if (m < 0 || line < 0) return false;
  const kernel::ConstructionRecord& step = e.history.steps[static_cast<std::size_t>(m)];
  if (step.kind != kMeetsAsHorocycleOnLine || Op(step, 2) != line || Op(step, 3) != p) return false;
  // It leaves the line at right angles to the direction its two points give: along the line where
  // the line lists them.
  const std::span<const std::uint16_t> list = PointsListedOn(e.tables, MetObject::kLine, line);
  const auto listed = [&](int q) {
    return q >= 0 && std::find(list.begin(), list.end(), static_cast<std::uint16_t>(q)) != list.end();
  };
  return listed(Op(step, 0)) && listed(Op(step, 1));
}

bool PointsOnBoth::Contains(int p) const { return std::find(begin(), end(), p) != end(); }

void PointsOnBoth::Add(int p) {
  if (size_ < kCapacity) points_[size_++] = p;
}

PointsOnBoth PointsOnLineAndCircle(const engine::StepEngine& e, std::size_t before, int line, int circle) {
  const engine::FigureTables& t = e.tables;
  PointsOnBoth on;
  if (line < 0 || line > t.last_line || circle < 0 || circle > t.last_circle || !t.circles[circle].exists) return on;
  const kernel::IndexList& list = t.lines[static_cast<std::size_t>(line)].points;
  const int count = std::clamp<int>(list.count, 0, static_cast<int>(list.entries.size()));
  for (int k = 0; k < count; ++k) {
    const int p = list.entries[static_cast<std::size_t>(k)];
    if (t.PointExists(p) && OnCircle(e, before, circle, p)) on.Add(p);
  }
  return on;
}

PointsOnBoth PointsOnBothCircles(const engine::StepEngine& e, std::size_t before, int c1, int c2) {
  return PointsOnBothObjects(e, before, MetObject::kCircle, c1, MetObject::kCircle, c2);
}

bool MadeTangentTo(const engine::StepEngine& e, std::size_t before, int line, int circle) {
  const int m = MakerOf(e, before, &engine::StepEnds::lines, line);
  if (m < 0 || circle < 0) return false;
  const kernel::ConstructionRecord& step = e.history.steps[static_cast<std::size_t>(m)];
  switch (step.kind) {
    case kMeetsAsTangentsFromPoint: return Op(step, 3) == circle;
    case kMeetsAsTangentAtPoint: return Op(step, 2) == circle;
    case kMeetsAsCommonTangents: return Op(step, 2) == circle || Op(step, 5) == circle;
    default: return false;
  }
}

}  // namespace plane
