/*
 * Holds the slot tables of a figure's points, lines, circles and hyperbolic curves, and translates
 * between point slots and the labels they show. The label map gives the slot holding each label
 * (-1 when the label is free), while each slot's name record shows a label that it may not hold.
 * labels_had_ keeps, for each slot, the label it showed in the last run and whether it held it.
 * That table is first built from the name records and is then refreshed by ResetForReplay and the
 * note calls, so a replay can give slots their labels back. The parsing functions turn label lists
 * or backslash-separated point numbers into slot lists closed by kGroupEnd, and the naming
 * functions turn slots back into text.
 */
#include "engine/figure_tables.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>

#include "engine/drawn_circles.h"
#include "engine/geometry_model.h"
#include "kernel/label_parsing.h"
#include "kernel/labels.h"

namespace engine {

namespace {

// A negative entry ends a list of slot numbers given to the naming functions below.
bool IsListEnd(std::int16_t v) { return v < 0; }

}  // namespace

// Writes the fields in a fixed order and width, which ReadPointNameRecord reads back in the same
// order.
void WritePointNameRecord(kernel::ByteWriter& writer, const PointNameRecord& record) {
  writer.U16(record.label);
  writer.U8(record.shown);
  writer.U16(record.marker);
  writer.I16(record.left);
  writer.I16(record.top);
  writer.I16(record.width);
  writer.I16(record.height);
  writer.I16(record.dx);
  writer.I16(record.dy);
}

// All fields are read before the reader is checked once, so a short or failed read gives nullopt
// rather than a partial record.
std::optional<PointNameRecord> ReadPointNameRecord(kernel::ByteReader& reader) {
  PointNameRecord record;
  record.label = reader.U16();
  record.shown = reader.U8();
  record.marker = reader.U16();
  record.left = reader.I16();
  record.top = reader.I16();
  record.width = reader.I16();
  record.height = reader.I16();
  record.dx = reader.I16();
  record.dy = reader.I16();
  if (!reader.ok()) return std::nullopt;
  return record;
}

// Writes the tag, the attribute words and the value in the order ReadPointAttrRecord reads them;
// the value is stored as an 80-bit real.
void WritePointAttrRecord(kernel::ByteWriter& writer, const PointAttrRecord& record) {
  writer.I16(record.tag);
  for (std::int16_t w : record.words) writer.I16(w);
  writer.Real80(record.value);
}

std::optional<PointAttrRecord> ReadPointAttrRecord(kernel::ByteReader& reader) {
  PointAttrRecord record;
  record.tag = reader.I16();
  for (std::int16_t& w : record.words) w = reader.I16();
  record.value = reader.Real80();
  if (!reader.ok()) return std::nullopt;
  return record;
}

// label_map starts at -1, so every label is free, and second_flag starts at 1. scratch has one
// entry more than the slots, so a selection list of kPointCapacity entries still has room for its
// closing group end. The line, circle and curve tables are sized so that their limit index is a
// valid slot.
FigureTables::FigureTables()
    : xy(kPointCapacity),
      xyz(kPointCapacity),
      exists(kPointCapacity, 0),
      label_map(kPointCapacity, -1),
      names(kPointCapacity),
      attrs(kPointCapacity),
      selected(kPointCapacity, 0),
      saved_selected(kPointCapacity, 0),
      order(kPointCapacity, 0),
      scratch(kPointCapacity + 1, 0),
      projected(kPointCapacity),
      second_flag(kPointCapacity, 1),
      lines(kLastLineLimit + 1),
      line_sides(kLastLineLimit + 1),
      circles(kLastCircleLimit + 1),
      circle_radius(kLastCircleLimit + 1, 0),
      circle_in_drawing_plane(kLastCircleLimit + 1, 0),
      hypercycle_points(kLastHypCurveLimit + 1),
      hypercycles(kLastHypCurveLimit + 1),
      horocycle_points(kLastHypCurveLimit + 1),
      horocycles(kLastHypCurveLimit + 1) {}

namespace {

// labels_had_ entry for a slot that had no label.
constexpr std::uint16_t kNoLabelHad = 0xFFFF;
// Marks a label had that the slot showed without holding it in the label map (labels stay below it).
constexpr std::uint16_t kLabelNotHeld = 0x8000;

// Gives the label itself when the slot held it, the label with kLabelNotHeld set when the slot
// only showed it, and kNoLabelHad when the value is kPointCapacity or more.
std::uint16_t LabelHadEntry(std::uint16_t label, bool held) {
  return label >= kPointCapacity ? kNoLabelHad : held ? label : static_cast<std::uint16_t>(label | kLabelNotHeld);
}

}  // namespace

void FigureTables::NoteLabelHad(int i, std::uint16_t label, bool held) {
  // Slots the note leaves alone keep the labels their name records show, as the whole replay that
  // comes first after a file read or a new figure takes them: the labels had never depend on whether
  // a drag or a whole replay ran first.
  if (!labels_had_known_) {
    TakeLabelsHadFromNames(std::clamp(std::max<int>(labels_end_, last_point + 1), 0, kPointCapacity));
    labels_had_known_ = true;
  }
  if (labels_had_.empty()) labels_had_.assign(kPointCapacity, kNoLabelHad);
  // Out-of-range slots are dropped only after the lazy take, so even a rejected note fixes the
  // labels had from the names.
  if (i < 0 || i > kLastPointLimit) return;
  labels_had_[static_cast<std::size_t>(i)] = LabelHadEntry(label, held);
}

// Turns a held entry into a shown-only one with the same label; a slot with no label had keeps
// none. Unlike NoteLabelHad, it returns before the lazy take when the slot is out of range.
void FigureTables::ShowLabelHadOnly(int i) {
  if (i < 0 || i > kLastPointLimit) return;
  if (!labels_had_known_) {
    TakeLabelsHadFromNames(std::clamp(std::max<int>(labels_end_, last_point + 1), 0, kPointCapacity));
    labels_had_known_ = true;
  }
  if (labels_had_.empty()) return;
  std::uint16_t& had = labels_had_[static_cast<std::size_t>(i)];
  if (had != kNoLabelHad) had = static_cast<std::uint16_t>(had | kLabelNotHeld);
}

// Records the label the slot showed at its first note, and whether it held it. Later notes for the
// same slot are ignored, so a point renamed twice goes back to its label from before both.
// ResetForReplay writes these entries over the ones it takes from the names.
void FigureTables::NoteRenamed(int i) {
  if (i < 0 || i > kLastPointLimit) return;
  for (const auto& [slot, had] : renamed_) {
    if (slot == i) return;
  }
  const std::uint16_t label = names[static_cast<std::size_t>(i)].label;
  renamed_.emplace_back(static_cast<std::int16_t>(i), LabelHadEntry(label, label < kPointCapacity && label_map[label] == i));
}

// Rebuilds labels_had_ from the name records of slots below used only. Every other slot, and every
// slot whose label is kPointCapacity or more, gets kNoLabelHad.
void FigureTables::TakeLabelsHadFromNames(int used) {
  labels_had_.assign(kPointCapacity, kNoLabelHad);
  // The label map is not made yet (a file read holds the name records only). Of the slots that show
  // one label, the last holds it: the others are empty slots that kept the name of an image that
  // fell on a point, whose label a later point took.
  std::vector<std::int16_t> holder(kPointCapacity, -1);
  // Later slots overwrite earlier ones, so holder ends with the last slot showing each label.
  // Example: slots 2 and 5 both show label 7; holder[7] is 5, so slot 5 gets 7 and slot 2 gets 7
  // with kLabelNotHeld.
  for (int i = 0; i < used; ++i) {
    const std::uint16_t label = names[static_cast<std::size_t>(i)].label;
    if (label < kPointCapacity) holder[label] = static_cast<std::int16_t>(i);
  }
  for (int i = 0; i < used; ++i) {
    const std::uint16_t label = names[static_cast<std::size_t>(i)].label;
    if (label < kPointCapacity) labels_had_[static_cast<std::size_t>(i)] = LabelHadEntry(label, holder[label] == i);
  }
  // The renamings undone, the last first: a renamed point had the label it showed before them,
  // held or shown as the label it shows now.
  const auto slot = [&](int i) -> std::uint16_t* {
    return i >= 0 && i < used ? &labels_had_[static_cast<std::size_t>(i)] : nullptr;
  };
  // A renaming with a second slot swapped two labels, so it is undone by swapping the two entries
  // when both have a label. Otherwise a slot still showing the new label goes back to the old one
  // and keeps its held or shown-only bit. Renamings that name slots at or past used, or slots
  // without a label had, are skipped.
  for (auto r = renamings_behind_names_.rbegin(); r != renamings_behind_names_.rend(); ++r) {
    std::uint16_t* first = slot(r->first);
    if (first == nullptr || *first == kNoLabelHad) continue;
    if (r->second >= 0) {
      if (std::uint16_t* second = slot(r->second); second != nullptr && *second != kNoLabelHad) std::swap(*first, *second);
    } else if ((*first & ~kLabelNotHeld) == r->new_label && r->old_label < kPointCapacity) {
      *first = static_cast<std::uint16_t>(r->old_label | (*first & kLabelNotHeld));
    }
  }
  // The renamings apply to this one rebuild only.
  renamings_behind_names_.clear();
}

void FigureTables::NoteRenamingsBehindNames(std::vector<LabelRenaming> renamings) {
  renamings_behind_names_ = std::move(renamings);
}

// Returns the label slot i had when it can be given back, or -1 when there is none or when the
// slot held the label and some slot holds it now. A shown-only label is returned even if it is
// taken. held must point to a bool, which receives the held bit whenever an entry exists.
int FigureTables::LabelHad(int i, bool* held) const {
  if (i < 0 || static_cast<std::size_t>(i) >= labels_had_.size()) return -1;
  const std::uint16_t had = labels_had_[static_cast<std::size_t>(i)];
  if (had == kNoLabelHad) return -1;
  const int label = had & ~kLabelNotHeld;
  *held = (had & kLabelNotHeld) == 0;
  return *held && label_map[static_cast<std::size_t>(label)] >= 0 ? -1 : label;
}

// Returns the label slot i had only when an earlier slot holds it now and that holder's own entry
// has the same label. Example: slot 6 had label 3, label_map[3] is 2 and slot 2 had 3, so 3 is
// returned; if label_map[3] were 6 or 8, the result would be -1.
int FigureTables::LabelHadByEarlierSlot(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= labels_had_.size()) return -1;
  const std::uint16_t had = labels_had_[static_cast<std::size_t>(i)];
  if (had == kNoLabelHad) return -1;
  const int label = had & ~kLabelNotHeld;
  const int holder = label_map[static_cast<std::size_t>(label)];
  if (holder < 0 || holder >= i) return -1;
  const std::uint16_t holderHad = labels_had_[static_cast<std::size_t>(holder)];
  return holderHad != kNoLabelHad && (holderHad & ~kLabelNotHeld) == label ? label : -1;
}

