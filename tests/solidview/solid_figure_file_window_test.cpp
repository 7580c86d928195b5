// The 3-D window saves its figure and opens it again in the same view; a damaged or newer file is
// refused and leaves the open figure, its colours and its settings; a failed save keeps the old
// file.
#include <gtest/gtest.h>

#include <memory>

#include "kernel/file_bytes.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "cube_window.h"
#include "space_file_window.h"
#include "support/isolated_folders.h"
#include "view/settings_files.h"

namespace {

using space_file_window::Open;
using space_file_window::SaveAs;
using SolidWindow = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

class SolidFileWindow : public cube_window::WindowTest {
 protected:
  static SolidWindow UnitCube() {
    return cube_window::OpenUnitCube("prism.kv3");
  }
  static SolidWindow EmptyWindow() {
    SolidWindow w(new solidview::TGeom3Win(nullptr, "noname.kv3"));
    w->qelWin.writeSettings = 0;
    w->Create();
    w->Show();
    return w;
  }
  std::string PathOf(const char* name) const { return (folder_ / name).string(); }
};

TEST_F(SolidFileWindow, ASavedCubeOpensInTheSameViewAndSavesToTheSameBytes) {
  const std::string first = PathOf("cube.kv3");
  SolidWindow cube = UnitCube();
  cube->display.displayMode = solidview::kDotHiddenLines;
  cube->observer = {20, 30, 15};
  cube->tableText = "A B C";
  cube->Update(false);
  SaveAs(*cube, first);

  SolidWindow opened = EmptyWindow();
  ASSERT_EQ(Open(*opened, first), 0);
  const engine::FigureTables& a = cube->tables();
  const engine::FigureTables& b = opened->tables();
  space_file_window::ExpectSamePoints(a, b);
  EXPECT_EQ(opened->solid().Faces().size(), cube->solid().Faces().size());
  EXPECT_EQ(opened->history().steps.size(), cube->history().steps.size());
  EXPECT_EQ(opened->display.displayMode, solidview::kDotHiddenLines);
  EXPECT_EQ(opened->observer.x, 20);
  EXPECT_EQ(opened->tableText, "A B C");
  EXPECT_EQ(opened->mapping.centre.x, cube->mapping.centre.x);
  EXPECT_EQ(opened->mapping.centre.y, cube->mapping.centre.y);
  EXPECT_EQ(opened->mapping.halfWidth, cube->mapping.halfWidth);
  // The primed labels of the top lie beyond the label-map entries the file keeps: found by name.
  EXPECT_EQ(b.FindPointByName("A'"), a.FindPointByName("A'"));
  EXPECT_GE(b.FindPointByName("C'"), 4);

  space_file_window::ExpectSavedAgainAlike(*opened, first);
}

TEST_F(SolidFileWindow, ADamagedOrNewerFileLeavesTheFigureColoursAndSettings) {
  const std::string good = PathOf("cube.kv3");
  const std::string bad = PathOf("bad.kv3");
  SolidWindow cube = UnitCube();
  SaveAs(*cube, good);
  const kernel::Bytes bytes = *kernel::ReadFileBytes(good);

  SolidWindow w = UnitCube();
  w->display.displayMode = solidview::kShowHiddenLines;
  w->preWin.roles[0] = 9;
  w->tables().xyz[0].x = 0.5L;
  const kernel::ColorArray colours = w->preWin.colors;
  const std::size_t steps = w->history().steps.size();
  auto unchanged = [&](const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(w->history().steps.size(), steps);
    EXPECT_EQ(w->tables().last_point, 7);
    EXPECT_EQ(w->tables().xyz[0].x, 0.5L);
    EXPECT_EQ(w->display.displayMode, solidview::kShowHiddenLines);
    EXPECT_EQ(w->preWin.roles[0], 9);
    EXPECT_EQ(w->preWin.colors, colours);
    EXPECT_EQ(w->fileMsg.fileName, bad);
  };
  space_file_window::ExpectCutAndNewerFilesRefused(*w, bytes, bad, 53, unchanged);
}

TEST_F(SolidFileWindow, TextsEvaluatedTextsAndUserFunctionsComeBack) {
  space_file_window::ExpectTextsAndFunctionsComeBack(*UnitCube(), *EmptyWindow(), PathOf("texts.kv3"));
}

TEST_F(SolidFileWindow, FilesBeforeVersion47KeepTheWindowsArrowSettings) {
  SolidWindow cube = UnitCube();
  cube->display.axisArrowsOn = 1;
  cube->wing.solidArrowheads = 1;
  const solid::SolidFigureFile saved = cube->CollectFigureFile();
  for (const std::int32_t version : {46, 47}) {
    SCOPED_TRACE(version);
    SolidWindow w = EmptyWindow();
    solid::SolidFigureFile file = saved;
    file.version = version;
    w->TakeFigureFile(file);
    EXPECT_EQ(w->display.axisArrowsOn, version > 46 ? 1 : 0);
    EXPECT_EQ(w->wing.solidArrowheads, version > 46 ? 1 : 0);
  }
}

TEST_F(SolidFileWindow, AFailedSaveKeepsTheOldFile) {
  SolidWindow cube = UnitCube();
  space_file_window::ExpectFailedSaveKeepsOldFile(
      *cube, PathOf("cube.kv3"), [&] { cube->display.displayMode = solidview::kPaintedAndDotted; });
}

}  // namespace

namespace {

TEST_F(SolidFileWindow, ASolidFromAPlaneWindowOffersItsOwnNameForExports) {
  SolidWindow cube = UnitCube();
  platform::ScriptedResponder script;
  script.ChooseFile(std::nullopt);
  cube->DispatchCommand(87);
  ASSERT_FALSE(script.shown().empty());
  EXPECT_EQ(script.shown().back().path, "prism.svg");
  EXPECT_EQ(cube->fileMsg.fileName, "prism.kv3");
}

}  // namespace
