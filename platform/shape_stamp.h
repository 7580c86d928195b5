#pragma once
// A small ellipse (a point's marker) kept as the pixels it was drawn with on a raster picture, so
// that the same ellipse is put down again elsewhere without its pen and brush being converted or
// its pixels looked up: what the markers of a labelling pass keep from one point to the next. A
// device context puts a stamp down only where it writes the pixels its own drawing of the ellipse
// would (DC::PutShapeStamp).

#include <memory>

#include "platform/drawing_types.h"

namespace platform {

struct ShapeSprite;

class ShapeStamp {
 public:
  bool Empty() const { return sprite_ == nullptr; }
  void Clear() { *this = ShapeStamp{}; }

 private:
  friend class DC;
  friend class PainterDC;
  std::shared_ptr<const ShapeSprite> sprite_;  // shared with the drawing layer's kept ellipses
  SizeI size_;  // of the ellipse's box
  int penWidth_ = 0;
  RasterOp op_ = RasterOp::Copy;
};

}  // namespace platform
