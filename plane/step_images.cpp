// The images a transformation or copy makes by its step's map (step_map.h): the image points, the
// lines and circles through them, and, where the map says its copies are drawn through images it
// does not carry onto them, each copy listing only the images that lie on it as drawn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/circle_places.h"
#include "engine/curve_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"
#include "plane/gone_curve_slots.h"
#include "plane/step_map.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// A point this close (relative to the size of the drawn line or circle) lies on it.
constexpr Real kOnCopyFraction = static_cast<Real>(1e-9);

// Whether point p lies on the line as drawn through a and b (the straight line, or the circle of
// the geodesic through them).
bool OnImageLineAsDrawn(const engine::StepEngine& e, const Point2& a, const Point2& b, const Point2& p) {
  engine::GeodesicEnds ends{};
  bool straight = true;
  if (e.model.Hyperbolic && engine::Geodesic(e.model, a, b, ends, straight) != engine::kGeometryOk)
    return false;
  if (straight) {
    const Real length = kernel::Dist2(a, b);
    return std::fabs(kernel::Cross2(b - a, p - a)) <= kOnCopyFraction * std::max<Real>(1, length) * length;
  }
  const Real radius = kernel::Dist2(a, ends[2]);
  return std::fabs(kernel::Dist2(p, ends[2]) - radius) <= kOnCopyFraction * std::max<Real>(1, radius);
}

// Whether p lies on the rim of circle c as drawn.
bool OnCircleAsDrawn(const engine::StepEngine& e, int c, const Point2& p) {
  Point2 centre;
  Real radius = 0;
  if (!engine::DrawnCircleOf(e.tables, e.model, c, centre, radius)) return false;
  return std::fabs(kernel::Dist2(p, centre) - radius) <= kOnCopyFraction * std::max<Real>(1, radius);
}

// In a hyperbolic window each image line made after line lastBefore keeps on its list only the
// images that lie on it as drawn. A step of kRevisionCopiedLineThroughOwnPoints draws each through
// the images of its source's own two points (OwnPointsOfLine) and keeps only what lies on that
// line, its ends too; an earlier one draws it through its first and last listed images.
void ListOnlyPointsOnImageLines(engine::StepEngine& e, int lastBefore) {
  engine::FigureTables& t = e.tables;
  const bool throughOwnPoints =
      kernel::StepRevisionHas(e.current()->revision, kernel::kRevisionCopiedLineThroughOwnPoints);
  for (int l = lastBefore + 1; l <= t.last_line; ++l) {
    kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(l)];
    // The slot of an image line not drawn stays empty.
    if (!line.exists) continue;
    int a = line.points.entries[0];
    int b = line.points.entries[static_cast<std::size_t>(line.points.count - 1)];
    if (throughOwnPoints) engine::OwnPointsOfLine(t, l, a, b);
    const int from = throughOwnPoints ? line.points.count - 1 : line.points.count - 2;
    const int to = throughOwnPoints ? 0 : 1;
    for (int k = from; k >= to; --k) {
      const std::uint16_t p = line.points.entries[static_cast<std::size_t>(k)];
      if (p != a && p != b && !OnImageLineAsDrawn(e, t.xy[a], t.xy[b], t.xy[p])) kernel::SegmentRemovePoint(line, p);
    }
    e.FillSideRecord2D(l, a, b);
  }
}

int MakeImagesOf(engine::StepEngine& e, const std::vector<Point2>& moved, bool merge, int tag, const StepMap& map,
                 const ImageRun& run, const kernel::LinePen* pen, TransformImages& images) {
  const int lines = e.tables.last_line;
  const int circles = e.tables.last_circle;
  images.extra_points = ImageCirclePoints(e, map.kept) + static_cast<int>(map.goneSources.size()) +
                        GoneCirclesKeepingSlots(e, map.goneSources, images.undrawn_circles);
  images.by_chosen_points = map.byChosenPoints;
  const bool added = AddImagePoints(e, moved, merge, tag, images, map.goneSources);
  images.extra_points = 0;
  if (!added) return FailTransform(e, engine::kMsgNoMoreRoom);
  MakeImageCurves(e, images, [&] {
    AddImageLines(e, images, lines, pen);
    if (map.listsOnlyPointsOnCopies) ListOnlyPointsOnImageLines(e, lines);
    AddImageCircles(e, images, circles, map.at, map.kept, pen, run);
    // A similarity draws its copy of a circle through the images; a map that is no motion does not.
    if (map.listsOnlyPointsOnCopies && map.kind == MapKind::kRotationWithDilation) {
      for (int c = circles + 1; c <= e.tables.last_circle; ++c) {
        if (e.tables.circles[static_cast<std::size_t>(c)].exists) ListOnlyPointsOnDrawnCircle(e, c);
      }
    }
  });
  RecordStepCounts(e, &images);
  return 0;
}

}  // namespace

void ListOnlyPointsOnDrawnCircle(engine::StepEngine& e, int c) {
  kernel::CircleRecord& circle = e.tables.circles[static_cast<std::size_t>(c)];
  for (int k = circle.count - 1; k >= 1; --k) {
    const std::uint16_t p = circle.points[static_cast<std::size_t>(k)];
    if (!OnCircleAsDrawn(e, c, e.tables.xy[p])) kernel::CircleRemovePoint(circle, p);
  }
}

int MakeImages(engine::StepEngine& e, const std::vector<Point2>& moved, bool merge, int tag, const StepMap& map,
               const kernel::LinePen* pen, TransformImages& images, const KeptCopy* kept,
               const StandingSources* standing) {
  const ImageRun run{map.madePointsInUnit ? tag : -1, map.staysWhole, map.staysWhole ? kept : nullptr,
                     map.staysWhole ? standing : nullptr};
  return MakeImagesOf(e, moved, merge, tag, map, run, pen, images);
}

}  // namespace plane