// Empties the figure so the next run rebuilds it in slot order. First it moves the labels shown
// now into labels_had_, so the run can give each slot its label back.
void FigureTables::ResetForReplay() {
  line_orders.Forget();
  // The slots whose labels may be set are the noted ones (labels_end_) or those of the last run,
  // whichever reach further, capped at capacity.
  const auto used = static_cast<std::size_t>(std::clamp(std::max<int>(labels_end_, last_point + 1), 0, kPointCapacity));
  std::size_t wiped = 0;
  if (!labels_had_known_) {
    TakeLabelsHadFromNames(static_cast<int>(used));
    labels_had_known_ = true;
  } else {
    // The slots the last run made keep the labels it gave them; those past it keep what they had.
    // (Every replay runs this: one pass with the emptying of the name records.)
    std::uint16_t* had = labels_had_.data();
    // Only the slots the last run made are recorded here. In the first-time branch wiped stays 0,
    // so the loop below empties every used name label.
    wiped = static_cast<std::size_t>(std::clamp<int>(last_point + 1, 0, static_cast<int>(used)));
    for (std::size_t i = 0; i < wiped; ++i) {
      const std::uint16_t label = names[i].label;
      names[i].label = 0;
      had[i] = LabelHadEntry(label, label < kPointCapacity && label_map[label] == static_cast<std::int16_t>(i));
    }
    // A renamed point had the label its own step gave it.
    for (const auto& [slot, label] : renamed_) had[slot] = label;
  }
  renamed_.clear();
  // The remaining used slots lose their name labels but keep the labels had they already held.
  for (std::size_t i = wiped; i < used; ++i) names[i].label = 0;
#ifndef NDEBUG
  // A label past the slots noted is one its writer did not note: the replay would leave it there.
  for (std::size_t i = used; i < names.size(); ++i) assert(names[i].label == 0 && "a label written past the slots noted");
#endif
  labels_end_ = 0;
  // Every label becomes free at once, which is why the hint can restart at 0.
  std::fill(exists.begin(), exists.end(), 0);
  std::fill(label_map.begin(), label_map.end(), -1);
  free_label_hint_ = 0;
  // This call comes before last_line and last_circle are set to -1 because it takes their counts
  // from the run that is ending.
  sphere_frames.Clear(last_line, last_circle);
  last_point = -1;
  last_line = -1;
  last_circle = -1;
  last_hypercycle = -1;
  last_horocycle = -1;
}

