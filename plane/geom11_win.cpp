/*
 * Manages a figure window that keeps a construction history. The constructor sets the history
 * header to the "untitled" string and keeps the title as the default file name. `ClearFigure`
 * empties the history, pictures, texts, user functions, data rows, graphs and fills, then resets
 * the tables and the view. `NewFigure` runs it only when the figure has points, then restores the
 * default file name and captions and reports the change through `FigureChanged`. `HideToolDialogs`
 * hides every modeless dialog except those for which `OutlivesFigure` holds, plus those of the
 * graph window.
 */
#include "plane/geom11_win.h"

#include <algorithm>

#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/mark_dlg.h"
#include "engine/windows/slide_dlg.h"
#include "engine/windows/trace_dlg.h"
#include "plane/graph_win.h"
#include "platform/modeless_dialogs.h"
#include "plane/candidate_dialogs.h"
#include "plane/object_dialogs.h"
#include "resources/resource_library.h"

namespace plane {

namespace {

constexpr kernel::Real kClearedHalfExtent = 5;
constexpr int kStringUntitled = 110;

}  // namespace

TGeom11Win::TGeom11Win(platform::FrameWindow* parent, std::string_view title)
    : TGeom10Win(parent, title), historyHeader(resources::LoadString(kStringUntitled)), defaultFileName_(title) {}

engine::MacroRange TGeom11Win::MacroStepRange() const {
  // The history's macro step positions are narrowed to 16-bit values.
  const auto [first, last] = history().MacroStepPositions();
  return {static_cast<std::int16_t>(first), static_cast<std::int16_t>(last)};
}

void TGeom11Win::SetMacroStepRange(const engine::MacroRange& range) { history().SetMacroSteps(range.first, range.last); }

void TGeom11Win::ClearFigure() {
  ClearAuthorData();
  ClearHistory();
  FreePictureList();
  FreeTexts();
  FreeTextList3();
  compiler.settings.user_functions.clear();
  FreeDataRows();
  HideToolDialogs();
  // The graphs belong to the figure; the graph window keeps its place and view.
  graphState.items.Clear();
  graphState.texts.clear();
  graphState.measurement = 0;
  ClearUndoMarks();
  importMarks = {};
  transformImages = {};
  TruncateItemList(0);
  // The tables are reset only after every store built from them has been cleared.
  engine::FigureTables& t = tables();
  t.ResetForReplay();
  t.ForgetLabelsHad();
  // The entry a slot of this window has before a point is put there, and what Undo leaves in the
  // slots it frees.
  const auto offset = static_cast<std::int16_t>(defaultLabelOffset);
  engine::BlankPointEntry& blank = t.blank_point;
  blank = {};
  // The blank name has label 0xFFFF, is shown with marker 2, and is moved by `defaultLabelOffset`
  // in both directions.
  blank.name.label = 0xFFFF;
  blank.name.shown = 1;
  blank.name.marker = 2;
  blank.name.dx = offset;
  blank.name.dy = offset;
  blank.attr = {-1, {-1, -1, -1, -1}, 0};
  for (engine::PointNameRecord& name : t.names) name = blank.name;
  t.NoteLabelsThrough(engine::kLastPointLimit);
  // Each attribute slot takes the blank tag and words but keeps its own value.
  for (engine::PointAttrRecord& attr : t.attrs) attr = {blank.attr.tag, blank.attr.words, attr.value};
  for (kernel::SegmentRecord& line : t.lines) line.exists = 0;
  stepEngine.figure_counter = 0;
  stepEngine.randomize_allowed = 0;
  // The view is centred at 0, 0 with a half extent of 5 on both axes.
  SetView(0, 0, kClearedHalfExtent, kClearedHalfExtent, false);
  wing.pictureValid = 0;
  // The cleared figure starts unmodified and untitled.
  fileMsg.modified = 0;
  historyHeader = resources::LoadString(kStringUntitled);
  SetupMenuChecks(false);
}

void TGeom11Win::HideToolDialogs() {
  for (platform::Dialog* dialog : platform::ModelessDialogs(*this))
    if (!OutlivesFigure(*dialog)) dialog->Hide();
  if (graphWindow_ != nullptr)
    for (platform::Dialog* dialog : platform::ModelessDialogs(*graphWindow_)) dialog->Hide();
  HideGraphWindow();
}

void TGeom11Win::NewFigure() {
  // A figure without points (`last_point` below 0) is left as it is, with its file name, captions
  // and slider panels.
  if (tables().last_point < 0) return;
  ClearFigure();
  // A new figure starts with no tool dialog open: the slider panels belonged to the figure before.
  for (int k = 0; k < engine::kSliderCount; ++k)
    if (engine::TSlideDlg* panel = sliderDialog(k); panel != nullptr && panel->IsCreated()) panel->Hide();
  // The figure goes back to the window's title and counts as not named.
  fileMsg.fileName = defaultFileName_;
  fileMsg.named = 0;
  UpdateCaption(false);
  UpdateDataCaption();
  wing.pictureValid = 0;
  Invalidate(false);
  SetupMenuChecks(false);
  FigureChanged();
}

}  // namespace plane
