// The intersection points of two objects of a plane figure: line and line (kind 103), line and
// circle (104), circle and circle (105). A computed point counts only where it lies on the drawn
// part of each object (a segment, a ray, an arc), unless Other > Autoextend is on; the line-circle
// and circle-circle steps reuse an existing point found at a computed place instead of doubling it.
// A line-circle step of kRevisionLineMeetsCircleAtPointsKnownOnBoth, and a circle-circle step of
// kRevisionCirclesMeetAtPointsKnownOnBoth, take the points their construction put on both as their
// meetings, and find the other meeting from them.
// A failed step leaves one placeholder for each point it would have made.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_constructions.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/arc_sweep.h"
#include "kernel/conic_construction.h"
#include "kernel/conic_equation_records.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"
#include "kernel/line_conic.h"
#include "kernel/line_intersection2.h"
#include "kernel/plane_intersections.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"
#include "plane/geom_c2_win.h"
#include "plane/meetings_by_construction.h"

namespace plane {

using kernel::Point2;
using kernel::Real;

namespace {

constexpr int kMsgNoSuchSegment = 135;
constexpr int kMsgNoIntersection = 138;
constexpr std::int16_t kWordCircle = 201;
constexpr std::int16_t kWordIntersect = 203;
constexpr std::int16_t kWordAxis = 763;
constexpr std::int16_t kWordConic = 260;
// Degenerate conic data of a line-conic step.
constexpr int kMsgDegenerateConic = 30;
constexpr Real kConicTolerance = static_cast<Real>(1e-13);

// The conic forms of a line-conic step and the number of defining points each reads from
// operand 2 on.
enum ConicForm : int {
  kFociAndPoint = 0,
  kFocusDirectrixEccentricity = 1,
  kHyperbolaFociAndPoint = 2,
  kFocusDirectrix = 3,
  kFociEccentricity = 4,
  kFivePoints = 5,
  kEquation = 6,
};
constexpr std::array<int, 7> kFormPoints{3, 3, 3, 3, 2, 5, 0};
constexpr Real kOnSegmentTolerance = static_cast<Real>(1e-13);

int Operand(const kernel::ConstructionRecord& step, int i) { return static_cast<std::int16_t>(step.operands[i]); }

bool CircleUsable(const engine::FigureTables& t, int c) { return c >= 0 && c <= t.last_circle && t.circles[c].exists; }


// A line a step names by two points and an index: a line record, or an axis (index -10 the x
// axis, any other index below -9 the y axis).
struct StepLine {
  bool usable = false;
  bool axis = false;
  int index = -1;
  int p = -1;
  int q = -1;
  Point2 a;
  Point2 b;
};

StepLine ReadStepLine(const engine::FigureTables& t, int p, int q, int index) {
  StepLine line;
  line.index = index;
  if (index <= -10) {
    line.usable = true;
    line.axis = true;
    line.a = {0, 0};
    line.b = index == -10 ? Point2{1, 0} : Point2{0, 1};
    return line;
  }
  if (index < 0 || index > t.last_line || !t.lines[index].exists) return line;
  if (!t.PointExists(p) || !t.PointExists(q)) return line;
  line.usable = true;
  line.p = p;
  line.q = q;
  line.a = t.xy[p];
  line.b = t.xy[q];
  return line;
}

// Whether two lines of a step are one: the same axis or line twice, or two lines through the
// same points.
bool SameLine(const engine::GeometryModel& model, const StepLine& l1, const StepLine& l2) {
  if (l1.axis || l2.axis) return l1.axis && l2.axis && (l1.index == -10) == (l2.index == -10);
  return l1.index == l2.index || engine::LinesCoincide(model, l1.a, l1.b, l2.a, l2.b);
}

// The line's name in a description: the axis name, or its two defining points' names.
std::string StepLineName(const engine::StepEngine& e, const StepLine& line) {
  std::string text;
  if (line.axis) {
    text = line.index == -10 ? "x " : "y ";
    text += e.words(kWordAxis);
    return text;
  }
  e.tables.AppendPointName(text, line.p);
  e.tables.AppendPointName(text, line.q);
  return text;
}

// The up to two points of a step that meets two objects, in order. A candidate that is not valid,
// or that falls on the existing point reuse[i] (-1 for none), leaves a placeholder; any other is
// added with the tag and listed on the objects it lies on by listOn (false when one of them lists
// no more points). made holds the indices (-1 for a candidate not made); 0, or 109 when a point
// could not be added or listed.
template <typename ListOn>
int AddMeetingPoints(engine::StepEngine& e, const std::array<Point2, 2>& found,
                     const std::array<bool, 2>& valid, const std::array<int, 2>& reuse, int tag,
                     std::array<int, 2>& made, ListOn listOn) {
  made = {-1, -1};
  int result = 0;
  for (int i = 0; i < 2; ++i) {
    if (!valid[i]) {
      e.AdjustTables(1, 0, 0);
      continue;
    }
    if (reuse[i] >= 0) {
      made[i] = reuse[i];
      e.AdjustTables(1, 0, 0);
      continue;
    }
    if (e.AddPoint(found[i], static_cast<std::uint16_t>(tag), -1) < 0) {
      result = engine::kMsgNoMoreRoom;
      continue;
    }
    made[i] = e.tables.last_point;
    if (!listOn(made[i])) result = engine::kMsgNoMoreRoom;
  }
  return result;
}

// A circle-circle intersection made by a command counts the points placed on its circles (at an
// angle, by a click, at random) among the points the two circles share, as their lists hold them
// all; it says so by its flag byte, the mark kCountsPlacedPoints (engine/step_marks.h). One
// without either flag comes from a file, or copies one that does: saved either under the later
// rule or under the one that did not list those points on their circles, counting only the others
// and making a point where the later rule takes a placed one. The first time it runs, where the two
// rules part, the places the file keeps for its points tell which rule it was saved under, and the
// step keeps that rule from then on.
constexpr std::uint8_t kCountsPlacedPoints = engine::kCountsPlacedPoints;
constexpr std::uint8_t kCountsOthersOnly = engine::kCountsOthersOnly;

// Whether point p was placed on a circle by a step before the current one. A step not yet in the
// history (a copy a macro is making) stands after all of its steps.
bool PlacedOnACircle(const engine::StepEngine& e, int p) {
  const int sequence = e.history.current->sequence;
  const int position = sequence >= 0 ? sequence : static_cast<int>(e.history.steps.size());
  if (position <= 0 || static_cast<std::size_t>(position) > e.ends.size()) return false;
  const auto before = e.ends.begin() + position;
  const auto maker = std::lower_bound(e.ends.begin(), before, p,
                                      [](const engine::StepEnds& ends, int point) { return ends.points < point; });
  if (maker == before) return false;
  const int kind = e.history.steps[static_cast<std::size_t>(maker - e.ends.begin())].kind;
  return kind == 82 || kind == 102 || kind == 202;
}

// The number of points listed on both circles, without those placed on a circle when the step
// does not count them.
int SharedPoints(const engine::StepEngine& e, const kernel::CircleRecord& r1, const kernel::CircleRecord& r2,
                 bool countsPlaced) {
  const std::span<const std::uint16_t> l1(r1.points.data(), static_cast<std::size_t>(r1.count));
  const std::span<const std::uint16_t> l2(r2.points.data(), static_cast<std::size_t>(r2.count));
  std::array<std::uint16_t, 2> common{};
  if (countsPlaced) return kernel::IndexListsCommon(l1, l2, common);
  int shared = 0;
  for (const std::uint16_t p : l1) {
    if (std::find(l2.begin(), l2.end(), p) != l2.end() && !PlacedOnACircle(e, p)) ++shared;
  }
  return shared;
}

// The start of a description naming the points made.
std::vector<std::int16_t> MadePointItems(const std::array<int, 2>& made) {
  std::vector<std::int16_t> items;
  items.reserve(2 * made.size());
  for (const int p : made) {
    if (p < 0) continue;
    items.push_back(6);
    items.push_back(static_cast<std::int16_t>(p));
  }
  return items;
}

}  // namespace

bool TGeomC2Win::PointOnLinePart(int line, const Point2& p) const { return autoExtend || OnDrawnLinePart(line, p); }

bool TGeomC2Win::OnDrawnLinePart(int line, const Point2& p) const {
  const engine::FigureTables& t = stepEngine.tables;
  if (line < 0 || line > t.last_line) return false;
  const kernel::SegmentRecord& r = t.lines[line];
  // The first extension byte continues the line past its last listed point, the second past its
  // first one.
  const bool pastLast = r.extends_first != 0;
  const bool pastFirst = r.extends_second != 0;
  if (pastLast && pastFirst) return true;
  if (r.points.count < 1) return false;
  const Point2& a = t.xy[r.points.entries[0]];
  const Point2& b = t.xy[r.points.entries[r.points.count - 1]];
  const bool straight = !model().Hyperbolic || t.line_sides[line].shape != 0;
  if (straight) {
    if (!pastLast && !pastFirst) return kernel::Dot2(p - a, p - b) < kOnSegmentTolerance;
    if (pastLast) return kernel::Dot2(b - a, p - a) >= 0 || kernel::TaxiDist2(p, a) < kOnSegmentTolerance;
    return kernel::Dot2(b - a, p - b) <= 0 || kernel::TaxiDist2(p, b) < kOnSegmentTolerance;
  }
  // A geodesic drawn as an arc: P must lie in the angle at the arc's centre between its drawn ends.
  const kernel::HypCurveRecord& side = t.line_sides[line];
  const Point2& c = side.points[2];
  const Point2 s = (pastFirst ? side.points[0] : a) - c;
  const Point2 e = (pastLast ? side.points[1] : b) - c;
  return kernel::Cross2(s, p - c) * kernel::Cross2(e, p - c) <= 0;
}

bool TGeomC2Win::PointOnCircleArc(int circle, const Point2& p) const {
  const engine::FigureTables& t = stepEngine.tables;
  if (!CircleUsable(t, circle)) return false;
  const kernel::CircleRecord& r = t.circles[circle];
  if (r.full_circle != 0) return true;
  if (r.count < 1) return false;
  const Point2& centre = t.xy[r.centre];
  const Point2& first = t.xy[r.points[0]];
  Real a = 0;
  if (engine::IsHyperbolicCircle(t, model(), circle)) {
    a = engine::AngleAt(model(), first, centre, p);
  } else {
    const Point2 u = first - centre;
    const Point2 v = p - centre;
    a = std::atan2(kernel::Cross2(u, v), kernel::Dot2(u, v));
  }
  return kernel::TurnAlongArc(a * (180 / std::numbers::pi_v<Real>), r.arc_angle, 360) < std::fabs(r.arc_angle);
}

namespace {

// Whether p stands at the first or the last point line record `line` lists, to rounding: an end of a
// segment is on it, however the sign of a rounding falls (an end of a geodesic drawn as an arc is
// tested by the sides of its centre's rays, which p on the ray leaves to rounding).
bool AtLineEnd(const engine::FigureTables& t, int line, const Point2& p) {
  if (line < 0 || line > t.last_line) return false;
  const kernel::IndexList& list = t.lines[line].points;
  if (list.count < 1) return false;
  for (const int end : {static_cast<int>(list.entries[0]), static_cast<int>(list.entries[list.count - 1])}) {
    if (t.PointExists(end) && kernel::TaxiDist2(t.xy[end], p) < kOnSegmentTolerance) return true;
  }
  return false;
}

// Where two usable lines of a step meet: 0, or -2 (hyperbolic, Autoextend on) beyond a drawn
// segment; else the code of the step's refusal. With endsOn, a meeting at an end of a segment, to
// rounding, is on it in a hyperbolic window too, however the rounding puts it.
int LinesMeet(const TGeomC2Win& w, const StepLine& l1, const StepLine& l2, bool endsOn, Point2& x) {
  // A line meets itself everywhere: there is no point to make.
  if (SameLine(w.model(), l1, l2)) return engine::kMsgCoincidentLines;
  if (!w.model().Hyperbolic) {
    if (kernel::IntersectLines2Point(l1.a, l1.b, l2.a, l2.b, x) != kernel::kLinesMeet) return kMsgNoIntersection;
    for (const StepLine* l : {&l1, &l2}) {
      if (!l->axis && !w.PointOnLinePart(l->index, x)) return kMsgNoIntersection;
    }
    return 0;
  }
  if (const int code = engine::LineLineIntersect(w.model(), l1.a, l1.b, l2.a, l2.b, x); code != 0) return code;
  int warning = 0;
  for (const StepLine* l : {&l1, &l2}) {
    if (l->axis || w.OnDrawnLinePart(l->index, x)) continue;
    if (endsOn && AtLineEnd(w.stepEngine.tables, l->index, x)) continue;
    if (!w.autoExtend) return kMsgNoIntersection;
    warning = -2;
  }
  return warning;
}

}  // namespace

namespace {

// The axes, as line texts "XX" and "YY" name them.
constexpr int kCrossedXAxis = -10;
constexpr int kCrossedYAxis = -20;

}  // namespace

bool TGeomC2Win::LinesCross(int line1, int line2) const {
  const engine::FigureTables& t = stepEngine.tables;
  std::array<StepLine, 2> lines;
  for (const std::size_t k : {0U, 1U}) {
    const int i = k == 0 ? line1 : line2;
    if (i == kCrossedXAxis || i == kCrossedYAxis) {
      if (model().Hyperbolic) return false;
      lines[k] = ReadStepLine(t, -1, -1, i);
      continue;
    }
    if (i < 0 || i > t.last_line || t.lines[i].points.count < 2) return false;
    const kernel::IndexList& list = t.lines[i].points;
    lines[k] = ReadStepLine(t, list.entries[0], list.entries[list.count - 1], i);
    if (!lines[k].usable) return false;
  }
  Point2 x;
  // The step a command makes follows the rules of now.
  return LinesMeet(*this, lines[0], lines[1], true, x) <= 0;
}

namespace {

// The points line record `line` lists; none for an axis.
std::span<const std::uint16_t> PointsListedOnLine(const engine::FigureTables& t, int line) {
  if (line < 0 || line > t.last_line) return {};
  const kernel::IndexList& list = t.lines[static_cast<std::size_t>(line)].points;
  return std::span(list.entries.data(),
                   static_cast<std::size_t>(std::clamp<int>(list.count, 0, static_cast<int>(list.entries.size()))));
}

// The points circle record `circle` lists.
std::span<const std::uint16_t> PointsListedOnCircle(const engine::FigureTables& t, int circle) {
  const kernel::CircleRecord& c = t.circles[static_cast<std::size_t>(circle)];
  return std::span(c.points.data(),
                   static_cast<std::size_t>(std::clamp<int>(c.count, 0, static_cast<int>(c.points.size()))));
}

// The first point of the lists, in their order, that stands at p to rounding (the bound of an end of
// a segment, whatever the view's scale); -1 for none. A meeting there is that point: computed
// otherwise it would double it.
int PointStandingAt(const engine::FigureTables& t, std::initializer_list<std::span<const std::uint16_t>> lists,
                    const Point2& p) {
  for (const std::span<const std::uint16_t> list : lists) {
    for (const std::uint16_t q : list) {
      if (t.PointExists(q) && kernel::TaxiDist2(t.xy[q], p) < kOnSegmentTolerance) return static_cast<int>(q);
    }
  }
  return -1;
}

// A point line record `line` (none for an axis) or circle record `circle` lists that stands at p,
// the first the line lists first.
int PointStandingAt(const engine::FigureTables& t, int line, int circle, const Point2& p) {
  return PointStandingAt(t, {PointsListedOnLine(t, line), PointsListedOnCircle(t, circle)}, p);
}

// The points where a usable line of a step meets circle record `circle` (its centre and a point on
// it), and which of them lie on the drawn parts of both; false when none does. With endsOn, a point
// at an end of the line lies on its drawn part.
bool LineMeetsCircle(const TGeomC2Win& w, const StepLine& line, int centre, int onCircle, int circle,
                     std::array<Point2, 2>& found, std::array<bool, 2>& valid, bool endsOn) {
  const engine::FigureTables& t = w.stepEngine.tables;
  bool met = false;
  if (!w.model().Hyperbolic) {
    const Real radius = kernel::Dist2(t.xy[centre], t.xy[onCircle]);
    met = kernel::IntersectLineCircle2(line.a, line.b, t.xy[centre], radius, found) != kernel::kNoPoint;
  } else if (t.InDrawingPlane(circle)) {
    met = engine::LineDrawnCircleIntersect(w.model(), line.a, line.b, t.xy[centre], t.xy[onCircle], found) !=
          engine::kNoSolution;
  } else {
    met = engine::LineCircleIntersect(w.model(), line.a, line.b, t.xy[centre], t.xy[onCircle], found) !=
          engine::kNoSolution;
  }
  for (int i = 0; i < 2; ++i) {
    const bool onLine = line.axis || w.PointOnLinePart(line.index, found[i]) ||
                        (endsOn && AtLineEnd(t, line.index, found[i]));
    valid[i] = met && w.PointOnCircleArc(circle, found[i]) && onLine;
  }
  return valid[0] || valid[1];
}

// The meetings of a line record with a circle where its construction put points on both
// (PointsOnLineAndCircle, as the steps before `before` made them, and `listed`, a point the step
// names as listed on both): each such point is a meeting, reused in its slot, the first slots
// first. A tangent made to the circle meets it at its touching point alone; any other line through
// one such point meets it again at the other end of the chord from it, found from that point and
// valid where it lies on the drawn parts of both. False, with nothing written, when the line has no
// point on the circle by construction.
bool MeetAtKnownPoints(const TGeomC2Win& w, const StepLine& line, int centre, int onCircle, int circle,
                       std::size_t before, int listed, std::array<Point2, 2>& found, std::array<bool, 2>& valid,
                       std::array<int, 2>& reuse) {
  if (line.axis) return false;
  const engine::StepEngine& e = w.stepEngine;
  const engine::FigureTables& t = e.tables;
  // The first two of them, after `listed` where they leave it out.
  const PointsOnBoth onBoth = PointsOnLineAndCircle(e, before, line.index, circle);
  std::array<int, 2> known{-1, -1};
  std::size_t count = 0;
  if (t.PointExists(listed) && !onBoth.Contains(listed)) known[count++] = listed;
  for (const int p : onBoth) {
    if (count == known.size()) break;
    known[count++] = p;
  }
  if (count == 0) return false;
  const int k = known[0];
  found = {t.xy[k], t.xy[k]};
  valid = {true, false};
  reuse = {k, -1};
  if (count >= 2) {
    found[1] = t.xy[known[1]];
    valid[1] = true;
    reuse[1] = known[1];
    return true;
  }
  if (MadeTangentTo(e, before, line.index, circle)) return true;
  const int other = k == line.p ? line.q : line.p;
  if (other == k) return true;
  bool met = false;
  if (!w.model().Hyperbolic) {
    met = kernel::OtherLineCircleMeeting(t.xy[k], t.xy[other] - t.xy[k], t.xy[centre], found[1]);
  } else {
    met = engine::LineCircleOtherMeeting(w.model(), t.xy[k], t.xy[other], t.xy[centre], t.xy[onCircle],
                                         t.InDrawingPlane(circle), found[1]) == engine::kGeometryOk;
  }
  valid[1] = met && w.PointOnCircleArc(circle, found[1]) &&
             (w.PointOnLinePart(line.index, found[1]) || AtLineEnd(t, line.index, found[1]));
  return true;
}

}  // namespace

bool TGeomC2Win::LineCircleMeetsAnew(int line, int circle) const {
  return LineCircleMeeting(line, circle) != LineCircleMeet::kOnlyTheirs;
}

bool TGeomC2Win::LineCircleGivesPoint(int line, int circle) const {
  return LineCircleMeeting(line, circle) == LineCircleMeet::kNewPoint;
}

TGeomC2Win::LineCircleMeet TGeomC2Win::LineCircleMeeting(int line, int circle) const {
  const engine::FigureTables& t = stepEngine.tables;
  if (!CircleUsable(t, circle) || t.circles[circle].count < 1) return LineCircleMeet::kUnknown;
  const kernel::CircleRecord& c = t.circles[circle];
  StepLine l;
  if (line >= 0) {
    if (line > t.last_line || t.lines[line].points.count < 2) return LineCircleMeet::kUnknown;
    const std::span<const std::uint16_t> onLine = PointsListedOnLine(t, line);
    l = ReadStepLine(t, onLine.front(), onLine.back(), line);
  } else {
    l = ReadStepLine(t, -1, -1, line);
  }
  if (!l.usable || !t.PointExists(c.centre) || !t.PointExists(c.points[0])) return LineCircleMeet::kUnknown;
  // The step a command makes follows the rules of now: the points the construction put on both are
  // their meetings, and a computed meeting at a point either lists is that point.
  std::array<Point2, 2> found{};
  std::array<bool, 2> valid{};
  if (std::array<int, 2> reuse{}; MeetAtKnownPoints(*this, l, c.centre, c.points[0], circle,
                                                    stepEngine.history.steps.size(), -1, found, valid, reuse)) {
    const bool anew = valid[1] && reuse[1] < 0 && PointStandingAt(t, line, circle, found[1]) < 0;
    return anew ? LineCircleMeet::kNewPoint : LineCircleMeet::kOnlyTheirs;
  }
  if (!LineMeetsCircle(*this, l, c.centre, c.points[0], circle, found, valid, true)) return LineCircleMeet::kApart;
  for (int i = 0; i < 2; ++i) {
    if (valid[i] && PointStandingAt(t, line, circle, found[i]) < 0) return LineCircleMeet::kNewPoint;
  }
  return LineCircleMeet::kOnlyTheirs;
}

int TGeomC2Win::DoIntersection103(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{1};
  if (const int code = engine::CheckRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  const StepLine l1 = ReadStepLine(t, Operand(step, 0), Operand(step, 1), Operand(step, 4));
  const StepLine l2 = ReadStepLine(t, Operand(step, 2), Operand(step, 3), Operand(step, 5));
  if (!l1.usable || !l2.usable) return engine::FailStep(e, creates, kMsgNoSuchSegment);
  Point2 x;
  const int warning = LinesMeet(*this, l1, l2,
                                kernel::StepRevisionHas(step.revision, kernel::kRevisionLinesMeetAtSegmentEnds), x);
  if (warning > 0) return engine::FailStep(e, creates, warning);

  // The points that define the lines (an axis none), the first line's first.
  std::array<int, 4> defining{-1, -1, -1, -1};
  std::size_t defined = 0;
  for (const StepLine* l : {&l1, &l2}) {
    if (l->axis) continue;
    defining[defined++] = l->p;
    defining[defined++] = l->q;
  }
  const int tag = t.CommonPointTag(defining[0], defining[1], defining[2], defining[3]);
  if (e.AddPoint(x, static_cast<std::uint16_t>(tag), -1) < 0) return engine::FailStep(e, creates, engine::kMsgNoMoreRoom);
  const int point = t.last_point;
  int result = warning;
  for (const StepLine* l : {&l1, &l2}) {
    if (!l->axis && !AddPointToLine(point, l->index)) result = engine::kMsgNoMoreRoom;
  }
  if (result == 0 && !InView(x)) result = -1;

  if (out != nullptr) {
    step.text[1] = StepLineName(e, l1);
    step.text[2] = StepLineName(e, l2);
    static constexpr std::array<std::int16_t, 11> kTemplate{9, ' ', '=', ' ', 2, ' ', 5, kWordIntersect, ' ', 3,
                                                            engine::kTemplateEnd};
    e.ExpandTemplate(out, kTemplate);
  }
  return result;
}

int TGeomC2Win::DoLineCircleIntersection(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates two{2};
  if (const int code = engine::CheckRoom(t, two); code != 0) return engine::FailStep(e, two, code);
  const StepLine line = ReadStepLine(t, Operand(step, 0), Operand(step, 1), Operand(step, 4));
  const int centre = Operand(step, 2);
  const int onCircle = Operand(step, 3);
  const int circle = Operand(step, 5);
  if (!line.usable || !t.PointExists(centre) || !t.PointExists(onCircle) || !CircleUsable(t, circle)) {
    return engine::FailStep(e, two, engine::kMsgCouldNotFind);
  }

  std::array<Point2, 2> found{};
  std::array<bool, 2> valid{};
  std::array<int, 2> reuse{-1, -1};
  const int known = Operand(step, 6);
  const bool byConstruction = kernel::StepRevisionHas(step.revision, kernel::kRevisionLineMeetsCircleAtPointsKnownOnBoth);
  const bool metAtKnown = byConstruction && MeetAtKnownPoints(*this, line, centre, onCircle, circle, StepPosition(e),
                                                              known, found, valid, reuse);
  if (!metAtKnown && !LineMeetsCircle(*this, line, centre, onCircle, circle, found, valid, byConstruction)) {
    return engine::FailStep(e, two, engine::kMsgCouldNotFind);
  }

  const int tag = line.axis ? t.CommonPointTag(centre, onCircle) : t.CommonPointTag(line.p, line.q, centre, onCircle);
  // Before the construction decided it, the point the step names as known stood for a computed
  // point within a rounding tolerance of its place.
  if (!byConstruction) {
    const Real tolerance = ReuseTolerance();
    for (int i = 0; i < 2; ++i) {
      if (t.PointExists(known) && kernel::Dist2(t.xy[known], found[i]) < tolerance) reuse[i] = known;
    }
  } else {
    for (int i = 0; i < 2; ++i) {
      if (valid[i] && reuse[i] < 0) reuse[i] = PointStandingAt(t, line.axis ? -1 : line.index, circle, found[i]);
    }
  }
  std::array<int, 2> made{};
  const int result = AddMeetingPoints(e, found, valid, reuse, tag, made, [&](int p) {
    bool listed = AddPointToCircle(p, circle);
    if (!line.axis && !AddPointToLine(p, line.index)) listed = false;
    return listed;
  });

  if (out != nullptr) {
    step.text[2] = StepLineName(e, line);
    std::vector<std::int16_t> items = MadePointItems(made);
    items.insert(items.end(), {' ', '=', ' ', 3, ' ', 5, kWordIntersect, ' ', 5, kWordCircle, ' ', 12, 6,
                               static_cast<std::int16_t>(onCircle), engine::kTemplateEnd});
    e.ExpandTemplate(out, items);
  }
  return result;
}

namespace {

// How two circles meet under kRevisionCirclesMeetAtPointsKnownOnBoth.
enum class CirclesMeet { kApart, kOnlyKnown, kMeet };

// The meetings of usable circle records c1 and c2, given by their drawn centres and a point on each
// (q), as the steps before history position `before` made them. The points their construction put
// on both (PointsOnBothCircles) are their meetings: two of them leave nothing to meet in
// (kOnlyKnown); one takes the first slot, and the second meeting is its mirror image in the line of
// the centres, none where that is the known point itself (the circles touch there). With no known
// point the meetings are computed, one where the circles touch. A meeting standing at a point either
// circle lists, to rounding, is that point.
CirclesMeet MeetCircles(const engine::StepEngine& e, int c1, int c2, const std::array<Point2, 4>& q,
                        std::size_t before, std::array<Point2, 2>& found, std::array<bool, 2>& valid,
                        std::array<int, 2>& reuse) {
  const engine::FigureTables& t = e.tables;
  found = {};
  valid = {false, false};
  reuse = {-1, -1};
  const PointsOnBoth known = PointsOnBothCircles(e, before, c1, c2);
  if (known.size() >= 2) return CirclesMeet::kOnlyKnown;
  if (known.size() == 1) {
    const int k = known[0];
    found = {t.xy[k], t.xy[k]};
    valid[0] = true;
    reuse[0] = k;
    valid[1] = kernel::OtherCircleCircleMeeting(t.xy[k], q[0], q[2], found[1]) &&
               kernel::TaxiDist2(found[1], t.xy[k]) >= kOnSegmentTolerance;
  } else {
    const int code = kernel::IntersectCircles2(q[0], q[1], q[2], q[3], found);
    if (code == kernel::kCirclesApart) return CirclesMeet::kApart;
    valid = {true, code != kernel::kCirclesTouch};
  }
  for (int i = 0; i < 2; ++i) {
    if (valid[i] && reuse[i] < 0) {
      reuse[i] = PointStandingAt(t, {PointsListedOnCircle(t, c1), PointsListedOnCircle(t, c2)}, found[i]);
    }
  }
  // Meetings that stand at one listed point to rounding are that point once.
  if (reuse[1] >= 0 && reuse[1] == reuse[0]) valid[1] = false;
  return CirclesMeet::kMeet;
}

// The centres and points of two circles as the step reads them, each circle as drawn: its
// Euclidean centre in the model, through the same point.
std::array<Point2, 4> DrawnCircles(const engine::FigureTables& t, const engine::GeometryModel& model,
                                   const std::array<int, 4>& points, int c1, int c2) {
  std::array<Point2, 4> q{};
  for (int i = 0; i < 4; ++i) q[i] = t.xy[points[i]];
  engine::DrawnCircleCentre(t, model, c1, q[0]);
  engine::DrawnCircleCentre(t, model, c2, q[2]);
  return q;
}

}  // namespace

bool TGeomC2Win::CirclesMeetAnew(int circle1, int circle2) const {
  const engine::FigureTables& t = stepEngine.tables;
  if (!CircleUsable(t, circle1) || !CircleUsable(t, circle2)) return true;
  const kernel::CircleRecord& r1 = t.circles[static_cast<std::size_t>(circle1)];
  const kernel::CircleRecord& r2 = t.circles[static_cast<std::size_t>(circle2)];
  if (r1.count < 1 || r2.count < 1) return true;
  const std::array<int, 4> points{r1.centre, r1.points[0], r2.centre, r2.points[0]};
  for (const int p : points) {
    if (!t.PointExists(p)) return true;
  }
  // The step a command makes follows the rules of now.
  std::array<Point2, 2> found{};
  std::array<bool, 2> valid{};
  std::array<int, 2> reuse{};
  const CirclesMeet meet = MeetCircles(stepEngine, circle1, circle2, DrawnCircles(t, model(), points, circle1, circle2),
                                       stepEngine.history.steps.size(), found, valid, reuse);
  // Circles apart are the step's own refusal.
  if (meet != CirclesMeet::kMeet) return meet == CirclesMeet::kApart;
  return (valid[0] && reuse[0] < 0) || (valid[1] && reuse[1] < 0);
}

int TGeomC2Win::DoCircleCircleIntersection(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates two{2};
  if (const int code = engine::CheckRoom(t, two); code != 0) return engine::FailStep(e, two, code);
  std::array<int, 4> points{};
  for (int i = 0; i < 4; ++i) points[i] = Operand(step, i);
  const int c1 = Operand(step, 4);
  const int c2 = Operand(step, 5);
  for (int p : points) {
    if (!t.PointExists(p)) return engine::FailStep(e, two, engine::kMsgCouldNotFind);
  }
  if (!CircleUsable(t, c1) || !CircleUsable(t, c2)) return engine::FailStep(e, two, engine::kMsgCouldNotFind);

  const std::array<Point2, 4> q = DrawnCircles(t, model(), points, c1, c2);
  std::array<Point2, 2> found{};
  std::array<bool, 2> valid{};
  std::array<int, 2> reuse{-1, -1};
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionCirclesMeetAtPointsKnownOnBoth)) {
    if (MeetCircles(e, c1, c2, q, StepPosition(e), found, valid, reuse) != CirclesMeet::kMeet) {
      return engine::FailStep(e, two, engine::kMsgCouldNotFind);
    }
  } else if (const int code = EarlierCircleMeetings(q, c1, c2, found, valid, reuse); code != 0) {
    return engine::FailStep(e, two, code);
  }

