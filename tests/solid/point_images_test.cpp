// The images of points and curves in space: the rotation rows, dilation and rotation of the
// selected images, projection onto the cutting plane and reflection in it, the similarity of two
// triangles, the plan of the image points, curves copied onto images or projected onto the plane,
// and the objects that keep a point from being deleted.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "kernel/constants.h"
#include "kernel/surface_frames.h"
#include "kernel/vector3.h"
#include "solid/curve_images.h"
#include "solid/image_maps.h"
#include "solid/image_placement.h"
#include "solid/model_operations.h"
#include "solid_step_fixture.h"
#include "support/extended_expect.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kClose = static_cast<Real>(1e-15);

std::int16_t Op(int i) {
  return static_cast<std::int16_t>(i);
}

class PointImages : public solid_test::SolidStepFixture {
 protected:
  int At(Point3 p) {
    engine.AddPoint3D(p, 0, -1);
    return engine.tables.last_point;
  }
  // A surface record of the kind on the points, its frame computed from them.
  int Surface(int kind, std::array<std::int16_t, 4> p, Real param0) {
    engine::SolidTables& s = engine.solid;
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
    kernel::InitSurfaceRecord(r, static_cast<std::int16_t>(kind), p[0], p[1], param0, 0, 0, 0, p[2], p[3]);
    kernel::UpdateSurfaceFrame(r, engine.tables.xyz);
    return s.last_surface;
  }
  const kernel::SurfaceRecord& Record(int i) const {
    return engine.solid.surfaces[static_cast<std::size_t>(i)];
  }
  const Point3& Xyz(int i) const { return engine.tables.xyz[static_cast<std::size_t>(i)]; }
  // Every point selected, its image where it stands, copied as new points.
  void CopyAllWhereTheyStand() {
    for (int i = 0; i <= engine.tables.last_point; ++i) {
      engine.tables.selected[static_cast<std::size_t>(i)] = 1;
      model.images[static_cast<std::size_t>(i)] = Xyz(i);
    }
    solid::CopySelection(engine, model, {});
  }
  void CuttingPlane(Point3 n, Real d) { model.cutting_plane = {n.x, n.y, n.z, d}; }
};

TEST_F(PointImages, TheAxisRotationTurnsCounterClockwiseAboutItsNormalisedAxis) {
  struct Case {
    Point3 axis;
    Real angle;
    Point3 from;
    Point3 to;
  };
  const Case cases[] = {
      {{0, 0, 1}, kernel::Pi / 2, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, 5}, kernel::Pi / 2, {1, 0, 0}, {0, 1, 0}},  // the axis need not be a unit
      {{1, 0, 0}, kernel::Pi / 2, {0, 1, 0}, {0, 0, 1}},
      {{1, 1, 1}, 2 * kernel::Pi / 3, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, 0}, 1, {1, 2, 3}, {1, 2, 3}},  // a null axis: the identity
  };
  for (const Case& c : cases) {
    solid::SetAxisRotation(model, c.axis, c.angle);
    Point3 p = c.from;
    solid::ApplyRotation(model, p);
    EXPECT_POINT3_NEAR(p, c.to, kClose);
  }
}

