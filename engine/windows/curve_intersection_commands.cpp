// The step makers of the hyperbolic curve intersections (kinds 171 to 177), which the mouse
// construction calls for two objects near the pointer, and the new free point at the place of an
// existing one that the slider dialog asks for.
#include <array>
#include <cstdint>

#include "engine/met_objects.h"
#include "engine/windows/geom10_win.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"

namespace engine {

namespace {

constexpr int kMovablePointKind = 121;

}  // namespace

int TGeom10Win::NewCurveIntersection(int kind, int first, int second) {
  if (!IsCurveMeetingKind(kind)) return kMsgCouldNotFind;
  const auto& objects = ObjectsMetBy(kind);
  // Objects that meet only where the construction already put points on both give nothing new.
  if (!CurvesMeetAnew(kind, first, second)) return kMsgNothingToDo;
  const FigureTables& t = tables();
  // A single point the two already share is not made again.
  std::array<std::uint16_t, 2> common{};
  const int shared =
      kernel::IndexListsCommon(PointsListedOn(t, objects[0], first), PointsListedOn(t, objects[1], second), common);
  kernel::ConstructionRecord& step =
      history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(first),
                          static_cast<std::int16_t>(second));
  if (shared == 1) step.operands[2] = common[0];
  return RunBuiltStep();
}

int TGeom10Win::NewLineHypercycleIntersection(int line, int hypercycle) {
  return NewCurveIntersection(kFirstCurveMeetingKind, line, hypercycle);
}
int TGeom10Win::NewCircleHypercycleIntersection(int circle, int hypercycle) {
  return NewCurveIntersection(kFirstCurveMeetingKind + 1, circle, hypercycle);
}
int TGeom10Win::NewHypercycleHypercycleIntersection(int hypercycle1, int hypercycle2) {
  return NewCurveIntersection(kFirstCurveMeetingKind + 2, hypercycle1, hypercycle2);
}
int TGeom10Win::NewHorocycleHorocycleIntersection(int horocycle1, int horocycle2) {
  return NewCurveIntersection(kFirstCurveMeetingKind + 3, horocycle1, horocycle2);
}
int TGeom10Win::NewLineHorocycleIntersection(int line, int horocycle) {
  return NewCurveIntersection(kFirstCurveMeetingKind + 4, line, horocycle);
}
int TGeom10Win::NewCircleHorocycleIntersection(int circle, int horocycle) {
  return NewCurveIntersection(kFirstCurveMeetingKind + 5, circle, horocycle);
}
int TGeom10Win::NewHypercycleHorocycleIntersection(int horocycle, int hypercycle) {
  return NewCurveIntersection(kLastCurveMeetingKind, horocycle, hypercycle);
}

int TGeom10Win::NewPointStep(int p) {
  FigureTables& t = tables();
  if (t.last_point >= kLastPointLimit || t.FindFreeLabel() < 0) {
    Msg(kMsgNoMoreRoom);
    return 0;
  }
  if (!t.PointExists(p)) {
    Msg(kMsgCouldNotFind);
    return 0;
  }
  t.xy[static_cast<std::size_t>(t.last_point + 1)] = t.xy[static_cast<std::size_t>(p)];
  history().BeginStep(kMovablePointKind);
  // A free point always stands.
  RunNewStep();
  return 1;
}

}  // namespace engine
