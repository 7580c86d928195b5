#pragma once
// The figure layer of the geometry windows. It owns the figure as plain data, the step engine with
// its tables (points, labels, lines, circles) and its history of steps, and the list of filled
// regions the undo marks cut back. A command builds a step and runs it (RunNewStep): the step's
// executor adds its objects and writes its one-line description, and the step engine commits it,
// after which the view follows the figure (Update) and the figure is repainted. Undo and Redo rebuild the
// figure by replaying the history. The geometry layers above fill the virtual operations, whose
// defaults here do nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/magnified_copy_record.h"
#include "engine/slider_motion.h"
#include "engine/step_engine.h"
#include "engine/step_frames.h"
#include "engine/windows/arrow_drawing.h"
#include "engine/windows/func_win.h"
#include "engine/windows/markings.h"
#include "kernel/fill_trace_records.h"

namespace engine {

class TGeomWin : public TFuncWin {
 public:
  TGeomWin(platform::FrameWindow* parent, std::string_view title);

  // The figure: tables, history, the executors' shared state.
  StepEngine stepEngine;
  // The filled regions, in the order they were made.
  std::vector<kernel::FillRecord> fills;
  // The description the last step run by a command wrote.
  std::string stepText;

  FigureTables& tables() { return stepEngine.tables; }
  const FigureTables& tables() const { return stepEngine.tables; }
  StepHistory& history() { return stepEngine.history; }
  const StepHistory& history() const { return stepEngine.history; }

  // --- The figure tables -----------------------------------------------------------------
  // The first point the text names; -1 when it names none.
  virtual int FindPointByName(std::string_view text) const { return tables().FindPointByName(text); }
  // Appends the name of point i: 1, or 0 (nothing appended) outside the point table.
  virtual int AppendPointName(std::string& text, int i) const { return tables().AppendPointName(text, i); }

