// Copies saved under earlier rules: a copy saved without the revision word opens as it was saved,
// and Edit > Center vertex and the other motions of the whole figure take an earlier copy along
// whole, or leave it as it was where it cannot go whole.
#include "similarity_copies_support.h"

namespace similarity_copies {

// A duplicate saved without the revision word (a circle and a segment, a point placed on each)
// opens as it was saved and stays so when the figure is made again: its copy of the circle goes
// about the image of the centre, as the step was made.
TEST_F(SimilarityCopies, AnUnrevisedDuplicateOpensAsSaved) {
  PlaneWindow w(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(
                w, test_support::SourceRoot() + "/tests/plane/data/previous/disk-duplicate.kvh"),
            0);
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(w.history().steps.back().kind, 90);
  EXPECT_EQ(w.history().steps.back().flag & plane::kCopiesInStoredModel, 0);
  const int points = t.last_point;
  const int lines = t.last_line;
  const int circles = t.last_circle;
  const std::vector<Point2> opened(t.xy.begin(), t.xy.begin() + points + 1);
  ASSERT_EQ(circles, 1);
  // The copy of the circle about A is about A', the first image.
  EXPECT_EQ(t.circles[1].centre, 4);
  w.ReplayConstruction(true);
  EXPECT_EQ(t.last_point, points);
  EXPECT_EQ(t.last_line, lines);
  EXPECT_EQ(t.last_circle, circles);
  EXPECT_EQ(t.circles[1].centre, 4);
  for (int i = 0; i <= points; ++i)
    EXPECT_POINT2_NEAR(t.xy[i], opened[static_cast<std::size_t>(i)], kSamePlace);
}

// An inversion and an Edit > Import > Attach saved before steps kept the disk's coordinates (with no
// mark, and with the marks of copying through chosen points and of listing placed points), in the
// disk and in the half-plane: the file opens as it was saved, and shown in the half-plane the step
// makes its images as it did when saved, in the half-plane's coordinates.
struct EarlierStep {
  const char* file;
  int kind;
  bool listsOnCopies;  // an attachment whose copies list the source's placed points
};

// The images of an earlier step in the coordinates of the model w shows. The inversion of C (2) and
// D (3) in the circle about A (0) through B (1) was made in the half-plane, where C lies on that
// circle and is its own image: the step recorded one new point, which the disk makes C' and the
// half-plane D'. The attachment: the source's C and D (2 and 3 in the target) by the similarity
// carrying the source's A and B onto the target's A and B.
std::vector<std::pair<int, Point2>> ImagesByTheEarlierRule(PlaneWindow& w, int kind) {
  const engine::FigureTables& t = w.tables();
  const Point2 a = t.xy[0];
  const Point2 b = t.xy[1];
  if (kind == 148) {
    const Point2 p = t.xy[w.model().HalfPlane ? 3 : 2];
    const Real power = kernel::Dot2(b - a, b - a);
    return {{4, a + (power / kernel::Dot2(p - a, p - a)) * (p - a)}};
  }
  // The source's points C, D: on the circle about (0, 0) through (1, 0) at share 0.3, and (-1, -1).
  const Real turn = static_cast<Real>(0.6L) * std::acos(static_cast<Real>(-1));
  return {{2, a + Times(b - a, {std::cos(turn), std::sin(turn)})}, {3, a + Times(b - a, {-1, -1})}};
}

TEST_F(SimilarityCopies, AnUnrevisedInversionOrImportedAttachmentOpensAsSaved) {
  const EarlierStep files[] = {
      {"halfplane-invert-circle-unmarked.kvh", 148, false},
      {"disk-import-attach-unmarked.kvh", 157, false},
      {"halfplane-import-attach-unmarked.kvh", 157, false},
      {"halfplane-invert-circle-copying-chosen-points.kvh", 148, false},
      {"disk-import-attach-listing-placed-points.kvh", 157, true},
      {"halfplane-import-attach-listing-placed-points.kvh", 157, true},
  };
  for (const EarlierStep& f : files) {
    SCOPED_TRACE(f.file);
    PlaneWindow w(1);
    ASSERT_EQ(
        plane_test::ReadFigureFrom(w, test_support::SourceRoot() + "/tests/plane/data/previous/" + f.file),
        0);
    const engine::FigureTables& t = w.tables();
    EXPECT_EQ(LastOfKind(w, f.kind).kind, f.kind);
    EXPECT_EQ(LastOfKind(w, f.kind).flag & plane::kCopiesInStoredModel, 0);
    const int points = t.last_point;
    const std::vector<Point2> opened(t.xy.begin(), t.xy.begin() + points + 1);
    w.ReplayConstruction(true);
    ASSERT_EQ(t.last_point, points);
    for (int i = 0; i <= points; ++i)
      EXPECT_POINT2_NEAR(t.xy[i], opened[static_cast<std::size_t>(i)], kSamePlace);
    // Saved from the disk, where the earlier rule and the rule of now agree.
    for (const auto& [p, at] : ImagesByTheEarlierRule(w, f.kind)) EXPECT_POINT2_NEAR(t.xy[p], at, kSamePlace);
    // In the half-plane, in its coordinates, as the step was saved making them there.
    w.ToggleHalfPlane();
    ASSERT_EQ(t.last_point, points);
    for (const auto& [p, at] : ImagesByTheEarlierRule(w, f.kind)) EXPECT_POINT2_NEAR(t.xy[p], at, kSamePlace);
    if (f.kind == 157) {
      // The copy of the circle about A' lists C' in both models where the saved step listed it.
      ASSERT_GE(t.last_circle, 0);
      EXPECT_EQ(kernel::CirclePointFind(t.circles[0], 2) > 0, f.listsOnCopies);
    }
    w.ToggleHalfPlane();
    for (int i = 0; i <= points; ++i)
      EXPECT_POINT2_NEAR(t.xy[i], opened[static_cast<std::size_t>(i)], kSamePlace);
  }
}

// A figure as the program that saved it dumped it: each point (whether it exists, where), each
// circle (whether it exists, its centre, arc angle and list), each line (its list).
struct DumpedFigure {
  struct DumpedPoint {
    bool exists;
    Point2 at;
  };
  struct DumpedCurve {
    bool exists;
    int centre;
    Real angle;
    std::vector<int> listed;
  };
  std::vector<DumpedPoint> points;
  std::vector<DumpedCurve> circles;
  std::vector<DumpedCurve> lines;
};

DumpedFigure ReadDump(const std::string& path) {
  DumpedFigure dump;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // the title and the last indices
  while (std::getline(in, line)) {
    std::istringstream words(line);
    char what = 0;
    int index = 0;
    int exists = 0;
    words >> what >> index >> exists;
    if (what == 'p') {
      long double x = 0;
      long double y = 0;
      words >> x >> y;
      dump.points.push_back({exists != 0, {static_cast<Real>(x), static_cast<Real>(y)}});
      continue;
    }
    DumpedFigure::DumpedCurve curve{exists != 0, -1, 0, {}};
    if (what == 'c') {
      long double angle = 0;
      words >> curve.centre >> angle;
      curve.angle = static_cast<Real>(angle);
    }
    int count = 0;
    words >> count;
    curve.listed.resize(static_cast<std::size_t>(count));
    for (int& p : curve.listed) words >> p;
    (what == 'c' ? dump.circles : dump.lines).push_back(curve);
  }
  return dump;
}

// Every point, circle and line of w as the dump has it (the places within rounding).
void ExpectAsDumped(PlaneWindow& w, const DumpedFigure& dump) {
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(t.last_point + 1, static_cast<int>(dump.points.size()));
  ASSERT_EQ(t.last_circle + 1, static_cast<int>(dump.circles.size()));
  ASSERT_EQ(t.last_line + 1, static_cast<int>(dump.lines.size()));
  for (int i = 0; i <= t.last_point; ++i) {
    ASSERT_EQ(t.exists[i] != 0, dump.points[i].exists) << "point " << i;
    EXPECT_POINT2_NEAR(t.xy[i], dump.points[i].at, kSamePlace) << "point " << i;
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[c];
    EXPECT_EQ(circle.exists != 0, dump.circles[c].exists) << "circle " << c;
    EXPECT_EQ(circle.centre, dump.circles[c].centre) << "circle " << c;
    EXPECT_NEAR(circle.arc_angle, dump.circles[c].angle, kSamePlace) << "circle " << c;
    EXPECT_EQ(std::vector<int>(circle.points.begin(), circle.points.begin() + circle.count),
              dump.circles[c].listed)
        << "circle " << c;
  }
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::IndexList& list = t.lines[l].points;
    EXPECT_EQ(std::vector<int>(list.entries.begin(), list.entries.begin() + list.count), dump.lines[l].listed)
        << "line " << l;
  }
}

