#include "plane/poincare_dlg.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/circle_places.h"
#include "engine/windows/geom10_win.h"
#include "kernel/vector2.h"
#include "plane/circle_list.h"
#include "plane/sel_circ_dlg.h"

namespace plane {

namespace {

constexpr int kListFontSlot = 6;
constexpr int kOrthogonalArcKind = 118;
// Characters read from the points field.
constexpr std::size_t kPointsTextChars = 18;
// Points closer to the circle than this share of its radius, or pairs this close to a line through
// its centre, are not offered.
constexpr kernel::Real kMarginShare = static_cast<kernel::Real>(1e-9);

// The names of the two newest points strictly inside circle c as it is drawn and off each line
// through the centre it is drawn about together (their arc is no diameter), older first: two points
// the arc step joins. Empty when it has no such two.
std::string PointsToJoin(const engine::FigureTables& t, const engine::GeometryModel& model, int c) {
  kernel::Point2 centre;
  kernel::Real radius = 0;
  if (!engine::DrawnCircleOf(t, model, c, centre, radius)) return {};
  std::vector<int> inside;
  for (int p = t.last_point; p >= 0; --p) {
    if (t.PointExists(p) && kernel::Dist2(centre, t.xy[p]) < radius * (1 - kMarginShare)) inside.push_back(p);
  }
  for (std::size_t i = 0; i < inside.size(); ++i) {
    for (std::size_t j = i + 1; j < inside.size(); ++j) {
      const kernel::Point2 u = t.xy[inside[i]] - centre;
      const kernel::Point2 v = t.xy[inside[j]] - centre;
      if (std::fabs(u.x * v.y - u.y * v.x) <= kMarginShare * radius * radius) continue;
      std::string names;
      t.AppendPointName(names, inside[j]);
      t.AppendPointName(names, inside[i]);
      return names;
    }
  }
  return {};
}

}  // namespace

TPoincareDlg::TPoincareDlg(engine::TGeom10Win* window)
    : TDlg(window, "POINCARE"), window_(window), listFont_(window->SlotFont(kListFontSlot)) {}

void TPoincareDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetItemFont(kCircleListId, listFont_);
  FillCircleList(*this, kCircleListId, window_->stepEngine);
  Propose();
}

void TPoincareDlg::Propose() {
  // The chosen circle, else the newest one that has two points to join, chosen; and the two newest
  // points inside it.
  const engine::FigureTables& t = window_->tables();
  std::string names;
  const int chosen = ChosenCircle(*this, kCircleListId);
  for (int c = chosen >= 0 ? chosen : t.last_circle; c >= 0 && names.empty(); c = chosen >= 0 ? -1 : c - 1) {
    names = PointsToJoin(t, window_->model(), c);
    if (!names.empty() && chosen < 0) ListSelect(kCircleListId, c);
  }
  SetItemText(kPoincarePointsEdit, names);
  RefreshButtons();
}

void TPoincareDlg::Refresh() {
  if (!IsCreated()) return;
  FillCircleList(*this, kCircleListId, window_->stepEngine);
  RefreshButtons();
}

void TPoincareDlg::ShowAgain() {
  Refresh();
  // A circle the list no longer stands for without a choice (the figure had one circle then) is
  // chosen again as a dialog opened on the figure chooses it.
  if (ChosenCircle(*this, kCircleListId) < 0) Propose();
  Show();
}

void TPoincareDlg::RefreshButtons() {
  EnableItem(kPoincareMark, ChosenCircle(*this, kCircleListId) != -1);
  EnableItem(kPoincareUndo, window_->LastStepType() == kOrthogonalArcKind);
}

bool TPoincareDlg::OnCommand(int id) {
  switch (id) {
    case kPoincareMark: Mark(); return true;
    case kPoincareUndo: Undo(); return true;
    default: return TDlg::OnCommand(id);
  }
}

void TPoincareDlg::OnNotify(int id, platform::ControlNotification what) {
  if (id == kCircleListId && what == platform::ControlNotification::SelectionChanged) RefreshButtons();
}

bool TPoincareDlg::Mark() {
  const int circle = ChosenCircle(*this, kCircleListId);
  if (circle < 0) return false;
  const engine::FigureTables& t = window_->tables();
  if (circle > t.last_circle || !t.circles[circle].exists) {
    window_->Msg(engine::kMsgCouldNotFind);
    return false;
  }
  std::string text = GetItemText(kPoincarePointsEdit);
  if (text.size() > kPointsTextChars) text.resize(kPointsTextChars);
  const bool made = window_->NewOrthogonalArcStep(circle, text) <= 0;
  Refresh();
  return made;
}

void TPoincareDlg::Undo() {
  window_->UndoRedo(kOrthogonalArcKind, true);
  Refresh();
}

}  // namespace plane
