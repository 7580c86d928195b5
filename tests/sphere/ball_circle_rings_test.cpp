// Chains and rings of touching circles on the ball. Tangency is checked on the figure's points: two
// circles of radii r1 and r2 touch from outside when their centres lie r1 + r2 apart, and their
// touching point lies on both. Rings close when sin r = sin(R + r) sin(pi / n), worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "kernel/random.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {
namespace ball_circle_rings {

using ball_trig::ArcOf;
using kernel::Point3;
using kernel::Real;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kDegree = kPi / 180;

struct Closing {
  void operator()(sphere::TGeomSWin* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};
using Ball = std::unique_ptr<sphere::TGeomSWin, Closing>;

Ball NewBall() {
  Ball w(new sphere::TGeomSMWin(nullptr, "rings.kvs"));
  w->qelWin.writeSettings = 0;
  w->Create();
  w->Show();
  return w;
}

const Point3& At(const sphere::TGeomSWin& w, int i) { return w.tables().xyz[static_cast<std::size_t>(i)]; }

// A chain (mode 0), ring (1) or ring of congruent circles (2) of n circles, with the point count
// the dialog stores (or the one given).
int Ring(sphere::TGeomSWin& w, int n, int mode, const std::string& central, const std::string& around = "",
         int points = -1) {
  kernel::ConstructionRecord& step = w.history().BeginStep(169);
  step.operands[0] = static_cast<std::uint16_t>(n);
  step.operands[1] = static_cast<std::uint16_t>(mode);
  step.operands[2] = static_cast<std::uint16_t>(points >= 0 ? points : mode == 0 ? 3 * n : 3 * n + 1);
  step.operands[3] = static_cast<std::uint16_t>(n + 1);
  step.text[0] = central;
  step.text[1] = around;
  return w.RunNewStep();
}

// The figure's layout from its first point F and first circle: the centre, the touching points on the central
// circle, the ring centres, then the touching points of neighbours; every circle's listed points
// at its radius, every ring circle touching the central circle and the next one.
void ExpectTouching(const sphere::TGeomSWin& w, int F, int firstCircle, int n, bool ring, Real R, Real r) {
  const engine::FigureTables& t = w.tables();
  const Point3& centre = At(w, F);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const Point3& touch = At(w, F + 1 + i);
    const Point3& ringCentre = At(w, F + n + 1 + i);
    EXPECT_REAL_NEAR(ArcOf(centre, touch), R, 1e-14L);
    EXPECT_REAL_NEAR(ArcOf(ringCentre, touch), r, 1e-14L);
    EXPECT_REAL_NEAR(ArcOf(centre, ringCentre), R + r, 1e-14L);
    if (!ring && i == n - 1) continue;
    const Point3& next = At(w, F + n + 1 + (i + 1) % n);
    const Point3& between = At(w, F + 2 * n + 1 + i);
    EXPECT_REAL_NEAR(ArcOf(ringCentre, next), 2 * r, 1e-14L);
    EXPECT_REAL_NEAR(ArcOf(ringCentre, between), r, 1e-14L);
    EXPECT_REAL_NEAR(ArcOf(next, between), r, 1e-14L);
  }
  // The circles: the central one through the n touching points, each ring circle about its centre.
  EXPECT_EQ(t.circles[static_cast<std::size_t>(firstCircle)].centre, F);
  EXPECT_EQ(t.circles[static_cast<std::size_t>(firstCircle)].count, n);
  for (int c = firstCircle; c <= firstCircle + n; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    EXPECT_EQ(circle.arc_angle, 360);
    for (int k = 0; k < circle.count; ++k) {
      EXPECT_REAL_NEAR(ArcOf(At(w, circle.centre), At(w, circle.points[static_cast<std::size_t>(k)])),
                       c == firstCircle ? R : r, 1e-14L);
    }
  }
}

class BallCircleRings : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    kernel::SeedRandom(169);
  }
};

