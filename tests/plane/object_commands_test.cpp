// The plane window's object commands: lists of points, lines and circles, deleting points and
// lines, pasting coordinates, triangle centres, perpendicular bisectors and the label settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/scripted_responder.h"
#include "plane/object_dialogs.h"
#include "plane_window.h"
#include "shell/file_msg_win.h"
#include "shell/pre_text_win.h"
#include "support/isolated_folders.h"
#include "view/qel_wing.h"

namespace {

using plane_test::PlaneWindow;

using ObjectCommands = IsolatedFolders;

// Counts the history's steps of one kind by scanning every recorded step; the tests compare counts
// before and after a command to tell whether it added a step or took one back.
int Count(PlaneWindow& w, int kind) {
  int n = 0;
  for (const kernel::ConstructionRecord& step : w.history().steps) n += step.kind == kind ? 1 : 0;
  return n;
}

// Splits text at each CRLF pair. A trailing piece with no CRLF after it is dropped, so a text that
// ends every line with CRLF yields exactly its lines, and a text without any CRLF yields an empty
// vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    // Skips both separator characters so the next search starts at the first character of the next
    // line.
    start = end + 2;
  }
  return lines;
}

TEST_F(ObjectCommands, PointListNumbersAndCaption) {
  PlaneWindow w(0);
  w.numberFormat.decimals = 1;
  for (int i = 0; i < 4; ++i) w.FreePoint(i, 0);
  // Deleting C leaves a gap: the list keeps each point's own number, so D stays "4.", and the
  // caption counts 3 existing points out of the 4 made.
  ASSERT_EQ(w.DeletePoints("C"), 0);
  ASSERT_TRUE(w.DispatchCommand(811));
  shell::TTextWin* list = w.ListWindow(engine::TGeom10Win::ListKind::kPoints);
  EXPECT_TRUE(list->Caption().starts_with("3/4 points [")) << list->Caption();
  EXPECT_EQ(Lines(list->preText.text), (std::vector<std::string>{"1. A = (0.0, 0.0) (unit 0)", "2. B = (1.0, 0.0) (unit 0)",
                                                                  "4. D = (3.0, 0.0) (unit 0)"}));
  EXPECT_EQ(list->fileMsg.fileName, "points.txt");
  EXPECT_FALSE(list->IsModified());
  // The title names the figure's file as the file dialogs show it; the list's own title is
  // program text.
  w.fileMsg.fileName = "/data/\xD0\x9A\xD1\x83\xD0\xB1.kv2";
  ASSERT_TRUE(w.DispatchCommand(811));
  EXPECT_EQ(list->ShownCaptionUtf8(), "3/4 points [\xD0\x9A\xD1\x83\xD0\xB1.kv2]");
  // The stored title holds question marks where the shown caption holds the non-ASCII file name.
  EXPECT_EQ(list->preText.title, "3/4 points [???.kv2]");
  // Saved under another name, the open list's title follows at once.
  w.fileMsg.fileName = (folder_ / "renamed.kv2").string();
  w.fileMsg.named = 1;
  // Saving with named set writes to renamed.kv2 inside the test folder; the caption shows only the
  // base name, without the folder.
  ASSERT_TRUE(w.Save());
  EXPECT_EQ(list->ShownCaptionUtf8(), "3/4 points [renamed.kv2]");

  // From ten entries on the numbers are padded to the widest.
  for (int i = 4; i < 12; ++i) w.FreePoint(i, 0);
  ASSERT_TRUE(w.DispatchCommand(811));
  const std::vector<std::string> lines = Lines(list->preText.text);
  // Twelve points were made and C stays deleted, so 11 rows remain; the widest number, "12", has
  // two digits, so "1." gets a leading space.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_TRUE(lines[0].starts_with(" 1. A")) << lines[0];
  EXPECT_TRUE(lines[10].starts_with("12. ")) << lines[10];
  EXPECT_TRUE(list->Caption().starts_with("11/12 points")) << list->Caption();
}

