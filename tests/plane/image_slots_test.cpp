// A transformation made now keeps a slot for every image, so that a drag parting an image from the
// point it fell on when the step was made renumbers nothing: every later step names the object it
// named when it was made. The image that parted stands in its own slot, under the name kept for it,
// with what the step makes through it, until the points meet again; the other images, and every
// point a later step placed on one, stand where they belong, through Undo, Redo, Save and Open.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/magnified_copy_record.h"
#include "engine/selected_point_maps.h"
#include "engine/step_contract.h"
#include "engine/step_frames.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"
#include "kernel/moved_similarity.h"
#include "kernel/random.h"
#include "kernel/similarity2.h"
#include "kernel/vector2.h"
#include "plane/transform_images.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "saved_figure_replay.h"
#include "stored_transform_figures.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace image_slots {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;
using saved_figure_replay::kCmdRedo;
using saved_figure_replay::kCmdUndo;
using stored_transforms::Dump;
using stored_transforms::ListsHoldTheirPoints;
using stored_transforms::OnDrawnCircle;
using stored_transforms::PlaceOnCircle;
using stored_transforms::PlaceOnLine;

using ImageSlots = IsolatedFolders;

constexpr int kNone = 0xFFFF;
constexpr int kCmdCentreVertex = 759;
constexpr Real kOn = static_cast<Real>(1e-9);

// The label of point p.
std::string Label(PlaneWindow& w, int p) {
  std::string name;
  w.tables().GetPointName(p, name);
  return name;
}

// What a later step named, as it stood when the step was made.
struct Named {
  int point;
  std::string label;
  Point2 at;
};

Named NameOf(PlaneWindow& w, int p) { return {p, Label(w, p), w.tables().xy[static_cast<std::size_t>(p)]}; }

// The image that was named is the same point: same slot, same label, same place (the drag moves
// neither its source nor the map).
::testing::AssertionResult StillNamed(PlaneWindow& w, const Named& n) {
  const engine::FigureTables& t = w.tables();
  if (n.point > t.last_point || !t.exists[static_cast<std::size_t>(n.point)]) {
    return ::testing::AssertionFailure() << n.label << " is gone";
  }
  if (Label(w, n.point) != n.label) return ::testing::AssertionFailure() << n.label << " is now " << Label(w, n.point);
  if (kernel::Dist2(t.xy[static_cast<std::size_t>(n.point)], n.at) > kOn) {
    return ::testing::AssertionFailure() << n.label << " moved";
  }
  return ::testing::AssertionSuccess();
}

// The row's figure made now: A(0, 0), B(0, 2); C(3, 0), D(4, 0), the arc about C from D through -90
// degrees (end E); F(1, 0), G(1, 1), the arc about F from G through 180 degrees (through A, end H);
// all six inverted in the circle about A through B, which swaps D and F. Then a point J on the
// image circle and the segment JA, the segment AG' and a point K on the segment G'H'. A drag of D
// parts D' from F and F' from D (and moves E and E').
struct Figure {
  int a, d, circle, j, ja, ag, gh, k;
  Named g, h, jNamed, kNamed;
};

Figure Make(PlaneWindow& w) {
  Figure f{};
  f.a = w.FreePoint(0, 0);
  const int b = w.FreePoint(0, 2);
  const int c = w.FreePoint(3, 0);
  f.d = w.FreePoint(4, 0);
  EXPECT_EQ(w.Step(94, {c, f.d, kNone, 0, 0, 0}, {"-90"}), 0);
  const int f0 = w.FreePoint(1, 0);
  const int g = w.FreePoint(1, 1);
  EXPECT_EQ(w.Step(94, {f0, g, kNone, 0, 0, 0}, {"180"}), 0);
  const int h = w.tables().last_point;
  EXPECT_EQ(w.Step(148, {f.a, b}, {"", "CDEFGH"}), 0);
  EXPECT_TRUE(plane::KeepsImageSlots(w.history().steps.back()));
  const std::vector<int> image = w.transformImages.image_of;
  EXPECT_EQ(image[f.d], f0);
  EXPECT_EQ(image[f0], f.d);
  f.circle = w.tables().last_circle;
  while (f.circle >= 0 && !w.tables().circles[static_cast<std::size_t>(f.circle)].exists) --f.circle;
  f.g = NameOf(w, image[g]);
  f.h = NameOf(w, image[h]);
  f.j = PlaceOnCircle(w, f.circle, static_cast<Real>(0.4));
  EXPECT_EQ(w.Step(111, {f.j, f.a, kNone, 0, 0, 0}), 0);
  f.ja = w.tables().last_line;
  EXPECT_EQ(w.Step(111, {f.a, image[g], kNone, 0, 0, 0}), 0);
  f.ag = w.tables().last_line;
  EXPECT_EQ(w.Step(111, {image[g], image[h], kNone, 0, 0, 0}), 0);
  f.gh = w.tables().last_line;
  f.k = PlaceOnLine(w, f.gh, static_cast<Real>(0.3));
  f.jNamed = NameOf(w, f.j);
  f.kNamed = NameOf(w, f.k);
  return f;
}

// After the drag: the images that did not part are the points the later steps named; the
// segments name them; J is either on the image circle, listed there, or gone with it; K (unless
// undone) stays on G'H' where it was placed.
void ExpectNamedObjects(PlaneWindow& w, const Figure& f, bool withK = true) {
  const engine::FigureTables& t = w.tables();
  EXPECT_TRUE(StillNamed(w, f.g));
  EXPECT_TRUE(StillNamed(w, f.h));
  if (withK) {
    EXPECT_TRUE(StillNamed(w, f.kNamed));
  }
  const kernel::SegmentRecord& ag = t.lines[static_cast<std::size_t>(f.ag)];
  ASSERT_TRUE(ag.exists);
  EXPECT_EQ(ag.points.entries[0], f.a);
  EXPECT_EQ(ag.points.entries[1], f.g.point);
  const kernel::SegmentRecord& gh = t.lines[static_cast<std::size_t>(f.gh)];
  ASSERT_TRUE(gh.exists);
  EXPECT_EQ(gh.points.entries[0], f.g.point);
  EXPECT_EQ(kernel::IndexListFind(gh.points, static_cast<std::uint16_t>(f.k)) != -1, withK);
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(f.circle)];
  if (t.exists[static_cast<std::size_t>(f.j)]) {
    ASSERT_TRUE(circle.exists);
    EXPECT_TRUE(OnDrawnCircle(w, f.circle, t.xy[static_cast<std::size_t>(f.j)]));
    EXPECT_EQ(Label(w, f.j), f.jNamed.label);
  } else {
    EXPECT_FALSE(circle.exists);
    EXPECT_FALSE(t.lines[static_cast<std::size_t>(f.ja)].exists);
  }
  EXPECT_TRUE(ListsHoldTheirPoints(w));
}

TEST_F(ImageSlots, ADragPartingAnImageFromThePointItFellOnRenumbersNothing) {
  PlaneWindow w(0);
  const Figure f = Make(w);
  const std::string made = Dump(w.tables());
  EXPECT_TRUE(ListsHoldTheirPoints(w));
  const Point2 from = w.tables().xy[static_cast<std::size_t>(f.d)];
  plane_test::DragPoint(w, f.d, {from.x + static_cast<Real>(0.3), from.y + static_cast<Real>(0.2)});
  ASSERT_NE(w.tables().xy[static_cast<std::size_t>(f.d)], from);
  {
    SCOPED_TRACE("dragged");
    ExpectNamedObjects(w, f);
  }
  const std::string dragged = Dump(w.tables());
  // Undo takes K back.
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  {
    SCOPED_TRACE("undone");
    ExpectNamedObjects(w, f, false);
  }
  ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
  EXPECT_EQ(Dump(w.tables()), dragged) << "redone";
  const std::string saved = (folder_ / "parted.kv2").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
  PlaneWindow again(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(again, saved), 0);
  for (const kernel::ConstructionRecord& step : again.history().steps) {
    if (step.kind == 148) {
      EXPECT_TRUE(plane::KeepsImageSlots(step));
    }
  }
  EXPECT_EQ(Dump(again.tables()), dragged) << "opened again";
  {
    SCOPED_TRACE("opened again");
    ExpectNamedObjects(again, f);
  }
  // Back where the points meet (as a drag onto the grid puts it), the figure is the one that was made.
  again.tables().xy[static_cast<std::size_t>(f.d)] = from;
  again.stepEngine.ReplayConstruction(true);
  EXPECT_EQ(Dump(again.tables()), made) << "dragged back";
}

