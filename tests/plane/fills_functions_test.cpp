// The plane window's filled regions (the fill dialog, the mix modes, drawing on the screen and in
// an SVG export), its user-defined functions, the bounce path, the data table and the random
// shapes animation, driven by command ids on a headless window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/windows/func_dlg.h"
#include "kernel/file_bytes.h"
#include "kernel/random.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/key_poll.h"
#include "platform/message_box.h"
#include "platform/scripted_responder.h"
#include "plane/fill_dlg.h"
#include "plane_window.h"
#include "resources/resource_library.h"
#include "shell/data_win.h"
#include "shell/msg_dlg.h"
#include "support/isolated_folders.h"
#include "view/export_formats.h"
#include "view/text_item.h"

namespace {

using kernel::Point2;
using plane_test::PlaneWindow;
using platform::Color;
using platform::ScriptedResponder;

using FillsFunctions = IsolatedFolders;

// Command ids the tests dispatch by number; every test expects DispatchCommand to return true for
// them.
constexpr int kCmdFillRegions = 788;
constexpr int kCmdBounce = 806;
constexpr int kCmdRandomShapes = 7778;

// Points A (0, 0), B (2, 0), C (2, 2), D (0, 2) and their sides AB, BC, CD.
void Square(PlaneWindow& w) {
  // The points are made in this order, so their labels A to D follow creation order, and fill
  // records store them as the indices 0 to 3.
  w.FreePoint(0, 0);
  w.FreePoint(2, 0);
  w.FreePoint(2, 2);
  w.FreePoint(0, 2);
  ASSERT_EQ(w.SegmentsLinesRays(111, "ABCD"), 0);
}

// Renders the window's current picture into an off-screen bitmap the size of the client area, so
// tests can sample its pixels at world points.
platform::Bitmap Picture(PlaneWindow& w) {
  platform::Bitmap bitmap(w.ClientWidth(), w.ClientHeight());
  std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  w.PaintInto(*dc);
  return bitmap;
}

// Maps the world point to a pixel through the window's own transform and reads that pixel; tests
// compare the optional directly with a Color or check it before use.
std::optional<Color> PixelAt(PlaneWindow& w, const platform::Bitmap& b, const Point2& p) {
  platform::PointI pixel;
  w.WorldToPixel(p, pixel);
  return b.GetPixel(pixel.x, pixel.y);
}

// Opens the dialog through its command and returns the dialog the window keeps, so tests drive it
// by item ids without a modal loop.
engine::TFuncDlg& Functions(PlaneWindow& w) {
  EXPECT_TRUE(w.DispatchCommand(engine::kCmdUserFunctions));
  return *w.functionDialog();
}

// Opening the fill dialog also opens the colour window, as a later test checks.
plane::TFillDlg& FillDialog(PlaneWindow& w) {
  EXPECT_TRUE(w.DispatchCommand(kCmdFillRegions));
  return *w.fillDialog();
}

// Enters a function as a user would: name, expression, then Enter. A refusal shows a message box,
// and the caller's ScriptedResponder must answer it.
void TypeFunction(engine::TFuncDlg& d, const std::string& name, const std::string& body) {
  d.SetItemText(engine::kFuncNameEdit, name);
  d.SetItemText(engine::kFuncExpressionEdit, body);
  d.PressButton(engine::kFuncEnter);
}

// Reads a list control's lines in the order it shows them.
std::vector<std::string> ListLines(platform::Dialog& d, int id) {
  std::vector<std::string> lines;
  for (int i = 0; i < d.ListCount(id); ++i) lines.push_back(d.ListText(id, i));
  return lines;
}

// --- User-defined functions ---------------------------------------------------------------------

TEST_F(FillsFunctions, TheFunctionDialogRefusesBadEntriesWithTheirMessagesAndAddsGoodOnes) {
  PlaneWindow w(0);
  engine::TFuncDlg& d = Functions(w);
  ScriptedResponder script;
  // Seven OK answers, one for each message checked below: five refusals, the warning for "f" and
  // the refusal of "F".
  for (int i = 0; i < 7; ++i) script.AnswerMessage(platform::IDOK);
  // "sq" draws "duplicate label", so a built-in name counts as taken.
  TypeFunction(d, "sq", "X*X");      // a built-in name
  TypeFunction(d, "", "X");          // no name
  TypeFunction(d, "G", "");          // no expression
  // A malformed name draws "cannot understand", while an empty name or body draws "missing data".
  TypeFunction(d, "G(", "X");        // not a name
  TypeFunction(d, "G", "X+*");       // does not compile
  // None of the five refused entries reaches the list.
  EXPECT_EQ(d.ListCount(engine::kFuncList), 0);
  // The name is stored upper-case as "F(X) = 2". A body without X draws the "no occurrences of X"
  // warning but is still kept.
  TypeFunction(d, "f", "2");         // accepted with a warning
  // Names are compared without regard to case, so "F" clashes with the "f" just stored.
  TypeFunction(d, "F", "X");         // the name is taken
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"duplicate label", "missing data", "missing data",
                                                          "cannot understand", "inconsistent data",
                                                          "no occurrences of X", "duplicate label"}));
  EXPECT_EQ(ListLines(d, engine::kFuncList), std::vector<std::string>{"F(X) = 2"});
  EXPECT_EQ(d.GetItemText(engine::kFuncNameEdit), "F");  // the refused entry stays for correction
  // Adding a function marks the figure modified.
  EXPECT_EQ(w.fileMsg.modified, 1);

  // A function in X is used by name in every expression of the window.
  TypeFunction(d, "half", "x/2+[EXP](0)");
  engine::ExprValue value;
  std::string text = "[HALF](6)+[F](1)";
  // Worked example: HALF(6) = 6/2 + EXP(0) = 3 + 1 = 4, and F(1) = 2, giving 6. A lower-case x in
  // the body works as X, and a result of zero or less counts as success here.
  EXPECT_LE(w.CompileExpression(text, value), 0);
  EXPECT_EQ(value.x, 6);
  EXPECT_TRUE(script.Unexpected().empty());
  // Each test destroys its window explicitly before the window leaves scope.
  w.Destroy();
}

