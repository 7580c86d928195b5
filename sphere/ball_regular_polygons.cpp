// Regular polygons on the ball, from a typed side or interior angle at a random place (kind 55) or
// erected on a side AB of two points (kind 149), and the polar triangle of a triangle (kind 170).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/frames3.h"
#include "kernel/regular_polygons.h"
#include "kernel/regular_sphere_polygons.h"
#include "kernel/step_revisions.h"
#include "kernel/vector3.h"
#include "plane/polygon_vertex_points.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"
#include "sphere/ball_polygons.h"
#include "sphere/ball_steps.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kDegree = kernel::Pi / 180;
constexpr Real kSmallest = kernel::NullTolerance;
constexpr int kMsgTooLarge = 20;

constexpr std::int16_t kWordRegularPolygon = 181;
constexpr std::int16_t kWordLength = 163;
constexpr std::int16_t kWordAngle = 208;
constexpr std::int16_t kWordPolarTriangle = 253;

// Kind 55 takes its side typed (mode 1, text 1) or its interior angle in degrees (mode 2, text 2).
constexpr int kModeAngle = 2;
// The most vertices of a polygon erected on a side: its new vertices are named in its description.
constexpr int kMostPolygonVertices = 1000;

// Which vertices a polygon on a side of a revision before kRevisionPolygonVerticesKeepTheirPoints
// shares with points already there is decided when the step first runs, and kept as one bit per
// vertex from the third on, in the step's parameters, so that every later execution adds as many
// points. Vertices past the bits are always new. (Later steps keep the points themselves there:
// plane/polygon_vertex_points.h.)
constexpr int kReuseBitsPerParameter = 48;
constexpr int kReuseBits = kReuseBitsPerParameter * kernel::kConstructionParameters;

bool ReusesVertex(const kernel::ConstructionRecord& step, int bit) {
  if (bit >= kReuseBits) return false;
  const auto word = static_cast<std::uint64_t>(step.parameters[static_cast<std::size_t>(bit / kReuseBitsPerParameter)]);
  return ((word >> (bit % kReuseBitsPerParameter)) & 1U) != 0;
}

void RecordReuse(kernel::ConstructionRecord& step, const std::vector<bool>& reused) {
  std::array<std::uint64_t, kernel::kConstructionParameters> words{};
  for (std::size_t bit = 0; bit < reused.size() && bit < kReuseBits; ++bit) {
    if (reused[bit]) words[bit / kReuseBitsPerParameter] |= std::uint64_t{1} << (bit % kReuseBitsPerParameter);
  }
  for (std::size_t k = 0; k < words.size(); ++k) step.parameters[k] = static_cast<Real>(words[k]);
}