  const int tag = t.CommonPointTag(points[0], points[1], points[2], points[3]);
  std::array<int, 2> made{};
  const int result = AddMeetingPoints(e, found, valid, reuse, tag, made, [&](int p) {
    return AddPointToCircle(p, c1) && AddPointToCircle(p, c2);
  });

  if (out != nullptr) {
    std::vector<std::int16_t> items = MadePointItems(made);
    items.insert(items.end(), {' ', '=', ' ', 5, kWordCircle, ' ', 10, 11, ' ', 5, kWordIntersect, ' ', 5,
                               kWordCircle, ' ', 12, 6, static_cast<std::int16_t>(points[3]), engine::kTemplateEnd});
    e.ExpandTemplate(out, items);
  }
  return result;
}

// Before the construction decided them, a step's meetings reused any existing point found within
// the view's reuse tolerance of a computed meeting, once the circles shared a listed point; which
// listed points counted is the rule the step's flags keep.
int TGeomC2Win::EarlierCircleMeetings(const std::array<Point2, 4>& q, int c1, int c2, std::array<Point2, 2>& found,
                                      std::array<bool, 2>& valid, std::array<int, 2>& reuse) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const int code = kernel::IntersectCircles2(q[0], q[1], q[2], q[3], found);
  const Real tolerance = ReuseTolerance();
  // Circles touching make one point; circles that share a listed point reuse a point at a place found.
  valid = {true, code != kernel::kCirclesTouch};
  const auto reused = [&](int shared) {
    std::array<int, 2> near{-1, -1};
    for (int i = 0; i < 2 && shared >= 1; ++i) near[i] = t.FindPointNear(found[i].x, found[i].y, tolerance);
    return near;
  };

  // Two circles that already share two listed points have nothing left to meet in.
  int shared = SharedPoints(e, t.circles[c1], t.circles[c2], true);
  if ((step.flag & kCountsPlacedPoints) == 0 && code != kernel::kCirclesApart) {
    const int others = SharedPoints(e, t.circles[c1], t.circles[c2], false);
    if ((step.flag & kCountsOthersOnly) == 0 && others != shared) {
      // The points the earlier rule makes that the later one does not, where the file keeps them.
      const std::array<int, 2> later = reused(shared);
      const std::array<int, 2> earlier = reused(others);
      int parting = 0;
      int kept = 0;
      for (int i = 0; i < 2; ++i) {
        if (!valid[i] || earlier[i] >= 0 || (shared < 2 && later[i] < 0)) continue;
        ++parting;
        kept += kernel::Dist2(t.xy[t.last_point + 1 + i], found[i]) < tolerance ? 1 : 0;
      }
      if (parting > 0) step.flag |= kept == parting ? kCountsOthersOnly : kCountsPlacedPoints;
    }
    if ((step.flag & kCountsPlacedPoints) == 0) shared = others;
  }
  if (shared >= 2 || code == kernel::kCirclesApart) return engine::kMsgCouldNotFind;
  reuse = reused(shared);
  return 0;
}

