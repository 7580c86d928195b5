/*
 * Converts between world coordinates and the pixels of a view. FitViewToClient sets the box or the
 * half extents from the client size and then calls UpdateScale, whose scales every conversion
 * uses, so it must run after any change of size or box. X pixels count right from box.xmin and y
 * pixels down from box.ymax, each shifted by the mapping's offset.
 */
#include "view/view_mapping.h"

#include <algorithm>

#include "kernel/number_text.h"
#include "kernel/segment_clip.h"
#include "kernel/vector3.h"
#include "view/view_extents.h"

namespace view {

void UpdateScale(ViewMapping& m) {
  // The width spans width - 1 steps: width 101 and half width 5 give 0.1 units per pixel, pixel 0
  // at xmin and 100 at xmax; max keeps a one-pixel client from dividing by zero.
  m.unitsPerPixelX = 2 * m.halfWidth / std::max(1, m.width - 1);
  m.unitsPerPixelY = 2 * m.halfHeight / std::max(1, m.height - 1);
  m.pixelsPerUnitX = 1 / m.unitsPerPixelX;
  m.pixelsPerUnitY = 1 / m.unitsPerPixelY;
}

kernel::Box2 BoxOfExtents(const kernel::Point2& centre, Real halfWidth, Real halfHeight) {
  return {centre.x - halfWidth, halfWidth + centre.x, centre.y - halfHeight, halfHeight + centre.y};
}

bool ExtentsGiveBox(const kernel::Point2& centre, Real halfWidth, Real halfHeight, const kernel::Box2& box) {
  const kernel::Box2 given = BoxOfExtents(centre, halfWidth, halfHeight);
  // Exact comparison, so a difference in the last bit counts as another box.
  return given.xmin == box.xmin && given.xmax == box.xmax && given.ymin == box.ymin && given.ymax == box.ymax;
}

void FitViewToClient(ViewMapping& m) {
  const int width = std::max(1, m.width);
  const int height = std::max(1, m.height);
  if (m.unequal) {
    const Real boxWidth = m.box.xmax - m.box.xmin;
    const Real boxHeight = m.box.ymax - m.box.ymin;
    // With unequal scales the box rules and the aspect follows it: a 200 by 100 client on a 20 by
    // 10 box gives aspect 1.
    if (boxWidth > 0) m.aspect = width * boxHeight / (boxWidth * height);
    // A centre and half extents that give this very box are kept: taken back from the box they
    // could differ in their last bits, and a view stored and read again would move.
    if (!ExtentsGiveBox(m.centre, m.halfWidth, m.halfHeight, m.box)) {
      m.centre = {(m.box.xmin + m.box.xmax) / 2, (m.box.ymin + m.box.ymax) / 2};
      m.halfWidth = boxWidth / 2;
      m.halfHeight = boxHeight / 2;
    }
  } else {
    // Otherwise the height follows the width: 200 by 100 pixels, half width 10 and aspect 1 give
    // half height 5.
    m.halfHeight = height * m.aspect * m.halfWidth / width;
    m.box = {m.centre.x - m.halfWidth, m.centre.x + m.halfWidth, m.centre.y - m.halfHeight,
             m.centre.y + m.halfHeight};
  }
  UpdateScale(m);
}

int XToScreen(const ViewMapping& m, Real x) {
  return ClampPixel((x - m.box.xmin) * m.pixelsPerUnitX, m.width) + m.offsetX;
}

int YToScreen(const ViewMapping& m, Real y) {
  return ClampPixel((m.box.ymax - y) * m.pixelsPerUnitY, m.height) + m.offsetY;
}

Real XToWorld(const ViewMapping& m, int px) {
  return static_cast<Real>(px - m.offsetX) * m.unitsPerPixelX + m.box.xmin;
}

Real YToWorld(const ViewMapping& m, int py) {
  return m.box.ymax - static_cast<Real>(py - m.offsetY) * m.unitsPerPixelY;
}

kernel::Point2 PixelToWorld(const ViewMapping& m, platform::PointI pixel) {
  return {XToWorld(m, pixel.x), YToWorld(m, pixel.y)};
}

bool PixelInClient(const ViewMapping& m, int px, int py) {
  // When printing, the offsets are taken off first; both ends are inclusive.
  if (m.printing) {
    px -= m.offsetX;
    py -= m.offsetY;
  }
  return px >= 0 && px <= m.width && py >= 0 && py <= m.height;
}

PixelBox BoxToPixelRect(const ViewMapping& m, const kernel::Box2& box) {
  // The top comes from ymax and the bottom from ymin, each clamped to the offset client rectangle.
  return {std::max(XToScreen(m, box.xmin), m.offsetX), std::max(YToScreen(m, box.ymax), m.offsetY),
          std::min(XToScreen(m, box.xmax), m.offsetX + m.width),
          std::min(YToScreen(m, box.ymin), m.offsetY + m.height)};
}

kernel::Box2 PixelRectToBox(const ViewMapping& m, const PixelBox& rect) {
  return {XToWorld(m, rect.left), XToWorld(m, rect.right), YToWorld(m, rect.bottom), YToWorld(m, rect.top)};
}

bool ClipToView(const ViewMapping& m, kernel::Point2& p, kernel::Point2& q) {
  // A segment whose ends both pass InView stays as it is; others are clipped to a box one pixel
  // inside the view's edges.
  if (InView(m, p) && InView(m, q)) return true;
  return kernel::ClipSegment(m.box.xmin + m.unitsPerPixelX, m.box.xmax - m.unitsPerPixelX,
                             m.box.ymin + m.unitsPerPixelY, m.box.ymax - m.unitsPerPixelY, p, q, false);
}

}  // namespace view
