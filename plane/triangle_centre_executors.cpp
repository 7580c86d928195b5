// The Brocard point and the orthocentre of a triangle, and its incircle and excircle with the
// points where they touch the sides.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_constructions.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "engine/step_kinds.h"
#include "kernel/circle_drawn.h"
#include "kernel/hyperbolic_excircle.h"
#include "kernel/incircles.h"
#include "kernel/line_circle_records.h"
#include "kernel/model_cycle_arc.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "plane/geom_c2_win.h"
#include "plane/step_objects.h"
#include "plane/triangle_centre_step.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

constexpr int kMsgCoincidentPoints = 127;
constexpr int kMsgCollinearPoints = 129;
constexpr std::int16_t kEnd = engine::kTemplateEnd;

constexpr std::int16_t kWordIncenter = 213;
constexpr std::int16_t kWordTangency = 214;
constexpr std::int16_t kWordExcenter = 296;
constexpr std::int16_t kWordOrthocenter = 778;
constexpr std::int16_t kWordBrocardPoint = 779;

// The squared lengths of the sides P0P1, P1P2, P2P0.
std::array<Real, 3> SquaredSides(const std::array<Point2, 3>& p) {
  std::array<Real, 3> s{};
  for (int i = 0; i < 3; ++i) {
    const Point2 side = p[(i + 1) % 3] - p[i];
    s[i] = kernel::Dot2(side, side);
  }
  return s;
}

Point2 Weighted(const std::array<Point2, 3>& p, const std::array<Real, 3>& w) {
  return w[0] * p[0] + w[1] * p[1] + w[2] * p[2];
}

// The first Brocard point, weights c^2 a^2 : a^2 b^2 : b^2 c^2 on the model coordinates in either
// geometry; 127 when two vertices lie at one place.
int BrocardPointOf(const engine::GeometryModel& /*model*/, const std::array<Point2, 3>& p, Point2& out) {
  const std::array<Real, 3> s = SquaredSides(p);
  for (const Real side : s) {
    if (!(side > kernel::NullTolerance)) return kMsgCoincidentPoints;
  }
  const Real sum = s[0] * s[1] + s[1] * s[2] + s[2] * s[0];
  out = Weighted(p, {s[0] * s[1] / sum, s[1] * s[2] / sum, s[2] * s[0] / sum});
  return 0;
}

// The orthocentre of a plane triangle; false for collinear vertices.
bool PlaneOrthocentre(const std::array<Point2, 3>& p, Point2& out) {
  Point2 unused;
  if (!kernel::Circumcenter2(p[0], p[1], p[2], unused)) return false;
  const std::array<Real, 3> s = SquaredSides(p);
  std::array<Real, 3> t{};
  for (int i = 0; i < 3; ++i) t[i] = s[(i + 2) % 3] + s[i] - s[(i + 1) % 3];
  std::array<Real, 3> u{};
  for (int i = 0; i < 3; ++i) u[i] = t[(i + 1) % 3] * t[i];
  const Real sum = u[0] + u[1] + u[2];
  if (!(std::abs(sum) > 0)) return false;
  out = Weighted(p, {u[1] / sum, u[2] / sum, u[0] / sum});
  return true;
}

// The orthocentre in the window's geometry: 0, 2 when a hyperbolic triangle has none, 129 for
// collinear points of the plane.
int OrthocentreOf(const engine::GeometryModel& model, const std::array<Point2, 3>& p, Point2& out) {
  if (model.Hyperbolic) return engine::Orthocentre(model, p, out) ? 0 : engine::kMsgCouldNotFind;
  return PlaneOrthocentre(p, out) ? 0 : kMsgCollinearPoints;
}

