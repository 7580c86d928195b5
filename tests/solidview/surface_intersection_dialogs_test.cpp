// The modeless dialogs that intersect curved elements and draw spheres: what each button builds,
// what it refuses, and that each "undo" takes back only that dialog's own steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "shell/child_windows.h"
#include "solidview/command_table.h"
#include "solidview/geom3_win.h"
#include "support/isolated_folders.h"

namespace {

constexpr std::uint16_t kXAxisCode = static_cast<std::uint16_t>(-10);

class SurfaceDialogs : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("surfaces.kv3");
    ASSERT_TRUE(w);
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  // The sphere dialog's "draw" with the texts; the messages shown.
  std::vector<std::string> DrawSphere(const std::string& centre, const std::string& radius, const std::string& pole,
                                      bool byRadius) {
    solidview::TSphDlg* d = w->ShowSphereRadiusDialog();
    d->SetItemText(solidview::kSphereCentre, centre);
    d->SetItemText(solidview::kSphereRadius, radius);
    d->SetItemText(solidview::kSpherePole, pole);
    d->CheckItem(solidview::kSphereByRadius, byRadius);
    d->CheckItem(solidview::kSphereByPole, !byRadius);
    EXPECT_EQ(d->IsChecked(solidview::kSphereByRadius), byRadius);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    d->Draw();
    return script.Messages();
  }
  // Units > Surface > Cylinder with its proposed radius and height.
  void UnitCylinder() {
    platform::ScriptedResponder script;
    script.FillAndPress("CYLI", {}, platform::IDOK).AnswerMessage(platform::IDOK);
    w->DispatchCommand(solidview::kCmdUnitCylinder);
    ASSERT_TRUE(script.Messages().empty());
  }
  // The curved elements of the kind, by index.
  std::vector<int> ElementsOfKind(int kind) const {
    std::vector<int> out;
    for (int i = 0; i <= w->solid().last_surface; ++i)
      if (w->solid().surfaces[static_cast<std::size_t>(i)].kind == kind) out.push_back(i);
    return out;
  }
  const kernel::ConstructionRecord& LastStep() { return w->history().steps.back(); }

  // "mark" in the segment dialog; the messages shown.
  std::vector<std::string> Mark(const std::string& segment, int row = -1) {
    solidview::TSegIntDlg* d = w->ShowSegmentIntersectionDialog();
    d->SetItemText(solidview::kInterSegment, segment);
    if (row >= 0) d->ListSelect(solidview::kInterList, row);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    d->Mark();
    return script.Messages();
  }
  // "do" in the intersection dialog with the rows selected; the messages shown.
  std::vector<std::string> Intersect(const std::vector<int>& rows) {
    solidview::TSurfIntDlg* d = w->ShowSurfaceIntersectionDialog();
    for (const int r : rows) d->ListSetSelected(solidview::kInterList, r, true);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    d->Intersect();
    return script.Messages();
  }

  cube_window::Ptr w;
};

using Messages = std::vector<std::string>;

TEST_F(SurfaceDialogs, TheXAxisMeetsTheOnlyListedSphereWithoutASelection) {
  ASSERT_TRUE(DrawSphere("A", "1.0", "", true).empty());
  const int before = w->tables().last_point;
  EXPECT_TRUE(Mark("xx").empty());
  ASSERT_EQ(w->tables().last_point, before + 2);
  EXPECT_EQ(LastStep().kind, 374);
  EXPECT_EQ(LastStep().operands[0], kXAxisCode);
  EXPECT_EQ(LastStep().text[0], "xx");
  // The unit sphere about the origin meets the x axis at -1 and 1.
  std::vector<double> xs;
  for (int p = before + 1; p <= before + 2; ++p) {
    const kernel::Point3& q = w->tables().xyz[p];
    EXPECT_NEAR(std::abs(static_cast<double>(q.y)) + std::abs(static_cast<double>(q.z)), 0.0, 1e-9);
    xs.push_back(static_cast<double>(q.x));
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], -1.0, 1e-9);
  EXPECT_NEAR(xs[1], 1.0, 1e-9);
}

