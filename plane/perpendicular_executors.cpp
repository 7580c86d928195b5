// Perpendiculars, parallels and feet through a point (kind 115), the common perpendicular of two
// lines (kind 139) and the two limiting parallels through a point of the hyperbolic plane
// (kind 119).
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_constructions.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/construction_record.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "plane/geom_c2_win.h"
#include "plane/step_operands.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// Word ids passed to Describe, chosen by shape: parallel for kParallel, perpendicular for the
// other two.
constexpr std::int16_t kWordParallelTo = 209;
constexpr std::int16_t kWordPerpTo = 210;
// A line-directed Euclidean second point sits at p plus this multiple of b - a: with a=(0,0),
// b=(1,0), p=(2,3) the parallel gets q≈(3.235,3) and the perpendicular, turned a quarter turn,
// q≈(2,4.235).
constexpr Real kLineDirectionScale = static_cast<Real>(1.2345678910111213L);
// Axis-directed parallels and perpendiculars put their second point this far from p along x or y.
constexpr Real kAxisStep = static_cast<Real>(2.718281828459045L);
// Each limiting parallel's second point lies at this fraction of the way from the disk's centre to
// the ideal end, once p has been carried to that centre.
constexpr Real kLimitingRayFraction = static_cast<Real>(0.693L);
// A p this close to the disk's centre is taken as the centre, and no translation is made.
constexpr Real kDiskCentreTolerance = static_cast<Real>(1e-13);
// The lines the common-perpendicular dialog looks through for two it can join.
constexpr std::size_t kOfferedLines = 200;

// Direction sources of kind 115 (the tens of the mode).
constexpr int kFromLine = 0;
// The mode operand is ten times the source plus the shape: mode 13 is a perpendicular to the
// x-axis, 42 a parallel to a typed vector; source 3 is never accepted.
constexpr int kFromXAxis = 1;
constexpr int kFromYAxis = 2;
constexpr int kFromVector = 4;
// What kind 115 draws (the units of the mode).
constexpr int kParallel = 2;
constexpr int kPerpendicular = 3;
constexpr int kFoot = 4;

// The first and last listed points of line i.
void LineEnds(const engine::FigureTables& t, int i, int& first, int& last) {
  // With no listed points last falls back to entries[0]; with one, first and last are the same
  // point.
  const kernel::SegmentRecord& line = t.lines[i];
  first = line.points.entries[0];
  last = line.points.count >= 1 ? line.points.entries[line.points.count - 1] : first;
}

// The feet of the common perpendicular of lines AB and CD; false when they have none.
bool CommonPerpendicularFeet(const engine::GeometryModel& model, const Point2& pa, const Point2& pb, const Point2& pc,
                             const Point2& pd, Point2& foot1, Point2& foot2) {
  if (model.Hyperbolic) return engine::Perpendicular(model, pa, pb, pc, pd, foot1, foot2);
  // Euclidean lines have a common perpendicular only when they are parallel (and distinct).
  Point2 u = pb - pa;
  Point2 w = pd - pc;
  // Unit directions whose cross product is below 1e-12 count as parallel; a zero-length direction
  // fails to normalize and gives no perpendicular.
  if (!kernel::Normalize2(u) || !kernel::Normalize2(w) || std::fabs(kernel::Cross2(u, w)) >= 1e-12L) return false;
  // Any point of AB serves as the first foot; the second is its foot on CD, and a zero gap means
  // both lie on one line. For AB (0,0)-(1,0) and CD (0,2)-(3,2) the feet are (0,0) and (0,2).
  foot1 = pa;
  return kernel::FootOnLine2(pa, pc, pd, foot2) && kernel::Dist2(foot1, foot2) > 0;
}

