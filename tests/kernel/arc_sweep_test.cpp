// The one reading of a place along an arc: the turn from the arc's start taken the way the arc runs,
// the share of the arc it makes, and the angle from the start at a share, for arcs turning either
// way, in degrees and in radians.
#include "kernel/arc_sweep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kernel::Real;

TEST(ArcPlaces, APointIsReadAlongTheArcTheWayItTurnsAndFoundAgainFromItsShare) {
  struct Case {
    const char* what;
    Real angle;  // signed, from the arc's start
    Real sweep;
    Real turn;   // along the arc, the way it runs
    Real share;
  };
  const Case cases[] = {
      {"counterclockwise, at the start", 0, 90, 0, 0},
      {"counterclockwise, half way", 45, 90, 45, 0.5L},
      {"counterclockwise, at the end", 90, 90, 90, 1},
      {"counterclockwise, just before the start", -10, 90, 350, 350.0L / 90},
      {"counterclockwise over a half turn, past it", -100, 260, 260, 1},
      {"clockwise, half way", -45, -90, 45, 0.5L},
      {"clockwise, just before the start", 10, -90, 350, 350.0L / 90},
      {"clockwise over a half turn", 100, -260, 260, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(static_cast<double>(kernel::TurnAlongArc(c.angle, c.sweep, 360)), static_cast<double>(c.turn), 1e-15);
    EXPECT_NEAR(static_cast<double>(kernel::ShareOfArc(c.angle, c.sweep, 360)), static_cast<double>(c.share), 1e-15);
    // The same in radians.
    const Real toRadians = kernel::Pi / 180;
    EXPECT_NEAR(static_cast<double>(kernel::ShareOfArc(c.angle * toRadians, c.sweep * toRadians, kernel::TwoPi)),
                static_cast<double>(c.share), 1e-15);
    // Back from the share: the place the angle names, a whole turn on or back.
    const Real back = kernel::AngleAtShareOfArc(c.share, c.sweep);
    EXPECT_NEAR(static_cast<double>(std::remainder(back - c.angle, 360.0L)), 0, 1e-12);
  }
  // An arc of no sweep is read counterclockwise.
  EXPECT_EQ(kernel::TurnAlongArc(-90, 0, 360), 270);
}

}  // namespace
