#include "plane/first_listed_point_images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_engine.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "plane/image_lines.h"
#include "plane/step_operands.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// Below this |d^2 - R^2| a circle counts as passing through the centre of inversion.
constexpr Real kThroughCentreTolerance = static_cast<Real>(1e-12);

constexpr int kReflectionKind = 147;
constexpr int kGlideReflectionKind = 150;

const kernel::LinePen& PenOf(const kernel::CircleRecord& source, const kernel::LinePen* given) {
  return given != nullptr ? *given : source.pen;
}

// A new point at p (tag -1); its index, or -1 when the table is full.
int NewPoint(engine::StepEngine& e, const Point2& p) {
  return e.AddPoint(p, static_cast<std::uint16_t>(-1), -1) < 0 ? -1 : e.tables.last_point;
}

// The images of the points listed on a circle, each once, in list order.
std::vector<int> ListedImages(const kernel::CircleRecord& source, const TransformImages& images) {
  std::vector<int> listed;
  for (int k = 0; k < source.count && k < kernel::kCirclePointCapacity; ++k) {
    const int image = images.image_of[source.points[static_cast<std::size_t>(k)]];
    if (image >= 0 && std::find(listed.begin(), listed.end(), image) == listed.end()) listed.push_back(image);
  }
  return listed;
}

}  // namespace

void AddImageCirclesOfFirstListedPoints(engine::StepEngine& e, TransformImages& images, int lastCircleBefore,
                                        const kernel::LinePen* pen) {
  engine::FigureTables& t = e.tables;
  const int kind = e.current()->kind;
  const bool reverses = kind == kReflectionKind || kind == kGlideReflectionKind;
  for (int c = 0; c <= lastCircleBefore && t.last_circle < engine::kLastCircleLimit; ++c) {
    const kernel::CircleRecord source = t.circles[static_cast<std::size_t>(c)];
    if (!source.exists || source.count < 1) continue;
    const int centre = images.image_of[source.centre];
    const int first = images.image_of[source.points[0]];
    if (centre < 0 || first < 0) continue;
    const Real angle = source.full_circle != 0 || !reverses ? source.arc_angle : -source.arc_angle;
    KeepNextCircleSlot(t, images.curve_slots_before);
    const int made = AddCircleRecord(e, centre, first, angle, -1, PenOf(source, pen));
    for (int k = 1; k < source.count && k < kernel::kCirclePointCapacity; ++k) {
      const int image = images.image_of[source.points[static_cast<std::size_t>(k)]];
      if (image >= 0) kernel::CircleAppendPoint(t.circles[static_cast<std::size_t>(made)], static_cast<std::uint16_t>(image));
    }
    t.circle_radius[static_cast<std::size_t>(made)] = engine::Distance(e.model, t.xy[centre], t.xy[first]);
    images.circle_image_of[static_cast<std::size_t>(c)] = made;
  }
}

void InvertCirclesOfFirstListedPoints(engine::StepEngine& e, int o, TransformImages& images, int lastCircleBefore,
                                      const PlaneMap& map, const kernel::LinePen* pen) {
  engine::FigureTables& t = e.tables;
  const Point2 po = t.xy[static_cast<std::size_t>(o)];
  for (int c = 0; c <= lastCircleBefore; ++c) {
    const kernel::CircleRecord source = t.circles[static_cast<std::size_t>(c)];
    if (!source.exists || source.count < 1) continue;
    const bool centreTaken = source.centre == o || t.selected[source.centre];
    const bool throughListed = kernel::CirclePointFind(source, static_cast<std::uint16_t>(o)) > 0;
    // O is never inverted, so a circle listing O after its first point is taken by its others.
    if (!centreTaken || (images.image_of[source.points[0]] < 0 && !throughListed)) continue;
    std::vector<int> listed = ListedImages(source, images);
    if (listed.empty()) continue;
    const Point2 cc = t.xy[source.centre];
    const Real radius = kernel::Dist2(cc, t.xy[source.points[0]]);
    const Point2 fromO = cc - po;
    const Real offset = kernel::Dot2(fromO, fromO) - radius * radius;
    if (throughListed || std::fabs(offset) < kThroughCentreTolerance) {
      if (t.last_line >= engine::kLastLineLimit) continue;
      if (listed.size() == 1) {
        // The line is at right angles to O and the centre: the image of the far end of the
        // diameter from O (of the point a quarter turn on when that is the image already) is its
        // second point.
        const Point2 opposite = map(2 * cc - po);
        Point2 quarter = po - cc;
        kernel::Rotate2(quarter, kFullTurn / 4);
        const bool same = kernel::Dist2(opposite, t.xy[listed[0]]) < kCoincidenceTolerance;
        const int extra = NewPoint(e, same ? map(cc + quarter) : opposite);
        if (extra < 0) return;
        listed.push_back(extra);
      }
      const bool both = source.full_circle != 0;
      if (!AddLineThroughImages(e, images.curve_slots_before, listed, both, both, PenOf(source, pen))) return;
      continue;
    }
    if (t.last_circle >= engine::kLastCircleLimit) return;
    int centre = o;
    if (source.centre != o) {
      // The ends of the diameter through O go to the ends of a diameter of the image.
      const Real apart = std::sqrt(kernel::Dot2(fromO, fromO));
      const Point2 along = apart > 0 ? (radius / apart) * fromO : Point2{};
      centre = NewPoint(e, apart > 0 ? static_cast<Real>(0.5) * (map(cc + along) + map(cc - along)) : po);
      if (centre < 0) return;
    }
    // Inversion turns the plane over: an arc runs the other way from the image of its start.
    const Real angle = source.full_circle != 0 ? source.arc_angle : -source.arc_angle;
    KeepNextCircleSlot(t, images.curve_slots_before);
    const int made = AddCircleRecord(e, centre, listed[0], angle, -1, PenOf(source, pen));
    for (std::size_t k = 1; k < listed.size(); ++k) {
      kernel::CircleAppendPoint(t.circles[static_cast<std::size_t>(made)], static_cast<std::uint16_t>(listed[k]));
    }
    t.circle_radius[static_cast<std::size_t>(made)] =
        kernel::Dist2(t.xy[static_cast<std::size_t>(centre)], t.xy[static_cast<std::size_t>(listed[0])]);
    images.circle_image_of[static_cast<std::size_t>(c)] = made;
  }
}

}  // namespace plane
