/*
 * Reads and writes a magnified-copy step's parameters and operands at offsets from the layout its
 * revision selects. The motion is stored as factor and turn, combined by RatioOf into a ratio,
 * plus a shift pair and a moved-centre pair. Followers are one bit per image slot, packed into the
 * first operand words. The Holds functions gate on kind and revision.
 */
#include "engine/magnified_copy_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/step_kinds.h"

namespace engine {

namespace {

const kernel::MagnifiedCopyLayout& LayoutOf(const kernel::ConstructionRecord& step) {
  return kernel::MagnifiedCopyLayoutOf(step.revision);
}

std::size_t At(int parameter) {
  return static_cast<std::size_t>(parameter);
}

kernel::Point2 ParameterPair(const kernel::ConstructionRecord& step, int first) {
  return {step.parameters[At(first)], step.parameters[At(first) + 1]};
}

void SetParameterPair(kernel::ConstructionRecord& step, int first, kernel::Point2 p) {
  step.parameters[At(first)] = p.x;
  step.parameters[At(first) + 1] = p.y;
}

// The ratio of the similarity: the factor turned by the turn.
kernel::Point2 RatioOf(const kernel::ConstructionRecord& step) {
  const kernel::MagnifiedCopyLayout& layout = LayoutOf(step);
  const kernel::Real factor = step.parameters[At(layout.factor)];
  const kernel::Real turn = step.parameters[At(layout.turn)];
  // The ratio as a complex number: factor 2 with turn π/2 gives about (0, 2).
  return {factor * std::cos(turn), factor * std::sin(turn)};
}

}  // namespace

bool HoldsCopyMotion(const kernel::ConstructionRecord& step) {
  return StepKindEntry(step.kind).Has(kHoldsCopyMotion) &&
         kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyKeepsItsMotion);
}

kernel::MovedSimilarity2 ReadCopyMotion(const kernel::ConstructionRecord& step) {
  const kernel::MagnifiedCopyLayout& layout = LayoutOf(step);
  kernel::MovedSimilarity2 kept;
  // Rebuilt from the origin, the kept shift and the ratio derived from factor and turn; only the
  // shift pair stores the translation.
  kept.similarity = {{0, 0}, ParameterPair(step, layout.shift), RatioOf(step)};
  kept.centre = ParameterPair(step, layout.movedCentre);
  return kept;
}

void WriteNewCopyMotion(kernel::ConstructionRecord& step, kernel::Real turn, kernel::Point2 about) {
  const kernel::MagnifiedCopyLayout& layout = LayoutOf(step);
  // The turn is written first because RatioOf reads it back from the parameters.
  step.parameters[At(layout.turn)] = turn;
  const kernel::Similarity2 made{about, about, RatioOf(step)};
  // The shift is stored as where the similarity about `about` sends the origin. The moved centre
  // starts at the origin, which CopyMotionIsSound requires in the plane and accepts in the disk.
  SetParameterPair(step, layout.shift, made(kernel::Point2{0, 0}));
  SetParameterPair(step, layout.movedCentre, {0, 0});
}

void WriteCopyMotion(kernel::ConstructionRecord& step, const kernel::MovedSimilarity2& moved) {
  const kernel::MagnifiedCopyLayout& layout = LayoutOf(step);
  // Factor and turn stay as they were; only the image of the origin and the carried centre are
  // rewritten.
  SetParameterPair(step, layout.shift, moved.similarity(kernel::Point2{0, 0}));
  SetParameterPair(step, layout.movedCentre, moved.centre);
}

bool CopyMotionIsSound(const kernel::ConstructionRecord& step, bool hyperbolic) {
  const kernel::MagnifiedCopyLayout& layout = LayoutOf(step);
  const auto& q = step.parameters;
  // Every parameter of the step is checked, not only the motion's.
  for (const kernel::Real v : q) {
    if (!std::isfinite(v)) return false;
  }
  const kernel::Point2 centre = ParameterPair(step, layout.movedCentre);
  const bool centreHolds = hyperbolic ? std::hypot(centre.x, centre.y) < 1 : centre.x == 0 && centre.y == 0;
  return q[At(layout.factor)] != 0 && std::fabs(q[At(layout.turn)]) <= kernel::TwoPi && centreHolds;
}

namespace {

constexpr std::size_t kBitsPerWord = 16;

std::size_t FollowerBits(const kernel::ConstructionRecord& step) {
  return kBitsPerWord * static_cast<std::size_t>(LayoutOf(step).followerWords);
}

}  // namespace

bool HoldsCopyFollowers(const kernel::ConstructionRecord& step) {
  return StepKindEntry(step.kind).Has(kHoldsCopyMotion) &&
         kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyKeepsItsFollowers);
}

bool FollowsItsSource(const kernel::ConstructionRecord& step, std::size_t slot) {
  return HoldsCopyFollowers(step) && slot < FollowerBits(step) &&
         ((step.operands[slot / kBitsPerWord] >> (slot % kBitsPerWord)) & 1U) != 0;
}

void WriteCopyFollowers(kernel::ConstructionRecord& step, std::span<const std::size_t> slots) {
  const std::size_t bits = FollowerBits(step);
  // Clears all follower words first, so unlisted slots end up not following. Slots past the
  // layout's bits are dropped.
  std::fill_n(step.operands.begin(), LayoutOf(step).followerWords, std::uint16_t{0});
  for (const std::size_t slot : slots) {
    if (slot >= bits) continue;
    std::uint16_t& word = step.operands[slot / kBitsPerWord];
    word = static_cast<std::uint16_t>(word | (1U << (slot % kBitsPerWord)));
  }
}

}  // namespace engine
