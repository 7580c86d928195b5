// Where a line meets the side of a cylinder or cone, a disk or a conic region, and the kept part of a
// sphere; the middle of a face.
#include "kernel/line_surface3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/constants.h"
#include "kernel/surface_frames.h"

namespace {

using kernel::Point3;
using kernel::Real;
using kernel::SurfaceRecord;

// Points 0 and 1 the ends of a vertical axis of height 2, point 2 a rim point, point 3 the second
// semi-axis of a conic.
const std::vector<Point3> kPoints{{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}};

SurfaceRecord Record(int kind, std::int16_t p1, Real a, Real b, Real c, Real d, std::int16_t p2 = -1,
                     std::int16_t p3 = -1) {
  SurfaceRecord s;
  kernel::InitSurfaceRecord(s, static_cast<std::int16_t>(kind), 0, p1, a, b, c, d, p2, p3);
  kernel::UpdateSurfaceFrame(s, kPoints);
  return s;
}

// Radius 1 about the axis from point 0 to point 1, height 2.
SurfaceRecord Cylinder() {
  return Record(kernel::kSurfaceCylinder, 1, 1, 1, 2, 2 * kernel::HugeReal);
}
// Base radius 1, apex at height 2.
SurfaceRecord Cone() {
  return Record(kernel::kSurfaceCone, 1, 1, 0, 2, 2);
}

void ExpectNear3(const Point3& p, const Point3& q) {
  EXPECT_NEAR(p.x, q.x, 1e-15L);
  EXPECT_NEAR(p.y, q.y, 1e-15L);
  EXPECT_NEAR(p.z, q.z, 1e-15L);
}

TEST(LineSurfaces, RaysAgainstTheSideOfACylinderAndACone) {
  struct Case {
    const char* what;
    SurfaceRecord surface;
    Point3 p, q;
    bool hit;
    std::int16_t mask;
  };
  const Case cases[] = {
      {"through the cylinder", Cylinder(), {-5, 0, 1}, {5, 0, 1}, true, 3},
      {"from inside the cylinder", Cylinder(), {0, 0, 1}, {2, 0, 1}, true, 2},
      {"pointing away from it", Cylinder(), {5, 0, 1}, {6, 0, 1}, false, 0},
      {"along the axis", Cylinder(), {0, 0, -1}, {0, 0, 5}, false, -7},
      {"on the base rim", Cylinder(), {-5, 0, 0}, {5, 0, 0}, false, 0},
      {"on the top rim", Cylinder(), {-5, 0, 2}, {5, 0, 2}, false, 0},
      {"through the cone", Cone(), {-5, 0, 1}, {5, 0, 1}, true, 3},
      {"through the far nappe", Cone(), {-5, 0, 3}, {5, 0, 3}, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kernel::IntersectLineSurfaces(c.surface, kPoints, c.p, c.q, nullptr, nullptr, nullptr), c.hit)
        << c.what;
    std::int16_t mask = -7;  // a degenerate equation leaves it as it was
    kernel::RootPoints points{};
    EXPECT_EQ(kernel::IntersectLineSurfaces(c.surface, kPoints, c.p, c.q, &mask, &points, nullptr), c.hit)
        << c.what;
    EXPECT_EQ(mask, c.mask) << c.what;
  }
}

TEST(LineSurfaces, ARootGivesItsPointParameterAndIncidence) {
  std::int16_t mask = 0;
  const Point3 untouched{9, 9, 9};
  kernel::RootPoints points{untouched, untouched};
  kernel::RootInfo info{-1, -1, -1, -1};
  // From the axis outwards: only the second root lies ahead, met head on.
  ASSERT_TRUE(
      kernel::IntersectLineSurfaces(Cylinder(), kPoints, {0, 0, 1}, {2, 0, 1}, &mask, &points, &info));
  EXPECT_EQ(mask, 2);
  ExpectNear3(points[0], untouched);
  ExpectNear3(points[1], {1, 0, 1});
  EXPECT_EQ(info[0], -1);
  EXPECT_NEAR(info[1], 0.5L, 1e-18L);
  EXPECT_NEAR(info[3], 2, 1e-15L);  // |n . d| with d = Q - P of length 2

  // The cone's side rises two units for each unit its radius shrinks: its normal is (2, 0, 1) / sqrt 5.
  mask = 0;
  ASSERT_TRUE(kernel::IntersectLineSurfaces(Cone(), kPoints, {0, 0, 1}, {1, 0, 1}, &mask, &points, &info));
  EXPECT_EQ(mask, 2);
  ExpectNear3(points[1], {0.5L, 0, 1});
  EXPECT_NEAR(info[3], 2 / std::sqrt(5.0L), 1e-15L);
}

TEST(FlatRegions, ASegmentMeetsADiskInsideItsRim) {
  const SurfaceRecord disk = Record(kernel::kSurfaceDisk, 4, 1, 1, -1, -1, 2);
  Point3 out{9, 9, 9};
  // A segment that ends in the disk's plane meets it at that end.
  EXPECT_TRUE(kernel::IntersectLineSurface(disk, kPoints, {0.5L, 0, 0}, {0.5L, 0, 3}, &out));
  ExpectNear3(out, {0.5L, 0, 0});
  EXPECT_TRUE(kernel::IntersectLineSurface(disk, kPoints, {0.5L, 0, 0}, {0.5L, 0, 3}, nullptr));
  EXPECT_TRUE(kernel::IntersectLineSurface(disk, kPoints, {0.2L, 0.2L, -1}, {0.2L, 0.2L, 1}, &out));
  ExpectNear3(out, {0.2L, 0.2L, 0});
  // Short of the plane, outside the rim, parallel to the plane.
  EXPECT_FALSE(kernel::IntersectLineSurface(disk, kPoints, {0.5L, 0, 1}, {0.5L, 0, 3}, &out));
  EXPECT_FALSE(kernel::IntersectLineSurface(disk, kPoints, {1.5L, 0, -1}, {1.5L, 0, 1}, &out));
  EXPECT_FALSE(kernel::IntersectLineSurface(disk, kPoints, {-1, 0, 1}, {1, 0, 1}, nullptr));
  // The rim itself is outside.
  EXPECT_FALSE(kernel::PointInFlatRegion(disk, kPoints, {1, 0, 0}));
  EXPECT_TRUE(kernel::PointInFlatRegion(disk, kPoints, {0.999L, 0, 0}));
}

TEST(FlatRegions, ConicRegionsAreBoundedByTheirCurveAndTheChordsOfTheirCut) {
  // Conic coordinates: x along point 2 (semi-axis 2), y along point 3 (semi-axis 1), normal z.
  struct Case {
    const char* what;
    int kind;
    Real start, end;
    std::uint16_t firstCount, secondCount;
    Real x, y;
    bool inside;
  };
  const Real third = kernel::Pi / 3;
  const Case cases[] = {
      {"whole ellipse", kernel::kSurfaceEllipse, 0, kernel::TwoPi, 0, 0, -0.9L, 0, true},
      {"outside the ellipse", kernel::kSurfaceEllipse, 0, kernel::TwoPi, 0, 0, 0.8L, 0.8L, false},
      {"ellipse beyond its second chord", kernel::kSurfaceEllipse, 0, 2 * third, 0, 2, -0.4L, 0, true},
      {"ellipse cut off by its second chord", kernel::kSurfaceEllipse, 0, 2 * third, 0, 2, -0.6L, 0, false},
      {"ellipse cut off by its first chord", kernel::kSurfaceEllipse, third, 2 * third, 2, 2, 0.6L, 0, false},
      {"right hyperbola between its chords", kernel::kSurfaceHyperbola, third, -kernel::Pi / 4, 2, 0, 1.7L, 0,
       true},
      {"right hyperbola short of the chord", kernel::kSurfaceHyperbola, third, -kernel::Pi / 4, 2, 0, 1.2L, 0,
       false},
      {"right hyperbola beyond its chord", kernel::kSurfaceHyperbola, third, -kernel::Pi / 4, 2, 0, 2.5L, 0,
       false},
      {"between the branches", kernel::kSurfaceHyperbola, third, -kernel::Pi / 4, 2, 0, 0.5L, 0, false},
      {"left hyperbola up to its vertex", kernel::kSurfaceHyperbola, 2 * third, kernel::Pi, 0, 2, -1.5L, 0,
       true},
      {"whole parabola", kernel::kSurfaceParabola, 0, kernel::TwoPi, 0, 0, -3, 0, true},
      {"outside the parabola", kernel::kSurfaceParabola, 0, kernel::TwoPi, 0, 0, 0, 2.5L, false},
      {"parabola before its chord", kernel::kSurfaceParabola, 0, 2 * third, 0, 2, 0, 0, true},
      {"parabola beyond its chord", kernel::kSurfaceParabola, 0, 2 * third, 0, 2, -3, 0, false},
  };
  for (const Case& c : cases) {
    SurfaceRecord s = Record(c.kind, 4, c.start, c.end, 0, 0, 2, 3);
    s.section_points[2] = c.firstCount;
    s.section_points[3] = c.secondCount;
    EXPECT_EQ(kernel::PointInFlatRegion(s, kPoints, {2 * c.x, c.y, 0}), c.inside) << c.what;
  }
  // Semi-axes too short to give coordinates: nothing is inside.
  SurfaceRecord flat = Record(kernel::kSurfaceEllipse, 4, 0, kernel::TwoPi, 0, 0, 2, 0);
  EXPECT_FALSE(kernel::PointInFlatRegion(flat, kPoints, {0, 0, 0}));
}

TEST(FlatRegions, ASectionLeftAFrameIsThatFrame) {
  // Frames in the plane z = 0 about the origin, u along x and v along y: the rectangle of a
  // cylinder cut along its axis (half-sides 2 and 1), the trapezoid of a cone cut through its apex
  // (end chords of half-lengths 1 and 0.5, 3 apart) and the triangle of one cut through its apex
  // and base.
  struct Case {
    const char* what;
    int kind;
    std::uint16_t frame;
    Real a, b, c, d;
    Real x, y;
    bool inside;
  };
  const Case cases[] = {
      {"in the rectangle", kernel::kSurfaceParabola, 1, 2, 1, 0, 0, 1.9L, 0.9L, true},
      {"beyond its end", kernel::kSurfaceParabola, 1, 2, 1, 0, 0, 2.1L, 0, false},
      {"beside it", kernel::kSurfaceParabola, 1, 2, 1, 0, 0, -1.5L, -1.1L, false},
      {"on its side", kernel::kSurfaceParabola, 1, 2, 1, 0, 0, 2, 0, false},
      {"in the trapezoid", kernel::kSurfaceHyperbola, 2, 0, 1, 3, 0.5L, -2.9L, 0.45L, true},
      {"beside its narrow end", kernel::kSurfaceHyperbola, 2, 0, 1, 3, 0.5L, -2.9L, 0.6L, false},
      {"before its wide end", kernel::kSurfaceHyperbola, 2, 0, 1, 3, 0.5L, 0.1L, 0, false},
      {"in the triangle", kernel::kSurfaceEllipse, 2, 0, 1, 3, 0, -1.5L, 0.45L, true},
      {"beside the triangle", kernel::kSurfaceEllipse, 2, 0, 1, 3, 0, -1.5L, 0.55L, false},
  };
  for (const Case& c : cases) {
    SurfaceRecord s = Record(c.kind, 4, c.a, c.b, c.c, c.d, 2, 3);
    s.sectionMark = c.frame;
    s.u = {1, 0, 0};
    s.v = {0, 1, 0};
    EXPECT_EQ(kernel::PointInFlatRegion(s, kPoints, {c.x, c.y, 0}), c.inside) << c.what;
    // A sight line through the point meets the frame there.
    Point3 out{9, 9, 9};
    EXPECT_EQ(kernel::IntersectLineSurface(s, kPoints, {c.x, c.y, -1}, {c.x, c.y, 1}, &out), c.inside) << c.what;
    if (c.inside) ExpectNear3(out, {c.x, c.y, 0});
  }
  // A frame fallen to a line holds nothing.
  SurfaceRecord line = Record(kernel::kSurfaceParabola, 4, 2, 0, 0, 0, 2, 3);
  line.sectionMark = 1;
  EXPECT_FALSE(kernel::PointInFlatRegion(line, kPoints, {0, 0, 0}));
}

TEST(BoundedSphere, OnlyTheKeptPartOfASphereIsMet) {
  // Radius 1 about point 0, pole point 4 straight up.
  const SurfaceRecord hemisphere = Record(kernel::kSurfaceSphere, 4, 1, 0, 1, 0);
  std::int16_t mask = -1;
  kernel::RootPoints points{};
  EXPECT_TRUE(
      kernel::IntersectLineSurfaceBounded(hemisphere, kPoints, {0, 0, -2}, {0, 0, 2}, &mask, &points));
  EXPECT_EQ(mask, 1);
  ExpectNear3(points[0], {0, 0, 1});
  ExpectNear3(points[1], {0, 0, -1});
  // Below the equator, or in its plane (projection exactly 0): nothing, though the points are written.
  EXPECT_FALSE(kernel::IntersectLineSurfaceBounded(hemisphere, kPoints, {-2, 0, -0.5L}, {2, 0, -0.5L}, &mask,
                                                   &points));
  EXPECT_EQ(mask, 0);
  EXPECT_NEAR(points[0].z, -0.5L, 1e-15L);
  EXPECT_FALSE(
      kernel::IntersectLineSurfaceBounded(hemisphere, kPoints, {-2, 0, 0}, {2, 0, 0}, nullptr, nullptr));
  // A cap above the level 0.5 of the radius.
  const SurfaceRecord cap = Record(kernel::kSurfaceSphere, 4, 1, 0.5L, 0.5L, 0);
  EXPECT_FALSE(
      kernel::IntersectLineSurfaceBounded(cap, kPoints, {-2, 0, 0.4L}, {2, 0, 0.4L}, nullptr, nullptr));
  EXPECT_TRUE(
      kernel::IntersectLineSurfaceBounded(cap, kPoints, {-2, 0, 0.6L}, {2, 0, 0.6L}, nullptr, nullptr));

  // The whole sphere: with points asked for, both points and the mask are written.
  const SurfaceRecord whole = Record(kernel::kSurfaceSphere, 4, 1, -1, 2, 0);
  EXPECT_TRUE(kernel::IntersectLineSurfaceBounded(whole, kPoints, {-2, 0, 0}, {2, 0, 0}, nullptr, nullptr));
  mask = -1;
  EXPECT_TRUE(kernel::IntersectLineSurfaceBounded(whole, kPoints, {-2, 0, 0}, {2, 0, 0}, &mask, &points));
  EXPECT_EQ(mask, 3);
  ExpectNear3(points[0], {1, 0, 0});
  ExpectNear3(points[1], {-1, 0, 0});
  // A segment ending inside, and a touching one.
  EXPECT_TRUE(kernel::IntersectLineSurfaceBounded(whole, kPoints, {-2, 0, 0}, {0, 0, 0}, &mask, &points));
  EXPECT_EQ(mask, 2);
  EXPECT_FALSE(kernel::IntersectLineSurfaceBounded(whole, kPoints, {-2, 1, 0}, {2, 1, 0}, &mask, &points));
  EXPECT_EQ(mask, 0);
}

TEST(FaceCentroid, IsTheMeanOfTheVertices) {
  kernel::FaceRecord face;
  kernel::InitFaceList(face, 3, 0, 1, 2, 0, 0, 0);
  ExpectNear3(kernel::Centroid(face, kPoints), {2 / 3.0L, 0, 2 / 3.0L});
}

}  // namespace
