// The transformations of the window in space on the unit cube (A to D at the bottom, A' to D'
// above): the texts each dialog proposes, the steps they build, the refusals that build nothing,
// and the dialogs Transf > Project, Mirror and Linear > Parallelepiped open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cube_window.h"
#include "space_file_window.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solid/geom_ps_win.h"
#include "solid/transform_steps.h"
#include "solidview/command_table.h"
#include "solidview/geom3_win.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace {

constexpr int kTranslateCmd = 751;
constexpr int kRotateCmd = 752;
constexpr int kMirrorCmd = 753;
constexpr int kDilateCmd = 754;
constexpr int kNormalTranslateCmd = 757;
constexpr int kPlaneNormalCmd = 672;
constexpr std::uint16_t kUnused = 0xFFFF;

class SpaceTransforms : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("turns.kv3", 0);
    ASSERT_TRUE(w);
    firstSteps = w->history().steps.size();
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  // Runs the command: the dialog's proposed texts are recorded, then the texts set, the radio
  // button pressed (when given) and OK pressed; any message answered. The messages shown.
  std::vector<std::string> Run(int command, const std::string& dialog, const std::map<int, std::string>& texts,
                               int radio = 0) {
    platform::ScriptedResponder script;
    script.OnDialog(dialog, [&](platform::Dialog& d) {
      proposed.clear();
      for (int id = 211; id <= 213; ++id) proposed[id] = d.GetItemText(id);
      for (const auto& [id, text] : texts) d.SetItemText(id, text);
      if (radio != 0) d.PressButton(radio);
      d.PressButton(platform::IDOK);
    });
    script.AnswerMessage(platform::IDOK);
    w->DispatchCommand(command);
    EXPECT_TRUE(script.Unexpected().empty());
    return script.Messages();
  }

  // The steps added after the cube's own.
  std::size_t Steps() const { return w->history().steps.size() - firstSteps; }
  const kernel::ConstructionRecord& LastStep() const { return w->history().steps.back(); }
  const kernel::Point3& At(int i) const { return w->tables().xyz[static_cast<std::size_t>(i)]; }
  void ExpectAt(int i, kernel::Point3 p) const {
    EXPECT_NEAR(At(i).x, p.x, 1e-9) << i;
    EXPECT_NEAR(At(i).y, p.y, 1e-9) << i;
    EXPECT_NEAR(At(i).z, p.z, 1e-9) << i;
  }

  cube_window::Ptr w;
  std::size_t firstSteps = 0;
  std::map<int, std::string> proposed;
};

TEST_F(SpaceTransforms, DilateProposesTheWholeFigureAboutTheLastPointAndRefusesAnUnknownCentre) {
  EXPECT_EQ(Run(kDilateCmd, "DIL3D", {{211, "b"}, {212, "a"}, {213, "2"}}), std::vector<std::string>{});
  EXPECT_EQ(proposed, (std::map<int, std::string>{{211, "A-D'"}, {212, "D'"}, {213, "0.50"}}));
  ASSERT_EQ(Steps(), 1U);
  EXPECT_EQ(LastStep().kind, 444);
  EXPECT_EQ(LastStep().operands[0], 0);
  EXPECT_EQ(LastStep().text[1], "B");
  ASSERT_EQ(w->tables().last_point, 8);
  ExpectAt(8, {2, 0, 0});

  EXPECT_EQ(Run(kDilateCmd, "DIL3D", {{212, "Q"}}), std::vector<std::string>{"could not find"});
  EXPECT_EQ(Steps(), 1U);
  EXPECT_EQ(w->tables().last_point, 8);
}

