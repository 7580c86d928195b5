/*
 * Finds the surface a step names, chosen by the figure's file version: by object number, by stored
 * table index, or by kind and defining points. For older steps it writes the found record's object
 * number back into the step's number operand.
 */
#include "solid/named_surface.h"

#include "engine/solid_tables.h"

namespace solid {

int FindNamedSurface(const engine::StepEngine& engine, kernel::ConstructionRecord& step,
                     const SurfaceNaming& naming) {
  const engine::SolidTables& solid = engine.solid;
  const int version = engine.fileVersion;
  std::uint16_t& number = step.operands[static_cast<std::size_t>(naming.number)];
  if (version >= naming.byNumberFrom) return engine::FindSurfaceById(solid, number);
  int found = -1;
  if (version < naming.byPointsFrom) {
    // The operand is read as signed, so 0xFFFF becomes -1 and finds nothing.
    const int i = static_cast<std::int16_t>(step.operands[static_cast<std::size_t>(naming.index)]);
    if (i >= 0 && i <= solid.last_surface && i < static_cast<int>(solid.surfaces.size())) found = i;
  } else {
    found = engine::FindSurfaceOfStep(solid, step, naming.kind);
    if (found < 0 && naming.numberFallback) return engine::FindSurfaceById(solid, number);
  }
  if (found >= 0)
    number = static_cast<std::uint16_t>(solid.surfaces[static_cast<std::size_t>(found)].code / 100);
  return found;
}

}  // namespace solid