TEST_F(ObjectCommands, ACoordinateThatRoundsToZeroFromBelowShowsNoSign) {
  PlaneWindow w(0);
  w.numberFormat.decimals = 5;
  // At five decimals A's x of -1e-9 and y of -0.000004 both round to zero and must print without a
  // minus sign, while B's x of -0.000006 rounds to -0.00001 and keeps its sign.
  w.FreePoint(-1e-9L, -0.000004L);
  w.FreePoint(-0.000006L, 0);
  ASSERT_TRUE(w.DispatchCommand(811));
  shell::TTextWin* list = w.ListWindow(engine::TGeom10Win::ListKind::kPoints);
  EXPECT_EQ(Lines(list->preText.text), (std::vector<std::string>{"1. A = (0.00000, 0.00000) (unit 0)",
                                                                  "2. B = (-0.00001, 0.00000) (unit 0)"}));
}

TEST_F(ObjectCommands, LineListWithEquationsOnlyWithTheAxes) {
  PlaneWindow w(0);
  w.numberFormat.decimals = 0;
  w.FreePoint(0, 1);
  w.FreePoint(1, 3);
  w.FreePoint(-2, 0);
  w.FreePoint(-2, 5);
  // AB runs through (0,1) and (1,3), slope 2, so its equation is y - 2x = 1; CD is vertical at x =
  // -2. With zero decimals both equations print as integers.
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB/CD"), 0);
  ASSERT_TRUE(w.DispatchCommand(746));
  shell::TTextWin* list = w.ListWindow(engine::TGeom10Win::ListKind::kLines);
  EXPECT_EQ(Lines(list->preText.text), (std::vector<std::string>{"AB", "CD"}));
  EXPECT_TRUE(list->Caption().starts_with("2 lines [")) << list->Caption();
  // View > Axes: the open list follows at once, both ways.
  ASSERT_TRUE(w.DispatchCommand(view::kCmdAxes));
  EXPECT_EQ(Lines(list->preText.text), (std::vector<std::string>{"AB:   y - 2x = 1", "CD:   x = -2"}));
  ASSERT_TRUE(w.DispatchCommand(view::kCmdAxes));
  EXPECT_EQ(Lines(list->preText.text), (std::vector<std::string>{"AB", "CD"}));
}

// Edit > Decimals: the open list of circles and the construction dialogs' lists of circles show
// their numbers (the radius, an arc's angle) in the new form at once, not from the next step on.
TEST_F(ObjectCommands, OpenCircleListsTakeNewDecimalsAtOnce) {
  PlaneWindow w(0);
  w.numberFormat.decimals = 2;
  w.numberFormat.fieldWidth = 4;
  const int c = w.FreePoint(0, 0);
  const int d = w.FreePoint(1, 0);
  // A kind 94 step from centre c through d with angle text -90. At two decimals the list shows the
  // radius as 1.00 and not as 1.00000, which is checked before the decimals change.
  ASSERT_EQ(w.Step(94, {c, d, 0xFFFF, 0, 0, 0}, {"-90"}), 0);
  ASSERT_TRUE(w.DispatchCommand(787));
  ASSERT_TRUE(w.DispatchCommand(786));
  shell::TTextWin* list = w.ListWindow(engine::TGeom10Win::ListKind::kCircles);
  plane::TCircAttrDlg* dialog = w.circleAttributeDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->ListCount(plane::kAttrCircles), 1);
  EXPECT_NE(list->preText.text.find("1.00"), std::string::npos) << list->preText.text;
  EXPECT_EQ(list->preText.text.find("1.00000"), std::string::npos) << list->preText.text;
  platform::ScriptedResponder script;
  // Queues the answer for the Decimals dialog: the text 5 in its item 211, then OK. Unexpected()
  // at the end confirms that no other dialog or message came up.
  script.FillAndPress("DP", {{211, "5"}}, platform::IDOK);
  w.DispatchCommand(shell::kCmdDecimals);
  ASSERT_EQ(w.numberFormat.decimals, 5);
  // Both the open list and the attribute dialog's row show the five-decimal numbers as soon as the
  // setting changes, before any new step is made.
  EXPECT_NE(list->preText.text.find("1.00000"), std::string::npos) << list->preText.text;
  EXPECT_NE(list->preText.text.find("90.00000"), std::string::npos) << list->preText.text;
  const std::string row = dialog->ListText(plane::kAttrCircles, 0);
  EXPECT_NE(row.find("90.00000"), std::string::npos) << row;
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(ObjectCommands, DeletingLinesByTypedPairs) {
  PlaneWindow w(0);
  // A, B and C on one line: the pair BC names the same line again.
  w.FreePoint(0, 0);
  w.FreePoint(2, 0);
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
  w.FreePoint(1, 0);
  ASSERT_TRUE(w.AddPointToLine(2, 0));
  ASSERT_EQ(w.DeleteLines("acb"), 0);
  ASSERT_EQ(Count(w, 142), 1);
  const kernel::ConstructionRecord& step = w.history().steps.back();
  EXPECT_EQ(std::vector<int>(step.operands.begin(), step.operands.begin() + 7),
            (std::vector<int>{0, 2, 0, 2, 1, 0, 0xFFFF}));
  EXPECT_FALSE(w.tables().lines[0].exists);

  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  // A single name makes no pair: the call returns 1 after one message, answered by the queued OK,
  // and adds no step.
  EXPECT_EQ(w.DeleteLines("A"), 1);
  EXPECT_EQ(Count(w, 142), 1);
}