// Edit > Import > Attach of a circle, an arc and a segment with points placed on them, saved
// without the revision word before the copies of circles were the images in the half-plane, in the
// disk and in the half-plane: the file opens as it was saved (in the disk), made again and switched
// into the half-plane and back it stays as saved, each copy about the image of its centre
// and, in the half-plane, listing only the images on it as drawn.
TEST_F(SimilarityCopies, AnUnrevisedImportedAttachmentOpensAsSaved) {
  for (const char* file : {"disk-import-attach-circle-about-image-of-centre.kvh",
                           "halfplane-import-attach-circle-about-image-of-centre.kvh"}) {
    SCOPED_TRACE(file);
    const std::string path = test_support::SourceRoot() + "/tests/plane/data/previous/" + file;
    const DumpedFigure opened = ReadDump(path + ".opened");
    const DumpedFigure switched = ReadDump(path + ".switched");
    PlaneWindow w(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, path), 0);
    for (const kernel::ConstructionRecord& step : w.history().steps) {
      if (step.kind != 95) continue;
      EXPECT_NE(step.flag & plane::kCopiesInStoredModel, 0);
      EXPECT_EQ(step.flag & plane::kDrawsImageOfAttachedCircle, 0);
    }
    ExpectAsDumped(w, opened);
    w.ReplayConstruction(true);
    ExpectAsDumped(w, opened);
    w.ToggleHalfPlane();
    ExpectAsDumped(w, switched);
    w.ToggleHalfPlane();
    ExpectAsDumped(w, opened);
  }
}

