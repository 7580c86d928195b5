#pragma once
// Which steps of a history depend on points that moved: read from the step-kind table, so a drag
// replays only the steps downstream of the dragged points (and the steps that must always run).

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/step_engine.h"
#include "engine/step_kinds.h"
#include "engine/step_shape.h"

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

  // While `serial` (StepEngine::ShapeSerial) stays the same, Find reuses what it read of the
  // history's steps, their ends and the tables' listings instead of reading them at every call:
  // the window's press holds the shape of its figure so. 0, as at first, reads them every time.
  // `appended_since` (StepEngine::ShapeAppendedSince): the serial since which the shape changed
  // only by steps appended; what was read at that serial or later is then kept and only the new
  // steps read (the listings are noted again: a new step may list its points on older records).
  // `noted` (StepEngine::NotedShape): the steps of the history as the engine noted them at this
  // serial, while it ran them, taken instead of a read of its own.
  void HoldShape(std::uint64_t serial, std::uint64_t appended_since = 0, const StepShape* noted = nullptr) {
    heldSerial_ = serial;
    appendedSince_ = appended_since;
    noted_ = noted;
  }

  // Of the last Find: whether a relabel or swap lies at or after the first step found
  // (StepEngine::RelabelsFrom of its steps), and the flags of what those steps made, with the
  // moved points, by index (1: made again), for the point, line, circle and curve kinds.
  bool Relabels() const { return relabels_; }
  std::span<const std::uint8_t> Marked(OperandKind kind) const;

 private:
  // The pairs (maker, lister) of the tables: a line or circle made by step `maker` lists a point
  // made by the later step `lister`; sorted, each once. Find notes them when given tables.
  void NoteListings(std::span<const StepEnds> ends, const FigureTables& t);
  // Reads what the passes need of each step, its makers and listings, unless the shape is held and
  // was read at the same serial, or takes the shape the engine noted.
  void ReadShape(const StepHistory& history, std::span<const StepEnds> ends, const FigureTables* listed);
  // The steps as read or noted.
  const StepShape& shape() const { return usesNoted_ ? *noted_ : own_; }
  // One walk over the steps read with the forced steps of forced_; the result in steps_ (and its
  // flags in downstream_, what they made in marked_).
  void Pass(std::span<const StepEnds> ends, std::span<const std::uint16_t> moved_points);

  StepLayouts layouts_;
  std::vector<int> forced_;
  // The flags of every kind of object, one range per kind (StepFlagOf), and one more flag that is
  // never set, for an index beyond its kind's table.
  std::vector<std::uint8_t> marked_;
  // What the finder read of the steps itself, and the shape the engine noted when it is taken.
  StepShape own_;
  const StepShape* noted_ = nullptr;
  bool usesNoted_ = false;
  bool relabels_ = false;
  std::vector<int> steps_;
  // By history position: 1 when the step is among steps_.
  std::vector<std::uint8_t> downstream_;
  std::vector<std::pair<int, int>> listings_;
  // The shape held (HoldShape) and the serial, history, counts and tables it was last read at.
  std::uint64_t heldSerial_ = 0;
  std::uint64_t appendedSince_ = 0;
  std::uint64_t readSerial_ = 0;
  const StepHistory* readHistory_ = nullptr;
  const FigureTables* readListed_ = nullptr;
  std::size_t readSteps_ = 0;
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
