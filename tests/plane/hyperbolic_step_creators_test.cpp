// The hyperbolic construction dialogs' operations (parallel, equidistant curve, horocycle, common
// perpendicular), the commands that open their dialogs, the new free point for sliders, and the
// triangle units of the Units menu.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/message_box.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "shell/page_win.h"
#include "support/isolated_folders.h"

namespace {

using plane_test::PlaneWindow;

using HyperbolicStepCreators = IsolatedFolders;

constexpr int kSegment = 111;

// A, B and the segment AB; C off it.
void SegmentAndPoint(PlaneWindow& w) {
  // Points are indexed in the order they are made, so these become A (0), B (1) and C (2); the
  // segment step then joins indices 0 and 1. An ASSERT failing here only leaves this helper, and
  // the calling test goes on with a partial figure.
  w.FreePoint(-0.4L, 0.1L);
  w.FreePoint(0.3L, 0.2L);
  ASSERT_EQ(w.Step(kSegment, {0, 1}), 0);
  w.FreePoint(0.1L, -0.4L);
}

// The last index of each figure table plus the number of history steps, so that one comparison can
// tell whether an operation left anything behind.
struct Tables {
  int points, lines, hypercycles, horocycles;
  std::size_t steps;
  // The defaulted comparison checks all five fields, so a stray point, line, curve or step each
  // makes two snapshots differ.
  bool operator==(const Tables&) const = default;
};

Tables Snapshot(PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  return {t.last_point, t.last_line, t.last_hypercycle, t.last_horocycle, w.history().steps.size()};
}

TEST_F(HyperbolicStepCreators, BadLabelsAreRefusedInOrderAndMakeNothing) {
  PlaneWindow w(1);
  SegmentAndPoint(w);
  using Creator = std::function<int(std::string&, std::string&)>;
  // The three creators take the same line and point texts, so every refusal case below runs
  // against each of them in turn.
  const std::vector<Creator> creators{
      [&](std::string& l, std::string& p) { return w.DoParallelNonEuclidean(l, p); },
      [&](std::string& l, std::string& p) { return w.DoEquidistantCurve(l, p); },
      [&](std::string& l, std::string& p) { return w.DoHorocycleThrough(l, p); },
  };
  struct Case {
    const char* line;
    const char* point;
    int code;
  };
  // The last case pairs the first case's repeated-point line "AA" with the third case's unknown
  // point "Z" and expects the third case's code, so that check runs before the one that gives 122.
  const Case cases[] = {{"AA", "C", 122}, {"AC", "C", 135}, {"AB", "Z", 2}, {"A", "C", 2}, {"AA", "Z", 2}};
  const Tables before = Snapshot(w);
  for (const Creator& create : creators) {
    for (const Case& k : cases) {
      std::string line = k.line;
      std::string point = k.point;
      EXPECT_EQ(create(line, point), k.code) << k.line << " " << k.point;
      // A refused call must leave every table and the history exactly as they were, including
      // anything it may have reserved.
      EXPECT_TRUE(Snapshot(w) == before);
    }
  }
  std::string first = "AB";
  std::string second = "AC";
  // The common perpendicular refuses the off-figure line "AC" with the same code the single-line
  // creators give for it.
  EXPECT_EQ(w.DoCommonPerpendicular(first, second), 135);
  EXPECT_TRUE(Snapshot(w) == before);
}

TEST_F(HyperbolicStepCreators, EachCreatorMakesItsStepWithTheLineItWasGiven) {
  PlaneWindow w(1);
  SegmentAndPoint(w);
  // The line is typed backwards on purpose, to show that each step keeps the line as it was given.
  std::string line = "BA";
  std::string point = "C";
  ASSERT_EQ(w.DoEquidistantCurve(line, point), 0);
  const kernel::ConstructionRecord& hypercycle = w.history().steps.back();
  EXPECT_EQ(hypercycle.kind, 130);
  EXPECT_EQ(hypercycle.operands[0], 0);
  EXPECT_EQ(hypercycle.operands[1], 2);
  EXPECT_EQ(w.tables().last_hypercycle, 0);

  // The same "BA" and "C" strings are passed again, so the creators must not have changed them.
  ASSERT_EQ(w.DoParallelNonEuclidean(line, point), 0);
  const kernel::ConstructionRecord& parallel = w.history().steps.back();
  EXPECT_EQ(parallel.kind, 119);
  // The parallel stores the point first (2, C), and its text keeps "BA" rather than a reordered
  // "AB".
  EXPECT_EQ(parallel.operands[0], 2);
  EXPECT_EQ(parallel.operands[1], 1);
  EXPECT_EQ(parallel.operands[2], 0);
  EXPECT_EQ(parallel.operands[3], 0);
  EXPECT_EQ(parallel.text[0], "BA");
}

TEST_F(HyperbolicStepCreators, AHorocycleAtAPointOffTheLineIsNotKept) {
  PlaneWindow w(1);
  SegmentAndPoint(w);
  const Tables before = Snapshot(w);
  std::string line = "AB";
  std::string point = "C";
  // C is not on AB: the horocycle's executor refuses and its reserved entry is given back.
  EXPECT_EQ(w.DoHorocycleThrough(line, point), 6);
  EXPECT_TRUE(Snapshot(w) == before);
  // B lies on AB, so the same call with the point changed now succeeds and fills the first
  // horocycle entry.
  point = "B";
  EXPECT_EQ(w.DoHorocycleThrough(line, point), 0);
  EXPECT_EQ(w.tables().last_horocycle, 0);
}

TEST_F(HyperbolicStepCreators, AHorocycleIsDrawn) {
  PlaneWindow w(1);
  // A is at (0.5, 0) and B at the origin, so AB lies along the x axis with B at the centre of the
  // disk.
  w.FreePoint(0.5L, 0);
  w.FreePoint(0, 0);
  ASSERT_EQ(w.Step(kSegment, {0, 1}), 0);
  std::string line = "AB";
  std::string point = "B";
  ASSERT_EQ(w.DoHorocycleThrough(line, point), 0);
  // The horocycle touches AB at B from below: the circle of radius 1/2 about (0, -1/2).
  platform::Bitmap picture(w.ClientWidth(), w.ClientHeight());
  w.PaintInto(*picture.CreateDC());
  platform::PointI pixel;
  // (0.5, -0.5) is half a unit from the centre (0, -0.5), so it lies on the horocycle named in the
  // comment above.
  w.WorldToPixel({0.5L, -0.5L}, pixel);
  bool dark = false;
  // Three pixels in a row are tried so that rounding in the world-to-pixel mapping cannot push the
  // drawn curve off the one pixel tested.
  for (int dx = -1; dx <= 1; ++dx) {
    const auto c = picture.GetPixel(pixel.x + dx, pixel.y);
    // A pixel counts as dark when its red, green and blue sum to less than 3 × 128; an empty
    // result from GetPixel is never counted.
    dark = dark || (c && c->r + c->g + c->b < 3 * 128);
  }
  EXPECT_TRUE(dark);
}

TEST_F(HyperbolicStepCreators, TheCurveDialogsOpenWithTheFigureAndMarkTheirCurves) {
  PlaneWindow w(1);
  // With no figure the equidistant and horocycle commands are disabled; they are enabled once a
  // line and a point exist.
  EXPECT_FALSE(w.QueryCommand(835).enabled);
  EXPECT_FALSE(w.QueryCommand(836).enabled);
  SegmentAndPoint(w);
  EXPECT_TRUE(w.QueryCommand(835).enabled);
  EXPECT_TRUE(w.QueryCommand(836).enabled);
  EXPECT_TRUE(w.QueryCommand(775).enabled);

  ASSERT_TRUE(w.DispatchCommand(835));
  auto* equidistant = w.curveDialog(835);
  ASSERT_NE(equidistant, nullptr);
  // The dialog opens already filled in with the figure's line and a point for it.
  EXPECT_EQ(equidistant->GetItemText(211), "AB");
  EXPECT_EQ(equidistant->GetItemText(212), "C");
  // Button 91 builds the curve and button 98 takes it back; after the undo the hypercycle table is
  // empty again, shown by -1.
  equidistant->PressButton(91);
  EXPECT_EQ(w.tables().last_hypercycle, 0);
  EXPECT_TRUE(equidistant->IsItemEnabled(98));
  equidistant->PressButton(98);
  EXPECT_EQ(w.tables().last_hypercycle, -1);

  ASSERT_TRUE(w.DispatchCommand(836));
  auto* horocycle = w.curveDialog(836);
  ASSERT_NE(horocycle, nullptr);
  // The horocycle dialog offers B rather than C, because its point must lie on the line.
  EXPECT_EQ(horocycle->GetItemText(212), "B");
  horocycle->PressButton(91);
  EXPECT_EQ(w.tables().last_horocycle, 0);

  ASSERT_TRUE(w.DispatchCommand(775));
  auto* parallel = w.curveDialog(775);
  ASSERT_NE(parallel, nullptr);
  // In this window the parallel dialog's action is 19 and the step it builds has kind 119.
  EXPECT_EQ(parallel->actionKind, 19);
  parallel->PressButton(91);
  EXPECT_EQ(w.history().steps.back().kind, 119);
}

// The Euclidean Line > Parallels offers a point off its line, so that its action builds at once;
// where every point lies on the drawn line, "through" is left empty rather than naming one of them.
TEST_F(HyperbolicStepCreators, TheEuclideanParallelOffersAPointOffItsLine) {
  // Each case builds a figure in a window of kind 0 and gives the texts the parallel dialog should
  // start with.
  struct Case {
    const char* name;
    std::function<void(PlaneWindow&)> figure;
    const char* line;
    const char* point;
  };
  const Case cases[] = {
      {"segment AB and C off it", [](PlaneWindow& w) { SegmentAndPoint(w); }, "AB", "C"},
      {"segment AB alone",
       [](PlaneWindow& w) {
         w.FreePoint(-0.4L, 0.1L);
         w.FreePoint(0.3L, 0.2L);
         ASSERT_EQ(w.Step(kSegment, {0, 1}), 0);
       },
       "AB", ""},
      {"two points and no line",
       [](PlaneWindow& w) {
         w.FreePoint(-0.4L, 0.1L);
         w.FreePoint(0.3L, 0.2L);
       },
       "XX", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(0);
    c.figure(w);
    ASSERT_TRUE(w.QueryCommand(775).enabled);
    ASSERT_TRUE(w.DispatchCommand(775));
    engine::TDoUndoDlg* parallel = w.curveDialog(775);
    ASSERT_NE(parallel, nullptr);
    EXPECT_EQ(parallel->GetItemText(211), c.line);
    EXPECT_EQ(parallel->GetItemText(212), c.point);
    // Only when a point was offered is the action pressed; it must build one step of kind 115 and
    // show no message box.
    if (*c.point != '\0') {
      platform::ScriptedResponder script;
      const std::size_t steps = w.history().steps.size();
      parallel->PressButton(91);
      EXPECT_EQ(script.Messages(), std::vector<std::string>{});
      ASSERT_EQ(w.history().steps.size(), steps + 1);
      EXPECT_EQ(w.history().steps.back().kind, 115);
    }
    // Each case makes its own window, so it is destroyed before the next case builds its figure.
    w.Destroy();
  }
}

TEST_F(HyperbolicStepCreators, ANewPointForASliderStandsOnThePointOrIsRefusedWhenTheTableIsFull) {
  PlaneWindow w(1);
  SegmentAndPoint(w);
  // A success returns 1; the new point takes the next index, 3, at the coordinates of point 2 (C).
  ASSERT_EQ(w.NewPointStep(2), 1);
  const engine::FigureTables& t = w.tables();
  EXPECT_EQ(t.last_point, 3);
  EXPECT_EQ(t.xy[3].x, t.xy[2].x);
  EXPECT_EQ(t.xy[3].y, t.xy[2].y);
  EXPECT_EQ(w.history().steps.back().kind, 121);

  // Pretending that the point table is full makes the next request fail without filling it for
  // real.
  w.tables().last_point = engine::kLastPointLimit;
  const std::size_t steps = w.history().steps.size();
  platform::ScriptedResponder script;
  // The refusal shows a message box, which the script answers with OK.
  script.AnswerMessage(platform::IDOK);
  EXPECT_EQ(w.NewPointStep(2), 0);
  EXPECT_EQ(w.history().steps.size(), steps);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"no more room"});
  // The real count is put back so that the window again matches the four points it holds.
  w.tables().last_point = 3;
}

