// The units of typed size: regular and star polygons, a segment of given length and direction,
// and a grid of points. Their sizes are expressions, evaluated again at every execution.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/hyperbolic_constructions.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "engine/step_frames.h"
#include "kernel/line_intersection2.h"
#include "kernel/random.h"
#include "kernel/regular_polygons.h"
#include "kernel/vector2.h"
#include "plane/geom_c1_win.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// Radians per degree, for the typed angles of the polygon, the segment and the grid.
constexpr Real kDegree = kernel::Pi / 180;
// Sizes below this count as not positive and are refused.
constexpr Real kSmallest = static_cast<Real>(1e-16);
// Lets an angle sum that rounding puts a hair below the Euclidean one still be refused.
constexpr Real kAngleSumSlack = static_cast<Real>(1e-13);
// A vertex this close (relative to the side) to the side's distance from the first is in place.
constexpr Real kPlacedTolerance = static_cast<Real>(1e-15);
// The message code returned when the second vertex cannot be put onto its ray at the side's
// distance.
constexpr int kMsgCoincidentPoints = 127;

// The side counts of a grid: a gridline lists at most 50 points, and a row or column needs two.
constexpr int kGridMin = 2;
constexpr int kGridMax = 50;

// Word numbers that the templates below expand, each after an item 5.
constexpr std::int16_t kWordRegularPolygon = 181;
constexpr std::int16_t kWordLength = 163;
constexpr std::int16_t kWordSegment = 189;
constexpr std::int16_t kWordGrid = 190;
constexpr std::int16_t kWordDegrees = 199;
constexpr std::int16_t kWordAngle = 208;

// The hyperbolic polygon's modes: its side typed, or its interior angle.
constexpr int kModeSide = 1;
constexpr int kModeAngle = 2;

// Used only while building a new step, to scatter the new figure near the view's centre.
Real U(Real a, Real b) { return kernel::RandomBetween(a, b); }

// The step's pen from operands 3 to 5, each raised by one; DoRegularPolygon passes the same
// operands unraised to SetLineStyle.
kernel::LinePen PenOf(const kernel::ConstructionRecord& step) {
  return {static_cast<std::uint16_t>(step.operands[3] + 1), static_cast<std::uint16_t>(step.operands[4] + 1),
          static_cast<std::uint16_t>(step.operands[5] + 1)};
}

}  // namespace

