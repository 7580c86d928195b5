// The temporary trace in the plane, on the ball and in space, as one table: after three moves of
// the # slider have left a trail of the traced point, an action either keeps the trail, starts it
// afresh or drops it; a trail that is there is drawn on the screen, on the printed page and in
// the SVG, EPS, PiCTeX and BMP exports alike. Besides the table: a point hidden behind a face
// leaves no dot and no piece of a traced path, the turning export drops the trail after its first
// frame, and saved tracings wait for the end of a slider animation unless they are to be kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../plane/plane_window.h"
#include "../sphere/ball_window.h"
#include "cube_window.h"
#include "engine/windows/slide_dlg.h"
#include "kernel/fill_trace_records.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/scripted_responder.h"
#include "solidview/geom3_win.h"
#include "solidview/view_commands.h"
#include "sphere/geom_sm_win.h"
#include "view/dc_figure_painter.h"
#include "view/export_formats.h"
#include "view/qel_wing.h"

namespace temporary_trail_test {

using kernel::Point3;
using kernel::Real;

enum class Kind { kPlane, kBall, kSpace };
const char* KindName(Kind kind) { return kind == Kind::kPlane ? "plane" : kind == Kind::kBall ? "ball" : "space"; }

// Where a trail is drawn: the window, the printed page and the exports.
enum class Target { kScreen, kPrint, kSVG, kEPS, kPiCTeX, kBMP };
constexpr Target kTargets[] = {Target::kScreen, Target::kPrint, Target::kSVG, Target::kEPS, Target::kPiCTeX, Target::kBMP};
const char* TargetName(Target t) {
  switch (t) {
    case Target::kScreen: return "screen";
    case Target::kPrint: return "print";
    case Target::kSVG: return "SVG";
    case Target::kEPS: return "EPS";
    case Target::kPiCTeX: return "PiCTeX";
    case Target::kBMP: return "BMP";
  }
  return "";
}

std::string Number(Real x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9f", static_cast<double>(x));
  return text;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Pixels(const platform::Bitmap& picture) {
  std::ostringstream out;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) out << picture.GetPixel(x, y).value_or(platform::Color{}).ToColorRef() << ' ';
  return out.str();
}

// One window of a kind with a point P that the # slider moves, traced.
class TracedWindow {
 public:
  TracedWindow(Kind kind, const std::filesystem::path& folder) : kind_(kind), folder_(folder) {
    switch (kind) {
      case Kind::kPlane: {
        plane_ = std::make_unique<plane_test::PlaneWindow>(0);
        plane_->SetView(0, 0, 2, 2, false);
        plane_->UpdateView();
        std::string x = "#-1";
        std::string y = "0.5";
        EXPECT_EQ(plane_->DoPointFromCoordinates(x, y), 0);
        traced_ = plane_->tables().last_point;
        free_ = plane_->FreePoint(-1, -1);
        break;
      }
      case Kind::kBall: {
        ball_ = ball_window::NewBall("trail.kvs");
        // A circle about a point that faces the observer, its radius 0.2 + #, and the point on it.
        const Point3 facing{0.537L, 0.716L, 0.447L};
        engine::FigureTables& t = ball_->tables();
        t.xyz[static_cast<std::size_t>(t.last_point + 1)] = facing;
        ball_->history().BeginStep(121);
        EXPECT_EQ(ball_->RunNewStep(), 0);
        const int centre = t.last_point;
        kernel::ConstructionRecord& step = ball_->history().BeginStep(static_cast<kernel::StepKind>(92),
                                                                      static_cast<std::int16_t>(centre), 0);
        ball_->SetStepAttributes(3);
        step.text[0] = "0.2+#";
        EXPECT_EQ(ball_->RunNewStep(), 0);
        traced_ = t.last_point;
        break;
      }
      case Kind::kSpace: {
        space_ = cube_window::OpenUnitCube("trail.kv3");
        // P stands between the cube and the observer; the slider moves it across the view.
        traced_ = SpacePoint(1.2L);
        break;
      }
    }
    window().qelWin.writeSettings = 0;
    std::string name;
    window().tables().AppendPointName(name, traced_);
    window().SetTrailPoints(name);
    EXPECT_EQ(window().trailPoints.size(), 1u);
  }
  ~TracedWindow() {
    window().fileMsg.modified = 0;
  }

