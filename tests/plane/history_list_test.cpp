// The history listing in its page window, the history header, Edit > Undo and Redo, taking back an
// imported block, and Clear figure.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/expr_text_passes.h"
#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/slide_dlg.h"
#include "engine/windows/tool_dlg.h"
#include "plane/candidate_dialogs.h"
#include "plane/fill_dlg.h"
#include "kernel/fill_trace_records.h"
#include "platform/application.h"
#include "platform/lost_native_windows.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "shell/page_win.h"
#include "support/isolated_folders.h"
#include "view/text_item.h"

namespace {

using plane_test::PlaneWindow;

using HistoryList = IsolatedFolders;

constexpr int kNone = 0xFFFF;
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kCmdHistory = 748;
constexpr int kCmdHeader = 887;

// A triangle's corners A, B, C and its side AB.
void SmallFigure(PlaneWindow& w) {
  w.FreePoint(0, 0);
  w.FreePoint(3, 0);
  w.FreePoint(0, 4);
  ASSERT_EQ(w.Step(111, {0, 1, kNone, 0, 0, 0}), 0);
}

TEST_F(HistoryList, TheListingOfASmallFigure) {
  PlaneWindow w(0);
  SmallFigure(w);
  ASSERT_EQ(w.Step(146, {0}, {"90", "1", "B"}), 0);
  w.compiler.settings.parameters[1].value = 2.5L;
  w.compiler.settings.user_functions.push_back({"X*X", "SQ"});
  view::TextItem shown;
  shown.text = "2+3";
  view::TextItem hidden = shown;
  hidden.text = "7";
  hidden.shown = 0;
  w.textItems.measurements = {shown, hidden};
  // A path of B run by the slider $, and the whole figure run by A's parameter.
  kernel::TraceRecord path;
  kernel::InitTraceRecord(path, 1, 1, 1, 1, 0, 1, 10, 4, 0);
  kernel::TraceRecord whole;
  kernel::InitTraceRecord(whole, 2, 0, 0, 1, 0, 1, 10, 4, 0);
  w.traces = {path, whole};
  const std::string colour = w.RgbText(4);
  w.fileMsg.fileName = "/tmp/somewhere/triangle.kv2";

  ASSERT_TRUE(w.DispatchCommand(kCmdHistory));
  shell::TPageWin* page = w.historyWindow();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->IsVisible());
  const std::string expected =
      "untitled\r\n\r\n"
      "00: movable A = (0.00000,0.00000)\r\n"
      "01: movable B = (3.00000,0.00000)\r\n"
      "02: movable C = (0.00000,4.00000)\r\n"
      "03: segment AB (rgb(255,255,255), thickness 1, style dotted)\r\n"
      "04: B' = rotate|dilate  B; A, 90, 1 [save labels]\r\n"
      "\r\n\r\n"
      "current parameter values:\r\n"
      " #  = 0.66667\r\n"
      " $  = 2.50000\r\n"
      " @  = 0.50000\r\n"
      " &  = 0.50000\r\n"
      " %  = 0.50000\r\n"
      " ?  = 0.50000\r\n"
      "[t] = 0.00000\r\n"
      "\r\n"
      "user-defined functions:\r\n"
      "SQ(X) = X*X\r\n"
      "\r\n"
      "tracings:\r\n"
      "control $; pen on B; color " + colour + "\r\n"
      "control A; whole fig; color " + colour + "\r\n"
      "\r\n"
      "current measurements:\r\n"
      "2+3 = 5.00000\r\n"
      "\r\n";
  EXPECT_EQ(page->preText.text, expected);
  EXPECT_EQ(page->Caption(), "history [triangle.kv2] steps: 5");
  // Listing replays the history and leaves the figure as it was.
  EXPECT_EQ(w.tables().last_point, 3);
}