TEST_F(BallCircleRings, RingsOfCongruentCirclesHaveTheirRadiusUpToFive) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  for (const auto& [n, degrees] : {std::pair{2, 60.0L}, {3, 54.7356L}, {4, 45.0L}, {5, 31.7175L}}) {
    SCOPED_TRACE(n);
    const int F = t.last_point + 1;
    const int firstCircle = t.last_circle + 1;
    ASSERT_EQ(Ring(*w, n, 2, "1.0", "1.0"), 0);
    ASSERT_EQ(t.last_point, F + 3 * n);
    const Real R = ArcOf(At(*w, F), At(*w, F + 1));
    EXPECT_NEAR(static_cast<double>(R / kDegree), static_cast<double>(degrees), 5e-5);
    EXPECT_REAL_NEAR(std::sin(R), std::sin(2 * R) * std::sin(kPi / n), 1e-15L);
    ExpectTouching(*w, F, firstCircle, n, true, R, R);
    EXPECT_REAL_NEAR(std::stold(w->history().steps.back().text[0]), R, 1e-14L);
    EXPECT_GT(kernel::Dot3(At(*w, F), w->observer), 0);
    EXPECT_GT(t.attrs[static_cast<std::size_t>(F)].tag, 0);
    EXPECT_EQ(t.attrs[static_cast<std::size_t>(F + 3 * n)].tag, t.attrs[static_cast<std::size_t>(F)].tag);
  }
  const int last = t.last_point;
  EXPECT_EQ(Ring(*w, 6, 2, "1.0"), 14);
  EXPECT_EQ(Ring(*w, 7, 2, "1.0"), 6);
  EXPECT_EQ(Ring(*w, 7, 1, "0.2"), 6);
  EXPECT_EQ(Ring(*w, 1, 1, "0.2"), 6);
  EXPECT_EQ(t.last_point, last);
}

TEST_F(BallCircleRings, ARingClosesAboutItsTypedCentralCircleAndAChainTakesBothRadii) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  ASSERT_EQ(Ring(*w, 4, 1, "0.5"), 0);
  const Real r = ArcOf(At(*w, 5), At(*w, 1));
  EXPECT_NEAR(static_cast<double>(r), 0.7291561, 5e-8);
  EXPECT_REAL_NEAR(std::sin(r), std::sin(0.5L + r) * std::sin(kPi / 4), 1e-15L);
  ExpectTouching(*w, 0, 0, 4, true, 0.5L, r);

  const int F = t.last_point + 1;
  ASSERT_EQ(Ring(*w, 3, 0, "0.4", "0.3"), 0);
  EXPECT_EQ(t.last_point, F + 8);
  EXPECT_EQ(t.last_circle, 8);
  ExpectTouching(*w, F, 5, 3, false, 0.4L, 0.3L);

  // A replay keeps both where they are; a ring whose centre alone was moved is built again about it.
  const std::vector<Point3> before(t.xyz.begin(), t.xyz.begin() + t.last_point + 1);
  w->ReplayConstruction(true);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_POINT3_NEAR(At(*w, static_cast<int>(i)), before[i], 1e-15L);
  }
  t.xyz[0] = ball_trig::UnitOf({0.3L, 0.2L, 1});
  w->ReplayConstruction(true);
  ExpectTouching(*w, 0, 0, 4, true, 0.5L, r);
}

TEST_F(BallCircleRings, RadiiAndCountsThatFixNoFigureAreRefused) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  struct Case {
    int n;
    int mode;
    std::string central;
    std::string around;
    int points;
    int code;
  };
  const std::vector<Case> cases{{3, 0, "0", "0.3", -1, 14},
                                {3, 0, "0.4", "0", -1, 14},
                                {3, 0, "2*(", "0.3", -1, 123},
                                {3, 0, "0.4", ball_trig::NumberText(kernel::Pi / 2), -1, 6},
                                {3, 0, "3", "1.2", -1, 6},
                                {3, 0, ball_trig::NumberText(kernel::Pi), "0.1", -1, 6},
                                {0, 0, "0.4", "0.3", -1, 6},
                                {51, 0, "0.1", "0.01", -1, 6},
                                {3, 0, "0.4", "0.3", 10, 1},
                                {3, 3, "0.4", "0.3", 10, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + c.central + " " + c.around);
    EXPECT_EQ(Ring(*w, c.n, c.mode, c.central, c.around, c.points), c.code);
    EXPECT_EQ(t.last_point, -1);
    EXPECT_EQ(t.last_circle, -1);
  }
  // A chain of one circle.
  EXPECT_EQ(Ring(*w, 1, 0, "0.4", "0.3"), 0);
  EXPECT_EQ(t.last_circle, 1);
}

}  // namespace ball_circle_rings
}  // namespace
