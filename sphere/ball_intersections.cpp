// Where lines and circles of the ball meet: two great circles in a pair of antipodal points (kind
// 103), a great circle and a circle (104) and two circles (105) in at most two. A step keeps a
// point only where it lies on the drawn part of both objects and is not the point the step names
// as already common to them; every other point of the pair becomes a placeholder, so that each
// step accounts for two point indices however the figure moves.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/sphere_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/great_circle_meets_circle.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kMsgNoSuchSegment = 135;
constexpr std::int16_t kWordIntersect = 203;
// Two points of the sphere closer than this (taxicab) are one point.
constexpr Real kSamePoint = static_cast<Real>(1e-13);
constexpr engine::StepCreates kTwoPoints{2};

// A line or circle an intersection step meets.
struct MetObject {
  bool line = false;
  int index = -1;
};

// The line's or circle's record exists and has its frame.
bool OnTheBall(const engine::FigureTables& t, MetObject o) {
  if (o.index < 0) return false;
  const auto i = static_cast<std::size_t>(o.index);
  if (o.line) return o.index <= t.last_line && t.lines[i].exists && t.sphere_frames.lines[i].framed;
  return o.index <= t.last_circle && t.circles[i].exists && t.sphere_frames.circles[i].framed;
}

bool OnDrawnPart(const engine::FigureTables& t, MetObject o, const Point3& X) {
  Real position = 0;
  return o.line ? engine::PointOnSideArc(t, o.index, X, position) : engine::PointOnCircleArc(t, o.index, X, position);
}

// Adds the candidates that lie on both objects (a touching pair counts once) and are not the
// step's common point (operand 6) and lists them on both; a placeholder for every other one. The
// description names the points kept and the two objects by the step's operands 0 to 3.
int KeepMeetingPoints(TGeomSWin& w, const std::array<Point3, 2>& candidates, MetObject first, MetObject second,
                      std::string* out) {
  engine::StepEngine& e = w.stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  const int common = plane::Op(step, 6);
  const auto tag = static_cast<std::uint16_t>(
      t.CommonPointTag(plane::Op(step, 0), plane::Op(step, 1), plane::Op(step, 2), plane::Op(step, 3)));
  std::vector<std::int16_t> items;
  int result = 0;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const Point3& X = candidates[k];
    const bool touching = k == 1 && kernel::TaxiDist3(X, candidates[0]) < kSamePoint;
    const bool given = t.PointExists(common) && kernel::TaxiDist3(X, t.xyz[static_cast<std::size_t>(common)]) < kSamePoint;
    if (touching || given || !OnDrawnPart(t, first, X) || !OnDrawnPart(t, second, X)) {
      e.AdjustTables(1, 0, 0);
      continue;
    }
    if (w.AddPoint3D(X, tag, -1) < 0) {
      result = engine::kMsgNoMoreRoom;
      continue;
    }
    const int p = t.last_point;
    for (const MetObject o : {first, second}) {
      const bool listed = o.line ? w.AddPointToLine(p, o.index) : w.AddPointToCircle(p, o.index);
      if (!listed) result = engine::kMsgNoMoreRoom;
    }
    if (!items.empty()) items.push_back(',');
    items.insert(items.end(), {6, static_cast<std::int16_t>(p)});
  }
  items.insert(items.end(), {' ', '=', ' ', 10, 11, ' ', 5, kWordIntersect, ' ', 12, 13, engine::kTemplateEnd});
  e.ExpandTemplate(out, items);
  return result;
}

}  // namespace

int TGeomSWin::DoIntersection103(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  if (const int code = engine::CheckRoom(t, kTwoPoints); code != 0) return engine::FailStep(e, kTwoPoints, code);
  const MetObject l1{true, plane::Op(step, 4)};
  const MetObject l2{true, plane::Op(step, 5)};
  bool found = OnTheBall(t, l1) && OnTheBall(t, l2);
  for (int k = 0; k < 4; ++k) found = found && t.PointExists(plane::Op(step, k));
  if (!found) return engine::FailStep(e, kTwoPoints, kMsgNoSuchSegment);

  // Two great circles meet where their planes do: along N1 x N2.
  Point3 X = kernel::Cross3(t.sphere_frames.lines[static_cast<std::size_t>(l1.index)].vectors[2],
                            t.sphere_frames.lines[static_cast<std::size_t>(l2.index)].vectors[2]);
  if (!kernel::Normalize3(X)) return engine::FailStep(e, kTwoPoints, engine::kMsgCoincidentLines);
  return KeepMeetingPoints(*this, {X, -X}, l1, l2, out);
}

