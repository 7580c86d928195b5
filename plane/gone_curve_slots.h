#pragma once
// The slots a transformation that keeps its image slots (or a magnified copy) keeps for the images
// of the lines and circles a drag took away (kRevisionCurvesThroughGoneSourcesKeepSlots): a line or circle that is
// gone while the step that made it draws it through chosen points has its image's slot kept empty,
// so that its image takes that slot when it comes back and the images after it keep theirs.
//
// A gone line or circle lists no points, so what it would list is read from the step that made it,
// which stays the same on every path the figure takes (a drag, Undo and Redo, a file): the points
// that step reads and the points it makes.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/step_engine.h"
#include "plane/circle_source_index.h"
#include "plane/transform_images.h"

namespace plane {

// Whether the step run by e keeps the slots of the images of gone lines and circles.
bool KeepsSlotsOfGoneCurves(const engine::StepEngine& e);

// Whether gone line l (made before the step) keeps a slot for its image: the step that made it
// draws it through two chosen points (a selected point, or one of goneSources, the chosen points
// that are gone); a line of a chain of segments through its own two points.
bool GoneLineKeepsImageSlot(const engine::StepEngine& e, std::span<const int> goneSources, int l);

// GoneLineKeepsImageSlot asked of the gone lines of one pass over the lines of a run, in which the
// chosen points do not change: the lines a step made (but for a chain of segments) go through the
// same points, read once for all of them.
class GoneLineSlots {
 public:
  GoneLineSlots(const engine::StepEngine& e, std::span<const int> goneSources) : e_(e), gone_(goneSources) {}
  bool Keeps(int l);
  // ChosenPointsOnGoneLine of gone line l.
  int Chosen(int l);

 private:
  const engine::StepEngine& e_;
  std::span<const int> gone_;
  // The position of the step whose lines were read last (-1: none), and its chosen points.
  int position_ = -1;
  int chosen_ = 0;
};

// Whether gone circle c (made before the step) keeps a slot for its image: two of the points the
// step that made it reads or makes (its centre and a point on it) are chosen.
bool GoneCircleKeepsImageSlot(const engine::StepEngine& e, std::span<const int> goneSources, int c);

// How many distinct chosen points (selected, or among goneSources) the step that made gone line l
// (circle c) draws it through, as GoneLineKeepsImageSlot (GoneCircleKeepsImageSlot) counts them.
int ChosenPointsOnGoneLine(const engine::StepEngine& e, std::span<const int> goneSources, int l);
int ChosenPointsOnGoneCircle(const engine::StepEngine& e, std::span<const int> goneSources, int c);

// Whether one of goneSources (chosen points that are gone) would be listed on the standing line or
// circle `index` of the kind, which lists `listed`, were it there: the step that made the point reads
// that line or circle, or two of the points it lists (a meeting of two segments by their ends).
bool GoneSourceWouldLieOn(const engine::StepEngine& e, std::span<const int> goneSources, engine::OperandKind kind,
                          int index, std::span<const std::uint16_t> listed);

// How many of goneSources would be listed on the standing line or circle `index`, as
// GoneSourceWouldLieOn finds each.
int GoneSourcesThatWouldLieOn(const engine::StepEngine& e, std::span<const int> goneSources, engine::OperandKind kind,
                              int index, std::span<const std::uint16_t> listed);

// Whether the standing line l, which lists `moved` chosen points with images on this run, keeps the
// slot of its image empty for a step of kRevisionLinesLosingAGoneSourceKeepSlots: fewer than two
// of them, but two or more with the gone chosen points that would lie on it, so that its image
// takes that slot when they come back.
bool StandingLineKeepsSlotForGoneSources(const engine::StepEngine& e, std::span<const int> goneSources, int l,
                                         int moved);

// Whether the step run by e keeps, from kRevisionCirclesLosingAGoneSourceKeepSlots, the slot of the
// image of every circle it does not draw, gone or standing, that two chosen points are on
// (UndrawnCircleSlots), so that a circle has the same slots whether a chosen point on it is gone.
bool KeepsSlotsOfUndrawnCircles(const engine::StepEngine& e);

// Whether circles made before the step, gone or standing, keep the slot of an image the step does
// not draw, as KeepsSlotsOfUndrawnCircles rules: two distinct chosen points are among the points the
// step that made the circle reads and makes and the chosen points whose steps read it (listed on it
// while they stand). Whether such a point, or the circle, is gone or not, the answer is the same.
// One is made for one pass over the circles of a run. Its first question marks, from the few
// chosen points, the steps that read or make them and the circles their steps read (the steps
// before looked up in the index the memory keeps); each circle is then answered from the marks of
// its maker and its own, and read in full only when a chosen point's step reads it. The chosen
// points and the steps before do not change while the step makes its images.
class UndrawnCircleSlots {
 public:
  // memory: what the runs of steps of e's history keep (TransformImages::undrawn_circles).
  UndrawnCircleSlots(const engine::StepEngine& e, std::span<const int> goneSources, UndrawnCircleMemory& memory);

