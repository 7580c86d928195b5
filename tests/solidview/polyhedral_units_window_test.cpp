// Units > Polyhedral and Units > Surface > Array of spheres in the 3-D window: the room checks made
// before a dialog opens and at every press of the dialogs that stay open, the steps built from the
// typed texts, exact roll-back of a failing step, the polar polyhedron, the corner of regular
// polygons, the convex hull and the layered arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/windows/dialog_actions.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "support/isolated_folders.h"

namespace {

using Unit = solidview::TGeomRWin::UnitDialog;

// Menu command numbers given to DispatchCommand. kUnitMark and kUnitUndo are the ids of the
// buttons that build and take back a step in the unit dialogs that stay open.
constexpr int kBoxCmd = 610;
constexpr int kPrismCmd = 612;
constexpr int kVertexTypeCmd = 614;
constexpr int kConvexHullCmd = 615;
constexpr int kSphericalCmd = 639;
constexpr int kCubePyramidCmd = 659;
constexpr int kSquarePyramidOfSpheresCmd = 660;
constexpr int kTriangularPyramidOfSpheresCmd = 661;
constexpr int kCubeOfSpheresCmd = 662;
constexpr int kRandomTetrahedronCmd = 1207;
constexpr int kUnitMark = 91;
constexpr int kUnitUndo = 98;

// A 3-D window that keeps the coordinate steps it is asked to run instead of running them.
class UnitsWindow : public solidview::TGeom3Win {
 public:
  UnitsWindow() : TGeom3Win(nullptr, "units.kv3") {}
  // Keeps a copy of the engine's current step instead of placing a point and reports success, so a
  // test can read the texts and operands that the dialog action stored.
  int DoPointXYZ(std::string* /*out*/) override {
    coordinateSteps.push_back(*stepEngine.current());
    return 0;
  }
  std::vector<kernel::ConstructionRecord> coordinateSteps;
  // A translation that makes one point a unit further along x than the last.
  int DoTranslate3D(std::string* /*out*/) override {
    // Works from the last point in the table, so a point must exist before this runs.
    const kernel::Point3 last = tables().xyz[static_cast<std::size_t>(tables().last_point)];
    stepEngine.AddPoint3D({last.x + 1, last.y, last.z}, 0, -1);
    return 0;
  }
};

struct CloseUnitsWindow {
  // The window is destroyed and its pending events are handled before the object is deleted, so
  // the events queued by Destroy still find the window.
  void operator()(UnitsWindow* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};

class PolyhedralUnits : public IsolatedFolders {
 protected:
  // The child-window table is cleared here and in TearDown, so each test starts without windows
  // left over from another test.
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w.reset(new UnitsWindow);
    w->qelWin.writeSettings = 0;
    w->Create();
    w->Show();
  }
  void TearDown() override {
    // The window goes first, through CloseUnitsWindow, before the child table is cleared and the
    // folders are removed.
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  // -1 on an empty model, as the tests that build nothing expect.
  int LastPoint() const { return w->tables().last_point; }
  int LastFace() const { return w->solid().last_face; }
  std::size_t Steps() const { return w->history().steps.size(); }

  // Presses "mark" of the dialog with the texts; the messages shown.
  std::vector<std::string> Mark(engine::TDoUndoDlg& dialog, const std::vector<std::pair<int, std::string>>& texts) {
    // Each message box is answered with OK, so a refusal does not wait for a press. Only the
    // messages shown during this press are returned.
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    for (const auto& [id, text] : texts) dialog.SetItemText(id, text);
    dialog.PressButton(kUnitMark);
    return script.Messages();
  }

  // Runs a command whose dialog takes the texts and OK; the messages shown.
  std::vector<std::string> Ask(int command, const std::string& dialog, std::map<int, std::string> texts) {
    // Fields left out of texts keep the values the dialog shows by default. The responder lives
    // only for this one command.
    platform::ScriptedResponder script;
    script.FillAndPress(dialog, std::move(texts), platform::IDOK).AnswerMessage(platform::IDOK);
    w->DispatchCommand(command);
    return script.Messages();
  }

  std::unique_ptr<UnitsWindow, CloseUnitsWindow> w;
};

TEST_F(PolyhedralUnits, ABoxIsBuiltFromItsDialogAndRefusedBeforeTheDialogWhenTheModelIsFull) {
  EXPECT_TRUE(Ask(kBoxCmd, "BLOCK", {}).empty());
  // A box has 8 points and 6 faces. Its third text is the default height.
  EXPECT_EQ(LastPoint(), 7);
  EXPECT_EQ(LastFace(), 5);
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(w->history().steps.back().text[2], "6.0");

  // At 7870 points the command stops before its dialog opens: the only thing shown is the message,
  // and no step is added.
  w->tables().last_point = 7870;
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  w->DispatchCommand(kBoxCmd);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"no more room"}));
  for (const auto& shown : script.shown()) EXPECT_NE(shown.kind, platform::ScriptedResponder::Shown::Kind::Dialog);
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(PolyhedralUnits, ThePrismDialogBuildsAtEveryPressAndChecksTheRoomEachTime) {
  ASSERT_TRUE(w->DispatchCommand(kPrismCmd));
  engine::TDoUndoDlg* prism = w->unitDialog(Unit::kPrism);
  ASSERT_NE(prism, nullptr);
  EXPECT_EQ(prism->GetItemText(211), "7");
  // The default 7-gon prism has 14 points and 9 faces. Two presses give points 0 to 27 and faces 0
  // to 17.
  EXPECT_TRUE(Mark(*prism, {}).empty());
  EXPECT_TRUE(Mark(*prism, {}).empty());
  EXPECT_EQ(LastPoint(), 27);
  EXPECT_EQ(LastFace(), 17);

  for (const char* sides : {"2", "25"}) {
    EXPECT_EQ(Mark(*prism, {{211, sides}}), (std::vector<std::string>{"no more room"})) << sides;
  }
  EXPECT_EQ(Steps(), 2u);

  // Room is checked again at the next press, not only when the dialog opened.
  const int last = LastPoint();
  // last_point is a 16-bit field, hence the cast when it is put back. The undo below then works on
  // the two real prisms.
  w->tables().last_point = 7870;
  EXPECT_EQ(Mark(*prism, {{211, "4"}}), (std::vector<std::string>{"no more room"}));
  w->tables().last_point = static_cast<std::int16_t>(last);

  prism->PressButton(kUnitUndo);
  EXPECT_EQ(Steps(), 1u);
  // Undo takes back the second prism and leaves the 14 points of the first one.
  EXPECT_EQ(LastPoint(), 13);
}

