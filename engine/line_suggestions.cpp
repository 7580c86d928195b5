/*
 * Builds the point-name texts a construction dialog starts with by scanning the line table in
 * index order. Suggestible accepts lines whose first two listed points exist, AppendLineName
 * writes a line as its first and last listed points, and PointOffLine finds a point to pair with
 * it. SuggestSegment applies its own test instead.
 */
#include "engine/line_suggestions.h"

#include <algorithm>

namespace engine {

namespace {

// A line a suggestion can name: it exists and its first two listed points do.
bool Suggestible(const FigureTables& t, int i) {
  const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
  // The count bounds keep entries[0], entries[1] and entries[count - 1] inside the fixed entry
  // array before they are read.
  return line.exists && line.points.count >= 2 && line.points.count <= kernel::kLinePointCapacity &&
         t.PointExists(line.points.entries[0]) && t.PointExists(line.points.entries[1]);
}

void AppendLineName(const FigureTables& t, int i, std::string& text) {
  const kernel::IndexList& list = t.lines[static_cast<std::size_t>(i)].points;
  t.AppendPointName(text, list.entries[0]);
  // Uses the last listed point rather than the second, so a line listing A, B, C is written as A
  // then C.
  t.AppendPointName(text, list.entries[static_cast<std::size_t>(list.count - 1)]);
}

// The first existing point not listed on line i, or -1.
int PointOffLine(const FigureTables& t, int i) {
  const kernel::IndexList& list = t.lines[static_cast<std::size_t>(i)].points;
  const auto begin = list.entries.begin();
  const auto end = begin + list.count;
  for (int p = 0; p <= t.last_point; ++p) {
    if (t.PointExists(p) && std::find(begin, end, static_cast<std::uint16_t>(p)) == end) return p;
  }
  return -1;
}

}  // namespace

bool SuggestLineInput(const FigureTables& t, std::string& text1, LineSuggestion mode, std::string& text2) {
  text1.clear();
  text2.clear();
  int first = -1;
  for (int i = 0; i <= t.last_line && first < 0; ++i) {
    if (Suggestible(t, i)) first = i;
  }
  if (first < 0) return false;
  AppendLineName(t, first, text1);
  const kernel::IndexList& list = t.lines[static_cast<std::size_t>(first)].points;
  switch (mode) {
    case LineSuggestion::kLine: return true;
    case LineSuggestion::kTwoLines:
      // Only lines after the first are searched, so the two texts never name the same line slot.
      for (int i = first + 1; i <= t.last_line; ++i) {
        if (!Suggestible(t, i)) continue;
        AppendLineName(t, i, text2);
        return true;
      }
      return false;
    // entries[1] is known to exist because Suggestible checked it for this line.
    case LineSuggestion::kLineAndItsPoint: t.AppendPointName(text2, list.entries[1]); return true;
    case LineSuggestion::kLineAndPoint: {
      const int p = PointOffLine(t, first);
      if (p < 0) return false;
      t.AppendPointName(text2, p);
      return true;
    }
  }
  return false;
}

bool SuggestAnyLineAndPointOff(const FigureTables& t, std::string& line, std::string& point) {
  line.clear();
  point.clear();
  for (int i = 0; i <= t.last_line; ++i) {
    if (!Suggestible(t, i)) continue;
    const int p = PointOffLine(t, i);
    // A line that lists every existing point gives no pair, and the scan moves on to the next
    // line.
    if (p < 0) continue;
    AppendLineName(t, i, line);
    t.AppendPointName(point, p);
    return true;
  }
  return false;
}

std::string SuggestSegment(const FigureTables& t, bool newest) {
  std::string text;
  for (int k = 0; k <= t.last_line; ++k) {
    // With newest set, k = 0 visits last_line first; last_line 4 gives i = 4, 3, 2, 1, 0.
    const int i = newest ? t.last_line - k : k;
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
    if (!line.exists || line.points.count < 2 || line.points.count > kernel::kLinePointCapacity) continue;
    const int a = line.points.entries[0];
    const int b = line.points.entries[static_cast<std::size_t>(line.points.count - 1)];
    // Unlike Suggestible, this checks the first and last listed points and rejects a line whose
    // two ends are the same point.
    if (a == b || !t.PointExists(a) || !t.PointExists(b)) continue;
    AppendLineName(t, i, text);
    return text;
  }
  return text;
}

}  // namespace engine
