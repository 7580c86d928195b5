// The spherical window saves its figure and opens it again from the same observer; the lines and
// circles come back by replaying the history; a damaged or newer file is refused and leaves the
// open figure and its colours; a failed save keeps the old file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kernel/file_bytes.h"
#include "kernel/fill_trace_records.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/space_file_window.h"
#include "sphere/geom_sm_win.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace {

using kernel::Point3;
using space_file_window::Open;
using space_file_window::SaveAs;

// Deleter for the windows these tests make. It destroys the window, then processes pending events,
// and only then deletes it, so events queued by the close are handled while the object still
// exists.
struct ClosingFileBall {
  void operator()(sphere::TGeomSWin* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};
using FileBall = std::unique_ptr<sphere::TGeomSWin, ClosingFileBall>;

// Builds a parentless spherical window with an empty figure. writeSettings is cleared before
// Create, so the flag holds from creation through to destruction by ClosingFileBall.
FileBall EmptyBall() {
  FileBall w(new sphere::TGeomSMWin(nullptr, "noname.kvs"));
  w->qelWin.writeSettings = 0;
  w->Create();
  w->Show();
  return w;
}

// Each test gets its own folders. The child-window slots are zeroed both before and after, so
// slots a window left set in one test do not carry into the next.
class SphereFileWindow : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
  void TearDown() override {
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }
  // Joins the name to the test's own folder. The same name gives the same path, so a loop can save
  // over one file again and again.
  std::string PathOf(const char* name) const { return (folder_ / name).string(); }
};

// Begins a step of the given kind whose two operands are narrowed to 16 bits, gives it attributes
// 3, and runs it. The tests take a result of 0 as success. The operands are point indices: (0, 1)
// names the first two points made.
int StepOnTheBall(sphere::TGeomSWin& w, int kind, int a, int b) {
  w.history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
  w.SetStepAttributes(3);
  return w.RunNewStep();
}

// Scales p onto the unit sphere and writes it to the slot after the last point: slot 0 in an empty
// figure, whose last_point is -1. Only then does it begin and run a kind-121 step. For example,
// {6, 8, 5} has length about 11.18 and becomes about (0.537, 0.716, 0.447).
int PointOnTheBall(sphere::TGeomSWin& w, Point3 p) {
  kernel::Normalize3(p);
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = p;
  w.history().BeginStep(121);
  return w.RunNewStep();
}

// Four points, a segment, a great circle and a small circle.
FileBall BallFigure() {
  // The four point steps take history places 0 to 3 and points 0 to 3. The segment step is then
  // history place 4, which the failing-steps test alters.
  FileBall w = EmptyBall();
  for (const Point3 p : {Point3{6, 8, 5}, Point3{8, 6, 5}, Point3{-1, 2, 7}, Point3{3, -1, 0.5L}})
    EXPECT_EQ(PointOnTheBall(*w, p), 0);
  EXPECT_EQ(StepOnTheBall(*w, 111, 0, 1), 0);  // segment AB
  EXPECT_EQ(StepOnTheBall(*w, 116, 1, 2), 0);  // line BC
  EXPECT_EQ(StepOnTheBall(*w, 91, 2, 3), 0);   // the circle about C through D
  return w;
}

TEST_F(SphereFileWindow, ASavedFigureOpensFromItsObserverAndSavesToTheSameBytes) {
  const std::string path = PathOf("figure.kvs");
  FileBall figure = BallFigure();
  // The view is recomputed from the new observer before saving, so the horizon and mapping written
  // match this observer.
  figure->observer = {-3, 7, 4};
  figure->ComputeViewFromObserver();
  figure->display.displayMode = solidview::kDotHiddenLines;
  // Slider 2 gets values unlike a new window's, so reading them back shows they came from the
  // file.
  engine::AnimationParameter& slider = figure->sliderValues()[2];
  slider.low = -1;
  slider.value = 0.5L;
  slider.high = 3;
  figure->Update(true);
  SaveAs(*figure, path);

  FileBall opened = EmptyBall();
  // Open returns 0 on success.
  ASSERT_EQ(Open(*opened, path), 0);
  const engine::FigureTables& a = figure->tables();
  const engine::FigureTables& b = opened->tables();
  space_file_window::ExpectSamePoints(a, b);
  ASSERT_EQ(b.last_line, a.last_line);
  ASSERT_EQ(b.last_line, 1);
  for (int i = 0; i <= a.last_line; ++i) {
    EXPECT_EQ(b.lines[i].points.entries[0], a.lines[i].points.entries[0]);
    EXPECT_EQ(b.lines[i].points.entries[1], a.lines[i].points.entries[1]);
    EXPECT_EQ(b.lines[i].extends_first, a.lines[i].extends_first);
  }
  ASSERT_EQ(b.last_circle, 0);
  EXPECT_EQ(b.circles[0].centre, a.circles[0].centre);
  EXPECT_EQ(opened->observer.x, -3);
  EXPECT_EQ(opened->observer.z, 4);
  // SameBits compares bit patterns, so even a last-bit difference in the recomputed horizon fails.
  EXPECT_TRUE(space_file_window::SameBits(opened->horizon.u.x, figure->horizon.u.x));
  EXPECT_EQ(opened->display.displayMode, solidview::kDotHiddenLines);
  EXPECT_EQ(opened->sliderValues()[2].low, -1);
  EXPECT_EQ(opened->sliderValues()[2].value, 0.5L);
  EXPECT_EQ(opened->sliderValues()[2].high, 3);
  EXPECT_EQ(opened->mapping.halfWidth, figure->mapping.halfWidth);
  EXPECT_EQ(opened->fileMsg.fileName, path);

  // Saving the opened figure again must give the same file bytes.
  space_file_window::ExpectSavedAgainAlike(*opened, path);
}