// The sides of a prism, pyramid and antiprism: text that is no whole number is not understood; a
// solid of a count outside 3 to 24, however far out, has no room; nothing is built.
TEST_F(PolyhedralUnits, SidesThatAreNoCountOrFarOutOfRangeSayWhy) {
  const struct {
    const char* sides;
    const char* message;
  } cases[] = {{"abc", "cannot understand"}, {"2.5", "cannot understand"},    {"", "cannot understand"},
               {"0", "no more room"},        {"1000", "no more room"},         {"-4", "no more room"},
               {"99999999999", "no more room"}, {"-99999999999", "no more room"}};
  // ShowUnitDialog opens each dialog directly. Every case is tried in all three dialogs, and none
  // may leave a step or a point behind.
  for (const Unit unit : {Unit::kPrism, Unit::kPyramid, Unit::kAntiprism}) {
    engine::TDoUndoDlg* dialog = w->ShowUnitDialog(unit);
    for (const auto& c : cases) {
      EXPECT_EQ(Mark(*dialog, {{211, c.sides}}), (std::vector<std::string>{c.message})) << c.sides;
    }
  }
  EXPECT_EQ(Steps(), 0u);
  EXPECT_EQ(LastPoint(), -1);
}

// A typed number is built as typed or refused: the history never holds a text that was read as
// another number.
TEST_F(PolyhedralUnits, ABoxOfAHeightWithAnExponentIsRefused) {
  // "1e6" is in range but is refused too, so no form with an exponent is accepted.
  for (const char* height : {"1e200", "2e1000", "1e6", "1.2.3"}) {
    EXPECT_EQ(Ask(kBoxCmd, "BLOCK", {{213, height}}), (std::vector<std::string>{"cannot understand"})) << height;
  }
  EXPECT_EQ(Steps(), 0u);
  EXPECT_EQ(LastPoint(), -1);
}