TEST_F(FillsFunctions, EditingAFunctionRecomputesTheFigureAndCannotTakeAnotherName) {
  PlaneWindow w(0);
  engine::TFuncDlg& d = Functions(w);
  ScriptedResponder script;
  TypeFunction(d, "F", "3*X");
  // The step built from "[F](1)" and "0" puts x = F(1) = 3 into the first entry of the xy table,
  // so a change to F shows there.
  ASSERT_EQ(w.Step(122, {}, {"[F](1)", "0"}), 0);
  EXPECT_EQ(w.tables().xy[0].x, 3);

  // With one function listed, edit needs no selection.
  d.PressButton(engine::kFuncEdit);
  // editing() gives the index of the function being edited; after Copy it is -1.
  EXPECT_EQ(d.editing(), 0);
  EXPECT_EQ(d.GetItemText(engine::kFuncExpressionEdit), "3*X");
  d.SetItemText(engine::kFuncExpressionEdit, "5*X");
  // Entering while editing replaces function 0 in place, and the figure is recomputed at once, so
  // F(1) becomes 5.
  d.PressButton(engine::kFuncEnter);
  EXPECT_EQ(w.tables().xy[0].x, 5);
  EXPECT_EQ(ListLines(d, engine::kFuncList), std::vector<std::string>{"F(X) = 5*X"});

  TypeFunction(d, "G", "X-1");
  // Three OK answers, for Edit with nothing selected and for the two clashing renames.
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  d.PressButton(engine::kFuncEdit);  // two lines, none selected
  d.ListSelect(engine::kFuncList, 1);
  d.PressButton(engine::kFuncEdit);
  d.SetItemText(engine::kFuncNameEdit, "F");
  // Renaming G, now at index 1, to F clashes with the existing F.
  d.PressButton(engine::kFuncEnter);
  d.SetItemText(engine::kFuncNameEdit, "COS");
  // An upper-case built-in name clashes just as "sq" did.
  d.PressButton(engine::kFuncEnter);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"make a selection", "duplicate label", "duplicate label"}));
  // Keeping its own name is no clash.
  d.SetItemText(engine::kFuncNameEdit, "G");
  // Entering under its own name updates G without a clash message.
  d.PressButton(engine::kFuncEnter);
  EXPECT_EQ(ListLines(d, engine::kFuncList), (std::vector<std::string>{"F(X) = 5*X", "G(X) = X-1"}));

  // Copy fills the edits but makes a new function.
  d.ListSelect(engine::kFuncList, 0);
  // Copy fills the edits from F but sets editing to -1, so Enter appends a new entry instead of
  // replacing one. H therefore gets F's body 5*X.
  d.PressButton(engine::kFuncCopy);
  EXPECT_EQ(d.editing(), -1);
  d.SetItemText(engine::kFuncNameEdit, "H");
  d.PressButton(engine::kFuncEnter);
  EXPECT_EQ(d.ListCount(engine::kFuncList), 3);

  d.ListSelect(engine::kFuncList, 0);
  // Deleting entry 0 removes F, and the remaining entries keep their order.
  d.PressButton(engine::kFuncDelete);
  EXPECT_EQ(ListLines(d, engine::kFuncList), (std::vector<std::string>{"G(X) = X-1", "H(X) = 5*X"}));
  EXPECT_TRUE(script.Unexpected().empty());
  w.Destroy();
}

