// The centres of a spherical triangle: circumcentre and circumcircle, orthocentre, incentre with
// and without its incircle, the excircle opposite the first vertex, and the centroid of three
// listed points. Of the two antipodal candidates, each centre is the one on the vertices' side.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/spherical_kernels.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/incircles.h"
#include "kernel/side_tests.h"
#include "kernel/vector3.h"
#include "plane/step_objects.h"
#include "plane/step_operands.h"
#include "sphere/ball_steps.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;

constexpr int kMsgCollinearPoints = 129;

constexpr std::int16_t kWordCircumcenter = 212;
constexpr std::int16_t kWordIncenter = 213;
constexpr std::int16_t kWordTangency = 214;
constexpr std::int16_t kWordExcenter = 296;
constexpr std::int16_t kWordOrthocenter = 778;
constexpr std::int16_t kWordPointCentroid = 781;

const engine::StepCreates kCentreCreates{1};
const engine::StepCreates kCentreCircleCreates{1, 0, 1};
const engine::StepCreates kTouchingCircleCreates{4, 0, 1};

// The circumcentre on the vertices' side; 129 when the three have none (two coincide or are
// antipodal).
int Circumcentre(const std::array<Point3, 3>& p, Point3& centre) {
  if (!kernel::SphereCircumcentre3(p[0], p[1], p[2], centre)) return kMsgCollinearPoints;
  centre = kernel::OnVerticesSide3(p[0], p[1], p[2], centre);
  return 0;
}

// The common point of the altitudes from C and from A on the vertices' side; 30 when a side or an
// altitude has no great circle, or the two altitudes are one great circle.
int Orthocentre(const std::array<Point3, 3>& p, Point3& out) {
  Point3 sideAB = kernel::Cross3(p[0], p[1]);
  Point3 sideBC = kernel::Cross3(p[1], p[2]);
  bool framed = kernel::Normalize3(sideAB);
  framed = kernel::Normalize3(sideBC) && framed;
  Point3 altitudeC = kernel::Cross3(p[2], sideAB);
  Point3 altitudeA = kernel::Cross3(p[0], sideBC);
  framed = kernel::Normalize3(altitudeC) && framed;
  framed = kernel::Normalize3(altitudeA) && framed;
  if (!framed) return engine::kMsgInconsistentData;
  out = kernel::Cross3(altitudeC, altitudeA);
  if (!kernel::Normalize3(out)) return engine::kMsgInconsistentData;
  out = kernel::OnVerticesSide3(p[0], p[1], p[2], out);
  return 0;
}

// The incentre on the vertices' side; 6 when the triangle has none (two vertices coincide or are
// antipodal, or all three lie on one great circle).
int Incentre(const std::array<Point3, 3>& p, Point3& out) {
  std::array<Point3, 4> incircle{};
  if (!kernel::TriangleIncircleSphere3(p, incircle)) return engine::kMsgInconsistentData;
  out = kernel::OnVerticesSide3(p[0], p[1], p[2], incircle[0]);
  return 0;
}

// The side lines AB, BC, CA of operands 3 to 5; 135 when one does not exist.
int SideLines(const engine::FigureTables& t, const kernel::ConstructionRecord& step, std::array<int, 3>& lines) {
  for (int i = 0; i < 3; ++i) {
    lines[static_cast<std::size_t>(i)] = plane::Op(step, 3 + i);
    if (!plane::LineExists(t, lines[static_cast<std::size_t>(i)])) return kMsgNoSuchSegment;
  }
  return 0;
}

