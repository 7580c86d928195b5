#include "engine/step_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/expr_compiler.h"
#include "engine/step_kinds.h"
#include "engine/step_marks.h"
#include "kernel/number_text.h"
#include "kernel/step_revisions.h"
#include "kernel/surface_frames.h"
#include "resources/resource_library.h"

namespace engine {

namespace {

using WindowOperation = int (StepExecutors::*)(std::string*);

// The most points a step that rebuilds about its own points keeps in place on a replay.
constexpr int kKeptPlacePoints = 160;
// How far a replay may move such a point, relative to its coordinates, and still leave it where it
// stood: rounding moves it by far less, and a drag by a pixel of any view by far more.
constexpr Real kRoundingMove = static_cast<Real>(1e-12);

bool WithinRounding(Real now, Real before) {
  return std::fabs(now - before) <= kRoundingMove * std::max<Real>(1, std::fabs(before));
}
bool WithinRounding(const Point2& now, const Point2& before) {
  return WithinRounding(now.x, before.x) && WithinRounding(now.y, before.y);
}
bool WithinRounding(const Point3& now, const Point3& before) {
  return WithinRounding(now.x, before.x) && WithinRounding(now.y, before.y) && WithinRounding(now.z, before.z);
}

// Runs the step and, where every point it made (from `first` on, at most `room`) lands within
// rounding of where it stood before, puts them back there and has `kept` derive again what the
// step computed from them.
template <class Point, class Index, class Run, class Kept>
int RunKeepingPlaces(std::vector<Point>& table, int first, int room, const Index& lastPoint, Run run, Kept kept) {
  std::array<Point, kKeptPlacePoints> before;
  std::copy_n(table.begin() + first, room, before.begin());
  const int result = run();
  const int made = lastPoint + 1 - first;
  if (result > 0 || made <= 0 || made > room) return result;
  for (int i = 0; i < made; ++i) {
    if (!WithinRounding(table[static_cast<std::size_t>(first + i)], before[static_cast<std::size_t>(i)])) return result;
  }
  std::copy_n(before.begin(), made, table.begin() + first);
  kept();
  return result;
}
using OwnOperation = int (StepEngine::*)(std::string*);

constexpr WindowOperation kWindowOperations[] = {
#define KV_POINTER(kind, name) &StepExecutors::name,
    KV_WINDOW_STEP_OPERATIONS(KV_POINTER)
#undef KV_POINTER
};

constexpr OwnOperation kOwnOperations[] = {
#define KV_POINTER(kind, name) &StepEngine::name,
    KV_OWN_STEP_OPERATIONS(KV_POINTER)
#undef KV_POINTER
};

// Words 173 to 178: the names of the line styles.
constexpr int kFirstStyleWord = 173;
// The description a step has when it could not be made.
constexpr int kImpossibleStepWord = 235;

}  // namespace

std::string StringTableWord(int id) {
  if (!resources::HasString(id)) return {};
  return resources::LoadString(id, 255);
}

StepEngine::StepEngine() : polygons(kPolygonCapacity) {
  executors_ = &default_executors_;
  kind_entries_ = StepKindTable().data();
  default_executors_.engine_ = this;
  tables.typed_labels_model = &model;
  LoadWords(&StringTableWord);
}

void StepEngine::LoadWords(WordLookup lookup) {
  words = lookup;
  for (int i = 0; i < 6; ++i) style_names[i] = words(kFirstStyleWord + i).substr(0, 40);
}

void StepEngine::SetExecutors(StepExecutors* executors) {
  executors_ = executors != nullptr ? executors : &default_executors_;
  executors_->engine_ = this;
}

StepEnds StepEngine::CurrentEnds() const {
  return {tables.last_point,     tables.last_line, tables.last_circle, tables.last_hypercycle,
          tables.last_horocycle, last_polygon,     figure_counter,     solid.last_face,
          solid.last_surface,    solid.object_counter};
}

void StepEngine::RestoreEnds(const StepEnds& at) {
  tables.NoteLabelsThrough(tables.last_point);
  // The orders kept of the lines stay: putting the ends back moves no point. The steps run after
  // it make their own points again, which the lines list only once they are entered anew.
  tables.last_point = at.points;
  tables.last_line = at.lines;
  tables.last_circle = at.circles;
  tables.last_hypercycle = at.hypercycles;
  tables.last_horocycle = at.horocycles;
  last_polygon = at.polygons;
  figure_counter = at.counter;
  solid.last_face = at.faces;
  solid.last_surface = at.surfaces;
  solid.object_counter = at.objects;
}

// Inlined into RedoStep: a replay runs it at every step.
[[gnu::always_inline]] inline int StepEngine::RunOperation(const kernel::ConstructionRecord& step,
                                                           const StepKindInfo& info, std::string* out) {
  const int circles_before = tables.last_circle;
  const std::size_t marks_before = circles_in_drawing_plane_.size();
  int result = 0;
  switch (info.dispatch) {
    case StepDispatch::kNone:
      break;
    case StepDispatch::kWindow:
      result = (executors_->*kWindowOperations[info.operation])(out);
      break;
    case StepDispatch::kOwn:
      result = (this->*kOwnOperations[info.operation])(out);
      break;
    case StepDispatch::kLibrary:
      result = executors_->DoLibraryPolyhedron(
          LibrarySolidCode(static_cast<std::int16_t>(step.kind), step.flag), out);
      break;
  }
  // The circles the step made are the window's, but those its executor marked as circles of the
  // plane of the drawing.
  if (circles_in_drawing_plane_.size() != marks_before) {
    NoteMarkedCircles(circles_before, marks_before);
  } else if (tables.last_circle > circles_before) {
    std::vector<std::uint8_t>& in_plane = tables.circle_in_drawing_plane;
    const int last = std::min<int>(tables.last_circle, static_cast<int>(in_plane.size()) - 1);
    for (int c = std::max(circles_before + 1, 0); c <= last; ++c) {
      in_plane[static_cast<std::size_t>(c)] = kCircleOfTheWindow;
    }
  }
  return result;
}

void StepEngine::NoteMarkedCircles(int circles_before, std::size_t marks_before) {
  const auto marks = std::span(circles_in_drawing_plane_).subspan(marks_before);
  for (int c = std::max(circles_before + 1, 0); c <= tables.last_circle; ++c) {
    if (static_cast<std::size_t>(c) < tables.circle_in_drawing_plane.size()) {
      const auto mark = std::find_if(marks.begin(), marks.end(), [c](const auto& m) { return m.first == c; });
      tables.circle_in_drawing_plane[static_cast<std::size_t>(c)] =
          mark != marks.end() ? mark->second : kCircleOfTheWindow;
    }
  }
  circles_in_drawing_plane_.resize(marks_before);
}

void StepEngine::MarkCircleInDrawingPlane(int c, bool aboutItsOwnCentre) {
  const std::uint8_t mark = aboutItsOwnCentre ? kCircleOfTheDrawingAboutItsOwnCentre : kCircleOfTheDrawing;
  circles_in_drawing_plane_.emplace_back(c, mark);
  // The rest of the step reads the circle as marked; a step of an earlier revision as a circle of the
  // window, as its replay from the file does, never as an earlier run left the slot.
  if (c < 0 || static_cast<std::size_t>(c) >= tables.circle_in_drawing_plane.size()) return;
  const kernel::ConstructionRecord* step = current();
  tables.circle_in_drawing_plane[static_cast<std::size_t>(c)] =
      step != nullptr && kernel::StepRevisionHas(step->revision, kernel::kRevisionCircleOfTheDrawingFromItsMark)
          ? mark
          : kCircleOfTheWindow;
}

const StepKindInfo& StepEngine::KindEntry(int kind) const {
  if (kind < kFirstStepKind || kind > kLastStepKind) return StepKindEntry(kind);
  return kind_entries_[kind - kFirstStepKind];
}

int StepEngine::RedoStep(std::string* out) {
  if (history.current == nullptr) return 0;
  const kernel::ConstructionRecord& step = *history.current;
  const StepKindInfo& info = KindEntry(static_cast<std::int16_t>(step.kind));
  // The order the step's rules give points it enters at the place of points a line lists, while it
  // runs (a step it runs in turn keeps its own).
  const LineOrders::RuleScope order(
      tables.line_orders, kernel::StepRevisionHas(step.revision, kernel::kRevisionLinesListPointsAtOnePlaceOldestFirst));
  if (building != 0) return RunOperation(step, info, out);
  const int surfaces = solid.last_surface;
  // A step that moves points it did not make may move points listed on lines.
  const bool moves = (info.flags & (kOpaque | kMovesOtherPoints)) != 0;
  if (moves) tables.line_orders.Forget();
  const int result = info.Has(kRebuildsAboutItsPoints) ? RunKeepingOwnPlaces(step, info, out)
                                                       : RunOperation(step, info, out);
  if (moves) tables.line_orders.Forget();
  CountSerialsMade(surfaces);
  return result;
}

int StepEngine::RunKeepingOwnPlaces(const kernel::ConstructionRecord& step, const StepKindInfo& info,
                                    std::string* out) {
  // A step that rebuilds its shape about its own points as they stand (a unit keeps its first
  // vertex and the direction to its second) would move them by their last bits at each replay;
  // where the shape lands where the points stood, to rounding, they stay as they were, and what
  // the step derived from them is derived again from them, so that the figure made, replayed,
  // redone and opened from its file is the same, bit for bit.
  const StepEnds before = CurrentEnds();
  const int first = tables.last_point + 1;
  const int room = std::min(kKeptPlacePoints, kPointCapacity - first);
  const auto run = [&] { return RunOperation(step, info, out); };
  const auto kept = [&] {
    tables.line_orders.Forget();
    DeriveFromKeptPoints(before);
  };
  return dimension > 2 ? RunKeepingPlaces(tables.xyz, first, room, tables.last_point, run, kept)
                       : RunKeepingPlaces(tables.xy, first, room, tables.last_point, run, kept);
}

void StepEngine::DeriveFromKeptPoints(const StepEnds& before) {
  if (dimension <= 2) return;
  const auto point = [this](int i) -> const Point3& { return tables.xyz[static_cast<std::size_t>(i)]; };
  const auto known = [this](int i) { return i >= 0 && i <= tables.last_point; };
  SphereFrames& frames = tables.sphere_frames;
  if (model.Spherical && frames.allocated()) {
    for (int i = before.lines + 1; i <= tables.last_line; ++i) {
      const kernel::SegmentRecord& line = tables.lines[static_cast<std::size_t>(i)];
      const int a = line.points.entries[0];
      const int b = line.points.entries[1];
      if (line.points.count < 2 || !known(a) || !known(b)) continue;
      FillLineFrame(point(a), point(b), frames.lines[static_cast<std::size_t>(i)]);
    }
    for (int i = before.circles + 1; i <= tables.last_circle; ++i) {
      const kernel::CircleRecord& circle = tables.circles[static_cast<std::size_t>(i)];
      const int centre = circle.centre;
      const int first = circle.points[0];
      if (circle.count < 1 || !known(centre) || !known(first)) continue;
      FillCircleFrame(point(centre), point(first), frames.circles[static_cast<std::size_t>(i)]);
    }
  }
  for (int i = before.surfaces + 1; i <= solid.last_surface; ++i) {
    kernel::SurfaceRecord& record = solid.surfaces[static_cast<std::size_t>(i)];
    if (record.active) kernel::UpdateSurfaceFrame(record, std::span<const Point3>(tables.xyz));
  }
}

void StepEngine::CountSerialsMade(int last_surface_before) {
  for (int i = std::max(last_surface_before + 1, 0); i <= solid.last_surface; ++i) {
    const int serial = solid.surfaces[static_cast<std::size_t>(i)].code / 100;
    if (serial > solid.object_counter) solid.object_counter = static_cast<std::uint16_t>(serial);
  }
}

// Steps running again: a point that existed before and that they leave out holds the blank place
// once the outermost rerun ends, wherever it stood when it vanished, so that its place is the same
// whatever way the figure came there (a drag, or an Undo across the drag and a Redo). Only the
// points from the first one the rerun may touch are looked at: a rerun of the steps after a
// dragged point leaves the points before them as they are. Steps running again read every label
// they hold, as they did when they were made.
class StepEngine::RerunScope {
 public:
  RerunScope(StepEngine& engine, int first_point) : engine_(engine) {
    if (engine_.rerun_depth_++ == 0) {
      engine_.tables.typed_labels_model = nullptr;
      // Only points up to the last one can exist; the copy keeps its room from one rerun to the next.
      engine_.existed_from_ = std::max(engine_.tables.last_point + 1, 0);
      engine_.existed_before_rerun_.clear();
      engine_.places_of_empty_slots.clear();
    }
    engine_.KeepExistsFrom(first_point);
  }
  ~RerunScope() {
    if (--engine_.rerun_depth_ == 0) {
      engine_.tables.typed_labels_model = &engine_.model;
      if (!engine_.keeps_vanished_places) {
        engine_.tables.ForgetPlacesOfVanishedPoints(engine_.existed_from_, engine_.existed_before_rerun_);
      }
      engine_.PutPlacesOfEmptySlots();
    }
  }
  RerunScope(const RerunScope&) = delete;
  RerunScope& operator=(const RerunScope&) = delete;