  // Whether circle c keeps the slot of its image; asked of circles in ascending order (any other
  // order is answered too, more slowly).
  bool Keeps(int c) {
    if (!prepared_) Prepare();
    if (!indexed_) return KeepsReadingSteps(c);
    const std::vector<int>& candidates = memory_.candidates;
    if (next_ > 0 && candidates[next_ - 1] >= c) next_ = 0;
    while (next_ < candidates.size() && candidates[next_] < c) ++next_;
    const bool keeps = next_ < candidates.size() && candidates[next_] == c && KeepsCandidate(c);
    // The tests' builds answer from the steps themselves too, and stop where the two differ.
    assert(keeps == KeepsReadingSteps(c));
    return keeps;
  }
  // Calls keeping(c) for each circle c up to `last` that keeps the slot of its image, in order.
  template <class Keeping>
  void ForEachKeeping(int last, Keeping&& keeping) {
    if (!prepared_) Prepare();
    if (!indexed_) {
      for (int c = 0; c <= last; ++c) {
        if (KeepsReadingSteps(c)) keeping(c);
      }
      return;
    }
    const std::vector<int>& candidates = memory_.candidates;
    for (const int c : candidates) {
      if (c <= last && KeepsCandidate(c)) keeping(c);
    }
#ifndef NDEBUG
    for (int c = 0; c <= last; ++c) {
      const bool keeps = std::binary_search(candidates.begin(), candidates.end(), c) && KeepsCandidate(c);
      assert(keeps == KeepsReadingSteps(c));
    }
#endif
  }

 private:
  // Indexes the steps before this one, marks the steps and circles the chosen points touch and
  // lists the circles that may keep a slot (UndrawnCircleMemory::candidates); what the run marked
  // already is kept.
  void Prepare();
  // Marks the steps that read or make chosen point p, and the circles its step reads.
  void MarkChosen(int p);
  void MarkCirclesReadByMakerOf(int p);
  void MarkCirclesReadBy(int maker);
  // Whether circle c, one of the candidates, keeps the slot of its image.
  bool KeepsCandidate(int c) const;
  // The same read from the steps themselves, for a history the index cannot hold.
  bool KeepsReadingSteps(int c) const;

  const engine::StepEngine& e_;
  std::span<const int> gone_;
  UndrawnCircleMemory& memory_;
  bool prepared_ = false;
  bool indexed_ = false;
  std::size_t before_ = 0;
  std::uint32_t run_ = 0;
  // Where the last answer was found among the candidates.
  std::size_t next_ = 0;
};

// How many gone circles before the step keep a slot (each may keep a point slot for a centre of
// its own too); from kRevisionCirclesLosingAGoneSourceKeepSlots also the standing circles about
// points that are not chosen that keep one.
int GoneCirclesKeepingSlots(const engine::StepEngine& e, std::span<const int> goneSources,
                            UndrawnCircleMemory& memory);

}  // namespace plane
