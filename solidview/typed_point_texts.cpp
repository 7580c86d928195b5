/*
 * Upper-cases typed text and turns a typed point list into the entries
 * FigureTables::ParsePointList writes, trimmed to the count it reports, with or without the group
 * ends.
 */
#include "solidview/typed_point_texts.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace solidview {

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::uint16_t> ListedEntries(const engine::FigureTables& t, std::string text, int room) {
  std::vector<std::uint16_t> parsed(static_cast<std::size_t>(room) + 1, 0);
  const int last = t.ParsePointList(text, parsed, room);
  // A result below 0 leaves the list empty; otherwise entries 0 through last are kept, at most
  // room+1 of them.
  parsed.resize(static_cast<std::size_t>(std::max(last + 1, 0)));
  return parsed;
}

std::vector<std::uint16_t> ListedPoints(const engine::FigureTables& t, std::string text, int room) {
  std::vector<std::uint16_t> points = ListedEntries(t, std::move(text), room);
  std::erase(points, engine::kGroupEnd);
  return points;
}

}  // namespace solidview