TEST_F(PolyhedralUnits, AFailingStepGivesBackExactlyThePointsItTook) {
  // Placeholders are made only as far as the table reaches: the roll-back takes back just those.
  ASSERT_TRUE(w->DispatchCommand(kPrismCmd));
  engine::TDoUndoDlg* prism = w->unitDialog(Unit::kPrism);
  // At 7870 points a triangular prism passes the room check, so the step runs and then fails on
  // the zero in field 212. LastPoint goes back to exactly 7870.
  w->tables().last_point = 7870;
  const std::vector<std::string> messages = Mark(*prism, {{211, "3"}, {212, "0"}});
  EXPECT_EQ(messages, (std::vector<std::string>{"positive value?"}));
  EXPECT_EQ(LastPoint(), 7870);
  EXPECT_EQ(Steps(), 0u);
  EXPECT_EQ(LastFace(), -1);
}

TEST_F(PolyhedralUnits, PolarPolyhedraCountTheirLevelsAndSectors) {
  std::string levels = "1", sectors = "20", radius = "1.0";
  // Both one level and two sectors are refused with 17 before any step.
  EXPECT_EQ(w->DoPolarPolyhedron(levels, sectors, radius, 1), 17);
  levels = "12";
  sectors = "2";
  EXPECT_EQ(w->DoPolarPolyhedron(levels, sectors, radius, 1), 17);
  EXPECT_EQ(Steps(), 0u);

  ASSERT_TRUE(w->DispatchCommand(kSphericalCmd));
  engine::TDoUndoDlg* dialog = w->unitDialog(Unit::kSpherical);
  ASSERT_NE(dialog, nullptr);
  // The default faceted sphere gives 222 points and 240 faces.
  EXPECT_TRUE(Mark(*dialog, {}).empty());
  EXPECT_EQ(LastPoint(), 221);
  EXPECT_EQ(LastFace(), 239);
  EXPECT_EQ(w->tables().names[5].shown, 0);
}

TEST_F(PolyhedralUnits, LongCoordinatesAreStoredJoinedAndTooLongOnesAreRefused) {
  // The 39 characters with "0" added make 40, too many for one field, so the three texts are
  // stored joined.
  const std::string x = "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1";  // 39 characters
  engine::DialogTexts texts{x + "0", "2", "3", "", ""};
  ASSERT_EQ(engine::RunDialogAction(*w, 31, texts, 1, 0), 0);
  ASSERT_EQ(w->coordinateSteps.size(), 1u);
  const kernel::ConstructionRecord& step = w->coordinateSteps.back();
  EXPECT_EQ(kernel::JoinConstructionText(step), x + "0,2,3,");
  EXPECT_EQ(step.operands[8], 2006);
  EXPECT_EQ(step.operands[0], 0);
  // The history gets the step even though the DoPointXYZ override only keeps a copy of it.
  EXPECT_EQ(Steps(), 1u);

  engine::DialogTexts tooLong{std::string(40, '1'), std::string(40, '2'), std::string(38, '3'), "", ""};
  // 121 characters: RunDialogAction returns 17, and neither DoPointXYZ nor the history sees a
  // step.
  EXPECT_EQ(engine::RunDialogAction(*w, 31, tooLong, 2, 0), 17);
  EXPECT_EQ(w->coordinateSteps.size(), 1u);
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(PolyhedralUnits, TheVertexTypeDialogOrdersTheFacesAndRefusesWhatCannotClose) {
  // Field 211 holds the number of faces, so the faces are 4, 24 and 4. They are stored in the
  // order 4,4,24, and operand 10 holds 4 + 24 + 4 + 1 - 6 = 27 points, which is points 0 to 26.
  EXPECT_TRUE(Ask(kVertexTypeCmd, "ONEV", {{211, "3"}, {212, "4"}, {213, "24"}, {214, "4"}}).empty());
  ASSERT_EQ(Steps(), 1u);
  const kernel::ConstructionRecord& step = w->history().steps.back();
  EXPECT_EQ(step.operands[1], 4);
  EXPECT_EQ(step.operands[2], 4);
  EXPECT_EQ(step.operands[3], 24);
  EXPECT_EQ(step.operands[10], 27);
  EXPECT_EQ(LastPoint(), 26);

  // A 25-gon is reported as out of bounds, and four squares, which lie flat, as inconsistent data.
  // Neither adds a step.
  EXPECT_EQ(Ask(kVertexTypeCmd, "ONEV", {{211, "3"}, {212, "3"}, {213, "3"}, {214, "25"}}),
            (std::vector<std::string>{"out of bounds"}));
  EXPECT_EQ(Ask(kVertexTypeCmd, "ONEV", {{211, "4"}, {212, "4"}, {213, "4"}, {214, "4"}, {215, "4"}}),
            (std::vector<std::string>{"inconsistent data"}));
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(PolyhedralUnits, TheConvexHullAddsTheMissingFacesOnce) {
  // The random tetrahedron gives points 0 to 3 and faces 0 to 3.
  ASSERT_TRUE(w->DispatchCommand(kRandomTetrahedronCmd));
  ASSERT_EQ(LastPoint(), 3);
  ASSERT_EQ(LastFace(), 3);
  // A fifth point outside the tetrahedron: the hull of all five has faces the model lacks.
  w->stepEngine.AddPoint3D({40, 40, 40}, 0, -1);
  std::string all;
  // The names of all the points, the fifth included, are typed into the one-input dialog.
  for (int i = 0; i <= LastPoint(); ++i) w->AppendPointName(all, i);
  {
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, all}}, platform::IDOK);
    w->DispatchCommand(kConvexHullCmd);
    EXPECT_TRUE(script.Messages().empty());
  }
  EXPECT_GT(LastFace(), 3);
  const int faces = LastFace();
  {
    // The same points again: every hull face already exists, so no face is added and the user is
    // told there is nothing to do.
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, all}}, platform::IDOK).AnswerMessage(platform::IDOK);
    w->DispatchCommand(kConvexHullCmd);
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{"nothing to do"}));
  }
  EXPECT_EQ(LastFace(), faces);
}

