/*
 * Copies a figure's points and their name records out to vectors and back, and carries what a
 * figure file gives a window in space into that window. CollectSpacePoints and TakeSpacePoints are
 * the two directions over the same tables, and TakeSpacePoints rebuilds the label lookup from the
 * names it is given. TakeAxesAndObserver keeps a window's own values wherever the file's fail
 * their checks. RestorePanelsAndMacro comes last, once the figure exists, because it resolves
 * macro names against the window's tables.
 */
#include "solidview/space_figure_pieces.h"

#include <algorithm>
#include <cmath>

#include "solid/model_view_fit.h"

namespace solidview {

namespace {

bool IsFinitePoint(const kernel::Point3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

void CollectSpacePoints(const engine::FigureTables& tables, std::vector<kernel::Point3>& points,
                        std::vector<engine::PointNameRecord>& names) {
  // last_point is -1 for an empty figure, so the count is 0 and both vectors come out empty.
  const auto count = static_cast<std::ptrdiff_t>(tables.last_point + 1);
  points.assign(tables.xyz.begin(), tables.xyz.begin() + count);
  names.assign(tables.names.begin(), tables.names.begin() + count);
}

void TakeSpacePoints(engine::FigureTables& tables, const std::vector<kernel::Point3>& points,
                     const std::vector<engine::PointNameRecord>& names) {
  // Every label first maps to no point, so a label of a point no longer in the figure finds
  // nothing.
  std::fill(tables.label_map.begin(), tables.label_map.end(), std::int16_t{-1});
  // Covers the old points as well as the new ones: with last_point 7 and three points this is 7.
  tables.NoteLabelsThrough(std::max<int>(tables.last_point, static_cast<int>(points.size()) - 1));
  for (std::size_t i = 0; i < points.size(); ++i) {
    tables.xyz[i] = points[i];
    tables.names[i] = names[i];
    const std::uint16_t label = names[i].label;
    // A label at or beyond the end of label_map keeps no entry.
    if (label < tables.label_map.size()) tables.label_map[label] = static_cast<std::int16_t>(i);
  }
  // An empty vector leaves last_point at -1.
  tables.last_point = static_cast<std::int16_t>(static_cast<int>(points.size()) - 1);
}

void TakeAxesAndObserver(TGeomQWin& window, const kernel::Point3& axisLengths,
                         const kernel::Point3& observer) {
  if (solid::WithinViewLimit(axisLengths)) window.axisLengths = axisLengths;
  if (IsFinitePoint(observer)) window.observer = observer;
}

void RestorePanelsAndMacro(TGeomQWin& window, std::int32_t version, std::span<const std::uint8_t> flags,
                           const engine::TGeom10Win::PanelFlagPlaces& panels,
                           const plane::MacroList& macroInput, const plane::MacroList& macroOutput) {
  // The last argument is true only while the window is not printing.
  window.RestoreFilePanels(version, flags, panels, window.qelWin.printing == 0);
  window.macroInputs = plane::PointsOfMacroList(macroInput, window.tables());
  window.macroOutputs = plane::PointsOfMacroList(macroOutput, window.tables());
  window.RebuildMacroCaption();
}

}  // namespace solidview
