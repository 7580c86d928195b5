#pragma once
// Where the record of a magnified copy (Units > Duplicate) keeps what it copies by: which of its
// parameters holds what, which flag bit asks for a turned copy, and which operands hold the bits of
// the images that follow their sources. The layout a step is read by comes with the revision it was
// made under (kernel/step_revisions.h). A part a layout does not keep is -1 (no operands for the
// followers).

namespace kernel {

struct MagnifiedCopyLayout {
  // The factor as typed.
  int factor = 0;
  // The ratio of the similarity z -> ratio z + shift as a complex number, in this parameter and the
  // next; never both zero once kept.
  int ratio = -1;
  // The turn of the ratio in radians (the ratio is the factor turned by it).
  int turn = -1;
  // The shift as a complex number, in this parameter and the next.
  int shift = -1;
  // Where the motions of the whole figure since the copy was made took the disk's centre, in this
  // parameter and the next (0, 0 while none did).
  int movedCentre = -1;
  // How many operands, from operand 0 on, hold a bit for each slot of the copy's images in order:
  // set for an image that follows its source.
  int followerWords = 0;
  // The flag bit of a copy turned at random when made.
  unsigned turnedFlag = 1;
};

// A copy that keeps the similarity it was made by, as it made it. A copy of a file without the
// revision, or of revision 1, that keeps one holds it so too.
inline constexpr MagnifiedCopyLayout kCopyKeepingItsSimilarity{.ratio = 1, .shift = 3};
// A copy that keeps its similarity as the motions of the whole figure have carried it.
inline constexpr MagnifiedCopyLayout kCopyKeepingItsMotion{.turn = 1, .shift = 2, .movedCentre = 4};
// Such a copy that also keeps which of its images follow their sources.
inline constexpr MagnifiedCopyLayout kCopyKeepingItsFollowers{
    .turn = 1, .shift = 2, .movedCentre = 4, .followerWords = 34};

}  // namespace kernel