TEST_F(PolyhedralUnits, ArraysOfSpheresAndPyramidsOfCubesAreSizedBeforeTheyAreBuilt) {
  struct Case {
    int command;
    int spheres;
  };
  // With the default of 3 layers the counts match SphereArrayNeeds: 14, 10 and 27 spheres.
  for (const Case& c : {Case{kSquarePyramidOfSpheresCmd, 14}, Case{kTriangularPyramidOfSpheresCmd, 10},
                        Case{kCubeOfSpheresCmd, 27}}) {
    const int points = LastPoint();
    const int surfaces = w->solid().last_surface;
    const std::uint16_t serial = w->solid().object_counter;
    EXPECT_TRUE(Ask(c.command, "SPHLATT", {}).empty()) << c.command;
    // Each sphere takes two points, one surface and one serial number.
    EXPECT_EQ(LastPoint() - points, 2 * c.spheres) << c.command;
    EXPECT_EQ(w->solid().last_surface - surfaces, c.spheres) << c.command;
    EXPECT_EQ(w->solid().object_counter - serial, c.spheres) << c.command;
  }
  const int points = LastPoint();
  const std::uint16_t serial = w->solid().object_counter;
  const std::size_t steps = Steps();
  // 7 layers is 343 spheres, which is too large. 1 layer is nothing to do. A text that is not an
  // integer in range is not understood.
  for (const auto& [layers, message] : std::vector<std::pair<std::string, std::string>>{
           {"7", "too large"}, {"1", "nothing to do"}, {"x", "cannot understand"}, {"2.5", "cannot understand"},
           {"99999999999", "cannot understand"}}) {
    EXPECT_EQ(Ask(kCubeOfSpheresCmd, "SPHLATT", {{211, layers}}), (std::vector<std::string>{message})) << layers;
  }
  // A failing radius: the step and its serial numbers go.
  EXPECT_EQ(Ask(kCubeOfSpheresCmd, "SPHLATT", {{212, "0"}}), (std::vector<std::string>{"positive value?"}));
  // The failed step gives back its points and its serial numbers, and it leaves no step.
  EXPECT_EQ(LastPoint(), points);
  EXPECT_EQ(w->solid().object_counter, serial);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(PolyhedralUnits, APyramidOfCubesTakesUpToSeventeenLayers) {
  EXPECT_EQ(Ask(kCubePyramidCmd, "CUBEPYR", {{211, "18"}}), (std::vector<std::string>{"too large"}));
  EXPECT_EQ(Ask(kCubePyramidCmd, "CUBEPYR", {{211, "0"}}), (std::vector<std::string>{"nothing to do"}));
  EXPECT_EQ(Steps(), 0u);
  EXPECT_TRUE(Ask(kCubePyramidCmd, "CUBEPYR", {{211, "17"}}).empty());
  // 17 layers build the 1446 faces that CubePyramidNeeds(17) counts, and points 0 to 2023.
  EXPECT_EQ(LastFace(), 1445);
  EXPECT_EQ(LastPoint(), 7 * 17 * 17);
  // A faceted sphere then offers as many levels and sectors as the tables still have room for.
  ASSERT_TRUE(w->DispatchCommand(kSphericalCmd));
  engine::TDoUndoDlg* dialog = w->unitDialog(Unit::kSpherical);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetItemText(211) + "x" + dialog->GetItemText(212), "4x8");
  EXPECT_TRUE(Mark(*dialog, {}).empty());
  EXPECT_EQ(Steps(), 2u);
}

}  // namespace

