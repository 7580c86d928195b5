// The dialogs of the window in space list its spheres and circles and build steps from the rows
// chosen: Soddy spheres, tangent cones, points on circles, the curves where spheres meet, the
// parallelepiped; a refused step leaves the figure, its counters and its labels as they were.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plane/candidate_dialogs.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "shell/child_windows.h"
#include "cube_window.h"
#include "support/isolated_folders.h"

namespace {

class SphereDialogSteps : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("spheres.kv3");
    ASSERT_TRUE(w);
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  // A point at three typed coordinates; its index.
  int Point(const std::string& x, const std::string& y, const std::string& z) {
    kernel::ConstructionRecord& step = w->history().BeginStep(422);
    step.text = {x, y, z};
    EXPECT_EQ(w->RunNewStep(), 0);
    return w->tables().last_point;
  }
  // The sphere about c through p; its curved-element index.
  int Sphere(int c, int p) {
    kernel::ConstructionRecord& step = w->history().BeginStep(361, static_cast<std::int16_t>(c),
                                                              static_cast<std::int16_t>(p), 0);
    step.operands[38] = ++w->solid().object_counter;
    EXPECT_EQ(w->RunNewStep(), 0);
    return w->solid().last_surface;
  }
  // Unit spheres about the corners of a regular tetrahedron of edge 2: elements 0 to 3.
  void TouchingSpheres() {
    const std::string a = "1/[SQRT](2)";
    const std::string m = "-1/[SQRT](2)";
    const std::array<std::array<std::string, 3>, 4> corners{{{a, a, a}, {a, m, m}, {m, a, m}, {m, m, a}}};
    for (const auto& c : corners) {
      const int centre = Point(c[0], c[1], c[2]);
      Sphere(centre, Point(c[0], c[1], c[2] + "+1"));
    }
  }
  std::string Name(int i) const {
    std::string name;
    w->AppendPointName(name, i);
    return name;
  }
  int LastKind() const { return w->history().steps.back().kind; }

  cube_window::Ptr w;
};

TEST_F(SphereDialogSteps, TheListsHoldTheSpheresOrTheCirclesByTheirDescriptions) {
  TouchingSpheres();
  std::string centre = Name(8);
  std::string pole = Name(9);
  std::string latitude = "30";
  ASSERT_EQ(w->DoLatitude(centre, pole, latitude), 0);
  const std::vector<std::string> spheres = w->CurvedElementLines(3);
  ASSERT_EQ(spheres.size(), 4U);
  EXPECT_EQ(spheres[1], w->DescribeSurface(1));
  EXPECT_EQ(w->sphereListMap, (std::vector<int>{0, 1, 2, 3}));
  const std::vector<std::string> circles = w->CurvedElementLines(2);
  ASSERT_EQ(circles.size(), 1U);
  EXPECT_EQ(circles[0], w->DescribeSurface(4));
  EXPECT_EQ(w->circleListMap, (std::vector<int>{4}));
  // A hidden element leaves the list.
  w->solid().surfaces[2].active = 0;
  EXPECT_EQ(w->CurvedElementLines(3).size(), 3U);
  EXPECT_EQ(w->sphereListMap, (std::vector<int>{0, 1, 3}));
  // The first existing elements of a kind, in index order.
  std::vector<int> found;
  EXPECT_TRUE(w->FindSurfacesOfKind(2, kernel::kSurfaceSphere, found));
  EXPECT_EQ(found, (std::vector<int>{0, 1}));
  found.clear();
  EXPECT_FALSE(w->FindSurfacesOfKind(4, kernel::kSurfaceSphere, found));
  EXPECT_EQ(found, (std::vector<int>{0, 1, 3}));
}

TEST(SphereDialogJitter, ADirectionTurnsALittleAndKeepsItsLength) {
  for (int k = 0; k < 20; ++k) {
    kernel::Point3 v{0, 0.6L, 0.8L};
    solidview::TGeomQWin::JitterDirection(v);
    EXPECT_NEAR(kernel::Dist3(v, {0, 0, 0}), 1, 1e-15L);
    EXPECT_LE(kernel::Dist3(v, {0, 0.6L, 0.8L}), 0.0501L);
  }
}