  // --- Steps -----------------------------------------------------------------------------
  // Runs the current step by its kind; the executor's result. Nothing here: the step layer above
  // dispatches.
  virtual int RedoStep(std::string* /*out*/) { return 0; }
  // Runs the step begun with history().BeginStep as a new step through the step engine
  // (ExecuteNewStep), its description into stepText. A result above 0 (a message number) gives
  // back what the step reserved in the tables and drops it; otherwise the engine commits it and
  // the window follows (AfterNewStep). The deletions of lines and circles answer with a count and
  // are always committed. The executor's result.
  int RunNewStep();
  // A block of new steps one command brings in at once (an attached figure, a condensed history,
  // a paste, a macro applied): where it began, and what the window gives back when the command
  // refuses the block after some of its steps were committed.
  struct StepBlock {
    std::uint32_t begin = 0;  // the last identity given before the block (StepHistory::LastIdGiven)
    std::vector<UndoneStep> redo;
    std::uint8_t historyModified = 0;
    std::uint8_t fileModified = 0;
  };
  StepBlock BeginStepBlock();
  // Runs the begun step as a step of a block through the engine's commit path (ExecuteNewStep) as
  // RunNewStep does, but without its description and without the view following: the command
  // brings the window up to date once after the block. By default the step is kept whatever its
  // executor answers, as an attachment or a macro brings its steps in (a replay keeps such a step
  // too); with kWhenMade a refused step is dropped with what it reserved. The executor's result.
  int RunBlockStep(StepEngine::NewStepKept kept = StepEngine::NewStepKept::kWhateverTheResult);
  // Takes the steps of a refused block back for good (DropStepsAfter, the history's first step
  // too when the block began the history) and gives back what Redo offered and the modified
  // state: the window is left as if the command had never run.
  void RefuseStepBlock(StepBlock block);
  // Drops the begun step when cancelled (0); otherwise runs and commits it as RunNewStep does, the
  // one way a new step enters the history (1 when it was committed).
  int EndStep(bool cancelled);
  // After a step was committed: the figure counts as modified, the view follows it (Update) and
  // it is repainted, with its graphs.
  void AfterNewStep();
  // Runs a new step that renames labels (a relabel or a swap): `begin` begins it; its result above
  // 0 is a message, with no step begun. The step runs as every new step does (RunNewStep), and its
  // commit renames the labels in the figure's texts (GiveNewStepItsTexts). begin's result, the step's
  // message when it was refused, or 142 when some text would have grown too long (left as it was).
  int RunLabelTextStep(const std::function<int()>& begin);
  // What a step renames in the figure's texts beside the figure, by its kind (LabelRenamesOfStep),
  // given to it as its side effect: its Undo gives back each text it changed, as long as the text
  // reads as the step left it, and its Redo renames it again. A new step renames them at its
  // commit and notes them in its record (KeepRenamedTexts); one read from a figure file takes the
  // texts its record names when it is first undone, and none when it names none (a step without the
  // mark kKeepsRenamedTexts). False when the step renames no texts (another kind, or refused).
  bool GiveNewStepItsTexts(ConstructionRecord& step);
  bool GiveReadStepItsTexts(const ConstructionRecord& step);
  void ClearHistory();
  // Empties the redo list, with the places Undo kept in it.
  void ClearRedo() { history().ClearRedo(); }
  // The kind of the last step; -1 when the history is empty or holds only its first step.
  int LastStepType() const { return history().LastStepType(); }
  // Undo (type 0, or the kind the last step must have) or Redo (type -1): the history is replayed,
  // the view updated (with update) and the figure repainted. 1 when done, 0 when refused.
  int UndoRedo(int type, bool update);
  // Takes the steps with an identity above `begin` out of the history for good, the last first, as
  // far as the history lets them go (StepHistory::DropLastStep, with firstToo): a block taken back
  // as a whole.
  // Each goes with what it owned, `taken` sees it as it goes, and nothing is left to redo. The
  // figure is then built once; the entries of the points the steps made are blank again and the
  // fills that named those points go too; the window is brought up to date as after an Undo. The
  // number of steps taken out.
  int DropStepsAfter(std::uint32_t begin, const std::function<void(const ConstructionRecord&)>& taken = {},
                     bool firstToo = false);
  // Where the figure's points stand: the tables' entries up to the last point, and the places Undo
  // keeps for Redo in the undone steps, one list for each step of the redo list (the most recent
  // last).
  struct FigurePlaces {
    std::vector<kernel::Point2> xy;
    std::vector<kernel::Point3> xyz;
    std::vector<std::vector<kernel::Point2>> keptXy;
    std::vector<std::vector<kernel::Point3>> keptXyz;
    // The places the layers above keep for their steps (StepKeptPlaces).
    std::vector<std::vector<kernel::Point2>> stepPlaces;
    // The frames of the steps that keep one (engine/step_frames.h), those of the history, then
    // those undone: the places of each, the identity's where it keeps none (unmoved).
    struct Frame {
      engine::FramePlaces places;
      bool unmoved = true;
    };
    std::vector<Frame> frames;
    // The similarities the copies that keep one hold as moved (engine/magnified_copy_record.h), in the same
    // order, and the identity's frame places in the model these places were taken in: where a
    // motion takes those tells the motion of the disk's coordinates that carries the similarities.
    std::vector<kernel::MovedSimilarity2> similarities;
    engine::FramePlaces identity{};
  };
  FigurePlaces PlacesOfFigure() const;
  // Puts the places back where they were taken (as far as the figure and the steps undone still
  // have them).
  void PutPlacesOfFigure(const FigurePlaces& places);
  // The places the layers above keep for points that steps make again at every run (the images
  // of a magnified copy), list by list in a fixed order, for the steps of the history and for
  // those undone alike. None here.
  virtual std::vector<std::vector<kernel::Point2>*> StepKeptPlaces() { return {}; }
  // Every motion of the whole figure (a drag that takes all of it, Edit > Center vertex, the switch
  // of model, a turn of the whole ball) goes through here: each place of `from`, in the tables,
  // among those Undo keeps for Redo, among those the steps keep and those of the steps' frames, is
  // put where the motion takes it, and each similarity a copy keeps is carried by it. A step redone afterwards stands where the motion took the rest
  // of the figure, as if it had not been undone, and a step that places a point by a direction of
  // the model places it where the motion takes it. Every open list then follows the figure
  // (FigureChanged): a command that makes the figure again after the motion holds the lists
  // (ListsHold) until it has.
  using PlaceMotion = std::function<void(kernel::Point2&, kernel::Point3&)>;
  void MoveWholeFigure(const FigurePlaces& from, const PlaceMotion& motion);
  void MoveWholeFigure(const PlaceMotion& motion) { MoveWholeFigure(PlacesOfFigure(), motion); }

