// Measurements, triangles from data and transformations on the ball, checked against spherical
// trigonometry worked out here (distances as acos(A.B), angles and areas by the cosine rules and
// the spherical excess), not through the program's own kernels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/selected_point_maps.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "solidview/space_file_window.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "ball_window.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kPiR = std::numbers::pi_v<Real>;

using MeasuredBallPtr = ball_window::Ball;

MeasuredBallPtr OpenMeasuredBall() { return ball_window::NewBall("ball"); }

using ball_trig::UnitOf;
using ball_trig::ArcOf;

// A free point of the ball (kind 121): its index.
int FreeBallPoint(sphere::TGeomSWin& w, const Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = UnitOf(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

std::string NameOf(const sphere::TGeomSWin& w, int i) {
  std::string name;
  w.tables().GetPointName(i, name);
  return name;
}

struct Measured {
  int code;
  engine::ExprValue value;
};

Measured MeasureText(sphere::TGeomSWin& w, std::string text) {
  Measured m{};
  m.code = w.CompileExpression(text, m.value);
  return m;
}

// The angle at the vertex opposite side a of the triangle with sides a, b, c (cosine rule).
Real AngleOpposite(Real a, Real b, Real c) {
  return std::acos((std::cos(a) - std::cos(b) * std::cos(c)) / (std::sin(b) * std::sin(c)));
}

// The three angles of the triangle PQR, at P, Q and R.
std::array<Real, 3> AnglesOf(const Point3& P, const Point3& Q, const Point3& R) {
  const Real p = ArcOf(Q, R);
  const Real q = ArcOf(P, R);
  const Real r = ArcOf(P, Q);
  return {AngleOpposite(p, q, r), AngleOpposite(q, p, r), AngleOpposite(r, p, q)};
}

Point3 PointAt(const sphere::TGeomSWin& w, int i) { return w.tables().xyz[static_cast<std::size_t>(i)]; }

class BallMeasures : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
};

constexpr int kLengthKind = -1;
constexpr int kAreaKind = -2;
constexpr int kAngleKind = -3;
constexpr int kPointKind = -4;

TEST_F(BallMeasures, TermsOfTheOctantAndOfCapsMeasureOnTheBall) {
  MeasuredBallPtr w = OpenMeasuredBall();
  // A B C the octant, D the antipode of A, E at a third of a half turn from C.
  FreeBallPoint(*w, {1, 0, 0});
  FreeBallPoint(*w, {0, 1, 0});
  FreeBallPoint(*w, {0, 0, 1});
  FreeBallPoint(*w, {-1, 0, 0});
  FreeBallPoint(*w, {std::sin(kPiR / 3), 0, std::cos(kPiR / 3)});
  struct Case {
    const char* text;
    int code;
    Real value;
  };
  const std::vector<Case> cases{
      {"ABC", kAreaKind, kPiR / 2},
      {"AB", kLengthKind, kPiR / 2},
      {"AD", kLengthKind, kPiR},
      {"AA", kLengthKind, 0},
      {"A", kPointKind, 1},
      {"[PIE](CA)", kAreaKind, 2 * kPiR},
      {"[PIE](CE)", kAreaKind, kPiR},
      {"[PIE](1)", kAreaKind, kPiR},
      {"[PIE](CAB)", kAreaKind, kPiR / 2},
      {"[CIR](CA)", kLengthKind, 2 * kPiR},
      {"[CIR](CE)", kLengthKind, 2 * kPiR * std::sin(kPiR / 3)},
      {"[ARC](ABC)", kLengthKind, kPiR / 2},
      {"<AB", 1, 0},
      {"[CIR](ABC)", 1, 0},
      {"[ARC](AB)", 1, 0},
      {"[PIE](-1)", 1, 0},
      {"AF", 54, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Measured m = MeasureText(*w, c.text);
    EXPECT_EQ(m.code, c.code);
    if (c.code <= 0) {
      EXPECT_NEAR(static_cast<double>(m.value.x), static_cast<double>(c.value), 1e-15);
    }
  }
  EXPECT_NEAR(static_cast<double>(MeasureText(*w, "ABC").value.y), static_cast<double>(3 * kPiR / 2), 1e-15);
}

TEST_F(BallMeasures, SignedAnglesAreFoldedAsTheOtherMenuSays) {
  MeasuredBallPtr w = OpenMeasuredBall();
  FreeBallPoint(*w, {1, 0, 0});
  FreeBallPoint(*w, {0, 1, 0});
  FreeBallPoint(*w, {0, 0, 1});
  // Negative angles shown: the two orientations read 90 and -90.
  const Real abc = MeasureText(*w, "<ABC").value.x;
  const Real cba = MeasureText(*w, "<CBA").value.x;
  EXPECT_NEAR(static_cast<double>(std::fabs(abc)), 90, 1e-13);
  EXPECT_NEAR(static_cast<double>(abc + cba), 0, 1e-13);
  // Seen from outside the ball at B, BA turns clockwise to BC: negative, as the Meas help says.
  EXPECT_LT(abc, 0);
  const char* negative = abc < 0 ? "<ABC" : "<CBA";
  const char* positive = abc < 0 ? "<CBA" : "<ABC";
  EXPECT_EQ(MeasureText(*w, negative).code, kAngleKind);
  // Negative angles off folds by a full turn (CCL angles comes on with it) ...
  plane::ToggleNegativeAngles(w->angleOptions);
  EXPECT_TRUE(w->angleOptions.anglesCounterclockwise);
  EXPECT_NEAR(static_cast<double>(MeasureText(*w, negative).value.x), 270, 1e-12);
  EXPECT_NEAR(static_cast<double>(MeasureText(*w, positive).value.x), 90, 1e-12);
  // ... or to the absolute value without CCL angles.
  w->angleOptions = {true, false};
  EXPECT_NEAR(static_cast<double>(MeasureText(*w, negative).value.x), 90, 1e-12);
  // A sector takes the folded angle: a quarter of the hemisphere.
  EXPECT_NEAR(static_cast<double>(MeasureText(*w, "[PIE](ABC)").value.x), static_cast<double>(kPiR / 2), 1e-15);
}

TEST_F(BallMeasures, AreasOfRandomTrianglesAreTheirSphericalExcess) {
  MeasuredBallPtr w = OpenMeasuredBall();
  std::mt19937 random(7);
  std::normal_distribution<double> gauss;
  for (int k = 0; k < 20; ++k) {
    std::array<Point3, 3> v;
    for (Point3& p : v) p = UnitOf({gauss(random), gauss(random), gauss(random)});
    const int first = w->tables().last_point + 1;
    for (const Point3& p : v) FreeBallPoint(*w, p);
    // The excess by the angles, and by the solid angle of the three directions, which stays exact
    // for thin triangles: tan(E/2) = |A.(B x C)| / (1 + A.B + B.C + C.A).
    const std::array<Real, 3> angles = AnglesOf(v[0], v[1], v[2]);
    const Real byAngles = angles[0] + angles[1] + angles[2] - kPiR;
    const Real excess =
        2 * std::atan2(std::fabs(kernel::Dot3(v[0], kernel::Cross3(v[1], v[2]))),
                       1 + kernel::Dot3(v[0], v[1]) + kernel::Dot3(v[1], v[2]) + kernel::Dot3(v[2], v[0]));
    ASSERT_NEAR(static_cast<double>(byAngles / excess), 1, 1e-9);
    const std::string term = NameOf(*w, first) + NameOf(*w, first + 1) + NameOf(*w, first + 2);
    SCOPED_TRACE(term);
    const Measured m = MeasureText(*w, term);
    ASSERT_EQ(m.code, kAreaKind);
    EXPECT_NEAR(static_cast<double>(m.value.x / excess), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(m.value.y), static_cast<double>(ArcOf(v[0], v[1]) + ArcOf(v[1], v[2]) + ArcOf(v[2], v[0])),
                1e-15);
  }
}

TEST_F(BallMeasures, ATermOfMoreThanSixtyOnePointsMeasuresItsFirstSixtyOne) {
  MeasuredBallPtr w = OpenMeasuredBall();
  // 61 points round the north pole, then one far off that would change the polygon.
  std::string first61;
  for (int k = 0; k < 61; ++k) {
    const Real phi = 2 * kPiR * k / 61;
    first61 += NameOf(*w, FreeBallPoint(*w, {std::cos(phi), std::sin(phi), 1}));
  }
  const std::string far = NameOf(*w, FreeBallPoint(*w, {0, 0, -1}));
  const Measured all = MeasureText(*w, first61 + far);
  ASSERT_EQ(all.code, kAreaKind);
  EXPECT_EQ(all.value.x, MeasureText(*w, first61).value.x);
  EXPECT_GT(all.value.x, 0);
}

// --- Triangles from data ------------------------------------------------------------------------

constexpr int kKindAAA = 50;
constexpr int kKindSAS = 52;
constexpr int kKindSSS = 53;

std::string Number(Real x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.19Lg", static_cast<long double>(x));
  return text;
}

TEST_F(BallMeasures, TrianglesFromAnglesAndSidesHaveTheirMeasures) {
  MeasuredBallPtr w = OpenMeasuredBall();
  const std::string right = Number(kPiR / 2);
  // The octant from two sides and the right angle between them, and from three right angles.
  for (const auto& [kind, texts] : std::vector<std::pair<int, std::array<std::string, 3>>>{
           {kKindSAS, {right, "90", right}}, {kKindAAA, {"90", "90", "90"}}}) {
    SCOPED_TRACE(kind);
    const int first = w->tables().last_point + 1;
    ASSERT_EQ(w->NewTriangleUnitStep(kind, texts), 0);
    ASSERT_EQ(w->tables().last_point, first + 2);
    for (int k = 0; k < 3; ++k) {
      const Point3 p = PointAt(*w, first + k);
      const Point3 q = PointAt(*w, first + (k + 1) % 3);
      EXPECT_NEAR(static_cast<double>(kernel::Dot3(p, p)), 1, 1e-15);
      EXPECT_NEAR(static_cast<double>(kernel::Dot3(p, q)), 0, 1e-15);
    }
  }
  EXPECT_EQ(w->tables().last_line, 5);

  // A scalene triangle from side, angle, side; three sides measured from it give it back.
  const int sas = w->tables().last_point + 1;
  ASSERT_EQ(w->NewTriangleUnitStep(kKindSAS, {"0.7", "50", "1.1"}), 0);
  const Point3 A = PointAt(*w, sas);
  const Point3 B = PointAt(*w, sas + 1);
  const Point3 C = PointAt(*w, sas + 2);
  EXPECT_NEAR(static_cast<double>(ArcOf(B, C)), 0.7, 1e-15);
  EXPECT_NEAR(static_cast<double>(ArcOf(B, A)), 1.1, 1e-15);
  const std::array<Real, 3> angles = AnglesOf(A, B, C);
  EXPECT_NEAR(static_cast<double>(angles[1]), static_cast<double>(50 * kPiR / 180), 1e-15);
  const int sss = w->tables().last_point + 1;
  ASSERT_EQ(w->NewTriangleUnitStep(kKindSSS, {Number(ArcOf(B, C)), Number(ArcOf(A, C)), Number(ArcOf(A, B))}), 0);
  const std::array<Real, 3> again = AnglesOf(PointAt(*w, sss), PointAt(*w, sss + 1), PointAt(*w, sss + 2));
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(static_cast<double>(again[k]), static_cast<double>(angles[k]), 1e-14);
  }

  // A kite: the fourth vertex is the second mirrored in the great circle of the first and third.
  const int kite = w->tables().last_point + 1;
  ASSERT_EQ(w->NewTriangleUnitStep(58, {"0.5", "70", "0.8"}), 0);
  ASSERT_EQ(w->tables().last_point, kite + 3);
  const Point3 K1 = PointAt(*w, kite);
  const Point3 K2 = PointAt(*w, kite + 1);
  const Point3 K3 = PointAt(*w, kite + 2);
  const Point3 K4 = PointAt(*w, kite + 3);
  EXPECT_NEAR(static_cast<double>(ArcOf(K1, K4)), static_cast<double>(ArcOf(K1, K2)), 1e-15);
  EXPECT_NEAR(static_cast<double>(ArcOf(K3, K4)), static_cast<double>(ArcOf(K3, K2)), 1e-15);
  EXPECT_GT(ArcOf(K2, K4), 0.1);

  // A replay keeps every triangle where it stands.
  std::vector<Point3> before(w->tables().xyz.begin(), w->tables().xyz.begin() + w->tables().last_point + 1);
  w->ReplayConstruction(true);
  ASSERT_EQ(w->tables().last_point + 1, static_cast<int>(before.size()));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(kernel::Dot3(before[i], w->tables().xyz[i])), 1, 1e-15) << i;
  }
}

