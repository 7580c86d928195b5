/*
 * Helpers for the steps that add curved surfaces: a step numbers its objects (in older files from
 * the shared object counter), reads its point operands, evaluates its texts under a refusal rule
 * and appends surface records numbered from its first object operand.
 */
#include "solid/surface_step.h"

#include <span>

#include "kernel/surface_frames.h"

namespace solid {

SurfaceStep::SurfaceStep(engine::StepEngine& engine, ModelTables& model, SolidStepNeeds needs)
    : SolidStep(engine, model, needs), engine_(engine) {}

// Only files older than kObjectNumberFileVersion are numbered here: the operand takes the next
// counter value and the counter moves past every record, so counter 7 and records 2 give operand 8
// and counter 9.
void SurfaceStep::NumberOldFigure(int records) {
  if (engine_.fileVersion >= kObjectNumberFileVersion || records < 1) return;
  std::uint16_t& counter = engine_.solid.object_counter;
  step().operands[kObjectNumberOperand] = ++counter;
  counter = static_cast<std::uint16_t>(counter + records - 1);
}

int SurfaceStep::PointOperand(int k) {
  const std::uint16_t i = step().operands[static_cast<std::size_t>(k)];
  const engine::FigureTables& t = engine_.tables;
  // -1 when the operand is none, lies past the last point or names a deleted point.
  if (i == kernel::kNoOperand || static_cast<int>(i) > t.last_point || !t.exists[i]) return -1;
  return i;
}

int SurfaceStep::Compile(std::string text, Real& value, TextRule rule) {
  const int result = engine_.executors().EvaluateText(text, value);
  // A positive result is always refused, -4 only under kRefusePositiveOrMinus4, and any other
  // negative result only under kRefuseNonZero.
  const bool refused = result > 0 || (rule == TextRule::kRefusePositiveOrMinus4 && result == -4) ||
                       (rule == TextRule::kRefuseNonZero && result != 0);
  return refused ? engine::kMsgCannotUnderstand : 0;
}

int SurfaceStep::AddSurface(kernel::SurfaceRecord record, int offset) {
  engine::SolidTables& s = engine_.solid;
  const int k = s.last_surface + 1;
  // -1, with nothing stored, when the next slot passes the capacity or the table's size.
  if (k >= engine::kSurfaceCapacity || k >= static_cast<int>(s.surfaces.size())) return -1;
  const std::uint16_t first = step().operands[kObjectNumberOperand];
  const int number = first + offset;
  kernel::SetCodeHundreds(record, number);
  // Run again (a replay, a drag, Undo), the step takes the counter up to the numbers it uses, so
  // the next new element never takes a number in use.
  if (first != kernel::kNoOperand && number > s.object_counter) s.object_counter = static_cast<std::uint16_t>(number);
  if (record.active) kernel::UpdateSurfaceFrame(record, std::span<const Point3>(engine_.tables.xyz));
  s.surfaces[static_cast<std::size_t>(k)] = record;
  s.last_surface = static_cast<std::int16_t>(k);
  return k;
}

}  // namespace solid
