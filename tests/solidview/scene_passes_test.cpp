// The whole picture of a window in space: which passes each display mode runs and in which order
// (the figure level, the export scene and the trace's figure), the labels of hidden points, the
// space axes, the markings in space, the highlighted curved element, clearing, and the axes in
// the EPS, SVG and PiCTeX files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cube_window.h"
#include "kernel/fill_trace_records.h"
#include "kernel/surface_frames.h"
#include "kernel/vector2.h"
#include "kernel/vector3.h"
#include "platform/message_box.h"
#include "platform/scripted_responder.h"
#include "solid/obs_dlg.h"
#include "solidview/view_commands.h"
#include "support/isolated_folders.h"
#include "view/export_formats.h"
#include "view/export_output.h"
#include "view/pictex_painter.h"

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;
using solidview::TGeom3Win;

// Colour indices that tell the recorder what it is given.
constexpr int kCircleColour = 3;
constexpr int kMarkingColour = 5;

// One letter per pass in the order the passes reached the target, repeats collapsed: F faces
// (filled or shaded), E edges in the line colour, H haloed edges, O outlines in black, A the
// axes (everything between their comments), S the curved element, M a marking, P the markers
// of the points.
struct SceneRecord {
  struct Polyline {
    std::vector<Point2> points;
    std::vector<std::uint8_t> flags;
    int rule = 0;
    view::LinePen pen;
  };
  struct Placed {
    platform::PointI anchor;
    std::string text;
  };
  std::string passes;
  std::vector<Polyline> polylines;
  std::vector<view::LinePen> axisPens;
  std::vector<Placed> axisNames;
  std::vector<std::string> labels;
  std::vector<std::vector<Point2>> regions;
  int axisArrowheads = 0;
  int arrowheads = 0;
  int edgeSegments = 0;  // segments of the figure (not the axes), haloed and outlines included
};

class SceneRecorder : public view::FigurePainter {
 public:
  explicit SceneRecorder(const view::ViewMapping& m) : FigurePainter(m) {}
  SceneRecord got;

 protected:
  bool DoSegment(const Point2&, const Point2&, bool) override {
    const view::LinePen& pen = state().pen;
    if (inAxes_) {
      got.axisPens.push_back(pen);
      return true;
    }
    ++got.edgeSegments;
    char tag = pen.width == 4 ? 'H' : (pen.color.IsIndex() ? 'E' : 'O');
    // A haloed edge is its band and then the edge over it.
    if (tag == 'E' && lastSegment_ == 'H') tag = 'H';
    lastSegment_ = tag;
    Note(tag);
    return true;
  }
  void DoFlaggedPolyline(std::span<const Point2> points, std::span<const std::uint8_t> flags,
                         int rule) override {
    if (inAxes_) return;
    got.polylines.push_back(
        {{points.begin(), points.end()}, {flags.begin(), flags.end()}, rule, state().pen});
    Note(state().pen.color.index == kMarkingColour ? 'M'
                                                   : (state().pen.color.index == kCircleColour ? 'S' : '?'));
  }
  void DoRegion(std::span<const Point2> points, std::string_view, bool) override {
    got.regions.emplace_back(points.begin(), points.end());
    Note('F');
  }
  void DoMarker(const view::MarkerPlace&, std::uint32_t, int) override { Note('P'); }
  bool DoClipsToView() const override { return true; }
  void DoArrowhead(const Point2&, const Point2&, const view::ArrowheadShape&) override {
    ++(inAxes_ ? got.axisArrowheads : got.arrowheads);
  }
  void DoComment(std::string_view text) override {
    if (text == "axes begin") {
      Note('A');
      inAxes_ = true;
    }
    if (text == "axes end") inAxes_ = false;
  }
  void DoText(platform::PointI anchor, std::string_view text, int, int,
              std::optional<kernel::ColorRef>) override {
    if (inAxes_)
      got.axisNames.push_back({anchor, std::string(text)});
    else
      got.labels.emplace_back(text);
  }
  platform::SizeI DoTextExtent(std::string_view) override { return {8, 12}; }

