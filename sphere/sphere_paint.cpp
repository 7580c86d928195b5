// Drawing the spherical window: the ball filled and outlined by its horizon, the lines and circles
// of the figure through the viewing layer's arcs, and the labels of the points that face the
// observer. One pass serves the screen, the printer and every export.
#include <numbers>

#include "kernel/ball_horizon.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "sphere/geom_s_win.h"
#include "view/dc_figure_painter.h"
#include "view/export_settings.h"

namespace sphere {

namespace {

constexpr kernel::Real kTwoPi = 2 * std::numbers::pi_v<kernel::Real>;
constexpr kernel::Real kDegree = std::numbers::pi_v<kernel::Real> / 180;
// The pen style of lines and circles that are not drawn.
constexpr int kNullPenStyle = 5;
// The colour of the ball's rim on a blank page: the frame colour of the models (black).
constexpr std::uint16_t kFrameColour = 0;

view::LinePen PenOf(const kernel::LinePen& pen) {
  return {view::InkColor::Index(pen.colour), pen.width, pen.style};
}

// Whether the painter draws pixels (the screen, a bitmap), not a page or a file.
bool OnRaster(view::FigurePainter& painter) {
  const platform::DC* device = painter.Device();
  return device != nullptr && device->IsRaster();
}

}  // namespace

void TGeomSWin::DrawBall(view::FigurePainter& painter, BallGround ground) {
  const std::uint16_t ball = preWin.roles[kBallColorRole];
  const bool rim = ball != preWin.roles[0];
  const view::LinePen pen{
      view::InkColor::Index(ground == BallGround::kBackground || !rim ? ball : kFrameColour), 1,
      view::kLineSolid};
  if (ground == BallGround::kPiCTeX) {
    if (!rim) return;
    painter.Save();
    painter.SetPen(pen);
    painter.Arc(ProjectToView(horizon.centre), ProjectToView(horizon.centre + horizon.e1), kTwoPi);
    painter.Restore();
    return;
  }
  const int steps = kernel::ArcStepCount(kTwoPi, initialHalfWidth, mapping.halfWidth);
  fillPass = 1;
  DrawArc(painter, horizon.centre, horizon.e1, horizon.e2, 0, kTwoPi, steps, pen, view::InkColor::Index(ball));
  fillPass = 0;
  forceVisible = 1;
  DrawArc(painter, horizon.centre, horizon.e1, horizon.e2, 0, kTwoPi, steps, pen, view::InkColor::Index(ball));
  forceVisible = 0;
}

void TGeomSWin::DrawLines(view::FigurePainter& painter) {
  if (fill.hideLines) return;  // View > Hide lines
  const engine::FigureTables& t = tables();
  const std::vector<engine::SphereSideRecord>& frames = t.sphere_frames.lines;
  const bool quick = OnRaster(painter);
  for (int i = 0; i <= t.last_line && static_cast<std::size_t>(i) < frames.size(); ++i) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
    const engine::SphereSideRecord& side = frames[static_cast<std::size_t>(i)];
    if (!line.exists || line.pen.style == kNullPenStyle || !side.framed) continue;
    if (!plane::LayerDraws(drawLayer, moving.lines, i)) continue;
    // A segment runs from its first point to its second, a line all round; a line with one end
    // extended from its second point on round to its first.
    kernel::Real t0 = 0;
    kernel::Real t1 = side.angle;
    if (line.extends_first && line.extends_second) {
      t1 = kTwoPi;
    } else if (line.extends_first || line.extends_second) {
      t0 = side.angle;
      t1 = kTwoPi;
    }
    const int steps = kernel::ArcStepCount(t1 - t0, initialHalfWidth, mapping.halfWidth);
    DrawSideArc(painter, {0, 0, 0}, side.vectors[0], side.vectors[1], t0, t1, steps, PenOf(line.pen), quick);
  }
}

void TGeomSWin::DrawCircles(view::FigurePainter& painter) {
  engine::FigureTables& t = tables();
  std::vector<engine::SphereSideRecord>& frames = t.sphere_frames.circles;
  const bool quick = OnRaster(painter);
  for (int i = 0; i <= t.last_circle && static_cast<std::size_t>(i) < frames.size(); ++i) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(i)];
    if (!circle.exists || circle.pen.style == kNullPenStyle || circle.count < 1) continue;
    if (!plane::LayerDraws(drawLayer, moving.circles, i)) continue;
    const int pole = circle.centre;
    const int first = circle.points[0];
    if (!t.PointExists(pole) || !t.PointExists(first)) continue;
    // The frame follows the pole and the first point as they move.
    engine::SphereSideRecord& side = frames[static_cast<std::size_t>(i)];
    const kernel::Point3& C = t.xyz[static_cast<std::size_t>(pole)];
    const kernel::Point3& B = t.xyz[static_cast<std::size_t>(first)];
    engine::FillCircleFrame(C, B, side);
    const kernel::Real sweep = circle.arc_angle * kDegree;
    const int steps = kernel::ArcStepCount(kernel::SphericalDistance3(C, B) * sweep, initialHalfWidth, mapping.halfWidth);
    DrawSideArc(painter, side.vectors[0], side.vectors[1], side.vectors[2], 0, sweep, steps, PenOf(circle.pen), quick);
  }
}

