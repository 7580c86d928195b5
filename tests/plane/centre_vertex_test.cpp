// Edit > Center vertex in the disk moves the whole figure by the hyperbolic motion that takes the
// vertex to the centre: every point goes where the motion takes it and the figure is made again
// there, or, when it cannot follow, the figure stays as it was and a message says why. Undo and
// Redo across the motion, a file saved after it, and the open lists follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/windows/geom10_win.h"
#include "kernel/construction_record.h"
#include "kernel/plane_primitives.h"
#include "kernel/random.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/modeless_dialogs.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "resources/resource_library.h"
#include "resources/resource_script.h"
#include "shell/pre_text_win.h"
#include "support/isolated_folders.h"
#include "tests/support/point_drags.h"

namespace centre_vertex_test {
namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using CentreVertex = IsolatedFolders;

constexpr int kCmdCentreVertex = 759;
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kCmdListPoints = 811;
constexpr int kCmdListCircles = 787;
constexpr Real kNear = 1e-9L;
constexpr int kStringCannotMoveWithFigure = 432;

// The top menus of the disk window whose commands make steps.
constexpr std::string_view kStepMenus[] = {"&Units", "&Point", "&Line", "&Circle", "&Transf"};
// Not run: Units > Random > Coasters draws until a key is pressed; Paste coordinates reads the
// clipboard; Save labels is an option, Attribute copy and Fill copy copy settings; the conics of
// Units > Conics are kept beside the steps, not as steps.
constexpr int kNotRun[] = {7778, 734, 1158, 827, 828, 1167, 1168, 719, 844};

void CollectCommands(const std::vector<resources::MenuItem>& items, std::vector<int>& out) {
  for (const resources::MenuItem& item : items) {
    if (item.kind == resources::MenuItem::Kind::Popup) CollectCommands(item.children, out);
    if (item.kind == resources::MenuItem::Kind::Command) out.push_back(item.id);
  }
}

std::vector<int> StepMenuCommands() {
  std::vector<int> commands;
  for (const resources::MenuItem& top : resources::LoadMenu("GEOHMENU").items) {
    if (std::find(std::begin(kStepMenus), std::end(kStepMenus), top.text) != std::end(kStepMenus))
      CollectCommands(top.children, commands);
  }
  return commands;
}

// Five points in the disk, the triangle ABC, the segment DE and the circle about C through A.
void BaseFigure(PlaneWindow& w) {
  const Real xy[][2] = {{0.1L, 0.05L}, {0.45L, 0.1L}, {0.2L, 0.4L}, {-0.3L, -0.2L}, {-0.1L, -0.45L}};
  for (const auto& p : xy) w.FreePoint(p[0], p[1]);
  for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}, {3, 4}}) ASSERT_EQ(w.Step(111, {a, b}), 0);
  ASSERT_EQ(w.Step(91, {2, 0}), 0);
}

std::vector<platform::Dialog*> ShownDialogs(PlaneWindow& w) {
  std::vector<platform::Dialog*> shown;
  for (platform::Dialog* dialog : platform::ModelessDialogs(w)) {
    if (dialog->IsVisible()) shown.push_back(dialog);
  }
  return shown;
}

// Runs the command with every dialog answered as it proposes; a tool dialog it shows builds once.
void RunAsProposed(PlaneWindow& w, int command) {
  const std::vector<platform::Dialog*> before = ShownDialogs(w);
  platform::ScriptedResponder script;
  script.AcceptProposalsWhenUnscripted();
  w.DispatchCommand(command);
  for (platform::Dialog* dialog : ShownDialogs(w)) {
    if (std::find(before.begin(), before.end(), dialog) == before.end()) dialog->PressKey(resources::kKeyEnter);
  }
  for (platform::Dialog* dialog : ShownDialogs(w)) dialog->Hide();
  platform::Application::ProcessPendingEvents();
}

// Edit > Center vertex answered with the text: the messages it showed.
std::vector<std::string> CentreVertexOn(PlaneWindow& w, const std::string& text) {
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, text}}, platform::IDOK);
  w.DispatchCommand(kCmdCentreVertex);
  return script.Messages();
}

