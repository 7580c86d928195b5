#pragma once
// Kind 307, a random prism (flag byte clear) or pyramid (set) over an n-gon drawn at random, n in
// operand 0 (17, "out of bounds", outside 3 to 24). Shape mode 0 (operand 1) draws a regular base,
// 1 jitters its angles, 2 also stretches it to 1.4 to 1.9 times its size in x and 0.8 to 1.2 in y;
// operand 3 is the face colour. Built beside the model at a size that follows the model's x
// width, every vertex is a free point afterwards: running the step again rebuilds only its faces.
// The base ring takes a new solid number and the apex or top ring the next one, unless a slider
// animation runs.

#include <string>

#include "engine/step_engine.h"
#include "kernel/real.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

// What the random solid's size and numbers depend on besides the step.
struct RandomSolidSetting {
  Real modelWidth = 0;     // the x extent of the model box
  bool animating = false;  // a slider animation runs
};

int DoRandomPrism(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                  const RandomSolidSetting& setting, std::string* out);

}  // namespace solid
