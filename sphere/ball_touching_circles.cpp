// Circles of the ball that touch each other: three circles about the vertices of a triangle, each
// touching the other two at the points where the incircle touches the sides (kind 133), and the two
// circles that touch three pairwise touching circles (kind 127). Kind 127 decides at its first
// execution how many of the two it adds, leaving out one already drawn, and every later execution
// adds that many points and circles (placeholders for a circle that no longer exists), so that the
// indices of later steps stay where they were.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/curve_tables.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/incircles.h"
#include "kernel/soddy_circles.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "sphere/ball_steps.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kMsgCollinearPoints = 129;
constexpr int kWordTangentCircles = 820;
// Tangency and the equality of two circles hold within this (radians).
constexpr Real kTouchTolerance = static_cast<Real>(1e-5);

// Operands of the two steps.
constexpr int kTouchingRequest = 3;  // kind 133: above 0 also the two touching circles
constexpr int kFirstPen = 4;
constexpr int kFirstCircle = 7;      // the circles about A, B and C
constexpr int kAddedCircles = 10;    // written at the first execution, as are the next two
constexpr int kAddedPoints = 11;
constexpr int kMatchedCircle = 12;

// The most a kind-127 step adds: two circles of four points each.
const engine::StepCreates kBothTouchingCircles{8, 0, 2};
const engine::StepCreates kOneTouchingCircle{4, 0, 1};

const Point3& XyzOf(const engine::FigureTables& t, int i) { return t.xyz[static_cast<std::size_t>(i)]; }

bool IsUnit(const Point3& p) {
  const Real squared = kernel::Dot3(p, p);
  return std::isfinite(static_cast<double>(squared)) && std::fabs(squared - 1) < static_cast<Real>(1e-9);
}

// Three pairwise touching circles: their centres A, B, C, and the points where they touch, entry i
// where the two circles about the other centres touch.
struct TouchingTriple {
  std::array<Point3, 3> centres{};
  std::array<Point3, 3> contacts{};
  int tag = -1;
};

// The points where the incircle of the triangle touches its sides, entry i on the side opposite
// vertex i; the circles about the vertices through them touch each other there. False when the
// triangle has no incircle: two vertices equal or antipodal, or all three on one great circle.
bool IncircleContacts(const std::array<Point3, 3>& p, std::array<Point3, 3>& contacts) {
  for (std::size_t i = 0; i < 3; ++i) {
    Point3 pole = kernel::Cross3(p[i], p[(i + 1) % 3]);
    if (!kernel::Normalize3(pole)) return false;
  }
  std::array<Point3, 4> incircle{};
  kernel::TriangleIncircleSphere3(p, incircle);
  TurnToVerticesSide(p, incircle);
  for (const Point3& q : incircle) {
    if (!IsUnit(q)) return false;
  }
  contacts = {incircle[1], incircle[2], incircle[3]};
  return true;
}

// The angular radius of circle k, from its centre to its first listed point; false when the
// circle or that point does not exist.
bool ListedRadius(const engine::FigureTables& t, int k, Real& radius) {
  if (!plane::CircleExists(t, k)) return false;
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(k)];
  if (circle.count < 1 || !t.PointExists(circle.centre) || !t.PointExists(circle.points[0])) return false;
  radius = kernel::SphericalDistance3(XyzOf(t, circle.centre), XyzOf(t, circle.points[0]));
  return true;
}

// The circles of a kind-127 step: with the flag byte clear those about A, B and C through the
// incircle's points of contact, with it set the circle records of operands 7 to 9. 0; 2 when a
// centre or circle does not exist; 6 when the circles do not touch pairwise within the tolerance,
// or a pair of touching circles has no direction from one centre to the other.
int ReadTangentCircleTriple(const engine::FigureTables& t, const kernel::ConstructionRecord& step,
                            TouchingTriple& triple) {
  std::array<int, 3> v{};
  for (std::size_t i = 0; i < 3; ++i) {
    v[i] = plane::Op(step, static_cast<int>(i));
    if (!t.PointExists(v[i])) return engine::kMsgCouldNotFind;
    triple.centres[i] = XyzOf(t, v[i]);
  }
  triple.tag = t.CommonPointTag(v[0], v[1], v[2]);
  if (step.flag == 0) {
    return IncircleContacts(triple.centres, triple.contacts) ? 0 : engine::kMsgInconsistentData;
  }
  std::array<Real, 3> radius{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!ListedRadius(t, plane::Op(step, kFirstCircle + static_cast<int>(i)), radius[i])) {
      return engine::kMsgCouldNotFind;
    }
  }
  const std::array<Point3, 3>& V = triple.centres;
  // side[i]: the distance between the centres other than i.
  std::array<Real, 3> side{};
  for (std::size_t i = 0; i < 3; ++i) side[i] = kernel::SphericalDistance3(V[(i + 1) % 3], V[(i + 2) % 3]);
  // A circle larger than its distances to both other centres holds the other two inside it.
  for (std::size_t i = 0; i < 3; ++i) {
    if (radius[i] >= side[(i + 1) % 3] + kTouchTolerance && radius[i] >= side[(i + 2) % 3] + kTouchTolerance) {
      radius[i] = -radius[i];
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t j = (i + 1) % 3;
    const std::size_t opposite = (i + 2) % 3;
    if (std::fabs(side[opposite] - std::fabs(radius[i] + radius[j])) > kTouchTolerance) {
      return engine::kMsgInconsistentData;
    }
    Point3 n = kernel::Cross3(V[i], V[j]);
    if (!kernel::Normalize3(n)) return engine::kMsgInconsistentData;
    // From V[i] towards V[j], or away from it when circle j holds circle i.
    const Real rho = radius[j] < 0 ? -std::fabs(radius[i]) : std::fabs(radius[i]);
    triple.contacts[opposite] = std::cos(rho) * V[i] + std::sin(rho) * kernel::Cross3(n, V[i]);
  }
  return 0;
}

