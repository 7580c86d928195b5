/*
 * Helpers shared by step executors. CheckRoom adds what the step-kind table says a step makes to
 * the table ends and compares the sums with the limits. FailStep then reserves those placeholder
 * slots through AdjustTables and returns the code, and BeginTriangleStep wraps both around
 * StepTriangle. The remaining helpers convert points between the disk and the half-plane, move a
 * step's parameter into the next point's attributes, and list copied points on a line or circle.
 */
#include "engine/step_contract.h"

#include <algorithm>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_engine.h"

namespace engine {

// With no current step, the result is a default-constructed StepCreates.
StepCreates CreatesOfCurrentStep(const StepEngine& engine) {
  const kernel::ConstructionRecord* step = engine.history.current;
  return step == nullptr ? StepCreates{} : StepKindEntry(step->kind).creates;
}

// Points, lines and both curve tables are tested first, so a shortage in any of them gives
// kMsgNoMoreRoom even when circles are short too; kMsgTooManyCircles comes only when the others
// fit.
int CheckRoom(const FigureTables& tables, const StepCreates& creates) {
  const bool pointsFit = tables.last_point + creates.points <= kLastPointLimit;
  const bool linesFit = tables.last_line + creates.lines <= kLastLineLimit;
  const bool hypercyclesFit = tables.last_hypercycle + creates.hypercycles <= kLastHypCurveLimit;
  const bool horocyclesFit = tables.last_horocycle + creates.horocycles <= kLastHypCurveLimit;
  if (!pointsFit || !linesFit || !hypercyclesFit || !horocyclesFit) return kMsgNoMoreRoom;
  if (tables.last_circle + creates.circles > kLastCircleLimit) return kMsgTooManyCircles;
  // Each point index holds one label, so room for the points is room for their labels.
  return 0;
}

int FailStep(StepEngine& engine, const StepCreates& creates, int code) {
  engine.AdjustTables(creates.points, creates.lines, creates.circles, creates.hypercycles, creates.horocycles);
  return code;
}

// Only slots whose exists is 0 are reset, and a negative lastBefore starts at slot 0; points that
// exist keep their coordinates in both tables.
void PlaceholdersAtOrigin(StepEngine& engine, int lastBefore) {
  FigureTables& t = engine.tables;
  for (int i = std::max(lastBefore + 1, 0); i <= t.last_point; ++i) {
    if (t.exists[i] != 0) continue;
    t.xy[i] = {};
    t.xyz[i] = {};
  }
}

// tag is set only once room is found, and StepTriangle may replace the -1.
int BeginTriangleStep(StepEngine& engine, const StepCreates& creates, std::array<int, 3>& vertices, int& tag) {
  if (const int code = CheckRoom(engine.tables, creates); code != 0) return FailStep(engine, creates, code);
  kernel::ConstructionRecord& step = *engine.current();
  tag = -1;
  if (const int code = StepTriangle(engine.tables, step, vertices, step.text[0], tag); code != 0) {
    return FailStep(engine, creates, code);
  }
  return 0;
}

kernel::Point2 StoredFromDisk(const GeometryModel& model, kernel::Point2 p) {
  if (model.Hyperbolic && model.HalfPlane) DiskToHalfPlane(p);
  return p;
}

kernel::Point2 DiskFromStored(const GeometryModel& model, kernel::Point2 p) {
  if (model.Hyperbolic && model.HalfPlane) HalfPlaneToDisk(p);
  return p;
}

void CarryParameter(kernel::ConstructionRecord& step, kernel::Real parameter) {
  step.parameters[0] = parameter;
  SetMark(step, StepMark::CarriesParameter);
}

// Stops at the first kNoOperand and skips listed points that no longer exist.
void ListCopiedPoints(StepEngine& engine, bool onCircle, int index) {
  const kernel::ConstructionRecord& step = *engine.current();
  if (!CopiesAttachedObject(step)) return;
  for (std::size_t i = kCopiedListFrom; i < static_cast<std::size_t>(kVertexRunEnd); ++i) {
    const std::uint16_t p = step.operands[i];
    if (p == kernel::kNoOperand) break;
    if (!engine.tables.PointExists(p)) continue;
    if (onCircle) {
      AddPointToCircle(engine.tables, p, index);
    } else {
      AddPointToLine(engine.tables, engine.model, engine.dimension, p, index);
    }
  }
}

// The slot is the attributes of the index the next point will take, capped at the last point
// index. Only a step being built that carries its parameter writes there; otherwise the stored
// value is returned as it stands.
kernel::Real& PlacedParameter(StepEngine& engine) {
  const kernel::ConstructionRecord& step = *engine.current();
  kernel::Real& slot = engine.tables.attrs[static_cast<std::size_t>(std::min(engine.tables.last_point + 1, kLastPointLimit))].value;
  if (engine.building != 0 && CarriesParameter(step)) slot = step.parameters[0];
  return slot;
}

std::uint8_t TypedModelFlag(const GeometryModel& model) {
  return model.Hyperbolic && model.HalfPlane ? kTypedInHalfPlane : 0;
}

// Only a hyperbolic window whose stored model differs from the typed one converts the point; every
// other case returns it unchanged.
kernel::Point2 StoredFromTyped(const GeometryModel& model, std::uint8_t typedModel, kernel::Point2 p) {
  // Any other flag than the half-plane's (a step saved before the flag was kept) means the disk.
  const bool typedInHalfPlane = typedModel == kTypedInHalfPlane;
  if (!model.Hyperbolic || typedInHalfPlane == model.HalfPlane) return p;
  if (typedInHalfPlane) {
    HalfPlaneToDisk(p);
  } else {
    DiskToHalfPlane(p);
  }
  return p;
}

}  // namespace engine