// Other > Negative angles and Other > CCL angles fold the measured angles; the file keeps how.
TEST_F(SphereFileWindow, AReopenedFigureFoldsItsAnglesAsWhenItWasSaved) {
  // The same two command ids drive the toggles below. As the cases expect, toggling the first sets
  // both flags, while toggling the second sets only the counterclockwise one.
  constexpr int kNegativeAngles = 618;
  constexpr int kCounterclockwiseAngles = 619;
  struct Case {
    std::vector<int> toggles;
    bool nonNegative;
    bool counterclockwise;
  };
  const Case cases[] = {
      {{}, false, false},
      {{kNegativeAngles}, true, true},
      {{kCounterclockwiseAngles}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggles.empty() ? 0 : c.toggles[0]);
    // Every case reuses one path, and each save overwrites the last case's file.
    const std::string path = PathOf("angles.kvs");
    {
      // The saving window is closed at the end of this block, before the file is opened elsewhere.
      FileBall figure = BallFigure();
      for (const int id : c.toggles) ASSERT_TRUE(figure->DispatchCommand(id));
      SaveAs(*figure, path);
    }
    // The window that opens it folds otherwise before.
    FileBall opened = EmptyBall();
    // The opening window starts with both flags inverted from the case, so the checks pass only if
    // Open sets them from the file.
    opened->angleOptions = {!c.nonNegative, !c.counterclockwise};
    ASSERT_EQ(Open(*opened, path), 0);
    EXPECT_EQ(opened->angleOptions.anglesNonNegative, c.nonNegative);
    EXPECT_EQ(opened->angleOptions.anglesCounterclockwise, c.counterclockwise);
    space_file_window::ExpectSavedAgainAlike(*opened, path);
  }
}

// The fill a rotation copied for its images goes with the rotation's Undo in the figure read back
// from its file, as in the window it was made in; a whole turn puts the images on the points.
TEST_F(SphereFileWindow, AReopenedRotationTakesTheFillItCopiedWithItsUndo) {
  // Command id of Undo, as dispatched to the window.
  constexpr int kCmdUndo = 98;
  const std::string path = PathOf("rotated.kvs");
  std::size_t undone = 0;
  {
    FileBall made = EmptyBall();
    for (const Point3 p : {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}, Point3{1, 2, 2}})
      ASSERT_EQ(PointOnTheBall(*made, p), 0);
    // A polygon fill over points 0, 1 and 2. The list ends with kFillListEnd in the fourth vertex.
    kernel::FillRecord fill;
    kernel::InitFillRecord(fill);
    fill.mode = kernel::kFillPolygon;
    for (std::uint16_t k = 0; k < 3; ++k) fill.vertices[k] = k;
    fill.vertices[3] = kernel::kFillListEnd;
    made->fills.push_back(fill);
    {
      platform::ScriptedResponder script;
      // The scripted responder fills the rotation dialog's two fields and presses button 1 when
      // RotateDilate shows it.
      script.FillAndPress("ROTDIL", {{212, "D"}, {214, "ABC"}}, 1);
      // A rotation by 360, a whole turn, so the images fall on the original points. fills growing
      // to 2 shows the rotation copied the fill.
      ASSERT_EQ(made->RotateDilate("1", "360"), 0);
    }
    ASSERT_EQ(made->fills.size(), 2u);
    SaveAs(*made, path);
    // The file was saved before Undo, so it still holds the rotation and both fills. The live
    // window drops back to the count recorded in undone.
    ASSERT_TRUE(made->DispatchCommand(kCmdUndo));
    undone = made->fills.size();
    // Clearing modified lets the window close without asking to save.
    made->fileMsg.modified = 0;
  }
  EXPECT_EQ(undone, 1u);
  FileBall opened = EmptyBall();
  ASSERT_EQ(Open(*opened, path), 0);
  ASSERT_EQ(opened->fills.size(), 2u);
  ASSERT_TRUE(opened->DispatchCommand(kCmdUndo));
  EXPECT_EQ(opened->fills.size(), undone);
  opened->fileMsg.modified = 0;
}

