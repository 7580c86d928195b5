/*
 * Lists the window's curved elements in a modeless dialog and turns the rows the user picks into
 * construction steps. The shared base fills one row per element, so a row number is also an
 * element index, and it keeps the kinds of its own steps for undo. The segment dialog reads a
 * typed segment or axis and meets it with one chosen element. The surface dialog meets a sphere
 * with a second chosen element. Each step that succeeds pushes its kind, and "undo" takes back
 * those steps newest first.
 */
#include "solidview/surface_intersection_dlg.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "resources/resource_library.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kStringNotApplicable = 738;
constexpr int kListExtent = 1000;
constexpr int kSegmentChars = 100;
constexpr std::size_t kParsedPoints = 3;
constexpr std::uint16_t kListEnd = 10000;

constexpr int kMsgMakeSelection = 15;
constexpr int kMsgSelectTwo = 23;
constexpr int kMsgNeedSphere = 119;
constexpr int kMsgMismatch = 123;

constexpr int kLineCurvedKind = 378;
constexpr int kLineSphereKind = 374;
constexpr int kLineRegionKind = 377;
constexpr std::size_t kKindOperand = 5;
constexpr std::size_t kSerialOperand = 9;

std::uint16_t Op(int value) { return static_cast<std::uint16_t>(value); }

// The coordinate axis the typed text names ("XX" -10, "YY" -20, "ZZ" -30), or 0.
int AxisCode(std::string text) {
  // The copy is upper-cased, so "yy" also gives -20.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  if (text == "XX") return -10;
  if (text == "YY") return -20;
  if (text == "ZZ") return -30;
  return 0;
}

bool PointExists(const engine::FigureTables& t, std::uint16_t p) {
  // The index is checked against both last_point and the size of exists, so no entry past either
  // is read.
  return p != kListEnd && p <= t.last_point && p < t.exists.size() && t.exists[p] != 0;
}

}  // namespace

// --- The shared list and undo stack --------------------------------------------------------------

TInterDlg::TInterDlg(TGeomRWin* window, const char* resource, std::initializer_list<int> eligibleKinds)
    : TDlg(window, resource), window_(window) {
  // Any kind not in the list stays false, so Eligible rejects it.
  for (const int kind : eligibleKinds) eligible_[static_cast<std::size_t>(kind)] = true;
}

void TInterDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetItemFont(kInterList, window_->SlotFont(1));
  FillList();
}

void TInterDlg::FollowElements() {
  // Before the window exists nothing is filled; SetupWindow fills the list once it does.
  if (!IsCreated()) return;
  ListSetHorizontalExtent(kInterList, kListExtent);
  const engine::SolidTables& s = window_->solid();
  std::vector<std::string> rows;
  for (int i = 0; i <= s.last_surface; ++i) {
    const int kind = s.surfaces[static_cast<std::size_t>(i)].kind;
    // Every element gets a row, inactive ones too, so row i always describes surface i, which Mark
    // and Intersect rely on.
    rows.push_back(Eligible(kind) ? window_->DescribeSurface(i) : resources::LoadString(kStringNotApplicable, 255));
  }
  rows_.Show(*this, std::move(rows));
}

void TInterDlg::FillList() {
  FollowElements();
  if (!IsCreated()) return;
  // Every row chosen before is unselected, so the list starts with no choice.
  for (const int row : ListSelections(kInterList)) ListSetSelected(kInterList, row, false);
}

bool TInterDlg::OnCommand(int id) {
  if (id == kInterDo) {
    Do();
    return true;
  }
  if (id == kInterUndo) {
    Undo();
    return true;
  }
  return TDlg::OnCommand(id);
}

void TInterDlg::Undo() {
  if (undoKinds_.empty()) return;
  // The newest kind is taken back first and only then popped; an empty stack does nothing.
  window_->UndoRedo(undoKinds_.back(), true);
  undoKinds_.pop_back();
}

// --- A segment or an axis with an element --------------------------------------------------------

// Circles (kinds 4 and 5) have no step here: they are listed as not applicable.
TSegIntDlg::TSegIntDlg(TGeomRWin* window)
    : TInterDlg(window, "SEGSURF",
                {kernel::kSurfaceCylinder, kernel::kSurfaceFrustum, kernel::kSurfaceCone, kernel::kSurfaceSphere,
                 kernel::kSurfaceDisk}) {}

void TSegIntDlg::SetupWindow() {
  TInterDlg::SetupWindow();
  SetTextLimit(kInterSegment, kSegmentChars);
}

