// What the window in space reports on its solid (Other > Euler, Volume and Surface area, the
// measurements) and the curve tools it opens in place of the plane's.
#include <string>

#include "platform/message_box.h"
#include "platform/modeless_dialogs.h"
#include "resources/resource_library.h"
#include "solid/euler_counts.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

// Numbers of strings in the resource library, turned into text through resources::LoadString when
// a report line or a dialog caption is built.
constexpr int kDataWord = 102;
constexpr int kVerticesWord = 733;
constexpr int kEdgesWord = 734;
constexpr int kFaceWord = 242;
constexpr int kFacesWord = 729;
constexpr int kSurfaceAreaWord = 703;
constexpr int kTangentPointCirclesWord = 256;
constexpr int kFromVertexWord = 257;
constexpr int kDegreesWord = 258;
constexpr int kPointOnCircleWord = 259;

// What the curve-tool lists hold, and the modes of the point dialog.
constexpr int kCircleElements = 2;
constexpr int kSphereElements = 3;
constexpr int kTangentPointsMode = 0;
constexpr int kPointOnCircleMode = 1;
constexpr int kSphereTangentsKind = 311;
// The static beside the edit of the point dialog.
constexpr int kPointDialogLabel = 7;

// Labels drawn for every point while the measurements dialog is open.
constexpr int kAllLabels = 1;

}  // namespace

// Counts come from CountEulerData over the figure tables, the solid and the model tables, with a
// fresh scratch edge list per call. Each count becomes a line of the number, a space and its word,
// ending in CRLF. Counts 8, 12 and 6 give three such lines.
std::string TGeomRWin::EulerDataText() {
  solid::EdgeListScratch scratch;
  const solid::EulerCounts counts = solid::CountEulerData(tables(), solid(), modelTables, scratch);
  std::string text;
  const auto line = [&text](int n, int word) {
    text += std::to_string(n) + " " + resources::LoadString(word) + "\r\n";
  };
  line(counts.vertices, kVerticesWord);
  line(counts.edges, kEdgesWord);
  // The singular word is used only for exactly one face; zero faces takes the plural.
  line(counts.faces, counts.faces == 1 ? kFaceWord : kFacesWord);
  return text;
}

void TGeomRWin::CmEulerData() {
  platform::MessageBox(this, EulerDataText(), "Euler " + resources::LoadString(kDataWord),
                       platform::MessageButtons::Ok);
}

void TGeomRWin::ShowMeasurements() {
  HideGraphWindow();
  // The label mode is saved so that every label shows while the modal dialog is open, and it is
  // put back once the dialog returns.
  const int labelMode = labelDisplay.labelMode;
  labelDisplay.labelMode = kAllLabels;
  Redraw(0);
  plane::TMeasDlg dialog(this, Symbols(), {measurementIndex, [this] { MeasurementsChanged(); }});
  // The dialog is modal: the window's tool dialogs wait meanwhile, and show it.
  {
    const platform::ModelessDialogsHeld waiting(*this);
    dialog.Execute();
  }
  labelDisplay.labelMode = labelMode;
  // The picture is marked stale so that the next paint draws it again under the restored label
  // mode.
  wing.pictureValid = 0;
  Invalidate(false);
}

TVolSurfDlg* TGeomRWin::CmVolume() { return ShowVolumeDialog(volumeDialog_, TVolSurfDlg::kVolume); }

TVolSurfDlg* TGeomRWin::CmSurfaceArea() { return ShowVolumeDialog(surfaceAreaDialog_, TVolSurfDlg::kSurfaceArea); }

// Each dialog is created once, on first use, and kept in the window's pointer; later calls only
// show it again. Only the surface-area dialog gets a new caption, and only when it is created.
TVolSurfDlg* TGeomRWin::ShowVolumeDialog(std::unique_ptr<TVolSurfDlg>& dialog, TVolSurfDlg::Mode mode) {
  if (!dialog) {
    dialog = std::make_unique<TVolSurfDlg>(this, mode);
    dialog->Create();
    if (mode == TVolSurfDlg::kSurfaceArea) dialog->SetCaption(resources::LoadString(kSurfaceAreaWord));
  }
  dialog->Show();
  return dialog.get();
}

void TGeomRWin::ShowDivideCirclesDialog() {
  if (!pointOnCircleDialog_) {
    pointOnCircleDialog_ = std::make_unique<plane::TCurvPtDlg>(this, kPointOnCircleMode, kCircleElements);
    pointOnCircleDialog_->Create();
    pointOnCircleDialog_->SetCaption(resources::LoadString(kPointOnCircleWord));
    pointOnCircleDialog_->SetItemText(kPointDialogLabel, resources::LoadString(kDegreesWord));
    // The candidate edit starts at 120 only when the dialog is created, so later shows keep what
    // the user typed.
    pointOnCircleDialog_->SetItemText(plane::kCandidateEdit, "120");
  }
  pointOnCircleDialog_->Show();
}

void TGeomRWin::TangentsCircleCircle() {
  if (!sphereTangentsDialog_) {
    sphereTangentsDialog_ = std::make_unique<plane::TCurvCurvDlg>(this, kSphereTangentsKind, kSphereElements);
    sphereTangentsDialog_->Create();
    sphereTangentsDialog_->SetCaption(resources::LoadString(kTangentPointCirclesWord));
  }
  sphereTangentsDialog_->Show();
}

// Same caption as the sphere-tangents dialog, but the static beside the edit names the vertex the
// tangents start from.
void TGeomRWin::TangentsPointCircle() {
  if (!tangentPointsDialog_) {
    tangentPointsDialog_ = std::make_unique<plane::TCurvPtDlg>(this, kTangentPointsMode, kSphereElements);
    tangentPointsDialog_->Create();
    tangentPointsDialog_->SetCaption(resources::LoadString(kTangentPointCirclesWord));
    tangentPointsDialog_->SetItemText(kPointDialogLabel, resources::LoadString(kFromVertexWord));
  }
  tangentPointsDialog_->Show();
}

// Gives the five report dialogs in a fixed order, with null for any not yet created.
std::array<shell::TDlg*, 5> TGeomRWin::ReportDialogs() const {
  return {volumeDialog_.get(), surfaceAreaDialog_.get(), pointOnCircleDialog_.get(), sphereTangentsDialog_.get(),
          tangentPointsDialog_.get()};
}

}  // namespace solidview
