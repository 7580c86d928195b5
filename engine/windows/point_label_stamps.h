#pragma once
// What each point's label keeps between paints: the pictures of its letter and of its subscript
// (platform/text_stamp.h) and the measures its box is made of, so that a label drawn again in the
// same fonts is put down without its text being built, converted or looked up. A stamp serves the
// label it was made for, in the fonts, colour and measures of the labelling pass it was made in;
// a pass in other fonts or another colour, or a point carrying another label, makes it anew.

#include <cstdint>
#include <vector>

#include "platform/text_stamp.h"
#include "view/figure_painter.h"

namespace engine {

struct PointLabelStamp {
  std::uint16_t label = 0;  // the label it was made for
  std::uint32_t fonts = 0;  // the fonts' serial of the pass it was made in; 0: none
  int letterWidth = 0;      // the letter's (with its primes) width
  int width = 0;            // the letter's and the subscript's
  bool hasSubscript = false;
  platform::TextStamp letter;
  platform::TextStamp subscript;
};

// The fonts of a labelling pass: the label and subscript styles, their measures and the resolution
// of the target they measure on.
struct LabelPassFonts {
  view::TextStyle font;
  view::TextStyle subscript;
  int height = 0;
  int subscriptWidth = 0;
  int dpiX = 0;
  int dpiY = 0;
  friend bool operator==(const LabelPassFonts&, const LabelPassFonts&) = default;
};

class PointLabelStamps {
 public:
  // The serial of a pass's fonts: that of the last pass when its fonts are the same, else a new
  // one (the stamps made before stop serving).
  std::uint32_t SerialOfFonts(const LabelPassFonts& fonts);
  // The stamp of a point's label.
  PointLabelStamp& At(int point);

 private:
  LabelPassFonts fonts_;
  std::uint32_t serial_ = 0;
  std::vector<PointLabelStamp> stamps_;
};

}  // namespace engine