// Any out-of-range index, negatives included, counts as not in the drawing plane.
bool FigureTables::InDrawingPlane(int circle) const {
  return circle >= 0 && static_cast<std::size_t>(circle) < circle_in_drawing_plane.size() &&
         circle_in_drawing_plane[static_cast<std::size_t>(circle)] != 0;
}

// Only slots 0 to last_line are checked; when last_line is -1 the range is empty and the result is
// false.
bool FigureTables::AnyLineLeft() const {
  const auto end = lines.begin() + (last_line + 1);
  return std::any_of(lines.begin(), end, [](const kernel::SegmentRecord& line) { return line.exists != 0; });
}

bool FigureTables::AnyCircleLeft() const {
  const auto end = circles.begin() + (last_circle + 1);
  return std::any_of(circles.begin(), end, [](const kernel::CircleRecord& circle) { return circle.exists != 0; });
}

// Checks the first n entries only. An n below 1 gives true, and a list shorter than n gives false.
bool FigureTables::AllPointsExist(int n, std::span<const std::uint16_t> list) const {
  if (n < 1) return true;
  if (static_cast<std::size_t>(n) > list.size()) return false;
  for (int k = 0; k < n; ++k) {
    if (!PointExists(list[k])) return false;
  }
  return true;
}

// Together with FreeLabel, this keeps the rule that no free label lies below free_label_hint_. The
// hint stops on the label found rather than after it, because the caller may not take it. When
// every label is used, the hint becomes kPointCapacity and -1 is returned.
int FigureTables::FindFreeLabel() const {
  for (int label = free_label_hint_; label < kPointCapacity; ++label) {
    if (label_map[label] < 0) {
      free_label_hint_ = label;
      return label;
    }
  }
  free_label_hint_ = kPointCapacity;
  return -1;
}