 private:
  // The steps of a hyperbolic window that `keeps` says keep something a motion of the whole figure
  // carries, those of the history, then those undone (FigurePlaces::frames, ::similarities).
  std::vector<kernel::ConstructionRecord*> StepsKeeping(bool (*keeps)(const kernel::ConstructionRecord&));
  // MoveWholeFigure without the notice (PutPlacesOfFigure, which moves nothing).
  void PlaceWholeFigure(const FigurePlaces& from, const PlaceMotion& motion);

 public:
  // The undo marks of the transformations: a mark belongs to the last step, and popping the mark
  // of the kind takes away the fills that step added.
  void PushUndoMark(std::uint16_t kind);
  void PopUndoMark(std::uint16_t kind);
  // Fills from position `first` on were added by the command of the last step: they belong to it
  // and go with it on Undo.
  void GiveFillsToLastStep(std::size_t first);
  // The owner of a fill an executor makes while its step is new (wherever it puts it in the list):
  // once the step is committed the fill belongs to it, and a refused step takes it away.
  static constexpr std::uint32_t kNewStepFill = 0xFFFFFFFF;
  void GiveNewStepFills(bool committed);
  // The fill list changed beside the steps (the fills a command added for its step): an open
  // list of the fills follows.
  virtual void FillListChanged() {}
  // The one notice a command gives when it changed the figure: a step committed (AfterNewStep),
  // Undo, Redo, a block of steps taken back (AfterUndoRedo), a block brought in or a figure file
  // read (the command's own end). Every open list of the window then follows the figure
  // (FollowFigure), each filled again only when its rows changed. The steps of a block give none
  // (ListsWait): the command gives one when the whole block is in.
  void FigureChanged();
  // View > Axes also decides what the lists show (coordinates in a hyperbolic window, equations of
  // lines and circles): every open list follows at once.
  void ToggleAxes() override;
  // While a step of a block runs, or while a command that brings in a block holds them, the
  // lists wait: the notices given meanwhile come as one when the last hold ends. So do the menu
  // checks each step of the block asks for (with the step dialogs' Undo buttons they refresh).
  bool ListsWait() const { return listsHeld_ > 0; }
  class ListsHold {
   public:
    explicit ListsHold(TGeomWin& window) : window_(window) { ++window_.listsHeld_; }
    ~ListsHold();
    ListsHold(const ListsHold&) = delete;
    ListsHold& operator=(const ListsHold&) = delete;

   private:
    TGeomWin& window_;
  };
  // The open lists of the layers follow the figure. Nothing here.
  virtual void FollowFigure() {}
  // Takes the fills the step of identity `owner` added out of the list; those after them are
  // numbered on from the one before.
  std::vector<kernel::FillRecord> TakeFillsOf(std::uint32_t owner);
  // Takes the fills `takes` picks out of the list, each with its place among those that stay, and
  // puts such fills back there (engine::PlacedFill); the fills after the first one moved are
  // numbered on from the one before.
  using PlacedFills = engine::PlacedFills;
  PlacedFills TakeFillsWhere(const std::function<bool(const kernel::FillRecord&)>& takes);
  void PutFillsBackInPlace(PlacedFills placed);
  void ClearUndoMarks() { history().ClearUndoMarks(); }
  // Drops the fills from position n on.
  void TruncateItemList(int n);
  // Replays the whole history and repaints.
  void RecomputeAndRepaint();
  void SetModified() { fileMsg.modified = 1; }
  // True when the figure has steps or pasted pictures and was changed since it was last saved.
  bool IsModified() override;
  // The figure has steps or pasted pictures: an empty one gives no file to save.
  bool HoldsSomething() override;

