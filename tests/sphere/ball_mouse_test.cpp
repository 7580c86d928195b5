// The mouse on the ball, driven by synthetic mouse events on the window's fixed first view: points
// dragged free, along their arc or circle and with their rigid figure, rotation about a centre,
// segments and circles dragged from point to point, label positions under the right button; and
// random figures dragged at random, where the steps run again after each move must leave the
// tables a whole replay gives, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ball_trig.h"
#include "engine/step_dependencies.h"
#include "kernel/random.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "plane/drag_repaint_window.h"
#include "plane/fill_dlg.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "shell/dlg.h"
#include "sphere/geom_sm_win.h"
#include "support/isolated_folders.h"
#include "support/mouse_drag.h"

namespace {

using kernel::Point3;
using kernel::Real;
using platform::PointI;

// Faces the first observer of a new window: every point near it is on the visible side.
const Point3 kFront{0.537L, 0.716L, 0.447L};

using ball_trig::ArcOf;
using ball_trig::UnitOf;

// kFront moved by small steps along two directions across it.
Point3 Near(Real u, Real v) { return UnitOf(kFront + u * Point3{0.8L, -0.6L, 0} + v * Point3{-0.27L, -0.36L, 0.89L}); }

bool Same(const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }


struct MouseBall : sphere::TGeomSMWin {
  MouseBall() : TGeomSMWin(nullptr, "ball") {}

  PointI Pixel(const Point3& p) const {
    const engine::PixelPoint q = PointToScreen(p);
    return {q.x, q.y};
  }
  Point3 HitAt(PointI pixel) const {
    Point3 q;
    EXPECT_TRUE(SightLineHit(pixel, q));
    return q;
  }
  int Point(const Point3& p) {
    tables().xyz[static_cast<std::size_t>(tables().last_point + 1)] = p;
    history().BeginStep(121);
    EXPECT_EQ(RunNewStep(), 0);
    return tables().last_point;
  }
  int Object(int kind, int a, int b) {
    history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), -1);
    SetStepAttributes(3);
    EXPECT_EQ(RunNewStep(), 0);
    return kind == 91 ? tables().last_circle : tables().last_line;
  }
  // A point of `kind` 201 (on segment `object` from a to b) or 202 (on circle `object` about a through b)
  // at parameter u.
  int BoundPoint(int kind, int a, int b, int object, Real u) {
    tables().attrs[static_cast<std::size_t>(tables().last_point + 1)].value = u;
    history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                        static_cast<std::int16_t>(object));
    EXPECT_EQ(RunNewStep(), 0);
    return tables().last_point;
  }
  void Mode(int mode) { qelWin.currentTool = static_cast<std::uint16_t>(mode); }
  void Click(PointI at, platform::MouseButton button) {
    platform::MouseEvent e;
    e.x = at.x;
    e.y = at.y;
    e.button = button;
    DeliverMouseDown(e);
  }
  // Paints a drag of point d through `places` in the two layers a drag paints and counts the
  // pixels where the last frame differs from a whole repaint; `onFrame` sees each box repainted.
  int LayeredDragDifference(int d, const std::vector<Point3>& places,
                            const std::function<void(const platform::Rect&)>& onFrame) {
    const std::uint16_t moved[] = {static_cast<std::uint16_t>(d)};
    const std::vector<int> positions = engine::DragReplayPositions(history(), stepEngine.ends, moved);
    MarkMovingObjects(positions, moved);
    platform::Bitmap screen(ClientWidth(), ClientHeight());
    const std::unique_ptr<platform::DC> dc = screen.CreateDC();
    plane::WindowDragLayers layers(*this, drawLayer, moving);
    plane::DragRepaint picture(layers, -1);
    picture.Begin(*dc);
    for (const Point3& to : places) {
      tables().xyz[static_cast<std::size_t>(d)] = to;
      PrepareStepEngine();
      stepEngine.ReplaySteps(positions);
      UpdateProjection(-1);
      onFrame(picture.Frame(*dc));
    }
    moving = {};
    platform::Bitmap whole(ClientWidth(), ClientHeight());
    wing.pictureValid = 0;
    PaintInto(*whole.CreateDC());
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) differing += screen.GetPixel(x, y) != whole.GetPixel(x, y);
    }
    return differing;
  }
  // Presses the left button at `from`, moves through `through` and lets go at the last of them;
  // `during` runs inside the drag after the moves.
  void Drag(PointI from, const std::vector<PointI>& through, const std::function<void()>& during = {}) {
    test_support::DragMouse(*this, {from, {through.begin(), through.end() - 1}, through.back(), during});
  }
};

