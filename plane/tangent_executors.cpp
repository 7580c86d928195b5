// Tangent lines to circles of the figure: the two tangents from a point, the tangent at a point of
// the circle, and the two common tangents of two circles. A circle is named by its centre, a
// point listed on it and its index.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_constructions.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/tangents.h"
#include "plane/geom_c2_win.h"
#include "plane/step_objects.h"

namespace plane {

namespace {

using kernel::Point2;

constexpr int kMsgOutOfLabels = 116;
constexpr int kMsgTooManyLines = 117;
constexpr std::int16_t kEnd = engine::kTemplateEnd;
constexpr std::int16_t kWordTangentToCircle = 215;

// 116 when the point table cannot take the points, 117 when the line table cannot take the lines,
// else 0.
int NoRoomForPoints(const engine::FigureTables& t, int points) {
  return t.last_point + points > engine::kLastPointLimit ? kMsgOutOfLabels : 0;
}
int NoRoomForLines(const engine::FigureTables& t, int lines) {
  return t.last_line + lines > engine::kLastLineLimit ? kMsgTooManyLines : 0;
}

// The placeholders of what the step would have made, as far as the tables take them.
int FailTangents(engine::StepEngine& e, int points, int lines, int code) {
  const int pointRoom = engine::kLastPointLimit - e.tables.last_point;
  const int lineRoom = engine::kLastLineLimit - e.tables.last_line;
  e.AdjustTables(std::min(points, pointRoom), std::min(lines, lineRoom), 0);
  return code;
}

int OperandIndex(const kernel::ConstructionRecord& step, int n) {
  return static_cast<std::int16_t>(step.operands[n]);
}

// A new point on circle k (listed on it while it lists fewer than 50 points).
int AddContact(engine::StepEngine& e, const Point2& p, int tag, int k) {
  const int point = AddTaggedPoint(e, p, tag);
  kernel::CircleAppendPoint(e.tables.circles[k], static_cast<std::uint16_t>(point));
  return point;
}

// The touching points of the tangents from p to circle k (about point c through point q), in the
// window's geometry: about its Euclidean centre for a circle of the plane of the drawing.
int TangentPoints(const engine::StepEngine& e, int k, int c, int q, int p, std::array<Point2, 2>& contact) {
  const engine::FigureTables& t = e.tables;
  if (!e.model.Hyperbolic) return kernel::TangentPointsFromPoint2(t.xy[c], t.xy[q], t.xy[p], contact);
  if (t.InDrawingPlane(k))
    return engine::DrawnCircleTangentPoints(e.model, t.xy[c], t.xy[q], t.xy[p], contact);
  return engine::TangentPointsFromPoint(e.model, t.xy[c], t.xy[q], t.xy[p], contact);
}

// A circle of a hyperbolic window as the common tangents take it: a centre and a point on it, the
// centre hyperbolic unless drawn is set (a circle of the plane of the drawing that leaves the
// hyperbolic plane, about its Euclidean centre).
struct TangentCircle {
  Point2 centre;
  Point2 on;
  bool drawn = false;
};

TangentCircle TangentCircleOf(const engine::StepEngine& e, int k, int c, int q) {
  const engine::FigureTables& t = e.tables;
  if (!t.InDrawingPlane(k)) return {t.xy[c], t.xy[q]};
  Point2 centre;
  kernel::Real radius = 0;
  if (!engine::CircleOfWindow(t, e.model, k, centre, radius)) return {t.xy[c], t.xy[q], true};
  return {centre, t.xy[q]};
}

// The common tangents of two circles of a hyperbolic window (see engine::CommonTangents); two
// circles of the drawing that both leave the hyperbolic plane have none it can find.
int HyperbolicCommonTangents(const engine::GeometryModel& model, const TangentCircle& first,
                             const TangentCircle& second, bool inner, std::array<Point2, 2>& on1,
                             std::array<Point2, 2>& on2) {
  if (!first.drawn && !second.drawn) {
    return engine::CommonTangents(model, first.centre, first.on, second.centre, second.on, inner, on1, on2);
  }
  if (!first.drawn) {
    return engine::CommonTangentsWithDrawnCircle(model, first.centre, first.on, second.centre, second.on,
                                                 inner, on1, on2);
  }
  if (!second.drawn) {
    return engine::CommonTangentsWithDrawnCircle(model, second.centre, second.on, first.centre, first.on,
                                                 inner, on2, on1);
  }
  return engine::kNoSolution;
}

}  // namespace

int TGeomC2Win::DoTangentToCircle(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int c = OperandIndex(step, 0);
  const int q = OperandIndex(step, 1);
  const int p = OperandIndex(step, 2);
  const int k = OperandIndex(step, 3);
  if (!e.tables.AllPointsExist(3, step.operands) || !CircleExists(e.tables, k)) {
    return FailTangents(e, 2, 2, engine::kMsgCouldNotFind);
  }
  // With both tables full the point table speaks.
  int room = NoRoomForPoints(e.tables, 2);
  if (room == 0) room = NoRoomForLines(e.tables, 2);
  if (room != 0) return FailTangents(e, 2, 2, room);
  std::array<Point2, 2> contact{};
  const int result = TangentPoints(e, k, c, q, p, contact);
  if (result != 0) return FailTangents(e, 2, 2, engine::kMsgInconsistentData);

  const int tag = e.tables.CommonPointTag(c, q, p);
  const kernel::LinePen pen = PenFromOperands(step, 4);
  for (const Point2& touch : contact) {
    const int point = AddContact(e, touch, tag, k);
    AddStepLine(e, p, point, pen);
  }
  if (out != nullptr) {
    static constexpr std::array<std::int16_t, 15> kItems{
        12, 9, ',', 12, 8, ' ', 5, kWordTangentToCircle, ' ', 10, 11, ' ', 30, 4, kEnd};
    e.ExpandTemplate(out, kItems);
  }
  return 0;
}

int TGeomC2Win::DoTangentToCircle2(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int c = OperandIndex(step, 0);
  const int q = OperandIndex(step, 1);
  const int k = OperandIndex(step, 2);
  const engine::StepCreates creates{1, 1};
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0)
    return engine::FailStep(e, creates, code);
  if (!e.tables.AllPointsExist(2, step.operands) || !CircleExists(e.tables, k)) {
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  if (kernel::CirclePointFind(e.tables.circles[k], static_cast<std::uint16_t>(q)) < 0) {
    return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }
  const Point2 centre = e.tables.xy[c];
  const Point2 touch = e.tables.xy[q];
  Point2 r{touch.x - (touch.y - centre.y), touch.y + (touch.x - centre.x)};
  if (e.model.Hyperbolic) {
    // The tangent at a point of the circle is the line there at right angles to its radius; for a
    // circle of the drawing, to its Euclidean radius.
    const int made = e.tables.InDrawingPlane(k)
                         ? engine::DrawnCircleTangentAt(e.model, centre, touch, r)
                         : engine::PerpendicularThrough(e.model, centre, touch, touch, r,
                                                        engine::kPerpendicularThroughPoint);
    if (made != 0) return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }
  const int point = AddTaggedPoint(e, r, e.tables.CommonPointTag(c, q));
  const int line = AddStepLine(e, q, point, PenFromOperands(step, 3));
  e.tables.lines[line].extends_first = 1;
  e.tables.lines[line].extends_second = 1;
  if (out != nullptr) {
    static constexpr std::array<std::int16_t, 12> kItems{11,  9,  ' ', 5,   kWordTangentToCircle, ' ', 10, 11,
                                                         ' ', 30, 3,   kEnd};
    e.ExpandTemplate(out, kItems);
  }
  return 0;
}

int TGeomC2Win::DoCommonTangents(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int c1 = OperandIndex(step, 0);
  const int q1 = OperandIndex(step, 1);
  const int k1 = OperandIndex(step, 2);
  const int c2 = OperandIndex(step, 3);
  const int q2 = OperandIndex(step, 4);
  const int k2 = OperandIndex(step, 5);
  const engine::FigureTables& t = e.tables;
  if (!t.PointExists(c1) || !t.PointExists(q1) || !t.PointExists(c2) || !t.PointExists(q2) ||
      !CircleExists(t, k1) || !CircleExists(t, k2)) {
    return FailTangents(e, 4, 2, engine::kMsgCouldNotFind);
  }
  // With both tables full the line table speaks.
  int room = NoRoomForLines(t, 2);
  if (room == 0) room = NoRoomForPoints(t, 4);
  if (room != 0) return FailTangents(e, 4, 2, room);
  const bool inner = step.flag != 0;
  std::array<Point2, 2> on1{};
  std::array<Point2, 2> on2{};
  int result = e.model.Hyperbolic
                   ? HyperbolicCommonTangents(e.model, TangentCircleOf(e, k1, c1, q1),
                                              TangentCircleOf(e, k2, c2, q2), inner, on1, on2)
                   : kernel::CommonTangents2(t.xy[c1], t.xy[q1], t.xy[c2], t.xy[q2], inner, on1, on2);
  // The kernel's own message: 10 "nothing to show" for circles without such tangents (concentric,
  // nested, or overlapping for the inner ones), in both geometries.
  if (result == engine::kNoSolution) result = kernel::kNoCommonTangent;
  if (result != 0) return FailTangents(e, 4, 2, result);

  const int tag = e.tables.CommonPointTag(c1, c2, q1);
  const kernel::LinePen pen = PenFromOperands(step, 6);
  for (int i = 0; i < 2; ++i) {
    const int a = AddContact(e, on1[i], tag, k1);
    const int b = AddContact(e, on2[i], tag, k2);
    AddStepLine(e, a, b, pen);
  }
  if (out != nullptr) {
    static constexpr std::array<std::int16_t, 29> kItems{
        9,  8, ',', 7, 16, ' ', 5, kWordTangentToCircle, ' ', 10, 11, ';', ' ',
        9,  8, ',', 7, 16, ' ', 5, kWordTangentToCircle, ' ', 13, 14, ';', ' ',
        30, 6, kEnd};
    e.ExpandTemplate(out, kItems);
  }
  return 0;
}

}  // namespace plane
