// Figures saved by the build whose steps first carried their marks replay as that build replayed
// them: two circles meeting at a point placed on one, a counterclockwise arc of the hyperbolic
// window stored as asked, transformations that copy a circle through its chosen points (rotate,
// mirror, translate, glide-reflect, invert, attach a copy), Duplicate and the attached copy in the
// hyperbolic window, Edit > Import > Attach with points placed on the source's objects, a swap of
// labels renaming fourteen texts, a macro placing a point on a segment it made. Each file opened,
// a free point dragged, the last step undone and redone: the figure (points, lines, circles and
// texts) as that build had it at each stage; saved and opened again, the same to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

using SavedFiguresKeepMeaning = IsolatedFolders;

using Mark = std::function<bool(const kernel::ConstructionRecord&)>;

// The marks that build wrote: an intersection of circles counting the points placed on them (flag
// bit 1), a counterclockwise arc turning as asked (flag bit 2), a transformation copying through
// the chosen points, a copy made in the stored model, a line or circle copying an attached object,
// a swap of labels, a point placed on the segment a macro's application made.
bool CountsPlacedPoints(const kernel::ConstructionRecord& s) { return s.kind == 105 && (s.flag & 1) != 0; }
bool TurnsAsAsked(const kernel::ConstructionRecord& s) { return s.kind == 93 && (s.flag & 2) != 0; }
Mark CopiesThroughChosenPoints(int kind) {
  return [kind](const kernel::ConstructionRecord& s) { return s.kind == kind && plane::CopiesByChosenPoints(s); };
}
Mark CopiesInStoredModel(int kind) {
  return [kind](const kernel::ConstructionRecord& s) { return s.kind == kind && plane::CopiesInStoredModel(s); };
}
bool CopiesAttachedObject(const kernel::ConstructionRecord& s) {
  return (s.kind == 95 || s.kind == 111) && (s.flag & engine::kCopiesAttachedObject) != 0;
}
bool SwapsLabels(const kernel::ConstructionRecord& s) { return s.kind == 123; }
bool PlacedOnTheMacrosSegment(const kernel::ConstructionRecord& s) { return s.kind == 201 && s.operands[2] == 1; }

struct Row {
  const char* name;         // under tests/plane/data/saved-9ca4217/
  const char* dragged;      // the free point the user drags
  std::vector<Mark> marks;  // each found on a step of the file
};

void ExpectMarks(const PlaneWindow& w, const std::vector<Mark>& marks) {
  const auto& steps = w.history().steps;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), marks[k])) << "mark " << k;
  }
}

TEST_F(SavedFiguresKeepMeaning, AFigureOpensDragsUndoesRedoesAndSavesAsTheBuildThatSavedItDid) {
  const std::vector<Mark> transformations{CopiesThroughChosenPoints(145), CopiesThroughChosenPoints(146),
                                          CopiesThroughChosenPoints(147), CopiesThroughChosenPoints(150),
                                          CopiesThroughChosenPoints(155)};
  const std::vector<Mark> similarities{CopiesInStoredModel(90), CopiesInStoredModel(155),
                                       CopiesThroughChosenPoints(155)};
  const std::vector<Row> rows{
      {"plane-circles-meeting-at-a-placed-point.kv2", "C", {CountsPlacedPoints}},
      {"disk-circles-meeting-at-a-placed-point.kvh", "C", {CountsPlacedPoints}},
      {"halfplane-circles-meeting-at-a-placed-point.kvh", "C", {CountsPlacedPoints}},
      {"disk-counterclockwise-arc.kvh", "B", {TurnsAsAsked}},
      {"halfplane-counterclockwise-arc.kvh", "B", {TurnsAsAsked}},
      {"plane-rotate-arc.kv2", "A", {CopiesThroughChosenPoints(146)}},
      {"disk-rotate-arc.kvh", "A", {CopiesThroughChosenPoints(146)}},
      {"halfplane-rotate-arc.kvh", "A", {CopiesThroughChosenPoints(146)}},
      // Dragged by C: a drag of A makes the inversion more objects than it recorded, and the build
      // that saved the file cut it back leaving the image arc about a point a later step placed.
      {"disk-invert-arc.kvh", "C", {CopiesThroughChosenPoints(148)}},
      {"halfplane-invert-arc.kvh", "A", {CopiesThroughChosenPoints(148)}},
      {"plane-copies-of-an-arc.kv2", "C", transformations},
      {"plane-inversions.kv2", "C", {CopiesThroughChosenPoints(148)}},
      {"disk-duplicate-and-attach-copy.kvh", "A", similarities},
      {"halfplane-duplicate-and-attach-copy.kvh", "A", similarities},
      {"plane-import-attach.kv2", "B", {CopiesAttachedObject}},
      {"disk-import-attach.kvh", "B", {CopiesAttachedObject}},
      {"plane-swap-with-fourteen-texts.kv2", "C", {SwapsLabels}},
      {"plane-macro-placing-a-point-on-a-segment.kv2", "A", {PlacedOnTheMacrosSegment}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string name = row.name;
    const std::string dragged = row.dragged;
    saved_figure_replay::ExpectReplaysAsSaved(
        {.path = test_support::SourceRoot() + "/tests/plane/data/saved-9ca4217/" + name,
         .hyperbolic = static_cast<std::uint8_t>(name.ends_with(".kvh") ? 1 : 0),
         .dragged = [dragged](const PlaneWindow& w) { return w.tables().FindPointByName(dragged); },
         .target =
             [dragged](const PlaneWindow& w) {
               return saved_figure_replay::DragTarget(w.model(), w.tables().xy[w.tables().FindPointByName(dragged)]);
             },
         .opened = [&row](PlaneWindow& w) { ExpectMarks(w, row.marks); }},
        (folder_ / name).string());
  }
}

}  // namespace saved_figures_keep_meaning
