#pragma once
// What the steps of a history read and make, as the slots of the images of circles a step does not
// draw are decided from it (UndrawnCircleSlots): the step that made each point and each circle, the
// steps that make circles and read each point, and the circles each step reads. A transformation
// runs at every move of a drag over every circle before it; the index lets each run look these up
// instead of reading the steps before it again. It is read once for each shape of the history
// (StepEngine::ShapeSerial), grown as a whole replay reaches later steps and as steps are appended.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/step_ends.h"

namespace engine {
class StepEngine;
}

namespace plane {

class CircleSourceIndex {
 public:
  // Makes the index hold the steps of e's history before position `before`, read again when the
  // history's shape changed since. False when the ends of those steps do not ascend: which step
  // made an object is then no range of indices, and nothing may be taken from the index.
  bool Cover(const engine::StepEngine& e, std::size_t before);
  // Raised whenever the index is read again from the start: while it stays, what it held of the
  // steps it covered holds.
  std::uint64_t Generation() const { return generation_; }

  // The position of the step before `before` that made point p (circle c); -1 for none.
  int PointMaker(int p, std::size_t before) const { return MakerIn(pointMakers_, p, before); }
  int CircleMaker(int c, std::size_t before) const { return MakerIn(circleMakers_, c, before); }
  // The circles the step at position s reads (a step covered).
  std::span<const std::uint16_t> CirclesReadBy(std::size_t s) const {
    return std::span<const std::uint16_t>(circleReads_).subspan(circleReadsFrom_[s],
                                                                 circleReadsFrom_[s + 1] - circleReadsFrom_[s]);
  }
  // The first and last index of the circles the step at position s made (a step covered); the
  // last before the first when it made none.
  std::pair<int, int> CirclesMadeBy(std::size_t s) const;
  // Whether the step at position s (-1: none) reads circle c.
  bool ReadsCircle(int s, int c) const;
  // Calls visit(position) for each step before `before` that makes circles and reads point p.
  template <class Visit>
  void ForEachCircleMakerReading(int p, std::size_t before, Visit&& visit) const {
    if (p < 0 || static_cast<std::size_t>(p) >= lastReader_.size()) return;
    for (int k = lastReader_[static_cast<std::size_t>(p)]; k >= 0; k = readers_[static_cast<std::size_t>(k)].next) {
      const int s = readers_[static_cast<std::size_t>(k)].step;
      if (static_cast<std::size_t>(s) < before) visit(s);
    }
  }

 private:
  static int MakerIn(const std::vector<int>& makers, int index, std::size_t before) {
    if (index < 0 || static_cast<std::size_t>(index) >= makers.size()) return -1;
    const int s = makers[static_cast<std::size_t>(index)];
    return static_cast<std::size_t>(s) < before ? s : -1;
  }
  void Clear();
  void Read(const engine::StepEngine& e, std::size_t s);

  const engine::StepEngine* engine_ = nullptr;
  std::uint64_t serial_ = 0;
  std::uint64_t generation_ = 0;
  bool ascends_ = true;
  // The ends of the steps read, by position.
  std::vector<engine::StepEnds> ends_;
  // By point and by circle index: the position of the step that made it.
  std::vector<int> pointMakers_;
  std::vector<int> circleMakers_;
  // By position: where the circles the step reads begin in circleReads_ (one more entry at the end).
  std::vector<std::uint32_t> circleReadsFrom_{0};
  std::vector<std::uint16_t> circleReads_;
  // By point: the last entry of readers_ naming a step that makes circles and reads it (-1: none),
  // each entry linking to the one before.
  struct Reader {
    int step = -1;
    int next = -1;
  };
  std::vector<int> lastReader_;
  std::vector<Reader> readers_;
};

// Up to two distinct points, collected one at a time.
class TwoDistinctPoints {
 public:
  void Add(int p) {
    if (count_ == 0) {
      first_ = p;
      count_ = 1;
    } else if (p != first_) {
      count_ = 2;
    }
  }
  int Count() const { return count_; }
  int First() const { return first_; }

 private:
  int first_ = -1;
  int count_ = 0;
};

// What the decisions on the slots of undrawn circles keep from one run of a step to the next: the
// index of the steps, and the marks of one run, each stamped with the number of the run that set it
// so that a new run starts with none. A run asks twice (for the room its images need, then as it
// makes its circles): the marks of the first stand while what they were made from is the same.
struct UndrawnCircleMemory {
  CircleSourceIndex index;
  std::uint32_t run = 0;
  // What the marks of the last run were made from: whether there are any, the position of the
  // step, the index's generation, and the points marked in order (a chosen point p as p, a gone
  // point that is not chosen, whose step's circles are marked, as -1 - p); marking is the same
  // read for the run that asks.
  bool marked = false;
  std::size_t markedBefore = 0;
  std::uint64_t markedIndex = 0;
  std::vector<int> markedPoints;
  std::vector<int> marking;
  // The circles made by a step that reads or makes two chosen points, or read by the step of a
  // chosen point, ascending: no other circle keeps a slot.
  std::vector<int> candidates;
  // By position: the run that marked the step, and the chosen points it reads or makes.
  std::vector<std::uint32_t> stepRun;
  std::vector<TwoDistinctPoints> stepChosen;
  // By circle: the run in which the step that made a chosen point reads it.
  std::vector<std::uint32_t> circleRun;
};

}  // namespace plane
