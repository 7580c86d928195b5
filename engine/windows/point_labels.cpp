// The point markers and labels that end every drawing pass of a geometry window: a marker of the
// point's style, then its name in the label font with the subscript in a smaller font, placed at
// the point's label offset; in a writer that sets texts itself, the name as a TeX formula.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/windows/geom10_win.h"
#include "kernel/labels.h"
#include "kernel/number_text.h"

namespace engine {

namespace {

// The marker shape of each point style (the painter's marker styles).
constexpr std::uint32_t kShapeOfStyle[kMarkerStyles] = {0, 1, 1, 8, 9};

// The place of a letter with its primes ("A", "B'", "C\"") among a pass's measured letters; -1
// for any other text.
int LetterSlot(std::string_view letter) {
  if (letter.empty() || letter.size() > 2 || letter[0] < 'A' || letter[0] > 'Z') return -1;
  const int primes = letter.size() == 1 ? 0 : letter[1] == '\'' ? 1 : letter[1] == '"' ? 2 : -1;
  return primes < 0 ? -1 : primes * kernel::kLabelLetters + (letter[0] - 'A');
}

// A label the paint leaves out (of a point that does not exist, out of view, or in a layer not
// drawn) has no box: what a paint keeps of the labels depends on that paint alone, not on the
// paints before it.
void ForgetLabelBox(PointNameRecord& name) {
  name.left = 0;
  name.top = 0;
  name.width = 0;
  name.height = 0;
}

}  // namespace

void TGeom10Win::DrawLabels(view::FigurePainter& painter, int point, int colourRole) {
  const FigureTables& t = tables();
  if (t.last_point < 0) return;
  const int first = point < 0 ? 0 : point;
  const int last = point < 0 ? t.last_point : std::min<int>(point, t.last_point);

  view::TextStyle font;
  // A label drawn on its own (the dragged point's) keeps the label font.
  font.font = SlotFont(0);
  const int role = colourRole >= 0 && colourRole < shell::kColorRoleCount ? colourRole : kLabelColorRole;
  font.color = view::InkColor::Index(preWin.roles[static_cast<std::size_t>(role)]);
  view::TextStyle subscriptFont = font;
  subscriptFont.font.height = font.font.height * 2 / 3;
  if (subscriptFont.font.height == 0) subscriptFont.font.height = -10;
  const bool keepBoxes = !qelWin.printing && device.magnifier == 1;

  painter.Save();
  // The label font's height measured on "M", the subscript's width on "2": once a pass.
  LabelFonts fonts{font, subscriptFont, 0, 0, keepBoxes};
  painter.SetTextStyle(subscriptFont);
  fonts.subscriptWidth = painter.TextExtent("2").width;
  painter.SetTextStyle(font);
  fonts.height = painter.TextExtent("M").height;
  // The labels keep their pictures for the label colour; one in another colour is made for its pass.
  if (!painter.SetsTextsItself() && role == kLabelColorRole) {
    LabelPassFonts passFonts{font, subscriptFont, fonts.height, fonts.subscriptWidth, 0, 0};
    if (const platform::DC* dc = painter.Device()) {
      const platform::DeviceCaps caps = dc->GetDeviceCaps();
      passFonts.dpiX = caps.dpiX;
      passFonts.dpiY = caps.dpiY;
    }
    fonts.stampFonts = labelStamps_.SerialOfFonts(passFonts);
  }
  painter.Comment("begin labels");
  // A point of the drawing only (the centre of an arc at right angles to a circle, outside the
  // hyperbolic plane) is no point of the window: it has neither marker nor label.
  const std::vector<std::uint8_t> drawingOnly = PointsOfTheDrawingOnly(t, model());
  for (int i = first; i <= last; ++i) {
    const bool ofDrawingOnly = static_cast<std::size_t>(i) < drawingOnly.size() && drawingOnly[i] != 0;
    if (ofDrawingOnly ||
        (point < 0 && static_cast<std::size_t>(i) < labelLayer.size() && labelLayer[i] == labelLayerSkip)) {
      if (keepBoxes) ForgetLabelBox(tables().names[i]);
      continue;
    }
    DrawPointLabel(painter, i, fonts);
  }
  painter.Comment("end labels");
  painter.Restore();
}

platform::Rect TGeom10Win::LabelBox(int i) const {
  const FigureTables& t = tables();
  if (i < 0 || i > t.last_point || !t.exists[i] || !t.second_flag[i] || !InView(t.xy[i])) return {};
  platform::PointI pixel;
  WorldToPixel(t.xy[i], pixel);
  const PointNameRecord& name = t.names[i];
  platform::Rect box;
  const int style = labelDisplay.globalMarker != 0 ? labelDisplay.globalMarker : name.marker;
  if (style > 0 && style < kMarkerStyles) {
    // The marker reaches its size to each side of the point, its pen one pixel further.
    const int r = std::max<int>(labelDisplay.markerSize, 1) + 2;
    box = {pixel.x - r, pixel.y - r, pixel.x + r + 1, pixel.y + r + 1};
  }
  const bool labelled = labelDisplay.labelMode == 1 || (labelDisplay.labelMode == 0 && name.shown != 0);
  if (labelled && name.width > 0 && name.height > 0) {
    // The subscript hangs below the letter's box by up to half its height.
    const int left = pixel.x + name.left - 3;
    const int top = pixel.y + name.top - 3;
    box = platform::Unite(box, {left, top, left + name.width + 6, top + name.height * 3 / 2 + 6});
  }
  return box;
}

void TGeom10Win::DrawPointLabel(view::FigurePainter& painter, int i, LabelFonts& fonts) {
  FigureTables& t = tables();
  const Point2& p = t.xy[i];
  if (!t.exists[i] || !t.second_flag[i] || !InView(p)) {
    if (fonts.keepBoxes) ForgetLabelBox(t.names[i]);
    return;
  }
  platform::PointI pixel;
  WorldToPixel(p, pixel);
  PointNameRecord& name = t.names[i];

  const int style = labelDisplay.globalMarker != 0 ? labelDisplay.globalMarker : name.marker;
  if (style > 0 && style < kMarkerStyles) {
    const int colour = style == 2 ? labelDisplay.secondMarkerColor : labelDisplay.markerColor;
    // The labels leave the pen and brush alone: a point marked as the one before keeps them.
    const view::LinePen pen{view::InkColor::Index(colour), 1, view::kLineSolid};
    const view::FillBrush brush{true, view::InkColor::Index(colour), 0};
    if (!(painter.state().pen == pen)) painter.SetPen(pen);
    if (!(painter.state().brush == brush)) painter.SetBrush(brush);
    const int size = style == 3 ? labelDisplay.markerSize * 80 / 100 : labelDisplay.markerSize;
    painter.Marker(p, kShapeOfStyle[style], std::max(size, 1), fonts.markers[style]);
  }

  // A label the letters mode or its own flag leaves out gets the box it is drawn in when lettered
  // again (what its file keeps): the mode is the window's, not the figure's, and the box depends on
  // the label and its offset alone, not on whether a paint drew it before.
  const bool labelled = labelDisplay.labelMode == 1 || (labelDisplay.labelMode == 0 && name.shown != 0);
  if (!labelled) {
    if (fonts.keepBoxes && !painter.SetsTextsItself()) DrawLabelText(painter, i, pixel, fonts, false);
    return;
  }
  if (painter.SetsTextsItself()) {
    // A writer that sets its texts itself (PiCTeX) gets the label as one formula, "A_{1}" or
    // "A'", centred where the label's box is centred on the screen.
    std::string tex;
    if (!kernel::IndexToTeXLabel(name.label, tex)) return;
    view::TextStyle formula = fonts.font;
    formula.formula = true;
    formula.display = false;
    painter.SetTextStyle(formula);
    painter.TextAtPoint({p.x + name.dx * mapping.unitsPerPixelX, p.y - name.dy * mapping.unitsPerPixelY}, tex);
    return;
  }
  DrawLabelText(painter, i, pixel, fonts);
}

void TGeom10Win::DrawLabelText(view::FigurePainter& painter, int i, platform::PointI pixel, LabelFonts& fonts,
                               bool draw) {
  PointNameRecord& name = tables().names[i];
  // Without a serial of its fonts the pass keeps no pictures: the label is drawn from a stamp of
  // its own, and the one it keeps for the label colour stays.
  PointLabelStamp passStamp;
  PointLabelStamp& stamp = fonts.stampFonts != 0 ? labelStamps_.At(i) : passStamp;
  // A stamp made in these fonts for this label keeps its measures; its pictures may be missing
  // (a text drawn for the first time is drawn without one) or not fit the target.
  const bool serves = fonts.stampFonts != 0 && stamp.fonts == fonts.stampFonts && stamp.label == name.label;
  std::string letter;
  std::string subscript;
  bool named = false;
  const auto nameTexts = [&] {
    if (!named) named = kernel::IndexToLabel(name.label, letter, subscript);
    return named;
  };
  if (!serves) {
    stamp = {};
    if (!nameTexts()) return;
    painter.SetTextStyle(fonts.font);
    const int slot = LetterSlot(letter);
    std::optional<platform::SizeI> measured = slot < 0 ? std::nullopt : fonts.letterSizes[slot];
    if (!measured) {
      measured = painter.TextExtent(letter);
      if (slot >= 0) fonts.letterSizes[slot] = measured;
    }
    stamp.label = name.label;
    stamp.fonts = fonts.stampFonts;
    stamp.letterWidth = measured->width;
    stamp.width = measured->width + static_cast<int>(subscript.size()) * fonts.subscriptWidth;
    stamp.hasSubscript = !subscript.empty();
  }
  const int h = fonts.height;
  const int w = stamp.width;
  // On a printed page the offset grows with the figure.
  const kernel::Real scale = qelWin.printing ? device.printFactor : kernel::Real{1};
  const int left = kernel::RoundLD(scale * name.dx) - w / 2;
  const int top = kernel::RoundLD(scale * name.dy) - h / 2;
  if (fonts.keepBoxes) {
    name.left = static_cast<std::int16_t>(left);
    name.top = static_cast<std::int16_t>(top);
    name.width = static_cast<std::int16_t>(w);
    name.height = static_cast<std::int16_t>(h);
  }
  if (!draw) return;
  const platform::PointI at{pixel.x + left, pixel.y + top};
  if (!(serves && painter.PutTextStamp(at, stamp.letter))) {
    if (!nameTexts()) return;
    painter.SetTextStyle(fonts.font);
    painter.TextKeepingStamp(at, letter, stamp.letter);
  }
  if (!stamp.hasSubscript) return;
  const platform::PointI below{at.x + stamp.letterWidth, at.y + h * 15 / 32};
  if (!(serves && painter.PutTextStamp(below, stamp.subscript))) {
    if (!nameTexts()) return;
    painter.SetTextStyle(fonts.subscript);
    painter.TextKeepingStamp(below, subscript, stamp.subscript);
  }
}

}  // namespace engine
