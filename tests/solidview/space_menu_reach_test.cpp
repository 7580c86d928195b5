// The commands of the 3-D window reached from its menus: each runs from its item on a small
// figure and makes what it promises; no item stays grey whatever the figure holds, and every page
// of the window's Help menu is there.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cube_window.h"
#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/mark_dlg.h"
#include "engine/windows/markings.h"
#include "platform/clipboard.h"
#include "engine/windows/tool_dlg.h"
#include "kernel/vector3.h"
#include "plane/candidate_dialogs.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/pre_text_win.h"
#include "solidview/solid_settings.h"
#include "space_file_window.h"
#include "support/menu_walk.h"

namespace {

using kernel::Point3;

constexpr const char* kMenu = "GEO3MENU";
constexpr int kMark = engine::kDoUndoMark;
constexpr int kUndo = engine::kDoUndoUndo;

class SpaceMenuReach : public cube_window::WindowTest {
 protected:
  void SetUp() override {
    cube_window::WindowTest::SetUp();
    w = cube_window::OpenUnitCube("reach.kv3");
    ASSERT_TRUE(w);
  }
  void TearDown() override {
    w.reset();
    cube_window::WindowTest::TearDown();
  }

  // Runs the command as its menu item does: the item must be there and enabled.
  void RunItem(int command) {
    ASSERT_FALSE(menu_walk::MenuPath(kMenu, command).empty()) << command;
    ASSERT_TRUE(w->QueryCommand(command).enabled) << menu_walk::MenuPath(kMenu, command);
    ASSERT_TRUE(w->DispatchCommand(command));
  }
  std::string Name(int i) const {
    std::string name;
    w->AppendPointName(name, i);
    return name;
  }
  const Point3& LastPoint() const { return w->tables().xyz[static_cast<std::size_t>(w->tables().last_point)]; }
  int LastKind() const { return w->history().steps.back().kind; }
  // Types the texts into a construction dialog's fields, chooses, and presses "mark".
  static void Mark(engine::TDoUndoDlg& dialog, const std::vector<std::string>& texts, int choice = 1) {
    for (std::size_t i = 0; i < texts.size(); ++i) dialog.SetItemText(engine::kDoUndoFirstEdit + static_cast<int>(i), texts[i]);
    for (int k = 1; k <= engine::kDoUndoChoices; ++k) {
      if (dialog.HasItem(engine::kDoUndoFirstChoice + k - 1)) dialog.CheckItem(engine::kDoUndoFirstChoice + k - 1, k == choice);
    }
    dialog.PressButton(kMark);
  }
  // A point at three typed coordinates, made as the dialog makes it; its index.
  int TypedPoint(const std::string& x, const std::string& y, const std::string& z) {
    engine::DialogTexts texts{x, y, z, "", ""};
    EXPECT_EQ(w->DoPointFromCoordinates3D(texts, 2), 0);
    return w->tables().last_point;
  }
  // Unit spheres about the corners of a regular tetrahedron of edge 2, so each touches the others.
  void TouchingSpheres() {
    const std::string a = "1/[SQRT](2)";
    const std::string m = "-1/[SQRT](2)";
    const std::array<std::array<std::string, 3>, 4> corners{{{a, a, a}, {a, m, m}, {m, a, m}, {m, m, a}}};
    for (const auto& c : corners) {
      const int centre = TypedPoint(c[0], c[1], c[2]);
      const int pole = TypedPoint(c[0], c[1], c[2] + "+1");
      ASSERT_EQ(w->NewSphereStep(Name(centre), "1", Name(pole), false), 0);
    }
  }

  cube_window::Ptr w;
};

void ExpectAt(const Point3& p, const Point3& expected) {
  EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(expected.x), 1e-12);
  EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(expected.y), 1e-12);
  EXPECT_NEAR(static_cast<double>(p.z), static_cast<double>(expected.z), 1e-12);
}

// --- Point > Coordinates (absolute) -------------------------------------------------------------

