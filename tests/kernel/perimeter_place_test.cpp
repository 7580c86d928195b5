// A place along a closed polygon's perimeter, from a fraction of the whole.
#include <gtest/gtest.h>

#include <array>

#include "kernel/perimeter_place.h"

namespace {

TEST(PerimeterPlace, FractionsOfTheSquareLandOnTheirSides) {
  // A square of side 1: lengths[0] is the perimeter.
  const std::array<kernel::Real, 5> square{4, 1, 1, 1, 1};
  struct Case {
    kernel::Real t;
    int side;
    kernel::Real fraction;
    bool atFirst;
  };
  for (const Case& c : {
           Case{2.25, 0, 1, false},    // only the fraction counts: a quarter round, the first side's end
           Case{0, 0, 0, false},       // vertex 0
           Case{0.6, 2, 0.4, false},
           Case{-0.25, 0, -1, false},  // a negative length: on the first side's line, before vertex 0
       }) {
    const kernel::PerimeterPlace p = kernel::PlaceOnPerimeter(square, 4, c.t);
    EXPECT_EQ(p.side, c.side) << c.t;
    EXPECT_NEAR(p.fraction, c.fraction, 1e-15) << c.t;
    EXPECT_EQ(p.atFirst, c.atFirst) << c.t;
  }
}

TEST(PerimeterPlace, ASideOfNoLengthGivesItsFirstVertexAndTheWalkStopsAtTheLastSide) {
  // The first side has no length: a place on it is its first vertex.
  const std::array<kernel::Real, 4> triangle{2, 0, 1, 1};
  const kernel::PerimeterPlace onEmpty = kernel::PlaceOnPerimeter(triangle, 3, 0);
  EXPECT_EQ(onEmpty.side, 0);
  EXPECT_TRUE(onEmpty.atFirst);
  // Rounding past the whole perimeter never reads beyond the last side's length.
  const std::array<kernel::Real, 3> sides{1, 0.5, 0.5 - 1e-12};
  const kernel::PerimeterPlace end = kernel::PlaceOnPerimeter(sides, 2, 0.99999999999999);
  EXPECT_EQ(end.side, 0);
  EXPECT_TRUE(end.atFirst);
}

}  // namespace
