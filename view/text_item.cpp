/*
 * Keeps the packed size word and angle of a text item, the operations on a window's text lists,
 * and the reading and writing of items in the figure files' fixed record. The size and the hide
 * flag share sizeWord, so each setter rebuilds the word from the other's getter. Reading fills
 * temporaries and replaces an item or a list only when all of it was read well, so a damaged piece
 * leaves the caller's data as it was.
 */
#include "view/text_item.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace view {

namespace {

// The record's next-item pointer, written as zeros and skipped when reading.
constexpr std::size_t kPointerBytes = 4;

bool Finite(kernel::Real v) {
  return std::isfinite(v);
}

}  // namespace

// E.g. a word of 112 is size 12 with the hide flag set.
int TextItemSize(const TextItem& item) {
  return item.sizeWord % kHideWithObjectFlag;
}

void TextItemSetSize(TextItem& item, int tenths) {
  // Example: 125 tenths give 12, -240 give 24, and 1050 give 105 mod 100 = 5.
  const int size = std::abs(tenths / 10) % kHideWithObjectFlag;
  item.sizeWord = static_cast<std::uint16_t>(size + (TextItemHideFlag(item) ? kHideWithObjectFlag : 0));
}

bool TextItemHideFlag(const TextItem& item) {
  return item.sizeWord >= kHideWithObjectFlag;
}

void TextItemSetHideFlag(TextItem& item, bool hide) {
  item.sizeWord = static_cast<std::uint16_t>(TextItemSize(item) + (hide ? kHideWithObjectFlag : 0));
}

std::int32_t TextAngleTenths(int degrees) {
  // The product is taken in 64 bits so large degrees cannot overflow, and % keeps the sign: 400
  // gives 400, -45 gives -450, 360 gives 0.
  return static_cast<std::int32_t>((std::int64_t{degrees} * 10) % 3600);
}

TextItem* TextListLastShown(TextList& list, bool anyItem) {
  if (list.empty()) return nullptr;
  if (anyItem) return &list.back();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->shown) return &*it;
  return nullptr;
}

void TextListRenumber(TextList& list, int start) {
  for (TextItem& item : list) item.number = static_cast<std::int16_t>(start++);
}

// Only the first item with that number goes, and the rest are then numbered from 0.
bool DeleteTextItem(TextList& list, int number) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->number != number) continue;
    list.erase(it);
    TextListRenumber(list, 0);
    return true;
  }
  return false;
}

void TextListClearEvalCodes(TextList& list) {
  for (TextItem& item : list) item.evalCode = kPlainTextCode;
}

void TextListToggleShown(TextList& list) {
  if (list.empty()) return;
  // The first item's flag decides for all, so a mixed list becomes uniform.
  const std::uint8_t shown = list.front().shown ? 0 : 1;
  for (TextItem& item : list) item.shown = shown;
}

void TextListRescaleFrameTexts(TextList& list, FrameTextScale& scale, kernel::Real newHalfWidth,
                               kernel::Real newHalfHeight, kernel::Real oldHalfWidth, kernel::Real oldHalfHeight) {
  // A zero old extent could become the base and divide below, so nothing changes, not even the
  // scale record.
  if (oldHalfWidth == 0 || oldHalfHeight == 0) return;
  const auto placeOf = [](const TextItem& item) { return FrameTextScale::Place{item.x, item.y, TiedToFrame(item)}; };
  bool asScaled = scale.scaled.size() == list.size() && scale.lastHalfWidth == oldHalfWidth &&
                  scale.lastHalfHeight == oldHalfHeight;
  // The list counts as the last rescale's result only while every item's place and tie equal what
  // was recorded.
  for (std::size_t i = 0; asScaled && i < list.size(); ++i) asScaled = placeOf(list[i]) == scale.scaled[i];
  if (!asScaled) {
    scale.base.clear();
    for (const TextItem& item : list) scale.base.push_back(placeOf(item));
    scale.baseHalfWidth = oldHalfWidth;
    scale.baseHalfHeight = oldHalfHeight;
  }
  // Example: base half width 10 and new 15 give fx 1.5, and x 4 becomes 6; going back to 10 finds
  // the list as scaled, keeps the base and gives exactly 4 again.
  const kernel::Real fx = newHalfWidth / scale.baseHalfWidth;
  const kernel::Real fy = newHalfHeight / scale.baseHalfHeight;
  scale.scaled.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    TextItem& item = list[i];
    if (TiedToFrame(item)) {
      item.x = scale.base[i].x * fx;
      item.y = scale.base[i].y * fy;
    }
    // Unframed items are recorded too, so a change to any item starts a new base next time.
    scale.scaled.push_back(placeOf(item));
  }
  scale.lastHalfWidth = newHalfWidth;
  scale.lastHalfHeight = newHalfHeight;
}

