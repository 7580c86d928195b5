// Macros driven by their commands: a macro window opened from a target, a macro defined in it and
// applied to chosen points of the target by dialog, by the mouse and again on the images of its
// return points; Macro Undo; the refusals; a failed application leaving the target as it was;
// the fills and conics a macro carries; a macro with a horocycle in the hyperbolic plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/step_contract.h"
#include "engine/step_marks.h"
#include "engine/windows/macro_def_dlg.h"
#include "kernel/plane_primitives.h"
#include "kernel/similarity2.h"
#include "kernel/vector2.h"
#include "plane/conic_inventories.h"
#include "plane/mac_win.h"
#include "shell/file_msg_win.h"
#include "plane_window.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"
#include "support/extended_expect.h"
#include "support/figure_dump.h"
#include "saved_figure_replay.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace {

using kernel::Point2;
using plane_test::FreePointIn;
using plane_test::PlaneWindow;
using plane_test::StepIn;
using platform::ScriptedResponder;

constexpr int kSegment = 111;
constexpr int kLine = 116;
constexpr int kCircumcentre = 124;


// Snapshot of what a failed application must leave alone.
struct FigureImage {
  explicit FigureImage(const plane::TGeomEWin& w) {
    const engine::FigureTables& t = w.tables();
    lastPoint = t.last_point;
    lastLine = t.last_line;
    lastCircle = t.last_circle;
    for (int i = 0; i <= t.last_point; ++i) {
      points.push_back(t.xy[i].x);
      points.push_back(t.xy[i].y);
    }
    for (const auto& s : w.history().steps) {
      steps.push_back(std::to_string(s.sequence) + ":" + std::to_string(s.kind) + ":" + s.text[0] + s.text[1] + s.text[2]);
      for (auto op : s.operands) steps.back() += "," + std::to_string(op);
    }
    redo = w.history().redo.size();
    marks = w.history().marks.size();
    fills = w.fills.size();
    // The free entries after the last point, as a window that made nothing there holds them.
    for (int i = t.last_point + 1; i <= t.last_point + 4; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const engine::PointNameRecord& n = t.names[k];
      const engine::PointAttrRecord& a = t.attrs[k];
      std::ostringstream slot;
      slot << t.xy[k].x << "," << t.xy[k].y << " " << t.exists[k] << " " << n.label << " " << int{n.shown} << " "
           << int{n.marker} << " " << n.dx << " " << n.dy << " " << a.tag << " " << a.value;
      freeSlots.push_back(slot.str());
    }
  }
  bool operator==(const FigureImage&) const = default;
  int lastPoint, lastLine, lastCircle;
  std::vector<kernel::Real> points;
  std::vector<std::string> steps;
  std::size_t redo, marks, fills;
  std::vector<std::string> freeSlots;
};

class MacroWindowTest : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    target = std::make_unique<PlaneWindow>(0);
  }
  void TearDown() override {
    macro.reset();
    target.reset();
    IsolatedFolders::TearDown();
  }
  // The macro window with the circumcentre D of the triangle ABC as its macro; given A, B, C,
  // returned B, C, D so that it can be reapplied.
  void CircumcentreMacro() {
    macro.reset(target->OpenMacroWindow());
    ASSERT_NE(macro, nullptr);
    FreePointIn(*macro, 0, 0);
    FreePointIn(*macro, 4, 0);
    FreePointIn(*macro, 1, 3);
    ASSERT_EQ(StepIn(*macro, kCircumcentre, {0, 1, 2}), 0);
    Define(3, 3, "A,B,C", "B,C,D");
    ASSERT_EQ(macro->macroCaption, "macro(A,B,C)-->(B,C,D)");
  }
  // Edit > Macro > Define in the macro window: the steps first to last, the given and the returned
  // points.
  void Define(int first, int last, const std::string& given, const std::string& returned) {
    ScriptedResponder script;
    script.OnDialog("MACDEF", [&](platform::Dialog& d) {
      d.ListSelect(engine::kMacroSteps, first);
      d.PressButton(engine::kMacroStart);
      d.ListSelect(engine::kMacroSteps, last);
      d.PressButton(engine::kMacroStop);
      d.SetItemText(engine::kMacroVariables, given);
      d.SetItemText(engine::kMacroReturns, returned);
      d.PressButton(platform::IDOK);
    });
    ASSERT_TRUE(macro->DispatchCommand(1121));
    ASSERT_TRUE(script.Unexpected().empty());
    ASSERT_TRUE(script.Messages().empty());
  }
  int Apply(const std::string& text, ScriptedResponder& script) {
    script.FillAndPress("ONEINPUT", {{211, text}}, platform::IDOK);
    return macro->ApplyCommand(false, false);
  }

  std::unique_ptr<PlaneWindow> target;
  plane_test::LinkedWindow macro;
};

// A macro window stands beside its target at three quarters of the windows' size and, once its
// macro is defined, is titled by it.
TEST_F(MacroWindowTest, TheMacroWindowOpensBesideItsTargetAndTakesItsMacroAsItsTitle) {
  for (const std::uint8_t hyperbolic : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(hyperbolic));
    PlaneWindow parent(hyperbolic);
    plane_test::LinkedWindow window(parent.OpenMacroWindow());
    ASSERT_NE(window, nullptr);
    const int size = window->fileMsg.defaultSize;
    const platform::WindowRect place = window->Placement();
    EXPECT_EQ(place.x, size);
    EXPECT_GE(place.y, window->fileMsg.defaultTop);
    EXPECT_LE(place.y, window->fileMsg.defaultTop + 80);
    EXPECT_EQ(place.width, 3 * size / 4);
    EXPECT_EQ(place.height, 3 * size / 4);
    // Until its macro is defined it says so.
    EXPECT_EQ(window->Caption(), "macro undefined");
    for (const char* x : {"0", "0.5", "0.2"}) EXPECT_EQ(StepIn(*window, 122, {}, {x, "0.1"}), 0);
    window->UpdateCaption(false);
    EXPECT_EQ(window->Caption(), "macro undefined");
    ScriptedResponder script;
    script.FillAndPress("MACDEF", {{engine::kMacroVariables, "A,B"}, {engine::kMacroReturns, "A,C"}}, 1);
    ASSERT_TRUE(window->DispatchCommand(1121));
    EXPECT_EQ(window->Caption(), "macro(A,B)-->(A,C)");
  }
}

// A window's macro starts with the given and the return points A, B and C: Define offers those
// of them the figure has.
TEST_F(MacroWindowTest, DefineStartsFromPointsABAndC) {
  struct Case {
    int points;
    const char* offered;
  };
  for (const Case& c : {Case{3, "A,B,C"}, Case{2, "A,B"}, Case{5, "A,B,C"}}) {
    SCOPED_TRACE(c.points);
    PlaneWindow w(0);
    for (int i = 0; i < c.points; ++i) FreePointIn(w, i, i * i);
    std::vector<std::string> offered;
    ScriptedResponder script;
    script.OnDialog("MACDEF", [&](platform::Dialog& d) {
      offered = {d.GetItemText(engine::kMacroVariables), d.GetItemText(engine::kMacroReturns)};
      d.PressButton(platform::IDCANCEL);
    });
    ASSERT_TRUE(w.DispatchCommand(1121));
    EXPECT_EQ(offered, (std::vector<std::string>{c.offered, c.offered}));
    w.fileMsg.modified = 0;
  }
}

// A macro window goes by its macro: File > Save As writes the file and leaves the macro as the
// title, where the window's next application is chosen.
TEST_F(MacroWindowTest, SavedUnderANameTheMacroWindowKeepsItsMacroAsItsTitle) {
  CircumcentreMacro();
  macro->UpdateCaption(false);
  EXPECT_EQ(macro->Caption(), "macro(A,B,C)-->(B,C,D)");
  ScriptedResponder script;
  script.ChooseFile((folder_ / "circumcentre.kv2").string());
  ASSERT_TRUE(macro->DispatchCommand(shell::kCmdFileSaveAs));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "circumcentre.kv2"));
  EXPECT_EQ(macro->Caption(), "macro(A,B,C)-->(B,C,D)");
  // The next save of a change, under the name now kept, asks nothing and keeps the title too.
  macro->SetModified();
  ASSERT_TRUE(macro->DispatchCommand(shell::kCmdFileSave));
  EXPECT_EQ(macro->Caption(), "macro(A,B,C)-->(B,C,D)");
  EXPECT_TRUE(script.Unexpected().empty());
  // A window that is no macro window goes by its file, as before.
  target->FreePoint(0, 0);
  script.ChooseFile((folder_ / "target.kv2").string());
  ASSERT_TRUE(target->DispatchCommand(shell::kCmdFileSaveAs));
  EXPECT_EQ(target->Caption(), "target");
}