TEST_F(SphereDialogSteps, TheSoddyStepMakesBothSpheresOnceAndNeedsRoomForThem) {
  TouchingSpheres();
  w->CurvedElementLines(3);
  const int points = w->tables().last_point;
  const std::uint16_t serial = w->solid().object_counter;
  const std::array<int, 4> rows{0, 1, 2, 3};
  ASSERT_EQ(w->ElementHook373(rows), 0);
  EXPECT_EQ(LastKind(), 427);
  EXPECT_EQ(w->tables().last_point, points + 10);
  EXPECT_EQ(w->solid().last_surface, 5);
  EXPECT_EQ(w->solid().object_counter, serial + 2);  // one number for each sphere
  EXPECT_EQ(w->history().steps.back().text[2],
            Name(8) + Name(9) + "," + Name(10) + Name(11) + "," + Name(12) + Name(13) + "," + Name(14) + Name(15));
  EXPECT_EQ(w->CurvedElementLines(3).size(), 6U);

  // Again: both are drawn, and nothing changes.
  const std::size_t steps = w->history().steps.size();
  EXPECT_EQ(w->ElementHook373(rows), 137);
  EXPECT_EQ(w->history().steps.size(), steps);
  EXPECT_EQ(w->tables().last_point, points + 10);
  EXPECT_EQ(w->solid().object_counter, serial + 2);

  // Without room for two more spheres the step is not begun.
  w->solid().last_surface = 299;
  EXPECT_EQ(w->ElementHook373(rows), 4);
  EXPECT_EQ(w->history().steps.size(), steps);
  w->solid().last_surface = 5;
}

TEST_F(SphereDialogSteps, TheSoddyDialogOfTheWindowInSpacePicksFourSpheres) {
  TouchingSpheres();
  platform::ScriptedResponder script;
  ASSERT_TRUE(w->DispatchCommand(1135));
  plane::TSoddyDlg* soddy = w->soddyDialog();
  ASSERT_NE(soddy, nullptr);
  EXPECT_EQ(soddy->Caption(), "Soddy spheres");
  EXPECT_EQ(soddy->GetItemText(231), "select four pairwise tangent spheres");
  ASSERT_EQ(soddy->ListCount(plane::kCandidateList), 4);
  EXPECT_TRUE(script.Messages().empty());  // it opens without a word
  // Enter presses "draw" whatever is chosen, and hears why nothing was drawn.
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  soddy->PressKey(resources::kKeyEnter);
  for (int i = 0; i < 3; ++i) soddy->ListSetSelected(plane::kCandidateList, i, true);
  soddy->RefreshButtons();
  soddy->PressKey(resources::kKeyEnter);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"make a selection", "inconsistent data"}));
  EXPECT_NE(LastKind(), 427);
  soddy->ListSetSelected(plane::kCandidateList, 3, true);
  soddy->RefreshButtons();
  ASSERT_TRUE(soddy->IsItemEnabled(plane::kCandidateAction));
  soddy->PressButton(plane::kCandidateAction);
  EXPECT_EQ(script.Messages().size(), 2u);
  ASSERT_EQ(LastKind(), 427);
  // The new spheres join the list, and Undo takes the step back.
  EXPECT_EQ(soddy->ListCount(plane::kCandidateList), 6);
  ASSERT_TRUE(soddy->IsItemEnabled(plane::kCandidateUndo));
  soddy->PressButton(plane::kCandidateUndo);
  EXPECT_NE(LastKind(), 427);
  EXPECT_EQ(w->solid().last_surface, 3);
}

TEST_F(SphereDialogSteps, TangentConesAreBuiltFromTheSpheresOfTheRows) {
  TouchingSpheres();
  w->CurvedElementLines(3);
  platform::ScriptedResponder script;
  const int points = w->tables().last_point;
  const std::uint16_t serial = w->solid().object_counter;
  // The cone from A (the origin's corner of the cube) to the first sphere.
  ASSERT_EQ(w->NewTangentStep(0, "A", 3), 0);
  EXPECT_EQ(LastKind(), 310);
  EXPECT_EQ(w->tables().last_point, points + 2);
  EXPECT_EQ(w->solid().object_counter, serial + 1);

  script.AnswerMessage(platform::IDOK);
  script.AnswerMessage(platform::IDOK);
  script.AnswerMessage(platform::IDOK);
  script.AnswerMessage(platform::IDOK);
  EXPECT_EQ(w->NewTangentStep(-1, "A", 3), 15);
  EXPECT_EQ(w->NewTangentStep(0, "Q9", 3), 2);
  EXPECT_EQ(w->NewCommonTangentStep(1, 1, 0, 311), 9);
  EXPECT_EQ(w->NewCommonTangentStep(0, 7, 0, 311), 2);
  EXPECT_EQ(script.Messages(),
            (std::vector<std::string>{"make a selection", "could not find", "nothing to do", "could not find"}));
  EXPECT_EQ(w->tables().last_point, points + 2);
  EXPECT_EQ(w->solid().object_counter, serial + 1);
}