TEST_F(FillsFunctions, FunctionsFillsAndTheMixModeGoWithTheFileAndComeBackByteForByte) {
  // The path lies in the fixture's isolated folder, so each run writes its own file.
  const std::string path = (folder_ / "f.kv2").string();
  {
    PlaneWindow w(0);
    Square(w);
    TypeFunction(Functions(w), "TWICE", "2*X");
    plane::TFillDlg& d = FillDialog(w);
    d.SetItemText(plane::kFillVertices, "ABC");
    d.PressButton(plane::kFillMake);
    // The XOR mix mode is saved with the fills and comes back on reading.
    ASSERT_TRUE(w.DispatchCommand(engine::kCmdFillXor));
    ASSERT_TRUE(SaveFigureTo(w, path));
    w.Destroy();
  }
  PlaneWindow reader(0);
  ASSERT_EQ(ReadFigureFrom(reader, path), 0);
  ASSERT_EQ(reader.compiler.settings.user_functions.size(), 1u);
  EXPECT_EQ(reader.compiler.settings.user_functions[0].name, "TWICE");
  EXPECT_EQ(reader.compiler.settings.user_functions[0].body, "2*X");
  EXPECT_EQ(reader.fills.size(), 1u);
  EXPECT_EQ(reader.fillMixMode, engine::kCmdFillXor);
  // These bytes are those written by the first window. The reader saves again, and equal bytes
  // show that reading and writing lose nothing.
  const kernel::Bytes first = kernel::ReadFileBytes(path).value();
  // With named set, Save() writes back to the file the figure was read from.
  reader.fileMsg.named = 1;
  ASSERT_TRUE(reader.Save());
  EXPECT_EQ(kernel::ReadFileBytes(path).value(), first);
  // A new figure has no functions.
  reader.ClearFigure();
  EXPECT_TRUE(reader.compiler.settings.user_functions.empty());
  reader.Destroy();
}

// --- The fill dialog ----------------------------------------------------------------------------

TEST_F(FillsFunctions, AFourthLabelThatNamesNoPointLeavesATriangleAndTooFewPointsAreRefused) {
  PlaneWindow w(0);
  Square(w);
  plane::TFillDlg& d = FillDialog(w);
  // A new dialog starts on the solid pattern.
  EXPECT_EQ(d.GetItemText(plane::kFillPatternName), "solid");
  // Lower-case labels are accepted, since the list shows "ABC". The "z" names no point, so the
  // vertex list ends after three entries.
  d.SetItemText(plane::kFillVertices, "abcz");
  d.PressButton(plane::kFillMake);
  ASSERT_EQ(w.fills.size(), 1u);
  const kernel::FillRecord& fill = w.fills[0];
  EXPECT_EQ(fill.mode, kernel::kFillPolygon);
  EXPECT_NE(fill.style, w.preWin.roles[0]);  // a fresh window's fill shows on its background
  // Only the first four entries are checked: indices 0, 1, 2, then 0xFFFF after the last vertex.
  EXPECT_EQ(std::vector<int>(fill.vertices.begin(), fill.vertices.begin() + 4), (std::vector<int>{0, 1, 2, 0xFFFF}));
  // rfind with position 0 tests only that the line starts with this prefix; the rest of the line
  // is not checked.
  EXPECT_EQ(d.ListText(plane::kFillList, 0).rfind("polygon ABC with solid ", 0), 0u);
  // The vertex field is emptied once a fill is made, ready for the next one.
  EXPECT_EQ(d.GetItemText(plane::kFillVertices), "");

  // A closing vertex that repeats the first is dropped.
  d.SetItemText(plane::kFillVertices, "ABCDA");
  d.PressButton(plane::kFillMake);
  // "ABCDA" keeps four vertices, so the entry at index 4 is the end marker.
  EXPECT_EQ(w.fills[1].vertices[4], 0xFFFF);

  ScriptedResponder script;
  // Two OK answers: "AB" has too few points ("missing data"), and the curve choice with no circle
  // or curve gives "make a selection".
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  d.SetItemText(plane::kFillVertices, "AB");
  d.PressButton(plane::kFillMake);
  d.CheckItem(plane::kFillPolygonChoice, false);
  d.CheckItem(plane::kFillCurveChoice, true);
  d.PressButton(plane::kFillMake);  // no circle or curve to choose
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"missing data", "make a selection"}));
  // Neither refused attempt adds a fill.
  EXPECT_EQ(w.fills.size(), 2u);
  EXPECT_TRUE(script.Unexpected().empty());
  w.Destroy();
}

