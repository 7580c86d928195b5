/*
 * Makes a line through a transformation's images and lists every image on it, in the order given.
 */
#include "plane/image_lines.h"

#include <cstddef>
#include <cstdint>

#include "engine/figure_tables.h"
#include "kernel/line_circle_records.h"

namespace plane {

bool AddLineThroughImages(engine::StepEngine& e, CurveSlots& kept, const std::vector<int>& points, bool extendsFirst,
                          bool extendsSecond, const kernel::LinePen& pen) {
  KeepNextLineSlot(e.tables, kept);
  // AddLine joins only the two end points; a nonzero code returns false before the new record is
  // changed.
  if (e.AddLine(points.front(), points.back(), pen) != 0) return false;
  kernel::SegmentRecord& line = e.tables.lines[static_cast<std::size_t>(e.tables.last_line)];
  // The end-points-only list is cleared and refilled so the line lists each image.
  line.points.count = 0;
  for (const int p : points) kernel::IndexListInsert(line.points, static_cast<std::uint16_t>(p), line.points.count);
  line.extends_first = extendsFirst ? 1 : 0;
  line.extends_second = extendsSecond ? 1 : 0;
  if (e.model.Hyperbolic) e.FillSideRecord2D(e.tables.last_line, points.front(), points.back());
  return true;
}

}  // namespace plane
