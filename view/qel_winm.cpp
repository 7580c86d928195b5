/*
 * Keeps the pictures pasted from the clipboard's metafiles, lets the user edit, drag and delete
 * them, draws them on screen and in exports, and writes the whole drawing as a metafile. A tied
 * picture stores its rectangle relative to its object. Each method therefore makes the rectangle
 * absolute, works in world or pixel coordinates, and makes it relative again. Every change goes
 * through PictureChanged, which marks the file modified and drops the background buffer. On raster
 * targets each picture caches its played bitmap at the size shown. While a metafile is being made,
 * a scoped guard sets the running export kind.
 */
#include "view/qel_winm.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/bitmap_overlay.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/modal_loop.h"
#include "platform/modal_responder.h"
#include "shell/message_numbers.h"
#include "view/export_formats.h"
#include "view/export_output.h"
#include "view/metafile_export.h"

namespace view {

namespace {

// The running state names the metafile for as long as it lives.
class RunningMetafile {
 public:
  // Saves the running kind before overwriting it, so the destructor restores it even on an early
  // return or an exception.
  explicit RunningMetafile(ExportSettings& exports) : exports_(exports), before_(exports.running) {
    exports_.running = ExportKind::Metafile;
  }
  ~RunningMetafile() { exports_.running = before_; }
  // Copying is deleted so that only one object restores the saved kind.
  RunningMetafile(const RunningMetafile&) = delete;
  RunningMetafile& operator=(const RunningMetafile&) = delete;

 private:
  ExportSettings& exports_;
  ExportKind before_;
};

}  // namespace

TQELWinm::TQELWinm(platform::FrameWindow* parent, std::string_view title) : TQELWint(parent, title) {}

int TQELWinm::Magnification() const { return highResolution ? kHighResolutionMagnification : 1; }

// --- Pictures ---------------------------------------------------------------------------------

void TQELWinm::PictureToAbsolute(PictureItem& item) {
  // Untied pictures (negative tie) are already absolute and are left alone.
  if (item.tie >= 0) view::PictureToAbsolute(item, ObjectPosition(item.tie));
}

void TQELWinm::PictureToRelative(PictureItem& item) {
  if (item.tie >= 0) view::PictureToRelative(item, ObjectPosition(item.tie));
}

platform::Rect TQELWinm::PixelRect(const PictureItem& item) const {
  // The top comes from y2 and the bottom from y1, because a paste sets y2 at the clicked pixel and
  // y1 below it. The item must be absolute when this is called.
  return {XToScreen(item.x1), YToScreen(item.y2), XToScreen(item.x2), YToScreen(item.y1)};
}

std::optional<PictureHit> TQELWinm::HitPicture(platform::PointI pixel) {
  // List order decides: the first hit wins. Each rectangle is made absolute only long enough to be
  // measured.
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    PictureItem& item = pictures[i];
    if (TiedToMissingObject(item.tie)) continue;
    PictureToAbsolute(item);
    const platform::Rect r = PixelRect(item);
    PictureToRelative(item);
    const platform::PointI offset{pixel.x - r.left, pixel.y - r.top};
    const platform::SizeI size{r.right - r.left, r.bottom - r.top};
    // Half-open bounds: with left 10 and right 30, pixel x 30 gives offset 20, equal to the width,
    // so it misses.
    if (offset.x >= 0 && offset.x < size.width && offset.y >= 0 && offset.y < size.height)
      return PictureHit{i, offset, size};
  }
  return std::nullopt;
}

void TQELWinm::PastePicture(int x, int y) {
  if (const std::optional<PictureHit> hit = HitPicture({x, y})) EditPicture(hit->index);
  else PasteNewPicture(x, y);
}

