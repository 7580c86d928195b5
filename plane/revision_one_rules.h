#pragma once
// Two programs wrote step revision 1 under rules that differ for some steps; revision 2 brought the
// later rules (kernel/construction_record.h). A step of revision 1 takes the rules it was saved
// under from what its record holds:
// - a magnified copy (kind 90) saved keeping the similarity it was made by holds it as
//   kernel::kCopyKeepingItsSimilarity lays it out (its ratio never zero); one saved computing it on each run
//   holds zeros there, and learns the similarity on its first run here (the mark LearnedCopySimilarity);
// - a copy whose image of a circle would leave the hyperbolic plane was saved either refused whole
//   (it is then in no file but after a drag) or made without the circle: the circles the step
//   recorded it made when saved lack the copy of that circle.

#include "kernel/construction_record.h"

namespace plane {

// Whether a magnified copy was saved keeping the similarity it was made by in its parameters.
bool SavedWithCopySimilarity(const kernel::ConstructionRecord& step);

// Whether a magnified copy's record holds no ratio of a similarity where kCopyKeepingItsSimilarity
// keeps it (both numbers 0), as in a copy saved computing it on each run.
bool CopyRatioIsBlank(const kernel::ConstructionRecord& step);

// Whether a copy by a similarity whose image of a circle would leave the hyperbolic plane is
// refused whole: a step of revision 2 on, and one of revision 1 unless it was saved without the
// circle (its recorded last circle, counted from lastCircleBefore, makes fewer than the copied
// circles it copies). A step without the revision made the copy without the circle.
bool RefusesCopyLeavingThePlane(const kernel::ConstructionRecord& step, int lastCircleBefore, int copiedCircles);

}  // namespace plane
