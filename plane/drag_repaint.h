#pragma once
// The picture of a drag. The still part of the figure (everything the drag does not move, over
// the background, axes and pictures) is painted once into an off-screen picture. At every mouse
// move only the box the moving objects cover, where they were and where they are now, is painted
// again: put back from the still picture, the moving objects drawn over it, then every text,
// marker and label reaching into the box, clipped to it, so the box shows what a whole repaint
// shows there (the markers and labels of still points stay on top of the lines that move).
//
// Pasted pictures lie under the figure. When some move with the drag (tied to a moving point), the
// off-screen picture holds only the background without them, and each box is painted again from
// it up: the moving pictures, the still objects, then the rest as above.
//
// The picture asks the window for its figure through DragLayers, so the plane and the ball paint
// their drags with the same code.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/drawing_types.h"

namespace plane {

// What the picture of a drag needs of a window: its figure split into what the drag moves and
// what stays, each part painted as a whole paint paints it.
class DragLayers {
 public:
  // The size of the window's picture in pixels.
  virtual int PictureWidth() const = 0;
  virtual int PictureHeight() const = 0;
  // The background and every object the drag does not move.
  virtual void PaintStill(platform::DC& dc) = 0;
  // Whether pasted pictures move with the drag; the background without them, the objects the drag
  // does not move alone, and the pictures that move.
  virtual bool PicturesMove() const = 0;
  virtual void PaintStillBackground(platform::DC& dc) = 0;
  virtual void PaintStillObjects(platform::DC& dc) = 0;
  virtual void PaintMovingPictures(platform::DC& dc) = 0;
  // The objects the drag moves, as a whole paint draws them under the texts and labels.
  virtual void PaintMoving(platform::DC& dc) = 0;
  // The texts that move with them.
  virtual void PaintMovingTexts(platform::DC& dc) = 0;
  // What a whole paint draws over the objects (texts, markers, labels), with the markers and
  // labels of only the points whose entry of `drawn` is not 0 (one entry for every point).
  virtual void PaintOverObjects(platform::DC& dc, std::span<const std::uint8_t> drawn) = 0;
  // The markers and labels of the points whose entry of `drawn` is not 0.
  virtual void PaintMarkers(platform::DC& dc, std::span<const std::uint8_t> drawn) = 0;
  // The marker and label of `point` alone (the dragged point's, drawn over everything, its label
  // in the move colour).
  virtual void PaintEmphasisedMarker(platform::DC& dc, int point) = 0;
  // The points: the last index, whether point i moves, and the pixels its marker and label cover
  // on the screen (empty when neither is drawn).
  virtual int LastPoint() const = 0;
  virtual bool PointMoves(int i) const = 0;
  virtual platform::Rect MarkerBox(int i) const = 0;
  // While held, what the moving objects compute to be drawn (the paths of tracings) is computed
  // once and drawn again from the copy: the figure does not change while one frame is measured and
  // drawn.
  virtual void HoldFrame(bool hold) = 0;
  // While held, what the moving objects need that a drag does not change (the steps a tracing runs
  // again) is found once: from the press, or from when the figure last changed its shape, to the
  // release.
  virtual void HoldDrag(bool hold) = 0;

 protected:
  ~DragLayers() = default;
};

class DragRepaint {
 public:
  // emphasised: the point whose marker and label are drawn on their own, over everything (-1: none).
  DragRepaint(DragLayers& layers, int emphasised);
  // The drag is over: what it held is dropped.
  ~DragRepaint();
  DragRepaint(const DragRepaint&) = delete;
  DragRepaint& operator=(const DragRepaint&) = delete;

  // Paints the still part into the off-screen picture and shows the whole picture on dc. What the
  // drag held is found again: the figure may have changed its shape since the last Begin.
  void Begin(platform::DC& dc);
  // After the moving objects were computed again: the box they covered and the box they cover
  // now are painted again. The box repainted.
  platform::Rect Frame(platform::DC& dc);

 private:
  // Where the moving objects with their markers and labels, and apart from them the moving texts,
  // are now: measured on dc without drawing.
  struct MovingBoxes {
    platform::Rect objects;
    platform::Rect texts;
  };
  MovingBoxes Measure(platform::DC& dc);
  // Paints the boxes (at most two) of dc again from the still picture up, in the order of a whole
  // paint; the markers and labels of every point, or only of those that move or reach into the
  // boxes.
  void Compose(platform::DC& dc, std::span<const platform::Rect> boxes, bool everyLabel);

  DragLayers& layers_;
  int emphasised_;
  // Pictures move: still_ holds the background only.
  bool picturesMove_ = false;
  platform::Bitmap still_;
  MovingBoxes last_;
  // The still points whose marker or label shows, with the box they cover.
  std::vector<std::pair<int, platform::Rect>> stillLabels_;
  // Per point: whether it moves; and, while the boxes are composed, whether its marker and label
  // are drawn.
  std::vector<std::uint8_t> movingLabels_;
  std::vector<std::uint8_t> drawnLabels_;
};

}  // namespace plane