// A circle touching the three: its centre, then its points of contact with the circles about A, C
// and B.
struct TouchingCircle {
  std::array<Point3, 4> points{};
  bool exists = false;
};

// The two circles touching the three; the first on the side of A.
std::array<TouchingCircle, 2> TouchingCircles(const TouchingTriple& given) {
  const std::array<Point3, 3>& V = given.centres;
  const std::array<Point3, 3> frame{V[0], V[2], V[1]};
  std::array<TouchingCircle, 2> out{};
  const std::uint16_t missing = kernel::Kind127Sphere3(frame, given.contacts, out[0].points, out[1].points);
  out[0].exists = (missing & kernel::kSoddyCentreAMissing) == 0;
  out[1].exists = (missing & kernel::kSoddyCentreBMissing) == 0;
  for (TouchingCircle& circle : out) {
    for (const Point3& p : circle.points) circle.exists = circle.exists && IsUnit(p);
  }
  return out;
}

// Whether circle k is the circle about centre through point: centres and angular radii within the
// tolerance.
bool SameBallCircle(const engine::FigureTables& t, int k, const Point3& centre, const Point3& point) {
  Real radius = 0;
  if (!ListedRadius(t, k, radius)) return false;
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(k)];
  return kernel::SphericalDistance3(XyzOf(t, circle.centre), centre) < kTouchTolerance &&
         std::fabs(radius - kernel::SphericalDistance3(centre, point)) < kTouchTolerance;
}

// The first existing circle that is the circle about centre through point; -1 when none.
int FindMatchingCircle(const engine::FigureTables& t, const Point3& centre, const Point3& point) {
  for (int k = 0; k <= t.last_circle; ++k) {
    if (SameBallCircle(t, k, centre, point)) return k;
  }
  return -1;
}

// Which of the two touching circles a step that adds one leaves out: the one that is the drawn
// circle k, else (the figure has moved since the step was made) the one nearer to it, counting the
// distance of the centres and the difference of the radii; the first when k no longer exists.
std::size_t LeftOutCircle(const engine::FigureTables& t, int k, const std::array<TouchingCircle, 2>& touching) {
  const auto matches = [&](const TouchingCircle& c) {
    return c.exists && SameBallCircle(t, k, c.points[0], c.points[1]);
  };
  if (matches(touching[0])) return 0;
  if (matches(touching[1])) return 1;
  Real radius = 0;
  if (!ListedRadius(t, k, radius) || !touching[0].exists || !touching[1].exists) return 0;
  const Point3& centre = XyzOf(t, t.circles[static_cast<std::size_t>(k)].centre);
  const auto apart = [&](const TouchingCircle& c) {
    return kernel::SphericalDistance3(c.points[0], centre) +
           std::fabs(kernel::SphericalDistance3(c.points[0], c.points[1]) - radius);
  };
  return apart(touching[1]) < apart(touching[0]) ? 1 : 0;
}

int StoredCount(const kernel::ConstructionRecord& step, int n, int fallback) {
  const int value = plane::Op(step, n);
  return value >= 0 ? value : fallback;
}

void ListOnCircle(engine::FigureTables& t, int k, int point) {
  if (plane::CircleExists(t, k)) {
    kernel::CircleAppendPoint(t.circles[static_cast<std::size_t>(k)], static_cast<std::uint16_t>(point));
  }
}

// Adds the centre and the points of contact, each listed on the circle it touches, then the circle
// through them; its centre's and first point's names go into text.
void AddTouchingCircle(TGeomSWin& w, const kernel::ConstructionRecord& step, const TouchingCircle& circle, int tag,
                       std::string& text) {
  engine::FigureTables& t = w.tables();
  const int centre = AddBallPoint(w, circle.points[0], tag);
  std::array<int, 3> touch{};
  for (std::size_t i = 0; i < 3; ++i) touch[i] = AddBallPoint(w, circle.points[i + 1], tag);
  // On the circles about A, C and B.
  ListOnCircle(t, plane::Op(step, kFirstCircle), touch[0]);
  ListOnCircle(t, plane::Op(step, kFirstCircle + 2), touch[1]);
  ListOnCircle(t, plane::Op(step, kFirstCircle + 1), touch[2]);
  AddBallCircle(w, centre, {touch[0], touch[1], touch[2]}, plane::PenFromOperands(step, kFirstPen));
  text += ", ";
  t.AppendPointName(text, centre);
  t.AppendPointName(text, touch[0]);
}

}  // namespace