// The second point of kind 115 in the Euclidean plane; false when it has none.
bool EuclideanSecondPoint(int source, int shape, const Point2& p, const Point2& a, const Point2& b, const Point2& typed,
                          Point2& q) {
  // A foot on a line is the foot of p on AB itself; the other shapes need only a second point
  // giving the direction.
  if (source == kFromLine && shape == kFoot) return kernel::FootOnLine2(p, a, b, q);
  if (source == kFromLine || source == kFromVector) {
    Point2 d = source == kFromVector ? typed : kLineDirectionScale * (b - a);
    if (shape == kPerpendicular) d = {-d.y, d.x};
    q = p + d;
    return true;
  }
  // A parallel to the x-axis and a perpendicular to the y-axis are both horizontal: with p=(2,3),
  // mode 12 gives q≈(4.718,3).
  const bool horizontal = (source == kFromXAxis) == (shape == kParallel);
  if (shape == kFoot) {
    // A foot drops p straight onto the axis: (p.x,0) on the x-axis, (0,p.y) on the y-axis.
    q = source == kFromXAxis ? Point2{p.x, 0} : Point2{0, p.y};
  } else {
    q = horizontal ? Point2{p.x + kAxisStep, p.y} : Point2{p.x, p.y + kAxisStep};
  }
  return true;
}

}  // namespace

// Operands are p, the line's points a and b, the line, the mode and, from 5 on, the pen; a vector
// source reads its vector from the third text. Makes one point and one line.
int TGeomC2Win::DoPerpendicularParallel(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{1, 1};
  const int p = Op(step, 0);
  const int a = Op(step, 1);
  const int b = Op(step, 2);
  const int line = Op(step, 3);
  const int mode = Op(step, 4);
  const int source = mode / 10;
  const int shape = mode % 10;
  if (!e.tables.PointExists(p)) return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  Point2 typed;
  // The typed vector is evaluated only for a vector source, and its error code fails the step.
  if (source == kFromVector) {
    if (const int code = EvaluateVectorText(e, step.text[2], typed); code != 0) return engine::FailStep(e, creates, code);
  }
  const bool alongLine = source == kFromLine;
  if (alongLine && (!e.tables.PointExists(a) || !e.tables.PointExists(b) || !LineExists(e.tables, line))) {
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  // Shapes 2 to 4 are accepted with sources 0, 1, 2 and 4, but not a foot on a typed vector.
  if (shape < kParallel || shape > kFoot || (source == kFromVector && shape == kFoot) ||
      (source != kFromLine && source != kFromXAxis && source != kFromYAxis && source != kFromVector)) {
    return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
  }
  // Room is checked before any point or line is added.
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);

  // The new point takes p's tag, or -1 when the line's two points carry different tags or the tag
  // is 0.
  int tag = e.tables.attrs[p].tag;
  if (alongLine && e.tables.attrs[a].tag != e.tables.attrs[b].tag) tag = -1;
  if (tag == 0) tag = -1;

  const Point2 pp = e.tables.xy[p];
  Point2 q;
  // In the hyperbolic window axis and vector sources fail as well as parallels; the shape is
  // handed to PerpendicularThrough to pick perpendicular or foot.
  if (e.model.Hyperbolic) {
    // Through a point of the hyperbolic plane there is one perpendicular and one foot on a line.
    if (!alongLine || shape == kParallel ||
        engine::PerpendicularThrough(e.model, e.tables.xy[a], e.tables.xy[b], pp, q, static_cast<std::int16_t>(shape)) !=
            engine::kGeometryOk) {
      return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
    }
  } else {
    const Point2 pa = alongLine ? e.tables.xy[a] : Point2{};
    const Point2 pb = alongLine ? e.tables.xy[b] : Point2{};
    if (!EuclideanSecondPoint(source, shape, pp, pa, pb, typed, q)) {
      return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
    }
  }
  if (e.AddPoint(q, static_cast<std::uint16_t>(tag), -1) < 0) return engine::FailStep(e, creates, engine::kMsgNoMoreRoom);
  const int qi = e.tables.last_point;
  e.AddLine(p, qi, PenFromOperands(step, 5));
  kernel::SegmentRecord& made = e.tables.lines[e.tables.last_line];
  // Parallels and perpendiculars extend both ways; a foot stays the segment from p to its foot.
  if (shape != kFoot) made.extends_first = made.extends_second = 1;
  if (e.model.Hyperbolic) e.FillSideRecord2D(e.tables.last_line, p, qi);
  // The foot is also listed on the line it falls on, with no-more-room returned when it cannot be.
  if (alongLine && shape == kFoot && !engine::AddPointToLine(e.tables, e.model, e.dimension, qi, line)) {
    return engine::kMsgNoMoreRoom;
  }
  const std::int16_t word = shape == kParallel ? kWordParallelTo : kWordPerpTo;
  if (source == kFromVector) {
    Describe(e, out, {10, 9, ' ', 5, word, ' ', '[', 3, ']', ' ', 30, 5});
  } else {
    Describe(e, out, {10, 9, ' ', 5, word, ' ', 3, ' ', 30, 5});
  }
  return 0;
}

