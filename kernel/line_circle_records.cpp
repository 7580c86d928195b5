/*
 * Edits the point lists of line and circle records, sets up the smaller records and writes and
 * reads their byte images. Every read of a count goes through Listed, so a negative or oversized
 * count is taken as 0 or as full and no loop runs past the array. Line positions are 0-based and
 * circle positions 1-based. The two remove functions share the codes 0 (not listed), 1 (too few
 * points to remove one) and -1 (removed). Each Write emits the fields in declaration order, and
 * its Read must take them in that same order.
 */
#include "kernel/line_circle_records.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// The count of a list, held to the list's room so a damaged count never reaches past it.
int Listed(std::int16_t count, int capacity) { return std::clamp<int>(count, 0, capacity); }

// The order is colour, width, style. ReadPen reads in this order, and both record images end with
// these three words.
void WritePen(ByteWriter& writer, const LinePen& pen) {
  writer.U16(pen.colour);
  writer.U16(pen.width);
  writer.U16(pen.style);
}

LinePen ReadPen(ByteReader& reader) {
  LinePen pen;
  pen.colour = reader.U16();
  pen.width = reader.U16();
  pen.style = reader.U16();
  return pen;
}

}  // namespace

void InitSegmentRecord(SegmentRecord& record, std::uint16_t a, std::uint16_t b, std::uint16_t colour,
                       std::uint16_t width, std::uint16_t style) {
  // Entries 2..50 keep whatever they held before; the list functions here read only the first
  // count entries.
  record.points.count = 2;
  record.points.entries[0] = a;
  record.points.entries[1] = b;
  record.extends_first = 0;
  record.extends_second = 0;
  record.exists = 1;
  record.pen = {colour, width, style};
}

int IndexListFind(const IndexList& list, std::uint16_t value) {
  const int n = Listed(list.count, kLinePointCapacity);
  for (int i = 0; i < n; ++i) {
    if (list.entries[i] == value) return i;
  }
  return -1;
}

std::uint16_t IndexListLast(const IndexList& list) {
  const int n = Listed(list.count, kLinePointCapacity);
  // An empty list gives 0, which is also a valid point index, so check the count when the two
  // cases must be told apart.
  return n == 0 ? 0 : list.entries[n - 1];
}

int IndexListInsert(IndexList& list, std::uint16_t value, int position) {
  const int n = Listed(list.count, kLinePointCapacity);
  if (n >= kLinePointCapacity || position < 0 || position > n) return -1;
  // The shift runs from the top down, so each entry is moved before it can be overwritten. For
  // example, [5, 7, 9] with 6 inserted at position 1 becomes [5, 6, 7, 9].
  for (int i = n; i > position; --i) list.entries[i] = list.entries[i - 1];
  list.entries[position] = value;
  list.count = static_cast<std::int16_t>(n + 1);
  return position;
}

int SegmentRemovePoint(SegmentRecord& record, std::uint16_t point) {
  IndexList& list = record.points;
  const int at = IndexListFind(list, point);
  if (at < 0) return 0;
  const int n = Listed(list.count, kLinePointCapacity);
  // The not-listed check comes first, so a two-point segment returns 0 for a point not on it and
  // returns 1 only for one of its own two points.
  if (n <= 2) return 1;
  for (int i = at; i + 1 < n; ++i) list.entries[i] = list.entries[i + 1];
  // The vacated last slot keeps its old entry; the lower count hides it.
  list.count = static_cast<std::int16_t>(n - 1);
  return -1;
}

int CountFlaggedUpTo2(const IndexList& list, std::span<const std::uint8_t> flags) {
  const int n = Listed(list.count, kLinePointCapacity);
  int flagged = 0;
  for (int i = 0; i < n && flagged < 2; ++i) {
    const std::uint16_t entry = list.entries[i];
    if (entry < flags.size() && flags[entry] != 0) ++flagged;
  }
  return flagged;
}

int IndexListsCommon(std::span<const std::uint16_t> a, std::span<const std::uint16_t> b,
                     std::array<std::uint16_t, 2>& out) {
  int found = 0;
  for (std::uint16_t value : a) {
    // For each entry of a, b is searched linearly. A value repeated in a matches each time: a =
    // [3, 3] with b = [3] gives out = {3, 3} and a result of 2.
    if (std::find(b.begin(), b.end(), value) == b.end()) continue;
    out[found++] = value;
    if (found == 2) break;
  }
  return found;
}

bool CircleAppendPoint(CircleRecord& record, std::uint16_t point) {
  const int n = Listed(record.count, kCirclePointCapacity);
  if (n >= kCirclePointCapacity) return false;
  record.points[n] = point;
  record.count = static_cast<std::int16_t>(n + 1);
  return true;
}

