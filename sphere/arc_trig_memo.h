#pragma once
// The cosines and sines of the arcs' walks of one paint, kept for the next paint, arc by arc in
// the order the paint asks for them. A turn of the observer, a scroll or a repaint leaves the
// arcs' angles as they were, and their cosines and sines cost more than the rest of a walk's
// setting out. An arc's place answers with what it holds only for the very angles it was taken
// from.

#include <cstddef>
#include <vector>

#include "kernel/arc_sides.h"
#include "kernel/real.h"
#include "kernel/rotation_walk.h"

namespace sphere {

// The cosines and sines of one walk: where it starts and turns, its exact end, and the arc's ends
// in double, which tell whether it is wholly behind the ball; each taken when first asked for.
class ArcTrig {
 public:
  ArcTrig(kernel::Real first, kernel::Real step, kernel::Real last) : first_(first), step_(step), last_(last) {}
  // Whether the walk is the one of these very angles (zeros of the same sign).
  bool Takes(kernel::Real first, kernel::Real step, kernel::Real last) const;
  const kernel::WalkStart& Start();
  // Where the walk starts when that was already taken; null otherwise.
  const kernel::WalkStart* KnownStart() const { return startKnown_ ? &start_ : nullptr; }
  // The cosine and sine of the end, last.
  void End(kernel::Real& cosine, kernel::Real& sine);
  // The ends of the arc from first to last, in double.
  const kernel::ArcEnds& Ends();

 private:
  kernel::Real first_;
  kernel::Real step_;
  kernel::Real last_;
  bool startKnown_ = false;
  bool endKnown_ = false;
  bool endsKnown_ = false;
  kernel::WalkStart start_;
  kernel::Real cosLast_ = 1;
  kernel::Real sinLast_ = 0;
  kernel::ArcEnds ends_;
};

class ArcTrigMemo {
 public:
  // A new paint: the arcs are asked again from the first.
  void BeginPass() { next_ = 0; }
  // The walk of the paint's next arc, from first by step to last. The arcs beyond what the tables
  // hold share one place.
  ArcTrig& Next(kernel::Real first, kernel::Real step, kernel::Real last);

 private:
  std::vector<ArcTrig> places_;
  std::size_t next_ = 0;
  ArcTrig beyond_{0, 0, 0};
};

}  // namespace sphere
