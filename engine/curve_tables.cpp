/*
 * Searches the figure's line, circle, hypercycle and horocycle tables for a curve through given
 * points, and enters new points into those curves' point lists. Each lookup scans its table from
 * index 0 to the table's last used index, passes over records whose exists flag is off, and
 * returns the first match or -1. An addition refuses a missing curve, or one that already lists
 * kCurvePointLimit points. A straight line of the plane gets its point from line_orders, a curved
 * line is ordered here, and circles, hypercycles and horocycles simply append. StepTriangle reads
 * a construction step's three vertices and their names.
 */
#include "engine/curve_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/sphere_primitives.h"
#include "kernel/vector2.h"

namespace engine {

namespace {

// FindEqualCircle counts two circles as one only when both the centre distance and the radius
// difference, measured with the window's Distance, fall below this.
constexpr Real kEqualCircleTolerance = static_cast<Real>(1e-5);
// Two arc angles match when they differ by less than this, in the units of
// CircleRecord::arc_angle; a negative requested angle skips the test.
constexpr Real kArcAngleTolerance = static_cast<Real>(0.5);

// The range check comes before the cast to uint16_t, so an index such as -1 or one past
// kPointCapacity cannot wrap onto a listed entry.
bool Lists(const kernel::IndexList& list, int p) {
  return p >= 0 && p < kPointCapacity && kernel::IndexListFind(list, static_cast<std::uint16_t>(p)) >= 0;
}

// Only the first count entries are scanned, capped at kCirclePointCapacity, so a count above
// capacity cannot read past the points array.
bool CircleLists(const kernel::CircleRecord& c, int p) {
  for (int k = 0; k < c.count && k < kernel::kCirclePointCapacity; ++k) {
    if (c.points[k] == p) return true;
  }
  return false;
}

// Shared by the hypercycle and horocycle searches: curves holds each curve's point list and sides
// its side record, both at the same index, and a curve matches when it exists, its side's owner is
// line l and it lists p.
int FindCurveThrough(const std::vector<kernel::SegmentRecord>& curves, const std::vector<kernel::HypCurveRecord>& sides,
                     int last, const FigureTables& t, int l, int p) {
  if (p < 0 || p > t.last_point || l < 0 || l > t.last_line) return -1;
  for (int i = 0; i <= last; ++i) {
    if (curves[i].exists && sides[i].owner == l && Lists(curves[i].points, p)) return i;
  }
  return -1;
}

// Appends with no ordering; false when i is outside 0..last, the curve is gone, or it already
// holds kCurvePointLimit points.
bool AppendToCurve(std::vector<kernel::SegmentRecord>& curves, int last, int p, int i) {
  if (i < 0 || i > last || !curves[i].exists || curves[i].points.count >= kCurvePointLimit) return false;
  kernel::IndexList& list = curves[i].points;
  list.entries[list.count++] = static_cast<std::uint16_t>(p);
  return true;
}

}  // namespace

// p == q is refused because any line through p would then match.
int FindLineThrough(const FigureTables& t, int p, int q) {
  if (p < 0 || q < 0 || p > t.last_point || q > t.last_point || p == q) return -1;
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::SegmentRecord& line = t.lines[i];
    if (line.exists && Lists(line.points, p) && Lists(line.points, q)) return i;
  }
  return -1;
}

int FirstLineListing(const FigureTables& t, int p) {
  if (p < 0 || p > t.last_point) return -1;
  for (int i = 0; i <= t.last_line; ++i) {
    if (t.lines[i].exists && Lists(t.lines[i].points, p)) return i;
  }
  return -1;
}

namespace {

// The first existing circle of centre c listing p, of arc angle within 0.5 of angle (when 0 or
// more), that `accepts`; -1 when none.
template <class Accepts>
int FirstCircleAbout(const FigureTables& t, int c, int p, Real angle, const Accepts& accepts) {
  // The cheap tests on existence and centre run before the caller's filter and the scan of the
  // point list.
  for (int i = 0; i <= t.last_circle; ++i) {
    const kernel::CircleRecord& circle = t.circles[i];
    if (!circle.exists || circle.centre != c || !accepts(i) || !CircleLists(circle, p)) continue;
    // The negated comparison also rejects a NaN arc angle, because every comparison with NaN is
    // false.
    if (angle >= 0 && !(std::fabs(angle - circle.arc_angle) < kArcAngleTolerance)) continue;
    return i;
  }
  return -1;
}

}  // namespace