TEST_F(ObjectCommands, FourteenLinesMakeTwoDeletionSteps) {
  PlaneWindow w(0);
  // The points lie on y = x², so no three are collinear and the 15-point polyline gives 14
  // distinct lines.
  for (int i = 0; i < 15; ++i) w.FreePoint(i, i * i);
  std::string all;
  for (int i = 0; i < 15; ++i) w.AppendPointName(all, i);
  ASSERT_EQ(w.SegmentsLinesRays(111, all), 0);
  ASSERT_EQ(w.DeleteLines(all), 0);
  ASSERT_EQ(Count(w, 142), 2);
  const kernel::ConstructionRecord& last = w.history().steps.back();
  EXPECT_EQ(last.operands[2], 13);
  EXPECT_EQ(last.operands[3], 0xFFFF);
  for (int i = 0; i < 14; ++i) EXPECT_FALSE(w.tables().lines[static_cast<std::size_t>(i)].exists) << i;
  // No line is left for Delete > All lines: it is grey and adds no step.
  EXPECT_FALSE(w.DispatchCommand(1160));
  EXPECT_EQ(Count(w, 144), 0);
}

TEST_F(ObjectCommands, PastedCoordinatesMakePoints) {
  PlaneWindow w(0);
  // Five numbers give two points, (1,2) and (3,4); the odd fifth number is dropped, so last_point
  // is 1.
  platform::CopyTextToClipboard("1 2 3 4 5");
  ASSERT_TRUE(w.DispatchCommand(734));
  ASSERT_EQ(w.tables().last_point, 1);
  EXPECT_EQ(w.tables().xy[0].x, 1);
  EXPECT_EQ(w.tables().xy[0].y, 2);
  EXPECT_EQ(w.tables().xy[1].x, 3);
  EXPECT_EQ(w.tables().xy[1].y, 4);
  // A comma is accepted as a separator, and a fraction is read exactly.
  platform::CopyTextToClipboard("-1.5, 2");
  ASSERT_TRUE(w.DispatchCommand(734));
  ASSERT_EQ(w.tables().last_point, 2);
  EXPECT_EQ(w.tables().xy[2].x, -1.5L);
  EXPECT_EQ(w.tables().xy[2].y, 2);

  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  platform::CopyTextToClipboard("");
  ASSERT_TRUE(w.DispatchCommand(734));
  platform::CopyTextToClipboard("7");
  ASSERT_TRUE(w.DispatchCommand(734));
  // An empty clipboard and a single number each give one "nothing to do" message and make no
  // point.
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"nothing to do", "nothing to do"}));
  EXPECT_EQ(w.tables().last_point, 2);
}