TEST_F(MacroWindowTest, AnApplicationMakesTheImagesAtTheNextIndicesAndUndoTakesItBackAsABlock) {
  for (const Point2 p : {Point2{10, 10}, Point2{14, 10}, Point2{11, 13}, Point2{-3, 5}}) target->FreePoint(p.x, p.y);
  CircumcentreMacro();
  EXPECT_TRUE(macro->macroWindow && macro->linkedParent == target.get());
  EXPECT_FALSE(macro->QueryCommand(plane::kCmdOpenMacroWindow).enabled);
  EXPECT_TRUE(macro->QueryCommand(plane::kCmdApplyMacro).enabled);
  EXPECT_FALSE(macro->QueryCommand(plane::kCmdUndoMacro).enabled);
  EXPECT_FALSE(target->QueryCommand(plane::kCmdApplyMacro).enabled);
  EXPECT_TRUE(target->QueryCommand(plane::kCmdOpenMacroWindow).enabled);

  // The dialog offers the target's last three points; the user types ABC.
  ScriptedResponder script;
  std::string offered;
  script.OnDialog("ONEINPUT", [&offered](platform::Dialog& d) {
    offered = d.GetItemText(211);
    d.SetItemText(211, "abc");
    d.PressButton(platform::IDOK);
  });
  ASSERT_EQ(macro->ApplyCommand(false, false), 0);
  EXPECT_EQ(offered, "BCD");
  const engine::FigureTables& t = target->tables();
  ASSERT_EQ(t.last_point, 4);
  EXPECT_POINT2_NEAR(t.xy[4], (Point2{12, 11}), 1e-15L);
  EXPECT_EQ(target->history().steps.back().kind, kCircumcentre);
  EXPECT_EQ(macro->applyMarks.size(), 2u);
  EXPECT_EQ(macro->tables().last_point, 3);  // the macro window keeps its whole figure
  EXPECT_TRUE(macro->QueryCommand(plane::kCmdUndoMacro).enabled);
  EXPECT_TRUE(macro->QueryCommand(plane::kCmdReapplyMacro).enabled);

  // Reapply: B, C and the new point are the next inputs, without a question.
  ASSERT_TRUE(macro->DispatchCommand(plane::kCmdReapplyMacro));
  ASSERT_EQ(t.last_point, 5);
  Point2 centre;
  ASSERT_TRUE(kernel::Circumcenter2(t.xy[1], t.xy[2], t.xy[4], centre));
  EXPECT_POINT2_NEAR(t.xy[5], centre, 1e-14L);
  EXPECT_EQ(macro->applyMarks.size(), 4u);

  // Each Undo takes one application back.
  ASSERT_EQ(macro->UndoMacro(), 0);
  EXPECT_EQ(t.last_point, 4);
  ASSERT_EQ(macro->UndoMacro(), 0);
  EXPECT_EQ(t.last_point, 3);
  EXPECT_EQ(target->history().steps.size(), 4u);
  EXPECT_FALSE(macro->QueryCommand(plane::kCmdReapplyMacro).enabled);
  EXPECT_EQ(macro->UndoMacro(), engine::kMsgNothingToDo);
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(MacroWindowTest, RefusalsComeWithTheirMessagesAndChangeNothing) {
  target->FreePoint(0, 0);
  target->FreePoint(1, 0);
  CircumcentreMacro();
  ScriptedResponder script;
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  // Two points for three given points: refused before any dialog.
  EXPECT_EQ(macro->ApplyCommand(false, false), plane::TMacWin::kMsgNotEnoughVertices);
  target->FreePoint(0, 1);
  // Reapply without an application.
  EXPECT_EQ(macro->ApplyCommand(true, false), engine::kMsgInconsistentData);
  // Fewer points typed than given.
  script.FillAndPress("ONEINPUT", {{211, "AB"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  EXPECT_EQ(macro->ApplyCommand(false, false), engine::kMsgInconsistentData);
  // Cancel: silent.
  script.FillAndPress("ONEINPUT", {{211, "ABC"}}, platform::IDCANCEL);
  EXPECT_EQ(macro->ApplyCommand(false, false), -1);
  // No macro defined.
  macro->SetMacroStepRange({0, 0});
  script.AnswerMessage(platform::IDOK);
  EXPECT_EQ(macro->ApplyCommand(false, false), plane::TMacWin::kMsgUndefinedMacro);
  std::vector<std::string> texts;
  for (const auto& shown : script.shown()) {
    if (shown.kind == ScriptedResponder::Shown::Kind::Message) texts.push_back(shown.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"not enough vertices", "inconsistent data", "inconsistent data",
                                             "undefined macro"}));
  EXPECT_EQ(target->history().steps.size(), 3u);
  EXPECT_TRUE(macro->applyMarks.empty());
}

TEST_F(MacroWindowTest, UndoAfterTheTargetChangedIsRefused) {
  for (int i = 0; i < 3; ++i) target->FreePoint(i, i * i);
  CircumcentreMacro();
  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  target->FreePoint(7, 7);
  const FigureImage before(*target);
  EXPECT_EQ(macro->UndoMacro(), plane::TMacWin::kMsgCannotUndoThis);
  EXPECT_TRUE(FigureImage(*target) == before);
  EXPECT_EQ(macro->applyMarks.size(), 2u);
}

// Macro Undo is offered while the last application is in the target, also after the user added a
// step there (it then says why it cannot), and no longer once File > New cleared the target.
TEST_F(MacroWindowTest, MacroUndoIsGreyedOnceTheTargetNoLongerHoldsTheApplication) {
  for (int i = 0; i < 3; ++i) target->FreePoint(i, i * i);
  CircumcentreMacro();
  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  target->FreePoint(7, 7);
  EXPECT_TRUE(macro->QueryCommand(plane::kCmdUndoMacro).enabled);
  constexpr int kCmdNewFigure = 78;
  target->ClearModified();
  ASSERT_TRUE(target->DispatchCommand(kCmdNewFigure));
  ASSERT_TRUE(target->history().steps.empty());
  EXPECT_FALSE(macro->QueryCommand(plane::kCmdUndoMacro).enabled);
  EXPECT_TRUE(script.Unexpected().empty());
}

// Macro Undo refused at the target's history password leaves the application, with its marks, to a
// later Macro Undo.
TEST_F(MacroWindowTest, MacroUndoRefusedAtThePasswordKeepsTheApplicationForALaterUndo) {
  for (int i = 0; i < 3; ++i) target->FreePoint(i, i * i);
  CircumcentreMacro();
  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  target->authorData.permissions = shell::kGuardHistory;
  target->authorData.password = "pw";
  target->authorData.unlocked = 0;
  const FigureImage applied(*target);
  script.FillAndPress("ASKPW", {}, platform::IDCANCEL);
  EXPECT_EQ(macro->UndoMacro(), 0);
  EXPECT_TRUE(FigureImage(*target) == applied);
  EXPECT_EQ(macro->applyMarks.size(), 2u);

  script.FillAndPress("ASKPW", {{211, "pw"}}, platform::IDOK);
  EXPECT_EQ(macro->UndoMacro(), 0);
  EXPECT_EQ(target->history().steps.size(), 3u);
  EXPECT_EQ(target->tables().last_point, 2);
  EXPECT_TRUE(macro->applyMarks.empty());
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(MacroWindowTest, AStepThatCannotBeTranslatedLeavesTheTargetAsItWas) {
  // Points named with subscripts in the target make a step text longer on translation.
  for (int i = 0; i < 60; ++i) target->FreePoint(i, (i % 7) * 0.5L);
  CircumcentreMacro();
  const std::string longText = "A+B+A+B+A+B+A+B+A+B+A+B+A+B+A+B+A+B+A+B";
  ASSERT_EQ(StepIn(*macro, kSegment, {0, 1}, {"", longText}), 0);
  Define(3, 4, "A,B,C", "B,C,D");
  // An undone step waits in the target's redo list; it must still be there afterwards.
  target->FreePoint(30, 30);
  ASSERT_EQ(target->UndoRedo(0, false), 1);
  target->fileMsg.modified = 0;
  const FigureImage before(*target);
  ScriptedResponder script;
  // B_1, C_1 and E_1 make a triangle (B_1, C_1 and D_1 lie on a line).
  script.FillAndPress("ONEINPUT", {{211, "B_1C_1E_1"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  EXPECT_EQ(macro->ApplyCommand(false, false), engine::kMsgOutOfBounds);
  // The circumcentre made before the refusal leaves its entry blank, as a window that never
  // applied the macro has it.
  EXPECT_TRUE(FigureImage(*target) == before);
  EXPECT_EQ(target->fileMsg.modified, 0);
  EXPECT_TRUE(macro->applyMarks.empty());
  EXPECT_EQ(macro->history().steps.size(), 5u);
  EXPECT_EQ(macro->tables().last_point, 3);
  ASSERT_EQ(target->UndoRedo(-1, false), 1);
  EXPECT_POINT2_NEAR(target->tables().xy[60], (Point2{30, 30}), 0);
}

// The macro keeps its own steps, not their places in the history: Undo in the macro window takes
// its last step out of it and Redo brings it back, a step made afterwards in its place never
// joins it, and a macro whose steps are all undone is undefined.
TEST_F(MacroWindowTest, TheMacroKeepsItsOwnStepsThroughUndoAndRedo) {
  constexpr int kUndo = 98;
  constexpr int kRedo = 94;
  constexpr int kSegmentBC = 0;
  struct Case {
    const char* name;
    std::vector<int> actions;
    std::vector<int> applied;  // the kinds the application adds to the target
    int message;
  };
  const std::vector<Case> cases{
      {"as defined", {}, {kCircumcentre, kSegment}, 0},
      {"its last step undone, another step made", {kUndo, kSegmentBC}, {kCircumcentre}, 0},
      {"undone and redone", {kUndo, kRedo}, {kCircumcentre, kSegment}, 0},
      {"every step undone", {kUndo, kUndo}, {}, plane::TMacWin::kMsgUndefinedMacro},
      {"every step undone, another step made", {kUndo, kUndo, kSegmentBC}, {}, plane::TMacWin::kMsgUndefinedMacro},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    macro.reset();
    target = std::make_unique<PlaneWindow>(0);
    for (const Point2 p : {Point2{10, 10}, Point2{14, 10}, Point2{11, 13}}) target->FreePoint(p.x, p.y);
    CircumcentreMacro();
    ASSERT_EQ(StepIn(*macro, kSegment, {0, 1}), 0);
    Define(3, 4, "A,B,C", "B,C,D");
    for (const int action : c.actions) {
      if (action == kSegmentBC) {
        ASSERT_EQ(StepIn(*macro, kSegment, {1, 2}), 0);
      } else {
        ASSERT_TRUE(macro->DispatchCommand(action));
      }
    }
    ScriptedResponder script;
    if (c.message != 0) script.AnswerMessage(platform::IDOK);
    EXPECT_EQ(Apply("ABC", script), c.message);
    std::vector<int> applied;
    const auto& steps = target->history().steps;
    for (std::size_t k = 3; k < steps.size(); ++k) applied.push_back(steps[k].kind);
    EXPECT_EQ(applied, c.applied);
    // The segment joins the images of A and B.
    if (applied.size() == 2) {
      EXPECT_EQ((std::vector<int>{steps[4].operands[0], steps[4].operands[1]}), (std::vector<int>{0, 1}));
    }
    macro->fileMsg.modified = 0;
    target->fileMsg.modified = 0;
  }
}

TEST_F(MacroWindowTest, FillsAndConicsOfTheMacroAreCopiedAndGoWithItsUndo) {
  for (int i = 0; i < 3; ++i) target->FreePoint(i * 3, i * i);
  CircumcentreMacro();
  kernel::FillRecord fill;
  fill.mode = kernel::kFillPolygon;
  fill.vertices.fill(kernel::kFillListEnd);
  fill.vertices[0] = 0;
  fill.vertices[1] = 1;
  fill.vertices[2] = 3;
  macro->fills.push_back(fill);
  fill.vertices[2] = 40;  // a point the application does not reach
  macro->fills.push_back(fill);
  plane::ConicDefinitionFields conic;
  conic.points = {0, 1, 3};
  conic.text = "1.0";
  conic.value = 1;
  macro->conics.threePoint.push_back(plane::MakeDefinition(conic));
  const std::size_t fillsBefore = target->fills.size();

  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  ASSERT_EQ(target->fills.size(), fillsBefore + 1);
  EXPECT_EQ(target->fills.back().vertices[0], 0);
  EXPECT_EQ(target->fills.back().vertices[1], 1);
  EXPECT_EQ(target->fills.back().vertices[2], 3);
  ASSERT_EQ(target->conics.threePoint.size(), 1u);
  EXPECT_EQ(plane::ReadDefinition(target->conics.threePoint[0]).points, (std::array<int, 3>{0, 1, 3}));

  ASSERT_EQ(macro->UndoMacro(), 0);
  EXPECT_EQ(target->fills.size(), fillsBefore);
  EXPECT_TRUE(target->conics.threePoint.empty());
}

// A transformation applied by a macro copies the target's fills it moves, as the command does, and
// only its own step does: a step after it (a regular polygon on a side) copies nothing again.
TEST_F(MacroWindowTest, AnAppliedTransformationCopiesTheFillsItMovesOnce) {
  constexpr int kTranslate = 145;
  constexpr int kRegularPolygon = 149;
  constexpr int kNone = 0xFFFF;
  for (int i = 0; i < 3; ++i) target->FreePoint(i * 3, i * i);
  target->fills.push_back(plane_test::TriangleFill(0, 1, 2));
  macro.reset(target->OpenMacroWindow());
  ASSERT_NE(macro, nullptr);
  FreePointIn(*macro, 0, 0);
  FreePointIn(*macro, 4, 0);
  FreePointIn(*macro, 1, 3);
  ASSERT_EQ(StepIn(*macro, kSegment, {0, 1}), 0);
  ASSERT_EQ(StepIn(*macro, kTranslate, {0, 1, kNone}, {"1", "ABC", ""}), 0);
  ASSERT_EQ(StepIn(*macro, kRegularPolygon, {4, 0, 1, kNone, 0, 0, 0}), 0);
  macro->fills.clear();
  Define(3, 5, "A,B,C", "A,B,C");

  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  ASSERT_EQ(target->fills.size(), 2u);
  EXPECT_EQ(target->fills[1].owner, target->history().steps[4].id);
  // Undo of the last two steps takes the copy with the translation.
  ASSERT_EQ(target->UndoRedo(0, false), 1);
  EXPECT_EQ(target->fills.size(), 2u);
  ASSERT_EQ(target->UndoRedo(0, false), 1);
  EXPECT_EQ(target->fills.size(), 1u);
  macro->fileMsg.modified = 0;
  target->fileMsg.modified = 0;
}

// Macro Undo takes the application back as Edit > Undo would, with the fill and conic it brought,
// and leaves a fill the user put at the head of the list in between; Edit > Redo in the target then
// makes the application again, its fill and conic with it.
TEST_F(MacroWindowTest, MacroUndoLeavesTheApplicationToRedoWithItsFillsAndConics) {
  for (int i = 0; i < 3; ++i) target->FreePoint(i * 3, i * i);
  CircumcentreMacro();
  kernel::FillRecord fill = plane_test::TriangleFill(0, 1, 3);
  macro->fills.push_back(fill);
  plane::ConicDefinitionFields conic;
  conic.points = {0, 1, 3};
  conic.text = "1.0";
  conic.value = 1;
  macro->conics.threePoint.push_back(plane::MakeDefinition(conic));

  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  ASSERT_EQ(target->history().steps.size(), 4u);
  ASSERT_EQ(target->fills.size(), 1u);
  const Point2 centre = target->tables().xy[3];
  target->fills.insert(target->fills.begin(), plane_test::TriangleFill(0, 1, 2));  // "before", at the head
  ASSERT_EQ(macro->UndoMacro(), 0);
  ASSERT_EQ(target->fills.size(), 1u);
  EXPECT_EQ(target->fills[0].vertices[2], 2);
  EXPECT_TRUE(target->conics.threePoint.empty());
  EXPECT_EQ(target->tables().last_point, 2);
  EXPECT_FALSE(macro->QueryCommand(plane::kCmdUndoMacro).enabled);

  constexpr int kCmdRedo = 94;
  ASSERT_TRUE(target->QueryCommand(kCmdRedo).enabled);
  target->DispatchCommand(kCmdRedo);
  EXPECT_EQ(target->history().steps.size(), 4u);
  ASSERT_EQ(target->tables().last_point, 3);
  EXPECT_EQ(target->tables().xy[3], centre);
  ASSERT_EQ(target->fills.size(), 2u);
  EXPECT_EQ(target->fills[0].vertices[2], 2);
  EXPECT_EQ(target->fills[1].vertices[2], 3);
  ASSERT_EQ(target->conics.threePoint.size(), 1u);
  EXPECT_EQ(plane::ReadDefinition(target->conics.threePoint[0]).points, (std::array<int, 3>{0, 1, 3}));
  EXPECT_FALSE(target->QueryCommand(kCmdRedo).enabled);
  EXPECT_TRUE(script.Unexpected().empty());
}

// Macro Undo takes back exactly the application: its steps by their identities and the conics it
// brought, whatever the user did in the target since. Each sequence runs in a fresh target with the
// points A, B, C, a conic of the user's own through them, and the circumcentre macro carrying a
// conic through its A, B and D; the application is to ABC.
TEST_F(MacroWindowTest, MacroUndoTakesBackTheApplicationWhateverTheUserDidInTheTargetSince) {
  using Action = std::function<void(PlaneWindow&)>;
  const Action undoInTarget = [](PlaneWindow& w) { ASSERT_EQ(w.UndoRedo(0, false), 1); };
  const Action pointOfTheUsers = [](PlaneWindow& w) { w.FreePoint(7, 7); };
  const Action newConic = [](PlaneWindow& w) { w.conics.threePoint.insert(w.conics.threePoint.begin(), plane_test::ThreePointConic(0, 2, 1)); };
  const Action deleteOwnConic = [](PlaneWindow& w) { w.conics.threePoint.pop_back(); };
  struct Sequence {
    const char* name;
    std::vector<Action> since;
    int result;
    std::size_t steps;
    std::vector<std::array<int, 3>> conics;  // the three-point list after Macro Undo, head first
  };
  const std::vector<Sequence> sequences = {
      {"nothing", {}, 0, 3, {{0, 1, 2}}},
      // The application's step is undone in the target (its conic goes with it) and a point of the
      // user's own takes its place at the end of the history: Macro Undo has nothing of its own
      // left to take.
      {"Undo, a point", {undoInTarget, pointOfTheUsers}, plane::TMacWin::kMsgCannotUndoThis, 4, {{0, 1, 2}}},
      // A conic the user made after the application stays; the application's goes.
      {"a new conic", {newConic}, 0, 3, {{0, 2, 1}, {0, 1, 2}}},
      // The user deleted the conic of his own: the application's still goes.
      {"own conic deleted", {deleteOwnConic}, 0, 3, {}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    target = std::make_unique<PlaneWindow>(0);
    for (int i = 0; i < 3; ++i) target->FreePoint(i * 3, i * i);
    target->conics.threePoint.push_back(plane_test::ThreePointConic(0, 1, 2));
    CircumcentreMacro();
    macro->conics.threePoint.push_back(plane_test::ThreePointConic(0, 1, 3));
    ScriptedResponder script;
    ASSERT_EQ(Apply("ABC", script), 0);
    ASSERT_EQ(target->conics.threePoint.size(), 2u);
    for (const Action& action : sequence.since) action(*target);
    EXPECT_EQ(macro->UndoMacro(), sequence.result);
    EXPECT_EQ(target->history().steps.size(), sequence.steps);
    std::vector<std::array<int, 3>> conics;
    for (const plane::ConicDefinition& record : target->conics.threePoint) conics.push_back(plane::ReadDefinition(record).points);
    EXPECT_EQ(conics, sequence.conics);
    EXPECT_TRUE(script.Unexpected().empty());
    macro.reset();
  }
}

TEST_F(MacroWindowTest, ApplyWithTheMouseTakesThePickedPoints) {
  for (const Point2 p : {Point2{-2, -2}, Point2{2, -2}, Point2{-2, 2}}) target->FreePoint(p.x, p.y);
  CircumcentreMacro();
  ScriptedResponder script;
  // C, A, B picked in this order.
  script.OnLoop([this](platform::ModalLoop& loop) {
    for (int i : {2, 0, 1}) {
      platform::PointI pixel;
      ASSERT_TRUE(target->PointToScreen(i, pixel));
      platform::MouseEvent e;
      e.button = platform::MouseButton::Left;
      e.x = pixel.x;
      e.y = pixel.y;
      loop.FeedMouseUp(e);
    }
  });
  ASSERT_EQ(macro->ApplyCommand(false, true), 0);
  EXPECT_EQ(macro->pointMap[0], 2);
  EXPECT_EQ(macro->pointMap[1], 0);
  EXPECT_EQ(target->tables().last_point, 3);
  EXPECT_EQ(target->history().steps.back().operands[0], 2);
}

// An axis names no point: a step that meets the x or the y axis (Line-Line, Line-Circle,
// Line-Conic, a parallel) holds none in the line's point slots. Defined and applied, such a step
// meets the same axis in the target, and a conic given by its equation, which names no point
// either, comes along as it is.
TEST_F(MacroWindowTest, AStepOnAnAxisMeetsTheSameAxisInTheTarget) {
  constexpr int kXAxisLine = -10;
  constexpr int kYAxisLine = -20;
  constexpr int kCircle = 91;
  const Point2 p{-1, 1};
  const Point2 q{1, 2};
  target->FreePoint(p.x, p.y);
  target->FreePoint(q.x, q.y);
  macro.reset(target->OpenMacroWindow());
  ASSERT_NE(macro, nullptr);
  FreePointIn(*macro, 1, 1);
  FreePointIn(*macro, 2, 3);
  ASSERT_EQ(StepIn(*macro, kLine, {0, 1}), 0);
  std::string lineText = "AB";
  std::string axisText = "XX";
  ASSERT_EQ(macro->DoLineIntersection(lineText, axisText), 0);
  ASSERT_EQ(StepIn(*macro, kCircle, {0, 1}), 0);
  ASSERT_EQ(macro->NewLineCircleIntersection(kYAxisLine, macro->tables().last_circle), 0);
  macro->conics.equations.push_back(plane::MakeEquationRecord({"1", "0", "1", "0", "0", "0-4"}, 4));
  ASSERT_EQ(macro->NewLineCurveIntersection(kXAxisLine, 0), 0);
  std::string parallelPoint = "A";
  ASSERT_EQ(macro->DoParallelPerpendicular(axisText, parallelPoint, 2), 0);
  ASSERT_EQ(macro->history().steps.size(), 8u);
  for (const int kind : {103, 104, 100, 115}) {
    const auto& steps = macro->history().steps;
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [kind](const auto& s) { return s.kind == kind; })) << kind;
  }

  // Define: from the line AB to the last step, given A and B.
  ScriptedResponder script;
  script.OnDialog("MACDEF", [](platform::Dialog& d) {
    d.ListSelect(engine::kMacroSteps, 2);
    d.PressButton(engine::kMacroStart);
    d.ListSelect(engine::kMacroSteps, 7);
    d.PressButton(engine::kMacroStop);
    d.SetItemText(engine::kMacroVariables, "A,B");
    d.SetItemText(engine::kMacroReturns, "A,B");
    d.PressButton(platform::IDOK);
  });
  ASSERT_TRUE(macro->DispatchCommand(1121));
  ASSERT_EQ(macro->MacroStepRange().first, 2);
  ASSERT_EQ(macro->MacroStepRange().last, 7);

  // Applied to the target's A and B.
  script.FillAndPress("ONEINPUT", {{211, "AB"}}, platform::IDOK);
  ASSERT_EQ(macro->ApplyCommand(false, false), 0);
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_TRUE(script.Messages().empty());
  const engine::FigureTables& t = target->tables();
  const auto& steps = target->history().steps;
  ASSERT_EQ(steps.size(), 8u);
  // Each axis step keeps its axis and names no point of it.
  for (const auto& s : steps) {
    if (s.kind == 103) {
      EXPECT_EQ(static_cast<std::int16_t>(s.operands[5]), kXAxisLine);
      EXPECT_EQ(s.operands[2], kernel::kNoOperand);
    }
    if (s.kind == 104) {
      EXPECT_EQ(static_cast<std::int16_t>(s.operands[4]), kYAxisLine);
    }
    if (s.kind == 100) {
      EXPECT_EQ(static_cast<std::int16_t>(s.operands[8]), kXAxisLine);
    }
  }
  // Where the images are: PQ meets the x axis at (-3, 0); the circle about P through Q meets the y
  // axis at (0, 3) and (0, -1); the circle x^2 + y^2 = 4 meets the x axis at (2, 0) and (-2, 0).
  std::vector<Point2> made;
  for (int i = 2; i <= t.last_point; ++i) {
    if (t.PointExists(i)) made.push_back(t.xy[i]);
  }
  std::size_t macroMade = 0;
  for (int i = 2; i <= macro->tables().last_point; ++i) macroMade += macro->tables().PointExists(i) ? 1 : 0;
  EXPECT_EQ(made.size(), macroMade);
  const std::vector<Point2> expected{{-3, 0}, {0, 3}, {0, -1}, {2, 0}, {-2, 0}};
  for (const Point2& e : expected) {
    EXPECT_TRUE(std::any_of(made.begin(), made.end(), [&e](const Point2& m) {
      return std::fabs(m.x - e.x) < 1e-15L && std::fabs(m.y - e.y) < 1e-15L;
    })) << e.x << ", " << e.y;
  }
  // The parallel to the x axis through P.
  ASSERT_EQ(steps.back().kind, 115);
  EXPECT_EQ(steps.back().operands[0], 0);
  EXPECT_EQ(static_cast<std::int16_t>(steps.back().operands[3]), kXAxisLine);
  ASSERT_EQ(macro->UndoMacro(), 0);
  EXPECT_EQ(target->history().steps.size(), 2u);
}

// A macro finds a circle again as the circle its own step made. With an arc and a full circle
// about the same centre from the same point, a point clicked on the circle away from the arc lands
// on the circle, where the commands run directly (the macro window's own) put it, also after a drag;
// a fill of the circle fills the circle, not the arc.
TEST_F(MacroWindowTest, APointOnACircleBesideAnArcFromTheSameStartLandsOnTheCircle) {
  struct Window {
    const char* name;
    bool hyperbolic;
    bool halfPlane;
    std::array<Point2, 3> abc;
    Point2 click;  // on the circle, away from the arc from B to C
    Point2 dragB;
    Point2 viewCentre;
    kernel::Real halfView;
  };
  // In the half-plane the circle about (0,1) through (0.4,1) is the Euclidean circle about
  // (0,1.08) of radius r = sqrt(1.08^2 - 1): C is its highest point, the click its lowest.
  const kernel::Real r = std::sqrt(1.08L * 1.08L - 1);
  const std::vector<Window> windows{
      {"plane", false, false, {Point2{0, 0}, Point2{4, 0}, Point2{0, 4}}, {0, -4}, {5, 1}, {0, 0}, 6},
      {"disk", true, false, {Point2{0, 0}, Point2{0.4L, 0}, Point2{0, 0.4L}}, {0, -0.4L}, {0.5L, 0.1L}, {0, 0}, 1},
      {"half-plane", true, true, {Point2{0, 1}, Point2{0.4L, 1}, Point2{0, 1.08L + r}}, {0, 1.08L - r}, {0.5L, 1.1L},
       {0, 1}, 1},
  };
  constexpr int kArc = 93;
  constexpr int kCircle = 91;
  constexpr int kCmdUpperHalfPlane = 909;
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    target = std::make_unique<PlaneWindow>(window.hyperbolic ? 1 : 0);
    if (window.halfPlane) {
      ASSERT_TRUE(target->DispatchCommand(kCmdUpperHalfPlane));
    }
    for (const Point2& p : window.abc) target->FreePoint(p.x, p.y);
    macro.reset(target->OpenMacroWindow());
    ASSERT_NE(macro, nullptr);
    ASSERT_EQ(macro->model().HalfPlane, window.halfPlane);
    for (plane::TGeomEWin* w : {static_cast<plane::TGeomEWin*>(target.get()), macro.get()}) {
      w->SetView(window.viewCentre.x, window.viewCentre.y, window.halfView, window.halfView, false);
      w->UpdateView();
    }
    for (const Point2& p : window.abc) FreePointIn(*macro, p.x, p.y);
    ASSERT_EQ(StepIn(*macro, kArc, {0, 1, 2}), 0);
    ASSERT_EQ(StepIn(*macro, kCircle, {0, 1}), 0);
    ASSERT_EQ(macro->tables().last_circle, 1);
    ASSERT_FALSE(macro->tables().circles[0].full_circle);
    ASSERT_EQ(macro->PointOnObjectAtMouse(window.click), 0);
    ASSERT_EQ(macro->tables().last_point, 3);
    ASSERT_EQ(macro->history().steps.back().operands[2], 1);
    macro->fills.push_back(plane_test::CircleFill(1));
    Define(3, 5, "A,B,C", "A,B,C");

    ScriptedResponder script;
    ASSERT_EQ(Apply("ABC", script), 0);
    const engine::FigureTables& t = target->tables();
    ASSERT_EQ(t.last_point, 3);
    EXPECT_EQ(target->history().steps.back().operands[2], 1);
    EXPECT_POINT2_NEAR(t.xy[3], macro->tables().xy[3], 1e-15L);
    ASSERT_EQ(target->fills.size(), 1u);
    EXPECT_EQ(target->fills[0].circle, 1);

    // B dragged in the target; the macro window's figure made again with B where it went.
    plane_test::DragPoint(*target, 1, window.dragB);
    ASSERT_NE(t.xy[1], window.abc[1]);
    macro->tables().xy[1] = t.xy[1];
    macro->ReplayConstruction(true);
    EXPECT_TRUE(t.PointExists(3));
    if (t.PointExists(3)) {
      EXPECT_POINT2_NEAR(t.xy[3], macro->tables().xy[3], 1e-15L);
    }
    EXPECT_TRUE(script.Unexpected().empty());
    macro.reset();
  }
}

// Reapply goes on from the images of the return points of the application that still stands in
// the target: after Macro Undo the one before it, after a refused application the last one that
// was made; once the target's figure went (File > New) none, and Apply offers the new figure's
// points.
TEST_F(MacroWindowTest, ReapplyGoesOnFromTheApplicationThatStands) {
  constexpr int kCmdNewFigure = 78;
  for (const Point2 p : {Point2{10, 10}, Point2{14, 10}, Point2{11, 13}}) target->FreePoint(p.x, p.y);
  CircumcentreMacro();
  const engine::FigureTables& t = target->tables();
  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  ASSERT_TRUE(macro->DispatchCommand(plane::kCmdReapplyMacro));
  ASSERT_EQ(t.last_point, 4);
  const Point2 second = t.xy[4];

  // Macro Undo takes the second application back; Reapply makes it again from B, C and D.
  ASSERT_EQ(macro->UndoMacro(), 0);
  ASSERT_EQ(t.last_point, 3);
  EXPECT_TRUE(macro->QueryCommand(plane::kCmdReapplyMacro).enabled);
  ASSERT_TRUE(macro->DispatchCommand(plane::kCmdReapplyMacro));
  ASSERT_EQ(t.last_point, 4);
  EXPECT_POINT2_NEAR(t.xy[4], second, 1e-15L);

  // Refused on three points in a row (they have no circumcentre): Reapply goes on from C, D, E.
  for (int x = 0; x < 3; ++x) target->FreePoint(x, 0);
  script.FillAndPress("ONEINPUT", {{211, "FGH"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  EXPECT_GT(macro->ApplyCommand(false, false), 0);
  ASSERT_EQ(t.last_point, 7);
  ASSERT_TRUE(macro->QueryCommand(plane::kCmdReapplyMacro).enabled);
  ASSERT_TRUE(macro->DispatchCommand(plane::kCmdReapplyMacro));
  ASSERT_EQ(t.last_point, 8);
  Point2 centre;
  ASSERT_TRUE(kernel::Circumcenter2(t.xy[2], t.xy[3], t.xy[4], centre));
  EXPECT_POINT2_NEAR(t.xy[8], centre, 1e-13L);

  // A new figure of six points: nothing to go on from, and Apply offers its last three points.
  target->ClearModified();
  ASSERT_TRUE(target->DispatchCommand(kCmdNewFigure));
  ASSERT_EQ(t.last_point, -1);
  for (int i = 0; i < 6; ++i) target->FreePoint(i, i * i);
  EXPECT_FALSE(macro->QueryCommand(plane::kCmdReapplyMacro).enabled);
  script.AnswerMessage(platform::IDOK);
  EXPECT_EQ(macro->ApplyCommand(true, false), engine::kMsgInconsistentData);
  EXPECT_EQ(t.last_point, 5);
  std::string offered;
  script.OnDialog("ONEINPUT", [&offered](platform::Dialog& d) {
    offered = d.GetItemText(211);
    d.PressButton(platform::IDCANCEL);
  });
  EXPECT_EQ(macro->ApplyCommand(false, false), -1);
  EXPECT_EQ(offered, "DEF");
  EXPECT_TRUE(script.Unexpected().empty());
}

// A point a step of the macro places on a segment the application made is listed on that segment,
// as the same commands typed in the target list it, though the target had a segment through the
// same two points before.
TEST_F(MacroWindowTest, APointPlacedOnASegmentOfTheApplicationIsListedOnThatSegment) {
  for (const Point2 p : {Point2{0, 0}, Point2{4, 0}, Point2{1, 3}}) target->FreePoint(p.x, p.y);
  ASSERT_EQ(target->Step(kSegment, {0, 1}), 0);
  macro.reset(target->OpenMacroWindow());
  ASSERT_NE(macro, nullptr);
  macro->SetView(0, 0, 6, 6, false);
  macro->UpdateView();
  for (const Point2 p : {Point2{0, 0}, Point2{4, 0}, Point2{1, 3}}) FreePointIn(*macro, p.x, p.y);
  ASSERT_EQ(StepIn(*macro, kSegment, {0, 1}), 0);
  ASSERT_EQ(macro->PointOnObjectAtMouse(Point2{1, 0}), 0);
  Define(3, 4, "A,B,C", "A,B,C");

  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  const engine::FigureTables& t = target->tables();
  ASSERT_EQ(t.last_line, 1);
  ASSERT_EQ(t.last_point, 3);
  EXPECT_EQ(target->history().steps.back().operands[2], 1);
  const auto lists = [&t](int line, int p) {
    const kernel::IndexList& list = t.lines[static_cast<std::size_t>(line)].points;
    return std::find(list.entries.begin(), list.entries.begin() + list.count, p) != list.entries.begin() + list.count;
  };
  EXPECT_TRUE(lists(1, 3));
  EXPECT_FALSE(lists(0, 3));
  EXPECT_TRUE(script.Unexpected().empty());
}

// A given name read before the macro's first step and now: after the point it named there was
// relabelled, or its name swapped with a later point, the name names a later point while the one it
// named stands under another name, and Define says the name is ambiguous and keeps the macro as it
// was. A point deleted, whose name a later point took, is the only one the name can stand for.
TEST_F(MacroWindowTest, AGivenNameThatNamesTwoStandingPointsIsAmbiguous) {
  struct Case {
    const char* what;
    std::function<void(plane::TGeomEWin&)> after;
    std::vector<std::string> messages;
    std::vector<std::uint16_t> given;
  };
  const auto rename = [](const char* first, const char* second) {
    return [first, second](plane::TGeomEWin& m) {
      std::string a = first, b = second;
      ASSERT_EQ(m.DoRelabelOrSwap(a, b), 0);
    };
  };
  const std::vector<Case> cases{
      {"relabelled, its name taken by a new point",
       [&rename](plane::TGeomEWin& m) {
         rename("A", "Z")(m);
         FreePointIn(m, 2, 2);
       },
       {"ambiguous label A"}, {7, 8, 9}},
      {"its name swapped with a new point",
       [&rename](plane::TGeomEWin& m) {
         FreePointIn(m, 2, 2);
         rename("A", "E")(m);
       },
       {"ambiguous label A"}, {7, 8, 9}},
      {"deleted, its name taken by a new point",
       [](plane::TGeomEWin& m) {
         ASSERT_EQ(StepIn(m, 141, {0}, {"A"}), 0);
         FreePointIn(m, 2, 2);
       },
       {}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CircumcentreMacro();
    // The macro as it stood before, given points that tell the two outcomes apart.
    macro->macroInputs = {7, 8, 9};
    c.after(*macro);
    if (HasFatalFailure()) return;
    ASSERT_NE(macro->tables().FindPointByName("A"), 0);
    ScriptedResponder script;
    script.FillAndPress("MACDEF", {{engine::kMacroVariables, "A,B,C"}, {engine::kMacroReturns, "B,C,D"}}, 1)
        .AnswerMessage(platform::IDOK);
    ASSERT_TRUE(macro->DispatchCommand(1121));
    EXPECT_EQ(script.Messages(), c.messages);
    EXPECT_EQ(macro->macroInputs, c.given);
    EXPECT_TRUE(script.Unexpected().empty());
  }
}

// Every point, line and circle of a figure, as the lists name them, and where each point stands (to
// 12 digits: a point placed on a circle goes where its parameter puts it on the circle as found,
// which may differ in the last bits from where the same click puts it).
std::vector<std::string> FigureObjects(const engine::FigureTables& t) {
  std::vector<std::string> objects;
  for (int i = 0; i <= t.last_point; ++i) {
    std::ostringstream point;
    std::string name;
    t.GetPointName(i, name);
    point.precision(12);
    point << "point " << i << " " << name << " " << int{t.exists[i]} << " (" << t.xy[i].x << ", " << t.xy[i].y << ")";
    objects.push_back(point.str());
  }
  const auto listed = [](std::ostringstream& out, const auto& entries, int count) {
    for (int k = 0; k < count; ++k) out << " " << entries[static_cast<std::size_t>(k)];
  };
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
    std::ostringstream out;
    out << "line " << i << " " << int{line.exists} << int{line.extends_first} << int{line.extends_second} << " lists";
    listed(out, line.points.entries, line.points.count);
    objects.push_back(out.str());
  }
  for (int i = 0; i <= t.last_circle; ++i) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(i)];
    std::ostringstream out;
    out.precision(12);
    out << "circle " << i << " " << int{circle.exists} << " about " << circle.centre << " arc " << circle.arc_angle
        << " lists";
    listed(out, circle.points, circle.count);
    objects.push_back(out.str());
  }
  return objects;
}

// A transformation of a circle with a point placed on it and of a segment from that point, then a
// segment from the image of the point to the image of the centre and points placed on the image
// circle and on the image of the segment: applied as a macro, they make the same objects, lists and
// positions as the same commands typed in the target, also where the target has a point at the
// place of an image (which the image then is), or a circle or a segment the transformation copies
// too.
TEST_F(MacroWindowTest, AnAppliedTransformationMakesWhatTheCommandsMakeTypedInTheTarget) {
  constexpr int kNone = 0xFFFF;
  constexpr int kCircleAbout = 91;
  // A(0,0) the centre, B(2,0) on the circle, C(3,1) and D(3,3) define the map; a point is placed
  // on the circle (E where nothing else came first) and the objects are A, B and that point.
  struct Transformation {
    const char* what;
    int kind;
    std::vector<int> operands;
    std::vector<std::string> texts;
    Point2 imageOfA;
    Point2 onImageOfSegment;  // the image of a point of BE, E = (0, 2)
    Point2 rayFrom;           // the ray through the image circle's centre leaves it clear of the rest
  };
  const std::vector<Transformation> transformations{
      {"translate by DC", 145, {3, 2, kNone}, {"1", "ABE", ""}, {0, -2}, {1.5L, -1.5L}, {0, 0}},
      {"rotate 90 about C", 146, {2}, {"90", "1", "ABE"}, {4, -2}, {3.5L, -0.5L}, {0, 0}},
      {"mirror in CD", 147, {2, 3}, {"", "ABE", ""}, {6, 0}, {4.5L, 0.5L}, {0, 0}},
      {"glide-reflect along CD", 150, {2, 3}, {"1", "ABE", ""}, {6, 2}, {4.5L, 2.5L}, {0, 0}},
      // (0.8, 1.2) goes to C + (4 / 4.88) (-2.2, 0.2).
      {"invert in the circle about C through D", 148, {2, 3}, {"", "ABE", ""}, {1.8L, 0.6L},
       {3 - 8.8L / 4.88L, 1 + 0.8L / 4.88L}, {3, 0.3333L}},
  };
  enum class Extra { kNothing, kPointAtTheImageOfA, kCircleAboutBThroughA, kSegmentAB };
  const auto start = [](plane::TGeomEWin& w, Extra extra, const Point2& imageOfA) {
    w.SetView(0, 0, 10, 10, false);
    w.UpdateView();
    for (const Point2 p : {Point2{0, 0}, Point2{2, 0}, Point2{3, 1}, Point2{3, 3}}) FreePointIn(w, p.x, p.y);
    if (extra == Extra::kPointAtTheImageOfA) FreePointIn(w, imageOfA.x, imageOfA.y);
    if (extra == Extra::kCircleAboutBThroughA) {
      ASSERT_EQ(StepIn(w, kCircleAbout, {1, 0}), 0);
    }
    if (extra == Extra::kSegmentAB) {
      ASSERT_EQ(StepIn(w, kSegment, {0, 1}), 0);
    }
  };
  // The steps on the points A, B, C, D of the window: the circle, E on it, the segment BE, the
  // transformation, the segment E'A', a point on the image circle where a ray through its centre
  // leaves it and a point on the image of BE.
  const auto steps = [&](plane::TGeomEWin& w, const Transformation& map) {
    const engine::FigureTables& t = w.tables();
    ASSERT_EQ(StepIn(w, kCircleAbout, {0, 1}), 0);
    const int circle = t.last_circle;
    ASSERT_EQ(w.PointOnObjectAtMouse(Point2{0, 2}), 0);
    const int e = t.last_point;
    ASSERT_EQ(StepIn(w, kSegment, {1, e}), 0);
    // The objects by the names they have in the window: A, B and the point placed.
    std::string objects;
    for (const int p : {0, 1, e}) t.AppendPointName(objects, p);
    std::vector<std::string> texts = map.texts;
    std::replace(texts.begin(), texts.end(), std::string("ABE"), objects);
    ASSERT_EQ(StepIn(w, map.kind, map.operands, texts), 0);
    const int image = w.transformImages.circle_image_of[static_cast<std::size_t>(circle)];
    ASSERT_GE(image, 0);
    const std::vector<int>& of = w.transformImages.image_of;
    ASSERT_EQ(StepIn(w, kSegment, {of[static_cast<std::size_t>(e)], of[0]}), 0);
    const kernel::CircleRecord& c = t.circles[static_cast<std::size_t>(image)];
    const Point2 centre = t.xy[c.centre];
    const Point2 outwards = centre - map.rayFrom;
    const Point2 away = centre + (kernel::Dist2(centre, t.xy[c.points[0]]) / kernel::Dist2(centre, map.rayFrom)) * outwards;
    ASSERT_EQ(w.PointOnObjectAtMouse(away), 0);
    ASSERT_EQ(w.PointOnObjectAtMouse(map.onImageOfSegment), 0);
  };
  for (const Extra extra : {Extra::kNothing, Extra::kPointAtTheImageOfA, Extra::kCircleAboutBThroughA, Extra::kSegmentAB}) {
    for (const Transformation& map : transformations) {
      SCOPED_TRACE(std::string(map.what) + (extra == Extra::kPointAtTheImageOfA     ? ", a point at the image of A"
                                            : extra == Extra::kCircleAboutBThroughA ? ", a circle about B through A"
                                            : extra == Extra::kSegmentAB            ? ", a segment AB"
                                                                                    : ""));
      PlaneWindow typed(0);
      start(typed, extra, map.imageOfA);
      const std::size_t before = typed.history().steps.size();
      steps(typed, map);
      if (HasFatalFailure()) return;
      const std::size_t made = typed.history().steps.size() - before;

      target = std::make_unique<PlaneWindow>(0);
      start(*target, extra, map.imageOfA);
      macro.reset(target->OpenMacroWindow());
      ASSERT_NE(macro, nullptr);
      start(*macro, Extra::kNothing, map.imageOfA);
      steps(*macro, map);
      if (HasFatalFailure()) return;
      Define(4, 10, "A,B,C,D", "A,B,C,D");
      ScriptedResponder script;
      script.FillAndPress("ONEINPUT", {{211, "ABCD"}}, platform::IDOK).AnswerMessage(platform::IDOK);
      EXPECT_EQ(macro->ApplyCommand(false, false), 0);
      EXPECT_EQ(script.Messages(), std::vector<std::string>{});
      EXPECT_EQ(target->history().steps.size(), before + made);
      EXPECT_EQ(FigureObjects(target->tables()), FigureObjects(typed.tables()));
      typed.fileMsg.modified = 0;
      macro.reset();
    }
  }
}

// A hyperbolic macro of the line (or ray) EF, G placed on it beyond F and the copy of EFG attached
// from AB onto CD, defined on A, B, C, D, E, F and applied by dialog to the target's six points (the
// macro's turned a quarter about the centre of the disk), in the disk and in the half-plane: the
// target's copy of the line goes through the images of the line's own two points, E' and F', and
// lists them, not G', which lies off it.
TEST_F(MacroWindowTest, AMacroCopiesALineThroughTheImagesOfItsOwnTwoPoints) {
  for (const bool halfPlane : {false, true}) {
    for (const int lineKind : {116, 117}) {
      SCOPED_TRACE(std::string(halfPlane ? "half-plane, " : "disk, ") + (lineKind == kLine ? "a line" : "a ray"));
      macro.reset();
      target = std::make_unique<PlaneWindow>(1);
      if (halfPlane) target->ToggleHalfPlane();
      const std::array<Point2, 6> given{Point2{-0.55L, -0.45L}, Point2{-0.3L, -0.5L}, Point2{-0.45L, -0.2L},
                                        Point2{-0.2L, -0.3L},   Point2{0.05L, 0.3L},  Point2{0.4L, 0.12L}};
      for (const Point2& p : given) {
        const Point2 at = engine_test::InModel(target->model(), {-p.y, p.x});
        target->FreePoint(at.x, at.y);
      }
      macro.reset(target->OpenMacroWindow());
      ASSERT_NE(macro, nullptr);
      ASSERT_EQ(macro->model().HalfPlane, halfPlane);
      for (const Point2& p : given) {
        const Point2 at = engine_test::InModel(macro->model(), p);
        FreePointIn(*macro, at.x, at.y);
      }
      ASSERT_EQ(StepIn(*macro, lineKind, {4, 5, 0xFFFF, 0, 0, 0}), 0);
      const engine::FigureTables& m = macro->tables();
      macro->tables().attrs[m.last_point + 1].value = 1.4L;
      ASSERT_EQ(StepIn(*macro, 201, {4, 5, m.last_line}), 0);
      ASSERT_EQ(m.lines[0].points.count, 3);
      ASSERT_EQ(m.lines[0].points.entries[2], 6) << "G lies beyond F";
      ASSERT_EQ(StepIn(*macro, 155, {0, 1, 2, 3, 0xFFFF}, {"EFG"}), 0);
      Define(6, 8, "ABCDEF", "ABCDEF");

      ScriptedResponder script;
      ASSERT_EQ(Apply("ABCDEF", script), 0);
      EXPECT_TRUE(script.Unexpected().empty());
      const engine::FigureTables& t = target->tables();
      ASSERT_EQ(target->history().steps.back().kind, 155);
      ASSERT_EQ(t.last_line, 1);
      ASSERT_EQ(t.lines[0].points.count, 3);
      const int g = t.lines[0].points.entries[2];
      const std::vector<int>& imageOf = target->transformImages.image_of;
      const int e1 = imageOf[4];
      const int f1 = imageOf[5];
      const int g1 = imageOf[static_cast<std::size_t>(g)];
      ASSERT_GE(e1, 0);
      ASSERT_GE(f1, 0);
      ASSERT_GE(g1, 0);
      // E' and F' where the similarity of the disk carrying A onto C and B onto D takes E and F.
      const auto disk = [&](int p) { return engine::DiskFromStored(target->model(), t.xy[static_cast<std::size_t>(p)]); };
      const kernel::Similarity2 s = kernel::SimilarityCarrying(disk(0), disk(2), disk(1), disk(3), 0);
      EXPECT_POINT2_NEAR(disk(e1), s(disk(4)), 1e-12L);
      EXPECT_POINT2_NEAR(disk(f1), s(disk(5)), 1e-12L);
      const kernel::SegmentRecord& copy = t.lines[1];
      ASSERT_TRUE(copy.exists);
      EXPECT_EQ(std::vector<int>(copy.points.entries.begin(), copy.points.entries.begin() + copy.points.count),
                (std::vector<int>{e1, f1}));
      const auto onDrawn = [&](int p) { return plane_test::OnDrawnGeodesic(t, 1, p); };
      EXPECT_TRUE(onDrawn(e1));
      EXPECT_TRUE(onDrawn(f1));
      EXPECT_FALSE(onDrawn(g1));
      macro->fileMsg.modified = 0;
      target->fileMsg.modified = 0;
    }
  }
}

TEST_F(MacroWindowTest, AMacroWindowWhoseTargetClosedFirstDoesNothing) {
  for (int i = 0; i < 3; ++i) target->FreePoint(i, i * i);
  CircumcentreMacro();
  ScriptedResponder script;
  ASSERT_EQ(Apply("ABC", script), 0);
  target.reset();
  EXPECT_EQ(macro->linkedParent, nullptr);
  EXPECT_FALSE(macro->QueryCommand(plane::kCmdApplyMacro).enabled);
  EXPECT_FALSE(macro->QueryCommand(plane::kCmdUndoAttach).enabled);
  EXPECT_EQ(macro->ApplyCommand(false, false), -1);
  EXPECT_EQ(macro->UndoMacro(), engine::kMsgNothingToDo);
  EXPECT_TRUE(script.Unexpected().empty());
}

using MacroHyperbolicTest = IsolatedFolders;

TEST_F(MacroHyperbolicTest, AMacroWithAHorocycleFindsTheImageHorocycle) {
  PlaneWindow target(1);
  // The target's points: the macro's turned a quarter about the centre of the disk.
  for (const Point2 p : {Point2{0, 0.5L}, Point2{0, 0}, Point2{0.3L, -0.3L}, Point2{0.3L, 0.3L}}) target.FreePoint(p.x, p.y);
  plane_test::LinkedWindow macro(target.OpenMacroWindow());
  ASSERT_NE(macro, nullptr);
  ASSERT_TRUE(macro->hyperbolic);
  FreePointIn(*macro, 0.5L, 0);
  FreePointIn(*macro, 0, 0);
  FreePointIn(*macro, -0.3L, -0.3L);
  FreePointIn(*macro, 0.3L, -0.3L);
  ASSERT_EQ(StepIn(*macro, kSegment, {0, 1}), 0);
  std::string lineText = "AB";
  std::string pointText = "B";
  ASSERT_EQ(macro->DoHorocycleThrough(lineText, pointText), 0);
  ASSERT_EQ(StepIn(*macro, kLine, {2, 3}), 0);
  ASSERT_EQ(StepIn(*macro, 175, {macro->tables().last_line, macro->tables().last_horocycle, -1}), 0);
  const int made = macro->tables().last_point - 3;
  ASSERT_GE(made, 1);
  macro->macroInputs = {0, 1, 2, 3};
  macro->macroCaption = "macro(A,B,C,D)";
  macro->SetMacroStepRange({4, 7});
  {
    ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, "ABCD"}}, platform::IDOK);
    ASSERT_EQ(macro->ApplyCommand(false, false), 0);
    EXPECT_TRUE(script.Unexpected().empty());
  }
  const engine::FigureTables& m = macro->tables();
  const engine::FigureTables& t = target.tables();
  ASSERT_EQ(t.last_point, 3 + made);
  ASSERT_EQ(t.last_horocycle, 0);
  for (int i = 4; i <= m.last_point; ++i) {
    ASSERT_EQ(t.PointExists(i), m.PointExists(i));
    if (!m.PointExists(i)) continue;
    EXPECT_POINT2_NEAR(t.xy[i], (Point2{-m.xy[i].y, m.xy[i].x}), 1e-15L);
  }
}

}  // namespace

namespace {

// An arc whose points stand at one distance from its centre in the macro window but not in the
// target: the application is refused with the message the command gives there, and the target
// keeps nothing of it.
TEST_F(MacroHyperbolicTest, AStepThatCannotRunInTheTargetRefusesTheApplication) {
  PlaneWindow target(1);
  for (const Point2 p : {Point2{0, 0}, Point2{0.3L, 0}, Point2{0, 0.5L}}) target.FreePoint(p.x, p.y);
  EXPECT_EQ(target.Step(93, {0, 1, 2, 0, 0, 0}), engine::kMsgInconsistentData);
  // The free entries as a replay leaves them, as the refused application replays.
  target.ReplayConstruction(true);
  target.fileMsg.modified = 0;
  const FigureImage before(target);

  plane_test::LinkedWindow macro(target.OpenMacroWindow());
  ASSERT_NE(macro, nullptr);
  for (const Point2 p : {Point2{0, 0}, Point2{0.3L, 0}, Point2{0, 0.3L}}) FreePointIn(*macro, p.x, p.y);
  ASSERT_EQ(StepIn(*macro, kSegment, {0, 1}), 0);
  ASSERT_EQ(StepIn(*macro, 93, {0, 1, 2, 0, 0, 0}), 0);
  macro->macroInputs = {0, 1, 2};
  macro->macroCaption = "macro(A,B,C)";
  macro->SetMacroStepRange({3, 4});
  ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "ABC"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  EXPECT_EQ(macro->ApplyCommand(false, false), engine::kMsgInconsistentData);
  EXPECT_EQ(script.shown().back().text, "inconsistent data");
  EXPECT_TRUE(FigureImage(target) == before);
  EXPECT_EQ(target.fileMsg.modified, 0);
  EXPECT_TRUE(macro->applyMarks.empty());
  macro->fileMsg.modified = 0;
}

// A macro drawing the tangents from C to the circle about A through B, which it does not make,
// applied onto A, B and a point D of a hyperbolic target: it finds the target's circle about A
// through B where that is a circle of the hyperbolic plane, and not where the only circle there
// is one of the drawing: the copy of a circle attached from a source window, drawn about a centre
// of its own (C, standing on A) or, in a figure of an earlier program, about A itself. That
// application is refused as "could not find" and changes nothing.
TEST_F(MacroHyperbolicTest, AMacroTakesNoCircleOfTheDrawingForACircleOfThePlane) {
  enum class Circle { kOfThePlane, kAttached, kAttachedOfAnEarlierProgram };
  struct Case {
    const char* name;
    Circle circle;
    int result;
  };
  const Case cases[] = {{"circle of the plane", Circle::kOfThePlane, 0},
                        {"attached circle", Circle::kAttached, engine::kMsgCouldNotFind},
                        {"attached circle of an earlier program", Circle::kAttachedOfAnEarlierProgram,
                         engine::kMsgCouldNotFind}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow target(1);
    const engine::FigureTables& t = target.tables();
    if (c.circle == Circle::kAttachedOfAnEarlierProgram) {
      // A(0.1, 0.1), B(0.3, 0.15) and the copy of a circle, drawn about A through B.
      ASSERT_EQ(plane_test::ReadFigureFrom(
                    target, test_support::SourceRoot() + "/tests/plane/data/previous/disk-import-attach-listing-placed-points.kvh"),
                0);
      ASSERT_EQ(t.circles[0].centre, 0);
      ASSERT_TRUE(t.InDrawingPlane(0));
    } else {
      target.FreePoint(0.1L, 0.1L);
      target.FreePoint(0.3L, 0.15L);
      if (c.circle == Circle::kOfThePlane) {
        ASSERT_EQ(target.Step(91, {0, 1, 0xFFFF, 0, 0, 0}), 0);
      } else {
        plane_test::LinkedWindow source(target.OpenSourceWindow());
        ASSERT_NE(source, nullptr);
        FreePointIn(*source, 0, 0);
        FreePointIn(*source, 1, 0);
        ASSERT_EQ(StepIn(*source, 91, {0, 1, 0xFFFF, 0, 0, 0}), 0);
        ScriptedResponder script;
        script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
        ASSERT_EQ(source->AttachImport(false), 0);
        ASSERT_NE(t.circles[0].centre, 0);
      }
    }
    const int d = target.FreePoint(-0.3L, -0.2L);
    std::string onto = "AB";
    t.AppendPointName(onto, d);
    // The free entries as a replay leaves them, as the refused application replays.
    target.ReplayConstruction(true);
    target.fileMsg.modified = 0;
    const FigureImage before(target);

    plane_test::LinkedWindow macro(target.OpenMacroWindow());
    ASSERT_NE(macro, nullptr);
    for (const Point2 p : {Point2{0.1L, 0.1L}, Point2{0.3L, 0.15L}, Point2{-0.3L, -0.2L}}) FreePointIn(*macro, p.x, p.y);
    ASSERT_EQ(StepIn(*macro, 91, {0, 1, 0xFFFF, 0, 0, 0}), 0);
    ASSERT_EQ(StepIn(*macro, 135, {0, 1, 2, 0, 0, 0, 0}), 0);
    macro->macroInputs = {0, 1, 2};
    macro->macroCaption = "macro(A,B,C)";
    macro->SetMacroStepRange({4, 4});
    ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, onto}}, platform::IDOK).AnswerMessage(platform::IDOK);
    EXPECT_EQ(macro->ApplyCommand(false, false), c.result);
    if (c.result == 0) {
      EXPECT_EQ(target.history().steps.back().kind, 135);
      EXPECT_EQ(target.history().steps.back().operands[3], 0);
    } else {
      ASSERT_FALSE(script.shown().empty());
      EXPECT_EQ(script.shown().back().text, "could not find");
      EXPECT_TRUE(FigureImage(target) == before);
      EXPECT_EQ(target.fileMsg.modified, 0);
    }
    macro->fileMsg.modified = 0;
  }
}

}  // namespace