TEST_F(FillsFunctions, TheDialogOpensTheColourWindowAndWithMouseTickedAClickNamesThePoint) {
  PlaneWindow w(0);
  // The view is set and updated before the points exist, so WorldToPixel in the click helper gives
  // the pixels the window uses for them.
  w.SetView(0, 0, 5, 5, false);
  w.UpdateView();
  Square(w);
  plane::TFillDlg& d = FillDialog(w);
  EXPECT_TRUE(w.HasColorWindow());
  // Builds a left-button press at the pixel of a world point and hands it straight to the window's
  // mouse handler.
  const auto click = [&w](kernel::Real x, kernel::Real y) {
    platform::MouseEvent e;
    platform::PointI at;
    w.WorldToPixel({x, y}, at);
    e.x = at.x;
    e.y = at.y;
    e.button = platform::MouseButton::Left;
    w.DeliverMouseDown(e);
  };
  // The history length is recorded so the test can show that the clicks add no step.
  const auto history = w.history().steps.size();
  // With Mouse ticked, a click on a point appends that point's label to the vertex field instead
  // of acting on the figure.
  d.CheckItem(plane::kFillMouse, true);
  click(2, 0);
  click(2, 2);
  // (1, 1) is the square's centre, where there is no point, so the field keeps "BC".
  click(1, 1);  // no point there
  EXPECT_EQ(d.GetItemText(plane::kFillVertices), "BC");
  EXPECT_EQ(d.SelectedText(plane::kFillVertices), "BC");  // ready to be typed over
  EXPECT_EQ(w.history().steps.size(), history);            // and no segment was dragged out
  w.Destroy();
}

TEST_F(FillsFunctions, ThePatternButtonCyclesThroughSevenNames) {
  PlaneWindow w(0);
  Square(w);
  plane::TFillDlg& d = FillDialog(w);
  std::vector<std::string> names;
  // Eight presses over seven names show the wrap: "solid", the opening name, comes seventh, and
  // the eighth press returns to "diag up".
  for (int i = 0; i < 8; ++i) {
    d.PressButton(plane::kFillPattern);
    names.push_back(d.GetItemText(plane::kFillPatternName));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"diag up", "hor ver cross", "diag cross", "diag down", "hor stripes",
                                             "ver stripes", "solid", "diag up"}));
  w.Destroy();
}

TEST_F(FillsFunctions, AClickBackIntoTheVertexFieldSelectsItsTextSoTypingReplacesIt) {
  PlaneWindow w(0);
  Square(w);
  plane::TFillDlg& d = FillDialog(w);
  d.ClickItem(plane::kFillVertices);
  // The typed keys are shown lower-case, so "ABC" reads back as "abc".
  for (const int key : {'A', 'B', 'C'}) d.PressKeyInItem(plane::kFillVertices, key);
  // Clicking the Before choice takes the keyboard away from the vertex field and ticks the choice.
  d.ClickItem(plane::kFillBefore);
  EXPECT_TRUE(d.IsChecked(plane::kFillBefore));
  d.ClickItem(plane::kFillVertices);
  // Coming back into the field selects all of its text.
  EXPECT_EQ(d.SelectedText(plane::kFillVertices), "abc");
  d.PressKeyInItem(plane::kFillVertices, 'X');
  EXPECT_EQ(d.GetItemText(plane::kFillVertices), "x");
  // A click in the field that has the keyboard already only places the caret.
  d.ClickItem(plane::kFillVertices);
  d.PressKeyInItem(plane::kFillVertices, 'Y');
  EXPECT_EQ(d.GetItemText(plane::kFillVertices), "xy");
  w.Destroy();
}