// Builds n vertices and n sides: a hyperbolic polygon from its side or its interior angle, or a
// Euclidean regular or star polygon {n/k}; the first two vertices fix the rest.
int TGeomC1Win::DoRegularPolygon(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  const int n = step.operands[0];
  if (n < 3 || n > engine::kPointCapacity) return engine::kMsgOutOfBounds;
  const bool hyperbolic = model().Hyperbolic != 0;
  const bool star = !hyperbolic && step.flag != 0;
  const int k = star ? step.operands[1] : 1;
  // Euclidean steps take mode 0; in a hyperbolic step any operand other than kModeAngle means the
  // side is typed.
  const int mode = hyperbolic ? (step.operands[1] == kModeAngle ? kModeAngle : kModeSide) : 0;
  if (star && (k < 1 || k >= n)) return engine::kMsgOutOfBounds;
  // Room for n points and n lines is checked before any text is evaluated; every later failure
  // hands this count to FailStep.
  const engine::StepCreates creates{static_cast<std::int16_t>(n), static_cast<std::int16_t>(n)};
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);

  Real side = 0;
  if (e.Evaluate(step.text[0], side) != 0) return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
  // The first text must be a positive number in both modes; in angle mode its value is then
  // replaced by the side the angle gives.
  if (side < kSmallest) return engine::FailStep(e, creates, engine::kMsgPositiveValue);
  const std::span<Point2> v = NewVertices(n);
  if (hyperbolic) {
    const Real t = kernel::Pi / n;
    Real angle = 0;
    if (mode == kModeAngle) {
      Real degrees = 0;
      if (e.Evaluate(step.text[1], degrees) != 0) return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
      if (degrees < kSmallest) return engine::FailStep(e, creates, engine::kMsgPositiveValue);
      // The angle sum of a hyperbolic polygon stays below that of a Euclidean one.
      if (n * (180 - degrees) < 360 + kAngleSumSlack) return engine::FailStep(e, creates, engine::kMsgInconsistentData);
      angle = degrees * kDegree;
      // For example, n = 4 at 60 degrees: cos(45°) / sin(30°) = 1.414, acosh gives 0.881, so the
      // side is 1.763.
      side = 2 * std::acosh(std::cos(t) / std::sin(angle / 2));
    } else {
      // The asin is always defined, since cosh(side / 2) >= 1 > cos(pi / n) for n >= 3.
      angle = 2 * std::asin(std::cos(t) / std::cosh(side / 2));
    }
    if (e.building) {
      // A new polygon starts within 0.3 of the origin in disk coordinates; v[1] lies at c turned a
      // quarter turn and doubled, which only sets the direction of the ray from v[0].
      const Point2 c{U(static_cast<Real>(-0.3), static_cast<Real>(0.3)), U(static_cast<Real>(-0.3), static_cast<Real>(0.3))};
      v[0] = engine::StoredFromDisk(model(), c);
      v[1] = engine::StoredFromDisk(model(), {-2 * c.y, 2 * c.x});
    }
    // The second vertex goes onto its ray at the side's distance; one already there stays, so that
    // the figure run again (a file opened, the model switched) keeps it to the last bit.
    const bool placed = std::fabs(engine::Distance(model(), v[0], v[1]) - side) <= kPlacedTolerance * side;
    if (!placed && !engine::PointAtDistance(model(), v[0], v[1], side)) {
      return engine::FailStep(e, creates, kMsgCoincidentPoints);
    }
    engine::CompleteRegularPolygon(model(), v, n, angle);
  } else {
    if (e.building) {
      v[0] = {e.view_centre.x + U(static_cast<Real>(-0.2), static_cast<Real>(0.2)) * e.half_width,
              e.view_centre.y + U(static_cast<Real>(-0.2), static_cast<Real>(0.2)) * e.half_height};
      // The direction of the first side when building; for k = 1 and n = 4 it is 3π/4 + π/2 =
      // 5π/4.
      const Real f = 3 * kernel::Pi * k / n + kernel::Pi / 2;
      v[1] = v[0] + side * Point2{std::cos(f), std::sin(f)};
    }
    // The third argument tells the star routine whether the step is being built.
    if (!kernel::PlacePointAtDistance2(v[0], v[1], side) || !kernel::RegularStarPolygon2(v, k, side, e.building != 0)) {
      return engine::FailStep(e, creates, kMsgCoincidentPoints);
    }
  }
  e.randomize_allowed = 1;
  const std::uint16_t tag = ++e.figure_counter;
  e.SetLineStyle(step.operands[3], step.operands[4], step.operands[5]);
  if (const int code = e.AddPolygon(n, tag, k); code != 0) return engine::FailStep(e, creates, code);

  const auto count = static_cast<std::int16_t>(n);
  // The step's text: the count n, then k for a star, then the length word in side mode or the
  // angle word in angle mode.
  std::vector<std::int16_t> items{25, count, 12, ' ', '=', ' ', 5, kWordRegularPolygon, '(', 23, count, ',', ' '};
  if (star) items.insert(items.end(), {23, static_cast<std::int16_t>(k), ',', ' '});
  if (mode == kModeAngle) {
    items.insert(items.end(), {5, kWordAngle, ' ', 2});
  } else {
    items.insert(items.end(), {5, kWordLength, ' ', 1});
  }
  items.insert(items.end(), {')', ' ', 30, 3, engine::kTemplateEnd});
  e.ExpandTemplate(out, items);
  return 0;
}

int TGeomC1Win::DoUnitSegment(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{2, 1};
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  Real length = 0;
  Real degrees = 0;
  // The length must be a positive number; the direction may be any number of degrees.
  if (e.Evaluate(step.text[0], length) != 0 || length < kSmallest || e.Evaluate(step.text[1], degrees) != 0) {
    return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
  }
  engine::FigureTables& t = e.tables;
  // The two new points take the next two slots; when the step runs again, a is read from the first
  // slot, so the segment keeps its place.
  const int first = t.last_point + 1;
  Point2 a = t.xy[first];
  if (e.building) {
    a = {e.view_centre.x + static_cast<Real>(0.1) * (1 - 2 * U(0, 1)),
         e.view_centre.y + static_cast<Real>(0.1) * (1 - 2 * U(0, 1))};
  }
  const Point2 direction{std::cos(degrees * kDegree), std::sin(degrees * kDegree)};
  // In the Euclidean plane b is simply a moved by length along the direction; for example length 2
  // at 90 degrees gives a + (0, 2).
  Point2 b = a + length * direction;
  if (model().Hyperbolic) {
    // The same length measured in the hyperbolic plane, along the same direction at a: the model's
    // direction where a stood before the motions of the whole figure since the step was made, the
    // end going where they took it.
    const engine::StepFrame frame = engine::FrameOf(e.model, step);
    // As in the Poincaré disk, tanh(length / 2) is the radius at hyperbolic distance length from
    // the centre; length 2 gives about 0.762.
    b = std::tanh(length / 2) * direction;
    engine::TranslateFromOrigin(model(), engine::IntoFrame(e.model, frame, a), b, false);
    b = engine::OutOfFrame(e.model, frame, b);
  }
  e.randomize_allowed = 1;
  const std::uint16_t tag = ++e.figure_counter;
  // A failure here returns the no-room message directly, without FailStep.
  if (e.AddPoint(a, tag, -1) < 0 || e.AddPoint(b, tag, -1) < 0 || e.AddLine(first, first + 1, PenOf(step)) != 0) {
    return engine::kMsgNoMoreRoom;
  }
  if (model().Hyperbolic) e.FillSideRecord2D(t.last_line, first, first + 1);
  // The entries after kTemplateEnd are zeros that fill the fixed size of the array.
  static constexpr std::array<std::int16_t, 23> kItems{4, 2, ' ', '=', ' ', 5, kWordSegment, '(', 1, ';', ' ', 2,
                                                      ' ', 5, kWordDegrees, ')', ' ', 30, 3, engine::kTemplateEnd,
                                                      0, 0, 0};
  e.ExpandTemplate(out, kItems);
  return 0;
}