namespace {

TEST_F(PolyhedralUnits, AHullFaceOfMoreThanTwentyFourCornersIsRefusedBeforeAnyFaceStep) {
  // 25 points round a circle and an apex above: the base of the hull has 25 corners.
  for (int k = 0; k < 25; ++k) {
    const kernel::Real a = 2 * kernel::Pi * k / 25;
    w->stepEngine.AddPoint3D({std::cos(a), std::sin(a), 0}, 0, -1);
  }
  w->stepEngine.AddPoint3D({0, 0, 1}, 0, -1);
  std::string all;
  for (int i = 0; i <= LastPoint(); ++i) w->AppendPointName(all, i);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, all}}, platform::IDOK).AnswerMessage(platform::IDOK);
  w->DispatchCommand(kConvexHullCmd);
  // Only one message is shown, and LastFace stays -1, so not even the triangles round the apex are
  // added.
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"out of bounds"}));
  EXPECT_EQ(LastFace(), -1);
  EXPECT_EQ(Steps(), 0u);
}

TEST_F(PolyhedralUnits, AFaceStepHidesTheFaceOfTheListedVerticesOnce) {
  ASSERT_TRUE(w->DispatchCommand(kRandomTetrahedronCmd));
  const kernel::FaceRecord& face = w->solid().faces[0];
  std::string names;
  // The names of the vertices of face 0, in the order of the face.
  for (int k = 0; k < face.count; ++k) w->AppendPointName(names, face.vertices[static_cast<std::size_t>(k)]);
  // The first face step hides face 0 and returns 0. The same step again returns 9 and is not kept,
  // so the history holds the tetrahedron and one face step.
  for (int expected : {0, 9}) {
    kernel::ConstructionRecord& step = w->history().BeginStep(380);
    step.flag = 0;
    step.text[0] = names;
    EXPECT_EQ(w->RunNewStep(), expected);
  }
  EXPECT_EQ(w->solid().faces[0].visible, 0);
  EXPECT_EQ(Steps(), 2u);
}

}  // namespace

namespace {

TEST_F(PolyhedralUnits, APointIsPlacedAlongAFacesPerimeterAndRemembersTheFace) {
  EXPECT_TRUE(Ask(kBoxCmd, "BLOCK", {}).empty());
  const kernel::FaceRecord& face = w->solid().faces[2];
  const kernel::Point3 a = w->tables().xyz[face.vertices[0]];
  const kernel::Point3 b = w->tables().xyz[face.vertices[1]];
  const kernel::Point3 c = w->tables().xyz[face.vertices[2]];
  const kernel::Real first = kernel::Dist3(a, b);
  const kernel::Real perimeter = 2 * (first + kernel::Dist3(b, c));
  struct Case {
    kernel::Real t;
    kernel::Point3 expected;
  };
  // t is a fraction of the perimeter, measured from a towards b. half is the fraction that reaches
  // the middle of ab.
  const kernel::Real half = first / 2 / perimeter;
  // The integer part of a positive t is whole turns, so 2 + half lands on the middle of ab. A
  // negative t goes back along the line of ab beyond a instead of wrapping.
  for (const Case& p : {Case{0, a}, Case{2 + half, a + 0.5 * (b - a)}, Case{-half, a - 0.5 * (b - a)}}) {
    ASSERT_EQ(w->PlaceFacePoint(2, -1, p.t), 0);
    const int i = LastPoint();
    EXPECT_NEAR(kernel::Dist3(w->tables().xyz[static_cast<std::size_t>(i)], p.expected), 0, 1e-12) << p.t;
    // Each new point keeps the index of its face, 2, in words[2] of its attributes.
    EXPECT_EQ(w->tables().attrs[static_cast<std::size_t>(i)].words[2], 2);
  }
}

}  // namespace

