/*
 * Runs the settings dialog shared by the SVG, EPS, BMP and metafile exports. SetupWindow fills the
 * fields and hides them according to the export kind and the window's animation mode. Clicking the
 * pages check box shows or hides the frame and parameter fields through ShowPageFields. OnOk reads
 * and checks the entries. The frame count and parameter text go to the caller's variables given to
 * the constructor, while the SVG size and the animation control go to the owner window's export
 * settings. Any entry that fails shows the owner's message and returns before anything is written
 * back or TDlg::OnOk runs.
 */
#include "view/export_settings_dlg.h"

#include <algorithm>
#include <initializer_list>

#include "resources/resource_library.h"
#include "shell/message_numbers.h"
#include "view/dialog_integers.h"
#include "view/export_settings.h"
#include "view/qel_wing.h"

namespace view {

namespace {

constexpr int kWidthString = 27;       // "width"
constexpr int kHeightString = 28;      // "height"
constexpr int kCaptionString = 41;     // "SVG settings"
constexpr int kOkString = 42;          // "ok"
constexpr int kCancelString = 43;      // "cancel"
constexpr int kParameterString = 60;   // "parameter"
constexpr int kPagesString = 61;       // "number of pages"
// Each numeric edit field takes at most this many characters.
constexpr int kFieldLimit = 20;
constexpr int kSmallestSide = 10;
// SVG readers that draw the picture refuse a side longer than this many pixels.
constexpr int kLargestSide = 32767;

bool SideInBounds(int side) { return side >= kSmallestSide && side <= kLargestSide; }

}  // namespace

// The animation mode is copied when the dialog is made; later changes to the window's setting are
// not seen here.
TSVGDlg::TSVGDlg(TQELWing* owner, int kind, int* frames, std::string* parameterText)
    : TDlg(owner, "SVG"),
      owner_(owner),
      animationMode_(owner->exports.animationMode),
      kind_(kind),
      frames_(frames),
      parameterText_(parameterText) {}

void TSVGDlg::SetupWindow() {
  TDlg::SetupWindow();
  std::string caption = resources::LoadString(kCaptionString);
  // For the metafile, BMP and EPS kinds, the first three characters of the caption are replaced
  // with the kind's name, so "SVG settings" becomes "EPS settings"; the SVG kind keeps the caption
  // as loaded. A caption shorter than three characters is replaced whole.
  const char* prefix = kind_ == kSettingsForMetafile ? "EMF" : kind_ == kSettingsForBMP ? "BMP"
                                                          : kind_ == kSettingsForEPS   ? "EPS"
                                                                                         : nullptr;
  if (prefix) caption.replace(0, std::min<std::size_t>(3, caption.size()), prefix);
  SetCaption(caption);
  SetItemText(kSettingsWidthLabel, resources::LoadString(kWidthString));
  SetItemText(kSettingsHeightLabel, resources::LoadString(kHeightString));
  SetItemText(kSettingsPagesCheck, resources::LoadString(kPagesString));
  SetItemText(kSettingsParameterLabel, resources::LoadString(kParameterString));
  SetItemText(1, resources::LoadString(kOkString));
  SetItemText(2, resources::LoadString(kCancelString));
  // The pages box starts unchecked every time, so the frame and parameter fields start hidden even
  // when an animation is possible.
  CheckItem(kSettingsPagesCheck, false);
  for (const int id : {kSettingsWidthEdit, kSettingsHeightEdit, kSettingsFramesEdit})
    SetTextLimit(id, kFieldLimit);
  SetItemText(kSettingsWidthEdit, std::to_string(owner_->exports.svgWidth));
  SetItemText(kSettingsHeightEdit, std::to_string(owner_->exports.svgHeight));
  // In mode 2 the frames field offers the window's default frame count instead of the caller's
  // last count.
  SetItemText(kSettingsFramesEdit,
              std::to_string(animationMode_ == 2 ? owner_->exports.defaultFrameCount : *frames_));
  SetItemText(kSettingsParameterEdit, *parameterText_);
  // The parameter fields start hidden; only ShowPageFields reveals them.
  ShowItem(kSettingsParameterEdit, false);
  ShowItem(kSettingsParameterLabel, false);
  if (kind_ != kSettingsForSVG) {
    for (const int id : {kSettingsWidthEdit, kSettingsHeightEdit, kSettingsWidthLabel, kSettingsHeightLabel})
      ShowItem(id, false);
  }
  if (animationMode_ == 0) {
    ShowItem(kSettingsPagesCheck, false);
    ShowItem(kSettingsFramesEdit, false);
  } else {
    ShowPageFields();
  }
}

void TSVGDlg::ShowPageFields() {
  const bool pages = IsChecked(kSettingsPagesCheck);
  ShowItem(kSettingsFramesEdit, pages);
  // Mode 2 takes its frames from the window's own animation, so the parameter text is shown only
  // in mode 1 with pages checked.
  const bool parameter = pages && animationMode_ != 2;
  ShowItem(kSettingsParameterEdit, parameter);
  ShowItem(kSettingsParameterLabel, parameter);
}

void TSVGDlg::OnNotify(int id, platform::ControlNotification what) {
  if (id == kSettingsPagesCheck && what == platform::ControlNotification::Clicked) ShowPageFields();
}

void TSVGDlg::OnOk() {
  int error = 0;
  // Other kinds keep the stored size; only the SVG kind reads and later stores it.
  int width = owner_->exports.svgWidth;
  int height = owner_->exports.svgHeight;
  if (kind_ == kSettingsForSVG) {
    width = ReadDialogInteger(GetItemText(kSettingsWidthEdit));
    height = ReadDialogInteger(GetItemText(kSettingsHeightEdit));
    // Both sides are checked together, so a width of 5 or 40000 gives a single out-of-bounds
    // message.
    if (!SideInBounds(width) || !SideInBounds(height)) error = shell::kOutOfBounds;
  }
  // With pages unchecked, or in mode 0, one frame and a control of 0 are stored, and the parameter
  // text stays as it was.
  int frames = 1;
  int control = 0;
  std::string parameter = *parameterText_;
  if (animationMode_ != 0 && IsChecked(kSettingsPagesCheck)) {
    frames = ReadDialogInteger(GetItemText(kSettingsFramesEdit));
    if (frames < 1) error = shell::kInconsistentData;
    else if (frames > kMaxExportFrames) error = shell::kOutOfBounds;
    if (error == 0 && animationMode_ == 1) {
      // The parameter is cut to kFrameParameterLength characters before the window sees it.
      parameter = GetItemText(kSettingsParameterEdit).substr(0, kFrameParameterLength);
      control = owner_->SetAnimationControl(parameter);
      // An unusable parameter fails only when more than one frame is asked for; a single frame
      // passes with that control.
      if (frames > 1 && control < 1) error = shell::kCouldNotFind;
    } else if (error == 0 && animationMode_ == 2) {
      // Asking for 50 frames when the window offers 20 stores 20.
      control = owner_->UseDefaultAnimation();
      // The window's own animation has no more frames than it offers.
      frames = std::min(frames, owner_->exports.defaultFrameCount);
    }
  }
  if (error != 0) {
    owner_->Msg(error);
    return;
  }
  *frames_ = frames;
  *parameterText_ = parameter;
  owner_->exports.animationControl = control;
  if (kind_ == kSettingsForSVG) {
    owner_->exports.svgWidth = width;
    owner_->exports.svgHeight = height;
  }
  // The dialog closes only after every value has been stored.
  TDlg::OnOk();
}

}  // namespace view