// Other > Lists > Points and History open their lists every time they are asked for, also after
// the window system took the list's window away from outside (as some tools and window managers
// close a window): the list is hidden, and the next command shows it in a new window.
TEST_F(HistoryList, TheListsOpenAgainAfterTheirWindowsWereTakenAway) {
  PlaneWindow w(0);
  SmallFigure(w);
  constexpr int kCmdListPoints = 811;
  for (const int command : {kCmdListPoints, kCmdHistory}) {
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(w.DispatchCommand(command));
      platform::FrameWindow* list = command == kCmdHistory
                                        ? static_cast<platform::FrameWindow*>(w.historyWindow())
                                        : w.ListWindow(engine::TGeom10Win::ListKind::kPoints);
      ASSERT_NE(list, nullptr);
      ASSERT_TRUE(list->IsVisible()) << command << " " << round;
      ASSERT_TRUE(platform::NativeWindowDestroyed(platform::NativeWindowId(*list))) << command << " " << round;
      platform::Application::ProcessPendingEvents();
      platform::Application::ProcessPendingEvents();
      EXPECT_FALSE(list->IsVisible()) << command << " " << round;
      EXPECT_FALSE(list->IsDestroyed()) << command << " " << round;
    }
    ASSERT_TRUE(w.DispatchCommand(command));
  }
  EXPECT_TRUE(w.historyWindow()->IsVisible());
  EXPECT_TRUE(w.ListWindow(engine::TGeom10Win::ListKind::kPoints)->IsVisible());
  // A window id no frame shows in is no one's.
  EXPECT_FALSE(platform::NativeWindowDestroyed(0));
}

// The lines of the history listing that list steps ("04: ..."), without their numbers.
std::vector<std::string> ListedSteps(const std::string& listing) {
  std::vector<std::string> steps;
  std::size_t from = 0;
  while (from < listing.size()) {
    const std::size_t end = listing.find("\r\n", from);
    const std::string line = listing.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (line.size() > 4 && line[0] >= '0' && line[0] <= '9' && line.find(": ") == 2) steps.push_back(line.substr(4));
    if (end == std::string::npos) break;
    from = end + 2;
  }
  return steps;
}

// Every list left open follows the figure when a command changed it (Undo, Redo, a new step,
// File > New), where it stands on the screen; a list not open is not filled, and a list the user
// edited stays the user's text.
TEST_F(HistoryList, TheOpenListsFollowTheFigure) {
  using ListKind = engine::TGeom10Win::ListKind;
  constexpr int kCmdListPoints = 811;
  constexpr int kCmdListLines = 746;
  PlaneWindow w(0);
  SmallFigure(w);
  ASSERT_EQ(w.Step(146, {0}, {"90", "1", "B"}), 0);
  for (const int command : {kCmdHistory, kCmdListPoints, kCmdListLines}) ASSERT_TRUE(w.DispatchCommand(command));
  shell::TPageWin* history = w.historyWindow();
  shell::TTextWin* points = w.ListWindow(ListKind::kPoints);
  shell::TTextWin* lines = w.ListWindow(ListKind::kLines);
  const std::string rotation = "B' = rotate|dilate  B; A, 90, 1 [save labels]";
  ASSERT_EQ(ListedSteps(history->preText.text).back(), rotation);
  ASSERT_EQ(points->Caption().rfind("4 points", 0), 0u);

  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  EXPECT_EQ(ListedSteps(history->preText.text).size(), 4u);
  EXPECT_EQ(history->Caption(), "history [plane] steps: 4");
  EXPECT_EQ(points->Caption().rfind("3 points", 0), 0u);
  EXPECT_EQ(points->preText.text.find("B'"), std::string::npos);
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  EXPECT_EQ(ListedSteps(history->preText.text).size(), 3u);
  EXPECT_EQ(lines->Caption().rfind("0 lines", 0), 0u);
  EXPECT_EQ(lines->preText.text, "");
  ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
  ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
  EXPECT_EQ(ListedSteps(history->preText.text).back(), rotation);
  EXPECT_EQ(lines->Caption().rfind("1 lines", 0), 0u);
  EXPECT_EQ(points->Caption().rfind("4 points", 0), 0u);

  // A new step; the circles list was never open and is not filled.
  w.FreePoint(5, 5);
  EXPECT_EQ(ListedSteps(history->preText.text).back(), "movable D = (5.00000,5.00000)");
  EXPECT_EQ(points->Caption().rfind("5 points", 0), 0u);
  EXPECT_FALSE(w.ListOpen(ListKind::kCircles));
  EXPECT_TRUE(w.ListWindow(ListKind::kCircles)->preText.text.empty());

  // The user wrote into the points list: it is the user's text now.
  points->editor().ReplaceSelection("my notes ");
  ASSERT_TRUE(points->IsModified());
  const std::string edited = points->editor().Text();
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  EXPECT_EQ(points->editor().Text(), edited);
  EXPECT_EQ(ListedSteps(history->preText.text).back(), rotation);

  // File > New: the lists show the empty figure.
  w.fileMsg.modified = 0;
  ASSERT_TRUE(w.DispatchCommand(view::kCmdNew));
  EXPECT_TRUE(ListedSteps(history->preText.text).empty());
  EXPECT_EQ(lines->preText.text, "");
  EXPECT_TRUE(history->IsVisible());
}

