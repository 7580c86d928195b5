#pragma once
// The step layer of a geometry window as plain data: the figure tables, the history, the state
// the executors share (building and replaying flags, unit tag counter, line style, polygons), the
// dispatcher that runs a step by its kind, the replay of the whole history or of the steps
// downstream of a moved point, the allocation of points and polygons and the description
// templates. The window layers own one StepEngine by value and fill its executors.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"
#include "engine/replay_labels.h"
#include "engine/solid_tables.h"
#include "engine/step_ends.h"
#include "engine/step_executors.h"
#include "engine/step_history.h"
#include "engine/step_shape.h"
#include "kernel/colour_table.h"
#include "kernel/construction_record.h"

namespace engine {

class ExpressionCompiler;
struct StepKindInfo;

// A template item list: codes and their arguments, ended by the first item of 0 or less in code
// position (stored templates end with 0xFFFF).
using DescriptionTemplate = std::span<const std::int16_t>;
inline constexpr std::int16_t kTemplateEnd = -1;
inline constexpr std::size_t kTemplateWorkLimit = 2000;

// The text of a string-table word, empty when there is none.
using WordLookup = std::string (*)(int id);
std::string StringTableWord(int id);

// A polygon a point may move on: n is the position of its last vertex.
struct PolygonRecord {
  std::int16_t n = -1;
  std::uint8_t unused = 0;
  std::array<std::uint16_t, 29> vertices{};
  std::uint8_t fixed_parameter = 0;  // the point's parameter is a number, not an expression
};
inline constexpr int kPolygonCapacity = 101;

// The figure-file version the program writes.
inline constexpr int kOwnFileVersion = 63;

class StepEngine {
 public:
  StepEngine();
  StepEngine(const StepEngine&) = delete;
  StepEngine& operator=(const StepEngine&) = delete;

  FigureTables tables;
  StepHistory history;
  // The faces, curves and curved surfaces of a figure in space (allocated by the 3-D windows).
  SolidTables solid;

  GeometryModel model;
  int dimension = 2;  // 3 in the 3-D and spherical windows
  std::uint8_t building = 0;
  std::uint8_t randomize_allowed = 0;
  std::uint16_t figure_counter = 0;  // the unit tag counter
  // The version of the figure file whose history is being read and replayed; the program's own
  // otherwise. Steps of older files are numbered and converted by it.
  int fileVersion = kOwnFileVersion;

  // The view (world units) that random figures are scaled to.
  Point2 view_centre;
  Real half_width = 5;
  Real half_height = 5;

  // The window's plain number form.
  int number_width = 10;
  int number_decimals = 4;

  // The attribute triple the sides of AddPolygon take: colour, thickness, style.
  kernel::LinePen line_style{0, 1, 0};
  std::array<std::string, 6> style_names;

  std::vector<PolygonRecord> polygons;
  std::int16_t last_polygon = -1;
  std::vector<std::uint8_t> kind_records;  // the kind byte of each 132-byte record

  WordLookup words = &StringTableWord;
  const kernel::ColorArray* colours = nullptr;  // the window's colour table
  ExpressionCompiler* compiler = nullptr;       // evaluates typed numbers

  // Where the tables ended after each history step, as of the last replay or commit.
  std::vector<StepEnds> ends;
  // Counts the whole replays and the steps committed: while it stays, the history and what its
  // steps made keep their shape (a drag's partial replays leave it), so what a press read of them
  // holds for the next press (DownstreamFinder::HoldShape).
  std::uint64_t ShapeSerial() const { return shape_serial_; }
  // The serial of the last change of shape that did anything but append a step to the history
  // (its ends known with the others'): a shape read at this serial or after it holds for the
  // steps it read, and every later step was appended to them.
  std::uint64_t ShapeAppendedSince() const { return shape_appended_since_; }
  // What the search for a drag's steps reads of every step of the history, as the last whole
  // replay noted it while it ran them (and each step appended since): null when that is not the
  // history's shape now (ShapeSerial) or the run could not note it (NoteShapes off, or a history
  // that a step-by-step note reads otherwise than a whole read). Taken by the window's press, so
  // the first press after an Undo or an open reads no step again.
  const StepShape* NotedShape() const;
  // The lines below LinesKeptBelow() stand and list what they stood and listed when a step last ran,
  // for as long as KeptLinesSerial() stays the same: it does through the replays of one drag, which
  // make again only the lines from there on (a step that lists points on a line runs again with the
  // step that made it), and changes with any other run of a step. 0 outside such a replay.
  std::uint64_t KeptLinesSerial() const { return kept_lines_serial_; }
  int LinesKeptBelow() const { return in_partial_replay_ ? kept_lines_below_ : 0; }
  // Whether whole replays and appended steps note the shape (in the plane layouts); on at first.
  void NoteShapes(bool on) { notes_shape_ = on; }

