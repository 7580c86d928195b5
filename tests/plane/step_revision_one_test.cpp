// Two programs wrote step revision 1 under rules that differ for some steps; a figure of either
// opens as the program that saved it showed it, read from what its file holds. Each file (made by
// that program, in tests/plane/data/previous/, its dumps beside it) opened, a point dragged, the last
// step undone and redone, saved and opened again:
// - a magnified duplicate of a circle with a point on it, saved after a source was dragged, whose
//   step keeps the similarity it was made by, or whose similarity was computed on each run (it
//   opens as saved, learns the similarity, and then stays whole where it was when a source moves,
//   where the program that saved it moved its circle off its points);
// - a turn with a change of scale about a point in a hyperbolic window of a circle and a segment with
//   a point placed on each, whose copies list every image or only those lying on them (nothing in
//   the file tells the two apart and they show the same: each now lists what lies on it);
// - a duplicate of a circle whose copy leaves the disk, made with the circle left out, and one whose
//   copy stays inside, made where such a copy is refused whole;
// - a point clicked onto an arc at right angles to a circle in the half-plane.
// Figures made in the half-plane are used there too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

#include "engine/step_marks.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"
#include "kernel/construction_record.h"
#include "saved_figure_replay.h"
#include "support/isolated_folders.h"
#include "stored_transform_figures.h"
#include "support/source_paths.h"

namespace step_revision_one {

using plane_test::PlaneWindow;

constexpr int kMagnifiedCopyKind = 90;
// Where a point of a copy that stays where it was may be found after a drag (rounding).
constexpr kernel::Real kStaysWithin = static_cast<kernel::Real>(1e-12);

// What to find of the figure once opened.
using Check = std::function<void(const PlaneWindow&)>;

// The magnified copy keeps a similarity, learned on its first run here where its file kept none,
// and opens as a copy that stays whole (it shows the same).
Check CopyKeepsSimilarity(bool learned) {
  return [learned](const PlaneWindow& w) {
    for (const kernel::ConstructionRecord& step : w.history().steps) {
      if (step.kind != kMagnifiedCopyKind) continue;
      EXPECT_EQ(step.revision, kernel::RevisionOf(kernel::kRevisionCopyStaysWhole));
      EXPECT_EQ(engine::LearnedCopySimilarity(step), learned);
      const auto ratio = static_cast<std::size_t>(kernel::MagnifiedCopyLayoutOf(step.revision).ratio);
      EXPECT_TRUE(step.parameters[ratio] != 0 || step.parameters[ratio + 1] != 0) << "no similarity kept";
    }
  };
}

// How the stages compare with the dumps of the program that saved the file.
enum class Stages {
  kAsSaved,        // every stage as that program showed it
  kPlacesAsSaved,  // every point where it stood (the lists of the copies hold only what lies on them)
  kCopyStaysWhole, // opened and undone as it showed them; dragged, the copy keeps every place
};

struct Row {
  const char* name;      // under tests/plane/data/previous/
  const char* dragged;   // the free point the user drags
  bool halfPlane;        // used in the upper half-plane too
  Stages stages = Stages::kAsSaved;
  Check opened = [](const PlaneWindow&) {};
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::vector<Row> Rows() {
  return {
      {"disk-duplicate-circle-dragged-similarity-computed-each-run.kvh", "A", false, Stages::kCopyStaysWhole,
       CopyKeepsSimilarity(true)},
      {"halfplane-duplicate-circle-dragged-similarity-computed-each-run.kvh", "A", true, Stages::kCopyStaysWhole,
       CopyKeepsSimilarity(true)},
      {"disk-duplicate-circle-dragged-kept-similarity.kvh", "A", false, Stages::kAsSaved, CopyKeepsSimilarity(false)},
      {"halfplane-duplicate-circle-dragged-kept-similarity.kvh", "A", true, Stages::kAsSaved, CopyKeepsSimilarity(false)},
      {"disk-turn-with-scale-listing-every-image.kvh", "D", false, Stages::kPlacesAsSaved},
      {"halfplane-turn-with-scale-listing-every-image.kvh", "D", true, Stages::kPlacesAsSaved},
      {"disk-turn-with-scale-listing-images-on-copies.kvh", "D", false},
      {"halfplane-turn-with-scale-listing-images-on-copies.kvh", "D", true},
      {"disk-duplicate-circle-leaving-the-disk-left-out.kvh", "B", false},
      {"disk-duplicate-circle-inside-the-disk-refused-when-leaving.kvh", "B", false},
      {"halfplane-point-on-arc-at-right-angles-keeping-its-place.kvh", "C", true},
  };
}

std::string Previous(const std::string& name) { return test_support::SourceRoot() + "/tests/plane/data/previous/" + name; }

// The lines of a dump that give the points.
std::string PointLines(const std::string& dump) {
  std::istringstream in(dump);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("P")) out += line + "\n";
  }
  return out;
}