struct MouseBallClosing {
  void operator()(MouseBall* w) const {
    w->fileMsg.modified = 0;
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};
using MouseBallPtr = std::unique_ptr<MouseBall, MouseBallClosing>;

MouseBallPtr OpenMouseBall() {
  MouseBallPtr w(new MouseBall);
  w->Create();
  w->Show();
  return w;
}

class BallMouse : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
};

TEST_F(BallMouse, AFreePointEndsUnderTheReleasePixelAndWhatIsBuiltOnItFollows) {
  MouseBallPtr w = OpenMouseBall();
  w->Mode(122);
  const int a = w->Point(Near(0, 0));
  const int b = w->Point(Near(0.3L, 0));
  const int c = w->Point(Near(0, 0.3L));
  const int side = w->Object(111, a, b);
  const Point3 bBefore = w->tables().xyz[b];
  const PointI release = w->Pixel(Near(-0.1L, 0.15L));
  w->Drag(w->Pixel(w->tables().xyz[a]), {w->Pixel(Near(-0.05L, 0.05L)), release});
  const engine::FigureTables& t = w->tables();
  EXPECT_TRUE(Same(t.xyz[a], w->HitAt(release)));
  EXPECT_TRUE(Same(t.xyz[b], bBefore));
  EXPECT_TRUE(Same(t.xyz[c], Near(0, 0.3L)));
  EXPECT_NEAR(static_cast<double>(t.sphere_frames.lines[side].angle), static_cast<double>(ArcOf(t.xyz[a], t.xyz[b])),
              1e-15);
  EXPECT_TRUE(w->fileMsg.modified);
  EXPECT_FALSE(w->dragging);
  // A press away from every point moves nothing.
  const Point3 aAfter = t.xyz[a];
  w->Drag(w->Pixel(Near(0.15L, -0.2L)), {release});
  EXPECT_TRUE(Same(t.xyz[a], aAfter));
}

TEST_F(BallMouse, BoundPointsSlideOnTheirArcAndCircleAndReplayThere) {
  MouseBallPtr w = OpenMouseBall();
  w->Mode(122);
  const int a = w->Point(Near(-0.3L, 0));
  const int b = w->Point(Near(0.3L, 0));
  const int pole = w->Point(Near(0, -0.1L));
  const int through = w->Point(Near(0.2L, -0.1L));
  const int side = w->Object(111, a, b);
  const int circle = w->Object(91, pole, through);
  const int onSide = w->BoundPoint(201, a, b, side, 0.5L);
  const int onCircle = w->BoundPoint(202, pole, through, circle, 0.25L);
  engine::FigureTables& t = w->tables();

  w->Drag(w->Pixel(t.xyz[onSide]), {w->Pixel(Near(0.1L, 0.05L)), w->Pixel(Near(0.15L, 0.06L))});
  const Point3 slid = t.xyz[onSide];
  EXPECT_NEAR(static_cast<double>(ArcOf(t.xyz[a], slid) + ArcOf(slid, t.xyz[b])),
              static_cast<double>(ArcOf(t.xyz[a], t.xyz[b])), 1e-15);
  EXPECT_GT(static_cast<double>(t.attrs[onSide].value), 0.6);

  w->Drag(w->Pixel(t.xyz[onCircle]), {w->Pixel(Near(0, 0.15L))});
  const Point3 turned = t.xyz[onCircle];
  EXPECT_NEAR(static_cast<double>(ArcOf(t.xyz[pole], turned)),
              static_cast<double>(ArcOf(t.xyz[pole], t.xyz[through])), 1e-15);
  EXPECT_GT(static_cast<double>(ArcOf(turned, Near(0.2L, -0.1L))), 0.05);

  // Their parameters place them where the drags left them.
  w->ReplayConstruction(true);
  for (const auto& [point, place] : {std::pair{onSide, slid}, std::pair{onCircle, turned}}) {
    EXPECT_NEAR(static_cast<double>(kernel::Dist3(t.xyz[point], place)), 0, 1e-15);
  }
}