TEST_F(ObjectCommands, ViewWindowFitsTheFigureOrSaysThereIsNothingToDo) {
  PlaneWindow w(0);
  w.FreePoint(1, 2);
  w.FreePoint(3, 1);
  constexpr int kCmdRestoreView = 764;
  platform::ScriptedResponder script;
  ASSERT_TRUE(w.DispatchCommand(kCmdRestoreView));
  EXPECT_TRUE(script.Messages().empty());
  const kernel::Box2 fitted = w.mapping.box;
  // The view is already fitted, so the second command only reports "nothing to do" and leaves the
  // box as it was.
  ASSERT_TRUE(w.DispatchCommand(kCmdRestoreView));
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
  EXPECT_EQ(w.mapping.box.xmin, fitted.xmin);
}

TEST_F(ObjectCommands, TableTextCollectsPastedText) {
  PlaneWindow w(0);
  platform::CopyTextToClipboard("1 2");
  ASSERT_EQ(w.PasteClipboardText(1), 0);
  ASSERT_EQ(w.PasteClipboardText(1), 0);
  // Each paste appends to tableText, joined by CRLF, with no CRLF after the last piece.
  EXPECT_EQ(w.tableText, "1 2\r\n1 2");
  shell::TTextWin* table = w.ListWindow(engine::TGeom10Win::ListKind::kTable);
  EXPECT_EQ(table->preText.text, "1 2\r\n1 2");
  EXPECT_TRUE(table->Caption().starts_with("table [")) << table->Caption();
  platform::CopyTextToClipboard("");
  // An empty clipboard makes the call return 9.
  EXPECT_EQ(w.PasteClipboardText(1), 9);
}

TEST_F(ObjectCommands, PointDeletionSkipsWhatItMayNotDelete) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);  // A
  w.FreePoint(1, 0);  // B
  w.FreePoint(5, 5);  // C
  w.FreePoint(6, 5);  // D
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
  platform::ScriptedResponder script;
  // B holds the segment AB; C goes.
  script.FillAndPress("ONEINPUT", {{211, "B,C"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(741));
  EXPECT_EQ(Count(w, 141), 1);
  EXPECT_FALSE(w.tables().PointExists(2));
  EXPECT_TRUE(w.tables().PointExists(1));
  // An unknown name returns 9, and A, held by segment AB, returns 133. Neither call shows a
  // message, since only the message from the dialog run is recorded.
  EXPECT_EQ(w.DeletePoints("Q"), 9);
  EXPECT_EQ(w.DeletePoints("A"), 133);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"needed for segment"}));
}

TEST_F(ObjectCommands, TriangleCentresOnePerTypedTriangle) {
  PlaneWindow w(0);
  // ABC is a right triangle with sides 3, 4 and 5, so its circumradius is half the hypotenuse,
  // 2.5; DEF is the same triangle shifted by 10.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {4, 0}, {0, 3}, {10, 0}, {14, 0}, {10, 3}}) {
    w.FreePoint(x, y);
  }
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "ABC/DEF"}}, platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(761));
  EXPECT_EQ(Count(w, 131), 2);
  EXPECT_NEAR(static_cast<double>(w.tables().circle_radius[0]), 2.5, 1e-12);

  // The incircle needs the sides drawn: grey until they are.
  EXPECT_FALSE(w.QueryCommand(762).enabled);
  EXPECT_EQ(Count(w, 132), 0);
  ASSERT_EQ(w.SegmentsLinesRays(111, "ABCA"), 0);
  EXPECT_EQ(w.TriangleCentres(132, "ABC", 0), 0);
  EXPECT_EQ(Count(w, 132), 1);
  // The incircle of a right triangle has radius (3 + 4 − 5)/2 = 1. It takes circle slot 2, after
  // the two circumcircles.
  EXPECT_NEAR(static_cast<double>(w.tables().circle_radius[2]), 1.0, 1e-12);
  EXPECT_TRUE(script.Messages().empty());
  // Two names make no triangle, so the call returns 1.
  EXPECT_EQ(w.TriangleCentres(131, "AB", 0), 1);
}