// The motion that takes `from` to the centre of the disk.
Point2 ToCentre(Point2 from, Point2 p) {
  if (p == from) return {0, 0};
  engine::DiskTranslate(from, {0, 0}, {std::span<Point2>(&p, 1), {}, 0, 0});
  return p;
}

struct Figure {
  std::vector<Point2> xy;
  std::vector<bool> exists;
  std::vector<bool> circles;
};

Figure FigureOf(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  Figure f;
  for (int i = 0; i <= t.last_point; ++i) {
    f.xy.push_back(t.xy[static_cast<std::size_t>(i)]);
    f.exists.push_back(t.exists[static_cast<std::size_t>(i)] != 0);
  }
  for (int c = 0; c <= t.last_circle; ++c) f.circles.push_back(t.circles[static_cast<std::size_t>(c)].exists != 0);
  return f;
}

std::string Where(Point2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.6Lf, %.6Lf)", p.x, p.y);
  return text;
}

// "" when the window holds `expected` (places within kNear), else what differs first.
std::string Differs(const Figure& expected, const Figure& got) {
  if (expected.xy.size() != got.xy.size()) {
    return std::to_string(got.xy.size()) + " points for " + std::to_string(expected.xy.size());
  }
  if (expected.circles != got.circles) return "other circles";
  for (std::size_t i = 0; i < expected.xy.size(); ++i) {
    if (expected.exists[i] != got.exists[i]) return "point " + std::to_string(i) + (got.exists[i] ? " came" : " went");
    if (!expected.exists[i]) continue;
    const Point2 a = expected.xy[i];
    const Point2 b = got.xy[i];
    if (!(std::hypot(a.x - b.x, a.y - b.y) <= kNear)) {
      return "point " + std::to_string(i) + " at " + Where(b) + " for " + Where(a);
    }
  }
  return "";
}

// The figure as the motion that takes point `vertex` to the centre leaves it.
Figure Moved(Figure f, int vertex) {
  const Point2 from = f.xy[static_cast<std::size_t>(vertex)];
  for (Point2& p : f.xy) p = ToCentre(from, p);
  return f;
}

// The figure as the window shows it: a centre a circle of the drawing is drawn about that is no
// point of the window counts as absent (it stands where the moved circle is drawn about).
Figure InTheWindow(PlaneWindow& shown) {
  Figure f = FigureOf(shown);
  const std::vector<std::uint8_t> only = engine::PointsOfTheDrawingOnly(shown.tables(), shown.model());
  for (std::size_t i = 0; i < only.size() && i < f.exists.size(); ++i) {
    if (only[i] != 0) f.exists[i] = false;
  }
  return f;
}

// What Center vertex B did to a figure: "" when it centred it, or refused it with a message and
// left it as it was (`refused` then set); else the fault. A centred figure also comes back centred
// after Undo and Redo, and from its file (`name` in `folder`). `seen` is what is compared of the
// figure: every point, or those the window shows.
std::string CentringFault(PlaneWindow& w, const std::string& folder, bool* refused = nullptr,
                          Figure (*seen)(PlaneWindow&) = [](PlaneWindow& shown) { return FigureOf(shown); },
                          const std::string& name = "centred.kvh") {
  const Figure before = seen(w);
  const std::vector<kernel::ConstructionRecord> steps(w.history().steps.begin(), w.history().steps.end());
  const std::vector<std::string> messages = CentreVertexOn(w, "B");
  const Figure after = seen(w);
  if (!messages.empty()) {
    const std::string moved = Differs(before, after);
    if (!moved.empty()) return "refused (" + messages[0] + ") but changed: " + moved;
    // The message names the point that cannot follow.
    const std::string why = resources::LoadString(kStringCannotMoveWithFigure);
    if (messages[0].rfind(why + " ", 0) != 0) return "refused with \"" + messages[0] + "\"";
    if (refused != nullptr) *refused = true;
    return "";
  }
  const Figure centred = Moved(before, 1);
  if (std::string fault = Differs(centred, after); !fault.empty()) return "centred, " + fault;
  if (!w.DispatchCommand(kCmdUndo) || !w.DispatchCommand(kCmdRedo)) return "no Undo and Redo";
  if (std::string fault = Differs(centred, seen(w)); !fault.empty()) return "after Undo and Redo, " + fault;
  const std::string path = folder + "/" + name;
  if (!plane_test::SaveFigureTo(w, path)) return "not saved";
  PlaneWindow opened(1);
  platform::ScriptedResponder script;
  if (plane_test::ReadFigureFrom(opened, path) != 0) return "not opened";
  std::string fault = Differs(centred, seen(opened));
  opened.Destroy();
  if (!fault.empty()) return "opened, " + fault;
  return "";
}

