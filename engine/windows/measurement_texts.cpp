// The measurement texts of a geometry window: added below one another, shown with their values.
#include "engine/equation_text.h"
#include "engine/windows/geom_win.h"

namespace engine {

namespace {

// The font slot of the measurements (Other > Fonts > Measurements).
constexpr int kMeasurementFontSlot = 2;
constexpr int kFirstPixel = 3;
constexpr int kRowGap = 3;
constexpr std::size_t kValueLead = 3;  // " = " or " : "

}  // namespace

// The first text goes at pixel (3,3). Each later one goes three pixels below the last shown
// measurement, at that text's left. When that row would start below the view's lower edge, a new
// column starts at half the client width, at the top. The last item is turned to absolute
// coordinates only while it is read, then back to relative ones.
void TGeomWin::AddTextItem(const std::string& text, int resultCode, bool shown) {
  view::TextList& list = textItems.measurements;
  platform::PointI pixel{kFirstPixel, kFirstPixel};
  if (view::TextItem* last = view::TextListLastShown(list, false)) {
    TextToAbsolute(*last);
    if (last->y2 - kRowGap * mapping.unitsPerPixelY >= mapping.box.ymin) {
      pixel = {XToScreen(last->x), YToScreen(last->y2) + kRowGap};
    } else {
      pixel = {ClientWidth() / 2, kFirstPixel};
    }
    TextToRelative(*last);
  }
  view::TextItem item = InitTextItem(pixel, preWin.roles[kTextColorRole], kMeasurementFontSlot);
  item.shown = shown ? 1 : 0;
  item.text = text.substr(0, view::kTextFieldBytes - 1);
  item.evalCode = static_cast<std::uint16_t>(MeasurementState(resultCode));
  // The number is the index the item gets in the list, counted before it is added.
  item.number = static_cast<std::int16_t>(list.size());
  item.tie = view::kTieFrame;
  TextToRelative(item);
  list.push_back(std::move(item));
}

std::string TGeomWin::GetItemText(const view::TextItem& item) {
  // Codes at or above kMeasurementCodeLimit are evaluated texts. Below kValueOnlyCode, the text is
  // shown with its formatted value after it. Between the two, only the value is shown, without its
  // three-character lead: " = 2.5" shows as "2.5".
  if (item.evalCode >= kMeasurementCodeLimit) return EvaluatedItemText(item);
  std::string value;
  FormatEquation(compiler, item.text, value);
  if (item.evalCode < kValueOnlyCode) return item.text + value;
  return value.size() > kValueLead ? value.substr(kValueLead) : std::string();
}

void TGeomWin::RescaleTexts(kernel::Real newHalfWidth, kernel::Real newHalfHeight, kernel::Real oldHalfWidth,
                            kernel::Real oldHalfHeight) {
  TFuncWin::RescaleTexts(newHalfWidth, newHalfHeight, oldHalfWidth, oldHalfHeight);
  view::TextListRescaleFrameTexts(textItems.measurements, textItems.measurementScale, newHalfWidth, newHalfHeight, oldHalfWidth, oldHalfHeight);
}

// Only measurement items are placed from the corner; evaluated texts are not.
bool TGeomWin::SetFromCorner(const view::TextItem& item) const { return item.evalCode < kMeasurementCodeLimit; }

}  // namespace engine