namespace {

// A step saved before steps carried their revision: revision 0 and none of the marks its kind
// declares, as a figure file of the original layout holds it, its counts to be recorded by the rule
// it was made under.
void AsSavedBeforeTheMarks(kernel::ConstructionRecord& step) {
  step.revision = kernel::kUnrevisedStep;
  step.extra_words.fill(kernel::kNoOperand);
  engine::ClearMarks(step);
}

// A macro whose range holds a step saved without the marks of its kind copies it as it stands:
// the copy keeps revision 0 and its marks (none, or the rule its first run found), and makes in the
// target what it made in the macro window, not what the kind makes now.
TEST_F(MacroWindowTest, AnOlderUnmarkedStepInTheMacroKeepsItsRevisionAndMakesWhatItMade) {
  struct Case {
    const char* name;
    bool hyperbolic;
    std::vector<Point2> points;
    int kind;
    std::vector<int> operands;
    std::vector<std::string> texts;
    std::uint8_t flag;
    std::uint8_t olderRule = 0;  // the flag bits its first run after reading gave the older step
  };
  constexpr int kArc = 93;
  constexpr int kInvert = 148;
  constexpr int kCircle = 91;
  constexpr std::uint8_t kCounterClockwise = 1;
  const kernel::Real kTurn = 100 * std::acos(-1.0L) / 180;
  const std::vector<Case> cases{
      // Counterclockwise from B to C, which the signed angle reaches turning -100 degrees: the
      // older arc whose file told it turned by that angle keeps turning so, one made now turns the
      // other way round.
      {"disk arc", true, {{0, 0}, {0.4L, 0}, {0.4L * std::cos(-kTurn), 0.4L * std::sin(-kTurn)}}, kArc, {0, 1, 2, 0, 0, 0},
       {}, kCounterClockwise, engine::kArcTurnsBySignedAngle},
      // The circle about A through B inverted in the circle about A through C, B alone chosen: the
      // older step copies the circle about the centre of inversion, one made now not.
      {"plane inversion", false, {{0, 0}, {1, 0}, {0, 2}}, kInvert, {0, 2}, {"", "B", ""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target = std::make_unique<PlaneWindow>(c.hyperbolic ? 1 : 0);
    for (const Point2& p : c.points) target->FreePoint(p.x, p.y);
    macro.reset(target->OpenMacroWindow());
    ASSERT_NE(macro, nullptr);
    for (const Point2& p : c.points) FreePointIn(*macro, p.x, p.y);
    ASSERT_EQ(StepIn(*macro, kCircle, {0, 1, -1, 0, 0, 0}), 0);
    const int circlesMadeNow = macro->tables().last_circle;
    ASSERT_EQ(StepIn(*macro, c.kind, c.operands, c.texts, c.flag), 0);
    const kernel::ConstructionRecord made = macro->history().steps.back();
    const int circlesMadeNowAfter = macro->tables().last_circle;
    const kernel::Real turnMadeNow = macro->tables().circles[static_cast<std::size_t>(circlesMadeNowAfter)].arc_angle;
    // Opened from an older file: the step as it was saved, run again.
    kernel::ConstructionRecord& saved = macro->history().StepAt(macro->history().steps.size() - 1);
    AsSavedBeforeTheMarks(saved);
    saved.flag = static_cast<std::uint8_t>(saved.flag | c.olderRule);
    macro->ReplayConstruction(true);
    const kernel::ConstructionRecord older = macro->history().steps.back();
    const engine::FigureTables& m = macro->tables();
    const int circles = m.last_circle - circlesMadeNow;
    const kernel::Real turn = m.circles[static_cast<std::size_t>(m.last_circle)].arc_angle;
    // What the older step makes differs from what the kind makes now.
    ASSERT_TRUE(circles != circlesMadeNowAfter - circlesMadeNow || turn != turnMadeNow);
    Define(3, 4, "A,B,C", "A,B,C");

    ScriptedResponder script;
    ASSERT_EQ(Apply("ABC", script), 0);
    EXPECT_TRUE(script.Messages().empty());
    const kernel::ConstructionRecord& copy = target->history().steps.back();
    EXPECT_EQ(copy.kind, c.kind);
    EXPECT_EQ(copy.revision, kernel::kUnrevisedStep);
    EXPECT_EQ(copy.flag, older.flag);
    EXPECT_EQ(copy.operands[engine::kImageRuleOperand], older.operands[engine::kImageRuleOperand]);
    EXPECT_EQ(copy.operands[engine::kImageSlotsOperand], older.operands[engine::kImageSlotsOperand]);
    for (const engine::StepMarkEntry& mark : engine::StepMarkTable()) {
      EXPECT_EQ(engine::HasMark(copy, mark.mark), engine::HasMark(older, mark.mark)) << mark.meaning;
    }
    const engine::FigureTables& t = target->tables();
    EXPECT_EQ(t.last_circle - circlesMadeNow, circles);
    EXPECT_EQ(t.circles[static_cast<std::size_t>(t.last_circle)].arc_angle, turn);
    EXPECT_EQ(made.revision, kernel::kCurrentStepRevision);
    macro.reset();
  }
}

}  // namespace

namespace {

// A figure of an earlier program whose steps learned on their first replay after reading the rule
// they were saved under, and a macro over those steps: the given points, the steps it runs and a
// point of the target a drag moves.
struct LearningFigure {
  const char* name;  // under tests/plane/data/previous/
  bool hyperbolic;
  int first;
  int last;
  const char* given;
  int dragged;
};

// The target of a macro over the steps of an earlier figure, as it stands when the macro was
// applied, after a drag of one of its points and, in a hyperbolic window, shown in the upper
// half-plane.
struct TargetPhases {
  std::vector<std::string> figures;
  std::vector<kernel::ConstructionRecord> copies;  // the steps the application made
};

// A macro's copy of a step of an earlier file carries what the step learned on its first run in the
// macro window: the copy makes in the target what a copy of the same step makes once the figure was saved
// and opened again (the rule then in the step's marks), and carries the same marks.
TEST_F(MacroWindowTest, AMacroCopyOfAnEarlierStepMakesWhatItsSourceLearnedToMake) {
  const std::vector<LearningFigure> figures{
      // An attached copy by the shift and the turn.
      {"disk-attach-by-shift-and-turn.kvh", true, 8, 14, "A,B,C,D", 1},
      {"halfplane-attach-by-shift-and-turn.kvh", true, 8, 14, "A,B,C,D", 1},
      // A turn that copied a circle only when its first listed point was chosen.
      {"disk-rotate-arc-beside-a-circumcircle.kvh", true, 8, 10, "A,B,C,D,E,F,G,H", 5},
      {"plane-rotate-arc-beside-a-circumcircle.kv2", false, 8, 10, "A,B,C,D,E,F,G,H", 5},
      // A turn whose image fell on a point, parted from it by the drag.
      {"plane-rotate-image-on-a-point.kv2", false, 8, 13, "A,B,C,D,E", 1},
      {"disk-rotate-image-on-a-point.kvh", true, 8, 13, "A,B,C,D,E", 1},
      // An inversion of arcs whose images fell on points.
      {"plane-invert-swapping-points.kv2", false, 8, 10, "A,B,C,D,E,F,G,H", 3},
      // An arc that turns by the signed angle and a point that keeps its share of an arc of the
      // drawing, which their first runs wrote into their steps.
      {"disk-arc-turning-260-met-by-a-segment.kvh", true, 3, 7, "A,B,C", 1},
      {"halfplane-point-on-arc-at-right-angles-by-halfplane-share.kvh", true, 4, 8, "A,B,C,D", 1},
      // Circles meeting at a point placed on one of them, which the step does not count as met.
      {"disk-circles-through-a-placed-point.kvh", true, 3, 8, "A,B,C", 1},
      {"disk-circles-through-a-placed-point.kvh", true, 6, 8, "A,B,C,D", 1},
  };
  const auto run = [this](const LearningFigure& f, bool savedFirst) {
    TargetPhases out;
    const std::string path = test_support::SourceRoot() + "/tests/plane/data/previous/" + f.name;
    target = std::make_unique<PlaneWindow>(f.hyperbolic ? 1 : 0);
    macro.reset(target->OpenMacroWindow());
    EXPECT_NE(macro, nullptr);
    if (macro == nullptr) return out;
    EXPECT_EQ(plane_test::ReadFigureFrom(*macro, path), 0);
    if (savedFirst) {
      const std::string saved = (folder_ / f.name).string();
      EXPECT_TRUE(plane_test::SaveFigureTo(*macro, saved));
      macro.reset(target->OpenMacroWindow());
      EXPECT_EQ(plane_test::ReadFigureFrom(*macro, saved), 0);
    }
    // The target: the same figure taken back to where the macro's steps begin.
    EXPECT_EQ(plane_test::ReadFigureFrom(*target, path), 0);
    while (target->history().steps.size() > static_cast<std::size_t>(f.first)) {
      EXPECT_TRUE(target->DispatchCommand(saved_figure_replay::kCmdUndo));
    }
    const std::string given = f.given;
    Define(f.first, f.last, given, given);
    const std::size_t before = target->history().steps.size();
    ScriptedResponder script;
    std::string names = given;
    std::erase(names, ',');
    EXPECT_EQ(Apply(names, script), 0);
    EXPECT_TRUE(script.Messages().empty());
    const auto& steps = target->history().steps;
    out.copies.assign(steps.begin() + static_cast<std::ptrdiff_t>(before), steps.end());
    out.figures.push_back(figure_dump::Dump(target->tables()));
    const Point2 from = target->tables().xy[f.dragged];
    plane_test::DragPoint(*target, f.dragged, from + (f.hyperbolic ? Point2{0.02L, 0.01L} : Point2{0.3L, 0.2L}));
    out.figures.push_back(figure_dump::Dump(target->tables()));
    if (f.hyperbolic) {
      EXPECT_TRUE(target->DispatchCommand(plane::kCmdUpperHalfPlane));
      out.figures.push_back(figure_dump::Dump(target->tables()));
    }
    macro.reset();
    return out;
  };
  for (const LearningFigure& f : figures) {
    SCOPED_TRACE(f.name);
    const TargetPhases learned = run(f, false);
    const TargetPhases saved = run(f, true);
    ASSERT_EQ(learned.copies.size(), saved.copies.size());
    for (std::size_t k = 0; k < saved.copies.size(); ++k) {
      const kernel::ConstructionRecord& copy = learned.copies[k];
      EXPECT_EQ(copy.revision, saved.copies[k].revision) << "step " << k;
      for (const engine::StepMarkEntry& mark : engine::StepMarkTable()) {
        EXPECT_EQ(engine::HasMark(copy, mark.mark), engine::HasMark(saved.copies[k], mark.mark))
            << "step " << k << ": " << mark.meaning;
      }
    }
    const char* phases[] = {"applied", "dragged", "in the upper half-plane"};
    ASSERT_EQ(learned.figures.size(), saved.figures.size());
    for (std::size_t k = 0; k < saved.figures.size(); ++k) EXPECT_EQ(learned.figures[k], saved.figures[k]) << phases[k];
  }
}


// A turn of an earlier file whose image of C fell on B, and which learned so on its first run, copied
// by a macro over points standing at other indices (a point before them): the copy keeps, as the
// point the image fell on (the last of the words that hold those points), the target's B, never the
// point at B's index in the macro window, whether the macro window learned it or read it from a file.
TEST_F(MacroWindowTest, AMacroCopyOfAnEarlierTurnNamesThePointItsImageFellOnInTheTarget) {
  for (const bool savedFirst : {false, true}) {
    SCOPED_TRACE(savedFirst ? "saved and opened" : "as learned");
    const std::string path = test_support::SourceRoot() + "/tests/plane/data/previous/plane-rotate-image-on-a-point.kv2";
    target = std::make_unique<PlaneWindow>(0);
    macro.reset(target->OpenMacroWindow());
    ASSERT_NE(macro, nullptr);
    ASSERT_EQ(plane_test::ReadFigureFrom(*macro, path), 0);
    if (savedFirst) {
      const std::string saved = (folder_ / "saved.kv2").string();
      ASSERT_TRUE(plane_test::SaveFigureTo(*macro, saved));
      macro.reset(target->OpenMacroWindow());
      ASSERT_EQ(plane_test::ReadFigureFrom(*macro, saved), 0);
    }
    target->FreePoint(-3, -3);
    for (int i = 0; i < 5; ++i) target->FreePoint(macro->tables().xy[i].x + 0.5L, macro->tables().xy[i].y + 0.25L);
    // CD, DE, the circle about D through E, the turn of C, D and E about A, and what stands on it.
    Define(5, 13, "A,B,C,D,E", "A,B,C,D,E");
    ScriptedResponder script;
    ASSERT_EQ(Apply("BCDEF", script), 0);
    const auto& steps = target->history().steps;
    const auto turn = std::find_if(steps.begin(), steps.end(), [](const kernel::ConstructionRecord& s) { return s.kind == 146; });
    ASSERT_NE(turn, steps.end());
    ASSERT_TRUE(engine::HasMark(*turn, engine::StepMark::LearnedMergedImages));
    EXPECT_EQ(turn->operands[engine::kImageSlotsOperand - 1], 2);
    macro.reset();
  }
}

}  // namespace

// An earlier file's circles that meet at the point D placed on one of them, where the step counts
// only the other points the circles share and so makes F on D: a macro over the meeting copies it
// as it stands in its source (the points after it use F), so that the target, taken back to where
// the macro's steps begin, is the figure again.
TEST_F(MacroWindowTest, AMacroCopiesAMeetingThatDoesNotCountAPlacedPoint) {
  const std::string path = test_support::SourceRoot() + "/tests/plane/data/previous/disk-circles-through-a-placed-point.kvh";
  PlaneWindow whole(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(whole, path), 0);
  struct Range {
    int first;
    const char* given;
  };
  for (const Range range : {Range{3, "A,B,C"}, Range{6, "A,B,C,D"}}) {
    SCOPED_TRACE(range.first);
    target = std::make_unique<PlaneWindow>(1);
    macro.reset(target->OpenMacroWindow());
    ASSERT_NE(macro, nullptr);
    ASSERT_EQ(plane_test::ReadFigureFrom(*macro, path), 0);
    ASSERT_EQ(plane_test::ReadFigureFrom(*target, path), 0);
    while (target->history().steps.size() > static_cast<std::size_t>(range.first)) {
      ASSERT_TRUE(target->DispatchCommand(saved_figure_replay::kCmdUndo));
    }
    Define(range.first, 8, range.given, range.given);
    ScriptedResponder script;
    std::string names = range.given;
    std::erase(names, ',');
    EXPECT_EQ(Apply(names, script), 0);
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(target->history().steps.size(), 9u);
    EXPECT_EQ(figure_dump::Dump(target->tables()), figure_dump::Dump(whole.tables()));
    macro.reset();
  }
}