TEST_F(FillsFunctions, NewFillsGoBeforeOrAfterTheSelectionAndDeletingTheLastSelectsTheFirst) {
  PlaneWindow w(0);
  Square(w);
  plane::TFillDlg& d = FillDialog(w);
  const auto make = [&d](const std::string& vertices) {
    d.SetItemText(plane::kFillVertices, vertices);
    d.PressButton(plane::kFillMake);
  };
  make("ABC");
  // "ABC" and "BCD" go in with After ticked by default.
  make("BCD");  // after, nothing selected: at the end
  d.CheckItem(plane::kFillAfter, false);
  d.CheckItem(plane::kFillBefore, true);
  make("CDA");  // before, nothing selected: at the head
  // After "CDA" went to the head, the list reads CDA, ABC, BCD, so index 2 is BCD.
  d.ListSelect(plane::kFillList, 2);
  make("DAB");  // before the selected BCD
  std::vector<std::string> order;
  // Each FillText line starts with "polygon " (eight characters), so substr(8, 3) takes the three
  // vertex labels.
  for (const kernel::FillRecord& f : w.fills) order.push_back(d.FillText(f).substr(8, 3));
  EXPECT_EQ(order, (std::vector<std::string>{"CDA", "ABC", "DAB", "BCD"}));
  // Each insertion renumbers word0, so it equals each fill's list position.
  for (std::size_t k = 0; k < w.fills.size(); ++k) EXPECT_EQ(w.fills[k].word0, k);

  d.ListSelect(plane::kFillList, 3);
  // Deleting the last entry, index 3, moves the selection to entry 0.
  d.PressButton(plane::kFillDeleteOne);
  EXPECT_EQ(w.fills.size(), 3u);
  EXPECT_EQ(d.ListSelection(plane::kFillList), 0);

  ScriptedResponder script;
  std::vector<std::string> questions;
  // Handlers are registered for two confirmation boxes in turn. The first answers No, so the first
  // delete-all keeps the fills; the second answers Yes.
  for (const int button : {shell::kNoButton, shell::kYesButton}) {
    script.OnDialog("YNMBOX", [&questions, button](platform::Dialog& box) {
      questions.push_back(box.GetItemText(231));
      box.PressButton(button);
    });
  }
  d.PressButton(plane::kFillDeleteAll);
  EXPECT_EQ(w.fills.size(), 3u);
  d.PressButton(plane::kFillDeleteAll);
  EXPECT_TRUE(w.fills.empty());
  // The list control is emptied along with the fills.
  EXPECT_EQ(d.ListCount(plane::kFillList), 0);
  EXPECT_EQ(questions, (std::vector<std::string>{"delete all items?", "delete all items?"}));
  w.Destroy();
}

// The lines of the fill list as the figure's fills read now.
std::vector<std::string> FillLines(PlaneWindow& w, const plane::TFillDlg& d) {
  std::vector<std::string> lines;
  // FillText is called for each fill in order, so comparing with ListLines checks both the order
  // and the text of the open list.
  for (const kernel::FillRecord& f : w.fills) lines.push_back(d.FillText(f));
  return lines;
}

// The open fill dialog lists the figure's fills and circles after every step, Undo and Redo, the
// fills a transformation adds for its images and those a step takes away with it included; its
// "delete one" deletes the fill shown.
TEST_F(FillsFunctions, TheOpenFillListFollowsEveryStepUndoAndRedo) {
  // The Undo and Redo command ids, used only in this test.
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  PlaneWindow w(0);
  Square(w);
  plane::TFillDlg& d = FillDialog(w);
  d.SetItemText(plane::kFillVertices, "ABC");
  d.PressButton(plane::kFillMake);
  ScriptedResponder script;
  // Each state holds a label for SCOPED_TRACE, an action, and the fill count and curve-list count
  // expected after it.
  struct State {
    const char* what;
    std::function<void()> act;
    std::size_t fills;
    int curves;
  };
  const std::vector<State> states{
      {"a translation adds the image fill", [&] { ASSERT_EQ(w.TranslateStep("1", "AB", "A-D"), 0); }, 2, 0},
      {"the first fill deleted", [&] {
         // Entry 0 is the ABC fill made before the loop, so only the translation's image fill
         // remains. The next Undo removes that fill with its step and leaves none; the deleted ABC
         // fill does not return.
         d.ListSelect(plane::kFillList, 0);
         d.PressButton(plane::kFillDeleteOne);
       }, 1, 0},
      {"Undo takes the image fill", [&] { ASSERT_TRUE(w.DispatchCommand(kCmdUndo)); }, 0, 0},
      {"Redo brings it back", [&] { ASSERT_TRUE(w.DispatchCommand(kCmdRedo)); }, 1, 0},
      {"a circle made", [&] { ASSERT_EQ(w.Step(91, {0, 1}), 0); }, 1, 1},
      {"a fill on a new point", [&] {
         // The new fill uses the point just made, so undoing that point also removes this fill,
         // taking the count from 2 to 1.
         w.FreePoint(3, 3);
         d.SetItemText(plane::kFillVertices, "ABE");
         d.PressButton(plane::kFillMake);
       }, 2, 1},
      {"the point undone takes it", [&] { ASSERT_TRUE(w.DispatchCommand(kCmdUndo)); }, 1, 1},
      {"the circle undone", [&] { ASSERT_TRUE(w.DispatchCommand(kCmdUndo)); }, 1, 0},
      {"the deleted fill's entry deletes the image fill", [&] {
         // Only the image fill brought back by Redo is left, so deleting entry 0 empties the list.
         d.ListSelect(plane::kFillList, 0);
         d.PressButton(plane::kFillDeleteOne);
       }, 0, 0},
  };
  // The dialog stays open through every action. Its list must match w.fills afterwards, so it has
  // to refresh itself without being reopened.
  for (const State& state : states) {
    SCOPED_TRACE(state.what);
    state.act();
    ASSERT_EQ(w.fills.size(), state.fills);
    EXPECT_EQ(ListLines(d, plane::kFillList), FillLines(w, d));
    EXPECT_EQ(d.ListCount(plane::kFillCurves), state.curves);
  }
  // None of the nine actions raises a message box.
  EXPECT_TRUE(script.Messages().empty());
  w.Destroy();
}

