/*
 * Condenses a figure in space. CondenseFigure copies the existing points out densely, along with
 * the map from their old indices, the visible faces and the active elements. WriteCondensedPoints
 * then writes those points back from index 0 over the tables.
 */
#include "solid/condensed_figure.h"

namespace solid {

namespace {

constexpr std::int16_t kCondensedTag = 1;

}  // namespace

CondensedFigure CondenseFigure(const engine::FigureTables& tables, const engine::SolidTables& solid) {
  CondensedFigure f;
  const std::size_t count = static_cast<std::size_t>(tables.last_point + 1);
  f.indexMap.assign(count, -1);
  f.labels.assign(count, -1);
  for (std::size_t i = 0; i < count; ++i) {
    f.labels[i] = static_cast<std::int16_t>(tables.names[i].label);
    if (tables.exists[i] == 0) continue;
    // Labels are kept for every old index, but new indices go only to existing points: exists {1,
    // 0, 1} gives indexMap {0, -1, 1}.
    f.indexMap[i] = static_cast<std::int16_t>(f.points.size());
    f.points.push_back(tables.xyz[i]);
    f.names.push_back(tables.names[i]);
  }
  for (const kernel::FaceRecord& face : solid.Faces())
    if (face.visible != 0) f.faces.push_back(face);
  for (const kernel::SurfaceRecord& element : solid.Surfaces())
    if (element.active != 0) f.elements.push_back(element);
  return f;
}

void WriteCondensedPoints(const CondensedFigure& figure, engine::FigureTables& tables) {
  tables.NoteLabelsThrough(static_cast<int>(figure.points.size()) - 1);
  for (std::size_t i = 0; i < figure.points.size(); ++i) {
    tables.xyz[i] = figure.points[i];
    tables.names[i] = figure.names[i];
    tables.attrs[i].tag = kCondensedTag;
  }
}

}  // namespace solid
