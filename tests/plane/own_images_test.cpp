// Whether an image is a point already there is decided by what the construction makes, never by
// how close the two land: a point on the circle of inversion is its own image wherever a drag takes
// the figure, and what the step makes through it stays, the same in a window that saved the figure
// and one that opened it. A step of an earlier revision replays as it was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"
#include "kernel/random.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "saved_figure_replay.h"
#include "stored_transform_figures.h"
#include "support/isolated_folders.h"
#include "tests/support/mouse_drag.h"

namespace own_images {

using kernel::Real;
using plane_test::PlaneWindow;
using stored_transforms::CircleThrough;
using stored_transforms::DragPixels;

using OwnImages = IsolatedFolders;

constexpr int kCmdRandomTriangle = 712;
constexpr Real kOn = static_cast<Real>(1e-12);

// The name of every point slot, whether or not it holds a point.
std::vector<std::string> Names(const engine::FigureTables& t) {
  std::vector<std::string> names;
  for (int i = 0; i <= t.last_point; ++i) {
    std::string name;
    t.GetPointName(i, name);
    names.push_back(name);
  }
  return names;
}

// Every slot with its name and whether it holds a point, and every circle slot and whether it
// holds a circle.
std::string Slots(const engine::FigureTables& t) {
  std::string out;
  for (int i = 0; i <= t.last_point; ++i) {
    std::string name;
    t.GetPointName(i, name);
    out += name + (t.exists[static_cast<std::size_t>(i)] ? " " : "(empty) ");
  }
  for (int c = 0; c <= t.last_circle; ++c) out += t.circles[static_cast<std::size_t>(c)].exists ? "o" : "-";
  return out;
}

// The circle made after circle lastBefore that exists and lists points p and q; -1 for none.
int ImageArcThrough(const engine::FigureTables& t, int lastBefore, int p, int q) {
  for (int c = lastBefore + 1; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    if (!circle.exists) continue;
    const auto begin = circle.points.begin();
    const auto end = begin + circle.count;
    if (std::find(begin, end, p) != end && std::find(begin, end, q) != end) return c;
  }
  return -1;
}

void ExpectSameFigure(PlaneWindow& w, PlaneWindow& v) {
  const engine::FigureTables& t = w.tables();
  const engine::FigureTables& u = v.tables();
  EXPECT_EQ(Slots(t), Slots(u));
  for (int i = 0; i <= t.last_point && i <= u.last_point; ++i) {
    if (!t.PointExists(i) || !u.PointExists(i)) continue;
    EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(i)], u.xy[static_cast<std::size_t>(i)]), kOn) << i;
  }
}

// In the disk: two random triangles (inscribed in one circle about the disk's centre), the
// circle G about the centre through A, B and C, and the seven points inverted in the circle about G
// through A. Each of the six falls on itself when the step is made; A, B and C by the
// construction, D, E and F because they happen to lie on that circle too.
struct Inverted {
  int lastCircleBefore = -1;
};

void MakeInverted(PlaneWindow& w, Inverted& made, kernel::StepRevision revision) {
  kernel::SeedRandom(5);
  ASSERT_TRUE(w.DispatchCommand(kCmdRandomTriangle));
  ASSERT_TRUE(w.DispatchCommand(kCmdRandomTriangle));
  ASSERT_EQ(w.Step(131, {0, 1, 2, -1, -1, -1}), 0);
  made.lastCircleBefore = w.tables().last_circle;
  ASSERT_EQ(w.InvertStep("GA", "A-G"), 0);
  w.history().StepAt(w.history().steps.size() - 1).revision = revision;
  for (int p = 0; p < 6; ++p) ASSERT_EQ(w.transformImages.image_of[static_cast<std::size_t>(p)], p);
}

