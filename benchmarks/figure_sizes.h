#pragma once
// The figures of the size benchmarks, the same in the plane and on the ball: the largest is what
// the tables hold (7878 points, 9000 segments, 1000 circles), the smaller ones the same mix scaled
// to 250, 1000 and 4000 objects. Half the points are free, half lie on segments. The first half of
// the segments and of the circles start at point 0 (a segment from it, a circle about it), so half
// of the figure hangs on point 0; every other segment and circle joins two free points picked at
// random.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/figure_tables.h"
#include "kernel/random.h"

namespace bench {

inline constexpr int kLargestFigure = engine::kPointCapacity + engine::kLastLineLimit + engine::kLastCircleLimit;

struct FigureMix {
  int points = 0;
  int segments = 0;
  int circles = 0;
  int freePoints() const { return points - points / 2; }
  int pointsOnSegments() const { return points / 2; }
};

inline FigureMix MixOfSize(int objects) {
  FigureMix mix;
  mix.points = static_cast<int>(static_cast<long long>(objects) * engine::kPointCapacity / kLargestFigure);
  mix.circles = static_cast<int>(static_cast<long long>(objects) * engine::kLastCircleLimit / kLargestFigure);
  mix.segments = objects - mix.points - mix.circles;
  return mix;
}

// The steps of a figure, for a window to turn into its own: free point k (0 ... freePoints - 1),
// then the segments, each followed by the points on it, then the circles.
class FigureRecipe {
 public:
  explicit FigureRecipe(int objects) : mix_(MixOfSize(objects)) {}
  const FigureMix& mix() const { return mix_; }

  // The two free points of segment or circle k of n: the first half from point 0.
  std::pair<int, int> Ends(int k, int n) {
    const int free = mix_.freePoints();
    const int a = k < n / 2 ? 0 : 1 + static_cast<int>(kernel::Rand31() % static_cast<unsigned>(free - 1));
    int b = 1 + static_cast<int>(kernel::Rand31() % static_cast<unsigned>(free - 1));
    if (b == a) b = b % (free - 1) + 1;
    return {a, b};
  }
  // How many points lie on segment k: the points on segments spread evenly over them.
  int PointsOnSegment(int k) const {
    const long long q = mix_.pointsOnSegments();
    return static_cast<int>((k + 1) * q / mix_.segments - k * q / mix_.segments);
  }

 private:
  FigureMix mix_;
};

// The recipe's segments, each followed by the points on it, and then its circles, made as steps of
// window w after its free points: the same steps in the plane and on the ball.
template <typename Window>
void AddSegmentsAndCircles(Window& w, FigureRecipe& recipe) {
  const auto op = [](int v) { return static_cast<std::int16_t>(v); };
  engine::FigureTables& t = w.tables();
  const FigureMix& mix = recipe.mix();
  for (int k = 0; k < mix.segments; ++k) {
    const auto [a, b] = recipe.Ends(k, mix.segments);
    w.history().BeginStep(111, op(a), op(b), -1);
    w.SetStepAttributes(3);
    w.RunNewStep();
    const int line = t.last_line;
    for (int q = 0; q < recipe.PointsOnSegment(k); ++q) {
      t.attrs[static_cast<std::size_t>(t.last_point + 1)].value = kernel::RandomBetween(0.1L, 0.9L);
      w.history().BeginStep(201, op(a), op(b), op(line));
      w.RunNewStep();
    }
  }
  for (int k = 0; k < mix.circles; ++k) {
    const auto [a, b] = recipe.Ends(k, mix.circles);
    w.history().BeginStep(91, op(a), op(b), -1);
    w.SetStepAttributes(3);
    w.RunNewStep();
  }
}

inline constexpr int kFigureSizes[] = {250, 1000, 4000, kLargestFigure};
// The size of the ordinary figure of the plane benchmarks (bench_plane.h), which adds fills,
// measurements, texts and markings to it.
inline constexpr int kOrdinaryFigureObjects = 250;

}  // namespace bench
