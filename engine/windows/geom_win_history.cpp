// Running a command's step, committing it, and Undo and Redo over the history.

#include "engine/windows/geom_win.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "shell/author_data.h"

namespace engine {

namespace {

// How far from the identity's places a frame moved back there may lie (the rounding of a switch of
// model and back).
constexpr kernel::Real kFrameIdentity = static_cast<kernel::Real>(1e-12);

// The fills from `first` on follow the one before them in the numbering.
void NumberFillsOn(std::vector<kernel::FillRecord>& fills, std::size_t first) {
  for (std::size_t k = first; k < fills.size(); ++k) {
    fills[k].word0 = k == 0 ? 0 : static_cast<std::uint16_t>(fills[k - 1].word0 + 1);
  }
}

// Whether the fill names a point past `lastPoint` or, inside a circle, a circle past `lastCircle`.
bool NamesAnythingPast(const kernel::FillRecord& fill, int lastPoint, int lastCircle) {
  if (fill.mode == kernel::kFillInsideCircle && fill.circle > lastCircle) return true;
  for (const std::uint16_t vertex : fill.vertices) {
    if (vertex == kernel::kFillListEnd) break;
    if (static_cast<int>(vertex) > lastPoint) return true;
  }
  return false;
}

}  // namespace

int TGeomWin::RunNewStep() {
  if (history().pending() == nullptr) return 0;
  PrepareStepEngine();
  stepText.clear();
  const std::size_t steps = history().steps.size();
  const int result = stepEngine.ExecuteNewStep(&stepText, &hooks_);
  const bool committed = history().steps.size() != steps;
  GiveNewStepFills(committed);
  if (committed) AfterNewStep();
  return result;
}

TGeomWin::StepBlock TGeomWin::BeginStepBlock() {
  StepHistory& h = history();
  h.LastStepId();  // a last step read from a file gets its identity now, below the block
  return {h.LastIdGiven(), h.redo, h.modified, fileMsg.modified};
}

int TGeomWin::RunBlockStep(StepEngine::NewStepKept kept) {
  if (history().pending() == nullptr) return 0;
  PrepareStepEngine();
  const std::size_t steps = history().steps.size();
  // The block's command gives the notice once the block is in.
  ++listsHeld_;
  const int result = stepEngine.ExecuteNewStep(nullptr, &hooks_, kept);
  const bool committed = history().steps.size() != steps;
  GiveNewStepFills(committed);
  // A step run alone checks the menus as it ends; its notice waits for its command.
  --listsHeld_;
  RunWaitingMenuChecks();
  if (committed) SetModified();
  return result;
}

void TGeomWin::RefuseStepBlock(StepBlock block) {
  StepHistory& h = history();
  if (h.steps.empty() || h.steps.back().id <= block.begin) return;
  DropStepsAfter(block.begin, {}, true);
  h.RestoreRedo(std::move(block.redo));
  h.modified = block.historyModified;
  fileMsg.modified = block.fileModified;
  hooks_.UpdateMenuChecks();
}

void TGeomWin::GiveNewStepFills(bool committed) {
  if (!committed) {
    if (std::erase_if(fills, [](const kernel::FillRecord& record) { return record.owner == kNewStepFill; }) > 0) {
      FillListChanged();
    }
    return;
  }
  std::uint32_t owner = 0;
  for (kernel::FillRecord& record : fills) {
    if (record.owner != kNewStepFill) continue;
    if (owner == 0) owner = history().LastStepId();
    record.owner = owner;
  }
  if (owner != 0) FillListChanged();
}

int TGeomWin::EndStep(bool cancelled) {
  if (cancelled || history().pending() == nullptr) {
    history().EndStep(true);
    return 0;
  }
  const std::size_t steps = history().steps.size();
  RunNewStep();
  return history().steps.size() != steps ? 1 : 0;
}

void TGeomWin::AfterNewStep() {
  SetModified();
  DropTrailOfVanishedPoints();
  Update(true);
  wing.pictureValid = 0;
  Invalidate(false);
  DrawGraphs();
  FigureChanged();
}

void TGeomWin::FigureChanged() {
  if (ListsWait()) {
    noticeWaits_ = true;
    return;
  }
  noticeWaits_ = false;
  FollowFigure();
}

TGeomWin::ListsHold::~ListsHold() {
  if (--window_.listsHeld_ > 0) return;
  window_.RunWaitingMenuChecks();
  if (window_.noticeWaits_) window_.FigureChanged();
}

void TGeomWin::RunWaitingMenuChecks() {
  if (!menuChecksWait_ || listsHeld_ > 0) return;
  menuChecksWait_ = false;
  SetupMenuChecks(true);
}

void TGeomWin::ClearHistory() {
  history().ClearHistory();
  stepEngine.ends.clear();
}

int TGeomWin::UndoRedo(int type, bool update) {
  FigureTables& t = tables();
  // The steps kept for Redo, read anew after the history changed the list.
  const auto undone = [this] { return history().UndoneSteps(); };
  // The points a step made are those past the last point once it is undone. Undo keeps their
  // entries in the undone step for Redo, which puts them back before the step runs again (its
  // parameters, the places its points were dragged to, their labels' offsets), and leaves their
  // slots blank.
  const bool redo = type < 0;
  // The fills other commands made on the step's points or circles leave with it and come back to
  // their places with it, so that no later point or circle takes them over.
  const auto namesWhatIsGone = [&t](const kernel::FillRecord& record) {
    return NamesAnythingPast(record, t.last_point, t.last_circle);
  };
  // What Redo puts back is taken out of the undone step, and given back to it if the Redo is refused.
  std::optional<PointEntries> kept;
  bool fillsPutBack = false;
  if (redo && !undone().empty()) {
    kept = std::move(undone().back().points);
    fillsPutBack = !undone().back().namingFills.empty();
    PutFillsBackInPlace(std::move(undone().back().namingFills));
  }
  if (kept) t.PutPointEntries(*kept);
  const int before = t.last_point;
  std::vector<std::uint8_t> existed;
  if (!redo) existed.assign(t.exists.begin(), t.exists.begin() + (before + 1));
  // Redo runs the step again as it ran when it was made: a point made before it that it deletes
  // keeps its place (a typed point's place is its own), so that the next Undo brings it back where
  // it stood. Its own points that it cannot make now give up their places below.
  const bool keptPlaces = stepEngine.keeps_vanished_places;
  stepEngine.keeps_vanished_places = keptPlaces || redo;
  // A point a motion of the whole figure carried while it and the circle it slides on were both
  // undone takes its share at the place the motion put it.
  std::vector<std::uint8_t> sharesAtPlaces;
  if (kept && !kept->share_at_place.empty()) {
    sharesAtPlaces.assign(static_cast<std::size_t>(kept->first), 0);
    sharesAtPlaces.insert(sharesAtPlaces.end(), kept->share_at_place.begin(), kept->share_at_place.end());
    stepEngine.shares_at_places = sharesAtPlaces;
  }
  if (redo) stepEngine.places_of_empty_slots.clear();
  inUndoRedo_ = true;
  const int done = history().UndoRedo(type, update, hooks_);
  inUndoRedo_ = false;
  stepEngine.shares_at_places = {};
  stepEngine.keeps_vanished_places = keptPlaces;
  if (done == 0) {
    if (kept) t.ClearPointEntries(kept->first, kept->first + static_cast<int>(kept->xy.size()) - 1);
    if (redo && !undone().empty()) {
      undone().back().points = std::move(kept);
      if (fillsPutBack) undone().back().namingFills = TakeFillsWhere(namesWhatIsGone);
    }
    return 0;
  }
  if (kept) {
    // A point of the redone step that existed when it was undone and that the step cannot make now
    // gives up the place it was undone at, as the drag that left it out would have.
    t.ForgetPlacesOfVanishedPoints(kept->first, kept->exists);
    stepEngine.PutPlacesOfEmptySlots();
  }
  if (!redo) {
    PointEntries entries = t.TakePointEntries(t.last_point + 1, before);
    const auto first = static_cast<std::ptrdiff_t>(entries.first);
    entries.exists.assign(existed.begin() + std::min(first, static_cast<std::ptrdiff_t>(existed.size())), existed.end());
    undone().back().points = std::move(entries);
    t.ClearPointEntries(t.last_point + 1, before);
    undone().back().namingFills = TakeFillsWhere(namesWhatIsGone);
    if (!undone().back().namingFills.empty()) RefreshDialogLists();
  }
  SetModified();
  return 1;
}

int TGeomWin::DropStepsAfter(std::uint32_t begin, const std::function<void(const ConstructionRecord&)>& taken,
                             bool firstToo) {
  StepHistory& h = history();
  FigureTables& t = tables();
  const int before = t.last_point;
  int dropped = 0;
  while (!h.steps.empty() && h.steps.back().id > begin) {
    const std::optional<ConstructionRecord> step = h.DropLastStep(hooks_, firstToo);
    if (!step) break;
    if (taken) taken(*step);
    ++dropped;
  }
  ClearRedo();
  if (dropped == 0) return 0;
  ReplayConstruction(true);
  t.ClearPointEntries(t.last_point + 1, before);
  TakeFillsWhere([&t](const kernel::FillRecord& record) { return NamesAnythingPast(record, t.last_point, t.last_circle); });
  // The window is brought up to date as after an Undo (its dialogs' lists, its graphs, its menu).
  hooks_.AfterUndoRedo(false);
  hooks_.UpdateMenuChecks();
  SetModified();
  return dropped;
}

TGeomWin::FigurePlaces TGeomWin::PlacesOfFigure() const {
  const FigureTables& t = tables();
  const auto end = static_cast<std::ptrdiff_t>(t.last_point + 1);
  FigurePlaces places;
  places.xy.assign(t.xy.begin(), t.xy.begin() + end);
  places.xyz.assign(t.xyz.begin(), t.xyz.begin() + end);
  for (const UndoneStep& undone : history().redo) {
    places.keptXy.push_back(undone.points ? undone.points->xy : std::vector<kernel::Point2>{});
    places.keptXyz.push_back(undone.points ? undone.points->xyz : std::vector<kernel::Point3>{});
  }
  // Only read here.
  for (const std::vector<kernel::Point2>* kept : const_cast<TGeomWin*>(this)->StepKeptPlaces()) {
    places.stepPlaces.push_back(*kept);
  }
  places.identity = engine::IdentityFramePlaces(model());
  TGeomWin& self = *const_cast<TGeomWin*>(this);
  for (const kernel::ConstructionRecord* step : self.StepsKeeping(engine::KeepsMotionFrame)) {
    const std::optional<engine::FramePlaces> kept = engine::FramePlacesOf(*step);
    places.frames.push_back({kept.value_or(places.identity), !kept.has_value()});
  }
  for (const kernel::ConstructionRecord* step : self.StepsKeeping(engine::HoldsCopyMotion)) {
    places.similarities.push_back(engine::ReadCopyMotion(*step));
  }
  return places;
}

std::vector<kernel::ConstructionRecord*> TGeomWin::StepsKeeping(bool (*keeps)(const kernel::ConstructionRecord&)) {
  std::vector<kernel::ConstructionRecord*> steps;
  if (!model().Hyperbolic) return steps;
  StepHistory& h = history();
  for (std::size_t k = 0; k < h.steps.size(); ++k) {
    if (keeps(h.StepAt(k))) steps.push_back(&h.StepAt(k));
  }
  for (UndoneStep& undone : h.UndoneSteps()) {
    if (keeps(undone.step)) steps.push_back(&undone.step);
  }
  return steps;
}

void TGeomWin::PutPlacesOfFigure(const FigurePlaces& places) {
  PlaceWholeFigure(places, [](kernel::Point2&, kernel::Point3&) {});
}

void TGeomWin::MoveWholeFigure(const FigurePlaces& from, const PlaceMotion& motion) {
  PlaceWholeFigure(from, motion);
  FigureChanged();
}

void TGeomWin::PlaceWholeFigure(const FigurePlaces& from, const PlaceMotion& motion) {
  FigureTables& t = tables();
  const std::size_t points = std::min({from.xy.size(), from.xyz.size(), static_cast<std::size_t>(t.last_point + 1)});
  for (std::size_t k = 0; k < points; ++k) {
    t.xy[k] = from.xy[k];
    t.xyz[k] = from.xyz[k];
    motion(t.xy[k], t.xyz[k]);
  }
  const std::span<UndoneStep> undone = history().UndoneSteps();
  for (std::size_t s = 0; s < undone.size() && s < from.keptXy.size() && s < from.keptXyz.size(); ++s) {
    if (!undone[s].points) continue;
    PointEntries& kept = *undone[s].points;
    const std::size_t n = std::min({kept.xy.size(), kept.xyz.size(), from.keptXy[s].size(), from.keptXyz[s].size()});
    for (std::size_t k = 0; k < n; ++k) {
      kept.xy[k] = from.keptXy[s][k];
      kept.xyz[k] = from.keptXyz[s][k];
      motion(kept.xy[k], kept.xyz[k]);
    }
  }
  // A frame the motion leaves the identity (a switch of model there and back) stays none, so that
  // a step no motion moved keeps the record it was made with.
  const engine::FramePlaces identity = engine::IdentityFramePlaces(model());
  const auto carried = [&](engine::FramePlaces places) {
    for (kernel::Point2& p : places) {
      kernel::Point3 unused{};
      motion(p, unused);
    }
    return places;
  };
  const auto isIdentity = [&identity](const engine::FramePlaces& places) {
    for (std::size_t k = 0; k < places.size(); ++k) {
      if (!(std::hypot(places[k].x - identity[k].x, places[k].y - identity[k].y) <= kFrameIdentity)) return false;
    }
    return true;
  };
  const std::vector<kernel::ConstructionRecord*> framed = StepsKeeping(engine::KeepsMotionFrame);
  if (framed.size() == from.frames.size()) {
    for (std::size_t s = 0; s < framed.size(); ++s) {
      const engine::FramePlaces places = carried(from.frames[s].places);
      const bool identical = from.frames[s].unmoved && isIdentity(places);
      engine::SetFramePlaces(*framed[s], identical ? std::nullopt : std::optional<engine::FramePlaces>(places));
    }
  }
  // The similarities go with the motion of the disk's coordinates, as it moves the identity's
  // places; one the motion leaves the identity (a switch of model) keeps its numbers as they were.
  const std::vector<kernel::ConstructionRecord*> copies = StepsKeeping(engine::HoldsCopyMotion);
  if (copies.size() == from.similarities.size() && !copies.empty()) {
    const engine::FramePlaces moved = carried(from.identity);
    const std::optional<kernel::DiskMotion> d =
        isIdentity(moved) ? std::nullopt : engine::MotionOfFramePlaces(model(), moved);
    for (std::size_t s = 0; s < copies.size(); ++s) {
      engine::WriteCopyMotion(
          *copies[s], d ? kernel::MovedSimilarityAfter(from.similarities[s], *d) : from.similarities[s]);
    }
  }
  const std::vector<std::vector<kernel::Point2>*> stepPlaces = StepKeptPlaces();
  if (stepPlaces.size() != from.stepPlaces.size()) return;
  for (std::size_t s = 0; s < stepPlaces.size(); ++s) {
    std::vector<kernel::Point2>& kept = *stepPlaces[s];
    if (kept.size() != from.stepPlaces[s].size()) continue;
    for (std::size_t k = 0; k < kept.size(); ++k) {
      kernel::Point3 unused{};
      kept[k] = from.stepPlaces[s][k];
      motion(kept[k], unused);
    }
  }
}

void TGeomWin::PushUndoMark(std::uint16_t kind) { history().PushUndoMark(kind); }

void TGeomWin::PopUndoMark(std::uint16_t kind) {
  if (const std::uint32_t owner = history().PopUndoMark(kind); owner != 0) TakeFillsOf(owner);
}

void TGeomWin::GiveFillsToLastStep(std::size_t first) {
  const std::uint32_t owner = history().LastStepId();
  for (std::size_t k = first; k < fills.size(); ++k) fills[k].owner = owner;
  FillListChanged();
}

std::vector<kernel::FillRecord> TGeomWin::TakeFillsOf(std::uint32_t owner) {
  std::vector<kernel::FillRecord> taken;
  if (owner == 0) return taken;
  for (auto& placed : TakeFillsWhere([owner](const kernel::FillRecord& record) { return record.owner == owner; })) {
    taken.push_back(std::move(placed.fill));
  }
  return taken;
}

TGeomWin::PlacedFills TGeomWin::TakeFillsWhere(const std::function<bool(const kernel::FillRecord&)>& takes) {
  // Every fill gets an identity of its own first, so that what stayed can be found again when the
  // taken ones come back (a copy carries its source's until then).
  static std::uint32_t lastSerial = 0;
  std::unordered_set<std::uint32_t> serials;
  for (kernel::FillRecord& record : fills) {
    if (record.serial == 0 || !serials.insert(record.serial).second) {
      record.serial = ++lastSerial;
      serials.insert(record.serial);
    }
  }
  // One pass: the fills that stay close up in order.
  PlacedFills taken;
  std::size_t kept = 0;
  for (std::size_t k = 0; k < fills.size(); ++k) {
    if (takes(fills[k])) {
      taken.push_back({k, std::move(fills[k]), {}});
      continue;
    }
    if (!taken.empty()) taken.back().followers.push_back(fills[k].serial);
    if (kept != k) fills[kept] = std::move(fills[k]);
    ++kept;
  }
  fills.erase(fills.begin() + static_cast<std::ptrdiff_t>(kept), fills.end());
  if (!taken.empty()) NumberFillsOn(fills, taken.front().place);
  return taken;
}

void TGeomWin::PutFillsBackInPlace(PlacedFills placed) {
  if (placed.empty()) return;
  std::unordered_map<std::uint32_t, std::size_t> at;
  for (std::size_t k = 0; k < fills.size(); ++k) {
    if (fills[k].serial != 0) at.emplace(fills[k].serial, k);
  }
  // The place of each among the fills that stayed, the last first: before the first of its
  // followers left, else before the one put back after it. Those that stayed keep their order, so
  // the places never decrease along the list.
  std::vector<std::size_t> before(placed.size());
  std::size_t next = fills.size();
  for (std::size_t i = placed.size(); i-- > 0;) {
    std::size_t place = next;
    for (const std::uint32_t follower : placed[i].followers) {
      if (const auto found = at.find(follower); found != at.end()) {
        place = std::min(found->second, next);
        break;
      }
    }
    before[i] = next = place;
  }
  // Then all of them in one pass, each before the fill that stayed at its place.
  std::vector<kernel::FillRecord> merged;
  merged.reserve(fills.size() + placed.size());
  std::size_t i = 0;
  for (std::size_t k = 0; k <= fills.size(); ++k) {
    for (; i < placed.size() && before[i] == k; ++i) {
      placed[i].fill.next = nullptr;
      merged.push_back(std::move(placed[i].fill));
    }
    if (k < fills.size()) merged.push_back(std::move(fills[k]));
  }
  fills = std::move(merged);
  NumberFillsOn(fills, before.front());
}

void TGeomWin::TruncateItemList(int n) {
  if (n >= 0 && static_cast<std::size_t>(n) < fills.size()) fills.resize(static_cast<std::size_t>(n));
}

void TGeomWin::RecomputeAndRepaint() {
  ReplayConstruction(true);
  wing.pictureValid = 0;
  Invalidate(false);
}

// --- What Undo and Redo ask of the window -------------------------------------------------

bool TGeomWin::Hooks::CheckEditLock() { return window_.CheckPassword(shell::kGuardHistory); }

void TGeomWin::Hooks::OwnStepTexts(const ConstructionRecord& step) { window_.GiveReadStepItsTexts(step); }

TGeomWin::PlacedFills TGeomWin::Hooks::CutFills(std::uint32_t owner) {
  if (owner == 0) return {};
  return window_.TakeFillsWhere([owner](const kernel::FillRecord& record) { return record.owner == owner; });
}

void TGeomWin::Hooks::PutBackFills(PlacedFills placed) { window_.PutFillsBackInPlace(std::move(placed)); }

void TGeomWin::Hooks::ReplayConstruction() { window_.ReplayConstruction(true); }

void TGeomWin::Hooks::AfterUndoRedo(bool update) {
  // In space the measurements follow the model first; then every window is brought up to date,
  // which in space fits the view to the model as it now stands.
  if (window_.dimension() > 2) window_.RecomputeMeasurements(-1);
  if (update) window_.Update(true);
  window_.DropTrailOfVanishedPoints();
  window_.wing.pictureValid = 0;
  window_.Invalidate(false);
  window_.DrawGraphs();
  // Every open list follows the figure, once.
  window_.FigureChanged();
}

void TGeomWin::Hooks::UpdateMenuChecks() {
  if (window_.ListsWait()) {
    window_.menuChecksWait_ = true;
    return;
  }
  window_.SetupMenuChecks(true);
}

void TGeomWin::Hooks::StepAppended(ConstructionRecord& step) {
  window_.GiveNewStepItsTexts(step);
  window_.StepAppended(step);
}

}  // namespace engine