// The centre and its three points of contact (with BC, CA and AB in this order), each listed on
// its side line, then the circle about the centre through them. 0, or 109 when a side line lists
// no more points.
int AddTouchingCircle(TGeomSWin& w, const kernel::ConstructionRecord& step, const std::array<Point3, 4>& circle,
                      const std::array<int, 3>& lines, int tag) {
  const int centre = AddBallPoint(w, circle[0], tag);
  std::array<int, 3> touch{};
  for (int i = 0; i < 3; ++i) touch[static_cast<std::size_t>(i)] = AddBallPoint(w, circle[static_cast<std::size_t>(i) + 1], tag);
  // BC, CA, AB: line operands 4, 5 and 3.
  const bool listed = w.AddPointToLine(touch[0], lines[1]) && w.AddPointToLine(touch[1], lines[2]) &&
                      w.AddPointToLine(touch[2], lines[0]);
  AddBallCircle(w, centre, {touch[0], touch[1], touch[2]}, plane::PenFromOperands(step, 6));
  return listed ? 0 : kMsgLineTooCrowded;
}

// "<centre> = <word>(<triangle>); tangency <T1>, <T2>, <T3>"
void DescribeTouchingCircle(engine::StepEngine& e, std::string* out, std::int16_t word) {
  plane::Describe(e, out, {16, ' ', '=', ' ', 5, word, '(', 1, ')', ';', ' ', 5, kWordTangency, 7, ',', ' ', 8, ',', ' ', 9});
}

// A centre of the triangle on the vertices' side: 0, or the code of the failure.
using BallCentreOf = int (*)(const std::array<Point3, 3>& p, Point3& centre);

// The room check for creates and the triangle of operands 0 to 2, then its centre added with the
// vertices' tag; 0 with the vertices and the centre's index, or the code of the failure with the
// placeholders left.
int AddBallCentre(TGeomSWin& w, const engine::StepCreates& creates, BallCentreOf centreOf,
                  std::array<int, 3>& v, int& centre) {
  engine::StepEngine& e = w.stepEngine;
  int tag = -1;
  if (const int code = BeginBallTriangle(w, creates, v, tag); code != 0) return code;
  Point3 at;
  if (const int code = centreOf(BallTriangle(e.tables, v), at); code != 0)
    return engine::FailStep(e, creates, code);
  centre = AddBallPoint(w, at, tag);
  return 0;
}

// The step of a centre that makes one point, described "<P> = <word>(<ABC>)".
int BallCentreStep(TGeomSWin& w, std::string* out, std::int16_t word, BallCentreOf centreOf) {
  std::array<int, 3> v{};
  int centre = -1;
  if (const int code = AddBallCentre(w, kCentreCreates, centreOf, v, centre); code != 0) return code;
  plane::DescribeTriangleCentre(w.stepEngine, out, word);
  return 0;
}

// The start of a step that makes a circle touching the three sides: the room check and the
// triangle, then the side lines; 0, or the code of the failure with the placeholders left.
int BeginTouchingCircle(TGeomSWin& w, std::array<int, 3>& v, int& tag, std::array<int, 3>& lines) {
  engine::StepEngine& e = w.stepEngine;
  if (const int code = BeginBallTriangle(w, kTouchingCircleCreates, v, tag); code != 0) return code;
  if (const int code = SideLines(e.tables, *e.current(), lines); code != 0)
    return engine::FailStep(e, kTouchingCircleCreates, code);
  return 0;
}

// The end of that step: the circle turned to the vertices' side, added with its points of contact,
// and described; 0, or 109 when a side line lists no more points.
int FinishTouchingCircle(TGeomSWin& w, std::string* out, std::int16_t word, const std::array<Point3, 3>& p,
                         std::array<Point3, 4>& circle, const std::array<int, 3>& lines, int tag) {
  engine::StepEngine& e = w.stepEngine;
  TurnToVerticesSide(p, circle);
  const int code = AddTouchingCircle(w, *e.current(), circle, lines, tag);
  DescribeTouchingCircle(e, out, word);
  return code;
}

}  // namespace

int TGeomSWin::DoCircumcenter(std::string* out) {
  return BallCentreStep(*this, out, kWordCircumcenter, Circumcentre);
}

