// Dragging points with the mouse on a fixed view: a free vertex ends at the world point of the
// release pixel and what is built on it follows; a point on a segment stops at its ends unless
// Autoextend is on; a group moves rigidly; a fixed point moves the view; rotation turns free
// points and leaves bound ones; closing the window mid-drag ends the drag; and the picture the
// drag paints in two layers is the picture a whole repaint gives, with the fills, texts and
// markings on what moves following it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/step_dependencies.h"
#include "engine/windows/markings.h"
#include "kernel/colour_values.h"
#include "kernel/points_on_curves.h"
#include "kernel/vector2.h"
#include "plane/drag_repaint_window.h"
#include "plane_window.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"
#include "support/mouse_drag.h"
#include "view/picture_item.h"
#include "view/picture_window.h"
#include "view/qel_wing.h"
#include "view/text_item.h"

namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using PointDrag = IsolatedFolders;

struct DragWindow : PlaneWindow {
  explicit DragWindow(std::uint8_t hyperbolicPlane = 0) : PlaneWindow(hyperbolicPlane) {
    if (!hyperbolicPlane) SetView(0, 0, 5, 5, false);
    UpdateView();
    DispatchCommand(plane::kModeDragVertices);
  }
  platform::PointI Pixel(const Point2& p) const {
    platform::PointI q;
    WorldToPixel(p, q);
    return q;
  }
  // Presses at `from`, moves through `through` and lets go at the last of them; `during` runs
  // inside the drag after the moves.
  void Drag(const Point2& from, std::vector<platform::PointI> through, std::function<void()> during = {}) {
    const platform::PointI release = through.back();
    through.pop_back();
    test_support::DragMouse(*this, {Pixel(from), through, release, during});
  }
  // The moving flags of a drag of point d, as the drag sets them.
  void MarkDragOf(int d) {
    const std::uint16_t moved[] = {static_cast<std::uint16_t>(d)};
    engine::DownstreamFinder finder;
    MarkMovingObjects(finder.Find(history(), stepEngine.ends, moved), moved);
  }
  // Paints a drag of point d through three places in the two layers the moving flags give and
  // counts the pixels where the last frame differs from a whole repaint; `frame` sees each box
  // repainted. The drag draws the label of point `emphasised` on its own (-1: none); `beforeWhole`
  // runs before the whole repaint.
  int LayeredDragDifference(int d, const std::function<void(const platform::Rect&)>& frame = {}, int emphasised = -1,
                            const std::function<void()>& beforeWhole = {}) {
    const std::uint16_t moved[] = {static_cast<std::uint16_t>(d)};
    platform::Bitmap screen(ClientWidth(), ClientHeight());
    const std::unique_ptr<platform::DC> dc = screen.CreateDC();
    plane::WindowDragLayers layers(*this, drawLayer, moving);
    plane::DragRepaint picture(layers, emphasised);
    picture.Begin(*dc);
    for (const Point2& to : {Point2{2.5L, 2.2L}, Point2{3.5L, 2}, Point2{3.4L, 2.6L}}) {
      tables().xy[d] = to;
      ReplayMovedPoints(moved);
      const platform::Rect box = picture.Frame(*dc);
      if (frame) frame(box);
    }
    moving = {};
    if (beforeWhole) beforeWhole();
    platform::Bitmap whole(ClientWidth(), ClientHeight());
    PaintInto(*whole.CreateDC());
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) differing += screen.GetPixel(x, y) != whole.GetPixel(x, y);
    }
    return differing;
  }
};

TEST_F(PointDrag, AFreeVertexEndsAtTheReleasePixelAndItsCircumcircleFollows) {
  DragWindow w;
  const int a = w.FreePoint(-2, 0);
  const int b = w.FreePoint(2, 0);
  const int c = w.FreePoint(0, 2);
  ASSERT_EQ(w.Step(131, {a, b, c, 0, 0, 0}), 0);  // circumcentre and circumcircle
  w.fileMsg.modified = 0;
  const platform::PointI release{w.Pixel({1, 3}).x + 3, w.Pixel({1, 3}).y - 2};
  w.Drag({0, 2}, {{250, 100}, release});
  const Point2 expected{w.XToWorld(release.x), w.YToWorld(release.y)};
  EXPECT_EQ(w.tables().xy[c], expected);
  // The circle passes through the three vertices again.
  const Point2 centre = w.tables().xy[w.tables().circles[0].centre];
  const Real r = kernel::Dist2(centre, w.tables().xy[a]);
  EXPECT_NEAR(static_cast<double>(kernel::Dist2(centre, w.tables().xy[c])), static_cast<double>(r), 1e-12);
  EXPECT_EQ(w.fileMsg.modified, 1);
  EXPECT_EQ(w.history().steps.size(), 4u);  // dragging makes no step
}

