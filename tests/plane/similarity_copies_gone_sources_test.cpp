// A copy of points a drag took away: the images of the gone sources keep their slots and names,
// empty, and come back with their sources, in the window that made the copy and in one that opened
// its file alike.
#include "similarity_copies_support.h"

namespace similarity_copies {

// In the disk: a circle about A through B and a circle about G, the meeting of segments CD and
// EF, through A, duplicated at half their size, turned. A drag of E up by 0.3 takes the segments
// apart, so that G and the copy of its circle are gone. With pointAfterMeeting, a point H made
// after G is copied too.
struct CopyOfACircleAboutAMeeting {
  int a = 0;
  int e = 0;
  int g = 0;
  int circles = 0;  // the last circle before the copy
};

CopyOfACircleAboutAMeeting MakeCopyOfACircleAboutAMeeting(PlaneWindow& w, bool pointAfterMeeting = false) {
  CopyOfACircleAboutAMeeting made;
  kernel::SeedRandom(1);
  const int a = PointAt(w, {0, 0});
  const int b = PointAt(w, {0.2L, 0});
  EXPECT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const int c = PointAt(w, {-0.3L, 0.3L});
  const int d = PointAt(w, {0.3L, 0.3L});
  const int e = PointAt(w, {0, 0.1L});
  const int f = PointAt(w, {0, 0.5L});
  EXPECT_EQ(w.Step(111, {c, d, kNone, 0, 0, 0}), 0);
  const int cd = w.tables().last_line;
  EXPECT_EQ(w.Step(111, {e, f, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(103, {c, d, e, f, cd, w.tables().last_line}), 0);
  const int g = w.tables().last_point;
  EXPECT_EQ(w.Step(91, {g, a, kNone, 0, 0, 0}), 0);
  made = {a, e, g, w.tables().last_circle};
  if (pointAfterMeeting) PointAt(w, {0.25L, -0.2L});
  std::string names;
  for (int i = 0; i <= w.tables().last_point; ++i) w.tables().AppendPointName(names, i);
  EXPECT_EQ(plane_test::DuplicateStep(w, names, "0.5", true), 0);
  return made;
}

// The copy above, dragged apart and back: it comes back as it was, also after Edit > Center
// vertex moved it and across a save and open.
TEST_F(SimilarityCopies, ADuplicateComesBackWholeAfterASourceWasGone) {
  for (const bool centred : {false, true}) {
    for (const bool reopened : {false, true}) {
      SCOPED_TRACE(std::string(centred ? "centred, " : "") + (reopened ? "opened again" : "as made"));
      PlaneWindow w(1);
      const auto [a, e, g, circles] = MakeCopyOfACircleAboutAMeeting(w);
      ASSERT_FALSE(HasFailure());
      if (centred) {
        EXPECT_EQ(CentreVertex(w, a), std::vector<std::string>{});
      }
      PlaneWindow opened(1);
      PlaneWindow& v = reopened ? opened : w;
      if (reopened) {
        const std::string file = (folder_ / "copy.kvh").string();
        ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
        ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
      }
      const engine::FigureTables& t = v.tables();
      const Shape made = ShapeFrom(v, g + 1, circles);
      const std::vector<Point2> places(t.xy.begin(), t.xy.begin() + t.last_point + 1);
      const Point2 at = engine::DiskFromStored(v.model(), t.xy[e]);
      plane_test::DragPoint(v, e, engine_test::InModel(v.model(), at + Point2{0, 0.3L}));
      ASSERT_FALSE(t.PointExists(g));
      plane_test::DragPoint(v, e, engine_test::InModel(v.model(), at));
      ASSERT_TRUE(t.PointExists(g));
      ExpectSameShape(made, ShapeFrom(v, g + 1, circles));
      for (int i = g + 1; i <= t.last_point; ++i)
        EXPECT_POINT2_NEAR(t.xy[i], places[i], kSamePlace) << "point " << i;
      ExpectImagesOnCopies(v, -1, circles, -1, false);
      w.fileMsg.modified = 0;
      opened.fileMsg.modified = 0;
    }
  }
}

// Every point of v as in w: there or not, and where.
void ExpectSamePoints(const PlaneWindow& w, const PlaneWindow& v) {
  const engine::FigureTables& t = w.tables();
  const engine::FigureTables& u = v.tables();
  ASSERT_EQ(u.last_point, t.last_point);
  ASSERT_EQ(u.last_circle, t.last_circle);
  for (int i = 0; i <= t.last_point; ++i) {
    ASSERT_EQ(u.PointExists(i), t.PointExists(i)) << "point " << i;
    if (t.PointExists(i)) {
      EXPECT_POINT2_NEAR(u.xy[i], t.xy[i], kSamePlace) << "point " << i;
    }
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    ASSERT_EQ(u.circles[c].exists, t.circles[c].exists) << "circle " << c;
    if (t.circles[c].exists) {
      EXPECT_EQ(u.circles[c].centre, t.circles[c].centre) << "circle " << c;
      EXPECT_NEAR(u.circles[c].arc_angle, t.circles[c].arc_angle, 1e-9L) << "circle " << c;
    }
  }
}

// The copy above saved while the meeting is gone (the copy holding empty slots), also after Edit >
// Center vertex moved it, and opened in a fresh window: it opens as saved, and the drag that brings
// the meeting back brings the copy back as in the window that saved it.
TEST_F(SimilarityCopies, ACopySavedWhileASourceWasGoneComesBackAsInItsWindow) {
  for (const bool centred : {false, true}) {
    SCOPED_TRACE(centred ? "centred" : "as made");
    PlaneWindow w(1);
    const auto [a, e, g, circles] = MakeCopyOfACircleAboutAMeeting(w);
    ASSERT_FALSE(HasFailure());
    if (centred) {
      EXPECT_EQ(CentreVertex(w, a), std::vector<std::string>{});
    }
    const engine::FigureTables& t = w.tables();
    const Point2 at = engine::DiskFromStored(w.model(), t.xy[e]);
    plane_test::DragPoint(w, e, engine_test::InModel(w.model(), at + Point2{0, 0.3L}));
    ASSERT_FALSE(t.PointExists(g));
    const std::string file = (folder_ / "copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    ExpectSamePoints(w, opened);
    for (PlaneWindow* v : {&w, &opened}) plane_test::DragPoint(*v, e, engine_test::InModel(v->model(), at));
    ASSERT_TRUE(t.PointExists(g));
    ExpectSamePoints(w, opened);
    ExpectImagesOnCopies(opened, -1, circles, -1, false);
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// The copy above saved while the meeting is gone (in a plane window: a copy of a circle about O
// through P, segment CD and G, where they meet, taken away by a drag of D into the circle), and
// opened in a fresh window; then in both windows the dragged point goes back by way of a place
// where G is elsewhere (as a drag by the mouse passes through), so that G is back before the point
// is. The copy of G (a slot the file holds empty) comes back where the window that saved it has
// it, on the way already, and so does the rest of the copy.
TEST_F(SimilarityCopies, ASlotSavedEmptyComesBackAsInItsWindowWhateverWayTheDragTakes) {
  for (const int model : {0, 1, 2}) {
    SCOPED_TRACE(model == 0 ? "plane" : model == 1 ? "disk" : "half-plane");
    PlaneWindow w(model == 0 ? 0 : 1);
    if (model == 2) w.ToggleHalfPlane();
    int dragged = -1;
    int g = -1;
    int circles = -1;
    Point2 at;
    Point2 apart;
    Point2 between;
    if (model == 0) {
      kernel::SeedRandom(1);
      const int o = w.FreePoint(0, 0);
      const int p = w.FreePoint(2, 0);
      const int c = w.FreePoint(1, 1);
      dragged = w.FreePoint(1, 3);
      ASSERT_EQ(w.Step(91, {o, p, kNone, 0, 0, 0}), 0);
      circles = w.tables().last_circle;
      ASSERT_EQ(w.Step(111, {c, dragged, kNone, 0, 0, 0}), 0);
      ASSERT_EQ(w.Step(104, {c, dragged, o, p, w.tables().last_line, circles, -1}), 0);
      g = w.tables().exists[dragged + 1] != 0 ? dragged + 1 : dragged + 2;
      // D on a pixel, where a drag can take it back to.
      plane_test::DragPoint(w, dragged, w.tables().xy[dragged]);
      std::string names;
      for (int i = 0; i <= w.tables().last_point; ++i) {
        if (w.tables().PointExists(i)) w.tables().AppendPointName(names, i);
      }
      ASSERT_EQ(plane_test::DuplicateStep(w, names, "0.5", true), 0);
      at = w.tables().xy[dragged];
      apart = at + Point2{0, -1.5L};
      between = at + Point2{-0.5L, 0};
    } else {
      const CopyOfACircleAboutAMeeting made = MakeCopyOfACircleAboutAMeeting(w);
      dragged = made.e;
      g = made.g;
      circles = made.circles;
      at = engine::DiskFromStored(w.model(), w.tables().xy[dragged]);
      apart = engine_test::InModel(w.model(), at + Point2{0, 0.3L});
      between = engine_test::InModel(w.model(), at + Point2{0.1L, 0.1L});
      at = engine_test::InModel(w.model(), at);
    }
    const engine::FigureTables& t = w.tables();
    plane_test::DragPoint(w, dragged, apart);
    ASSERT_FALSE(t.PointExists(g));
    const std::string file = (folder_ / "copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    // A figure opens in the disk.
    PlaneWindow opened(model == 0 ? 0 : 1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    if (model == 2) opened.ToggleHalfPlane();
    for (PlaneWindow* v : {&w, &opened}) {
      plane_test::DragPoint(*v, dragged, between);
      ASSERT_TRUE(v->tables().PointExists(g));
    }
    // On the way the copy of G stands where the window that saved it keeps it, on the copies.
    const int gImage = w.transformImages.image_of[g];
    ASSERT_GE(gImage, 0);
    ASSERT_TRUE(opened.tables().PointExists(gImage));
    EXPECT_POINT2_NEAR(opened.tables().xy[gImage], t.xy[gImage], kSamePlace);
    ExpectImagesOnCopies(opened, -1, circles, -1, false);
    for (PlaneWindow* v : {&w, &opened}) plane_test::DragPoint(*v, dragged, at);
    ExpectSamePoints(w, opened);
    ExpectImagesOnCopies(opened, -1, circles, -1, false);
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// The copy above with a point H made after the meeting G and copied with it, in the disk and the
// half-plane: while a drag keeps G away, every point of the copy still there stands in its slot,
// under its name, where it stood (the image of G leaves its own slot empty); saved so and opened
// again, the figure is as saved, and the drag back brings the copy back as in the window that
// saved it.
TEST_F(SimilarityCopies, APointCopiedAfterAGoneSourceKeepsItsSlotAndName) {
  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    PlaneWindow w(1);
    if (halfPlane) w.ToggleHalfPlane();
    const auto [a, e, g, circles] = MakeCopyOfACircleAboutAMeeting(w, true);
    ASSERT_FALSE(HasFailure());
    const engine::FigureTables& t = w.tables();
    const auto nameOf = [&t](int i) {
      std::string name;
      t.GetPointName(i, name);
      return name;
    };
    std::vector<std::pair<std::string, Point2>> made;
    for (int i = g + 1; i <= t.last_point; ++i) made.emplace_back(t.PointExists(i) ? nameOf(i) : "", t.xy[i]);
    const Point2 at = engine::DiskFromStored(w.model(), t.xy[e]);
    plane_test::DragPoint(w, e, engine_test::InModel(w.model(), at + Point2{0, 0.3L}));
    ASSERT_FALSE(t.PointExists(g));
    ASSERT_EQ(t.last_point, g + static_cast<int>(made.size()));
    for (int i = g + 1; i <= t.last_point; ++i) {
      if (!t.PointExists(i)) continue;
      const auto& [name, place] = made[static_cast<std::size_t>(i - g - 1)];
      EXPECT_EQ(nameOf(i), name) << "point " << i;
      EXPECT_POINT2_NEAR(t.xy[i], place, kSamePlace) << "point " << i;
    }
    const std::string file = (folder_ / "copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    if (halfPlane) opened.ToggleHalfPlane();
    ExpectSamePoints(w, opened);
    for (PlaneWindow* v : {&w, &opened}) plane_test::DragPoint(*v, e, engine_test::InModel(v->model(), at));
    ASSERT_TRUE(t.PointExists(g));
    for (int i = g + 1; i <= t.last_point; ++i) {
      const auto& [name, place] = made[static_cast<std::size_t>(i - g - 1)];
      ASSERT_EQ(t.PointExists(i), !name.empty()) << "point " << i;
      if (!name.empty()) {
        EXPECT_EQ(nameOf(i), name) << "point " << i;
        EXPECT_POINT2_NEAR(t.xy[i], place, kSamePlace) << "point " << i;
      }
    }
    ExpectSamePoints(w, opened);
    ExpectImagesOnCopies(opened, -1, circles, -1, false);
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// The copy above with the meeting taken away by a drag, standing through the drag or undone before
// it and redone after: the slots of the copy left empty (the copy of G's circle, its centre and its
// start) are blank, as a slot no point took, and both figures save the same bytes.
TEST_F(SimilarityCopies, ACopysEmptiedSlotsAreWrittenBlankWhateverEmptiedThem) {
  std::array<std::string, 2> saved;
  for (const bool undone : {false, true}) {
    SCOPED_TRACE(undone ? "undone across the drag" : "standing");
    PlaneWindow w(1);
    const auto [a, e, g, circles] = MakeCopyOfACircleAboutAMeeting(w);
    ASSERT_FALSE(HasFailure());
    const engine::FigureTables& t = w.tables();
    if (undone) {
      ASSERT_EQ(w.UndoRedo(0, true), 1);
    }
    const Point2 at = engine::DiskFromStored(w.model(), t.xy[e]);
    plane_test::DragPoint(w, e, engine_test::InModel(w.model(), at + Point2{0, 0.3L}));
    if (undone) {
      ASSERT_EQ(w.UndoRedo(-1, true), 1);
    }
    ASSERT_FALSE(t.PointExists(g));
    int empty = 0;
    const engine::PointAttrRecord& blank = t.blank_point.attr;
    for (int i = g + 1; i <= t.last_point; ++i) {
      if (t.exists[i] != 0) continue;
      ++empty;
      EXPECT_EQ(t.attrs[i].tag, blank.tag) << "point " << i;
      EXPECT_EQ(t.attrs[i].value, blank.value) << "point " << i;
    }
    EXPECT_GE(empty, 2);
    const std::string file = (folder_ / "copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    std::ifstream in(file, std::ios::binary);
    saved[undone ? 1 : 0].assign(std::istreambuf_iterator<char>(in), {});
    w.fileMsg.modified = 0;
  }
  // The files' common blocks hold where each window stood on the screen.
  ASSERT_EQ(saved[0].size(), saved[1].size());
  ASSERT_GT(saved[0].size(), view::kCommonBlockBytes);
  std::vector<std::size_t> differ;
  for (std::size_t k = view::kCommonBlockBytes; k < saved[0].size(); ++k) {
    if (saved[0][k] != saved[1][k]) differ.push_back(k);
  }
  EXPECT_TRUE(differ.empty()) << differ.size() << " bytes differ, the first at " << differ.front();
}

}  // namespace similarity_copies
