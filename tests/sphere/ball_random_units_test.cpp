// The random figures of the Units menu on the ball and the segment of typed arc length: where
// their vertices fall, which tags they carry, what a replay keeps, and what a refused length
// leaves. Lengths and angles are measured here (acos of dot products, angles between the
// directions the sides leave a vertex), not through the program's kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "kernel/frames3.h"
#include "kernel/random.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "ball_window.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {
namespace ball_random_units {

using ball_trig::AngleAt;
using ball_trig::ArcOf;
using ball_trig::UnitOf;
using kernel::Point3;
using kernel::Real;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kDegree = kPi / 180;

using Ball = ball_window::Ball;

Ball NewBall() { return ball_window::NewBall("units.kvs"); }

using ball_window::At;
int TagOf(const sphere::TGeomSWin& w, int i) { return w.tables().attrs[static_cast<std::size_t>(i)].tag; }

// Runs a new step of the kind: n in operand 0 and the flag byte for the random polygons, the
// length in text 1 for the segment.
int UnitStep(sphere::TGeomSWin& w, int kind, int n = -1, int flag = 0, const std::string& text = "") {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  if (n >= 0) step.operands[0] = static_cast<std::uint16_t>(n);
  step.flag = static_cast<std::uint8_t>(flag);
  step.text[0] = text;
  return w.RunNewStep();
}

std::vector<Point3> PointsFrom(const sphere::TGeomSWin& w, int first, int count) {
  std::vector<Point3> points;
  for (int i = first; i < first + count; ++i) points.push_back(At(w, i));
  return points;
}

class BallRandomUnits : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    kernel::SeedRandom(103);
  }
  platform::ScriptedResponder script_;
};

struct Figure {
  const char* name;
  int kind;
  int n;  // operand 0 of the random polygons, else -1
  int flag;
  int vertices;
  bool freshTag;
};

constexpr Figure kFigures[] = {
    {"triangle", 60, -1, 0, 3, false},         {"right triangle", 61, -1, 0, 3, true},
    {"convex polygon", 62, 6, 1, 6, false},    {"inscribed polygon", 62, 7, 0, 7, true},
    {"kite", 65, -1, 0, 4, true},             {"isosceles triangle", 73, -1, 0, 3, true},
    {"rhombus", 75, -1, 0, 4, true},
};

// The figures placed by their sides and angles reach far from where they start; turned to face the
// observer, every vertex of every draw lies on the observer's half of the ball.
TEST_F(BallRandomUnits, FiguresPlacedBySidesAndAnglesFaceTheObserver) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  for (const Figure& f : kFigures) {
    if (f.n >= 0) continue;
    SCOPED_TRACE(f.name);
    for (int draw = 0; draw < 100; ++draw) {
      const int first = t.last_point + 1;
      ASSERT_EQ(UnitStep(*w, f.kind, f.n, f.flag), 0);
      for (int k = 0; k < f.vertices; ++k) EXPECT_GT(kernel::Dot3(At(*w, first + k), w->observer), 0) << draw;
    }
    w->ClearFigure();
  }
}