int TGeomSWin::DoCircumcenter131(std::string* out) {
  engine::StepEngine& e = stepEngine;
  std::array<int, 3> v{};
  int c = -1;
  if (const int code = AddBallCentre(*this, kCentreCircleCreates, Circumcentre, v, c); code != 0) return code;
  AddBallCircle(*this, c, {v[0], v[1], v[2]}, plane::PenFromOperands(*e.current(), 4));
  plane::Describe(e, out, {9, ' ', '=', ' ', 5, kWordCircumcenter, '(', 1, ')', ' ', 30, 4});
  return 0;
}

int TGeomSWin::DoOrthocenter(std::string* out) {
  return BallCentreStep(*this, out, kWordOrthocenter, Orthocentre);
}

int TGeomSWin::DoIncenter(std::string* out) {
  return BallCentreStep(*this, out, kWordIncenter, Incentre);
}

int TGeomSWin::DoIncenter132(std::string* out) {
  std::array<int, 3> v{};
  int tag = -1;
  std::array<int, 3> lines{};
  if (const int code = BeginTouchingCircle(*this, v, tag, lines); code != 0) return code;
  const std::array<Point3, 3> p = BallTriangle(stepEngine.tables, v);
  std::array<Point3, 4> incircle{};
  if (!kernel::TriangleIncircleSphere3(p, incircle))
    return engine::FailStep(stepEngine, kTouchingCircleCreates, engine::kMsgInconsistentData);
  return FinishTouchingCircle(*this, out, kWordIncenter, p, incircle, lines, tag);
}

int TGeomSWin::DoExcenter(std::string* out) {
  engine::StepEngine& e = stepEngine;
  std::array<int, 3> v{};
  int tag = -1;
  std::array<int, 3> lines{};
  if (const int code = BeginTouchingCircle(*this, v, tag, lines); code != 0) return code;
  const std::array<Point3, 3> p = BallTriangle(e.tables, v);
  std::array<Point3, 4> excircle{};
  if (!kernel::Kind134Sphere3(p, excircle))
    return engine::FailStep(e, kTouchingCircleCreates, engine::kMsgInconsistentData);
  // AB and CA go all round, to reach the excircle's points of contact on their extensions.
  for (const int line : {lines[0], lines[2]}) {
    kernel::SegmentRecord& record = e.tables.lines[static_cast<std::size_t>(line)];
    record.extends_first = record.extends_second = 1;
  }
  return FinishTouchingCircle(*this, out, kWordExcenter, p, excircle, lines, tag);
}

int TGeomSWin::DoCentroid(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  if (const int code = BallRoom(e.tables, kCentreCreates); code != 0) return engine::FailStep(e, kCentreCreates, code);
  std::vector<std::uint16_t>& scratch = e.tables.scratch;
  std::string text = step.text[1];
  const int lastEntry = e.tables.ParsePointList(text, scratch, engine::kPointCapacity);
  std::array<int, 3> v{};
  int listed = 0;
  for (int k = 0; k <= lastEntry; ++k) {
    const std::uint16_t entry = scratch[static_cast<std::size_t>(k)];
    if (entry == engine::kGroupEnd) continue;
    if (listed < 3) v[static_cast<std::size_t>(listed)] = entry;
    ++listed;
  }
  const int variant = step.operands[0] == kernel::kNoOperand ? 0 : step.operands[0];
  if (listed != 3 || variant != 0) return engine::FailStep(e, kCentreCreates, engine::kMsgNothingToDo);
  for (const int i : v) {
    if (!e.tables.PointExists(i)) return engine::FailStep(e, kCentreCreates, engine::kMsgCouldNotFind);
  }
  const std::array<Point3, 3> p = BallTriangle(e.tables, v);
  AddBallPoint(*this, engine::SphereCentroid3(p[0], p[1], p[2]), e.tables.CommonPointTag(v[0], v[1], v[2]));
  plane::Describe(e, out, {9, ' ', '=', ' ', 5, kWordPointCentroid, '(', 2, ')'});
  return 0;
}

}  // namespace sphere