TEST_F(ObjectCommands, PerpendicularBisectorsOfTwoSegments) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(2, 0);
  w.FreePoint(0, 5);
  w.FreePoint(0, 9);
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB/CD"), 0);
  ASSERT_EQ(w.PerpendicularBisectors("AB CD"), 0);
  // Each of the two bisectors adds one step of kind 101 and one of kind 115. The first new point,
  // index 4, lies at x = 1, halfway along AB.
  EXPECT_EQ(Count(w, 101), 2);
  EXPECT_EQ(Count(w, 115), 2);
  EXPECT_EQ(w.tables().xy[4].x, 1);
  EXPECT_EQ(w.PerpendicularBisectors("A"), 1);
}

// After the bisectors of AB and BC the first line lists A, its midpoint D, then B: the
// perpendicular is proposed to the line through A and D, through the first point off it.
TEST_F(ObjectCommands, TheGeneralPerpendicularProposesTheFirstLineAndAPointOffIt) {
  PlaneWindow w(0);
  ASSERT_TRUE(w.DispatchCommand(712));  // Ctrl+T
  ASSERT_EQ(w.PerpendicularBisectors("AB BC"), 0);
  ASSERT_TRUE(w.DispatchCommand(776));
  engine::TDoUndoDlg* dialog = w.perpendicularDialog(false);
  ASSERT_NE(dialog, nullptr);
  // After the bisectors of AB and BC, the line field holds AD and the point field holds C.
  EXPECT_EQ(dialog->GetItemText(211), "AD");
  EXPECT_EQ(dialog->GetItemText(212), "C");
}

TEST_F(ObjectCommands, LabelModesCycle) {
  PlaneWindow w(0);
  // Without points the dot mode stays, and the user is told why.
  const int before = w.labelDisplay.globalMarker;
  {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    ASSERT_TRUE(w.DispatchCommand(826));
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
  }
  EXPECT_EQ(w.labelDisplay.globalMarker, before);
  w.FreePoint(0, 0);
  std::vector<int> dots;
  w.labelDisplay.globalMarker = 3;
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(w.DispatchCommand(826));
    dots.push_back(w.labelDisplay.globalMarker);
  }
  // The marker value runs from -1 to 4 and wraps from 4 back to -1.
  EXPECT_EQ(dots, (std::vector<int>{4, -1, 0, 1, 2, 3, 4}));
  std::vector<int> letters;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(w.DispatchCommand(823));
    letters.push_back(w.labelDisplay.labelMode);
  }
  // The label mode cycles through -1, 0 and 1.
  EXPECT_EQ(letters, (std::vector<int>{-1, 0, 1, -1}));

  // Home is offered from two points on.
  EXPECT_FALSE(w.QueryCommand(927).enabled);
  w.FreePoint(1, 0);
  ASSERT_TRUE(w.DispatchCommand(927));
  EXPECT_EQ(w.tables().names[0].dx, 0);
  EXPECT_EQ(w.tables().names[7000].dy, 0);
  ASSERT_TRUE(w.DispatchCommand(928));
  // The offset command sets each label's dx to 10, where Home had set it to 0.
  EXPECT_EQ(w.tables().names[0].dx, 10);

  platform::ScriptedResponder script;
  // The first input, 0, is refused with "positive value?" and its queued OK; the second input, 5,
  // is accepted.
  script.FillAndPress("ONEINPUT", {{211, "0"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  script.FillAndPress("ONEINPUT", {{211, "5"}}, platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(737));
  ASSERT_TRUE(w.DispatchCommand(737));
  EXPECT_EQ(w.labelDisplay.markerSize, 5);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"positive value?"}));
}