int FindCircle(const FigureTables& t, int c, int p, Real angle) {
  return FirstCircleAbout(t, c, p, angle, [](int) { return true; });
}

int FindCircleOfKind(const FigureTables& t, int c, int p, Real angle, bool inDrawingPlane) {
  // The filter compares InDrawingPlane with the requested kind, so a circle of the drawing never
  // answers a search for one of the window's geometry, or the reverse.
  return FirstCircleAbout(t, c, p, angle, [&t, inDrawingPlane](int i) { return t.InDrawingPlane(i) == inDrawingPlane; });
}

int FindEqualCircle(const FigureTables& t, const GeometryModel& model, const Point2& centre, const Point2& onCircle) {
  // The target radius is measured once, in the window's geometry, and then compared against each
  // candidate.
  const Real radius = Distance(model, centre, onCircle);
  for (int i = 0; i <= t.last_circle; ++i) {
    const kernel::CircleRecord& circle = t.circles[i];
    if (!circle.exists || circle.centre >= kPointCapacity) continue;
    Point2 at;
    Real r = 0;
    // A circle that CircleOfWindow cannot express in the window's geometry, such as a drawn circle
    // that leaves the hyperbolic model, is skipped.
    if (!CircleOfWindow(t, model, i, at, r)) continue;
    if (Distance(model, at, centre) < kEqualCircleTolerance &&
        std::fabs(r - radius) < kEqualCircleTolerance) {
      return i;
    }
  }
  return -1;
}

int FindHypercycleThrough(const FigureTables& t, int l, int p) {
  return FindCurveThrough(t.hypercycle_points, t.hypercycles, t.last_hypercycle, t, l, p);
}

int FindHorocycleThrough(const FigureTables& t, int l, int p) {
  return FindCurveThrough(t.horocycle_points, t.horocycles, t.last_horocycle, t, l, p);
}

bool OwnPointsOfLine(const FigureTables& t, int l, int& a, int& b) {
  if (l < 0 || l > t.last_line) return false;
  const kernel::IndexList& list = t.lines[static_cast<std::size_t>(l)].points;
  // n is capped at kLinePointCapacity so that entries[n - 1] stays inside the array.
  const int n = std::min<int>(list.count, kernel::kLinePointCapacity);
  if (n < 2) return false;
  const kernel::HypCurveRecord& side = t.line_sides[static_cast<std::size_t>(l)];
  // The side record's pair is used only when it names two different points that are both still
  // listed; otherwise the fallbacks below apply.
  if (side.index1 != side.index2 && Lists(list, side.index1) && Lists(list, side.index2)) {
    a = side.index1;
    b = side.index2;
    return true;
  }
  // These defaults stand when every listed point, or all but one, is placed on the line.
  a = list.entries[0];
  b = list.entries[static_cast<std::size_t>(n - 1)];
  // Word 0 of a point's attrs holding l marks the point as placed on this line; for example, with
  // entries 3, 7, 9, 12 where 3 and 12 are placed, the loop gives a = 7 and b = 9.
  const auto placedOn = [&](int p) { return t.attrs[static_cast<std::size_t>(p)].words[0] == l; };
  int first = -1;
  int last = -1;
  for (int k = 0; k < n; ++k) {
    const int p = list.entries[static_cast<std::size_t>(k)];
    if (placedOn(p)) continue;
    if (first < 0) first = p;
    last = p;
  }
  if (first >= 0 && last != first) {
    a = first;
    b = last;
  }
  return true;
}