int CirclePointFind(const CircleRecord& record, std::uint16_t point) {
  const int n = Listed(record.count, kCirclePointCapacity);
  for (int i = 0; i < n; ++i) {
    // Adding 1 makes positions 1-based; CircleRemovePoint subtracts the 1 again before it shifts.
    if (record.points[i] == point) return i + 1;
  }
  return -1;
}

int CircleRemovePoint(CircleRecord& record, std::uint16_t point) {
  const int position = CirclePointFind(record, point);
  if (position < 0) return 0;
  const int n = Listed(record.count, kCirclePointCapacity);
  if (n <= 1) return 1;
  // Worked example: with points [4, 8, 2], removing 8 finds position 2, starts i at 1 and leaves
  // [4, 2, 2] with count 2.
  for (int i = position - 1; i + 1 < n; ++i) record.points[i] = record.points[i + 1];
  record.count = static_cast<std::int16_t>(n - 1);
  return -1;
}

void InitHypCurveRecord(HypCurveRecord& record) {
  record.shape = 0;
  record.points.fill(Point2{0, 0});
  // All three indices get the unused-entry marker rather than 0, so an initialised record differs
  // from a zeroed slot.
  record.owner = kNoListedPoint;
  record.index1 = kNoListedPoint;
  record.index2 = kNoListedPoint;
}

void InitFullAngleRange(AngleRange& range) {
  range.start = 0;
  range.end = TwoPi;
}

PointNameHead& SetIndexTriple(PointNameHead& record, std::uint16_t label, std::uint8_t shown,
                              std::uint16_t marker) {
  record.label = label;
  record.shown = shown;
  record.marker = marker;
  return record;
}

IndexWords5& SetIndex5(IndexWords5& record, std::uint16_t w0, std::uint16_t w1, std::uint16_t w2,
                       std::uint16_t w3, std::uint16_t w4) {
  record = {w0, w1, w2, w3, w4};
  return record;
}

void WriteSegmentRecord(ByteWriter& writer, const SegmentRecord& record) {
  writer.I16(record.points.count);
  // Every slot is written whatever the count, so the image length does not depend on how many
  // points are listed.
  for (std::uint16_t entry : record.points.entries) writer.U16(entry);
  writer.U8(record.extends_first);
  writer.U8(record.extends_second);
  writer.U8(record.exists);
  WritePen(writer, record.pen);
}

std::optional<SegmentRecord> ReadSegmentRecord(ByteReader& reader) {
  SegmentRecord record;
  record.points.count = reader.I16();
  for (std::uint16_t& entry : record.points.entries) entry = reader.U16();
  record.extends_first = reader.U8();
  record.extends_second = reader.U8();
  record.exists = reader.U8();
  record.pen = ReadPen(reader);
  // The check comes after all the reads. A count outside 0..51 is refused here, even though Listed
  // would only clamp it.
  if (!reader.ok() || record.points.count < 0 || record.points.count > kLinePointCapacity) return std::nullopt;
  return record;
}

void WriteCircleRecord(ByteWriter& writer, const CircleRecord& record) {
  writer.I16(record.count);
  writer.U16(record.centre);
  for (std::uint16_t point : record.points) writer.U16(point);
  writer.U8(record.full_circle);
  writer.Real80(record.arc_angle);
  writer.U8(record.exists);
  writer.U8(record.drawn);
  writer.Point(record.point);
  WritePen(writer, record.pen);
}

std::optional<CircleRecord> ReadCircleRecord(ByteReader& reader) {
  CircleRecord record;
  record.count = reader.I16();
  record.centre = reader.U16();
  for (std::uint16_t& point : record.points) point = reader.U16();
  record.full_circle = reader.U8();
  record.arc_angle = reader.Real80();
  record.exists = reader.U8();
  record.drawn = reader.U8();
  record.point = reader.ReadPoint2();
  record.pen = ReadPen(reader);
  // The same rule applies with room for 50 listed points.
  if (!reader.ok() || record.count < 0 || record.count > kCirclePointCapacity) return std::nullopt;
  return record;
}

void WriteHypCurveRecord(ByteWriter& writer, const HypCurveRecord& record) {
  writer.U8(record.shape);
  for (const Point2& p : record.points) writer.Point(p);
  writer.U16(record.owner);
  writer.U16(record.index1);
  writer.U16(record.index2);
}

std::optional<HypCurveRecord> ReadHypCurveRecord(ByteReader& reader) {
  HypCurveRecord record;
  record.shape = reader.U8();
  for (Point2& p : record.points) p = reader.ReadPoint2();
  record.owner = reader.U16();
  record.index1 = reader.U16();
  record.index2 = reader.U16();
  // This record has no count to check, so only a short read is refused.
  if (!reader.ok()) return std::nullopt;
  return record;
}

}  // namespace kernel