// The open lists follow a drag once it ends: the points list and the history show where the
// dragged point and what is built on it stand after it.
TEST_F(HistoryList, TheOpenListsFollowADrag) {
  using ListKind = engine::TGeom10Win::ListKind;
  constexpr int kCmdListPoints = 811;
  PlaneWindow w(0);
  w.SetView(0, 0, 5, 5, false);
  w.UpdateView();
  SmallFigure(w);
  ASSERT_EQ(w.Step(146, {0}, {"90", "1", "B"}), 0);
  for (const int command : {kCmdHistory, kCmdListPoints}) ASSERT_TRUE(w.DispatchCommand(command));
  shell::TTextWin* points = w.ListWindow(ListKind::kPoints);
  shell::TPageWin* history = w.historyWindow();
  const std::string listedBefore = points->preText.text;
  const std::string historyBefore = history->preText.text;

  plane_test::DragPoint(w, 1, {2, 1});
  ASSERT_EQ(w.tables().xy[1].x, 2);
  ASSERT_EQ(w.tables().xy[1].y, 1);
  EXPECT_EQ(points->preText.text, w.ListOf(ListKind::kPoints)->text);
  EXPECT_NE(points->preText.text, listedBefore);
  EXPECT_NE(history->preText.text, historyBefore);
  EXPECT_NE(history->preText.text.find("B = (2.00000,1.00000)"), std::string::npos) << history->preText.text;
}

// A transformation's line in the history names every point it produced: the points it made (its
// new images, and the centre of an image circle), then its images that fell on points already
// there.
TEST_F(HistoryList, ATransformationNamesEveryPointItProduced) {
  struct Case {
    const char* what;
    std::vector<std::pair<kernel::Real, kernel::Real>> points;  // A, B, C, D
    bool segmentCD;
    int kind;
    std::vector<std::string> texts;
    const char* listed;
  };
  const std::vector<Case> cases{
      {"C translated by 2 AB onto D", {{0, 0}, {1, 0}, {0, 1}, {2, 1}}, false, 145, {"2", "C"},
       "D = translate  C (2)*AB [save labels]"},
      {"the segment CD inverted into an arc about a new centre", {{0, 0}, {1, 0}, {2, -1}, {2, 1}}, true, 148,
       {"", "CD"}, "C'D'E = invert CD in circle AB [save labels]"},
      {"B and C on the circle of inversion", {{0, 0}, {1, 0}, {0, 1}, {2, 0}}, false, 148, {"", "ABCD"},
       "D'BC = invert ABCD in circle AB [save labels]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneWindow w(0);
    for (const auto& [x, y] : c.points) w.FreePoint(x, y);
    if (c.segmentCD) {
      ASSERT_EQ(w.Step(111, {2, 3, kNone, 0, 0, 0}), 0);
    }
    ASSERT_EQ(w.Step(c.kind, c.kind == 145 ? std::vector<int>{0, 1, 0} : std::vector<int>{0, 1}, c.texts), 0);
    ASSERT_TRUE(w.DispatchCommand(kCmdHistory));
    EXPECT_EQ(ListedSteps(w.historyWindow()->preText.text).back(), c.listed);
  }
}

TEST_F(HistoryList, TheHeaderIsEditedSavedAndReadBack) {
  PlaneWindow w(0);
  SmallFigure(w);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, std::string(70, 'h')}}, platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(kCmdHeader));
  EXPECT_EQ(w.historyHeader, std::string(59, 'h'));
  EXPECT_EQ(w.fileMsg.modified, 1);

  const std::string path = (folder_ / "header.kv2").string();
  w.historyHeader = "three corners and a side";
  ASSERT_TRUE(SaveFigureTo(w, path));
  PlaneWindow reader(0);
  reader.qelWin.writeSettings = 0;
  EXPECT_EQ(reader.historyHeader, "untitled");
  reader.fileMsg.fileName = path;
  ASSERT_EQ(reader.LoadFile(), 0);
  EXPECT_EQ(reader.historyHeader, "three corners and a side");
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(HistoryList, UndoAndRedoFromTheEditMenu) {
  PlaneWindow w(0);
  EXPECT_FALSE(w.QueryCommand(kCmdUndo).enabled);
  EXPECT_FALSE(w.QueryCommand(kCmdRedo).enabled);
  SmallFigure(w);
  EXPECT_TRUE(w.QueryCommand(kCmdUndo).enabled);
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  EXPECT_EQ(w.tables().last_point, 1);
  EXPECT_EQ(w.tables().last_line, -1);
  EXPECT_TRUE(w.QueryCommand(kCmdRedo).enabled);
  ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
  EXPECT_EQ(w.tables().last_point, 2);
  // The first step is never taken back.
  for (int k = 0; k < 5; ++k) w.DispatchCommand(kCmdUndo);
  EXPECT_EQ(w.history().steps.size(), 1u);
  EXPECT_FALSE(w.QueryCommand(kCmdUndo).enabled);
}

