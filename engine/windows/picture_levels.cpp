// The window's picture in three cached levels: the background, the figure over it and the whole
// picture with the texts and labels. A picture that changed is painted once, straight onto the
// target; a level is drawn and kept only when something asks for it again: the same picture
// painted once more, new texts over the same figure, a new figure (an animation's next frame) over
// the same background, or a drag, which paints over the background level.
#include <memory>

#include "engine/windows/geom10_win.h"
#include "view/dc_figure_painter.h"

namespace engine {

namespace {

// Copies a level onto a target: the bitmap of the level above, before that level's own drawing
// goes over it, or the window's target.
void CopyLevel(const platform::Bitmap& from, platform::DC& to) {
  to.DrawBitmap({0, 0, from.width(), from.height()}, from, {0, 0}, platform::RasterOp::Copy);
}

// Whether a paint straight onto dc shows pixel for pixel what the kept levels would: a raster
// target of the picture's size, not clipped, in the state a new device context starts in.
bool TakesStraightPaint(const platform::DC& dc, int width, int height) {
  return dc.IsRaster() && !dc.clipRegion() && dc.state() == platform::GraphicsState{} &&
         dc.VisibleBounds() == platform::Rect{0, 0, width, height};
}

}  // namespace

void TGeom10Win::TextPictureChanged() { InvalidateBuffer(shell::kWholeBitmap); }

TGeom10Win::BackgroundKey TGeom10Win::CurrentBackgroundKey() const {
  const kernel::Box2& b = mapping.box;
  BackgroundKey key{{b.xmin, b.xmax, b.ymin, b.ymax}, preWin.width, preWin.height, preWin.roles, preWin.colors, BackgroundScene()};
  // The pictures tied to points stand where the points stand now, or nowhere.
  for (const view::PictureItem& item : pictures) {
    if (item.tie < 0) continue;
    const bool exists = ObjectExists(item.tie);
    const kernel::Point2 at = exists ? tables().xy[static_cast<std::size_t>(item.tie)] : kernel::Point2{};
    key.tiedPictures.push_back({exists ? kernel::Real{1} : kernel::Real{0}, at.x, at.y});
  }
  return key;
}

void TGeom10Win::EnsurePictureLevels() {
  for (const std::optional<platform::Bitmap>& level : preWin.buffers) {
    if (!level || level->width() != preWin.width || level->height() != preWin.height) {
      RebuildBitmaps(shell::kWholeBitmap);
      return;
    }
  }
}

void TGeom10Win::RefreshView() {
  if (UpdateClientSize()) {
    const Real oldHalfWidth = mapping.halfWidth;
    const Real oldHalfHeight = mapping.halfHeight;
    UpdateView();
    wing.viewStack.clear();
    if (!holdTextScale) RescaleTexts(mapping.halfWidth, mapping.halfHeight, oldHalfWidth, oldHalfHeight);
    holdTextScale = 0;
    RebuildBitmaps(shell::kWholeBitmap);
    wing.pictureValid = 0;
    SetupMenuChecks(false);
  }
}

bool TGeom10Win::BackgroundChanged() const {
  return model().Hyperbolic || !(CurrentBackgroundKey() == backgroundKey_);
}

void TGeom10Win::NoteStaleLevels() {
  std::array<shell::LevelState, shell::kBitmapLevels>& state = preWin.bufferValid;
  for (int i = 0; i < shell::kBitmapLevels; ++i) {
    const std::optional<platform::Bitmap>& level = preWin.buffers[i];
    const bool fits = level && level->width() == preWin.width && level->height() == preWin.height;
    if (state[i] == shell::kLevelKept && !fits) state[i] = shell::kLevelStale;
  }
  if (!wing.pictureValid) state[shell::kFigureBitmap] = shell::kLevelStale;
  if (BackgroundChanged()) state[shell::kBackgroundBitmap] = shell::kLevelStale;
  // What lies over a stale level is stale too.
  if (state[shell::kBackgroundBitmap] == shell::kLevelStale) state[shell::kFigureBitmap] = shell::kLevelStale;
  if (state[shell::kFigureBitmap] == shell::kLevelStale) state[shell::kWholeBitmap] = shell::kLevelStale;
}

const platform::Bitmap& TGeom10Win::BackgroundPicture() {
  EnsurePictureLevels();
  std::array<shell::LevelState, shell::kBitmapLevels>& state = preWin.bufferValid;
  if (BackgroundChanged()) state[shell::kBackgroundBitmap] = shell::kLevelStale;
  if (state[shell::kBackgroundBitmap] != shell::kLevelKept) {
    {
      const std::unique_ptr<platform::DC> dc = preWin.buffers[shell::kBackgroundBitmap]->CreateDC();
      PaintBackgroundPicture(*dc);
    }
    // What lies over a changed background is drawn again on the new one.
    if (state[shell::kBackgroundBitmap] == shell::kLevelStale) {
      state[shell::kFigureBitmap] = shell::kLevelStale;
      state[shell::kWholeBitmap] = shell::kLevelStale;
    }
    backgroundKey_ = CurrentBackgroundKey();
    state[shell::kBackgroundBitmap] = shell::kLevelKept;
  }
  return *preWin.buffers[shell::kBackgroundBitmap];
}

void TGeom10Win::DrawFigure(platform::DC& dc) {
  RefreshView();
  NoteStaleLevels();
  const shell::LevelState whole = preWin.bufferValid[shell::kWholeBitmap];
  // A figure shown before under texts that changed is asked for again: it is kept.
  const bool changed =
      whole == shell::kLevelStale && preWin.bufferValid[shell::kFigureBitmap] != shell::kLevelShown;
  if (changed && TakesStraightPaint(dc, preWin.width, preWin.height)) {
    PaintStraight(dc);
    return;
  }
  // The same picture once more, or a target a straight paint would not match: kept and copied.
  if (whole != shell::kLevelKept) KeepLevels();
  BlitBuffer(shell::kWholeBitmap, dc);
}

void TGeom10Win::PaintStraight(platform::DC& dc) {
  std::array<shell::LevelState, shell::kBitmapLevels>& state = preWin.bufferValid;
  if (state[shell::kFigureBitmap] == shell::kLevelKept) {
    CopyLevel(*preWin.buffers[shell::kFigureBitmap], dc);
  } else {
    // A background shown before is asked for again (an animation's next frame, say): it is kept.
    if (state[shell::kBackgroundBitmap] == shell::kLevelShown) BackgroundPicture();
    if (state[shell::kBackgroundBitmap] == shell::kLevelKept) {
      CopyLevel(*preWin.buffers[shell::kBackgroundBitmap], dc);
    } else {
      PaintBackgroundPicture(dc);
      backgroundKey_ = CurrentBackgroundKey();
      state[shell::kBackgroundBitmap] = shell::kLevelShown;
    }
    view::DcFigurePainter painter(dc, mapping, DcRules());
    PaintFigure(painter);
    state[shell::kFigureBitmap] = shell::kLevelShown;
  }
  wing.pictureValid = 1;
  view::DcFigurePainter painter(dc, mapping, DcRules());
  PaintAll(painter);
  state[shell::kWholeBitmap] = shell::kLevelShown;
}

void TGeom10Win::KeepLevels() {
  std::array<shell::LevelState, shell::kBitmapLevels>& state = preWin.bufferValid;
  const platform::Bitmap& background = BackgroundPicture();
  if (state[shell::kFigureBitmap] != shell::kLevelKept) {
    const std::unique_ptr<platform::DC> level = preWin.buffers[shell::kFigureBitmap]->CreateDC();
    CopyLevel(background, *level);
    view::DcFigurePainter painter(*level, mapping, DcRules());
    PaintFigure(painter);
    state[shell::kFigureBitmap] = shell::kLevelKept;
    state[shell::kWholeBitmap] = shell::kLevelStale;
  }
  wing.pictureValid = 1;
  if (state[shell::kWholeBitmap] != shell::kLevelKept) {
    const std::unique_ptr<platform::DC> level = preWin.buffers[shell::kWholeBitmap]->CreateDC();
    CopyLevel(*preWin.buffers[shell::kFigureBitmap], *level);
    view::DcFigurePainter painter(*level, mapping, DcRules());
    PaintAll(painter);
    state[shell::kWholeBitmap] = shell::kLevelKept;
  }
}

bool TGeom10Win::PaintToBitmap(platform::DC& dc) {
  DrawFigure(dc);
  return true;
}

void TGeom10Win::PaintBackgroundPicture(platform::DC& dc) {
  // The colour, the background bitmap, the axes and grid, and the pasted pictures under the figure
  // (unless the window lays them over it).
  view::TGridWin::Paint(dc);
  if (!PicturesOverFigure()) DrawPictures(dc);
}

void TGeom10Win::PaintAll(view::FigurePainter& painter) { DrawTexts(painter); }

}  // namespace engine
