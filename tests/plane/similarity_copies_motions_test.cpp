// A copy stays whole and true through every motion: a drag of a source or of the copy, Undo and
// Redo, a switch of model, a file, Edit > Center vertex; a duplicate keeps its map as the motions of
// the whole figure carried it.
#include "similarity_copies_support.h"

namespace similarity_copies {

// The copying paths of a table, each of a source with a point placed on it (a circle, an arc, a
// segment) or of that point alone, in the plane, the disk and the half-plane, through the phases a
// figure goes through: made, a source point dragged, Undo and Redo, a switch of model and back, and
// the figure saved and opened. At every phase every point listed on a copy lies on it as drawn; an
// attached copy and a rotation keep each image at the true image of its source, a duplicate keeps
// its images where they were (the copy run again stays where it was, whole: its circle too).
enum class CopyPath { kDuplicateTurned, kAttachCopy, kRotate, kRotateAndDilate };

const char* NameOf(CopyPath p) {
  constexpr const char* kNames[] = {"turned duplicate", "attached copy", "rotation",
                                    "rotation with dilation"};
  return kNames[static_cast<int>(p)];
}

// The copy by the path of the objects named; anchors are A, B, C, D of the attached copy, A the
// centre of the rotation.
int CopyBy(PlaneWindow& w, CopyPath path, const std::vector<int>& anchors, const std::string& objects) {
  switch (path) {
    case CopyPath::kDuplicateTurned:
      return plane_test::DuplicateStep(w, objects, "0.5", true);
    case CopyPath::kAttachCopy:
      return w.Step(155, {anchors[0], anchors[1], anchors[2], anchors[3], kNone}, {objects});
    case CopyPath::kRotate:
      return w.Step(146, {anchors[0]}, {"30", "1", objects});
    case CopyPath::kRotateAndDilate:
      return w.Step(146, {anchors[0]}, {"30", "0.5", objects});
  }
  return -1;
}

// Where the path carries point p of the window now (in the coordinates shown).
Point2 TrueImage(PlaneWindow& w, CopyPath path, const std::vector<int>& anchors, const Point2& p) {
  const engine::FigureTables& t = w.tables();
  const auto disk = [&](const Point2& q) { return engine::DiskFromStored(w.model(), q); };
  if (path == CopyPath::kAttachCopy) {
    const kernel::Similarity2 s = kernel::SimilarityCarrying(
        disk(t.xy[anchors[0]]), disk(t.xy[anchors[2]]), disk(t.xy[anchors[1]]), disk(t.xy[anchors[3]]), 0);
    return engine::StoredFromDisk(w.model(), s(disk(p)));
  }
  const Real factor = path == CopyPath::kRotate ? 1 : static_cast<Real>(0.5L);
  const Real angle = 30 * std::acos(static_cast<Real>(-1)) / 180;
  const Point2& centre = t.xy[anchors[0]];
  if (w.model().Hyperbolic) return engine::RotateDilatePoint(w.model(), centre, p, angle, factor);
  Point2 d = factor * (p - centre);
  kernel::Rotate2(d, angle);
  return centre + d;
}

TEST_F(SimilarityCopies, EveryCopyStaysWholeAndTrueThroughADragUndoRedoASwitchAndAFile) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  const std::vector<std::pair<int, const char*>> windows{{0, "plane"}, {1, "disk"}, {2, "half-plane"}};
  for (const auto& [window, windowName] : windows) {
    for (const CopyPath path :
         {CopyPath::kDuplicateTurned, CopyPath::kAttachCopy, CopyPath::kRotate, CopyPath::kRotateAndDilate}) {
      for (const Source source : {Source::kCircle, Source::kArc, Source::kSegment, Source::kPlacedPoint}) {
        SCOPED_TRACE(std::string(NameOf(path)) + " of a " + NameOf(source) + " in the " + windowName);
        // The duplicate's random places alike whichever tests ran before.
        kernel::SeedRandom(1);
        PlaneWindow w(window == 0 ? 0 : 1);
        if (window == 2) w.ToggleHalfPlane();
        const std::vector<int> anchors{PointAt(w, {-0.5L, -0.45L}), PointAt(w, {-0.2L, -0.5L}),
                                       PointAt(w, {-0.4L, -0.35L}), PointAt(w, {-0.25L, -0.4L})};
        const int firstSourcePoint = w.tables().last_point + 1;
        int placed = -1;
        const std::string objects = MakeSource(w, source, placed);
        const int lines = w.tables().last_line;
        const int circles = w.tables().last_circle;
        const int pointsBefore = w.tables().last_point;
        ASSERT_EQ(CopyBy(w, path, anchors, objects), 0);
        const std::vector<int> imageOf = w.transformImages.image_of;
        const int placedImage = imageOf[placed];
        ASSERT_GE(placedImage, 0);
        // A turn with a change of scale is no motion of a hyperbolic window: the image of the placed
        // point does not lie on the circle drawn about the image of the centre, which does not
        // list it.
        const bool onCircle = (source == Source::kCircle || source == Source::kArc) &&
                              !(path == CopyPath::kRotateAndDilate && window != 0);
        // The points the copy made, where they were made.
        std::vector<Point2> made;
        for (int i = pointsBefore + 1; i <= w.tables().last_point; ++i) made.push_back(w.tables().xy[i]);
        const auto expectCopy = [&](PlaneWindow& v, const char* phase) {
          SCOPED_TRACE(phase);
          ExpectImagesOnCopies(v, lines, circles, placedImage, onCircle);
          const engine::FigureTables& t = v.tables();
          for (int i = 0; i <= pointsBefore; ++i) {
            const int image = imageOf[i];
            if (image < 0 || !t.PointExists(i)) continue;
            ASSERT_TRUE(t.PointExists(image)) << "the image of point " << i;
            if (path == CopyPath::kDuplicateTurned) {
              EXPECT_POINT2_NEAR(engine::DiskFromStored(v.model(), t.xy[image]),
                                 engine::DiskFromStored(w.model(), made[image - pointsBefore - 1]),
                                 kSamePlace)
                  << "the image of point " << i << " left its place";
            } else {
              EXPECT_POINT2_NEAR(t.xy[image], TrueImage(v, path, anchors, t.xy[i]), kSamePlace)
                  << "the image of point " << i;
            }
          }
        };
        expectCopy(w, "made");
        // A point of the source dragged (the second it was made from).
        const int dragged = firstSourcePoint + 1;
        const Point2 from = engine::DiskFromStored(w.model(), w.tables().xy[dragged]);
        plane_test::DragPoint(w, dragged, engine_test::InModel(w.model(), from + Point2{0.03L, 0.02L}));
        ASSERT_GT(kernel::Dist2(engine::DiskFromStored(w.model(), w.tables().xy[dragged]), from), 0.01L);
        expectCopy(w, "dragged");
        ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
        ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
        expectCopy(w, "undone and redone");
        if (window != 0) {
          w.ToggleHalfPlane();
          ExpectImagesOnCopies(w, lines, circles, placedImage, onCircle);
          w.ToggleHalfPlane();
          expectCopy(w, "switched and back");
        }
        const std::string file = (folder_ / "copy.kvh").string();
        ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
        PlaneWindow opened(window == 0 ? 0 : 1);
        ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
        expectCopy(opened, "opened");
        const Point2 at = engine::DiskFromStored(opened.model(), opened.tables().xy[dragged]);
        plane_test::DragPoint(opened, dragged,
                              engine_test::InModel(opened.model(), at + Point2{-0.02L, 0.03L}));
        expectCopy(opened, "opened and dragged");
      }
    }
  }
}

