// The ball's paint draws the very pixels of the reference paint: the paint as it was before the
// arcs of lines and circles left the points behind the ball unprojected and the device drew the
// visible runs of an arc as one line. The reference, kept here only, walks every arc through
// DrawArc and hands every drawn segment to the device on its own. A figure of segments, lines,
// circles and arcs in thin, wide and dashed pens, points on them, labels and a fill, in every
// display mode, seen whole, turned and zoomed in (arcs leaving the view).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "kernel/random.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "sphere/geom_sm_win.h"
#include "support/segment_by_segment_painter.h"

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

// The whole turn and the degree of the window's lines and circles, in full precision.
constexpr Real kPictureTwoPi = 2 * std::numbers::pi_v<Real>;
constexpr Real kPictureDegree = std::numbers::pi_v<Real> / 180;
constexpr int kPictureNullPen = 5;

struct PictureBall : sphere::TGeomSMWin {
  PictureBall() : TGeomSMWin(nullptr, "ball") {}
  using TGeomSMWin::PaintAll;
  using TGeomSMWin::PaintPicture;

  int Point(const Point3& p) {
    Point3 unit = p;
    kernel::Normalize3(unit);
    tables().xyz[static_cast<std::size_t>(tables().last_point + 1)] = unit;
    history().BeginStep(121);
    EXPECT_EQ(RunNewStep(), 0);
    return tables().last_point;
  }
  void Step(int kind, int a, int b, int c = -1) {
    history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a),
                        static_cast<std::int16_t>(b), static_cast<std::int16_t>(c));
    if (kind != 201) SetStepAttributes(3);
    EXPECT_EQ(RunNewStep(), 0) << kind;
  }

  // The lines and circles as the reference draws them: every arc through DrawArc.
  void ReferenceLines(view::FigurePainter& painter) {
    if (fill.hideLines) return;
    const engine::FigureTables& t = tables();
    for (int i = 0; i <= t.last_line; ++i) {
      const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
      const engine::SphereSideRecord& side = t.sphere_frames.lines[static_cast<std::size_t>(i)];
      if (!line.exists || line.pen.style == kPictureNullPen || !side.framed) continue;
      Real t0 = 0;
      Real t1 = side.angle;
      if (line.extends_first && line.extends_second) {
        t1 = kPictureTwoPi;
      } else if (line.extends_first || line.extends_second) {
        t0 = side.angle;
        t1 = kPictureTwoPi;
      }
      const int steps = kernel::ArcStepCount(t1 - t0, initialHalfWidth, mapping.halfWidth);
      DrawArc(painter, {0, 0, 0}, side.vectors[0], side.vectors[1], t0, t1, steps, Pen(line.pen),
              view::InkColor::Index(line.pen.colour));
    }
  }
  void ReferenceCircles(view::FigurePainter& painter) {
    engine::FigureTables& t = tables();
    for (int i = 0; i <= t.last_circle; ++i) {
      const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(i)];
      if (!circle.exists || circle.pen.style == kPictureNullPen || circle.count < 1) continue;
      engine::SphereSideRecord& side = t.sphere_frames.circles[static_cast<std::size_t>(i)];
      const Point3& C = t.xyz[static_cast<std::size_t>(circle.centre)];
      const Point3& B = t.xyz[static_cast<std::size_t>(circle.points[0])];
      engine::FillCircleFrame(C, B, side);
      const Real sweep = circle.arc_angle * kPictureDegree;
      const int steps = kernel::ArcStepCount(kernel::SphericalDistance3(C, B) * sweep, initialHalfWidth,
                                             mapping.halfWidth);
      DrawArc(painter, side.vectors[0], side.vectors[1], side.vectors[2], 0, sweep, steps, Pen(circle.pen),
              view::InkColor::Index(circle.pen.colour));
    }
  }
  // The whole picture as PaintPicture paints it, through the reference.
  void PaintReference(platform::DC& dc) {
    SegmentBySegmentPainter painter(dc, mapping, DcRules());
    DrawAxes(painter);
    DrawPictures(painter);
    DrawBall(painter, sphere::BallGround::kBackground);
    ComputePointVisibility();
    if (display.displayMode < solidview::kShowHiddenLines) DrawFillsXor(painter);
    ReferenceLines(painter);
    ReferenceCircles(painter);
    PaintAll(painter);
  }

 private:
  static view::LinePen Pen(const kernel::LinePen& pen) {
    return {view::InkColor::Index(pen.colour), pen.width, pen.style};
  }
};