  // --- Operations of the geometry layers (nothing here) ---------------------------------------
  // After a step, Undo and Redo: the view keeps (keepView) or is fitted to the figure.
  virtual void Update(bool /*keepView*/) {}
  // Adds the fills of the images of the last transformation.
  virtual void TransformFills() {}
  // Refreshes the object lists of the construction dialogs.
  virtual void RefreshDialogLists() {}
  virtual void RefreshFaceDialog() {}
  // The 3-D windows recompute their measurements from point `from` on (-1: all).
  virtual void RecomputeMeasurements(int /*from*/) {}

  // --- Colours, help, points on the screen (figure_layer_setup.cpp) -------------------------------
  // Colour roles the figure layers use: the labels, the contrast colour derived from them (the
  // move colour, Edit > Labels > Move color: a dragged point's label) and the label colour it was
  // derived for, the texts.
  static constexpr int kLabelColorRole = 1;
  static constexpr int kContrastColorRole = 2;
  static constexpr int kContrastSourceRole = 8;
  static constexpr int kTextColorRole = 13;
  // The contrast colour follows the label colour: 4 for labels of colour 5 or 14, else 5.
  void UpdateContrastColor();
  // Moves role i off the background's colour (up by one, or down from the last colour).
  void AvoidBackgroundColor(int i);
  // The help topics of the menus, plane or solid by the window's dimension.
  void HelpTopics();
  // Clicking a point (within 3 pixels): its label shows or hides; a hidden label gives the point
  // the next of the five marker styles first. True when a point was hit.
  bool CycleLabelPosition(platform::PointI mouse);
  // The pixel of point i: false when it does not exist, else whether the pixel lies in the view.
  bool PointToScreen(int i, platform::PointI& pixel) const;
  // A text tied to point i stands beside it.
  kernel::Point2 ObjectPosition(int i) override;
  bool ObjectExists(int i) const override { return tables().PointExists(i); }
  // The list of the objects a text can be tied to: the names of the existing points in index
  // order (textItems.objectMap gets each row's point), the row of point `tie` selected.
  void ObjectName(platform::Dialog& dialog, int listId, int tie) override;
  // The point within tolerance (world units) of the mouse; -1 when none.
  virtual int PointAtMouse(platform::PointI mouse, Real tolerance) const;
  // A direction drawn uniformly from the sphere.
  static Point3 RandomUnitVector3D();

  // --- Segments and arrows between world points (arrow_drawing.h) --------------------------------
  bool DrawPointChain(view::FigurePainter& painter, const Point2& p, const Point2& q, const view::LinePen& pen,
                      bool asLine) {
    return engine::DrawPointChain(painter, p, q, pen, asLine);
  }
  void DrawArrow(view::FigurePainter& painter, const Point2& p, const Point2& q, bool clip, bool shaft, Real headSize,
                 const view::LinePen& pen) {
    engine::DrawArrow(painter, p, q, clip, shaft, headSize, wing.solidArrowheads != 0, pen);
  }

