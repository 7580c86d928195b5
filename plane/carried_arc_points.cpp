// A point clicked onto an arc of the plane of the drawing in a hyperbolic window slides on it by its
// share of the arc's plain turn about the arc's centre. A motion of the whole figure (Center vertex,
// the drag of a fixed point) takes the arc onto the arc through the moved points, but its centre is
// not where the motion takes the old one and the share of the plain turn does not follow: the point
// takes the share at which the motion put it on the moved arc, and a point kept for Redo the share
// at its kept place, where the motion took that (when Redo makes it again, if its arc is kept for
// Redo as well).
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/circle_places.h"
#include "kernel/plane_primitives.h"
#include "kernel/real.h"
#include "plane/geom_d_win.h"

namespace plane {

void TGeomDWin::ReplayCarriedFigure(std::span<const std::uint8_t> carried) {
  stepEngine.shares_at_places = carried;
  ReplayConstruction(true);
  stepEngine.shares_at_places = {};
  if (!model().Hyperbolic) return;
  engine::FigureTables& t = tables();
  for (engine::UndoneStep& undone : history().UndoneSteps()) {
    if (!undone.points) continue;
    engine::PointEntries& kept = *undone.points;
    for (std::size_t k = 0; k < kept.attrs.size() && k < kept.xy.size(); ++k) {
      engine::PointAttrRecord& attr = kept.attrs[k];
      const int circle = attr.words[1];
      const int centre = attr.words[2];
      const int reference = attr.words[3];
      if ((k < kept.exists.size() && kept.exists[k] == 0) || attr.words[0] >= 0 || circle < 0) continue;
      if (circle > t.last_circle || !t.circles[static_cast<std::size_t>(circle)].exists) {
        // Its circle is kept for Redo too: the share is taken when both are made again.
        kept.share_at_place.resize(kept.xy.size(), 0);
        kept.share_at_place[k] = 1;
        continue;
      }
      if (!t.InDrawingPlane(circle) || !t.PointExists(centre) || !t.PointExists(reference)) continue;
      // A point on the image of a segment keeps its share of the segment, which the motion keeps.
      kernel::Real share = 0;
      if (ShareOnImageOfSegment(circle, kept.xy[k], history().steps.size(), share)) continue;
      const kernel::Real turn = kernel::SignedAngle2(t.xy[static_cast<std::size_t>(reference)],
                                                     t.xy[static_cast<std::size_t>(centre)], kept.xy[k]);
      attr.value = engine::ShareOfArc(turn * (180 / kernel::Pi),
                                      t.circles[static_cast<std::size_t>(circle)].arc_angle);
    }
  }
}

}  // namespace plane
