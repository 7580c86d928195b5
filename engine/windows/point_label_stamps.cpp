/*
 * Numbers each change of labelling fonts with a new nonzero serial and keeps one stamp per point
 * index.
 */
#include "engine/windows/point_label_stamps.h"

#include <cstddef>

namespace engine {

std::uint32_t PointLabelStamps::SerialOfFonts(const LabelPassFonts& fonts) {
  // The first call always yields serial 1.
  if (serial_ == 0 || !(fonts == fonts_)) {
    fonts_ = fonts;
    ++serial_;
    if (serial_ == 0) ++serial_;  // 0 stays the serial of no pass
  }
  return serial_;
}

PointLabelStamp& PointLabelStamps::At(int point) {
  const auto i = static_cast<std::size_t>(point);
  if (i >= stamps_.size()) stamps_.resize(i + 1);
  return stamps_[i];
}

}  // namespace engine