// Transf > Attribute copy (on in a new window) lets copied faces keep their colour; off, a copy
// takes the colour new faces take. The step keeps what the option gave it: switching the option
// or the colour later changes no copy made before, replayed or opened from the file, which keeps
// the option itself.
TEST_F(SpaceTransforms, AttributeCopyDecidesTheColourOfTheCopiesWhenTheyAreMade) {
  constexpr int kAttributeCopyCmd = 827, kLastRepeatCmd = 352;
  constexpr std::uint16_t kNewFaces = 9;
  w->preWin.roles[solid::TGeomPSWin::kNextFaceColourRole] = kNewFaces;
  const std::uint16_t own = w->solid().faces[0].colour;
  ASSERT_NE(own, kNewFaces);
  const int cube = w->solid().last_face + 1;
  ASSERT_TRUE(w->menu().IsChecked(kAttributeCopyCmd));
  // The cube's faces copied with the option off, then with it on again.
  ASSERT_TRUE(w->DispatchCommand(kAttributeCopyCmd));
  EXPECT_FALSE(w->menu().IsChecked(kAttributeCopyCmd));
  EXPECT_EQ(w->transform.attributeCopy, 0);
  ASSERT_EQ(w->TranslateStep3("1", "[2,0,0]", "ABCDA'B'C'D'"), 0);
  ASSERT_TRUE(w->DispatchCommand(kAttributeCopyCmd));
  EXPECT_TRUE(w->menu().IsChecked(kAttributeCopyCmd));
  ASSERT_EQ(w->TranslateStep3("1", "[0,2,0]", "ABCDA'B'C'D'"), 0);
  w->preWin.roles[solid::TGeomPSWin::kNextFaceColourRole] = 5;
  ASSERT_TRUE(w->DispatchCommand(kAttributeCopyCmd));
  ASSERT_TRUE(w->DispatchCommand(kLastRepeatCmd));
  const auto expectColours = [&](solidview::TGeom3Win& window, const char* when) {
    const engine::SolidTables& s = window.solid();
    ASSERT_EQ(s.last_face, 4 * cube - 1) << when;
    for (int f = 0; f < 3 * cube; ++f) {
      const bool offCopy = f >= cube && f < 2 * cube;
      EXPECT_EQ(s.faces[static_cast<std::size_t>(f)].colour, offCopy ? kNewFaces : own) << when << ", face " << f;
    }
    // Last repeat copies as the option stands when it is repeated: off, in the colour new faces
    // take by then.
    for (int f = 3 * cube; f < 4 * cube; ++f) EXPECT_EQ(s.faces[static_cast<std::size_t>(f)].colour, 5) << when;
  };
  expectColours(*w, "made");
  w->ReplayConstruction(true);
  expectColours(*w, "replayed");

  // Saved with the option off.
  const std::string path = (folder_ / "copies.kv3").string();
  space_file_window::SaveAs(*w, path);
  cube_window::Ptr opened = cube_window::OpenUnitCube("opened.kv3", 1);
  ASSERT_TRUE(opened);
  ASSERT_EQ(space_file_window::Open(*opened, path), 0);
  expectColours(*opened, "opened");
  EXPECT_EQ(opened->transform.attributeCopy, 0);
  EXPECT_FALSE(opened->menu().IsChecked(kAttributeCopyCmd));
  opened->fileMsg.modified = 0;
}

// Every step that copies faces takes their colour as Transf > Attribute copy says when it is made,
// Units > Attach copy as a transformation: off, the copies take the colour new faces take, and
// keep it when that colour changes and the figure runs again or is opened again.
TEST_F(SpaceTransforms, EveryCopyStepTakesTheColourOfItsCopiesWhenItIsMade) {
  constexpr int kAttributeCopyCmd = 827;
  static constexpr std::uint16_t kRed = 4;
  struct Copy {
    const char* name;
    std::function<int(solidview::TGeom3Win&)> make;
  };
  const std::vector<Copy> copies{
      {"attach copy",
       [](solidview::TGeom3Win& window) {
         std::string vertices = "ABCDA'B'C'D'";
         std::string from = "ABC";
         std::string onto = "A'B'C'";
         return window.DoAttachCopy(vertices, from, onto, 0);
       }},
      {"translate", [](solidview::TGeom3Win& window) { return window.TranslateStep3("-1.5", "AD", "ABCDA'B'C'D'"); }},
  };
  for (const Copy& c : copies) {
    SCOPED_TRACE(c.name);
    cube_window::Ptr cube = cube_window::OpenUnitCube(std::string(c.name) + ".kv3", 1);
    ASSERT_TRUE(cube);
    const int first = cube->solid().last_face + 1;
    cube->preWin.roles[solid::TGeomPSWin::kNextFaceColourRole] = kRed;
    ASSERT_TRUE(cube->DispatchCommand(kAttributeCopyCmd));
    ASSERT_EQ(c.make(*cube), 0);
    cube->preWin.roles[solid::TGeomPSWin::kNextFaceColourRole] = 5;
    const auto expectRed = [first](solidview::TGeom3Win& window, const char* when) {
      const engine::SolidTables& s = window.solid();
      ASSERT_GT(s.last_face, first) << when;
      for (int f = first; f <= s.last_face; ++f) EXPECT_EQ(s.faces[static_cast<std::size_t>(f)].colour, kRed) << when << f;
    };
    expectRed(*cube, "made");
    cube->ReplayConstruction(true);
    expectRed(*cube, "replayed");
    const std::string path = (folder_ / "copied.kv3").string();
    space_file_window::SaveAs(*cube, path);
    cube_window::Ptr opened = cube_window::OpenUnitCube("opened.kv3", 2);
    ASSERT_TRUE(opened);
    ASSERT_EQ(space_file_window::Open(*opened, path), 0);
    expectRed(*opened, "opened");
    opened->fileMsg.modified = 0;
    cube->fileMsg.modified = 0;
  }
}