// A duplicate of a circle or an arc saved when a copy drew its circles by its similarity at every
// run (kept in the step, or found again at every run and learned when opened): opened, it is drawn
// as saved and is a copy that stays whole (the step carries the later revision); Edit > Center
// vertex takes it along whole, also once saved and opened again.
TEST_F(SimilarityCopies, CenterVertexTakesAnEarlierDuplicateAlongWhole) {
  struct Saved {
    const char* file;
    bool onItsCircle;  // every point the copy lists on its circle lies on it as saved
  };
  for (const auto& [file, onItsCircle] :
       {Saved{"disk-duplicate-of-circle-keeping-its-similarity.kvh", true},
        Saved{"disk-duplicate-of-arc-keeping-its-similarity.kvh", true},
        Saved{"disk-duplicate-circle-dragged-kept-similarity.kvh", true},
        Saved{"disk-duplicate-circle-dragged-similarity-computed-each-run.kvh", false}}) {
    SCOPED_TRACE(file);
    PlaneWindow w(1);
    ASSERT_EQ(
        plane_test::ReadFigureFrom(w, test_support::SourceRoot() + "/tests/plane/data/previous/" + file), 0);
    const auto& steps = w.history().steps;
    const auto copy =
        std::find_if(steps.begin(), steps.end(), [](const auto& step) { return step.kind == 90; });
    ASSERT_NE(copy, steps.end());
    EXPECT_EQ(copy->revision, kernel::RevisionOf(kernel::kRevisionCopyStaysWhole));
    EXPECT_FALSE(w.fileMsg.modified);
    const int position = static_cast<int>(copy - steps.begin());
    const int first = w.stepEngine.ends[static_cast<std::size_t>(position - 1)].points + 1;
    const int circles = w.stepEngine.ends[static_cast<std::size_t>(position - 1)].circles;
    const Shape saved = ShapeFrom(w, first, circles);
    EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{});
    EXPECT_POINT2_NEAR(w.tables().xy[1], Point2{}, kSamePlace);
    ExpectSameShape(saved, ShapeFrom(w, first, circles));
    if (onItsCircle) ExpectImagesOnCopies(w, -1, circles, -1, false);
    const std::string path = (folder_ / "centred.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    EXPECT_EQ(CentreVertex(opened, first), std::vector<std::string>{});
    ExpectSameShape(saved, ShapeFrom(opened, first, circles));
    if (onItsCircle) ExpectImagesOnCopies(opened, -1, circles, -1, false);
    opened.fileMsg.modified = 0;
    w.fileMsg.modified = 0;
  }
}