// In the disk and the half-plane, the circle (or an arc of 100 degrees) about A(0, 0) through
// B(0.15, 0) duplicated at two and a half times its size, turned; then B dragged to (0.45, 0). The
// source circle would now not fit in the disk at that size, but the duplicate stays where it was
// made, drawn from its sources as they were copied: it stays whole, its points and its circle, every
// listed point on its rim, also once saved and opened again.
TEST_F(SimilarityCopies, ADuplicateStaysWholeWhenItsSourceGrowsPastWhatTheDiskHolds) {
  for (const bool halfPlane : {false, true}) {
    for (const bool arc : {false, true}) {
      SCOPED_TRACE(std::string(halfPlane ? "half-plane, " : "disk, ") + (arc ? "arc" : "circle"));
      kernel::SeedRandom(1);
      PlaneWindow w(1);
      if (halfPlane) w.ToggleHalfPlane();
      const int a = PointAt(w, {0, 0});
      const int b = PointAt(w, {0.15L, 0});
      if (arc) {
        ASSERT_EQ(w.Step(94, {a, b, kNone, 0, 0, 0}, {"100"}), 0);
      } else {
        ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
      }
      const int sources = w.tables().last_point;
      std::string objects;
      for (int i = 0; i <= sources; ++i) w.tables().AppendPointName(objects, i);
      ASSERT_EQ(plane_test::DuplicateStep(w, objects, "2.5", true), 0);
      const engine::FigureTables& t = w.tables();
      ASSERT_EQ(t.last_circle, 1);
      const int made = t.last_point;
      std::vector<Point2> places;
      for (int i = sources + 1; i <= made; ++i) places.push_back(engine::DiskFromStored(w.model(), t.xy[i]));
      const auto expectWhole = [&](PlaneWindow& v, const char* phase) {
        SCOPED_TRACE(phase);
        const engine::FigureTables& u = v.tables();
        ASSERT_EQ(u.last_point, made);
        ASSERT_EQ(u.last_circle, 1);
        EXPECT_TRUE(u.circles[1].exists) << "the copy of the circle is gone";
        for (int i = sources + 1; i <= made; ++i) {
          ASSERT_TRUE(u.PointExists(i)) << "point " << i << " of the copy is gone";
          EXPECT_POINT2_NEAR(engine::DiskFromStored(v.model(), u.xy[i]), places[i - sources - 1], kSamePlace)
              << "point " << i << " of the copy left its place";
        }
        ExpectImagesOnCopies(v, -1, 0, -1, false);
      };
      plane_test::DragPoint(w, b, engine_test::InModel(w.model(), {0.45L, 0}));
      ASSERT_NEAR(engine::DiskFromStored(w.model(), t.xy[b]).x, 0.45L, 0.01L);
      expectWhole(w, "dragged");
      const std::string file = (folder_ / "grown.kvh").string();
      ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
      PlaneWindow opened(1);
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
      expectWhole(opened, "opened");
    }
  }
}