void WriteTextItem(kernel::ByteWriter& out, const TextItem& item) {
  out.I16(item.number);
  out.U8(item.transparent);
  out.FixedText(std::string_view(item.text).substr(0, kTextFieldBytes - 1), kTextFieldBytes);
  out.U32(item.color);
  // The order x, x2, y2, y is the record's, and ReadTextItem reads the same order.
  out.Real80(item.x);
  out.Real80(item.x2);
  out.Real80(item.y2);
  out.Real80(item.y);
  kernel::WriteFontRecord(out, item.font);
  out.U16(item.sizeWord);
  out.Zeros(kPointerBytes);
  out.I16(item.tie);
  out.U8(item.shown);
  out.U16(item.evalCode);
}

bool ReadTextItem(kernel::ByteReader& in, TextItem& item) {
  // A fresh item, so that item is replaced only when every field was read and all four edges are
  // finite.
  TextItem read;
  read.number = in.I16();
  read.transparent = in.U8();
  read.text = in.FixedText(kTextFieldBytes);
  read.text.resize(std::min(read.text.size(), kTextFieldBytes - 1));
  read.color = in.U32();
  read.x = in.Real80();
  read.x2 = in.Real80();
  read.y2 = in.Real80();
  read.y = in.Real80();
  read.font = kernel::ReadFontRecord(in);
  read.font.faceName.resize(std::min(read.font.faceName.size(), kernel::kFaceNameBytes - 1));
  read.sizeWord = in.U16();
  in.Skip(kPointerBytes);
  read.tie = in.I16();
  read.shown = in.U8();
  read.evalCode = in.U16();
  if (!in.ok() || !Finite(read.x) || !Finite(read.y) || !Finite(read.x2) || !Finite(read.y2)) return false;
  item = std::move(read);
  return true;
}

void WriteTextList(kernel::ByteWriter& out, const TextList& list) {
  out.U16(static_cast<std::uint16_t>(list.size()));
  for (const TextItem& item : list) WriteTextItem(out, item);
}

bool ReadTextList(kernel::ByteReader& in, bool keepShownFlags, TextList& list) {
  const std::size_t count = in.U16();
  // The count is checked against the bytes left before allocating, so a bad count cannot make a
  // huge list.
  if (!in.ok() || count * kTextItemBytes > in.remaining()) {
    in.Skip(in.remaining() + 1);  // leaves the reader failed
    return false;
  }
  TextList read(count);
  for (TextItem& item : read) {
    if (!ReadTextItem(in, item)) {
      in.Skip(in.remaining() + 1);
      return false;
    }
    if (!keepShownFlags) item.shown = 1;
  }
  // Stored numbers are ignored and items are numbered by their place.
  TextListRenumber(read, 0);
  list = std::move(read);
  return true;
}

void CopyEvalTextEntry(EvalTextEntry& to, const EvalTextEntry& from) {
  to.places = from.places;
  to.switches = from.switches;
  to.expressionCount = 0;
  for (int i = 0; i < kEvalExpressions; ++i)
    to.expressionCount += to.switches[static_cast<std::size_t>(i)] ? 1 : 0;
  to.hyphenChar = from.hyphenChar;
  to.values = from.values;
}

}  // namespace view
