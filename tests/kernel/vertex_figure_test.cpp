// The turns of a vertex figure close for any order of the polygons, also where the largest
// polygon's turn exceeds half a turn, and a circumradius that does not close is refused.
#include "kernel/vertex_figure.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using kernel::Real;

TEST(VertexFigure, TheLargestPolygonTakesTheRestOfTheTurn) {
  const Real phi = (1 + std::sqrt(static_cast<Real>(5))) / 2;
  // Two triangles and a pentagon: the vertex figure is an obtuse triangle of sides 1, 1, phi,
  // whose longest side subtends more than half a turn at its circumcentre.
  const Real rho335 = 1 / (2 * std::sqrt(1 - phi * phi / 4));
  const Real pentagonTurn = kernel::TwoPi - 4 * std::asin(static_cast<Real>(0.5) / rho335);
  ASSERT_GT(pentagonTurn, kernel::Pi);
  const Real triangleTurn = (kernel::TwoPi - pentagonTurn) / 2;
  const struct {
    std::vector<int> sizes;
    Real rho;
    bool closes;
    std::vector<Real> turns;
  } cases[] = {
      {{3, 3, 5}, rho335, true, {triangleTurn, triangleTurn, pentagonTurn}},
      {{5, 3, 3}, rho335, true, {pentagonTurn, triangleTurn, triangleTurn}},
      {{4, 4, 4},
       std::sqrt(static_cast<Real>(2) / 3),
       true,
       {kernel::TwoPi / 3, kernel::TwoPi / 3, kernel::TwoPi / 3}},
      {{3, 4, 3, 4}, std::sqrt(static_cast<Real>(3)) / 2, true, {}},
      {{3, 3, 3}, static_cast<Real>(0.5), false, {}},  // cos(pi/3) / rho is 1, but the turns overshoot
      {{3, 3, 3}, static_cast<Real>(0.4), false, {}},  // a chord longer than the figure's diameter
      {{4, 4, 4}, static_cast<Real>(0.9), false, {}},  // the rest misses the third square's chord
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sizes.size() * 100 + static_cast<std::size_t>(c.sizes[0]));
    std::array<Real, 5> turns{};
    ASSERT_EQ(kernel::VertexFigureAngles(c.sizes, c.rho, turns), c.closes);
    for (std::size_t k = 0; k < c.turns.size(); ++k) EXPECT_NEAR(turns[k], c.turns[k], 1e-15L) << k;
  }
}

}  // namespace