  // --- Measurements (measurement_texts.cpp) -----------------------------------------------------
  // Adds a measurement text below the last shown one (at the top left for the first, at the top
  // centre when the last one is near the bottom), tied to the frame. resultCode is what compiling
  // the expression gave: a point and the other non-numbers keep the kind in the item's code.
  void AddTextItem(const std::string& text, int resultCode, bool shown);
  // A measurement shows its expression and value (from code 1000 on its value alone); the other
  // texts as the lower layer shows them.
  std::string GetItemText(const view::TextItem& item) override;
  // A measurement goes into a PiCTeX picture as one put from the top-left corner of its box, its
  // text and value in math mode.
  bool SetFromCorner(const view::TextItem& item) const override;
  // The measurements tied to the frame keep their place in the window when the view changes, as
  // the plain texts do.
  void RescaleTexts(kernel::Real newHalfWidth, kernel::Real newHalfHeight, kernel::Real oldHalfWidth,
                    kernel::Real oldHalfHeight) override;
  // The text at the right end of the x axis, just above it, in the measurements font and the
  // axes' colour (the graph window names its current measurement so). It is drawn wherever it
  // falls, in the picture or not.
  void DrawAxisNameText(view::FigurePainter& painter, const std::string& text);

  // --- The coordinates under the mouse (coordinate_tracking.cpp) ------------------------------
  // While the left button is held: the coordinates of the point within 5 pixels of the mouse, in
  // parentheses, drawn at the mouse; nothing when no point is there. The text goes when the
  // button comes up.
  void TrackPointCoordinates(platform::PointI mouse);

  // --- Evaluated texts (evaluated_texts.cpp) -----------------------------------------------------
  // The entry of an evaluated text's code: 1, or 0 for a code below 5000.
  int GetEvalTextEntry(view::EvalTextEntry& entry, int code) override;
  // check: the first error of the switched-on expressions, -12 when there is no first
  // expression; else the entry stored (a new text takes the next free entry): 0, or 4 when the
  // table is full.
  int FormatEvalText(view::EvalTextEntry& entry, std::uint16_t& code, bool check) override;
  // Parts separated by "~", plain texts and expressions by turns (an expression first with
  // expressionFirst); each expression's value with the decimals, "?" when it fails.
  std::string ExpandEvalText(const std::string& text, bool expressionFirst, int decimals);
  // The caption, then the values, in parentheses when there are several, with their expressions
  // as names when asked.
  std::string EvaluatedItemText(const view::TextItem& item);

  // --- Sliders (slider_animation.cpp) ---------------------------------------------------------
  SliderSettings sliders;
  // Minimum, value and maximum of each slider, as the expressions read them.
  SliderValues& sliderValues() { return compiler.settings.parameters; }
  // Runs slider k (and the sliders linked to it) in the mode until Q, an accelerator key or the
  // stop value ends it, or the window closes: each pass moves the values, replays the history and
  // draws the frame. The keys P (pause), F (faster), S (slower) and, in reverse and cycle mode,
  // the space bar (turn round) steer it. False when nothing ran.
  bool AnimateSlider(int k, SliderMode mode, bool stop, Real stopValue);
  // After a slider changed: the figure follows and is drawn at once.
  void RefreshAfterSliderChange();
  // The clock of time mode, hundredths of a second since midnight.
  std::function<long()> clockCentiseconds;
  // What follows a replay after a slider changed, by hand or in an animation frame; the graphs
  // of the measurements (also after a new step, undo and redo); one row of the data table;
  // whether the figure may be animated. Nothing, nothing, 0 and true here.
  virtual void AfterSliderReplay() {}
  virtual void DrawGraphs() {}
  virtual int RecordDataRow() { return 0; }
  virtual bool MayAnimate() { return true; }
  // A new movable point where point p is (the slider panel's "vert at"): 1 when the step was
  // appended; nothing here.
  virtual int NewPointStep(int /*p*/) { return 0; }

  // --- Markings (figure_markings.cpp) -------------------------------------------------------
  // The markings in the order they were made, as their file records.
  std::vector<Marking> markings;
  MarkingSettings markingSizes;
  // Reads the points of a marking from the typed labels (two for ticks, arrows, rays and
  // segments; three for angle marks, the vertex in the middle) and appends it: 0, or the message
  // to show (nothing is added then).
  virtual int AddMarking(const std::string& where, std::uint16_t type, std::int16_t value);
  // The list of the markings dialog: one line per marking.
  std::vector<std::string> MarkingLines() const;
  // Removes marking k (all of them) and repaints.
  void DeleteMarking(int k);
  void FreeMarkings();