TEST_F(SpaceTransforms, TranslateTakesATypedVectorOrTwoPoints) {
  // A typed vector leaves the point operands unused and carries its components without brackets.
  EXPECT_EQ(Run(kTranslateCmd, "VECBOX", {{212, "[1,0,0]"}, {213, "A"}}), std::vector<std::string>{});
  EXPECT_EQ(proposed, (std::map<int, std::string>{{211, "1.0"}, {212, "AB"}, {213, "A-D'"}}));
  ASSERT_EQ(Steps(), 1U);
  EXPECT_EQ(LastStep().kind, 445);
  EXPECT_EQ(LastStep().operands[0], kUnused);
  EXPECT_EQ(LastStep().operands[1], kUnused);
  EXPECT_EQ(LastStep().operands[2], 1);
  EXPECT_EQ(LastStep().text[2], "1,0,0");

  // Two points name the vector from the first to the second: A' + 2 * (C - A) = (2, 2, 1).
  EXPECT_EQ(Run(kTranslateCmd, "VECBOX", {{211, "2"}, {212, "ac"}, {213, "a'"}}), std::vector<std::string>{});
  ASSERT_EQ(Steps(), 2U);
  EXPECT_EQ(LastStep().operands[0], 0);
  EXPECT_EQ(LastStep().operands[1], 2);
  ExpectAt(w->tables().last_point, {2, 2, 1});

  struct Refusal {
    const char* vector;
    const char* message;
  };
  for (const Refusal& r : {Refusal{"ABC", "inconsistent data"}, Refusal{"A", "could not find"},
                           Refusal{"[1,0,0", "could not find"}}) {
    EXPECT_EQ(Run(kTranslateCmd, "VECBOX", {{212, r.vector}}), std::vector<std::string>{r.message}) << r.vector;
  }
  EXPECT_EQ(Steps(), 2U);
}

TEST_F(SpaceTransforms, RotateCountsTheAxisPointsItsChoiceNeeds) {
  struct Case {
    int radio;
    const char* axis;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {251, "x", {"cannot understand"}},
      {251, "xx", {}},
      {254, "ABC", {"cannot understand"}},
      {254, "ABCA'", {}},
      {252, "AB", {"cannot understand"}},
      {252, "ABA'", {}},
  };
  std::size_t steps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    EXPECT_EQ(Run(kRotateCmd, "ROT3D", {{211, "B"}, {213, c.axis}}, c.radio), c.messages);
    if (c.messages.empty()) ++steps;
    EXPECT_EQ(Steps(), steps);
  }
  EXPECT_EQ(proposed, (std::map<int, std::string>{{211, "A-D'"}, {212, "72.0"}, {213, "AB"}}));
}

TEST_F(SpaceTransforms, RotateAboutAnAxisWordTurnsThePointsAndDropsConvexityTillItsUndo) {
  ASSERT_EQ(w->convexityAssumed, 1);
  EXPECT_EQ(Run(kRotateCmd, "ROT3D", {{211, "B"}, {212, "45"}, {213, "zz"}}, 251), std::vector<std::string>{});
  ASSERT_EQ(Steps(), 1U);
  const kernel::ConstructionRecord& step = LastStep();
  EXPECT_EQ(step.kind, 446);
  EXPECT_EQ(step.operands[0], 1);
  EXPECT_EQ(static_cast<std::int16_t>(step.operands[1]), -30);
  for (std::size_t k = 2; k <= 4; ++k) EXPECT_EQ(step.operands[k], kUnused) << k;
  ExpectAt(w->tables().last_point, {std::sqrt(0.5), std::sqrt(0.5), 0});
  EXPECT_EQ(w->convexityAssumed, 0);
  // Undo gives back the convexity the step took, Redo takes it again; an Undo of a step that
  // took none leaves it as it is.
  ASSERT_EQ(w->UndoRedo(0, true), 1);
  EXPECT_EQ(w->convexityAssumed, 1);
  ASSERT_EQ(w->UndoRedo(-1, true), 1);
  EXPECT_EQ(w->convexityAssumed, 0);
  EXPECT_EQ(Run(kTranslateCmd, "VECBOX", {{212, "[1,0,0]"}}), std::vector<std::string>{});
  ASSERT_EQ(w->UndoRedo(0, true), 1);
  EXPECT_EQ(w->convexityAssumed, 0);
  ASSERT_EQ(w->UndoRedo(0, true), 1);
  EXPECT_EQ(w->convexityAssumed, 1);
}