// Joins two lines, each taken by its first and last listed points, with their common
// perpendicular: two feet and the line through them, extended both ways.
int TGeomC2Win::DoPerpendicular(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{2, 1};
  const int l1 = Op(step, 0);
  const int l2 = Op(step, 1);
  if (!LineExists(e.tables, l1) || !LineExists(e.tables, l2)) return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
  LineEnds(e.tables, l1, a, b);
  LineEnds(e.tables, l2, c, d);
  if (!e.tables.PointExists(a) || !e.tables.PointExists(b) || !e.tables.PointExists(c) || !e.tables.PointExists(d)) {
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  Point2 foot1;
  Point2 foot2;
  if (!CommonPerpendicularFeet(e.model, e.tables.xy[a], e.tables.xy[b], e.tables.xy[c], e.tables.xy[d], foot1, foot2)) {
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }

  // The lines keep the names they were typed by; a step that has none (a macro's copy) names them
  // by their points before the feet are listed on them. An unrevised step names them after, as
  // its saved texts do.
  const bool typedNames =
      kernel::StepRevisionHas(step.revision, kernel::kRevisionCommonPerpendicularNamesItsLines);
  // Only a describing run names the lines. With the revision, a missing name is filled from the
  // line's points before the feet join it; without it, the names are written after the feet are
  // listed.
  if (out != nullptr && typedNames) {
    if (step.text[0].empty()) e.tables.LineName(l1, step.text[0]);
    if (step.text[1].empty()) e.tables.LineName(l2, step.text[1]);
  }
  const int tag = e.tables.CommonPointTag(a, b, c, d);
  e.AddPoint(foot1, static_cast<std::uint16_t>(tag), -1);
  const int f1 = e.tables.last_point;
  e.AddPoint(foot2, static_cast<std::uint16_t>(tag), -1);
  const int f2 = e.tables.last_point;
  // The second foot is listed only when the first was; the new line is still added before a failed
  // listing returns no-more-room.
  const bool listed = engine::AddPointToLine(e.tables, e.model, e.dimension, f1, l1) &&
                      engine::AddPointToLine(e.tables, e.model, e.dimension, f2, l2);
  e.AddLine(f1, f2, PenFromOperands(step, 3));
  kernel::SegmentRecord& made = e.tables.lines[e.tables.last_line];
  made.extends_first = made.extends_second = 1;
  if (e.model.Hyperbolic) e.FillSideRecord2D(e.tables.last_line, f1, f2);
  if (!listed) return engine::kMsgNoMoreRoom;
  if (out != nullptr && !typedNames) {
    e.tables.LineName(l1, step.text[0]);
    e.tables.LineName(l2, step.text[1]);
  }
  Describe(e, out, {4, 2, ' ', 5, kWordPerpTo, ' ', 1, ',', ' ', 2, ' ', 30, 3});
  return 0;
}

// Fills first and second with the point names of two lines that have a common perpendicular, for
// the dialog to offer.
bool TGeomC2Win::SuggestCommonPerpendicularLines(std::string& first, std::string& second) const {
  const engine::FigureTables& t = tables();
  first.clear();
  second.clear();
  std::vector<int> lines;
  // Gathers at most kOfferedLines lines with two or more listed points whose distinct end points
  // exist.
  for (int i = 0; i <= t.last_line && lines.size() < kOfferedLines; ++i) {
    if (!LineExists(t, i) || t.lines[i].points.count < 2) continue;
    int a = 0;
    int b = 0;
    LineEnds(t, i, a, b);
    if (a != b && t.PointExists(a) && t.PointExists(b)) lines.push_back(i);
  }
  // With fewer than two such lines there is nothing to offer and both texts stay empty.
  if (lines.size() < 2) return false;
  // The first two lines that have a common perpendicular.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      std::array<int, 4> p{};
      LineEnds(t, lines[i], p[0], p[1]);
      LineEnds(t, lines[j], p[2], p[3]);
      Point2 foot1;
      Point2 foot2;
      // Pairs are tried in table order, so the first line pairs with each later one before the
      // second line is tried.
      if (!CommonPerpendicularFeet(model(), t.xy[p[0]], t.xy[p[1]], t.xy[p[2]], t.xy[p[3]], foot1, foot2)) continue;
      t.AppendPointName(first, p[0]);
      t.AppendPointName(first, p[1]);
      t.AppendPointName(second, p[2]);
      t.AppendPointName(second, p[3]);
      return true;
    }
  }
  // Reached when no pair has a common perpendicular; both texts are then empty.
  return true;
}

