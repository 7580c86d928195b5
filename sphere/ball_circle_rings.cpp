// Chains and rings of touching circles about a central circle on the ball (kind 169): n circles
// around a random centre near the observer's direction, each touching the central circle and its
// neighbours; a ring closes, and a ring of congruent circles has the central circle's radius too.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/frames3.h"
#include "kernel/line_circle_records.h"
#include "kernel/number_text.h"
#include "kernel/sphere_kernels.h"
#include "kernel/sphere_ring_radii.h"
#include "kernel/tangent_rings.h"
#include "kernel/text_utils.h"
#include "plane/step_operands.h"
#include "sphere/ball_steps.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kModeChain = 0;
constexpr int kModeCongruent = 2;
constexpr int kMostChainCircles = 50;
constexpr int kFewestRingCircles = 2;
constexpr int kMostRingCircles = 6;
constexpr Real kSmallestRadius = kernel::SnapTolerance;
constexpr Real kHalfTurn = kernel::Pi / 2;
constexpr std::int16_t kWordChainOfCircles = 250;
// The congruent radius as the first text shows it.
constexpr int kRadiusWidth = 16;
constexpr int kRadiusDecimals = 14;

// The points of the figure: the centre, then 3n for a chain and 3n + 1 for a ring.
int FigurePoints(int n, int mode) { return mode == kModeChain ? 3 * n : 3 * n + 1; }

// The two typed values: the first and second texts, or the first two fields of the three texts
// joined when operand 8 says so.
std::array<std::string, 2> RadiusTexts(const kernel::ConstructionRecord& step) {
  if (plane::Op(step, 8) < 0) return {step.text[0], step.text[1]};
  const std::vector<std::string> fields = kernel::SplitCommaList(kernel::JoinConstructionText(step), 2);
  return {fields[0], fields[1]};
}

// Writes the congruent radius where the first value is typed.
void ShowCongruentRadius(kernel::ConstructionRecord& step, Real radius) {
  const std::string text = kernel::FixedText(radius, kRadiusWidth, kRadiusDecimals);
  if (plane::Op(step, 8) < 0) {
    step.text[0] = text.substr(0, kernel::kConstructionTextFieldChars);
  } else {
    kernel::SplitConstructionText(step, text + "," + text);
  }
}

// The central and ring radii of the step and the distance from the centre to the points where
// neighbouring ring circles touch; 0, or the code of a value that fixes no figure.
int RingRadii(engine::StepEngine& e, kernel::ConstructionRecord& step, int n, int mode,
              std::array<Real, 3>& radii) {
  Real& R = radii[0];
  Real& r = radii[1];
  if (mode == kModeCongruent) {
    R = kernel::CongruentRingRadius(n);
    ShowCongruentRadius(step, R);
    r = R;
  } else {
    const std::array<std::string, 2> texts = RadiusTexts(step);
    if (const int code = e.Evaluate(texts[0], R); code != 0) return code;
    if (!(R > kSmallestRadius)) return engine::kMsgPositiveValue;
    if (mode == kModeChain) {
      if (const int code = e.Evaluate(texts[1], r); code != 0) return code;
    } else {
      r = kernel::RingCircleRadius(n, R);
    }
  }
  if (!(R > kSmallestRadius) || !(r > kSmallestRadius)) return engine::kMsgPositiveValue;
  // A central circle of a half turn is a point; a ring circle of a quarter turn or more cannot
  // touch a neighbour beside it.
  if (R + kSmallestRadius >= kernel::Pi || r >= kHalfTurn) return engine::kMsgInconsistentData;
  // The right triangle of the centre, a ring centre and a touching point of two ring circles.
  const Real cosine = std::cos(R + r) / std::cos(r);
  if (std::fabs(cosine) > 1 + kernel::SnapTolerance) return engine::kMsgInconsistentData;
  radii[2] = std::acos(std::fmax(static_cast<Real>(-1), std::fmin(static_cast<Real>(1), cosine)));
  return 0;
}

}  // namespace

