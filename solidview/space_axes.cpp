// The x, y and z axes of a window in space: from the origin as far as the view allows, the parts
// behind faces as the display mode shows hidden lines, arrowheads and names at the seen tips.
#include <array>
#include <cmath>
#include <optional>

#include "kernel/vector2.h"
#include "kernel/vector3.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

// The colour role of the axes and of the background.
constexpr int kAxisRole = 3;
constexpr int kBackgroundRole = 0;
// The font of Other > Fonts > Labels on axes.
constexpr int kAxisNameFont = 5;
constexpr std::array<const char*, 3> kAxisNames = {"x", "y", "z"};
// Halvings of the search for the farthest point of an axis still in view; the axis is drawn to
// this share of it.
constexpr int kLengthHalvings = 16;
constexpr Real kShareOfReach = static_cast<Real>(0.9);
constexpr Real kInnerStart = static_cast<Real>(0.5);
// A projected axis shorter than this is seen end-on.
constexpr Real kEndOn = static_cast<Real>(1e-13);
constexpr Real kArrowWidthRatio = static_cast<Real>(0.9);

Real& Coordinate(Point3& p, int k) {
  return k == 0 ? p.x : (k == 1 ? p.y : p.z);
}

Point3 AxisPoint(int k, Real length) {
  Point3 p{};
  Coordinate(p, k) = length;
  return p;
}

}  // namespace

Real TGeomQWin::ArrowheadWorldLength() const {
  return display.arrowheadPixels * mapping.unitsPerPixelX;
}

void TGeomQWin::ComputeAxisLengths() {
  if (axisLengthsFixed) return;
  const Real reach = std::fabs(observer.x) + std::fabs(observer.y) + std::fabs(observer.z);
  std::array<Real, 3> inner{kInnerStart, kInnerStart, kInnerStart};
  std::array<Real, 3> outer{reach, reach, reach};
  for (int step = 0; step < kLengthHalvings; ++step) {
    for (int k = 0; k < 3; ++k) {
      const Real middle = (inner[k] + outer[k]) / 2;
      if (view::InView(mapping, ProjectToView(AxisPoint(k, middle))))
        inner[k] = middle;
      else
        outer[k] = middle;
    }
  }
  axisLengths = {kShareOfReach * inner[0], kShareOfReach * inner[1], kShareOfReach * inner[2]};
}

int TGeomQWin::DrawSpaceAxes(view::FigurePainter& painter) {
  if (!axes.axesShown) return 0;
  const Point3 origin{0, 0, 0};
  const Point2 o = ProjectToView(origin);
  if (!view::InView(mapping, o)) return 0;
  axesDrawn_ = true;
  // Every part of an axis is tested for hiding, whatever the solid.
  const std::uint8_t convexity = convexityAssumed;
  convexityAssumed = 0;
  const view::InkColor colour = view::InkColor::Index(preWin.roles[kAxisRole]);
  const view::LinePen seenPen{colour, 1, view::kLineSolid};
  const view::LinePen hiddenPen{colour, 1, view::kLineDot};
  painter.Save();
  view::TextStyle text;
  text.font = SlotFont(kAxisNameFont);
  text.pointSize = fontWin.pointSizes[kAxisNameFont];
  text.color = colour;
  painter.SetTextStyle(text);
  ComputeAxisLengths();
  // Half a letter, in model units: how far beyond the tip a name stands.
  const platform::SizeI letter = painter.TextExtent("z");
  const Real halfLetter = mapping.unitsPerPixelX * static_cast<Real>(0.5) *
                          std::sqrt(static_cast<Real>(letter.width) * letter.width +
                                    static_cast<Real>(letter.height) * letter.height);
  // The spherical window writes its names straight onto the ball.
  std::optional<kernel::ColorRef> background;
  if (!model().Spherical) background = Color(preWin.roles[kBackgroundRole]);
  if (exports.running != view::ExportKind::None) background.reset();
  const view::ArrowheadShape head{ArrowheadWorldLength(), kArrowWidthRatio, static_cast<Real>(0.5),
                                  wing.solidArrowheads != 0};
  painter.Comment("axes begin");
  for (int k = 0; k < 3; ++k) {
    const Point3 tip = AxisPoint(k, Coordinate(axisLengths, k));
    DrawSegmentHidden(painter, origin, tip, seenPen, hiddenPen);
    const Point2 e = ProjectToView(tip);
    if (!IsPointVisible(tip)) continue;
    if (display.axisArrowsOn) {
      painter.SetPen(seenPen);
      painter.Arrowhead(e, e - o, head);
    }
    if (!display.axisLabelsOn) continue;
    const Real d = kernel::Dist2(o, e);
    const Real push = d > kEndOn ? halfLetter / d + 1 : 1;
    const Point2 at = ProjectToView(push * tip);
    if (painter.SetsTextsItself()) {
      painter.TextAtPoint(at, kAxisNames[static_cast<std::size_t>(k)]);
      continue;
    }
    platform::PointI pixel;
    WorldToPixel(at, pixel);
    painter.Text(pixel, kAxisNames[static_cast<std::size_t>(k)], 0, 1, background);
  }
  painter.Comment("axes end");
  painter.Restore();
  convexityAssumed = convexity;
  return 0;
}

}  // namespace solidview
