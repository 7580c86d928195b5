/*
 * Sets the marker of each point from first through the table's last, and the label too unless the
 * look leaves it unset.
 */
#include "solid/new_point_look.h"

#include <algorithm>

namespace solid {

void GivePointsLook(engine::FigureTables& tables, int first, const PointLook& look) {
  for (int i = std::max(first, 0); i <= tables.last_point; ++i) {
    engine::PointNameRecord& name = tables.names[static_cast<std::size_t>(i)];
    if (look.shown) name.shown = *look.shown;
    name.marker = look.marker;
  }
}

}  // namespace solid