// Lowers the hint to the freed label so FindFreeLabel finds it again; out-of-range labels are
// ignored.
void FigureTables::FreeLabel(int label) {
  if (label < 0 || label >= kPointCapacity) return;
  label_map[label] = -1;
  free_label_hint_ = std::min(free_label_hint_, label);
}

int FigureTables::LabelForNewPoint(int /*i*/) const { return FindFreeLabel(); }

// Appends n points in the next slots, each taking the lowest free label. The capacity check comes
// first, but running out of labels returns false partway, and the points already added stay.
// Without has_display the shown flag and marker keep their old values, and every attribute word
// becomes -1.
bool FigureTables::AddPoints(int n, std::int16_t tag, bool has_display, std::uint8_t shown, std::uint16_t marker) {
  if (n < 0 || last_point + n > kLastPointLimit) return false;
  for (int k = 0; k < n; ++k) {
    const int i = last_point + 1;
    const int label = LabelForNewPoint(i);
    if (label < 0) return false;
    last_point = static_cast<std::int16_t>(i);
    exists[i] = 1;
    label_map[label] = static_cast<std::int16_t>(i);
    // The slot is noted before its name record takes the label, because ResetForReplay empties
    // name labels only within the noted slots.
    NoteLabelsThrough(i);
    names[i].label = static_cast<std::uint16_t>(label);
    if (has_display) {
      names[i].shown = shown;
      names[i].marker = marker;
    }
    attrs[i].tag = tag;
    attrs[i].words = {-1, -1, -1, -1};
  }
  return true;
}