TEST_F(SpaceMenuReach, APointAtTypedCoordinatesTakesEachChoice) {
  RunItem(789);
  engine::TDoUndoDlg* dialog = w->pointCoordinatesDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->templateName(), "XYZINPUT");
  EXPECT_EQ(dialog->GetItemText(211), "0.0");
  EXPECT_EQ(dialog->GetItemText(214), "A");
  const int unitOfA = w->tables().attrs[0].tag;
  ASSERT_GE(unitOfA, 1);
  struct Case {
    int choice;
    std::uint16_t operand;  // what the step keeps for the point's unit
    int tag;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{2, 0xFFFF, -1}, Case{3, static_cast<std::uint16_t>(unitOfA), unitOfA}}) {
    SCOPED_TRACE(c.choice);
    const int before = w->tables().last_point;
    Mark(*dialog, {"1", "2", "3", "A"}, c.choice);
    ASSERT_EQ(w->tables().last_point, before + 1);
    ExpectAt(LastPoint(), {1, 2, 3});
    EXPECT_EQ(LastKind(), 422);
    EXPECT_EQ(w->history().steps.back().operands[0], c.operand);
    EXPECT_EQ(w->tables().attrs[static_cast<std::size_t>(before + 1)].tag, c.tag);
    // Undo takes the point back, and the same texts may be marked again.
    ASSERT_TRUE(dialog->IsItemEnabled(kUndo));
    dialog->PressButton(kUndo);
    EXPECT_EQ(w->tables().last_point, before);
  }
  // A point of the first kind goes to the coordinate editor.
  Mark(*dialog, {"1", "2", "3"}, 1);
  platform::ScriptedResponder script;
  script.FillAndPress("XYZEDIT", {{211, "4"}}, platform::IDOK);
  EXPECT_EQ(w->EditCoordinates(w->tables().last_point), 0);
  ExpectAt(LastPoint(), {4, 2, 3});
  // A text that is no number is reported and makes nothing.
  const int before = w->tables().last_point;
  script.AnswerMessage(platform::IDOK);
  Mark(*dialog, {"1", "2", "3*"}, 1);
  EXPECT_EQ(w->tables().last_point, before);
  EXPECT_EQ(script.Messages().size(), 1U);
}

// --- View > Toolbar -----------------------------------------------------------------------------

TEST_F(SpaceMenuReach, TheToolbarOffersTheMouseModesAndIsRememberedForTheNextWindow) {
  EXPECT_EQ(w->CollectSettings().toolbarShown, 0);
  RunItem(engine::kCmdToolbar);
  engine::TToolDlg* toolbar = w->toolbar();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_TRUE(toolbar->IsVisible());
  EXPECT_EQ(w->QueryCommand(engine::kCmdToolbar).checked, std::optional<bool>(true));
  for (const int mode : {122, 124, 125, 129}) {
    toolbar->PressButton(mode);
    EXPECT_EQ(w->qelWin.currentTool, mode);
  }
  EXPECT_EQ(w->CollectSettings().toolbarShown, 1);
}

// --- Linear > Perpendiculars > 3: Line to Line ---------------------------------------------------

TEST_F(SpaceMenuReach, TheCommonPerpendicularJoinsTwoLinesOfPointPairs) {
  RunItem(665);
  engine::TDoUndoDlg* dialog = w->commonPerpendicularDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsVisible());
  // It opens with the first edge of the first face and the first edge skew to it, B'C' of the
  // ceiling.
  const auto& faces = w->solid().faces;
  EXPECT_EQ(dialog->GetItemText(211), Name(faces[0].vertices[0]) + Name(faces[0].vertices[1]));
  EXPECT_EQ(dialog->GetItemText(212), Name(5) + Name(6));
  // The diagonals AC of the floor and B'D' of the ceiling cross above each other.
  const int before = w->tables().last_point;
  Mark(*dialog, {Name(0) + Name(2), Name(5) + Name(7)});
  ASSERT_EQ(w->tables().last_point, before + 2);
  EXPECT_EQ(LastKind(), 139);
  ExpectAt(w->tables().xyz[static_cast<std::size_t>(before + 1)], {0.5L, 0.5L, 0});
  ExpectAt(w->tables().xyz[static_cast<std::size_t>(before + 2)], {0.5L, 0.5L, 1});
  // The enabler asks for two faces.
  auto empty = cube_window::Ptr(new solidview::TGeom3Win(nullptr, "empty.kv3"));
  empty->Create();
  EXPECT_FALSE(empty->QueryCommand(665).enabled);
}

