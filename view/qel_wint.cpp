/*
 * Manages the window's texts in three lists (plain, evaluated and measurements) and keeps them
 * placed as the view changes. Positions are stored relative to an anchor: a tied object, the view
 * centre for frame-tied texts, or the origin. The To/From pairs convert them around any work done
 * in world coordinates. Every view change goes through RescalingView, which records the old half
 * sizes, runs the change and rescales the plain texts. Text commands edit the lists, mark the file
 * modified and repaint.
 */
#include "view/qel_wint.h"

#include <algorithm>
#include <cmath>

#include "kernel/number_text.h"
#include "platform/dc.h"
#include "platform/frame_window.h"
#include "platform/modal_responder.h"
#include "platform/stored_fonts.h"
#include "resources/resource_library.h"

namespace view {

using kernel::Point2;
using kernel::Real;

namespace {

// Views closer than this part of their size are the same view (rounding of the box arithmetic).
constexpr Real kSameViewTolerance = static_cast<Real>(1e-12);
constexpr int kDeleteAllTextString = 69;
constexpr int kCarefulString = 2;
// Home positions keep this many pixels from the view's edges.
constexpr int kHomeMargin = 3;

}  // namespace

TQELWint::TQELWint(platform::FrameWindow* parent, std::string_view title) : TGridWin(parent, title) {
  // The table starts with entries 0 through kEvalTableInitialHighest.
  SetEvalTableSize(kEvalTableInitialHighest);
}

// --- View changes -------------------------------------------------------------------------------

template <class Change>
void TQELWint::RescalingView(Change change) {
  // Accepts any callable. The half sizes are captured before the change so RescaleTexts gets both
  // the new and the old values.
  const Real oldWidth = mapping.halfWidth;
  const Real oldHeight = mapping.halfHeight;
  change();
  RescaleTexts(mapping.halfWidth, mapping.halfHeight, oldWidth, oldHeight);
}

void TQELWint::SetViewBox(const Point2& centre, Real halfWidth, Real halfHeight, bool unequal) {
  // The previous half sizes are recorded even when the view turns out to be the same.
  previousHalfWidth = mapping.halfWidth;
  previousHalfHeight = mapping.halfHeight;
  // The tolerance scales with the larger half size: a half width of 10 gives 1e-11.
  const Real tolerance = kSameViewTolerance * std::max(mapping.halfWidth, mapping.halfHeight);
  const bool same = (mapping.unequal != 0) == unequal &&
                    std::fabs(mapping.centre.x - centre.x) <= tolerance &&
                    std::fabs(mapping.centre.y - centre.y) <= tolerance &&
                    std::fabs(mapping.halfWidth - halfWidth) <= tolerance &&
                    std::fabs(mapping.halfHeight - halfHeight) <= tolerance;
  if (!same) {
    RescalingView([&] {
      ViewStack(1);
      SetView(centre.x, centre.y, halfWidth, halfHeight, unequal);
    });
  }
  // Invalidates and repaints even when the view did not change.
  wing.pictureValid = 0;
  Invalidate(false);
}

void TQELWint::OnSize(int width, int height) {
  // Normally a resize rescales the texts like any other view change.
  if (!holdTextScale) {
    RescalingView([&] { TGridWin::OnSize(width, height); });
    return;
  }
  const Real oldWidth = mapping.halfWidth;
  const Real oldHeight = mapping.halfHeight;
  TGridWin::OnSize(width, height);
  // The hold lasts only until a resize actually changes the half sizes; later changes rescale
  // again.
  if (mapping.halfWidth != oldWidth || mapping.halfHeight != oldHeight) holdTextScale = 0;
}

void TQELWint::LastView() {
  RescalingView([this] { TGridWin::LastView(); });
}

void TQELWint::ResetView() {
  RescalingView([this] { TGridWin::ResetView(); });
}

void TQELWint::SetSquareView(const Point2& centre, Real halfWidth) {
  RescalingView([&] { TGridWin::SetSquareView(centre, halfWidth); });
}

void TQELWint::SetViewExtents(Real cx, Real cy, Real hw, Real hh, bool unequal) {
  RescalingView([&] { TGridWin::SetViewExtents(cx, cy, hw, hh, unequal); });
}

void TQELWint::RescaleTexts(Real newHalfWidth, Real newHalfHeight, Real oldHalfWidth, Real oldHalfHeight) {
  // Only the plain list and its scale are rescaled; evaluated and measurement texts keep their
  // positions.
  TextListRescaleFrameTexts(textItems.plain, textItems.plainScale, newHalfWidth, newHalfHeight, oldHalfWidth, oldHalfHeight);
}

// --- Items --------------------------------------------------------------------------------------

TextList& TQELWint::List(TextListKind kind) {
  switch (kind) {
    case TextListKind::Evaluated:
      return textItems.evaluated;
    case TextListKind::Measurements:
      return textItems.measurements;
    // Any other kind maps to the plain list.
    default:
      return textItems.plain;
  }
}

Point2 TQELWint::TextAnchor(const TextItem& item) {
  // A frame-tied text moves with the view centre: with centre (5,5), a stored (1,2) is drawn at
  // (6,7).
  if (TiedToObject(item)) return ObjectPosition(item.tie);
  if (TiedToFrame(item)) return mapping.centre;
  return {0, 0};
}

void TQELWint::TextToAbsolute(TextItem& item) {
  const Point2 anchor = TextAnchor(item);
  item.x += anchor.x;
  item.y += anchor.y;
}

kernel::Point2 TQELWint::AbsoluteCorner(const TextItem& item) {
  // Gives the same point as TextToAbsolute without changing the item.
  const Point2 anchor = TextAnchor(item);
  return {item.x + anchor.x, item.y + anchor.y};
}

void TQELWint::TextToRelative(TextItem& item) {
  const Point2 anchor = TextAnchor(item);
  // This must use the same anchor as the matching TextToAbsolute; if the anchor moves in between,
  // the text moves with it.
  item.x -= anchor.x;
  item.y -= anchor.y;
}

TextItem TQELWint::InitTextItem(platform::PointI pixel, int colorIndex, int fontSlot) const {
  TextItem item;
  // An out-of-range slot is clamped to the nearest valid slot.
  const auto slot = static_cast<std::size_t>(std::clamp(fontSlot, 0, kernel::kFontSlotCount - 1));
  item.font = fontWin.fonts[slot];
  item.color = Color(colorIndex);
  // Both corners start at the clicked point.
  item.x = item.x2 = XToWorld(pixel.x);
  item.y = item.y2 = YToWorld(pixel.y);
  // Point sizes are clamped to 0 through 99 to fit the stored word.
  item.sizeWord = static_cast<std::uint16_t>(std::clamp(fontWin.pointSizes[slot], 0, 99));
  return item;
}

void TQELWint::SetEvalTableSize(int highest) {
  // Every entry is reset, and a highest index of 10 gives 11 entries. lastEvalEntry -1 marks none
  // in use.
  textItems.evalTable.assign(static_cast<std::size_t>(highest) + 1, EvalTextEntry{});
  textItems.lastEvalEntry = -1;
}

void TQELWint::GrowEvalTable() {
  // The entries in use keep their settings and strings; the new ones start empty.
  textItems.evalTable.resize(textItems.evalTable.size() + kEvalTableGrowth);
}

bool TQELWint::WriteTexts(const TextList& list) {
  kernel::ByteWriter* out = OutFile();
  // Returns false without writing when no output file is open.
  if (out == nullptr) return false;
  WriteTextList(*out, list);
  return true;
}

bool TQELWint::ReadTexts(bool keepShownFlags, TextList& list) {
  kernel::ByteReader* in = InFile();
  // False when no input file is open or the read fails.
  return in != nullptr && ReadTextList(*in, keepShownFlags, list);
}

// --- Home positions, showing and deleting -------------------------------------------------------

void TQELWint::ArrangeHomePositions() {
  // Only the measurement texts get home positions.
  TextList& list = textItems.measurements;
  if (list.empty()) return;
  int tallest = 0;
  // Without a DC, or with no shown text, tallest stays 0.
  if (auto dc = GetDC()) {
    for (const TextItem& item : list) {
      if (!item.shown) continue;
      dc->SelectFont(platform::FontSpecFromRecord(item.font));
      tallest = std::max(tallest, dc->GetTextExtent(GetItemText(item)).height);
    }
  }
  Real rowHeight = tallest * mapping.unitsPerPixelY;
  // A near-zero row height means nothing was measured. A tenth of the half height is used instead,
  // and no repaint follows.
  const bool repaint = rowHeight >= static_cast<Real>(1e-13);
  if (!repaint) rowHeight = static_cast<Real>(0.1) * mapping.halfHeight;
  // A text taller than the view still gets a row of its own in each column.
  const int rows = std::max(
      1, kernel::RoundLD((2 * mapping.halfHeight - 2 * kHomeMargin * mapping.unitsPerPixelY) / rowHeight));
  const int count = static_cast<int>(list.size());
  // Columns round up: with a half height of 5, a row height of 1 and negligible margins there are
  // 10 rows, so 25 texts need 3 columns.
  const int columns = (count + rows - 1) / rows;
  const Real columnWidth = (2 * mapping.halfWidth - 2 * kHomeMargin * mapping.unitsPerPixelX) / columns;
  for (int k = 0; k < count; ++k) {
    TextItem& item = list[static_cast<std::size_t>(k)];
    // Text k goes to column k/rows and row k%rows, counted from the top left. Hidden texts are
    // placed as well.
    item.x = mapping.box.xmin + kHomeMargin * mapping.unitsPerPixelX + columnWidth * (k / rows);
    item.y = mapping.box.ymax - rowHeight * (k % rows) - kHomeMargin * mapping.unitsPerPixelY;
    item.tie = kTieFrame;
    // Each text is tied to the frame, made horizontal, and stored relative to the view centre.
    item.font.escapement = 0;
    TextToRelative(item);
  }
  fileMsg.modified = 1;
  if (repaint) {
    TextPictureChanged();
    Invalidate(false);
  }
}

void TQELWint::TextListBringIntoView(TextList& list) {
  // k counts the texts moved, so they stack downward. The second is placed at ymax minus 0.2 times
  // the half height.
  int k = 0;
  for (TextItem& item : list) {
    if (!TiedToFrame(item)) continue;
    TextToAbsolute(item);
    if (!InView({item.x, item.y})) {
      ++k;
      item.x = mapping.box.xmin + static_cast<Real>(0.1) * mapping.halfWidth;
      item.y = mapping.box.ymax - static_cast<Real>(0.1) * mapping.halfHeight * k;
    }
    TextToRelative(item);
  }
}

void TQELWint::FreeTexts() {
  // Measurement texts are kept.
  textItems.plain.clear();
  textItems.evaluated.clear();
  textItems.lastEvalEntry = -1;
}

void TQELWint::CmDeleteTexts() {
  // Any answer other than yes leaves the texts untouched.
  if (AskBox(resources::LoadString(kDeleteAllTextString), resources::LoadString(kCarefulString),
             shell::kAskYesNo) != platform::IDYES)
    return;
  FreeTexts();
  TextsChanged();
}

void TQELWint::CmToggleTexts() {
  for (TextList* list : {&textItems.plain, &textItems.evaluated, &textItems.measurements})
    TextListToggleShown(*list);
  // All lists are toggled before any is brought into view, so texts just shown are moved into view
  // too.
  for (TextList* list : {&textItems.plain, &textItems.evaluated, &textItems.measurements})
    TextListBringIntoView(*list);
  TextPictureChanged();
  Invalidate(false);
}

void TQELWint::TextsChanged() {
  fileMsg.modified = 1;
  TextPictureChanged();
  InvalidateBuffer(0);
  Invalidate(false);
}

// --- Commands -----------------------------------------------------------------------------------

bool TQELWint::OnCommand(int id) {
  switch (id) {
    case kCmdDeleteTexts:
      CmDeleteTexts();
      return true;
    case kCmdHomePositions:
      ArrangeHomePositions();
      return true;
    case kCmdToggleTexts:
      CmToggleTexts();
      return true;
    case kCmdTextTool:
    case kCmdEvalTextTool:
      SetCurrentTool(static_cast<std::uint16_t>(id));
      return true;
    default:
      return TGridWin::OnCommand(id);
  }
}

void TQELWint::EnableCommand(platform::CommandState& state) {
  switch (state.id) {
    case kCmdDeleteTexts:
    case kCmdToggleTexts:
      // Measurement texts do not enable deleting or toggling; only the plain and evaluated lists
      // count.
      state.enabled = !textItems.plain.empty() || !textItems.evaluated.empty();
      return;
    case kCmdHomePositions:
      state.enabled = !textItems.measurements.empty();
      return;
    case kCmdTextTool:
    case kCmdEvalTextTool:
      state.checked = qelWin.currentTool == state.id;
      return;
    default:
      TGridWin::EnableCommand(state);
  }
}

}  // namespace view