// A circle about A through B with C placed on it, duplicated at half its size and turned, saved
// without the revision word (shown in the disk, and in the half-plane): opened, the copy is one that stays
// whole, drawn as saved, and every motion carries it whole with every point it made: a drag of the
// centre its circle is drawn about, a drag of a point of the copy, a drag of the meeting of two
// segments made after it (which takes the whole figure along), Edit > Center vertex B, and Edit >
// Center vertex B while the copy is undone, then redone.
TEST_F(SimilarityCopies, AnUnrevisedDuplicateGoesWholeWithEveryMotion) {
  enum class Motion {
    kDragOfItsCentre,
    kDragOfItsPoint,
    kDragOfAMeetingMadeAfter,
    kCentred,
    kCentredWhileUndone
  };
  const char* const kMotionNames[] = {"its circle's centre dragged", "a point of it dragged",
                                      "a meeting made after it dragged", "centred on B",
                                      "centred on B while undone"};
  for (const char* file : {"disk-duplicate-of-circle-without-revision.kvh",
                           "halfplane-duplicate-of-circle-without-revision.kvh"}) {
    for (const Motion motion :
         {Motion::kDragOfItsCentre, Motion::kDragOfItsPoint, Motion::kDragOfAMeetingMadeAfter,
          Motion::kCentred, Motion::kCentredWhileUndone}) {
      SCOPED_TRACE(std::string(file) + ", " + kMotionNames[static_cast<int>(motion)]);
      PlaneWindow w(1);
      ASSERT_EQ(
          plane_test::ReadFigureFrom(w, test_support::SourceRoot() + "/tests/plane/data/previous/" + file),
          0);
      // A file keeps its figure in the disk; the one saved while the half-plane was shown is shown
      // there again.
      const bool halfPlane = std::string(file).starts_with("halfplane");
      if (halfPlane) w.ToggleHalfPlane();
      const auto& steps = w.history().steps;
      ASSERT_EQ(steps.back().kind, 90);
      const auto position = steps.size() - 1;
      const engine::FigureTables& t = w.tables();
      const int first = w.stepEngine.ends[position - 1].points + 1;
      const int circles = w.stepEngine.ends[position - 1].circles;
      const int last = t.last_point;
      ASSERT_EQ(t.last_circle, circles + 1);
      EXPECT_EQ(steps.back().revision, kernel::RevisionOf(kernel::kRevisionCopyStaysWhole));
      EXPECT_FALSE(w.fileMsg.modified);
      const Shape saved = ShapeFrom(w, first, circles);
      const auto inDisk = [&w, &t](int p) { return engine::DiskFromStored(w.model(), t.xy[p]); };
      const auto dragBy = [&](int p, const Point2& by) {
        const Point2 from = inDisk(p);
        plane_test::DragPoint(w, p, engine_test::InModel(w.model(), from + by));
        EXPECT_GT(kernel::Dist2(inDisk(p), from), 0.01L) << "point " << p << " was not dragged";
      };
      const auto centre = [&] {
        if (halfPlane) w.ToggleHalfPlane();
        EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{});
        EXPECT_POINT2_NEAR(inDisk(1), Point2{}, kSamePlace);
        if (halfPlane) w.ToggleHalfPlane();
      };
      switch (motion) {
        case Motion::kDragOfItsCentre:
          dragBy(t.circles[circles + 1].centre, {-0.05L, 0.03L});
          break;
        case Motion::kDragOfItsPoint:
          dragBy(first + 1, {0.05L, -0.04L});
          break;
        case Motion::kDragOfAMeetingMadeAfter: {
          const int p = PointAt(w, {-0.3L, -0.3L});
          const int q = PointAt(w, {0.3L, 0.3L});
          const int r = PointAt(w, {-0.3L, 0.3L});
          const int s = PointAt(w, {0.3L, -0.3L});
          ASSERT_EQ(w.Step(111, {p, q, kNone, 0, 0, 0}), 0);
          ASSERT_EQ(w.Step(111, {r, s, kNone, 0, 0, 0}), 0);
          ASSERT_EQ(w.Step(103, {p, q, r, s, t.last_line - 1, t.last_line}), 0);
          dragBy(t.last_point, {0.1L, 0.05L});
          break;
        }
        case Motion::kCentred:
          centre();
          break;
        case Motion::kCentredWhileUndone:
          ASSERT_EQ(w.UndoRedo(0, true), 1);
          centre();
          ASSERT_EQ(w.UndoRedo(-1, true), 1);
          EXPECT_POINT2_NEAR(inDisk(1), Point2{}, kSamePlace);
          break;
      }
      for (int i = first; i <= last; ++i) EXPECT_TRUE(t.PointExists(i)) << "point " << i << " of the copy";
      ASSERT_TRUE(t.circles[circles + 1].exists) << "the copy's circle";
      ExpectSameShape(saved, ShapeFrom(w, first, circles, last, circles + 1));
      ExpectImagesOnCopies(w, -1, circles, -1, false);
      w.fileMsg.modified = 0;
    }
  }
}

