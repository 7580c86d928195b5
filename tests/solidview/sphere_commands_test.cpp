// The sphere commands of the window in space: circumspheres and inspheres of typed groups of four
// points, the two spheres of a cone cut by a plane, and the dialogs that stay open on the first
// sphere for points by latitude and longitude, meridians, circles of latitude and great circles.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plane/candidate_dialogs.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "cube_window.h"
#include "support/isolated_folders.h"

namespace {

using SphereDialogKind = solidview::TGeomRWin::SphereDialog;

class SphereCommands : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w.reset(new solidview::TGeom3Win(nullptr, "spheres.kv3"));
    w->qelWin.writeSettings = 0;
    w->Create();
    w->Show();
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  void AddPoints(const std::vector<kernel::Point3>& points) {
    for (const kernel::Point3& p : points) w->stepEngine.AddPoint3D(p, 0, -1);
  }
  // Two tetrahedra: A to D and E to H.
  void TwoTetrahedra() {
    AddPoints({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {5, 0, 0}, {7, 0, 0}, {5, 2, 0}, {5, 0, 2}});
  }
  std::size_t Steps() const { return w->history().steps.size(); }

  // The list typed into the one-value dialog of the command; the messages shown and the text the
  // dialog proposed.
  std::vector<std::string> AskList(int command, const std::string& list, std::string* proposed = nullptr) {
    platform::ScriptedResponder script;
    script.OnDialog("ONEINPUT", [&](platform::Dialog& d) {
      if (proposed != nullptr) *proposed = d.GetItemText(211);
      d.SetItemText(211, list);
      d.PressButton(platform::IDOK);
    });
    script.AnswerMessage(platform::IDOK);
    w->DispatchCommand(command);
    return script.Messages();
  }

  std::vector<std::string> Press(engine::TDoUndoDlg& dialog, int button, const std::map<int, std::string>& texts = {}) {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    for (const auto& [id, text] : texts) dialog.SetItemText(id, text);
    dialog.PressButton(button);
    return script.Messages();
  }

  cube_window::Ptr w;
};

TEST_F(SphereCommands, EachGroupOfFourExistingPointsGetsItsCircumsphere) {
  TwoTetrahedra();
  std::string proposed;
  EXPECT_TRUE(AskList(621, "abcd/efgh", &proposed).empty());
  EXPECT_EQ(proposed, "ABCD");
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(w->history().steps[1].kind, 363);
  EXPECT_EQ(w->history().steps[1].operands[0], 4);
  EXPECT_EQ(w->solid().last_surface, 1);
  // The centre of the first: (1, 1, 1).
  EXPECT_NEAR(kernel::Dist3(w->tables().xyz[8], {1, 1, 1}), 0, 1e-12);

  // A group naming a point the figure lacks is passed over.
  EXPECT_TRUE(AskList(621, "ABCD/EFGX").empty());
  EXPECT_EQ(Steps(), 3u);
  for (const char* list : {"ABC", "EFGX", "ABCDE"}) {
    EXPECT_EQ(AskList(621, list), (std::vector<std::string>{"cannot understand"})) << list;
  }
  EXPECT_EQ(Steps(), 3u);
  // Four points in one plane: the executor's message, and nothing kept.
  AddPoints({{0, 0, 9}, {1, 0, 9}, {0, 1, 9}, {1, 1, 9}});
  const int points = w->tables().last_point;
  const std::uint16_t serial = w->solid().object_counter;
  EXPECT_EQ(AskList(621, "ABCD/" + std::string("LMNO")).size(), 1u);
  EXPECT_EQ(Steps(), 4u);  // ABCD made, LMNO refused
  EXPECT_EQ(w->tables().last_point, points + 1);
  EXPECT_EQ(w->solid().object_counter, serial + 1);
}