// A translation that carries two points of a segment onto the ends of another leaves that image
// unmade (a line holds the two images already); when a drag parts one of them, the image of the
// later segment keeps its place and the point placed on it stays on it.
TEST_F(ImageSlots, AnImageLineNotDrawnKeepsItsSlot) {
  PlaneWindow w(0);
  const int p0 = w.FreePoint(0, 0);
  const int p1 = w.FreePoint(1, 0);
  const int p2 = w.FreePoint(2, 0);
  ASSERT_EQ(w.Step(111, {p0, p1, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(111, {p1, p2, kNone, 0, 0, 0}), 0);
  const int x = w.FreePoint(5, 5);
  const int y = w.FreePoint(5, 6);
  ASSERT_EQ(w.Step(111, {x, y, kNone, 0, 0, 0}), 0);
  const int u = w.FreePoint(0, -3);
  const int v = w.FreePoint(1, -3);
  ASSERT_EQ(w.Step(145, {u, v, kNone}, {"1", "ABDE"}), 0);
  const std::vector<int> image = w.transformImages.image_of;
  ASSERT_EQ(image[p0], p1);
  ASSERT_EQ(image[p1], p2);
  int xy = w.tables().last_line;
  while (xy >= 0 && !w.tables().lines[static_cast<std::size_t>(xy)].exists) --xy;
  ASSERT_EQ(w.tables().lines[static_cast<std::size_t>(xy)].points.entries[0], image[x]);
  const int k = PlaceOnLine(w, xy, static_cast<Real>(0.5));
  const Named kNamed = NameOf(w, k);
  const Named xNamed = NameOf(w, image[x]);
  const std::string made = Dump(w.tables());
  plane_test::DragPoint(w, p2, {2, static_cast<Real>(0.5)});
  EXPECT_TRUE(StillNamed(w, xNamed));
  EXPECT_TRUE(StillNamed(w, kNamed));
  const kernel::SegmentRecord& line = w.tables().lines[static_cast<std::size_t>(xy)];
  ASSERT_TRUE(line.exists);
  EXPECT_EQ(line.points.entries[0], image[x]);
  EXPECT_NE(kernel::IndexListFind(line.points, static_cast<std::uint16_t>(k)), -1);
  EXPECT_TRUE(ListsHoldTheirPoints(w));
  w.tables().xy[static_cast<std::size_t>(p2)] = {2, 0};
  w.stepEngine.ReplayConstruction(true);
  EXPECT_EQ(Dump(w.tables()), made);
}

// A translation by UV carries A onto P only where the two happen to meet; the image of AB runs
// from P to B'. K, placed on it, measures its share from the ends the line lists: a drag of A parts
// its image from P, the image line then runs through the image in its own slot, and K stays on it;
// with A back, the figure is the one that was made.
TEST_F(ImageSlots, APointOnAnImageLineStaysOnItWhileAnImageStandsApart) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  ASSERT_EQ(w.Step(111, {a, b, kNone, 0, 0, 0}), 0);
  const int p = w.FreePoint(2, 1);
  const int u = w.FreePoint(5, 5);
  const int v = w.FreePoint(7, 6);
  ASSERT_EQ(w.Step(145, {u, v, kNone}, {"1", "AB"}), 0);
  ASSERT_EQ(w.transformImages.image_of[a], p);
  const int line = w.tables().last_line;
  ASSERT_TRUE(w.tables().lines[static_cast<std::size_t>(line)].exists);
  ASSERT_EQ(w.tables().lines[static_cast<std::size_t>(line)].points.entries[0], p);
  const int k = PlaceOnLine(w, line, static_cast<Real>(0.5));
  const std::string made = Dump(w.tables());
  plane_test::DragPoint(w, a, {static_cast<Real>(0.2), static_cast<Real>(-0.3)});
  const int image = w.transformImages.image_of[a];
  ASSERT_NE(image, p);
  ASSERT_TRUE(w.tables().PointExists(image));
  const kernel::SegmentRecord& drawn = w.tables().lines[static_cast<std::size_t>(line)];
  ASSERT_TRUE(drawn.exists);
  EXPECT_EQ(drawn.points.entries[0], image);
  EXPECT_TRUE(w.tables().PointExists(k));
  EXPECT_NE(kernel::IndexListFind(drawn.points, static_cast<std::uint16_t>(k)), -1);
  EXPECT_TRUE(ListsHoldTheirPoints(w));
  w.tables().xy[static_cast<std::size_t>(a)] = {0, 0};
  w.stepEngine.ReplayConstruction(true);
  EXPECT_EQ(Dump(w.tables()), made);
}

// The row's figures made now in the disk: the inversion that swaps D and F, and the attached copy
// whose image of C falls on a point; a point placed on each image circle, with a segment to A. A
// drag of D parts the images: every point that stands both before and after the drag keeps its
// label, every list holds only its own points as drawn, and with D back the figure is the one that
// was made.
TEST_F(ImageSlots, InTheDiskAPartedImageRenumbersNothing) {
  for (const stored_transforms::Fixture& f : stored_transforms::CutBackFixtures()) {
    if (f.hyperbolic == 0 || std::string(f.name).find("marked") != std::string::npos) continue;
    SCOPED_TRACE(f.figure);
    PlaneWindow w(1);
    stored_transforms::Build(w, f);
    const engine::FigureTables& t = w.tables();
    std::vector<std::string> labels;
    for (int i = 0; i <= t.last_point; ++i) labels.push_back(t.exists[i] ? Label(w, i) : "");
    const std::string made = Dump(t);
    const int d = stored_transforms::kCutBackDragged;
    const Point2 from = t.xy[d];
    plane_test::DragPoint(w, d, stored_transforms::DragTarget(w, f, d));
    ASSERT_NE(t.xy[d], from);
    EXPECT_TRUE(ListsHoldTheirPoints(w));
    for (int i = 0; i <= t.last_point && i < static_cast<int>(labels.size()); ++i) {
      if (t.exists[i] && !labels[static_cast<std::size_t>(i)].empty()) {
        EXPECT_EQ(Label(w, i), labels[static_cast<std::size_t>(i)]) << "point " << i;
      }
    }
    w.tables().xy[d] = from;
    w.stepEngine.ReplayConstruction(true);
    EXPECT_EQ(Dump(t), made) << "back";
  }
}
// The labels of slots `from` to the last, empty slots included.
std::vector<std::string> LabelsFrom(PlaneWindow& w, int from) {
  std::vector<std::string> labels;
  for (int i = from; i <= w.tables().last_point; ++i) labels.push_back(Label(w, i));
  return labels;
}

// Which of slots `from` to the last hold a point.
std::vector<int> ExistingFrom(const engine::FigureTables& t, int from) {
  std::vector<int> existing;
  for (int i = from; i <= t.last_point; ++i) existing.push_back(t.exists[static_cast<std::size_t>(i)]);
  return existing;
}

// Both windows show the same figure: the same points, under the same labels, at the same places.
void ExpectSameFigure(PlaneWindow& w, PlaneWindow& v) {
  const engine::FigureTables& t = w.tables();
  const engine::FigureTables& u = v.tables();
  ASSERT_EQ(t.last_point, u.last_point);
  EXPECT_EQ(LabelsFrom(w, 0), LabelsFrom(v, 0));
  EXPECT_EQ(ExistingFrom(t, 0), ExistingFrom(u, 0));
  for (int i = 0; i <= t.last_point; ++i) {
    if (t.exists[static_cast<std::size_t>(i)] == 0 || u.exists[static_cast<std::size_t>(i)] == 0) continue;
    EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(i)], u.xy[static_cast<std::size_t>(i)]), kOn) << "point " << i;
  }
}

