#pragma once
// A text kept as the glyph pictures it was drawn with on a raster picture, so that it can be put
// down again, anywhere, without its bytes being converted, looked up or laid out: what a text drawn
// at every repaint (a point's label) keeps between its drawings. The pictures are those of the
// font, colour and picture style the text was drawn in; a device context puts a stamp down only
// where they write the pixels its own drawing of the text would (DC::PutTextStamp).

#include <memory>

#include "platform/drawing_types.h"

namespace platform {

struct TextSprite;

class TextStamp {
 public:
  bool Empty() const { return sprite_ == nullptr; }
  void Clear() { *this = TextStamp{}; }

 private:
  friend class DC;
  friend class PainterDC;
  std::shared_ptr<TextSprite> sprite_;  // shared with the drawing layer's kept texts
  SizeI extent_;         // as GetTextExtent measured the text
  int bytes_ = 0;        // the length of the text
  int fontHeight_ = 0;   // of the font it was drawn in
};

}  // namespace platform