TEST_F(PointImages, DilationAndRotationMoveOnlyTheSelectedImages) {
  for (int i = 0; i < 3; ++i) At({Real(i + 1), 0, 0});
  engine.tables.SelectPoints("AB");
  const std::vector<Point3> start{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  const Point3 centre{1, 1, 0};
  const auto reset = [&] { std::copy(start.begin(), start.end(), model.images.begin()); };

  reset();
  solid::DilateMarkedPoints(engine.tables, model, centre, 1, 2);
  EXPECT_POINT3_NEAR(model.images[1], start[1], 0);
  solid::DilateMarkedPoints(engine.tables, model, centre, 0, 2);
  EXPECT_POINT3_NEAR(model.images[0], centre, 0);
  EXPECT_POINT3_NEAR(model.images[1], centre, 0);
  EXPECT_POINT3_NEAR(model.images[2], start[2], 0);  // C is not selected

  reset();
  solid::DilateMarkedPoints(engine.tables, model, centre, 3, 0);  // only up to A
  EXPECT_POINT3_NEAR(model.images[0], (Point3{1, -2, 0}), kClose);
  EXPECT_POINT3_NEAR(model.images[1], start[1], 0);

  reset();
  solid::RotateMarkedPoints(engine.tables, model, centre, {0, 0, 1}, kernel::Pi / 2, 2);
  EXPECT_POINT3_NEAR(model.images[0], (Point3{2, 1, 0}), kClose);
  EXPECT_POINT3_NEAR(model.images[1], (Point3{2, 2, 0}), kClose);
  EXPECT_POINT3_NEAR(model.images[2], start[2], 0);
}

TEST_F(PointImages, ImagesAreProjectedOntoTheCuttingPlaneOrReflectedInIt) {
  At({0, 0, 0});
  At({1, 2, 3});
  At({4, 4, 4});
  engine.tables.SelectPoints("AB");
  CuttingPlane({0, 0, 2}, 2);  // z = 1, an unnormalised record
  const auto reset = [&] {
    model.images[0] = {5, 6, 1};  // on the plane
    model.images[1] = {1, 2, 3};
    model.images[2] = {4, 4, 4};
  };
  reset();
  solid::ProjectImagesOnPlane(engine.tables, model, false);
  EXPECT_POINT3_NEAR(model.images[0], (Point3{5, 6, 1}), kClose);
  EXPECT_POINT3_NEAR(model.images[1], (Point3{1, 2, 1}), kClose);
  EXPECT_POINT3_NEAR(model.images[2], (Point3{4, 4, 4}), 0);
  reset();
  solid::ProjectImagesOnPlane(engine.tables, model, true);
  EXPECT_POINT3_NEAR(model.images[0], (Point3{5, 6, 1}), kClose);
  EXPECT_POINT3_NEAR(model.images[1], (Point3{1, 2, -1}), kClose);

  // From E = (0, 0, 3): B = (1, 2, 3) lies level with E and keeps E; the rest meet z = 1 on
  // their lines from E.
  reset();
  model.images[1] = {1, 2, 2};
  const Point3 e{0, 0, 3};
  solid::ProjectImagesCentral(engine.tables, model, e);
  EXPECT_POINT3_NEAR(model.images[0], (Point3{5, 6, 1}), kClose);
  EXPECT_POINT3_NEAR(model.images[1], (Point3{2, 4, 1}), kClose);
  model.images[1] = {1, 2, 3};
  solid::ProjectImagesCentral(engine.tables, model, e);
  EXPECT_POINT3_NEAR(model.images[1], e, 0);

  // A plane without a normal moves nothing.
  reset();
  CuttingPlane({0, 0, 0}, 1);
  solid::ProjectImagesOnPlane(engine.tables, model, true);
  solid::ProjectImagesCentral(engine.tables, model, e);
  EXPECT_POINT3_NEAR(model.images[1], (Point3{1, 2, 3}), 0);
}

TEST_F(PointImages, ASimilarityCarriesTheTriangleOntoItsImageAndThePointsWithIt) {
  for (int i = 0; i < 5; ++i) At({});
  engine.tables.SelectPoints("ABCD");
  const std::array<Point3, 3> abc{{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}}};
  // The source points: the triangle itself, a point above it, and E, which is not selected.
  const std::vector<Point3> points{abc[0], abc[1], abc[2], {1, 1, 3}, {7, 7, 7}};
  const auto distance = [&](int i, int j) { return kernel::Dist3(model.images[i], model.images[j]); };
  const auto sourceDistance = [&](int i, int j) { return kernel::Dist3(points[i], points[j]); };

  // A congruent copy shifted by (1, 0, 0).
  std::array<Point3, 3> target{{{1, 0, 0}, {3, 0, 0}, {1, 1, 0}}};
  ASSERT_EQ(solid::MapPointsBySimilarity3D(engine.tables, model, abc, target, 4, points), 0);
  for (int i = 0; i < 4; ++i) EXPECT_POINT3_NEAR(model.images[i], (points[i] + Point3{1, 0, 0}), kClose);
  EXPECT_POINT3_NEAR(model.images[4], points[4], 0);

  // Twice the size, turned and tilted: the corners land on the target and every distance doubles.
  target = {{{1, 1, 1}, {1, 1, 5}, {3, 1, 1}}};
  ASSERT_EQ(solid::MapPointsBySimilarity3D(engine.tables, model, abc, target, 4, points), 0);
  for (int i = 0; i < 3; ++i) EXPECT_POINT3_NEAR(model.images[i], target[static_cast<std::size_t>(i)], 1e-14);
  for (int i = 1; i < 4; ++i) EXPECT_REAL_NEAR(distance(0, i), 2 * sourceDistance(0, i), 1e-14);
  EXPECT_REAL_NEAR(distance(3, 2), 2 * sourceDistance(3, 2), 1e-14);

  // The point above the triangle stays on the side its corners' order gives.
  const Point3 sourceNormal = kernel::Cross3(abc[1] - abc[0], abc[2] - abc[0]);
  const Point3 targetNormal = kernel::Cross3(target[1] - target[0], target[2] - target[0]);
  EXPECT_GT(kernel::Dot3(model.images[3] - target[0], targetNormal) *
                kernel::Dot3(points[3] - abc[0], sourceNormal),
            0);

  // Sides in another ratio, and a source triangle whose first two corners meet.
  target = {{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}};
  EXPECT_EQ(solid::MapPointsBySimilarity3D(engine.tables, model, abc, target, 4, points),
            engine::kMsgInconsistentData);
  const std::array<Point3, 3> degenerate{{{1, 1, 1}, {1, 1, 1}, {0, 1, 0}}};
  EXPECT_EQ(solid::MapPointsBySimilarity3D(engine.tables, model, degenerate, target, 4, points),
            solid::kMsgMismatch);
  // The triangles are kept apart: the images past n are not written.
  model.images[5] = {9, 9, 9};
  solid::MapPointsBySimilarity3D(engine.tables, model, abc, abc, 4, points);
  EXPECT_POINT3_NEAR(model.images[5], (Point3{9, 9, 9}), 0);
  EXPECT_EQ(engine.tables.selected[5], 0);
}

