// The mouse buttons of the 3-D window by toolbar mode. Construction in space goes through the
// menus and dialogs, so the mouse only edits: it moves points by their coordinates, drags texts
// and pictures, relabels points, places texts and pictures, shows a point's coordinates and
// centres the view. Nothing happens while a dialog's mouse picker waits for a point.
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kModeEditCoordinates = 122;
constexpr int kModeText = 123;
constexpr int kModePaste = 124;
constexpr int kModeCoordinates = 125;
constexpr int kModeEvaluatedText = 129;
// A click picks the point within five pixels.
constexpr int kPickPixels = 5;
constexpr int kMsgCannotMovePoint = 104;

}  // namespace

void TGeomRWin::OnMouseDown(const platform::MouseEvent& e) {
  if (pickerActive) return;
  const bool left = e.button == platform::MouseButton::Left;
  if (!left && e.button != platform::MouseButton::Right) return;
  const platform::PointI pixel{e.x, e.y};
  switch (qelWin.currentTool) {
    case kModeEditCoordinates: {
      const int i = PointAtMouse(pixel, kPickPixels * mapping.unitsPerPixelX);
      if (i < 0) return;
      if (!left) {
        if (const int code = EditCoordinates(i); code > 0) Msg(code);
      } else if (tables().attrs[static_cast<std::size_t>(i)].tag < 0) {
        Msg(kMsgCannotMovePoint);
      } else {
        OpenCoordinateSliders(i);
      }
      return;
    }
    case kModeText:
      if (!left) {
        if (RelabelPoint(pixel) == -1) EditText(pixel);
        return;
      }
      // A label under the mouse goes before the texts beneath it, as in the plane.
      if (!DragLabel(pixel)) DragTextOrPicture(pixel);
      return;
    case kModePaste:
      if (left)
        DragTextOrPicture(pixel);
      else
        PastePicture(pixel.x, pixel.y);
      return;
    case kModeCoordinates:
      if (left)
        TrackPointCoordinates(pixel);
      else
        RecenterAtPoint(pixel);
      return;
    case kModeEvaluatedText:
      if (left)
        DragTextOrPicture(pixel);
      else
        EditText(pixel);
      return;
    default:
      return;
  }
}

bool TGeomRWin::DragTextOrPicture(platform::PointI pixel) {
  const bool dragged = DragText(pixel, textItems.plain) || DragText(pixel, textItems.evaluated) ||
                       DragText(pixel, textItems.measurements) || DragPicture(pixel.x, pixel.y);
  if (dragged && !IsDestroyed()) {
    TextPictureChanged();
    Invalidate(false);
  }
  return dragged;
}

void TGeomRWin::RecenterAtPoint(platform::PointI pixel) {
  kernel::Point2 p;
  PixelToWorld(pixel, p);
  ViewStack(1);
  SetView(p.x, p.y, mapping.halfWidth, mapping.halfHeight, mapping.unequal != 0);
  UpdateView();
  UpdateProjection(-1);
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
}

}  // namespace solidview
