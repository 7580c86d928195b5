// Points on the ball: points placed on great-circle arcs and circles by their steps, bound points
// kept on their arc or circle while dragged, and the point the right button finds or makes under
// the mouse, tied to the lines and circles that pass there.
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "engine/spherical_kernels.h"
#include "engine/step_contract.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kMsgOutOfLabels = 116;
constexpr int kMovablePointKind = 121;
constexpr int kPointOnSegmentKind = 201;
constexpr int kPointOnCircleKind = 202;
constexpr Real kDegreesPerRadian = 180 / kernel::Pi;

std::int16_t Op(int value) { return static_cast<std::int16_t>(value); }

// The parameter a point on a circle is stored with: its angle from the circle's first point as a
// fraction of the arc angle (degrees), 0 for an arc of no angle.
Real ArcFraction(Real degrees, Real arcDegrees) {
  return std::fabs(arcDegrees) < kernel::NullTolerance ? 0 : degrees / arcDegrees;
}

}  // namespace

int TGeomSWin::AddPoint3D(const Point3& p, std::uint16_t tag, std::int16_t label) {
  engine::FigureTables& t = tables();
  const int id = stepEngine.AddPoint3D(p, tag, label);
  if (id >= 0) t.projected[static_cast<std::size_t>(t.last_point)] = PointToScreen(p);
  return id;
}

// Room first, then the point, then its place in the list of its segment or circle.
template <class ListFn>
int TGeomSWin::AddListedPoint(const Point3& p, int a, int b, ListFn list) {
  engine::FigureTables& t = tables();
  const auto tag = static_cast<std::uint16_t>(t.CommonPointTag(a, b));
  if (AddPoint3D(p, tag, -1) < 0) return engine::kMsgNoMoreRoom;
  return list(t.last_point) ? 0 : engine::kMsgNothingToDo;
}

int TGeomSWin::PlacePointOnSegment(int a, int b, int segment, const Real& t, std::uint16_t /*planeTag*/) {
  engine::FigureTables& tb = tables();
  const engine::StepCreates creates{1};
  if (const int code = engine::CheckRoom(tb, creates); code != 0) return engine::FailStep(stepEngine, creates, code);
  const Point3 p = engine::GreatCircleFraction3(tb.xyz[static_cast<std::size_t>(a)], tb.xyz[static_cast<std::size_t>(b)], t);
  return AddListedPoint(p, a, b, [&](int i) { return AddPointToLine(i, segment); });
}

int TGeomSWin::PlacePointOnCircle(int centre, int b, int circle, const Real& radians, std::uint16_t /*planeTag*/) {
  engine::FigureTables& tb = tables();
  const engine::StepCreates creates{1};
  if (const int code = engine::CheckRoom(tb, creates); code != 0) return engine::FailStep(stepEngine, creates, code);
  // The circle about the pole through B, as its frame: C + U cos t + V sin t.
  std::array<Point3, 3> circleAxes{};
  Real latitude = 0;
  kernel::AxisFrame3(tb.xyz[static_cast<std::size_t>(centre)], tb.xyz[static_cast<std::size_t>(b)], circleAxes, latitude);
  const Point3 p = circleAxes[0] + std::cos(radians) * circleAxes[1] + std::sin(radians) * circleAxes[2];
  return AddListedPoint(p, centre, b, [&](int i) { return AddPointToCircle(i, circle); });
}

void TGeomSWin::SnapPointToSide(int point, int segment, const Point3& q, bool enable) {
  engine::FigureTables& t = tables();
  if (!enable || point < 0 || point > t.last_point) return;
  Point3 foot;
  Real s = 0;
  if (!engine::FootOnSide(t, q, segment, foot, s)) return;
  const Real length = t.sphere_frames.lines[static_cast<std::size_t>(segment)].angle;
  t.xyz[static_cast<std::size_t>(point)] = foot;
  t.attrs[static_cast<std::size_t>(point)].value = length < kernel::NullTolerance ? 0 : s / length;
}

