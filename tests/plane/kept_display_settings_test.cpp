// A plane figure file keeps the display settings its user made (solid arrowheads, show units,
// negative and counterclockwise angles, the dot mode, opaque labels and the bullet size) and the
// measurements its user hid: each comes back from File > Save As and File > Open, in the Euclidean
// and the hyperbolic window. A file of an earlier revision holds no settings there and leaves the
// window's as they are.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/history_piece.h"
#include "kernel/byte_io.h"
#include "kernel/file_bytes.h"
#include "plane/figure_display_options.h"
#include "plane/meas_dlg.h"
#include "plane/plane_figure_file.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/common_block.h"
#include "view/settings_files.h"
#include "view/qel_wing.h"

namespace {

using plane::FigureDisplayOptions;
using plane_test::PlaneWindow;
using KeptDisplaySettings = IsolatedFolders;

constexpr int kCmdShowUnits = 735;
constexpr int kCmdNegativeAngles = 618;
constexpr int kCmdCounterclockwiseAngles = 619;
constexpr int kCmdDotMode = 826;
constexpr int kCmdBulletSize = 737;
constexpr int kCmdMeasurements = 760;
constexpr std::size_t kRevisionWordAt = view::kCommonBlockBytes + 2 * engine::kFileRevisionWord;

// A(0,0) B(1,0) C(0,1) D(1,1), and two measurements: the angle CAB (-90 degrees: it turns
// clockwise) and AB.
void MeasuredFigure(PlaneWindow& w) {
  w.FreePoint(0, 0);
  w.FreePoint(1, 0);
  w.FreePoint(0, 1);
  w.FreePoint(1, 1);
  for (std::string text : {"<CAB", "AB"}) {
    engine::ExprValue value;
    w.AddTextItem(text, w.CompileExpression(text, value), true);
  }
}

std::vector<std::string> MeasurementTexts(PlaneWindow& w) {
  std::vector<std::string> texts;
  for (const view::TextItem& item : w.textItems.measurements) texts.push_back(w.GetItemText(item));
  return texts;
}

// Saves the window's figure to path and opens it in a new window of the same kind, whose checks
// run before it goes.
void SaveAndOpen(PlaneWindow& w, const std::string& path, std::uint8_t hyperbolic,
                 const std::function<void(PlaneWindow&)>& check) {
  ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
  PlaneWindow opened(hyperbolic);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
  check(opened);
  opened.Destroy();
}

TEST_F(KeptDisplaySettings, EverySettingComesBackFromTheFile) {
  platform::ScriptedResponder script;
  const auto command = [](int id) { return [id](PlaneWindow& w) { ASSERT_TRUE(w.DispatchCommand(id)); }; };
  struct Case {
    const char* what;
    std::function<void(PlaneWindow&)> change;
  } cases[] = {
      {"solid arrowheads", command(view::kCmdSolidArrowheads)},
      {"show units", command(kCmdShowUnits)},
      {"negative angles off (counterclockwise on)", command(kCmdNegativeAngles)},
      {"counterclockwise angles", command(kCmdCounterclockwiseAngles)},
      {"dot mode", command(kCmdDotMode)},
      {"dot mode twice", [&](PlaneWindow& w) { for (int k = 0; k < 2; ++k) command(kCmdDotMode)(w); }},
      {"opaque labels off", command(view::kCmdOpaqueLabels)},
      {"bullet size", [&](PlaneWindow& w) {
         script.FillAndPress("ONEINPUT", {{211, "8"}}, platform::IDOK);
         command(kCmdBulletSize)(w);
       }},
      {"all of them", [&](PlaneWindow& w) {
         for (int id : {view::kCmdSolidArrowheads, kCmdShowUnits, kCmdNegativeAngles, kCmdDotMode,
                        view::kCmdOpaqueLabels})
           command(id)(w);
         script.FillAndPress("ONEINPUT", {{211, "8"}}, platform::IDOK);
         command(kCmdBulletSize)(w);
       }},
  };
  for (const std::uint8_t hyperbolic : {0, 1}) {
    PlaneWindow fresh(hyperbolic);
    const FigureDisplayOptions defaults = fresh.DisplayOptions();
    fresh.Destroy();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (hyperbolic ? " (disk)" : " (plane)"));
      PlaneWindow w(hyperbolic);
      MeasuredFigure(w);
      c.change(w);
      const FigureDisplayOptions made = w.DisplayOptions();
      ASSERT_NE(made, defaults);
      const std::vector<std::string> shown = MeasurementTexts(w);
      const std::string path = (folder_ / (hyperbolic ? "kept.kvh" : "kept.kv2")).string();
      SaveAndOpen(w, path, hyperbolic, [&](PlaneWindow& opened) {
        EXPECT_EQ(opened.DisplayOptions(), made);
        // The measurements read as they did: the angle folded, the units named, as set.
        EXPECT_EQ(MeasurementTexts(opened), shown);
        // Saved again, the file is the same.
        const kernel::Bytes first = kernel::ReadFileBytes(path).value();
        ASSERT_TRUE(plane_test::SaveFigureTo(opened, path));
        EXPECT_EQ(kernel::ReadFileBytes(path).value(), first);
      });
      w.Destroy();
    }
  }
  EXPECT_TRUE(script.Finished());
}