TEST_F(HyperbolicStepCreators, TriangleUnitsOfferTheWindowsDefaultsAndRefusedOnesLeaveNothing) {
  PlaneWindow w(1);
  platform::ScriptedResponder script;
  std::vector<std::string> offered;
  // The dialog's three fields are read before OK is pressed, so the test sees the defaults it
  // offers.
  script.OnDialog("SSSDATA", [&](platform::Dialog& d) {
    offered = {d.GetItemText(211), d.GetItemText(212), d.GetItemText(213)};
    d.PressButton(platform::IDOK);
  });
  ASSERT_TRUE(w.DispatchCommand(704));
  EXPECT_EQ(offered, (std::vector<std::string>{"1.0", "1.3", "1.6"}));
  // Accepting the defaults builds three points, indices 0 to 2, in one step of kind 53.
  EXPECT_EQ(w.tables().last_point, 2);
  EXPECT_EQ(w.history().steps.back().kind, 53);

  // The angle dialog is filled with these values and accepted; the message that follows is
  // answered with OK.
  script.FillAndPress("AAADATA", {{211, "60"}, {212, "60"}, {213, "60.01"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(700));
  // After the refusal no points or lines beyond the first triangle's remain.
  EXPECT_EQ(w.tables().last_point, 2);
  EXPECT_EQ(w.tables().last_line, 2);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"inconsistent data"});
  // Every dialog and message box that appeared was one the script expected.
  EXPECT_TRUE(script.Unexpected().empty());
}