namespace {

TEST_F(PolyhedralUnits, SphereCurvesAndPointsOnSpheresTakeTheirSerialsAndGiveThemBackOnFailure) {
  for (const kernel::Point3& p : {kernel::Point3{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 2, 0}}) {
    w->stepEngine.AddPoint3D(p, 0, -1);
  }
  // The test relies on the four points being named A to D. Q9 names no point.
  std::string a = "A", b = "B", c = "C", d = "D", latitude = "30", missing = "Q9";
  const std::uint16_t serial = w->solid().object_counter;
  ASSERT_EQ(w->DoLatitude(a, b, latitude), 0);
  ASSERT_EQ(w->DoGreatCircleThrough(a, c, d, 1), 0);
  engine::DialogTexts meridian{"A", "B", "C", "45", ""};
  ASSERT_EQ(w->DoMeridianThrough(meridian), 0);
  EXPECT_EQ(w->solid().last_surface, 2);
  // Three curves take three serial numbers and surfaces 0 to 2. The circle of latitude and the
  // meridian each add one point, giving points 0 to 5.
  EXPECT_EQ(w->solid().object_counter, serial + 3);
  EXPECT_EQ(LastPoint(), 5);  // a point each of the circle of latitude and the meridian

  engine::DialogTexts latLong{"A", "B", "C", "0", "90"};
  ASSERT_EQ(w->DoPointAtLatLong(latLong), 0);
  // Latitude 0 and longitude 90 on the sphere of radius 2 land on (0, 2, 0), and the point's name
  // is shown.
  EXPECT_NEAR(kernel::Dist3(w->tables().xyz[static_cast<std::size_t>(LastPoint())], {0, 2, 0}), 0, 1e-12);
  EXPECT_EQ(w->tables().names[static_cast<std::size_t>(LastPoint())].shown, 1);

  const std::size_t steps = Steps();
  // A missing name returns 2. The serial number, the surface and the step that were taken are all
  // given back.
  EXPECT_EQ(w->DoGreatCircleThrough(a, c, missing, 1), 2);
  EXPECT_EQ(w->solid().object_counter, serial + 3);
  EXPECT_EQ(w->solid().last_surface, 2);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(PolyhedralUnits, LastRepeatRunsTheLastTransformationOnceMore) {
  w->stepEngine.AddPoint3D({0, 0, 0}, 0, -1);
  // Kind 445 runs through the DoTranslate3D override. The step puts a point at x = 1, and the
  // repeat, a second 445 step with flag 1, puts one at x = 2.
  w->history().BeginStep(445);
  ASSERT_EQ(w->RunNewStep(), 0);
  w->LastRepeat();
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(w->history().steps.back().kind, 445);
  EXPECT_EQ(w->history().steps.back().flag, 1);
  EXPECT_NEAR(w->tables().xyz[static_cast<std::size_t>(LastPoint())].x, 2, 1e-15);
  // After any other step there is nothing to repeat, and the user is told so.
  EXPECT_TRUE(Ask(kBoxCmd, "BLOCK", {}).empty());
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  w->LastRepeat();
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
  EXPECT_EQ(Steps(), 3u);
}

}  // namespace

namespace {

// The arrays of spheres and the pyramid of cubes make their points without labels or markers of
// their own, as the library's solids do.
TEST_F(PolyhedralUnits, ArraysAndThePyramidOfCubesMakePlainPoints) {
  struct Case {
    int command;
    const char* dialog;
  };
  for (const Case& c : {Case{kSquarePyramidOfSpheresCmd, "SPHLATT"}, Case{kTriangularPyramidOfSpheresCmd, "SPHLATT"},
                        Case{kCubeOfSpheresCmd, "SPHLATT"}, Case{kCubePyramidCmd, "CUBEPYR"}}) {
    // Each command builds 2 layers. All the points from first onward are new, and there must be
    // more than one of them.
    const int first = LastPoint() + 1;
    EXPECT_TRUE(Ask(c.command, c.dialog, {{211, "2"}}).empty()) << c.command;
    ASSERT_GT(LastPoint(), first) << c.command;
    for (int i = first; i <= LastPoint(); ++i) {
      const engine::PointNameRecord& name = w->tables().names[static_cast<std::size_t>(i)];
      EXPECT_EQ(name.shown, 0) << c.command << " point " << i;
      EXPECT_EQ(name.marker, 0) << c.command << " point " << i;
    }
  }
}

}  // namespace