// An angle measured with negative angles off (and so counterclockwise angles on) reads as a whole
// turn less its clockwise size again, with its unit shown: 270, not -90.
TEST_F(KeptDisplaySettings, AFoldedAngleWithItsUnitReadsTheSameAfterOpening) {
  PlaneWindow w(0);
  MeasuredFigure(w);
  ASSERT_TRUE(w.DispatchCommand(kCmdNegativeAngles));
  ASSERT_TRUE(w.DispatchCommand(kCmdShowUnits));
  const std::string angle = MeasurementTexts(w)[0];
  EXPECT_NE(angle.find("270"), std::string::npos) << angle;
  SaveAndOpen(w, (folder_ / "angle.kv2").string(), 0, [&](PlaneWindow& opened) {
    EXPECT_EQ(MeasurementTexts(opened)[0], angle);
    EXPECT_TRUE(opened.menu().IsChecked(kCmdShowUnits));
    EXPECT_FALSE(opened.menu().IsChecked(kCmdNegativeAngles));
    EXPECT_TRUE(opened.menu().IsChecked(kCmdCounterclockwiseAngles));
  });
  w.Destroy();
}

// Files of earlier revisions hold other bytes where the settings are kept now (zeros, which read
// as settings would turn most of them over): the window opens them with the settings it has, as
// it did before.
TEST_F(KeptDisplaySettings, AFileOfAnEarlierRevisionLeavesTheWindowsSettings) {
  // A file saved now with every setting changed, its revision word set back to the one before.
  PlaneWindow w(0);
  MeasuredFigure(w);
  for (int id : {view::kCmdSolidArrowheads, kCmdShowUnits, kCmdNegativeAngles, kCmdDotMode, view::kCmdOpaqueLabels})
    ASSERT_TRUE(w.DispatchCommand(id));
  const std::string path = (folder_ / "earlier.kv2").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
  w.Destroy();
  {
    constexpr kernel::StepRevision kEarlier =
        kernel::RevisionOf(kernel::kRevisionFileKeepsDisplayOptions) - 1;
    plane::PlaneFigureFile file;
    const kernel::Bytes saved = kernel::ReadFileBytes(path).value();
    kernel::ByteReader in(saved);
    ASSERT_EQ(plane::ReadPlaneFigureFile(in, view::kPlaneFileKind, 0, file), 0);
    for (kernel::ConstructionRecord& step : file.history) step.revision = kEarlier;
    kernel::ByteWriter out;
    ASSERT_TRUE(plane::WritePlaneFigureFile(out, view::kPlaneFileKind, file));
    kernel::Bytes bytes = out.Take();
    bytes[kRevisionWordAt] = static_cast<std::uint8_t>(kEarlier);
    ASSERT_TRUE(kernel::WriteFileAtomically(path, bytes));
  }

  struct Case {
    std::string path;
    std::uint8_t hyperbolic;
  } cases[] = {
      {path, 0},
      {test_support::SourceRoot() + "/tests/plane/data/previous/plane-rotate-arc.kv2", 0},
      {test_support::SourceRoot() + "/tests/plane/data/made/disk-triangles-inverted-about-the-centre-and-copied.kvh",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A fresh window opens the file with its own defaults.
    PlaneWindow fresh(c.hyperbolic);
    const FigureDisplayOptions defaults = fresh.DisplayOptions();
    ASSERT_EQ(plane_test::ReadFigureFrom(fresh, c.path), 0);
    EXPECT_EQ(fresh.DisplayOptions(), defaults);
    fresh.Destroy();
    // A window whose settings were changed keeps them.
    PlaneWindow set(c.hyperbolic);
    FigureDisplayOptions own = defaults;
    own.solidArrowheads = !own.solidArrowheads;
    own.negativeAngles = false;
    own.counterclockwiseAngles = true;
    own.bulletSize = 6;
    own.dotMode = -1;
    set.TakeDisplayOptions(own);
    ASSERT_EQ(plane_test::ReadFigureFrom(set, c.path), 0);
    EXPECT_EQ(set.DisplayOptions(), own);
    set.Destroy();
  }
}

// Each setting in its place of the file; a dot mode or bullet size no window sets is no setting
// and leaves that one as it was.
TEST_F(KeptDisplaySettings, TheFileHoldsEachSettingInItsPlace) {
  FigureDisplayOptions options;
  options.solidArrowheads = true;
  options.showUnits = true;
  options.negativeAngles = false;
  options.counterclockwiseAngles = true;
  options.opaqueLabels = false;
  options.dotMode = -1;
  options.bulletSize = 8;
  plane::PlaneFigureFile file;
  file.header[plane::kHeaderRevision] = kernel::RevisionOf(kernel::kRevisionFileKeepsDisplayOptions);
  plane::StoreDisplayOptions(options, file);
  EXPECT_EQ(file.flags[28], 0);  // 1 when solid arrowheads are off
  EXPECT_EQ(file.flags[0], 1);
  EXPECT_EQ(file.flags[9], 0);
  EXPECT_EQ(file.flags[14], 0);
  EXPECT_EQ(file.flags[23], 0);  // 1 when counterclockwise angles are off
  EXPECT_EQ(file.display[0], 0xFFFF);
  EXPECT_EQ(file.display[1], 8);

  struct Case {
    std::uint16_t dotMode, bullet;
    int expectedDotMode, expectedBullet;
  } cases[] = {{4, 1, 4, 1}, {5, 0, 2, 7}, {0xFFFE, 0x8000, 2, 7}, {0, 0x7FFF, 0, 0x7FFF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dotMode) + " " + std::to_string(c.bullet));
    file.display[0] = c.dotMode;
    file.display[1] = c.bullet;
    FigureDisplayOptions read;
    read.dotMode = 2;
    read.bulletSize = 7;
    ASSERT_TRUE(plane::ReadDisplayOptions(file, read));
    EXPECT_EQ(read.dotMode, c.expectedDotMode);
    EXPECT_EQ(read.bulletSize, c.expectedBullet);
    EXPECT_TRUE(read.solidArrowheads);
    EXPECT_FALSE(read.opaqueLabels);
  }
  // A bullet larger than the file keeps is kept as the largest.
  options.bulletSize = 100000;
  plane::StoreDisplayOptions(options, file);
  EXPECT_EQ(file.display[1], plane::kLargestStoredBullet);
}

