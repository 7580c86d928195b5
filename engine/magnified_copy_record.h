#pragma once
// What the record of a magnified copy (Units > Duplicate) keeps of the similarity it copies by and
// of its images, read and written by the layout of its revision (kernel/magnified_copy_layout.h).
//
// From kRevisionCopyKeepsItsMotion on it keeps the similarity of the disk's coordinates (of the
// plane's, in the plane window) as the motions of the whole figure since it was made have carried
// it (kernel/moved_similarity.h): its factor as typed, the turn of its ratio (the ratio is the
// factor turned by it), the shift, and where the motions took the disk's centre. So Undo and Redo,
// a file and a switch of model keep it; engine/windows/geom_win.h moves it with the figure. From
// kRevisionCopyKeepsItsFollowers on it also keeps which of its images follow their sources: the
// image of a point gone when the copy was made. Slots past the bits the layout holds have none, and
// their images keep their places as the others do.

#include <cstddef>
#include <span>

#include "kernel/construction_record.h"
#include "kernel/moved_similarity.h"

namespace engine {

// Whether the step keeps its similarity as the motions carried it: a kind that keeps one (the
// step-kind table's kHoldsCopyMotion) of kRevisionCopyKeepsItsMotion or later.
bool HoldsCopyMotion(const kernel::ConstructionRecord& step);
kernel::MovedSimilarity2 ReadCopyMotion(const kernel::ConstructionRecord& step);
// Writes the similarity of a new copy, unmoved: its factor turned by `turn` about the point `about`.
void WriteNewCopyMotion(kernel::ConstructionRecord& step, kernel::Real turn, kernel::Point2 about);
// Writes the similarity as a motion carried it (whose ratio is the one kept).
void WriteCopyMotion(kernel::ConstructionRecord& step, const kernel::MovedSimilarity2& moved);
// Whether the numbers the step keeps for its moved similarity are such as the program writes: a
// factor and turn and shift that are numbers, a turn of at most a whole turn either way, a centre
// inside the disk (the plane's origin in the plane window).
bool CopyMotionIsSound(const kernel::ConstructionRecord& step, bool hyperbolic);

// Whether the step keeps which of its images follow their sources (kRevisionCopyKeepsItsFollowers).
bool HoldsCopyFollowers(const kernel::ConstructionRecord& step);
// Whether the image in the slot (counted from the copy's first image's) follows its source.
bool FollowsItsSource(const kernel::ConstructionRecord& step, std::size_t slot);
// Writes the followers of a new copy: the slots (counted from its first image's) of those images.
void WriteCopyFollowers(kernel::ConstructionRecord& step, std::span<const std::size_t> slots);

}  // namespace engine