void TQELWinm::EditPicture(std::size_t index) {
  // The dialog edits world coordinates, so the rectangle is made absolute first. Every path below
  // either restores the relative form or erases the item.
  PictureToAbsolute(pictures[index]);
  PictureItem& item = pictures[index];
  PicturePlacement placement{item.x1, item.x2, item.y1, item.y2, item.transparent, item.tie};
  int action = 0;
  const int dpi = ScreenCaps().dpiX;
  TMetaDlg dialog(this, &placement, &action, dpi);
  const int ended = dialog.Execute();
  if (ended == platform::IDCANCEL || action == 0) {
    PictureToRelative(pictures[index]);
    return;
  }
  // Cut both copies and erases.
  if (action == kPictureActionCopy || action == kPictureActionCut) {
    if (item.metafile) platform::CopyMetafileToClipboard(item.metafile->bytes());
  }
  if (action == kPictureActionClear || action == kPictureActionCut) {
    pictures.erase(pictures.begin() + static_cast<std::ptrdiff_t>(index));
    PictureChanged();
    return;
  }
  if (action == kPictureActionOk) {
    item.x1 = placement.x1;
    item.x2 = placement.x2;
    item.y1 = placement.y1;
    item.y2 = placement.y2;
    item.transparent = placement.transparent;
    item.tie = placement.tie;
  }
  // Made relative to the tie the dialog chose, since item.tie was already replaced on OK. Copy
  // alone changes nothing and leaves the file unmodified.
  PictureToRelative(item);
  if (action == kPictureActionOk) PictureChanged();
}

void TQELWinm::PasteNewPicture(int x, int y) {
  std::optional<kernel::Bytes> bytes = platform::ClipboardMetafile();
  std::optional<PictureItem> item;
  // No clipboard metafile and a metafile MakePicture rejects give the same message.
  if (bytes) item = MakePicture(std::move(*bytes));
  if (!item) {
    Msg(shell::kNoGraphicsOnClipboard);
    return;
  }
  // The pixel size comes from the metafile's frame, the screen's resolution, the clicked point and
  // the view size.
  const platform::SizeI size = PastedPictureSize(item->metafile->header().frame, ScreenCaps(), {x, y},
                                                 {mapping.width, mapping.height});
  item->x1 = XToWorld(x);
  item->x2 = XToWorld(x + size.width);
  // The click becomes the upper left corner: y2 is the top, y1 is size.height pixels lower.
  item->y2 = YToWorld(y);
  item->y1 = YToWorld(y + size.height);
  item->transparent = 1;
  item->tie = kPictureUntied;
  item->id = NextPictureId(pictures);
  pictures.push_back(std::move(*item));
  PictureChanged();
}

bool TQELWinm::DragPicture(int x, int y) {
  const std::optional<PictureHit> hit = HitPicture({x, y});
  if (!hit) return false;
  platform::PointI corner{x, y};
  // A window closed during the drag has nothing left to move.
  if (!TrackDragFrame(corner, hit->offset, hit->size, 0)) return true;
  // The list may have shrunk during the modal tracking, so the index is checked again.
  if (hit->index >= pictures.size()) return true;
  PictureItem& item = pictures[hit->index];
  PictureToAbsolute(item);
  const kernel::Real width = item.x2 - item.x1;
  // The signed world extents are kept, so the picture moves without resizing: with y2 5, y1 2 and
  // a new y2 of 7, y1 becomes 4.
  const kernel::Real height = item.y1 - item.y2;
  item.x1 = XToWorld(corner.x);
  item.y2 = YToWorld(corner.y);
  item.x2 = item.x1 + width;
  item.y1 = item.y2 + height;
  PictureToRelative(item);
  PictureChanged();
  return true;
}

void TQELWinm::DeletePicture(std::int32_t id) {
  // Only the first picture with that id goes; an unknown id changes nothing.
  const auto it = std::find_if(pictures.begin(), pictures.end(), [id](const PictureItem& p) { return p.id == id; });
  if (it != pictures.end()) pictures.erase(it);
}

void TQELWinm::PictureChanged() {
  fileMsg.modified = 1;
  // The pictures lie under the figure, with the background.
  InvalidateBuffer(shell::kBackgroundBitmap);
  wing.pictureValid = 0;
  Invalidate(false);
}

