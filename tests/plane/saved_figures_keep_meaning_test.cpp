// Figures whose steps carry the first marks replay as they did when saved. With the first marks
// (tests/plane/data/saved-with-first-marks/): two circles meeting at a point placed on one, a counterclockwise arc of
// the hyperbolic window stored as asked, transformations that copy a circle through its chosen
// points (rotate, mirror, translate, glide-reflect, invert, attach a copy), Duplicate and the
// attached copy in the hyperbolic window, Edit > Import > Attach with points placed on the source's
// objects, a swap of labels renaming fourteen texts, a macro placing a point on a segment it made.
// With the marks of the disk's coordinates (saved-with-stored-model-marks/): the inversion and Edit > Import > Attach computed in the disk's coordinates, in
// the disk and shown in the half-plane; transformations whose images fell on standing points, dragged
// so that they part; a macro's transformation whose images the target already held; a traced path.
// Each file opened, a free point dragged, the last step undone and redone: the figure (points,
// lines, circles, texts and traced paths) as it was when saved at each stage; saved and opened
// again, the same to the last bit. A figure made in the half-plane is also used there, as its maker
// used it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/step_contract.h"
#include "kernel/construction_record.h"
#include "plane/similarity_copies.h"
#include "plane/step_map.h"
#include "saved_figure_replay.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace saved_figures_keep_meaning {

using plane_test::PlaneWindow;

// What the file holds as the program that saved it made it.
using Mark = std::function<bool(const PlaneWindow&)>;
using StepMark = std::function<bool(const kernel::ConstructionRecord&)>;

// A step of the history with the mark.
Mark AStep(StepMark mark) {
  return [mark](const PlaneWindow& w) {
    const auto& steps = w.history().steps;
    return std::any_of(steps.begin(), steps.end(), mark);
  };
}

// The marks those files hold: an intersection of circles counting the points placed on them
// (flag bit 1), a counterclockwise arc turning as asked (flag bit 2), a transformation copying
// through the chosen points, a copy made in the stored model, a line or circle copying an attached
// object, a swap of labels, a point placed on the segment a macro's application made.
Mark CountsPlacedPoints() { return AStep([](const kernel::ConstructionRecord& s) { return s.kind == 105 && (s.flag & 1) != 0; }); }
Mark TurnsAsAsked() { return AStep([](const kernel::ConstructionRecord& s) { return s.kind == 93 && (s.flag & 2) != 0; }); }
Mark CopiesThroughChosenPoints(int kind) {
  return AStep([kind](const kernel::ConstructionRecord& s) { return s.kind == kind && plane::CopiesByChosenPoints(s); });
}
Mark CopiesInStoredModel(int kind) {
  return AStep([kind](const kernel::ConstructionRecord& s) { return s.kind == kind && plane::CopiesInStoredModel(s); });
}
Mark CopiesAttachedObject() {
  return AStep([](const kernel::ConstructionRecord& s) {
    return (s.kind == 95 || s.kind == 111) && (s.flag & engine::kCopiesAttachedObject) != 0;
  });
}
// A circle of an attached figure listing, in the half-plane, only the images that lie on it.
Mark ListsOnlyImagesOnTheCircle() {
  return AStep([](const kernel::ConstructionRecord& s) {
    return s.kind == 95 && (s.flag & engine::kCopiesAttachedObject) != 0 && plane::CopiesInStoredModel(s);
  });
}
Mark SwapsLabels() { return AStep([](const kernel::ConstructionRecord& s) { return s.kind == 123; }); }
Mark PlacedOnTheMacrosSegment() {
  return AStep([](const kernel::ConstructionRecord& s) { return s.kind == 201 && s.operands[2] == 1; });
}

// The figure's transformation put an image on a point that stood before it.
bool AnImageFellOnAStandingPoint(const PlaneWindow& w) {
  const plane::TransformImages& images = w.transformImages;
  return std::any_of(images.sources.begin(), images.sources.end(), [&images](int source) {
    const int image = images.image_of[static_cast<std::size_t>(source)];
    return image >= 0 && image <= images.last_point_before;
  });
}