TEST_F(PointDrag, APointOnASegmentStopsAtItsEndsUnlessAutoextendIsOn) {
  DragWindow w;
  const int a = w.FreePoint(-2, 0);
  const int b = w.FreePoint(2, 0);
  ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
  w.tables().attrs[w.tables().last_point + 1].value = 0.5L;
  ASSERT_EQ(w.Step(201, {a, b, 0}), 0);
  const int p = w.tables().last_point;
  w.Drag({0, 0}, {w.Pixel({3, 0.5L}), w.Pixel({4, 1})});
  EXPECT_EQ(w.tables().xy[p], w.tables().xy[b]);
  EXPECT_EQ(w.tables().attrs[p].value, 1);
  // Back in the middle (a press at B would take B, the first point there).
  auto middle = [&] {
    w.tables().attrs[p].value = 0.5L;
    w.ReplayConstruction(true);
  };
  middle();
  w.Drag({0, 0}, {w.Pixel({-4, 0.2L})});
  EXPECT_EQ(w.tables().xy[p], w.tables().xy[a]);
  middle();
  w.DispatchCommand(plane::kCmdAutoextend);
  w.Drag({0, 0}, {w.Pixel({-3, 0.3L})});
  EXPECT_NEAR(static_cast<double>(w.tables().attrs[p].value), -0.25, 0.01);
  EXPECT_NEAR(static_cast<double>(w.tables().xy[p].y), 0, 1e-15);  // still on the line
}

// A point on a hypercycle or a horocycle follows the mouse along its curve and stays where it is
// left when the figure runs again; a horocycle's point cannot jump over the curve's ideal point.
TEST_F(PointDrag, APointOnAHyperbolicCurveSlidesAlongIt) {
  DragWindow w(1);
  engine::FigureTables& t = w.tables();
  HypercycleAndHorocycle(w);
  if (HasFatalFailure()) return;
  const kernel::HypCurveRecord& hypercycle = t.hypercycles[t.last_hypercycle];
  const kernel::HypCurveRecord& horocycle = t.horocycles[t.last_horocycle];
  const Real ideal = kernel::HorocycleParameter(horocycle, horocycle.points[2]);
  struct Curve {
    int kind;
    int index;
    Point2 centre;
    Real made;  // the parameter the point is made at, away from the curve's other points
  };
  const Curve curves[] = {{207, t.last_hypercycle, hypercycle.points[2], 0.3L},
                          {209, t.last_horocycle, horocycle.points[1], ideal + 0.3L - (ideal >= 0.7L ? 1 : 0)}};
  auto turned = [](const Curve& k, const Point2& from, Real angle) {
    Point2 v = from - k.centre;
    kernel::Rotate2(v, angle);
    return k.centre + v;
  };
  const Real pixel = std::fabs(w.mapping.unitsPerPixelX);
  for (const Curve& k : curves) {
    t.attrs[t.last_point + 1].value = k.made;
    ASSERT_EQ(w.Step(k.kind, {k.index}), 0);
    const int p = t.last_point;
    const Point2 made = t.xy[p];
    for (const Real angle : {kernel::Pi / 12, -kernel::Pi / 12}) {
      const Point2 to = turned(k, made, angle);
      ASSERT_FALSE(w.IsOutsideDomain(to)) << k.kind;
      w.Drag(made, {w.Pixel(turned(k, made, angle / 2)), w.Pixel(to)});
      EXPECT_LT(kernel::Dist2(t.xy[p], to), 2 * pixel) << k.kind;
      w.ReplayConstruction(true);
      EXPECT_LT(kernel::Dist2(t.xy[p], to), 2 * pixel) << k.kind;
      w.Drag(t.xy[p], {w.Pixel(made)});
      EXPECT_LT(kernel::Dist2(t.xy[p], made), 2 * pixel) << k.kind;
    }
  }
  // The horocycle's point, a little before its ideal point, let go as far beyond it: it stays.
  const int p = t.last_point;
  const Point2 towards = horocycle.points[2];
  const Curve& k = curves[1];
  t.attrs[p].value = ideal - 0.03L;
  w.ReplayConstruction(true);
  const Point2 before = t.xy[p];
  w.Drag(before, {w.Pixel(turned(k, towards, 0.03L * 2 * kernel::Pi))});
  EXPECT_EQ(t.xy[p], before);
}

