// The motion a copy's similarity was carried by, found again from the pairs of points it carries.
#include "kernel/moved_similarity_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "kernel/disk_motion.h"
#include "kernel/moved_similarity.h"
#include "kernel/similarity2.h"
#include "kernel/vector2.h"

namespace {

using kernel::DiskMotion;
using kernel::Point2;
using kernel::Real;
using kernel::Similarity2;

constexpr Real kFit = static_cast<Real>(1e-12);
constexpr Real kBack = static_cast<Real>(1e-16);

DiskMotion Turned(Real radians, Point2 b) { return {{std::cos(radians), std::sin(radians)}, b}; }
Similarity2 About(Point2 centre, Real factor, Real turn) {
  return {centre, centre, {factor * std::cos(turn), factor * std::sin(turn)}};
}

const std::array<Point2, 6> kSources{Point2{-0.53508L, -0.43961L}, Point2{0.09056L, -0.61133L},
                                     Point2{0.24995L, 0.56520L},   Point2{-0.41294L, -0.45979L},
                                     Point2{-0.19182L, -0.58748L}, Point2{0.1L, 0.2L}};

// Each source and its image under `made`, both moved by `motion`.
std::vector<std::pair<Point2, Point2>> MovedPairs(const Similarity2& made, const DiskMotion& motion) {
  std::vector<std::pair<Point2, Point2>> pairs;
  for (const Point2& p : kSources) pairs.emplace_back(kernel::ApplyDiskMotion(motion, p), kernel::ApplyDiskMotion(motion, made(p)));
  return pairs;
}

// The moved map comes back from the pairs for copies turned, magnified, shifted or kept as they
// are, under no motion, a shift of a vertex to the centre and shifts with a turn.
TEST(MotionCarryingSimilarity, FindsTheMovedMapAgain) {
  const Similarity2 copies[] = {About({0.1L, -0.05L}, 1, 2.1L), About({-0.2L, 0.3L}, 0.5L, 0), About({0, 0.1L}, 0.4L, -1.3L),
                                {{0, 0}, {0.05L, 0.02L}, {1, 0}}, {{0, 0}, {0, 0}, {1, 0}}, About({0.3L, 0}, 1, kernel::Pi)};
  const DiskMotion motions[] = {Turned(0, {0, 0}), Turned(0, {0.53508L, 0.43961L}), Turned(2.5L, {-0.3L, 0.7L}),
                                Turned(-1, {0, 0}), Turned(0.4L, {0.05L, -0.6L})};
  for (const Similarity2& made : copies) {
    for (const DiskMotion& motion : motions) {
      SCOPED_TRACE(::testing::Message() << "ratio " << static_cast<double>(made.ratio.x) << ", " << static_cast<double>(made.ratio.y)
                                        << "; motion to " << static_cast<double>(motion.b.x) << ", " << static_cast<double>(motion.b.y));
      const std::optional<DiskMotion> found = kernel::MotionCarryingSimilarity(made, MovedPairs(made, motion), kFit);
      ASSERT_TRUE(found);
      const kernel::MovedSimilarity2 expected = kernel::MovedSimilarityAfter({made, {0, 0}}, motion);
      const kernel::MovedSimilarity2 fitted = kernel::MovedSimilarityAfter({made, {0, 0}}, *found);
      for (const Point2& z : {Point2{0, 0}, Point2{0.7L, -0.1L}, Point2{-0.25L, 0.6L}}) {
        EXPECT_LT(kernel::Dist2(kernel::ApplyMovedSimilarity(fitted, z), kernel::ApplyMovedSimilarity(expected, z)), kBack);
      }
    }
  }
}

// A source dragged away from where the copy took it is left out; pairs that no motion carries, or
// too few, tell none.
TEST(MotionCarryingSimilarity, LeavesOutADraggedSourceAndFindsNoneWherePairsDoNotTell) {
  const Similarity2 made = About({0.1L, -0.05L}, 1, 2.1L);
  const DiskMotion motion = Turned(0.3L, {0.4L, 0.2L});
  std::vector<std::pair<Point2, Point2>> pairs = MovedPairs(made, motion);
  pairs[0].first = pairs[0].first + Point2{0.01L, 0};
  const std::optional<DiskMotion> found = kernel::MotionCarryingSimilarity(made, pairs, kFit);
  ASSERT_TRUE(found);
  EXPECT_LT(kernel::Dist2(kernel::ApplyDiskMotion(*found, {0.2L, 0.1L}), kernel::ApplyDiskMotion(motion, {0.2L, 0.1L})), kBack);
  std::vector<std::pair<Point2, Point2>> scattered = pairs;
  for (std::size_t k = 0; k < scattered.size(); ++k) scattered[k].second = scattered[k].second * (0.5L + 0.1L * static_cast<Real>(k));
  EXPECT_FALSE(kernel::MotionCarryingSimilarity(made, scattered, kFit));
  pairs.resize(2);
  EXPECT_FALSE(kernel::MotionCarryingSimilarity(made, pairs, kFit));
}

}  // namespace
