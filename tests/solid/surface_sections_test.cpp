// Sections of spheres, disks, cylinders, frustums and cones by the cutting plane, checked against
// the geometry of each surface.

#include "solid/surface_sections.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "curved_solid_fixture.h"
#include "kernel/frames3.h"
#include "kernel/line_surface3.h"
#include "kernel/surface_frames.h"
#include "solid/plane_section.h"

namespace {

using curved_test::ExpectClose3;
using kernel::Point3;
using kernel::Real;

constexpr int kSectionedRevolutionStep = 351;

class SurfaceSectionTest : public curved_test::CurvedSolidFixture {
 protected:
  // A record of the kind on the points, its frame computed.
  int Record(std::int16_t kind, std::int16_t p0, std::int16_t p1, Real radius, std::int16_t p2 = -1) {
    engine::SolidTables& s = engine.solid;
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
    kernel::InitSurfaceRecord(r, kind, p0, p1, radius, 1, 0, 0, p2, -1);
    kernel::UpdateSurfaceFrame(r, engine.tables.xyz);
    return s.last_surface;
  }
  // Every point selected, then the section by a x + b y + c z = d; its result.
  int Cut(Real a, Real b, Real c, Real d) {
    for (int i = 0; i <= LastPoint(); ++i) engine.tables.selected[i] = 1;
    model.cutting_plane = {a, b, c, d};
    EXPECT_TRUE(kernel::NormalizePlane3(model.cutting_plane));
    return solid::PlaneSection(engine, model).Run(false, 3, 20);
  }
  void Reset() {
    engine.history.ClearHistory();
    engine.ReplayThrough(-1, true);
    engine.solid.Clear();
  }
  const kernel::FaceRecord& LastFaceRecord() const {
    return engine.solid.faces[static_cast<std::size_t>(engine.solid.last_face)];
  }
  Real ChordLength() const {
    const kernel::FaceRecord& f = LastFaceRecord();
    return kernel::Dist3(At(f.vertices[0]), At(f.vertices[1]));
  }
};

TEST_F(SurfaceSectionTest, SphereGivesTheCircleAtTheFootOfThePerpendicular) {
  Points({{1, 2, 3}, {1, 2, 5}});
  Record(kernel::kSurfaceSphere, 0, 1, 2);
  // The plane x + y + z = 6 + sqrt(3) lies 1 from the centre.
  ASSERT_EQ(Cut(1, 1, 1, 6 + std::sqrt(3.0L)), 0);
  ASSERT_EQ(LastSurface(), 1);
  const kernel::SurfaceRecord& circle = Surface(1);
  EXPECT_EQ(circle.kind, kernel::kSurfaceCircle2);
  EXPECT_NEAR(circle.param0, std::sqrt(3.0L), 1e-17);
  EXPECT_EQ(circle.param1, 1.0L);
  EXPECT_EQ(circle.code / 100, 21);
  const Real step = 1 / std::sqrt(3.0L);
  ExpectClose3(At(circle.points[0]), {1 + step, 2 + step, 3 + step}, 1e-17);
  EXPECT_NEAR(kernel::Dist3(At(circle.points[2]), At(circle.points[0])), std::sqrt(3.0L), 1e-17);
  EXPECT_NEAR(kernel::Dist3(At(circle.points[2]), At(0)), 2, 1e-17);

  // Within 1e-13 of touching: nothing.
  Reset();
  Points({{0, 0, 0}, {0, 0, 2}});
  Record(kernel::kSurfaceSphere, 0, 1, 2);
  EXPECT_EQ(Cut(0, 0, 1, 2 - 1e-14L), engine::kMsgNothingToDo);
  EXPECT_EQ(LastSurface(), 0);
}

TEST_F(SurfaceSectionTest, DiskGivesAChordWhereThePlaneCrossesIt) {
  struct Case {
    std::array<Real, 4> plane;
    int result;
    Real chord;  // -1: no chord
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, 0, 6},          // through the centre
      {{1, 1, 0, 3}, 0, 2 * std::sqrt(9 - 4.5L)},
      {{0, 0, 1, 1}, 9, -1},          // parallel
      {{1, 0, 0, 3}, 0, 0},           // touching the rim
      {{1, 0, 0, 4}, 9, -1},          // beside it
  };
  for (const Case& c : cases) {
    Reset();
    Points({{0, 0, 0}, {0, 0, 1}, {3, 0, 0}});
    Record(kernel::kSurfaceDisk, 0, 1, 3, 2);
    EXPECT_EQ(Cut(c.plane[0], c.plane[1], c.plane[2], c.plane[3]), c.result) << c.plane[3];
    if (c.chord < 0) {
      EXPECT_EQ(engine.solid.last_face, -1);
      continue;
    }
    ASSERT_EQ(engine.solid.last_face, 0);
    EXPECT_EQ(LastFaceRecord().count, 2);
    EXPECT_NEAR(ChordLength(), c.chord, 1e-15) << c.plane[3];
    for (const int k : {0, 1}) {
      const Point3& p = At(LastFaceRecord().vertices[static_cast<std::size_t>(k)]);
      EXPECT_NEAR(kernel::PlaneValue3(model.cutting_plane, p), 0, 1e-15);
      EXPECT_EQ(p.z, 0);
    }
  }
}

