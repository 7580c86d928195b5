/*
 * Formats the point and line tables as CRLF-separated list text, writes a line's equation, and
 * splits pasted table text into number tokens. Only existing objects are listed. slots records the
 * table size so ObjectListCaption can show the count against it.
 */
#include "engine/object_list_text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Real kTiny = static_cast<Real>(1e-16);

int Digits(int n) {
  // Counts decimal digits: 0 to 9 give 1, and 120 gives 3.
  int d = 1;
  while (n >= 10) {
    n /= 10;
    ++d;
  }
  return d;
}

constexpr std::size_t kNumberChars = 255;

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

ObjectListText PointsListText(const FigureTables& t, bool withCoordinates, bool threeD, const NumberFormatter& format,
                              std::string_view unitWord, std::span<const std::uint8_t> leftOut) {
  ObjectListText list;
  list.slots = t.last_point + 1;
  // Numbers are right-aligned to the width of the slot count: with 120 slots, point 5 reads "  5.
  // ".
  const int width = Digits(list.slots);
  for (int i = 0; i <= t.last_point; ++i) {
    // Once the text reaches kPointListLimit, the remaining points are neither listed nor counted;
    // the last one listed may run past the limit.
    if (!t.PointExists(i) || list.text.size() >= kPointListLimit) continue;
    if (static_cast<std::size_t>(i) < leftOut.size() && leftOut[static_cast<std::size_t>(i)] != 0) continue;
    ++list.count;
    std::string number = std::to_string(i + 1);
    list.text += std::string(static_cast<std::size_t>(std::max<int>(0, width - static_cast<int>(number.size()))), ' ');
    list.text += number + ". ";
    t.AppendPointName(list.text, i);
    if (withCoordinates) {
      list.text += " = (";
      if (threeD) {
        const Point3& p = t.xyz[static_cast<std::size_t>(i)];
        list.text += format(p.x) + ", " + format(p.y) + ", " + format(p.z);
      } else {
        const Point2& p = t.xy[static_cast<std::size_t>(i)];
        list.text += format(p.x) + ", " + format(p.y);
      }
      list.text += ")";
    }
    // A point of no unit (a copy, an intersection of two units' objects) names none.
    const int unit = t.attrs[static_cast<std::size_t>(i)].tag;
    // A negative tag means the point belongs to no unit.
    if (unit >= 0) list.text += " (" + std::string(unitWord) + " " + std::to_string(unit) + ")";
    list.text += "\r\n";
  }
  return list;
}

std::string LineEquationText(const Point2& a, const Point2& b, const NumberFormatter& format) {
  // A line with no usable slope is written as x = a.x.
  if (std::fabs(b.x - a.x) <= kTiny) return "x = " + format(a.x);
  Real m = (b.y - a.y) / (b.x - a.x);
  const Real c = a.y - m * a.x;
  if (std::fabs(m) < kTiny) m = 0;
  std::string text = "y ";
  // Written as y - mx = c. For a (0,1) and b (1,3), m is 2 and c is 1, giving "y - 2x = 1"; a
  // slope of magnitude 1 prints no number.
  text += m >= 0 ? "- " : "+ ";
  if (std::fabs(std::fabs(m) - 1) >= kTiny) text += format(std::fabs(m));
  text += "x = " + format(c);
  return text;
}

ObjectListText LinesListText(const FigureTables& t, bool withEquations, const NumberFormatter& format) {
  ObjectListText list;
  list.slots = t.last_line + 1;
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
    if (!line.exists || list.text.size() >= kCurveListLimit) continue;
    ++list.count;
    const int n = std::clamp<int>(line.points.count, 0, kernel::kLinePointCapacity);
    for (int k = 0; k < n; ++k) t.AppendPointName(list.text, line.points.entries[static_cast<std::size_t>(k)]);
    if (withEquations && n >= 2) {
      // The equation uses the first two listed points, which need not be the named ends.
      list.text += ":   " + LineEquationText(t.xy[line.points.entries[0]], t.xy[line.points.entries[1]], format);
    }
    list.text += "\r\n";
  }
  list.slots = list.count;  // only the point list counts its free slots
  return list;
}

std::string ObjectListCaption(const ObjectListText& list, std::string_view word) {
  std::string caption = std::to_string(list.count);
  // Reads "12/40 points" when count and slots differ, or "12 points" when they match.
  if (list.count != list.slots) caption += "/" + std::to_string(list.slots);
  caption += " " + std::string(word);
  return caption;
}

std::string AppendedTableText(std::string_view old, std::string_view pasted) {
  std::string text(old);
  if (!text.empty()) {
    // A final '\r', or a '\r' just before the final character as in "\r\n", counts as a line
    // ending.
    const bool endsInReturn =
        text.back() == '\r' || (text.size() >= 2 && text[text.size() - 2] == '\r');
    if (!endsInReturn) text += "\r\n";
  }
  text += pasted;
  return text;
}

std::vector<std::string> PastedNumbers(std::string_view text) {
  std::vector<std::string> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!StartsNumber(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && StartsNumber(text[end])) ++end;
    numbers.emplace_back(text.substr(i, std::min(end - i, kNumberChars)));
    i = end;
  }
  return numbers;
}

}  // namespace engine