int TGeomC2Win::DoLineCurveIntersection(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates two{2};
  if (const int code = engine::CheckRoom(t, two); code != 0) return engine::FailStep(e, two, code);
  const StepLine line = ReadStepLine(t, Operand(step, 0), Operand(step, 1), Operand(step, 8));
  const int givenForm = Operand(step, 7);
  if (!line.usable || givenForm < kFociAndPoint || givenForm > kEquation) {
    return engine::FailStep(e, two, engine::kMsgCouldNotFind);
  }
  const int defining = kFormPoints[givenForm];
  std::array<Point2, 5> q{};
  for (int i = 0; i < defining; ++i) {
    const int p = Operand(step, 2 + i);
    if (!t.PointExists(p)) return engine::FailStep(e, two, engine::kMsgCouldNotFind);
    q[i] = t.xy[p];
  }

  int form = givenForm;
  Real ecc = 1;
  if (form == kFocusDirectrixEccentricity || form == kFociEccentricity) {
    if (const int code = e.Evaluate(step.text[0], ecc); code != 0) return engine::FailStep(e, two, code);
  }
  if (form == kFociAndPoint || form == kHyperbolaFociAndPoint) {
    const Real d = kernel::Dist2(q[0], q[1]);
    const Real d1 = kernel::Dist2(q[2], q[0]);
    const Real d2 = kernel::Dist2(q[2], q[1]);
    const Real sum = form == kFociAndPoint ? d1 + d2 : std::fabs(d1 - d2);
    if (sum < kConicTolerance) return engine::FailStep(e, two, kMsgDegenerateConic);
    ecc = d / sum;
  }
  if (form == kFociEccentricity) {
    if (std::fabs(1 - ecc) < kConicTolerance) return engine::FailStep(e, two, kMsgDegenerateConic);
    form = ecc >= 1 ? kHyperbolaFociAndPoint : kFociAndPoint;
  }

  kernel::LineConicBlock block;
  block.p = line.a;
  block.q = line.b;
  if (form == kFocusDirectrixEccentricity || form == kFocusDirectrix) {
    // The focus first, then the directrix: the kernels read the directrix first.
    block.conic_points = {q[1], q[2], q[0], Point2{}, Point2{}};
    if (form == kFocusDirectrixEccentricity && std::fabs(ecc - 1) >= kConicTolerance) {
      kernel::FocalTriple triple{q[1], q[2], q[0]};
      if (!kernel::FocusDirectrixToFoci(triple, ecc)) return engine::FailStep(e, two, kMsgDegenerateConic);
      form = ecc < 1 ? kFociAndPoint : kHyperbolaFociAndPoint;
      block.conic_points = {triple[0], triple[1], triple[2], Point2{}, Point2{}};
    }
  } else {
    block.conic_points = q;
  }

  int count = 0;
  if (form == kFivePoints) {
    count = kernel::IntersectLineWithFivePointConic(block);
  } else if (form == kEquation) {
    std::array<Real, 6> coef{};
    if (const int code = EvaluateConicEquation(kernel::JoinConstructionText(step), coef); code != 0) {
      return engine::FailStep(e, two, code);
    }
    count = kernel::LineConicIntersection(coef, block);
  } else {
    const std::int16_t kind = form == kFociAndPoint         ? kernel::kConicEllipse
                              : form == kHyperbolaFociAndPoint ? kernel::kConicHyperbola
                                                               : kernel::kConicParabola;
    count = kernel::IntersectLineWithConicKind(block, kind, ecc);
  }
  const std::array<Point2, 2> found{block.first, block.second};
  std::array<bool, 2> valid{};
  for (int i = 0; i < 2; ++i) valid[i] = i < count && (line.axis || PointOnLinePart(line.index, found[i]));
  if (!valid[0] && !valid[1]) return engine::FailStep(e, two, engine::kMsgCouldNotFind);

  int tag = -1;
  if (!line.axis) {
    const auto conicPoint = [&](int i) { return i < defining ? Operand(step, 2 + i) : -1; };
    tag = t.CommonPointTag(line.p, line.q, conicPoint(0), conicPoint(1), conicPoint(2));
    if (givenForm == kFivePoints && (t.CommonPointTag(Operand(step, 5), Operand(step, 6)) != tag)) tag = -1;
  }
  std::array<int, 2> made{};
  const int result = AddMeetingPoints(e, found, valid, {-1, -1}, tag, made,
                                      [&](int p) { return line.axis || AddPointToLine(p, line.index); });

  if (out != nullptr) {
    std::string& text = *out;
    text.clear();
    for (int p : made) {
      if (p >= 0) t.AppendPointName(text, p);
    }
    // An equation step keeps its coefficients in its texts: its line name is not stored there.
    const std::string lineName = StepLineName(e, line);
    if (givenForm != kEquation) step.text[2] = lineName;
    text += " = " + lineName + " intersect " + e.words(kWordConic) + " ";
    if (givenForm == kEquation) {
      kernel::CoefficientTexts texts;
      kernel::SplitSixStrings(texts, kernel::JoinConstructionText(step));
      kernel::FormatConicEquation(text, texts);
    } else {
      for (int i = 0; i < defining; ++i) t.AppendPointName(text, Operand(step, 2 + i));
    }
  }
  return result;
}

Real TGeomC2Win::ReuseTolerance() const { return static_cast<Real>(0.001) * mapping.unitsPerPixelX; }

}  // namespace plane