  engine::TGeom10Win& window() {
    if (plane_) return *plane_;
    if (ball_) return *ball_;
    return *space_;
  }
  solidview::TGeomQWin& space() { return space_ ? static_cast<solidview::TGeomQWin&>(*space_) : *ball_; }
  plane_test::PlaneWindow& plane() { return *plane_; }
  int traced() const { return traced_; }
  int free() const { return free_; }

  // A point of the 3-D window on the line from the cube's centre to the observer, `along` from
  // the centre (behind the cube when negative), moved sideways by the # slider.
  int SpacePoint(Real along) {
    const Point3 centre{0.5L, 0.5L, 0.5L};
    Point3 toward = space_->observer - centre;
    kernel::Normalize3(toward);
    Point3 side{-toward.y, toward.x, 0};
    kernel::Normalize3(side);
    const Point3 p = centre + along * toward;
    const auto text = [&](Real at, Real s) { return Number(at) + "+(" + Number(s) + ")*0.3*#"; };
    engine::DialogTexts texts{text(p.x, side.x), text(p.y, side.y), text(p.z, side.z), "", ""};
    EXPECT_EQ(space_->DoPointFromCoordinates3D(texts, 2), 0);
    return space_->tables().last_point;
  }

  // The slider moved to v as its panel moves it, the trace taking a dot.
  void MoveSlider(Real v) {
    window().sliderValues()[0].value = v;
    window().RefreshAfterSliderChange();
  }
  // Three moves leave three dots.
  void LeaveTrail() {
    for (const Real v : {Real(0.1L), Real(0.2L), Real(0.3L)}) MoveSlider(v);
    ASSERT_EQ(window().trail.size(), 3u);
  }

  engine::TSlideDlg& Slider() {
    if (window().sliderDialog(0) == nullptr) window().ShowSliderDialog(0);
    return *window().sliderDialog(0);
  }

  // What the target shows of the figure as it stands.
  std::string Render(Target target) {
    engine::TGeom10Win& w = window();
    w.wing.pictureValid = 0;
    w.Invalidate(false);
    if (target == Target::kScreen || target == Target::kPrint) {
      platform::Bitmap picture(w.ClientWidth(), w.ClientHeight());
      const std::unique_ptr<platform::DC> dc = picture.CreateDC();
      if (target == Target::kScreen) {
        w.PaintInto(*dc);
      } else {
        w.PaintPicture(*dc);
      }
      w.wing.pictureValid = 0;
      return Pixels(picture);
    }
    const int command = target == Target::kSVG   ? view::kCmdExportSVG
                        : target == Target::kEPS ? view::kCmdExportEPS
                        : target == Target::kBMP ? view::kCmdExportBMP
                                                 : view::kCmdExportPiCTeX;
    const char* extension = target == Target::kSVG   ? "svg"
                            : target == Target::kEPS ? "eps"
                            : target == Target::kBMP ? "bmp"
                                                     : "tex";
    // One name for every export of a kind, so the files differ by their pictures only.
    const std::filesystem::path path = folder_ / (std::string("out.") + extension);
    std::filesystem::remove(path);
    platform::ScriptedResponder script;
    script.ChooseFile(path.string());
    script.OnDialog(target == Target::kPiCTeX ? "PICTEX" : "SVG", [](platform::Dialog& d) { d.PressButton(platform::IDOK); });
    script.AnswerMessage(platform::IDOK);
    EXPECT_TRUE(w.DispatchCommand(command)) << TargetName(target);
    std::string text = ReadFile(path);
    // The date an EPS file was written says nothing of its picture.
    const std::size_t date = text.find("%%CreationDate:");
    if (date != std::string::npos) text.erase(date, text.find('\n', date) - date);
    return text;
  }