TEST_F(BallMouse, ARigidTriangleTurnsAsOneAndKeepsItsSidesOver200Moves) {
  MouseBallPtr w = OpenMouseBall();
  w->Mode(122);
  const int v[3] = {w->Point(Near(0, 0)), w->Point(Near(0.25L, 0)), w->Point(Near(0, 0.2L))};
  engine::FigureTables& t = w->tables();
  for (const int k : v) t.attrs[k].tag = 7;
  const int free = w->Point(Near(-0.2L, -0.2L));
  Real sides[3];
  for (int k = 0; k < 3; ++k) sides[k] = ArcOf(t.xyz[v[k]], t.xyz[v[(k + 1) % 3]]);
  std::vector<PointI> path;
  for (int m = 0; m < 200; ++m) path.push_back(w->Pixel(Near(0.1L * std::sin(m * 0.1L), 0.1L * std::cos(m * 0.07L))));
  w->Drag(w->Pixel(t.xyz[v[0]]), path);
  EXPECT_NEAR(static_cast<double>(kernel::Dist3(t.xyz[v[0]], w->HitAt(path.back()))), 0, 1e-15);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(static_cast<double>(ArcOf(t.xyz[v[k]], t.xyz[v[(k + 1) % 3]]) - sides[k]), 0, 1e-15) << k;
  }
  EXPECT_TRUE(Same(t.xyz[free], Near(-0.2L, -0.2L)));
}

TEST_F(BallMouse, RotationTurnsAboutTheChosenCentreAndNotAboutTheOrigin) {
  MouseBallPtr w = OpenMouseBall();
  w->Mode(126);
  const int centre = w->Point(Near(0, 0));
  const int p = w->Point(Near(0.2L, 0));
  engine::FigureTables& t = w->tables();
  // Before any choice the centre is the origin: nothing turns.
  w->Drag(w->Pixel(t.xyz[p]), {w->Pixel(Near(0.1L, 0.15L))});
  EXPECT_TRUE(Same(t.xyz[p], Near(0.2L, 0)));

  w->Click(w->Pixel(t.xyz[centre]), platform::MouseButton::Right);
  EXPECT_TRUE(Same(w->rotationCenter, t.xyz[centre]));
  const Real radius = ArcOf(t.xyz[centre], t.xyz[p]);
  const PointI mouse = w->Pixel(Near(0.05L, 0.25L));
  w->Drag(w->Pixel(t.xyz[p]), {w->Pixel(Near(0.15L, 0.1L)), mouse});
  EXPECT_NEAR(static_cast<double>(ArcOf(t.xyz[centre], t.xyz[p]) - radius), 0, 1e-15);
  // The point stands on the great circle from the centre towards the mouse.
  EXPECT_NEAR(static_cast<double>(kernel::SphericalAngleAt3(t.xyz[p], t.xyz[centre], w->HitAt(mouse), false)), 0, 1e-12);
  // The centre itself does not turn.
  const Point3 before = t.xyz[centre];
  w->Drag(w->Pixel(t.xyz[centre]), {mouse});
  EXPECT_TRUE(Same(t.xyz[centre], before));
}

TEST_F(BallMouse, ImagesOfARotationKeepTheirLabelsWhenItsCentreIsDragged) {
  MouseBallPtr w = OpenMouseBall();
  const int a = w->Point(Near(0.2L, 0));
  w->Point(Near(0.2L, 0.1L));
  w->Point(Near(0.1L, 0.2L));
  const int centre = w->Point(Near(0, 0));
  kernel::ConstructionRecord& step = w->history().BeginStep(146);
  step.operands[0] = static_cast<std::uint16_t>(centre);
  w->history().save_labels = 0;
  step.text[0] = "40";
  step.text[1] = "1";
  step.text[2] = "A,B,C";
  ASSERT_EQ(w->RunNewStep(), 0);
  const auto names = [&] {
    std::string all;
    for (int i = centre + 1; i <= w->tables().last_point; ++i) {
      std::string name;
      w->tables().GetPointName(i, name);
      all += name + " ";
    }
    return all;
  };
  const std::string made = names();
  EXPECT_EQ(made, "A' B' C' ");
  w->Mode(122);
  w->Drag(w->Pixel(w->tables().xyz[centre]), {w->Pixel(Near(0.05L, -0.05L)), w->Pixel(Near(0.1L, -0.05L))});
  ASSERT_FALSE(Same(w->tables().xyz[centre], Near(0, 0)));
  EXPECT_TRUE(Same(w->tables().xyz[a], Near(0.2L, 0)));
  EXPECT_EQ(names(), made);
}