  void SetExecutors(StepExecutors* executors);
  // Takes the words of descriptions from lookup (and the line-style names, words 173 to 178).
  void LoadWords(WordLookup lookup);
  StepExecutors& executors() { return *executors_; }

  kernel::ConstructionRecord* current() { return history.current; }
  StepEnds CurrentEnds() const;
  void RestoreEnds(const StepEnds& at);

  // --- running steps ----------------------------------------------------------------------
  // Runs the current step by its kind; the operation's result (0 for a kind without one).
  int RedoStep(std::string* out);
  // A point a rerun leaves out that was there before it holds the blank place after it (see
  // RerunScope), but while this is set: a replay that only shows the figure in another model,
  // where rounding may leave out a point the model left has, keeps every place; so does Redo,
  // whose step deletes the points it deleted when it was made.
  bool keeps_vanished_places = false;
  // Empty slots a step of the rerun keeps a place in (the image of a copy's gone source, where a
  // file saves it): they hold it after the rerun, whatever vanished there. Each step that keeps one
  // names it on every run; the outermost rerun starts the list afresh.
  std::vector<std::pair<int, Point2>> places_of_empty_slots;
  // Puts those places into the slots still empty.
  void PutPlacesOfEmptySlots();
  // While a motion of the whole figure is made again: a point named here (nonzero) that slides on
  // an arc of the plane of the drawing stands where the motion put it (its slot's place) and takes
  // the share of the moved arc there, since the motion keeps the point on the arc but not its share
  // of the arc's plain turn.
  std::span<const std::uint8_t> shares_at_places;
  // Rebuilds the figure by running every step of the history in order; the number of steps.
  // With describe, each step writes its description, which is handed to describe after the step
  // ran (word 235, "impossible step", for a step that wrote none).
  int ReplayConstruction(bool replaying_flag,
                         const std::function<void(const kernel::ConstructionRecord&, const std::string&)>& describe = {});
  // Rebuilds the figure as it stood after the step at history position `last` (an empty figure
  // for -1): the tables are reset and the steps up to it run in order. The number of steps run.
  int ReplayThrough(int last, bool replaying_flag);
  // The one-line description of every step, in history order, written by a whole replay (which
  // leaves the figure as any replay does).
  std::vector<std::string> StepDescriptions();
  // Runs only the given history positions (ascending) again, each from where the tables stood
  // before it and with the labels a whole replay gives it, keeping every other object in place.
  // Falls back to the whole replay when a step ends elsewhere than before or gives its points
  // other labels, and when a relabel or swap follows the first step to run: the figure is always
  // the one the whole replay makes. The number of steps run.
  int ReplaySteps(std::span<const int> positions);
  // Whether a relabel or swap lies at or after the first of the positions, which sends a partial
  // replay from there to the whole history.
  bool RelabelsFrom(std::span<const int> positions) const;
  // ReplaySteps for a drag that asked RelabelsFrom once when it began (the history stays as it is
  // while it lasts): no move scans the history again.
  int ReplaySteps(std::span<const int> positions, bool relabelled);
  // ReplaySteps for the positions a trace runs again at each of its places. When no step among
  // them reads a label by its name (no typed texts, expressions, relabels or moved points of other
  // steps), the labels of the other points stay in the map and each step gives up only its own
  // points' labels while it runs: it takes the same labels as under ReplaySteps (every label it
  // may take before its own was held then too), at a cost that does not grow with the figure
  // after the first step. Otherwise, ReplaySteps.
  int ReplayStepsKeepingLabels(std::span<const int> positions, bool relabelled);
  // Whether a new step is kept only when it was made, or whatever its executor answers (a step of
  // a block a command brings in at once, an attached figure's or a macro's, which the history keeps
  // as a replay keeps a step that cannot be made where the points stand).
  enum class NewStepKept { kWhenMade, kWhateverTheResult };
  // Runs the pending step of a command as a new step (building flag set): on success (0 or
  // below; any count for the deletions of lines and circles), or always with kWhateverTheResult, appends it
  // to the history (AppendPendingStep) with the places of the points it holds but could not make
  // cleared; otherwise gives back what it reserved (the point entries it wrote, the counters,
  // polygons, faces and surfaces) and drops it. The executor's result. Every new step of a window
  // is run and committed here; the window adds its screen work. A step a command began gets the
  // current revision and its kind's marks first (engine/step_marks.h); a copied step keeps its own.
  int ExecuteNewStep(std::string* out, HistoryHooks* hooks = nullptr, NewStepKept kept = NewStepKept::kWhenMade);
  // Links the pending step at the end of the history and notes where the tables end after it.
  void AppendPendingStep(HistoryHooks* hooks = nullptr);