  // --- Tracing (tracing.cpp) ---------------------------------------------------------------
  // The trace records in list order.
  std::vector<kernel::TraceRecord> traces;
  // The trace of the points of a path holds at most this many steps.
  int traceCapacity = 0;
  std::vector<Point2> tracePoints;
  std::vector<std::uint8_t> traceFlags;
  // Sizes the buffers for paths of n steps (n + 10 positions).
  void SetTraceCapacity(int n);
  // Draws one trace: the control runs from its start to its end value in n steps, the figure
  // is replayed at each, and the traced point's path (or the whole figure) is drawn; the control
  // and the figure are then as they were. True when Q stopped it.
  bool DrawTracing(view::FigurePainter& painter, const kernel::TraceRecord& record);
  // Every trace, until one is stopped.
  void DrawAllTracings(view::FigurePainter& painter);
  // While held, the path of each trace is computed at its first paint and drawn again from the
  // held copy: a frame of a drag paints its moving objects twice (measured, then drawn) with the
  // figure unchanged between. Releasing drops the copies.
  void HoldTracePaths(bool hold);
  // While held (a drag, from its press until the figure changes its shape or the drag ends), the
  // steps each trace runs again are found at its first paint and kept: the history and what its
  // steps made stay as they are. Releasing drops them.
  void HoldTraceSteps(bool hold);
  // The one-line description of a trace (the control, the pen or "whole fig", the colour).
  std::string TraceItemText(const kernel::TraceRecord& record) const;
  void ClearTraceLists();
  void DeleteTrace(int k);
  // Set while a long trace may be stopped with Q.
  bool traceRunning = false;
  // A slider animation or an export runs: it owns the caption and the keyboard, so a long trace
  // neither announces Q nor polls for it.
  bool LongOperationRunning() const { return sliders.animating != 0 || exports.running != view::ExportKind::None; }
  // The control value of a trace: a slider's value or a movable point's parameter; false when
  // the control names neither.
  bool TraceControl(const kernel::TraceRecord& record, Real*& value);
  // Whether a trace changes when the points flagged in `movingPoints` move (with what their steps
  // make): a path with its traced point, a trace of the whole figure with any point; one switched
  // off never.
  static bool TraceMoves(const kernel::TraceRecord& record, std::span<const std::uint8_t> movingPoints);
  // The steps a trace runs again at each of its positions: the whole history, or only the steps at
  // the ascending history positions (found once for the trace, with whether a relabel or swap
  // follows them).
  // At each position of a path, only the part of them that places the pen point runs; the
  // figure is brought back with all of them after the trace.
  struct TraceSteps {
    bool whole = true;
    std::vector<int> positions;
    bool relabelled = false;
    std::vector<int> penPositions;
  };
  // The steps of a trace whose control is the parameter of point `control`, with the pen on point
  // `pen` (-1: a trace of the whole figure): the whole history here; the plane windows run only
  // the steps that read the control, and of them at each position of a path only those the pen
  // point needs.
  virtual TraceSteps StepsOfTrace(int /*control*/, int /*pen*/) { return {}; }
  // Runs the steps of a trace again (only those of the pen point when penOnly), the figure
  // otherwise as it stands.
  void RunTraceSteps(const TraceSteps& steps, bool penOnly = false);
  // The figure for a trace of the whole figure (with labels): nothing here.
  virtual void DrawTracedFigure(view::FigurePainter& /*painter*/, bool /*labels*/) {}
  // After each move of the figure (a drag, a slider): the temporary trace's dots; nothing here.
  virtual void RecordTrailSample() {}
  // The temporary trace's dots are dropped; the traced points stay. Nothing here.
  virtual void FreeTrail() {}
  // After the history changed: the dots of the traced points that no longer exist go. Nothing here.
  virtual void DropTrailOfVanishedPoints() {}
  // The hidden-point test of the windows in space: brings what it reads up to the figure as it
  // stands (after a replay), then tells whether the observer sees point i. Here every point is seen.
  virtual void RefreshSight() {}
  virtual bool PointSeen(int /*i*/) { return true; }
  // Saved tracings are drawn while a slider animation runs too (off: they wait for its end).
  std::uint8_t keepTracings = 0;
  // A trace record was made or edited: nothing here.
  virtual void SelectTraceByName(int /*k*/) {}