// The hyperbolic excircle opposite the first vertex, in the model the points are held in: 0, or 2
// when the triangle is degenerate or no curve touches its three sides as an excircle does. A
// horocycle or a hypercycle has its touch points but no centre: out[0] is left alone then.
int HyperbolicExcircleOf(const engine::GeometryModel& model, const std::array<Point2, 3>& p,
                         std::array<Point2, 4>& out, kernel::HyperbolicExcircle& kind) {
  std::array<Point2, 3> disk{};
  for (std::size_t i = 0; i < 3; ++i) disk[i] = engine::DiskFromStored(model, p[i]);
  kind = kernel::HyperbolicExcircleDisk(disk, out);
  if (kind == kernel::HyperbolicExcircle::kNone) return engine::kMsgCouldNotFind;
  for (std::size_t i = kind == kernel::HyperbolicExcircle::kCircle ? 0 : 1; i < 4; ++i)
    out[i] = engine::StoredFromDisk(model, out[i]);
  return 0;
}

// The record of a hypercycle through the three points that has no base line among the figure's
// lines: its ends are where its carrier meets the model's rim (the ideal ends of the line it keeps
// its distance from), and it is found again by the first of the points. False when the carrier
// does not meet the rim.
bool HypercycleThrough(const engine::GeometryModel& model, const std::array<Point2, 3>& t,
                       kernel::HypCurveRecord& record) {
  const kernel::ModelCycleArc arc = kernel::CycleInModel(t[0], t[1], t[2], model.HalfPlane);
  kernel::InitHypCurveRecord(record);
  switch (arc.shape) {
    case kernel::ModelCycleArc::Shape::kArc: {
      Point2 end = arc.start - arc.centre;
      kernel::Rotate2(end, arc.sweep);
      record.shape = 0;
      record.points = {arc.start, arc.centre + end, arc.centre};
      return true;
    }
    case kernel::ModelCycleArc::Shape::kSegment:
      record.shape = 1;
      record.points = {arc.start, arc.end, Point2{}};
      return true;
    case kernel::ModelCycleArc::Shape::kCircle:
    case kernel::ModelCycleArc::Shape::kNone:
      return false;
  }
  return false;
}

// A hypercycle or horocycle listing the three points, drawn with the pen.
kernel::SegmentRecord CurveListing(const std::array<int, 3>& points, const kernel::LinePen& pen) {
  kernel::SegmentRecord record;
  record.points.entries.fill(kernel::kNoListedPoint);
  for (const int p : points) record.points.entries[record.points.count++] = static_cast<std::uint16_t>(p);
  record.exists = 1;
  record.pen = pen;
  return record;
}

// How far the Euclidean circle of horocycle h misses the points.
Real HorocycleMiss(const engine::FigureTables& t, int h, const std::array<int, 3>& points) {
  const kernel::HypCurveRecord& r = t.horocycles[h];
  const Real radius = kernel::Dist2(r.points[1], r.points[0]);
  Real miss = 0;
  for (const int p : points) miss += std::abs(kernel::Dist2(r.points[1], t.xy[p]) - radius);
  return miss;
}

// The start of a step that makes a circle touching the three sides: the room check, the side
// lines, then the triangle. The incircle checks its vertices first, before the side lines.
enum class VertexCheck : std::uint8_t { kWithTriangle, kBeforeSides };
int BeginTouchingCircle(engine::StepEngine& e, const engine::StepCreates& creates, VertexCheck check,
                        std::array<int, 3>& lines, std::array<int, 3>& v, int& tag) {
  kernel::ConstructionRecord& step = *e.current();
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0)
    return engine::FailStep(e, creates, code);
  if (check == VertexCheck::kBeforeSides && !e.tables.AllPointsExist(3, step.operands))
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  if (const int code = SideLines(e.tables, step, lines); code != 0) return engine::FailStep(e, creates, code);
  if (const int code = engine::StepTriangle(e.tables, step, v, step.text[0], tag); code != 0) {
    return engine::FailStep(e, creates, code);
  }
  return 0;
}