std::array<kernel::Real, 3> TGeomSWin::BackgroundScene() const { return {observer.x, observer.y, observer.z}; }

void TGeomSWin::PaintBackgroundPicture(platform::DC& dc) {
  TGeomQWin::PaintBackgroundPicture(dc);
  view::DcFigurePainter painter(dc, mapping, DcRules());
  DrawBall(painter, BallGround::kBackground);
}

void TGeomSWin::PaintFigure(view::FigurePainter& painter) {
  ComputePointVisibility();
  arcTrig_.BeginPass();
  if (drawLayer == plane::DrawLayer::kMoving) {
    arcMemo_.BeginPass({frame, observer, mapping.box, display.displayMode, mapping.pixelsPerUnitX,
                        mapping.pixelsPerUnitY, mapping.width, mapping.height, mapping.offsetX, mapping.offsetY});
  } else {
    arcMemo_.Clear();
  }
  // The fills in the modes that hide the back of the ball or dot it; during a slow replay only
  // the fill its fill phase shows.
  if (display.displayMode < solidview::kShowHiddenLines) {
    if (!slowReplay) {
      DrawFillsXor(painter);
    } else if (slowReplayFill >= 0 && static_cast<std::size_t>(slowReplayFill) < fills.size()) {
      DrawFill(painter, fills[static_cast<std::size_t>(slowReplayFill)]);
    }
  }
  // The axes in space stand still while a drag moves the figure.
  if (drawLayer != plane::DrawLayer::kMoving) DrawSpaceAxes(painter);
  // The tracings replay the figure: they are drawn with the whole picture, not while a drag
  // paints one of its layers, and not while a slider animation runs unless they are to be kept.
  if (!traces.empty() && !slowReplay && drawLayer == plane::DrawLayer::kAll && (keepTracings || !sliders.animating)) {
    DrawAllTracings(painter);
    ComputePointVisibility();  // as the figure stands again
  }
  DrawLines(painter);
  DrawCircles(painter);
  // The trail of the temporarily traced points moves with them; as the figure's last pass it is
  // on the screen, the printed page and every export alike.
  if (!history().steps.empty() && drawLayer != plane::DrawLayer::kStill) DrawMarkList(painter);
}

void TGeomSWin::DrawTracedFigure(view::FigurePainter& painter, bool labels) {
  DrawLines(painter);
  DrawCircles(painter);
  if (!labels) return;
  ComputePointVisibility();
  DrawLabels(painter, -1);
}

void TGeomSWin::PaintAll(view::FigurePainter& painter) {
  // The labels follow the ball's own visibility, so the solid's label pass is left out.
  solid::TGeomPSWin::PaintAll(painter);
  if (!history().steps.empty()) {
    ComputePointVisibility();
    DrawLabels(painter, -1);
  }
  DrawPictures(painter);
}

void TGeomSWin::Paint(platform::DC& dc) {
  fitUntilPainted_ = false;
  DrawFigure(dc);
}

bool TGeomSWin::PaintToBitmap(platform::DC& dc) {
  DrawFigure(dc);
  return true;
}

bool TGeomSWin::PaintPicture(platform::DC& dc) {
  // A printer page or bitmap: every level drawn at once on the device, at the page's scale.
  const bool printing = qelWin.printing != 0;
  if (printing) {
    UpdateScale();
    SetPrinterScale(dc);
    ScaleFonts(true, PrintedTextDpi());
  }
  {
    view::DcFigurePainter painter(dc, mapping, DcRules());
    DrawBall(painter, BallGround::kBackground);
    PaintFigure(painter);
    PaintAll(painter);
  }
  if (printing) ScaleFonts(false, PrintedTextDpi());
  return true;
}

bool TGeomSWin::ExportPicture(view::FigurePainter& painter, const view::ExportFrame& exportFrame) {
  // A bitmap is painted over the window's background first, and so is a metafile asked for with it.
  const view::ExportKind kind = exportFrame.kind;
  const bool background =
      kind == view::ExportKind::BMP || (kind == view::ExportKind::Metafile && device.withBackColor != 0);
  DrawBall(painter, kind == view::ExportKind::PiCTeX ? BallGround::kPiCTeX
                    : background                     ? BallGround::kBackground
                                                     : BallGround::kBlankPage);
  // The figure and its labels once over the ball.
  return TGeomQWin::ExportPicture(painter, exportFrame);
}

}  // namespace sphere
