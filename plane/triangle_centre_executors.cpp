// The Brocard point and the orthocentre of a triangle, and its incircle and excircle with the
// points where they touch the sides.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_constructions.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/circle_drawn.h"
#include "kernel/hyperbolic_excircle.h"
#include "kernel/incircles.h"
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
// Without a centre (a horocycle or a hypercycle of the hyperbolic plane) the centre's place is kept
// by a point that does not exist, and the circle is the curve through the three touch points.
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

// "<centre> = <word>(<triangle>); tangency <T0>, <T1>, <T2> <attributes>"
void DescribeTouchingCircle(engine::StepEngine& e, std::string* out, std::int16_t word) {
  if (out == nullptr) return;
  const std::int16_t centre = static_cast<std::int16_t>(e.tables.last_point - 3);
  const std::array<std::int16_t, 25> items{6,   centre,        ' ', '=', ' ', 5, word, '(', 1, ')', ';', ' ',
                                           5,   kWordTangency, 7,   ',', ' ', 8, ',',  ' ', 9, ' ', 30,  6,
                                           kEnd};
  e.ExpandTemplate(out, items);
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
  const engine::StepCreates creates{4, 0, 1};
  std::array<int, 3> lines{};
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginTouchingCircle(e, creates, VertexCheck::kWithTriangle, lines, v, tag); code != 0)
    return code;
  // The hyperbolic excircle is found first: a triangle without one changes nothing.
  std::array<Point2, 4> excircle{};
  kernel::HyperbolicExcircle kind = kernel::HyperbolicExcircle::kCircle;
  if (e.model.Hyperbolic) {
    if (const int code = HyperbolicExcircleOf(e.model, TrianglePoints(e.tables, v), excircle, kind); code != 0)
      return engine::FailStep(e, creates, code);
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

  if (!e.model.Hyperbolic) kernel::Kind134Plane2(TrianglePoints(e.tables, v), excircle);
  AddTouchingCircle(e, step, excircle, lines, tag, kind == kernel::HyperbolicExcircle::kCircle);
  // A triangle without an excentre (its vertices in a line) keeps its circle undrawn.
  if (excircle[0].x == kernel::kMissingExcentreCoordinate) e.tables.circles[e.tables.last_circle].drawn = 0;
  DescribeTouchingCircle(e, out, kWordExcenter);
  return 0;
}

}  // namespace plane