 private:
  StepEngine& engine_;
};

void StepEngine::KeepExistsFrom(int first_point) {
  first_point = std::max(first_point, 0);
  if (rerun_depth_ == 0 || first_point >= existed_from_) return;
  // The points below those kept so far have not been touched by this rerun yet: they stand as they
  // stood before it. A point past the last one did not exist.
  const auto& exists = tables.exists;
  const int last = std::min({existed_from_, tables.last_point + 1, static_cast<int>(exists.size())});
  const auto at = [](int i) { return static_cast<std::ptrdiff_t>(i); };
  const auto insert_at = existed_before_rerun_.insert(existed_before_rerun_.begin(), at(existed_from_ - first_point), 0);
  if (last > first_point) std::copy(exists.begin() + at(first_point), exists.begin() + at(last), insert_at);
  existed_from_ = first_point;
}

void StepEngine::PutPlacesOfEmptySlots() {
  for (const auto& [slot, place] : places_of_empty_slots) {
    if (slot >= 0 && slot <= tables.last_point && tables.exists[static_cast<std::size_t>(slot)] == 0) {
      tables.xy[static_cast<std::size_t>(slot)] = place;
    }
  }
}

void StepEngine::NoteRenamingsIfLabelsHadUnknown() {
  if (tables.LabelsHadKnown()) return;
  constexpr int kRelabelKind = 120;
  constexpr int kSwapKind = 123;
  std::vector<LabelRenaming> renamings;
  for (const kernel::ConstructionRecord& step : history.StepsToRun()) {
    if ((step.kind != kRelabelKind && step.kind != kSwapKind) ||
        !kernel::StepRevisionHas(step.revision, kernel::kRevisionRenamedSlotsKeepTheirOwnLabels)) {
      continue;
    }
    if (step.kind == kSwapKind) {
      renamings.push_back({step.operands[0], step.operands[1], 0, 0});
    } else {
      renamings.push_back({step.operands[1], -1, static_cast<std::uint16_t>(step.operands[0]),
                           static_cast<std::uint16_t>(step.operands[2])});
    }
  }
  tables.NoteRenamingsBehindNames(std::move(renamings));
}

int StepEngine::ReplayConstruction(
    bool replaying_flag, const std::function<void(const kernel::ConstructionRecord&, const std::string&)>& describe) {
  return ReplayFirstSteps(history.steps.size(), replaying_flag, describe);
}

int StepEngine::ReplayThrough(int last, bool replaying_flag) {
  const int count = std::clamp(last + 1, 0, static_cast<int>(history.steps.size()));
  return ReplayFirstSteps(static_cast<std::size_t>(count), replaying_flag, {});
}

int StepEngine::ReplayFirstSteps(
    std::size_t count, bool replaying_flag,
    const std::function<void(const kernel::ConstructionRecord&, const std::string&)>& describe) {
  const RerunScope rerun(*this, 0);
  const LineOrders::Scope orders(tables.line_orders);
  NoteRenamingsIfLabelsHadUnknown();
  tables.ResetForReplay();
  RestoreEnds(StepEnds{});
  history.replaying = replaying_flag ? 1 : 0;
  ChangeShape();
  StartShapeNote();
  ends.resize(history.steps.size());
  auto step = history.StepsToRun().begin();
  for (std::size_t i = 0; i < count; ++i, ++step) {
    history.current = &*step;
    if (describe) {
      std::string text = words(kImpossibleStepWord);
      RedoStep(&text);
      describe(*step, text);
    } else {
      RedoStep(nullptr);
    }
    ends[i] = CurrentEnds();
    NoteShapeStep(*step, i + 1);
  }
  history.current = nullptr;
  history.replaying = 0;
  return static_cast<int>(count);
}

std::vector<std::string> StepEngine::StepDescriptions() {
  std::vector<std::string> lines;
  lines.reserve(history.steps.size());
  ReplayConstruction(true, [&lines](const kernel::ConstructionRecord&, const std::string& text) { lines.push_back(text); });
  return lines;
}

namespace {

// The first position of the history among the positions.
std::span<const int>::iterator FirstInHistory(std::span<const int> positions, std::size_t steps) {
  return std::find_if(positions.begin(), positions.end(),
                      [&](int pos) { return pos >= 0 && static_cast<std::size_t>(pos) < steps; });
}

// Whether a step of the kind, run again, changes no point but those it makes: a kind whose layout
// the table holds in full, that neither moves, copies nor deletes points made before it.
bool MakesOnlyItsOwnPoints(int kind) {
  constexpr std::uint16_t kTouchesOthers = kOpaque | kMovesOtherPoints | kReadsAllLines;
  for (const StepLayouts layouts : {StepLayouts::kPlane, StepLayouts::kSpace}) {
    const StepKindInfo& info = StepKindEntry(kind, layouts);
    if ((info.flags & kTouchesOthers) != 0 || info.form != OperandForm::kFixed) return false;
  }
  return true;
}

}  // namespace

bool StepEngine::RelabelsFrom(std::span<const int> positions) const {
  const auto first = FirstInHistory(positions, history.steps.size());
  if (first == positions.end()) return false;
  for (std::size_t pos = static_cast<std::size_t>(*first); pos < history.steps.size(); ++pos) {
    if (StepKindEntry(static_cast<std::int16_t>(history.steps[pos].kind)).Has(kLabelsOnly)) return true;
  }
  return false;
}

int StepEngine::ReplaySteps(std::span<const int> positions) { return ReplaySteps(positions, RelabelsFrom(positions)); }

int StepEngine::ReplaySteps(std::span<const int> positions, bool relabelled) {
  if (ends.size() != history.steps.size()) return ReplayConstruction(true);
  const auto first = FirstInHistory(positions, history.steps.size());
  if (first == positions.end()) return 0;
  // A relabel or swap after the first step to run gave earlier points the labels they have now,
  // which the steps before it did not see: only the whole replay runs them as they ran.
  if (relabelled) return ReplayConstruction(true);
  return ReplayDownstream(positions, first, ReplayedLabels::kAllAfterFirst);
}

namespace {

// Whether a step of the kind finds every point it reads through its operands' indices and takes
// the labels of its new points as the first free ones: no typed text, expression, relabel or
// image of other points, nothing whose layout the table does not hold.
bool ReadsNoLabelByName(int kind) {
  constexpr std::uint16_t kReadsNames = kOpaque | kEvaluatesTexts | kMovesOtherPoints | kLabelsOnly;
  for (const StepLayouts layouts : {StepLayouts::kPlane, StepLayouts::kSpace}) {
    if ((StepKindEntry(kind, layouts).flags & kReadsNames) != 0) return false;
  }
  return true;
}

}  // namespace

int StepEngine::ReplayStepsKeepingLabels(std::span<const int> positions, bool relabelled) {
  if (ends.size() != history.steps.size() || relabelled) return ReplaySteps(positions, relabelled);
  const auto first = FirstInHistory(positions, history.steps.size());
  if (first == positions.end()) return 0;
  for (auto it = first; it != positions.end(); ++it) {
    const int pos = *it;
    if (pos < 0 || static_cast<std::size_t>(pos) >= history.steps.size()) continue;
    if (!ReadsNoLabelByName(static_cast<std::int16_t>(history.steps[static_cast<std::size_t>(pos)].kind))) {
      return ReplayDownstream(positions, first, ReplayedLabels::kAllAfterFirst);
    }
  }
  return ReplayDownstream(positions, first, ReplayedLabels::kOwnOnly);
}

int StepEngine::ReplayDownstream(std::span<const int> positions, std::span<const int>::iterator first,
                                 ReplayedLabels labels) {
  const bool own = labels == ReplayedLabels::kOwnOnly;
  const StepEnds high = CurrentEnds();
  const RerunScope rerun(*this, *first == 0 ? 0 : ends[*first - 1].points + 1);
  const LineOrders::Scope orders(tables.line_orders);
  // The lines below those the first step to run makes are made by none of the steps that run, nor
  // do these list points on them; replays of the same steps keep them as they are.
  int linesKept = std::numeric_limits<int>::max();
  for (auto it = first; it != positions.end(); ++it) {
    const int pos = *it;
    if (pos < 0 || static_cast<std::size_t>(pos) >= history.steps.size()) continue;
    linesKept = std::min<int>(linesKept, pos == 0 ? 0 : ends[pos - 1].lines + 1);
  }
  if (linesKept == std::numeric_limits<int>::max()) linesKept = 0;
  if (linesKept != kept_lines_below_ || linesKept == 0) ++kept_lines_serial_;
  kept_lines_below_ = linesKept;
  in_partial_replay_ = true;
  // Hiding the labels notes the labels slots had, which the first run after a file read takes
  // from the name records.
  NoteRenamingsIfLabelsHadUnknown();
  if (!own) replay_labels_.Hide(tables, *first == 0 ? -1 : ends[*first - 1].points, high.points);
  history.replaying = 1;
  int count = 0;
  bool whole = false;
  for (auto it = first; it != positions.end(); ++it) {
    const int pos = *it;
    if (pos < 0 || static_cast<std::size_t>(pos) >= history.steps.size()) continue;
    const StepEnds before = pos == 0 ? StepEnds{} : ends[pos - 1];
    // The lines keep their orders from one step to the next, as in a whole replay: a line a step
    // lists its points on is made again first, and the steps that list points on it run again
    // after it (DownstreamFinder), each entering points it has just placed; a step that moves
    // points it did not make forgets the orders (RedoStep).
    RestoreEnds(before);
    // The step finds the labels of the points before it in the map, and none of its own.
    if (own) {
      replay_labels_.Hide(tables, before.points, ends[pos].points);
    } else {
      replay_labels_.ShowThrough(tables, before.points);
    }
    history.current = &history.StepAt(static_cast<std::size_t>(pos));
    if (!MakesOnlyItsOwnPoints(static_cast<std::int16_t>(history.current->kind))) KeepExistsFrom(0);
    RedoStep(nullptr);
    ++count;
    // A step that made more or fewer objects, or gave its points other labels, moves everything
    // after it.
    const bool kept = CurrentEnds() == ends[pos] && replay_labels_.Kept(tables, before.points + 1, ends[pos].points);
    if (own) replay_labels_.ShowThrough(tables, ends[pos].points);
    if (!kept) {
      whole = true;
      break;
    }
  }
  history.current = nullptr;
  history.replaying = 0;
  in_partial_replay_ = false;
  if (whole) return ReplayConstruction(true);
  if (!own) replay_labels_.ShowThrough(tables, high.points);
  RestoreEnds(high);
  return count;
}

int StepEngine::ExecuteNewStep(std::string* out, HistoryHooks* hooks, NewStepKept kept) {
  if (history.pending() == nullptr) return 0;
  const StepEnds before = CurrentEnds();
  const LineOrders::Scope orders(tables.line_orders);
  // The new step may list points on any line, made or refused.
  ++kept_lines_serial_;
  // A step a command made follows the rules of now, which its marks say; a copy keeps its source's.
  if (!history.PendingIsCopy()) {
    history.pending()->revision = kernel::kCurrentStepRevision;
    WriteNewStepMarks(*history.pending(), MarkWindowOf(model, dimension));
  }
  executors_->KeepWindowSettings(*history.pending());
  history.current = history.pending();
  building = 1;
  const int result = RedoStep(out);
  building = 0;
  // The deletions answer with the number of objects they deleted, not with a message.
  const int kind = history.pending()->kind;
  const bool counts = kind == 142 || kind == 143;
  if (result > 0 && !counts && kept == NewStepKept::kWhenMade) {
    const StepEnds after = CurrentEnds();
    AdjustTables(before.points - after.points, before.lines - after.lines, before.circles - after.circles,
                 before.hypercycles - after.hypercycles, before.horocycles - after.horocycles);
    // The slots the refused step wrote into (the one after the last point, where a point on an
    // object keeps its parameter, included) are left as if it had never run.
    tables.ClearPointEntries(before.points + 1, std::max<int>(after.points, before.points + 1));
    // The counters, a polygon the failed step set up, its faces and surfaces go too.
    figure_counter = before.counter;
    last_polygon = before.polygons;
    solid.last_face = before.faces;
    solid.last_surface = before.surfaces;
    solid.object_counter = before.objects;
    history.EndStep(true);
    return result;
  }
  ClearHeldPlaces(before.points);
  AppendPendingStep(hooks);
  return result;
}

void StepEngine::AppendPendingStep(HistoryHooks* hooks) {
  if (history.pending() == nullptr) return;
  const bool noted = NotedShape() != nullptr;
  history.AppendStep(hooks);
  // Where the tables ended after each step lets a drag replay only what the moved points feed;
  // when they are not known for every earlier step, the next drag replays everything.
  if (ends.size() + 1 == history.steps.size()) {
    ends.push_back(CurrentEnds());
    ChangeShape(true);
    // The shape noted grows by the step.
    if (noted) NoteShapeStep(history.steps.back(), ends.size());
  } else {
    ends.clear();
    ChangeShape();
  }
}

void StepEngine::ChangeShape(bool appended) {
  ++shape_serial_;
  ++kept_lines_serial_;
  if (!appended) shape_appended_since_ = shape_serial_;
}

const StepShape* StepEngine::NotedShape() const {
  return notes_shape_ && noted_shape_serial_ == shape_serial_ && noted_shape_.Steps() == history.steps.size()
             ? &noted_shape_
             : nullptr;
}

void StepEngine::StartShapeNote() {
  noted_shape_serial_ = shape_serial_;
  if (notes_shape_) noted_shape_.Clear();
}

void StepEngine::NoteShapeStep(const kernel::ConstructionRecord& step, std::size_t steps_run) {
  if (!notes_shape_ || noted_shape_serial_ + 1 < shape_serial_) return;
  noted_shape_.NoteStep(step, std::span<const StepEnds>(ends).first(steps_run));
  noted_shape_serial_ = shape_serial_;
}

void StepEngine::ClearHeldPlaces(int last_before) {
  for (int i = std::max(last_before + 1, 0); i <= tables.last_point; ++i) {
    if (tables.exists[i] != 0) continue;
    tables.xy[i] = {};
    tables.xyz[i] = {};
  }
}

int StepEngine::Evaluate(std::string text, Real& value) {
  const int result = executors_->EvaluateText(text, value);
  if (result == -4 || result >= 1) return result >= 1 ? result : kMsgCannotUnderstand;
  return 0;
}

std::string StepEngine::FormatNumber(Real x) const { return kernel::FormatLD(x, number_width, number_decimals); }

std::string StepEngine::RgbText(int colour_index) const {
  const kernel::ColorArray& table = colours != nullptr ? *colours : kernel::DefaultColorTable();
  const kernel::ColorRef c = (colour_index >= 1 && colour_index <= 60) ? table[colour_index] : table[0];
  return words(56) + "(" + std::to_string(kernel::RedOf(c)) + "," + std::to_string(kernel::GreenOf(c)) + "," +
         std::to_string(kernel::BlueOf(c)) + ")";
}

std::string StepEngine::StyleName(int style) const {
  if (style < 0 || style >= static_cast<int>(style_names.size())) return {};
  return style_names[style];
}

}  // namespace engine
