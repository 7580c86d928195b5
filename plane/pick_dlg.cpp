/*
 * A dialog that edits values its owner holds, through the references in PickChoice. SetupWindow
 * fills the fields from the choice. The two colour buttons pass the choice's colour references to
 * the owner's EditColorRole, so any colour change reaches the owner's values directly. The OK
 * command (id 1) runs Ok, which takes the typed text and checks it with CheckVertices. Only a list
 * that passes the check is written back, along with the vertices, before the dialog closes with 1.
 */
#include "plane/pick_dlg.h"

#include <array>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "engine/windows/geom10_win.h"
#include "resources/resource_library.h"
#include "shell/message_numbers.h"

namespace plane {

namespace {

constexpr int kStringPoints = 103;
constexpr int kStringColor = 146;
// Vertices closer than this are one point.
constexpr kernel::Real kLeastVertexDistance = 0.5;

}  // namespace

TPickDlg::TPickDlg(engine::TGeom10Win* owner, PickChoice choice, std::string title)
    : Dialog(owner, "MACDEF"), owner_(owner), choice_(choice), title_(std::move(title)) {}

void TPickDlg::SetupWindow() {
  SetCaption(title_);
  // These three controls take no input in this dialog.
  for (const int id : {kPickListBox, kPickFirstLabel, kPickSecondEdit}) EnableItem(id, false);
  SetTextLimit(kPickVertexEdit, kPickMaxVertices);
  SetItemText(kPickVertexEdit, choice_.text);
  SetItemText(kPickPointsLabel, resources::LoadString(kStringPoints));
  const std::string colour = resources::LoadString(kStringColor);
  SetItemText(kPickInteriorColorButton, colour + " 1");
  SetItemText(kPickBoundaryColorButton, colour + " 2");
}

bool TPickDlg::OnCommand(int id) {
  switch (id) {
    case kPickInteriorColorButton:
      // The button's own caption serves as the title of the colour window.
      owner_->EditColorRole(-1, &choice_.interiorColor, -1, GetItemText(kPickInteriorColorButton), this);
      return true;
    case kPickBoundaryColorButton:
      owner_->EditColorRole(-1, &choice_.boundaryColor, -1, GetItemText(kPickBoundaryColorButton), this);
      return true;
    case 1: Ok(); return true;
    default: return Dialog::OnCommand(id);
  }
}

int TPickDlg::CheckVertices(std::string text) {
  const engine::FigureTables& t = owner_->tables();
  std::array<std::uint16_t, kPickMaxVertices + 1> list{};
  const int n = t.ParseExistingPoints(text, list, kPickMaxVertices);
  // A list of fewer than three points cannot form a polygon; for example, "A B" gives n = 2 and is
  // refused.
  if (n < 3) return shell::kNothingToDo;
  for (int i = 0; i < n; ++i) {
    // Every vertex must exist and have attribute tag 0.
    if (!t.PointExists(list[i]) || t.attrs[list[i]].tag != 0) return shell::kInconsistentData;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      // Each pair is compared, with distance measured in the owner's model; two vertices 0.3 apart
      // are refused.
      if (engine::Distance(owner_->model(), t.xy[list[i]], t.xy[list[j]]) < kLeastVertexDistance) {
        return shell::kCoincidentPoints;
      }
    }
  }
  // The owner's vertices change only after all checks pass, so a refused list leaves them as they
  // were.
  choice_.vertices.assign(list.begin(), list.begin() + n);
  return 0;
}

void TPickDlg::Ok() {
  const std::string text = GetItemText(kPickVertexEdit).substr(0, kPickMaxVertices);
  if (text.empty()) {
    // An empty list closes as cancelled, and says why nothing is shown.
    EndDialog(2);
    owner_->Msg(shell::kNothingToDo);
    return;
  }
  const int error = CheckVertices(text);
  // On an error the dialog stays open with the text unchanged, so the user can correct it.
  if (error != 0) {
    owner_->Msg(error);
    return;
  }
  choice_.text = text;
  EndDialog(1);
}

}  // namespace plane