TEST_F(ObjectCommands, HomeAndOffsetSayThereIsNothingToDoWhereEveryLabelIsAlready) {
  struct Case {
    std::uint8_t hyperbolic;
    bool halfPlane;
  } cases[] = {{0, false}, {1, false}, {1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hyperbolic " << int{c.hyperbolic} << " half-plane " << c.halfPlane);
    PlaneWindow w(c.hyperbolic);
    w.stepEngine.model.HalfPlane = c.halfPlane;
    // In the half-plane the points are placed at y = 1 rather than on the axis y = 0.
    w.FreePoint(0, c.halfPlane ? 1 : 0);
    w.FreePoint(0.5L, c.halfPlane ? 1 : 0);  // Home is offered from two points on
    // Clearing modified lets the test see which of the commands below mark the figure changed.
    w.fileMsg.modified = 0;
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
    // A new figure's labels stand at the offset already.
    ASSERT_TRUE(w.DispatchCommand(928));
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
    EXPECT_FALSE(w.fileMsg.modified);
    ASSERT_TRUE(w.DispatchCommand(927));
    EXPECT_EQ(w.tables().names[0].dx, 0);
    EXPECT_TRUE(w.fileMsg.modified);
    ASSERT_TRUE(w.DispatchCommand(927));
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{"nothing to do", "nothing to do"}));
    // One label dragged away: Home brings it back.
    w.tables().names[0].dx = 7;
    ASSERT_TRUE(w.DispatchCommand(927));
    EXPECT_EQ(w.tables().names[0].dx, 0);
    // Home moves the dragged label back without a message, so the count stays at 2.
    EXPECT_EQ(script.Messages().size(), 2u);
  }
}

TEST_F(ObjectCommands, PerpendicularDialogsSuggestTheFirstLine) {
  PlaneWindow w(0);
  // Without points there is nothing to suggest: the item is grey.
  EXPECT_FALSE(w.DispatchCommand(670));
  EXPECT_EQ(w.perpendicularDialog(true), nullptr);
  w.FreePoint(0, 0);
  w.FreePoint(4, 0);
  w.FreePoint(1, 3);
  ASSERT_TRUE(w.DispatchCommand(776));
  EXPECT_EQ(w.perpendicularDialog(false)->GetItemText(211), "XX");
  ASSERT_EQ(w.SegmentsLinesRays(111, "ABCA"), 0);
  ASSERT_TRUE(w.DispatchCommand(670));
  engine::TDoUndoDlg* altitude = w.perpendicularDialog(true);
  ASSERT_NE(altitude, nullptr);
  // Once the triangle's sides exist, the altitude dialog proposes the first line, AB, and C, the
  // first point off it.
  EXPECT_EQ(altitude->GetItemText(211), "AB");
  EXPECT_EQ(altitude->GetItemText(212), "C");
  // Button 91 makes the altitude, one kind 115 step, and the dialog stays open.
  altitude->PressButton(91);
  EXPECT_EQ(Count(w, 115), 1);
  // Shown again, with the texts it had.
  altitude->SetItemText(212, "c");
  altitude->PressButton(2);
  ASSERT_TRUE(w.DispatchCommand(670));
  // Reopening returns the same dialog object, still holding the text typed before it was closed
  // with button 2.
  EXPECT_EQ(w.perpendicularDialog(true), altitude);
  EXPECT_EQ(altitude->GetItemText(212), "c");

  // The division of circles offers the last circle.
  ASSERT_EQ(w.Step(91, {0, 1}), 0);
  ASSERT_TRUE(w.DispatchCommand(778));
  EXPECT_EQ(w.divideCirclesDialog()->GetItemText(211), "AB");
  EXPECT_EQ(w.divideCirclesDialog()->GetItemText(212), "60.0");
}

}  // namespace