// The segment from E' to A' after the macro's inversion: A' is the point E the target held there.
Mark NamesTheTargetsPointAsAnImage() {
  return AStep([](const kernel::ConstructionRecord& s) { return s.kind == 111 && s.operands[1] == 4; });
}

// The point placed on the image of the macro's circle (circle 1; the target's own circle 0 is
// copied too) names that image.
bool PlacedOnTheImageOfTheMacrosCircle(const PlaneWindow& w) {
  const int image = w.transformImages.circle_image_of[1];
  const auto& steps = w.history().steps;
  return image > 1 && std::any_of(steps.begin(), steps.end(), [image](const kernel::ConstructionRecord& s) {
           return s.kind == 202 && s.operands[2] == image;
         });
}

// A trace of the path of a point, controlled by a point's parameter.
bool TracesAPointsPath(const PlaneWindow& w) {
  return w.traces.size() == 1 && w.traces[0].word2 == saved_figure_replay::kTracePath && w.traces[0].byte4 == 0;
}

struct Row {
  const char* folder;       // the marks its steps carry: under tests/plane/data/saved-<folder>/
  const char* name;
  const char* dragged;      // the free point the user drags
  std::vector<Mark> marks;  // each found in the file
  bool halfPlane = false;   // used in the upper half-plane, where it was made
};

std::vector<Row> Rows() {
  const std::vector<Mark> transformations{CopiesThroughChosenPoints(145), CopiesThroughChosenPoints(146),
                                          CopiesThroughChosenPoints(147), CopiesThroughChosenPoints(150),
                                          CopiesThroughChosenPoints(155)};
  const std::vector<Mark> similarities{CopiesInStoredModel(90), CopiesInStoredModel(155),
                                       CopiesThroughChosenPoints(155)};
  return {
      {"with-first-marks", "plane-circles-meeting-at-a-placed-point.kv2", "C", {CountsPlacedPoints()}},
      {"with-first-marks", "disk-circles-meeting-at-a-placed-point.kvh", "C", {CountsPlacedPoints()}},
      {"with-first-marks", "halfplane-circles-meeting-at-a-placed-point.kvh", "C", {CountsPlacedPoints()}},
      {"with-first-marks", "disk-counterclockwise-arc.kvh", "B", {TurnsAsAsked()}},
      {"with-first-marks", "halfplane-counterclockwise-arc.kvh", "B", {TurnsAsAsked()}},
      {"with-first-marks", "plane-rotate-arc.kv2", "A", {CopiesThroughChosenPoints(146)}},
      {"with-first-marks", "disk-rotate-arc.kvh", "A", {CopiesThroughChosenPoints(146)}},
      {"with-first-marks", "halfplane-rotate-arc.kvh", "A", {CopiesThroughChosenPoints(146)}},
      // Dragged by C: a drag of A makes the inversion more objects than it recorded, and the build
      // that saved the file cut it back leaving the image arc about a point a later step placed.
      {"with-first-marks", "disk-invert-arc.kvh", "C", {CopiesThroughChosenPoints(148)}},
      {"with-first-marks", "halfplane-invert-arc.kvh", "A", {CopiesThroughChosenPoints(148)}},
      {"with-first-marks", "plane-copies-of-an-arc.kv2", "C", transformations},
      {"with-first-marks", "plane-inversions.kv2", "C", {CopiesThroughChosenPoints(148)}},
      {"with-first-marks", "disk-duplicate-and-attach-copy.kvh", "A", similarities},
      {"with-first-marks", "halfplane-duplicate-and-attach-copy.kvh", "A", similarities},
      {"with-first-marks", "plane-import-attach.kv2", "B", {CopiesAttachedObject()}},
      {"with-first-marks", "disk-import-attach.kvh", "B", {CopiesAttachedObject()}},
      {"with-first-marks", "plane-swap-with-fourteen-texts.kv2", "C", {SwapsLabels()}},
      {"with-first-marks", "plane-macro-placing-a-point-on-a-segment.kv2", "A", {PlacedOnTheMacrosSegment()}},
      // The figures made in the half-plane, used there again: a copy in the stored model differs
      // from one in the model shown only there.
      {"with-first-marks", "halfplane-circles-meeting-at-a-placed-point.kvh", "C", {CountsPlacedPoints()}, true},
      {"with-first-marks", "halfplane-counterclockwise-arc.kvh", "B", {TurnsAsAsked()}, true},
      {"with-first-marks", "halfplane-rotate-arc.kvh", "A", {CopiesThroughChosenPoints(146)}, true},
      {"with-first-marks", "halfplane-invert-arc.kvh", "A", {CopiesThroughChosenPoints(148)}, true},
      {"with-first-marks", "halfplane-duplicate-and-attach-copy.kvh", "A", similarities, true},
      // A circle, a segment and points placed on both inverted in a circle of the disk's
      // coordinates, a point placed on the image circle.
      {"with-stored-model-marks", "disk-invert-in-stored-model.kvh", "C", {CopiesInStoredModel(148)}},
      {"with-stored-model-marks", "halfplane-invert-in-stored-model.kvh", "C", {CopiesInStoredModel(148)}, true},
      {"with-stored-model-marks", "disk-import-attach-in-stored-model.kvh", "B", {CopiesInStoredModel(157), CopiesAttachedObject()}},
      {"with-stored-model-marks", "halfplane-import-attach-in-stored-model.kvh", "B",
       {CopiesInStoredModel(157), ListsOnlyImagesOnTheCircle()}, true},
      // Dragged by D, which parts the images from the points they fell on: the step makes more
      // points than it recorded and is cut back.
      {"with-stored-model-marks", "plane-invert-swapping-points.kv2", "D", {AnImageFellOnAStandingPoint, CopiesThroughChosenPoints(148)}},
      {"with-stored-model-marks", "disk-attach-onto-a-point.kvh", "D", {AnImageFellOnAStandingPoint, CopiesInStoredModel(155)}},
      {"with-stored-model-marks", "plane-macro-inverting-onto-a-point.kv2", "C", {NamesTheTargetsPointAsAnImage(), AnImageFellOnAStandingPoint}},
      {"with-stored-model-marks", "plane-macro-rotating-two-circles.kv2", "A", {PlacedOnTheImageOfTheMacrosCircle}},
      {"with-stored-model-marks", "plane-tracing-a-point-on-a-segment.kv2", "C", {TracesAPointsPath}},
  };
}

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.folder << "/" << row.name << (row.halfPlane ? " in the half-plane" : "");
}