// Adds the centre, then the touch points listed on their side lines, then the circle through them.
// Without a centre (a horocycle or a hypercycle of an excircle step that keeps no place in their
// tables) the centre's place is kept by a point that does not exist, and the circle is the curve
// through the three touch points.
void AddTouchingCircle(engine::StepEngine& e, const kernel::ConstructionRecord& step,
                       const std::array<Point2, 4>& centreAndTouch, const std::array<int, 3>& lines,
                       int tag, bool withCentre = true) {
  int centre = -1;
  if (withCentre) {
    centre = AddTaggedPoint(e, centreAndTouch[0], tag);
  } else {
    e.AdjustTables(1, 0, 0);
    centre = e.tables.last_point;
  }
  const std::array<int, 3> touch =
      AddPointsOnLines(e, {centreAndTouch[1], centreAndTouch[2], centreAndTouch[3]}, lines, tag);
  const int circle = AddFullCircle(e, centre, {touch[0], touch[1], touch[2]}, PenFromOperands(step, 6));
  if (!withCentre && circle >= 0) {
    e.tables.circles[circle].drawn = kernel::kCircleThroughListedPoints;
    e.tables.circle_radius[circle] = 0;
  }
}

// An excircle of the hyperbolic plane without a centre: the places of the centre and of the circle
// are kept by objects that do not exist, the touch points are listed on their sides, and the curve
// is the window's own hypercycle (of the record given) or horocycle through them, the other of the
// two kept by a placeholder. The horocycle touches the first side at its touch point on the side
// of the triangle's third vertex.
void AddExcircleCurve(engine::StepEngine& e, const kernel::ConstructionRecord& step,
                      kernel::HyperbolicExcircle kind, const kernel::HypCurveRecord& hypercycle,
                      const std::array<Point2, 4>& excircle, const std::array<int, 3>& lines,
                      const std::array<int, 3>& v, int tag) {
  engine::FigureTables& t = e.tables;
  e.AdjustTables(1, 0, 0);
  const std::array<int, 3> touch = AddPointsOnLines(e, {excircle[1], excircle[2], excircle[3]}, lines, tag);
  e.AdjustTables(0, 0, 1);
  // The kept circle names no point: a list of the circles shows it as an unused entry.
  kernel::CircleRecord& unused = t.circles[t.last_circle];
  unused = kernel::CircleRecord{};
  kernel::InitCircleRecord(unused, kernel::kNoListedPoint, -1, 360, -1, -1);
  unused.exists = 0;
  t.circle_radius[t.last_circle] = 0;
  const kernel::SegmentRecord listing = CurveListing(touch, PenFromOperands(step, 6));
  if (kind == kernel::HyperbolicExcircle::kHypercycle) {
    const int h = ++t.last_hypercycle;
    t.hypercycle_points[h] = listing;
    t.hypercycles[h] = hypercycle;
    t.hypercycles[h].index1 = static_cast<std::uint16_t>(touch[0]);
    e.AdjustTables(0, 0, 0, 0, 1);
    return;
  }
  e.AdjustTables(0, 0, 0, 1, 0);
  const int h = ++t.last_horocycle;
  t.horocycle_points[h] = listing;
  e.SideConstruction(h, v[0], v[1], touch[0]);
  const Real miss = HorocycleMiss(t, h, touch);
  e.SideConstruction(h, v[1], v[0], touch[0]);
  if (HorocycleMiss(t, h, touch) > miss) e.SideConstruction(h, v[0], v[1], touch[0]);
}

// "<centre> = <word>(<triangle>); tangency <T0>, <T1>, <T2> <attributes>", without the centre's
// part when the step made none.
void DescribeTouchingCircle(engine::StepEngine& e, std::string* out, std::int16_t word,
                            bool withCentre = true) {
  if (out == nullptr) return;
  const std::int16_t centre = static_cast<std::int16_t>(e.tables.last_point - 3);
  const std::array<std::int16_t, 25> items{6,   centre,        ' ', '=', ' ', 5, word, '(', 1, ')', ';', ' ',
                                           5,   kWordTangency, 7,   ',', ' ', 8, ',',  ' ', 9, ' ', 30,  6,
                                           kEnd};
  constexpr std::size_t kCentrePart = 5;
  e.ExpandTemplate(out, std::span<const std::int16_t>(items).subspan(withCentre ? 0 : kCentrePart));
}

}  // namespace

int TGeomC2Win::DoFermatPoint126(std::string* out) {
  return TriangleCentreStep(stepEngine, out, kWordBrocardPoint, BrocardPointOf);
}