TEST_F(OwnImages, PointsOnTheCircleOfInversionStayTheirOwnImagesThroughADrag) {
  PlaneWindow w(1);
  Inverted figure;
  ASSERT_NO_FATAL_FAILURE(MakeInverted(w, figure, kernel::kCurrentStepRevision));
  const engine::FigureTables& t = w.tables();
  const std::vector<std::string> names = Names(t);
  const int bc = ImageArcThrough(t, figure.lastCircleBefore, 1, 2);
  ASSERT_GE(bc, 0);
  const auto expectOwnImages = [&](PlaneWindow& v) {
    // A, B and C stay on the circumcircle, the circle the step inverts in: their own images, and
    // the image of BC is the arc through them, in its slot.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(v.transformImages.image_of[static_cast<std::size_t>(p)], p) << p;
    EXPECT_EQ(ImageArcThrough(v.tables(), figure.lastCircleBefore, 1, 2), bc);
    EXPECT_EQ(Names(v.tables()), names);
  };
  ASSERT_NO_FATAL_FAILURE(DragPixels(w, 0, 3, 0));
  expectOwnImages(w);
  // D, E and F lie on that circle no more: their images parted from them.
  for (int p = 3; p < 6; ++p) EXPECT_NE(w.transformImages.image_of[static_cast<std::size_t>(p)], p) << p;

  const std::string file = (folder_ / "inverted.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
  PlaneWindow opened(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  ExpectSameFigure(w, opened);
  expectOwnImages(opened);

  // Back by the same pixels (A is not quite where it was), in both windows alike.
  for (PlaneWindow* v : {&w, &opened}) ASSERT_NO_FATAL_FAILURE(DragPixels(*v, 0, -3, 0));
  ExpectSameFigure(w, opened);
  expectOwnImages(w);
  expectOwnImages(opened);
  w.fileMsg.modified = 0;
  opened.fileMsg.modified = 0;
}

// The rule an earlier file was saved under stays: a search within rounding parts B and C from
// their images, which are taken away, with the arc through them.
TEST_F(OwnImages, AnInversionOfAnEarlierRevisionTakesAwayWhatADragParts) {
  PlaneWindow w(1);
  Inverted figure;
  ASSERT_NO_FATAL_FAILURE(MakeInverted(w, figure, kernel::RevisionOf(kernel::kRevisionCopyKeepsItsMotion)));
  const engine::FigureTables& t = w.tables();
  ASSERT_GE(ImageArcThrough(t, figure.lastCircleBefore, 1, 2), 0);
  ASSERT_NO_FATAL_FAILURE(DragPixels(w, 0, 3, 0));
  EXPECT_LT(ImageArcThrough(t, figure.lastCircleBefore, 1, 2), 0);
  for (int p = 1; p < 3; ++p) {
    const int image = w.transformImages.image_of[static_cast<std::size_t>(p)];
    EXPECT_FALSE(image == p || t.PointExists(image)) << p;
  }
  w.fileMsg.modified = 0;
}

// The figure above with the circle about A through C, a copy A'B'C' of ABC at half the size and
// ABC attached onto A'B'. The attached copy carries A onto A' and B onto B' by its construction: a
// drag of A (the copy A'B'C' stays where it is) leaves them its anchors' images, in the window that
// saved the figure and in one that opened it alike, there and back.
TEST_F(OwnImages, AnAttachedCopyKeepsItsAnchorsThroughADrag) {
  PlaneWindow w(1);
  Inverted figure;
  ASSERT_NO_FATAL_FAILURE(MakeInverted(w, figure, kernel::kCurrentStepRevision));
  ASSERT_EQ(w.Step(91, {0, 2, 0xFFFF, 0, 0, 0}), 0);
  ASSERT_EQ(plane_test::DuplicateStep(w, "A-C", "0.5"), 0);
  const engine::FigureTables& t = w.tables();
  const std::vector<std::string> before = Names(t);
  // The point that has the name (an empty slot may keep it too).
  const auto slotOf = [&](const std::string& name) {
    for (int p = 0; p <= t.last_point; ++p) {
      if (t.PointExists(p) && before[static_cast<std::size_t>(p)] == name) return p;
    }
    return -1;
  };
  const int a1 = slotOf("A'");
  const int b1 = slotOf("B'");
  ASSERT_TRUE(a1 >= 0 && b1 >= 0);
  std::string figureText = "ABC";
  std::string chain = "A'B'";
  ASSERT_EQ(w.DoAttachFigure(figureText, chain, nullptr, 0), 0);
  const auto anchorsHold = [&](PlaneWindow& v) {
    EXPECT_EQ(v.transformImages.image_of[0], a1);
    EXPECT_EQ(v.transformImages.image_of[1], b1);
  };
  anchorsHold(w);
  ASSERT_NO_FATAL_FAILURE(DragPixels(w, 0, 10, 8));
  anchorsHold(w);

  const std::string file = (folder_ / "attached.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
  PlaneWindow opened(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  ExpectSameFigure(w, opened);
  for (PlaneWindow* v : {&w, &opened}) {
    ASSERT_NO_FATAL_FAILURE(DragPixels(*v, 0, -10, -8));
    anchorsHold(*v);
  }
  ExpectSameFigure(w, opened);
  w.fileMsg.modified = 0;
  opened.fileMsg.modified = 0;
}

// The bytes of a file.
std::string BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The place of point p in the disk's coordinates, as a complex number.
std::complex<Real> InDisk(PlaneWindow& w, int p) {
  kernel::Point2 z = w.tables().xy[static_cast<std::size_t>(p)];
  if (w.stepEngine.model.HalfPlane) engine::HalfPlaneToDisk(z);
  return {z.x, z.y};
}

// The figure of the test above in the plane, the disk or the half-plane; the attached copy's image
// of C falls on C', the copy's own, only by rounding. A drag of A moves C and leaves C' (a copy's
// images stay where they were drawn): the image of C parts from C' for real. It stands in the slot
// the step kept for it, under the name kept for it, with the copy of the circle about A through C
// drawn through it where the copy's map puts it; there and back by pixels, in the window that saved
// the figure, one that opened it, after Undo and Redo; when A is back where it was, the slot is
// empty again and the figure is the one that was made.
TEST_F(OwnImages, AnAttachedCopysImageThatFellOnAPointStandsApartThroughADragAndBack) {
  for (int window = 0; window < 3; ++window) {
    SCOPED_TRACE(window == 0 ? "plane" : window == 1 ? "disk" : "half-plane");
    PlaneWindow w(window == 0 ? 0 : 1);
    if (window == 2) w.ToggleHalfPlane();
    Inverted figure;
    ASSERT_NO_FATAL_FAILURE(MakeInverted(w, figure, kernel::kCurrentStepRevision));
    ASSERT_EQ(w.Step(91, {0, 2, 0xFFFF, 0, 0, 0}), 0);
    ASSERT_EQ(plane_test::DuplicateStep(w, "A-C", "0.5"), 0);
    const engine::FigureTables& t = w.tables();
    const auto slotOf = [&](const std::string& name) {
      for (int p = 0; p <= t.last_point; ++p) {
        std::string n;
        t.GetPointName(p, n);
        if (t.PointExists(p) && n == name) return p;
      }
      return -1;
    };
    const int a1 = slotOf("A'");
    const int b1 = slotOf("B'");
    const int c1 = slotOf("C'");
    ASSERT_TRUE(a1 >= 0 && b1 >= 0 && c1 >= 0);
    const int circlesBefore = t.last_circle;
    std::string figureText = "ABC";
    std::string chain = "A'B'";
    ASSERT_EQ(w.DoAttachFigure(figureText, chain, nullptr, 0), 0);
    ASSERT_EQ(w.transformImages.image_of[2], c1);
    const int circle = CircleThrough(t, circlesBefore, c1);
    ASSERT_GE(circle, 0);
    const std::vector<std::string> names = Names(t);
    const std::string made = stored_transforms::Dump(t);
    const kernel::Point2 from = t.xy[0];
    // The file keeps the mouse mode too: the one the drags leave.
    w.DispatchCommand(plane::kModeDragVertices);
    std::filesystem::create_directories(folder_ / "made");
    const std::string madeFile = (folder_ / "made" / "attached.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, madeFile));

    // Apart: the image of C stands where the map carrying A onto A' and B onto B' puts C, in a slot
    // of its own under the name kept for it, and the copied circle runs through it.
    const auto apart = [&](PlaneWindow& v) {
      const engine::FigureTables& u = v.tables();
      const int image = v.transformImages.image_of[2];
      ASSERT_GT(image, c1);
      ASSERT_TRUE(u.PointExists(image));
      EXPECT_EQ(Names(u), names);
      // The similarity of the disk's coordinates that carries A onto A' and B onto B'.
      const std::complex<Real> ratio = (InDisk(v, b1) - InDisk(v, a1)) / (InDisk(v, 1) - InDisk(v, 0));
      const std::complex<Real> expected = InDisk(v, a1) + ratio * (InDisk(v, 2) - InDisk(v, 0));
      EXPECT_LT(std::abs(InDisk(v, image) - expected), static_cast<Real>(1e-12));
      EXPECT_EQ(CircleThrough(u, circlesBefore, image), circle);
      EXPECT_TRUE(stored_transforms::OnDrawnCircle(v, circle, u.xy[static_cast<std::size_t>(image)]));
      EXPECT_TRUE(stored_transforms::ListsHoldTheirPoints(v));
    };
    ASSERT_NO_FATAL_FAILURE(DragPixels(w, 0, 10, 8));
    ASSERT_NO_FATAL_FAILURE(apart(w));
    const int own = w.transformImages.image_of[2];

    const std::string file = (folder_ / "attached.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(window == 0 ? 0 : 1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    // A figure opens in the disk; shown in the half-plane as it was saved.
    if (opened.stepEngine.model.HalfPlane != w.stepEngine.model.HalfPlane) opened.ToggleHalfPlane();
    ExpectSameFigure(w, opened);
    ASSERT_NO_FATAL_FAILURE(apart(opened));
    // Saved again under the same name (the file keeps its name), elsewhere.
    std::filesystem::create_directories(folder_ / "again");
    const std::string again = (folder_ / "again" / "attached.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(opened, again));
    EXPECT_TRUE(BytesOf(again) == BytesOf(file));
    ASSERT_TRUE(w.DispatchCommand(saved_figure_replay::kCmdUndo));
    ASSERT_TRUE(w.DispatchCommand(saved_figure_replay::kCmdRedo));
    ASSERT_NO_FATAL_FAILURE(apart(w));
    ASSERT_TRUE(plane_test::SaveFigureTo(w, again));
    EXPECT_TRUE(BytesOf(again) == BytesOf(file));

    // Back by the same pixels: A is not quite where it was, and neither is the image of C.
    for (PlaneWindow* v : {&w, &opened}) {
      ASSERT_NO_FATAL_FAILURE(DragPixels(*v, 0, -10, -8));
      ASSERT_NO_FATAL_FAILURE(apart(*v));
      EXPECT_EQ(v->transformImages.image_of[2], own);
    }
    ExpectSameFigure(w, opened);
    // Where A was made, the image of C is C' again.
    w.tables().xy[0] = from;
    w.stepEngine.ReplayConstruction(true);
    EXPECT_EQ(w.transformImages.image_of[2], c1);
    EXPECT_EQ(stored_transforms::Dump(t), made);
    std::filesystem::create_directories(folder_ / "back");
    const std::string back = (folder_ / "back" / "attached.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, back));
    EXPECT_TRUE(BytesOf(back) == BytesOf(madeFile));
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// An attached copy of the revision before takes the parted image of C away, with the copied circle
// through it, as it was saved to do.
TEST_F(OwnImages, AnAttachedCopyOfTheRevisionBeforeTakesAwayWhatADragParts) {
  PlaneWindow w(1);
  Inverted figure;
  ASSERT_NO_FATAL_FAILURE(MakeInverted(w, figure, kernel::kCurrentStepRevision));
  ASSERT_EQ(w.Step(91, {0, 2, 0xFFFF, 0, 0, 0}), 0);
  ASSERT_EQ(plane_test::DuplicateStep(w, "A-C", "0.5"), 0);
  const engine::FigureTables& t = w.tables();
  const int circlesBefore = t.last_circle;
  std::string figureText = "ABC";
  std::string chain = "A'B'";
  ASSERT_EQ(w.DoAttachFigure(figureText, chain, nullptr, 0), 0);
  w.history().StepAt(w.history().steps.size() - 1).revision = static_cast<kernel::StepRevision>(
      kernel::RevisionOf(kernel::kRevisionPartedImagesStandInTheirSlots) - 1);
  w.stepEngine.ReplayConstruction(true);
  const int c1 = w.transformImages.image_of[2];
  ASSERT_TRUE(t.PointExists(c1));
  ASSERT_GE(CircleThrough(t, circlesBefore, c1), 0);
  ASSERT_NO_FATAL_FAILURE(DragPixels(w, 0, 10, 8));
  const int image = w.transformImages.image_of[2];
  EXPECT_FALSE(image == c1 || t.PointExists(image));
  for (int c = circlesBefore + 1; c <= t.last_circle; ++c)
    EXPECT_FALSE(t.circles[static_cast<std::size_t>(c)].exists) << c;
  w.fileMsg.modified = 0;
}

}  // namespace own_images