// The same for an arc copied without its start, which such a copy drew from the image of its end
// and a copy that stays whole cannot draw so: Edit > Center vertex says "nothing to do" and leaves
// the figure as it was, the copy's rules and every point with it.
TEST_F(SimilarityCopies, CenterVertexLeavesAnEarlierArcCopiedFromItsEndAsItWas) {
  PlaneWindow w(1);
  ASSERT_EQ(
      plane_test::ReadFigureFrom(
          w, test_support::SourceRoot() +
                 "/tests/plane/data/previous/disk-duplicate-of-arc-from-its-end-keeping-its-similarity.kvh"),
      0);
  const engine::FigureTables before = w.tables();
  EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{"cannot move with the figure: D"});
  EXPECT_EQ(w.history().steps.back().revision,
            kernel::RevisionOf(kernel::kRevisionDuplicateKeepsItsSimilarity));
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(t.last_point, before.last_point);
  ASSERT_EQ(t.last_circle, before.last_circle);
  for (int i = 0; i <= t.last_point; ++i) {
    EXPECT_EQ(t.xy[i], before.xy[i]) << "point " << i;
    EXPECT_EQ(t.attrs[i].value, before.attrs[i].value) << "point " << i;
  }
  EXPECT_TRUE(t.circles[1].exists);
  EXPECT_EQ(t.circles[1].arc_angle, before.circles[1].arc_angle);
  w.fileMsg.modified = 0;
}

}  // namespace similarity_copies