TEST_F(BallMouse, SegmentsAndCirclesAreDrawnFromPointToPoint) {
  MouseBallPtr w = OpenMouseBall();
  const int a = w->Point(Near(0, 0));
  const int b = w->Point(Near(0.3L, 0));
  engine::FigureTables& t = w->tables();
  const PointI pa = w->Pixel(t.xyz[a]);
  const PointI pb = w->Pixel(t.xyz[b]);
  const PointI bare = w->Pixel(Near(0.1L, 0.25L));
  const auto steps = [&] { return w->history().steps.size(); };

  w->Mode(120);
  w->Drag(pa, {bare, pb});
  ASSERT_EQ(steps(), 3u);
  EXPECT_EQ(w->history().steps.back().kind, 111);
  for (const PointI end : {pb, pa, bare}) {
    w->Drag(pa, {end});
    EXPECT_EQ(steps(), 3u);
  }
  // Drawn again with deletion by redrawing: the segment goes.
  w->DispatchCommand(750);
  w->Drag(pa, {pb});
  EXPECT_EQ(w->FindLineThrough(a, b), -1);
  w->DispatchCommand(750);
  EXPECT_EQ(w->deletionByRedrawing, 0);

  // Released on the bare ball, a circle gets a new movable point there.
  w->Mode(121);
  const std::size_t before = steps();
  w->Drag(pa, {bare});
  ASSERT_EQ(steps(), before + 2);
  EXPECT_EQ(w->history().steps[before].kind, 121);
  EXPECT_EQ(w->history().steps[before + 1].kind, 91);
  EXPECT_NEAR(static_cast<double>(kernel::Dist3(t.xyz[t.last_point], w->HitAt(bare))), 0, 1e-18);
  w->Drag(pa, {pa});
  EXPECT_EQ(steps(), before + 2);

  // With every point taken, a circle released on the bare ball makes nothing.
  ASSERT_TRUE(t.AddPoints(engine::kLastPointLimit - t.last_point, 0, false, 0, 0));
  w->Drag(pa, {w->Pixel(Near(-0.2L, 0.3L))});
  EXPECT_EQ(steps(), before + 2);
  EXPECT_EQ(t.last_point, engine::kLastPointLimit);
}

TEST_F(BallMouse, RightClicksCycleTheLabelAndRaysIgnoreTheLeftButton) {
  MouseBallPtr w = OpenMouseBall();
  const int a = w->Point(Near(0, 0));
  engine::PointNameRecord& name = w->tables().names[a];
  name.shown = 1;
  const std::uint16_t start = name.marker;
  // Btns > Drag vertices chooses the mode.
  w->DispatchCommand(122);
  ASSERT_EQ(w->qelWin.currentTool, 122);
  const PointI pa = w->Pixel(w->tables().xyz[a]);
  for (int show = 1; show <= 5; ++show) {
    w->Click(pa, platform::MouseButton::Right);
    EXPECT_EQ(name.shown, 0);
    w->Click(pa, platform::MouseButton::Right);
    EXPECT_EQ(name.shown, 1);
    EXPECT_EQ(name.marker, (start + show) % 5);
  }
  w->Mode(127);
  w->Drag(pa, {w->Pixel(Near(0.2L, 0))});
  EXPECT_TRUE(Same(w->tables().xyz[a], Near(0, 0)));
}

