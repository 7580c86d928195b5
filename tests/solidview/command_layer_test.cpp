// The 3-D window's command layer: the command enablers by what the model holds, the settings the
// next window takes back, the macro and attach windows, and the printed picture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "cube_window.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/command_table.h"
#include "solidview/solid_figure_enablers.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_settings.h"
#include "solidview/solid_window_opening.h"
#include "solidview/view_commands.h"
#include "sphere/command_enablers.h"
#include "support/isolated_folders.h"
#include "view/figure_painter.h"
#include "view/qel_printout.h"
#include "view/qel_wing.h"
#include "view/view_mapping.h"

namespace {

using kernel::Point3;
using kernel::Real;
using solidview::CommandEnabler;
using solidview::SolidSettings;
using solidview::TGeom3Win;

// A window without a parent is its opener's to delete once it is closed.
struct CloseLayerWindow {
  // Calls Destroy, then lets the application handle the events still pending, and only then
  // deletes the object, so that the handling of any event queued by the destruction still finds
  // the window in memory.
  void operator()(view::TQELWin* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};
using LayerWindow = std::unique_ptr<TGeom3Win, CloseLayerWindow>;
using LinkedWindow = std::unique_ptr<view::TQELWin, CloseLayerWindow>;

// Each window these helpers open has no parent and sits in a unique_ptr with CloseLayerWindow, so
// leaving a scope closes it. For the settings tests, that close ends one window before the next
// one opens.
class CommandLayer : public cube_window::WindowTest {
 protected:
  // Gives an empty model named solid.kv3, created and shown. The tests use it both as the figure
  // that holds nothing and as the window that reads the stored settings when it opens.
  static LayerWindow NewWindow() {
    LayerWindow w(new TGeom3Win(nullptr, "solid.kv3"));
    w->Create();
    w->Show();
    return w;
  }
  // The unit cube: a prism of altitude 1 over the unit square.
  static LayerWindow Cube() {
    // The hand-over describes a prism over the four base points labelled 0 to 3. The window test
    // below counts 8 points and 6 faces in the result.
    plane::SolidHandOver cube;
    cube.prism = true;
    cube.base = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    cube.labels = {0, 1, 2, 3};
    cube.altitude = 1;
    // The cast relies on OpenSolidWindow returning a TGeom3Win for this hand-over; with a null
    // parent, the deleter above owns the result.
    return LayerWindow(static_cast<TGeom3Win*>(solidview::OpenSolidWindow(nullptr, "cube.kv3", 0, cube)));
  }
  // Reads the same enabled flag the menu gets from QueryCommand. This sees the window's full
  // decision, not only the threshold table.
  static bool Enabled(TGeom3Win& w, int command) { return w.QueryCommand(command).enabled; }
};

// --- Enablers ------------------------------------------------------------------------------------

TEST(CommandEnablers, EachRowHoldsAtItsThresholdAndNotOneBelow) {
  // For each row, builds holdings exactly at the row's euclidean needs: the counts are copied, and
  // a fact flag is set only when the needs name that fact. Each non-zero requirement is then
  // lowered alone, by one, and must fail. For example, dihedral's (3 points, 1 face) meets, while
  // (2, 1) and (3, 0) do not.
  for (const CommandEnabler& row : solidview::kCommandEnablers) {
    const engine::FigureNeeds& needs = row.euclidean;
    const engine::FigureHoldings enough{.points = needs.points,
                                        .faces = needs.faces,
                                        .curvedElements = needs.curvedElements,
                                        .axesShown = needs.fact == engine::FigureFact::kAxesShown,
                                        .unit = needs.fact == engine::FigureFact::kUnit};
    EXPECT_TRUE(engine::FigureMeets(needs, enough)) << row.command;
    // Each block below resets from enough, so only one requirement drops at a time; a failure
    // therefore points to that single threshold.
    engine::FigureHoldings below = enough;
    if (needs.points > 0) {
      below = enough;
      --below.points;
      EXPECT_FALSE(engine::FigureMeets(needs, below)) << row.command << " points";
    }
    if (needs.faces > 0) {
      below = enough;
      --below.faces;
      EXPECT_FALSE(engine::FigureMeets(needs, below)) << row.command << " faces";
    }
    if (needs.curvedElements > 0) {
      below = enough;
      --below.curvedElements;
      EXPECT_FALSE(engine::FigureMeets(needs, below)) << row.command << " curved elements";
    }
    // The flag checks run only for a row whose fact asks for axes or a unit; rows with no fact
    // have nothing to take away here.
    if (enough.axesShown) {
      below = enough;
      below.axesShown = false;
      EXPECT_FALSE(engine::FigureMeets(needs, below)) << row.command << " axes";
    }
    if (enough.unit) {
      below = enough;
      below.unit = false;
      EXPECT_FALSE(engine::FigureMeets(needs, below)) << row.command << " unit";
    }
  }
}

TEST(CommandEnablers, TheThresholdsOfTheCommandsThatNeedTwoThings) {
  // FindCommandEnabler answers null for a command without a row. Classics has no row, yet the cube
  // window below still reports it enabled.
  const CommandEnabler* dihedral = solidview::FindCommandEnabler(solidview::kCmdDihedral);
  ASSERT_NE(dihedral, nullptr);
  struct Case {
    int points, faces;
    bool enabled;
  } const cases[] = {{3, 1, true}, {2, 1, false}, {3, 0, false}, {8, 6, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(engine::FigureMeets(dihedral->euclidean, {.points = c.points, .faces = c.faces}), c.enabled)
        << c.points << c.faces;
  }
  // Unit rotations wants a unit, whatever else the model holds.
  const CommandEnabler* rotations = solidview::FindCommandEnabler(solidview::kCmdUnitRotations);
  ASSERT_NE(rotations, nullptr);
  // The designated initializer leaves unit false, so even these large counts with the axes shown
  // stay below the unit rotations row.
  EXPECT_FALSE(
      engine::FigureMeets(rotations->euclidean, {.points = 100, .faces = 100, .curvedElements = 10, .axesShown = true}));
  EXPECT_TRUE(engine::FigureMeets(rotations->euclidean, {.unit = true}));
  EXPECT_EQ(solidview::FindCommandEnabler(solidview::kCmdClassics), nullptr);
}

// The space windows' table and the ball's share the rows of every 3-D figure window; each command
// keeps one row in each, as a second would never be read.
TEST(CommandEnablers, EachCommandHasOneRowInTheSpaceAndBallTables) {
  // A lookup returns the first row with the command. Comparing its address with each row's own
  // address fails for any later duplicate row.
  const std::span<const CommandEnabler> tables[] = {solidview::kSpaceCommandEnablers, sphere::kBallCommandEnablers};
  for (const std::span<const CommandEnabler> table : tables) {
    for (const CommandEnabler& row : table) {
      // FindCommandEnabler is asked each row's own command; getting back any other row's address
      // means the command is listed twice in that table.
      EXPECT_EQ(engine::FindCommandEnabler(table, row.command), &row) << row.command;
    }
  }
}

// The cube starts with the axes hidden here. Two dispatches turn axesShown from 0 to 1 and back to
// 0, and DispatchCommand reports true each time.
TEST_F(CommandLayer, ViewAxesShowsAndHidesTheSpaceAxes) {
  LayerWindow w = Cube();
  w->axes.axesShown = 0;
  EXPECT_TRUE(Enabled(*w, view::kCmdAxes));
  ASSERT_TRUE(w->DispatchCommand(view::kCmdAxes));
  EXPECT_EQ(w->axes.axesShown, 1);
  ASSERT_TRUE(w->DispatchCommand(view::kCmdAxes));
  EXPECT_EQ(w->axes.axesShown, 0);
}

TEST_F(CommandLayer, TheWindowAsksItsEnablersAndGreysTheCommandsStillToCome) {
  LayerWindow w = Cube();
  // The cube: 8 points, 6 faces, no curved element, one unit.
  const engine::FigureHoldings counts = w->Holdings();
  EXPECT_EQ(counts.points, 8);
  EXPECT_EQ(counts.faces, 6);
  EXPECT_EQ(counts.curvedElements, 0);
  EXPECT_TRUE(counts.unit);

  // Fix lengths follows the axes.
  w->axes.axesShown = 0;
  EXPECT_FALSE(Enabled(*w, solidview::kCmdFixAxisLengths));
  w->axes.axesShown = 1;
  EXPECT_TRUE(Enabled(*w, solidview::kCmdFixAxisLengths));

  // Outlines only where faces are painted.
  for (int mode = 0; mode < 5; ++mode) {
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    EXPECT_EQ(Enabled(*w, solidview::kCmdOutlines), mode == 0 || mode == 3 || mode == 4) << mode;
  }
  w->display.displayMode = solidview::kPainted;

  // The cube meets every one of these thresholds, while the empty window from NewWindow fails the
  // perpendicular-to-line row.
  for (const int command : {solidview::kCmdClassics, solidview::kCmdBox, solidview::kCmdPerpendicularToLine,
                            solidview::kCmdPerpendicularToPlane, solidview::kCmdConvexityAssumed,
                            solidview::kCmdAttachCopy, solidview::kCmdDihedral, solidview::kCmdFaceList,
                            solidview::kCmdCondense, solidview::kCmdRemoveExtraSteps}) {
    EXPECT_TRUE(Enabled(*w, command)) << command;
  }

  LayerWindow empty = NewWindow();
  EXPECT_FALSE(Enabled(*empty, solidview::kCmdPerpendicularToLine));
}

TEST_F(CommandLayer, ConvexityAssumedTogglesWithItsCheckMarkAndRepaints) {
  LayerWindow w = Cube();
  // The cube window starts with convexity assumed and checked in the menu. Setting pictureValid to
  // 1 first lets the test see the toggle clear it, which asks for a new picture.
  ASSERT_EQ(w->convexityAssumed, 1);
  EXPECT_TRUE(w->menu().IsChecked(solidview::kCmdConvexityAssumed));
  w->wing.pictureValid = 1;
  w->DispatchCommand(solidview::kCmdConvexityAssumed);
  EXPECT_EQ(w->convexityAssumed, 0);
  EXPECT_FALSE(w->menu().IsChecked(solidview::kCmdConvexityAssumed));
  EXPECT_EQ(w->wing.pictureValid, 0);
  w->DispatchCommand(solidview::kCmdConvexityAssumed);
  EXPECT_EQ(w->convexityAssumed, 1);
}

TEST_F(CommandLayer, StepsAreOfferedOnlyWithAHistoryAndNotInTheRayTracedPicture) {
  LayerWindow empty = NewWindow();
  EXPECT_FALSE(empty->HasStepsA());
  EXPECT_FALSE(empty->HasStepsB());
  EXPECT_FALSE(empty->HasStepsC());
  EXPECT_FALSE(Enabled(*empty, plane::kCmdOpenMacroWindow));
  LayerWindow w = Cube();
  // The empty window offers no steps at all. The cube offers them in every mode but kRayTraced,
  // and the macro and source commands follow the same rule.
  for (int mode = 0; mode < 5; ++mode) {
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    const bool expected = mode != solidview::kRayTraced;
    EXPECT_EQ(w->HasStepsA(), expected) << mode;
    EXPECT_EQ(w->HasStepsB(), expected) << mode;
    EXPECT_EQ(w->HasStepsC(), expected) << mode;
    EXPECT_EQ(Enabled(*w, plane::kCmdOpenMacroWindow), expected) << mode;
    EXPECT_EQ(Enabled(*w, plane::kCmdOpenSourceWindow), expected) << mode;
  }
}

// --- Settings ------------------------------------------------------------------------------------

TEST(SolidSettingsFile, EveryEntryComesBack) {
  // Every field gets a value other than its default. Restoring against a default SolidSettings can
  // then equal s only if each entry was really read back.
  SolidSettings s;
  s.mouseMode = 121;
  s.opaqueLabels = 1;
  s.lineThickness = 3;
  s.displayMode = 4;
  s.decimals = 9;
  s.showUnits = 1;
  s.toolbarShown = 1;
  s.axesKind = 1;
  s.gridKind = 31;
  s.labelsInDottedMode = 1;
  s.labelPlacement = 1;
  s.highResolution = 1;
  s.observer = {-3, 4.5L, 12};
  s.zoomFactor = 1.75L;
  s.rotationStep = 0.125L;
  view::SettingsArrays arrays{};
  solidview::StoreSolidSettings(s, arrays);
  EXPECT_EQ(solidview::RestoreSolidSettings(arrays, SolidSettings{}), s);
  // The entries the window does not use keep their marks.
  EXPECT_EQ(arrays.ints[1][8], -1);
  EXPECT_EQ(arrays.ints[1][4], 0);
}

// Each case spoils one field of a copy of fresh, stores it, and restores it with fresh as the
// fallback. Since all the other fields already equal fresh, the whole result equals fresh only if
// the spoiled entry is rejected. Note that a stored display mode 3 is rejected along with the NaN,
// infinite, zero and out-of-range values.
TEST(SolidSettingsFile, EntriesOutOfRangeTakeTheValuesOfANewWindow) {
  SolidSettings fresh;
  fresh.observer = {5, 6, 7};
  fresh.rotationStep = 0.0873L;
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Real inf = std::numeric_limits<Real>::infinity();
  struct Case {
    const char* what;
    void (*spoil)(SolidSettings&, Real nan, Real inf);
  } const cases[] = {
      {"ray-traced", [](SolidSettings& s, Real, Real) { s.displayMode = 3; }},
      {"mode 5", [](SolidSettings& s, Real, Real) { s.displayMode = 5; }},
      {"mode -1", [](SolidSettings& s, Real, Real) { s.displayMode = -1; }},
      {"decimals 19", [](SolidSettings& s, Real, Real) { s.decimals = 19; }},
      {"decimals -1", [](SolidSettings& s, Real, Real) { s.decimals = -1; }},
      {"mouse mode", [](SolidSettings& s, Real, Real) { s.mouseMode = 7; }},
      {"observer", [](SolidSettings& s, Real n, Real) { s.observer.y = n; }},
      {"observer at the origin", [](SolidSettings& s, Real, Real) { s.observer = {0, 0, 0}; }},
      {"zoom", [](SolidSettings& s, Real, Real i) { s.zoomFactor = i; }},
      {"zoom 0", [](SolidSettings& s, Real, Real) { s.zoomFactor = 0; }},
      {"rotation step", [](SolidSettings& s, Real n, Real) { s.rotationStep = n; }},
      {"rotation step 0", [](SolidSettings& s, Real, Real) { s.rotationStep = 0; }},
  };
  for (const Case& c : cases) {
    SolidSettings odd = fresh;
    c.spoil(odd, nan, inf);
    view::SettingsArrays arrays{};
    solidview::StoreSolidSettings(odd, arrays);
    EXPECT_EQ(solidview::RestoreSolidSettings(arrays, fresh), fresh) << c.what;
  }
}

// The first window's settings are written when its scope closes it, leaving kavrine3.ini in the
// settings folder. The second window opens with them; its field width comes back as 9 with 7
// decimals.
TEST_F(CommandLayer, TheNextWindowTakesBackTheSettingsAndARayTracedPictureComesBackPainted) {
  const Point3 observer{7, -2, 3};
  {
    LayerWindow w = NewWindow();
    w->SetDisplayMode(solidview::kDotHiddenLines);
    w->numberFormat.decimals = 7;
    w->observer = observer;
    w->wing.zoomFactor = 1.5L;
    w->rotationStep = 0.25L;
  }
  ASSERT_TRUE(std::filesystem::exists(SettingsFolderPath() / "kavrine3.ini"));
  {
    LayerWindow w = NewWindow();
    EXPECT_EQ(w->display.displayMode, solidview::kDotHiddenLines);
    EXPECT_TRUE(w->menu().IsChecked(solidview::kCmdDotHiddenLines));
    EXPECT_EQ(w->numberFormat.decimals, 7);
    EXPECT_EQ(w->numberFormat.fieldWidth, 9);
    EXPECT_EQ(w->wing.zoomFactor, 1.5L);
    EXPECT_EQ(w->rotationStep, 0.25L);
    // The observer keeps its direction from the model's centre (the empty model may bring it
    // nearer).
    const Point3 now = w->observer - w->viewCentre;
    // A zero cross product of the two offsets from viewCentre means they are parallel. The
    // observer's distance is not compared.
    const Point3 stored = observer - w->viewCentre;
    const Point3 cross = kernel::Cross3(now, stored);
    EXPECT_NEAR(kernel::Dot3(cross, cross), 0, 1e-12L);
    // This window closes while ray-traced, yet the third window opens painted, matching the
    // rejected mode in the test above.
    w->display.displayMode = solidview::kRayTraced;
  }
  LayerWindow w = NewWindow();
  EXPECT_EQ(w->display.displayMode, solidview::kPainted);
}

// --- Macro and attach windows ------------------------------------------------------------------

TEST_F(CommandLayer, MacroAndSourceWindowsAreTitledAndTakeAnEntryOfTheWindowTable) {
  // For each kind, one slot of the window table is used up. The window is a TGeomRWin but not a
  // TGeom3Win, linked to the cube's window, carrying the same file version and an empty history.
  // LinkedWindow deletes it at the end of each pass.
  LayerWindow w = Cube();
  struct Case {
    bool macro;
    const char* title;
  } const cases[] = {{true, "macro undefined"}, {false, "noname[attach]"}};
  for (const Case& c : cases) {
    const int freeBefore = shell::CountFreeSlots();
    LinkedWindow linked(c.macro ? w->OpenMacroWindow() : w->OpenSourceWindow());
    ASSERT_NE(linked, nullptr) << c.title;
    auto& r = dynamic_cast<solidview::TGeomRWin&>(*linked);
    EXPECT_EQ(dynamic_cast<TGeom3Win*>(linked.get()), nullptr);
    EXPECT_EQ(r.Caption().find(c.title), 0u) << r.Caption();
    EXPECT_EQ(r.macroWindow, c.macro ? 1 : 0);
    EXPECT_EQ(r.sourceWindow, c.macro ? 0 : 1);
    EXPECT_EQ(r.linkedParent, w.get());
    EXPECT_EQ(r.fileMsg.version, w->fileMsg.version);
    EXPECT_EQ(shell::CountFreeSlots(), freeBefore - 1);
    EXPECT_TRUE(r.history().steps.empty());
  }
}

// A macro window is titled by its macro, saved under a name or not.
TEST_F(CommandLayer, AMacroWindowSavedUnderANameKeepsItsMacroAsItsTitle) {
  LayerWindow w = Cube();
  LinkedWindow linked(w->OpenMacroWindow());
  ASSERT_NE(linked, nullptr);
  auto& r = dynamic_cast<solidview::TGeomRWin&>(*linked);
  // Setting macroCaption and then calling UpdateCaption makes the caption exactly the macro text.
  // ScriptedResponder answers Save's file dialog with steps.kv3 in the test folder, and the
  // caption is still the macro afterwards.
  r.macroCaption = "macro(A,B)-->(D,C)";
  r.UpdateCaption(false);
  EXPECT_EQ(r.Caption(), "macro(A,B)-->(D,C)");
  platform::ScriptedResponder script;
  script.ChooseFile((folder_ / "steps.kv3").string());
  ASSERT_TRUE(r.Save());
  EXPECT_EQ(r.Caption(), "macro(A,B)-->(D,C)");
}

TEST_F(CommandLayer, WithTheWindowTableFullMessageFourAndNoWindow) {
  LayerWindow w = Cube();
  // Marking every slot of ChildWindows as taken makes both open calls return null. Each call
  // leaves one "no more room" message and adds nothing to linkedWindows.
  shell::ChildWindows().fill(1);
  for (const bool macro : {true, false}) {
    platform::ScriptedResponder script;
    const std::size_t linked = w->linkedWindows.size();
    EXPECT_EQ(macro ? w->OpenMacroWindow() : w->OpenSourceWindow(), nullptr);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"no more room"});
    EXPECT_EQ(w->linkedWindows.size(), linked);
  }
}

// --- The metafile and the highlighted face --------------------------------------------------------

// Counts what reaches a target: segments and filled regions.
class ModelRecorder : public view::FigurePainter {
 public:
  // A painter that keeps no picture. It counts segments and regions, notes the current pen of each
  // region, and ignores text.
  explicit ModelRecorder(const view::ViewMapping& m) : FigurePainter(m) {}
  int segments = 0;
  int regions = 0;
  std::vector<view::LinePen> regionPens;

