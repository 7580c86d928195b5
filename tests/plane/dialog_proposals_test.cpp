// What the construction dialogs of the plane, the disk and the half-plane open with: Enter on it
// makes the step, or the field is empty when the figure has nothing to offer; and what the
// Line-Line dialog says of two lines that are one or meet at a point already made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "resources/resource_script.h"
#include "support/isolated_folders.h"

namespace {

using plane_test::PlaneWindow;

using DialogProposals = IsolatedFolders;

constexpr int kOfferHalfPlane = 909;
constexpr int kOfferPointOnSegment = 794;
constexpr int kOfferCoordinates = 789;
constexpr int kOfferLineIntersection = 780;
constexpr int kOfferBounce = 806;
constexpr int kOfferRandomPointOnSegment = 730;
constexpr int kOfferCommonPerpendicular = 665;

// The three models: 0 the Euclidean plane, 1 the disk, 2 the upper half-plane.
void OfferModel(PlaneWindow& w, int model) {
  if (model == 2) {
    ASSERT_TRUE(w.DispatchCommand(kOfferHalfPlane));
  }
}

std::uint8_t OfferHyperbolic(int model) { return model > 0 ? 1 : 0; }

// Points A to E, inside the disk and above the half-plane's boundary, with the sides of triangle
// ABC and, when asked, segment DE across AB.
void OfferTrianglePoints(PlaneWindow& w, bool across) {
  w.FreePoint(-0.4L, 0.2L);
  w.FreePoint(0.4L, 0.2L);
  w.FreePoint(0, 0.7L);
  w.FreePoint(0, 0.1L);
  w.FreePoint(0.1L, 0.9L);
  ASSERT_EQ(w.SegmentsLinesRays(111, "ABCA"), 0);
  if (across) {
    ASSERT_EQ(w.SegmentsLinesRays(111, "DE"), 0);
  }
}

void OfferTriangle(PlaneWindow& w) { OfferTrianglePoints(w, false); }
void OfferTriangleAcross(PlaneWindow& w) { OfferTrianglePoints(w, true); }

// Two sides AB, BC and, apart from them, DE: parallel to AB in the plane, and in the hyperbolic
// models on the same side of the y axis' perpendicular, so that the two never meet.
void OfferChordApart(PlaneWindow& w) {
  w.FreePoint(-0.4L, 0.2L);
  w.FreePoint(0.4L, 0.2L);
  w.FreePoint(0, 0.5L);
  w.FreePoint(-0.4L, 0.8L);
  w.FreePoint(0.4L, 0.8L);
  ASSERT_EQ(w.SegmentsLinesRays(111, "ABC/DE"), 0);
}

int OfferedSteps(PlaneWindow& w, int kind) {
  int n = 0;
  for (const kernel::ConstructionRecord& step : w.history().steps) n += step.kind == kind ? 1 : 0;
  return n;
}

// Opens the dialog, checks what its fields offer, presses Enter and counts the steps of the kind.
void EnterOnOffer(PlaneWindow& w, int command, engine::TDoUndoDlg* (*dialogOf)(PlaneWindow&),
                  const std::vector<std::string>& offered, int kind, int made) {
  ASSERT_TRUE(w.DispatchCommand(command));
  engine::TDoUndoDlg* dialog = dialogOf(w);
  ASSERT_NE(dialog, nullptr);
  for (std::size_t i = 0; i < offered.size(); ++i) {
    const int id = engine::kDoUndoFirstEdit + static_cast<int>(i);
    EXPECT_TRUE(dialog->HasItem(id));
    EXPECT_EQ(dialog->GetItemText(id), offered[i]) << "field " << id;
  }
  const int before = OfferedSteps(w, kind);
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  dialog->PressKey(resources::kKeyEnter);
  EXPECT_EQ(OfferedSteps(w, kind) - before, made);
  EXPECT_EQ(script.Messages().size(), made > 0 ? 0U : 1U);
}

engine::TDoUndoDlg* OfferSegmentDialog(PlaneWindow& w) { return w.relativePointDialog(1); }
engine::TDoUndoDlg* OfferCoordinateDialog(PlaneWindow& w) { return w.coordinateDialog(); }
engine::TDoUndoDlg* OfferLineLineDialog(PlaneWindow& w) { return w.intersectionDialog(); }
engine::TDoUndoDlg* OfferCommonDialog(PlaneWindow& w) { return w.commonPerpendicularDialog(); }

TEST_F(DialogProposals, EnterOnWhatADialogOffersMakesItsStep) {
  struct Case {
    const char* what;
    int model;
    int command;
    engine::TDoUndoDlg* (*dialog)(PlaneWindow&);
    void (*figure)(PlaneWindow&);  // null for an empty figure
    std::vector<std::string> offered;
    int kind;
    int made;  // steps Enter makes: 0 where nothing was offered
  };
  const std::vector<Case> cases{
      // The newest segment, though the newest points D and E bound none.
      {"on segment, plane", 0, kOfferPointOnSegment, OfferSegmentDialog, OfferTriangle, {"CA", "1/2"}, 101, 1},
      {"on segment, disk", 1, kOfferPointOnSegment, OfferSegmentDialog, OfferTriangle, {"CA", "1/2"}, 101, 1},
      {"on segment, half-plane", 2, kOfferPointOnSegment, OfferSegmentDialog, OfferTriangle, {"CA", "1/2"}, 101, 1},
      {"coordinates, plane", 0, kOfferCoordinates, OfferCoordinateDialog, nullptr, {"0.0", "0.0"}, 122, 1},
      {"coordinates, disk", 1, kOfferCoordinates, OfferCoordinateDialog, nullptr, {"0.0", "0.0"}, 122, 1},
      // The half-plane's boundary holds the origin.
      {"coordinates, half-plane", 2, kOfferCoordinates, OfferCoordinateDialog, nullptr, {"0.0", "1.0"}, 122, 1},
      // The sides of a triangle meet at its vertices: a line across one is offered with it.
      {"line-line, plane", 0, kOfferLineIntersection, OfferLineLineDialog, OfferTriangleAcross, {"AB", "DE"}, 103, 1},
      {"line-line, disk", 1, kOfferLineIntersection, OfferLineLineDialog, OfferTriangleAcross, {"AB", "DE"}, 103, 1},
      {"line-line, half-plane", 2, kOfferLineIntersection, OfferLineLineDialog, OfferTriangleAcross, {"AB", "DE"}, 103, 1},
      {"line-line, plane, only vertices", 0, kOfferLineIntersection, OfferLineLineDialog, OfferTriangle, {"XX", "YY"}, 103, 1},
      {"line-line, disk, only vertices", 1, kOfferLineIntersection, OfferLineLineDialog, OfferTriangle, {"", ""}, 103, 0},
      // Lines that meet have no common perpendicular.
      {"common, plane", 0, kOfferCommonPerpendicular, OfferCommonDialog, OfferChordApart, {"AB", "DE"}, 139, 1},
      {"common, disk", 1, kOfferCommonPerpendicular, OfferCommonDialog, OfferChordApart, {"AB", "DE"}, 139, 1},
      {"common, half-plane", 2, kOfferCommonPerpendicular, OfferCommonDialog, OfferChordApart, {"AB", "DE"}, 139, 1},
      {"common, disk, only vertices", 1, kOfferCommonPerpendicular, OfferCommonDialog, OfferTriangle, {"", ""}, 139, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneWindow w(OfferHyperbolic(c.model));
    OfferModel(w, c.model);
    if (c.figure != nullptr) c.figure(w);
    EnterOnOffer(w, c.command, c.dialog, c.offered, c.kind, c.made);
    w.fileMsg.modified = 0;
    w.Destroy();
  }
}

TEST_F(DialogProposals, WithoutASegmentPointOnSegmentOpensEmpty) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(1, 0);
  EnterOnOffer(w, kOfferPointOnSegment, OfferSegmentDialog, {"", "1/2"}, 101, 0);
  // Typed, the field takes a segment drawn meanwhile.
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
  w.relativePointDialog(1)->SetItemText(engine::kDoUndoFirstEdit, "AB");
  EXPECT_TRUE(w.relativePointDialog(1)->Mark());
  EXPECT_EQ(OfferedSteps(w, 101), 1);
  w.Destroy();
}

TEST_F(DialogProposals, TheCoordinateOfferFollowsTheModelItIsShownIn) {
  PlaneWindow w(1);
  ASSERT_TRUE(w.DispatchCommand(kOfferCoordinates));
  engine::TDoUndoDlg* dialog = w.coordinateDialog();
  EXPECT_EQ(dialog->GetItemText(engine::kDoUndoFirstEdit + 1), "0.0");
  dialog->PressButton(2);
  ASSERT_TRUE(w.DispatchCommand(kOfferHalfPlane));
  ASSERT_TRUE(w.DispatchCommand(kOfferCoordinates));
  EXPECT_EQ(dialog->GetItemText(engine::kDoUndoFirstEdit + 1), "1.0");
  platform::ScriptedResponder script;
  dialog->PressKey(resources::kKeyEnter);
  EXPECT_EQ(OfferedSteps(w, 122), 1);
  EXPECT_TRUE(script.Messages().empty());
  // Typed texts stay as they are.
  dialog->SetItemText(engine::kDoUndoFirstEdit + 1, "2.0");
  dialog->PressButton(2);
  ASSERT_TRUE(w.DispatchCommand(kOfferHalfPlane));
  ASSERT_TRUE(w.DispatchCommand(kOfferCoordinates));
  EXPECT_EQ(dialog->GetItemText(engine::kDoUndoFirstEdit + 1), "2.0");
  w.Destroy();
}

TEST_F(DialogProposals, BounceAndARandomPointOnASegmentAcceptWhatTheyOffer) {
  PlaneWindow w(0);
  // A and B, the first points, bound no segment.
  for (int i = 0; i < 5; ++i) w.FreePoint(i, i * i);
  ASSERT_EQ(w.SegmentsLinesRays(111, "CDE"), 0);
  std::vector<std::string> offered;
  platform::ScriptedResponder script;
  const auto enter = [&](platform::Dialog& d) {
    for (const int id : {engine::kDoUndoFirstEdit, engine::kDoUndoFirstEdit + 1}) {
      if (d.HasItem(id)) offered.push_back(d.GetItemText(id));
    }
    d.PressKey(resources::kKeyEnter);
  };
  script.OnDialog("BNCE", enter).OnDialog("ONEINPUT", enter);
  ASSERT_TRUE(w.DispatchCommand(kOfferBounce));
  ASSERT_TRUE(w.DispatchCommand(kOfferRandomPointOnSegment));
  EXPECT_EQ(offered, (std::vector<std::string>{"AB", "10", "CD"}));
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(w.bounce.shown, 1);
  EXPECT_EQ(OfferedSteps(w, 81), 1);
  EXPECT_TRUE(script.Unexpected().empty());
  w.fileMsg.modified = 0;
  w.Destroy();
}

TEST_F(DialogProposals, LineLineSaysWhenTheLinesAreOneOrMeetAtAPointOfTheirs) {
  for (const int model : {0, 1, 2}) {
    SCOPED_TRACE(model);
    PlaneWindow w(OfferHyperbolic(model));
    OfferModel(w, model);
    OfferTrianglePoints(w, false);
    ASSERT_TRUE(w.DispatchCommand(kOfferLineIntersection));
    engine::TDoUndoDlg* dialog = w.intersectionDialog();
    const int points = w.tables().last_point;
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
             {"AB", "AB"}, {"BA", "AB"}, {"AB", "BC"}, {"CA", "BC"}}) {
      dialog->SetItemText(engine::kDoUndoFirstEdit, first);
      dialog->SetItemText(engine::kDoUndoFirstEdit + 1, second);
      EXPECT_FALSE(dialog->Mark());
    }
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{"coincident lines", "coincident lines", "lines meet at B",
                                                           "lines meet at C"}));
    EXPECT_EQ(w.tables().last_point, points);
    EXPECT_EQ(OfferedSteps(w, 103), 0);
    w.fileMsg.modified = 0;
    w.Destroy();
  }
}

}  // namespace
