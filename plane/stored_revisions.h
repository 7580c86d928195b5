#pragma once
// What the steps of a figure file hold by the revision they name, checked when the file is read.
// A program that writes a revision writes, into every step of a kind, the words its rules are read
// from: the marks a step of the kind gets when made (engine/step_marks.h) that programs of
// revision 1 on all wrote, and, in a magnified copy of kRevisionDuplicateKeepsItsSimilarity on, the
// similarity it was made by (from kRevisionCopyKeepsItsMotion on, as the motions of the whole
// figure carried it: numbers all, its centre inside the disk, engine/magnified_copy_record.h). A step of a
// revision whose record lacks them was saved by a program before that revision, under older rules, and its
// revision word was never written by a program: replayed by the rules it names it would make other objects
// than the file holds (older copies lose circles and points). Such a file is refused as a damaged one.
//
// A magnified copy that stays whole (kRevisionCopyStaysWhole, in a hyperbolic window) keeps the
// turn of each circle it drew about a centre point of its own in that point's parameter. It is read
// as every other number of the file: a turn that is no angle of an arc (not a number, or beyond a
// whole turn either way) is refused.

#include <deque>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/construction_record.h"

namespace plane {

// 0 when every step holds what its revision writes and every kept turn is a turn, else 11
// ("cannot open file"). attrs are the file's point attribute records.
int CheckStoredRevisions(const std::deque<kernel::ConstructionRecord>& history,
                         const std::vector<engine::PointAttrRecord>& attrs, bool hyperbolic);

}  // namespace plane