bool TGeomSWin::LinesCross(int line1, int line2) const {
  const engine::FigureTables& t = stepEngine.tables;
  const MetObject l1{true, line1};
  const MetObject l2{true, line2};
  if (!OnTheBall(t, l1) || !OnTheBall(t, l2)) return false;
  Point3 X = kernel::Cross3(t.sphere_frames.lines[static_cast<std::size_t>(line1)].vectors[2],
                            t.sphere_frames.lines[static_cast<std::size_t>(line2)].vectors[2]);
  if (!kernel::Normalize3(X)) return false;
  return (OnDrawnPart(t, l1, X) && OnDrawnPart(t, l2, X)) || (OnDrawnPart(t, l1, -X) && OnDrawnPart(t, l2, -X));
}

bool TGeomSWin::LinesMeetAgain(int line1, int line2, int common) const {
  const engine::FigureTables& t = stepEngine.tables;
  if (!t.PointExists(common) || !OnTheBall(t, {true, line1}) || !OnTheBall(t, {true, line2})) return false;
  const Point3 antipode = -t.xyz[static_cast<std::size_t>(common)];
  return OnDrawnPart(t, {true, line1}, antipode) && OnDrawnPart(t, {true, line2}, antipode);
}

int TGeomSWin::DoLineCircleIntersection(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  if (const int code = engine::CheckRoom(t, kTwoPoints); code != 0) return engine::FailStep(e, kTwoPoints, code);
  const MetObject line{true, plane::Op(step, 4)};
  const MetObject circle{false, plane::Op(step, 5)};
  bool found = OnTheBall(t, line) && OnTheBall(t, circle);
  for (int k = 0; k < 4; ++k) found = found && t.PointExists(plane::Op(step, k));
  if (!found) return engine::FailStep(e, kTwoPoints, engine::kMsgCouldNotFind);

  const Point3& N = t.sphere_frames.lines[static_cast<std::size_t>(line.index)].vectors[2];
  const Point3& C = t.xyz[static_cast<std::size_t>(plane::Op(step, 2))];
  const Point3& D = t.xyz[static_cast<std::size_t>(plane::Op(step, 3))];
  // The circle's plane at its signed offset C.D: a circle wider than a hemisphere lies beyond the
  // centre of the ball.
  std::array<Point3, 2> candidates{};
  switch (kernel::GreatCircleMeetsCircle3(N, C, kernel::Dot3(C, D), candidates)) {
    case kernel::GreatCircleMeet::kPoleOfLine: return engine::FailStep(e, kTwoPoints, engine::kMsgInconsistentData);
    case kernel::GreatCircleMeet::kApart: return engine::FailStep(e, kTwoPoints, engine::kMsgCouldNotFind);
    case kernel::GreatCircleMeet::kMet: break;
  }
  return KeepMeetingPoints(*this, candidates, line, circle, out);
}

int TGeomSWin::DoCircleCircleIntersection(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  if (const int code = engine::CheckRoom(t, kTwoPoints); code != 0) return engine::FailStep(e, kTwoPoints, code);
  const MetObject k1{false, plane::Op(step, 4)};
  const MetObject k2{false, plane::Op(step, 5)};
  bool found = OnTheBall(t, k1) && OnTheBall(t, k2);
  for (int k = 0; k < 4; ++k) found = found && t.PointExists(plane::Op(step, k));
  if (!found) return engine::FailStep(e, kTwoPoints, engine::kMsgCouldNotFind);

  const auto at = [&](int k) -> const Point3& { return t.xyz[static_cast<std::size_t>(plane::Op(step, k))]; };
  std::array<Point3, 2> candidates{};
  // Circles about one centre or antipodal centres have no pair of crossing points.
  if (!kernel::GreatCircleKernel(at(0), at(1), at(2), at(3), candidates)) {
    return engine::FailStep(e, kTwoPoints, engine::kMsgCouldNotFind);
  }
  return KeepMeetingPoints(*this, candidates, k1, k2, out);
}

}  // namespace sphere