TEST_F(FillsFunctions, ACircleChosenInTheCurveListIsFilledAsADisc) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(1, 0);
  ASSERT_EQ(w.Step(91, {0, 1}), 0);  // the circle about A through B
  ASSERT_EQ(w.tables().last_circle, 0);
  plane::TFillDlg& d = FillDialog(w);
  EXPECT_EQ(d.ListCount(plane::kFillCurves), 1);
  // With exactly one circle, the dialog has it chosen as soon as it opens.
  EXPECT_EQ(d.chosen, 0);
  d.CheckItem(plane::kFillPolygonChoice, false);
  d.CheckItem(plane::kFillCurveChoice, true);
  // The fill takes the colour in this role when Make is pressed, so the disc is drawn in colour 4.
  w.preWin.roles[plane::kFillColorRole] = 4;
  d.PressButton(plane::kFillMake);
  ASSERT_EQ(w.fills.size(), 1u);
  EXPECT_EQ(w.fills[0].mode, kernel::kFillInsideCircle);
  EXPECT_EQ(w.fills[0].circle, 0);
  const platform::Bitmap picture = Picture(w);
  // (0.5, 0.3) is about 0.58 from A, inside the unit circle; (1.2, 0.3) is about 1.24 from A,
  // outside it.
  EXPECT_EQ(PixelAt(w, picture, {0.5L, 0.3L}), Color::FromColorRef(w.DrawColor(4)));
  EXPECT_NE(PixelAt(w, picture, {1.2L, 0.3L}), Color::FromColorRef(w.DrawColor(4)));
  w.Destroy();
}

// --- Drawing under the mix modes ----------------------------------------------------------------

TEST_F(FillsFunctions, OverlappingFillsInXorShowTheXorOfTheirColoursAndOpaqueRepaintsThemPlain) {
  PlaneWindow w(0);
  Square(w);
  plane::TFillDlg& d = FillDialog(w);
  // Each fill takes the role colour current at Make, so ABC gets colour 4 and ABD gets colour 5.
  w.preWin.roles[plane::kFillColorRole] = 4;
  d.SetItemText(plane::kFillVertices, "ABC");
  d.PressButton(plane::kFillMake);
  w.preWin.roles[plane::kFillColorRole] = 5;
  d.SetItemText(plane::kFillVertices, "ABD");
  d.PressButton(plane::kFillMake);
  const Color first = Color::FromColorRef(w.DrawColor(4));
  const Color second = Color::FromColorRef(w.DrawColor(5));
  // (1.5, 0.3) lies in ABC (y < x) and in ABD (x + y = 1.8 < 2). In the default mode the later
  // fill is painted over the earlier one, so the overlap shows colour 5.
  const Point2 overlap{1.5L, 0.3L};
  EXPECT_EQ(PixelAt(w, Picture(w), overlap), second);

  // modified is reset so the test can see whether a mode change marks the figure.
  w.fileMsg.modified = 0;
  ASSERT_TRUE(w.DispatchCommand(engine::kCmdFillXor));
  EXPECT_EQ(w.fileMsg.modified, 1);
  const platform::Bitmap xored = Picture(w);
  const std::optional<Color> mixed = PixelAt(w, xored, overlap);
  ASSERT_TRUE(mixed);
  // The background under both fills is XORed twice more: the overlap is bg ^ first ^ second
  // where the background is white only when it is.
  const std::optional<Color> background = PixelAt(w, Picture(w), {-1, -1});
  ASSERT_TRUE(background);
  EXPECT_EQ(mixed->r, background->r ^ first.r ^ second.r);
  EXPECT_EQ(mixed->g, background->g ^ first.g ^ second.g);
  EXPECT_EQ(mixed->b, background->b ^ first.b ^ second.b);

  // The mode already set changes nothing.
  w.fileMsg.modified = 0;
  ASSERT_TRUE(w.DispatchCommand(engine::kCmdFillXor));
  EXPECT_EQ(w.fileMsg.modified, 0);
  // Returning to opaque repaints the overlap in the later fill's plain colour.
  ASSERT_TRUE(w.DispatchCommand(engine::kCmdFillOpaque));
  EXPECT_EQ(PixelAt(w, Picture(w), overlap), second);
  w.Destroy();
}