TEST_F(HistoryList, ARandomTriangleIsTakenBackLikeAnyStepButNeverAsTheFirst) {
  constexpr int kCmdRandomTriangle = 712;
  PlaneWindow w(0);
  // The first step of a figure is never taken back, so one triangle leaves Undo greyed.
  ASSERT_TRUE(w.DispatchCommand(kCmdRandomTriangle));
  ASSERT_EQ(w.history().steps.size(), 1u);
  EXPECT_EQ(w.history().protected_step, -1);
  EXPECT_FALSE(w.QueryCommand(kCmdUndo).enabled);
  // A second triangle is taken back whole, and the first stays.
  ASSERT_TRUE(w.DispatchCommand(kCmdRandomTriangle));
  EXPECT_EQ(w.tables().last_point, 5);
  EXPECT_TRUE(w.QueryCommand(kCmdUndo).enabled);
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  EXPECT_EQ(w.history().steps.size(), 1u);
  EXPECT_EQ(w.tables().last_point, 2);
  EXPECT_EQ(w.tables().last_line, 2);
  EXPECT_FALSE(w.QueryCommand(kCmdUndo).enabled);
  // After a point placed first, the triangle is the second step and Undo takes it back at once.
  PlaneWindow v(0);
  v.FreePoint(1, 1);
  ASSERT_TRUE(v.DispatchCommand(kCmdRandomTriangle));
  EXPECT_TRUE(v.QueryCommand(kCmdUndo).enabled);
  ASSERT_TRUE(v.DispatchCommand(kCmdUndo));
  EXPECT_EQ(v.tables().last_point, 0);
  EXPECT_EQ(v.tables().last_line, -1);
}

TEST_F(HistoryList, AnImportedBlockIsTakenBackWhole) {
  PlaneWindow w(0);
  SmallFigure(w);
  EXPECT_EQ(w.UndoImport(), engine::kMsgNothingToDo);
  w.PushImportMark();
  w.FreePoint(5, 5);
  w.FreePoint(6, 6);
  w.PushImportMark();
  // A step made after the block: the block can no longer be taken back alone.
  w.FreePoint(7, 7);
  EXPECT_EQ(w.UndoImport(), 106);
  EXPECT_EQ(w.history().steps.size(), 7u);
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  EXPECT_EQ(w.UndoImport(), 0);
  EXPECT_EQ(w.history().steps.size(), 4u);
  EXPECT_TRUE(w.importMarks.steps.empty());
  EXPECT_EQ(w.UndoImport(), engine::kMsgNothingToDo);
}

// A window whose first curve list holds plain counted records.
class CurveWindow : public PlaneWindow {
 public:
  CurveWindow() : PlaneWindow(0) {}
  int records = 0;
  std::array<int, 3> given{-1, -1, -1};
  std::array<int, 4> CountCurveLists() const override { return {records, 0, 0, 0}; }
  void GiveCurveListHeadsToLastStep(const std::array<int, 3>& added) override { given = added; }
};

