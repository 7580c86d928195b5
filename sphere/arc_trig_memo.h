#pragma once
// The cosines and sines of the arcs' walks of one paint, kept for the next paint, arc by arc in
// the order the paint asks for them. A turn of the observer, a scroll or a repaint leaves the
// arcs' angles as they were, and their cosines and sines cost more than the rest of a walk's
// setting out. An arc's place answers with what it holds only for the very angles it was taken
// from.

#include <cmath>
#include <cstddef>
#include <vector>

#include "kernel/arc_sides.h"
#include "kernel/real.h"
#include "kernel/rotation_walk.h"

namespace sphere {

// An angle as a key: the very same value only, a zero of the other sign apart (its sine differs).
struct ExactAngle {
  kernel::Real value = 0;
  friend bool operator==(const ExactAngle& a, const ExactAngle& b) {
    return a.value == b.value && std::signbit(a.value) == std::signbit(b.value);
  }
};

// The angles of a walk, which its cosines and sines are taken from: where it starts, by how much it
// turns at each step, and where it ends exactly. A field added here takes part in the key.
struct WalkAngles {
  ExactAngle first;
  ExactAngle step;
  ExactAngle last;
  friend bool operator==(const WalkAngles&, const WalkAngles&) = default;
};

// The cosines and sines of one walk: where it starts and turns, its exact end, and the arc's ends
// in double, which tell whether it is wholly behind the ball; each taken when first asked for.
class ArcTrig {
 public:
  explicit ArcTrig(const WalkAngles& angles) : angles_(angles) {}
  // Whether the walk is the one of these very angles.
  bool Takes(const WalkAngles& angles) const { return angles == angles_; }
  const kernel::WalkStart& Start();
  // Where the walk starts when that was already taken; null otherwise.
  const kernel::WalkStart* KnownStart() const { return startKnown_ ? &start_ : nullptr; }
  // The cosine and sine of the end, last.
  void End(kernel::Real& cosine, kernel::Real& sine);
  // The ends of the arc from first to last, in double.
  const kernel::ArcEnds& Ends();

 private:
  WalkAngles angles_;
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
  ArcTrig beyond_{WalkAngles{}};
};

}  // namespace sphere