void TGeomSWin::SnapPointToCircle(int point, int circle, const Point3& q, bool enable) {
  engine::FigureTables& t = tables();
  if (!enable || point < 0 || point > t.last_point) return;
  Point3 foot;
  Real s = 0;
  if (!engine::FootOnCircle(t, q, circle, foot, s)) return;
  t.xyz[static_cast<std::size_t>(point)] = foot;
  t.attrs[static_cast<std::size_t>(point)].value =
      ArcFraction(s * kDegreesPerRadian, t.circles[static_cast<std::size_t>(circle)].arc_angle);
}

int TGeomSWin::PointAtMouse(platform::PointI mouse, Real tolerance) const {
  Point3 q;
  if (!SightLineHit(mouse, q)) return -1;
  return tables().FindPoint3DNear(q, tolerance);
}

int TGeomSWin::NewPointAtMouse(platform::PointI mouse) {
  Point3 q;
  if (!SightLineHit(mouse, q)) return 0;
  engine::FigureTables& t = tables();
  if (const int near = t.FindPoint3DNear(q, pickDistance); near >= 0) return kPointUnderMouse + near;
  const int label = t.FindFreeLabel();
  if (label < 0) return kMsgOutOfLabels;
  if (t.last_point >= engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
  bool shown = false;
  const int placed = PlaceClickedPoint(q, &shown);
  if (placed > 0 && !shown) return placed;
  if (placed < 0) {
    t.xyz[static_cast<std::size_t>(t.last_point + 1)] = q;
    history().BeginStep(kMovablePointKind, Op(label));
    if (const int code = RunNewStep(); code > 0) return code;
  }
  SetupMenuChecks(true);
  return 0;
}

int TGeomSWin::PlaceClickedPoint(const Point3& q, bool* shown) {
  engine::FigureTables& t = tables();
  if (shown != nullptr) *shown = false;
  const engine::NearObjects lines = engine::FindSidesNearPoint(t, q, pickDistance);
  const engine::NearObjects circles = engine::FindCirclesNearPoint(t, q, pickDistance);
  if (lines.second >= 0) {
    std::string first;
    std::string second;
    t.LineName(lines.first, first);
    t.LineName(lines.second, second);
    int meeting = -1;
    const int code = LineIntersection(first, second, meeting);
    // Lines that meet only at a point of theirs: that point is named.
    if (code == engine::kMsgLinesMeetAt) {
      std::string name;
      t.AppendPointName(name, meeting);
      MsgNaming(code, name);
      if (shown != nullptr) *shown = true;
    }
    return code;
  }
  if (circles.second >= 0) {
    // The creator shows its own refusal (two circles that do not meet).
    if (shown != nullptr) *shown = true;
    return NewCircleCircleIntersection(circles.first, circles.second);
  }
  if (lines.first >= 0 && circles.first >= 0) return NewLineCircleIntersection(lines.first, circles.first);
  if (lines.first < 0 && circles.first < 0) return -1;
  if (t.last_point >= engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
  // The step brings the parameter of the place clicked.
  if (lines.first >= 0) {
    const kernel::IndexList& list = t.lines[static_cast<std::size_t>(lines.first)].points;
    engine::CarryParameter(history().BeginStep(kPointOnSegmentKind, Op(list.entries[0]),
                                               Op(list.entries[static_cast<std::size_t>(list.count - 1)]), Op(lines.first)),
                           lines.fraction);
  } else {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(circles.first)];
    engine::CarryParameter(
        history().BeginStep(kPointOnCircleKind, Op(circle.centre), Op(circle.points[0]), Op(circles.first)),
        ArcFraction(circles.fraction * 360, circle.arc_angle));
  }
  return RunNewStep();
}

int TGeomSWin::NewSegments() { return NewSegmentLineRay(kSegmentKind); }

int TGeomSWin::DoRelativePoint(int which, std::string& points, std::string& ratio, std::string& second,
                               std::string& third) {
  if (which == 1) return NewDivisionPoints(points, ratio);
  return TGeomQWin::DoRelativePoint(which, points, ratio, second, third);
}

}  // namespace sphere