int TGeomC1Win::DoUnitGrid(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  // The counts are read as signed 16-bit values, so a stored value that wraps negative fails the
  // range test.
  const int m = static_cast<std::int16_t>(step.operands[0]);
  const int n = static_cast<std::int16_t>(step.operands[1]);
  const bool gridlines = step.flag != 0;
  const bool sized = m >= kGridMin && m <= kGridMax && n >= kGridMin && n <= kGridMax;
  // For example, a 3 by 4 grid makes 12 points and, with gridlines, 7 lines; 50 by 50 gives 2500,
  // which still fits the 16-bit count.
  const engine::StepCreates creates{static_cast<std::int16_t>(sized ? m * n : 0),
                                    static_cast<std::int16_t>(sized && gridlines ? m + n : 0)};
  // Counts out of range return before room is checked, without FailStep.
  if (!sized) return engine::kMsgOutOfBounds;
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0) return engine::FailStep(e, creates, code);
  Real width = 0;
  Real height = 0;
  Real degrees = 0;
  if (e.Evaluate(step.text[0], width) != 0 || e.Evaluate(step.text[1], height) != 0 ||
      e.Evaluate(step.text[2], degrees) != 0 || width < kSmallest || height < kSmallest) {
    return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
  }
  engine::FigureTables& t = e.tables;
  const int first = t.last_point + 1;
  Point2 corner = t.xy[first];
  // When building, the grid's corner lies up to one half-width to the left of the view centre and
  // up to one half-height below it.
  if (e.building) corner = {e.view_centre.x - U(0, 1) * e.half_width, e.view_centre.y - U(0, 1) * e.half_height};
  const Real a = degrees * kDegree;
  // Width is shared among the m - 1 gaps of a row; for example width 10 with m = 6 gives steps of
  // 2 along the angle, and w is the same for height, turned a quarter turn.
  const Point2 u = (width / (m - 1)) * Point2{std::cos(a), std::sin(a)};
  const Point2 w = (height / (n - 1)) * Point2{-std::sin(a), std::cos(a)};
  e.randomize_allowed = 1;
  const std::uint16_t tag = ++e.figure_counter;
  // Points are stored row by row, so point (i, j) has index first + j * m + i.
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < m; ++i) {
      if (e.AddPoint(corner + static_cast<Real>(i) * u + static_cast<Real>(j) * w, tag, -1) < 0) {
        return engine::kMsgNoMoreRoom;
      }
    }
  }
  if (gridlines) {
    // Each gridline lists every grid point on it, in order: the rows, then the columns.
    auto addLine = [&](int start, int stride, int count) {
      // Room for these m + n lines was checked before any point was added.
      e.AddLine(start, start + stride * (count - 1), PenOf(step));
      kernel::SegmentRecord& line = t.lines[t.last_line];
      line.points.count = static_cast<std::int16_t>(count);
      // At most kGridMax entries are written, since count is m or n.
      for (int k = 0; k < count; ++k) line.points.entries[k] = static_cast<std::uint16_t>(start + stride * k);
      if (model().Hyperbolic) e.FillSideRecord2D(t.last_line, start, start + stride * (count - 1));
    };
    for (int j = 0; j < n; ++j) addLine(first + j * m, 1, m);
    for (int i = 0; i < m; ++i) addLine(first + i, m, n);
  }
  // The text of the step, naming first, the two counts and the grid's size and angle.
  const std::array<std::int16_t, 35> items{6, static_cast<std::int16_t>(first), '-', 9, ' ', '=', ' ', 23,
                                           static_cast<std::int16_t>(m), ' ', 'X', ' ', 23, static_cast<std::int16_t>(n),
                                           ' ', 5, kWordGrid, ' ', '(', 1, ' ', 'X', ' ', 2, ';', ' ', 3, ' ', 5,
                                           kWordDegrees, ')', ' ', 30, 3, engine::kTemplateEnd};
  e.ExpandTemplate(out, items);
  return 0;
}

}  // namespace plane