  // The point moved on without leaving a dot, so that no dot lies under its marker.
  void MoveAwayFromTheTrail() {
    window().sliderValues()[0].value = 0.9L;
    window().ReplayConstruction(true);
    window().AfterSliderReplay();
  }
  // Whether the target shows the trail: its output differs from the output without it.
  bool TrailDrawn(Target target) {
    const std::string with = Render(target);
    const std::vector<kernel::Point2> kept = window().trail;
    window().FreeTrail();
    const std::string without = Render(target);
    window().trail = kept;
    EXPECT_FALSE(with.empty()) << TargetName(target);
    return with != without;
  }

 private:
  Kind kind_;
  std::filesystem::path folder_;
  int traced_ = -1;
  int free_ = -1;
  std::unique_ptr<plane_test::PlaneWindow> plane_;
  ball_window::Ball ball_;
  cube_window::Ptr space_;
};

void OpenSliderPanel(TracedWindow& w) { w.Slider(); }
void ScrollOnce(TracedWindow& w) {
  engine::TSlideDlg& slider = w.Slider();
  slider.FocusItem(engine::kSliderScroll);
  slider.ScrollBy(engine::kSliderScroll, platform::ScrollKind::LineRight);
}
void ScrollTwice(TracedWindow& w) {
  ScrollOnce(w);
  w.Slider().ScrollBy(engine::kSliderScroll, platform::ScrollKind::LineRight);
}
// The teacher moves the slider, works in the value field, and comes back to the scroll bar.
void ScrollLeaveAndScroll(TracedWindow& w) {
  ScrollTwice(w);
  w.Slider().FocusItem(engine::kSliderValue);
  ScrollOnce(w);
}
void Command(TracedWindow& w, int id) { ASSERT_TRUE(w.window().DispatchCommand(id)); }
// Edit > Coordinates ... "move" of another point, which the trace follows as well.
void MoveByCoordinates(TracedWindow& w) {
  std::string name;
  w.window().tables().AppendPointName(name, w.free());
  w.window().SetTrailPoints(name);
  platform::ScriptedResponder script;
  script.OnDialog("GRIDEDIT", [&](platform::Dialog& d) {
    d.SetItemText(213, name);
    d.SetItemText(211, "-1.5");
    d.SetItemText(212, "-1.25");
    d.PressButton(724);
    d.PressButton(1);
  });
  ASSERT_TRUE(w.window().DispatchCommand(759));
  EXPECT_TRUE(script.Unexpected().empty());
  ASSERT_FALSE(w.window().trail.empty());
  EXPECT_EQ(w.window().trail.back().x, -1.5L);
}

// The traced point becomes the free point, made after it.
void TraceTheFreePoint(TracedWindow& w) {
  std::string name;
  w.window().tables().AppendPointName(name, w.free());
  w.window().SetTrailPoints(name);
}
// Edit > Undo.
constexpr int kCmdEditUndo = 98;
void Undo(TracedWindow& w) { Command(w, kCmdEditUndo); }

struct TrailCase {
  Kind kind;
  const char* action;
  // Done before the trail is left.
  std::function<void(TracedWindow&)> before;
  std::function<void(TracedWindow&)> act;
  // The dots of the trail after the action: 0 dropped, 1 or 2 started afresh by the slider's
  // moves, 3 kept, 4 one more.
  std::size_t dots;
};

class TemporaryTrail : public cube_window::WindowTest {};

TEST_F(TemporaryTrail, EachActionKeepsRestartsOrDropsTheTrailAndAKeptTrailIsDrawnEverywhere) {
  using K = Kind;
  const auto none = [](TracedWindow&) {};
  const TrailCase cases[] = {
      {K::kPlane, "nothing", none, none, 3},
      {K::kPlane, "slider panel opened", none, OpenSliderPanel, 0},
      {K::kPlane, "scroll bar moved", OpenSliderPanel, ScrollOnce, 1},
      {K::kPlane, "scroll bar moved twice", OpenSliderPanel, ScrollTwice, 2},
      {K::kPlane, "scroll bar moved after it lost the focus", OpenSliderPanel, ScrollLeaveAndScroll, 1},
      {K::kPlane, "Edit > Coordinates move", none, MoveByCoordinates, 4},
      // The trail is of points that exist: it goes with its point, and stays while its point does.
      {K::kPlane, "Edit > Undo of a later step", none, Undo, 3},
      {K::kPlane, "Edit > Undo of the traced point", TraceTheFreePoint, Undo, 0},
      {K::kBall, "nothing", none, none, 3},
      {K::kBall, "View > Rotate > Turn", none, [](TracedWindow& w) { Command(w, solidview::kCmdTurn); }, 0},
      {K::kBall, "View > Zoom in", none, [](TracedWindow& w) { Command(w, view::kCmdZoomIn); }, 0},
      {K::kBall, "View > Shift left", none, [](TracedWindow& w) { Command(w, view::kCmdShiftLeft); }, 0},
      {K::kBall, "slider panel opened", none, OpenSliderPanel, 0},
      {K::kBall, "scroll bar moved after it lost the focus", OpenSliderPanel, ScrollLeaveAndScroll, 1},
      {K::kBall, "Edit > Undo of the traced point", none, Undo, 0},
      {K::kSpace, "nothing", none, none, 3},
      {K::kSpace, "View > Rotate > Turn", none, [](TracedWindow& w) { Command(w, solidview::kCmdTurn); }, 0},
      {K::kSpace, "View > Rotate > Up", none, [](TracedWindow& w) { Command(w, solidview::kCmdRotateUp); }, 0},
      {K::kSpace, "View > Observer > Out", none, [](TracedWindow& w) { Command(w, solidview::kCmdObserverOut); }, 0},
      {K::kSpace, "slider panel opened", none, OpenSliderPanel, 0},
      {K::kSpace, "scroll bar moved twice", OpenSliderPanel, ScrollTwice, 2},
      {K::kSpace, "Edit > Undo of the traced point", none, Undo, 0},
  };
  for (const TrailCase& c : cases) {
    SCOPED_TRACE(std::string(KindName(c.kind)) + ": " + c.action);
    TracedWindow w(c.kind, folder_);
    c.before(w);
    w.LeaveTrail();
    c.act(w);
    EXPECT_EQ(w.window().trail.size(), c.dots);
    if (c.dots == 0) continue;
    if (engine::TSlideDlg* panel = w.window().sliderDialog(0)) panel->Hide();
    w.MoveAwayFromTheTrail();
    for (const Target target : kTargets) EXPECT_TRUE(w.TrailDrawn(target)) << TargetName(target);
  }
}

TEST_F(TemporaryTrail, APointHiddenBehindAFaceLeavesNoDotAndNoPieceOfItsPath) {
  TracedWindow w(Kind::kSpace, folder_);
  const int hidden = w.SpacePoint(-1.2L);
  std::string name;
  w.window().tables().AppendPointName(name, hidden);
  w.window().SetTrailPoints(name);
  w.window().FreeTrail();
  for (const Real v : {Real(0.1L), Real(0.2L)}) w.MoveSlider(v);
  EXPECT_TRUE(w.window().trail.empty());

  // The path of each point while # runs from 0 to 0.5 in 4 steps: only the seen one's positions
  // are flagged for drawing.
  w.window().SetTraceCapacity(10);
  platform::Bitmap page(w.window().ClientWidth(), w.window().ClientHeight());
  const std::unique_ptr<platform::DC> dc = page.CreateDC();
  view::DcFigurePainter painter(*dc, w.window().mapping, w.window().DcRules());
  for (const int point : {w.traced(), hidden}) {
    kernel::TraceRecord record{};
    record.word2 = 1;
    record.byte4 = 1;
    record.word5 = 0;
    record.word7 = static_cast<std::uint16_t>(point);
    record.word9 = 4;
    record.value17 = 0;
    record.value27 = 0.5L;
    w.window().DrawTracing(painter, record);
    const std::vector<std::uint8_t> flags(w.window().traceFlags.begin(), w.window().traceFlags.begin() + 5);
    EXPECT_EQ(flags, std::vector<std::uint8_t>(5, point == hidden ? 0 : 1)) << point;
  }
}

TEST_F(TemporaryTrail, TheTurningExportShowsTheTrailInItsFirstFrameOnly) {
  TracedWindow w(Kind::kSpace, folder_);
  w.LeaveTrail();
  solidview::TGeomRWin& space = static_cast<solidview::TGeomRWin&>(w.space());
  space.exports.animationControl = 1;
  space.animation.mode = engine::kAnimateVTurn;
  space.PrepareExportFrame({view::ExportKind::SVG, 0, 3});
  EXPECT_EQ(space.trail.size(), 3u);
  space.PrepareExportFrame({view::ExportKind::SVG, 1, 3});
  EXPECT_TRUE(space.trail.empty());
  space.FinishExport(view::ExportKind::SVG);
  space.exports.animationControl = 0;
}

// In the plane and on the ball, the path of P and the whole figure while # runs from 0 to 0.5
// are drawn on the screen, the page and the exports; not during a slider animation unless kept.
TEST_F(TemporaryTrail, SavedTracingsAreDrawnAndWaitForTheEndOfASliderAnimationUnlessKept) {
  constexpr std::uint16_t kPath = 1, kWholeFigure = 3;  // with its labels
  for (const Kind kind : {Kind::kPlane, Kind::kBall}) {
    for (const std::uint16_t traceKind : {kPath, kWholeFigure}) {
      SCOPED_TRACE(std::string(KindName(kind)) + (traceKind == kPath ? ": path" : ": whole figure"));
      TracedWindow w(kind, folder_);
      engine::TGeom10Win& window = w.window();
      kernel::TraceRecord record{};
      record.word2 = traceKind;
      record.byte4 = 1;
      record.word7 = static_cast<std::uint16_t>(w.traced());
      record.word9 = 20;
      record.low11 = 4;
      record.high11 = 3;
      record.value27 = 0.5L;
      window.SetTraceCapacity(20);
      window.traces.push_back(record);
      const auto drawn = [&](Target target) {
        const std::string with = w.Render(target);
        const std::vector<kernel::TraceRecord> kept = window.traces;
        window.traces.clear();
        const std::string without = w.Render(target);
        window.traces = kept;
        return with != without;
      };
      for (const Target target : {Target::kScreen, Target::kPrint, Target::kSVG}) {
        EXPECT_TRUE(drawn(target)) << TargetName(target);
      }
      window.sliders.animating = 1;
      EXPECT_FALSE(drawn(Target::kScreen));
      window.keepTracings = 1;
      EXPECT_TRUE(drawn(Target::kScreen));
      window.sliders.animating = 0;
    }
  }
}

}  // namespace temporary_trail_test