// A measurement hidden with Meas > "display" comes back hidden, and saved again stays so.
TEST_F(KeptDisplaySettings, AHiddenMeasurementStaysHidden) {
  for (const std::uint8_t hyperbolic : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(hyperbolic));
    PlaneWindow w(hyperbolic);
    MeasuredFigure(w);
    platform::ScriptedResponder script;
    script.OnDialog("MEAS", [](platform::Dialog& d) {
      for (int i = 0; i < d.ListCount(plane::kMeasList); ++i) d.ListSetSelected(plane::kMeasList, i, i == 0);
      d.PressButton(plane::kMeasDisplay);
    });
    ASSERT_TRUE(w.DispatchCommand(kCmdMeasurements));
    ASSERT_TRUE(script.Finished());
    ASSERT_EQ(w.textItems.measurements[0].shown, 0);
    const std::string path = (folder_ / (hyperbolic ? "hidden.kvh" : "hidden.kv2")).string();
    SaveAndOpen(w, path, hyperbolic, [&](PlaneWindow& opened) {
      ASSERT_EQ(opened.textItems.measurements.size(), 2u);
      EXPECT_EQ(opened.textItems.measurements[0].shown, 0);
      EXPECT_EQ(opened.textItems.measurements[1].shown, 1);
      SaveAndOpen(opened, path, hyperbolic, [](PlaneWindow& again) {
        EXPECT_EQ(again.textItems.measurements[0].shown, 0);
      });
    });
    w.Destroy();
  }
}

}  // namespace