 protected:
  bool DoSegment(const kernel::Point2&, const kernel::Point2&, bool) override {
    ++segments;
    return true;
  }
  void DoRegion(std::span<const kernel::Point2>, std::string_view, bool) override {
    ++regions;
    regionPens.push_back(state().pen);
  }
  bool DoClipsToView() const override { return false; }
  void DoText(platform::PointI, std::string_view, int, int, std::optional<kernel::ColorRef>) override {}
  platform::SizeI DoTextExtent(std::string_view) override { return {}; }
};

TEST_F(CommandLayer, AMetafileOfTheRayTracedPictureKeepsNoModelAndTheOtherModesDrawIt) {
  LayerWindow w = Cube();
  // Each call switches the display mode and exports a metafile into a new recorder, so counts from
  // different modes never mix.
  const auto metafile = [&w](int mode) {
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    auto r = std::make_unique<ModelRecorder>(w->mapping);
    static_cast<view::TQELWing&>(*w).ExportPicture(*r, {view::ExportKind::Metafile, 0, 1});
    return r;
  };
  // The painted modes fill the faces; the hidden-line modes draw the edges.
  EXPECT_GT(metafile(solidview::kPainted)->regions, 0);
  EXPECT_GT(metafile(solidview::kPaintedAndDotted)->regions, 0);
  const int edgeLines = metafile(solidview::kShowHiddenLines)->segments;
  // Showing hidden lines draws more segments than the painted mode does.
  EXPECT_GT(edgeLines, metafile(solidview::kPainted)->segments);
  // The ray-traced picture: no face and no edge, only what lies around the model.
  const std::unique_ptr<ModelRecorder> rayTraced = metafile(solidview::kRayTraced);
  EXPECT_EQ(rayTraced->regions, 0);
  EXPECT_LT(rayTraced->segments, metafile(solidview::kPainted)->segments);
}

TEST_F(CommandLayer, AHighlightedFaceIsDrawnHollowWithAWidePenAndKeepsItsStyle) {
  // Face 2 is given style {1, 0, 0} and made opaque before highlighting. Afterwards exactly one
  // region must come with a pen of width 4, while the face's own style and transparency read back
  // unchanged. Indices 99 and -1 then add no region.
  LayerWindow w = Cube();
  kernel::FaceRecord& face = w->solid().faces[2];
  face.style = {1, 0, 0};
  face.transparent = 0;
  w->DrawAllFaces();
  ModelRecorder r(w->mapping);
  w->DrawHighlightedFace(r, 2);
  ASSERT_EQ(r.regionPens.size(), 1u);
  EXPECT_EQ(r.regionPens[0].width, 4);
  EXPECT_EQ(face.style.a, 1);
  EXPECT_EQ(face.style.b, 0);
  EXPECT_EQ(face.transparent, 0);
  // No face, nothing drawn.
  w->DrawHighlightedFace(r, 99);
  w->DrawHighlightedFace(r, -1);
  EXPECT_EQ(r.regionPens.size(), 1u);
}

// --- The printed page ----------------------------------------------------------------------------

// Records, while the page is drawn, where the cube's vertices land on it.
class PrintedCube : public TGeom3Win {
 public:
  using TGeom3Win::TGeom3Win;
  // After the base class paints, this records each point's pixel through the window's mapping at
  // that moment. While printing, these are the vertices' places on the page.
  std::vector<platform::PointI> vertices;
  bool PaintPicture(platform::DC& dc) override {
    const bool drawn = TGeom3Win::PaintPicture(dc);
    vertices.clear();
    for (int i = 0; i <= tables().last_point; ++i) {
      platform::PointI pixel{};
      view::WorldToPixel(mapping, ProjectToView(tables().xyz[static_cast<std::size_t>(i)]), pixel);
      vertices.push_back(pixel);
    }
    return drawn;
  }
};

// Both helpers check the three channels against fixed bounds. GetPixel gives nothing outside the
// bitmap, so a point off the page counts as neither dark nor white.
bool Dark(const platform::Bitmap& page, int x, int y) {
  const std::optional<platform::Color> c = page.GetPixel(x, y);
  return c && c->r < 64 && c->g < 64 && c->b < 64;
}

bool White(const platform::Bitmap& page, int x, int y) {
  const std::optional<platform::Color> c = page.GetPixel(x, y);
  return c && c->r > 192 && c->g > 192 && c->b > 192;
}

TEST_F(CommandLayer, APrintedCubeInPaintedAndDottedShowsItsFacesAndDotsItsHiddenEdges) {
  // The cube is built into a parentless PrintedCube and all faces get colour 4. With colorPrinter
  // set, the middle of the page can be compared with that colour exactly.
  std::unique_ptr<PrintedCube, CloseLayerWindow> w(new PrintedCube(nullptr, "cube.kv3"));
  w->Create();
  w->Show();
  ASSERT_EQ(w->BuildSolidFromPolygon(cube_window::UnitCube()), 0);
  w->Update(false);
  w->SetDisplayMode(solidview::kPaintedAndDotted);
  for (kernel::FaceRecord& f : w->solid().faces) f.colour = 4;
  w->printFormat.colorPrinter = 1;
  const platform::Color faceColour = platform::Color::FromColorRef(w->Color(4));

  platform::Bitmap page(1400, 1400);
  {
    // The DC lives only inside this block, so printing is finished before any pixel of the page is
    // read.
    const std::unique_ptr<platform::DC> dc = page.CreateDC();
    view::TQELPrintout printout(*w, "cube");
    ASSERT_TRUE(printout.PrintPage(1, *dc));
  }
  ASSERT_EQ(w->vertices.size(), 8u);

  // The vertex farthest from the observer is hidden; its three edges run behind the faces. The
  // three edges of the nearest vertex are seen.
  const engine::FigureTables& t = w->tables();
  // The farthest and nearest vertices are found by distance to the observer; on a tie the lower
  // index is kept.
  int far = 0;
  int near = 0;
  for (int i = 1; i < 8; ++i) {
    if (kernel::Dist3(t.xyz[i], w->observer) > kernel::Dist3(t.xyz[far], w->observer)) far = i;
    if (kernel::Dist3(t.xyz[i], w->observer) < kernel::Dist3(t.xyz[near], w->observer)) near = i;
  }
  int hiddenEdges = 0;
  int seenEdges = 0;
  for (int i = 0; i < 8; ++i) {
    // In the unit cube only the three neighbours of a vertex lie at distance 1; face and space
    // diagonals, at about 1.41 and 1.73, are skipped.
    const bool hidden = std::abs(kernel::Dist3(t.xyz[i], t.xyz[far]) - 1) < 1e-9L;
    const bool seen = std::abs(kernel::Dist3(t.xyz[i], t.xyz[near]) - 1) < 1e-9L;
    if (!hidden && !seen) continue;
    // Along the middle of the edge: dark dots with the dotted pen's white gaps between them, or a
    // solid line over the faces. (A poll for keys during the printing once let a repaint of the
    // window draw the edges in the window's view over the page.)
    const platform::PointI a = w->vertices[static_cast<std::size_t>(hidden ? far : near)];
    const platform::PointI b = w->vertices[static_cast<std::size_t>(i)];
    int dark = 0, gaps = 0;
    // Takes 41 samples from 30% to 70% along the projected edge, with integer division. Each
    // sample looks at a 3 by 3 block, so a line one pixel off still counts.
    for (int k = 30; k <= 70; ++k) {
      const int x = a.x + (b.x - a.x) * k / 100;
      const int y = a.y + (b.y - a.y) * k / 100;
      bool anyDark = false;
      bool anyGap = false;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          anyDark = anyDark || Dark(page, x + dx, y + dy);
          anyGap = anyGap || White(page, x + dx, y + dy);
        }
      }
      dark += anyDark ? 1 : 0;
      gaps += anyGap ? 1 : 0;
    }
    // A hidden edge needs over 20 dark samples and over 8 white ones, the dotted pattern. A seen
    // edge must be dark at all 41 samples.
    if (hidden) {
      EXPECT_GT(dark, 20) << i;
      EXPECT_GT(gaps, 8) << i;
      ++hiddenEdges;
    } else {
      EXPECT_EQ(dark, 41) << i;
      EXPECT_LE(gaps, 2) << i;  // where a hidden edge crosses it
      ++seenEdges;
    }
  }
  EXPECT_EQ(hiddenEdges, 3);
  EXPECT_EQ(seenEdges, 3);

  // The faces are painted: the middle of the picture has the face colour.
  int x = 0, y = 0;
  // The mean of the eight vertex pixels lies inside the cube's picture. The sample is taken a few
  // pixels from it and must be exactly the face colour.
  for (const platform::PointI& p : w->vertices) x += p.x, y += p.y;
  const std::optional<platform::Color> middle = page.GetPixel(x / 8 + 5, y / 8 + 7);
  ASSERT_TRUE(middle.has_value());
  EXPECT_EQ(*middle, faceColour);
}

}  // namespace
