#pragma once
// Which steps of a history depend on points that moved: read from the step-kind table, so a drag
// replays only the steps downstream of the dragged points (and the steps that must always run).

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/step_engine.h"
#include "engine/step_kinds.h"

namespace engine {

class DownstreamFinder {
 public:
  explicit DownstreamFinder(StepLayouts layouts = StepLayouts::kPlane);

  // The history positions, ascending, of the steps that read a moved point or an object made by
  // such a step, directly or through others, and of the steps that always run. ends holds where
  // the tables ended after each step (StepEngine::ends); without it every step is downstream. The
  // steps at the ascending positions `forced` count as downstream whatever they read (the steps
  // that place dragged points that are not free). With the tables the history last ran into, a
  // step that lists its points on a line or circle of an earlier step (named by an operand or
  // found otherwise, as a side by its two vertices) runs together with the step that made it.
  const std::vector<int>& Find(const StepHistory& history, std::span<const StepEnds> ends,
                               std::span<const std::uint16_t> moved_points, std::span<const int> forced = {},
                               const FigureTables* listed = nullptr);

  // Of the ascending history `positions` (the steps a drag of some point runs again), those the
  // place of `point` needs: the step that made it, the steps that made what each needed step reads,
  // and the earlier steps that list points on a line or circle a needed step reads, so that every
  // record a needed step reads is as the run of all the positions leaves it. With the listings of
  // the last Find given tables, a needed step that lists its points on a line or circle (named by
  // an operand or not) needs the step that made it. None when no step among them made the point; all of them when one of them reads or changes
  // more than its operands name.
  std::vector<int> PlacingPoint(const StepHistory& history, std::span<const StepEnds> ends,
                                std::span<const int> positions, int point) const;

 private:
  // The pairs (maker, lister) of the tables: a line or circle made by step `maker` lists a point
  // made by the later step `lister`; sorted, each once. Find notes them when given tables.
  void NoteListings(std::span<const StepEnds> ends, const FigureTables& t);
  // One walk over the history with the forced steps of forced_; the result in steps_ (and its
  // flags in downstream_).
  void Pass(const StepHistory& history, std::span<const StepEnds> ends, std::span<const std::uint16_t> moved_points);
  // The step that made each point, line, circle and curve, by its index, in one sweep over ends:
  // what StepMaking finds, looked up in constant time.
  void NoteMakers(std::span<const StepEnds> ends);
  // The position of the step that made object `index` of the kind (NoteMakers); -1 for any other
  // kind or an index no step made.
  int Maker(OperandKind kind, int index) const;
  // The same for a line, circle or curve only; -1 for a point.
  int MakerOf(OperandKind kind, std::uint16_t index) const;

  StepLayouts layouts_;
  std::vector<int> forced_;
  std::vector<std::uint8_t> points_;
  std::vector<std::uint8_t> lines_;
  std::vector<std::uint8_t> circles_;
  std::vector<std::uint8_t> hypercycles_;
  std::vector<std::uint8_t> horocycles_;
  std::vector<std::uint8_t> faces_;
  std::vector<std::uint8_t> surfaces_;
  std::vector<int> steps_;
  // By history position: 1 when the step is among steps_.
  std::vector<std::uint8_t> downstream_;
  std::vector<std::pair<int, int>> listings_;
  // The makers of the ends last noted, by index.
  std::vector<int> pointMakers_;
  std::vector<int> lineMakers_;
  std::vector<int> circleMakers_;
  std::vector<int> hypercycleMakers_;
  std::vector<int> horocycleMakers_;

};

// The history positions a drag of the points `moved` runs again at every mouse move: the steps
// downstream of them, and the steps that made the moved points that are not free (a bound point
// is placed again from its parameter, and so is everything its step made). `listed`: the tables
// as the history last left them, which tell what each line and circle lists (DownstreamFinder).
std::vector<int> DragReplayPositions(const StepHistory& history, std::span<const StepEnds> ends,
                                     std::span<const std::uint16_t> moved,
                                     StepLayouts layouts = StepLayouts::kPlane,
                                     const FigureTables* listed = nullptr);
// The same with the caller's finder, which keeps what the tables list for PlacingPoint.
std::vector<int> DragReplayPositions(DownstreamFinder& finder, const StepHistory& history,
                                     std::span<const StepEnds> ends, std::span<const std::uint16_t> moved,
                                     const FigureTables* listed = nullptr);

// The position of the step that made point, line, circle or curve `index` of the kind (by where
// the tables ended after each step); -1 for any other kind or an index no step made.
int StepMaking(std::span<const StepEnds> ends, OperandKind kind, int index);

// True when a step's texts may name points, sliders or functions (anything but a plain number).
bool StepTextsNameFigure(const kernel::ConstructionRecord& step);

}  // namespace engine
