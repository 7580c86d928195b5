// The coordinate frame of the graphics layer, axis half: the entry that paints the whole frame,
// the two axes with their ticks and arrowheads, the scale labels (numbers or multiples of pi), the
// axis names, the origin letter and the tick-interval notice.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kernel/scale_text.h"
#include "resources/resource_library.h"
#include "view/line_style.h"
#include "view/qel_wing.h"

namespace view {

using kernel::Point2;
using kernel::Real;
using platform::PointI;

namespace {

// Grid values within kZero of 0 count as the origin, where ticks and labels are skipped. kNull is
// the tolerance on the box edges when the axis names are placed.
constexpr Real kZero = static_cast<Real>(1e-13);
constexpr Real kNull = static_cast<Real>(1e-16);
// Each axis end is pulled in by this fraction of the view's half width or half height, so the line
// stops just short of the border.
constexpr Real kAxisInset = static_cast<Real>(0.002);
constexpr int kLabelGap = 4;  // pixels between a tick's end and its label
constexpr int kScaleFontSlot = 1;
constexpr int kNameFontSlot = 5;
constexpr int kAxisRole = 3;
constexpr int kGridRole = 10;
constexpr int kNoticeString = 14;  // "tick interval changed"
// The loaded notice text is cut to this many characters before it is drawn.
constexpr std::size_t kNoticeLength = 255;
constexpr Real kArrowWidthRatio = static_cast<Real>(0.9);

// A tick index range no window of sane size shows (the intervals are widened to at most one tick
// every 8 pixels); such a range is not walked.
bool WalkableRange(std::int32_t first, std::int32_t last, int pixels) {
  // Worked in long long so last - first cannot overflow at the int32 extremes. For an 800-pixel
  // window, up to 1616 index steps are walked.
  return static_cast<long long>(last) - first <= 2LL * pixels + 16;
}

// A scale label placed by its alignments at its anchor: a target that sets texts itself takes the
// anchor's world place, the others the pixel it falls on.
void PutScaleLabel(FigurePainter& painter, const Point2& anchor, PointI pixel, std::string_view text, int h, int v,
                   std::optional<kernel::ColorRef> background) {
  if (painter.SetsTextsItself()) {
    painter.TextAtPoint(anchor, text, h, v);
  } else {
    painter.Text(pixel, text, h, v, background);
  }
}

}  // namespace

// Pens, fonts and colours of one pass over the frame.
struct TQELWing::AxisInk {
  // labelBackground is the colour behind scale labels. border is set by bit 4 of scaleNumbers and
  // moves the labels from beside the axes to the box's bottom and left edges.
  LinePen axis;
  LinePen major;
  LinePen minor;
  std::int32_t majorAttribute = 0;
  TextStyle scale;
  TextStyle names;
  kernel::ColorRef labelBackground = 0;
  bool border = false;
};

// Built afresh by DrawAxes, DrawScaleLabels and DrawAxisNames, so each pass reads the current
// settings. Printing chooses the printed pen widths over the screen ones.
TQELWing::AxisInk TQELWing::MakeAxisInk() const {
  AxisInk ink;
  const bool printing = mapping.printing;
  const int axisWidth = printing ? axes.axisPrintedWidth : axes.axisPenWidth;
  const InkColor axisColor = InkColor::Index(preWin.roles[kAxisRole]);
  ink.axis = {axisColor, axisWidth, kLineSolid};
  const int gridWidth = printing ? axes.gridPrintedWidth : axes.gridPenWidth;
  // The minor lines are one pixel thinner than the major lines, except that width 1 stays 1. For
  // example, 3 gives 2.
  const int minorWidth = gridWidth - 1 == 0 ? 1 : gridWidth - 1;
  // Bit 64 of gridKind chooses dotted grid lines for both the major and minor pens.
  const int gridStyle = (axes.gridKind & 64) ? kLineDot : kLineSolid;
  const int gridIndex = preWin.roles[kGridRole];
  ink.major = {InkColor::Index(gridIndex), gridWidth, gridStyle};
  ink.minor = {InkColor::Index(gridIndex), minorWidth, gridStyle};
  ink.majorAttribute = MakeAttribute(gridIndex, gridWidth);
  ink.scale.font = SlotFont(kScaleFontSlot);
  ink.scale.pointSize = fontWin.pointSizes[kScaleFontSlot];
  ink.scale.color = axisColor;
  ink.scale.formula = true;
  // The name style starts as a copy of the scale style, keeping its colour and formula flag, and
  // then swaps in its own font and size.
  ink.names = ink.scale;
  ink.names.font = SlotFont(kNameFontSlot);
  ink.names.pointSize = fontWin.pointSizes[kNameFontSlot];
  // The role index is capped at the last colour role, so a larger setting cannot read past
  // preWin.roles.
  ink.labelBackground = Color(preWin.roles[std::min<int>(axes.labelBackgroundRole, shell::kColorRoleCount - 1)]);
  ink.border = (axes.scaleNumbers & 4) != 0;
  return ink;
}

void TQELWing::DrawAxes(FigurePainter& painter) {
  // With no axes, no lattice dots and no grid, nothing is drawn. In that case gridChanged and the
  // notice state are left untouched.
  if (!axes.axesShown && !axes.latticeDots && axes.gridKind == 0) return;
  const AxisInk ink = MakeAxisInk();
  // The grid layers are drawn first and the axes over them, all inside one Save/Restore. The names
  // come here only when labels are not opaque; otherwise DrawScaleLabels draws them after the
  // labels.
  painter.Save();
  PaintGrid();
  DrawGridlines(painter, ink.major, ink.minor);
  DrawPolarGrid(painter, ink.major);
  DrawLatticeDots(painter, ink.majorAttribute);
  DrawXAxis(painter, ink);
  DrawYAxis(painter, ink);
  if (!axes.opaqueLabels) DrawAxisNames(painter);
  painter.Restore();
  // gridChanged is cleared only after a full draw. The notice is drawn outside the outer
  // Save/Restore and saves its own state.
  axes.gridChanged = 0;
  DrawIntervalNotice(painter);
}

void TQELWing::DrawAxesAndLabels(FigurePainter& painter) {
  DrawAxes(painter);
  // The labels that were not drawn in the axis passes follow the axes, so they land on top of the
  // lines.
  DrawScaleLabels(painter);
}

void TQELWing::DrawXAxis(FigurePainter& painter, const AxisInk& ink) {
  const ViewMapping& m = mapping;
  const kernel::Box2& box = m.box;
  int y0 = 0;
  // y0 is the pixel row of y = 0. When that row is off screen the axis and its ticks are skipped,
  // but border labels are still drawn.
  const bool onScreen = YToScreenChecked(m, 0, y0);
  const int kind = axes.axesKind;
  // The x axis is drawn for axesKind 1, 3 and 4. otherAxis marks kinds 2 and 3, where the x label
  // at the origin is left out.
  const bool drawn = axes.axesShown && onScreen && kind != 0 && kind != 2;
  const bool otherAxis = axes.axesShown && (kind == 2 || kind == 3);
  const bool firstQuadrantOnly = (axes.gridKind & 31) == 17;
  Point2 start{box.xmin + kAxisInset * m.halfWidth, 0};
  const Point2 end{box.xmax - kAxisInset * m.halfWidth, 0};
  // With the low five bits of gridKind equal to 17, or with kind 4, the line starts at x = 0
  // instead of the inset left edge.
  if ((firstQuadrantOnly || kind == 4) && start.x < 0) start.x = 0;
  painter.SetPen(ink.axis);
  if (drawn) {
    painter.Comment("x axis begin");
    painter.Segment(start, end, false);
    if (axes.arrows) {
      const Real length = axes.arrowLength;
      ArrowheadShape shape{length, kArrowWidthRatio, static_cast<Real>(0.5), wing.solidArrowheads != 0};
      // The arrowhead's point sits one pixel inside the axis end and points along +x with length
      // arrowLength.
      painter.Arrowhead({end.x - m.unitsPerPixelX, 0}, {length, 0}, shape);
    }
    painter.Comment("x axis end");
  }

  const Real t = axes.tickHalfY;
  std::int32_t first = axes.tickFirstX;
  if (firstQuadrantOnly) first = std::max<std::int32_t>(first, 0);
  // The first tick index is raised to 0 or 1 to match the clipped start of the line.
  if (kind == 4) first = std::max<std::int32_t>(first, 1);
  const std::int32_t last = axes.tickLastX;
  // This check comes before painter.Save, so the early return leaves the painter's save stack
  // balanced.
  if (!WalkableRange(first, last, m.width)) return;
  const bool ticks = axes.ticks && drawn;
  const std::optional<kernel::ColorRef> background = ink.labelBackground;
  painter.Save();
  painter.SetTextStyle(ink.scale);
  if (ticks) painter.Comment("x-ticks begin");
  const int freq = std::max<int>(axes.xLabelFrequency, 1);
  // The tick's half-length in whole pixels, truncated. Its pixel span runs from y0 + p to y0 - p -
  // 1.
  const int p = static_cast<int>(std::fabs(t) * m.pixelsPerUnitY);
  for (std::int32_t i = first; i <= last; ++i) {
    // For example, gridOriginX 0, spacing 0.5 and i = -2 give a tick at x = -1.
    const Real x = axes.gridOriginX + i * axes.gridSpacingX;
    // The tick at the origin is skipped unless kind is 1, where the x axis stands alone.
    if (ticks && (std::fabs(x) > kZero || kind == 1)) {
      const int px = XToScreen(x);
      painter.Tick({x, -t}, {x, t}, {px, y0 + p}, {px, y0 - p - 1});
    }
    // Labels come in this pass only when xLabelsInAxisPass is set. In C++, -4 % 2 is 0 and -3 % 2
    // is -1, so with freq 2 the indices -4, -2, 0 and 2 are labelled on both sides of 0.
    if (axes.xLabelsInAxisPass && (drawn || ink.border) && i % freq == 0 && (std::fabs(x) > kZero || !otherAxis)) {
      // A border label hangs from the box bottom; otherwise it sits below the tick's lower end at
      // -t.
      const Point2 anchor{x, ink.border ? box.ymin : -t};
      DrawTickLabel(painter, x, anchor, ink.border, background);
    }
  }
  if (ticks) painter.Comment("x-ticks end");
  painter.Restore();
}

void TQELWing::DrawYAxis(FigurePainter& painter, const AxisInk& ink) {
  const ViewMapping& m = mapping;
  const kernel::Box2& box = m.box;
  int x0 = 0;
  const bool onScreen = XToScreenChecked(m, 0, x0);
  const int kind = axes.axesKind;
  const bool drawn = axes.axesShown && onScreen && (kind == 2 || kind == 3);
  const bool otherAxis = axes.axesShown && (kind == 1 || kind == 3);
  const bool firstQuadrantOnly = (axes.gridKind & 31) == 17;
  Point2 start{0, box.ymin + kAxisInset * m.halfHeight};
  const Point2 end{0, box.ymax - kAxisInset * m.halfHeight};
  if ((firstQuadrantOnly || kind == 4) && start.y < 0) start.y = 0;
  painter.SetPen(ink.axis);
  if (drawn) {
    painter.Comment("y axis begin");
    painter.Segment(start, end, false);
    if (axes.arrows) {
      const Real length = axes.arrowLength;
      ArrowheadShape shape{length, kArrowWidthRatio, static_cast<Real>(0.5), wing.solidArrowheads != 0};
      // The y arrowhead's length is scaled by the view's aspect.
      painter.Arrowhead({0, end.y - m.unitsPerPixelY}, {0, length * m.aspect}, shape);
    }
    painter.Comment("y axis end");
  }

  const Real t = axes.tickHalfX;
  std::int32_t first = axes.tickFirstY;
  if (firstQuadrantOnly) first = std::max<std::int32_t>(first, 0);
  if (kind == 4) first = std::max<std::int32_t>(first, 1);
  const std::int32_t last = axes.tickLastY;
  if (!WalkableRange(first, last, m.height)) return;
  const bool ticks = axes.ticks && drawn;
  const std::optional<kernel::ColorRef> background = ink.labelBackground;
  painter.Save();
  painter.SetTextStyle(ink.scale);
  if (ticks) painter.Comment("y-ticks begin");
  const int freq = std::max<int>(axes.yLabelFrequency, 1);
  // The y tick runs horizontally, so its half-length in pixels uses the x scale.
  const int p = static_cast<int>(std::fabs(t) * m.pixelsPerUnitX);
  for (std::int32_t i = first; i <= last; ++i) {
    const Real y = axes.gridOriginY + i * axes.gridSpacingY;
    if (ticks && (std::fabs(y) > kZero || kind == 2)) {
      const int py = YToScreen(y);
      // The tick's pixel span runs from x0 - p to x0 + p + 1.
      painter.Tick({-t, y}, {t, y}, {x0 - p, py}, {x0 + p + 1, py});
    }
    if (axes.yLabelsInAxisPass && (drawn || ink.border) && i % freq == 0 && (std::fabs(y) > kZero || !otherAxis)) {
      const Point2 anchor{ink.border ? box.xmin : -t, y};
      DrawYTickLabel(painter, y, anchor, ink.border, background);
    }
  }
  if (ticks) painter.Comment("y-ticks end");
  painter.Restore();
}

void TQELWing::DrawXScaleLabels(FigurePainter& painter, const AxisInk& ink) {
  // Bit 1 of scaleNumbers enables the x numbers and bit 2 the y numbers. This repeats the axis
  // pass's label rules without the ticks.
  if (!(axes.scaleNumbers & 1)) return;
  const ViewMapping& m = mapping;
  int y0 = 0;
  const int kind = axes.axesKind;
  const bool drawn = axes.axesShown && YToScreenChecked(m, 0, y0) && kind != 0 && kind != 2;
  const bool otherAxis = axes.axesShown && (kind == 2 || kind == 3);
  if (!drawn && !ink.border) return;
  std::int32_t first = axes.tickFirstX;
  if ((axes.gridKind & 31) == 17) first = std::max<std::int32_t>(first, 0);
  if (kind == 4) first = std::max<std::int32_t>(first, 1);
  if (!WalkableRange(first, axes.tickLastX, m.width)) return;
  const int freq = std::max<int>(axes.xLabelFrequency, 1);
  for (std::int32_t i = first; i <= axes.tickLastX; ++i) {
    const Real x = axes.gridOriginX + i * axes.gridSpacingX;
    if (i % freq != 0 || (std::fabs(x) <= kZero && otherAxis)) continue;
    DrawTickLabel(painter, x, {x, ink.border ? m.box.ymin : -axes.tickHalfY}, ink.border, ink.labelBackground);
  }
}

void TQELWing::DrawYScaleLabels(FigurePainter& painter, const AxisInk& ink) {
  if (!(axes.scaleNumbers & 2)) return;
  const ViewMapping& m = mapping;
  int x0 = 0;
  const int kind = axes.axesKind;
  const bool drawn = axes.axesShown && XToScreenChecked(m, 0, x0) && (kind == 2 || kind == 3);
  const bool otherAxis = axes.axesShown && (kind == 1 || kind == 3);
  if (!drawn && !ink.border) return;
  std::int32_t first = axes.tickFirstY;
  if ((axes.gridKind & 31) == 17) first = std::max<std::int32_t>(first, 0);
  if (kind == 4) first = std::max<std::int32_t>(first, 1);
  if (!WalkableRange(first, axes.tickLastY, m.height)) return;
  const int freq = std::max<int>(axes.yLabelFrequency, 1);
  for (std::int32_t i = first; i <= axes.tickLastY; ++i) {
    const Real y = axes.gridOriginY + i * axes.gridSpacingY;
    if (i % freq != 0 || (std::fabs(y) <= kZero && otherAxis)) continue;
    DrawYTickLabel(painter, y, {ink.border ? m.box.xmin : -axes.tickHalfX, y}, ink.border, ink.labelBackground);
  }
}

void TQELWing::DrawTickLabel(FigurePainter& painter, Real x, Point2 anchor, bool border,
                             std::optional<kernel::ColorRef> background) {
  // dir is -1 for a label below the axis and +1 for a label above the box bottom edge.
  const int dir = border ? 1 : -1;
  // The label is moved 4 pixels in world units. For example, with 0.01 units per pixel and dir -1,
  // anchor.y drops by 0.04.
  anchor.y += kLabelGap * dir * mapping.unitsPerPixelY;
  std::string text = XTickText(painter, x);
  // Only opaque labels keep a background.
  if (!axes.opaqueLabels) background.reset();
  const Point2 at = anchor;
  // at and pixel are fixed before PlaceLabel is called, so the label is drawn there. PlaceLabel's
  // result decides only whether it is drawn at all.
  const PointI pixel{XToScreen(anchor.x), YToScreen(anchor.y)};
  PixelBox rect;
  if (!PlaceLabel(painter, text, anchor, 0, dir, rect)) return;
  PutScaleLabel(painter, at, pixel, text, 0, dir, background);
}

void TQELWing::DrawYTickLabel(FigurePainter& painter, Real y, Point2 anchor, bool border,
                              std::optional<kernel::ColorRef> background) {
  // A y label whose anchor lies below the box bottom is not drawn.
  if (anchor.y < mapping.box.ymin) return;
  const int dir = border ? 1 : -1;
  anchor.x += kLabelGap * dir * mapping.unitsPerPixelX;
  std::string text = YTickText(painter, y);
  if (!axes.opaqueLabels) background.reset();
  const Point2 at = anchor;
  const PointI pixel{XToScreen(anchor.x), YToScreen(anchor.y)};
  PixelBox rect;
  if (!PlaceLabel(painter, text, anchor, dir, 0, rect)) return;
  PutScaleLabel(painter, at, pixel, text, dir, 0, background);
}

namespace {

std::string TickText(const FigurePainter& painter, Real value, int places, bool pi, std::uint16_t piCharacter,
                     std::uint16_t suffix) {
  // The 16-bit pi code is cast to char, which keeps only one byte.
  const std::string piChar(1, static_cast<char>(piCharacter));
  kernel::ScaleTextStyle style;
  style.places = places;
  style.multiplesOfPi = pi;
  // A painter that writes formula commands gets "\\pi" in place of the single pi character.
  style.piText = painter.FormulaSymbolsAsCommands() ? std::string_view("\\pi") : std::string_view(piChar);
  style.suffix = static_cast<char>(suffix);
  return kernel::ScaleLabelText(value, style);
}

}  // namespace

std::string TQELWing::XTickText(const FigurePainter& painter, Real value) const {
  return TickText(painter, value, axes.xLabelPlaces, axes.xScalePi != 0, axes.piCharacter, axes.labelSuffix);
}

std::string TQELWing::YTickText(const FigurePainter& painter, Real value) const {
  return TickText(painter, value, axes.yLabelPlaces, axes.yScalePi != 0, axes.piCharacter, axes.labelSuffix);
}

// Only the axes whose labels were left out of the axis passes are labelled here. The origin letter
// is skipped in border mode.
void TQELWing::DrawScaleLabels(FigurePainter& painter) {
  const AxisInk ink = MakeAxisInk();
  painter.Save();
  painter.SetTextStyle(ink.scale);
  if (!axes.xLabelsInAxisPass) DrawXScaleLabels(painter, ink);
  if (!axes.yLabelsInAxisPass) DrawYScaleLabels(painter, ink);
  if (axes.originLetter && !ink.border) {
    std::string text = "O";
    // The letter "O" sits at the lower-left tick ends, aligned -1, -1 like a point under and left
    // of the origin.
    const Point2 origin{-axes.tickHalfX, -axes.tickHalfY};
    const PointI pixel{XToScreen(origin.x), YToScreen(origin.y)};
    Point2 at = origin;
    PixelBox rect;
    if (PlaceLabel(painter, text, at, -1, -1, rect)) {
      PutScaleLabel(painter, origin, pixel, text, -1, -1, ink.labelBackground);
    }
  }
  painter.Restore();
  if (axes.opaqueLabels) DrawAxisNames(painter);
}

void TQELWing::DrawAxisNames(FigurePainter& painter) {
  // Names need both showAxisNames and axesShown to be set.
  if (!axes.showAxisNames || !axes.axesShown) return;
  const AxisInk ink = MakeAxisInk();
  const ViewMapping& m = mapping;
  const kernel::Box2& box = m.box;
  const Real gapX = kLabelGap * m.unitsPerPixelX;
  const Real gapY = kLabelGap * m.unitsPerPixelY;
  painter.Save();
  painter.SetTextStyle(ink.names);
  const auto place = [&](std::string text, Point2 anchor, int h, int v) {
    const PointI pixel{XToScreen(anchor.x), YToScreen(anchor.y)};
    PixelBox rect;
    if (PlaceLabel(painter, text, anchor, h, v, rect)) painter.Text(pixel, text, h, v, ink.labelBackground);
  };
  // When x numbers sit below the axis, the x name goes above it; that is drawn only if the box
  // bottom is at or below y = 0 within kNull. Otherwise it goes below, and needs the box top at or
  // above 0.
  const bool above = (axes.scaleNumbers & 1) && !ink.border;
  if (above ? box.ymin <= kNull : box.ymax >= -kNull) {
    const Real y = above ? axes.tickHalfY + gapY : -axes.tickHalfY - gapY;
    place(axes.axisNames[0], {box.xmax - gapX, y}, -1, above ? 1 : -1);
  }
  const bool right = (axes.scaleNumbers & 2) && !ink.border;
  if (right ? box.xmin + kNull <= 0 : box.xmax >= kNull) {
    const Real x = right ? axes.tickHalfX + gapX : -axes.tickHalfX - gapX;
    // The y name sits 2 pixels under the top of the box, to the right of the axis when y numbers
    // take the left side.
    place(axes.axisNames[1], {x, box.ymax - 2 * m.unitsPerPixelY}, right ? 1 : -1, -1);
  }
  painter.Restore();
}

void TQELWing::DrawIntervalNotice(FigurePainter& painter) {
  // State 1 shows the notice once and then becomes 2. A painter that shows no notices leaves it at
  // 1 for a later paint.
  if (axes.noticeState != 1 || !painter.ShowsNotices()) return;
  std::string text = resources::LoadString(kNoticeString);
  if (text.size() > kNoticeLength) text.resize(kNoticeLength);
  TextStyle style = painter.state().text;
  style.color = InkColor::Index(axes.noticeColor);
  style.formula = false;
  painter.Save();
  painter.SetTextStyle(style);
  // The notice is anchored 2 pixels inside the bottom-right corner, on the colour of role 0.
  painter.Text({mapping.width - 2, mapping.height - 2}, text, -1, 1, Color(preWin.roles[0]));
  painter.Restore();
  axes.noticeState = 2;
}

}  // namespace view
