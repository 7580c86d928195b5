/*
 * Builds the texts of the face list and of the curve and surface list. Each visible face or active
 * record gives one line ended by CR LF. Lines stop once the text reaches kCurveListLimit, and
 * count and slots both hold the number of lines written.
 */
#include "solid/model_list_texts.h"

#include <algorithm>

#include "kernel/text_utils.h"

namespace solid {

namespace {

constexpr const char* kLineEnd = "\r\n";
// Counts of up to 9 vertices take "(9) ", larger ones "(10) ".
constexpr int kNarrowColumn = 4;
constexpr int kWideColumn = 5;
constexpr int kNarrowCountLimit = 10;

}  // namespace

engine::ObjectListText FaceListText(const engine::SolidTables& solid, const engine::FigureTables& tables) {
  engine::ObjectListText list;
  const auto faces = solid.Faces();
  // The width is taken over all faces, hidden ones included, so the columns line up: a largest
  // count of 9 gives width 4, and 12 gives 5.
  int largest = 1;
  for (const kernel::FaceRecord& f : faces) largest = std::max<int>(largest, f.count);
  const int width = largest < kNarrowCountLimit ? kNarrowColumn : kWideColumn;
  for (const kernel::FaceRecord& f : faces) {
    if (f.visible == 0) continue;
    // The limit is checked before each line, so the text can pass it by up to one line.
    if (list.text.size() >= engine::kCurveListLimit) break;
    ++list.count;
    std::string column = "(" + std::to_string(f.count) + ")";
    kernel::PadRight(width, column, ' ');
    list.text += column;
    // Names are capped at the size of the vertex array, and a negative count lists none.
    const int n = std::clamp<int>(f.count, 0, static_cast<int>(f.vertices.size()));
    for (int k = 0; k < n; ++k) tables.AppendPointName(list.text, f.vertices[static_cast<std::size_t>(k)]);
    list.text += kLineEnd;
  }
  list.slots = list.count;
  return list;
}

engine::ObjectListText SurfaceListText(const engine::SolidTables& solid,
                                       const std::function<std::string(int)>& describe) {
  engine::ObjectListText list;
  const auto surfaces = solid.Surfaces();
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    // Records with active 0 are skipped, so line numbers do not match record indices.
    if (surfaces[i].active == 0) continue;
    if (list.text.size() >= engine::kCurveListLimit) break;
    ++list.count;
    list.text += describe(static_cast<int>(i)) + kLineEnd;
  }
  list.slots = list.count;
  return list;
}

}  // namespace solid
