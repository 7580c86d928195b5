#pragma once
// The curve or surface a step names. Steps of figure-file version 23 on name it by its object
// number; older ones by its index in the table, or by its kind and its first defining points. An
// older step is given the record's object number as it replays, so the figure saved again names
// the record as the program does now.

#include "engine/step_engine.h"
#include "kernel/construction_record.h"

namespace solid {

// The operands a step names its record in, and the versions from which it does so.
struct SurfaceNaming {
  int index = 0;   // below byPointsFrom: the index in the table
  int kind = 0;    // from byPointsFrom: the kind, its defining points after it
  int number = 0;  // from byNumberFrom: the object number
  int byPointsFrom = 14;
  int byNumberFrom = 23;
  bool numberFallback = false;  // an older step whose kind and points find nothing tries the number
};

// The record's index, or -1 when there is none. A step older than byNumberFrom whose record was
// found gets its object number in the number operand.
int FindNamedSurface(const engine::StepEngine& engine, kernel::ConstructionRecord& step,
                     const SurfaceNaming& naming);

}  // namespace solid
