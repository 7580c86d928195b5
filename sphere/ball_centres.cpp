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

// The circumcentre on the vertices' side; false when the three have none (two coincide or are
// antipodal).
bool Circumcentre(const std::array<Point3, 3>& p, Point3& centre) {
  if (!kernel::SphereCircumcentre3(p[0], p[1], p[2], centre)) return false;
  centre = kernel::OnVerticesSide3(p[0], p[1], p[2], centre);
  return true;
}

// The common point of the altitudes from C and from A on the vertices' side; false when a side or
// an altitude has no great circle, or the two altitudes are one great circle.
bool Orthocentre(const std::array<Point3, 3>& p, Point3& out) {
  Point3 sideAB = kernel::Cross3(p[0], p[1]);
  Point3 sideBC = kernel::Cross3(p[1], p[2]);
  bool framed = kernel::Normalize3(sideAB);
  framed = kernel::Normalize3(sideBC) && framed;
  Point3 altitudeC = kernel::Cross3(p[2], sideAB);
  Point3 altitudeA = kernel::Cross3(p[0], sideBC);
  framed = kernel::Normalize3(altitudeC) && framed;
  framed = kernel::Normalize3(altitudeA) && framed;
  if (!framed) return false;
  out = kernel::Cross3(altitudeC, altitudeA);
  if (!kernel::Normalize3(out)) return false;
  out = kernel::OnVerticesSide3(p[0], p[1], p[2], out);
  return true;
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

}  // namespace

int TGeomSWin::DoCircumcenter(std::string* out) {
  engine::StepEngine& e = stepEngine;
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginBallTriangle(*this, kCentreCreates, v, tag); code != 0) return code;
  Point3 centre;
  if (!Circumcentre(BallTriangle(e.tables, v), centre)) return engine::FailStep(e, kCentreCreates, kMsgCollinearPoints);
  AddBallPoint(*this, centre, tag);
  plane::DescribeTriangleCentre(e, out, kWordCircumcenter);
  return 0;
}

int TGeomSWin::DoCircumcenter131(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginBallTriangle(*this, kCentreCircleCreates, v, tag); code != 0) return code;
  Point3 centre;
  if (!Circumcentre(BallTriangle(e.tables, v), centre)) {
    return engine::FailStep(e, kCentreCircleCreates, kMsgCollinearPoints);
  }
  const int c = AddBallPoint(*this, centre, tag);
  AddBallCircle(*this, c, {v[0], v[1], v[2]}, plane::PenFromOperands(step, 4));
  plane::Describe(e, out, {9, ' ', '=', ' ', 5, kWordCircumcenter, '(', 1, ')', ' ', 30, 4});
  return 0;
}

int TGeomSWin::DoOrthocenter(std::string* out) {
  engine::StepEngine& e = stepEngine;
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginBallTriangle(*this, kCentreCreates, v, tag); code != 0) return code;
  Point3 orthocentre;
  if (!Orthocentre(BallTriangle(e.tables, v), orthocentre)) {
    return engine::FailStep(e, kCentreCreates, engine::kMsgInconsistentData);
  }
  AddBallPoint(*this, orthocentre, tag);
  plane::DescribeTriangleCentre(e, out, kWordOrthocenter);
  return 0;
}

int TGeomSWin::DoIncenter(std::string* out) {
  engine::StepEngine& e = stepEngine;
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginBallTriangle(*this, kCentreCreates, v, tag); code != 0) return code;
  const std::array<Point3, 3> p = BallTriangle(e.tables, v);
  std::array<Point3, 4> incircle{};
  kernel::TriangleIncircleSphere3(p, incircle);
  AddBallPoint(*this, kernel::OnVerticesSide3(p[0], p[1], p[2], incircle[0]), tag);
  plane::DescribeTriangleCentre(e, out, kWordIncenter);
  return 0;
}

int TGeomSWin::DoIncenter132(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginBallTriangle(*this, kTouchingCircleCreates, v, tag); code != 0) return code;
  std::array<int, 3> lines{};
  if (const int code = SideLines(e.tables, step, lines); code != 0) return engine::FailStep(e, kTouchingCircleCreates, code);
  const std::array<Point3, 3> p = BallTriangle(e.tables, v);
  std::array<Point3, 4> incircle{};
  kernel::TriangleIncircleSphere3(p, incircle);
  TurnToVerticesSide(p, incircle);
  const int code = AddTouchingCircle(*this, step, incircle, lines, tag);
  DescribeTouchingCircle(e, out, kWordIncenter);
  return code;
}

int TGeomSWin::DoExcenter(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginBallTriangle(*this, kTouchingCircleCreates, v, tag); code != 0) return code;
  std::array<int, 3> lines{};
  if (const int code = SideLines(e.tables, step, lines); code != 0) return engine::FailStep(e, kTouchingCircleCreates, code);
  const std::array<Point3, 3> p = BallTriangle(e.tables, v);
  std::array<Point3, 4> excircle{};
  if (!kernel::Kind134Sphere3(p, excircle)) return engine::FailStep(e, kTouchingCircleCreates, engine::kMsgInconsistentData);
  TurnToVerticesSide(p, excircle);
  // AB and CA go all round, to reach the excircle's points of contact on their extensions.
  for (const int line : {lines[0], lines[2]}) {
    kernel::SegmentRecord& record = e.tables.lines[static_cast<std::size_t>(line)];
    record.extends_first = record.extends_second = 1;
  }
  const int code = AddTouchingCircle(*this, step, excircle, lines, tag);
  DescribeTouchingCircle(e, out, kWordExcenter);
  return code;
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
