// The pixels of points of the view taken in double precision are the very pixels WorldToPixel
// gives: on exact half pixels, a hair either side of them, on the edges of the view, in views
// with print offsets and unequal scales, and in a view so far from the origin that double cannot
// tell its pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/random.h"
#include "view/view_mapping.h"
#include "view/view_pixels.h"

namespace {

using kernel::Point2;
using kernel::Real;

view::ViewMapping ViewOf(Real cx, Real cy, Real halfWidth, int width, int height) {
  view::ViewMapping m;
  m.centre = {cx, cy};
  m.halfWidth = halfWidth;
  m.width = width;
  m.height = height;
  view::FitViewToClient(m);
  return m;
}

// Points of the view: random ones, the corners, and along both axes every half pixel, each a
// hair (one unit of Real's last place) either side as well.
std::vector<Point2> PointsOf(const view::ViewMapping& m) {
  const kernel::Box2& b = m.box;
  std::vector<Point2> points = {{b.xmin, b.ymin}, {b.xmax, b.ymax}, {b.xmin, b.ymax}, {b.xmax, b.ymin}};
  kernel::SeedRandom(7);
  for (int i = 0; i < 2000; ++i) {
    points.push_back({kernel::RandomBetween(b.xmin, b.xmax), kernel::RandomBetween(b.ymin, b.ymax)});
  }
  for (int k = 0; k + 1 < m.width && k + 1 < m.height; ++k) {
    const Real x = b.xmin + (k + static_cast<Real>(0.5)) * m.unitsPerPixelX;
    const Real y = b.ymax - (k + static_cast<Real>(0.5)) * m.unitsPerPixelY;
    for (const Real dx : {x, std::nextafter(x, b.xmin), std::nextafter(x, b.xmax)}) {
      for (const Real dy : {y, std::nextafter(y, b.ymin), std::nextafter(y, b.ymax)}) points.push_back({dx, dy});
    }
  }
  return points;
}

TEST(ViewPixels, GiveThePixelsOfWorldToPixelEverywhereInTheView) {
  struct Case {
    const char* name;
    view::ViewMapping mapping;
  };
  std::vector<Case> cases = {
      {"a 129-pixel square of 64 pixels a unit (exact halves)", ViewOf(0, 0, 1, 129, 129)},
      {"the ball's window", ViewOf(0, 0, static_cast<Real>(1.3), 1000, 800)},
      {"off the origin", ViewOf(37.25L, -12.5L, 0.75L, 640, 480)},
      {"too far out for double", ViewOf(3e9L, -2e9L, 1e-6L, 300, 200)},
  };
  view::ViewMapping printed = ViewOf(0.5L, 0.25L, 2, 400, 300);
  printed.offsetX = 120;
  printed.offsetY = 75;
  printed.printing = true;
  cases.push_back({"with print offsets", printed});
  view::ViewMapping unequal = ViewOf(0, 0, 1, 500, 300);
  unequal.unequal = 1;
  unequal.box = {-1, 3, -0.5L, 0.25L};
  view::FitViewToClient(unequal);
  cases.push_back({"with unequal scales", unequal});
  for (const Case& c : cases) {
    const view::ViewPixels pixels(c.mapping);
    int ties = 0;
    for (const Point2& p : PointsOf(c.mapping)) {
      platform::PointI exact;
      view::WorldToPixel(c.mapping, p, exact);
      ASSERT_EQ(pixels(p), exact) << c.name << " at " << static_cast<double>(p.x) << ", " << static_cast<double>(p.y);
      const Real v = (p.x - c.mapping.box.xmin) * c.mapping.pixelsPerUnitX;
      ties += v - std::floor(v) == static_cast<Real>(0.5) ? 1 : 0;
    }
    if (&c == &cases.front()) {
      EXPECT_GT(ties, 100) << "the exact halves are met";
    }
  }
}

}  // namespace