// Copies the place, name and attribute entries of slots first to last, clipped to 0 and
// kLastPointLimit. An empty range gives no data, with first set to max(first, 0).
PointEntries FigureTables::TakePointEntries(int first, int last) const {
  PointEntries entries;
  entries.first = std::max(first, 0);
  const int end = std::min(last, kLastPointLimit) + 1;
  if (end <= entries.first) return entries;
  const auto from = static_cast<std::ptrdiff_t>(entries.first);
  const auto to = static_cast<std::ptrdiff_t>(end);
  entries.xy.assign(xy.begin() + from, xy.begin() + to);
  entries.xyz.assign(xyz.begin() + from, xyz.begin() + to);
  entries.names.assign(names.begin() + from, names.begin() + to);
  entries.attrs.assign(attrs.begin() + from, attrs.begin() + to);
  return entries;
}

// Writes a TakePointEntries result back from entries.first on; the tables must have room for every
// entry.
void FigureTables::PutPointEntries(const PointEntries& entries) {
  const auto at = static_cast<std::ptrdiff_t>(entries.first);
  NoteLabelsThrough(entries.first + static_cast<int>(entries.names.size()) - 1);
  std::copy(entries.xy.begin(), entries.xy.end(), xy.begin() + at);
  std::copy(entries.xyz.begin(), entries.xyz.end(), xyz.begin() + at);
  std::copy(entries.names.begin(), entries.names.end(), names.begin() + at);
  std::copy(entries.attrs.begin(), entries.attrs.end(), attrs.begin() + at);
}

// Resets places, names and attributes of the slots to blank_point's values; slots are noted only
// when the range is nonempty.
void FigureTables::ClearPointEntries(int first, int last) {
  if (first <= last) NoteLabelsThrough(last);
  for (int i = std::max(first, 0); i <= std::min(last, kLastPointLimit); ++i) {
    const auto k = static_cast<std::size_t>(i);
    xy[k] = blank_point.xy;
    xyz[k] = blank_point.xyz;
    names[k] = blank_point.name;
    attrs[k] = blank_point.attr;
  }
}

// existed[k] tells whether slot first + k existed before. Slots that existed then but not now lose
// their places and keep their names, and only slots up to last_point that existed covers are
// visited.
void FigureTables::ForgetPlacesOfVanishedPoints(int first, std::span<const std::uint8_t> existed) {
  const int end = std::min<int>(last_point, first + static_cast<int>(existed.size()) - 1);
  for (int i = std::max(first, 0); i <= end; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (existed[static_cast<std::size_t>(i - first)] == 0 || exists[k] != 0) continue;
    xy[k] = blank_point.xy;
    xyz[k] = blank_point.xyz;
  }
}

// Points are passed over only under a hyperbolic typed-labels model; otherwise the empty vector
// flags none.
std::vector<std::uint8_t> FigureTables::PointsTypedLabelsPassOver() const {
  if (typed_labels_model == nullptr || !typed_labels_model->Hyperbolic) return {};
  return PointsOfTheDrawingOnly(*this, *typed_labels_model);
}

namespace {

// Out-of-range indices, negatives included, are never flagged, so an empty vector flags nothing.
bool Flagged(const std::vector<std::uint8_t>& flags, long i) {
  return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)] != 0;
}

}  // namespace

int FigureTables::ParsePointNumbers(std::string_view text, std::span<std::uint16_t> out, int n) const {
  return ParseNumbers(text, out, n, true);
}

// Reads 1-based point numbers in groups split by backslashes, and any non-digit separates numbers.
// out must hold n + 1 entries.
int FigureTables::ParseNumbers(std::string_view text, std::span<std::uint16_t> out, int n, bool typed) const {
  if (n < 0 || out.size() < static_cast<std::size_t>(n) + 1) return -1;
  const std::vector<std::uint8_t> passedOver = typed ? PointsTypedLabelsPassOver() : std::vector<std::uint8_t>{};
  int pos = 0;
  int last_written = -1;
  bool failed = false;
  // pos stops at n, so once out is full each later entry overwrites out[n].
  auto put = [&](std::uint16_t value) {
    out[pos] = value;
    last_written = pos;
    if (pos < n) ++pos;
  };
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = text.find('\\', start);
    const std::string_view group = text.substr(start, slash == std::string_view::npos ? text.npos : slash - start);
    for (std::size_t i = 0; i < group.size();) {
      if (!std::isdigit(static_cast<unsigned char>(group[i]))) {
        ++i;
        continue;
      }
      long k = 0;
      while (i < group.size() && std::isdigit(static_cast<unsigned char>(group[i]))) {
        // Digits beyond the cap are still consumed but no longer added, which keeps k from
        // overflowing while leaving it past last_point.
        if (k < 100000) k = k * 10 + (group[i] - '0');
        ++i;
      }
      const long index = k - 1;
      // A bad number (0, past last_point or passed over) fails the whole parse, but reading goes
      // on.
      if (index < 0 || index > last_point || Flagged(passedOver, index)) {
        failed = true;
      } else {
        put(static_cast<std::uint16_t>(index));
      }
    }
    // Every group, even an empty one, ends with kGroupEnd. Example: "3 5\2" gives 2, 4, end, 1,
    // end, and the result is 4, the index of the last entry written.
    put(kGroupEnd);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return failed ? -1 : last_written;
}

