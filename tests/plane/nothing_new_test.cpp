// Commands of the plane, the disk and the half-plane that would make nothing new say so and add no
// step; a step that holds a place for a point it cannot make holds the origin, whatever the slot
// held before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plane/candidate_dialogs.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "support/isolated_folders.h"

namespace {

using plane_test::PlaneWindow;
using NothingNew = IsolatedFolders;

constexpr int kCmdHalfPlane = 909;
constexpr int kCmdLineCircle = 781;
constexpr int kLineCircleKind = 104;

// The three models: 0 the Euclidean plane, 1 the disk, 2 the upper half-plane.
void ShowModel(PlaneWindow& w, int model) {
  if (model == 2) {
    ASSERT_TRUE(w.DispatchCommand(kCmdHalfPlane));
  }
}

// Triangle ABC with its sides and its circumcircle (centre D, through A).
void TriangleOnCircle(PlaneWindow& w) {
  w.FreePoint(-0.15L, 0.5L);
  w.FreePoint(0.15L, 0.5L);
  w.FreePoint(0, 0.7L);
  ASSERT_EQ(w.SegmentsLinesRays(111, "ABCA"), 0);
  ASSERT_EQ(w.TriangleCentres(131, "ABC", 0), 0);
}

// Line > Intersection > Line-Circle with the line typed and the only circle: the messages shown.
std::vector<std::string> LineCircle(PlaneWindow& w, const std::string& line) {
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  EXPECT_TRUE(w.DispatchCommand(kCmdLineCircle));
  plane::TLCIntDlg* dialog = w.lineCircleDialog();
  dialog->SetItemText(plane::kCandidateEdit, line);
  dialog->PressButton(plane::kCandidateAction);
  return script.Messages();
}

int Steps(PlaneWindow& w, int kind) {
  int n = 0;
  for (const kernel::ConstructionRecord& step : w.history().steps) n += step.kind == kind ? 1 : 0;
  return n;
}

TEST_F(NothingNew, ALineThroughTwoPointsOfACircleMeetsItInNothingNew) {
  for (const int model : {0, 1, 2}) {
    SCOPED_TRACE(model);
    PlaneWindow w(model > 0 ? 1 : 0);
    ShowModel(w, model);
    TriangleOnCircle(w);
    const int points = w.tables().last_point;
    // The side AB, offered first, meets the circumcircle in A, which it lists, and B.
    EXPECT_EQ(LineCircle(w, "AB"), std::vector<std::string>{"nothing to do"});
    EXPECT_EQ(w.tables().last_point, points);
    EXPECT_EQ(Steps(w, kLineCircleKind), 0);
    // A line through A and a point inside the circle meets it again at a new point.
    w.FreePoint(0, 0.55L);
    ASSERT_EQ(w.SegmentsLinesRays(116, "AE"), 0);
    EXPECT_TRUE(LineCircle(w, "AE").empty());
    EXPECT_EQ(Steps(w, kLineCircleKind), 1);
    EXPECT_TRUE(w.tables().PointExists(w.tables().last_point) || w.tables().PointExists(w.tables().last_point - 1));
    w.fileMsg.modified = 0;
    w.Destroy();
  }
}

TEST_F(NothingNew, APlaceHeldForAPointNotMadeIsTheOrigin) {
  for (const int model : {0, 1, 2}) {
    SCOPED_TRACE(model);
    PlaneWindow w(model > 0 ? 1 : 0);
    ShowModel(w, model);
    TriangleOnCircle(w);
    // Four points made and undone leave their places in the slots after the centre.
    const int centre = w.tables().last_point;
    for (int i = 0; i < 4; ++i) w.FreePoint(0.1L * i - 0.2L, 0.9L);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(w.UndoRedo(0, false), 1);
    ASSERT_EQ(w.tables().last_point, centre);
    // A segment from inside the circle to outside it meets it once.
    w.FreePoint(0, 0.55L);
    w.FreePoint(0.02L, 0.9L);
    ASSERT_EQ(w.SegmentsLinesRays(111, "EF"), 0);
    EXPECT_TRUE(LineCircle(w, "EF").empty());
    ASSERT_EQ(Steps(w, kLineCircleKind), 1);
    const engine::FigureTables& t = w.tables();
    ASSERT_EQ(t.last_point, centre + 4);
    int held = 0;
    for (const int p : {centre + 3, centre + 4}) {
      if (t.PointExists(p)) continue;
      ++held;
      EXPECT_EQ(t.xy[p].x, 0);
      EXPECT_EQ(t.xy[p].y, 0);
    }
    EXPECT_EQ(held, 1);
    w.fileMsg.modified = 0;
    w.Destroy();
  }
}

}  // namespace
