/*
 * Asks for the TeX export options and keeps them in picture_, which MakePainter hands to each
 * PiCTeXPainter, so AskOptions must run first. The preamble is built once from the chosen settings
 * and the window's mapping.
 */
#include "view/pictex_export.h"

#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "view/pictex_dlg.h"
#include "view/qel_wing.h"

namespace view {

namespace {
constexpr int kTeXSavedString = 89;    // "TeX file saved"
constexpr int kTeXFilterString = 98;   // "TeX files|*.tex"
}  // namespace

std::string PiCTeXExport::Filters() const { return resources::LoadString(kTeXFilterString); }

int PiCTeXExport::SavedStringId() const { return kTeXSavedString; }

bool PiCTeXExport::AskOptions(TQELWing& window, ExportRun& run) {
  TeXExportSettings& tex = window.exports.tex;
  const int mode = window.exports.animationMode;
  int format = tex.format;
  int box = 1;
  // In mode 2 the dialog starts from the window's default frame count, and the box number always
  // starts at 1.
  int frames = mode == 2 ? window.exports.defaultFrameCount : tex.frames;
  kernel::Real width = tex.width;
  TTeXDlg dialog(&window, &format, &box, &frames, &width, &tex.parameterText);
  if (dialog.Execute() != platform::IDOK) return false;
  tex.format = format;
  tex.width = width;
  // A still picture always has one frame, and the stored frame count is then left as it was.
  if (mode == 0) frames = 1;
  else tex.frames = frames;

  const ViewMapping& m = window.mapping;
  picture_.format = format;
  picture_.boxNumber = box;
  picture_.frames = frames;
  picture_.width = width;
  picture_.halfWidth = tex.animationHalfWidth;
  // The animation picture keeps the view's proportions: a half width of 10 on a view with halves 4
  // by 3 gives a half height of 7.5.
  picture_.halfHeight = tex.animationHalfWidth * m.halfHeight / m.halfWidth;
  picture_.decimals = window.numberFormat.decimals;
  picture_.preamble = PiCTeXPreamble(picture_, m);
  run.frames = frames;
  return true;
}

std::unique_ptr<ExportPainter> PiCTeXExport::MakePainter(TQELWing& window, const ExportRun& /*run*/, int /*frame*/,
                                                         ExportOutput& output) {
  return std::make_unique<PiCTeXPainter>(window.mapping, output, picture_);
}

}  // namespace view
