// A similarity of the disk carried by motions of the hyperbolic plane, and motions composed.
#include "kernel/moved_similarity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "kernel/disk_motion.h"
#include "kernel/similarity2.h"
#include "kernel/vector2.h"

namespace {

using kernel::DiskMotion;
using kernel::MovedSimilarity2;
using kernel::Point2;
using kernel::Real;

// Tolerance for Dist2 between points computed two ways; the moved-similarity checks loosen it a
// thousandfold because they chain several motions.
constexpr Real kNear = static_cast<Real>(1e-15);

// The motion's first part is the unit vector at the given angle, so Turned(0, b) has (1, 0) there,
// paired with the point b.
DiskMotion Turned(Real radians, Point2 b) { return {{std::cos(radians), std::sin(radians)}, b}; }

// Every b lies inside the unit disk: one at the origin, and one near the rim, (0.05, -0.93) at
// about 0.931 from it.
const std::array<DiskMotion, 4> kMotions{Turned(0, {0.6L, 0.1L}), Turned(2.5L, {-0.3L, 0.7L}),
                                         Turned(-1, {0, 0}), Turned(0.4L, {0.05L, -0.93L})};
const std::array<Point2, 4> kPlaces{Point2{0, 0}, Point2{0.5L, 0}, Point2{-0.2L, 0.45L}, Point2{0.8L, -0.55L}};

TEST(DiskMotions, ComposedTheyActAsOneAfterTheOther) {
  for (const DiskMotion& first : kMotions) {
    for (const DiskMotion& second : kMotions) {
      // The later motion comes first in the arguments, so both must act as first, then second; all
      // 16 ordered pairs are tried, each motion also with itself.
      const DiskMotion both = kernel::ComposeDiskMotions(second, first);
      for (const Point2& z : kPlaces) {
        const Point2 stepwise = kernel::ApplyDiskMotion(second, kernel::ApplyDiskMotion(first, z));
        EXPECT_LT(kernel::Dist2(kernel::ApplyDiskMotion(both, z), stepwise), kNear);
      }
    }
  }
}

// The map after motions d1, then d2 is d2 d1 S d1^-1 d2^-1, however it is kept; its inverse undoes
// it; an unmoved one is its similarity to the bit.
TEST(MovedSimilarities, AMotionCarriesTheMapAndItsInverse) {
  const kernel::Similarity2 s{{0, 0}, {0.12L, -0.3L}, {0.35L * std::cos(1.1L), 0.35L * std::sin(1.1L)}};
  const MovedSimilarity2 unmoved{s, {0, 0}};
  for (const Point2& z : kPlaces) {
    const Point2 w = kernel::ApplyMovedSimilarity(unmoved, z);
    // With motion part {0, 0}, applying the map must give exactly s(z), so these checks use
    // equality, not a tolerance.
    EXPECT_EQ(w, s(z));
    EXPECT_EQ(kernel::ApplyMovedSimilarity(kernel::InverseOf(unmoved), w), kernel::InverseOf(s)(w));
  }
  for (const DiskMotion& d1 : kMotions) {
    for (const DiskMotion& d2 : kMotions) {
      const MovedSimilarity2 moved = kernel::MovedSimilarityAfter(kernel::MovedSimilarityAfter(unmoved, d1), d2);
      // Motions leave the similarity's ratio unchanged, bit for bit.
      EXPECT_EQ(moved.similarity.ratio, s.ratio);
      for (const Point2& z : kPlaces) {
        // z is taken back through d2's inverse, then d1's, before s acts, matching d2 d1 S d1^-1
        // d2^-1.
        const Point2 back = kernel::ApplyInverseDiskMotion(d1, kernel::ApplyInverseDiskMotion(d2, z));
        const Point2 expected = kernel::ApplyDiskMotion(d2, kernel::ApplyDiskMotion(d1, s(back)));
        const Point2 w = kernel::ApplyMovedSimilarity(moved, z);
        EXPECT_LT(kernel::Dist2(w, expected), 1e3L * kNear);
        EXPECT_LT(kernel::Dist2(kernel::ApplyMovedSimilarity(kernel::InverseOf(moved), w), z), 1e3L * kNear);
      }
    }
  }
}

}  // namespace