void TQELWinm::DrawPictures(FigurePainter& painter) {
  // Painters without a device draw no pictures.
  if (platform::DC* dc = painter.Device()) DrawPictures(*dc);
}

void TQELWinm::DrawPictures(platform::DC& dc) {
  if (pictures.empty()) return;
  const platform::Color background = platform::Color::FromColorRef(Color(preWin.roles[0]));
  // Backgrounds are filled except in a metafile made without the background colour.
  const bool fill = !(device.metafileRunning && !device.withBackColor);
  for (PictureItem& item : pictures) {
    if (TiedToMissingObject(item.tie) || !PictureInPass(item)) continue;
    PictureToAbsolute(item);
    const platform::Rect rect = PixelRect(item);
    PictureToRelative(item);
    if (rect.IsEmpty()) continue;
    // Measured where it would go: the rectangle is all it covers.
    if (dc.DrawingHeld()) {
      dc.FillRect(rect, platform::Brush::Solid(background));
      continue;
    }
    const std::optional<platform::Color> under =
        !item.transparent && fill ? std::optional<platform::Color>(background) : std::nullopt;
    if (under) dc.FillRect(rect, platform::Brush::Solid(*under));
    DrawPicture(dc, item, rect, under);
  }
}

void TQELWinm::DrawPicture(platform::DC& dc, PictureItem& item, const platform::Rect& rect,
                           std::optional<platform::Color> background) {
  if (!item.metafile) return;
  // Non-raster targets, such as metafiles, get the picture's own records.
  if (!dc.IsRaster()) {
    item.metafile->Play(dc, rect);
    return;
  }
  const platform::SizeI size{rect.Width(), rect.Height()};
  // The cached bitmap is replayed only when missing or shown at another size.
  if (!item.played || item.played->pixels.width() != size.width || item.played->pixels.height() != size.height)
    item.played = std::make_shared<PlayedPicture>(PlayPicture(*item.metafile, size));
  PlayedPicture& played = *item.played;
  // When the played bitmap marks nothing as drawn, the records are played instead.
  if (played.drawn.empty()) {
    item.metafile->Play(dc, rect);
    return;
  }
  if (background) {
    // An opaque picture: its pixels on the background, made once for that colour.
    if (!played.onBackground || played.background != *background) {
      played.onBackground.emplace(size.width, size.height, *background);
      platform::OverlayPixels(*played.onBackground, played.pixels, played.drawn);
      played.background = *background;
    }
    dc.DrawBitmap(rect, *played.onBackground, {0, 0}, platform::RasterOp::Copy);
    return;
  }
  // A transparent one: what lies under it shows where the metafile drew nothing.
  platform::Bitmap composed(size.width, size.height);
  // If the target's pixels cannot be read, the records are played directly.
  if (!composed.CopyFrom(dc, rect)) {
    item.metafile->Play(dc, rect);
    return;
  }
  platform::OverlayPixels(composed, played.pixels, played.drawn);
  dc.DrawBitmap(rect, composed, {0, 0}, platform::RasterOp::Copy);
}

void TQELWinm::WritePictures(kernel::ByteWriter& out) const { view::WritePictures(out, pictures); }

bool TQELWinm::ReadPictures(kernel::ByteReader& in) { return view::ReadPictures(in, pictures); }

// --- Metafiles --------------------------------------------------------------------------------

std::optional<kernel::Bytes> TQELWinm::MakeMetafile() {
  StringOutput unused;
  // The painter takes the window, the current magnification and the application part of the
  // description.
  MetafilePainter painter(*this, unused, WindowMetafileSetup(*this, Magnification(), metafileApplication));
  bool drawn = false;
  {
    // The guard's scope ends before Finish, so the running kind is restored before the bytes are
    // completed.
    RunningMetafile running(exports);
    drawn = ExportPicture(painter, {ExportKind::Metafile, 0, 1});
  }
  // Finish runs even after a failed pass so the painter is closed; its bytes are then dropped.
  kernel::Bytes bytes = painter.Finish();
  if (!drawn) return std::nullopt;
  return bytes;
}