TEST_F(BallMouse, ClosingTheWindowEndsTheDragCleanly) {
  auto* w = new MouseBall;
  w->Create();
  w->Show();
  w->Mode(122);
  const int a = w->Point(Near(0, 0));
  w->Drag(w->Pixel(w->tables().xyz[a]), {w->Pixel(Near(0.1L, 0)), w->Pixel(Near(0.2L, 0))}, [w] { w->RequestClose(); });
  EXPECT_FALSE(w->dragging);
  w->fileMsg.modified = 0;
  platform::Application::ProcessPendingEvents();
  if (!w->IsDestroyed()) w->Destroy();
  delete w;
}

// The picture a drag paints in two layers is the picture a whole repaint gives: the old places of
// the moving segment and circle put back from the still part, the labels of the still points and
// a still text they pass under drawn over them again; only the box of what moved is repainted.
TEST_F(BallMouse, TheDragPictureIsTheWholePicture) {
  MouseBallPtr w = OpenMouseBall();
  const int a = w->Point(Near(-0.45L, -0.35L));
  const int b = w->Point(Near(-0.3L, -0.4L));
  w->Object(111, a, b);  // still, away from what moves
  const int c = w->Point(Near(0.1L, 0.05L));
  const int d = w->Point(Near(0.25L, 0.15L));
  w->Object(111, c, d);
  w->Object(91, c, d);
  engine::FigureTables& t = w->tables();
  for (int i = 0; i <= t.last_point; ++i) t.names[static_cast<std::size_t>(i)].shown = 1;
  const PointI middle = w->Pixel(Near(0.17L, 0.1L));
  view::TextItem over;
  over.text = "over CD";
  over.tie = view::kTieFigure;
  over.x = w->XToWorld(middle.x);
  over.y = w->YToWorld(middle.y);
  w->textItems.plain.push_back(over);
  w->PaintInto(*platform::Bitmap(w->ClientWidth(), w->ClientHeight()).CreateDC());
  const int width = w->ClientWidth();
  EXPECT_EQ(w->LayeredDragDifference(d, {Near(0.3L, 0.2L), Near(0.35L, 0.1L), Near(0.3L, 0.25L)},
                                     [width](const platform::Rect& box) {
                                       EXPECT_FALSE(box.IsEmpty());
                                       EXPECT_LT(box.Width(), width / 2);  // only what moved
                                     }),
            0);
  EXPECT_EQ(w->drawLayer, plane::DrawLayer::kAll);
}

// In text mode a point's label is dragged by the left button, as in the plane; the point stays.
TEST_F(BallMouse, TextModeDragsAPointsLabel) {
  MouseBallPtr w = OpenMouseBall();
  w->Mode(123);
  const int c = w->Point(Near(0, 0.2L));
  w->wing.pictureValid = 0;
  w->Invalidate(false);
  w->UpdateNow();
  const engine::PointNameRecord before = w->tables().names[static_cast<std::size_t>(c)];
  ASSERT_GT(before.width, 0);
  const PointI pc = w->Pixel(w->tables().xyz[c]);
  const PointI label{pc.x + before.dx, pc.y + before.dy};
  const Point3 at = w->tables().xyz[c];
  w->Drag(label, {{label.x + 9, label.y + 3}, {label.x + 15, label.y + 7}});
  const engine::PointNameRecord& after = w->tables().names[static_cast<std::size_t>(c)];
  EXPECT_EQ(after.dx, before.dx + 15);
  EXPECT_EQ(after.dy, before.dy + 7);
  EXPECT_TRUE(Same(w->tables().xyz[c], at));
}