TEST_F(PointDrag, AGroupMovesRigidlyAndAFixedPointMovesTheView) {
  DragWindow w;
  // A grid of two by two dots: one group.
  ASSERT_EQ(w.Step(66, {2, 2, -1, 0, 0, 0}, {"1", "1", "0"}), 0);
  const engine::FigureTables& t = w.tables();
  const Point2 a = t.xy[0];
  const Point2 b = t.xy[1];
  const Point2 c = t.xy[2];
  ASSERT_GT(t.attrs[0].tag, 0);
  const platform::PointI to{w.Pixel(a).x + 40, w.Pixel(a).y - 20};
  w.Drag(a, {to});
  const Point2 d = t.xy[0] - a;
  EXPECT_NEAR(static_cast<double>(d.x), 40 * 0.025, 0.03);
  // Every point of the group moved by d, to the rounding of adding it to its own coordinates.
  EXPECT_LT(kernel::Dist2(t.xy[1] - b, d), 1e-15L);
  EXPECT_LT(kernel::Dist2(t.xy[2] - c, d), 1e-15L);

  // A point given by coordinates cannot move: dragging it moves the view the other way.
  DragWindow v;
  ASSERT_EQ(v.Step(122, {}, {"1", "1"}), 0);
  const Point2 centre = v.mapping.centre;
  v.Drag({1, 1}, {{v.Pixel({1, 1}).x + 40, v.Pixel({1, 1}).y}});
  EXPECT_EQ(v.tables().xy[0], (Point2{1, 1}));
  EXPECT_NEAR(static_cast<double>(v.mapping.centre.x - centre.x), -1.0, 0.03);
}

TEST_F(PointDrag, RotationTurnsFreePointsAboutTheCentreAndLeavesBoundOnes) {
  DragWindow w;
  const int a = w.FreePoint(2, 0);
  const int b = w.FreePoint(-2, 0);
  ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
  w.tables().attrs[w.tables().last_point + 1].value = 0.25L;
  ASSERT_EQ(w.Step(201, {a, b, 0}), 0);
  const int bound = w.tables().last_point;
  w.DispatchCommand(plane::kModeRotation);
  ASSERT_EQ(w.ToolbarMode(), plane::kModeRotation);
  platform::MouseEvent right;
  right.button = platform::MouseButton::Right;
  right.x = w.Pixel({0, 0}).x;
  right.y = w.Pixel({0, 0}).y;
  w.DeliverMouseDown(right);
  EXPECT_NEAR(static_cast<double>(w.rotationCentre.x), 0, 0.03);
  w.rotationCentre = {0, 0};
  w.Drag({2, 0}, {w.Pixel({0, 3})});  // a quarter turn
  EXPECT_NEAR(static_cast<double>(w.tables().xy[a].x), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(w.tables().xy[a].y), 2, 1e-12);
  const Point2 before = w.tables().xy[bound];
  w.Drag(before, {w.Pixel({0, -3})});
  EXPECT_EQ(w.tables().xy[bound], before);
  // A press on the centre itself does nothing.
  w.fileMsg.modified = 0;
  const int o = w.FreePoint(0, 0);
  w.fileMsg.modified = 0;
  w.Drag({0, 0}, {w.Pixel({1, 1})});
  EXPECT_EQ(w.tables().xy[o], (Point2{0, 0}));
}

TEST_F(PointDrag, ClosingTheWindowEndsTheDragCleanly) {
  auto* w = new DragWindow;
  w->FreePoint(0, 0);
  w->Drag({0, 0}, {{230, 190}, {240, 180}}, [w] { w->RequestClose(); });
  EXPECT_FALSE(w->dragging);
  EXPECT_EQ(w->moving.points.size(), 0u);
  w->fileMsg.modified = 0;  // no save question
  platform::Application::ProcessPendingEvents();
  if (!w->IsDestroyed()) w->Destroy();
  delete w;
}

