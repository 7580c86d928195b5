/*
 * Base of drawing windows. preWin holds the colour table with its greys and fills, role colours,
 * client size and origin, a clip region, and level bitmaps with stale marks. ReadClientSize and
 * UpdateClientSize refresh the size and eighths and report a change. OnSize marks the current
 * level's buffer stale and repaints. RebuildBitmaps makes fresh bitmaps for each level up to the
 * one given, paints the background into the last and rebuilds the region. BlitBuffer copies one
 * level's bitmap to a DC.
 */
#include "shell/pre_win.h"

#include <algorithm>
#include <memory>

#include "platform/dc.h"
#include "platform/window_state.h"
#include "resources/resource_library.h"

namespace shell {

namespace {
constexpr int kUntitledString = 29;
}  // namespace

TPreWin::TPreWin(platform::FrameWindow* parent, std::string_view title) : TFontWin(parent, title) {
  ResetColors();
  // Every role starts light grey, and every role value starts at -1 except role 0's, which is 0.
  preWin.roles.fill(kLightGreyIndex);
  preWin.roleValues.fill(-1);
  preWin.roleValues[0] = 0;
  preWin.roleCommands.fill(0);
  preWin.backBitmapName = resources::LoadString(kUntitledString, 255);
}

void TPreWin::SetupWindow() {
  TFontWin::SetupWindow();
  // Role 0 gives the background colour, as in Paint.
  const platform::Color background = platform::Color::FromColorRef(Color(preWin.roles[0]));
  SetBackgroundColor(background.r, background.g, background.b);
  MakeClientRegion();
  // The window manager keeps a dragged edge from making the client area lower than this.
  platform::SetMinimumClientHeight(*this, kMinimumClientHeight);
}

kernel::ColorRef TPreWin::Color(int i) const { return kernel::ColourOfRole(preWin.colors, i); }

kernel::ColorRef TPreWin::GreyColor(int i) const {
  // Indices outside the colour table read entry 0, and only the low byte counts: an entry of 300
  // gives grey 44.
  const int index = i >= 0 && i < kernel::kColorCount ? i : 0;
  const int g = preWin.greys[index] & 0xFF;
  return kernel::Rgb(g, g, g);
}

void TPreWin::ResetColors() {
  preWin.colors = kernel::DefaultColorTable();
  ComputeGreys();
}

// Run after any change to colors so that greys and fills follow it.
void TPreWin::ComputeGreys() { kernel::ComputeGreys(preWin.colors, preWin.greys, preWin.fills); }

void TPreWin::MakeClientRegion() {
  const int x0 = preWin.originX;
  const int y0 = preWin.originY;
  // The corners are the first and last pixels of the client area: width 200 from origin 0 spans x
  // 0 to 199.
  const int x1 = x0 + preWin.width - 1;
  const int y1 = y0 + preWin.height - 1;
  const platform::PointI corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  preWin.clientRegion = platform::Region::FromPolygon(corners, platform::FillMode::Winding);
}

void TPreWin::RebuildBitmaps(int level) {
  int last = -1;
  // Levels 0 up to the given level, within kBitmapLevels, each get a new stale bitmap of the
  // client size; a negative level builds none and paints nothing.
  for (int i = 0; i < kBitmapLevels && i <= level; ++i) {
    preWin.buffers[i].emplace(preWin.width, preWin.height);
    preWin.bufferValid[i] = kLevelStale;
    last = i;
  }
  if (last >= 0) {
    // Only the highest rebuilt level gets the background, and TPreWin::Paint is called by name so
    // a derived Paint is not used.
    std::unique_ptr<platform::DC> memory = preWin.buffers[last]->CreateDC();
    TPreWin::Paint(*memory);
  }
  MakeClientRegion();
}

void TPreWin::BlitBuffer(int level, platform::DC& dc) const {
  // Levels below 1 use buffer 0 and levels above 1 use buffer 2; a buffer not yet built draws
  // nothing.
  const int index = level < 1 ? 0 : level == 1 ? 1 : 2;
  const std::optional<platform::Bitmap>& buffer = preWin.buffers[index];
  if (!buffer) return;
  const int x0 = preWin.originX;
  const int y0 = preWin.originY;
  dc.DrawBitmap({x0, y0, x0 + preWin.width, y0 + preWin.height}, *buffer, {0, 0}, platform::RasterOp::Copy);
}

void TPreWin::InvalidateBuffer(int level) {
  if (level < 0) return;
  // The same mapping as BlitBuffer, except that negative levels are ignored.
  preWin.bufferValid[level > 1 ? 2 : level] = kLevelStale;
}

void TPreWin::Paint(platform::DC& dc) {
  const kernel::ColorRef background = Color(preWin.roles[0]);
  dc.FillRect({0, 0, preWin.width, preWin.height}, platform::Brush::Solid(platform::Color::FromColorRef(background)));
  // The pixel at (5,5) is read back after the fill, since the device may show a colour other than
  // the one asked for; if it cannot be read, the requested colour is kept.
  preWin.actualBackground =
      dc.GetPixel({5, 5}).value_or(platform::Color::FromColorRef(background)).ToColorRef();
  if (preWin.backBitmap)
    dc.DrawBitmap({0, 0, preWin.width, preWin.height}, *preWin.backBitmap, {0, 0}, platform::RasterOp::Copy);
}

void TPreWin::FillRectangle(platform::DC& dc, int x1, int y1, int x2, int y2, int colorIndex, bool outlined) const {
  // Without an outline a null pen draws no border; the old pen and brush are put back afterwards.
  const platform::Pen pen =
      outlined ? platform::Pen{} : platform::Pen{platform::PenStyle::Null, 1, platform::kBlack};
  const platform::Pen oldPen = dc.SelectPen(pen);
  const platform::Brush oldBrush =
      dc.SelectBrush(platform::Brush::Solid(platform::Color::FromColorRef(Color(colorIndex))));
  dc.Rectangle({x1, y1, x2, y2});
  dc.SelectBrush(oldBrush);
  dc.SelectPen(oldPen);
}

void TPreWin::ReadClientSize() {
  preWin.width = ClientWidth();
  // The height never drops below 1.
  preWin.height = std::max(1, ClientHeight());
  preWin.originX = 0;
  preWin.originY = 0;
  preWin.eighthWidth = preWin.width / 8;
  preWin.eighthHeight = preWin.height / 8;
}

bool TPreWin::UpdateClientSize() {
  const int oldWidth = preWin.width;
  const int oldHeight = preWin.height;
  ReadClientSize();
  // forceResize reports a change even at the same size, and is cleared on every call.
  const bool changed = oldWidth != preWin.width || oldHeight != preWin.height || preWin.forceResize;
  preWin.forceResize = 0;
  // Only a tracked size of at least 101 by 101 marks the file modified.
  if (changed && preWin.trackSize && preWin.width >= 101 && preWin.height >= 101) fileMsg.modified = 1;
  return changed;
}

void TPreWin::OnSize(int width, int height) {
  TFontWin::OnSize(width, height);
  // A client lower than kMinimumClientHeight is set back to it.
  if (height < kMinimumClientHeight) SetClientSize(width, kMinimumClientHeight);
  InvalidateBuffer(preWin.bitmapLevel);
  Invalidate(false);
}

bool TPreWin::OnCommand(int id) {
  switch (id) {
    case kCmdOpenBackBitmap:
      OpenBackBitmap();
      return true;
    case kCmdPasteBackBitmap:
      PasteBackBitmap();
      return true;
    case kCmdRemoveBackBitmap:
      DeleteBackBitmap();
      // Removing the back bitmap leaves the current level's buffer stale, so the window repaints.
      InvalidateBuffer(preWin.bitmapLevel);
      Invalidate(false);
      return true;
    default:
      return TFontWin::OnCommand(id);
  }
}

}  // namespace shell
