#include "solid/model_view_fit.h"

#include <cmath>
#include <vector>

#include "engine/view_update.h"
#include "kernel/vector3.h"

namespace solid {

namespace {

// Each side of the view holds this share of the projected box's extent.
constexpr kernel::Real kViewShare = static_cast<kernel::Real>(0.55);
// A box that projects to a point still gets a view of this extent.
constexpr kernel::Real kLeastExtent = static_cast<kernel::Real>(0.01);

bool WithinViewLimit(kernel::Real v) { return std::isfinite(v) && std::fabs(v) <= engine::kViewCoordinateLimit; }

// A view that can be drawn: its centre and extents numbers a view reaches, its extents positive.
bool SoundView(const view::ViewMapping& m) {
  return engine::WithinViewLimit(m.centre) && WithinViewLimit(m.halfWidth) && WithinViewLimit(m.halfHeight) &&
         m.halfWidth > 0 && m.halfHeight > 0;
}

// The axis end at `length` along axis k.
kernel::Point3 AxisEnd(int k, kernel::Real length) {
  return {k == 0 ? length : 0, k == 1 ? length : 0, k == 2 ? length : 0};
}

}  // namespace

bool WithinViewLimit(const kernel::Point3& p) {
  return WithinViewLimit(p.x) && WithinViewLimit(p.y) && WithinViewLimit(p.z);
}

bool ModelBeyondViewLimit(const engine::FigureTables& tables) {
  for (int i = 0; i <= tables.last_point; ++i) {
    if (tables.exists[i] && !WithinViewLimit(tables.xyz[i])) return true;
  }
  return false;
}

kernel::ModelBoxView ComputeModelBox(const engine::FigureTables& tables, const engine::SolidTables& solid,
                                     const kernel::Point3& axisLengths, bool axesFixed, kernel::Point3& lo,
                                     kernel::Point3& hi) {
  const kernel::Real big = kernel::ModelBoxInfinity();
  lo = {big, big, big};
  hi = {-big, -big, -big};
  // What no view can show is left out of the box.
  const auto extend = [&](const kernel::Point3& p) {
    if (WithinViewLimit(p)) kernel::ExtendBox3(lo, p, hi);
  };
  for (int i = 0; i <= tables.last_point; ++i) {
    if (tables.exists[i]) extend(tables.xyz[i]);
  }
  for (const kernel::SurfaceRecord& surface : solid.Surfaces()) {
    if (!surface.active) continue;
    kernel::Point3 low{big, big, big};
    kernel::Point3 high{-big, -big, -big};
    kernel::ExtendBoxBySurface(surface, tables.xyz, low, high);
    if (low.x <= high.x) {
      extend(low);
      extend(high);
    }
  }
  if (axesFixed || tables.last_point < 0) {
    extend(AxisEnd(0, axisLengths.x));
    extend(AxisEnd(1, axisLengths.y));
    extend(AxisEnd(2, axisLengths.z));
  }
  return kernel::FinishModelBox(lo, hi);
}

bool FitViewToBox(const kernel::ViewFrame& frame, const kernel::Point3& lo, const kernel::Point3& hi,
                  view::ViewMapping& mapping) {
  if (mapping.width <= 0 || mapping.height <= 0) return false;
  const view::ViewMapping before = mapping;
  const kernel::Box2 extent = kernel::ProjectedBoxExtent(frame, lo, hi);
  const kernel::Real hx = kViewShare * (extent.xmax + kLeastExtent - extent.xmin);
  const kernel::Real hy = kViewShare * (extent.ymax + kLeastExtent - extent.ymin);
  mapping.unequal = 0;
  mapping.centre = {(extent.xmin + extent.xmax) / 2, (extent.ymin + extent.ymax) / 2};
  mapping.halfWidth = hx;
  view::FitViewToClient(mapping);
  // The smaller of the two scales: the height decides when the client's shape would cut it off.
  if (mapping.halfHeight < hy && mapping.halfHeight > 0) {
    mapping.halfWidth = hy * mapping.halfWidth / mapping.halfHeight;
    view::FitViewToClient(mapping);
  }
  if (SoundView(mapping)) return true;
  // A box that projects to no drawable view keeps the view as it was, or the default one.
  mapping = before;
  if (!SoundView(mapping)) {
    const view::ViewMapping standard;
    mapping.centre = standard.centre;
    mapping.halfWidth = standard.halfWidth;
    mapping.unequal = 0;
    view::FitViewToClient(mapping);
  }
  return false;
}

bool CarryViewAcrossFrames(const kernel::ViewFrame& from, const kernel::ViewFrame& to,
                           std::span<const kernel::Point3> marks, const view::ViewMapping& shown,
                           view::ViewMapping& carried) {
  if (!SoundView(shown) || marks.empty()) return false;
  // old = scale * new + shift over the marks' places in the two view planes.
  std::vector<kernel::Point2> was(marks.size());
  std::vector<kernel::Point2> now(marks.size());
  const auto n = static_cast<kernel::Real>(marks.size());
  kernel::Point2 wasMean{0, 0};
  kernel::Point2 nowMean{0, 0};
  for (std::size_t k = 0; k < marks.size(); ++k) {
    if (!WithinViewLimit(marks[k])) return false;
    was[k] = kernel::ProjectToView(from, marks[k]);
    now[k] = kernel::ProjectToView(to, marks[k]);
    wasMean = {wasMean.x + was[k].x / n, wasMean.y + was[k].y / n};
    nowMean = {nowMean.x + now[k].x / n, nowMean.y + now[k].y / n};
  }
  kernel::Real across = 0;
  kernel::Real spread = 0;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const kernel::Real nx = now[k].x - nowMean.x;
    const kernel::Real ny = now[k].y - nowMean.y;
    across += nx * (was[k].x - wasMean.x) + ny * (was[k].y - wasMean.y);
    spread += nx * nx + ny * ny;
  }
  const kernel::Real scale = spread > 0 && across > 0 ? across / spread : 1;
  const kernel::Point2 shift{wasMean.x - scale * nowMean.x, wasMean.y - scale * nowMean.y};
  view::ViewMapping fitted = shown;
  fitted.centre = {(shown.centre.x - shift.x) / scale, (shown.centre.y - shift.y) / scale};
  fitted.halfWidth = shown.halfWidth / scale;
  view::FitViewToClient(fitted);
  if (!std::isfinite(scale) || !SoundView(fitted)) return false;
  carried = fitted;
  return true;
}

}  // namespace solid
