// The copies made by a similarity of the model's coordinates (Units > Duplicate, the attached copy,
// Edit > Import > Attach) and by an inversion in the hyperbolic window, in either model: every point
// listed on an image lies on it as drawn, the image of a point placed on a circle or arc lies on the
// image circle, the copy is one figure whichever model is shown (computed in the disk, carried
// across by a switch of model, saved and opened again), and a copy that would leave the hyperbolic
// plane is refused. Also the place of a point on an arc of the drawing across a switch of model.
#include "similarity_copies_support.h"

namespace similarity_copies {

// Duplicate, the attached copy, the inversion and Edit > Import > Attach of a segment, a circle
// and an arc, each with a point placed on it, and of a placed point alone, made in the disk or the
// half-plane: the images lie on the copies as drawn and as listed, and switched into the other
// model and back the figure is the same.
TEST_F(SimilarityCopies, EveryImagePointLiesOnTheCopyInEitherModelAndAcrossASwitch) {
  for (const bool halfPlane : {false, true}) {
    for (const Path path : {Path::kDuplicate, Path::kAttachCopy, Path::kInversion, Path::kImportAttach}) {
      for (const Source source : {Source::kSegment, Source::kCircle, Source::kArc, Source::kPlacedPoint}) {
        SCOPED_TRACE(std::string(NameOf(path)) + " of a " + NameOf(source) + " in the " +
                     (halfPlane ? "half-plane" : "disk"));
        PlaneWindow w(1);
        if (halfPlane) w.ToggleHalfPlane();
        const std::vector<int> anchors{PointAt(w, {-0.5L, -0.45L}), PointAt(w, {-0.2L, -0.5L}),
                                       PointAt(w, {-0.4L, -0.35L}), PointAt(w, {-0.25L, -0.4L})};
        // The copies are the objects past the source's (its line or circle 0, made in the window
        // unless it was attached from a source window).
        const bool curved = source == Source::kCircle || source == Source::kArc;
        const bool sourceHere = path != Path::kImportAttach;
        const int linesBefore = sourceHere && !curved ? 0 : -1;
        const int circlesBefore = sourceHere && curved ? 0 : -1;
        int image = -1;
        ASSERT_EQ(Copy(w, path, source, anchors, image), 0);
        EXPECT_NE(LastOfKind(w, KindOf(path)).flag & plane::kCopiesInStoredModel, 0);
        if (path == Path::kImportAttach && curved) {
          EXPECT_NE(LastOfKind(w, 95).flag & plane::kDrawsImageOfAttachedCircle, 0);
        }
        ASSERT_GE(image, 0);
        ASSERT_TRUE(w.tables().PointExists(image));
        // The image of a point placed on a circle or arc lies on the image circle, as does that of a
        // point placed on a segment the inversion carries onto an arc.
        const auto placedOnImageCircle = [&] {
          if (source == Source::kPlacedPoint) return false;
          return source != Source::kSegment || path == Path::kInversion;
        };
        ExpectImagesOnCopies(w, linesBefore, circlesBefore, image, placedOnImageCircle());
        const std::vector<Point2> made = InDisk(w);
        for (const Point2& p : made) EXPECT_LT(kernel::Dot2(p, p), 1);
        for (int round = 0; round < 2; ++round) {
          SCOPED_TRACE(round == 0 ? "switched" : "switched back");
          w.ToggleHalfPlane();
          // The copies of the circles of an attached figure make the centres they are drawn about
          // after its points.
          ExpectInDiskAt(w, made, path == Path::kImportAttach ? image : engine::kLastPointLimit);
          ExpectImagesOnCopies(w, linesBefore, circlesBefore, image, placedOnImageCircle());
        }
      }
    }
  }
}

// Every copy of a circle of an attached figure is, in the disk's coordinates, the circle about the
// image of its source's centre through the image of its first point, whichever model w shows.
void ExpectAttachedCirclesAreTheDisksImages(PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  int copies = 0;
  for (const kernel::ConstructionRecord& step : w.history().steps) {
    if (step.kind != 95) continue;
    const int c = ++copies - 1;
    ASSERT_LE(c, t.last_circle);
    Point2 centre;
    Real radius = 0;
    ASSERT_TRUE(engine::DrawnCircleOf(t, w.model(), c, centre, radius)) << "circle " << c;
    const Point2 about = engine::DiskFromStored(w.model(), t.xy[step.operands[0]]);
    const Point2 through = engine::DiskFromStored(w.model(), t.xy[step.operands[1]]);
    for (const Real turn : {0.5L, 2.0L, 4.0L}) {
      const Point2 rim =
          engine::DiskFromStored(w.model(), centre + radius * Point2{std::cos(turn), std::sin(turn)});
      EXPECT_NEAR(kernel::Dist2(rim, about), kernel::Dist2(through, about), kOnTolerance) << "circle " << c;
    }
  }
}

// Edit > Import > Attach of a circle and of an arc, each with a point placed on it, in the
// half-plane: the copy is the disk's image of the source's circle, with the image of the placed
// point listed on it and lying on it as drawn, after a drag of a point it was attached to, Undo
// and Redo, and in a figure saved there and opened again, in either model; the fill of the
// source's circle fills the copy, and the tangent at the image of the placed point stands in
// either model.
TEST_F(SimilarityCopies, AnAttachedCircleInTheHalfPlaneStaysTheImageAcrossADragUndoRedoAndAFile) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  for (const Source source : {Source::kCircle, Source::kArc}) {
    SCOPED_TRACE(NameOf(source));
    PlaneWindow w(1);
    w.ToggleHalfPlane();
    PointAt(w, {-0.4L, -0.35L});
    const int b = PointAt(w, {-0.25L, -0.4L});
    int image = -1;
    ASSERT_EQ(ImportAttach(w, source, "AB", image, true), 0);
    const engine::FigureTables& t = w.tables();
    // The fill of the source's circle fills its copy.
    ASSERT_EQ(w.fills.size(), 1u);
    EXPECT_EQ(w.fills[0].mode, kernel::kFillInsideCircle);
    EXPECT_EQ(w.fills[0].circle, 0);
    const auto expectImages = [&](const char* when) {
      SCOPED_TRACE(when);
      ExpectAttachedCirclesAreTheDisksImages(w);
      ExpectImagesOnCopies(w, -1, -1, image, true);
    };
    expectImages("made");
    plane_test::DragPoint(w, b, engine_test::InModel(w.model(), {-0.2L, -0.3L}));
    ASSERT_NE(engine::DiskFromStored(w.model(), t.xy[b]).y, static_cast<Real>(-0.4L));
    expectImages("dragged");
    const int circles = t.last_circle;
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_LT(t.last_circle, circles);
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    ASSERT_EQ(t.last_circle, circles);
    expectImages("redone");
    // The tangent at the image of the placed point stands in either model.
    ASSERT_EQ(w.Step(136, {t.circles[0].centre, image, 0}), 0);
    const int tangent = t.last_line;
    for (const char* shown : {"disk", "half-plane"}) {
      SCOPED_TRACE(shown);
      w.ToggleHalfPlane();
      ASSERT_EQ(t.last_line, tangent);
      EXPECT_TRUE(t.lines[tangent].exists);
      EXPECT_TRUE(t.PointExists(t.lines[tangent].points.entries[1]));
      expectImages("switched");
    }
    const std::string path = (folder_ / "attached.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    for (const char* shown : {"opened", "switched", "switched back"}) {
      SCOPED_TRACE(shown);
      if (shown[0] == 's') opened.ToggleHalfPlane();
      ExpectAttachedCirclesAreTheDisksImages(opened);
      ExpectImagesOnCopies(opened, -1, -1, image, true);
    }
  }
}