// Every polygon figure: its vertices on the ball and on the observer's half,
// joined in a closed chain of arcs, with tag 0 or a tag of its own; a replay keeps every vertex
// and a second figure draws new ones.
TEST_F(BallRandomUnits, PolygonFiguresCarryTheirTagsAndStayOnReplay) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  std::set<int> tags;
  for (const Figure& f : kFigures) {
    SCOPED_TRACE(f.name);
    const int first = t.last_point + 1;
    const int firstLine = t.last_line + 1;
    ASSERT_EQ(UnitStep(*w, f.kind, f.n, f.flag), 0);
    ASSERT_EQ(t.last_point, first + f.vertices - 1);
    ASSERT_EQ(t.last_line, firstLine + f.vertices - 1);
    for (int k = 0; k < f.vertices; ++k) {
      const Point3& p = At(*w, first + k);
      EXPECT_REAL_NEAR(kernel::Dot3(p, p), 1, 1e-15L);
      EXPECT_GT(kernel::Dot3(p, w->observer), 0) << k;
      const kernel::SegmentRecord& side = t.lines[static_cast<std::size_t>(firstLine + k)];
      EXPECT_EQ(side.points.entries[0], first + k);
      EXPECT_EQ(side.points.entries[1], first + (k + 1) % f.vertices);
      EXPECT_EQ(side.extends_first, 0);
    }
    const int tag = TagOf(*w, first);
    if (f.freshTag) {
      EXPECT_GT(tag, 0);
      EXPECT_TRUE(tags.insert(tag).second) << "tag " << tag << " taken before";
    } else {
      EXPECT_EQ(tag, 0);
    }
    for (int k = 1; k < f.vertices; ++k) EXPECT_EQ(TagOf(*w, first + k), tag);
  }
  EXPECT_TRUE(w->QueryCommand(720).enabled);

  const std::vector<Point3> before = PointsFrom(*w, 0, t.last_point + 1);
  w->ReplayConstruction(true);
  ASSERT_EQ(t.last_point + 1, static_cast<int>(before.size()));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_POINT3_NEAR(At(*w, static_cast<int>(i)), before[i], 1e-15L);
  }

  for (const Figure& f : kFigures) {
    SCOPED_TRACE(f.name);
    const int first = t.last_point + 1;
    ASSERT_EQ(UnitStep(*w, f.kind, f.n, f.flag), 0);
    int same = 0;
    for (int k = 0; k < f.vertices; ++k) {
      for (const Point3& old : before) same += kernel::TaxiDist3(At(*w, first + k), old) < 1e-9L ? 1 : 0;
    }
    EXPECT_EQ(same, 0);
  }
}

// The shapes the figures promise, measured on their vertices.
TEST_F(BallRandomUnits, TheFiguresHaveTheirShapes) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  for (int round = 0; round < 5; ++round) {
    int first = t.last_point + 1;
    ASSERT_EQ(UnitStep(*w, 61), 0);
    EXPECT_REAL_NEAR(AngleAt(At(*w, first + 1), At(*w, first), At(*w, first + 2)), kPi / 2, 1e-15L);
    EXPECT_GT(ArcOf(At(*w, first), At(*w, first + 2)), std::acos(Real{0.7}) - 1e-15L);
    EXPECT_LT(ArcOf(At(*w, first), At(*w, first + 2)), std::acos(Real{0.4}) + 1e-15L);

    first = t.last_point + 1;
    ASSERT_EQ(UnitStep(*w, 73), 0);
    const std::vector<Point3> iso = PointsFrom(*w, first, 3);
    EXPECT_REAL_NEAR(ArcOf(iso[1], iso[0]), ArcOf(iso[1], iso[2]), 1e-15L);

    first = t.last_point + 1;
    ASSERT_EQ(UnitStep(*w, 75), 0);
    const std::vector<Point3> rhombus = PointsFrom(*w, first, 4);
    for (int k = 1; k < 4; ++k) {
      EXPECT_REAL_NEAR(ArcOf(rhombus[static_cast<std::size_t>(k)], rhombus[static_cast<std::size_t>((k + 1) % 4)]),
                       ArcOf(rhombus[0], rhombus[1]), 1e-15L);
    }

    first = t.last_point + 1;
    ASSERT_EQ(UnitStep(*w, 65), 0);
    const std::vector<Point3> kite = PointsFrom(*w, first, 4);
    EXPECT_REAL_NEAR(ArcOf(kite[0], kite[1]), ArcOf(kite[0], kite[3]), 1e-15L);
    EXPECT_REAL_NEAR(ArcOf(kite[2], kite[1]), ArcOf(kite[2], kite[3]), 1e-15L);
  }
}