struct ClosingPictureBall {
  void operator()(PictureBall* w) const {
    w->fileMsg.modified = 0;
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};

using PictureBallWindow = std::unique_ptr<PictureBall, ClosingPictureBall>;

PictureBallWindow OpenPictureBall() {
  PictureBallWindow w(new PictureBall);
  w->qelWin.writeSettings = 0;
  w->Create();
  w->SetClientSize(480, 360);
  w->Show();
  return w;
}

PictureBallWindow PictureFigureBall() {
  PictureBallWindow w = OpenPictureBall();
  kernel::SeedRandom(5);
  std::vector<int> points;
  for (int i = 0; i < 40; ++i) {
    points.push_back(w->Point({kernel::RandomBetween(-1, 1), kernel::RandomBetween(-1, 1), kernel::RandomBetween(-1, 1)}));
  }
  // Pens: thin solid, wide, dashed, dotted.
  const int widths[] = {1, 3, 1, 1};
  const int styles[] = {0, 0, 1, 2};
  for (int k = 0; k < 32; ++k) {
    w->lineAttributes.thickness = static_cast<std::uint16_t>(widths[k % 4]);
    w->lineAttributes.style = static_cast<std::uint16_t>(styles[k % 4]);
    w->lineAttributes.colour = static_cast<std::uint16_t>(1 + k % 7);
    const int a = points[static_cast<std::size_t>(k)];
    const int b = points[static_cast<std::size_t>((k * 7 + 3) % 40)];
    if (k % 8 == 5) {
      w->Step(116, a, b);
    } else if (k % 3 == 2) {
      w->Step(91, a, b);
    } else {
      w->Step(111, a, b);
      const int line = w->tables().last_line;
      w->tables().attrs[static_cast<std::size_t>(w->tables().last_point + 1)].value = 0.4L;
      w->Step(201, a, b, line);
    }
  }
  kernel::FillRecord fill;
  kernel::InitFillRecord(fill);
  fill.mode = kernel::kFillPolygon;
  for (std::size_t k = 0; k < 3; ++k) fill.vertices[k] = static_cast<std::uint16_t>(points[k]);
  fill.vertices[3] = kernel::kFillListEnd;
  fill.style = 4;
  w->fills.push_back(fill);
  return w;
}

// The first pixel where the window's paint and the reference's differ, or none.
std::optional<platform::PointI> FirstDifferenceFromTheReference(PictureBall& w) {
  const int width = w.mapping.width;
  const int height = w.mapping.height;
  platform::Bitmap painted(width, height);
  platform::Bitmap reference(width, height);
  w.PaintPicture(*painted.CreateDC());
  w.PaintReference(*reference.CreateDC());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (painted.GetPixel(x, y) != reference.GetPixel(x, y)) return platform::PointI{x, y};
    }
  }
  return std::nullopt;
}

TEST(BallPaintPictures, EveryDisplayModeAndViewPaintsTheReferencePixels) {
  auto w = PictureFigureBall();
  // The whole ball, turned, and from close by, where arcs leave the view.
  for (int view = 0; view < 3; ++view) {
    if (view == 1) w->TurnObserver(1);
    if (view == 2) {
      for (int k = 0; k < 3; ++k) w->Zoom(false);
      // The horizon now passes out of the view.
      int outside = 0;
      for (int k = 0; k < 8; ++k) {
        const Real a = kPictureTwoPi * k / 8;
        const Point3 p = w->horizon.centre + std::cos(a) * w->horizon.e1 + std::sin(a) * w->horizon.e2;
        outside += w->InView(w->ProjectToView(p)) ? 0 : 1;
      }
      ASSERT_GT(outside, 0);
    }
    for (const int mode : {0, 1, 2, 3, 4}) {
      for (const int labels : {0, 1}) {
        w->display.displayMode = static_cast<std::uint16_t>(mode);
        w->display.labelsInDottedMode = static_cast<std::uint8_t>(labels);
        const auto difference = FirstDifferenceFromTheReference(*w);
        EXPECT_FALSE(difference.has_value()) << "view " << view << " mode " << mode << " labels " << labels
                                             << " at " << difference->x << "," << difference->y;
      }
    }
  }
}

// Points on the horizon itself, where the quick side of an arc's points cannot tell and the
// points are tested from the walk's own cosines and sines: segments from a facing point to points
// of the horizon, and a segment, a line and a circle through them, in every display mode.
TEST(BallPaintPictures, ArcsThroughTheHorizonPaintTheReferencePixels) {
  PictureBallWindow w = OpenPictureBall();
  const Point3 o = w->observer;
  const Real distance = std::sqrt(kernel::Dot3(o, o));
  Point3 across = kernel::Cross3(o, Point3{0, 0, 1});
  if (kernel::Dot3(across, across) < 1e-6L) across = kernel::Cross3(o, Point3{1, 0, 0});
  kernel::Normalize3(across);
  Point3 third = kernel::Cross3(o, across);
  kernel::Normalize3(third);
  // The horizon: the points p of the sphere with p . o = 1.
  const Point3 centre = (1 / (distance * distance)) * o;
  const Real radius = std::sqrt(1 - 1 / (distance * distance));
  const int facing = w->Point(o);
  std::vector<int> rim;
  for (const Real a : {0.0L, 1.0L, 2.5L, 4.0L}) {
    rim.push_back(w->Point(centre + radius * (std::cos(a) * across + std::sin(a) * third)));
  }
  for (const int p : rim) {
    const Point3& q = w->tables().xyz[static_cast<std::size_t>(p)];
    ASSERT_NEAR(static_cast<double>(kernel::Dot3(q, o)), 1.0, 1e-15);
    w->Step(111, facing, p);
  }
  w->Step(111, rim[1], rim[3]);
  w->Step(116, rim[0], rim[3]);
  w->Step(91, rim[0], rim[2]);
  for (const int mode : {0, 1, 2, 3, 4}) {
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    const auto difference = FirstDifferenceFromTheReference(*w);
    EXPECT_FALSE(difference.has_value()) << "mode " << mode << " at " << difference->x << "," << difference->y;
  }
}

}  // namespace