// The common perpendicular names the lines it was given as they were typed, in its texts (which
// the file keeps) and in the history, not by the feet it has just listed on them; a step of an
// earlier program keeps the names it was saved with.
TEST_F(HyperbolicStepCreators, TheCommonPerpendicularNamesItsLinesAsTyped) {
  struct Case {
    const char* name;
    std::uint8_t hyperbolic;
    std::function<void(PlaneWindow&)> figure;
    const char* first;
    const char* second;
    const char* described;
    // The texts the step takes once it is marked as unrevised, named after the feet rather than as
    // typed.
    std::array<const char*, 2> unrevisedTexts;
  };
  const Case cases[] = {
      {"plane: a side and its parallel through the third corner", 0,
       [](PlaneWindow& w) {
         w.FreePoint(-2, -1);
         w.FreePoint(2, -1);
         w.FreePoint(0, 1);
         // "ABCA" gives three segments, AB, BC and CA; the parallel built next through C adds the
         // point D, giving the line CD.
         ASSERT_EQ(w.SegmentsLinesRays(kSegment, "ABCA"), 0);
         std::string line = "AB";
         ASSERT_TRUE(w.DispatchCommand(775));
         engine::TDoUndoDlg* parallel = w.curveDialog(775);
         ASSERT_NE(parallel, nullptr);
         ASSERT_EQ(parallel->GetItemText(212), "C");
         platform::ScriptedResponder script;
         parallel->PressButton(91);
         ASSERT_EQ(script.Messages(), std::vector<std::string>{});
       },
       "AB", "CD", "EF perp to AB, CD", {"AE", "FC"}},
      {"disk: two segments", 1,
       [](PlaneWindow& w) {
         w.FreePoint(-0.6L, 0.5L);
         w.FreePoint(0.6L, 0.5L);
         w.FreePoint(0, -0.2L);
         w.FreePoint(-0.7L, -0.6L);
         w.FreePoint(-0.3L, -0.6L);
         // "AB/DE" gives two separate segments, AB and DE, with C left alone.
         ASSERT_EQ(w.SegmentsLinesRays(kSegment, "AB/DE"), 0);
       },
       "AB", "DE", "FG perp to AB, DE", {"AF", "DG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(c.hyperbolic);
    c.figure(w);
    // The dialog opens with the two lines that the test expects it to offer.
    ASSERT_TRUE(w.DispatchCommand(665));
    engine::TDoUndoDlg* dialog = w.commonPerpendicularDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetItemText(211), c.first);
    EXPECT_EQ(dialog->GetItemText(212), c.second);
    {
      platform::ScriptedResponder script;
      dialog->PressButton(engine::kDoUndoMark);
      EXPECT_EQ(script.Messages(), std::vector<std::string>{});
    }
    // StepAt returns a changeable reference, which lets the test set the step's revision below.
    kernel::ConstructionRecord& step = w.history().StepAt(w.history().steps.size() - 1);
    ASSERT_EQ(step.kind, 139);
    // Command 748 lists the history; the listing describes the new step with the feet it has just
    // named.
    ASSERT_TRUE(w.DispatchCommand(748));
    const std::string listing = w.historyWindow()->preText.text;
    EXPECT_NE(listing.find(std::string(": ") + c.described + " ("), std::string::npos) << listing;
    // Even after the listing, the step's texts are still the lines as they were typed.
    EXPECT_EQ(step.text[0], c.first);
    EXPECT_EQ(step.text[1], c.second);

    // A step marked as unrevised is listed again, and this time its texts are replaced by the
    // feet-based names.
    step.revision = kernel::kUnrevisedStep;
    ASSERT_TRUE(w.DispatchCommand(748));
    EXPECT_EQ(step.text[0], c.unrevisedTexts[0]);
    EXPECT_EQ(step.text[1], c.unrevisedTexts[1]);
    w.Destroy();
  }
}

}  // namespace