TEST_F(SpaceTransforms, ARotationThatLastRepeatMakesDropsConvexityTooTillItsUndo) {
  constexpr int kLastRepeatCmd = 352;
  ASSERT_TRUE(Run(kRotateCmd, "ROT3D", {{211, "B"}, {212, "45"}, {213, "zz"}}, 251).empty());
  ASSERT_EQ(w->convexityAssumed, 0);
  w->DispatchCommand(solidview::kCmdConvexityAssumed);
  ASSERT_EQ(w->convexityAssumed, 1);
  w->DispatchCommand(kLastRepeatCmd);
  ASSERT_EQ(Steps(), 2U);
  EXPECT_EQ(LastStep().kind, 446);
  EXPECT_EQ(w->convexityAssumed, 0);
  EXPECT_FALSE(w->menu().IsChecked(solidview::kCmdConvexityAssumed));
  ASSERT_EQ(w->UndoRedo(0, true), 1);
  EXPECT_EQ(w->convexityAssumed, 1);
  EXPECT_TRUE(w->menu().IsChecked(solidview::kCmdConvexityAssumed));
  ASSERT_EQ(w->UndoRedo(-1, true), 1);
  EXPECT_EQ(w->convexityAssumed, 0);
}

TEST_F(SpaceTransforms, ADegenerateAxisBuildsNothingAndKeepsConvexity) {
  // Four coplanar points have no circumcentre.
  EXPECT_FALSE(Run(kRotateCmd, "ROT3D", {{213, "ABCD"}}, 254).empty());
  EXPECT_EQ(Steps(), 0U);
  EXPECT_EQ(w->tables().last_point, 7);
  EXPECT_EQ(w->convexityAssumed, 1);
}

TEST_F(SpaceTransforms, PlaneNormalAndNormalTranslateNeedThreeExistingPoints) {
  // The normal at B of the plane ABC, of length 2.
  EXPECT_EQ(Run(kPlaneNormalCmd, "CROSSPR", {{211, "abc"}, {212, "2"}}), std::vector<std::string>{});
  EXPECT_EQ(proposed[211], "ABC");
  EXPECT_EQ(proposed[212], "1.0");
  ASSERT_EQ(Steps(), 1U);
  EXPECT_EQ(LastStep().kind, 442);
  EXPECT_EQ(LastStep().operands[3], 0);
  EXPECT_EQ(LastStep().text[2], "ABC");
  const kernel::Point3 tip = At(w->tables().last_point);
  EXPECT_NEAR(std::hypot(tip.x - 1, tip.y, tip.z), 2, 1e-9);
  EXPECT_NEAR(std::abs(tip.z), 2, 1e-9);

  // A' moved 2 away from the bottom plane.
  EXPECT_EQ(Run(kNormalTranslateCmd, "NORMAL", {{211, "ABC"}, {212, "2"}, {213, "A'"}}), std::vector<std::string>{});
  EXPECT_EQ(proposed, (std::map<int, std::string>{{211, "ABC"}, {212, "1.0"}, {213, "A-D'"}}));
  ASSERT_EQ(Steps(), 2U);
  EXPECT_EQ(LastStep().kind, 443);
  EXPECT_NEAR(std::abs(At(w->tables().last_point).z - 1), 2, 1e-9);

  for (const char* plane : {"AB", "ABQ", "ABCD"}) {
    EXPECT_EQ(Run(kPlaneNormalCmd, "CROSSPR", {{211, plane}}), std::vector<std::string>{"cannot understand"});
    EXPECT_EQ(Run(kNormalTranslateCmd, "NORMAL", {{211, plane}}), std::vector<std::string>{"cannot understand"});
  }
  EXPECT_EQ(Steps(), 2U);
}

