#include "kernel/moved_similarity_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

#include "kernel/fractional_linear_map.h"
#include "kernel/vector2.h"

namespace kernel {

namespace {

using Complex = std::complex<Real>;

Complex C(Point2 p) { return {p.x, p.y}; }
Point2 P(Complex z) { return {z.real(), z.imag()}; }

// The motion d for which z -> d(made(d^-1(z))) carries each from[k] onto to[k], when one does.
std::optional<DiskMotion> MotionCarryingThree(const Similarity2& made, const std::array<Point2, 3>& from,
                                              const std::array<Point2, 3>& to, Real near) {
  // The moved map is the map z -> (a z + b) / (c z + d) that carries the three: it keeps the place
  // the motion takes the point at infinity to, the mirror image of where it takes the disk's centre
  // in the unit circle. So the centre's place is the mirror image of a fixed point of the map
  // outside the disk, or the centre itself when the map keeps infinity.
  FractionalLinearMap moved;
  if (!FractionalLinearMapCarrying(from, to, moved)) return std::nullopt;
  std::vector<Complex> centres{Complex{0, 0}};
  if (std::abs(moved.c) > 0) {
    const Complex half = (moved.d - moved.a) / (static_cast<Real>(2) * moved.c);
    const Complex root = std::sqrt(half * half + moved.b / moved.c);
    // (A map of a shift keeps one place twice: the mean of the two, where rounding parts them.)
    for (const Complex fixed : {-half + root, -half - root, -half}) {
      if (std::norm(fixed) > 1) centres.push_back(static_cast<Real>(1) / std::conj(fixed));
    }
  }
  const Complex shift = C(made(Point2{0, 0}));
  for (const Complex centre : centres) {
    // Seen from the centre's place, the moved map is `made` turned about the disk's centre: the same
    // ratio, and the shift turned by the motion's turn.
    const DiskMotion toCentre{{1, 0}, P(centre)};
    const Similarity2 seen = SimilarityCarrying(
        ApplyInverseDiskMotion(toCentre, from[0]), ApplyInverseDiskMotion(toCentre, to[0]),
        ApplyInverseDiskMotion(toCentre, from[1]), ApplyInverseDiskMotion(toCentre, to[1]), 0);
    if (Dist2(seen.ratio, made.ratio) > near * std::max<Real>(1, std::abs(C(made.ratio)))) continue;
    Complex turn{1, 0};
    if (std::abs(shift) > near) {
      turn = C(seen(Point2{0, 0})) / shift;
      if (std::fabs(std::abs(turn) - 1) > near) continue;
      turn /= std::abs(turn);
    }
    const DiskMotion motion{P(turn), P(centre * std::conj(turn))};
    if (Dist2(ApplyDiskMotion(motion, made(ApplyInverseDiskMotion(motion, from[2]))), to[2]) <= near) return motion;
  }
  return std::nullopt;
}

bool Carries(const DiskMotion& motion, const Similarity2& made, const std::pair<Point2, Point2>& pair, Real near) {
  return Dist2(ApplyDiskMotion(motion, made(ApplyInverseDiskMotion(motion, pair.first))), pair.second) <= near;
}

}  // namespace

std::optional<DiskMotion> MotionCarryingSimilarity(const Similarity2& made,
                                                   std::span<const std::pair<Point2, Point2>> pairs, Real near) {
  // Tried on the triples of the first pairs; the motion that carries the most pairs wins.
  constexpr std::size_t kTried = 10;
  const std::size_t tried = std::min(pairs.size(), kTried);
  std::optional<DiskMotion> best;
  std::size_t carried = 0;
  for (std::size_t i = 0; i < tried; ++i) {
    for (std::size_t j = i + 1; j < tried; ++j) {
      for (std::size_t k = j + 1; k < tried; ++k) {
        const std::optional<DiskMotion> motion = MotionCarryingThree(
            made, {pairs[i].first, pairs[j].first, pairs[k].first}, {pairs[i].second, pairs[j].second, pairs[k].second}, near);
        if (!motion) continue;
        const auto count = static_cast<std::size_t>(
            std::count_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return Carries(*motion, made, pair, near); }));
        if (count > carried) {
          best = motion;
          carried = count;
        }
      }
    }
  }
  return best;
}

}  // namespace kernel