class SavedFiguresKeepMeaning : public IsolatedFolders, public testing::WithParamInterface<Row> {};

TEST_P(SavedFiguresKeepMeaning, AFigureOpensDragsUndoesRedoesAndSavesAsTheBuildThatSavedItDid) {
  const Row& row = GetParam();
  const std::string name = row.name;
  const std::string dragged = row.dragged;
  saved_figure_replay::ExpectReplaysAsSaved(
      {.path = test_support::SourceRoot() + "/tests/plane/data/saved-" + row.folder + "/" + name,
       .hyperbolic = static_cast<std::uint8_t>(name.ends_with(".kvh") ? 1 : 0),
       .dragged = [dragged](const PlaneWindow& w) { return w.tables().FindPointByName(dragged); },
       .target =
           [dragged](const PlaneWindow& w) {
             return saved_figure_replay::DragTarget(w.model(), w.tables().xy[w.tables().FindPointByName(dragged)]);
           },
       .opened =
           [&row](PlaneWindow& w) {
             for (std::size_t k = 0; k < row.marks.size(); ++k) EXPECT_TRUE(row.marks[k](w)) << "mark " << k;
           },
       .halfPlane = row.halfPlane},
      (folder_ / name).string());
}

INSTANTIATE_TEST_SUITE_P(EachFile, SavedFiguresKeepMeaning, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& row) {
                           std::string name = std::string(row.param.folder) + "_" + row.param.name +
                                              (row.param.halfPlane ? "_shown_in_the_half_plane" : "");
                           std::replace_if(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
                           return name;
                         });

}  // namespace saved_figures_keep_meaning
