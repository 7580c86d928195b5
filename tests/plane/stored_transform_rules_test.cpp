// Transformation steps of files saved by earlier programs, which carry no mark of their rules, replay
// by the rule they were saved under, as the file tells: an image that fell on a point when the file
// was saved and is parted from it by a drag takes nothing from the step's other images, lines and
// circles, nor from the points placed on them; a step that copied a circle only when its first
// listed point was chosen (a rotated arc beside a circumcircle about a chosen centre, an arc through
// the centre of inversion) makes the circles and lines its recorded
// counts hold, where the file's later points stand on them. Each file opened, dragged, undone,
// redone, saved and opened again, and dragged back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/history_piece.h"
#include "engine/step_marks.h"
#include "kernel/byte_io.h"
#include "kernel/file_bytes.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"
#include "plane/geom_e_win.h"
#include "plane/plane_figure_file.h"
#include "plane/step_map.h"
#include "plane/transform_images.h"
#include "plane_window.h"
#include "saved_figure_replay.h"
#include "stored_transform_figures.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/common_block.h"

namespace stored_transform_rules {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;
using saved_figure_replay::kCmdRedo;
using saved_figure_replay::kCmdUndo;
using stored_transforms::Dump;

using StoredTransformRules = IsolatedFolders;

constexpr int kPlaceOnLineKind = 201;
constexpr int kPlaceOnCircleKind = 202;
constexpr Real kAsSaved = static_cast<Real>(2e-9);

struct EarlierFile {
  const char* name;             // under tests/plane/data/previous/
  int hyperbolic;               // 0 the plane, 1 a hyperbolic window
  int dragged;                  // the point a drag moves
  Point2 by;                    // how far, in the coordinates the window holds
  std::vector<int> partedFrom;  // the points images fell on when the file was saved that the drag parts
  bool othersStay;              // the drag moves no other point
};

// Saved by the program that found an image on a point already there without keeping a slot for it:
// A(0,0), B(0,2), C(2,0), D(2,1), E(1,2) (a tenth of it in the disk and the half-plane), CD, DE, the
// circle about D through E; C, D and E rotated a quarter turn about A (mirrored in AF with F(1,1),
// dilated by 0.5 about A onto F(1,0), inverted in the circle about A through F(1,1) onto G(1,0)),
// so that C's image falls on a point, which the drag moves; a point placed on the last image line
// (for the inversion, on the image arc of CD) with segments to A and to the point fallen on, a
// point on the last image circle with a segment to A.
// Saved by the program that copied a circle only when its first listed point was chosen: A(2,0),
// B(0,2), C(-2,0), the circumcircle ABC (centre D), the arc about E(5,-3) from F(6,-3) through 120
// degrees (end G), H(3,3); B, D, E, F and G rotated a quarter turn about H (dilated by 0.5,
// mirrored in HA, inverted in the circle about H through A, translated by HA, glide-reflected in
// HA by HA); I placed on the image arc, IA; a tenth
// of it in the disk and the half-plane. The drag moves F. Then the arcs about C(3,0) from D(4,0)
// through -90 degrees and about F(1,0) from G(1,1) through 180 degrees (through A), inverted in the
// circle about A(0,0) through B(0,2), J on the image circle, JA (the drag moves C).
const std::vector<EarlierFile>& Files() {
  static const std::vector<EarlierFile> kFiles = {
      {"plane-rotate-image-on-a-point.kv2", 0, 1, {0.3L, 0.2L}, {1}, true},
      {"plane-mirror-image-on-a-point.kv2", 0, 1, {0.3L, 0.2L}, {1}, true},
      {"plane-dilate-image-on-a-point.kv2", 0, 5, {0.3L, 0.2L}, {5}, true},
      {"plane-invert-image-on-a-point.kv2", 0, 6, {0.3L, 0.2L}, {6}, true},
      {"disk-rotate-image-on-a-point.kvh", 1, 1, {0.02L, 0.01L}, {1}, true},
      {"halfplane-rotate-image-on-a-point.kvh", 1, 1, {0.02L, 0.01L}, {1}, true},
      {"plane-rotate-arc-beside-a-circumcircle.kv2", 0, 5, {0.3L, 0.2L}, {}, false},
      {"plane-dilate-arc-beside-a-circumcircle.kv2", 0, 5, {0.3L, 0.2L}, {}, false},
      {"plane-mirror-arc-beside-a-circumcircle.kv2", 0, 5, {0.3L, 0.2L}, {}, false},
      {"plane-invert-arc-beside-a-circumcircle.kv2", 0, 5, {0.3L, 0.2L}, {}, false},
      {"plane-translate-arc-beside-a-circumcircle.kv2", 0, 5, {0.3L, 0.2L}, {}, false},
      {"plane-glide-reflect-arc-beside-a-circumcircle.kv2", 0, 5, {0.3L, 0.2L}, {}, false},
      {"disk-rotate-arc-beside-a-circumcircle.kvh", 1, 5, {0.02L, 0.01L}, {}, false},
      {"halfplane-rotate-arc-beside-a-circumcircle.kvh", 1, 5, {0.02L, 0.01L}, {}, false},
      {"plane-invert-arc-through-the-centre.kv2", 0, 2, {0.3L, 0.2L}, {}, false},
      // Figures of the program that copied circles through the images of their points, before
      // steps kept a slot for every image: the arc beside the circumcircle inverted in the circle
      // about E through A, on which B lies, so that B is its own image until A moves; the arcs
      // inverted in the circle that swaps D and F, and the copy attached in the disk whose image of
      // C falls on P, parted by a drag of D.
      {"plane-invert-arc.kv2", 0, 0, {0.3L, 0.2L}, {1}, false},
      {"plane-invert-swapping-points.kv2", 0, 3, {0.3L, 0.2L}, {3, 5}, false},
      {"disk-invert-swapping-points.kvh", 1, 3, {0.02L, 0.01L}, {3, 5}, false},
      {"disk-attach-onto-a-point.kvh", 1, 3, {0.02L, 0.01L}, {5}, false},
      // Figures of the program that attached a copy in a hyperbolic window by shifting the
      // coordinates by A to C and then turning and scaling them about C: A(-0.065,0.0325),
      // B(-0.065,0.325), C(0.195,0.325), D(0.3576,0.3351), ABCDA, the circle about A through B,
      // the arc about C from D through 90 degrees (end E); ABCDE attached from AB onto CD (A's image
      // falls on C); F on the image circle, FA; G on the image arc, GA. Made in the disk and in the
      // half-plane; the drag moves D.
      {"disk-attach-by-shift-and-turn.kvh", 1, 3, {0.02L, 0.01L}, {}, false},
      {"halfplane-attach-by-shift-and-turn.kvh", 1, 3, {0.02L, 0.01L}, {}, false},
  };
  return kFiles;
}

std::string Previous(const std::string& name) {
  return test_support::SourceRoot() + "/tests/plane/data/previous/" + name;
}

// The points the file keeps, as it keeps them.
plane::PlaneFigureFile StoredFigure(const std::string& path, std::int32_t kind) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  kernel::ByteReader reader(bytes);
  plane::PlaneFigureFile file;
  EXPECT_EQ(plane::ReadPlaneFigureFile(reader, kind, 0, file), 0);
  return file;
}

