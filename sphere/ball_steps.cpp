/*
 * Implements the helpers that the ball's construction steps share: a room check against the point,
 * line and circle limits, the opening of a triangle step, and adders for points, lines and circles
 * that also fill each line's or circle's frame in sphere_frames. Steps call BallRoom first,
 * directly or through BeginBallTriangle, and only then use the adders to grow the tables.
 */
#include "sphere/ball_steps.h"

#include "engine/curve_tables.h"
#include "engine/sphere_frames.h"
#include "engine/step_contract.h"
#include "kernel/side_tests.h"
#include "kernel/vector3.h"

namespace sphere {

int BallRoom(const engine::FigureTables& t, const engine::StepCreates& creates) {
  // Points are checked before lines, and lines before circles, so a step short of several kinds
  // reports only the first. A total equal to the limit is still accepted.
  if (t.last_point + creates.points > engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
  if (t.last_line + creates.lines > engine::kLastLineLimit) return kMsgTooManyLines;
  if (t.last_circle + creates.circles > engine::kLastCircleLimit) return engine::kMsgTooManyCircles;
  return 0;
}

int BeginBallTriangle(TGeomSWin& w, const engine::StepCreates& creates, std::array<int, 3>& v, int& tag) {
  engine::StepEngine& e = w.stepEngine;
  if (const int code = BallRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  kernel::ConstructionRecord& step = *e.current();
  // The tag is reset on every call, so a value from an earlier step cannot pass through when
  // StepTriangle leaves it unset.
  tag = -1;
  if (const int code = engine::StepTriangle(e.tables, step, v, step.text[0], tag); code != 0) {
    return engine::FailStep(e, creates, code);
  }
  return 0;
}

std::array<kernel::Point3, 3> BallTriangle(const engine::FigureTables& t, const std::array<int, 3>& v) {
  return {t.xyz[static_cast<std::size_t>(v[0])], t.xyz[static_cast<std::size_t>(v[1])],
          t.xyz[static_cast<std::size_t>(v[2])]};
}

void TurnToVerticesSide(const std::array<kernel::Point3, 3>& p, std::array<kernel::Point3, 4>& circle) {
  // When the centre lies on the side away from the vertices, all four entries are negated
  // together, so the contact points stay matched to the centre.
  if (kernel::Dot3(kernel::OnVerticesSide3(p[0], p[1], p[2], circle[0]), circle[0]) >= 0) return;
  for (kernel::Point3& q : circle) q = -q;
}

int AddBallPoint(TGeomSWin& w, const kernel::Point3& p, int tag) {
  w.AddPoint3D(p, static_cast<std::uint16_t>(tag), -1);
  // The index is read back as last_point, which is the slot AddPoint3D has just filled.
  return w.tables().last_point;
}

int AddBallLine(TGeomSWin& w, int a, int b, const kernel::LinePen& pen, bool whole) {
  engine::StepEngine& e = w.stepEngine;
  engine::FigureTables& t = e.tables;
  e.AddLine(a, b, pen);
  const auto i = static_cast<std::size_t>(t.last_line);
  // Both ends extend together: 1 draws the whole great circle, 0 only the arc from a to b.
  t.lines[i].extends_first = t.lines[i].extends_second = whole ? 1 : 0;
  engine::FillLineFrame(t.xyz[static_cast<std::size_t>(a)], t.xyz[static_cast<std::size_t>(b)], t.sphere_frames.lines[i]);
  return t.last_line;
}

int AddBallCircle(TGeomSWin& w, int pole, std::initializer_list<int> listed, const kernel::LinePen& pen) {
  engine::FigureTables& t = w.tables();
  const int c = ++t.last_circle;
  kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
  kernel::InitCircleRecord(circle, static_cast<std::uint16_t>(pole), -1, 360, -1, -1);
  // The count is cleared so that the circle lists exactly the given points, in the order given.
  circle.count = 0;
  for (const int p : listed) kernel::CircleAppendPoint(circle, static_cast<std::uint16_t>(p));
  circle.pen = pen;
  const kernel::Point3& C = t.xyz[static_cast<std::size_t>(pole)];
  // The first listed point anchors the frame and sets the radius as its Dist3 from the pole, so
  // listed must not be empty.
  const kernel::Point3& B = t.xyz[static_cast<std::size_t>(*listed.begin())];
  engine::FillCircleFrame(C, B, t.sphere_frames.circles[static_cast<std::size_t>(c)]);
  t.circle_radius[static_cast<std::size_t>(c)] = kernel::Dist3(B, C);
  return c;
}

}  // namespace sphere