// The existing point before index `end`, not yet a vertex, nearest p (taxicab), within the
// tolerance when one is given; -1 when none.
int NearestPointBefore(const engine::FigureTables& t, const Point3& p, int end, const std::vector<int>& vertices,
                       Real tolerance) {
  int best = -1;
  Real bestDistance = 0;
  for (int i = 0; i < end; ++i) {
    if (!t.PointExists(i) || std::find(vertices.begin(), vertices.end(), i) != vertices.end()) continue;
    const Point3& q = t.xyz[static_cast<std::size_t>(i)];
    const Real d = std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z);
    if (tolerance > 0 && d >= tolerance) continue;
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

int TGeomSWin::DoRegularPolygon(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int n = static_cast<std::int16_t>(step.operands[0]);
  if (n < 3 || n > engine::kPointCapacity) return engine::kMsgOutOfBounds;
  const bool byAngle = step.operands[1] == kModeAngle;
  const engine::StepCreates creates{static_cast<std::int16_t>(n), static_cast<std::int16_t>(n)};
  if (const int code = BallRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  // A step whose flag byte is set joins every k-th vertex, k its second operand.
  const int sideStep = step.flag != 0 ? static_cast<std::int16_t>(step.operands[1]) : 1;
  if (sideStep < 1 || sideStep >= n) return engine::FailStep(e, creates, engine::kMsgOutOfBounds);

  Real side = 0;
  Real angle = 0;
  if (byAngle) {
    Real degrees = 0;
    if (e.Evaluate(step.text[1], degrees) != 0) return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
    if (!(degrees >= kSmallest)) return engine::FailStep(e, creates, engine::kMsgPositiveValue);
    // The angle lies above that of the plane polygon and below a half turn.
    if ((180 - degrees) * n + kSmallest > 360 || degrees >= 180) {
      return engine::FailStep(e, creates, engine::kMsgInconsistentData);
    }
    angle = degrees * kDegree;
    side = kernel::RegularSpherePolygonSide(n, angle);
  } else {
    if (e.Evaluate(step.text[0], side) != 0) return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
    if (!(side >= kSmallest)) return engine::FailStep(e, creates, engine::kMsgPositiveValue);
    if (n * side + kSmallest > kernel::TwoPi) return engine::FailStep(e, creates, engine::kMsgInconsistentData);
    angle = kernel::RegularSpherePolygonAngle(n, side);
  }

  const std::span<Point3> v = NewBallVertices(e.tables, n);
  if (e.building) {
    kernel::RandomUnitVector3(static_cast<Real>(0.2), static_cast<Real>(0.3), 0, kernel::TwoPi, observer, v[0]);
    kernel::RandomUnitVector3(static_cast<Real>(0.4), static_cast<Real>(0.55), 0, kernel::TwoPi, observer, v[1]);
  }
  // The second vertex at the side's arc from the first, towards where it stood.
  kernel::GreatCirclePointAt3(v[0], v[1], side);
  kernel::CompleteRegularPolygonSphere(v, kernel::Pi - angle);
  const std::uint16_t tag = ++e.figure_counter;
  if (const int code = AddBallPolygon(*this, n, tag, sideStep); code != 0) return engine::FailStep(e, creates, code);
  const auto count = static_cast<std::int16_t>(n);
  plane::Describe(e, out,
                  {25, count, 12, ' ', '=', ' ', 5, kWordRegularPolygon, '(', 23, count, ',', ' ', 5,
                   byAngle ? kWordAngle : kWordLength, ' ', static_cast<std::int16_t>(byAngle ? 2 : 1), ')', ' ', 30,
                   3});
  return 0;
}

int TGeomSWin::DoKind149(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const int n = plane::Op(step, 0);
  const int a = plane::Op(step, 1);
  const int b = plane::Op(step, 2);
  const bool drawSide = plane::Op(step, 3) < 0;
  const bool reusePoints = plane::Op(step, 39) < 0;
  if (n < 3 || n > kMostPolygonVertices) return engine::kMsgCannotUnderstand;
  const engine::StepCreates creates{static_cast<std::int16_t>(n - 2), static_cast<std::int16_t>(drawSide ? n : n - 1)};
  // A step of the history ends the tables where it ended when it was first made, failing or not.
  const bool recorded = step.sequence >= 0 && step.extra_words[0] != kernel::kNoOperand;
  const auto fail = [&](int code) {
    return recorded ? plane::FailTransform(e, code) : engine::FailStep(e, creates, code);
  };
  if (!t.PointExists(a) || !t.PointExists(b)) return fail(engine::kMsgCouldNotFind);
  // From the revision that keeps them, the points the vertices fell on when the step was made are
  // its vertices on every later run, and stand for what it reads: while one is gone it cannot run.
  const bool keepsFallen = kernel::StepRevisionHas(step.revision, kernel::kRevisionPolygonVerticesKeepTheirPoints);
  const bool takesKept = keepsFallen && recorded;
  for (int k = 0; takesKept && k < n - 2; ++k) {
    const int kept = plane::KeptVertexPoint(step, k);
    if (kept >= 0 && !t.PointExists(kept)) return fail(engine::kMsgCouldNotFind);
  }
  const Point3 A = t.xyz[static_cast<std::size_t>(a)];
  const Point3 B = t.xyz[static_cast<std::size_t>(b)];
  const Real d = kernel::Dot3(A, B);
  // A side of 2 pi / n or more leaves no room for the n - 1 others.
  if (d < std::cos(kernel::TwoPi / n) + kernel::SnapTolerance) return fail(kMsgTooLarge);
  if (const int code = BallRoom(t, creates); code != 0) return fail(code);

  std::vector<Point3> v(static_cast<std::size_t>(n));
  v[0] = A;
  v[1] = B;
  const Real angle = kernel::RegularSpherePolygonAngle(n, std::acos(d));
  kernel::CompleteRegularPolygonSphere(v, kernel::Pi - angle);

  const kernel::LinePen pen = plane::PenFromOperands(step, 4);
  if (drawSide) AddBallLine(*this, a, b, pen, false);
  const int tag = t.CommonPointTag(a, b);
  const int before = t.last_point + 1;
  std::vector<bool> reused(static_cast<std::size_t>(n - 2));
  std::vector<int> fell(static_cast<std::size_t>(n - 2), -1);
  std::vector<int> vertices{a, b};
  for (int k = 2; k < n; ++k) {
    const std::size_t bit = static_cast<std::size_t>(k - 2);
    int vertex = -1;
    const Point3& p = v[static_cast<std::size_t>(k)];
    if (takesKept) {
      vertex = plane::KeptVertexPoint(step, static_cast<int>(bit));
    } else if (keepsFallen) {
      if (reusePoints && static_cast<int>(bit) < plane::kKeptVertexPoints) {
        vertex = NearestPointBefore(t, p, before, vertices, plane::kCoincidenceTolerance);
      }
      fell[bit] = vertex;
    } else if (recorded) {
      // The point shared when the step was made has moved off only if it was dragged apart; the
      // vertex then takes the point that stands nearest, so that the count stays.
      if (ReusesVertex(step, static_cast<int>(bit))) {
        vertex = NearestPointBefore(t, p, before, vertices, plane::kCoincidenceTolerance);
        if (vertex < 0) vertex = NearestPointBefore(t, p, before, vertices, 0);
      }
    } else if (reusePoints && static_cast<int>(bit) < kReuseBits) {
      vertex = NearestPointBefore(t, p, before, vertices, plane::kCoincidenceTolerance);
    }
    reused[bit] = vertex >= 0;
    if (vertex < 0) vertex = AddBallPoint(*this, p, tag);
    AddBallLine(*this, vertices.back(), vertex, pen, false);
    vertices.push_back(vertex);
  }
  AddBallLine(*this, vertices.back(), a, pen, false);
  if (keepsFallen) {
    if (!recorded) plane::KeepVertexPoints(step, fell);
  } else if (!recorded) {
    RecordReuse(step, reused);
  }
  plane::RecordStepCounts(e);

  if (out != nullptr) {
    std::vector<std::int16_t> items;
    for (const int vertex : vertices) items.insert(items.end(), {6, static_cast<std::int16_t>(vertex)});
    items.insert(items.end(), {' ', '=', ' ', 5, kWordRegularPolygon, ' ', '(', 23, static_cast<std::int16_t>(n), ')',
                               ' ', 30, 4, engine::kTemplateEnd});
    e.ExpandTemplate(out, items);
  }
  return 0;
}

int TGeomSWin::DoPolarTriangle(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  // Three points and their three sides, reserved as placeholders by a step that fails.
  const engine::StepCreates creates{3, 3};
  std::array<int, 3> v{};
  int tag = -1;
  if (const int code = BeginBallTriangle(*this, creates, v, tag); code != 0) return code;
  const std::array<Point3, 3> p = BallTriangle(t, v);
  // Vertex i is the pole of the side through the other two.
  std::array<Point3, 3> polar;
  for (std::size_t i = 0; i < 3; ++i) {
    polar[i] = kernel::Cross3(p[(i + 1) % 3], p[(i + 2) % 3]);
    if (!kernel::Normalize3(polar[i])) return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }
  step.text[1].clear();
  const int first = t.last_point + 1;
  for (const Point3& q : polar) {
    AddBallPoint(*this, q, tag);
    t.AppendPointName(step.text[1], t.last_point);
  }
  const kernel::LinePen pen = plane::PenFromOperands(step, 4);
  for (int i = 0; i < 3; ++i) AddBallLine(*this, first + i, first + (i + 1) % 3, pen, false);
  plane::Describe(e, out, {2, ' ', '=', ' ', 5, kWordPolarTriangle, '(', 1, ')', ' ', 30, 4});
  step.text[1].clear();
  return 0;
}

}  // namespace sphere
