// A random point on a segment or a circle, and a point at a typed share of a segment or a typed
// angle on a circle, stands where a point clicked onto the same object at the same share stands:
// while a drag holds an image apart from the point it fell on, the image line or circle runs
// through the image in its own slot, and every point on it measures its share from the ends (or the
// start) the object lists now. A step of an earlier revision measures from the points it named, as
// it was saved to do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"
#include "kernel/random.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "saved_figure_replay.h"
#include "stored_transform_figures.h"
#include "support/isolated_folders.h"
#include "tests/support/mouse_drag.h"

namespace random_points_on_images {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;
using stored_transforms::CircleThrough;
using stored_transforms::DragPixels;
using stored_transforms::Dump;
using stored_transforms::ListsHoldTheirPoints;

using RandomPointsOnImages = IsolatedFolders;

constexpr int kNone = 0xFFFF;
constexpr int kRandomOnSegment = 81;
constexpr int kRandomOnCircle = 82;
constexpr int kClickOnSegment = 201;
constexpr int kClickOnCircle = 202;
constexpr int kShareOfSegment = 101;
constexpr int kAngleOnCircle = 102;
constexpr int kCmdRandomTriangle = 712;
constexpr Real kSame = static_cast<Real>(1e-15);

// A(0, 0), B(1, 0), the segment AB and the circle about B through A; P(2, 1); both translated by
// UV = (2, 1), which carries A onto P only because the two happen to meet. The image segment runs
// from P to B', the image circle is about B' through P. On the segment a random point and a point
// at the typed share 0.3 of PB'; on the circle a random point and a point 40 degrees on from P.
// Each has a twin clicked onto the same object at its share.
struct Placed {
  int kind = 0;
  int point = -1;
  int clicked = -1;
};

struct Figure {
  int a = -1, p = -1;
  int segment = -1, circle = -1;
  std::vector<Placed> placed;
};

// The last step of the kind.
kernel::ConstructionRecord& MakerOf(PlaneWindow& w, int kind) {
  for (std::size_t k = w.history().steps.size(); k-- > 0;) {
    if (w.history().StepAt(k).kind == kind) return w.history().StepAt(k);
  }
  ADD_FAILURE() << "no step of kind " << kind;
  return w.history().StepAt(0);
}

void Make(PlaneWindow& w, Figure& f) {
  kernel::SeedRandom(11);
  f.a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  ASSERT_EQ(w.Step(111, {f.a, b, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(91, {b, f.a, kNone, 0, 0, 0}), 0);
  f.p = w.FreePoint(2, 1);
  const int u = w.FreePoint(5, 5);
  const int v = w.FreePoint(7, 6);
  ASSERT_EQ(w.Step(145, {u, v, kNone}, {"1", "AB"}), 0);
  ASSERT_EQ(w.transformImages.image_of[static_cast<std::size_t>(f.a)], f.p);
  const int bImage = w.transformImages.image_of[static_cast<std::size_t>(b)];
  const engine::FigureTables& t = w.tables();
  f.segment = plane_test::LastExistingLine(t);
  f.circle = t.last_circle;
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(f.circle)];
  ASSERT_TRUE(circle.exists);
  ASSERT_EQ(t.lines[static_cast<std::size_t>(f.segment)].points.entries[0], f.p);
  ASSERT_EQ(circle.centre, bImage);
  ASSERT_EQ(circle.points[0], f.p);

  const auto place = [&](int kind, std::vector<int> ops, std::vector<std::string> texts, int clickKind,
                         Real share) {
    ASSERT_EQ(w.Step(kind, ops, texts), 0);
    Placed placed{kind, t.last_point, -1};
    if (share < 0) share = t.attrs[static_cast<std::size_t>(placed.point)].value;
    placed.clicked = stored_transforms::PlaceByClick(w, clickKind, ops[0], ops[1], ops[2], share);
    ASSERT_LT(kernel::Dist2(t.xy[placed.point], t.xy[placed.clicked]), kSame) << kind;
    f.placed.push_back(placed);
  };
  ASSERT_NO_FATAL_FAILURE(place(kRandomOnSegment, {f.p, bImage, f.segment}, {}, kClickOnSegment, -1));
  ASSERT_NO_FATAL_FAILURE(place(kShareOfSegment, {f.p, bImage, f.segment}, {"0.3"}, kClickOnSegment, 0.3L));
  ASSERT_NO_FATAL_FAILURE(place(kRandomOnCircle, {bImage, f.p, f.circle}, {}, kClickOnCircle, -1));
  ASSERT_NO_FATAL_FAILURE(
      place(kAngleOnCircle, {bImage, f.p, f.circle}, {"40"}, kClickOnCircle, 40 / circle.arc_angle));
}

// Each point stands with its clicked twin, and every object holds the points it lists.
void ExpectPointsWithClickedTwins(PlaneWindow& w, const Figure& f) {
  const engine::FigureTables& t = w.tables();
  for (const Placed& placed : f.placed) {
    ASSERT_TRUE(t.PointExists(placed.point) && t.PointExists(placed.clicked)) << placed.kind;
    EXPECT_LT(kernel::Dist2(t.xy[placed.point], t.xy[placed.clicked]), kSame) << placed.kind;
  }
  EXPECT_TRUE(ListsHoldTheirPoints(w));
}

const Point2 kDraggedTo{static_cast<Real>(0.2), static_cast<Real>(-0.3)};

TEST_F(RandomPointsOnImages, PointsOnAnImageStandWithTheirClickedTwinsWhileAnImageStandsApart) {
  PlaneWindow w(0);
  Figure f;
  ASSERT_NO_FATAL_FAILURE(Make(w, f));
  const std::string made = Dump(w.tables());
  plane_test::DragPoint(w, f.a, kDraggedTo);
  // The image of A stands apart from P, and the image segment and circle run through it.
  const int image = w.transformImages.image_of[static_cast<std::size_t>(f.a)];
  ASSERT_NE(image, f.p);
  ASSERT_TRUE(w.tables().PointExists(image));
  ASSERT_EQ(w.tables().lines[static_cast<std::size_t>(f.segment)].points.entries[0], image);
  {
    SCOPED_TRACE("dragged");
    ExpectPointsWithClickedTwins(w, f);
  }
  const std::string dragged = Dump(w.tables());

  ASSERT_TRUE(w.DispatchCommand(saved_figure_replay::kCmdUndo));
  ASSERT_TRUE(w.DispatchCommand(saved_figure_replay::kCmdRedo));
  EXPECT_EQ(Dump(w.tables()), dragged) << "undone and redone";
  const std::string file = (folder_ / "random-on-images.kv2").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
  PlaneWindow opened(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  EXPECT_EQ(Dump(opened.tables()), dragged) << "opened";

  // With A back where the points meet, the figure is the one that was made.
  for (PlaneWindow* v : {&w, &opened}) {
    v->tables().xy[static_cast<std::size_t>(f.a)] = {0, 0};
    v->stepEngine.ReplayConstruction(true);
    EXPECT_EQ(Dump(v->tables()), made);
  }
  w.fileMsg.modified = 0;
  opened.fileMsg.modified = 0;
}

// Points of the revision before measure from the points they named, P among them, which the
// parted image segment and circle no longer run through; so they do in a window that opens the
// figure.
TEST_F(RandomPointsOnImages, PointsOfTheRevisionBeforeMeasureFromThePointsTheyNamed) {
  PlaneWindow w(0);
  Figure f;
  ASSERT_NO_FATAL_FAILURE(Make(w, f));
  const auto before = static_cast<kernel::StepRevision>(
      kernel::RevisionOf(kernel::kRevisionTypedAndRandomPointsMeasureFromEndsListedNow) - 1);
  for (const Placed& placed : f.placed) MakerOf(w, placed.kind).revision = before;
  w.stepEngine.ReplayConstruction(true);
  const engine::FigureTables& t = w.tables();
  const Point2 bImage = t.xy[t.circles[static_cast<std::size_t>(f.circle)].centre];
  const Point2 p = t.xy[static_cast<std::size_t>(f.p)];
  plane_test::DragPoint(w, f.a, kDraggedTo);
  ASSERT_NE(w.transformImages.image_of[static_cast<std::size_t>(f.a)], f.p);
  for (const Placed& placed : f.placed) {
    const Point2 at = t.xy[placed.point];
    EXPECT_GT(kernel::Dist2(at, t.xy[placed.clicked]), static_cast<Real>(1e-4)) << placed.kind;
    if (placed.kind == kRandomOnSegment || placed.kind == kShareOfSegment) {
      // On PB' at its share.
      EXPECT_LT(std::fabs(kernel::Cross2(bImage - p, at - p)), kSame) << placed.kind;
    } else {
      // Turned about B' from P, at P's distance, which is no longer the radius.
      EXPECT_LT(std::fabs(kernel::Dist2(at, bImage) - kernel::Dist2(p, bImage)), kSame) << placed.kind;
    }
  }
  const std::string dragged = Dump(t);

  const std::string file = (folder_ / "random-on-images-before.kv2").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
  PlaneWindow opened(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  for (const Placed& placed : f.placed) EXPECT_EQ(MakerOf(opened, placed.kind).revision, before);
  EXPECT_EQ(Dump(opened.tables()), dragged);
  w.fileMsg.modified = 0;
  opened.fileMsg.modified = 0;
}

// A(0, 0), B(4, 0), the segments AB and CD meeting at E(2, 0), G clicked onto AB at (3, 0); a
// random point and the point half way along EG, both on AB. A drag of D that makes CD parallel to
// AB takes E away: the two points go with it, and do not measure from A, which AB lists first now;
// with D back they stand where they were made.
TEST_F(RandomPointsOnImages, PointsBetweenAGonePointAndAnotherGoWithIt) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(4, 0);
  const int c = w.FreePoint(1, -1);
  const int d = w.FreePoint(3, 1);
  ASSERT_EQ(w.Step(111, {a, b, kNone, 0, 0, 0}), 0);
  const int ab = w.tables().last_line;
  ASSERT_EQ(w.Step(111, {c, d, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(103, {a, b, c, d, 0, 1}), 0);
  const int e = w.tables().last_point;
  const int g = stored_transforms::PlaceByClick(w, kClickOnSegment, a, b, ab, static_cast<Real>(0.75));
  ASSERT_EQ(w.Step(kRandomOnSegment, {e, g, ab}), 0);
  const int random = w.tables().last_point;
  ASSERT_EQ(w.Step(kShareOfSegment, {e, g, ab}, {"0.5"}), 0);
  const int half = w.tables().last_point;
  const std::string made = Dump(w.tables());
  plane_test::DragPoint(w, d, {3, -1});
  const engine::FigureTables& t = w.tables();
  ASSERT_FALSE(t.PointExists(e));
  EXPECT_TRUE(t.PointExists(g));
  EXPECT_FALSE(t.PointExists(random));
  EXPECT_FALSE(t.PointExists(half));
  w.tables().xy[static_cast<std::size_t>(d)] = {3, 1};
  w.stepEngine.ReplayConstruction(true);
  EXPECT_EQ(Dump(t), made);
  w.fileMsg.modified = 0;
}

// In the plane, the disk and the half-plane: a random triangle ABC, the circle about A through C,
// the copy A'B'C' of ABC at half the size, and ABC attached onto A'B', whose image of C falls on C'
// only by rounding; the copy of the circle runs through C'. A random point on that copy, and a point
// clicked onto it at the same share. A drag of A parts the image of C from C' (which stays): the
// copied circle runs through the image in its own slot, and the random point stays on it with its
// twin, there and back, and in a window that opens the figure.
TEST_F(RandomPointsOnImages, ARandomPointOnAnAttachedCopysCircleStaysOnItThroughADrag) {
  for (int window = 0; window < 3; ++window) {
    SCOPED_TRACE(window == 0 ? "plane" : window == 1 ? "disk" : "half-plane");
    PlaneWindow w(window == 0 ? 0 : 1);
    if (window == 2) w.ToggleHalfPlane();
    kernel::SeedRandom(5);
    ASSERT_TRUE(w.DispatchCommand(kCmdRandomTriangle));
    ASSERT_EQ(w.Step(91, {0, 2, kNone, 0, 0, 0}), 0);
    ASSERT_EQ(plane_test::DuplicateStep(w, "A-C", "0.5"), 0);
    const engine::FigureTables& t = w.tables();
    const int circlesBefore = t.last_circle;
    std::string figureText = "ABC";
    std::string chain = "A'B'";
    ASSERT_EQ(w.DoAttachFigure(figureText, chain, nullptr, 0), 0);
    const int c1 = w.transformImages.image_of[2];
    ASSERT_TRUE(t.PointExists(c1));
    const int circle = CircleThrough(t, circlesBefore, c1);
    ASSERT_GE(circle, 0);
    const kernel::CircleRecord& copied = t.circles[static_cast<std::size_t>(circle)];
    ASSERT_EQ(copied.points[0], c1);
    ASSERT_EQ(w.Step(kRandomOnCircle, {copied.centre, c1, circle}), 0);
    const int random = t.last_point;
    const int clicked = stored_transforms::PlaceByClick(w, kClickOnCircle, copied.centre, c1, circle,
                                                        t.attrs[static_cast<std::size_t>(random)].value);
    const auto together = [&](PlaneWindow& v) {
      const engine::FigureTables& u = v.tables();
      ASSERT_TRUE(u.PointExists(random) && u.PointExists(clicked));
      EXPECT_LT(kernel::Dist2(u.xy[random], u.xy[clicked]), static_cast<Real>(1e-12));
      EXPECT_TRUE(ListsHoldTheirPoints(v));
    };
    together(w);
    ASSERT_NO_FATAL_FAILURE(DragPixels(w, 0, 10, 8));
    ASSERT_NE(w.transformImages.image_of[2], c1);
    together(w);
    const std::string file = (folder_ / "attached.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(window == 0 ? 0 : 1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    if (opened.stepEngine.model.HalfPlane != w.stepEngine.model.HalfPlane) opened.ToggleHalfPlane();
    together(opened);
    for (PlaneWindow* v : {&w, &opened}) {
      ASSERT_NO_FATAL_FAILURE(DragPixels(*v, 0, -10, -8));
      together(*v);
    }
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

}  // namespace random_points_on_images