// With the fill dialog shown and its "mouse" box ticked, a left click on a point appends its label
// to the polygon field in any mode and starts no drag; the field keeps to its 250 characters.
TEST_F(BallMouse, WithTheFillDialogPickingAClickAppendsTheLabelAndStartsNoDrag) {
  MouseBallPtr w = OpenMouseBall();
  w->Mode(122);
  w->Point(Near(-0.2L, 0));
  w->Point(Near(0.2L, 0));
  const int c = w->Point(Near(0, 0.2L));
  const PointI pc = w->Pixel(w->tables().xyz[c]);
  shell::TDlg fill(w.get(), "FILLDLG");
  fill.Create();
  fill.Show();
  fill.SetItemText(plane::kFillVertices, "AB");
  fill.CheckItem(plane::kFillMouse, true);
  w->fileMsg.modified = 0;
  {
    platform::ScriptedResponder script;  // a drag would run a modal loop
    w->Click(pc, platform::MouseButton::Left);
    EXPECT_TRUE(script.shown().empty());
  }
  EXPECT_EQ(fill.GetItemText(plane::kFillVertices), "ABC");
  EXPECT_TRUE(Same(w->tables().xyz[c], Near(0, 0.2L)));
  EXPECT_FALSE(w->fileMsg.modified);
  // Off every point nothing is appended; a full field is left as it was.
  w->Click(w->Pixel(Near(-0.1L, -0.3L)), platform::MouseButton::Left);
  EXPECT_EQ(fill.GetItemText(plane::kFillVertices), "ABC");
  for (const auto& [before, after] : {std::pair{std::string(249, 'A'), std::string(249, 'A') + "C"},
                                      std::pair{std::string(250, 'A'), std::string(250, 'A')}}) {
    fill.SetItemText(plane::kFillVertices, before);
    w->Click(pc, platform::MouseButton::Left);
    EXPECT_EQ(fill.GetItemText(plane::kFillVertices), after);
  }
  // Unticked, or hidden, the dialog takes nothing: the press drags the point.
  for (const bool hide : {false, true}) {
    fill.SetItemText(plane::kFillVertices, "AB");
    fill.CheckItem(plane::kFillMouse, hide);
    if (hide) fill.Hide();
    const Point3 before = w->tables().xyz[c];
    w->Drag(w->Pixel(before), {w->Pixel(Near(0.05L, 0.2L + (hide ? 0.05L : 0)))});
    EXPECT_EQ(fill.GetItemText(plane::kFillVertices), "AB");
    EXPECT_FALSE(Same(w->tables().xyz[c], before)) << hide;
  }
}

// --- Partial and whole replay --------------------------------------------------------------