TEST_F(PointImages, ThePlanReusesPointsUnderSaveLabelsAndStopsWhenTheTableIsFull) {
  At({0, 0, 0});                    // A
  At({1, 0, 0});                    // B
  engine.tables.FreeLabel(0);       // A's label is free again: the first new point takes it
  model.images[0] = {1, 0, 1e-9L};  // on B
  model.images[1] = {5, 5, 5};
  model.images[2] = {6, 6, 6};
  std::array<std::int16_t, 3> index{};
  std::array<std::int16_t, 3> label{};
  EXPECT_EQ(solid::ImagePointPlan(engine.tables, model, true, 2, index, label), 2);
  EXPECT_EQ(index, (std::array<std::int16_t, 3>{1, 2, 3}));
  EXPECT_EQ(label, (std::array<std::int16_t, 3>{-1, 0, 2}));
  EXPECT_EQ(engine.tables.last_point, 1);  // nothing is added

  EXPECT_EQ(solid::ImagePointPlan(engine.tables, model, false, 2, index, label), 3);
  EXPECT_EQ(index, (std::array<std::int16_t, 3>{2, 3, 4}));

  while (engine.tables.last_point < engine::kLastPointLimit) At({-1, -1, -1});
  EXPECT_EQ(solid::ImagePointPlan(engine.tables, model, true, 2, index, label), solid::kPlanOutOfRoom);
  // Images that all fall on points still need no room.
  EXPECT_EQ(solid::ImagePointPlan(engine.tables, model, true, 0, index, label), 0);
}

TEST_F(PointImages, CurvesAreCopiedOnlyWhenEveryPointHasAnImageAndProjectedWithoutTheSecond) {
  const int o = At({0, 0, 0});
  const int top = At({0, 0, 1});
  const int sphere = Surface(kernel::kSurfaceSphere, {Op(o), Op(top), -1, -1}, 1);
  engine.solid.surfaces[static_cast<std::size_t>(sphere)].w = {9, 9, 9};  // a frame not yet updated
  const auto copied = [&] { return engine.solid.last_surface - sphere; };

  // Nothing selected: neither operation appends, and neither computes frames.
  EXPECT_EQ(solid::CopyCurvesToImages(engine, model, 10), 0);
  EXPECT_EQ(solid::ProjectCurvesToPlane(engine, model, 10, 0), 0);
  EXPECT_EQ(copied(), 0);
  EXPECT_POINT3_NEAR(Record(sphere).w, (Point3{9, 9, 9}), 0);

  // Only the centre selected: the copy needs both points, the projection keeps the second.
  engine.tables.selected[o] = 1;
  model.images[o] = {0, 0, 0};
  solid::CopySelection(engine, model, {});
  CuttingPlane({0, 0, 1}, 0);
  EXPECT_EQ(solid::CopyCurvesToImages(engine, model, 10), 0);
  EXPECT_EQ(solid::ProjectCurvesToPlane(engine, model, 10, 3), 1);
  const kernel::SurfaceRecord& disk = Record(sphere + 1);
  EXPECT_EQ(disk.kind, kernel::kSurfaceDisk);
  EXPECT_EQ(disk.code, 11 * 100 + 2);
  EXPECT_EQ(disk.point_count, 3);
  EXPECT_POINT3_NEAR(Xyz(disk.points[0]), (Point3{0, 0, 0}), 0);
  EXPECT_POINT3_NEAR(Xyz(disk.points[1]), (Point3{0, 0, 1}), 0);
  EXPECT_EQ(engine.tables.attrs[static_cast<std::size_t>(disk.points[1])].tag, 3);
  EXPECT_POINT3_NEAR(Record(sphere).w, (Point3{0, 0, 1}), kClose);  // the frames were computed
}