int TSegIntDlg::Mark() {
  const std::string typed = GetItemText(kInterSegment).substr(0, kSegmentChars);
  const engine::FigureTables& t = window_->tables();
  const int axis = AxisCode(typed);
  // For an axis the two operands are its negative code and -1, both as 16-bit values.
  std::array<std::uint16_t, 2> line{Op(axis), Op(-1)};
  int code = 0;
  if (axis == 0) {
    std::string text = typed;
    std::array<std::uint16_t, kParsedPoints + 1> points{};
    const int last = t.ParsePointList(text, points, static_cast<int>(kParsedPoints));
    // A last index below 1 means fewer than two points were read.
    if (last < 1 || !PointExists(t, points[0]) || !PointExists(t, points[1])) {
      code = engine::kMsgCouldNotFind;
    } else {
      line = {points[0], points[1]};
    }
  }

  const int rows = ListCount(kInterList);
  int element = -1;
  if (code == 0) {
    if (rows < 1) {
      code = engine::kMsgNothingToDo;
    } else {
      // A list of one row needs no selection: that row is taken.
      element = rows == 1 ? 0 : ListSelection(kInterList);
      if (element < 0) code = kMsgMakeSelection;
    }
  }
  const engine::SolidTables& s = window_->solid();
  const kernel::SurfaceRecord* r =
      element >= 0 && element <= s.last_surface ? &s.surfaces[static_cast<std::size_t>(element)] : nullptr;
  // The row must be an active element of a kind this dialog accepts.
  if (code == 0 && (r == nullptr || r->active == 0 || !Eligible(r->kind))) code = kMsgMismatch;

  int kind = kLineCurvedKind;
  // The number of points the step may add: two where a line meets a curved surface, one for a
  // disk. It is checked against kLastPointLimit before the step starts.
  int made = 2;
  if (code == 0) {
    if (r->kind == kernel::kSurfaceSphere) kind = kLineSphereKind;
    if (r->kind == kernel::kSurfaceDisk) {
      kind = kLineRegionKind;
      made = 1;
    }
    if (t.last_point + made > engine::kLastPointLimit) code = engine::kMsgNoMoreRoom;
  }
  if (code != 0) {
    window_->Msg(code);
    return code;
  }

  kernel::ConstructionRecord& step = window_->history().BeginStep(kind);
  step.operands[0] = line[0];
  step.operands[1] = line[1];
  // A sphere step takes two of the element's points; the other kinds take three, plus the
  // element's kind in operand 5.
  if (kind == kLineSphereKind) {
    step.operands[2] = r->points[0];
    step.operands[3] = r->points[1];
  } else {
    for (std::size_t k = 0; k < 3; ++k) step.operands[2 + k] = r->points[k];
    step.operands[kKindOperand] = Op(r->kind);
  }
  // Only the hundreds of the element's code are kept, so a code of 1234 gives 12.
  step.operands[kSerialOperand] = Op(r->code / 100);
  step.text[0] = typed.substr(0, kernel::kConstructionTextFieldChars);
  code = window_->RunNewStep();
  if (code > 0) {
    window_->Msg(code);
    return code;
  }
  // The new points are the last one or two; max keeps the start at 0 when there are fewer points.
  for (int p = std::max(0, window_->tables().last_point - 1); p <= window_->tables().last_point; ++p)
    window_->UpdateProjection(p);
  window_->wing.pictureValid = 0;
  window_->Invalidate(false);
  // The kind is pushed only after the step ran, so undo never takes back a step that failed.
  PushUndo(kind);
  return 0;
}

// --- A sphere with a second element --------------------------------------------------------------

TSurfIntDlg::TSurfIntDlg(TGeomRWin* window)
    : TInterDlg(window, "SURFINT",
                {kernel::kSurfaceCylinder, kernel::kSurfaceFrustum, kernel::kSurfaceCone, kernel::kSurfaceSphere,
                 kernel::kSurfaceDisk}) {}

int TSurfIntDlg::Intersect() {
  std::vector<int> chosen = ListSelections(kInterList);
  // Sorting puts the lower row first, so with two spheres the lower row is the first operand.
  std::sort(chosen.begin(), chosen.end());
  const engine::SolidTables& s = window_->solid();
  const auto kindOf = [&](int i) {
    if (i < 0 || i > s.last_surface || s.surfaces[static_cast<std::size_t>(i)].active == 0) return -1;
    return static_cast<int>(s.surfaces[static_cast<std::size_t>(i)].kind);
  };
  int code = 0;
  if (chosen.size() != 2) {
    code = kMsgSelectTwo;
  } else {
    // A sphere in the second place is swapped to the front; if neither row is a sphere, the next
    // check fails.
    if (kindOf(chosen[0]) != kernel::kSurfaceSphere) std::swap(chosen[0], chosen[1]);
    if (kindOf(chosen[0]) != kernel::kSurfaceSphere) {
      code = kMsgNeedSphere;
    } else if (!Eligible(kindOf(chosen[1]))) {
      code = kMsgMismatch;
    }
  }
  if (code != 0) {
    window_->Msg(code);
    return code;
  }
  // The builders number the curve, show their messages and refresh the dialog lists.
  const int other = kindOf(chosen[1]);
  int kind = 0;
  if (other == kernel::kSurfaceSphere) {
    code = window_->NewSphereSphereStep(chosen[0], chosen[1]);
    kind = 375;
  } else if (other == kernel::kSurfaceDisk) {
    code = window_->NewSphereDiskStep(chosen[0], chosen[1]);
    kind = 388;
  } else {
    code = window_->NewSphereCylinderStep(chosen[0], chosen[1]);
    kind = 376;
  }
  // The builder has already shown its message, and nothing is pushed for undo.
  if (code > 0) return code;
  window_->Update(true);
  PushUndo(kind);
  return 0;
}

}  // namespace solidview