// A circle (or an arc of 100 degrees) with a point placed on it, duplicated at half its size and
// turned: every motion of the copy or of the whole figure carries the copy's circle with its
// points, the copy keeping its shape and every listed point on it. Edit > Center vertex on a point
// of the source; on a point of the copy, turning the next onto the axis; twice, across a save and
// open; while the copy is undone, then redone; in the half-plane, centred in the disk and shown
// back; a drag of the copy, in both models.
TEST_F(SimilarityCopies, ADuplicatedCircleGoesWithEveryMotionOfItsCopy) {
  enum class Motion {
    kCentreOnSource,
    kCentreOnCopyTurned,
    kCentreTwiceAcrossAFile,
    kCentreWhileUndone,
    kDragOfTheCopy
  };
  const char* const kMotionNames[] = {"centred on the source", "centred on the copy, turned",
                                      "centred twice across a file", "centred while the copy is undone",
                                      "the copy dragged"};
  for (const bool halfPlane : {false, true}) {
    for (const Source source : {Source::kCircle, Source::kArc}) {
      for (const Motion motion :
           {Motion::kCentreOnSource, Motion::kCentreOnCopyTurned, Motion::kCentreTwiceAcrossAFile,
            Motion::kCentreWhileUndone, Motion::kDragOfTheCopy}) {
        if (halfPlane && motion != Motion::kCentreOnSource && motion != Motion::kDragOfTheCopy) continue;
        SCOPED_TRACE(std::string(halfPlane ? "half-plane, " : "disk, ") + NameOf(source) + ", " +
                     kMotionNames[static_cast<int>(motion)]);
        kernel::SeedRandom(1);
        PlaneWindow w(1);
        if (halfPlane) w.ToggleHalfPlane();
        int placed = -1;
        const std::string objects = MakeSource(w, source, placed);
        const int sources = w.tables().last_point;
        const int circles = w.tables().last_circle;
        ASSERT_EQ(plane_test::DuplicateStep(w, objects, "0.5", true), 0);
        const int placedImage = w.transformImages.image_of[placed];
        const int first = sources + 1;
        const Shape made = ShapeFrom(w, first, circles);
        const auto inDisk = [](const PlaneWindow& v, int p) {
          return engine::DiskFromStored(v.model(), v.tables().xy[p]);
        };
        PlaneWindow opened(1);
        PlaneWindow* moved = &w;
        switch (motion) {
          case Motion::kCentreOnSource:
            if (halfPlane) w.ToggleHalfPlane();
            EXPECT_EQ(CentreVertex(w, 0), std::vector<std::string>{});
            EXPECT_POINT2_NEAR(inDisk(w, 0), Point2{}, kSamePlace);
            if (halfPlane) w.ToggleHalfPlane();
            break;
          case Motion::kCentreOnCopyTurned:
            EXPECT_EQ(CentreVertex(w, first, first + 1), std::vector<std::string>{});
            EXPECT_POINT2_NEAR(inDisk(w, first), Point2{}, kSamePlace);
            EXPECT_NEAR(inDisk(w, first + 1).y, 0, kSamePlace);
            break;
          case Motion::kCentreTwiceAcrossAFile: {
            EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{});
            const std::string file = (folder_ / "centred.kvh").string();
            ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
            ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
            ExpectSameShape(made, ShapeFrom(opened, first, circles));
            EXPECT_EQ(CentreVertex(opened, first + 1), std::vector<std::string>{});
            EXPECT_POINT2_NEAR(inDisk(opened, first + 1), Point2{}, kSamePlace);
            moved = &opened;
            break;
          }
          case Motion::kCentreWhileUndone:
            ASSERT_EQ(w.UndoRedo(0, true), 1);
            EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{});
            ASSERT_EQ(w.UndoRedo(-1, true), 1);
            EXPECT_POINT2_NEAR(inDisk(w, 1), Point2{}, kSamePlace);
            break;
          case Motion::kDragOfTheCopy: {
            const Point2 from = inDisk(w, first);
            plane_test::DragPoint(w, first, engine_test::InModel(w.model(), from + Point2{-0.2L, 0.1L}));
            ASSERT_GT(kernel::Dist2(inDisk(w, first), from), 0.1L);
            break;
          }
        }
        ExpectSameShape(made, ShapeFrom(*moved, first, circles));
        ExpectImagesOnCopies(*moved, -1, circles, placedImage, true);
        moved->fileMsg.modified = 0;
        w.fileMsg.modified = 0;
      }
    }
  }
}