// --- Point > 1, 2, 3 relative coordinates ---------------------------------------------------------

TEST_F(SpaceMenuReach, RelativeCoordinatesPlacePointsInTheFrameOfTwoThreeOrFourPoints) {
  struct Case {
    int command;
    std::vector<std::string> texts;
    Point3 expected;
  };
  const std::string a = Name(0), b = Name(1), d = Name(3), a2 = Name(4);
  const std::vector<Case> cases{
      {794, {a + b, "1/4"}, {0.25L, 0, 0}},
      {795, {a + b + d, "1/2", "1/4"}, {0.5L, 0.25L, 0}},
      {796, {a + b + d + a2, "1/2", "1/4", "3/4"}, {0.5L, 0.25L, 0.75L}},
  };
  for (std::size_t n = 1; n <= cases.size(); ++n) {
    const Case& c = cases[n - 1];
    SCOPED_TRACE(c.command);
    RunItem(c.command);
    engine::TDoUndoDlg* dialog = w->relativePointDialog(static_cast<int>(n));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->undoKind, 401);
    const int before = w->tables().last_point;
    Mark(*dialog, c.texts);
    ASSERT_EQ(w->tables().last_point, before + 1);
    EXPECT_EQ(LastKind(), 401);
    EXPECT_EQ(w->history().steps.back().operands[0], n);
    ExpectAt(LastPoint(), c.expected);
    EXPECT_EQ(w->tables().names[static_cast<std::size_t>(before + 1)].shown, 1);
  }
  // One segment after the other; the coordinate may be an expression.
  std::string pairs = a + b + "/" + d + Name(2);
  std::string half = "1/2";
  std::string none;
  const int before = w->tables().last_point;
  EXPECT_EQ(w->DoRelativePoint(1, pairs, half, none, none), 0);
  ASSERT_EQ(w->tables().last_point, before + 2);
  ExpectAt(w->tables().xyz[static_cast<std::size_t>(before + 1)], {0.5L, 0, 0});
  ExpectAt(w->tables().xyz[static_cast<std::size_t>(before + 2)], {0.5L, 1, 0});
  // Refusals: a segment from a point to itself, a missing point, a frame of the wrong size.
  struct Refusal {
    int n;
    std::string points;
    int code;
  };
  for (Refusal r : {Refusal{1, a + a, 122}, Refusal{1, a + "QQ9", 2}, Refusal{2, a + b, 1}, Refusal{3, a + b + d, 1}}) {
    SCOPED_TRACE(r.points);
    std::string t = "1/2";
    EXPECT_EQ(w->DoRelativePoint(r.n, r.points, t, t, t), r.code);
    EXPECT_EQ(w->tables().last_point, before + 2);
  }
}

// --- Curved > Sphere > Soddy spheres ---------------------------------------------------------------

