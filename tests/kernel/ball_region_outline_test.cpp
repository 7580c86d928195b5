// Regions of the sphere and the outline of their seen part: which side of a spherical polygon is
// the region, how a sector is split into boundary arcs, and outlines that stay in front of the
// horizon, close once, and take the whole seen disc when the boundary hides all round it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/ball_region_outline.h"
#include "kernel/vector3.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kDegree = kernel::Pi / 180;
const Point3 kObserver{0, 0, 4};

// The point `theta` degrees from the pole (0, 0, 1), at longitude `phi` degrees.
Point3 Polar(Real theta, Real phi) {
  return {std::sin(theta * kDegree) * std::cos(phi * kDegree), std::sin(theta * kDegree) * std::sin(phi * kDegree),
          std::cos(theta * kDegree)};
}

kernel::HorizonFrame Horizon() {
  kernel::HorizonFrame h;
  EXPECT_TRUE(kernel::ComputeHorizon(kObserver, h));
  return h;
}

TEST(BallRegionOutline, APolygonIsItsSmallerSideWhicheverWayItRuns) {
  const std::vector<Point3> ccw{Polar(40, 0), Polar(40, 120), Polar(40, 240)};
  const std::vector<Point3> cw{ccw[2], ccw[1], ccw[0]};
  // Angles near 173 degrees: most of a hemisphere, still the smaller side.
  const std::vector<Point3> huge{Polar(88, 0), Polar(88, 120), Polar(88, 240)};
  // An arrow: the notch between its barbs lies outside.
  const std::vector<Point3> arrow{Polar(50, 0), Polar(50, 140), Polar(10, 180), Polar(50, 220)};
  kernel::SphericalPolygonRegion r;
  for (const auto* v : {&ccw, &cw, &huge}) {
    r.Set(*v);
    EXPECT_TRUE(r.Contains({0, 0, 1}));
    EXPECT_FALSE(r.Contains({0, 0, -1}));
    EXPECT_FALSE(r.Contains(Polar(100, 60)));
  }
  r.Set(arrow);
  EXPECT_TRUE(r.Contains(Polar(30, 0)));
  EXPECT_TRUE(r.Contains(Polar(40, 140)));
  EXPECT_FALSE(r.Contains(Polar(40, 180)));
  // Fewer than three points, or points all on one spot, hold nothing.
  r.Set(std::vector<Point3>{Polar(10, 0), Polar(20, 0)});
  EXPECT_FALSE(r.Contains(Polar(15, 0)));
  EXPECT_TRUE(r.Boundary().empty());
}

TEST(BallRegionOutline, SectorsAreSplitBeforeTheirArcsNearAHalfTurn) {
  const Point3 K{0, 0, 1};
  const Point3 C{0, 0, std::cos(30 * kDegree)};
  const Point3 U{std::sin(30 * kDegree), 0, 0};
  const Point3 V = kernel::Cross3(K, U);
  struct Case {
    Real degrees;
    bool whole;
    int pieces;
  };
  kernel::SphericalSectorRegion s;
  for (const Case c : {Case{90, false, 3}, Case{169.5L, false, 3}, Case{170.5L, false, 4}, Case{289.5L, false, 4},
                       Case{290.5L, false, 5}, Case{300, false, 5}, Case{-90, false, 3}, Case{0, false, 0},
                       Case{360, true, 3}}) {
    s.Set(K, C, U, V, 0, c.degrees * kDegree, c.whole);
    EXPECT_EQ(s.pieces(), c.pieces) << c.degrees;
  }
  // A clockwise arc holds the same sector as the counter-clockwise arc from its far end.
  s.Set(K, C, U, V, 0, -90 * kDegree, false);
  EXPECT_TRUE(s.Contains(Polar(20, -45)));
  EXPECT_FALSE(s.Contains(Polar(20, 45)));
  EXPECT_FALSE(s.Contains(Polar(40, -45)));  // beyond the arc
  s.Set(K, C, Point3{}, V, 0, kernel::Pi, false);
  EXPECT_EQ(s.pieces(), 0);  // no radius
}

TEST(BallRegionOutline, OutlinesStayInFrontAndCloseOnce) {
  const kernel::HorizonFrame h = Horizon();
  kernel::BallOutlineTracer tracer;
  kernel::SphericalPolygonRegion r;
  std::vector<Point3> out;
  const Real horizonTheta = std::acos(0.25L) / kDegree;
  struct Case {
    const char* name;
    std::vector<Point3> vertices;
    bool seen;
  };
  const Case cases[] = {
      {"in front", {Polar(30, 0), Polar(30, 120), Polar(30, 240)}, true},
      {"across the horizon", {Polar(50, 0), Polar(50, 120), Polar(130, 240)}, true},
      {"behind", {Polar(150, 0), Polar(150, 120), Polar(150, 240)}, false},
      {"vertices just behind",
       {Polar(horizonTheta + 2, 0), Polar(horizonTheta + 2, 120), Polar(horizonTheta + 2, 240)},
       true},
  };
  for (const Case& c : cases) {
    r.Set(c.vertices);
    tracer.Trace(kObserver, h, r, out);
    if (!c.seen) {
      EXPECT_TRUE(out.empty()) << c.name;
      continue;
    }
    ASSERT_GE(out.size(), 4u) << c.name;
    EXPECT_EQ(kernel::TaxiDist3(out.front(), out.back()), 0) << c.name;
    EXPECT_GT(kernel::TaxiDist3(out[out.size() - 2], out.back()), 1e-6L) << c.name;  // closed once
    for (const Point3& p : out) EXPECT_GT(kernel::Dot3(p, kObserver), 1 - 1e-9L) << c.name;
  }
}

TEST(BallRegionOutline, ABoundaryHiddenAllRoundGivesTheWholeSeenDiscOrNothing) {
  const kernel::HorizonFrame h = Horizon();
  kernel::BallOutlineTracer tracer;
  kernel::SphericalSectorRegion cap;
  std::vector<Point3> out;
  const Point3 K{0, 0, 1};
  // A cap of 120 degrees about the observer's direction holds the whole seen half.
  const Point3 C = std::cos(120 * kDegree) * K;
  const Point3 U{std::sin(120 * kDegree), 0, 0};
  cap.Set(K, C, U, kernel::Cross3(K, U), 0, 0, true);
  tracer.Trace(kObserver, h, cap, out);
  ASSERT_GT(out.size(), 50u);
  for (const Point3& p : out) EXPECT_NEAR(static_cast<double>(kernel::Dot3(p, kObserver)), 1.0, 1e-12);
  // A cap of 60 degrees about the far side holds nothing of it.
  const Point3 farU{std::sin(60 * kDegree), 0, 0};
  cap.Set(-K, std::cos(60 * kDegree) * -K, farU, kernel::Cross3(-K, farU), 0, 0, true);
  tracer.Trace(kObserver, h, cap, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