TEST_F(SpaceTransforms, ATransformThatLeavesEveryPointWhereItIsHasNothingToDo) {
  struct Case {
    int command;
    const char* dialog;
    std::map<int, std::string> texts;
  };
  const std::vector<Case> cases = {
      {kRotateCmd, "ROT3D", {{212, "0"}}},
      {kTranslateCmd, "VECBOX", {{211, "0"}}},
      {kNormalTranslateCmd, "NORMAL", {{212, "0.0"}}},
      {kDilateCmd, "DIL3D", {{212, "A"}, {213, "1"}}},
      // A dilation by 0 would fold every face of the cube onto its centre.
      {kDilateCmd, "DIL3D", {{212, "D'"}, {213, "0"}}},
  };
  const int faces = w->solid().last_face;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    EXPECT_EQ(Run(c.command, c.dialog, c.texts), std::vector<std::string>{"nothing to do"});
  }
  EXPECT_EQ(Steps(), 0U);
  EXPECT_EQ(w->tables().last_point, 7);
  EXPECT_EQ(w->solid().last_face, faces);
}

TEST_F(SpaceTransforms, ProjectMirrorAndParallelepipedOpenTheirOwnDialogsOnce) {
  w->DispatchCommand(solidview::kCmdProject);
  w->DispatchCommand(kMirrorCmd);
  solidview::TSliceDlg* project = w->sliceDialog(solidview::SliceMode::kProject);
  solidview::TSliceDlg* mirror = w->sliceDialog(solidview::SliceMode::kReflect);
  ASSERT_NE(project, nullptr);
  ASSERT_NE(mirror, nullptr);
  EXPECT_NE(project, mirror);
  EXPECT_EQ(w->sliceDialog(solidview::SliceMode::kCut), nullptr);

  w->DispatchCommand(solidview::kCmdParallelepiped);
  solidview::TPipedDlg* piped = w->pipedDialog();
  ASSERT_NE(piped, nullptr);
  piped->Hide();
  w->DispatchCommand(solidview::kCmdParallelepiped);
  EXPECT_EQ(w->pipedDialog(), piped);
  EXPECT_TRUE(piped->IsVisible());
}

}  // namespace

namespace {

TEST_F(SpaceTransforms, RestoreViewFitsTheWholeFigureIntoTheWindowAgain) {
  w->FitViewToModel();
  const view::ViewMapping fitted = w->mapping;
  w->mapping.centre = {40, -30};
  w->mapping.halfWidth = 0.01L;
  w->RestoreView();
  EXPECT_EQ(w->mapping.centre.x, fitted.centre.x);
  EXPECT_EQ(w->mapping.centre.y, fitted.centre.y);
  EXPECT_EQ(w->mapping.halfWidth, fitted.halfWidth);
}

}  // namespace

namespace space_transform_serials {

// The curved-element serial a transformation stamps is the one last given out: its images of
// curved elements take the serials after it, and the counter ends on the last of them, as a replay
// counts it (the serial word of a save, the next sphere's serial).
TEST_F(SpaceTransforms, LastRepeatNumbersTheImagesOfCurvedElementsFromTheSerialLastGivenOut) {
  std::string centre = "A", pole = "B", latitude = "30";
  ASSERT_EQ(w->DoLatitude(centre, pole, latitude), 0);
  std::string last;
  w->tables().GetPointName(w->tables().last_point, last);
  EXPECT_EQ(Run(kTranslateCmd, "VECBOX", {{211, "1"}, {212, "[1,0,0]"}, {213, "A-" + last}}), std::vector<std::string>{});
  const std::uint16_t before = w->solid().object_counter;
  w->LastRepeat();
  ASSERT_EQ(LastStep().kind, 445);
  EXPECT_EQ(LastStep().operands[38], before);
  const engine::SolidTables& s = w->solid();
  int highest = 0;
  for (int i = 0; i <= s.last_surface; ++i) highest = std::max(highest, s.surfaces[static_cast<std::size_t>(i)].code / 100);
  EXPECT_GT(highest, before);
  EXPECT_EQ(s.object_counter, highest);
  w->ReplayConstruction(true);
  EXPECT_EQ(w->solid().object_counter, highest);
}

}  // namespace space_transform_serials