int TGeomSWin::DoKind127(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  const bool first = step.sequence < 0;
  const engine::StepCreates creates =
      first ? kBothTouchingCircles
            : engine::StepCreates{static_cast<std::int16_t>(StoredCount(step, kAddedPoints, 8)), 0,
                                  static_cast<std::int16_t>(StoredCount(step, kAddedCircles, 2))};
  if (const int code = BallRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  TouchingTriple given;
  int code = ReadTangentCircleTriple(e.tables, step, given);
  std::array<TouchingCircle, 2> touching{};
  if (code == 0) {
    touching = TouchingCircles(given);
    if (first && !(touching[0].exists && touching[1].exists)) code = kMsgCollinearPoints;
  }
  // A new step is not kept; one of the history leaves its places.
  if (code != 0) return first ? code : engine::FailStep(e, creates, code);

  if (first) {
    int added = 2;
    int matched = FindMatchingCircle(e.tables, touching[0].points[0], touching[0].points[1]);
    if (matched >= 0) added = 1;
    const int second = FindMatchingCircle(e.tables, touching[1].points[0], touching[1].points[1]);
    if (second >= 0) {
      --added;
      if (matched < 0) matched = second;
    }
    step.operands[kMatchedCircle] = matched >= 0 ? static_cast<std::uint16_t>(matched) : kernel::kNoOperand;
    step.operands[kAddedCircles] = static_cast<std::uint16_t>(added);
    step.operands[kAddedPoints] = static_cast<std::uint16_t>(4 * added);
    if (added == 0) return engine::kMsgNothingToDo;
  }

  // The circle left out is the one that was drawn already when the step was made; a step that
  // adds neither leaves out both.
  std::array<bool, 2> leftOut{false, false};
  const int added = plane::Op(step, kAddedCircles);
  if (added <= 0) {
    leftOut = {true, true};
  } else if (added == 1) {
    leftOut[LeftOutCircle(e.tables, plane::Op(step, kMatchedCircle), touching)] = true;
  }
  std::string text;
  for (std::size_t s = 0; s < 2; ++s) {
    if (leftOut[s]) continue;
    if (touching[s].exists) {
      AddTouchingCircle(*this, step, touching[s], given.tag, text);
    } else {
      e.AdjustTables(kOneTouchingCircle.points, kOneTouchingCircle.lines, kOneTouchingCircle.circles);
    }
  }
  if (out != nullptr) {
    *out = e.words(kWordTangentCircles) + text + ' ';
    e.AttributeTripleText(*out, kFirstPen);
  }
  return 0;
}

int TGeomSWin::DoTangentCircles(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  const bool first = step.sequence < 0;
  // With the touching circles the step also adds what its first execution recorded (at most two
  // circles of four points while it is new).
  const bool touching = plane::Op(step, kTouchingRequest) > 0;
  const int touchingCircles = !touching ? 0 : first ? 2 : StoredCount(step, kAddedCircles, 2);
  const int touchingPoints = !touching ? 0 : first ? 8 : StoredCount(step, kAddedPoints, 8);
  const engine::StepCreates creates{static_cast<std::int16_t>(3 + touchingPoints), 0,
                                    static_cast<std::int16_t>(3 + touchingCircles)};
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginBallTriangle(*this, creates, v, tag); code != 0) return code;
  std::array<Point3, 3> contacts{};
  if (!IncircleContacts(BallTriangle(e.tables, v), contacts)) {
    return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }
  std::array<int, 3> touch{};
  for (std::size_t i = 0; i < 3; ++i) {
    touch[i] = AddBallPoint(*this, contacts[i], tag);
    const int side = engine::FindLineThrough(e.tables, v[(i + 1) % 3], v[(i + 2) % 3]);
    if (side >= 0) AddPointToLine(touch[i], side);
  }
  // The circle about each vertex through the contacts on its two sides, the one on the side to
  // the next vertex first.
  const kernel::LinePen pen = plane::PenFromOperands(step, kFirstPen);
  std::string text = e.words(kWordTangentCircles);
  for (std::size_t i = 0; i < 3; ++i) {
    const int toNext = touch[(i + 2) % 3];
    const int c = AddBallCircle(*this, v[i], {toNext, touch[(i + 1) % 3]}, pen);
    step.operands[kFirstCircle + i] = static_cast<std::uint16_t>(c);
    text += ' ';
    e.tables.AppendPointName(text, v[i]);
    e.tables.AppendPointName(text, toNext);
  }
  if (touching && (first || touchingCircles > 0)) {
    std::string touchingText;
    const int code = DoKind127(out != nullptr ? &touchingText : nullptr);
    if (code != 0 && first) {
      // Nothing was added: later executions add nothing either.
      step.operands[kAddedCircles] = 0;
      step.operands[kAddedPoints] = 0;
      step.operands[kMatchedCircle] = kernel::kNoOperand;
    }
    if (code == 0) text += "; " + touchingText;
  }
  if (out != nullptr) *out = text;
  return 0;
}

}  // namespace sphere