TEST_F(SphereCommands, InspheresStopWhenTheModelHasNoRoomForTheNext) {
  TwoTetrahedra();
  EXPECT_TRUE(AskList(624, "ABCD").empty());
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(w->history().steps[0].kind, 366);
  EXPECT_EQ(w->tables().last_point, 12);  // the centre and four points of contact
  // Room for one more sphere only: the second group is refused.
  w->solid().last_surface = 299;
  EXPECT_EQ(AskList(624, "ABCD/EFGH"), (std::vector<std::string>{"no more room"}));
  EXPECT_EQ(Steps(), 2u);
  EXPECT_EQ(w->solid().last_surface, 300);
}

TEST_F(SphereCommands, DandelinSpheresAreProposedOnTheFirstConeAndNeedRoomForTwo) {
  // A cone over the disk of radius 1 about A with its apex B, and a plane through C, D, E.
  AddPoints({{0, 0, 0}, {0, 0, 4}, {-3, -3, 1}, {3, -3, 1.5}, {0, 3, 1.2}});
  {
    platform::ScriptedResponder script;
    script.FillAndPress("CONEY", {{211, "A"}, {212, "1"}, {213, "B"}}, platform::IDOK);
    w->DispatchCommand(622);
  }
  ASSERT_EQ(Steps(), 1u);
  const std::uint16_t serial = w->solid().object_counter;
  const int points = w->tables().last_point;

  std::map<int, std::string> seen;
  platform::ScriptedResponder script;
  script.OnDialog("DANDELIN", [&](platform::Dialog& d) {
    for (int id = 211; id <= 214; ++id) seen[id] = d.GetItemText(id);
    d.PressButton(platform::IDOK);
  });
  script.AnswerMessage(platform::IDOK);
  w->DispatchCommand(674);
  EXPECT_TRUE(script.Messages().empty());
  // The first three points whose plane cuts the cone where a sphere touches both.
  EXPECT_EQ(seen[211], "ACD");
  EXPECT_EQ(seen[212], "B");
  EXPECT_EQ(seen[213], w->FormatNumber(1, false));
  EXPECT_EQ(seen[214], "A");
  ASSERT_EQ(Steps(), 2u);
  const kernel::ConstructionRecord& step = w->history().steps.back();
  EXPECT_EQ(step.kind, 353);
  EXPECT_EQ(step.operands[38], serial + 1);
  EXPECT_EQ(w->solid().object_counter, serial + 2);
  EXPECT_EQ(w->tables().last_point, points + 4);

  // A plane named by fewer than three points, and a full table.
  {
    platform::ScriptedResponder refuse;
    refuse.FillAndPress("DANDELIN", {{211, "CD"}}, platform::IDOK).AnswerMessage(platform::IDOK);
    w->DispatchCommand(674);
    EXPECT_EQ(refuse.Messages(), (std::vector<std::string>{"could not find"}));
  }
  w->solid().last_surface = 299;
  {
    platform::ScriptedResponder refuse;
    refuse.AnswerMessage(platform::IDOK);
    w->DispatchCommand(674);
    EXPECT_EQ(refuse.Messages(), (std::vector<std::string>{"no more room"}));
  }
  w->solid().last_surface = 298;
  {
    platform::ScriptedResponder proceed;
    proceed.FillAndPress("DANDELIN", {}, platform::IDCANCEL);
    w->DispatchCommand(674);
    EXPECT_TRUE(proceed.Messages().empty());
    EXPECT_TRUE(proceed.Finished());
  }
  EXPECT_EQ(Steps(), 2u);
}

