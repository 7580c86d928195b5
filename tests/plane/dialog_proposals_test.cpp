// What the construction dialogs of the plane, the disk and the half-plane open with: Enter on it
// makes the step, or the field is empty when the figure has nothing to offer; and what the
// Line-Line dialog says of two lines that are one or meet at a point already made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "plane/candidate_dialogs.h"
#include "plane/object_dialogs.h"
#include "plane/poincare_dlg.h"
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

// Segment AB across the y axis, with a circle about C away from it.
void OfferOneSegment(PlaneWindow& w) {
  w.FreePoint(-0.4L, 0.2L);
  w.FreePoint(0.4L, 0.3L);
  const int c = w.FreePoint(2, 2);
  ASSERT_EQ(w.Step(92, {c, -1, -1, -1, 0, -1}, {"0.5"}), 0);
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
}

// An upright segment AB right of the y axis, across the x axis.
void OfferUpright(PlaneWindow& w) {
  w.FreePoint(0.5L, -0.3L);
  w.FreePoint(0.5L, 0.6L);
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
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
      // Lines that meet only at their points: the first with the y axis it crosses.
      {"line-line, plane, only vertices", 0, kOfferLineIntersection, OfferLineLineDialog, OfferTriangle, {"AB", "YY"}, 103, 1},
      {"line-line, plane, one segment", 0, kOfferLineIntersection, OfferLineLineDialog, OfferOneSegment, {"AB", "YY"}, 103, 1},
      {"line-line, plane, upright segment", 0, kOfferLineIntersection, OfferLineLineDialog, OfferUpright, {"AB", "XX"}, 103, 1},
      {"line-line, plane, no line", 0, kOfferLineIntersection, OfferLineLineDialog, nullptr, {"XX", "YY"}, 103, 1},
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

// Triangle ABC with its circumcircle (centre D), which lists A only.
void OfferCircumcircle(PlaneWindow& w) {
  w.FreePoint(-0.15L, 0.5L);
  w.FreePoint(0.15L, 0.5L);
  w.FreePoint(0, 0.7L);
  ASSERT_EQ(w.TriangleCentres(131, "ABC", 0), 0);
}

// A dialog opened by a command: its texts as it opens, then Enter.
struct Opened {
  std::vector<std::string> offered;
  std::size_t steps = 0;  // steps Enter added
  std::vector<std::string> messages;
};

Opened EnterOnModal(PlaneWindow& w, int command, const char* dialog, std::vector<int> fields) {
  Opened opened;
  platform::ScriptedResponder script;
  script.OnDialog(dialog, [&](platform::Dialog& d) {
    for (const int id : fields) opened.offered.push_back(d.GetItemText(id));
    d.PressKey(resources::kKeyEnter);
  });
  script.AnswerMessage(platform::IDOK);
  const std::size_t before = w.history().steps.size();
  EXPECT_TRUE(w.DispatchCommand(command));
  opened.steps = w.history().steps.size() - before;
  opened.messages = script.Messages();
  return opened;
}

Opened EnterOnModeless(PlaneWindow& w, int command, platform::Dialog* (*dialogOf)(PlaneWindow&), std::vector<int> fields) {
  Opened opened;
  EXPECT_TRUE(w.DispatchCommand(command));
  platform::Dialog* d = dialogOf(w);
  if (d == nullptr) {
    ADD_FAILURE() << "no dialog";
    return opened;
  }
  for (const int id : fields) opened.offered.push_back(d->GetItemText(id));
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  const std::size_t before = w.history().steps.size();
  d->PressKey(resources::kKeyEnter);
  opened.steps = w.history().steps.size() - before;
  opened.messages = script.Messages();
  return opened;
}

constexpr int kOfferPointTangents = 803;
constexpr int kOfferCircleAttributes = 786;
constexpr int kOfferRectangularArray = 663;
constexpr int kOfferTriangularArray = 664;
constexpr int kOfferPolygonCentroid = 765;
constexpr int kOfferPoincare = 889;
constexpr int kOfferChain = 667;
constexpr int kOfferSoddyLine = 1136;
constexpr int kOfferLineCircle = 781;

platform::Dialog* OfferTangentDialog(PlaneWindow& w) { return w.tangentDialog(); }
platform::Dialog* OfferCircleAttributeDialog(PlaneWindow& w) { return w.circleAttributeDialog(); }
platform::Dialog* OfferPoincareDialog(PlaneWindow& w) { return w.poincareDialog(); }
platform::Dialog* OfferChainDialog(PlaneWindow& w) { return w.ringDialog(); }
platform::Dialog* OfferSoddyLineDialog(PlaneWindow& w) { return w.soddy2Dialog(); }
platform::Dialog* OfferLineCircleDialog(PlaneWindow& w) { return w.lineCircleDialog(); }

// The triangle's sides: each meets the circle only at vertices it lists.
void OfferSides(PlaneWindow& w) { ASSERT_EQ(w.SegmentsLinesRays(111, "ABCA"), 0); }

// The sides and the line through A and the centre D, which meets the circle again.
void OfferSidesAndDiameter(PlaneWindow& w) {
  OfferSides(w);
  ASSERT_EQ(w.SegmentsLinesRays(116, "AD"), 0);
}

// E and F inside the circle, off a line through its centre together.
void OfferInside(PlaneWindow& w) {
  w.FreePoint(0, 0.6L);
  w.FreePoint(0.05L, 0.55L);
}

// E and F placed on the circle: on it as it is drawn, so no arc joins them.
void OfferOnCircle(PlaneWindow& w) {
  const int c = w.tables().last_circle;
  const kernel::CircleRecord circle = w.tables().circles[static_cast<std::size_t>(c)];
  for (const kernel::Real share : {0.3L, 0.45L}) {
    w.tables().attrs[static_cast<std::size_t>(w.tables().last_point) + 1].value = share;
    ASSERT_EQ(w.Step(202, {circle.centre, circle.points[0], c}), 0);
  }
}

// The three circles about A, B and C that touch each other.
void OfferTouchingCircles(PlaneWindow& w) { ASSERT_EQ(w.Step(133, {0, 1, 2, 0, 0, 0, 0}), 0); }

// The three circles about A, B and C that touch each other, and the two outer tangents of the
// ones about A and B.
void OfferTouchingAndTangent(PlaneWindow& w) {
  OfferTouchingCircles(w);
  const int a = w.tables().last_circle - 2;
  std::vector<int> ops;
  for (const int c : {a, a + 1}) {
    const kernel::CircleRecord& circle = w.tables().circles[static_cast<std::size_t>(c)];
    ops.insert(ops.end(), {circle.centre, circle.points[0], c});
  }
  ops.insert(ops.end(), {0, 0, 0});
  ASSERT_EQ(w.Step(137, ops), 0);
}

TEST_F(DialogProposals, ListAndValueDialogsOfferWhatTheyAccept) {
  struct Case {
    const char* what;
    int model;
    int command;
    const char* modal;                               // the template of a modal dialog, or null
    platform::Dialog* (*modeless)(PlaneWindow&);     // else the modeless dialog
    std::vector<int> fields;
    std::vector<std::string> offered;
    std::size_t steps;  // steps Enter adds: 0 where nothing is offered, and then a message
    void (*more)(PlaneWindow&) = nullptr;  // what the figure has besides the circumcircle
  };
  const std::vector<Case> cases{
      // The vertices lie on the circle and the centre inside: the tangent at A, which it lists.
      {"tangent, plane", 0, kOfferPointTangents, nullptr, OfferTangentDialog, {plane::kCandidateEdit}, {"A"}, 1},
      {"tangent, disk", 1, kOfferPointTangents, nullptr, OfferTangentDialog, {plane::kCandidateEdit}, {"A"}, 1},
      {"tangent, half-plane", 2, kOfferPointTangents, nullptr, OfferTangentDialog, {plane::kCandidateEdit}, {"A"}, 1},
      // The circle is chosen for the pen.
      {"circle pen, plane", 0, kOfferCircleAttributes, nullptr, OfferCircleAttributeDialog, {plane::kAttrThickness}, {"1"}, 1},
      {"circle pen, disk", 1, kOfferCircleAttributes, nullptr, OfferCircleAttributeDialog, {plane::kAttrThickness}, {"1"}, 1},
      {"circle pen, half-plane", 2, kOfferCircleAttributes, nullptr, OfferCircleAttributeDialog, {plane::kAttrThickness}, {"1"}, 1},
      // The largest round radius with which the new array lies inside the model: the disk holds
      // only a smaller one than the plane.
      {"rectangular array, plane", 0, kOfferRectangularArray, "CIRCRECT", nullptr, {211, 212, 213}, {"3", "4", "1.00"}, 1},
      {"rectangular array, disk", 1, kOfferRectangularArray, "CIRCRECT", nullptr, {211, 212, 213}, {"3", "4", "0.20"}, 1},
      {"rectangular array, half-plane", 2, kOfferRectangularArray, "CIRCRECT", nullptr, {211, 212, 213}, {"3", "4", "0.50"}, 1},
      {"triangular array, disk", 1, kOfferTriangularArray, "CIRCTRI", nullptr, {211, 212}, {"3", "0.20"}, 1},
      {"triangular array, half-plane", 2, kOfferTriangularArray, "CIRCTRI", nullptr, {211, 212}, {"3", "1.00"}, 1},
      // The hyperbolic plane makes the centroid of a triangle's vertices, not of its area: the
      // command is grey there (the menu offers test).
      {"polygon centroid, plane", 0, kOfferPolygonCentroid, "ONEINPUT", nullptr, {211}, {"ABC"}, 1},
      // The arc orthogonal to the circle joins two points inside it; its own points lie on it.
      {"Poincare, plane", 0, kOfferPoincare, nullptr, OfferPoincareDialog, {211}, {"EF"}, 1, OfferInside},
      {"Poincare, disk", 1, kOfferPoincare, nullptr, OfferPoincareDialog, {211}, {"EF"}, 1, OfferInside},
      {"Poincare, half-plane", 2, kOfferPoincare, nullptr, OfferPoincareDialog, {211}, {"EF"}, 1, OfferInside},
      {"Poincare, disk, none inside", 1, kOfferPoincare, nullptr, OfferPoincareDialog, {211}, {""}, 0},
      {"Poincare, disk, two on the circle", 1, kOfferPoincare, nullptr, OfferPoincareDialog, {211}, {""}, 0, OfferOnCircle},
      {"Poincare, half-plane, two on the circle", 2, kOfferPoincare, nullptr, OfferPoincareDialog, {211}, {""}, 0, OfferOnCircle},
      // A closed ring of six circles.
      {"chain, plane", 0, kOfferChain, nullptr, OfferChainDialog, {211}, {"1.0"}, 1},
      {"chain, disk", 1, kOfferChain, nullptr, OfferChainDialog, {211}, {"0.5"}, 1},
      {"chain, half-plane", 2, kOfferChain, nullptr, OfferChainDialog, {211}, {"0.5"}, 1},
      // Two circles that touch each other, chosen, and a line that touches both.
      {"Soddy line, plane", 0, kOfferSoddyLine, nullptr, OfferSoddyLineDialog, {211}, {"JK"}, 1, OfferTouchingAndTangent},
      {"Soddy line, disk", 1, kOfferSoddyLine, nullptr, OfferSoddyLineDialog, {211}, {"JK"}, 1, OfferTouchingAndTangent},
      {"Soddy line, half-plane", 2, kOfferSoddyLine, nullptr, OfferSoddyLineDialog, {211}, {"JK"}, 1, OfferTouchingAndTangent},
      // A line that meets the circle at a point not yet made: none of the sides does; the y axis
      // of the plane does (the hyperbolic plane names no axes, so nothing is offered there), the
      // line through the centre in every model.
      {"line-circle, plane, sides", 0, kOfferLineCircle, nullptr, OfferLineCircleDialog, {211}, {"YY"}, 1, OfferSides},
      {"line-circle, disk, sides", 1, kOfferLineCircle, nullptr, OfferLineCircleDialog, {211}, {""}, 0, OfferSides},
      {"line-circle, half-plane, sides", 2, kOfferLineCircle, nullptr, OfferLineCircleDialog, {211}, {""}, 0, OfferSides},
      {"line-circle, plane, diameter", 0, kOfferLineCircle, nullptr, OfferLineCircleDialog, {211}, {"AD"}, 1, OfferSidesAndDiameter},
      {"line-circle, disk, diameter", 1, kOfferLineCircle, nullptr, OfferLineCircleDialog, {211}, {"AD"}, 1, OfferSidesAndDiameter},
      {"line-circle, half-plane, diameter", 2, kOfferLineCircle, nullptr, OfferLineCircleDialog, {211}, {"AD"}, 1, OfferSidesAndDiameter},
      // With fewer than two circles the command is grey (the menu offers test).
      {"Soddy line, half-plane, touching, no line", 2, kOfferSoddyLine, nullptr, OfferSoddyLineDialog, {211}, {""}, 0, OfferTouchingCircles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneWindow w(OfferHyperbolic(c.model));
    OfferModel(w, c.model);
    OfferCircumcircle(w);
    if (c.more != nullptr) c.more(w);
    const Opened opened = c.modal != nullptr ? EnterOnModal(w, c.command, c.modal, c.fields)
                                             : EnterOnModeless(w, c.command, c.modeless, c.fields);
    EXPECT_EQ(opened.offered, c.offered);
    EXPECT_EQ(opened.steps, c.steps);
    EXPECT_EQ(opened.messages.size(), c.steps > 0 ? 0U : 1U);
    w.fileMsg.modified = 0;
    w.Destroy();
  }
}

}  // namespace