TEST_F(PointImages, ASphereProjectsToItsOutlineAndACircleToTheEllipseItIsSeenAs) {
  const int o = At({0, 0, 0});
  const int pole = At({0, 0, 1});
  const int side = At({1, 0, 0});
  const int rimY = At({0, 2, 0});
  const int rimZ = At({0, 0, 2});
  Surface(kernel::kSurfaceSphere, {Op(o), Op(pole), -1, -1}, 2);
  Surface(kernel::kSurfaceCircle, {Op(o), Op(pole), Op(side), -1}, 2);  // parallel to z = 0
  Surface(kernel::kSurfaceCircle, {Op(o), Op(side), Op(rimY), -1}, 2);  // perpendicular to it
  // A great circle in the plane x = 0: its plane, not its fixed w, tells its tilt.
  Surface(kernel::kSurfaceGreatCircle, {Op(o), -1, Op(rimY), Op(rimZ)}, 2);
  Surface(kernel::kSurfaceCylinder, {Op(o), Op(pole), -1, -1}, 1);  // not projected
  CopyAllWhereTheyStand();
  CuttingPlane({0, 0, 1}, 0);
  const int first = engine.solid.last_surface + 1;
  ASSERT_EQ(solid::ProjectCurvesToPlane(engine, model, 20, 0), 4);

  const kernel::SurfaceRecord& disk = Record(first);
  EXPECT_EQ(disk.kind, kernel::kSurfaceDisk);
  EXPECT_POINT3_NEAR(Xyz(disk.points[2]), (Point3{2, 0, 0}), kClose);

  struct Ellipse {
    Real across;  // |P2 - P0|
    Real along;   // |P3 - P0|
  };
  const Ellipse expected[] = {{2, 2}, {2, 0}, {2, 0}};
  for (int k = 0; k < 3; ++k) {
    const kernel::SurfaceRecord& e = Record(first + 1 + k);
    SCOPED_TRACE(k);
    EXPECT_EQ(e.kind, kernel::kSurfaceEllipse);
    EXPECT_EQ(e.code % 100, 2);
    EXPECT_EQ(e.code / 100, 22 + k);
    EXPECT_EQ(e.param0, 0);
    EXPECT_REAL_NEAR(e.param1, 2 * kernel::Pi, 1e-15);
    const Point3 c = Xyz(e.points[0]);
    EXPECT_REAL_NEAR(kernel::Dist3(Xyz(e.points[2]), c), expected[k].across, kClose);
    EXPECT_REAL_NEAR(kernel::Dist3(Xyz(e.points[3]), c), expected[k].along, kClose);
  }
  // Parallel to the plane: the second vertex lies along the fallback direction, the x axis.
  EXPECT_POINT3_NEAR(Xyz(Record(first + 1).points[3]), (Point3{2, 0, 0}), kClose);
}