// The step kinds whose figures Center vertex refuses, with a message that names the point that
// cannot follow: none, every step the disk's menus make follows a motion of the whole figure.
const std::vector<kernel::StepKind> kRefusedKinds{};

// Every command of the disk's menus that makes a step, run as it proposes on a small figure, then
// Edit > Center vertex: each figure is centred (every point where the motion takes it, every circle
// still there, after Undo and Redo and from its file too), or, for the kinds listed as refused,
// refused with a message and left as it was.
TEST_F(CentreVertex, EveryStepOfTheDiskIsCentredOrRefusedWithAWord) {
  std::vector<std::string> faults;
  int made = 0;
  for (const int command : StepMenuCommands()) {
    if (std::find(std::begin(kNotRun), std::end(kNotRun), command) != std::end(kNotRun)) continue;
    PlaneWindow w(1);
    BaseFigure(w);
    if (HasFatalFailure()) return;
    w.UpdateMenu();
    if (!w.QueryCommand(command).enabled) {
      w.Destroy();
      continue;
    }
    const std::size_t stepsBefore = w.history().steps.size();
    RunAsProposed(w, command);
    if (w.history().steps.size() == stepsBefore) {
      w.Destroy();
      continue;
    }
    ++made;
    const kernel::StepKind kind = w.history().steps.back().kind;
    bool refused = false;
    std::string fault = CentringFault(w, folder_.string(), &refused);
    const bool listed = std::find(kRefusedKinds.begin(), kRefusedKinds.end(), kind) != kRefusedKinds.end();
    if (fault.empty() && refused != listed) fault = refused ? "refused" : "centred, though listed as refused";
    if (!fault.empty()) {
      faults.push_back("command " + std::to_string(command) + " (kind " + std::to_string(kind) + "): " + fault);
    }
    w.Destroy();
  }
  EXPECT_GT(made, 40);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The commands of the disk that draw in the model's coordinates: a segment of given length and
// direction (at a random place), the Apollonian circle of the last two points, the inversion of the
// points in the circle the window proposes.
struct DrawnInModel {
  const char* name;
  int command;
  kernel::StepKind kind;
};
constexpr DrawnInModel kDrawnInModel[] = {
    {"segment of given length", 705, 64}, {"Apollonian circle", 768, 129}, {"inversion", 802, 148}};

void MakeDrawnInModel(PlaneWindow& w, const DrawnInModel& made) {
  kernel::SeedRandom(5);
  RunAsProposed(w, made.command);
  ASSERT_EQ(w.history().steps.back().kind, made.kind);
}

// The steps that place a point of their own by a direction of the model: the circle by centre and
// radius, the Brocard point, a figure attached from AB onto two other points, and those that draw
// in the model's coordinates. Each moves with the figure, and a drag after the motion still builds
// on it.
TEST_F(CentreVertex, StepsThatPlaceTheirOwnPointsMoveWithTheFigure) {
  struct Case {
    const char* name;
    std::function<void(PlaneWindow&)> make;
  };
  const Case cases[] = {
      {"circle by radius about C",
       [](PlaneWindow& w) { ASSERT_EQ(w.Step(92, {2, 0, -1, -1, -1, -1}, {"0.5"}), 0); }},
      {"Brocard point of ABC", [](PlaneWindow& w) { ASSERT_EQ(w.Step(126, {0, 1, 2}), 0); }},
      {"lone point attached from AB onto DE",
       [](PlaneWindow& w) {
         w.FreePoint(-0.2L, 0.3L);
         std::string figure = "ABF";
         std::string chain = "DE";
         ASSERT_EQ(w.DoAttachFigure(figure, chain, nullptr, 1), 0);
       }},
      {"ABC attached from AB onto DE",
       [](PlaneWindow& w) {
         std::string figure = "ABC";
         std::string chain = "DE";
         ASSERT_EQ(w.DoAttachFigure(figure, chain, nullptr, 1), 0);
       }},
      {kDrawnInModel[0].name, [](PlaneWindow& w) { MakeDrawnInModel(w, kDrawnInModel[0]); }},
      {kDrawnInModel[1].name, [](PlaneWindow& w) { MakeDrawnInModel(w, kDrawnInModel[1]); }},
      {kDrawnInModel[2].name, [](PlaneWindow& w) { MakeDrawnInModel(w, kDrawnInModel[2]); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(1);
    BaseFigure(w);
    c.make(w);
    if (HasFatalFailure()) return;
    const Figure before = FigureOf(w);
    EXPECT_EQ(CentreVertexOn(w, "B"), std::vector<std::string>{});
    EXPECT_EQ(Differs(Moved(before, 1), FigureOf(w)), "");
    EXPECT_EQ(CentringFault(w, folder_.string()), "");
    // Undone before a second motion and redone after it, the step comes back where it moved.
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    const Figure centredOnce = FigureOf(w);
    EXPECT_EQ(CentreVertexOn(w, "C"), std::vector<std::string>{});
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    Figure expected = FigureOf(w);
    PlaneWindow direct(1);
    BaseFigure(direct);
    c.make(direct);
    EXPECT_EQ(CentreVertexOn(direct, "B"), std::vector<std::string>{});
    EXPECT_EQ(CentreVertexOn(direct, "C"), std::vector<std::string>{});
    EXPECT_EQ(Differs(FigureOf(direct), expected), "");
    (void)centredOnce;
    direct.Destroy();
    w.Destroy();
  }
}

// Made while the half-plane is shown, then centred in the disk: the figure follows the motion, and
// shown in the half-plane again, undone and redone there, saved from there and opened, it stays
// where the motion took it.
TEST_F(CentreVertex, StepsDrawnInTheModelMadeInTheHalfPlaneAreCentred) {
  for (const DrawnInModel& made : kDrawnInModel) {
    SCOPED_TRACE(made.name);
    PlaneWindow w(1);
    BaseFigure(w);
    w.ToggleHalfPlane();
    MakeDrawnInModel(w, made);
    if (HasFatalFailure()) return;
    w.ToggleHalfPlane();
    const Figure centred = Moved(FigureOf(w), 1);
    EXPECT_EQ(CentreVertexOn(w, "B"), std::vector<std::string>{});
    EXPECT_EQ(Differs(centred, FigureOf(w)), "");
    w.ToggleHalfPlane();
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    const std::string path = folder_.string() + "/half-plane.kvh";
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    w.ToggleHalfPlane();
    EXPECT_EQ(Differs(centred, FigureOf(w)), "");
    PlaneWindow opened(1);
    platform::ScriptedResponder script;
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    if (opened.model().HalfPlane) opened.ToggleHalfPlane();
    EXPECT_EQ(Differs(centred, FigureOf(opened)), "");
    opened.Destroy();
    w.Destroy();
  }
}

// The circle about F(0, -0.05) through G(0.3, -0.05), the arc at right angles to it through
// U(0.24, 0) and V(0.24, -0.1), and a point clicked onto the arc a third of the way along it.
void PointClickedOntoArc(PlaneWindow& w) {
  const int fp = w.FreePoint(0, -0.05L);
  const int gp = w.FreePoint(0.3L, -0.05L);
  ASSERT_EQ(w.Step(91, {fp, gp, 0xFFFF, 0, 0, 0}), 0);
  const int u = w.FreePoint(0.24L, 0);
  const int v = w.FreePoint(0.24L, -0.1L);
  ASSERT_EQ(w.Step(118, {w.tables().last_circle, u, v}), 0);
  const engine::FigureTables& t = w.tables();
  const kernel::CircleRecord& arc = t.circles[static_cast<std::size_t>(t.last_circle)];
  const Point2 at = kernel::TurnedAbout2(t.xy[static_cast<std::size_t>(arc.centre)],
                                         t.xy[static_cast<std::size_t>(arc.points[0])],
                                         arc.arc_angle * std::acos(Real(-1)) / 540);
  w.SetView(0, 0, 2, 2, false);
  w.UpdateView();
  ASSERT_EQ(w.PointOnObjectAtMouse(at), 0);
  ASSERT_EQ(w.history().steps.back().kind, 202);
}

// A point clicked onto an arc at right angles to a circle slides on the arc by its share of the
// arc's plain turn about the arc's centre, a point of the drawing only: moved with the figure, it
// stands where the motion takes it on the moved arc, after Undo and Redo and from its file too.
// Undone before a second motion and redone after it, alone or with its arc, it comes back where
// both motions take it.
TEST_F(CentreVertex, APointClickedOntoAnArcOfTheDrawingMovesWithTheFigure) {
  for (const int undone : {1, 2}) {
    SCOPED_TRACE(undone == 1 ? "the point undone" : "the point and its arc undone");
    PlaneWindow w(1);
    BaseFigure(w);
    PointClickedOntoArc(w);
    if (HasFatalFailure()) return;
    bool refused = false;
    EXPECT_EQ(CentringFault(w, folder_.string(), &refused, InTheWindow, "centred-arc-point.kvh"), "");
    ASSERT_FALSE(refused);

    for (int k = 0; k < undone; ++k) ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    EXPECT_EQ(CentreVertexOn(w, "C"), std::vector<std::string>{});
    for (int k = 0; k < undone; ++k) ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    PlaneWindow direct(1);
    BaseFigure(direct);
    PointClickedOntoArc(direct);
    if (HasFatalFailure()) return;
    const Figure twice = Moved(Moved(InTheWindow(direct), 1), 2);
    EXPECT_EQ(Differs(twice, InTheWindow(w)), "");
    EXPECT_EQ(CentreVertexOn(direct, "B"), std::vector<std::string>{});
    EXPECT_EQ(CentreVertexOn(direct, "C"), std::vector<std::string>{});
    EXPECT_EQ(Differs(twice, InTheWindow(direct)), "");
    direct.Destroy();
    w.Destroy();
  }
}

// A drag of a fixed point carries the point clicked onto the arc too, in the disk and in the
// half-plane: it keeps its distances from the arc's ends and from A, and Undo and Redo after the
// drag leave it there.
TEST_F(CentreVertex, ADragOfAFixedPointCarriesAPointClickedOntoAnArc) {
  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    PlaneWindow w(1);
    BaseFigure(w);
    PointClickedOntoArc(w);
    if (HasFatalFailure()) return;
    const int h = w.tables().last_point;
    const int u = 7;  // the points the arc runs through, after A-E and the circle's F and G
    const int v = 8;
    ASSERT_EQ(w.Step(131, {0, 1, 2, -1, -1, -1}), 0);  // the circumcentre of ABC, fixed
    const int fixed = w.tables().last_point;
    const engine::FigureTables& t = w.tables();
    ASSERT_LT(t.attrs[static_cast<std::size_t>(fixed)].tag, 0);
    if (halfPlane) w.ToggleHalfPlane();
    const auto distances = [&] {
      std::vector<Real> d;
      const Point2 at = t.xy[static_cast<std::size_t>(h)];
      for (const int p : {u, v, 0}) d.push_back(engine::HyperbolicDistance(w.model(), at, t.xy[static_cast<std::size_t>(p)]));
      return d;
    };
    const std::vector<Real> before = distances();
    const Point2 from = t.xy[static_cast<std::size_t>(fixed)];
    w.SetView(from.x, from.y, 2, 2, false);
    w.UpdateView();
    ASSERT_TRUE(test_support::DragPoint(w, fixed, {from.x + 0.2L, from.y + 0.1L}));
    const std::vector<Real> after = distances();
    for (std::size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(after[k], before[k], 1e-9L) << k;
    const Figure dragged = InTheWindow(w);
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    EXPECT_EQ(Differs(dragged, InTheWindow(w)), "");
    w.Destroy();
  }
}

// The arc at right angles to the circle about F(0, -0.05) through G(0.3, -0.05) through U(0.24, 0)
// and V(0.24, -0.1), and its copy attached from AB onto DE: the centres the arc and its copy are drawn about are points of the
// drawing only, which stand where the moved arcs are drawn about; every other point moves with the
// figure, after Undo and Redo and from its file too.
TEST_F(CentreVertex, AnAttachedCopyOfAnArcOfTheDrawingMovesWithTheFigure) {
  PlaneWindow w(1);
  BaseFigure(w);
  const int fp = w.FreePoint(0, -0.05L);
  const int gp = w.FreePoint(0.3L, -0.05L);
  ASSERT_EQ(w.Step(91, {fp, gp, 0xFFFF, 0, 0, 0}), 0);
  const int u = w.FreePoint(0.24L, 0);
  const int v = w.FreePoint(0.24L, -0.1L);
  ASSERT_EQ(w.Step(118, {w.tables().last_circle, u, v}), 0);
  // A, B and the points from U on.
  std::string figure = "AB";
  for (int i = u; i <= w.tables().last_point; ++i) w.tables().AppendPointName(figure, i);
  std::string chain = "DE";
  ASSERT_EQ(w.DoAttachFigure(figure, chain, nullptr, 1), 0);
  ASSERT_EQ(w.tables().last_circle, 3);
  bool refused = false;
  EXPECT_EQ(CentringFault(w, folder_.string(), &refused, InTheWindow, "centred-arc.kvh"), "");
  ASSERT_FALSE(refused);
  w.Destroy();
}

// "" when circle c passes through every point it lists and ends on point `end`, else what is wrong.
std::string ArcFault(const engine::FigureTables& t, int c, int end) {
  const kernel::CircleRecord& arc = t.circles[static_cast<std::size_t>(c)];
  if (arc.exists == 0) return "no arc";
  const Point2 centre = t.xy[arc.centre];
  const Point2 first = t.xy[arc.points[0]];
  const Real radius = std::hypot(first.x - centre.x, first.y - centre.y);
  for (int k = 1; k < arc.count; ++k) {
    const Point2 p = t.xy[arc.points[static_cast<std::size_t>(k)]];
    if (!(std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) <= kNear)) {
      return "point " + std::to_string(arc.points[static_cast<std::size_t>(k)]) + " off the arc";
    }
  }
  const Real turn = arc.arc_angle * std::numbers::pi_v<Real> / 180;
  const Point2 d = first - centre;
  const Point2 last = centre + Point2{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
  if (!(std::hypot(last.x - t.xy[end].x, last.y - t.xy[end].y) <= kNear)) {
    return "ends at " + Where(last) + " for " + Where(t.xy[end]);
  }
  return "";
}

// The circle about A(0.3, 0) through B(0.3, 0.4), the arc at right angles to it through C(0.25, 0.1)
// and D(0.4, -0.1), whose centre is a point of the drawing only, and a copy of every point by 0.5
// (turned or not), then a motion: the copy of the arc stays on the copy's points and ends where the
// copy of the arc ends, after Undo and Redo and from its file too.
TEST_F(CentreVertex, ACopyOfAnArcOfTheDrawingStaysWholeUnderEveryMotion) {
  struct Motion {
    const char* name;
    bool turned;
    std::function<bool(PlaneWindow&)> run;
  };
  const Motion motions[] = {
      {"Center vertex A", false, [](PlaneWindow& w) { return CentreVertexOn(w, "A").empty(); }},
      {"Center vertex B, turned copy", true, [](PlaneWindow& w) { return CentreVertexOn(w, "B").empty(); }},
      {"a drag of a point of the copy", true,
       [](PlaneWindow& w) { return test_support::DragPoint(w, 8, w.tables().xy[8] + Point2{-0.1L, 0.05L}); }},
      {"a drag of the fixed point A", true,
       [](PlaneWindow& w) { return test_support::DragPoint(w, 0, w.tables().xy[0] + Point2{0.05L, 0.1L}); }},
  };
  for (const Motion& motion : motions) {
    SCOPED_TRACE(motion.name);
    PlaneWindow w(1);
    w.SetView(0, 0, 2, 2, false);
    w.UpdateView();
    const int a = w.FreePoint(0.3L, 0);
    const int b = w.FreePoint(0.3L, 0.4L);
    ASSERT_EQ(w.Step(91, {a, b, 0xFFFF, 0, 0, 0}), 0);
    const int c = w.FreePoint(0.25L, 0.1L);
    const int d = w.FreePoint(0.4L, -0.1L);
    ASSERT_EQ(w.Step(118, {w.tables().last_circle, c, d}), 0);
    const int sourceArc = w.tables().last_circle;
    const int images = w.tables().last_point + 1;
    std::string every;
    for (int i = 0; i < images; ++i) w.tables().AppendPointName(every, i);
    // The copy's centre and turn are drawn at random: from a seed of the test's own, not from what
    // the tests run before it left.
    kernel::SeedRandom(11);
    ASSERT_EQ(plane_test::DuplicateStep(w, every, "0.5", motion.turned), 0);
    const int copiedArc = w.tables().last_circle;
    ASSERT_GT(copiedArc, sourceArc);
    // Where the arc and its copy end.
    int end = -1;
    for (int p = 0; p < images; ++p) {
      if (ArcFault(w.tables(), sourceArc, p).empty()) end = p;
    }
    ASSERT_GE(end, 0);
    ASSERT_EQ(ArcFault(w.tables(), copiedArc, images + end), "");
    ASSERT_TRUE(motion.run(w));
    EXPECT_EQ(ArcFault(w.tables(), sourceArc, end), "");
    EXPECT_EQ(ArcFault(w.tables(), copiedArc, images + end), "");
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    EXPECT_EQ(ArcFault(w.tables(), copiedArc, images + end), "") << "after Undo and Redo";
    const std::string path = (folder_ / "moved-copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    EXPECT_EQ(ArcFault(opened.tables(), copiedArc, images + end), "") << "opened";
    opened.Destroy();
    w.Destroy();
  }
}

// As a user makes it: a random triangle, the circle of radius 0.5 about C from the dialog (a random
// direction), the Brocard point of ABC from its command; Center vertex A centres it.
TEST_F(CentreVertex, ARandomTriangleWithACircleByRadiusAndItsBrocardPointIsCentred) {
  PlaneWindow w(1);
  kernel::SeedRandom(3);
  RunAsProposed(w, 712);
  ASSERT_EQ(w.tables().last_point, 2);
  engine::ArcDialogTexts texts;
  texts.centre = "C";
  texts.radius = "0.5";
  ASSERT_EQ(w.CmArcDialogOk(2, texts, false), 1);
  RunAsProposed(w, 732);
  ASSERT_EQ(w.tables().last_point, 4);
  const Figure before = FigureOf(w);
  EXPECT_EQ(CentreVertexOn(w, "A"), std::vector<std::string>{});
  EXPECT_EQ(Differs(Moved(before, 0), FigureOf(w)), "");
  w.Destroy();
}

// A drag of a fixed point of the hyperbolic plane is a motion of the whole figure too: the Brocard
// point and the point of a circle by radius go where it takes them, at their distances from the
// triangle's vertices.
TEST_F(CentreVertex, ADragOfAFixedPointCarriesThePointsPlacedByTheModelsDirections) {
  PlaneWindow w(1);
  BaseFigure(w);
  ASSERT_EQ(w.Step(126, {0, 1, 2}), 0);  // F, the Brocard point of ABC
  ASSERT_EQ(w.Step(92, {2, 0, -1, -1, -1, -1}, {"0.5"}), 0);  // G on the circle about C
  ASSERT_EQ(w.Step(131, {0, 1, 2, -1, -1, -1}), 0);  // H, the circumcentre of ABC, fixed
  const engine::FigureTables& t = w.tables();
  ASSERT_LT(t.attrs[7].tag, 0);
  const auto distances = [&] {
    std::vector<Real> d;
    for (const int p : {5, 6}) {
      for (const int v : {0, 1, 2}) d.push_back(engine::HyperbolicDistance(w.model(), t.xy[p], t.xy[v]));
    }
    return d;
  };
  const std::vector<Real> before = distances();
  w.SetView(0, 0, 2, 2, false);
  w.UpdateView();
  ASSERT_TRUE(test_support::DragPoint(w, 7, {t.xy[7].x + 0.2L, t.xy[7].y + 0.1L}));
  const std::vector<Real> after = distances();
  for (std::size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(after[k], before[k], 1e-9L) << k;
}

// The triangle ABC, the segment DE, the circle about F through D, the horocycle on DE touching it at
// E, the hypercycle of AB through F: sides meet the two curves twice.
void CurvesFigure(PlaneWindow& w) {
  const Real xy[][2] = {{-0.5L, -0.3L}, {0.4L, -0.35L}, {0.05L, 0.5L}, {0.3L, 0.25L}, {-0.25L, 0.15L}, {0.5L, 0.1L}};
  for (const auto& p : xy) w.FreePoint(p[0], p[1]);
  for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}, {3, 4}}) ASSERT_EQ(w.Step(111, {a, b}), 0);
  ASSERT_EQ(w.Step(91, {5, 3}), 0);
  std::string lineText = "DE";
  std::string pointText = "E";
  ASSERT_EQ(w.DoHorocycleThrough(lineText, pointText), 0);
  lineText = "AB";
  pointText = "F";
  ASSERT_EQ(w.DoEquidistantCurve(lineText, pointText), 0);
}

// Curves meeting twice keep their two meetings, in their places and names, through any motion of
// the whole figure: every point of the figure is centred, also turned so that A lies on the x
// axis. A motion that turned a side's carrier into a diameter, or a carrier inside out, once
// swapped the meetings, and the figure could not move as one.
TEST_F(CentreVertex, TwoMeetingsOfCurvesKeepTheirOrderThroughEveryMotion) {
  struct Case {
    const char* name;
    int kind;
    int first;
    int second;
  };
  const Case cases[] = {{"side CA and the horocycle", 175, 2, 0},
                        {"side BC and the horocycle", 175, 1, 0},
                        {"side CA and the hypercycle", 171, 2, 0}};
  for (const Case& c : cases) {
    for (const char* turn : {"", "A"}) {
      for (int vertex = 0;; ++vertex) {
        PlaneWindow w(1);
        CurvesFigure(w);
        if (HasFatalFailure()) return;
        const engine::FigureTables& t = w.tables();
        ASSERT_EQ(w.NewCurveIntersection(c.kind, c.first, c.second), 0) << c.name;
        ASSERT_TRUE(t.PointExists(t.last_point - 1) || t.PointExists(t.last_point)) << c.name;
        if (vertex > t.last_point) {
          w.Destroy();
          break;
        }
        std::string name;
        t.GetPointName(vertex, name);
        SCOPED_TRACE(std::string(c.name) + ", Center vertex " + name + turn);
        const Figure before = FigureOf(w);
        EXPECT_EQ(CentreVertexOn(w, name + turn), std::vector<std::string>{});
        const Figure after = FigureOf(w);
        if (*turn == 0) {
          EXPECT_EQ(Differs(Moved(before, vertex), after), "");
        }
        EXPECT_EQ(after.exists, before.exists);
        w.Destroy();
      }
    }
  }
}

// The open lists of points and circles follow the motion at once, as a list opened afresh shows
// the figure.
TEST_F(CentreVertex, TheOpenListsFollowTheMotion) {
  using Kind = engine::TGeom10Win::ListKind;
  for (const auto& [command, kind] : {std::pair{kCmdListPoints, Kind::kPoints}, {kCmdListCircles, Kind::kCircles}}) {
    PlaneWindow w(1);
    BaseFigure(w);
    w.axes.axesShown = 1;  // the lists then give coordinates
    ASSERT_TRUE(w.DispatchCommand(command));
    ASSERT_TRUE(w.ListOpen(kind));
    const std::string before = w.ListWindow(kind)->preText.text;
    EXPECT_EQ(CentreVertexOn(w, "B"), std::vector<std::string>{});
    const std::string shown = w.ListWindow(kind)->preText.text;
    ASSERT_TRUE(w.DispatchCommand(command));
    EXPECT_EQ(shown, w.ListWindow(kind)->preText.text);
    EXPECT_NE(shown, before);
    w.Destroy();
  }
}

}  // namespace
}  // namespace centre_vertex_test