namespace temporary_trail_test {

// In space the view is fitted to the model again after every step and every slider move: the trail
// keeps the places in space its point passed, and each dot stands where the view now shows them.
TEST_F(TemporaryTrail, InSpaceTheDotsFollowTheViewAsItIsFittedAgain) {
  TracedWindow w(Kind::kSpace, folder_);
  w.LeaveTrail();
  // A point far off: the model's box and with it the view change.
  const kernel::ViewFrame before = w.space().frame;
  engine::DialogTexts texts{"5", "5", "5", "", ""};
  ASSERT_EQ(w.space().DoPointFromCoordinates3D(texts, 2), 0);
  ASSERT_FALSE(w.space().frame == before);
  const std::vector<kernel::Point2> dots = w.window().trail;
  ASSERT_EQ(dots.size(), 3u);
  // Each dot lies where the traced point shows when the slider stands as it did then.
  const Real values[] = {0.1L, 0.2L, 0.3L};
  for (std::size_t k = 0; k < dots.size(); ++k) {
    w.window().sliderValues()[0].value = values[k];
    w.window().ReplayConstruction(true);
    const kernel::Point2 at = w.window().tables().xy[static_cast<std::size_t>(w.traced())];
    EXPECT_NEAR(static_cast<double>(dots[k].x), static_cast<double>(at.x), 1e-9) << k;
    EXPECT_NEAR(static_cast<double>(dots[k].y), static_cast<double>(at.y), 1e-9) << k;
  }
}

}  // namespace temporary_trail_test
