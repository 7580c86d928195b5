#pragma once
// The map a magnified copy (Units > Duplicate) keeps in its step from the revision that keeps a copy's motion
// on, read in one place, and what every such map a program writes holds.
//
// The factor is kept as typed beside the number it stood for, and no motion of the whole figure
// changes it: a typed number that says otherwise was never written so. In a hyperbolic window the
// copy carried at least one point of the hyperbolic plane onto one (every image it made lies in
// the disk), and every motion of the whole figure keeps that, so the similarity seen from the
// moved centre carries some point of the unit disk into it: its shift is less than one plus its
// factor. A map that breaks either is read as a damaged file.
//
// The centre the motions took the disk's centre to is any point of the disk: the map a file keeps
// for one is the map of a copy made so and moved there, whatever images the file holds (a
// duplicate's images stay where they were made when its sources or the copy itself are dragged),
// so it is no fault of the file.

#include <string>

#include "kernel/construction_record.h"
#include "kernel/moved_similarity.h"
#include "kernel/real.h"

namespace plane {

struct KeptCopyMap {
  std::string typedFactor;
  kernel::Real factor = 0;
  kernel::MovedSimilarity2 moved;
};

// The map the step keeps (a magnified copy that engine::HoldsCopyMotion).
KeptCopyMap KeptCopyMapOf(const kernel::ConstructionRecord& step);

// Whether a program could have written the map, in a hyperbolic window or in the plane.
bool KeepsAMapAProgramWrites(const KeptCopyMap& map, bool hyperbolic);

}  // namespace plane
