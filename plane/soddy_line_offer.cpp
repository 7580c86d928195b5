#include "plane/soddy_line_offer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/vector2.h"
#include "plane/step_objects.h"
#include "plane/step_operands.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// Two lengths this share of the larger apart count as equal: circles touch, a line touches.
constexpr Real kTouchShare = static_cast<Real>(1e-7);

bool SameLength(Real a, Real b) { return std::fabs(a - b) <= kTouchShare * std::max(std::fabs(a), std::fabs(b)); }

// A line the dialog's field can name, with two of its points.
struct NamedLine {
  std::string text;
  Point2 a;
  Point2 b;
};

// The figure's lines, newest first, then in the Euclidean plane the axes.
std::vector<NamedLine> NamedLines(const engine::FigureTables& t, const engine::GeometryModel& model) {
  std::vector<NamedLine> lines;
  for (int i = t.last_line; i >= 0; --i) {
    if (!LineExists(t, i)) continue;
    const kernel::IndexList& on = t.lines[static_cast<std::size_t>(i)].points;
    if (on.count < 2 || !t.PointExists(on.entries[0]) || !t.PointExists(on.entries[1])) continue;
    NamedLine line{{}, t.xy[on.entries[0]], t.xy[on.entries[1]]};
    t.AppendPointName(line.text, on.entries[0]);
    t.AppendPointName(line.text, on.entries[1]);
    lines.push_back(line);
  }
  if (!model.Hyperbolic && !model.Spherical) {
    const Real half = static_cast<Real>(0.5);
    lines.push_back({"XX", {0, 0}, {half, 0}});
    lines.push_back({"YY", {0, 0}, {0, half}});
  }
  return lines;
}

struct Round {
  Point2 centre;
  Real radius = 0;
};

}  // namespace

SoddyLineOffer FindSoddyLineOffer(const engine::FigureTables& t, const engine::GeometryModel& model) {
  std::vector<Round> circles(static_cast<std::size_t>(std::max(t.last_circle + 1, 0)));
  std::vector<bool> usable(circles.size(), false);
  for (int c = 0; c <= t.last_circle; ++c) {
    if (!CircleExists(t, c) || !t.PointExists(t.circles[static_cast<std::size_t>(c)].centre)) continue;
    Point2 centre;
    Real r = 0;
    if (!engine::CircleOfWindow(t, model, c, centre, r)) continue;
    if (!(r > kernel::NullTolerance) || !std::isfinite(static_cast<double>(r))) continue;
    circles[static_cast<std::size_t>(c)] = {centre, r};
    usable[static_cast<std::size_t>(c)] = true;
  }
  const std::vector<NamedLine> lines = NamedLines(t, model);
  // Where the line touches the circle, if it does.
  const auto touches = [&](const Round& circle, const NamedLine& line, Point2& foot) {
    return FootInModel(model, circle.centre, line.a, line.b, foot) &&
           SameLength(engine::Distance(model, circle.centre, foot), circle.radius);
  };
  for (int second = t.last_circle; second >= 1; --second) {
    if (!usable[static_cast<std::size_t>(second)]) continue;
    const Round& k2 = circles[static_cast<std::size_t>(second)];
    for (int first = second - 1; first >= 0; --first) {
      if (!usable[static_cast<std::size_t>(first)]) continue;
      const Round& k1 = circles[static_cast<std::size_t>(first)];
      if (!SameLength(engine::Distance(model, k1.centre, k2.centre), k1.radius + k2.radius)) continue;
      for (const NamedLine& line : lines) {
        // Touching points apart put both circles on one side of the line.
        Point2 foot1;
        Point2 foot2;
        if (touches(k1, line, foot1) && touches(k2, line, foot2) &&
            engine::Distance(model, foot1, foot2) > kTouchShare * (k1.radius + k2.radius)) {
          return {first, second, line.text};
        }
      }
    }
  }
  return {};
}

}  // namespace plane