 protected:
  void GeometryChanged() override;
  // A colour role changed in the colour window: the background rebuilds the window's background
  // and the contrast colour, the labels their contrast colour, the texts keep off the background.
  void ColorChanged(int roleKind) override;
  // The faces are filled from the figure's points.
  bool FacePoint(int index, kernel::Point2& p) const override {
    if (!tables().PointExists(index)) return false;
    p = tables().xy[static_cast<std::size_t>(index)];
    return true;
  }
  // Gives the step engine the window's number form and view before it runs steps.
  void PrepareStepEngine();
  // Edit > Decimals gave the window another number form: the step engine takes it at once, and
  // every open list and the construction dialogs' lists show their numbers in it (FigureChanged),
  // not only from the next step on.
  void FormatChanged() override;
  // A new step was appended to the history, whatever command made it: a window whose options
  // such a step changes changes them here, as the step's side effect. Nothing here.
  virtual void StepAppended(const ConstructionRecord& /*step*/) {}
  // True while Undo or Redo replays the figure and brings the view up to date.
  bool InUndoRedo() const { return inUndoRedo_; }

 private:
  // The step engine's number form becomes the window's.
  void TakeNumberFormat();
  // What the history asks of the window during Undo and Redo.
  class Hooks : public HistoryHooks {
   public:
    explicit Hooks(TGeomWin& window) : window_(window) {}
    bool CheckEditLock() override;
    void OwnStepTexts(const ConstructionRecord& step) override;
    PlacedFills CutFills(std::uint32_t owner) override;
    void PutBackFills(PlacedFills placed) override;
    void ReplayConstruction() override;
    void AfterUndoRedo(bool update) override;
    void UpdateMenuChecks() override;
    void StepAppended(ConstructionRecord& step) override;

   private:
    TGeomWin& window_;
  };

  Hooks hooks_{*this};
  // The paths of the traces while held (HoldTracePaths), by their place in the list; the buffers
  // stay for the next frame.
  struct HeldTracePath {
    bool computed = false;
    bool stopped = false;
    int count = 0;
    std::vector<Point2> points;
    std::vector<std::uint8_t> flags;
  };
  bool tracePathsHeld_ = false;
  std::vector<HeldTracePath> heldTracePaths_;
  // The steps of the traces while held (HoldTraceSteps), by their place in the list; unheld, the
  // steps of the trace that runs.
  bool traceStepsHeld_ = false;
  std::vector<std::optional<TraceSteps>> heldTraceSteps_;
  TraceSteps unheldTraceSteps_;
  // The steps trace `record` runs again at each of its positions.
  const TraceSteps& StepsOfTraceRecord(const kernel::TraceRecord& record);
  // Runs one trace: the control from its start to its end value in n steps, the figure replayed
  // at each; a path's places go into the buffers (count of them), a whole figure is drawn at each.
  // The control and the figure are then as they were. True when Q stopped it.
  bool RunTrace(view::FigurePainter& painter, const kernel::TraceRecord& record, Real& control, int& count);
  bool inUndoRedo_ = false;
  // The texts the last step's commit left as they were because they would have grown too long.
  int textsTooLong_ = 0;
  int listsHeld_ = 0;
  bool noticeWaits_ = false;
  bool menuChecksWait_ = false;
  // The menu checks that waited for a hold, once the last hold ended.
  void RunWaitingMenuChecks();
};

}  // namespace engine
