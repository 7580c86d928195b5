#pragma once
// The view box a centre and half extents give, as a stored view of unequal scales is rebuilt, and
// whether they give exactly a box: a view keeps the centre and half extents it was given while
// its box is theirs, so that a view stored and read again does not move in its last bits.

#include "kernel/plain_records.h"
#include "kernel/real.h"

namespace view {

kernel::Box2 BoxOfExtents(const kernel::Point2& centre, kernel::Real halfWidth, kernel::Real halfHeight);
bool ExtentsGiveBox(const kernel::Point2& centre, kernel::Real halfWidth, kernel::Real halfHeight, const kernel::Box2& box);

}  // namespace view