int FigureTables::ParsePointList(std::string& text, std::span<std::uint16_t> out, int n) const {
  return ParsePoints(text, out, n, true);
}

int FigureTables::ParseSelectedPoints(std::string& text, std::span<std::uint16_t> out, int n) const {
  return ParsePoints(text, out, n, false);
}

// In label form, text is upper-cased and normalized in place, read by kernel::ParseLabelList and
// turned into slots through the label map.
int FigureTables::ParsePoints(std::string& text, std::span<std::uint16_t> out, int n, bool typed) const {
  if (text.find('\\') != std::string::npos) return ParseNumbers(text, out, n, typed);
  if (n < 0 || out.size() < static_cast<std::size_t>(n) + 1) return -1;
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  kernel::NormalizeLabelList(text);
  // The label numbers, read into a list kept from call to call: only the entries written are read.
  thread_local std::vector<std::uint16_t> labels;
  if (labels.size() < static_cast<std::size_t>(n) + 1) labels.resize(static_cast<std::size_t>(n) + 1);
  const std::span<std::uint16_t> work(labels.data(), static_cast<std::size_t>(n) + 1);
  const int parsed = kernel::ParseLabelList(text, work);
  const std::vector<std::uint8_t> passedOver = typed ? PointsTypedLabelsPassOver() : std::vector<std::uint8_t>{};
  int count = 0;  // entries written to out
  bool point_since_end = false;
  for (int k = 0; k <= parsed && count < n + 1; ++k) {
    const std::uint16_t id = work[k];
    if (id == kGroupEnd) {
      // A group end is written only after a point, so dropped labels leave no empty groups.
      if (point_since_end) {
        out[count++] = kGroupEnd;
        point_since_end = false;
      }
      continue;
    }
    // Labels that no slot holds, or whose slot is passed over, are dropped without failing the
    // parse.
    if (id >= kPointCapacity || label_map[id] < 0 || Flagged(passedOver, label_map[id])) continue;
    out[count++] = static_cast<std::uint16_t>(label_map[id]);
    point_since_end = true;
  }
  // out[n] is closed whatever was written, so a full list still ends with a group end.
  out[n] = kGroupEnd;
  // The caller's text also loses a trailing '/'.
  if (!text.empty() && text.back() == '/') text.pop_back();
  // Returns the index of the last entry written, or -1 when none was written.
  return count - 1;
}

// Parses into a work list of 2n + 1 entries, then keeps, in order, up to n entries that name
// existing points. out[kept] becomes kPointListEnd and the count kept is returned. When out is too
// small, 0 is returned and nothing is written.
int FigureTables::ParseExistingPoints(std::string& text, std::span<std::uint16_t> out, int n) const {
  if (n < 0 || out.size() < static_cast<std::size_t>(n) + 1) return 0;
  std::vector<std::uint16_t> work(2 * static_cast<std::size_t>(n) + 2, 0);
  const int parsed = ParsePointList(text, work, 2 * n + 1);
  int kept = 0;
  if (parsed >= 1) {
    for (int k = 0; k < parsed && kept < n; ++k) {
      if (PointExists(work[k])) out[kept++] = work[k];
    }
  }
  out[kept] = kPointListEnd;
  return kept;
}

// Succeeds when at least two entries are written. out[0] is then always a slot, because group ends
// only follow points.
int FigureTables::FindPointByName(std::string_view text) const {
  std::string copy(text);
  std::array<std::uint16_t, 2> out{};
  if (ParsePointList(copy, out, 1) >= 1) return out[0];
  return -1;
}