std::vector<std::uint8_t> TableBytes(const engine::FigureTables& t) {
  std::vector<std::uint8_t> out;
  auto put = [&](const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  auto real = [&](Real r) { put(&r, 10); };
  for (const int v : {t.last_point, t.last_line, t.last_circle}) put(&v, sizeof v);
  for (int i = 0; i <= t.last_point; ++i) {
    out.push_back(t.exists[i]);
    for (const Real r : {t.xyz[i].x, t.xyz[i].y, t.xyz[i].z, t.attrs[i].value}) real(r);
    put(&t.attrs[i].tag, sizeof t.attrs[i].tag);
    put(t.attrs[i].words.data(), sizeof t.attrs[i].words);
    put(&t.names[i].label, sizeof t.names[i].label);
    out.push_back(t.names[i].shown);
    put(&t.label_map[t.names[i].label], sizeof t.label_map[0]);
  }
  for (int l = 0; l <= t.last_line; ++l) {
    out.push_back(t.lines[l].exists);
    put(t.lines[l].points.entries.data(), sizeof(std::uint16_t) * static_cast<std::size_t>(t.lines[l].points.count));
    const auto& f = t.sphere_frames.lines[l];
    real(f.angle);
    for (const Point3& p : f.vectors) {
      for (const Real r : {p.x, p.y, p.z}) real(r);
    }
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    out.push_back(t.circles[c].exists);
    put(&t.circles[c].centre, sizeof t.circles[c].centre);
    real(t.circles[c].arc_angle);
    put(t.circles[c].points.data(), sizeof t.circles[c].points);
    const auto& f = t.sphere_frames.circles[c];
    real(f.angle);
    for (const Point3& p : f.vectors) {
      for (const Real r : {p.x, p.y, p.z}) real(r);
    }
  }
  return out;
}

// A random figure of free points with segments, lines and circles through them and points bound
// to some of them; its free points in `points`.
void BuildRandomBallFigure(MouseBall& w, std::vector<int>& points) {
  auto uniform = [](Real lo, Real hi) { return kernel::RandomBetween(lo, hi); };
  auto below = [](int n) { return static_cast<int>(kernel::Rand31() % n); };
  for (int k = 0; k < 40; ++k) points.push_back(w.Point(Near(uniform(-0.4L, 0.4L), uniform(-0.4L, 0.4L))));
  auto any = [&] { return points[below(static_cast<int>(points.size()))]; };
  for (int k = 0; k < 200 && w.tables().last_point < 7000; ++k) {
    const int a = any();
    const int b = any();
    if (a == b) continue;
    switch (below(4)) {
      case 0:
      case 1: {
        const int side = w.Object(below(2) ? 111 : 116, a, b);
        if (below(2)) points.push_back(w.BoundPoint(201, a, b, side, uniform(0, 1)));
        break;
      }
      case 2: {
        const int circle = w.Object(91, a, b);
        if (below(2)) points.push_back(w.BoundPoint(202, a, b, circle, uniform(0, 1)));
        break;
      }
      default:
        break;
    }
  }
}

// Random drags of random figures: free and bound points moved alone (only the steps downstream run
// again), then, in a window whose figure moves as one, the whole figure turned (every step runs
// again); the tables, the frames of the lines and circles included, are those a whole replay gives.
TEST_F(BallMouse, DragsLeaveTheTablesAWholeReplayGives) {
  MouseBallPtr w = OpenMouseBall();
  w->Mode(122);
  kernel::SeedRandom(98);
  engine::FigureTables& t = w->tables();
  std::vector<int> points;
  BuildRandomBallFigure(*w, points);
  for (const bool whole : {false, true}) {
    w->wholeFigure = whole ? 1 : 0;
    int movedDrags = 0;
    int turnedAll = 0;
    for (int drag = 0; drag < 12; ++drag) {
      // The whole figure turns under its free points (a bound point slides on its object).
      const std::size_t free = 40;
      const int p = points[kernel::Rand31() % (whole ? free : points.size())];
      if (!w->IsVisible(t.xyz[p])) continue;
      const std::vector<std::uint8_t> before = TableBytes(t);
      const Point3 other = t.xyz[static_cast<std::size_t>(points[0] == p ? points[1] : points[0])];
      std::vector<PointI> path;
      for (int m = 0; m < 3; ++m) {
        path.push_back(w->Pixel(Near(kernel::RandomBetween(-0.4L, 0.4L), kernel::RandomBetween(-0.4L, 0.4L))));
      }
      w->Drag(w->Pixel(t.xyz[p]), path);
      const std::vector<std::uint8_t> dragged = TableBytes(t);
      movedDrags += dragged != before;
      turnedAll += !Same(t.xyz[static_cast<std::size_t>(points[0] == p ? points[1] : points[0])], other);
      w->ReplayConstruction(true);
      EXPECT_EQ(dragged, TableBytes(t)) << "drag " << drag << (whole ? " turning the whole figure" : "");
    }
    EXPECT_GE(movedDrags, 6) << whole;
    // A free point's drag moves no other free point; a whole-figure drag of a free point turns them all.
    if (whole) {
      EXPECT_GE(turnedAll, 3);
    } else {
      EXPECT_EQ(turnedAll, 0);
    }
  }
}

}  // namespace

// Five points A to E, the sides of triangle ABC, its orthocentre F, the images of A to F under a
// half turn about F, the tangent circles about A, B and C (their points of contact G, H, I listed
// on the sides BC, CA and AB) and the tangents from I to the circle about C. D stands where the
// half turn takes E, so that the drag of A parts E's image from D (the rotation then takes away
// what it had made through D). The sides BC, CA and AB in `sides`; the images of A to F follow F.
struct TangentsOnARotatedTriangle {
  int a = 0;
  int b = 0;
  int c = 0;
  int f = 0;
  std::array<int, 3> sides{};
  int imageOfBC = 0;
};