namespace space_dilated_curves {

using kernel::Point3;
using kernel::Real;

constexpr int kLastRepeatCmd = 352;

// Points of a curved element as the view draws it: the rims of the ends of a cylinder, frustum or
// cone; the ends of the three axes of a sphere; four points of the rim of a circle, disk, circle of
// latitude or arc.
std::vector<Point3> Outline(const kernel::SurfaceRecord& s, const engine::FigureTables& t) {
  const Point3& c = t.xyz[static_cast<std::size_t>(s.points[0])];
  std::vector<Point3> points;
  const auto rim = [&](const Point3& centre, const Point3& u, const Point3& v) {
    for (const Point3& p : {centre + u, centre + v, centre - u, centre - v}) points.push_back(p);
  };
  switch (s.kind) {
    case kernel::kSurfaceCylinder:
    case kernel::kSurfaceFrustum:
    case kernel::kSurfaceCone:
      rim(c, s.param0 * s.u, s.param0 * s.v);
      rim(c + s.param2 * s.w, s.param1 * s.u, s.param1 * s.v);
      break;
    case kernel::kSurfaceSphere:
      rim(c, s.param0 * s.u, s.param0 * s.v);
      points.push_back(c + s.param0 * s.w);
      points.push_back(c - s.param0 * s.w);
      break;
    default:
      rim(c, s.u, s.v);
      break;
  }
  return points;
}

// A curved element of the figure and how it is made on the unit cube.
struct CurvedElement {
  const char* what;
  std::function<void()> make;
};

// Runs the command with the texts its dialog proposes; it shows no message.
void RunAsProposed(solidview::TGeom3Win& w, int command) {
  platform::ScriptedResponder script;
  script.AcceptProposalsWhenUnscripted();
  w.DispatchCommand(command);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{});
}

// `first`, then the curved elements whose commands on the unit cube take the points they propose: a
// segment of a sphere, a cylinder, a cone and a frustum, each with the disks that close it, and a
// disk. Each is made in the window `w` holds when it is made.
std::vector<CurvedElement> WithProposedElements(const cube_window::Ptr& w, std::vector<CurvedElement> first) {
  for (const auto& [what, command] : {std::pair{"segment of a sphere with its base disk", solidview::kCmdSphereSegment},
                                      std::pair{"cylinder with its end disks", solidview::kCmdCylinder},
                                      std::pair{"cone with its base disk", solidview::kCmdCone},
                                      std::pair{"frustum with its end disks", solidview::kCmdFrustum},
                                      std::pair{"disk", solidview::kCmdDisk}}) {
    first.push_back({what, [&w, command = command] { RunAsProposed(*w, command); }});
  }
  return first;
}

// Each curved element k of `count` has its image at imageOf(k), of its kind, whose outline stands at
// the places `place` gives for the element's outline.
void ExpectCurvedImages(const solidview::TGeom3Win& w, int count, const std::function<int(int)>& imageOf,
                        const std::function<Point3(int, const Point3&)>& place) {
  const engine::SolidTables& s = w.solid();
  const engine::FigureTables& t = w.tables();
  for (int k = 0; k < count; ++k) {
    SCOPED_TRACE(k);
    const kernel::SurfaceRecord& from = s.surfaces[static_cast<std::size_t>(k)];
    const kernel::SurfaceRecord& image = s.surfaces[static_cast<std::size_t>(imageOf(k))];
    ASSERT_EQ(image.kind, from.kind);
    const std::vector<Point3> a = Outline(from, t);
    const std::vector<Point3> b = Outline(image, t);
    for (std::size_t j = 0; j < a.size(); ++j) EXPECT_LT(kernel::Dist3(b[j], place(k, a[j])), 1e-12L) << j;
  }
}