TEST_F(SurfaceSectionTest, DrawnConicGivesAChordOnlyInsideItsRange) {
  // The ellipse x^2/4 + y^2 = 1 drawn over its upper half only.
  Points({{0, 0, 0}, {0, 0, 1}, {2, 0, 0}, {0, 1, 0}});
  const int e = Record(kernel::kSurfaceEllipse, 0, 1, 0, 2);
  kernel::SurfaceRecord& ellipse = engine.solid.surfaces[static_cast<std::size_t>(e)];
  ellipse.points[3] = 3;
  ellipse.point_count = 4;
  ellipse.param0 = 0;
  ellipse.param1 = kernel::Pi;
  kernel::UpdateSurfaceFrame(ellipse, engine.tables.xyz);
  // y = 0.5 meets the upper half twice: a chord of length 2 sqrt(3).
  ASSERT_EQ(Cut(0, 1, 0, 0.5), 0);
  EXPECT_NEAR(ChordLength(), 2 * std::sqrt(3.0L), 1e-15);
  // y = -0.5 meets only the half not drawn.
  const int faces = engine.solid.last_face;
  EXPECT_EQ(Cut(0, 1, 0, -0.5), engine::kMsgNothingToDo);
  EXPECT_EQ(engine.solid.last_face, faces);
}

class RevolutionSectionTest : public SurfaceSectionTest {
 protected:
  // A cylinder (r1 = r0), frustum or cone (r1 = 0) on the axis from (0,0,0) to (0,0,h); the
  // index of its record.
  int Solid(int type, Real r0, Real h, Real r1 = 0) {
    Points({{0, 0, 0}, {0, 0, h}});
    const int reserved = type == 2 ? 1 : 2;
    std::vector<std::string> texts{Text(r0), "", Text(r1)};
    EXPECT_EQ(Step(kSectionedRevolutionStep, {type, 0, 1, reserved}, texts), 0);
    for (int s = 0; s <= LastSurface(); ++s) {
      if (Surface(s).kind == type) return s;
    }
    return -1;
  }
  static std::string Text(Real x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
    return buffer;
  }
  // The section conic, the last record made.
  const kernel::SurfaceRecord& Conic() const { return Surface(LastSurface()); }

  // A framed section hides and is hit within its frame: the middle of its corners lies inside,
  // a corner's mirror image through the middle does not.
  void ExpectFrameRegion(const std::string& what) {
    const kernel::SurfaceRecord& conic = Conic();
    std::array<Point3, 4> q;
    solid::CurveFramePoints(engine.tables, conic, q);
    const Point3 middle = 0.25L * (q[0] + q[1] + q[2] + q[3]);
    EXPECT_TRUE(kernel::PointInFlatRegion(conic, engine.tables.xyz, middle)) << what;
    for (const Point3& corner : q) {
      EXPECT_FALSE(kernel::PointInFlatRegion(conic, engine.tables.xyz, corner + (corner - middle))) << what;
    }
  }

  // Every sampled point of the section lies on the plane, on the surface and between the end
  // planes.
  void ExpectOnSolid(const kernel::SurfaceRecord& solidRecord, const std::string& what) {
    const kernel::SurfaceRecord& conic = Conic();
    const Point3 base = At(solidRecord.points[0]);
    const Point3 top = At(solidRecord.points[1]);
    const Real h = kernel::Dist3(base, top);
    const auto check = [&](const Point3& x) {
      const Real s = x.z - base.z;
      const Real radius = solidRecord.param0 + (solidRecord.param1 - solidRecord.param0) * s / h;
      EXPECT_NEAR(kernel::PlaneValue3(model.cutting_plane, x), 0, 1e-12) << what;
      EXPECT_NEAR(std::hypot(x.x, x.y), radius, 1e-12) << what;
      EXPECT_GE(s, -1e-12) << what;
      EXPECT_LE(s, h + 1e-12) << what;
    };
    if (solid::ConicFrameFlag(conic) != solid::kConicNoFrame) {
      std::array<Point3, 4> q;
      solid::CurveFramePoints(engine.tables, conic, q);
      for (int k = 0; k <= 10; ++k) {
        check(q[0] + (k / 10.0L) * (q[1] - q[0]));
        check(q[2] + (k / 10.0L) * (q[3] - q[2]));
      }
      return;
    }
    const Point3 c = At(conic.points[0]);
    for (int k = 0; k <= 40; ++k) {
      const Real t = conic.param0 + (conic.param1 - conic.param0) * k / 40;
      for (const Real angle : {t, -t}) {
        if (angle == -t && solid::ConicWrapDirection(conic) != 2) continue;
        Point3 x;
        ASSERT_TRUE(solid::ConicPointAt(conic, c, angle, x)) << what << " at " << angle;
        check(x);
      }
    }
  }
};

