// The steps that hide a curve or surface and set its fill and tracing colours.
#include "solid/counted_solid_operands.h"
#include "solid/face_attribute_steps.h"
#include "solid/named_surface.h"
#include "solid/solid_step.h"
#include "solid/surface_description.h"

namespace solid {

namespace {

constexpr int kColourOperand = 1;
constexpr int kIndexOperand = 0;
constexpr int kWordDelete = 754;
constexpr int kWordFill = 124;  // "fill ", with its blank
constexpr int kWordTracing = 125;

// Fill and tracing name their record alike: by index below version 16, then by kind (operand 2) and
// points, and by object number (operand 2) from the version given.
SurfaceNaming ColouredRecord(int byNumberFrom, bool numberFallback) {
  return {.index = 0,
          .kind = 2,
          .number = 2,
          .byPointsFrom = 16,
          .byNumberFrom = byNumberFrom,
          .numberFallback = numberFallback};
}

// Operand 0 receives the index of the named record, whose colour operand 1 gives; the description
// names the record, then the word and the colour.
int ColourRecord(engine::StepEngine& engine, ModelTables& model, const SurfaceNaming& naming, bool tracing,
                 std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  SolidStep step(engine, model, {});
  if (const int code = step.Begin(); code != 0) return code;
  const int found = FindNamedSurface(engine, record, naming);
  record.operands[kIndexOperand] = static_cast<std::uint16_t>(found);
  if (found < 0) return step.Fail(engine::kMsgCouldNotFind);
  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  kernel::SurfaceRecord& s = step.solid().surfaces[static_cast<std::size_t>(found)];
  (tracing ? s.style.a : s.colour) = colour;
  if (out != nullptr) {
    *out = DescribeSurface(engine, found) + " " +
           (tracing ? engine.words(kWordTracing) + " " : engine.words(kWordFill)) + engine.RgbText(colour);
  }
  return 0;
}

}  // namespace

int DoDeleteSurface(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  SolidStep step(engine, model, {});
  if (const int code = step.Begin(); code != 0) return code;
  const int found = FindNamedSurface(engine, record, {.index = 0, .kind = 0, .number = 0});
  if (found < 0) return step.Fail(engine::kMsgCouldNotFind);
  step.solid().surfaces[static_cast<std::size_t>(found)].active = 0;
  if (out != nullptr) *out = engine.words(kWordDelete) + " " + DescribeSurface(engine, found);
  return 0;
}

int DoFill(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  return ColourRecord(engine, model, ColouredRecord(23, false), false, out);
}

int DoTracing(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  return ColourRecord(engine, model, ColouredRecord(35, true), true, out);
}

}  // namespace solid