TEST_F(SpaceMenuReach, TheSoddySpheresOfFourTouchingSpheresAreBuiltFromTheMenu) {
  TouchingSpheres();
  RunItem(1135);
  plane::TSoddyDlg* soddy = w->soddyDialog();
  ASSERT_NE(soddy, nullptr);
  ASSERT_EQ(soddy->ListCount(plane::kCandidateList), 4);
  for (int i = 0; i < 4; ++i) soddy->ListSetSelected(plane::kCandidateList, i, true);
  soddy->RefreshButtons();
  soddy->PressButton(plane::kCandidateAction);
  ASSERT_EQ(LastKind(), 427);
  ASSERT_EQ(w->solid().last_surface, 5);
  // Both touch the four: about the centre of the tetrahedron, radii sqrt(3/2) -+ 1.
  const kernel::Real toCorner = std::sqrt(1.5L);
  std::set<long> radii;
  for (int s = 4; s <= 5; ++s) {
    const kernel::SurfaceRecord& r = w->solid().surfaces[static_cast<std::size_t>(s)];
    EXPECT_EQ(r.kind, kernel::kSurfaceSphere);
    ExpectAt(w->tables().xyz[static_cast<std::size_t>(r.points[0])], {0, 0, 0});
    const kernel::Real radius = kernel::Dist3(w->tables().xyz[static_cast<std::size_t>(r.points[0])],
                                              w->tables().xyz[static_cast<std::size_t>(r.points[1])]);
    radii.insert(std::lround(static_cast<double>(radius * 1e9L)));
  }
  EXPECT_EQ(radii, (std::set<long>{std::lround(static_cast<double>((toCorner - 1) * 1e9L)),
                                   std::lround(static_cast<double>((toCorner + 1) * 1e9L))}));
}

// --- Other > Measurements > Show units ------------------------------------------------------------

TEST_F(SpaceMenuReach, ShowUnitsIsToggledAndKeptByTheFile) {
  const std::string path = (folder_ / "units.kv3").string();
  ASSERT_FALSE(w->compiler.settings.show_units);
  RunItem(735);
  EXPECT_TRUE(w->compiler.settings.show_units);
  EXPECT_TRUE(w->menu().Find(735)->checked);
  space_file_window::SaveAs(*w, path);
  RunItem(735);
  EXPECT_FALSE(w->compiler.settings.show_units);
  EXPECT_EQ(space_file_window::Open(*w, path), 0);
  EXPECT_TRUE(w->compiler.settings.show_units);
}

// --- The commands that ask or open a tool ------------------------------------------------------

TEST_F(SpaceMenuReach, TheListDeleteTraceAndVectorCommandsActOnTheFigure) {
  platform::ScriptedResponder script;
  // Other > Lists > Points: the points with their coordinates.
  RunItem(811);
  shell::TTextWin* list = w->ListWindow(engine::TGeom10Win::ListKind::kPoints);
  EXPECT_TRUE(list->IsVisible());
  EXPECT_NE(list->preText.text.find(Name(6)), std::string::npos);
  // Anim > Temporary tracing: the points named leave a trail.
  script.FillAndPress("ONEINPUT", {{211, Name(0) + Name(6)}}, platform::IDOK);
  RunItem(1133);
  EXPECT_EQ(w->trailPoints, (std::vector<std::int16_t>{0, 6}));
  EXPECT_EQ(w->QueryCommand(1133).checked, std::optional<bool>(true));
  // Linear > Vector sum: D + (B - A) and the segment to it.
  const int faces = w->solid().last_face;
  script.FillAndPress("ONEINPUT", {{211, Name(0) + Name(1) + "; " + Name(3)}}, platform::IDOK);
  RunItem(673);
  EXPECT_EQ(LastKind(), 208);
  ExpectAt(LastPoint(), {1, 1, 0});
  EXPECT_EQ(w->solid().last_face, faces + 1);
  // Edit > Delete > Point, then All faces.
  const int free = TypedPoint("5", "5", "5");
  script.FillAndPress("ONEINPUT", {{211, Name(free)}}, platform::IDOK);
  RunItem(741);
  EXPECT_EQ(LastKind(), 141);
  EXPECT_FALSE(w->tables().PointExists(free));
  RunItem(1160);
  EXPECT_EQ(LastKind(), 144);
  for (int f = 0; f <= w->solid().last_face; ++f) EXPECT_EQ(w->solid().faces[static_cast<std::size_t>(f)].visible, 0) << f;
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SpaceMenuReach, TheMeasurementAndCurveToolsOpenFromTheirItems) {
  TouchingSpheres();
  std::string centre = Name(8), pole = Name(9), latitude = "30";
  ASSERT_EQ(w->DoLatitude(centre, pole, latitude), 0);
  platform::ScriptedResponder script;
  script.OnDialog("MEAS", [](platform::Dialog& d) { d.PressButton(platform::IDCANCEL); });
  RunItem(760);
  EXPECT_TRUE(script.Finished());
  RunItem(778);
  ASSERT_NE(w->pointOnCircleDialog(), nullptr);
  EXPECT_TRUE(w->pointOnCircleDialog()->IsVisible());
  RunItem(803);
  ASSERT_NE(w->tangentPointsDialog(), nullptr);
  EXPECT_TRUE(w->tangentPointsDialog()->IsVisible());
  RunItem(797);
  ASSERT_NE(w->sphereTangentsDialog(), nullptr);
  EXPECT_TRUE(w->sphereTangentsDialog()->IsVisible());
}

