// The 3-D window saves its figure and opens it again in the same view; a damaged or newer file is
// refused and leaves the open figure, its colours and its settings; a failed save keeps the old
// file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kernel/file_bytes.h"
#include "kernel/observer_placement.h"
#include "platform/bitmap.h"
#include "shell/data_win.h"
#include "solid/face_list_texts.h"
#include "support/source_paths.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/command_table.h"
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

// A figure saved maximised, opened by a window its settings show maximised as it starts: the
// whole window shows it and its measurements stand where they were saved.
TEST_F(SolidFileWindow, AFigureStartedOverSettingsKeptMaximisedKeepsItsMeasurementsInPlace) {
  const std::string path = PathOf("maximised.kv3");
  const auto placesOf = [](solidview::TGeom3Win& w) {
    platform::Application::ProcessPendingEvents();
    w.RefreshView();
    std::vector<platform::PointI> places;
    for (const view::TextItem& item : w.textItems.measurements) {
      platform::PointI at;
      EXPECT_TRUE(w.WorldToPixel({w.mapping.centre.x + item.x, w.mapping.centre.y + item.y}, at));
      places.push_back(at);
    }
    return places;
  };
  std::vector<platform::PointI> saved;
  int width = 0;
  int height = 0;
  {
    SolidWindow cube = UnitCube();
    cube->ShowMaximized();
    for (const char* text : {"AB", "BC", "CD"}) cube->AddTextItem(text, 0, true);
    saved = placesOf(*cube);
    width = cube->ClientWidth();
    height = cube->ClientHeight();
    SaveAs(*cube, path);
    cube->qelWin.writeSettings = 1;
    ASSERT_TRUE(cube->WriteSettings());
    cube->qelWin.writeSettings = 0;
  }
  SolidWindow started(new solidview::TGeom3Win(nullptr, "noname.kv3"));
  started->qelWin.writeSettings = 0;
  started->fileMsg.startupFileName = path;
  started->Create();
  started->Show();
  const std::vector<platform::PointI> read = placesOf(*started);
  EXPECT_TRUE(started->IsMaximized());
  EXPECT_EQ(started->ClientWidth(), width);
  EXPECT_EQ(started->ClientHeight(), height);
  EXPECT_EQ(read, saved);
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
  // The file says both off; the window has both on.
  const solid::SolidFigureFile saved = UnitCube()->CollectFigureFile();
  for (const std::int32_t version : {46, 47}) {
    SCOPED_TRACE(version);
    SolidWindow w = EmptyWindow();
    w->display.axisArrowsOn = 1;
    w->wing.solidArrowheads = 1;
    solid::SolidFigureFile file = saved;
    file.version = version;
    w->TakeFigureFile(file);
    EXPECT_EQ(w->display.axisArrowsOn, version > 46 ? 0 : 1);
    EXPECT_EQ(w->wing.solidArrowheads, version > 46 ? 0 : 1);
  }
}

TEST_F(SolidFileWindow, ShowUnitsSaveLabelsAndAnEmptyTableTextComeBack) {
  SolidWindow cube = UnitCube();
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    cube->compiler.settings.show_units = on;
    cube->history().save_labels = on ? 1 : 0;
    solid::SolidFigureFile file = cube->CollectFigureFile();
    EXPECT_EQ(file.flags[solid::kFlagShowUnits], on ? 1 : 0);
    EXPECT_EQ(file.flags[solid::kFlagSaveLabels], on ? 1 : 0);
    SolidWindow w = EmptyWindow();
    w->compiler.settings.show_units = !on;
    w->history().save_labels = on ? 0 : 1;
    w->TakeFigureFile(file);
    EXPECT_EQ(w->compiler.settings.show_units, on);
    EXPECT_EQ(w->history().save_labels, on ? 1 : 0);
  }
  // A table text stored empty stays empty, not none; a window that never had one writes none.
  EXPECT_FALSE(cube->CollectFigureFile().hasTableText);
  solid::SolidFigureFile file = cube->CollectFigureFile();
  file.hasTableText = true;
  file.tableText.clear();
  SolidWindow w = EmptyWindow();
  w->TakeFigureFile(file);
  EXPECT_TRUE(w->CollectFigureFile().hasTableText);
}

TEST_F(SolidFileWindow, HeaderWord13IsTheDataWindowsWidthNotTheFiguresNumberWidth) {
  solid::SolidFigureFile file = UnitCube()->CollectFigureFile();
  file.header[solid::kWordDecimals] = 4;
  file.header[solid::kWordFieldWidth] = 77;
  SolidWindow w = EmptyWindow();
  w->dataWindow();
  solid::SolidFigureFile taken = file;
  w->TakeFigureFile(taken);
  EXPECT_EQ(w->FormatNumber(1.5L, false), "1.5000");
  EXPECT_EQ(w->dataWindowIfMade()->numberFormat.fieldWidth, 77);
  EXPECT_EQ(w->CollectFigureFile().header[solid::kWordFieldWidth], 77);
  // Without a data window the width the file brought is written back.
  SolidWindow plain = EmptyWindow();
  taken = file;
  plain->TakeFigureFile(taken);
  EXPECT_EQ(plain->numberFormat.fieldWidth, 6);
  EXPECT_EQ(plain->CollectFigureFile().header[solid::kWordFieldWidth], 77);
  // A data window made later takes it, and the figure saved then still says it.
  EXPECT_EQ(plain->dataWindow()->numberFormat.fieldWidth, 77);
  EXPECT_EQ(plain->CollectFigureFile().header[solid::kWordFieldWidth], 77);
}