// An empty text restores the saved selection. Any other text replaces the selection, so a text
// naming no point clears it. This parse ignores the typed-labels pass-over.
void FigureTables::SelectPoints(std::string_view text) {
  if (text.empty()) {
    selected = saved_selected;
    return;
  }
  std::string copy(text);
  const int parsed = ParseSelectedPoints(copy, scratch, kPointCapacity);
  std::fill(selected.begin(), selected.end(), 0);
  if (parsed < 1) return;
  for (int k = 0; k < parsed; ++k) {
    const std::uint16_t i = scratch[k];
    // Group ends are skipped, and a slot that no longer exists gets 0 from exists[i].
    if (i < kGroupEnd && i < kPointCapacity) selected[i] = exists[i];
  }
}

// Returns 1 with the label text for a slot up to last_point; otherwise returns 0 with out empty.
int FigureTables::GetPointName(int i, std::string& out) const {
  out.clear();
  if (i < 0 || i > last_point) return 0;
  kernel::FormatLabel(names[i].label, out);
  return 1;
}

// Returns 1 when a name was appended, so callers can count the names written.
int FigureTables::AppendPointName(std::string& text, int i) const {
  if (i < 0 || i > last_point) return 0;
  kernel::AppendLabel(names[i].label, text);
  return 1;
}

// Appends the names of the first n existing points that are not passed over, in slot order;
// returns true only when n were found.
bool FigureTables::ListPointNames(std::string& text, int n) const {
  text.clear();
  int found = 0;
  const std::vector<std::uint8_t> passedOver = PointsTypedLabelsPassOver();
  for (int i = 0; i <= last_point && found < n; ++i) {
    if (!exists[i] || Flagged(passedOver, i)) continue;
    AppendPointName(text, i);
    ++found;
  }
  return found == n;
}

// Appends the names of the last k slots, at most m of them, then "..." when some are left out.
// Example: with last_point 9, k 4 and m 2, slots 6 and 7 are named, followed by "...".
void FigureTables::AppendNewPointNames(std::string& text, int k, int m) const {
  const int shown = std::min(k, m);
  for (int j = 0; j < shown; ++j) AppendPointName(text, last_point - k + 1 + j);
  if (k > m) text += "...";
}

// max_length cuts the whole text, including what it held before; a value of 0 or below means no
// cut.
void FigureTables::PointListText(const kernel::IndexList& list, std::string& text, int max_length) const {
  const int count = std::clamp<int>(list.count, 0, kernel::kLinePointCapacity);
  for (int k = 0; k < count; ++k) AppendPointName(text, list.entries[k]);
  if (max_length > 0 && text.size() > static_cast<std::size_t>(max_length)) text.resize(max_length);
}

// Stops at the first negative entry; the count includes entries that are past last_point and
// append no name.
int FigureTables::PointListNames(std::span<const std::int16_t> list, std::string& text) const {
  text.clear();
  int count = 0;
  for (std::int16_t i : list) {
    if (IsListEnd(i)) break;
    AppendPointName(text, i);
    ++count;
  }
  return count;
}

// Returns the count of names actually appended; a comma goes between every two entries before the
// list end.
int FigureTables::PointListWithCommas(std::span<const std::int16_t> list, std::string& text) const {
  text.clear();
  int found = 0;
  bool first = true;
  for (std::int16_t i : list) {
    if (IsListEnd(i)) break;
    if (!first) text += ',';
    first = false;
    found += AppendPointName(text, i);
  }
  return found;
}

// Writes "low-high" from the existing point with the lowest label number to the one with the
// highest. Returns the count of existing points, or 0 with an empty text when there are none.
int FigureTables::PointNameRange(std::string& text) const {
  text.clear();
  int lowest = -1;
  int highest = -1;
  int count = 0;
  for (int i = 0; i <= last_point; ++i) {
    if (!exists[i]) continue;
    ++count;
    if (lowest < 0 || names[i].label < names[lowest].label) lowest = i;
    if (highest < 0 || names[i].label > names[highest].label) highest = i;
  }
  if (count == 0) return 0;
  AppendPointName(text, lowest);
  text += '-';
  AppendPointName(text, highest);
  return count;
}

// Names a line by the first two points of its point list.
void FigureTables::LineName(int i, std::string& text) const {
  text.clear();
  if (i < 0 || i > last_line) return;
  AppendPointName(text, lines[i].points.entries[0]);
  AppendPointName(text, lines[i].points.entries[1]);
}