TEST_F(SphereFileWindow, TextsEvaluatedTextsAndUserFunctionsComeBack) {
  space_file_window::ExpectTextsAndFunctionsComeBack(*BallFigure(), *EmptyBall(), PathOf("texts.kvs"));
}

// An empty window has neither a notebook nor a graph window, so both flags are set and nothing
// follows the eight pieces.
TEST_F(SphereFileWindow, WithoutNotebookAndGraphWindowNeitherTrailingPieceIsWritten) {
  FileBall w = EmptyBall();
  ASSERT_EQ(w->notebookWindow(), nullptr);
  const sphere::SphereFigureFile file = w->CollectFigureFile();
  EXPECT_EQ(file.flags[sphere::kFlagNoNotebook], 1);
  EXPECT_EQ(file.flags[sphere::kFlagNoGraphWindow], 1);
  const std::string path = PathOf("bare.kvs");
  SaveAs(*w, path);
  // An empty ball: the common block, the fixed part and eight empty pieces, nothing after.
  EXPECT_EQ(kernel::ReadFileBytes(path)->size(), view::kCommonBlockBytes + 884 + 16);
}

// The good file's bytes serve as the source for the cut and newer copies the helper writes to bad.
TEST_F(SphereFileWindow, ADamagedOrNewerFileLeavesTheFigureAndItsColours) {
  const std::string good = PathOf("figure.kvs");
  const std::string bad = PathOf("bad.kvs");
  SaveAs(*BallFigure(), good);
  const kernel::Bytes bytes = *kernel::ReadFileBytes(good);

  FileBall w = BallFigure();
  w->display.displayMode = solidview::kShowHiddenLines;
  w->preWin.roles[0] = 9;
  w->preWin.colors[3] = 0x123456;
  // Point 0's x is changed by hand, so a figure rebuilt from any file would show up in the check.
  w->tables().xyz[0].x = 0.5L;
  const kernel::ColorArray colours = w->preWin.colors;
  const std::size_t steps = w->history().steps.size();
  // Compares against the values taken just above. Each refused file, and the missing one, must
  // leave steps, tables, display mode, role 0 and colours as they were.
  auto unchanged = [&](const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(w->history().steps.size(), steps);
    EXPECT_EQ(w->tables().last_point, 3);
    EXPECT_EQ(w->tables().last_line, 1);
    EXPECT_EQ(w->tables().xyz[0].x, 0.5L);
    EXPECT_EQ(w->display.displayMode, solidview::kShowHiddenLines);
    EXPECT_EQ(w->preWin.roles[0], 9);
    EXPECT_EQ(w->preWin.colors, colours);
  };
  ASSERT_NO_FATAL_FAILURE(space_file_window::ExpectCutAndNewerFilesRefused(*w, bytes, bad, 97, unchanged));
  // A missing file gives 11 from Open and changes nothing.
  EXPECT_EQ(Open(*w, PathOf("missing.kvs")), 11);
  unchanged("a missing file");
}

TEST_F(SphereFileWindow, FileOpenReadsASphericalFileAndAMissingOneChangesNothing) {
  const std::string path = PathOf("figure.kvs");
  SaveAs(*BallFigure(), path);
  FileBall w = EmptyBall();
  const std::string name = w->fileMsg.fileName;
  {
    platform::ScriptedResponder script;
    // The dialog returns the missing path, and the error message is answered with OK.
    script.ChooseFile(PathOf("missing.kvs")).AnswerMessage(platform::IDOK);
    w->DispatchCommand(shell::kCmdFileOpen);
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().front().caption, "Spherical files|*.kvs");
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot open file"});
  }
  // After the failed open the window keeps its name and its empty figure.
  EXPECT_EQ(w->fileMsg.fileName, name);
  EXPECT_EQ(w->tables().last_point, -1);
  {
    platform::ScriptedResponder script;
    script.ChooseFile(path);
    w->DispatchCommand(shell::kCmdFileOpen);
    EXPECT_TRUE(script.Messages().empty());
  }
  EXPECT_EQ(w->fileMsg.fileName, path);
  EXPECT_EQ(w->tables().last_point, 3);
  EXPECT_EQ(w->tables().last_circle, 0);
  // Open last opens it in the next spherical window.
  EXPECT_EQ(w->fileMsg.names[0], path);
}

