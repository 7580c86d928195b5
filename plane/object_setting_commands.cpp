// The plane window's object commands that change settings rather than make steps: the angle
// conventions, the symbol codes of the label font, the marking sizes, the sliding points moved at
// random, the view restored, and the data window shown or hidden; with the commands' enablers and
// check marks.
#include <array>
#include <cstdlib>
#include <string>

#include "engine/windows/data_collection.h"
#include "kernel/random.h"
#include "plane/geom_e_win.h"
#include "platform/message_box.h"
#include "shell/dlg.h"

namespace plane {

namespace {

// Menu command ids handled by ObjectSettingCommand; the first two and kCmdCollect also get check
// marks in CheckObjectSettingMenus.
constexpr int kCmdNegativeAngles = 618;
constexpr int kCmdCounterclockwiseAngles = 619;
constexpr int kCmdSymbolCodes = 807;
constexpr int kCmdArcRadius = 847;
constexpr int kCmdBracketLength = 848;
constexpr int kCmdExtensions = 772;
constexpr int kCmdBisectOld = 773;
constexpr int kCmdRandomPointOnSegment = 730;
constexpr int kCmdRandomizeSliding = 843;
constexpr int kCmdRestoreView = 764;
constexpr int kCmdCollect = 718;

// The marker characters of the settings behind each symbol code, in the dialog's order: the
// degree sign, pi, the radical, the exponent 2 and the golden ratio.
constexpr std::array<std::size_t, 5> kSymbolSlots{kDegreeMarker, 1, 3, 0, 2};
// Each symbol code box holds at most this many characters: SetupWindow limits typing to it and
// OnOk cuts longer text to it.
constexpr int kSymbolCodeChars = 10;
// Control id of the first of five consecutive edit boxes, 211 to 215, one per entry of
// kSymbolSlots in the same order.
constexpr int kFirstSymbolEdit = 211;
// Randomized sliding values lie strictly between these two bounds; RandomizeSlidingPoints draws
// again whenever a draw lands on or outside them.
constexpr kernel::Real kLowestSlide = 0.1L;
constexpr kernel::Real kHighestSlide = 0.9L;

// Other > Fonts > ASCII values: five codes, each at most 10 characters.
class TAsciiDlg : public shell::TDlg {
 public:
  // The dialog reads and writes through texts, so the array must outlive Execute; CmSymbolCodes
  // passes a local array that it reads after the dialog closes.
  TAsciiDlg(platform::FrameWindow* parent, std::array<std::string, 5>* texts)
      : TDlg(parent, "ASCII"), texts_(texts) {}

 protected:
  void SetupWindow() override {
    TDlg::SetupWindow();
    for (int k = 0; k < 5; ++k) {
      SetTextLimit(kFirstSymbolEdit + k, kSymbolCodeChars);
      SetItemText(kFirstSymbolEdit + k, (*texts_)[static_cast<std::size_t>(k)]);
    }
  }
  // Only OK copies the boxes back, so a cancelled dialog leaves texts as they were shown.
  void OnOk() override {
    for (int k = 0; k < 5; ++k) {
      (*texts_)[static_cast<std::size_t>(k)] = GetItemText(kFirstSymbolEdit + k).substr(0, kSymbolCodeChars);
    }
    TDlg::OnOk();
  }

