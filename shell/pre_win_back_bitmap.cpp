// The background bitmap of a picture window: opened from a BMP file, pasted from the clipboard,
// removed, and offered for saving beside the figure file when it was pasted.

#include <cstdio>

#include "platform/modal_responder.h"
#include "shell/message_numbers.h"
#include "shell/pre_win.h"
#include "kernel/file_names.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "shell/file_dialog_start.h"
#include "resources/resource_library.h"

namespace shell {

namespace {
// Resource string numbers: the file dialog's filter list, and the question that offers to save a
// pasted background.
constexpr int kBitmapFilterString = 19;
constexpr int kSaveBitmapAsString = 20;
}  // namespace

void TPreWin::OpenBackBitmap() {
  platform::FileDialogRequest request;
  request.filters = resources::LoadString(kBitmapFilterString, 255);
  request.defaultExtension = "BMP";
  // A bitmap named without its folder is looked for where the figure's dialogs start.
  const std::string& name = preWin.backBitmapName;
  // A name that holds a '/' is used as the starting path as it is; a bare name is joined to the
  // folder the figure's own file dialogs start in.
  request.initialPath = name.find('/') != std::string::npos
                            ? name
                            : FileDialogFolder(fileMsg.fileName, fileMsg.named != 0) + "/" + name;
  const std::optional<std::string> chosen = platform::GetOpenFileName(this, request);
  // A cancelled dialog changes neither the name nor the background.
  if (!chosen) return;
  // The name is stored before loading, so a failed load keeps the new name while the old bitmap
  // stays in place.
  preWin.backBitmapName = *chosen;
  const int result = LoadBackBitmap();
  // Results above zero are message numbers shown to the user; on 0, BackBitmapChanged has already
  // asked for the repaint.
  if (result > 0) Msg(result);
}

int TPreWin::LoadBackBitmap() {
  // The fopen probe tells a missing file (kCouldNotFind) from one that exists but does not read as
  // a bitmap (kCannotOpenFile); the handle is closed at once.
  std::FILE* file = std::fopen(preWin.backBitmapName.c_str(), "rb");
  if (!file) return kCouldNotFind;
  std::fclose(file);
  std::optional<platform::Bitmap> bitmap = platform::Bitmap::ReadBmpFile(preWin.backBitmapName);
  // An empty bitmap counts as unreadable, and the current background is kept.
  if (!bitmap || bitmap->IsEmpty()) return kCannotOpenFile;
  preWin.backBitmap = std::move(bitmap);
  // Marked as coming from a file, so OfferToSaveBackBitmap will not offer to write it out again.
  preWin.backFromFile = 1;
  BackBitmapChanged();
  return 0;
}

void TPreWin::PasteBackBitmap() {
  std::optional<platform::Bitmap> pasted = platform::ClipboardImage();
  if (!pasted || pasted->IsEmpty()) {
    Msg(kNoGraphicsOnClipboard);
    return;
  }
  preWin.backBitmap = std::move(pasted);
  // Marked as pasted, so the next Save offers to write it beside the figure file.
  preWin.backFromFile = 0;
  BackBitmapChanged();
}

void TPreWin::BackBitmapChanged() {
  // Callers must have set backBitmap first, because it is dereferenced here without a check.
  preWin.backWidth = preWin.backBitmap->width();
  preWin.backHeight = preWin.backBitmap->height();
  const platform::WindowRect screen = ScreenRect();
  // The warning does not reject the bitmap: it stays in place and is painted.
  if (preWin.backWidth > screen.width || preWin.backHeight > screen.height) Msg(kTooLarge);
  // The current level's buffer is marked stale so the next paint redraws it over the new
  // background; Invalidate(false) asks for that repaint.
  InvalidateBuffer(preWin.bitmapLevel);
  Invalidate(false);
  SetupMenuChecks(false);
}

void TPreWin::DeleteBackBitmap() {
  // backBitmapName is kept, so a later Open starts from it.
  preWin.backBitmap.reset();
  preWin.backFromFile = 0;
}

std::optional<std::string> TPreWin::DefaultBitmapName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // A dot before nameStart belongs to a folder: "dir.v/tri" gives none rather than "dir1.bmp".
  if (dot == std::string_view::npos || dot < nameStart) return std::nullopt;
  // The folder part is kept: "/a/tri.kv2" gives "/a/tri1.bmp".
  return std::string(path.substr(0, dot)) + "1.bmp";
}

bool TPreWin::Save() {
  if (!TFontWin::Save()) return false;
  OfferToSaveBackBitmap();
  return true;
}

void TPreWin::OfferToSaveBackBitmap() {
  // Only a pasted background is offered for saving.
  if (!preWin.backBitmap || preWin.backFromFile) return;
  const std::optional<std::string> name = DefaultBitmapName(fileMsg.fileName);
  if (!name) return;
  const std::string question = resources::LoadString(kSaveBitmapAsString, 255) + " " +
                               kernel::FileNamePartText(*name, fileMsg.hideExtension != 0) + "?";
  if (AskBox(question, "", kAskYesNo) != platform::IDYES) return;
  // backFromFile stays 0 even after a good write, so every later Save asks again.
  preWin.backBitmapName = *name;
  if (!preWin.backBitmap->WriteBmpFile(*name)) Msg(kCannotSaveFile);
}

void TPreWin::EnableCommand(platform::CommandState& state) {
  switch (state.id) {
    case kCmdPasteBackBitmap:
      // Paste is enabled only while the clipboard holds an image, and Remove only while a
      // background exists; any other id goes to TFontWin.
      state.enabled = platform::ClipboardHasImage();
      return;
    case kCmdRemoveBackBitmap:
      state.enabled = preWin.backBitmap.has_value();
      return;
    default:
      TFontWin::EnableCommand(state);
  }
}

}  // namespace shell