 private:
  void Note(char c) {
    if (inAxes_) return;
    if (c != 'E' && c != 'H' && c != 'O') lastSegment_ = 0;
    if (got.passes.empty() || got.passes.back() != c) got.passes += c;
  }
  bool inAxes_ = false;
  char lastSegment_ = 0;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The unit cube seen from (4, 3, 2), so that its corner at the origin is hidden, with its faces
// in colour 2, a circle about the middle of the top face and a segment marking from A to C'.
class ScenePasses : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("scene.kv3");
    ASSERT_NE(w, nullptr);
    engine::SolidTables& s = w->solid();
    for (int i = 0; i <= s.last_face; ++i) s.faces[static_cast<std::size_t>(i)].colour = 2;
    const int centre = AddPoint({0.5, 0.5, 1});
    const int up = AddPoint({0.5, 0.5, 2});
    kernel::SurfaceRecord& circle = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
    kernel::InitSurfaceRecord(circle, kernel::kSurfaceCircle, static_cast<std::int16_t>(centre),
                              static_cast<std::int16_t>(up), 0.3L, 1, 0, 0, -1, -1);
    kernel::UpdateSurfaceFrame(circle, w->tables().xyz);
    circle.style = {kCircleColour, 1, 0};
    AddMarking(engine::kMarkSegment, 0, 6, -1, kMarkingColour * 100 + 1);
    w->axes.axesShown = 1;
    Look({4, 3, 2});
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  int AddPoint(const Point3& p) {
    engine::FigureTables& t = w->tables();
    const int i = ++t.last_point;
    t.xyz[static_cast<std::size_t>(i)] = p;
    t.exists[static_cast<std::size_t>(i)] = 1;
    return i;
  }
  void AddMarking(int type, int a, int b, int c, int value) {
    engine::MarkingFields m;
    m.a = static_cast<std::int16_t>(a);
    m.b = static_cast<std::int16_t>(b);
    m.object = static_cast<std::int16_t>(c);
    m.type = static_cast<std::uint16_t>(type);
    m.value = static_cast<std::int16_t>(value);
    w->markings.push_back(engine::MarkingOfFields(m));
  }
  void Look(const Point3& observer) {
    w->ComputeModelBox();
    w->observer = observer;
    w->FitViewToModel();
    w->UpdateProjection(-1);
  }
  SceneRecord Paint() {
    SceneRecorder painter(w->mapping);
    w->PaintFigure(painter);
    return painter.got;
  }
  SceneRecord Axes() {
    SceneRecorder painter(w->mapping);
    EXPECT_EQ(w->DrawSpaceAxes(painter), 0);
    return painter.got;
  }

  cube_window::Ptr w;
};