TEST_F(FillsFunctions, AFillWhoseVertexIsGoneIsNotDrawnAndHideColorHidesEveryFill) {
  PlaneWindow w(0);
  Square(w);
  // The records are built directly, so no dialog check refuses the missing vertex.
  kernel::FillRecord fill;
  kernel::InitFillRecord(fill);
  fill.mode = kernel::kFillPolygon;
  fill.style = 4;
  fill.vertices = {};
  fill.vertices[0] = 0;
  fill.vertices[1] = 1;
  fill.vertices[2] = 2;
  fill.vertices[3] = kernel::kFillListEnd;
  w.fills.push_back(fill);
  // The second record copies the first but names a vertex index that no point has.
  fill.vertices[2] = 7000;  // no such point
  w.fills.push_back(fill);
  const Color colour = Color::FromColorRef(w.DrawColor(4));
  // The intact fill alone colours the sample point in ABC.
  EXPECT_EQ(PixelAt(w, Picture(w), {1.5L, 0.3L}), colour);
  w.fills.erase(w.fills.begin());
  w.wing.pictureValid = 0;  // as the fill commands mark the picture
  // With only the record that has a missing vertex left, nothing is drawn there.
  EXPECT_NE(PixelAt(w, Picture(w), {1.5L, 0.3L}), colour);
  // A copy is put at the head and given back its vertex 2, so a drawable fill exists again. Even
  // so, HideColor leaves the point uncoloured.
  w.fills.insert(w.fills.begin(), w.fills[0]);
  w.fills[0].vertices[2] = 2;
  ASSERT_TRUE(w.DispatchCommand(engine::kCmdHideColor));
  EXPECT_NE(PixelAt(w, Picture(w), {1.5L, 0.3L}), colour);
  w.Destroy();
}

TEST_F(FillsFunctions, ATriangleFilledFromTheDialogGoesIntoTheSvgExport) {
  PlaneWindow w(0);
  Square(w);
  plane::TFillDlg& d = FillDialog(w);
  d.SetItemText(plane::kFillVertices, "ABC");
  d.PressButton(plane::kFillMake);
  ASSERT_TRUE(w.DispatchCommand(engine::kCmdFillXor));  // vector outputs fill plainly
  ScriptedResponder script;
  // The responder supplies the file name, presses OK in the export dialog and answers one message.
  script.ChooseFile((folder_ / "fill.svg").string());
  script.OnDialog("SVG", [](platform::Dialog& dialog) { dialog.PressButton(platform::IDOK); });
  script.AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(view::kCmdExportSVG));
  EXPECT_TRUE(script.Unexpected().empty());
  std::ifstream in(folder_ / "fill.svg");
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  // Only the presence of a polygon element is checked; the whole SVG is printed if it is missing.
  EXPECT_NE(svg.find("<polygon"), std::string::npos) << svg;
  w.Destroy();
}

// --- Bounce path --------------------------------------------------------------------------------