// A(0, 0), B(4, 0), C(1, -1), D(3, 1); the segments AB and CD meet at E; A and B turned a quarter
// about E (A', B'); then a free point F. A drag of D that makes CD parallel to AB takes E away, and
// the turn with it: its slots stay empty under the names A' and B', and F keeps its name, while
// the figure stands so, after Save and Open, and once D is back. A turn of the revision before
// gave its empty slots the first free names, and F took another.
TEST_F(ImageSlots, ATransformationThatCannotRunKeepsItsNamesAndThoseOfThePointsAfterIt) {
  for (const kernel::StepRevision revision :
       {kernel::kCurrentStepRevision,
        static_cast<kernel::StepRevision>(kernel::RevisionOf(kernel::kRevisionEmptySlotsKeepTheirNames) -
                                          1)}) {
    const bool keeps = kernel::StepRevisionHas(revision, kernel::kRevisionEmptySlotsKeepTheirNames);
    SCOPED_TRACE(keeps ? "current" : "revision before");
    PlaneWindow w(0);
    const int a = w.FreePoint(0, 0);
    const int b = w.FreePoint(4, 0);
    const int c = w.FreePoint(1, -1);
    const int d = w.FreePoint(3, 1);
    ASSERT_EQ(w.Step(111, {a, b, kNone, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(111, {c, d, kNone, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(103, {a, b, c, d, 0, 1}), 0);
    const int e = w.tables().last_point;
    ASSERT_EQ(w.Step(146, {e}, {"90", "1", "AB"}), 0);
    w.history().StepAt(w.history().steps.size() - 1).revision = revision;
    const int f = w.FreePoint(5, 5);
    ASSERT_EQ(Label(w, f), "F");
    const std::vector<std::string> made = LabelsFrom(w, e);
    EXPECT_EQ(made, (std::vector<std::string>{"E", "A'", "B'", "F"}));
    const engine::FigureTables& t = w.tables();
    plane_test::DragPoint(w, d, {3, -1});
    ASSERT_FALSE(t.PointExists(e));
    ASSERT_FALSE(t.PointExists(e + 1));
    ASSERT_TRUE(t.PointExists(f));
    if (!keeps) {
      EXPECT_NE(Label(w, f), "F");
      w.fileMsg.modified = 0;
      continue;
    }
    EXPECT_EQ(LabelsFrom(w, e), made);
    const std::string file = (folder_ / "turn.kv2").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(0);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    ExpectSameFigure(w, opened);
    for (PlaneWindow* v : {&w, &opened}) plane_test::DragPoint(*v, d, {3, 1});
    ASSERT_TRUE(t.PointExists(e + 1));
    EXPECT_EQ(LabelsFrom(w, e), made);
    ExpectSameFigure(w, opened);
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// In the disk: the triangles ABC and DEF, the centre G of the circle through A, B and C, the six
// points and G inverted in that circle, and a copy of A to I (the inversion's first two arc
// centres among them). A is dragged step by step towards the disk's centre: images leave the disk,
// arcs with them, until G, and the inversion as a whole, are gone. At every step each slot after G
// keeps the name it had, no arc's centre stands without its arc; saved and opened along the way,
// the figure is as saved, and the drag back brings both windows back alike, as made.
// The figure below: its G, and the last circle of the inversion.
struct InvertedTriangles {
  int g = -1;
  int lastArc = -1;
};

void MakeInvertedTriangles(PlaneWindow& w, InvertedTriangles& made) {
  const Point2 at[] = {{-0.53508L, -0.43961L}, {0.09056L, -0.61133L}, {0.24995L, 0.56520L},
                       {-0.41294L, -0.45979L}, {-0.19182L, -0.58748L}, {0.60106L, 0.14369L}};
  for (const Point2& p : at) w.FreePoint(p.x, p.y);
  for (const auto& [p, q] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}}) {
    ASSERT_EQ(w.Step(111, {p, q, kNone, 0, 0, 0}), 0);
  }
  ASSERT_EQ(w.Step(131, {0, 1, 2, -1, -1, -1}), 0);
  made.g = w.tables().last_point;
  ASSERT_EQ(w.InvertStep("GA", "A-G"), 0);
  made.lastArc = w.tables().last_circle;
  // I is the centre of an arc the disk does not hold: the copy has a source that is gone. (The copy
  // is turned by a random angle: one that keeps it inside the disk.)
  kernel::SeedRandom(1);
  ASSERT_EQ(plane_test::DuplicateStep(w, "A-I", "1.0", true), 0);
}

TEST_F(ImageSlots, AnInversionInTheDiskKeepsItsSlotsAndNamesAsItsImagesLeaveTheDisk) {
  PlaneWindow w(1);
  InvertedTriangles figure;
  ASSERT_NO_FATAL_FAILURE(MakeInvertedTriangles(w, figure));
  const int g = figure.g;
  const engine::FigureTables& t = w.tables();
  const int firstArc = 1;
  const int lastArc = figure.lastArc;
  const std::vector<std::string> made = LabelsFrom(w, g + 1);
  const std::vector<int> existed = ExistingFrom(t, g + 1);
  const Point2 start = engine::DiskFromStored(w.model(), t.xy[0]);
  bool sawImagesGone = false;
  bool sawInversionGone = false;
  std::map<int, std::vector<int>> arcThrough;
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    const Point2 to = start * (1 - static_cast<Real>(k) / 10);
    plane_test::DragPoint(w, 0, engine_test::InModel(w.model(), to));
    EXPECT_EQ(LabelsFrom(w, g + 1), made);
    for (int c = firstArc; c <= lastArc; ++c) {
      const kernel::CircleRecord& arc = t.circles[static_cast<std::size_t>(c)];
      if (t.PointExists(arc.centre) && arc.centre > g) {
        EXPECT_TRUE(arc.exists) << "the centre of arc " << c << " stands alone";
      }
      if (!arc.exists) continue;
      // A centre is the centre of the image of one segment, through the same images, whenever it
      // stands.
      std::vector<int> through(arc.points.begin(), arc.points.begin() + arc.count);
      std::sort(through.begin(), through.end());
      const auto [known, first] = arcThrough.emplace(arc.centre, through);
      EXPECT_EQ(known->second, through) << "the arc about point " << arc.centre;
    }
    const bool inverted = t.PointExists(g);
    sawInversionGone = sawInversionGone || !inverted;
    bool someGone = false;
    for (int i = g + 1; i <= g + 6; ++i) someGone = someGone || (existed[static_cast<std::size_t>(i - g - 1)] && !t.PointExists(i));
    const bool partly = inverted && someGone;
    sawImagesGone = sawImagesGone || partly;
    if (!partly && inverted) continue;
    const std::string file = (folder_ / "inverted.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    ExpectSameFigure(w, opened);
    PlaneWindow& back = opened;
    const Point2 halfway = start * (1 - static_cast<Real>(k) / 20);
    for (PlaneWindow* v : {&w, &back}) plane_test::DragPoint(*v, 0, engine_test::InModel(v->model(), halfway));
    ExpectSameFigure(w, back);
    for (PlaneWindow* v : {&w, &back}) plane_test::DragPoint(*v, 0, engine_test::InModel(v->model(), start));
    ExpectSameFigure(w, back);
    EXPECT_EQ(LabelsFrom(w, g + 1), made);
    EXPECT_EQ(ExistingFrom(t, g + 1), existed);
    back.fileMsg.modified = 0;
    plane_test::DragPoint(w, 0, engine_test::InModel(w.model(), to));
  }
  EXPECT_TRUE(sawImagesGone);
  EXPECT_TRUE(sawInversionGone);
  w.fileMsg.modified = 0;
}

// The figure above, centred on A (Edit > Center vertex) though a source of the copy, I, is gone:
// every point goes where the motion takes it, the centres the copy made for its circles among them.
// Then A is dragged about, so that H and the arc about it, G and every circle, and the copy's
// sources with them, go and come back, and I comes back: the copy stays whole where the motion took
// it, every circle through the points it lists, and the image of I comes where the copy's map, moved
// with the figure, puts I. The step keeps its map as moved; saved and opened, the figure is as saved,
// and takes H away and I back alike: I' comes to the moved copy in the window that opened it too.
TEST_F(ImageSlots, ACopyWithAGoneSourceMovesWholeWithTheFigureAndStaysWholeAfter) {
  PlaneWindow w(1);
  InvertedTriangles figure;
  ASSERT_NO_FATAL_FAILURE(MakeInvertedTriangles(w, figure));
  const engine::FigureTables& t = w.tables();
  const auto disk = [&](const PlaneWindow& v, int i) {
    return engine::DiskFromStored(v.model(), v.tables().xy[static_cast<std::size_t>(i)]);
  };
  const Point2 a = disk(w, 0);
  const auto motion = [&a](Point2 p) {
    engine::DiskTranslate(a, {0, 0}, {std::span<Point2>(&p, 1), {}, 0, 0});
    return p;
  };
  std::vector<Point2> moved;
  for (int i = 0; i <= t.last_point; ++i) moved.push_back(motion(disk(w, i)));
  const std::vector<int> existed = ExistingFrom(t, 0);
  // The similarity the copy was made by, which no motion has carried yet.
  const kernel::MovedSimilarity2 made = engine::ReadCopyMotion(w.history().steps.back());
  ASSERT_TRUE(engine::HoldsCopyMotion(w.history().steps.back()));
  ASSERT_EQ(made.centre, (Point2{0, 0}));
  const kernel::Similarity2& similarity = made.similarity;
  {
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, "A"}}, platform::IDOK);
    w.DispatchCommand(kCmdCentreVertex);
    ASSERT_TRUE(script.Messages().empty()) << script.Messages().front();
  }
  EXPECT_EQ(ExistingFrom(t, 0), existed);
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.PointExists(i)) continue;
    EXPECT_LT(kernel::Dist2(disk(w, i), moved[static_cast<std::size_t>(i)]), kOn) << Label(w, i);
  }
  // The copy's points; its image of I, the last source, gone when it was made.
  const int copyFrom = w.stepEngine.ends[w.stepEngine.ends.size() - 2].points + 1;
  const int i = 14;
  const int imageOfI = copyFrom + 8;
  ASSERT_EQ(Label(w, i), "I");
  ASSERT_FALSE(t.PointExists(i));
  // Where the copy's map puts a place: the motion taken back, the similarity, the motion.
  const auto copied = [&](Point2 z) {
    engine::DiskTranslate({0, 0}, a, {std::span<Point2>(&z, 1), {}, 0, 0});
    return motion(similarity(z));
  };
  // The step keeps the map as moved.
  const kernel::MovedSimilarity2 kept = engine::ReadCopyMotion(w.history().steps.back());
  for (const Point2& z : {Point2{0, 0}, Point2{0.3L, -0.2L}, disk(w, 1)}) {
    EXPECT_LT(kernel::Dist2(kernel::ApplyMovedSimilarity(kept, z), copied(z)), kOn);
  }
  // The image of BC, an arc about I, comes with I, after the copy was made: the copy draws it, as it
  // places I', by its map, about a centre of its own (the first slot the copy gives such a centre,
  // which the arc about H held while it stood). That centre is the hyperbolic centre of the arc's
  // image: as far from B' and C' as from where the map takes the point of the arc opposite B.
  const int imageOfB = copyFrom + 1;
  const int imageOfC = copyFrom + 2;
  const auto centreOfCopiedArcOfBC = [&](PlaneWindow& v, int p) {
    const engine::FigureTables& vt = v.tables();
    for (int c = 0; c <= vt.last_circle; ++c) {
      const kernel::CircleRecord& arc = vt.circles[static_cast<std::size_t>(c)];
      if (!arc.exists || arc.centre != p || arc.count != 2) continue;
      const std::array<int, 2> listed{arc.points[0], arc.points[1]};
      if (std::is_permutation(listed.begin(), listed.end(), std::array<int, 2>{imageOfB, imageOfC}.begin())) return true;
    }
    return false;
  };
  const auto expectCentreOfCopiedArcOfBC = [&](PlaneWindow& v, int p) {
    // In the disk the circle about I through B and C is a Euclidean one whose middle lies on the
    // line through the disk's centre and I.
    const Point2 b = disk(v, 1);
    const Point2 c = disk(v, 2);
    const Point2 o = disk(v, i);
    const Real s = (kernel::Dot2(b, b) - kernel::Dot2(c, c)) / (2 * kernel::Dot2(o, b - c));
    const Point2 opposite = 2 * s * o - b;
    const Point2 centre = disk(v, p);
    const Real toB = engine::HyperbolicDistance(engine::kPoincareDisk, centre, disk(v, imageOfB));
    EXPECT_NEAR(engine::HyperbolicDistance(engine::kPoincareDisk, centre, disk(v, imageOfC)), toB, 1e-9L);
    EXPECT_NEAR(engine::HyperbolicDistance(engine::kPoincareDisk, centre, copied(opposite)), toB, 1e-9L);
  };
  const auto copyStaysWhole = [&](PlaneWindow& v) {
    const engine::FigureTables& vt = v.tables();
    for (int p = copyFrom; p <= vt.last_point; ++p) {
      if (!vt.PointExists(p)) continue;
      if (vt.PointExists(i) && centreOfCopiedArcOfBC(v, p)) {
        expectCentreOfCopiedArcOfBC(v, p);
        continue;
      }
      const Point2 expected = p == imageOfI ? copied(disk(v, i)) : moved[static_cast<std::size_t>(p)];
      EXPECT_LT(kernel::Dist2(disk(v, p), expected), kOn) << Label(v, p);
    }
    EXPECT_TRUE(ListsHoldTheirPoints(v));
  };
  const std::vector<int> whole = ExistingFrom(t, copyFrom);
  const auto at = [](Real degrees, Real r) {
    return Point2{r * std::cos(degrees * kernel::Pi / 180), r * std::sin(degrees * kernel::Pi / 180)};
  };
  // H gone, the arc about it and its copy with it; I back; G and every circle gone; all back.
  struct Stage {
    Point2 to;
    std::vector<std::string> gone;
  };
  const Stage stages[] = {{at(67.5L, 0.6L), {"H", "H'"}}, {at(101.25L, 0.7L), {"H"}},
                          {at(0, 0.8L), {"G", "G'", "N"}}, {{0, 0}, {"I", "I'"}}};
  for (const Stage& stage : stages) {
    SCOPED_TRACE("A at " + std::to_string(static_cast<double>(stage.to.x)) + ", " +
                 std::to_string(static_cast<double>(stage.to.y)));
    plane_test::DragPoint(w, 0, engine_test::InModel(w.model(), stage.to));
    for (const std::string& label : stage.gone) {
      for (int p = 0; p <= t.last_point; ++p) {
        if (!t.PointExists(p)) continue;
        EXPECT_NE(Label(w, p), label);
      }
    }
    copyStaysWhole(w);
  }
  EXPECT_EQ(ExistingFrom(t, copyFrom), whole);
  // A step made after all this, undone and redone.
  ASSERT_EQ(w.Step(111, {copyFrom, copyFrom + 1, kNone, 0, 0, 0}), 0);
  w.DispatchCommand(kCmdUndo);
  copyStaysWhole(w);
  w.DispatchCommand(kCmdRedo);
  copyStaysWhole(w);
  // Saved and opened, with I gone: as saved, and H goes, I comes back and all goes back alike in
  // both windows.
  const std::string file = (folder_ / "centred.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
  PlaneWindow opened(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  ASSERT_FALSE(opened.tables().PointExists(i));
  ExpectSameFigure(w, opened);
  for (const Point2& to : {at(67.5L, 0.6L), at(101.25L, 0.7L), Point2{0, 0}}) {
    for (PlaneWindow* v : {&w, &opened}) plane_test::DragPoint(*v, 0, engine_test::InModel(v->model(), to));
    ExpectSameFigure(w, opened);
    for (PlaneWindow* v : {&w, &opened}) copyStaysWhole(*v);
  }
  opened.fileMsg.modified = 0;
  w.fileMsg.modified = 0;
}

// A disk figure made as a user makes it: the triangles ABC and DEF, the centre G of the circle
// through A, B and C (near the disk's centre, so that the images of B and C fall on B and C), A to G
// inverted in that circle, and a copy of A to I. The image of CA is an arc about J. A drag of A a
// little parts the images of B and C from them; the step takes them away, and the arcs through
// them, and each arc's centre with it.
TEST_F(ImageSlots, AnArcThroughAnImageThatPartsGoesWithItsCentre) {
  PlaneWindow w(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(w, test_support::SourceRoot() +
                                              "/tests/plane/data/made/disk-triangles-inverted-about-the-centre-and-copied.kvh"),
            0);
  const engine::FigureTables& t = w.tables();
  const int g = 6;
  const int lastArc = static_cast<std::int16_t>(w.history().steps[3].extra_words[2]);
  const auto centresGoWithTheirArcs = [&] {
    int arcs = 0;
    for (int c = 1; c <= lastArc; ++c) {
      const kernel::CircleRecord& arc = t.circles[static_cast<std::size_t>(c)];
      arcs += arc.exists;
      if (arc.centre > g) {
        EXPECT_EQ(t.PointExists(arc.centre), arc.exists != 0) << "the arc about " << Label(w, arc.centre);
      }
    }
    return arcs;
  };
  ASSERT_GE(centresGoWithTheirArcs(), 1);
  const Point2 a = engine::DiskFromStored(w.model(), t.xy[0]);
  plane_test::DragPoint(w, 0, engine_test::InModel(w.model(), a + Point2{0.002L, 0}));
  centresGoWithTheirArcs();
  w.fileMsg.modified = 0;
}


// The path a figure takes to the same steps.
enum class Path { kStraight, kUndoneAndRedone, kSavedAndOpened };

// Takes window w along the path: Undo and Redo of its last step, or a save and an opening in
// `opened`, which then stands for it.
PlaneWindow& Along(Path path, PlaneWindow& w, PlaneWindow& opened, const std::string& file) {
  if (path == Path::kUndoneAndRedone) {
    EXPECT_TRUE(w.DispatchCommand(kCmdUndo));
    EXPECT_TRUE(w.DispatchCommand(kCmdRedo));
  } else if (path == Path::kSavedAndOpened) {
    EXPECT_TRUE(plane_test::SaveFigureTo(w, file));
    EXPECT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    w.fileMsg.modified = 0;
    return opened;
  }
  return w;
}

// In the disk and the half-plane: a unit segment AB, the Apollonian circle of A and B at 2 (its
// points C, D and its centre E), A to E translated by AB, then, whichever way the figure came there,
// a triangle by its three sides (F G H). A drag of A that takes D out of the plane leaves the
// triangle F G H, and the figure the same on every path.
TEST_F(ImageSlots, EmptySlotsShiftNoNamesWhicheverWayTheFigureWasReached) {
  for (const bool halfPlane : {false, true}) {
    std::vector<std::string> straight;
    for (const Path path : {Path::kStraight, Path::kUndoneAndRedone, Path::kSavedAndOpened}) {
      SCOPED_TRACE(std::string(halfPlane ? "half-plane, " : "disk, ") +
                   (path == Path::kStraight            ? "straight"
                    : path == Path::kUndoneAndRedone ? "undone and redone"
                                                     : "opened"));
      PlaneWindow made(1);
      if (halfPlane) made.ToggleHalfPlane();
      ASSERT_EQ(made.UnitSegmentStep("1.0", "0.0"), 0);
      ASSERT_EQ(made.ApollonianStep("A", "B", "2.0"), 0);
      ASSERT_EQ(made.TranslateStep("1", "AB", "A-E"), 0);
      PlaneWindow opened(1);
      PlaneWindow& w = Along(path, made, opened, (folder_ / "apollonian.kvh").string());
      ASSERT_EQ(w.Step(53, {-1, -1, -1, 0, 0, 0}, {"0.5", "0.5", "0.5"}), 0);
      const engine::FigureTables& t = w.tables();
      const int first = t.last_point - 2;
      ASSERT_EQ(LabelsFrom(w, first), (std::vector<std::string>{"F", "G", "H"}));
      // A away from B until the outer point D of the circle leaves the plane.
      const Point2 a = engine::DiskFromStored(w.model(), t.xy[0]);
      const Point2 b = engine::DiskFromStored(w.model(), t.xy[1]);
      const Point2 to = b + (a - b) * (static_cast<Real>(0.05) / std::sqrt(kernel::Dist2(a, b)));
      plane_test::DragPoint(w, 0, engine_test::InModel(w.model(), to));
      ASSERT_FALSE(t.PointExists(3));
      EXPECT_EQ(LabelsFrom(w, first), (std::vector<std::string>{"F", "G", "H"}));
      EXPECT_EQ(Label(w, 8), "D'");
      if (path == Path::kStraight) {
        straight = LabelsFrom(w, 0);
      } else {
        EXPECT_EQ(LabelsFrom(w, 0), straight);
      }
      w.fileMsg.modified = 0;
    }
  }
}


// A(-0.1, 0.45), B(0.05, 0.35), C(0.45, 0.05), D(0.1, 0), E(0.4, 0.4) (in the disk's coordinates);
// the segments BC and DE meet at F; G(0.15, 0.32). E dragged to (0.15, -0.25) parts the segments,
// and F is gone until E comes back.
struct GoneSourceFigure {
  int a = -1, b = -1, f = -1, g = -1, e = -1;
  Point2 eAt;
};

GoneSourceFigure MakeGoneSourceFigure(PlaneWindow& w) {
  GoneSourceFigure fig;
  const auto at = [&](Real x, Real y) {
    const Point2 p = engine_test::InModel(w.model(), {x, y});
    return w.FreePoint(p.x, p.y);
  };
  fig.a = at(-0.1L, 0.45L);
  fig.b = at(0.05L, 0.35L);
  const int b = fig.b;
  const int c = at(0.45L, 0.05L);
  const int d = at(0.1L, 0);
  fig.e = at(0.4L, 0.4L);
  fig.eAt = w.tables().xy[static_cast<std::size_t>(fig.e)];
  EXPECT_EQ(w.Step(111, {b, c, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(111, {d, fig.e, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(103, {b, c, d, fig.e, 0, 1}), 0);
  fig.f = w.tables().last_point;
  fig.g = at(0.15L, 0.32L);
  return fig;
}

void PartSegments(PlaneWindow& w, const GoneSourceFigure& fig, bool parted) {
  plane_test::DragPoint(w, fig.e, parted ? engine_test::InModel(w.model(), {0.15L, -0.25L}) : fig.eAt);
  EXPECT_EQ(w.tables().PointExists(fig.f), !parted);
}

// Every step that makes images of chosen points keeps the slot of the image of a chosen point that
// is gone, empty under its name: the image after it keeps its slot and name, and a segment drawn on
// it stays, while F is gone and once it comes back, in the plane, the disk and the half-plane. A
// step made while F is gone keeps that slot too: when F comes back its image takes it, and the
// image of G and the segment on it stay where they were.
TEST_F(ImageSlots, EveryTransformationKeepsTheSlotOfAGoneSourcesImage) {
  struct Kind {
    const char* name;
    std::function<int(PlaneWindow&, const GoneSourceFigure&)> make;
  };
  const Kind kinds[] = {
      {"translate", [](PlaneWindow& w, const GoneSourceFigure&) { return w.TranslateStep("1", "AB", "FG"); }},
      {"rotate", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(146, {fig.a}, {"30", "1", "FG"}); }},
      {"reflect", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(147, {fig.a, 1}, {"", "FG"}); }},
      {"glide-reflect", [](PlaneWindow& w, const GoneSourceFigure&) { return w.GlideReflectStep("1", "AB", "FG"); }},
      {"invert", [](PlaneWindow& w, const GoneSourceFigure&) { return w.InvertStep("AB", "FG"); }},
      {"attach", [](PlaneWindow& w, const GoneSourceFigure&) {
         std::string figure = "ABFG";
         std::string chain = "CD";
         return w.DoAttachFigure(figure, chain, nullptr, 1);
       }},
  };
  for (const int window : {0, 1, 2}) {
    for (const Kind& kind : kinds) {
      for (const bool madeWhileGone : {false, true}) {
        SCOPED_TRACE(std::string(window == 0 ? "plane, " : window == 1 ? "disk, " : "half-plane, ") + kind.name +
                     (madeWhileGone ? ", made while F is gone" : ""));
        PlaneWindow w(window == 0 ? 0 : 1);
        if (window == 2) w.ToggleHalfPlane();
        const GoneSourceFigure fig = MakeGoneSourceFigure(w);
        if (madeWhileGone) PartSegments(w, fig, true);
        ASSERT_EQ(kind.make(w, fig), 0);
        const engine::FigureTables& t = w.tables();
        const int gImage = w.transformImages.image_of[static_cast<std::size_t>(fig.g)];
        ASSERT_GT(gImage, fig.g);
        const int fImage = gImage - 1;
        EXPECT_EQ(Label(w, fImage), "F'");
        EXPECT_EQ(t.PointExists(fImage), !madeWhileGone);
        ASSERT_EQ(w.Step(111, {gImage, fig.a, kNone, 0, 0, 0}), 0);
        const int segment = t.last_line;
        const Named g = NameOf(w, gImage);
        EXPECT_EQ(g.label, "G'");
        for (const bool parted : {!madeWhileGone, madeWhileGone}) {
          SCOPED_TRACE(parted ? "F gone" : "F back");
          PartSegments(w, fig, parted);
          EXPECT_TRUE(StillNamed(w, g));
          EXPECT_EQ(Label(w, fImage), "F'");
          EXPECT_EQ(t.PointExists(fImage), !parted);
          const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(segment)];
          ASSERT_TRUE(line.exists);
          EXPECT_EQ(line.points.entries[0], gImage);
          EXPECT_TRUE(ListsHoldTheirPoints(w));
        }
        w.fileMsg.modified = 0;
      }
    }
  }
}


// Whether every point that the given lines and circles list has its image on the image of the line
// (through the images of its two ends) or circle as the window draws it, and listed there;
// `innerPoints` false: of a line only its ends.
::testing::AssertionResult ImagesLieOnImageCurves(PlaneWindow& w, const std::vector<int>& lines,
                                                 const std::vector<int>& circles, bool innerPoints) {
  const engine::FigureTables& t = w.tables();
  const std::vector<int>& image = w.transformImages.image_of;
  const auto imageOf = [&](int p) {
    return p >= 0 && static_cast<std::size_t>(p) < image.size() && t.PointExists(image[static_cast<std::size_t>(p)])
               ? image[static_cast<std::size_t>(p)]
               : -1;
  };
  for (const int l : lines) {
    const kernel::IndexList& list = t.lines[static_cast<std::size_t>(l)].points;
    const int last = list.entries[static_cast<std::size_t>(std::max(list.count - 1, 0))];
    const int imageLine = engine::FindLineThrough(t, imageOf(list.entries[0]), imageOf(last));
    if (imageLine < 0) return ::testing::AssertionFailure() << "line " << l << " has no image";
    const kernel::IndexList& imageList = t.lines[static_cast<std::size_t>(imageLine)].points;
    for (int k = 0; k < list.count; ++k) {
      if (!innerPoints && k > 0 && k < list.count - 1) continue;
      const int p = imageOf(list.entries[static_cast<std::size_t>(k)]);
      if (p < 0) return ::testing::AssertionFailure() << Label(w, list.entries[static_cast<std::size_t>(k)]) << " has no image";
      if (kernel::IndexListFind(imageList, static_cast<std::uint16_t>(p)) == -1) {
        return ::testing::AssertionFailure() << Label(w, p) << " is not listed on line " << imageLine;
      }
      if (!stored_transforms::OnDrawnLine(w, imageLine, t.xy[static_cast<std::size_t>(p)])) {
        return ::testing::AssertionFailure() << Label(w, p) << " lies off line " << imageLine;
      }
    }
  }
  for (const int c : circles) {
    const int imageCircle = w.transformImages.circle_image_of[static_cast<std::size_t>(c)];
    if (imageCircle < 0 || !t.circles[static_cast<std::size_t>(imageCircle)].exists) {
      return ::testing::AssertionFailure() << "circle " << c << " has no image";
    }
    const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
    const kernel::CircleRecord& drawn = t.circles[static_cast<std::size_t>(imageCircle)];
    for (int k = 0; k < source.count; ++k) {
      const int p = imageOf(source.points[static_cast<std::size_t>(k)]);
      if (p < 0) return ::testing::AssertionFailure() << "a point of circle " << c << " has no image";
      if (std::find(drawn.points.begin(), drawn.points.begin() + drawn.count, p) == drawn.points.begin() + drawn.count) {
        return ::testing::AssertionFailure() << Label(w, p) << " is not listed on circle " << imageCircle;
      }
      if (!OnDrawnCircle(w, imageCircle, t.xy[static_cast<std::size_t>(p)])) {
        return ::testing::AssertionFailure() << Label(w, p) << " lies off circle " << imageCircle;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The images of the segment BC (through F), the segment FG and the circle about G through F: once F
// has gone and come back, each image point is listed on its image line or circle again, where the
// window draws it, whichever step made the images (also while F was gone), in the plane, the disk
// and the half-plane.
TEST_F(ImageSlots, ImagesOfAGoneSourceComeBackOnTheirImageLinesAndCircles) {
  struct Kind {
    const char* name;
    std::function<int(PlaneWindow&, const GoneSourceFigure&)> make;
  };
  const Kind kinds[] = {
      {"translate", [](PlaneWindow& w, const GoneSourceFigure&) { return w.TranslateStep("1", "AB", "BCFG"); }},
      {"rotate", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(146, {fig.a}, {"30", "1", "BCFG"}); }},
      {"reflect", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(147, {fig.a, 1}, {"", "BCFG"}); }},
      {"glide-reflect", [](PlaneWindow& w, const GoneSourceFigure&) { return w.GlideReflectStep("1", "AB", "BCFG"); }},
      {"attach", [](PlaneWindow& w, const GoneSourceFigure&) {
         // G and C onto each other: a half-turn in the plane.
         std::string figure = "GCBF";
         std::string chain = "CG";
         return w.DoAttachFigure(figure, chain, nullptr, 1);
       }},
  };
  for (const int window : {0, 1, 2}) {
    for (const Kind& kind : kinds) {
      for (const bool madeWhileGone : {false, true}) {
        SCOPED_TRACE(std::string(window == 0 ? "plane, " : window == 1 ? "disk, " : "half-plane, ") + kind.name +
                     (madeWhileGone ? ", made while F is gone" : ""));
        PlaneWindow w(window == 0 ? 0 : 1);
        if (window == 2) w.ToggleHalfPlane();
        const GoneSourceFigure fig = MakeGoneSourceFigure(w);
        ASSERT_EQ(w.Step(111, {fig.f, fig.g, kNone, 0, 0, 0}), 0);
        const std::vector<int> lines{0, w.tables().last_line};
        ASSERT_EQ(w.Step(91, {fig.g, fig.f, kNone, 0, 0, 0}), 0);
        const std::vector<int> circles{w.tables().last_circle};
        if (madeWhileGone) PartSegments(w, fig, true);
        ASSERT_EQ(kind.make(w, fig), 0);
        // A copy attached in a hyperbolic window is no motion of it: the image of a segment is the
        // line through the images of its ends, and the images of its inner points lie off it.
        const bool inner = window == 0 || std::string(kind.name) != "attach";
        if (!madeWhileGone) {
          ASSERT_TRUE(ImagesLieOnImageCurves(w, lines, circles, inner)) << "made";
          PartSegments(w, fig, true);
        }
        EXPECT_TRUE(ListsHoldTheirPoints(w)) << "F gone";
        PartSegments(w, fig, false);
        EXPECT_TRUE(ListsHoldTheirPoints(w)) << "F back";
        // Made while F was gone, the step had no segment FG nor circle through F to copy.
        EXPECT_TRUE(ImagesLieOnImageCurves(w, lines, circles, inner)) << "F back";
        w.fileMsg.modified = 0;
      }
    }
  }
}

// The steps that make images of chosen points and keep their slots, each of B, C, F and G, made in
// window w.
struct ImageStepKind {
  const char* name;
  std::function<int(PlaneWindow&, const GoneSourceFigure&)> make;
  // A magnified copy is placed beside the figure as it stands when it is made.
  bool placedBesideTheFigure = false;
  // An inversion keeps the places of its images of lines and circles in a hyperbolic window only.
  bool hyperbolicOnly = false;
};
const ImageStepKind kImageStepKinds[] = {
    {"translate", [](PlaneWindow& w, const GoneSourceFigure&) { return w.TranslateStep("1", "AB", "BCFG"); }},
    {"rotate", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(146, {fig.a}, {"30", "1", "BCFG"}); }},
    {"reflect", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(147, {fig.a, 1}, {"", "BCFG"}); }},
    {"glide-reflect", [](PlaneWindow& w, const GoneSourceFigure&) { return w.GlideReflectStep("1", "AB", "BCFG"); }},
    {"attach", [](PlaneWindow& w, const GoneSourceFigure&) {
       std::string figure = "GCBF";
       std::string chain = "CG";
       return w.DoAttachFigure(figure, chain, nullptr, 1);
     }},
    {"duplicate", [](PlaneWindow& w, const GoneSourceFigure&) { return plane_test::DuplicateStep(w, "BCFG", "0.5"); },
     true},
    {"invert", [](PlaneWindow& w, const GoneSourceFigure&) { return w.InvertStep("AB", "BCFG"); }},
};

// The slots of a dump without the places of its points: which hold a point, under which label, and
// the lines and circles.
std::string SlotsOfDump(const std::string& dump) {
  std::string out;
  std::size_t from = 0;
  while (from < dump.size()) {
    const std::size_t end = dump.find('\n', from);
    std::string line = dump.substr(from, end - from);
    if (line.starts_with("P")) {
      // "P<i> <exists> <label>" before the place.
      const std::size_t label = line.find(' ', line.find(' ') + 1);
      line = line.substr(0, line.find(' ', label + 1));
    }
    out += line + "\n";
    from = end == std::string::npos ? dump.size() : end + 1;
  }
  return out;
}

// The row's figure with the segment FG and the circle about G through F; with madeWhileGone, E is
// dragged away before the step, so that F, FG and the circle are gone when it is made. Then the
// segment from the last image to A, and E where it was (F back).
void MakeStepAroundAGoneSource(PlaneWindow& w, const ImageStepKind& kind, bool madeWhileGone) {
  const GoneSourceFigure fig = MakeGoneSourceFigure(w);
  ASSERT_EQ(w.Step(111, {fig.f, fig.g, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(91, {fig.g, fig.f, kNone, 0, 0, 0}), 0);
  if (madeWhileGone) PartSegments(w, fig, true);
  ASSERT_EQ(kind.make(w, fig), 0);
  // The image of G, or where that is a point already there (an attached copy carries G onto C),
  // the image of B.
  const std::vector<int>& image = w.transformImages.image_of;
  int last = image[static_cast<std::size_t>(fig.g)];
  if (last <= fig.g) last = image[static_cast<std::size_t>(fig.b)];
  ASSERT_GT(last, fig.g);
  ASSERT_EQ(w.Step(111, {last, fig.a, kNone, 0, 0, 0}), 0);
  if (!madeWhileGone) PartSegments(w, fig, true);
  PartSegments(w, fig, false);
}

// A step made while F is gone makes, once F comes back, every object the same step makes when made
// with F there: the image of F in its slot under its name, the images of the segment FG and of
// the circle through F in theirs (with the centre an image circle is drawn about where the step
// makes one), and the segment on the last image stays on it; in the plane, the disk and the
// half-plane. Undo and Redo of the last step, and the file, give the same bytes.
TEST_F(ImageSlots, AStepMadeWhileASourceIsGoneMakesWhatItMakesWithTheSourceOnceItComesBack) {
  for (const int window : {0, 1, 2}) {
    for (const ImageStepKind& kind : kImageStepKinds) {
      if (kind.hyperbolicOnly && window == 0) continue;
      SCOPED_TRACE(std::string(window == 0 ? "plane, " : window == 1 ? "disk, " : "half-plane, ") + kind.name);
      const auto open = [window](PlaneWindow& w) {
        if (window == 2) w.ToggleHalfPlane();
      };
      PlaneWindow made(window == 0 ? 0 : 1);
      open(made);
      MakeStepAroundAGoneSource(made, kind, false);
      PlaneWindow gone(window == 0 ? 0 : 1);
      open(gone);
      MakeStepAroundAGoneSource(gone, kind, true);
      if (kind.placedBesideTheFigure) {
        EXPECT_EQ(SlotsOfDump(Dump(gone.tables())), SlotsOfDump(Dump(made.tables())));
      } else {
        EXPECT_EQ(Dump(gone.tables()), Dump(made.tables()));
      }
      EXPECT_TRUE(ListsHoldTheirPoints(gone));
      // A copy by a similarity of the disk's coordinates is no motion of a hyperbolic window: its
      // copy of a segment goes through the images of its ends only.
      const bool motion = window == 0 || (std::string(kind.name) != "attach" && std::string(kind.name) != "duplicate");
      // (An inversion turns segments into arcs: the dump above holds them.)
      if (std::string(kind.name) != "invert") {
        EXPECT_TRUE(ImagesLieOnImageCurves(gone, {0, 2}, {0}, motion));
      }
      const std::string file = (folder_ / (window == 0 ? "gone.kv2" : "gone.kvh")).string();
      ASSERT_TRUE(plane_test::SaveFigureTo(gone, file));
      const std::string saved = figure_dump::ReadText(file);
      PlaneWindow opened(window == 0 ? 0 : 1);
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
      // A figure opens in the disk: shown in the half-plane again, it is as saved within rounding.
      open(opened);
      const figure_dump::Digits digits = window == 2 ? figure_dump::Digits::kPrinted : figure_dump::Digits::kExact;
      EXPECT_EQ(Dump(opened.tables(), digits), Dump(gone.tables(), digits)) << "opened";
      ASSERT_TRUE(gone.DispatchCommand(kCmdUndo));
      ASSERT_TRUE(gone.DispatchCommand(kCmdRedo));
      ASSERT_TRUE(plane_test::SaveFigureTo(gone, file));
      EXPECT_EQ(figure_dump::ReadText(file), saved) << "undone and redone";
      made.fileMsg.modified = 0;
      gone.fileMsg.modified = 0;
      opened.fileMsg.modified = 0;
    }
  }
}

// A turn of the revision before made while F is gone replays as it did: once F comes back, F' and
// G' stand and the image of BC goes through F', but the turn keeps no slot for the images of the
// segment FG and of the circle through F, and makes none; opened from its file it is the same.
TEST_F(ImageSlots, AStepOfTheRevisionBeforeMakesNoImagesOfLinesAndCirclesGoneWhenItWasMade) {
  for (const int window : {0, 1, 2}) {
    SCOPED_TRACE(window == 0 ? "plane" : window == 1 ? "disk" : "half-plane");
    PlaneWindow w(window == 0 ? 0 : 1);
    if (window == 2) w.ToggleHalfPlane();
    const GoneSourceFigure fig = MakeGoneSourceFigure(w);
    ASSERT_EQ(w.Step(111, {fig.f, fig.g, kNone, 0, 0, 0}), 0);
    const int fg = w.tables().last_line;
    ASSERT_EQ(w.Step(91, {fig.g, fig.f, kNone, 0, 0, 0}), 0);
    const int circle = w.tables().last_circle;
    PartSegments(w, fig, true);
    ASSERT_EQ(w.Step(146, {fig.a}, {"30", "1", "BCFG"}), 0);
    // Made by the revision before: its first run, which records where it ends, under that revision.
    kernel::ConstructionRecord& turn = w.history().StepAt(w.history().steps.size() - 1);
    turn.revision = static_cast<kernel::StepRevision>(
        kernel::RevisionOf(kernel::kRevisionCurvesThroughGoneSourcesKeepSlots) - 1);
    turn.extra_words.fill(kernel::kNoOperand);
    w.stepEngine.ReplayConstruction(true);
    const engine::StepEnds made = w.stepEngine.ends.back();
    PartSegments(w, fig, false);
    const engine::FigureTables& t = w.tables();
    EXPECT_EQ(w.stepEngine.ends.back(), made);
    const std::vector<int>& image = w.transformImages.image_of;
    ASSERT_TRUE(t.PointExists(image[static_cast<std::size_t>(fig.f)]));
    ASSERT_TRUE(t.PointExists(image[static_cast<std::size_t>(fig.g)]));
    EXPECT_TRUE(ImagesLieOnImageCurves(w, {0}, {}, true));
    EXPECT_LT(engine::FindLineThrough(t, image[static_cast<std::size_t>(fig.f)], image[static_cast<std::size_t>(fig.g)]), 0);
    EXPECT_EQ(t.last_circle, circle);
    EXPECT_TRUE(t.lines[static_cast<std::size_t>(fg)].exists);
    const std::string file = (folder_ / (window == 0 ? "before.kv2" : "before.kvh")).string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(window == 0 ? 0 : 1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    if (window == 2) opened.ToggleHalfPlane();
    EXPECT_EQ(Dump(opened.tables()), Dump(t));
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// The row's figure with the segment CG after BC and DE; C, F and G moved by a step that makes
// images (BC then lists two chosen points only while F stands). With madeWhileGone, E is dragged
// away first. Then the segment from C' to A and a point K on the image of CG; E is dragged away
// (where it was not) and back.
struct ThresholdLine {
  GoneSourceFigure fig;
  int c = -1, imageOfC = -1, imageOfCG = -1, k = -1;
};

void MakeStepOnAThresholdLine(PlaneWindow& w, const ImageStepKind& kind, bool madeWhileGone, ThresholdLine& made) {
  made.fig = MakeGoneSourceFigure(w);
  const GoneSourceFigure& fig = made.fig;
  made.c = fig.b + 1;
  ASSERT_EQ(w.Step(111, {made.c, fig.g, kNone, 0, 0, 0}), 0);
  if (madeWhileGone) PartSegments(w, fig, true);
  ASSERT_EQ(kind.make(w, fig), 0);
  const engine::FigureTables& t = w.tables();
  const std::vector<int>& image = w.transformImages.image_of;
  made.imageOfC = image[static_cast<std::size_t>(made.c)];
  ASSERT_GT(made.imageOfC, fig.g);
  made.imageOfCG = engine::FindLineThrough(t, made.imageOfC, image[static_cast<std::size_t>(fig.g)]);
  ASSERT_GE(made.imageOfCG, 0);
  ASSERT_EQ(w.Step(111, {made.imageOfC, fig.a, kNone, 0, 0, 0}), 0);
  made.k = PlaceOnLine(w, made.imageOfCG, static_cast<Real>(0.3));
}

// Whether the image of CG is still the line it was, listing C' and K, and the segment from C'
// to A the last line.
::testing::AssertionResult ImageOfCGKeptItsSlot(PlaneWindow& w, const ThresholdLine& made) {
  const engine::FigureTables& t = w.tables();
  const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(made.imageOfCG)];
  if (!line.exists) return ::testing::AssertionFailure() << "the image of CG is gone";
  for (const int p : {made.imageOfC, made.k}) {
    if (!t.PointExists(p)) return ::testing::AssertionFailure() << Label(w, p) << " is gone";
    if (kernel::IndexListFind(line.points, static_cast<std::uint16_t>(p)) == -1) {
      return ::testing::AssertionFailure() << "the image of CG does not list " << Label(w, p);
    }
  }
  const kernel::SegmentRecord& last = t.lines[static_cast<std::size_t>(t.last_line)];
  if (!last.exists || last.points.entries[0] != made.imageOfC) {
    return ::testing::AssertionFailure() << "the segment from C' is not the last line";
  }
  return ::testing::AssertionSuccess();
}

// A standing segment that lists two chosen points only while a gone one stands (BC, through F)
// keeps the slot of its image while F is gone: the image of CG after it, the point on it and the
// segment drawn after the step keep their slots. Made while F is gone, the step makes what it makes
// with F there once F comes back; in the plane, the disk and the half-plane, for every step that
// makes images of chosen points (a turn with a change of scale too).
TEST_F(ImageSlots, ALineThroughAGoneSourceKeepsTheSlotOfItsImage) {
  const ImageStepKind kinds[] = {
      {"translate", [](PlaneWindow& w, const GoneSourceFigure&) { return w.TranslateStep("1", "AB", "CFG"); }},
      {"rotate", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(146, {fig.a}, {"30", "1", "CFG"}); }},
      {"dilate", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(146, {fig.a}, {"30", "0.5", "CFG"}); }},
      {"reflect", [](PlaneWindow& w, const GoneSourceFigure& fig) { return w.Step(147, {fig.a, 1}, {"", "CFG"}); }},
      {"glide-reflect", [](PlaneWindow& w, const GoneSourceFigure&) { return w.GlideReflectStep("1", "AB", "CFG"); }},
      {"attach", [](PlaneWindow& w, const GoneSourceFigure&) {
         // A and G onto B and G: C and F have images of their own.
         std::string figure = "AGCF";
         std::string chain = "BG";
         return w.DoAttachFigure(figure, chain, nullptr, 1);
       }},
      {"duplicate", [](PlaneWindow& w, const GoneSourceFigure&) { return plane_test::DuplicateStep(w, "CFG", "0.5"); },
       true},
  };
  for (const int window : {0, 1, 2}) {
    for (const ImageStepKind& kind : kinds) {
      SCOPED_TRACE(std::string(window == 0 ? "plane, " : window == 1 ? "disk, " : "half-plane, ") + kind.name);
      std::array<std::string, 2> dumps;
      for (const bool madeWhileGone : {false, true}) {
        SCOPED_TRACE(madeWhileGone ? "made while F is gone" : "made with F there");
        PlaneWindow w(window == 0 ? 0 : 1);
        if (window == 2) w.ToggleHalfPlane();
        ThresholdLine made;
        MakeStepOnAThresholdLine(w, kind, madeWhileGone, made);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(ImageOfCGKeptItsSlot(w, made)) << "made";
        for (const bool parted : {true, false}) {
          PartSegments(w, made.fig, parted);
          EXPECT_TRUE(ImageOfCGKeptItsSlot(w, made)) << (parted ? "F gone" : "F back");
          EXPECT_TRUE(ListsHoldTheirPoints(w));
        }
        dumps[madeWhileGone ? 1 : 0] = kind.placedBesideTheFigure ? SlotsOfDump(Dump(w.tables())) : Dump(w.tables());
        w.fileMsg.modified = 0;
      }
      EXPECT_EQ(dumps[1], dumps[0]);
    }
  }
}

// A circle through a chosen point F that a drag of E takes away, then G and the circle about G
// through A. kStanding: the circle about A(0, 0.3) through B(0.2, 0.3) stands while F, where the
// segment from D(0.1, 0.3) to E(0.1, 0.7) leaves it, is gone (E dragged to (0.15, 0.35), inside it).
// kCircumcircle: the circumcircle of A, F and G of the row's figure, gone with F, drawn about a
// centre of its own that is chosen or not. A, F and G (and that centre) are chosen.
enum class CircleThroughF { kStanding, kCircumcircle, kCircumcircleAboutAChosenCentre };

// A place given in the disk's coordinates, as the model holds it; ten times as far out in the plane,
// whose points would stand too close together on the screen for a drag to tell them apart.
Point2 InModelOrScaled(PlaneWindow& w, Point2 p) {
  return w.model().Hyperbolic ? engine_test::InModel(w.model(), p) : Point2{10 * p.x, 10 * p.y};
}

struct CircleThroughAGoneSource {
  GoneSourceFigure fig;
  int aboutG = -1;
  // D and B: the link an attached copy is carried onto, and the circle about D through B inverted in.
  std::string chosen, chain;
};

CircleThroughAGoneSource MakeCircleThroughAGoneSource(PlaneWindow& w, CircleThroughF variant) {
  CircleThroughAGoneSource made;
  GoneSourceFigure& fig = made.fig;
  const auto at = [&](Real x, Real y) {
    const Point2 p = InModelOrScaled(w, {x, y});
    return w.FreePoint(p.x, p.y);
  };
  int centre = -1;
  int d = -1;
  if (variant == CircleThroughF::kStanding) {
    fig.a = at(0, 0.3L);
    fig.b = at(0.2L, 0.3L);
    EXPECT_EQ(w.Step(91, {fig.a, fig.b, kNone, 0, 0, 0}), 0);
    const int circle = w.tables().last_circle;
    d = at(0.1L, 0.3L);
    fig.e = at(0.1L, 0.7L);
    fig.eAt = w.tables().xy[static_cast<std::size_t>(fig.e)];
    EXPECT_EQ(w.Step(111, {d, fig.e, kNone, 0, 0, 0}), 0);
    EXPECT_EQ(w.Step(104, {d, fig.e, fig.a, fig.b, w.tables().last_line, circle, -1}), 0);
    // The segment leaves the circle once: the other slot of the meeting stays empty.
    fig.f = w.tables().PointExists(w.tables().last_point) ? w.tables().last_point : w.tables().last_point - 1;
    EXPECT_TRUE(w.tables().PointExists(fig.f));
    fig.g = at(0.35L, 0.1L);
  } else {
    fig = MakeGoneSourceFigure(w);
    d = fig.b + 2;
    EXPECT_EQ(w.Step(131, {fig.a, fig.f, fig.g, -1, 0, 0, 0}), 0);
    if (variant == CircleThroughF::kCircumcircleAboutAChosenCentre) centre = w.tables().last_point;
  }
  EXPECT_EQ(w.Step(91, {fig.g, fig.a, kNone, 0, 0, 0}), 0);
  made.aboutG = w.tables().last_circle;
  // G and A first: an attached copy carries them onto D and B.
  for (const int p : {fig.g, fig.a, fig.f, centre}) {
    if (p >= 0) made.chosen += Label(w, p);
  }
  made.chain = Label(w, d) + Label(w, fig.b);
  return made;
}

void PartFromCircle(PlaneWindow& w, const GoneSourceFigure& fig, CircleThroughF variant, bool parted) {
  if (variant != CircleThroughF::kStanding) {
    PartSegments(w, fig, parted);
    return;
  }
  plane_test::DragPoint(w, fig.e, parted ? InModelOrScaled(w, {0.15L, 0.35L}) : fig.eAt);
  EXPECT_EQ(w.tables().PointExists(fig.f), !parted);
}

// After the step: the image of the circle about G, the point K on it and the circle about G'
// through A drawn after the step.
struct AfterTheCircleStep {
  int imageOfG = -1, imageCircle = -1, k = -1;
};

::testing::AssertionResult ImageAboutGKeptItsSlot(PlaneWindow& w, const AfterTheCircleStep& after) {
  const engine::FigureTables& t = w.tables();
  const kernel::CircleRecord& image = t.circles[static_cast<std::size_t>(after.imageCircle)];
  if (!image.exists) return ::testing::AssertionFailure() << "the image of the circle about G is gone";
  if (!t.PointExists(after.k)) return ::testing::AssertionFailure() << "K is gone";
  const auto end = image.points.begin() + std::clamp<int>(image.count, 0, kernel::kCirclePointCapacity);
  if (std::find(image.points.begin(), end, after.k) == end) {
    return ::testing::AssertionFailure() << "the image of the circle about G does not list K";
  }
  const kernel::CircleRecord& last = t.circles[static_cast<std::size_t>(t.last_circle)];
  if (!last.exists || last.centre != after.imageOfG) {
    return ::testing::AssertionFailure()
           << "the circle about " << Label(w, after.imageOfG) << " is not the last circle";
  }
  return ::testing::AssertionSuccess();
}

// A circle through a chosen point that a drag takes away keeps the slot of its image exactly when
// it has one with the point there: one that stands while the point is gone keeps it empty, one gone
// with it keeps none while its centre has no image. The image of the circle about G after it, a
// point on that image and the circle drawn after the step keep their slots while F is gone and once
// it is back; made while F is gone, the step makes what it makes with F there once F comes back;
// in the plane, the disk and the half-plane, for every step that makes images of chosen points.
TEST_F(ImageSlots, ACircleThroughAGoneSourceKeepsTheSlotOfItsImage) {
  using Make = std::function<int(PlaneWindow&, const CircleThroughAGoneSource&)>;
  const struct {
    const char* name;
    Make make;
  } kinds[] = {
      {"translate", [](PlaneWindow& w,
                       const CircleThroughAGoneSource& c) { return w.TranslateStep("1", "AB", c.chosen); }},
      {"rotate",
       [](PlaneWindow& w, const CircleThroughAGoneSource& c) {
         return w.Step(146, {c.fig.b}, {"30", "1", c.chosen});
       }},
      {"dilate",
       [](PlaneWindow& w, const CircleThroughAGoneSource& c) {
         return w.Step(146, {c.fig.b}, {"30", "0.5", c.chosen});
       }},
      {"reflect",
       [](PlaneWindow& w, const CircleThroughAGoneSource& c) {
         return w.Step(147, {c.fig.a, c.fig.b}, {"", c.chosen});
       }},
      {"glide-reflect",
       [](PlaneWindow& w, const CircleThroughAGoneSource& c) {
         return w.GlideReflectStep("1", "AB", c.chosen);
       }},
      {"attach",
       [](PlaneWindow& w, const CircleThroughAGoneSource& c) {
         std::string figure = c.chosen;
         std::string chain = c.chain;
         return w.DoAttachFigure(figure, chain, nullptr, 1);
       }},
      {"duplicate",
       [](PlaneWindow& w, const CircleThroughAGoneSource& c) {
         return plane_test::DuplicateStep(w, c.chosen, "0.5");
       }},
      {"invert",
       [](PlaneWindow& w, const CircleThroughAGoneSource& c) { return w.InvertStep(c.chain, c.chosen); }},
  };
  for (const int window : {0, 1, 2}) {
    for (const CircleThroughF variant : {CircleThroughF::kStanding, CircleThroughF::kCircumcircle,
                                         CircleThroughF::kCircumcircleAboutAChosenCentre}) {
      for (const auto& kind : kinds) {
        // In the disk and the half-plane, the image of the circle about G in the circle about D
        // through B of the row's figure leaves the plane.
        if (window != 0 && variant != CircleThroughF::kStanding && std::string(kind.name) == "invert")
          continue;
        SCOPED_TRACE(std::string(window == 0   ? "plane, "
                                 : window == 1 ? "disk, "
                                               : "half-plane, ") +
                     kind.name +
                     (variant == CircleThroughF::kStanding       ? ", standing circle"
                      : variant == CircleThroughF::kCircumcircle ? ", circumcircle"
                                                                 : ", circumcircle about a chosen centre"));
        std::array<std::string, 2> dumps;
        for (const bool madeWhileGone : {false, true})
          [&] {
            SCOPED_TRACE(madeWhileGone ? "made while F is gone" : "made with F there");
            PlaneWindow w(window == 0 ? 0 : 1);
            if (window == 2) w.ToggleHalfPlane();
            const CircleThroughAGoneSource made = MakeCircleThroughAGoneSource(w, variant);
            if (madeWhileGone) PartFromCircle(w, made.fig, variant, true);
            ASSERT_EQ(kind.make(w, made), 0);
            AfterTheCircleStep after;
            after.imageOfG = w.transformImages.image_of[static_cast<std::size_t>(made.fig.g)];
            after.imageCircle = w.transformImages.circle_image_of[static_cast<std::size_t>(made.aboutG)];
            ASSERT_GE(after.imageCircle, 0);
            ASSERT_TRUE(w.tables().PointExists(after.imageOfG));
            after.k = PlaceOnCircle(w, after.imageCircle, static_cast<Real>(0.3));
            ASSERT_EQ(w.Step(91, {after.imageOfG, made.fig.a, kNone, 0, 0, 0}), 0);
            EXPECT_TRUE(ImageAboutGKeptItsSlot(w, after)) << "made";
            for (const bool parted : {true, false}) {
              PartFromCircle(w, made.fig, variant, parted);
              EXPECT_TRUE(ImageAboutGKeptItsSlot(w, after)) << (parted ? "F gone" : "F back");
              EXPECT_TRUE(ListsHoldTheirPoints(w));
            }
            // A drag comes back to E's place only to the pixel: the slots are compared.
            dumps[madeWhileGone ? 1 : 0] = SlotsOfDump(Dump(w.tables()));
            w.fileMsg.modified = 0;
          }();
        EXPECT_EQ(dumps[1], dumps[0]);
      }
    }
  }
}

// A translation saved before circles kept the slots of images they lose replays as it did: while F
// is gone the circle about A through B has no image and the image of the circle about G takes its
// slot, and it is back in its own once F is.
TEST_F(ImageSlots, ACircleLosingAGoneSourceInAnEarlierFileLosesItsImagesSlotAsBefore) {
  PlaneWindow w(0);
  const CircleThroughAGoneSource made = MakeCircleThroughAGoneSource(w, CircleThroughF::kStanding);
  ASSERT_EQ(w.TranslateStep("1", "AB", made.chosen), 0);
  kernel::ConstructionRecord& step = w.history().StepAt(w.history().steps.size() - 1);
  step.revision = static_cast<kernel::StepRevision>(
      kernel::RevisionOf(kernel::kRevisionCirclesLosingAGoneSourceKeepSlots) - 1);
  step.extra_words.fill(kernel::kNoOperand);
  w.stepEngine.ReplayConstruction(true);
  const int image = w.transformImages.circle_image_of[static_cast<std::size_t>(made.aboutG)];
  ASSERT_GE(image, 0);
  PartFromCircle(w, made.fig, CircleThroughF::kStanding, true);
  EXPECT_EQ(w.transformImages.circle_image_of[static_cast<std::size_t>(made.aboutG)], image - 1);
  PartFromCircle(w, made.fig, CircleThroughF::kStanding, false);
  EXPECT_EQ(w.transformImages.circle_image_of[static_cast<std::size_t>(made.aboutG)], image);
  w.fileMsg.modified = 0;
}

// In the disk and the half-plane: C inverted in the circle about A(0.3, 0) through B(0.5, 0); a drag
// of C next to A takes its image out of the plane. The tables (what a file keeps of every slot) are
// the same whether the inversion was undone and redone after the drag or not: the empty slot holds
// the origin, no place of the way it came there.
TEST_F(ImageSlots, AnImageThatLeftThePlaneLeavesTheSameSlotByEveryPath) {
  for (const bool halfPlane : {false, true}) {
    std::string straight;
    for (const Path path : {Path::kStraight, Path::kUndoneAndRedone}) {
      SCOPED_TRACE(std::string(halfPlane ? "half-plane" : "disk") +
                   (path == Path::kStraight ? "" : ", undone and redone"));
      PlaneWindow made(1);
      if (halfPlane) made.ToggleHalfPlane();
      for (const Point2& p : {Point2{0.3L, 0}, Point2{0.5L, 0}, Point2{0.6L, 0.1L}}) {
        const Point2 at = engine_test::InModel(made.model(), p);
        made.FreePoint(at.x, at.y);
      }
      ASSERT_EQ(made.InvertStep("AB", "C"), 0);
      const int image = made.tables().last_point;
      ASSERT_TRUE(made.tables().PointExists(image));
      plane_test::DragPoint(made, 2, engine_test::InModel(made.model(), {0.32L, 0.01L}));
      ASSERT_FALSE(made.tables().PointExists(image));
      PlaneWindow opened(1);
      PlaneWindow& w = Along(path, made, opened, (folder_ / "inverted.kvh").string());
      ASSERT_FALSE(w.tables().PointExists(image));
      EXPECT_EQ(w.tables().xy[static_cast<std::size_t>(image)], (Point2{0, 0}));
      if (path == Path::kStraight) {
        straight = Dump(w.tables());
      } else {
        EXPECT_EQ(Dump(w.tables()), straight);
      }
      made.fileMsg.modified = 0;
    }
  }
}

// The row's figure in the plane with the segments FG, AF (through A, the centre of inversion) and
// BG, after them, and the circle about G through F; B, C, F and G inverted in the circle about A
// through B, made with F there or while it is gone.
struct InvertedAroundAGoneSource {
  GoneSourceFigure fig;
  int bg = -1;
};

InvertedAroundAGoneSource InvertAroundAGoneSource(PlaneWindow& w, bool madeWhileGone, kernel::StepRevision revision) {
  InvertedAroundAGoneSource made;
  made.fig = MakeGoneSourceFigure(w);
  const GoneSourceFigure& fig = made.fig;
  EXPECT_EQ(w.Step(111, {fig.f, fig.g, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(111, {fig.a, fig.f, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(111, {fig.b, fig.g, kNone, 0, 0, 0}), 0);
  made.bg = w.tables().last_line;
  EXPECT_EQ(w.Step(91, {fig.g, fig.f, kNone, 0, 0, 0}), 0);
  if (madeWhileGone) PartSegments(w, fig, true);
  EXPECT_EQ(w.InvertStep("AB", "BCFG"), 0);
  if (revision != kernel::kCurrentStepRevision) {
    // Made by an earlier program: its first run, which records where it ends, under that revision.
    kernel::ConstructionRecord& step = w.history().StepAt(w.history().steps.size() - 1);
    step.revision = revision;
    step.extra_words.fill(kernel::kNoOperand);
    w.stepEngine.ReplayConstruction(true);
  }
  return made;
}

// The first standing circle that lists points p and q; -1 for none.
int CircleListingBoth(const engine::FigureTables& t, int p, int q) {
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    const auto end = circle.points.begin() + std::clamp<int>(circle.count, 0, kernel::kCirclePointCapacity);
    if (circle.exists && std::find(circle.points.begin(), end, p) != end && std::find(circle.points.begin(), end, q) != end) {
      return c;
    }
  }
  return -1;
}

// The image of segment BG, an arc through A, B (its own image) and G': its circle slot, and the
// slot of its centre; -1 for none.
std::array<int, 2> ImageArcOfBG(PlaneWindow& w, const GoneSourceFigure& fig) {
  const int c = CircleListingBoth(w.tables(), fig.b, w.transformImages.image_of[static_cast<std::size_t>(fig.g)]);
  return {c, c < 0 ? -1 : w.tables().circles[static_cast<std::size_t>(c)].centre};
}

// An inversion in the plane keeps the place of the image of every line and circle through a chosen
// point that a drag takes away (FG, AF through the centre of inversion, the circle through F), and
// of DE, which loses F: the image of BG after them keeps its circle and centre slots while F is
// gone, and made while F was gone, the step makes the images of FG, AF and the circle once F comes
// back, the tables as the step made with F there has them, through Undo and Redo and the file.
TEST_F(ImageSlots, AnInversionInThePlaneKeepsThePlacesOfTheImagesOfCurvesThroughAGoneSource) {
  PlaneWindow made(0);
  const InvertedAroundAGoneSource withF = InvertAroundAGoneSource(made, false, kernel::kCurrentStepRevision);
  const std::array<int, 2> arc = ImageArcOfBG(made, withF.fig);
  ASSERT_GE(arc[0], 0);
  // The image of FG, a circle through F' and G'.
  const std::vector<int>& image = made.transformImages.image_of;
  ASSERT_GE(CircleListingBoth(made.tables(), image[static_cast<std::size_t>(withF.fig.f)],
                              image[static_cast<std::size_t>(withF.fig.g)]),
            0);
  PartSegments(made, withF.fig, true);
  EXPECT_EQ(ImageArcOfBG(made, withF.fig), arc) << "F gone";
  const std::string fGone = Dump(made.tables());
  PartSegments(made, withF.fig, false);
  EXPECT_EQ(ImageArcOfBG(made, withF.fig), arc) << "F back";
  const std::string whole = Dump(made.tables());

  PlaneWindow gone(0);
  const InvertedAroundAGoneSource withoutF = InvertAroundAGoneSource(gone, true, kernel::kCurrentStepRevision);
  EXPECT_EQ(Dump(gone.tables()), fGone) << "made while F is gone";
  const std::string file = (folder_ / "inverted.kv2").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(gone, file));
  ASSERT_TRUE(gone.DispatchCommand(kCmdUndo));
  ASSERT_TRUE(gone.DispatchCommand(kCmdRedo));
  PartSegments(gone, withoutF.fig, false);
  EXPECT_EQ(Dump(gone.tables()), whole) << "made while F is gone, F back";
  EXPECT_TRUE(ListsHoldTheirPoints(gone));
  // The file of the step made while F was gone, opened: F comes back as in the window that made it.
  PlaneWindow opened(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  PartSegments(opened, withoutF.fig, false);
  EXPECT_EQ(Dump(opened.tables()), whole) << "opened, F back";
  made.fileMsg.modified = 0;
  gone.fileMsg.modified = 0;
  opened.fileMsg.modified = 0;
}

// An inversion of the revision before, made while F is gone, replays as it did: once F comes back
// the step still ends where it ended, with no image of FG; opened from its file it is the same.
TEST_F(ImageSlots, AnInversionInThePlaneOfTheRevisionBeforeKeepsNoPlacesForGoneCurves) {
  const auto before =
      static_cast<kernel::StepRevision>(kernel::RevisionOf(kernel::kRevisionInvertedCurvesKeepFixedPlaces) - 1);
  PlaneWindow w(0);
  const InvertedAroundAGoneSource made = InvertAroundAGoneSource(w, true, before);
  const engine::StepEnds ends = w.stepEngine.ends.back();
  PartSegments(w, made.fig, false);
  const engine::FigureTables& t = w.tables();
  EXPECT_EQ(w.stepEngine.ends.back(), ends);
  const std::vector<int>& image = w.transformImages.image_of;
  const int f = image[static_cast<std::size_t>(made.fig.f)];
  const int g = image[static_cast<std::size_t>(made.fig.g)];
  ASSERT_TRUE(t.PointExists(f));
  ASSERT_TRUE(t.PointExists(g));
  EXPECT_LT(CircleListingBoth(t, f, g), 0);
  const std::string file = (folder_ / "before.kv2").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
  PlaneWindow opened(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  EXPECT_EQ(Dump(opened.tables()), Dump(t));
  w.fileMsg.modified = 0;
  opened.fileMsg.modified = 0;
}

}  // namespace image_slots
