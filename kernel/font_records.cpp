/*
 * Stores a font description in a fixed byte layout and builds the default font slots, whose
 * heights come from point sizes through a rounded multiply-divide. WriteFontRecord and
 * ReadFontRecord must keep one field order: five 32-bit integers, eight single bytes, then the
 * face name in a field of kFaceNameBytes.
 */
#include "kernel/font_records.h"

#include <cstdlib>
#include <limits>

namespace kernel {

void WriteFontRecord(ByteWriter& out, const FontRecord& font) {
  out.I32(font.height);
  out.I32(font.width);
  out.I32(font.escapement);
  out.I32(font.orientation);
  out.I32(font.weight);
  out.U8(font.italic);
  out.U8(font.underline);
  out.U8(font.strikeOut);
  out.U8(font.charset);
  out.U8(font.outPrecision);
  out.U8(font.clipPrecision);
  out.U8(font.quality);
  out.U8(font.pitchAndFamily);
  // The face name is cut to kFaceNameBytes - 1 bytes, so at least one byte of the fixed field is
  // left after the text; a longer name loses its tail when stored.
  out.FixedText(std::string_view(font.faceName).substr(0, kFaceNameBytes - 1), kFaceNameBytes);
}

FontRecord ReadFontRecord(ByteReader& in) {
  FontRecord font;
  font.height = in.I32();
  font.width = in.I32();
  font.escapement = in.I32();
  font.orientation = in.I32();
  font.weight = in.I32();
  font.italic = in.U8();
  font.underline = in.U8();
  font.strikeOut = in.U8();
  font.charset = in.U8();
  font.outPrecision = in.U8();
  font.clipPrecision = in.U8();
  font.quality = in.U8();
  font.pitchAndFamily = in.U8();
  font.faceName = in.FixedText(kFaceNameBytes);
  return font;
}

// The product is taken in 64 bits, so it cannot overflow; adding half of |c| before dividing
// rounds to nearest with halves away from zero, and the sign is then restored. A zero divisor or a
// result outside the 32-bit range gives -1.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const long long magnitude = (std::llabs(product) + std::llabs(static_cast<long long>(c)) / 2) /
                              std::llabs(static_cast<long long>(c));
  const long long result = (product < 0) != (c < 0) ? -magnitude : magnitude;
  if (result > std::numeric_limits<std::int32_t>::max() || result < std::numeric_limits<std::int32_t>::min())
    return -1;
  return static_cast<std::int32_t>(result);
}

// A negative height in pixels at the given dots per inch: 12 points at 96 dpi gives (1152 + 36) /
// 72 = 16, so -16; 10 points gives (960 + 36) / 72 = 13, so -13.
std::int32_t PointsToFontHeight(std::int32_t points, std::int32_t dpi) { return -MulDiv(points, dpi, 72); }

std::array<FontSlot, kFontSlotCount> DefaultFontSlots(std::int32_t dpi) {
  struct Default {
    const char* face;
    std::int32_t points;
    std::uint8_t charset;
    std::uint8_t pitch;
  };
  constexpr Default kFontDefaults[kFontSlotCount] = {
      {"Courier New", 12, kAnsiCharset, kFixedModernPitch}, {"Symbol", 10, kSymbolCharset, kFixedModernPitch},
      {"Courier New", 10, kAnsiCharset, kFixedModernPitch}, {"Courier New", 8, kAnsiCharset, kFixedModernPitch},
      {"Times", 12, kAnsiCharset, kVariablePitch},          {"Times", 10, kAnsiCharset, kVariablePitch},
      {"Courier New", 10, kAnsiCharset, kFixedModernPitch}, {"Courier New", 10, kAnsiCharset, kFixedModernPitch},
      {"Courier New", 10, kAnsiCharset, kFixedModernPitch}, {"Courier New", 10, kAnsiCharset, kFixedModernPitch},
  };
  std::array<FontSlot, kFontSlotCount> slots;
  // Only the height, charset, pitch and family, and face name are set; every other font field
  // keeps its FontSlot default.
  for (int k = 0; k < kFontSlotCount; ++k) {
    FontSlot& slot = slots[k];
    slot.points = kFontDefaults[k].points;
    slot.font.height = PointsToFontHeight(kFontDefaults[k].points, dpi);
    slot.font.charset = kFontDefaults[k].charset;
    slot.font.pitchAndFamily = kFontDefaults[k].pitch;
    slot.font.faceName = kFontDefaults[k].face;
  }
  return slots;
}

}  // namespace kernel