TEST_F(FillsFunctions, TheBounceCommandSetsThePathAndRefusesBadInput) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(1, 0.5L);
  w.FreePoint(-3, -3);
  w.FreePoint(3, -3);
  w.FreePoint(3, 3);
  w.FreePoint(-3, 3);
  // C to F, closed back to C, make a 6 by 6 square about the origin for the path to bounce in.
  ASSERT_EQ(w.SegmentsLinesRays(111, "CDEFC"), 0);
  ScriptedResponder script;
  // Three scripted runs of the bounce dialog. "AA" repeats a label, a count of 0 is not positive,
  // and each refusal brings one message to answer. The third run is accepted.
  script.FillAndPress("BNCE", {{211, "AA"}, {212, "4"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  script.FillAndPress("BNCE", {{211, "AB"}, {212, "0"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  script.FillAndPress("BNCE", {{211, "AB"}, {212, "4"}}, platform::IDOK);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.DispatchCommand(kCmdBounce));
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"duplicate label", "positive value?"}));
  EXPECT_EQ(w.bounce.shown, 1);
  EXPECT_EQ(w.bounce.start, 0);
  EXPECT_EQ(w.bounce.aim, 1);
  EXPECT_EQ(w.bounce.impacts, 4);
  std::vector<Point2> points;
  // Worked example: from A (0, 0) aimed at B (1, 0.5) the slope is 1/2, so the path meets the wall
  // x = 3 at y = 1.5. Four impacts plus the start give 5 points.
  EXPECT_EQ(w.ComputeBouncePath(points), 5);
  EXPECT_NEAR(static_cast<double>(points[1].x), 3, 1e-9);
  EXPECT_NEAR(static_cast<double>(points[1].y), 1.5, 1e-9);
  EXPECT_TRUE(script.Unexpected().empty());
  w.Destroy();
}

// --- Data table ---------------------------------------------------------------------------------

TEST_F(FillsFunctions, TheDataTableRecordsDistinctRowsOfTheShownMeasurements) {
  PlaneWindow w(0);
  w.FreePoint(1, 2);
  // "3+4" evaluates to 7, "A" names the point (1, 2), "#" is read from the first parameter, and
  // "2*#" is hidden below.
  for (const char* text : {"3+4", "A", "#", "2*#"}) {
    view::TextItem item;
    item.text = text;
    item.evalCode = 0;
    w.textItems.measurements.push_back(item);
  }
  w.textItems.measurements[3].shown = 0;
  // A point gives a column for x and one for y; a hidden text gives none.
  const auto columns = w.DataTableColumns();
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[1].text, "A");
  EXPECT_EQ(columns[1].values, 2);
  EXPECT_EQ(columns[2].text, "#");
  // Nothing is recorded before the collect command.
  EXPECT_EQ(w.RecordDataRow(), 0);  // the data are not collected yet
  ASSERT_TRUE(w.DispatchCommand(718));  // Other > Data > Collect
  EXPECT_EQ(w.RecordDataRow(), 1);
  // A row equal to the last one is not recorded again.
  EXPECT_EQ(w.RecordDataRow(), 0);  // the same values again
  // Changing the parameter gives a new row: 7, 1, 2, 0.5.
  w.compiler.settings.parameters[0].value = 0.5L;
  EXPECT_EQ(w.RecordDataRow(), 1);
  ASSERT_EQ(w.dataRows.size(), 2u);
  EXPECT_EQ(w.dataRows[1][0], 7);
  EXPECT_EQ(w.dataRows[1][1], 1);
  EXPECT_EQ(w.dataRows[1][2], 2);
  EXPECT_EQ(w.dataRows[1][3], 0.5L);
  const std::string text = w.dataWindow()->editor().Text();
  // The two recorded rows give three line ends in the data window's text.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;

  // While the user's edits stand, nothing is recorded.
  w.dataWindow()->editor().SetModified(true);
  w.compiler.settings.parameters[0].value = 0.75L;
  EXPECT_EQ(w.RecordDataRow(), 0);

  ScriptedResponder script;
  std::string question;
  script.OnDialog("YNMBOX", [&question](platform::Dialog& box) {
    question = box.GetItemText(231);
    box.PressButton(shell::kYesButton);
  });
  // Zeroing asks for confirmation first; Yes clears both the rows and the editor text.
  ASSERT_TRUE(w.DispatchCommand(engine::kCmdZeroData));
  EXPECT_TRUE(w.dataRows.empty());
  EXPECT_EQ(question, "delete data");
  EXPECT_EQ(w.dataWindow()->editor().Text(), "");
  w.Destroy();
}

// --- Random shapes ------------------------------------------------------------------------------

TEST_F(FillsFunctions, TheRandomShapesRunUntilAKeyAndLeaveTheFigureAlone) {
  // The same run is made with each constructor value, 0 and 1.
  for (const std::uint8_t hyperbolic : {0, 1}) {
    PlaneWindow w(hyperbolic);
    w.FreePoint(0.1L, 0.2L);
    const auto history = w.history().steps.size();
    const std::string caption = w.Caption();
    // Seeding makes the random run repeatable.
    kernel::SeedRandom(7);
    // The key press is queued before the command starts, so the animation meets it and
    // DispatchCommand returns.
    platform::PostKeyPressForTesting(&w, 'A', 0, "a");
    ASSERT_TRUE(w.DispatchCommand(kCmdRandomShapes));
    // The run adds no history step and leaves the point's x and the caption unchanged.
    EXPECT_EQ(w.history().steps.size(), history);
    EXPECT_EQ(w.tables().xy[0].x, 0.1L);
    EXPECT_EQ(w.Caption(), caption);
    w.Destroy();
  }
}

}  // namespace