TEST_F(SolidFileWindow, TextsOfAFileWhoseTextColourIsItsBackgroundStayVisible) {
  const std::string path = PathOf("dark.kv3");
  SolidWindow cube = UnitCube();
  cube->preWin.roles[13] = cube->preWin.roles[0];
  SaveAs(*cube, path);
  SolidWindow w = UnitCube();
  ASSERT_EQ(Open(*w, path), 0);
  EXPECT_NE(w->preWin.roles[13], w->preWin.roles[0]);
}

TEST_F(SolidFileWindow, AFailedSaveKeepsTheOldFile) {
  SolidWindow cube = UnitCube();
  space_file_window::ExpectFailedSaveKeepsOldFile(
      *cube, PathOf("cube.kv3"), [&] { cube->display.displayMode = solidview::kPaintedAndDotted; });
}

// The file names the figure without its folders: the same figure saved in two folders gives the
// same bytes; a file that holds a whole path (as older files do) opens as it is.
TEST_F(SolidFileWindow, TheFileHoldsNoFolderOfTheSender) {
  const std::filesystem::path home = folder_ / "home of the sender";
  std::filesystem::create_directories(home / "figures");
  std::filesystem::create_directories(folder_ / "elsewhere");
  const std::string first = (home / "figures" / "cube.kv3").string();
  const std::string second = (folder_ / "elsewhere" / "cube.kv3").string();
  SolidWindow cube = UnitCube();
  SaveAs(*cube, first);
  SaveAs(*cube, second);
  const kernel::Bytes bytes = *kernel::ReadFileBytes(first);
  EXPECT_EQ(*kernel::ReadFileBytes(second), bytes);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("home of the sender"), std::string::npos);
  const std::size_t name = text.find("cube.kv3");
  ASSERT_NE(name, std::string::npos);

  // An older file with the sender's whole path in the block.
  kernel::Bytes old = bytes;
  const std::string path = "/home/sender/figures/cube.kv3";
  std::copy(path.begin(), path.end(), old.begin() + static_cast<std::ptrdiff_t>(name));
  const std::string oldPath = PathOf("old.kv3");
  ASSERT_TRUE(kernel::WriteFileAtomically(oldPath, old));
  SolidWindow opened = EmptyWindow();
  ASSERT_EQ(Open(*opened, oldPath), 0);
  space_file_window::ExpectSamePoints(cube->tables(), opened->tables());
  SaveAs(*opened, PathOf("cube.kv3"));
  const kernel::Bytes again = *kernel::ReadFileBytes(PathOf("cube.kv3"));
  EXPECT_EQ(std::string(again.begin(), again.end()).find("/home/sender"), std::string::npos);
}

std::string UntrustedSolidInput(const std::string& name) {
  return test_support::SourceRoot() + "/tests/solidview/data/untrusted/" + name;
}

// The view is finite and positive, and the window paints in it.
void ExpectDrawableView(solidview::TGeom3Win& w) {
  const view::ViewMapping& m = w.mapping;
  EXPECT_TRUE(std::isfinite(m.centre.x) && std::isfinite(m.centre.y));
  EXPECT_TRUE(std::isfinite(m.halfWidth) && m.halfWidth > 0);
  EXPECT_TRUE(std::isfinite(m.halfHeight) && m.halfHeight > 0);
  platform::Bitmap picture(w.ClientWidth(), w.ClientHeight());
  w.DrawFigure(*picture.CreateDC());
}

// The window as its user sees it: painted mostly in its background colour, and what it holds in
// other colours.
void ExpectVisiblyPainted(solidview::TGeom3Win& w) {
  ExpectDrawableView(w);
  ASSERT_GT(w.ClientWidth(), 0);
  ASSERT_GT(w.ClientHeight(), 0);
  platform::Bitmap picture(w.ClientWidth(), w.ClientHeight());
  w.PaintInto(*picture.CreateDC());
  const platform::Color background = platform::Color::FromColorRef(w.Color(w.preWin.roles[0]));
  int inBackground = 0;
  int samples = 0;
  for (int x = 0; x < w.ClientWidth(); x += 3) {
    for (int y = 0; y < w.ClientHeight(); y += 3) {
      ++samples;
      inBackground += picture.GetPixel(x, y) == background ? 1 : 0;
    }
  }
  EXPECT_GT(inBackground, samples / 2);
  if (w.tables().last_point >= 0) {
    EXPECT_LT(inBackground, samples);
  }
  // The lines, points and texts have colours of their own.
  int apart = 0;
  for (std::size_t role = 1; role < w.preWin.roles.size(); ++role) {
    apart += w.Color(w.preWin.roles[role]) != w.Color(w.preWin.roles[0]) ? 1 : 0;
  }
  EXPECT_GT(apart, 0);
}

