/*
 * Converts conic definitions between fixed-layout byte records and field structs, builds
 * five-point and equation records, and counts the window's four conic lists. A definition holds
 * three 16-bit point words, a colour word and a code word, low byte first, then a text from byte
 * 10 that ends at a zero byte or at byte 51, and a real value from byte 51. ReadDefinition and
 * MakeDefinition use the same offsets, so fields written by one are read by the other. The lists
 * are addressed by one flat index over two-foci, three-point, five-point and equation records, in
 * that order.
 */
#include "plane/conic_inventories.h"

#include <algorithm>

#include "kernel/byte_io.h"

namespace plane {

namespace {

constexpr std::size_t kPointOffset = 0;
constexpr std::size_t kColourOffset = 6;
constexpr std::size_t kCodeOffset = 8;
constexpr std::size_t kTextOffset = 10;
constexpr std::size_t kValueOffset = 51;

std::uint16_t WordAt(const ConicDefinition& r, std::size_t at) {
  // Low byte first: the bytes 0x34 and 0x12 give 0x1234.
  return static_cast<std::uint16_t>(r[at] | (r[at + 1] << 8));
}
void PutWord(ConicDefinition& r, std::size_t at, std::uint16_t w) {
  r[at] = static_cast<std::uint8_t>(w & 0xFF);
  r[at + 1] = static_cast<std::uint8_t>(w >> 8);
}

}  // namespace

ConicDefinitionFields ReadDefinition(const ConicDefinition& record) {
  ConicDefinitionFields f;
  // Points are written as unsigned words and read back as signed, so 0xFFFF reads as -1.
  for (std::size_t i = 0; i < 3; ++i) f.points[i] = static_cast<std::int16_t>(WordAt(record, kPointOffset + 2 * i));
  f.colour = WordAt(record, kColourOffset);
  f.code = WordAt(record, kCodeOffset);
  const auto* text = record.data() + kTextOffset;
  // The text ends at the first zero byte, or at the value's offset if none comes first;
  // MakeDefinition zero-fills its record, so a shorter text is followed by a zero.
  const auto* end = std::find(text, record.data() + kValueOffset, std::uint8_t{0});
  f.text.assign(text, end);
  f.value = kernel::RealFromBytes(record.data() + kValueOffset);
  return f;
}

std::string StepEquationText(const kernel::EquationRecord& record) {
  kernel::CoefficientTexts texts = record.coefficient_texts;
  for (std::string& text : texts) {
    // Empty coefficients become "0.0", so every slot of the joined text holds a number.
    if (text.empty()) text = "0.0";
  }
  std::string joined;
  kernel::JoinSixStrings(joined, texts);
  return joined;
}

ConicDefinition MakeDefinition(const ConicDefinitionFields& fields) {
  ConicDefinition r{};
  for (std::size_t i = 0; i < 3; ++i) PutWord(r, kPointOffset + 2 * i, static_cast<std::uint16_t>(fields.points[i]));
  PutWord(r, kColourOffset, fields.colour);
  PutWord(r, kCodeOffset, fields.code);
  // The text is cut to kDefinitionTextChars; the bytes after it stay zero from the
  // value-initialised record.
  const std::size_t n = std::min(fields.text.size(), kDefinitionTextChars);
  std::copy_n(fields.text.begin(), n, r.begin() + kTextOffset);
  SetDefinitionValue(r, fields.value);
  return r;
}

void SetDefinitionValue(ConicDefinition& record, kernel::Real value) {
  kernel::RealToBytes(value, record.data() + kValueOffset);
}

void ConicInventories::Clear() {
  twoFoci.clear();
  threePoint.clear();
  fivePoint.clear();
  equations.clear();
}

int ConicInventories::Count() const {
  return static_cast<int>(twoFoci.size() + threePoint.size() + fivePoint.size() + equations.size());
}

std::array<int, 4> ConicInventories::Counts() const {
  return {static_cast<int>(twoFoci.size()), static_cast<int>(threePoint.size()), static_cast<int>(fivePoint.size()),
          static_cast<int>(equations.size())};
}

CurveListPlace ConicInventories::Locate(int index) const { return engine::LocateCurveEntry(Counts(), index); }

// Only the member for the located list is filled; the other members keep their default values.
ConicInventories::Entry ConicInventories::EntryAt(int index) const {
  Entry entry;
  entry.place = Locate(index);
  const int n = entry.place.position;
  switch (entry.place.list) {
    case kCurveListTwoFoci: entry.definition = NthCurveA(n); break;
    case kCurveListThreePoint: entry.definition = NthCurveB(n); break;
    case kCurveListFivePoint: entry.conic = NthConic(n); break;
    case kCurveListEquation: entry.equation = NthCurveD(n); break;
    default: break;
  }
  return entry;
}

kernel::ConicRecord MakeFivePointRecord(const std::array<int, 5>& points, std::uint16_t colour) {
  kernel::ConicRecord record{};
  // The record is initialised first, and the points and colour are then written over it.
  kernel::InitConicRecord(record);
  for (std::size_t i = 0; i < 5; ++i) record.point_slots[i] = static_cast<std::uint16_t>(points[i]);
  record.drawing_word = colour;
  return record;
}

kernel::EquationRecord MakeEquationRecord(const kernel::CoefficientTexts& texts, std::uint16_t colour) {
  kernel::EquationRecord record{};
  kernel::AllocCoefTexts(record);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Each text is cut to kCoefficientTextChars.
    record.coefficient_texts[i] = texts[i].substr(0, kernel::kCoefficientTextChars);
  }
  record.word = colour;
  return record;
}

}  // namespace plane