// A refused step leaves the slots after the last point blank, as a fresh figure has them, whatever
// they held before: nothing a later point takes from them depends on what was tried.
TEST_F(BallMeasures, AnglesThatFixNoTriangleAreRefusedAndWriteNothing) {
  MeasuredBallPtr w = OpenMeasuredBall();
  FreeBallPoint(*w, {1, 0, 0});
  const Point3 blank = w->tables().blank_point.xyz;
  for (int k = 1; k <= 4; ++k) w->tables().xyz[static_cast<std::size_t>(k)] = {0.25, 0.5, 0.75};
  const Real pi = kPiR;
  for (const std::array<std::string, 3>& texts : std::vector<std::array<std::string, 3>>{
           {"60", "60", "60"}, {"10", "100", "100"}, {"180", "90", "90"}}) {
    SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2]);
    EXPECT_EQ(w->NewTriangleUnitStep(kKindAAA, texts), 6);
    EXPECT_EQ(w->tables().last_point, 0);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(w->tables().xyz[static_cast<std::size_t>(k)].z, blank.z);
    }
  }
  // A side of a half turn, and three sides too long to close on the ball.
  EXPECT_EQ(w->NewTriangleUnitStep(kKindSAS, {Number(pi), "60", "1"}), 6);
  // An included angle of nothing or of more than a half turn.
  for (const char* angle : {"0", "180", "190", "-30"}) {
    EXPECT_EQ(w->NewTriangleUnitStep(kKindSAS, {"0.7", angle, "1.1"}), 6) << angle;
  }
  EXPECT_EQ(w->NewTriangleUnitStep(kKindSSS, {"3", "3", "3"}), 6);
  EXPECT_EQ(w->tables().last_point, 0);
}