// --- Other > Lists > Table ------------------------------------------------------------------------

TEST_F(SpaceMenuReach, TheTableTakesPastedTextShowsItAndIsCleared) {
  EXPECT_FALSE(w->QueryCommand(967).enabled);
  EXPECT_FALSE(w->QueryCommand(969).enabled);
  platform::CopyTextToClipboard("1 2 3\\");
  RunItem(968);  // Paste
  EXPECT_EQ(w->tableText, "1 2 3\\");
  shell::TTextWin* table = w->ListWindow(engine::TGeom10Win::ListKind::kTable);
  table->Hide();
  RunItem(967);  // See
  EXPECT_TRUE(table->IsVisible());
  EXPECT_EQ(table->preText.text, "1 2 3\\");
  w->fileMsg.modified = 0;
  RunItem(969);  // Clear
  EXPECT_TRUE(w->tableText.empty());
  EXPECT_EQ(table->preText.text, "");
  EXPECT_EQ(w->fileMsg.modified, 1);
  EXPECT_FALSE(w->QueryCommand(967).enabled);
  EXPECT_FALSE(w->QueryCommand(969).enabled);
}

// --- Edit > Highlights > Markings ----------------------------------------------------------------

TEST_F(SpaceMenuReach, TheMarkingsOfSpaceMarkSegmentsAnglesAndRays) {
  RunItem(971);
  engine::TMarkDlg* dialog = w->markingsDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsVisible());
  ASSERT_EQ(dialog->ListCount(engine::kMarkType), 4);
  EXPECT_EQ(dialog->ListText(engine::kMarkType, 3), "segment");
  // A segment from A to G, three strokes thick, in colour 12.
  dialog->ListSelect(engine::kMarkType, 3);
  dialog->TypeChanged();
  EXPECT_EQ(dialog->type(), engine::kMarkSegment);
  EXPECT_EQ(dialog->GetItemText(engine::kMarkNumberLabel), "thickness");
  EXPECT_FALSE(dialog->IsItemShown(engine::kMarkSize));
  dialog->ListSelect(engine::kMarkNumber, 2);
  dialog->colour = 12;
  dialog->SetItemText(engine::kMarkWhere, Name(0) + Name(6));
  dialog->PressButton(engine::kMarkMark);
  ASSERT_EQ(w->markings.size(), 1U);
  const engine::MarkingFields segment = engine::FieldsOfMarking(w->markings.front());
  EXPECT_EQ(segment.type, engine::kMarkSegment);
  EXPECT_EQ(segment.value, 1203);
  EXPECT_EQ(dialog->ListCount(engine::kMarkList), 1);
  // A point that is not there is "could not find" and adds nothing.
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  dialog->SetItemText(engine::kMarkWhere, Name(0) + "Z9");
  dialog->PressButton(engine::kMarkMark);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"could not find"});
  EXPECT_EQ(w->markings.size(), 1U);
}