TEST_F(SphereDialogSteps, APointOnACircleIsMadeOrLeavesCountAndLabelsAsTheyWere) {
  TouchingSpheres();
  // A disk of radius 0.5 about the first centre, across the axis to its pole; the great circle of
  // that sphere through its pole and its point of contact with the second.
  kernel::ConstructionRecord& disk = w->history().BeginStep(360, 8, 9, 1);
  disk.text[0] = "0.5";
  disk.operands[38] = ++w->solid().object_counter;
  ASSERT_EQ(w->RunNewStep(), 0);
  std::string centre = Name(8);
  std::string first = Name(9);
  std::string second = Name(11);
  ASSERT_EQ(w->DoGreatCircleThrough(centre, first, second, 1), 0);  // the whole circle
  ASSERT_EQ(w->CurvedElementLines(2).size(), 2U);

  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  script.AnswerMessage(platform::IDOK);
  const engine::FigureTables& t = w->tables();
  const int points = t.last_point;
  const int nextLabel = t.LabelForNewPoint(points + 1);
  EXPECT_EQ(w->ElementHook377(0, "QQQ+"), 1);  // no number
  EXPECT_EQ(w->ElementHook377(1, "45"), 6);    // a great circle
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"cannot understand", "inconsistent data"}));
  EXPECT_EQ(t.last_point, points);
  EXPECT_EQ(t.LabelForNewPoint(points + 1), nextLabel);

  ASSERT_EQ(w->ElementHook377(0, "45"), 0);
  EXPECT_EQ(LastKind(), 404);
  EXPECT_EQ(t.last_point, points + 1);
  EXPECT_EQ(t.names[static_cast<std::size_t>(points + 1)].label, nextLabel);
  EXPECT_NEAR(kernel::Dist3(t.xyz[static_cast<std::size_t>(points + 1)], t.xyz[8]), 0.5L, 1e-15L);
}

// Point > on Circle lists the disks, the circles of latitude and the great circles, and makes the
// point on every one it lists but a great circle; it is grey while there is none to list.
TEST_F(SphereDialogSteps, APointOnACircleOfLatitudeIsMadeOnIt) {
  constexpr int kPointOnCircle = 778;
  EXPECT_FALSE(w->QueryCommand(kPointOnCircle).enabled);
  TouchingSpheres();
  EXPECT_FALSE(w->QueryCommand(kPointOnCircle).enabled);  // spheres are no circles
  std::string centre = Name(8);
  std::string pole = Name(9);
  std::string latitude = "30";
  ASSERT_EQ(w->DoLatitude(centre, pole, latitude), 0);
  EXPECT_TRUE(w->QueryCommand(kPointOnCircle).enabled);
  ASSERT_EQ(w->CurvedElementLines(2).size(), 1U);
  const engine::FigureTables& t = w->tables();
  const int onAxis = t.last_point;  // the circle's centre
  const int points = t.last_point;

  platform::ScriptedResponder script;
  for (const char* angle : {"0", "90"}) {
    ASSERT_EQ(w->ElementHook377(0, angle), 0) << angle;
    EXPECT_EQ(LastKind(), 404);
    const kernel::Point3& p = t.xyz[static_cast<std::size_t>(t.last_point)];
    EXPECT_NEAR(kernel::Dist3(p, t.xyz[8]), 1, 1e-15L) << angle;  // on the sphere
    EXPECT_NEAR(kernel::Dist3(p, t.xyz[static_cast<std::size_t>(onAxis)]), std::cos(kernel::Pi / 6), 1e-15L);
    EXPECT_NEAR(kernel::Dot3(p - t.xyz[static_cast<std::size_t>(onAxis)], t.xyz[9] - t.xyz[8]), 0, 1e-15L);
  }
  EXPECT_EQ(t.last_point, points + 2);
  // A quarter turn apart; the history run again (as a file is read) puts them where they were.
  const std::size_t first = static_cast<std::size_t>(points + 1);
  const std::size_t second = first + 1;
  EXPECT_NEAR(kernel::Dot3(t.xyz[first] - t.xyz[static_cast<std::size_t>(onAxis)],
                           t.xyz[second] - t.xyz[static_cast<std::size_t>(onAxis)]),
              0, 1e-15L);
  const kernel::Point3 before = t.xyz[second];
  w->ReplayConstruction(true);
  EXPECT_NEAR(kernel::Dist3(t.xyz[second], before), 0, 1e-15L);
  const std::string described = w->stepEngine.StepDescriptions().back();
  EXPECT_NE(described.find(" on circle (radius 0.8"), std::string::npos) << described;
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SphereDialogSteps, TwoSpheresMeetInACircleStep) {
  // The spheres about A and about C through C'.
  const int first = Sphere(0, 6);
  const int second = Sphere(2, 6);
  const int points = w->tables().last_point;
  const std::uint16_t serial = w->solid().object_counter;
  ASSERT_EQ(w->NewSphereSphereStep(first, second), 0);
  EXPECT_EQ(LastKind(), 375);
  EXPECT_EQ(w->history().steps.back().text[0], "AC'");
  EXPECT_EQ(w->history().steps.back().text[1], "CC'");
  EXPECT_EQ(w->tables().last_point, points + 2);
  EXPECT_EQ(w->solid().object_counter, serial + 1);
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  EXPECT_EQ(w->NewSphereSphereStep(first, 9), 2);
  EXPECT_EQ(w->tables().last_point, points + 2);
}