// --- Transformations ----------------------------------------------------------------------------

// Runs a rotation-dilation (146) about point c, or a mirror (147) in the great circle through c
// and d, of the named points, making new image points (Transf > Save labels off).
int TransformOnBall(sphere::TGeomSWin& w, int kind, int c, int d, const std::string& degrees, const std::string& factor,
                    const std::string& objects) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  step.operands[0] = static_cast<std::uint16_t>(c);
  step.operands[1] = static_cast<std::uint16_t>(d);
  w.history().save_labels = 0;
  if (kind == 146) {
    step.text[0] = degrees;
    step.text[1] = factor;
    step.text[2] = objects;
  } else {
    step.text[1] = objects;
  }
  return w.RunNewStep();
}

TEST_F(BallMeasures, RotationsDilationsAndMirrorsMoveThePointsOnTheBall) {
  MeasuredBallPtr w = OpenMeasuredBall();
  const int north = FreeBallPoint(*w, {0, 0, 1});
  const int a = FreeBallPoint(*w, {1, 0, 0});
  const int b = FreeBallPoint(*w, {0, 1, 0});
  const int p = FreeBallPoint(*w, {std::sin(Real{0.3}), 0, std::cos(Real{0.3})});
  const int q = FreeBallPoint(*w, {0, std::sin(Real{0.5}), std::cos(Real{0.5})});
  const std::string pq = NameOf(*w, p) + "," + NameOf(*w, q);

  // No turn and factor 1: the images stand on their sources.
  ASSERT_EQ(TransformOnBall(*w, 146, north, -1, "0", "1", pq), 0);
  EXPECT_EQ(w->tables().last_point, q + 2);
  EXPECT_NEAR(static_cast<double>(kernel::Dot3(PointAt(*w, q + 1), PointAt(*w, p))), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(kernel::Dot3(PointAt(*w, q + 2), PointAt(*w, q))), 1, 1e-15);

  // Factor 2: the angular distances from the centre double.
  int first = w->tables().last_point + 1;
  ASSERT_EQ(TransformOnBall(*w, 146, north, -1, "40", "2", pq), 0);
  EXPECT_NEAR(static_cast<double>(ArcOf(PointAt(*w, first), {0, 0, 1})), 0.6, 1e-15);
  EXPECT_NEAR(static_cast<double>(ArcOf(PointAt(*w, first + 1), {0, 0, 1})), 1.0, 1e-15);

  // A quarter turn about the north pole carries A to B; Last repeat turns its image on to -A.
  first = w->tables().last_point + 1;
  ASSERT_EQ(TransformOnBall(*w, 146, north, -1, "90", "1", NameOf(*w, a)), 0);
  const Point3 turned = PointAt(*w, first);
  EXPECT_NEAR(static_cast<double>(turned.x), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(turned.y), 1, 1e-15);
  w->LastRepeat();
  ASSERT_EQ(w->tables().last_point, first + 1);
  EXPECT_NEAR(static_cast<double>(PointAt(*w, first + 1).x), -1, 1e-15);

  // The mirror in the equator's great circle negates z.
  first = w->tables().last_point + 1;
  ASSERT_EQ(TransformOnBall(*w, 147, a, b, "", "", NameOf(*w, p)), 0);
  const Point3 source = PointAt(*w, p);
  const Point3 image = PointAt(*w, first);
  EXPECT_NEAR(static_cast<double>(image.x), static_cast<double>(source.x), 1e-15);
  EXPECT_NEAR(static_cast<double>(image.z), static_cast<double>(-source.z), 1e-15);
}

