// Figures in space whose steps carry the first marks replay as they did when saved. With dilations
// that scale their curves and macros that take their given points by the names before the first
// step (tests/solidview/data/saved-dilations-scaling-curves/): a sphere dilated by one half and
// again by Last repeat, and faces with a cut discarding a corner applied as a macro onto typed
// points. With magnified copies that scale their curves (saved-magnified-copies-scaling-curves/): a
// sphere copied magnified, and the dilated sphere again. Each file opened, a typed point moved, the last step
// undone and redone: every point, face and curved element as it was when saved at each stage;
// saved and opened again, the same to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "cube_window.h"
#include "kernel/construction_record.h"
#include "solid/transform_steps.h"
#include "solidview/geom3_win.h"
#include "space_file_window.h"
#include "tests/support/figure_dump.h"
#include "support/source_paths.h"

namespace saved_space_figures_keep_meaning {

using kernel::Point3;
using solidview::TGeom3Win;

constexpr int kMenuUndo = 98;
constexpr int kMenuRedo = 94;

struct Closing {
  void operator()(TGeom3Win* w) const {
    w->fileMsg.modified = 0;
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};
using Window = std::unique_ptr<TGeom3Win, Closing>;

Window NewSpace() {
  Window w(new TGeom3Win(nullptr, "figure.kv3"));
  w->qelWin.writeSettings = 0;
  w->Create();
  w->Show();
  return w;
}

std::string DumpOf(TGeom3Win& w, figure_dump::Digits digits = figure_dump::Digits::kPrinted) {
  return figure_dump::DumpSpace(w.tables(), w.solid(), digits);
}

struct Row {
  const char* folder;  // what its steps first did: under tests/solidview/data/saved-<folder>/
  const char* name;
  const char* moved;  // the typed point the user moves
  std::function<bool(const TGeom3Win&)> holds;  // what the file holds as the program that saved it made it
};

// A step of the kind whose copies of curves are scaled by its factor.
bool HoldsAStepScalingCurves(const TGeom3Win& w, int kind) {
  const auto& steps = w.history().steps;
  return std::any_of(steps.begin(), steps.end(), [kind](const kernel::ConstructionRecord& s) {
    return s.kind == kind && (s.flag & solid::kScalesCurves) != 0;
  });
}
// A dilation marked as scaling curves, and its Last repeat on the images.
bool HoldsADilationScalingCurves(const TGeom3Win& w) {
  const auto& steps = w.history().steps;
  return HoldsAStepScalingCurves(w, 444) && std::any_of(steps.begin(), steps.end(), [](const kernel::ConstructionRecord& s) {
           return s.kind == 444 && (s.flag & solid::kOnPreviousImages) != 0;
         });
}
bool HoldsAMagnifiedCopyScalingCurves(const TGeom3Win& w) { return HoldsAStepScalingCurves(w, 390); }

// The macro's cut discarded the corner A.
bool HoldsTheCut(const TGeom3Win& w) { return w.tables().last_point > 0 && !w.tables().PointExists(0); }

void PrintTo(const Row& row, std::ostream* out) { *out << row.folder << "/" << row.name; }

class SavedSpaceFiguresKeepMeaning : public cube_window::WindowTest, public testing::WithParamInterface<Row> {};

TEST_P(SavedSpaceFiguresKeepMeaning, AFigureOpensMovesUndoesRedoesAndSavesAsTheBuildThatSavedItDid) {
  const Row& row = GetParam();
  const std::string path =
      test_support::SourceRoot() + "/tests/solidview/data/saved-" + row.folder + "/" + row.name;
  Window w = NewSpace();
  ASSERT_EQ(space_file_window::Open(*w, path), 0);
  EXPECT_TRUE(row.holds(*w));
  const auto expect = [&](const char* stage) {
    EXPECT_TRUE(figure_dump::SameWithinRounding(figure_dump::ReadText(path + stage), DumpOf(*w))) << stage;
  };
  expect(figure_dump::kStages[0]);
  const int moved = w->tables().FindPointByName(row.moved);
  ASSERT_GE(moved, 0);
  ASSERT_EQ(w->MovePointXYZ(moved, w->tables().xyz[moved] + Point3{0.25L, 0.125L, 0.0625L}), 0);
  expect(figure_dump::kStages[1]);
  w->DispatchCommand(kMenuUndo);
  expect(figure_dump::kStages[2]);
  w->DispatchCommand(kMenuRedo);
  expect(figure_dump::kStages[3]);

  const std::string exact = DumpOf(*w, figure_dump::Digits::kExact);
  const std::string again = (folder_ / row.name).string();
  space_file_window::SaveAs(*w, again);
  Window opened = NewSpace();
  ASSERT_EQ(space_file_window::Open(*opened, again), 0);
  EXPECT_EQ(DumpOf(*opened, figure_dump::Digits::kExact), exact) << "saved and opened again";
}

INSTANTIATE_TEST_SUITE_P(EachFile, SavedSpaceFiguresKeepMeaning,
                         testing::Values(Row{"dilations-scaling-curves", "space-dilated-sphere.kv3", "A", HoldsADilationScalingCurves},
                                         Row{"dilations-scaling-curves", "space-macro-cutting-a-box.kv3", "B", HoldsTheCut},
                                         Row{"magnified-copies-scaling-curves", "space-dilated-sphere.kv3", "A", HoldsADilationScalingCurves},
                                         Row{"magnified-copies-scaling-curves", "space-magnified-copy-of-a-sphere.kv3", "A",
                                             HoldsAMagnifiedCopyScalingCurves}),
                         [](const testing::TestParamInfo<Row>& row) {
                           std::string name = std::string(row.param.folder) + "_" + row.param.name;
                           std::replace_if(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
                           return name;
                         });

}  // namespace saved_space_figures_keep_meaning