TEST_F(SphereDialogSteps, ASphereMeetsACylinderAndADisk) {
  // The cylinder of radius 1 on AA', the disk of radius 3 about A across AA', the sphere about B
  // through C.
  kernel::ConstructionRecord& cylinder = w->history().BeginStep(351, kernel::kSurfaceCylinder, 0, 4, 2);
  cylinder.text[0] = "1";
  cylinder.operands[38] = ++w->solid().object_counter;
  ASSERT_EQ(w->RunNewStep(), 0);
  // With its two end disks.
  w->solid().object_counter = static_cast<std::uint16_t>(w->solid().surfaces[2].code / 100);
  const int cylinderIndex = 0;
  platform::ScriptedResponder script;
  kernel::ConstructionRecord& disk = w->history().BeginStep(360, 0, 4, 1);
  disk.text[0] = "3";
  disk.operands[38] = ++w->solid().object_counter;
  ASSERT_EQ(w->RunNewStep(), 0);
  const int diskIndex = w->solid().last_surface;
  const int sphere = Sphere(1, 2);
  const std::uint16_t serial = w->solid().object_counter;
  int points = w->tables().last_point;

  ASSERT_EQ(w->NewSphereCylinderStep(sphere, cylinderIndex), 0);
  const kernel::ConstructionRecord& meet = w->history().steps.back();
  EXPECT_EQ(meet.kind, 376);
  EXPECT_EQ(meet.text[0], "BC");
  EXPECT_EQ(meet.text[1], "(AA';" + w->FormatNumber(1) + ")");
  EXPECT_EQ(meet.operands[7], w->solid().surfaces[static_cast<std::size_t>(sphere)].code / 100);
  EXPECT_EQ(meet.operands[8], w->solid().surfaces[cylinderIndex].code / 100);
  EXPECT_EQ(w->tables().last_point, points + 1);
  points = w->tables().last_point;

  ASSERT_EQ(w->NewSphereDiskStep(sphere, diskIndex), 0);
  EXPECT_EQ(LastKind(), 388);
  EXPECT_EQ(w->history().steps.back().text[1], "(AA';" + w->FormatNumber(3) + ")");
  EXPECT_EQ(w->tables().last_point, points + 3);
  EXPECT_EQ(w->solid().object_counter, serial + 2);

  EXPECT_TRUE(script.Messages().empty()) << script.Messages().front();
  // The elements the other way round are not a sphere and a cylinder or disk.
  script.AnswerMessage(platform::IDOK);
  script.AnswerMessage(platform::IDOK);
  EXPECT_EQ(w->NewSphereCylinderStep(cylinderIndex, sphere), 2);
  EXPECT_EQ(w->NewSphereDiskStep(sphere, cylinderIndex), 2);
  EXPECT_EQ(w->solid().object_counter, serial + 2);
}

TEST_F(SphereDialogSteps, TheParallelepipedNeedsACornerAndVectorsOfTwoPoints) {
  const int points = w->tables().last_point;
  const int faces = w->solid().last_face;
  const std::array<std::string, 3> factors{"1", "1", "2"};
  EXPECT_EQ(w->NewParallelepipedStep("Z", factors, {"AB", "AD", "AA'"}), 2);
  EXPECT_EQ(w->NewParallelepipedStep("A", factors, {"AB", "A", "AA'"}), 2);
  EXPECT_EQ(w->NewParallelepipedStep("A", factors, {"AB", "AD", "ABC"}), 2);
  EXPECT_EQ(w->tables().last_point, points);
  ASSERT_EQ(w->NewParallelepipedStep("A", factors, {"AB", "AD", "AA'"}), 0);
  EXPECT_EQ(LastKind(), 312);
  EXPECT_EQ(w->tables().last_point, points + 7);
  EXPECT_EQ(w->solid().last_face, faces + 6);
  EXPECT_NEAR(w->tables().xyz[static_cast<std::size_t>(points + 6)].z, 2, 1e-15L);
}

}  // namespace