namespace {

// Enters p into the list of a line on the sphere, in space or on a hyperbolic arc (the plane's
// straight lines keep their orders in LineOrders).
[[gnu::noinline]] bool AddPointToCurvedLine(FigureTables& t, const GeometryModel& model, int dimension, int p, int i) {
  kernel::IndexList& list = t.lines[i].points;
  const int n = list.count;
  int position = n;
  if (model.Spherical) {
    // Along the great circle from the first point; the line's two ends stay first and last.
    const Real key = AngleAlongSide(t, i, t.xyz[p]);
    // By default the point goes just before the last entry, so the far end stays last; with fewer
    // than two points it is appended.
    position = n < 2 ? n : n - 1;
    // Only interior entries 1..n-2 are compared, so the first point keeps its place.
    for (int k = 1; k < n - 1; ++k) {
      if (AngleAlongSide(t, i, t.xyz[list.entries[k]]) > key) {
        position = k;
        break;
      }
    }
  } else if (dimension > 2) {
    // In 3-D the point goes right after the first listed point, with no ordering.
    position = 1;
  } else {
    // Along the arc: the side of each listed point, seen from the arc's centre, against the new one.
    const Point2& o = t.line_sides[i].points[2];
    const Point2 u = t.xy[p] - o;
    // s is the turn from the first to the last listed point about o. The point goes before the
    // first entry on that same turn side of it; for example, with ends at 0 and 90 degrees (s
    // true) and a new point at 45, entry 0 fails the test and the 90-degree entry takes position.
    const bool s = kernel::Cross2(t.xy[list.entries[0]] - o, t.xy[list.entries[n - 1]] - o) > 0;
    for (int k = 0; k < n; ++k) {
      if ((kernel::Cross2(u, t.xy[list.entries[k]] - o) > 0) == s) {
        position = k;
        break;
      }
    }
    if (kernel::IndexListInsert(list, static_cast<std::uint16_t>(p), position) < 0) return false;
    // The follow-up on points at the same place runs only after a successful insert, and only when
    // line_orders calls for it.
    if (t.line_orders.AfterPointsAtItsPlace()) PassPointsAtItsPlace(t.xy, list, position);
    return true;
  }
  return kernel::IndexListInsert(list, static_cast<std::uint16_t>(p), position) >= 0;
}

}  // namespace

bool AddPointToLine(FigureTables& t, const GeometryModel& model, int dimension, int p, int i) {
  if (i < 0 || i > kLastLineLimit || p < 0 || p >= kPointCapacity) return false;
  kernel::SegmentRecord& line = t.lines[i];
  const int n = line.points.count;
  // An empty line is refused because the ordering code reads entries[0] and entries[n - 1].
  if (!line.exists || n >= kCurvePointLimit || n < 1) return false;
  // A point placed on a segment of the plane is entered at every replay: the straight lines first.
  if (!model.Spherical && dimension <= 2 && !(model.Hyperbolic && t.line_sides[i].shape == 0)) {
    // This branch takes Euclidean plane lines and hyperbolic ones whose side shape is not 0; Enter
    // gives no result, so success is reported.
    t.line_orders.Enter(t.xy, line.points, i, p);
    return true;
  }
  return AddPointToCurvedLine(t, model, dimension, p, i);
}

bool AddPointToCircle(FigureTables& t, int p, int i) {
  if (i < 0 || i > t.last_circle) return false;
  kernel::CircleRecord& circle = t.circles[i];
  if (!circle.exists || circle.count >= kCurvePointLimit) return false;
  circle.points[circle.count++] = static_cast<std::uint16_t>(p);
  return true;
}

bool AddPointToHypercycle(FigureTables& t, int p, int i) {
  return AppendToCurve(t.hypercycle_points, t.last_hypercycle, p, i);
}

bool AddPointToHorocycle(FigureTables& t, int p, int i) {
  return AppendToCurve(t.horocycle_points, t.last_horocycle, p, i);
}

int StepTriangle(const FigureTables& t, const kernel::ConstructionRecord& step, std::array<int, 3>& vertices,
                 std::string& text, int& tag) {
  text.clear();
  for (int k = 0; k < 3; ++k) {
    const std::uint16_t op = step.operands[k];
    // kNoOperand becomes -1, which PointExists then refuses.
    vertices[k] = op == kernel::kNoOperand ? -1 : op;
    if (!t.PointExists(vertices[k])) return kMsgCouldNotFind;
    t.AppendPointName(text, vertices[k]);
  }
  // Distinctness is checked only once all three vertices exist, so a missing vertex takes
  // precedence over a duplicate.
  if (vertices[0] == vertices[1] || vertices[1] == vertices[2] || vertices[0] == vertices[2]) return kMsgDuplicateLabel;
  // tag is written only on success.
  tag = t.CommonPointTag(vertices[0], vertices[1], vertices[2]);
  return 0;
}

}  // namespace engine