TEST_F(HistoryList, CurveMarksGiveWhatEachImportAddedToItsLastStep) {
  CurveWindow w;
  w.records = 2;
  w.PushCurveMarks();
  w.records += 3;
  w.EndCurveMarks();
  EXPECT_EQ(w.history().marks.back().kind, 157);
  EXPECT_EQ(w.given, (std::array<int, 3>{3, 0, 0}));
  w.PushCurveMarks();
  w.records = 1;  // fewer than before: nothing was added
  w.EndCurveMarks();
  EXPECT_EQ(w.given, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(HistoryList, ClearFigureResetsTheFigureAndItsLists) {
  PlaneWindow w(0);
  SmallFigure(w);
  ASSERT_EQ(w.Step(146, {0}, {"90", "1", "B"}), 0);
  w.PushUndoMark(146);
  w.PushImportMark();
  w.fills.push_back({});
  w.textItems.measurements.push_back({});
  w.compiler.settings.user_functions.push_back({"X", "F"});
  w.historyHeader = "something";
  w.Mirror();
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  w.SetView(3, 4, 10, 10, false);

  w.ClearFigure();
  const engine::FigureTables& t = w.tables();
  EXPECT_TRUE(w.history().steps.empty());
  EXPECT_TRUE(w.history().redo.empty());
  EXPECT_TRUE(w.history().marks.empty());
  EXPECT_TRUE(w.importMarks.steps.empty());
  EXPECT_TRUE(w.fills.empty());
  EXPECT_TRUE(w.textItems.measurements.empty());
  EXPECT_TRUE(w.compiler.settings.user_functions.empty());
  EXPECT_EQ(t.last_point, -1);
  EXPECT_EQ(t.last_line, -1);
  EXPECT_EQ(t.last_circle, -1);
  EXPECT_EQ(t.names[0].label, 0xFFFF);
  EXPECT_EQ(t.names[0].dx, 10);
  EXPECT_EQ(t.label_map[0], -1);
  EXPECT_EQ(t.attrs[1].tag, -1);
  EXPECT_EQ(t.lines[0].exists, 0);
  EXPECT_FALSE(w.mirrorDialog()->IsVisible());
  EXPECT_EQ(w.historyHeader, "untitled");
  EXPECT_EQ(w.fileMsg.modified, 0);
  EXPECT_EQ(w.mapping.centre.x, 0);
  EXPECT_EQ(w.mapping.halfWidth, 5);
}

TEST_F(HistoryList, NewAndOpenHideEveryToolDialogAndFreeTheCollectedRows) {
  constexpr int kCmdTangentsPointCircle = 803;
  constexpr int kCmdFillRegions = 788;
  constexpr int kCmdToolbar = 1149;
  constexpr int kCmdSliderHash = 691;
  constexpr int kCmdZeroData = 52;
  const std::string path = (folder_ / "kept.kv2").string();
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "File > Open" : "File > New");
    PlaneWindow w(0);
    SmallFigure(w);
    ASSERT_EQ(w.Step(91, {0, 1, kNone, 0, 0, 0}), 0);
    if (!open) {
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    }
    for (const int id : {kCmdTangentsPointCircle, kCmdFillRegions, kCmdToolbar, kCmdSliderHash})
      ASSERT_TRUE(w.DispatchCommand(id));
    w.dataRows.push_back({1, 2});
    ASSERT_TRUE(w.QueryCommand(kCmdZeroData).enabled);
    w.fileMsg.modified = 0;
    if (open) {
      ASSERT_EQ(plane_test::ReadFigureFrom(w, path), 0);
    } else {
      ASSERT_TRUE(w.DispatchCommand(view::kCmdNew));
    }
    EXPECT_FALSE(w.tangentDialog()->IsVisible());
    EXPECT_FALSE(w.fillDialog()->IsVisible());
    // The toolbar belongs to the window and stays; the slider panels go with the figure (an
    // opened file says which it had open).
    EXPECT_TRUE(w.toolbar()->IsVisible());
    EXPECT_FALSE(w.sliderDialog(0)->IsVisible());
    EXPECT_TRUE(w.dataRows.empty());
    EXPECT_FALSE(w.QueryCommand(kCmdZeroData).enabled);
  }
}

}  // namespace