// Version 34 keeps the window's own value 4 in the companion-decimals word. Version 35 takes the
// file's 9.
TEST_F(SphereFileWindow, FilesBeforeVersion35KeepTheCompanionDecimals) {
  FileBall figure = BallFigure();
  sphere::SphereFigureFile saved = figure->CollectFigureFile();
  saved.header[sphere::kWordCompanionDecimals] = 9;
  for (const std::int32_t version : {34, 35}) {
    SCOPED_TRACE(version);
    FileBall w = EmptyBall();
    w->fileData.header[sphere::kWordCompanionDecimals] = 4;
    sphere::SphereFigureFile file = saved;
    file.version = version;
    w->TakeFigureFile(file);
    EXPECT_EQ(w->fileData.header[sphere::kWordCompanionDecimals], version < 35 ? 4 : 9);
  }
}

TEST_F(SphereFileWindow, AFigureWhoseStepsFailStillOpens) {
  // The segment's step names a point the figure does not have: it fails on replay, keeps its
  // place, and the line and circle after it are built all the same.
  FileBall figure = BallFigure();
  sphere::SphereFigureFile file = figure->CollectFigureFile();
  // History place 4 is the segment step. Its second operand is set to 40, while the figure has
  // only points 0 to 3.
  file.history[4].operands[1] = 40;
  const std::string path = PathOf("failing.kvs");
  // The file is written directly, without SaveAs, so the altered step reaches the disk as it is.
  kernel::ByteWriter out;
  sphere::WriteSphereFigureFile(out, file);
  ASSERT_TRUE(kernel::WriteFileAtomically(path, out.bytes()));
  FileBall w = EmptyBall();
  ASSERT_EQ(Open(*w, path), 0);
  const engine::FigureTables& t = w->tables();
  EXPECT_EQ(t.last_point, 3);
  ASSERT_EQ(t.last_line, 1);
  EXPECT_FALSE(t.lines[0].exists);
  EXPECT_TRUE(t.lines[1].exists);
  EXPECT_EQ(t.last_circle, 0);
  // The failing step stays in the history, so the step count matches the file.
  EXPECT_EQ(w->history().steps.size(), file.history.size());
}

TEST_F(SphereFileWindow, AFailedSaveKeepsTheOldFile) {
  FileBall w = BallFigure();
  // The helper is handed this lambda to change the figure between saves; the old file's bytes must
  // survive the failed save.
  space_file_window::ExpectFailedSaveKeepsOldFile(
      *w, PathOf("figure.kvs"), [&] { w->display.displayMode = solidview::kShowHiddenLines; });
}

// Each file opened on a window holding a figure, saved, opened on another and saved again gives
// the same bytes; an observer the ball cannot be seen from is not taken.
TEST_F(SphereFileWindow, AnObserverTheBallCannotBeSeenFromIsRefusedAndTheFileSavesTheSameBytesTwice) {
  const std::string first = PathOf("first.kvs");
  const std::string second = PathOf("second.kvs");
  // Each named file runs twice. The first pass opens it and saves to first; the second opens first
  // and saves to second; the two saved files must then match byte for byte.
  for (const char* name : {"observer-beyond-1e2466-no-saved-view-negative-view.kvs",
                           "observer-inside-the-ball-is-taken.kvs"}) {
    SCOPED_TRACE(name);
    const std::string input = test_support::SourceRoot() + "/tests/sphere/data/untrusted/" + name;
    for (const std::string& from : {input, first}) {
      FileBall w = BallFigure();
      // The observer set before opening stays (3, 4, 12) after each open, as the checks on x and z
      // require.
      w->observer = {3, 4, 12};
      platform::ScriptedResponder script;
      ASSERT_EQ(Open(*w, from), 0);
      EXPECT_EQ(w->observer.x, 3);
      EXPECT_EQ(w->observer.z, 12);
      const view::ViewMapping& m = w->mapping;
      EXPECT_TRUE(std::isfinite(m.centre.x) && std::isfinite(m.centre.y));
      // The mapping must be finite and the half-width between 0 and 10, or the drawing below would
      // be sized from bad values.
      EXPECT_TRUE(std::isfinite(m.halfWidth) && m.halfWidth > 0 && m.halfWidth < 10);
      EXPECT_TRUE(std::isfinite(m.halfHeight) && m.halfHeight > 0);
      platform::Bitmap picture(w->ClientWidth(), w->ClientHeight());
      w->DrawFigure(*picture.CreateDC());
      SaveAs(*w, from == first ? second : first);
    }
    EXPECT_EQ(*kernel::ReadFileBytes(first), *kernel::ReadFileBytes(second));
  }
}

}  // namespace