// Every line and circle lists only points that lie on it as drawn.
::testing::AssertionResult ListsOnlyPointsOnThem(PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = t.lines[l];
    for (int k = 0; line.exists && k < line.points.count; ++k) {
      const int p = line.points.entries[k];
      if (!stored_transforms::OnDrawnLine(w, l, t.xy[p])) return ::testing::AssertionFailure() << "line " << l << " lists " << p;
    }
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[c];
    for (int k = 0; circle.exists && k < circle.count; ++k) {
      const int p = circle.points[k];
      if (p != kernel::kNoListedPoint && !stored_transforms::OnDrawnCircle(w, c, t.xy[p])) {
        return ::testing::AssertionFailure() << "circle " << c << " lists " << p;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The points the magnified copy made, and where they stand.
std::vector<kernel::Point2> CopyPlaces(const PlaneWindow& w) {
  const auto& steps = w.history().steps;
  const std::vector<engine::StepEnds>& ends = w.stepEngine.ends;
  std::vector<kernel::Point2> places;
  for (std::size_t i = 1; i < steps.size() && i < ends.size(); ++i) {
    if (steps[i].kind != kMagnifiedCopyKind) continue;
    for (int p = ends[i - 1].points + 1; p <= ends[i].points; ++p) places.push_back(w.tables().xy[p]);
  }
  return places;
}

// Opens the file, runs the stages comparing each with the dumps as the row says, saves the figure
// and opens it again: the same to the last bit.
void ExpectMendedReplay(const Row& row, bool halfPlane, const std::string& again) {
  PlaneWindow w(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(w, Previous(row.name)), 0);
  row.opened(w);
  if (halfPlane) w.ToggleHalfPlane();
  const int dragged = w.tables().FindPointByName(row.dragged);
  ASSERT_GE(dragged, 0);
  const std::string dumps = Previous(row.name) + (halfPlane ? saved_figure_replay::kHalfPlaneDumps : "");
  const std::vector<kernel::Point2> copied = CopyPlaces(w);
  saved_figure_replay::RunStages(
      w, dragged, [dragged](const PlaneWindow& v) { return saved_figure_replay::DragTarget(v.model(), v.tables().xy[dragged]); },
      [&](const char* stage) {
        const std::string expected = figure_dump::ReadText(dumps + stage);
        const std::string actual = saved_figure_replay::DumpOf(w);
        if (row.stages == Stages::kPlacesAsSaved) {
          EXPECT_TRUE(ListsOnlyPointsOnThem(w)) << stage;
          EXPECT_TRUE(figure_dump::SameWithinRounding(PointLines(expected), PointLines(actual))) << stage;
          return;
        }
        const std::string_view name = stage;
        if (name == figure_dump::kStages[0] || name == figure_dump::kStages[2]) {
          EXPECT_TRUE(figure_dump::SameWithinRounding(expected, actual)) << stage;
        } else {
          const std::vector<kernel::Point2> now = CopyPlaces(w);
          ASSERT_EQ(now.size(), copied.size()) << stage;
          for (std::size_t k = 0; k < now.size(); ++k) {
            EXPECT_LE(kernel::Dist2(now[k], copied[k]), kStaysWithin) << stage << ": point " << k << " of the copy at ("
                                                                      << now[k].x << ", " << now[k].y << ") from ("
                                                                      << copied[k].x << ", " << copied[k].y << ")";
          }
        }
      });
  if (halfPlane) w.ToggleHalfPlane();
  const std::string exact = saved_figure_replay::DumpOf(w, figure_dump::Digits::kExact);
  ASSERT_TRUE(plane_test::SaveFigureTo(w, again));
  PlaneWindow opened(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, again), 0);
  EXPECT_EQ(saved_figure_replay::DumpOf(opened, figure_dump::Digits::kExact), exact) << "saved and opened again";
}

class StepRevisionOne : public IsolatedFolders, public testing::WithParamInterface<Row> {};

TEST_P(StepRevisionOne, AFigureOpensDragsUndoesRedoesAndSavesAsTheProgramThatSavedItShowedIt) {
  const Row& row = GetParam();
  const std::string name = row.name;
  const std::string dragged = row.dragged;
  for (const bool halfPlane : {false, true}) {
    if (halfPlane && !row.halfPlane) continue;
    SCOPED_TRACE(halfPlane ? "in the half-plane" : "in the disk");
    if (row.stages != Stages::kAsSaved) {
      ExpectMendedReplay(row, halfPlane, (folder_ / name).string());
      continue;
    }
    saved_figure_replay::ExpectReplaysAsSaved(
        {.path = Previous(name),
         .hyperbolic = 1,
         .dragged = [dragged](const PlaneWindow& w) { return w.tables().FindPointByName(dragged); },
         .target =
             [dragged](const PlaneWindow& w) {
               return saved_figure_replay::DragTarget(w.model(), w.tables().xy[w.tables().FindPointByName(dragged)]);
             },
         .opened = [&row](PlaneWindow& w) { row.opened(w); },
         .halfPlane = halfPlane},
        (folder_ / name).string());
  }
}

INSTANTIATE_TEST_SUITE_P(EachFile, StepRevisionOne, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& row) {
                           std::string name = row.param.name;
                           std::replace_if(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
                           return name;
                         });

}  // namespace step_revision_one