TEST_F(SurfaceDialogs, MarkRefusesWithoutChangingTheFigure) {
  EXPECT_EQ(Mark("AB"), (Messages{"nothing to do"}));
  UnitCylinder();  // a cylinder with its two disks: three rows
  const int points = w->tables().last_point;
  const std::size_t steps = w->history().steps.size();
  EXPECT_EQ(Mark("AQ"), (Messages{"could not find"}));
  EXPECT_EQ(Mark("AB"), (Messages{"make a selection"}));
  EXPECT_EQ(w->tables().last_point, points);
  EXPECT_EQ(w->history().steps.size(), steps);
  // Every row describes its element; none is "not applicable".
  solidview::TSegIntDlg* d = w->segmentIntersectionDialog();
  ASSERT_EQ(d->ListCount(solidview::kInterList), w->solid().last_surface + 1);
  for (int r = 0; r < d->ListCount(solidview::kInterList); ++r)
    EXPECT_NE(d->ListText(solidview::kInterList, r), "not applicable");
}

// Enter presses each dialog's action; with no element chosen "mark" asks for one, and "do" for the
// two it works on.
TEST_F(SurfaceDialogs, EnterWithNothingChosenAsksForASelection) {
  UnitCylinder();  // three rows
  solidview::TSegIntDlg* segment = w->ShowSegmentIntersectionDialog();
  segment->SetItemText(solidview::kInterSegment, "AB");
  solidview::TSurfIntDlg* surfaces = w->ShowSurfaceIntersectionDialog();
  const std::size_t steps = w->history().steps.size();
  const std::pair<platform::Dialog*, const char*> asked[] = {{segment, "make a selection"}, {surfaces, "select two"}};
  for (const auto& [d, message] : asked) {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    d->PressKey(resources::kKeyEnter);
    EXPECT_EQ(script.Messages(), (Messages{message}));
  }
  EXPECT_EQ(w->history().steps.size(), steps);
}

TEST_F(SurfaceDialogs, ALineThroughACylinderAndItsDiskNamesTheElement) {
  UnitCylinder();
  const int cylinder = ElementsOfKind(kernel::kSurfaceCylinder).at(0);
  const int disk = ElementsOfKind(kernel::kSurfaceDisk).at(0);
  const kernel::SurfaceRecord& c = w->solid().surfaces[static_cast<std::size_t>(cylinder)];
  // The line through the cylinder's first two points meets its disk.
  const int before = w->tables().last_point;
  std::string axis;
  w->AppendPointName(axis, c.points[0]);
  w->AppendPointName(axis, c.points[1]);
  ASSERT_TRUE(Mark(axis, disk).empty());
  EXPECT_EQ(LastStep().kind, 377);
  EXPECT_EQ(w->tables().last_point, before + 1);
  EXPECT_EQ(LastStep().operands[9], w->solid().surfaces[static_cast<std::size_t>(disk)].code / 100);
}

TEST_F(SurfaceDialogs, UndoTakesBackOnlyTheDialogsOwnStepsNewestFirst) {
  ASSERT_TRUE(DrawSphere("A", "1.0", "", true).empty());
  const std::size_t withSphere = w->history().steps.size();
  ASSERT_TRUE(Mark("xx").empty());
  ASSERT_TRUE(Mark("yy").empty());
  solidview::TSegIntDlg* d = w->segmentIntersectionDialog();
  d->Undo();
  EXPECT_EQ(LastStep().kind, 374);
  EXPECT_EQ(LastStep().operands[0], kXAxisCode);
  d->Undo();
  EXPECT_EQ(w->history().steps.size(), withSphere);
  // Its stack is empty: the sphere, made by another dialog, stays.
  d->Undo();
  EXPECT_EQ(w->history().steps.size(), withSphere);
  EXPECT_EQ(LastStep().kind, 361);
}