// A file that would show nothing (every colour role in the background's colour) opens in the
// window's own colours, whether the window is opened for it from the command line or it is opened
// with File > Open; File > New and a box are drawn after it.
TEST_F(SolidFileWindow, AFileThatWouldShowNothingOpensInTheWindowsColoursAndNewStaysDrawable) {
  const std::string path = UntrustedSolidInput("empty-figure-huge-axis-length-negative-view.kv3");
  for (const bool startUp : {true, false}) {
    SCOPED_TRACE(startUp ? "command line" : "File > Open");
    // As the launcher opens it.
    SolidWindow w(new solidview::TGeom3Win(nullptr, "noname1.kv3"));
    w->qelWin.writeSettings = 0;
    w->fileMsg.version = 63;
    w->readSettings = 1;
    if (startUp) w->fileMsg.startupFileName = path;
    w->Create();
    w->Show();
    platform::Application::ProcessPendingEvents();
    if (!startUp) {
      platform::ScriptedResponder script;
      script.ChooseFile(path);
      w->DispatchCommand(shell::kCmdFileOpen);
      EXPECT_TRUE(script.Unexpected().empty());
      platform::Application::ProcessPendingEvents();
    }
    ASSERT_EQ(w->fileMsg.fileName, path);
    ExpectVisiblyPainted(*w);
    w->DispatchCommand(view::kCmdNew);
    platform::Application::ProcessPendingEvents();
    ExpectVisiblyPainted(*w);
    platform::ScriptedResponder script;
    script.FillAndPress("BLOCK", {}, platform::IDOK);
    w->DispatchCommand(solidview::kCmdBox);
    EXPECT_TRUE(script.Unexpected().empty());
    ASSERT_EQ(w->tables().last_point, 7);
    ExpectVisiblyPainted(*w);
  }
}

// Each file opened on the cube, saved, opened on another cube and saved again gives the same bytes.
TEST_F(SolidFileWindow, EachUntrustedFileOpensInADrawableViewAndSavesTheSameBytesTwice) {
  struct Case {
    const char* name;
    const char* message;  // what opening it says, if anything
  };
  const Case cases[] = {
      {"point-at-largest-real-no-saved-view-nan-axes.kv3", "too large"},
      {"empty-figure-huge-axis-length-negative-view.kv3", nullptr},
      {"observer-far-moves-at-each-open.kv3", nullptr},
      {"face-step-of-one-repeated-vertex-shrinks-at-each-open.kv3", nullptr},
  };
  const std::string saved = PathOf("saved.kv3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool again : {false, true}) {
      SolidWindow w = UnitCube();
      {
        platform::ScriptedResponder script;
        script.AnswerMessage(platform::IDOK);
        ASSERT_EQ(Open(*w, again ? saved : UntrustedSolidInput(c.name)), 0);
        const std::vector<std::string> said = script.Messages();
        EXPECT_EQ(said.size(), c.message != nullptr ? 1u : 0u);
        if (c.message != nullptr && !said.empty()) {
          EXPECT_NE(said[0].find(c.message), std::string::npos);
        }
      }
      ExpectDrawableView(*w);
      // The observer is in range after the first open: nothing moves it at the next.
      EXPECT_FALSE(kernel::ObserverTooFar(w->boxMin, w->boxMax, w->viewCentre, w->observer));
      for (int f = 0; f <= w->solid().last_face; ++f) {
        const kernel::FaceRecord& face = w->solid().faces[static_cast<std::size_t>(f)];
        const std::span<const std::uint16_t> vertices(face.vertices.data(), static_cast<std::size_t>(face.count));
        EXPECT_TRUE(solid::EnoughDistinctVertices(vertices));
      }
      if (again) {
        space_file_window::ExpectSavedAgainAlike(*w, saved);
      } else {
        SaveAs(*w, saved);
      }
    }
  }
}

}  // namespace

namespace {

TEST_F(SolidFileWindow, ASolidFromAPlaneWindowOffersItsOwnNameForExports) {
  SolidWindow cube = UnitCube();
  platform::ScriptedResponder script;
  script.ChooseFile(std::nullopt);
  cube->DispatchCommand(87);
  ASSERT_FALSE(script.shown().empty());
  // The unnamed solid's own name, in a folder (not the one the program was started from).
  const std::filesystem::path offered(script.shown().back().path);
  EXPECT_EQ(offered.filename(), "prism.svg");
  EXPECT_TRUE(offered.is_absolute());
  EXPECT_EQ(cube->fileMsg.fileName, "prism.kv3");
}

}  // namespace