// n = 90 leaves no room for chance: each vertex of the inscribed polygon turns 4 degrees further
// about the observer's direction, at one distance from it. Counts outside 3 to 180 are refused.
TEST_F(BallRandomUnits, NinetyVerticesStandFourDegreesApartAndOddCountsAreRefused) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  ASSERT_EQ(UnitStep(*w, 62, 90, 0), 0);
  const Point3 axis = UnitOf(w->observer);
  const auto across = [&](int i) { return At(*w, i) - kernel::Dot3(At(*w, i), axis) * axis; };
  // Measured from the frame the polygon is drawn in, vertex i + 1 stands at 4 (i + 1) + 2 degrees.
  Point3 u;
  Point3 v;
  kernel::OrthoBasis3(axis, u, v, true);
  for (int i = 0; i < 90; ++i) {
    Real azimuth = std::atan2(kernel::Dot3(At(*w, i), v), kernel::Dot3(At(*w, i), u)) / kDegree;
    if (azimuth < 0) azimuth += 360;
    EXPECT_REAL_NEAR(azimuth, 4 * (i + 1) + 2 - (i == 89 ? 360 : 0), 1e-12L) << i;
    const Point3 a = across(i);
    const Point3 b = across((i + 1) % 90);
    const Real turn = std::atan2(kernel::Dot3(kernel::Cross3(a, b), axis), kernel::Dot3(a, b));
    EXPECT_REAL_NEAR(turn, 4 * kDegree, 1e-15L) << i;
    EXPECT_REAL_NEAR(kernel::Dot3(At(*w, i), axis), kernel::Dot3(At(*w, 0), axis), 1e-15L);
  }
  for (const int n : {2, 181, -1}) {
    EXPECT_EQ(UnitStep(*w, 62, n, 1), 17) << n;
    EXPECT_EQ(t.last_point, 89);
    EXPECT_EQ(t.last_line, 89);
  }
}

// A segment of typed arc length: made up to just below a half turn; a refused length leaves two
// placeholder points and one placeholder line, so a later point keeps its index; a new length keeps
// the first point and the direction.
TEST_F(BallRandomUnits, ASegmentHasItsTypedArcAndARefusedOneKeepsTheLaterIndices) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  ASSERT_EQ(UnitStep(*w, 64, -1, 0, ball_trig::NumberText(kernel::Pi - 2e-13L)), 0);
  EXPECT_REAL_NEAR(ArcOf(At(*w, 0), At(*w, 1)), kPi - 2e-13L, 1e-12L);
  EXPECT_GT(TagOf(*w, 0), 0);
  EXPECT_EQ(TagOf(*w, 1), TagOf(*w, 0));
  for (const std::string& refused : {ball_trig::NumberText(kernel::Pi), std::string("0"), std::string("2*(")}) {
    EXPECT_EQ(UnitStep(*w, 64, -1, 0, refused), 1) << refused;
  }
  EXPECT_EQ(t.last_point, 1);
  EXPECT_EQ(t.last_line, 0);

  ASSERT_EQ(UnitStep(*w, 64, -1, 0, "0.5"), 0);
  const Point3 start = At(*w, 2);
  const Point3 end = At(*w, 3);
  EXPECT_REAL_NEAR(ArcOf(start, end), 0.5L, 1e-15L);
  EXPECT_GT(kernel::Dot3(start, w->observer), 0);
  t.xyz[4] = UnitOf({1, 2, 3});
  w->history().BeginStep(121);
  ASSERT_EQ(w->RunNewStep(), 0);

  // The second segment's length becomes 1.2, then pi, then 1.2 again.
  kernel::ConstructionRecord& step = w->history().StepAt(1);
  step.text[0] = "1.2";
  w->ReplayConstruction(true);
  EXPECT_POINT3_NEAR(At(*w, 2), start, 1e-15L);
  EXPECT_REAL_NEAR(ArcOf(At(*w, 2), At(*w, 3)), 1.2L, 1e-15L);
  EXPECT_REAL_NEAR(AngleAt(end, start, At(*w, 3)), 0, 1e-9L);
  step.text[0] = ball_trig::NumberText(kernel::Pi);
  w->ReplayConstruction(true);
  EXPECT_FALSE(t.PointExists(2));
  EXPECT_FALSE(t.PointExists(3));
  EXPECT_EQ(t.last_line, 1);
  EXPECT_EQ(t.lines[1].exists, 0);
  EXPECT_TRUE(t.PointExists(4));
  EXPECT_POINT3_NEAR(At(*w, 4), UnitOf({1, 2, 3}), 1e-15L);
}

// The random circle: its centre and point on the observer's half, a whole circle about the centre
// through the point, with tag 0.
TEST_F(BallRandomUnits, ARandomCircleIsAWholeCircleAboutItsCentre) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  ASSERT_EQ(UnitStep(*w, 54), 0);
  ASSERT_EQ(t.last_point, 1);
  ASSERT_EQ(t.last_circle, 0);
  const kernel::CircleRecord& c = t.circles[0];
  EXPECT_EQ(c.centre, 0);
  EXPECT_EQ(c.points[0], 1);
  EXPECT_EQ(c.arc_angle, 360);
  EXPECT_REAL_NEAR(t.circle_radius[0], kernel::Dist3(At(*w, 0), At(*w, 1)), 1e-15L);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(kernel::Dot3(At(*w, i), w->observer), 0);
    EXPECT_EQ(TagOf(*w, i), 0);
  }
}