// A rotation made with Transf > Attribute copy off keeps the pen its image lines took, whatever
// the pen is when it runs again or the figure is opened again.
TEST_F(BallMeasures, RotatedImagesKeepThePenTheirStepWasMadeWith) {
  MeasuredBallPtr w = OpenMeasuredBall();
  const int north = FreeBallPoint(*w, {0, 0, 1});
  const int a = FreeBallPoint(*w, {1, 0, 0});
  const int b = FreeBallPoint(*w, {0, 1, 0});
  w->history().BeginStep(111, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
  ASSERT_EQ(w->RunNewStep(), 0);
  const kernel::LinePen source = w->tables().lines[0].pen;
  w->transform.attributeCopy = 0;
  w->lineAttributes = {4, 3, 0};
  ASSERT_EQ(TransformOnBall(*w, 146, north, -1, "30", "1", NameOf(*w, a) + NameOf(*w, b)), 0);
  w->lineAttributes = {9, 1, 0};
  const auto expectPens = [&source](const sphere::TGeomSWin& window, const char* when) {
    const engine::FigureTables& t = window.tables();
    ASSERT_EQ(t.last_line, 1) << when;
    EXPECT_EQ(t.lines[0].pen.colour, source.colour) << when;
    EXPECT_EQ(t.lines[1].pen.colour, 4) << when;
    EXPECT_EQ(t.lines[1].pen.width, 3) << when;
  };
  expectPens(*w, "made");
  w->ReplayConstruction(true);
  expectPens(*w, "replayed");
  const std::string path = (folder_ / "rotated.kvs").string();
  space_file_window::SaveAs(*w, path);
  MeasuredBallPtr opened = OpenMeasuredBall();
  ASSERT_EQ(space_file_window::Open(*opened, path), 0);
  expectPens(*opened, "opened");
}

TEST_F(BallMeasures, AMirrorInEqualOrAntipodalPointsMovesNothing) {
  std::vector<Point3> points{UnitOf({1, 2, 3}), UnitOf({-2, 1, 0.5})};
  const std::vector<Point3> before = points;
  for (const Point3& q : {Point3{0, 0, 1}, Point3{0, 0, -1}}) {
    engine::ReflectInGreatCircle({0, 0, 1}, q, {points, {}, 0, 1});
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].z, before[i].z);
    }
  }
}

}  // namespace