// What the sphere dialogs open with on a figure, and what Enter on it makes: a step and no message,
// or, where the figure has nothing to offer, empty fields.
TEST_F(SphereCommands, TheSphereDialogsOfferWhatTheyAccept) {
  // A box: A to D at the bottom, E to H above; its first four points lie in one face.
  AddPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
  for (const int command : {621, 624}) {
    SCOPED_TRACE(command);
    const std::size_t steps = Steps();
    platform::ScriptedResponder script;
    std::string proposed;
    script.OnDialog("ONEINPUT", [&](platform::Dialog& d) {
      proposed = d.GetItemText(211);
      d.PressButton(platform::IDOK);
    });
    script.AnswerMessage(platform::IDOK);
    w->DispatchCommand(command);
    EXPECT_EQ(proposed, "ABCE");
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(Steps(), steps + 1);
  }

  // Without a cone the Dandelin dialog has nothing to offer.
  std::map<int, std::string> seen;
  {
    platform::ScriptedResponder script;
    script.OnDialog("DANDELIN", [&](platform::Dialog& d) {
      for (int id = 211; id <= 214; ++id) seen[id] = d.GetItemText(id);
      d.PressButton(platform::IDCANCEL);
    });
    w->DispatchCommand(674);
  }
  EXPECT_EQ(seen, (std::map<int, std::string>{{211, ""}, {212, ""}, {213, ""}, {214, ""}}));

  // Tangents from a point to a sphere: the newest point outside it, not the box's corners within.
  {
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, "2"}}, platform::IDOK);
    w->DispatchCommand(633);
  }
  const kernel::SurfaceRecord& sphere = w->solid().surfaces[static_cast<std::size_t>(w->solid().last_surface)];
  ASSERT_EQ(sphere.kind, kernel::kSurfaceSphere);
  const kernel::Point3 centre = w->tables().xyz[sphere.points[0]];
  AddPoints({{30, 30, 30}});
  std::string outside;
  w->tables().GetPointName(w->tables().last_point, outside);
  AddPoints({{centre.x + 0.5, centre.y, centre.z}});
  ASSERT_TRUE(w->DispatchCommand(803));
  plane::TCurvPtDlg* tangents = w->tangentPointsDialog();
  ASSERT_NE(tangents, nullptr);
  EXPECT_EQ(tangents->GetItemText(plane::kCandidateEdit), outside);
  const std::size_t steps = Steps();
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  tangents->PressKey(resources::kKeyEnter);
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(w->history().steps.back().kind, 310);
}

TEST_F(SphereCommands, TheCurveDialogsOpenOnTheFirstSphereAndUndoOnlyTheirOwnSteps) {
  AddPoints({{5, 5, 5}, {6, 5, 5}});
  {
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, "2"}}, platform::IDOK);
    w->DispatchCommand(633);  // the sphere: centre C, pole D
  }
  ASSERT_EQ(Steps(), 1u);
  ASSERT_TRUE(w->DispatchCommand(628));
  engine::TDoUndoDlg* meridian = w->sphereDialog(SphereDialogKind::kMeridian);
  ASSERT_NE(meridian, nullptr);
  EXPECT_EQ(meridian->GetItemText(211), "C");
  EXPECT_EQ(meridian->GetItemText(212), "D");
  EXPECT_EQ(meridian->GetItemText(213), "A");
  EXPECT_EQ(meridian->GetItemText(214), "30.0");
  EXPECT_TRUE(Press(*meridian, 91).empty());
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(w->history().steps.back().kind, 358);

  ASSERT_TRUE(w->DispatchCommand(630));
  engine::TDoUndoDlg* great = w->sphereDialog(SphereDialogKind::kGreatCircle);
  ASSERT_NE(great, nullptr);
  EXPECT_EQ(great->GetItemText(211), "E");  // the last three points
  EXPECT_EQ(great->GetItemText(212), "D");
  EXPECT_EQ(great->GetItemText(213), "C");
  EXPECT_TRUE(Press(*great, 91, {{211, "C"}, {212, "D"}, {213, "E"}}).empty());
  ASSERT_EQ(Steps(), 3u);
  EXPECT_EQ(w->history().steps.back().kind, 359);

  // The meridian dialog's undo takes back only a meridian as the last step.
  Press(*meridian, 98);
  EXPECT_EQ(Steps(), 3u);
  Press(*great, 98);
  Press(*meridian, 98);
  EXPECT_EQ(Steps(), 1u);

  for (int command : {627, 629}) ASSERT_TRUE(w->DispatchCommand(command));
  EXPECT_EQ(w->sphereDialog(SphereDialogKind::kLatitude)->GetItemText(213), "45.0");
  EXPECT_EQ(w->sphereDialog(SphereDialogKind::kLatLong)->GetItemText(215), "30.0");
}

}  // namespace