// Through the menu: Units > Random > Triangle, then Edit > Randomize draws it anew; the dialogs of
// Units > Segment, Random > Inscribed polygon, Polygon > Regular (by its angle) and Point > Polar
// triangle make their figures on the ball.
TEST_F(BallRandomUnits, TheMenusMakeTheFiguresAndRandomizeMovesThem) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  for (const int id : {712, 706, 714, 715, 873, 713, 722, 875, 705, 876, 667}) {
    EXPECT_TRUE(w->QueryCommand(id).enabled) << id;
  }
  EXPECT_FALSE(w->QueryCommand(720).enabled);
  ASSERT_TRUE(w->DispatchCommand(712));
  ASSERT_EQ(t.last_point, 2);
  const std::vector<Point3> drawn = PointsFrom(*w, 0, 3);
  ASSERT_TRUE(w->DispatchCommand(720));
  ASSERT_EQ(t.last_point, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(kernel::TaxiDist3(At(*w, i), drawn[static_cast<std::size_t>(i)]), 1e-6L) << i;
    EXPECT_GT(kernel::Dot3(At(*w, i), w->observer), 0);
  }

  script_.FillAndPress("ONEINPUT", {{211, "0.9"}}, platform::IDOK);
  ASSERT_TRUE(w->DispatchCommand(705));
  ASSERT_EQ(t.last_point, 4);
  EXPECT_REAL_NEAR(ArcOf(At(*w, 3), At(*w, 4)), 0.9L, 1e-15L);

  script_.FillAndPress("ONEINPUT", {{211, "9"}}, platform::IDOK);
  ASSERT_TRUE(w->DispatchCommand(714));
  ASSERT_EQ(t.last_point, 13);

  script_.OnDialog("HREGPOLY", [](platform::Dialog& d) {
    d.SetItemText(211, "5");
    d.SetItemText(213, "120");
    d.CheckItem(251, false);
    d.CheckItem(252, true);
    d.PressButton(platform::IDOK);
  });
  const int firstLine = t.last_line + 1;
  ASSERT_TRUE(w->DispatchCommand(876));
  ASSERT_EQ(t.last_point, 18);
  for (int k = 0; k < 5; ++k) {
    const auto vertex = [&](int j) {
      return At(*w, t.lines[static_cast<std::size_t>(firstLine + (k + j) % 5)].points.entries[0]);
    };
    EXPECT_REAL_NEAR(AngleAt(vertex(4), vertex(0), vertex(1)), 120 * kDegree, 1e-13L) << k;
  }

  EXPECT_TRUE(w->QueryCommand(837).enabled);
  script_.FillAndPress("ONEINPUT", {{211, "ABC"}}, platform::IDOK);
  ASSERT_TRUE(w->DispatchCommand(837));
  ASSERT_EQ(t.last_point, 21);
  for (int k = 0; k < 3; ++k) EXPECT_REAL_NEAR(ArcOf(At(*w, 19 + k), At(*w, (k + 1) % 3)), kPi / 2, 1e-14L) << k;
  EXPECT_TRUE(script_.Finished());
  EXPECT_TRUE(script_.Unexpected().empty());
}

// A full table refuses the figure with its message and keeps nothing.
// A count of sides is a whole number: "3.2" is refused, not read as a triangle.
TEST_F(BallRandomUnits, ARegularPolygonOfAFractionalCountOfSidesIsRefused) {
  Ball w = NewBall();
  for (const char* sides : {"3.2", "5 sides", ""}) {
    script_.OnDialog("HREGPOLY", [&](platform::Dialog& d) {
      d.SetItemText(211, sides);
      d.PressButton(platform::IDOK);
    });
    script_.AnswerMessage(platform::IDOK);
    ASSERT_TRUE(w->DispatchCommand(876));
    EXPECT_EQ(script_.Messages().back(), "cannot understand") << sides;
    EXPECT_EQ(w->tables().last_point, -1) << sides;
    EXPECT_TRUE(w->history().steps.empty()) << sides;
  }
}