// Names a circle by its centre, its first point and, when it has more than one point, its last
// point.
void FigureTables::CircleName(int i, std::string& text) const {
  text.clear();
  if (i < 0 || i > last_circle) return;
  const kernel::CircleRecord& c = circles[i];
  AppendPointName(text, c.centre);
  AppendPointName(text, c.points[0]);
  if (c.count > 1 && c.count <= kernel::kCirclePointCapacity) AppendPointName(text, c.points[c.count - 1]);
}

void FigureTables::HypercycleName(int i, std::string& text) const {
  text.clear();
  if (i < 0 || i > last_hypercycle) return;
  const kernel::HypCurveRecord& h = hypercycles[i];
  text += '(';
  if (h.owner > kLastLineLimit) {
    // Without a base line among the lines (an excircle's): the points it was made through.
    const kernel::IndexList& list = hypercycle_points[i].points;
    for (int k = 0; k < std::min<int>(list.count, 3); ++k) AppendPointName(text, list.entries[k]);
    text += ')';
    return;
  }
  // With a base line, the name is "(PQ,R)": the base line's first two points, then point index1.
  AppendPointName(text, lines[h.owner].points.entries[0]);
  AppendPointName(text, lines[h.owner].points.entries[1]);
  text += ',';
  AppendPointName(text, h.index1);
  text += ')';
}

// Gives "(AB,C)", reading owner, index1 and index2 as point slots.
void FigureTables::HorocycleName(int i, std::string& text) const {
  text.clear();
  if (i < 0 || i > last_horocycle) return;
  const kernel::HypCurveRecord& h = horocycles[i];
  text += '(';
  AppendPointName(text, h.owner);
  AppendPointName(text, h.index1);
  text += ',';
  AppendPointName(text, h.index2);
  text += ')';
}

// Returns the first existing slot whose x and y each differ by less than tolerance, so the test
// area is a square, not a disc.
int FigureTables::FindPointNear(Real x, Real y, Real tolerance) const {
  for (int i = 0; i <= last_point; ++i) {
    if (exists[i] && std::fabs(x - xy[i].x) < tolerance && std::fabs(y - xy[i].y) < tolerance) return i;
  }
  return -1;
}

// Uses the sum of the three absolute coordinate differences; the first match in slot order wins.
int FigureTables::FindPoint3DNear(const Point3& p, Real tolerance) const {
  for (int i = 0; i <= last_point; ++i) {
    if (!exists[i]) continue;
    const Real d = std::fabs(p.x - xyz[i].x) + std::fabs(p.y - xyz[i].y) + std::fabs(p.z - xyz[i].z);
    if (d < tolerance) return i;
  }
  return -1;
}

// Each label box is width by height, centred on the point's pixel moved by dx, dy. A click on the
// edge does not count, and the first slot in order wins. Hidden labels count only when
// all_labels_counter is at least 1.
int FigureTables::FindLabelAt(PixelPoint mouse, const std::function<PixelPoint(int)>& to_pixel,
                              int all_labels_counter) const {
  for (int i = 0; i <= last_point; ++i) {
    if (!exists[i]) continue;
    const PointNameRecord& name = names[i];
    if (all_labels_counter < 1 && !name.shown) continue;
    const PixelPoint at = to_pixel(i);
    const std::int32_t cx = at.x + name.dx;
    const std::int32_t cy = at.y + name.dy;
    const std::int32_t left = cx - name.width / 2;
    const std::int32_t top = cy - name.height / 2;
    if (mouse.x > left && mouse.x < left + name.width && mouse.y > top && mouse.y < top + name.height) return i;
  }
  return -1;
}

// Returns the tag shared by i1, i2 and each of i3 to i5 up to the first negative one. The result
// is -1 when i1's tag is below 1, i2 is negative or any compared tag differs. Example: tags 4 and
// 4 with i3 = -1 give 4.
int FigureTables::CommonPointTag(int i1, int i2, int i3, int i4, int i5) const {
  auto tag_of = [&](int i) { return (i >= 0 && i < kPointCapacity) ? attrs[i].tag : -1; };
  int t = tag_of(i1);
  if (t < 1 || i2 < 0 || t != tag_of(i2)) return -1;
  for (int i : {i3, i4, i5}) {
    if (i < 0) return t;
    if (tag_of(i) != t) return -1;
  }
  return t;
}

}  // namespace engine