int TGeomSWin::DoKind169(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const int n = plane::Op(step, 0);
  const int mode = plane::Op(step, 1);
  const int m = plane::Op(step, 2);
  // The counts come from a file too: a point count that does not fit the figure is not trusted.
  if (mode < kModeChain || mode > kModeCongruent || m != FigurePoints(n, mode)) {
    return engine::kMsgCannotUnderstand;
  }
  if (n < 1) return engine::kMsgInconsistentData;
  const bool ring = mode != kModeChain;
  const engine::StepCreates creates{static_cast<std::int16_t>(m), 0, static_cast<std::int16_t>(n + 1)};
  if (ring ? n < kFewestRingCircles || n > kMostRingCircles : n > kMostChainCircles) {
    return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }
  if (const int code = BallRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  std::array<Real, 3> radii{};
  if (const int code = RingRadii(e, step, n, mode, radii); code != 0) return engine::FailStep(e, creates, code);

  const int F = t.last_point + 1;
  Point3 centre = t.xyz[static_cast<std::size_t>(F)];
  Point3 direction = t.xyz[static_cast<std::size_t>(F + 1)];
  if (e.building) {
    const Real full = kernel::TwoPi;
    kernel::RandomUnitVector3(static_cast<Real>(0.1), static_cast<Real>(0.2), 0, full, observer, centre);
    kernel::RandomUnitVector3(static_cast<Real>(0.3), static_cast<Real>(0.4), 0, full, observer, direction);
  }
  // Built about the north pole, then turned back to the centre.
  std::array<Point3, 3 * kMostChainCircles + 1> v{};
  v[0] = {0, 0, 1};
  v[1] = direction;
  kernel::RotatePoleToZ3(centre, v[1], true);
  kernel::Kind169Sphere3(std::span<Point3>(v.data(), static_cast<std::size_t>(3 * n + 1)), radii, n, ring);
  v[0] = centre;
  for (int k = 1; k < m; ++k) kernel::RotatePoleToZ3(centre, v[static_cast<std::size_t>(k)], false);
  for (int k = 0; k < m; ++k) t.xyz[static_cast<std::size_t>(F + k)] = v[static_cast<std::size_t>(k)];

  e.randomize_allowed = 1;
  const std::uint16_t tag = ++e.figure_counter;
  if (!t.AddPoints(m, static_cast<std::int16_t>(tag), e.building != 0, 1, 2)) {
    return engine::FailStep(e, {static_cast<std::int16_t>(F + m - 1 - t.last_point), 0, creates.circles},
                            engine::kMsgNoMoreRoom);
  }
  for (int k = F; k < F + m; ++k) {
    const auto i = static_cast<std::size_t>(k);
    t.projected[i] = PointToScreen(t.xyz[i]);
  }

  const kernel::LinePen pen = plane::PenFromOperands(step, 4);
  // The central circle through the points where the ring circles touch it.
  const int central = AddBallCircle(*this, F, {F + 1}, pen);
  for (int k = 2; k <= n; ++k) {
    kernel::CircleAppendPoint(t.circles[static_cast<std::size_t>(central)], static_cast<std::uint16_t>(F + k));
  }
  // Each ring circle about its centre, through its touching points with the next circle, the
  // central circle and the circle before.
  for (int i = 0; i < n; ++i) {
    const int c = F + 1 + i;
    const int centreOf = F + n + 1 + i;
    const int next = 2 * n + c;
    const int previous = i == 0 ? 3 * n + c - 1 : 2 * n + c - 1;
    if (ring) {
      AddBallCircle(*this, centreOf, {next, c, previous}, pen);
    } else if (n == 1) {
      AddBallCircle(*this, centreOf, {c}, pen);
    } else if (i == 0) {
      AddBallCircle(*this, centreOf, {next, c}, pen);
    } else if (i == n - 1) {
      AddBallCircle(*this, centreOf, {c, previous}, pen);
    } else {
      AddBallCircle(*this, centreOf, {next, c, previous}, pen);
    }
  }

  if (out != nullptr) {
    const auto at = [&](int k) { return static_cast<std::int16_t>(F + k); };
    std::vector<std::int16_t> items{6, at(0), 6, at(1), '(', 6, at(n + 1), 6, at(2 * n + 1), ',', '.', '.', '.',
                                    ',', 6, at(2 * n), 6, at(m - 1), ')', ' ', '=', ' ', 5,
                                    static_cast<std::int16_t>(kWordChainOfCircles + mode), ' ', '(', 23,
                                    static_cast<std::int16_t>(n), ',', 1};
    if (ring) {
      items.push_back(')');
    } else {
      items.insert(items.end(), {',', 2, ')'});
    }
    items.push_back(engine::kTemplateEnd);
    e.ExpandTemplate(out, items);
  }
  return 0;
}

}  // namespace sphere