// Every point the window holds stands where the file keeps it, with the label the file gives it.
::testing::AssertionResult PointsAsStored(PlaneWindow& w, const plane::PlaneFigureFile& file) {
  const engine::FigureTables& t = w.tables();
  if (t.last_point + 1 != static_cast<int>(file.points.size())) {
    return ::testing::AssertionFailure() << t.last_point + 1 << " points where the file keeps " << file.points.size();
  }
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.exists[i]) continue;
    const Point2 at = file.points[static_cast<std::size_t>(i)];
    if (t.names[i].label != file.names[static_cast<std::size_t>(i)].label || std::fabs(t.xy[i].x - at.x) > kAsSaved ||
        std::fabs(t.xy[i].y - at.y) > kAsSaved) {
      return ::testing::AssertionFailure() << "point " << i << " at (" << t.xy[i].x << ", " << t.xy[i].y
                                           << ") where the file keeps (" << at.x << ", " << at.y << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether step i of the history makes images.
bool Transforms(PlaneWindow& w, std::size_t i) { return plane::MakesImageLines(w.history().steps[i].kind); }

// Every line and circle names existing points, each lying on it as drawn; every point a later step
// placed on a line or a circle stands on it, listed there.
::testing::AssertionResult ListsHoldTheirPoints(PlaneWindow& w) {
  const ::testing::AssertionResult lists = stored_transforms::ListsHoldTheirPoints(w);
  if (!lists) return lists;
  const engine::FigureTables& t = w.tables();
  const auto named = [&](int p) { return p <= t.last_point && t.exists[static_cast<std::size_t>(p)] != 0; };
  const std::vector<engine::StepEnds>& ends = w.stepEngine.ends;
  for (std::size_t i = 0; i < w.history().steps.size() && i < ends.size(); ++i) {
    const kernel::ConstructionRecord& step = w.history().steps[i];
    if (step.kind != kPlaceOnLineKind && step.kind != kPlaceOnCircleKind) continue;
    const int p = ends[i].points;
    const int object = step.operands[2];
    if (!named(p)) continue;
    const bool onLine = step.kind == kPlaceOnLineKind;
    const bool stands = onLine ? t.lines[object].exists && kernel::IndexListFind(t.lines[object].points, static_cast<std::uint16_t>(p)) >= 0
                               : t.circles[object].exists && kernel::CirclePointFind(t.circles[object], static_cast<std::uint16_t>(p)) >= 0;
    if (!stands) return ::testing::AssertionFailure() << "point " << p << " is not on the object it was placed on";
  }
  return ::testing::AssertionSuccess();
}

// Every line and circle a transformation step made when the file was saved is drawn.
::testing::AssertionResult ImagesDrawn(PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  const std::vector<engine::StepEnds>& ends = w.stepEngine.ends;
  for (std::size_t i = 1; i < w.history().steps.size() && i < ends.size(); ++i) {
    if (!Transforms(w, i)) continue;
    for (int l = ends[i - 1].lines + 1; l <= ends[i].lines; ++l) {
      if (!t.lines[l].exists) return ::testing::AssertionFailure() << "image line " << l << " is not drawn";
    }
    for (int c = ends[i - 1].circles + 1; c <= ends[i].circles; ++c) {
      if (!t.circles[c].exists) return ::testing::AssertionFailure() << "image circle " << c << " is not drawn";
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether line l (circle c) was made by a transformation step.
bool MadeByATransformation(PlaneWindow& w, int index, bool line) {
  const std::vector<engine::StepEnds>& ends = w.stepEngine.ends;
  for (std::size_t i = 1; i < w.history().steps.size() && i < ends.size(); ++i) {
    const int from = (line ? ends[i - 1].lines : ends[i - 1].circles) + 1;
    const int to = line ? ends[i].lines : ends[i].circles;
    if (Transforms(w, i) && index >= from && index <= to) return true;
  }
  return false;
}

// Whether a list of count points names one of those in `points`.
template <class List>
bool Names(const List& list, int count, const std::vector<int>& points) {
  for (int k = 0; k < count; ++k) {
    if (std::find(points.begin(), points.end(), static_cast<int>(list[static_cast<std::size_t>(k)])) != points.end()) {
      return true;
    }
  }
  return false;
}

// After the drag: every point that stood when the file was opened stands, with its label (where
// the drag moves no other point, where it stood), and every line and circle is drawn, but for what
// cannot stand without an image parted from the point it fell on: the transformation's lines and
// circles through it, the points placed on them and what is made through those points.
::testing::AssertionResult NothingElseGoes(PlaneWindow& w, const engine::FigureTables& opened, const EarlierFile& f) {
  const engine::FigureTables& t = w.tables();
  if (t.last_point != opened.last_point || t.last_line != opened.last_line || t.last_circle != opened.last_circle) {
    return ::testing::AssertionFailure() << "other table ends";
  }
  std::vector<bool> lineMayGo(static_cast<std::size_t>(t.last_line + 1), false);
  std::vector<bool> circleMayGo(static_cast<std::size_t>(t.last_circle + 1), false);
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = opened.lines[l];
    lineMayGo[l] = MadeByATransformation(w, l, true) && Names(line.points.entries, line.points.count, f.partedFrom);
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = opened.circles[c];
    circleMayGo[c] = MadeByATransformation(w, c, false) && (Names(std::array<int, 1>{circle.centre}, 1, f.partedFrom) ||
                                                            Names(circle.points, circle.count, f.partedFrom));
  }
  std::vector<int> pointsMayGo;
  const std::vector<engine::StepEnds>& ends = w.stepEngine.ends;
  for (std::size_t i = 0; i < w.history().steps.size() && i < ends.size(); ++i) {
    const kernel::ConstructionRecord& step = w.history().steps[i];
    const int object = step.operands[2];
    if ((step.kind == kPlaceOnLineKind && lineMayGo[static_cast<std::size_t>(object)]) ||
        (step.kind == kPlaceOnCircleKind && circleMayGo[static_cast<std::size_t>(object)])) {
      pointsMayGo.push_back(ends[i].points);
    }
  }
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = opened.lines[l];
    if (!line.exists) continue;
    const bool mayGo = lineMayGo[l] || Names(line.points.entries, line.points.count, pointsMayGo);
    if (!mayGo && !t.lines[l].exists) return ::testing::AssertionFailure() << "line " << l << " is gone";
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    if (opened.circles[c].exists && !circleMayGo[c] && !t.circles[c].exists) {
      return ::testing::AssertionFailure() << "circle " << c << " is gone";
    }
  }
  for (int i = 0; i <= t.last_point; ++i) {
    if (!opened.exists[i]) continue;
    const bool mayGo = std::find(pointsMayGo.begin(), pointsMayGo.end(), i) != pointsMayGo.end();
    if (!t.exists[i] && !mayGo) return ::testing::AssertionFailure() << "point " << i << " is gone";
    if (!t.exists[i]) continue;
    if (t.names[i].label != opened.names[i].label) return ::testing::AssertionFailure() << "point " << i << " renamed";
    if (f.othersStay && i != f.dragged && kernel::Dist2(t.xy[i], opened.xy[i]) > kAsSaved) {
      return ::testing::AssertionFailure() << "point " << i << " moved";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(StoredTransformRules, AFileOfAnEarlierProgramReplaysByTheRuleItWasSavedUnder) {
  for (const EarlierFile& f : Files()) {
    SCOPED_TRACE(f.name);
    const std::string name = f.name;
    PlaneWindow w(static_cast<std::uint8_t>(f.hyperbolic));
    ASSERT_EQ(plane_test::ReadFigureFrom(w, Previous(name)), 0);
    EXPECT_TRUE(PointsAsStored(w, StoredFigure(Previous(name), w.qelWin.fileKind)));
    EXPECT_TRUE(ImagesDrawn(w));
    EXPECT_TRUE(ListsHoldTheirPoints(w));
    const std::string opened = Dump(w.tables());
    const engine::FigureTables openedTables = w.tables();

    const Point2 from = w.tables().xy[f.dragged];
    plane_test::DragPoint(w, f.dragged, from + f.by);
    ASSERT_NE(w.tables().xy[f.dragged], from);
    EXPECT_TRUE(ListsHoldTheirPoints(w)) << "dragged";
    EXPECT_TRUE(NothingElseGoes(w, openedTables, f)) << "dragged";
    const std::string dragged = Dump(w.tables());

    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    EXPECT_TRUE(ListsHoldTheirPoints(w)) << "undone";
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    EXPECT_EQ(Dump(w.tables()), dragged) << "redone";

    const std::string saved = (folder_ / name).string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
    PlaneWindow again(static_cast<std::uint8_t>(f.hyperbolic));
    ASSERT_EQ(plane_test::ReadFigureFrom(again, saved), 0);
    for (const kernel::ConstructionRecord& step : again.history().steps) {
      if (engine::KindCarries(engine::StepMark::ImagesOfChosenPoints, step.kind)) {
        EXPECT_FALSE(plane::CopiesByChosenPoints(step)) << "kind " << step.kind;
      }
    }
    EXPECT_EQ(Dump(again.tables()), dragged) << "opened again";
    again.tables().xy[f.dragged] = from;
    again.stepEngine.ReplayConstruction(true);
    EXPECT_EQ(Dump(again.tables()), opened) << "dragged back";
  }
}

// The attached copy saved by the shift and the turn acts, as when it was saved, on the coordinates
// of the model shown: in the half-plane its images stand where that program showed them there (and
// the points placed on its circles stand on them), back in the disk every point stands where it
// did, and the figure saved again keeps the map in its mark.
TEST_F(StoredTransformRules, AnAttachedCopyByTheShiftAndTurnActsInTheModelShown) {
  PlaneWindow w(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(w, Previous("disk-attach-by-shift-and-turn.kvh")), 0);
  const std::string inDisk = Dump(w.tables());
  ASSERT_TRUE(w.DispatchCommand(plane::kCmdUpperHalfPlane));
  ASSERT_TRUE(w.model().HalfPlane);
  struct Shown {
    int point;
    Point2 at;
  };
  // B', C', D', E', F on the image circle, G on the image arc.
  const Shown shown[] = {{5, {1.088835823905744L, 1.400795362778968L}}, {6, {0.778213554870246L, 1.182993977191326L}},
                         {7, {0.609538821051464L, 1.056092847046452L}}, {8, {0.880595958702883L, 0.984747388378673L}},
                         {9, {0.659937863961392L, 2.293102019723779L}}, {10, {0.709813680061553L, 0.990370539752239L}}};
  for (const Shown& p : shown) {
    EXPECT_NEAR(static_cast<double>(w.tables().xy[p.point].x), static_cast<double>(p.at.x), 1e-12) << p.point;
    EXPECT_NEAR(static_cast<double>(w.tables().xy[p.point].y), static_cast<double>(p.at.y), 1e-12) << p.point;
  }
  EXPECT_TRUE(ImagesDrawn(w));
  EXPECT_TRUE(ListsHoldTheirPoints(w));
  ASSERT_TRUE(w.DispatchCommand(plane::kCmdUpperHalfPlane));
  ASSERT_FALSE(w.model().HalfPlane);
  EXPECT_EQ(Dump(w.tables()), inDisk);

  const std::string saved = (folder_ / "saved.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
  const plane::PlaneFigureFile file = StoredFigure(saved, w.qelWin.fileKind);
  const auto attach = std::find_if(file.history.begin(), file.history.end(),
                                   [](const kernel::ConstructionRecord& step) { return step.kind == 155; });
  ASSERT_NE(attach, file.history.end());
  EXPECT_TRUE(engine::AttachesByShiftAndTurn(*attach));
}

// A copy of the program that attached by the shift and the turn whose map and today's similarity
// make as many points, lines and circles: A(-0.065,0.0325), B(-0.065,0.325), C(0.195,0.325),
// D(0.3576,0.3351), E(-0.3,-0.2), F(-0.1,-0.35) given by coordinates, EF; with Transf > Save labels
// off, ABEF attached from AB onto CD (every image a point of its own). The places the file keeps tell the map it was saved under: every point stands there, and the
// figure saved again keeps the map in its mark and opens the same.
TEST_F(StoredTransformRules, AnAttachedCopyWhoseMapsMakeAsManyObjectsTakesTheMapOfTheStoredPlaces) {
  const std::string name = Previous("disk-attach-segment-by-shift-and-turn.kvh");
  PlaneWindow w(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(w, name), 0);
  EXPECT_TRUE(PointsAsStored(w, StoredFigure(name, w.qelWin.fileKind)));
  EXPECT_TRUE(ImagesDrawn(w));
  EXPECT_TRUE(ListsHoldTheirPoints(w));

  const std::string saved = (folder_ / "saved.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
  const plane::PlaneFigureFile file = StoredFigure(saved, w.qelWin.fileKind);
  const auto attach = std::find_if(file.history.begin(), file.history.end(),
                                   [](const kernel::ConstructionRecord& step) { return step.kind == 155; });
  ASSERT_NE(attach, file.history.end());
  EXPECT_TRUE(engine::AttachesByShiftAndTurn(*attach));
  PlaneWindow again(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(again, saved), 0);
  EXPECT_TRUE(PointsAsStored(again, StoredFigure(name, again.qelWin.fileKind)));
}

// A file of an earlier program whose transformation steps recorded no counts (the original layout
// keeps none) and carry no mark, each carrying a point onto a point already there: its first replay
// learns which images fell on points, so the file saved, opened again and saved again gives the
// same bytes as the first save.
TEST_F(StoredTransformRules, AnEarlierFileWithoutCountsSavesTheSameBytesEveryTime) {
  struct Case {
    const char* name;
    int kind;
    std::vector<int> operands;
    std::vector<std::string> texts;
  };
  // A(0,0), B(0,2), C(2,0), D(2,2): each step carries A or C onto B.
  const std::vector<Case> cases{
      {"translation along AB", 145, {0, 1, 0}, {"1", "ACD"}},
      {"quarter turn about A", 146, {0}, {"90", "1", "CD"}},
      {"reflection in the line through D and A", 147, {3, 0}, {"", "CD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow made(0);
    for (const Point2 p : {Point2{0, 0}, Point2{0, 2}, Point2{2, 0}, Point2{2, 2}}) made.FreePoint(p.x, p.y);
    ASSERT_EQ(made.Step(111, {2, 3}), 0);
    ASSERT_EQ(made.Step(c.kind, c.operands, c.texts), 0);
    const std::string path = (folder_ / "made.kv2").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(made, path));

    // As the original layout keeps it: no revision word, no counts, no marks.
    kernel::Bytes bytes = *kernel::ReadFileBytes(path);
    plane::PlaneFigureFile file;
    kernel::ByteReader in(bytes);
    ASSERT_EQ(plane::ReadPlaneFigureFile(in, made.qelWin.fileKind, 1, file), 0);
    for (kernel::ConstructionRecord& step : file.history) {
      step.revision = kernel::kUnrevisedStep;
      step.extra_words.fill(kernel::kNoOperand);
      if (engine::KindCarries(engine::StepMark::KeepsImageSlots, step.kind)) {
        step.operands[engine::kImageSlotsOperand] = kernel::kNoOperand;
        step.operands[engine::kImageRuleOperand] = kernel::kNoOperand;
      }
    }
    kernel::ByteWriter out;
    ASSERT_TRUE(plane::WritePlaneFigureFile(out, made.qelWin.fileKind, file));
    bytes = out.Take();
    const std::size_t word = view::kCommonBlockBytes + 2 * engine::kFileRevisionWord;
    bytes[word] = bytes[word + 1] = 0;
    const std::string earlier = (folder_ / "earlier.kv2").string();
    ASSERT_TRUE(kernel::WriteFileAtomically(earlier, bytes));

    PlaneWindow w(0);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, earlier), 0);
    // Saved under the one name each time: the file keeps names made from its own.
    const std::string saved = (folder_ / "saved.kv2").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, saved));
    const kernel::Bytes once = *kernel::ReadFileBytes(saved);
    PlaneWindow again(0);
    ASSERT_EQ(plane_test::ReadFigureFrom(again, saved), 0);
    ASSERT_TRUE(plane_test::SaveFigureTo(again, saved));
    EXPECT_EQ(*kernel::ReadFileBytes(saved), once);
  }
}

}  // namespace stored_transform_rules