bool TQELWinm::CopyToClipboard() {
  const std::optional<kernel::Bytes> bytes = MakeMetafile();
  const bool copied = bytes && platform::CopyMetafileToClipboard(*bytes);
  // The picture is rebuilt and repainted whether or not the copy succeeded.
  wing.pictureValid = 0;
  Invalidate(false);
  if (!copied) Msg(shell::kCannotSaveFile);
  return copied;
}

void TQELWinm::ToggleHighResolution() {
  // Flips between 0 and 1, then refreshes the menu check without a redraw.
  highResolution = highResolution ? 0 : 1;
  SetupMenuChecks(false);
}

bool TQELWinm::ExportPicture(FigurePainter& painter, const ExportFrame& frame) {
  // Pictures are drawn before the figure when they lie under it, and after it otherwise.
  if (!PicturesOverFigure()) DrawPictures(painter);
  const bool drawn = TQELWint::ExportPicture(painter, frame);
  if (PicturesOverFigure()) DrawPictures(painter);
  return drawn;
}

void TQELWinm::SetupMenuChecks(bool redraw) {
  CheckMenu(kCmdHighResolution, highResolution != 0);
  TQELWint::SetupMenuChecks(redraw);
}

bool TQELWinm::OnCommand(int id) {
  switch (id) {
    case kCmdPictureTool: SetCurrentTool(kCmdPictureTool); return true;
    case kCmdCopyToClipboard: CopyToClipboard(); return true;
    case kCmdHighResolution: ToggleHighResolution(); return true;
    default: return TQELWint::OnCommand(id);
  }
}

void TQELWinm::EnableCommand(platform::CommandState& state) {
  switch (state.id) {
    case kCmdCopyToClipboard:
    // Copy, high resolution and metafile export are all enabled by the same flag.
    case kCmdHighResolution: state.enabled = metafileCommandsEnabled != 0; return;
    case kCmdExportMetafile: state.enabled = metafileCommandsEnabled != 0; return;
    case kCmdPictureTool: state.checked = qelWin.currentTool == kCmdPictureTool; return;
    default: TQELWint::EnableCommand(state);
  }
}

void TQELWinm::Paint(platform::DC& dc) {
  // The base paint comes first, so the pictures go over whatever it draws.
  TQELWint::Paint(dc);
  DrawPictures(dc);
}

void TQELWinm::OnMouseDown(const platform::MouseEvent& e) {
  if (qelWin.currentTool != kCmdPictureTool) {
    TQELWint::OnMouseDown(e);
    return;
  }
  // Buttons other than right and left do nothing with the picture tool.
  if (e.button == platform::MouseButton::Right) PastePicture(e.x, e.y);
  else if (e.button == platform::MouseButton::Left) DragPicture(e.x, e.y);
}

void TQELWinm::OnDestroy() {
  // The pictures are released before the base window's teardown.
  FreePictureList();
  TQELWint::OnDestroy();
}

platform::DeviceCaps TQELWinm::ScreenCaps() {
  std::unique_ptr<platform::DC> dc = GetDC();
  platform::DeviceCaps caps;
  if (dc) caps = dc->GetDeviceCaps();
  // Without a DC, or with any non-positive size, a 1920 by 1080 screen is assumed. Its millimetres
  // are derived from the dpi at 25.4 mm per inch in integer arithmetic: at 96 dpi the width is
  // 1920*254/960 = 508 mm.
  if (caps.widthPixels <= 0 || caps.widthMm <= 0 || caps.heightPixels <= 0 || caps.heightMm <= 0) {
    caps.widthPixels = 1920;
    caps.heightPixels = 1080;
    caps.widthMm = 1920 * 254 / (caps.dpiX * 10);
    caps.heightMm = 1080 * 254 / (caps.dpiY * 10);
  }
  return caps;
}

}  // namespace view