// z over w, as complex numbers.
Point2 Over(const Point2& z, const Point2& w) {
  const Real d = w.x * w.x + w.y * w.y;
  return {(z.x * w.x + z.y * w.y) / d, (z.y * w.x - z.x * w.y) / d};
}

// A window showing the half-plane with A(0, 1), B(0, 2), C(1, 1) and D(2, 1): their indices.
std::array<int, 4> FourPointsInTheHalfPlane(PlaneWindow& w) {
  w.ToggleHalfPlane();
  return {w.FreePoint(0, 1), w.FreePoint(0, 2), w.FreePoint(1, 1), w.FreePoint(2, 1)};
}

// Units > Polygon > Attach > Figure in the half-plane: the copy is the one the disk makes, and the
// same after a switch; a copy whose image would leave the plane is refused with nothing drawn.
TEST_F(SimilarityCopies, AnAttachedCopyInTheHalfPlaneIsTheDisksCopy) {
  PlaneWindow w(1);
  const auto [a, b, c, d] = FourPointsInTheHalfPlane(w);
  const int e = w.FreePoint(1.2L, 1.3L);
  ASSERT_EQ(w.SegmentsLinesRays(111, "ABCDA"), 0);
  const engine::FigureTables& t = w.tables();
  const int points = t.last_point;
  const int lines = t.last_line;
  // In the disk D' lies outside the unit circle: (z - i) / (1 - iz) puts A, B, C, D at 0, i/3,
  // (2 + i)/5 and (1 + i)/2, and the copy of D at 1 + i/2.
  EXPECT_EQ(w.Step(155, {a, b, c, d, 0}, {"ABCD"}), engine::kMsgOutOfBounds);
  EXPECT_EQ(t.last_point, points);
  EXPECT_EQ(t.last_line, lines);
  // Onto CE: the similarity of the disk carrying A to C and B to E.
  ASSERT_EQ(w.Step(155, {a, b, c, e, 0}, {"ABCD"}), 0);
  const auto disk = [&](int i) { return engine::DiskFromStored(w.model(), t.xy[i]); };
  const Point2 ratio = Over(disk(e) - disk(c), disk(b) - disk(a));
  for (const int i : {a, b, c, d}) {
    const int image = w.transformImages.image_of[i];
    ASSERT_GE(image, 0);
    EXPECT_GT(t.xy[image].y, 0);
    EXPECT_POINT2_NEAR(disk(image), disk(c) + Times(ratio, disk(i) - disk(a)), kSamePlace);
  }
  const std::vector<Point2> made = InDisk(w);
  w.ToggleHalfPlane();
  const std::vector<Point2> now = InDisk(w);
  ASSERT_EQ(now.size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_POINT2_NEAR(now[i], made[i], kSamePlace);
}

// The circle about C through D inverted in the circle about A through B in the half-plane: the
// inversion of the disk's coordinates, whichever model is shown, so its images are the same
// points after a switch into the disk and back and after the figure is saved and opened again (the
// circle passes through A, so its image is no circle of the plane, and its slot stays empty); a
// point whose image would leave the plane is refused, with nothing drawn.
TEST_F(SimilarityCopies, AnInversionInTheHalfPlaneIsTheDisksAndStaysSoAcrossASwitchAndAFile) {
  PlaneWindow w(1);
  const auto [a, b, c, d] = FourPointsInTheHalfPlane(w);
  ASSERT_EQ(w.Step(91, {c, d, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(148, {a, b}, {"", "CD"}), 0);
  EXPECT_NE(w.history().steps.back().flag & plane::kCopiesInStoredModel, 0);
  const engine::FigureTables& t = w.tables();
  const auto disk = [&](int i) { return engine::DiskFromStored(w.model(), t.xy[i]); };
  // (z - i) / (1 - iz) puts A, B, C, D at 0, i/3, (2 + i)/5 and (1 + i)/2: inverted in the circle
  // of radius 1/3 about 0, C and D go to (2 + i)/9 and (1 + i)/9.
  EXPECT_POINT2_NEAR(disk(w.transformImages.image_of[c]), Point2(2.0L / 9, 1.0L / 9), kSamePlace);
  EXPECT_POINT2_NEAR(disk(w.transformImages.image_of[d]), Point2(1.0L / 9, 1.0L / 9), kSamePlace);
  // The image circle keeps its slot, empty while it is no circle of the plane.
  ASSERT_EQ(t.last_circle, 1);
  EXPECT_EQ(t.circles[1].exists, 0);
  const std::vector<Point2> made = InDisk(w);
  for (const char* shown : {"disk", "half-plane"}) {
    SCOPED_TRACE(shown);
    w.ToggleHalfPlane();
    ExpectInDiskAt(w, made);
  }
  const std::string path = (folder_ / "inverted.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
  PlaneWindow opened(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
  ExpectInDiskAt(opened, made);
  // A point next to A goes far outside the disk.
  const int e = w.FreePoint(0.01L, 1.02L);
  const int points = t.last_point;
  const int circles = t.last_circle;
  std::string name;
  t.AppendPointName(name, e);
  EXPECT_EQ(w.Step(148, {a, b}, {"", name}), engine::kMsgOutOfBounds);
  EXPECT_EQ(t.last_point, points);
  EXPECT_EQ(t.last_circle, circles);
}

// Edit > Import > Attach in the half-plane carries the source's figure by the similarity of the
// disk's coordinates; one whose image would leave the plane is refused before anything is made.
TEST_F(SimilarityCopies, AnImportedAttachmentLeavingThePlaneIsRefused) {
  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    PlaneWindow target(1);
    if (halfPlane) target.ToggleHalfPlane();
    PointAt(target, {0, 0});
    PointAt(target, {0, 1.0L / 3});
    plane_test::LinkedWindow source(target.OpenSourceWindow());
    ASSERT_NE(source, nullptr);
    plane_test::FreePointIn(*source, 0, 0);
    plane_test::FreePointIn(*source, 1, 0);
    plane_test::FreePointIn(*source, 3.5L, 0);
    const std::size_t steps = target.history().steps.size();
    platform::ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
    // The third point goes to 3.5 i / 3 of the disk.
    EXPECT_EQ(source->AttachImport(false), engine::kMsgOutOfBounds);
    EXPECT_EQ(target.history().steps.size(), steps);
    EXPECT_EQ(target.tables().last_point, 1);
  }
}

// A point on a circle and a point on the arc at right angles to it keep their places when the
// window switches to the half-plane and back.
TEST_F(SimilarityCopies, PointsOnAnArcOfTheDrawingKeepTheirPlacesAcrossASwitch) {
  PlaneWindow w(1);
  const int a = w.FreePoint(0.3L, 0);
  const int b = w.FreePoint(0.3L, 0.4L);
  ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const int circle = w.tables().last_circle;
  const int u = w.FreePoint(0.25L, 0.1L);
  const int v = w.FreePoint(0.4L, -0.1L);
  ASSERT_EQ(w.Step(118, {circle, u, v}), 0);
  const int arc = w.tables().last_circle;
  const kernel::CircleRecord made = w.tables().circles[arc];
  w.tables().attrs[w.tables().last_point + 1].value = 0.3L;
  ASSERT_EQ(w.Step(202, {made.centre, made.points[0], arc}), 0);
  w.tables().attrs[w.tables().last_point + 1].value = 0.2L;
  ASSERT_EQ(w.Step(202, {a, b, circle}), 0);
  const std::vector<Point2> before = InDisk(w);
  for (const char* shown : {"half-plane", "disk"}) {
    SCOPED_TRACE(shown);
    w.ToggleHalfPlane();
    const std::vector<Point2> now = InDisk(w);
    ASSERT_EQ(now.size(), before.size());
    // The arc's own centre is the Euclidean centre it is drawn about in the model shown.
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (static_cast<int>(i) != made.centre) {
        EXPECT_POINT2_NEAR(now[i], before[i], kSamePlace) << "point " << i;
      }
    }
    const int onArc = w.tables().last_point - 1;
    EXPECT_TRUE(OnCircle(w, arc, w.tables().xy[onArc]));
  }
  // Back in the disk to the bit.
  for (int i = 0; i <= w.tables().last_point; ++i)
    EXPECT_EQ(w.tables().xy[i], before[static_cast<std::size_t>(i)]);
}

// In the disk, the circle about A(0, 0) through B(0.8, 0) duplicated at its size, again and again
// after Undo: each time the copy is made whole, its circle with it, or refused as a whole ("out of
// bounds") with nothing made; never a copy of the points without the circle.
TEST_F(SimilarityCopies, ADuplicateWhoseCircleWouldLeaveTheDiskIsRefusedWhole) {
  constexpr int kCmdUndo = 98;
  PlaneWindow w(1);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(0.8L, 0);
  ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const engine::FigureTables& t = w.tables();
  int made = 0;
  int refused = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const std::size_t steps = w.history().steps.size();
    const int result = plane_test::DuplicateStep(w, "AB", "1", round % 2 == 1);
    if (result != 0) {
      EXPECT_EQ(result, engine::kMsgOutOfBounds);
      EXPECT_EQ(w.history().steps.size(), steps);
      EXPECT_EQ(t.last_point, b);
      EXPECT_EQ(t.last_circle, 0);
      ++refused;
      continue;
    }
    ++made;
    ASSERT_EQ(t.last_circle, 1) << "the copy of the circle is missing";
    EXPECT_TRUE(t.circles[1].exists);
    EXPECT_EQ(t.circles[1].points[0], w.transformImages.image_of[b]);
    ExpectImagesOnCopies(w, -1, 0, -1, false);
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_EQ(t.last_point, b);
  }
  EXPECT_GT(made + refused, 0);
}

// A turn with a change of scale in the disk, of a segment with a point placed on it: the copy of
// the segment drawn through the images of its ends does not list the image of the placed point,
// which lies off it; a step saved before (without the revision) lists it as it did.
TEST_F(SimilarityCopies, ADilationInTheDiskListsOnlyWhatLiesOnItsCopies) {
  for (const kernel::StepRevision revision : {kernel::kCurrentStepRevision, kernel::kUnrevisedStep}) {
    SCOPED_TRACE(revision);
    PlaneWindow w(1);
    const int g = PointAt(w, {-0.5L, 0.4L});
    int placed = -1;
    const std::string objects = MakeSource(w, Source::kSegment, placed);
    kernel::ConstructionRecord& step = w.history().BeginStep(146);
    step.operands[0] = static_cast<std::uint16_t>(g);
    step.text[0] = "30";
    step.text[1] = "0.5";
    step.text[2] = objects;
    ASSERT_EQ(w.RunNewStep(), 0);
    // Opened from a file saved before: the step as it was saved, run again.
    w.history().StepAt(w.history().steps.size() - 1).revision = revision;
    w.ReplayConstruction(true);
    const engine::FigureTables& t = w.tables();
    ASSERT_EQ(t.last_line, 1);
    const int image = w.transformImages.image_of[placed];
    ASSERT_GE(image, 0);
    EXPECT_FALSE(OnLine(w, 1, t.xy[image]));
    EXPECT_EQ(kernel::IndexListFind(t.lines[1].points, static_cast<std::uint16_t>(image)) >= 0,
              revision == kernel::kUnrevisedStep);
  }
}

}  // namespace similarity_copies