  // --- point and polygon allocation -------------------------------------------------------
  int AddPoint(const Point2& p, std::uint16_t tag, std::int16_t label);
  int AddPoint3D(const Point3& p, std::uint16_t tag, std::int16_t label);
  // n points without coordinates and n sides (cycles closing by the step s); message 4 when the
  // tables have no room for them.
  int AddPolygon(int n, std::uint16_t tag, int step);
  void SetLineStyle(std::uint16_t colour, std::uint16_t thickness, std::uint16_t style);
  void AdjustTables(int d_points, int d_lines, int d_circles, int d_hypercycles = 0, int d_horocycles = 0);
  // The label the empty slot i of the running step takes when the step keeps no name of its own for
  // it: run again, the one the slot had (held as then, kRevisionEmptySlotsKeepTheirNames); else the
  // first free one, which a step run again of kRevisionEmptySlotsHoldOnlyTheirOwnNames shows without
  // holding (*held false), so that the points after it are named alike on every path. -1 when none
  // is free.
  int LabelOfEmptySlot(int i, bool* held) const;
  // A new step kept: the places it holds after point last_before for points it could not make
  // become the origin, not whatever an undone step left in those slots (the figure file keeps
  // them). A replay keeps the places it read.
  void ClearHeldPlaces(int last_before);
  // Says that circle c, made by the step that is running, is a circle of the plane of the drawing
  // (drawn about its centre point as it stands in a hyperbolic window); every other circle a step
  // makes is one of the window's geometry. With aboutItsOwnCentre, the step made that centre point
  // for the circle alone (kCircleOfTheDrawingAboutItsOwnCentre).
  void MarkCircleInDrawingPlane(int c, bool aboutItsOwnCentre = false);
  // Adds a line from a to b with the pen; message 4 when the line table is full.
  int AddLine(int a, int b, const kernel::LinePen& pen);
  void PolygonPerimeter(int n, std::span<const Point2> vertices, std::span<Real> lengths) const;
  int PlacePolygonPoints(int polygon, std::uint16_t tag, Real t);
  int CountKind3() const;
  static int IsTransformStep(const kernel::ConstructionRecord& step);
  void FillSideRecord2D(int side, int p, int q);
  void SideIntersection(int i, int j, int p);
  void SideConstruction(int i, int a, int b, int c);

  // --- texts ------------------------------------------------------------------------------
  std::string FormatNumber(Real x) const;
  std::string RgbText(int colour_index) const;
  std::string StyleName(int style) const;
  void StepTexts(std::string& t1, std::string& t2, std::string& t3) const;
  void ExpandTemplate(std::string* out, DescriptionTemplate items, std::size_t limit = 0,
                      const Real* values = nullptr);
  void AttributeTripleText(std::string& out, int n);
  void BoxText(std::string& out, std::string t1, std::string t2, std::string t3) const;
  void PointCoordText(std::string& out, int i) const;
  int CircleText(int c, std::string& out, bool first_point_only, bool with_numbers, bool with_equation) const;
  // The words a circle's text is written with: a list writing the rows of many circles looks them
  // up once (LoadCircleWords) and writes each row with them.
  // Each with the separators about it: "center ", "; points ", "; arc " and " degrees".
  struct CircleWords {
    std::string centre;
    std::string points;
    std::string arc;      // written on arcs only, with the degrees after the angle
    std::string degrees;
  };
  // Without arcs, the words of full circles only.
  CircleWords LoadCircleWords(bool arcs = true) const;
  int CircleText(int c, std::string& out, const CircleWords& circle_words, bool first_point_only, bool with_numbers,
                 bool with_equation) const;
  void ConicDefinitionText(std::string& out, int a, int b, int c, std::string_view value, int kind, int colour_code) const;
  void AppendColorPairText(std::string& out, int code) const;

  // --- the step layer's own executors -----------------------------------------------------
#define KV_DECLARE_OWN_OPERATION(kind, name) int name(std::string* out);
  KV_OWN_STEP_OPERATIONS_UNIQUE(KV_DECLARE_OWN_OPERATION)
#undef KV_DECLARE_OWN_OPERATION
  int DeleteAllLines(std::string* out);
  int ChainOfCircles(std::string* out);

  // Evaluates a text of the current step; 0 on success, else a message number (1 when it does
  // not evaluate).
  int Evaluate(std::string text, Real& value);