// Each curved element of the figure, made by its command on the unit cube, then the whole figure
// dilated by one half about A, then the images dilated again by Last repeat, then the whole figure
// copied magnified by 2: every image is the image of its element, as large as the factor makes it,
// through the images of its points; and so it stays when the figure runs again.
TEST_F(SpaceTransforms, DilateLastRepeatAndTheMagnifiedCopyMakeTheImageOfEveryCurvedElement) {
  const std::vector<CurvedElement> cases = WithProposedElements(
      w, {{"sphere about B through C", [this] { EXPECT_EQ(w->NewSphereStep("B", "", "B'", false), 0); }},
          {"circle of latitude", [this] {
             std::string centre = "A", pole = "A'", latitude = "30";
             EXPECT_EQ(w->DoLatitude(centre, pole, latitude), 0);
           }}});
  const Real f = 0.5L;
  for (const CurvedElement& c : cases) {
    SCOPED_TRACE(c.what);
    w.reset();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("dilated.kv3", 0);
    ASSERT_TRUE(w);
    c.make();
    const engine::SolidTables& s = w->solid();
    const int n = s.last_surface + 1;
    ASSERT_GT(n, 0);
    const Point3 o = At(0);
    EXPECT_EQ(Run(kDilateCmd, "DIL3D", {{212, "A"}, {213, "0.5"}}), std::vector<std::string>{});
    w->DispatchCommand(kLastRepeatCmd);
    ASSERT_EQ(s.last_surface + 1, 3 * n);
    // The copy: every point, none merged, its images in order after the last point.
    const engine::FigureTables& t = w->tables();
    const int copied = t.last_point + 1;
    std::string all;
    t.PointNameRange(all);
    ASSERT_EQ(w->NewListFactorStep(all, "2", false), 0);
    ASSERT_EQ(LastStep().kind, 390);
    ASSERT_EQ(t.last_point + 1, 2 * copied);
    ASSERT_EQ(s.last_surface + 1, 6 * n);
    const Point3 shift = At(copied) - 2 * o;
    // The dilations take element k to k + n, the copy takes k to k + 3n.
    const auto expectImages = [&](const char* when) {
      SCOPED_TRACE(when);
      ExpectCurvedImages(
          *w, 3 * n, [n](int k) { return k + (k < 2 * n ? n : 3 * n); },
          [&](int k, const Point3& p) { return k < 2 * n ? o + f * (p - o) : 2 * p + shift; });
    };
    expectImages("made");
    w->ReplayConstruction(true);
    expectImages("run again");
  }
}

// Each curved element of the figure, made by its command on the unit cube, then the whole figure
// attached by ABC onto the triangle of A and the images of B and C dilated by 2 about A: the
// attached copy of every element is its image, twice as large, through the images of its points
// (the similarity is the dilation about A); and so it stays when the figure runs again.
TEST_F(SpaceTransforms, TheAttachedCopyMakesTheImageOfEveryCurvedElement) {
  const std::vector<CurvedElement> cases = WithProposedElements(
      w, {{"sphere about B of radius one half", [this] { EXPECT_EQ(w->NewSphereStep("B", "0.5", "", true), 0); }}});
  for (const CurvedElement& c : cases) {
    SCOPED_TRACE(c.what);
    w.reset();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("attached.kv3", 0);
    ASSERT_TRUE(w);
    c.make();
    const engine::SolidTables& s = w->solid();
    const engine::FigureTables& t = w->tables();
    const int n = s.last_surface + 1;
    ASSERT_GT(n, 0);
    std::string all;
    t.PointNameRange(all);
    const int copied = t.last_point + 1;
    EXPECT_EQ(Run(kDilateCmd, "DIL3D", {{211, "BC"}, {212, "A"}, {213, "2"}}), std::vector<std::string>{});
    ASSERT_EQ(t.last_point, copied + 1);
    std::string onto = "A";
    t.AppendPointName(onto, copied);
    t.AppendPointName(onto, copied + 1);
    std::string match = "ABC";
    ASSERT_EQ(w->DoAttachCopy(all, match, onto, 2), 0);
    ASSERT_EQ(LastStep().kind, 455);
    ASSERT_EQ(s.last_surface + 1, 2 * n);
    const auto expectImages = [&](const char* when) {
      SCOPED_TRACE(when);
      ExpectCurvedImages(*w, n, [n](int k) { return k + n; }, [](int, const Point3& p) { return 2 * p; });
    };
    expectImages("made");
    w->ReplayConstruction(true);
    expectImages("run again");
  }
}