// A duplicate keeps in its step the map it copies by as the motions of the whole figure carried it:
// after Edit > Center vertex it is the motion after the similarity it was made by after the motion
// taken back; a switch of model there and back leaves it to the bit; Center vertex while the copy
// is undone carries it as well, and Redo brings it back so; a file keeps it to the bit. Made in
// either model (centred in the disk).
TEST_F(SimilarityCopies, ADuplicateKeepsItsMapAsTheMotionsCarriedIt) {
  const auto inDisk = [](const PlaneWindow& v, int p) {
    return engine::DiskFromStored(v.model(), v.tables().xy[p]);
  };
  // The motion Center vertex makes: the one without a turn that takes a to the disk's centre.
  const auto taking = [](Point2 a) {
    return [a](Point2 z) {
      engine::DiskTranslate(a, {0, 0}, {std::span<Point2>(&z, 1), {}, 0, 0});
      return z;
    };
  };
  const auto back = [](Point2 a) {
    return [a](Point2 z) {
      engine::DiskTranslate({0, 0}, a, {std::span<Point2>(&z, 1), {}, 0, 0});
      return z;
    };
  };
  const Point2 samples[] = {{0, 0}, {0.4L, -0.1L}, {-0.3L, 0.55L}};
  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    kernel::SeedRandom(1);
    PlaneWindow w(1);
    if (halfPlane) w.ToggleHalfPlane();
    int placed = -1;
    const std::string objects = MakeSource(w, Source::kCircle, placed);
    ASSERT_EQ(plane_test::DuplicateStep(w, objects, "0.5", true), 0);
    ASSERT_TRUE(engine::HoldsCopyMotion(LastOfKind(w, 90)));
    const kernel::MovedSimilarity2 made = engine::ReadCopyMotion(LastOfKind(w, 90));
    EXPECT_EQ(made.centre, Point2{});
    const auto centre = [&](int vertex) {
      if (halfPlane) w.ToggleHalfPlane();
      EXPECT_EQ(CentreVertex(w, vertex), std::vector<std::string>{});
      if (halfPlane) w.ToggleHalfPlane();
    };
    const Point2 a = inDisk(w, 0);
    centre(0);
    const Point2 b = inDisk(w, 1);
    const auto expectCarried = [&](const kernel::ConstructionRecord& step, bool twice) {
      const kernel::MovedSimilarity2 kept = engine::ReadCopyMotion(step);
      for (const Point2& z : samples) {
        Point2 expected = back(a)(twice ? back(b)(z) : z);
        expected = taking(a)(made.similarity(expected));
        if (twice) expected = taking(b)(expected);
        EXPECT_LT(kernel::Dist2(kernel::ApplyMovedSimilarity(kept, z), expected), kSamePlace);
      }
    };
    expectCarried(LastOfKind(w, 90), false);
    const std::array<Real, 6> centred = LastOfKind(w, 90).parameters;
    w.ToggleHalfPlane();
    w.ToggleHalfPlane();
    EXPECT_EQ(LastOfKind(w, 90).parameters, centred);
    ASSERT_EQ(w.UndoRedo(0, true), 1);
    ASSERT_EQ(w.history().redo.size(), 1u);
    centre(1);
    expectCarried(w.history().redo.back().step, true);
    ASSERT_EQ(w.UndoRedo(-1, true), 1);
    expectCarried(LastOfKind(w, 90), true);
    const std::string file = (folder_ / "centred.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    EXPECT_EQ(LastOfKind(opened, 90).parameters, LastOfKind(w, 90).parameters);
    opened.fileMsg.modified = 0;
    w.fileMsg.modified = 0;
  }
}