TEST_F(BallRandomUnits, FullTablesRefuseTheFigures) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  struct Case {
    int kind;
    int n;
    int points;  // last indices the tables are filled to
    int lines;
    int circles;
    int code;
  };
  const std::vector<Case> cases{{60, -1, engine::kLastPointLimit - 2, -1, -1, 4},
                                {62, 5, -1, engine::kLastLineLimit - 4, -1, 117},
                                {54, -1, -1, -1, engine::kLastCircleLimit, 147},
                                {64, -1, engine::kLastPointLimit - 1, -1, -1, 4},
                                {75, -1, -1, engine::kLastLineLimit - 3, -1, 117},
                                {169, 3, -1, -1, engine::kLastCircleLimit - 3, 147}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    t.last_point = static_cast<std::int16_t>(c.points);
    t.last_line = static_cast<std::int16_t>(c.lines);
    t.last_circle = static_cast<std::int16_t>(c.circles);
    kernel::ConstructionRecord& step = w->history().BeginStep(static_cast<kernel::StepKind>(c.kind));
    if (c.n >= 0) step.operands[0] = static_cast<std::uint16_t>(c.n);
    if (c.kind == 169) {
      step.operands[1] = 1;
      step.operands[2] = 10;
      step.text[0] = "0.3";
    }
    step.text[0] = c.kind == 64 ? "1" : step.text[0];
    EXPECT_EQ(w->RunNewStep(), c.code);
    EXPECT_EQ(t.last_point, c.points);
    EXPECT_EQ(t.last_line, c.lines);
    EXPECT_EQ(t.last_circle, c.circles);
  }
}

// One figure of each kind saved and opened again: the opened figure replays to the same points,
// lines and circles.
TEST_F(BallRandomUnits, TheFiguresOpenFromTheirFileWhereTheyWere) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  for (const Figure& f : kFigures) ASSERT_EQ(UnitStep(*w, f.kind, f.n, f.flag), 0) << f.name;
  ASSERT_EQ(UnitStep(*w, 54), 0);
  ASSERT_EQ(UnitStep(*w, 64, -1, 0, "0.8"), 0);
  kernel::ConstructionRecord& polygon = w->history().BeginStep(55);
  polygon.operands[0] = 5;
  polygon.operands[1] = 2;
  polygon.text[1] = "117";
  ASSERT_EQ(w->RunNewStep(), 0);
  kernel::ConstructionRecord& onSide = w->history().BeginStep(149);
  onSide.operands[0] = 5;
  onSide.operands[1] = static_cast<std::uint16_t>(t.last_point - 1);
  onSide.operands[2] = static_cast<std::uint16_t>(t.last_point);
  onSide.operands[3] = static_cast<std::uint16_t>(t.last_line);
  ASSERT_EQ(w->RunNewStep(), 0);
  kernel::ConstructionRecord& ring = w->history().BeginStep(169);
  ring.operands[0] = 4;
  ring.operands[1] = 2;
  ring.operands[2] = 13;
  ring.operands[3] = 5;
  ASSERT_EQ(w->RunNewStep(), 0);
  kernel::ConstructionRecord& polar = w->history().BeginStep(170);
  polar.operands[0] = 0;
  polar.operands[1] = 1;
  polar.operands[2] = 2;
  ASSERT_EQ(w->RunNewStep(), 0);

  const std::string path = (folder_ / "units.kvs").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  ASSERT_TRUE(w->Save());
  Ball opened = NewBall();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  const engine::FigureTables& u = opened->tables();
  ASSERT_EQ(u.last_point, t.last_point);
  ASSERT_EQ(u.last_line, t.last_line);
  ASSERT_EQ(u.last_circle, t.last_circle);
  for (int i = 0; i <= t.last_point; ++i) {
    EXPECT_EQ(u.PointExists(i), t.PointExists(i)) << i;
    EXPECT_POINT3_NEAR(At(*opened, i), At(*w, i), 1e-15L);
    EXPECT_EQ(TagOf(*opened, i), TagOf(*w, i)) << i;
  }
  for (int i = 0; i <= t.last_line; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_EQ(u.lines[k].points.entries[0], t.lines[k].points.entries[0]);
    EXPECT_EQ(u.lines[k].points.entries[1], t.lines[k].points.entries[1]);
  }
  EXPECT_TRUE(opened->QueryCommand(720).enabled);
}

}  // namespace ball_random_units
}  // namespace