// The sphere about B of radius one half attached with A, B, C and its pole onto a triangle twice
// as large: the history names the one point the step made, then the images that fell on points
// already there, in the order of their sources.
TEST_F(SpaceTransforms, TheAttachedCopyIsDescribedByItsNewPointsFirst) {
  ASSERT_EQ(w->NewSphereStep("B", "0.5", "", true), 0);
  const engine::FigureTables& t = w->tables();
  const int pole = t.last_point;
  EXPECT_EQ(Run(kDilateCmd, "DIL3D", {{211, "BC"}, {212, "A"}, {213, "2"}}), std::vector<std::string>{});
  std::string vertices = "ABC", match = "ABC", onto = "A", names;
  t.AppendPointName(vertices, pole);
  t.AppendPointName(onto, pole + 1);
  t.AppendPointName(onto, pole + 2);
  ASSERT_EQ(w->DoAttachCopy(vertices, match, onto, 2), 0);
  ASSERT_EQ(t.last_point, pole + 3);
  t.AppendPointName(names, pole + 3);
  EXPECT_NEAR(w->solid().surfaces[1].param0, 1, 1e-15L);
  std::string history;
  w->HistoryText(history, 10000);
  const std::string line = names + onto + " = attach " + vertices + "  " + onto + "  ABC";
  EXPECT_NE(history.find(": " + line + "\r\n"), std::string::npos) << history;
}

// A sphere on the unit cube copied magnified by 2, saved by an earlier version whose copies kept
// every curved element at its own size: the copy opens at that size, runs again and saves to the
// same bytes; a copy made now is twice as large.
TEST_F(SpaceTransforms, ASphereCopiedMagnifiedByAnEarlierVersionOpensAsSaved) {
  const std::string saved = (folder_ / "magnified-copy-of-a-sphere.kv3").string();
  std::filesystem::copy_file(test_support::SourceRoot() + "/tests/solidview/data/saved/magnified-copy-of-a-sphere.kv3",
                             saved);
  ASSERT_EQ(space_file_window::Open(*w, saved), 0);
  const engine::SolidTables& s = w->solid();
  ASSERT_EQ(s.last_surface, 1);
  ASSERT_EQ(LastStep().kind, 390);
  EXPECT_EQ(LastStep().flag & solid::kScalesCurves, 0);
  for (int k = 0; k <= 1; ++k) EXPECT_EQ(s.surfaces[static_cast<std::size_t>(k)].param0, 1) << k;
  w->ReplayConstruction(true);
  EXPECT_EQ(s.surfaces[1].param0, 1);
  space_file_window::ExpectSavedAgainAlike(*w, saved, true);

  std::string copied;
  w->tables().PointNameRange(copied);
  ASSERT_EQ(w->NewListFactorStep(copied, "2", true), 0);
  ASSERT_EQ(LastStep().kind, 390);
  EXPECT_NE(LastStep().flag & solid::kScalesCurves, 0);
  ASSERT_EQ(s.last_surface, 3);
  for (int k = 2; k <= 3; ++k) EXPECT_NEAR(s.surfaces[static_cast<std::size_t>(k)].param0, 2, 1e-15L) << k;
  w->fileMsg.modified = 0;
}

// The sphere about B of radius one half attached with A, B, C and its pole onto the triangle of A
// and B and C dilated by 2, saved by an earlier version whose attached copies kept every curved
// element at its own size: the copy opens at that size, runs again and saves to the same bytes; a
// copy attached now is twice as large.
TEST_F(SpaceTransforms, ASphereAttachedByAnEarlierVersionOpensAsSaved) {
  const std::string saved = (folder_ / "sphere-attached-onto-a-triangle-twice-as-large.kv3").string();
  std::filesystem::copy_file(
      test_support::SourceRoot() + "/tests/solidview/data/saved/sphere-attached-onto-a-triangle-twice-as-large.kv3", saved);
  ASSERT_EQ(space_file_window::Open(*w, saved), 0);
  const engine::SolidTables& s = w->solid();
  ASSERT_EQ(s.last_surface, 1);
  ASSERT_EQ(LastStep().kind, 455);
  for (int k = 0; k <= 1; ++k) EXPECT_EQ(s.surfaces[static_cast<std::size_t>(k)].param0, 0.5L) << k;
  w->ReplayConstruction(true);
  EXPECT_EQ(s.surfaces[1].param0, 0.5L);
  space_file_window::ExpectSavedAgainAlike(*w, saved, true);

  const engine::FigureTables& t = w->tables();
  std::string vertices, match = "ABC", onto = "A";
  t.PointNameRange(vertices);
  t.AppendPointName(onto, 9);
  t.AppendPointName(onto, 10);
  ASSERT_EQ(w->DoAttachCopy(vertices, match, onto, 2), 0);
  ASSERT_EQ(s.last_surface, 3);
  for (int k = 2; k <= 3; ++k) EXPECT_NEAR(s.surfaces[static_cast<std::size_t>(k)].param0, 1, 1e-15L) << k;
  w->fileMsg.modified = 0;
}

}  // namespace space_dilated_curves
