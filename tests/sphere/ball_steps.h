#pragma once
// Building a ball figure step by step in a test: a place given by latitude and longitude, a free
// point there, and a step of any kind on operand points and texts, each run as a command runs it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/vector3.h"
#include "sphere/geom_s_win.h"
#include "ball_trig.h"

namespace ball_steps {

inline constexpr kernel::Real kDegree = static_cast<kernel::Real>(0.017453292519943295769L);

// The point of the unit sphere at latitude `lat` and longitude `lon`, in degrees.
inline kernel::Point3 LatLong(kernel::Real lat, kernel::Real lon) {
  return {std::cos(lat * kDegree) * std::cos(lon * kDegree), std::cos(lat * kDegree) * std::sin(lon * kDegree),
          std::sin(lat * kDegree)};
}

// A free point at p (made a unit vector); its index.
inline int FreePoint(sphere::TGeomSWin& w, const kernel::Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = ball_trig::UnitOf(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

// A step of `kind` on the operands and texts given; what its run returns (0 when it ran).
inline int RunStep(sphere::TGeomSWin& w, int kind, const std::vector<int>& ops,
                   const std::vector<std::string>& texts = {}) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  for (std::size_t i = 0; i < ops.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(ops[i]);
  w.SetStepAttributes(3);
  for (std::size_t i = 0; i < texts.size(); ++i) step.text[i] = texts[i];
  return w.RunNewStep();
}

}  // namespace ball_steps