TEST_F(ScenePasses, EachDisplayModeRunsItsPassesInItsOrder) {
  struct Case {
    int mode;
    bool outlines;
    const char* figure;  // the figure level
    const char* scene;   // an EPS or SVG frame
    const char* tex;     // a PiCTeX frame
    const char* traced;  // the figure a trace repeats
  };
  const Case cases[] = {
      {solidview::kPainted, true, "FASOM", "FAOSMP", "EAFSMP", "FEAOS"},
      {solidview::kPainted, false, "FASM", "FASMP", "EAFSMP", "FEAS"},
      {solidview::kDotHiddenLines, true, "EASM", "EASMP", "EASMP", "EAS"},
      {solidview::kShowHiddenLines, true, "HASM", "HASMP", "EASMP", "HS"},
      {solidview::kRayTraced, true, "ASOM", "", "", "OS"},
      {solidview::kRayTraced, false, "ASM", "", "", "S"},
      {solidview::kPaintedAndDotted, true, "FEASOM", "FAOSMP", "EAFSMP", "FEAOS"},
      {solidview::kPaintedAndDotted, false, "FEASOM", "FAOSMP", "EAFSMP", "FEAOS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.outlines ? " with outlines" : ""));
    w->display.displayMode = static_cast<std::uint16_t>(c.mode);
    w->display.outlinesOn = c.outlines ? 1 : 0;
    EXPECT_EQ(Paint().passes, c.figure);
    SceneRecorder scene(w->mapping);
    w->DrawScene(scene);
    EXPECT_EQ(scene.got.passes, c.scene);
    w->exports.running = view::ExportKind::PiCTeX;
    SceneRecorder tex(w->mapping);
    w->DrawScene(tex);
    w->exports.running = view::ExportKind::None;
    EXPECT_EQ(tex.got.passes, c.tex);
    EXPECT_EQ(w->fillPass, 0);
    SceneRecorder traced(w->mapping);
    w->DrawScene2(traced);
    EXPECT_EQ(traced.got.passes, c.traced);
  }
}

TEST_F(ScenePasses, TheFacesFollowTheViewThoughThePixelsOfThePointsAreStale) {
  // As after the client area was resized: the pixels kept for the points belong to another view.
  engine::FigureTables& t = w->tables();
  for (int i = 0; i <= t.last_point; ++i) t.projected[static_cast<std::size_t>(i)] = {0, 0};
  const SceneRecord painted = Paint();
  ASSERT_FALSE(painted.regions.empty());
  const Real pixel = w->mapping.unitsPerPixelX;
  for (const std::vector<Point2>& region : painted.regions) {
    for (const Point2& corner : region) {
      Real nearest = 1e30L;
      for (int i = 0; i < 8; ++i)
        nearest = std::min(nearest, kernel::Dist2(corner, t.xy[static_cast<std::size_t>(i)]));
      EXPECT_LT(nearest, 2 * pixel);
    }
  }
}

TEST_F(ScenePasses, AFigureWithoutStepsShowsOnlyTheAxesAndASlowReplayNoMarkings) {
  w->slowReplay = 1;
  EXPECT_EQ(Paint().passes, "FASO");
  w->slowReplay = 0;
  w->ClearFigure();
  w->axes.axesShown = 1;
  EXPECT_EQ(Paint().passes, "A");
}

TEST_F(ScenePasses, LabelsOfHiddenPointsFollowTheDottedModeOption) {
  const auto labelsIn = [&](int mode, bool labelsInDotted) {
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    w->display.labelsInDottedMode = labelsInDotted ? 1 : 0;
    SceneRecorder painter(w->mapping);
    w->PaintFigure(painter);
    w->PaintAll(painter);
    return painter.got.labels.size();
  };
  const std::size_t dotted = labelsIn(solidview::kDotHiddenLines, false);
  const std::size_t every = labelsIn(solidview::kDotHiddenLines, true);
  EXPECT_GT(dotted, 0u);
  EXPECT_LT(dotted, every);
  EXPECT_EQ(labelsIn(solidview::kShowHiddenLines, false), every);
  EXPECT_EQ(labelsIn(solidview::kPainted, false), dotted);
  // The hidden corner A at the origin is the point left out.
  EXPECT_EQ(w->pointVisible[0], 0);
}

TEST_F(ScenePasses, AxesAreLeftOutWhenTheOriginIsOutOfViewAndHiddenTipsGetNoHeadOrName) {
  w->display.displayMode = solidview::kDotHiddenLines;
  w->display.axisArrowsOn = 1;
  w->display.axisLabelsOn = 1;
  w->axisLengthsFixed = 1;
  w->DrawAllFaces();
  // Tips past the cube are seen: three heads and the names x, y and z.
  w->axisLengths = {3, 3, 3};
  const SceneRecord seen = Axes();
  EXPECT_EQ(seen.passes, "A");
  EXPECT_EQ(seen.axisArrowheads, 3);
  ASSERT_EQ(seen.axisNames.size(), 3u);
  EXPECT_EQ(seen.axisNames[0].text + seen.axisNames[1].text + seen.axisNames[2].text, "xyz");

  // Tips inside the cube's shadow: dotted, with neither head nor name.
  w->axisLengths = {0.9L, 0.9L, 0.9L};
  const SceneRecord hidden = Axes();
  EXPECT_EQ(hidden.axisArrowheads, 0);
  EXPECT_TRUE(hidden.axisNames.empty());
  bool dotted = false;
  for (const view::LinePen& pen : hidden.axisPens) dotted = dotted || pen.style == view::kLineDot;
  EXPECT_TRUE(dotted);

  // The origin out of the view: no axis at all, though the axes would reach into it.
  const Point2 o = w->ProjectToView({0, 0, 0});
  const Real shift = 1.01L * (o.x - w->mapping.box.xmin);
  w->mapping.box.xmin += shift;
  w->mapping.box.xmax += shift;
  w->axisLengths = {3, 3, 3};
  const SceneRecord away = Axes();
  EXPECT_TRUE(away.passes.empty());
  EXPECT_TRUE(away.axisPens.empty());
}

TEST_F(ScenePasses, AnAxisSeenEndOnHasItsNameAtItsTip) {
  Look({0, 0, 5});
  w->DrawAllFaces();
  w->display.axisLabelsOn = 1;
  w->axisLengthsFixed = 1;
  w->axisLengths = {2, 2, 2};
  const SceneRecord painter = Axes();
  platform::PointI tip;
  w->WorldToPixel(w->ProjectToView({0, 0, 2}), tip);
  bool found = false;
  for (const SceneRecord::Placed& name : painter.axisNames) {
    if (name.text != "z") continue;
    found = true;
    EXPECT_EQ(name.anchor.x, tip.x);
    EXPECT_EQ(name.anchor.y, tip.y);
  }
  EXPECT_TRUE(found);
}

TEST_F(ScenePasses, AngleMarkingsAreNeverHiddenAndSpreadTheirArcs) {
  w->markings.clear();
  // Three arcs at the hidden corner A between AB and AD, and a right angle at B.
  AddMarking(engine::kMarkAngleArc, 1, 0, 3, kMarkingColour * 100 + 3);
  AddMarking(engine::kMarkPerpBracket, 0, 1, 2, kMarkingColour * 100 + 1);
  w->display.displayMode = solidview::kDotHiddenLines;
  w->DrawAllFaces();
  SceneRecorder recorder(w->mapping);
  w->DrawMarkings3D(recorder);
  const SceneRecord& painter = recorder.got;
  EXPECT_EQ(w->display.displayMode, solidview::kDotHiddenLines);
  ASSERT_EQ(painter.polylines.size(), 5u);
  for (const SceneRecord::Polyline& line : painter.polylines) {
    EXPECT_EQ(line.rule, 0);  // every segment, as in Show hidden lines
    EXPECT_EQ(line.pen.color.index, kMarkingColour);
  }
  // The arcs start on AB at r, 1.12 r and 0.88 r from A.
  const Real r = w->markingSizes.Size(engine::MarkingSettings::kArcRadius, w->mapping.unitsPerPixelX);
  const Real radii[] = {r, 1.12L * r, 0.88L * r};
  for (int k = 0; k < 3; ++k) {
    const Point2 expected = w->ProjectToView(Point3{radii[k], 0, 0});
    const Point2 start = painter.polylines[static_cast<std::size_t>(k)].points.front();
    EXPECT_NEAR(start.x, expected.x, 1e-9) << "arc " << k;
    EXPECT_NEAR(start.y, expected.y, 1e-9) << "arc " << k;
  }
  // The square's two sides meet at its far corner.
  const Real s = w->markingSizes.Size(engine::MarkingSettings::kBracket, w->mapping.unitsPerPixelX);
  const Point2 corner = w->ProjectToView(Point3{1 - s, s, 0});
  for (int k = 3; k < 5; ++k) {
    const Point2 end = painter.polylines[static_cast<std::size_t>(k)].points.back();
    EXPECT_NEAR(end.x, corner.x, 1e-9);
    EXPECT_NEAR(end.y, corner.y, 1e-9);
  }
}

TEST_F(ScenePasses, AVectorMarkingGetsAnArrowheadOnlyWhereItsEndIsSeen) {
  w->markings.clear();
  AddMarking(engine::kMarkRay, 6, 0, -1, kMarkingColour * 100 + 2);  // towards the hidden corner
  AddMarking(engine::kMarkRay, 0, 6, -1, kMarkingColour * 100 + 2);
  w->display.displayMode = solidview::kDotHiddenLines;
  w->DrawAllFaces();
  SceneRecorder recorder(w->mapping);
  w->DrawMarkings3D(recorder);
  const SceneRecord& painter = recorder.got;
  ASSERT_EQ(painter.polylines.size(), 2u);
  EXPECT_EQ(painter.polylines[0].pen.width, 2);
  EXPECT_EQ(painter.polylines[0].rule, 1);  // hidden parts dotted
  EXPECT_EQ(painter.arrowheads, 1);
}

TEST_F(ScenePasses, AHighlightedElementIsDrawnOverTheFigureUntilItIsDropped) {
  Paint();
  w->wing.pictureValid = 1;
  w->HighlightElement(0);
  EXPECT_EQ(w->wing.pictureValid, 1);  // the figure level stays
  SceneRecorder over(w->mapping);
  w->PaintAll(over);
  ASSERT_EQ(over.got.polylines.size(), 1u);
  EXPECT_EQ(over.got.polylines[0].pen, (view::LinePen{view::InkColor::Index(4), 2, view::kLineSolid}));
  EXPECT_EQ(w->solid().surfaces[0].style.a, kCircleColour);
  EXPECT_EQ(w->highlightPass, 0);

  w->HighlightElement(-1);
  EXPECT_EQ(w->wing.pictureValid, 1);
  SceneRecorder plain(w->mapping);
  w->PaintAll(plain);
  EXPECT_TRUE(plain.got.polylines.empty());
}

TEST_F(ScenePasses, ClearingTheFigureStartsTheSerialsAgainSwitchesArrowsOffAndHidesTheObserver) {
  w->solid().object_counter = 7;
  w->display.axisArrowsOn = 1;
  w->wing.solidArrowheads = 1;
  w->HighlightElement(0);
  ASSERT_NE(w->ShowObserverDialog(), nullptr);
  w->ClearFigure();
  EXPECT_FALSE(w->observerDialog()->IsVisible());
  EXPECT_EQ(w->solid().object_counter + 1, 1);
  EXPECT_EQ(w->display.axisArrowsOn, 0);
  EXPECT_EQ(w->wing.solidArrowheads, 0);
  EXPECT_EQ(w->highlightedElement, -1);
  EXPECT_TRUE(w->markings.empty());
}

TEST_F(ScenePasses, TheExportsCarryTheAxesAndRayTracedHasNothingToWrite) {
  const auto exportTo = [&](int command, const std::string& name) {
    platform::ScriptedResponder script;
    // One frame: the frame count is asked first, as the window animates its exports.
    script.ChooseFile((folder_ / name).string())
        .FillAndPress("SVG", {}, platform::IDOK)
        .AnswerMessage(platform::IDOK);
    w->DispatchCommand(command);
    for (const std::string& unexpected : script.Unexpected()) ADD_FAILURE() << unexpected;
    return script.Messages();
  };
  exportTo(view::kCmdExportEPS, "cube.eps");
  const std::string eps = ReadFile(folder_ / "cube.eps");
  const std::size_t begin = eps.find("axes begin");
  ASSERT_NE(begin, std::string::npos);
  EXPECT_NE(eps.find("axes end", begin), std::string::npos);

  exportTo(view::kCmdExportSVG, "cube.svg");
  const std::string svg = ReadFile(folder_ / "cube.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_EQ(svg.find("axes begin"), std::string::npos);

  view::StringOutput tex;
  {
    w->exports.running = view::ExportKind::PiCTeX;
    view::PiCTeXPainter painter(w->mapping, tex, view::PiCTeXPicture{});
    w->DrawScene(painter);
    w->exports.running = view::ExportKind::None;
  }
  EXPECT_NE(tex.text().find("axes begin"), std::string::npos);
  EXPECT_NE(tex.text().find("axes end"), std::string::npos);

  // A picture of rays has no lines: each vector export says so before it asks for a file.
  w->display.displayMode = solidview::kRayTraced;
  for (const int command : {view::kCmdExportEPS, view::kCmdExportSVG, view::kCmdExportPiCTeX}) {
    SCOPED_TRACE(command);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    w->DispatchCommand(command);
    for (const std::string& unexpected : script.Unexpected()) ADD_FAILURE() << unexpected;
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
    EXPECT_TRUE(script.Finished());
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "rays.eps"));
}

// A trace of the whole figure repeats it at each value of its control as a paint would show it
// there: each repetition's faces filled where that repetition stands, its edges drawn in the
// hidden-line modes too; afterwards the faces' outlines are the figure's own again.
class TracedScene : public cube_window::WindowTest {};

TEST_F(TracedScene, EachRepetitionIsPaintedWhereItStands) {
  cube_window::Ptr w = cube_window::OpenUnitCube("traced.kv3");
  ASSERT_NE(w, nullptr);
  Real& slider = w->sliderValues()[0].value;
  slider = 0.5L;
  // A copy of the cube that the # slider moves along AB.
  ASSERT_EQ(w->TranslateStep3("1.5+#", "AB", "ABCDA'B'C'D'"), 0);
  kernel::TraceRecord record{};
  record.word2 = 2;  // the whole figure
  record.byte4 = 1;  // controlled by a slider: #
  record.word9 = 2;
  record.value17 = 0;
  record.value27 = 1;
  w->display.outlinesOn = 0;
  for (const int mode : {solidview::kPainted, solidview::kDotHiddenLines}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    w->ReplayConstruction(true);
    w->DrawAllFaces();
    // The faces' outlines in pixels, face by face.
    const auto outlines = [&] {
      std::vector<std::pair<int, int>> corners;
      for (const auto& face : w->faceOutlines.pixels)
        for (const kernel::IntPoint2& p : face) corners.emplace_back(p.x, p.y);
      return corners;
    };
    const std::vector<std::pair<int, int>> own = outlines();
    // What a paint fills and draws at each value of the control, one after the other.
    SceneRecord expected;
    for (const Real value : {Real(0), Real(0.5L), Real(1)}) {
      slider = value;
      w->ReplayConstruction(true);
      w->DrawAllFaces();
      SceneRecorder at(w->mapping);
      if (mode != solidview::kDotHiddenLines) w->PaintDepthSorted(at);
      w->DrawEdgesHidden(at);
      expected.regions.insert(expected.regions.end(), at.got.regions.begin(), at.got.regions.end());
      expected.edgeSegments += at.got.edgeSegments;
    }
    slider = 0.5L;
    w->ReplayConstruction(true);
    w->DrawAllFaces();
    SceneRecorder traced(w->mapping);
    w->DrawTracing(traced, record);
    EXPECT_EQ(traced.got.regions, expected.regions);
    EXPECT_GT(expected.edgeSegments, 0);
    EXPECT_EQ(traced.got.edgeSegments, expected.edgeSegments);
    EXPECT_EQ(outlines(), own);
  }
  w->fileMsg.modified = 0;
}

}  // namespace
