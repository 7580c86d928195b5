// Running a command's step, committing it, and Undo and Redo over the history.

#include "engine/windows/geom_win.h"

#include <algorithm>

#include "shell/author_data.h"

namespace engine {

int TGeomWin::RunNewStep() {
  if (history().pending() == nullptr) return 0;
  PrepareStepEngine();
  stepText.clear();
  const std::size_t steps = history().steps.size();
  const int result = stepEngine.ExecuteNewStep(&stepText, &hooks_);
  if (history().steps.size() != steps) AfterNewStep();
  return result;
}

void TGeomWin::AppendStep() {
  if (history().pending() == nullptr) return;
  stepEngine.AppendPendingStep(&hooks_);
  SetModified();
}

int TGeomWin::EndStep(bool cancelled) {
  if (cancelled || history().pending() == nullptr) {
    history().EndStep(true);
    return 0;
  }
  AppendStep();
  AfterNewStep();
  return 1;
}

void TGeomWin::AfterNewStep() {
  SetModified();
  Update(true);
  wing.pictureValid = 0;
  Invalidate(false);
  DrawGraphs();
}

void TGeomWin::ClearHistory() {
  history().ClearHistory();
  stepEngine.ends.clear();
  undonePoints_.clear();
}

int TGeomWin::UndoRedo(int type, bool update) {
  FigureTables& t = tables();
  const std::size_t undone = history().redo.size();
  // The points a step made are those past the last point once it is undone. Undo keeps their
  // entries for Redo, which puts them back before the step runs again (its parameters, the places
  // its points were dragged to, their labels' offsets), and leaves their slots blank.
  const bool redo = type < 0;
  const bool kept = redo && undone > 0 && undonePoints_.size() == undone;
  if (kept) t.PutPointEntries(undonePoints_.back());
  if (!redo) undonePoints_.resize(std::min(undonePoints_.size(), undone));
  const int before = t.last_point;
  const std::vector<std::uint8_t> existed(t.exists.begin(), t.exists.begin() + (before + 1));
  inUndoRedo_ = true;
  const int done = history().UndoRedo(type, update, hooks_);
  inUndoRedo_ = false;
  if (done == 0) {
    if (kept) {
      const PointEntries& entries = undonePoints_.back();
      t.ClearPointEntries(entries.first, entries.first + static_cast<int>(entries.xy.size()) - 1);
    }
    return 0;
  }
  if (kept) {
    // A point of the redone step that existed when it was undone and that the step cannot make now
    // gives up the place it was undone at, as the drag that left it out would have.
    t.ForgetPlacesOfVanishedPoints(undonePoints_.back().first, undonePoints_.back().exists);
    undonePoints_.pop_back();
  }
  if (!redo) {
    PointEntries entries = t.TakePointEntries(t.last_point + 1, before);
    const auto first = static_cast<std::ptrdiff_t>(entries.first);
    entries.exists.assign(existed.begin() + std::min(first, static_cast<std::ptrdiff_t>(existed.size())), existed.end());
    undonePoints_.push_back(std::move(entries));
    t.ClearPointEntries(t.last_point + 1, before);
  }
  SetModified();
  return 1;
}

TGeomWin::FigurePlaces TGeomWin::PlacesOfFigure() const {
  const FigureTables& t = tables();
  const auto end = static_cast<std::ptrdiff_t>(t.last_point + 1);
  FigurePlaces places;
  places.xy.assign(t.xy.begin(), t.xy.begin() + end);
  places.xyz.assign(t.xyz.begin(), t.xyz.begin() + end);
  for (const PointEntries& entries : undonePoints_) {
    places.keptXy.push_back(entries.xy);
    places.keptXyz.push_back(entries.xyz);
  }
  return places;
}

void TGeomWin::PutPlacesOfFigure(const FigurePlaces& places) {
  MoveWholeFigure(places, [](kernel::Point2&, kernel::Point3&) {});
}

void TGeomWin::MoveWholeFigure(const FigurePlaces& from, const PlaceMotion& motion) {
  FigureTables& t = tables();
  const std::size_t points = std::min({from.xy.size(), from.xyz.size(), static_cast<std::size_t>(t.last_point + 1)});
  for (std::size_t k = 0; k < points; ++k) {
    t.xy[k] = from.xy[k];
    t.xyz[k] = from.xyz[k];
    motion(t.xy[k], t.xyz[k]);
  }
  for (std::size_t s = 0; s < undonePoints_.size() && s < from.keptXy.size() && s < from.keptXyz.size(); ++s) {
    PointEntries& kept = undonePoints_[s];
    const std::size_t n = std::min({kept.xy.size(), kept.xyz.size(), from.keptXy[s].size(), from.keptXyz[s].size()});
    for (std::size_t k = 0; k < n; ++k) {
      kept.xy[k] = from.keptXy[s][k];
      kept.xyz[k] = from.keptXyz[s][k];
      motion(kept.xy[k], kept.xyz[k]);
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
}

std::vector<kernel::FillRecord> TGeomWin::TakeFillsOf(std::uint32_t owner) {
  std::vector<kernel::FillRecord> taken;
  if (owner == 0) return taken;
  std::size_t first = fills.size();
  for (std::size_t k = 0; k < fills.size();) {
    if (fills[k].owner == owner) {
      taken.push_back(std::move(fills[k]));
      fills.erase(fills.begin() + static_cast<std::ptrdiff_t>(k));
      first = std::min(first, k);
    } else {
      ++k;
    }
  }
  // The fills after the first one taken follow the one before them in the numbering.
  for (std::size_t k = first; k < fills.size(); ++k) {
    fills[k].word0 = k == 0 ? 0 : static_cast<std::uint16_t>(fills[k - 1].word0 + 1);
  }
  return taken;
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

void TGeomWin::Hooks::RenameLabelInTexts(const std::string& oldName, const std::string& newName) {
  window_.RenameLabelInTexts(oldName, newName);
}

std::vector<kernel::FillRecord> TGeomWin::Hooks::CutFills(std::uint32_t owner) { return window_.TakeFillsOf(owner); }

void TGeomWin::Hooks::PutBackFills(std::vector<kernel::FillRecord> fills) {
  // Each follows the last one there is in the numbering, as when it was added.
  for (kernel::FillRecord& fill : fills) {
    fill.next = nullptr;
    fill.word0 = window_.fills.empty() ? 0 : static_cast<std::uint16_t>(window_.fills.back().word0 + 1);
    window_.fills.push_back(std::move(fill));
  }
}

void TGeomWin::Hooks::ReplayConstruction() { window_.ReplayConstruction(true); }

void TGeomWin::Hooks::AfterUndoRedo(bool update) {
  // In space the measurements follow the model first; then every window is brought up to date,
  // which in space fits the view to the model as it now stands.
  if (window_.dimension() > 2) window_.RecomputeMeasurements(-1);
  if (update) window_.Update(true);
  window_.wing.pictureValid = 0;
  window_.Invalidate(false);
  window_.RefreshDialogLists();
  window_.RefreshFaceDialog();
  window_.DrawGraphs();
}

void TGeomWin::Hooks::UpdateMenuChecks() { window_.SetupMenuChecks(true); }

}  // namespace engine