// The two-layer picture of a drag: after several moves it is the picture a whole repaint gives,
// the old places of the moving objects restored from the still part, and the marker of a still
// point that a moving segment ends at and a still text it passes under still drawn over it.
// A drag paints over the background level, which a picture painted straight onto the screen did
// not keep: the drag draws it when it begins. What the drag shows is what it shows over kept
// levels, and the first paint after it is the picture drawn anew.
TEST_F(PointDrag, ADragAfterAStraightPaintShowsWhatItShowsOverKeptLevels) {
  const auto screen = [](DragWindow& w) {
    platform::Bitmap shown(w.ClientWidth(), w.ClientHeight());
    EXPECT_TRUE(shown.CopyFrom(*w.GetDC(), {0, 0, shown.width(), shown.height()}));
    return shown;
  };
  const auto differing = [](const platform::Bitmap& a, const platform::Bitmap& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    }
    return n;
  };
  std::vector<platform::Bitmap> during;
  for (const bool kept : {false, true}) {
    DragWindow w;
    const int a = w.FreePoint(-4, -4);
    const int b = w.FreePoint(-3, -4);
    const int e = w.FreePoint(-3.5L, -2);
    ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
    const int ab = w.tables().last_line;
    const int c = w.FreePoint(2, 2);
    const int d = w.FreePoint(3, 3);
    ASSERT_EQ(w.Step(91, {c, d, -1, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(111, {c, d, -1, 0, 0, 0}), 0);
    w.fills.push_back(plane_test::TriangleFill(a, b, e));
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    w.markings.push_back(engine::MarkingOfFields({i16(a), i16(b), i16(ab), 1, 2}));
    w.textItems.plain.push_back(plane_test::FigureText("over CD", 2.5L, 2.45L));
    w.AddTextItem("CD", -1, true);
    w.DispatchCommand(view::kCmdAxes);

    w.Invalidate(false);
    w.UpdateNow();
    if (kept) {
      w.Invalidate(false);  // the same picture again: kept
      w.UpdateNow();
    }
    ASSERT_EQ(w.preWin.bufferValid[shell::kBackgroundBitmap], kept ? shell::kLevelKept : shell::kLevelShown);
    w.Drag(Point2{3, 3}, {w.Pixel({3.5L, 2}), w.Pixel({3.4L, 2.6L}), w.Pixel({3.4L, 2.6L})},
           [&] { during.push_back(screen(w)); });
    ASSERT_EQ(during.size(), kept ? 2u : 1u);
    w.UpdateNow();
    platform::Bitmap anew(w.ClientWidth(), w.ClientHeight());
    for (int level = 0; level < shell::kBitmapLevels; ++level) w.InvalidateBuffer(level);
    w.PaintInto(*anew.CreateDC());
    EXPECT_EQ(differing(screen(w), anew), 0) << kept;
  }
  EXPECT_EQ(differing(during[0], during[1]), 0);
}

TEST_F(PointDrag, TheDragPictureIsTheWholePicture) {
  DragWindow w;
  const int a = w.FreePoint(-4, -4);
  const int b = w.FreePoint(-3, -4);
  ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);  // still, away from what moves
  const int c = w.FreePoint(2, 2);
  const int d = w.FreePoint(3, 3);
  ASSERT_EQ(w.Step(91, {c, d, -1, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(111, {c, d, -1, 0, 0, 0}), 0);
  // A still text that the segment passes under.
  w.textItems.plain.push_back(plane_test::FigureText("over CD", 2.5L, 2.45L));
  w.MarkDragOf(d);
  ASSERT_EQ(w.moving.points[c], 0);
  EXPECT_EQ(w.LayeredDragDifference(d, [&w](const platform::Rect& box) {
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_LT(box.Width(), w.ClientWidth() / 2);  // only what moved
  }), 0);
}

// The dragged point's label, drawn on its own over everything, is the label it has at rest, in
// the move colour (Edit > Labels > Move color): the label a whole repaint draws in that colour.
TEST_F(PointDrag, TheDraggedPointsLabelIsDrawnAsAtRestInTheMoveColour) {
  DragWindow w;
  const int c = w.FreePoint(2, 2);
  const int d = w.FreePoint(3, 3);
  ASSERT_EQ(w.Step(111, {c, d, -1, 0, 0, 0}), 0);
  // Only the dragged point is labelled, so a repaint with the labels in the move colour changes
  // its label alone.
  w.labelDisplay.labelMode = 0;
  w.tables().names[c].shown = 0;
  w.tables().names[d].shown = 1;
  auto& roles = w.preWin.roles;
  // The whole repaint it is compared with draws the labels blue.
  const auto blueLabels = [&] {
    roles[engine::TGeomWin::kLabelColorRole] = 6;
    w.wing.pictureValid = 0;
    for (int level = 0; level < shell::kBitmapLevels; ++level) w.InvalidateBuffer(level);
  };
  for (const int move : {6, 0}) {
    roles[engine::TGeomWin::kLabelColorRole] = 0;
    roles[engine::TGeomWin::kContrastColorRole] = static_cast<std::uint16_t>(move);
    w.MarkDragOf(d);
    const int differing = w.LayeredDragDifference(d, {}, d, blueLabels);
    if (move == 6) {
      EXPECT_EQ(differing, 0);
    } else {
      EXPECT_GT(differing, 0);  // a black label is not the blue one
    }
  }
}

// While a point is dragged its label byte is the window's dragged-label highlight flag (a
// rotation sets it): a point whose label is hidden shows it in the move colour as it moves, and
// with the flag off even a shown label is left out. Afterwards the point's own byte is back.
TEST_F(PointDrag, TheDraggedPointsLabelByteIsTheHighlightFlagWhileItMoves) {
  struct Case {
    const char* what;
    bool rotation;
    std::uint8_t highlight;
    std::uint8_t shown;
    bool drawn;
  };
  const Case cases[] = {
      {"a hidden label, dragged", false, 1, 0, true},
      {"a shown label, dragged", false, 1, 1, true},
      {"a shown label, dragged with the highlight off", false, 0, 1, false},
      {"a hidden label, turned", true, 1, 0, true},
      {"a hidden label, turned with the highlight off", true, 0, 0, true},
  };
  const kernel::ColorRef green = kernel::Rgb(0, 200, 0);
  const auto greenPixels = [&](const platform::Bitmap& b) {
    const platform::Color c = platform::Color::FromColorRef(green);
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
      for (int x = 0; x < b.width(); ++x) {
        const std::optional<platform::Color> p = b.GetPixel(x, y);
        n += p && std::abs(p->r - c.r) + std::abs(p->g - c.g) + std::abs(p->b - c.b) < 60 ? 1 : 0;
      }
    }
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragWindow w;
    const int a = w.FreePoint(-2, -2);
    const int p = w.FreePoint(2, 1);
    ASSERT_EQ(w.Step(111, {a, p, -1, 0, 0, 0}), 0);
    w.labelDisplay.labelMode = 0;
    w.tables().names[a].shown = 1;
    w.tables().names[p].shown = c.shown;
    w.dragHighlight = c.highlight;
    constexpr int kMoveColour = 20;
    w.preWin.colors[kMoveColour] = green;
    w.preWin.roles[engine::TGeomWin::kContrastColorRole] = kMoveColour;
    if (c.rotation) {
      w.DispatchCommand(plane::kModeRotation);
      w.rotationCentre = {0, 0};
    }
    std::uint8_t during = 99;
    int greenDuring = -1;
    w.Drag({2, 1}, {w.Pixel({1, 2}), w.Pixel({1, 2})}, [&] {
      during = w.tables().names[p].shown;
      platform::Bitmap shown(w.ClientWidth(), w.ClientHeight());
      ASSERT_TRUE(shown.CopyFrom(*w.GetDC(), {0, 0, shown.width(), shown.height()}));
      greenDuring = greenPixels(shown);
    });
    ASSERT_NE(w.tables().xy[p].x, 2);
    EXPECT_EQ(during, c.rotation ? 1 : c.highlight);
    if (c.drawn) {
      EXPECT_GT(greenDuring, 0);
    } else {
      EXPECT_EQ(greenDuring, 0);
    }
    EXPECT_EQ(w.tables().names[p].shown, c.shown);
    w.fileMsg.modified = 0;
  }
}

TEST_F(PointDrag, FillsAndTextsOnMovingPointsFollowTheDrag) {
  for (const bool filled : {false, true}) {
    DragWindow w;
    const int a = w.FreePoint(-4, -4);
    const int b = w.FreePoint(-3, -4);
    ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
    const int c = w.FreePoint(2, 2);
    const int d = w.FreePoint(3, 3);
    ASSERT_EQ(w.Step(91, {c, d, -1, 0, 0, 0}), 0);
    if (filled) w.fills.push_back(plane_test::TriangleFill(a, c, d));
    // A text tied to D, one on the figure away from it, and the measured length CD.
    view::TextItem tied;
    tied.text = "tied";
    tied.tie = static_cast<std::int16_t>(d);
    tied.x = 0.2L;
    tied.y = 0.2L;
    w.textItems.plain.push_back(tied);
    view::TextItem still = tied;
    still.text = "still";
    still.tie = view::kTieFigure;
    still.x = -4;
    still.y = 4;
    w.textItems.plain.push_back(still);
    w.AddTextItem("CD", -1, true);

    const std::uint16_t moved[] = {static_cast<std::uint16_t>(d)};
    const std::vector<int> positions{5};
    w.MarkMovingObjects(positions, moved);
    EXPECT_TRUE(w.TextMoves(w.textItems.plain, w.textItems.plain[0]));
    EXPECT_FALSE(w.TextMoves(w.textItems.plain, w.textItems.plain[1]) && !filled);
    EXPECT_EQ(w.moving.lines[0] != 0, filled);  // a moving fill moves the whole figure
    EXPECT_EQ(w.LayeredDragDifference(d), 0) << filled;
  }
}

// A pasted picture tied to a point moves with it at every move of a drag, under the objects as a
// whole repaint has it (a still segment crosses it); an untied one stays. Dragged with the mouse
// over kept levels, the window shows the picture where the point ends.
TEST_F(PointDrag, PicturesTiedToMovingPointsFollowTheDrag) {
  const auto build = [](DragWindow& w) {
    const int a = w.FreePoint(-4, 2.3L);
    const int b = w.FreePoint(4, 2.3L);
    EXPECT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
    const int c = w.FreePoint(2, 2);
    const int d = w.FreePoint(3, 3);
    EXPECT_EQ(w.Step(111, {c, d, -1, 0, 0, 0}), 0);
    for (const bool tied : {true, false}) {
      view::PictureItem picture = *view::MakePicture(BlueMetafile(40, 40));
      picture.tie = tied ? d : view::kPictureUntied;
      picture.transparent = tied ? 0 : 1;
      // Relative to D when tied: from D's left below it to its right above it.
      picture.x1 = tied ? -0.3L : -3;
      picture.x2 = tied ? 0.5L : -2;
      picture.y1 = tied ? -0.9L : 2;
      picture.y2 = tied ? 0.2L : 3;
      w.pictures.push_back(std::move(picture));
    }
    return d;
  };
  {
    DragWindow w;
    const int d = build(w);
    w.MarkDragOf(d);
    // Compared with the picture drawn anew, none of its levels kept.
    EXPECT_EQ(w.LayeredDragDifference(d, {}, -1, [&w] {
      for (int level = 0; level < shell::kBitmapLevels; ++level) w.InvalidateBuffer(level);
    }), 0);
  }
  DragWindow w;
  build(w);
  for (int k = 0; k < 2; ++k) {  // the same picture twice: the levels are kept
    w.Invalidate(false);
    w.UpdateNow();
  }
  ASSERT_EQ(w.preWin.bufferValid[shell::kBackgroundBitmap], shell::kLevelKept);
  w.Drag(Point2{3, 3}, {w.Pixel({1, -1}), w.Pixel({-1, -2}), w.Pixel({-1, -2})});
  w.UpdateNow();
  platform::Bitmap shown(w.ClientWidth(), w.ClientHeight());
  ASSERT_TRUE(shown.CopyFrom(*w.GetDC(), {0, 0, shown.width(), shown.height()}));
  platform::Bitmap anew(w.ClientWidth(), w.ClientHeight());
  for (int level = 0; level < shell::kBitmapLevels; ++level) w.InvalidateBuffer(level);
  w.PaintInto(*anew.CreateDC());
  int differing = 0;
  for (int y = 0; y < anew.height(); ++y) {
    for (int x = 0; x < anew.width(); ++x) differing += shown.GetPixel(x, y) != anew.GetPixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

// Ticks, arrowheads, arcs, brackets and rays on what a drag moves are drawn with the moving
// objects, also when what moves is a constructed point they are drawn from; a marking on still
// objects stays in the still picture.
TEST_F(PointDrag, MarkingsOnMovingObjectsFollowTheDrag) {
  enum Place { kOnCD, kAtC, kOnMidpointSegment };
  struct Case {
    int type;  // kind + 10 x size step
    Place place;
  };
  const Case cases[] = {
      {1, kOnCD},  {2, kOnCD},  {5, kOnCD},  {13, kAtC},  {4, kAtC}, {6, kAtC},
      {201, kOnCD},  // the largest size step
      {1, kOnMidpointSegment},
  };
  for (const Case& c : cases) {
    DragWindow w;
    const int a = w.FreePoint(-4, -4);
    const int b = w.FreePoint(-3, -4);
    ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
    const int ab = w.tables().last_line;
    const int pc = w.FreePoint(2, 2);
    const int pd = w.FreePoint(3, 3);
    const int pe = w.FreePoint(3.5L, 1);
    ASSERT_EQ(w.Step(111, {pc, pd, -1, 0, 0, 0}), 0);
    const int cd = w.tables().last_line;
    ASSERT_EQ(w.Step(101, {pc, pd, cd}, {"0.5"}), 0);
    const int m = w.tables().last_point;
    ASSERT_EQ(w.Step(111, {m, pe, -1, 0, 0, 0}), 0);
    const int me = w.tables().last_line;
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    const std::uint16_t type = static_cast<std::uint16_t>(c.type);
    engine::MarkingFields marking;
    switch (c.place) {
      case kOnCD: marking = {i16(pc), i16(pd), i16(cd), type, 3}; break;
      case kAtC: marking = {i16(pd), i16(pc), i16(pe), type, 3 + 100 * 4}; break;
      case kOnMidpointSegment: marking = {i16(m), i16(pe), i16(me), type, 2}; break;
    }
    w.markings.push_back(engine::MarkingOfFields(marking));
    const engine::MarkingFields still{i16(a), i16(b), i16(ab), 1, 2};
    w.markings.push_back(engine::MarkingOfFields(still));

    w.MarkDragOf(pd);
    EXPECT_TRUE(w.MarkingMoves(marking)) << c.type;
    EXPECT_FALSE(w.MarkingMoves(still));
    EXPECT_EQ(w.LayeredDragDifference(pd, [&w](const platform::Rect& box) {
      EXPECT_LT(box.Width(), w.ClientWidth() / 2);  // the still marking is not drawn again
    }), 0) << c.type << " " << c.place;
  }
}

TEST_F(PointDrag, DraggedImagesOfAMagnifiedCopyStayWhereTheyAreLeft) {
  DragWindow w;
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
  auto copy = [&w] { ASSERT_EQ(plane_test::DuplicateStep(w, "AB", "2"), 0); };
  copy();
  const int image = 2;
  // The copy is put where the drag can reach it, then dragged by its first image.
  const Point2 from{-3, 3};
  const Point2 shift = from - w.tables().xy[image];
  w.tables().xy[image] = from;
  w.tables().xy[image + 1] = w.tables().xy[image + 1] + shift;
  const std::uint16_t images[] = {image, image + 1};
  w.KeepMagnifiedCopyPlaces(images, false);
  w.ReplayConstruction(true);
  ASSERT_EQ(w.tables().xy[image], from);
  w.Drag(from, {w.Pixel({-2.5L, 3}), w.Pixel({-2, 2})});
  const Point2 left = w.tables().xy[image];
  const Point2 other = w.tables().xy[image + 1];
  EXPECT_NEAR(static_cast<double>(left.x), -2, 0.03);
  EXPECT_NEAR(static_cast<double>(left.y), 2, 0.03);
  // Every later run of the copy keeps it there, a second copy of the same points included.
  w.ReplayConstruction(true);
  EXPECT_EQ(w.tables().xy[image], left);
  EXPECT_EQ(w.tables().xy[image + 1], other);
  copy();
  w.ReplayConstruction(true);
  EXPECT_EQ(w.tables().xy[image], left);
  EXPECT_EQ(w.tables().xy[image + 1], other);
}

// A conic through or from a dragged point is drawn with the moving objects, one on still points
// with the still picture; a conic by an equation that reads the figure moves with anything.
// A traced path is drawn at every move of a drag, as a whole repaint draws it: one that hangs on
// the dragged point follows it (under the lines it crosses, so the whole figure is drawn as
// moving), one that does not stays in the still picture. Dragged with the mouse, the window shows
// the path where it runs for the point's place under the mouse.
TEST_F(PointDrag, TracedPathsAreDrawnAtEveryMoveOfADrag) {
  const auto build = [](DragWindow& w, bool followsC) {
    const int a = w.FreePoint(-4, -3);
    const int b = w.FreePoint(4, -3);
    const int c = w.FreePoint(2, 2);
    EXPECT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
    const int ab = w.tables().last_line;
    // D on AB; the midpoints E of DC and G of DF, placed from their parameters.
    w.tables().attrs[w.tables().last_point + 1].value = 0.3L;
    EXPECT_EQ(w.Step(201, {a, b, ab}), 0);
    const int d = w.tables().last_point;
    const auto midpoint = [&w](int p, int q) {
      EXPECT_EQ(w.Step(111, {p, q, -1, 0, 0, 0}), 0);
      w.tables().attrs[w.tables().last_point + 1].value = 0.5L;
      EXPECT_EQ(w.Step(201, {p, q, w.tables().last_line}), 0);
      return w.tables().last_point;
    };
    const int e = midpoint(d, c);
    const int g = midpoint(d, w.FreePoint(-2, 3));
    // D runs along AB in 100 steps; the pen on E (its path hangs on C) or on G (it does not).
    kernel::TraceRecord trace;
    kernel::InitTraceRecord(trace, 1, 0, static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(followsC ? e : g),
                            0, 1, 100, 4, 1);
    w.traces.push_back(trace);
    return c;
  };
  for (const bool followsC : {true, false}) {
    DragWindow w;
    const int c = build(w, followsC);
    w.MarkDragOf(c);
    EXPECT_EQ(w.moving.everything, followsC);
    EXPECT_EQ(w.LayeredDragDifference(c), 0) << followsC;
  }
  DragWindow w;
  const int c = build(w, true);
  const platform::Color red = platform::Color::FromColorRef(w.DrawColor(4));
  // C under the mouse at (3, 1): E's path runs from (-0.5, -1) to (3.5, -1).
  std::optional<platform::Color> during;
  w.Drag({2, 2}, {w.Pixel({3, 1}), w.Pixel({3, 1.5L})}, [&] {
    platform::Bitmap shown(w.ClientWidth(), w.ClientHeight());
    ASSERT_TRUE(shown.CopyFrom(*w.GetDC(), {0, 0, shown.width(), shown.height()}));
    const platform::PointI on = w.Pixel({1.5L, -1});
    during = shown.GetPixel(on.x, on.y);
  });
  EXPECT_EQ(during, red);
  EXPECT_NE(w.tables().xy[c].y, 2);
}

TEST_F(PointDrag, ConicsOnMovingPointsFollowTheDrag) {
  enum Kind { kTwoFoci, kThreePoint, kFivePoint, kEquation };
  for (const Kind kind : {kTwoFoci, kThreePoint, kFivePoint, kEquation}) {
    DragWindow w;
    const int a = w.FreePoint(-4, -4);
    const int b = w.FreePoint(-3, -4);
    const int c = w.FreePoint(2, 2);
    const int d = w.FreePoint(3, 3);
    const int e = w.FreePoint(3.5L, 1);
    const int f = w.FreePoint(1.5L, 1.2L);
    const int g = w.FreePoint(2.6L, 0.4L);
    // A still conic of each list keeps its place in the still picture.
    w.conics.twoFoci.push_back(plane::MakeDefinition({{a, b, b}, 1, plane::kDefinitionTwoFoci, "0.5", 0}));
    w.conics.equations.push_back(plane::MakeEquationRecord({"1", "0", "1", "0", "0", "-1"}, 0));
    switch (kind) {
      case kTwoFoci:
        w.conics.twoFoci.push_back(plane::MakeDefinition({{c, d, d}, 4, plane::kDefinitionTwoFoci, "0.5", 0}));
        break;
      case kThreePoint:
        w.conics.threePoint.push_back(plane::MakeDefinition({{c, d, e}, 4, plane::kDefinitionEllipse, "", 0}));
        break;
      case kFivePoint: w.conics.fivePoint.push_back(plane::MakeFivePointRecord({c, d, e, f, g}, 4)); break;
      case kEquation: {
        // x^2 + y^2 = CD^2: the circle about the origin of radius CD.
        kernel::Real value = 0;
        ASSERT_EQ(w.ParseNumber("-CD*CD", value), 0);
        EXPECT_NEAR(static_cast<double>(value), -2, 1e-12);
        w.conics.equations.push_back(plane::MakeEquationRecord({"1", "0", "1", "0", "0", "-CD*CD"}, 4));
        break;
      }
    }
    w.MarkDragOf(d);
    EXPECT_EQ(w.LayeredDragDifference(d), 0) << kind;
  }
}

}  // namespace
