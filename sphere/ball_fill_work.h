#pragma once
// What the spherical window keeps between the fills it draws: the region, the tracer of its seen
// outline and the outline's points on the ball and in the view, all reused from fill to fill.

#include <vector>

#include "kernel/ball_region_outline.h"

namespace sphere {

struct BallFillWork {
  std::vector<kernel::Point3> vertices;
  kernel::SphericalPolygonRegion polygon;
  kernel::SphericalSectorRegion sector;
  kernel::BallOutlineTracer tracer;
  std::vector<kernel::Point3> outline;
  std::vector<kernel::Point2> projected;
};

}  // namespace sphere