 private:
  std::array<std::string, 5>* texts_;
};

// A whole number 1 .. 255 as typed (blanks around it allowed); -1 otherwise.
int SymbolCode(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtol skips leading blanks, so "  65 " gives 65 once the trailing blanks are passed; "12a",
  // "0" and "256" all give -1.
  const long value = std::strtol(begin, &end, 10);
  if (end == begin) return -1;
  while (*end == ' ') ++end;
  if (*end != '\0' || value < 1 || value > 255) return -1;
  return static_cast<int>(value);
}

}  // namespace

// True when id is one of these commands and was handled, false so the caller can offer it
// elsewhere.
bool TGeomEWin::ObjectSettingCommand(int id) {
  switch (id) {
    case kCmdNegativeAngles: ToggleNegativeAngles(); return true;
    case kCmdCounterclockwiseAngles: ToggleCounterclockwiseAngles(); return true;
    case kCmdSymbolCodes: CmSymbolCodes(); return true;
    case kCmdArcRadius: AskMarkingSize(1); return true;
    case kCmdBracketLength: AskMarkingSize(2); return true;
    case kCmdExtensions: CmExtensions(); return true;
    case kCmdBisectOld: CmBisectOldAngles(); return true;
    case kCmdRandomPointOnSegment: CmRandomPointOnSegment(); return true;
    case kCmdRandomizeSliding:
      // A zero count means no point slides, so nothing was replayed and the user is told there was
      // nothing to do.
      if (RandomizeSlidingPoints() == 0) Msg(engine::kMsgNothingToDo);
      return true;
    case kCmdRestoreView: FitViewCommand([this] { RestoreView(); }); return true;
    case kCmdCollect: ToggleDataCollection(); return true;
    default: return false;
  }
}

void TGeomEWin::CheckObjectSettingMenus() {
  CheckMenu(kCmdNegativeAngles, NegativeAngles());
  CheckMenu(kCmdCounterclockwiseAngles, CounterclockwiseAngles());
  CheckMenu(kCmdCollect, DataCollecting());
}

// --- Angles -------------------------------------------------------------------------------------

void TGeomEWin::ToggleNegativeAngles() {
  // Clearing pictureValid makes the next paint redraw the figure under the new convention, and the
  // menu checks are refreshed to show it.
  plane::ToggleNegativeAngles(angleOptions);
  wing.pictureValid = 0;
  Invalidate(false);
  SetupMenuChecks(false);
}

void TGeomEWin::ToggleCounterclockwiseAngles() {
  plane::ToggleCounterclockwiseAngles(angleOptions);
  wing.pictureValid = 0;
  Invalidate(false);
  SetupMenuChecks(false);
}

// --- Symbol codes -------------------------------------------------------------------------------

std::array<std::string, 5> TGeomEWin::SymbolCodeTexts() const {
  std::array<std::string, 5> texts;
  // Each dialog box starts from the current marker value behind its slot, as decimal text.
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = std::to_string(display.markers[kSymbolSlots[k]]);
  return texts;
}

int TGeomEWin::SetSymbolCodes(const std::array<std::string, 5>& texts) {
  // All five texts are parsed before any marker is written, so one bad code, say "300" in the last
  // box, rejects the set and leaves every marker unchanged.
  std::array<int, 5> codes{};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    codes[k] = SymbolCode(texts[k]);
    if (codes[k] < 0) return engine::kMsgOutOfBounds;
  }
  for (std::size_t k = 0; k < codes.size(); ++k) display.markers[kSymbolSlots[k]] = static_cast<std::uint8_t>(codes[k]);
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

void TGeomEWin::CmSymbolCodes() {
  std::array<std::string, 5> texts = SymbolCodeTexts();
  TAsciiDlg dialog(this, &texts);
  if (dialog.Execute() != platform::IDOK) return;
  // Zero means the codes were taken; only a positive message code is shown.
  if (const int code = SetSymbolCodes(texts); code > 0) Msg(code);
}

// --- Sliding points, view and data window ---------------------------------------------------------

int TGeomEWin::RandomizeSlidingPoints() {
  engine::FigureTables& t = tables();
  int moved = 0;
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.PointExists(i)) continue;
    engine::PointAttrRecord& attr = t.attrs[static_cast<std::size_t>(i)];
    // A point whose first three attribute words are all negative is skipped; every other existing
    // point gets a fresh value and is counted.
    if (attr.words[0] < 0 && attr.words[1] < 0 && attr.words[2] < 0) continue;
    kernel::Real value = kernel::RandomBetween(kLowestSlide, kHighestSlide);
    while (!(value > kLowestSlide && value < kHighestSlide)) value = kernel::RandomBetween(kLowestSlide, kHighestSlide);
    attr.value = value;
    ++moved;
  }
  if (moved == 0) return 0;
  // The replay and the modified flag are reached only when some point was moved, and the replay
  // rebuilds the figure from the new values.
  ReplayConstruction(true);
  wing.pictureValid = 0;
  Invalidate(false);
  SetModified();
  return moved;
}

void TGeomEWin::RestoreView() {
  // A hyperbolic window resets its model view before the figure is updated and the trail freed.
  if (hyperbolic) SetModelView();
  Update(false);
  FreeTrail();
  wing.pictureValid = 0;
  Invalidate(false);
}

bool TGeomEWin::DataCollecting() const { return engine::DataCollecting(*this); }

void TGeomEWin::ToggleDataCollection() {
  // The menu checks are refreshed so the collect command's mark follows the data window's new
  // state.
  engine::ToggleDataWindow(*this);
  SetupMenuChecks(false);
}

}  // namespace plane