  // The point of kind 202 (or 82) on the image of a segment (StepExecutors::PlaceOnImageOfSegment)
  // at `place`, or the message `placed` when the point has no image: entered into the circle while
  // it is drawn, else into the line of the image it lies on.
  int PointOnImageOfSegment(int placed, const Point2& place, int line, std::string* out);

 private:
  // The one loop of the whole replays: the tables reset and the first `count` steps of the history
  // run in order, each handed with its description to describe when there is one; `count`.
  int ReplayFirstSteps(std::size_t count, bool replaying_flag,
                       const std::function<void(const kernel::ConstructionRecord&, const std::string&)>& describe);
  // Takes the next point entry with its label (the one asked for, or the next free) and marks it
  // as existing, coordinates left to the caller; the label, or -1 when there is no room.
  int ClaimNewPoint(std::uint16_t tag, std::int16_t label);
  // Runs the step's operation, `info` its kind's entry.
  int RunOperation(const kernel::ConstructionRecord& step, const StepKindInfo& info, std::string* out);
  // After a step that marked circles as ones of the plane of the drawing: the circles it made,
  // marked or not, noted as such; the marks of the step are dropped.
  void NoteMarkedCircles(int circles_before, std::size_t marks_before);
  // Runs again a step that rebuilds its shape about its own points, from the tables as they
  // stand; the points it made that land within rounding of where they stood stay there.
  int RunKeepingOwnPlaces(const kernel::ConstructionRecord& step, const StepKindInfo& info, std::string* out);
  // After a step rebuilt about its own points was put back onto them: what the step derived from
  // the points it made (the frames of its lines, circles and curved elements) derived again from
  // where they stand, as when the step was made.
  void DeriveFromKeptPoints(const StepEnds& before);
  // After a step ran again: the serial counter of the curved elements taken up to the numbers its
  // elements carry, as the step moved it when it was made.
  void CountSerialsMade(int last_surface_before);

  std::uint64_t shape_serial_ = 1;
  // See KeptLinesSerial: the serial, the first line the replays of the drag make again, and whether
  // such a replay runs.
  std::uint64_t kept_lines_serial_ = 1;
  int kept_lines_below_ = 0;
  bool in_partial_replay_ = false;
  std::uint64_t shape_appended_since_ = 1;
  StepShape noted_shape_;
  std::uint64_t noted_shape_serial_ = 0;
  bool notes_shape_ = true;
  // Starts the note of a whole replay's steps, and notes the step run last (ends through it).
  void StartShapeNote();
  void NoteShapeStep(const kernel::ConstructionRecord& step, std::size_t steps_run);
  // Raises the shape serial; `appended`: the change only appended one step.
  void ChangeShape(bool appended = false);
  StepExecutors default_executors_;
  StepExecutors* executors_ = nullptr;
  // The entries of the step kinds in the plane layouts, kind 11 first: a step of a replay finds its
  // kind's entry here with no call.
  const StepKindInfo* kind_entries_ = nullptr;
  // The entry of a kind, as StepKindEntry gives it in the plane layouts.
  const StepKindInfo& KindEntry(int kind) const;
  // How the labels of the points after the first step to run are kept while a partial replay
  // runs: all of them out of the map from the start, put back as the replay passes their steps;
  // or, while no step run reads a label by its name, only each step's own ones while it runs.
  enum class ReplayedLabels { kAllAfterFirst, kOwnOnly };
  // The one loop of the partial replays: the positions from `first` on run again, each from where
  // the tables stood before it; the whole replay instead when one ends elsewhere or relabels.
  int ReplayDownstream(std::span<const int> positions, std::span<const int>::iterator first, ReplayedLabels labels);
  ReplayLabels replay_labels_;
  // Before a run that takes the labels slots had from the name records (the first after a file
  // read): gives the tables the renamings of the history those records show done.
  void NoteRenamingsIfLabelsHadUnknown();
  // While steps run again (a replay, whole or in part, however nested): which points existed
  // before the outermost one began, from point existed_from_ on. A point it leaves out gives up its
  // place then.
  class RerunScope;
  // The flags of the points from first_point on kept too (those below were not touched yet).
  void KeepExistsFrom(int first_point);
  int rerun_depth_ = 0;
  int existed_from_ = 0;
  std::vector<std::uint8_t> existed_before_rerun_;
  // The circles the running steps marked as circles of the plane of the drawing, innermost last,
  // each with the value it takes in FigureTables::circle_in_drawing_plane.
  std::vector<std::pair<int, std::uint8_t>> circles_in_drawing_plane_;
};

}  // namespace engine