int TGeomC2Win::DoOrthocenter(std::string* out) {
  return TriangleCentreStep(stepEngine, out, kWordOrthocenter, OrthocentreOf);
}

int TGeomC2Win::DoIncenter132(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::StepCreates creates{4, 0, 1};
  std::array<int, 3> lines{};
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginTouchingCircle(e, creates, VertexCheck::kBeforeSides, lines, v, tag); code != 0)
    return code;
  std::array<Point2, 4> incircle{};
  if (const int code = IncircleOf(e.model, TrianglePoints(e.tables, v), true, incircle); code != 0)
    return engine::FailStep(e, creates, code);
  AddTouchingCircle(e, *e.current(), incircle, lines, tag);
  DescribeTouchingCircle(e, out, kWordIncenter);
  return 0;
}

int TGeomC2Win::DoExcenter(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  // In the hyperbolic window the curve may be a circle, a hypercycle or a horocycle, and a drag may
  // turn one into another: a step made there keeps a place in each of the three tables whatever it
  // is (the mark kKeepsCurvePlaces). A step saved without those places keeps its circle's alone,
  // and draws a horocycle or hypercycle there.
  const bool curvePlaces = e.model.Hyperbolic && engine::KeepsCurvePlaces(step);
  const engine::StepCreates creates =
      curvePlaces ? engine::StepKindEntry(step.kind).creates : engine::StepCreates{4, 0, 1};
  std::array<int, 3> lines{};
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginTouchingCircle(e, creates, VertexCheck::kWithTriangle, lines, v, tag); code != 0)
    return code;
  // The hyperbolic excircle is found first: a triangle without one changes nothing.
  std::array<Point2, 4> excircle{};
  kernel::HyperbolicExcircle kind = kernel::HyperbolicExcircle::kCircle;
  kernel::HypCurveRecord hypercycle;
  if (e.model.Hyperbolic) {
    if (const int code = HyperbolicExcircleOf(e.model, TrianglePoints(e.tables, v), excircle, kind); code != 0)
      return engine::FailStep(e, creates, code);
    if (kind == kernel::HyperbolicExcircle::kHypercycle && curvePlaces &&
        !HypercycleThrough(e.model, {excircle[1], excircle[2], excircle[3]}, hypercycle)) {
      return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
    }
  } else {
    kernel::Kind134Plane2(TrianglePoints(e.tables, v), excircle);
    // Three vertices in a line have no excentre: the command makes nothing of them. A step of the
    // history keeps its places, its circle undrawn, while a drag passes through such a triangle.
    if (e.building && excircle[0].x == kernel::kMissingExcentreCoordinate)
      return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }
  // The two sides through the first vertex go on past their far vertex, to reach the excircle.
  const auto extendPast = [&](int line, int far) {
    kernel::SegmentRecord& record = e.tables.lines[line];
    const int near = kernel::IndexListFind(record.points, static_cast<std::uint16_t>(v[0]));
    const int other = kernel::IndexListFind(record.points, static_cast<std::uint16_t>(far));
    if (near < other) {
      record.extends_first = 1;
    } else {
      record.extends_second = 1;
    }
  };
  extendPast(lines[0], v[1]);
  extendPast(lines[2], v[2]);

  if (kind != kernel::HyperbolicExcircle::kCircle && curvePlaces) {
    AddExcircleCurve(e, step, kind, hypercycle, excircle, lines, v, tag);
    DescribeTouchingCircle(e, out, kWordExcenter, false);
    return 0;
  }
  const bool withCentre = kind == kernel::HyperbolicExcircle::kCircle;
  AddTouchingCircle(e, step, excircle, lines, tag, withCentre);
  if (curvePlaces) e.AdjustTables(0, 0, 0, creates.hypercycles, creates.horocycles);
  // A triangle without an excentre (its vertices in a line) keeps its circle undrawn.
  if (excircle[0].x == kernel::kMissingExcentreCoordinate) e.tables.circles[e.tables.last_circle].drawn = 0;
  DescribeTouchingCircle(e, out, kWordExcenter, withCentre);
  return 0;
}

}  // namespace plane