TEST_F(PointImages, CopiesTakeTheImagesAndNumbersFromTheBase) {
  const int o = At({0, 0, 0});
  const int top = At({0, 0, 1});
  const int side = At({1, 0, 0});
  Surface(kernel::kSurfaceSphere, {Op(o), Op(top), -1, -1}, 1);
  engine.solid.surfaces[0].active = 0;
  Surface(kernel::kSurfaceCone, {Op(o), Op(top), -1, -1}, 1);
  Surface(kernel::kSurfaceGreatCircle, {Op(o), -1, Op(top), Op(side)}, 1);  // no second point
  for (int i : {o, top, side}) {
    engine.tables.selected[static_cast<std::size_t>(i)] = 1;
    model.images[static_cast<std::size_t>(i)] = Xyz(i) + Point3{0, 0, 5};
  }
  solid::CopySelection(engine, model, {});
  ASSERT_EQ(solid::CopyCurvesToImages(engine, model, 40), 2);  // the hidden sphere stays behind
  const kernel::SurfaceRecord& cone = Record(3);
  EXPECT_EQ(cone.kind, kernel::kSurfaceCone);
  EXPECT_EQ(cone.code / 100, 41);
  EXPECT_POINT3_NEAR(Xyz(cone.points[0]), (Point3{0, 0, 5}), 0);
  EXPECT_POINT3_NEAR(Xyz(cone.points[1]), (Point3{0, 0, 6}), 0);
  const kernel::SurfaceRecord& circle = Record(4);
  EXPECT_EQ(circle.code / 100, 42);
  EXPECT_EQ(circle.points[1], -1);
  EXPECT_POINT3_NEAR(Xyz(circle.points[3]), (Point3{1, 0, 5}), 0);
  EXPECT_REAL_NEAR(circle.u.z, 1, kClose);  // its frame computed from the images
}

TEST_F(PointImages, CopiesStopWhereTheTablesEnd) {
  const int o = At({0, 0, 0});
  const int top = At({0, 0, 1});
  const int side = At({1, 0, 0});
  const int circle = Surface(kernel::kSurfaceCircle, {Op(o), Op(top), Op(side), -1}, 1);
  CopyAllWhereTheyStand();
  CuttingPlane({0, 0, 1}, 0);

  // Two points left for a projection that needs three: nothing half made.
  while (engine.tables.last_point < engine::kLastPointLimit - 2) At({});
  const int points = engine.tables.last_point;
  EXPECT_EQ(solid::ProjectCurvesToPlane(engine, model, 0, 0), 0);
  EXPECT_EQ(engine.tables.last_point, points);
  EXPECT_EQ(engine.solid.last_surface, circle);

  // A full surface table takes no copy.
  engine.solid.last_surface = engine::kSurfaceCapacity - 1;
  EXPECT_EQ(solid::CopyCurvesToImages(engine, model, 0), 0);
  EXPECT_EQ(engine.solid.last_surface, engine::kSurfaceCapacity - 1);
}

TEST_F(PointImages, APointNeededByACurveOrAFaceIsFound) {
  const int o = At({0, 0, 0});
  const int top = At({0, 0, 1});
  const int rim = At({1, 0, 0});
  const int centre2 = At({5, 0, 0});
  const int top2 = At({5, 0, 1});
  const int rim2 = At({6, 0, 0});
  const int loose = At({9, 9, 9});
  Surface(kernel::kSurfaceCircle, {Op(o), Op(top), Op(rim), -1}, 1);
  Surface(kernel::kSurfaceDisk, {Op(centre2), Op(top2), Op(rim2), -1}, 1);
  const engine::SolidTables& s = engine.solid;
  EXPECT_EQ(solid::FindObjectOfPoint(s, rim), 0);  // a circle holds only its centre and axis point
  EXPECT_EQ(solid::FindObjectOfPoint(s, top), solid::kMsgNeededForCircle);
  EXPECT_EQ(solid::FindObjectOfPoint(s, rim2), solid::kMsgNeededForCircle);

  const std::array<std::uint16_t, 3> triangle{
      static_cast<std::uint16_t>(rim), static_cast<std::uint16_t>(loose), static_cast<std::uint16_t>(top)};
  kernel::InitFaceListFrom(engine.solid.faces[0], 3, triangle);
  engine.solid.last_face = 0;
  EXPECT_EQ(solid::FindObjectOfPoint(s, rim), solid::kMsgNeededForSegment);
  EXPECT_EQ(solid::FindObjectOfPoint(s, top), solid::kMsgNeededForCircle);  // curves are asked first
  engine.solid.faces[0].visible = 0;
  engine.solid.surfaces[1].active = 0;
  EXPECT_EQ(solid::FindObjectOfPoint(s, loose), 0);
  EXPECT_EQ(solid::FindObjectOfPoint(s, rim2), 0);
  EXPECT_EQ(solid::FindObjectOfPoint(s, -1), 0);
}

}  // namespace