// A(0, 0), B(1, 0), C(0, 1), D(2, 1), E(3, 2) (a tenth of it in the disk and the half-plane): the
// attached copy of E from AB onto CD, and E turned about A, follow E when it is dragged, though
// the typed list "E" reads like a number's exponent.
TEST_F(SimilarityCopies, CopiesOfAPointNamedEFollowItsDrag) {
  for (const int window : {0, 1, 2}) {
    SCOPED_TRACE(window == 0 ? "plane" : window == 1 ? "disk" : "half-plane");
    PlaneWindow w(window == 0 ? 0 : 1);
    if (window == 2) w.ToggleHalfPlane();
    const Real scale = window == 0 ? 1 : static_cast<Real>(0.1L);
    const auto at = [&](Real x, Real y) { return engine_test::InModel(w.model(), {scale * x, scale * y}); };
    std::vector<int> anchors;
    for (const Point2& p : {Point2{0, 0}, Point2{1, 0}, Point2{0, 1}, Point2{2, 1}}) {
      anchors.push_back(PointAt(w, scale * p));
    }
    const int e = PointAt(w, {scale * 3, scale * 2});
    ASSERT_EQ(CopyBy(w, CopyPath::kAttachCopy, anchors, "E"), 0);
    const int attached = w.transformImages.image_of[e];
    ASSERT_EQ(CopyBy(w, CopyPath::kRotate, anchors, "E"), 0);
    const int turned = w.transformImages.image_of[e];
    ASSERT_GE(attached, 0);
    ASSERT_GE(turned, 0);
    if (window == 0) {
      EXPECT_POINT2_NEAR(w.tables().xy[attached], Point2(6, 5), kSamePlace);
    }
    plane_test::DragPoint(w, e, at(3.5L, 2.5L));
    const engine::FigureTables& t = w.tables();
    ASSERT_GT(kernel::Dist2(t.xy[e], at(3, 2)), scale / 4);
    EXPECT_POINT2_NEAR(t.xy[attached], TrueImage(w, CopyPath::kAttachCopy, anchors, t.xy[e]), kSamePlace);
    EXPECT_POINT2_NEAR(t.xy[turned], TrueImage(w, CopyPath::kRotate, anchors, t.xy[e]), kSamePlace);
  }
}

}  // namespace similarity_copies
