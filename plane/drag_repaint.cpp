/*
 * Begin paints the still part into still_ once, marks which points move, measures the moving boxes
 * and composes the whole picture, then notes the marker boxes of the still points. Each Frame
 * measures again, unites the old and new boxes of objects and of texts, and composes only those.
 * Measure draws with drawing held, only to read the pixels covered. Compose copies still_ back
 * into the boxes and paints the rest over them, clipped, in whole-paint order. Frame relies on
 * still_, last_ and the label vectors that Begin fills, so Begin must run first.
 */
#include "plane/drag_repaint.h"

#include <array>
#include <memory>

#include "platform/region.h"

namespace plane {

namespace {

// Entries of movingLabels_ and drawnLabels_, one per point.
constexpr std::uint8_t kLeftOut = 0;
constexpr std::uint8_t kDrawn = 1;

// Holds what the frame computes for as long as it lives.
class FrameHold {
 public:
  // Holding in the constructor and releasing in the destructor keeps the pair balanced even when
  // painting throws.
  explicit FrameHold(DragLayers& layers) : layers_(layers) { layers_.HoldFrame(true); }
  ~FrameHold() { layers_.HoldFrame(false); }
  FrameHold(const FrameHold&) = delete;
  FrameHold& operator=(const FrameHold&) = delete;

 private:
  DragLayers& layers_;
};

// True as soon as box overlaps one of boxes. False for an empty list.
bool Meets(const platform::Rect& box, std::span<const platform::Rect> boxes) {
  for (const platform::Rect& b : boxes) {
    if (!platform::Intersect(box, b).IsEmpty()) return true;
  }
  return false;
}

}  // namespace

DragRepaint::DragRepaint(DragLayers& layers, int emphasised) : layers_(layers), emphasised_(emphasised) {}

DragRepaint::~DragRepaint() { layers_.HoldDrag(false); }

void DragRepaint::Begin(platform::DC& dc) {
  // Releasing before holding drops what an earlier Begin held, so the steps are found again from
  // the figure as it now stands.
  layers_.HoldDrag(false);
  layers_.HoldDrag(true);
  const int width = layers_.PictureWidth();
  const int height = layers_.PictureHeight();
  still_ = platform::Bitmap(width, height);
  picturesMove_ = layers_.PicturesMove();
  // When pictures move, still_ gets only the background: in each box the still objects must go
  // over the moving pictures.
  if (picturesMove_) {
    layers_.PaintStillBackground(*still_.CreateDC());
  } else {
    layers_.PaintStill(*still_.CreateDC());
  }
  // One entry for each point 0 to LastPoint. A LastPoint of -1 gives an empty vector, and then
  // Measure skips PaintMarkers.
  movingLabels_.assign(static_cast<std::size_t>(layers_.LastPoint() + 1), kLeftOut);
  for (std::size_t i = 0; i < movingLabels_.size(); ++i) {
    if (layers_.PointMoves(static_cast<int>(i))) movingLabels_[i] = kDrawn;
  }
  // One hold spans measuring and composing, so both draw the same traced paths.
  const FrameHold hold(layers_);
  last_ = Measure(dc);
  const platform::Rect whole[] = {{0, 0, width, height}};
  Compose(dc, whole, true);
  // The markers and labels of the still points stay where this paint put them.
  stillLabels_.clear();
  for (std::size_t i = 0; i < movingLabels_.size(); ++i) {
    if (movingLabels_[i] != kLeftOut) continue;
    // Points with an empty box are not kept: they could never reach into a repainted box.
    const platform::Rect box = layers_.MarkerBox(static_cast<int>(i));
    if (!box.IsEmpty()) stillLabels_.emplace_back(static_cast<int>(i), box);
  }
}

platform::Rect DragRepaint::Frame(platform::DC& dc) {
  const FrameHold hold(layers_);
  const MovingBoxes now = Measure(dc);
  // Objects and texts keep separate boxes, so a moving text far from the moving objects does not
  // stretch one box over both.
  const platform::Rect boxes[] = {platform::Unite(last_.objects, now.objects), platform::Unite(last_.texts, now.texts)};
  last_ = now;
  Compose(dc, boxes, false);
  return platform::Unite(boxes[0], boxes[1]);
}

DragRepaint::MovingBoxes DragRepaint::Measure(platform::DC& dc) {
  MovingBoxes boxes;
  // While drawing is held nothing reaches the screen; tracking only gathers the box of what would
  // be drawn.
  dc.HoldDrawing(true);
  dc.TrackDrawnBox(true);
  layers_.PaintMovingTexts(dc);
  boxes.texts = dc.DrawnBox();
  dc.TrackDrawnBox(false);

  dc.TrackDrawnBox(true);
  if (picturesMove_) layers_.PaintMovingPictures(dc);
  layers_.PaintMoving(dc);
  if (!movingLabels_.empty()) layers_.PaintMarkers(dc, movingLabels_);
  // The emphasised marker is measured too, so the boxes cover where it was and is.
  if (emphasised_ >= 0) layers_.PaintEmphasisedMarker(dc, emphasised_);
  boxes.objects = dc.DrawnBox();
  dc.TrackDrawnBox(false);
  dc.HoldDrawing(false);
  return boxes;
}

void DragRepaint::Compose(platform::DC& dc, std::span<const platform::Rect> boxes, bool everyLabel) {
  // At most two boxes are used: empty ones are skipped and any after the second are ignored.
  std::array<platform::Rect, 2> kept{};
  std::size_t count = 0;
  for (const platform::Rect& box : boxes) {
    if (box.IsEmpty() || count == kept.size()) continue;
    // The still picture goes back at the same coordinates, wiping what the moving objects left
    // there.
    dc.DrawBitmap(box, still_, {box.left, box.top}, platform::RasterOp::Copy);
    kept[count++] = box;
  }
  if (count == 0) return;
  const std::span<const platform::Rect> shown(kept.data(), count);
  // The labels drawn: every one, or those of the moving points and of the still points reaching
  // into the boxes.
  if (everyLabel) {
    drawnLabels_.assign(movingLabels_.size(), kDrawn);
  } else {
    drawnLabels_ = movingLabels_;
    for (const auto& [i, box] : stillLabels_) {
      if (Meets(box, shown)) drawnLabels_[static_cast<std::size_t>(i)] = kDrawn;
    }
  }
  // The emphasised label is drawn on its own, over everything.
  if (emphasised_ >= 0 && static_cast<std::size_t>(emphasised_) < drawnLabels_.size()) drawnLabels_[emphasised_] = kLeftOut;

  // The saved state puts the clip region back when Compose returns.
  const platform::DC::SavedState saved(dc);
  dc.SelectClipRegion(platform::Region::FromRects(shown));
  // still_ then holds only the background, so the moving pictures and the still objects are drawn
  // again here, in that order.
  if (picturesMove_) {
    layers_.PaintMovingPictures(dc);
    layers_.PaintStillObjects(dc);
  }
  layers_.PaintMoving(dc);
  // Over the figure as in a whole paint: the texts, the markers and labels, and what else lies on top.
  layers_.PaintOverObjects(dc, drawnLabels_);
  if (emphasised_ >= 0) layers_.PaintEmphasisedMarker(dc, emphasised_);
}

}  // namespace plane