TangentsOnARotatedTriangle BuildTangentsOnARotatedTriangle(MouseBall& w, const Point3& d) {
  TangentsOnARotatedTriangle f;
  const auto step = [&w](int kind, std::vector<int> operands, std::vector<std::string> texts) {
    kernel::ConstructionRecord& s = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k) s.operands[k] = static_cast<std::uint16_t>(operands[k]);
    for (std::size_t k = 0; k < texts.size(); ++k) s.text[k] = texts[k];
    w.SetStepAttributes(static_cast<int>(operands.size()));
    EXPECT_EQ(w.RunNewStep(), 0) << kind;
  };
  engine::FigureTables& t = w.tables();
  f.a = w.Point(Near(-0.15L, -0.1L));
  f.b = w.Point(Near(0.2L, -0.12L));
  f.c = w.Point(Near(0.02L, 0.22L));
  const int c = f.c;
  w.Point(d);
  w.Point(Near(-0.3L, 0.2L));
  f.sides = {w.Object(111, f.b, c), w.Object(111, c, f.a), w.Object(111, f.a, f.b)};
  step(128, {f.a, f.b, c}, {});
  f.f = t.last_point;
  step(146, {f.f}, {"180", "1.0", "A-F"});
  f.imageOfBC = f.sides[2] + 1;
  step(133, {f.a, f.b, c, 0}, {});
  const int circleAboutC = t.last_circle;
  step(135, {c, t.circles[static_cast<std::size_t>(circleAboutC)].points[0], t.last_point, circleAboutC}, {});
  return f;
}

// Where the half turn of the figure takes E: the place of D.
Point3 ImageOfE() {
  MouseBallPtr w = OpenMouseBall();
  BuildTangentsOnARotatedTriangle(*w, Near(0.3L, 0.25L));
  const engine::FigureTables& t = w->tables();
  const Point3& F = t.xyz[5];  // the orthocentre of A, B, C after D and E
  const Point3& E = t.xyz[4];
  return 2 * kernel::Dot3(F, E) * F - E;
}

// A drag runs again the steps downstream of the dragged point, and with a step that lists points
// on a line or circle of an earlier step the step that made it, whether the list names it or not:
// the sides keep one entry for each point of contact, and the rotation before the tangent circles
// finds none of them. Undo after the drag leaves the figure the same drag leaves after Undo.
TEST_F(BallMouse, UndoAfterADragLeavesWhatTheDragLeavesAfterUndo) {
  const Point3 d = ImageOfE();
  const std::vector<Point3> path{Near(-0.14L, -0.09L), Near(-0.12L, -0.07L), Near(-0.11L, -0.08L)};
  std::vector<std::uint8_t> figures[2];
  for (const bool undoFirst : {false, true}) {
    MouseBallPtr w = OpenMouseBall();
    w->Mode(122);
    const TangentsOnARotatedTriangle f = BuildTangentsOnARotatedTriangle(*w, d);
    engine::FigureTables& t = w->tables();
    ASSERT_EQ(t.lines[static_cast<std::size_t>(f.sides[0])].points.count, 3);
    if (undoFirst) {
      ASSERT_EQ(w->UndoRedo(0, true), 1);
    }
    std::vector<PointI> pixels;
    for (const Point3& p : path) pixels.push_back(w->Pixel(p));
    w->Drag(w->Pixel(t.xyz[static_cast<std::size_t>(f.a)]), pixels);
    // The sides and the image of BC stand, each side listing its ends and its point of contact.
    for (const int side : f.sides) {
      EXPECT_TRUE(t.lines[static_cast<std::size_t>(side)].exists) << side << (undoFirst ? " after Undo" : "");
      EXPECT_EQ(t.lines[static_cast<std::size_t>(side)].points.count, 3)
          << side << (undoFirst ? " after Undo" : "");
    }
    const kernel::SegmentRecord& image = t.lines[static_cast<std::size_t>(f.imageOfBC)];
    EXPECT_TRUE(image.exists && image.points.count == 2 && image.points.entries[0] == f.f + 1 + f.b &&
                image.points.entries[1] == f.f + 1 + f.c)
        << "B'C'" << (undoFirst ? " after Undo" : "");
    const std::vector<std::uint8_t> dragged = TableBytes(t);
    w->ReplayConstruction(true);
    EXPECT_EQ(dragged, TableBytes(t)) << (undoFirst ? "after Undo" : "");
    if (!undoFirst) {
      ASSERT_EQ(w->UndoRedo(0, true), 1);
    }
    figures[undoFirst ? 1 : 0] = TableBytes(t);
  }
  EXPECT_EQ(figures[0], figures[1]);
}