// --- The menu as a whole -------------------------------------------------------------------------

TEST_F(SpaceMenuReach, EveryItemIsOfferedInSomeStateOfTheWindow) {
  // States: an empty window; the cube with its axes shown; the cube with spheres, circles, a
  // text and a step taken back, in each display mode.
  auto empty = cube_window::Ptr(new solidview::TGeom3Win(nullptr, "empty.kv3"));
  empty->Create();
  std::vector<menu_walk::CommandEnabled> states{
      [&](int id) { return empty->QueryCommand(id).enabled; },
  };
  w->DispatchCommand(109);  // View > Axes > Axes
  TouchingSpheres();
  std::string centre = Name(8), pole = Name(9), latitude = "30", tropic = "60";
  ASSERT_EQ(w->DoLatitude(centre, pole, latitude), 0);
  ASSERT_EQ(w->DoLatitude(centre, pole, tropic), 0);
  w->DispatchCommand(98);  // Edit > Undo, so that Redo has a step to make again
  w->tableText = "1 2 3\\";  // as Other > Lists > Table > Paste leaves it
  std::vector<std::set<int>> enabledByMode;
  for (const int mode : {816, 815, 817, 854, 856}) {
    w->DispatchCommand(mode);
    std::set<int> enabled;
    for (int id = 1; id < 2000; ++id) {
      if (w->QueryCommand(id).enabled) enabled.insert(id);
    }
    enabledByMode.push_back(enabled);
  }
  for (const std::set<int>& enabled : enabledByMode) states.push_back([&enabled](int id) { return enabled.contains(id); });
  // Offered only where this test does not go: applying a macro or an attached piece, and taking
  // it back or applying it again, in a macro or source window (Edit > Macro > Open macro window,
  // Edit > Import > Open source window); Last repeat after a transformation, Last window after a
  // recentred view; the notebook while the launcher keeps it on, the author while the figure's
  // author data allow it; Select printer where the system has a printer of its own.
  const std::vector<int> afterAnotherCommand{1115, 1123, 1117, 1119, 1172, 1173, 1174, 352, 111, 75, 77, 93};
  std::vector<int> grey = menu_walk::MenuItemsGreyInEveryState(kMenu, states);
  std::erase_if(grey, [&](int id) { return std::find(afterAnotherCommand.begin(), afterAnotherCommand.end(), id) != afterAnotherCommand.end(); });
  std::vector<std::string> paths;
  for (const int id : grey) paths.push_back(std::to_string(id) + " " + menu_walk::MenuPath(kMenu, id));
  EXPECT_TRUE(paths.empty()) << ::testing::PrintToString(paths);
}

TEST_F(SpaceMenuReach, EveryPageOfTheHelpMenuIsThere) {
  // Help > File menu ... Mouse buttons and toolbar: ids 330 to 341.
  for (int id = 330; id <= 341; ++id) {
    SCOPED_TRACE(id);
    ASSERT_FALSE(menu_walk::MenuPath(kMenu, id).empty());
    const std::string& topic = w->fileMsg.helpTopics[static_cast<std::size_t>(id - 330)];
    std::string text;
    EXPECT_EQ(w->LoadHelpText(topic, text), 0) << topic;
    EXPECT_GT(text.size(), 200U) << topic;
  }
  std::string units;
  ASSERT_EQ(w->LoadHelpText(w->fileMsg.helpTopics[334 - 330], units), 0);
  EXPECT_NE(units.find("Classics"), std::string::npos);
  // The measuring help names the one way to measure a section, with an example.
  std::string meas;
  ASSERT_EQ(w->LoadHelpText(w->fileMsg.helpTopics[341 - 330], meas), 0);
  EXPECT_NE(meas.find("[SLICE](PQR,"), std::string::npos);
  EXPECT_NE(meas.find("[SLICE](EFG,ABCDA'B'C'D'EFGH)"), std::string::npos);
}

}  // namespace