TEST_F(RevolutionSectionTest, CylinderCutObliquelyThroughBothEndsIsANarrowedEllipse) {
  const int cylinder = Solid(0, 1, 2, 1);
  // The plane x = z - 1 + ... : through (0,0,1), rising steeply enough to leave through both ends.
  ASSERT_EQ(Cut(2, 0, -1, -1), 0);
  const kernel::SurfaceRecord& conic = Conic();
  EXPECT_EQ(conic.kind, kernel::kSurfaceEllipse);
  EXPECT_EQ(solid::ConicWrapDirection(conic), 2);
  EXPECT_EQ(conic.section_points[2], 2);
  EXPECT_EQ(conic.section_points[3], 2);
  EXPECT_LT(conic.param1 - conic.param0, kernel::Pi);
  EXPECT_NEAR(kernel::Dot3(conic.v, conic.v), 1, 1e-17);  // the cylinder's radius as second axis
  ExpectOnSolid(Surface(cylinder), "oblique");
  // The end disks are cut too.
  EXPECT_EQ(engine.solid.last_face, 1);
}

TEST_F(RevolutionSectionTest, FramedSectionsAlongTheAxisAndThroughTheApex) {
  const int cylinder = Solid(0, 1, 2, 1);
  ASSERT_EQ(Cut(1, 0, 0, 0.5), 0);
  EXPECT_EQ(solid::ConicFrameFlag(Conic()), solid::kConicCylinderFrame);
  ExpectOnSolid(Surface(cylinder), "along the axis");

  ExpectFrameRegion("along the axis");

  Reset();
  const int cone = Solid(2, 1, 2);
  ASSERT_EQ(Cut(1, 0.3L, 0.2L, 0.4L), 0);
  EXPECT_EQ(solid::ConicFrameFlag(Conic()), solid::kConicApexFrame);
  ExpectOnSolid(Surface(cone), "through the apex");
  ExpectFrameRegion("through the apex");
}

TEST_F(RevolutionSectionTest, RandomPlanesGiveSectionsOnTheSurfaceBetweenItsEnds) {
  std::mt19937_64 random(75);
  std::uniform_real_distribution<double> unit(-1, 1);
  struct Shape {
    int type;
    Real r0;
    Real h;
    Real r1;
  };
  const Shape shapes[] = {{0, 1.5L, 3, 1.5L}, {1, 2, 2, 0.5L}, {1, 0.5L, 3, 2}, {2, 1, 2.5L, 0}};
  std::array<int, 3> kinds{};  // ellipses, hyperbolas, parabolas
  int mirrored = 0;
  for (const Shape& shape : shapes) {
    for (int trial = 0; trial < 40; ++trial) {
      Reset();
      const int record = Solid(shape.type, shape.r0, shape.h, shape.r1);
      const Point3 n{unit(random), unit(random), unit(random)};
      const Point3 through{0.5L * unit(random), 0.5L * unit(random), shape.h * (0.5L + 0.45L * unit(random))};
      const int surfaces = LastSurface();
      const int result = Cut(n.x, n.y, n.z, kernel::Dot3(n, through));
      ASSERT_EQ(result, 0);
      if (LastSurface() == surfaces || !kernel::IsConicKind(Conic())) continue;
      ++kinds[static_cast<std::size_t>(Conic().kind - kernel::kSurfaceEllipse)];
      if (solid::ConicWrapDirection(Conic()) == 2) ++mirrored;
      ExpectOnSolid(Surface(record), "shape " + std::to_string(shape.type) + " trial " + std::to_string(trial));
    }
  }
  EXPECT_GT(kinds[0], 20);
  EXPECT_GT(kinds[1], 20);
  EXPECT_GT(mirrored, 5);
}

}  // namespace