// Builds, in the hyperbolic window only, the two limiting parallels through p to the line AB: one
// new point toward each ideal end and a line from p to each. Makes two points and two lines.
int TGeomC2Win::DoParallel(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{2, 2};
  const int p = Op(step, 0);
  const int a = Op(step, 1);
  const int b = Op(step, 2);
  const int line = Op(step, 3);
  if (!e.model.Hyperbolic || !e.tables.PointExists(p) || !e.tables.PointExists(a) || !e.tables.PointExists(b) ||
      !LineExists(e.tables, line)) {
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  // The line's ideal ends, in the disk.
  const Point2 pa = engine::DiskFromStored(e.model, e.tables.xy[a]);
  const Point2 pb = engine::DiskFromStored(e.model, e.tables.xy[b]);
  const Point2 pp = engine::DiskFromStored(e.model, e.tables.xy[p]);
  engine::GeodesicEnds ends{};
  bool straight = false;
  // DiskGeodesic gives the ideal ends of the line through A and B as ends[0] and ends[1].
  if (engine::DiskGeodesic(pa, pb, ends, straight) != engine::kGeometryOk) {
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  const int tag = e.tables.CommonPointTag(p, a, b);
  const kernel::LinePen pen = PenFromOperands(step, 4);
  std::array<int, 2> made{};
  for (int k = 0; k < 2; ++k) {
    // Carry P to the disk's centre: the ray toward the end becomes a radius.
    Point2 end = ends[k];
    Point2 q;
    if (kernel::Dist2(pp, {0, 0}) < kDiskCentreTolerance) {
      q = kLimitingRayFraction * end;
    } else {
      // The end is carried by the map taking p to the centre and normalized, q is taken at 0.693
      // of it, and the inverse map brings q back onto the ray from p toward that end.
      engine::TranslateToOrigin(engine::kPoincareDisk, pp, end, true);
      kernel::Normalize2(end);
      q = kLimitingRayFraction * end;
      engine::TranslateFromOrigin(engine::kPoincareDisk, pp, q, true);
    }
    // q is stored in the window's own coordinates, not the disk's.
    e.AddPoint(engine::StoredFromDisk(e.model, q), static_cast<std::uint16_t>(tag), -1);
    made[k] = e.tables.last_point;
  }
  for (int k = 0; k < 2; ++k) {
    e.AddLine(p, made[k], pen);
    // Only the first-end extension flag is set on each limiting line.
    e.tables.lines[e.tables.last_line].extends_first = 1;
    e.FillSideRecord2D(e.tables.last_line, p, made[k]);
  }
  // The line's name is filled only for a describing run and only when none was typed.
  if (out != nullptr && step.text[0].empty()) e.tables.LineName(line, step.text[0]);
  Describe(e, out, {10, 6, static_cast<std::int16_t>(made[0]), ' ', 5, kWordParallelTo, ' ', 1, ';', ' ', 10, 6,
                    static_cast<std::int16_t>(made[1]), ' ', 5, kWordParallelTo, ' ', 1, ' ', 30, 4});
  return 0;
}

}  // namespace plane
