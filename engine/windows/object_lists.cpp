// Other > Lists: the points, lines and circles of the figure as plain text in companion text
// windows, and the table text that collects text pasted from the clipboard.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/object_list_text.h"
#include "engine/windows/geom10_win.h"
#include "kernel/file_names.h"
#include "kernel/number_text.h"
#include "platform/clipboard.h"
#include "resources/resource_library.h"
#include "shell/pre_text_win.h"

namespace engine {

namespace {

constexpr int kStringPoints = 103;
constexpr int kStringTable = 135;
constexpr int kStringLines = 238;
constexpr int kStringCircles = 239;
constexpr int kStringUnit = 293;

constexpr int kCmdListPoints = 811;
constexpr int kCmdListLines = 746;
constexpr int kCmdListCircles = 787;
constexpr int kCmdTableSee = 967;
constexpr int kCmdTablePaste = 968;
constexpr int kCmdTableClear = 969;
constexpr int kCmdDeleteLines = 742;
constexpr int kCmdDeleteAllLines = 1160;
constexpr int kCmdPasteCoordinates = 734;

}  // namespace

// Ids it does not handle give false, so the caller can pass them on elsewhere.
bool TGeom10Win::ObjectCommand(int id) {
  switch (id) {
    case kCmdListPoints: CmListPoints(); return true;
    case kCmdListLines: CmListLines(); return true;
    case kCmdListCircles: CmListCircles(); return true;
    case kCmdTablePaste: CmTablePaste(); return true;
    case kCmdTableSee: ShowTableText(); return true;
    case kCmdTableClear: CmTableClear(); return true;
    case kCmdDeleteLines: CmDeleteLines(); return true;
    case kCmdDeleteAllLines: CmDeleteAllLines(); return true;
    case kCmdPasteCoordinates: CmPasteCoordinates(); return true;
    default: return false;
  }
}

// Each kind's text window is made on first use and kept in listWindows_. It starts with its hidden
// flag set, and only ShowList clears that flag, so ListOpen counts it as closed until it has been
// shown.
shell::TTextWin* TGeom10Win::ListWindow(ListKind kind) {
  shell::TTextWin*& window = listWindows_[static_cast<std::size_t>(kind)];
  if (window == nullptr) {
    window = new shell::TTextWin(this, "", "", {}, fontWin.textSlot);
    window->fileMsg.hidden = 1;
    window->Create();
  }
  return window;
}

// Numbers in the lists follow the window's setting for decimals.
std::string TGeom10Win::ListNumber(Real x) const { return kernel::FormatLD(x, 0, numberFormat.decimals); }

namespace {

// Fills the window with the list: its title names the figure's file as the file dialogs show it;
// the text's own title (printed and saved with it) is program text.
void FillList(shell::TTextWin& window, const TGeom10Win::ListContent& list, const std::string& figureFile) {
  // The saved file name is the list's word plus ".txt". ClearModified comes last, so a freshly
  // filled list counts as unedited and FollowFigure goes on refreshing it.
  window.SetFileCaption(list.heading + " [", kernel::FileNamePart(figureFile, false), "]");
  window.preText.title = window.Caption();
  window.fileMsg.fileName = resources::LoadString(list.word) + ".txt";
  window.preText.text = shell::TextWindowText(list.text);
  window.ShowText();
  window.ClearModified();
}

// The lists that show the figure's objects: the table text is the user's.
constexpr std::array kFigureLists{TGeom10Win::ListKind::kPoints, TGeom10Win::ListKind::kLines,
                                  TGeom10Win::ListKind::kCircles, TGeom10Win::ListKind::kFaces,
                                  TGeom10Win::ListKind::kSurfaces};

}  // namespace

void TGeom10Win::ShowList(ListKind kind, const ListContent& list) {
  shell::TTextWin* window = ListWindow(kind);
  FillList(*window, list, fileMsg.fileName);
  // listsFileName_ records which figure file the lists were filled for, and UpdateCaption compares
  // it with the current name.
  listsFileName_ = fileMsg.fileName;
  window->Show();
  window->fileMsg.hidden = 0;
}

// A list counts as open only if its window exists, is not destroyed, has been shown through
// ShowList and is visible now.
bool TGeom10Win::ListOpen(ListKind kind) const {
  const shell::TTextWin* window = listWindows_[static_cast<std::size_t>(kind)];
  return window != nullptr && !window->IsDestroyed() && window->fileMsg.hidden == 0 && window->IsVisible();
}

std::optional<TGeom10Win::ListContent> TGeom10Win::ListOf(ListKind kind) {
  const auto number = [this](Real x) { return ListNumber(x); };
  switch (kind) {
    case ListKind::kPoints: {
      // Coordinates are left out only for a plane hyperbolic figure whose axes are not shown.
      const bool coordinates = !(dimension() == 2 && model().Hyperbolic && !axes.axesShown);
      const std::vector<std::uint8_t> drawingOnly = PointsOfTheDrawingOnly(tables(), model());
      const ObjectListText list = PointsListText(tables(), coordinates, dimension() == 3, number,
                                                 resources::LoadString(kStringUnit), drawingOnly);
      return ListContent{list.text, ObjectListCaption(list, resources::LoadString(kStringPoints)), kStringPoints};
    }
    case ListKind::kLines: {
      // Lines get equations only in the plane with the axes shown.
      const bool equations = dimension() == 2 && axes.axesShown;
      const ObjectListText list = LinesListText(tables(), equations, number);
      return ListContent{list.text, ObjectListCaption(list, resources::LoadString(kStringLines)), kStringLines};
    }
    case ListKind::kCircles: {
      ObjectListText list;
      std::string entry;
      // Circles that don't exist are skipped. Once the text reaches kCurveListLimit characters, no
      // more entries are added, though the loop runs to the end. Slots is then set equal to the
      // count of listed circles.
      for (int i = 0; i <= tables().last_circle; ++i) {
        if (!tables().circles[static_cast<std::size_t>(i)].exists || list.text.size() >= kCurveListLimit) continue;
        stepEngine.CircleText(i, entry, false, true, axes.axesShown != 0);
        list.text += entry + "\r\n";
        ++list.count;
      }
      list.slots = list.count;
      return ListContent{list.text, ObjectListCaption(list, resources::LoadString(kStringCircles)), kStringCircles};
    }
    default:
      return std::nullopt;
  }
}

void TGeom10Win::CmListPoints() {
  // Each of these commands does nothing when the figure has no object of its kind. ListOf returns
  // a value for points, lines and circles, so the dereference has something to read.
  if (tables().last_point >= 0) ShowList(ListKind::kPoints, *ListOf(ListKind::kPoints));
}

void TGeom10Win::CmListLines() {
  if (tables().last_line >= 0) ShowList(ListKind::kLines, *ListOf(ListKind::kLines));
}

void TGeom10Win::CmListCircles() {
  if (tables().last_circle >= 0) ShowList(ListKind::kCircles, *ListOf(ListKind::kCircles));
}

void TGeom10Win::FollowFigure() {
  TGeom09Win::FollowFigure();
  // Only the figure's lists are refreshed, never the table text. ListOf gives nothing for faces
  // and surfaces, so those windows are left as they are.
  for (const ListKind kind : kFigureLists) {
    if (!ListOpen(kind)) continue;
    shell::TTextWin& window = *listWindows_[static_cast<std::size_t>(kind)];
    // A list the user edited is the user's text now.
    if (window.IsModified()) continue;
    if (const std::optional<ListContent> list = ListOf(kind)) FillList(window, *list, fileMsg.fileName);
  }
  listsFileName_ = fileMsg.fileName;
  FollowHistoryList();
}

void TGeom10Win::UpdateCaption(bool saving, std::string_view extraText) {
  TGeom09Win::UpdateCaption(saving, extraText);
  // A caption change made outside saving that finds a different figure file name calls
  // FigureChanged, which presumably refills the lists; otherwise the old name would stay in their
  // captions.
  if (!saving && fileMsg.fileName != listsFileName_) FigureChanged();
}

// Always returns 0.
int TGeom10Win::AppendTableText(std::string_view text) {
  tableText = AppendedTableText(tableText, text);
  return 0;
}

void TGeom10Win::ShowTableText() {
  ShowList(ListKind::kTable, {tableText, resources::LoadString(kStringTable), kStringTable});
}

// An empty or missing clipboard text gives kMsgNothingToDo. Mode 0 imports the text as points and
// returns that result. Any other mode appends it to the table text and refreshes the table window
// unless the user has edited it. ListWindow makes that window if it is missing, so a paste can
// open it.
int TGeom10Win::PasteClipboardText(int mode) {
  const std::string text = platform::ClipboardText().value_or(std::string());
  if (text.empty()) return kMsgNothingToDo;
  if (mode == 0) return ImportPointsText(text);
  AppendTableText(text);
  shell::TTextWin* window = ListWindow(ListKind::kTable);
  if (!window->IsModified()) ShowTableText();
  return 0;
}

void TGeom10Win::CmTablePaste() {
  // A positive code is a message number and is shown to the user.
  if (const int code = PasteClipboardText(1); code > 0) Msg(code);
}

void TGeom10Win::CmTableClear() {
  tableText.clear();
  SetModified();
  // The table window is looked up without being created, and refilled only if it exists and has
  // been shown. Unlike a paste, this refill does not first check for the user's edits.
  shell::TTextWin* window = listWindows_[static_cast<std::size_t>(ListKind::kTable)];
  if (window != nullptr && !window->fileMsg.hidden) ShowTableText();
}

}  // namespace engine
