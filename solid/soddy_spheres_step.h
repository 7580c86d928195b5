#pragma once
// Kind 427, the two spheres that touch four spheres which touch each other in pairs: operands 0
// to 3 the centres of the four spheres, 4 to 7 a point on each; operand 8 the points the step
// makes (10 for both spheres, 5 when one of them was drawn before the step was built), operand 37
// the number of that sphere (0 when none), operand 38 the number of the first new sphere; text 3
// names the four spheres. Each new sphere comes as its centre, its four points of contact and its
// record.
//
// The four spheres either all touch from outside, or three of them lie inside the fourth and
// touch it from inside. Messages: 2 a missing point, 14 a radius below 1e-5, 127 two coincident
// centres (or no solution), 6 any other arrangement, 137 both spheres drawn already. While the
// step is built a failure leaves nothing behind; when it runs again it leaves its placeholders.

#include <array>
#include <cstdint>
#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

// The four spheres as the step names them.
struct SoddyInput {
  std::array<Point3, 4> centres{};
  std::array<Real, 4> radii{};
  // The points where the spheres touch, in the pair order 01, 02, 03, 12, 13, 23.
  std::array<Point3, 6> contacts{};
  std::uint16_t tag = 0xFFFF;
};

// Reads and checks the step's spheres: 0, or the message of the first fault.
int PrepareSoddySpheres(engine::StepEngine& engine, SoddyInput& input);

int DoSoddySpheres(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
