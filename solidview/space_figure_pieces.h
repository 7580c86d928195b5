#pragma once
// The pieces of a figure file that the windows in space (the 3-D window and the spherical window)
// fill from their state and take back in the same way: the points with their name records, the
// axis lengths and the observer, and what follows a read file.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/vector3.h"
#include "plane/plane_figure_file.h"
#include "solidview/geom_q_win.h"

namespace solidview {

// The points 0 to the last one with their name records.
void CollectSpacePoints(const engine::FigureTables& tables, std::vector<kernel::Point3>& points,
                        std::vector<engine::PointNameRecord>& names);

// The file's points with their name records become the figure's points; each label is found by
// its point's name record, also a label whose id lies beyond the entries a file keeps.
void TakeSpacePoints(engine::FigureTables& tables, const std::vector<kernel::Point3>& points,
                     const std::vector<engine::PointNameRecord>& names);

// The file's axis lengths, where a view reaches them, and observer, where all its coordinates are
// numbers.
void TakeAxesAndObserver(TGeomQWin& window, const kernel::Point3& axisLengths,
                         const kernel::Point3& observer);

// After a file was read and its figure built: the panels its flags name (not while printing) and
// the macro's input and output points.
void RestorePanelsAndMacro(TGeomQWin& window, std::int32_t version, std::span<const std::uint8_t> flags,
                           const engine::TGeom10Win::PanelFlagPlaces& panels,
                           const plane::MacroList& macroInput, const plane::MacroList& macroOutput);

}  // namespace solidview
