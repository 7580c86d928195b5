/*
 * Runs the parallelepiped dialog. SetupWindow caps each edit's length and fills in the defaults:
 * corner A, factors 1.0 and vectors AB, AC, AD. OnCommand sends the draw and undo buttons to Draw
 * and Undo. Draw reads the edits, upper-cases the point names and passes them to the owning
 * window, which makes the step.
 */
#include "solidview/piped_dlg.h"

#include <cctype>

#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr int kParallelepipedKind = 312;
constexpr int kEdges = 3;
// The longest corner or vector text read, and the longest factor.
constexpr std::size_t kPointChars = 59;
constexpr std::size_t kFactorChars = 39;

// Each char goes through unsigned char because toupper is undefined for negative values other than
// EOF.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TPipedDlg::TPipedDlg(TGeomQWin* window) : TDlg(window, "PIPED"), window_(window) {}

void TPipedDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetTextLimit(kPipedCorner, static_cast<int>(kPointChars));
  SetItemText(kPipedCorner, "A");
  const std::array<const char*, kEdges> vectors{"AB", "AC", "AD"};
  for (int k = 0; k < kEdges; ++k) {
    SetTextLimit(kPipedFirstFactor + 2 * k, static_cast<int>(kFactorChars));
    SetTextLimit(kPipedFirstVector + 2 * k, static_cast<int>(kPointChars));
    SetItemText(kPipedFirstFactor + 2 * k, "1.0");
    SetItemText(kPipedFirstVector + 2 * k, vectors[static_cast<std::size_t>(k)]);
  }
}

bool TPipedDlg::OnCommand(int id) {
  if (id == kPipedDraw) {
    Draw();
    return true;
  }
  if (id == kPipedUndo) {
    Undo();
    return true;
  }
  return TDlg::OnCommand(id);
}

int TPipedDlg::Draw() {
  // Every text is cut to its edit's limit before reading, so a longer text is read only up to that
  // limit.
  const std::string corner = Upper(GetItemText(kPipedCorner).substr(0, kPointChars));
  std::array<std::string, kEdges> factors;
  std::array<std::string, kEdges> vectors;
  for (int k = 0; k < kEdges; ++k) {
    const auto i = static_cast<std::size_t>(k);
    factors[i] = GetItemText(kPipedFirstFactor + 2 * k).substr(0, kFactorChars);
    vectors[i] = Upper(GetItemText(kPipedFirstVector + 2 * k).substr(0, kPointChars));
  }
  // The window checks the corner and the vectors before it makes the step.
  const int code = window_->NewParallelepipedStep(corner, factors, vectors);
  // A positive code is a message for the user; 0 or below is returned without showing anything.
  if (code > 0) window_->Msg(code);
  return code;
}

void TPipedDlg::Undo() { window_->UndoRedo(kParallelepipedKind, true); }

}  // namespace solidview