TEST_F(SurfaceDialogs, ACylinderThenASphereAreSwappedAndTwoCylindersNeedASphere) {
  UnitCylinder();
  ASSERT_TRUE(DrawSphere("A", "1.5", "", true).empty());
  const int cylinder = ElementsOfKind(kernel::kSurfaceCylinder).at(0);
  const int sphere = ElementsOfKind(kernel::kSurfaceSphere).at(0);
  ASSERT_LT(cylinder, sphere);
  const int counter = w->solid().object_counter;

  EXPECT_EQ(Intersect({cylinder}), (Messages{"select two"}));
  w->surfaceIntersectionDialog()->FillList();
  ASSERT_TRUE(Intersect({cylinder, sphere}).empty());
  EXPECT_EQ(LastStep().kind, 376);
  EXPECT_EQ(w->solid().object_counter, counter + 1);
  const kernel::SurfaceRecord& s = w->solid().surfaces[static_cast<std::size_t>(sphere)];
  EXPECT_EQ(LastStep().operands[0], s.points[0]);
  EXPECT_EQ(LastStep().operands[38], counter + 1);

  UnitCylinder();
  const std::vector<int> cylinders = ElementsOfKind(kernel::kSurfaceCylinder);
  ASSERT_EQ(cylinders.size(), 2U);
  const std::size_t steps = w->history().steps.size();
  EXPECT_EQ(Intersect({cylinders[0], cylinders[1]}), (Messages{"need a sphere"}));
  EXPECT_EQ(w->history().steps.size(), steps);

  // Its undo takes back its curve, not the cylinder made after it.
  w->surfaceIntersectionDialog()->Undo();
  EXPECT_EQ(w->history().steps.size(), steps);
}

TEST_F(SurfaceDialogs, ASphereThroughAPoleThatNamesNoPointIsDrawnByItsRadius) {
  const int points = w->tables().last_point;
  ASSERT_TRUE(DrawSphere("A", "2.5", "Q", false).empty());
  EXPECT_EQ(LastStep().kind, 361);
  EXPECT_EQ(LastStep().operands[1], static_cast<std::uint16_t>(-1));
  EXPECT_EQ(LastStep().operands[2], 1);
  EXPECT_EQ(LastStep().text[0], "2.5");
  EXPECT_EQ(w->tables().last_point, points + 1);  // its north pole

  // Through a pole that exists: no point made.
  ASSERT_TRUE(DrawSphere("A", "1.0", "B", false).empty());
  EXPECT_EQ(LastStep().operands[1], 1);
  EXPECT_EQ(LastStep().operands[2], 0);
  EXPECT_EQ(w->tables().last_point, points + 1);

  EXPECT_EQ(DrawSphere("Q", "1.0", "", true), (Messages{"could not find"}));
  w->solid().last_surface = 300;
  EXPECT_EQ(DrawSphere("A", "1.0", "", true), (Messages{"no more room"}));
  w->solid().last_surface = 1;

  const std::size_t steps = w->history().steps.size();
  w->sphereRadiusDialog()->Undo();
  EXPECT_EQ(w->history().steps.size(), steps - 1);
  EXPECT_EQ(ElementsOfKind(kernel::kSurfaceSphere).size(), 1U);
}

TEST_F(SurfaceDialogs, TheMenuOpensTheIntersectionAndSphereDialogs) {
  ASSERT_TRUE(DrawSphere("A", "1.0", "", true).empty());  // the commands need a curved element
  w->DispatchCommand(solidview::kCmdSurfaceIntersections);
  ASSERT_NE(w->surfaceIntersectionDialog(), nullptr);
  EXPECT_TRUE(w->surfaceIntersectionDialog()->IsVisible());
  w->DispatchCommand(solidview::kCmdLineSurfaceIntersection);
  ASSERT_NE(w->segmentIntersectionDialog(), nullptr);
  EXPECT_EQ(w->segmentIntersectionDialog()->Caption(), "intersect");
  // Curved > Sphere > Radius-center: the sphere by centre and radius or north pole.
  w->DispatchCommand(solidview::kCmdSphereRadiusCentre);
  ASSERT_NE(w->sphereRadiusDialog(), nullptr);
  EXPECT_TRUE(w->sphereRadiusDialog()->IsVisible());
}

}  // namespace
