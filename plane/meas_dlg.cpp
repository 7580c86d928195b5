/*
 * Runs the measurements dialog, whose list mirrors the window's measurement texts entry for entry.
 * A typed expression has its label-font symbols turned into expression codes and is checked by
 * formatting it with the window's compiler. If it succeeds, it is added to the window and appended
 * to the list. Commands on selected entries change the window's measurements and the list
 * together, so list position i stays measurement i. Each change to the measurements then calls the
 * owner's changed callback.
 */
#include "plane/meas_dlg.h"

#include <algorithm>
#include <utility>

#include "engine/equation_text.h"
#include "engine/expr_compiler.h"
#include "engine/expr_tokens.h"
#include "engine/windows/geom10_win.h"
#include "plane/measuring_terms.h"
#include "resources/resource_script.h"

namespace plane {

namespace {

// Used both as the edit's text limit and to cut the text read back in AddMeasurement.
constexpr std::size_t kEditChars = 60;
constexpr int kListExtent = 1000;
constexpr int kMsgCannotUnderstand = 1;
constexpr int kMsgMakeSelection = 15;
// Place value of the decimal digit of a measurement's evalCode that the Formula command switches.
constexpr int kValueOnlyDigit = 1000;

}  // namespace

// Each byte is tested against pi, square, root and phi in that order, so a byte shared by two
// symbols becomes the first one's code; other bytes pass unchanged.
std::string TranslateSymbols(std::string text, const MeasurementSymbols& symbols) {
  for (char& c : text) {
    const auto u = static_cast<std::uint8_t>(c);
    if (u == symbols.pi) {
      c = static_cast<char>(engine::code::kPi);
    } else if (u == symbols.square) {
      c = static_cast<char>(engine::code::kSuperscriptTwo);
    } else if (u == symbols.root) {
      c = static_cast<char>(engine::code::kSqrt);
    } else if (u == symbols.phi) {
      c = static_cast<char>(engine::code::kPhi);
    }
  }
  return text;
}

TMeasDlg::TMeasDlg(engine::TGeom10Win* window, const MeasurementSymbols& symbols, MeasurementOwner owner)
    : TDlg(window, "MEAS"), window_(window), symbols_(symbols), owner_(std::move(owner)) {}

// The line is the measurement's text followed by its formatted value; the formatting result code
// is ignored here.
std::string TMeasDlg::ListLine(std::size_t item) {
  const view::TextItem& text = window_->textItems.measurements[item];
  std::string value;
  engine::FormatEquation(window_->compiler, text.text, value);
  return text.text + value;
}

void TMeasDlg::SetupWindow() {
  TDlg::SetupWindow();
  const platform::FontSpec font = window_->SlotFont(0);
  SetItemFont(kMeasEdit, font);
  SetItemFont(kMeasList, font);
  SetTextLimit(kMeasEdit, static_cast<int>(kEditChars));
  ListSetHorizontalExtent(kMeasList, kListExtent);
  ListClear(kMeasList);
  // Filled in measurement order, so list line i is measurement i, which ActOnSelection depends on.
  for (std::size_t i = 0; i < window_->textItems.measurements.size(); ++i) ListAdd(kMeasList, ListLine(i));
  const int first = owner_.firstSelected;
  // A first selection outside the list, including the default -1, selects nothing.
  if (first >= 0 && first < ListCount(kMeasList)) ListSetSelected(kMeasList, first, true);
}

bool TMeasDlg::OnEditKey(int id, int keyCode, unsigned /*modifiers*/) {
  if (id != kMeasEdit) return false;
  const auto one = [](std::uint8_t c) { return std::string(1, static_cast<char>(c)); };
  switch (keyCode) {
    case resources::kKeyF1: InsertText(kMeasEdit, one(symbols_.pi)); return true;
    // F2 also opens a parenthesis; F4 and other keys return false and are left to default
    // handling.
    case resources::kKeyF1 + 1: InsertText(kMeasEdit, one(symbols_.root) + "("); return true;
    case resources::kKeyF1 + 2: InsertText(kMeasEdit, one(symbols_.square)); return true;
    case resources::kKeyF1 + 4: InsertText(kMeasEdit, one(symbols_.phi)); return true;
    default: return false;
  }
}

void TMeasDlg::AddMeasurement() {
  std::string text = GetItemText(kMeasEdit).substr(0, kEditChars);
  if (text.empty()) return;
  text = TranslateSymbols(std::move(text), symbols_);
  std::string value;
  const int result = engine::FormatEquation(window_->compiler, text, value);
  // A result of 1 or more is an error code; otherwise the result is stored as the new text's eval
  // code.
  if (result >= 1) {
    // A point that is gone and a value out of reach (a number too large, a term of too many
    // points, a count that cannot be made) are named as such; every other failure is a text not
    // understood.
    const bool named = result == kMsgNoSuchPoint || result == engine::expr_error::kOutOfBounds;
    window_->Msg(named ? result : kMsgCannotUnderstand);
    return;
  }
  window_->AddTextItem(text, result, true);
  // Only the new entry ends up selected; it is the last measurement, the one just added.
  for (int i = 0; i < ListCount(kMeasList); ++i) ListSetSelected(kMeasList, i, false);
  const int line = ListAdd(kMeasList, ListLine(window_->textItems.measurements.size() - 1));
  ListSetSelected(kMeasList, line, true);
  SetItemText(kMeasEdit, "");
  owner_.changed();
}

void TMeasDlg::ActOnSelection(int id) {
  std::vector<int> selected = ListSelections(kMeasList);
  if (selected.empty()) {
    window_->Msg(kMsgMakeSelection);
    return;
  }
  view::TextList& list = window_->textItems.measurements;
  if (id == kMeasCopy) {
    // Copy takes the lowest selected line, whatever order the selections come in.
    const auto first = static_cast<std::size_t>(*std::min_element(selected.begin(), selected.end()));
    if (first < list.size()) InsertText(kMeasEdit, list[first].text);
    FocusItem(kMeasEdit);
    return;
  }
  // From the last to the first, so that a deletion leaves the earlier positions as they are.
  std::sort(selected.begin(), selected.end(), std::greater<>());
  for (const int line : selected) {
    const auto i = static_cast<std::size_t>(line);
    if (i >= list.size()) continue;
    view::TextItem& item = list[i];
    switch (id) {
      case kMeasDisplay: item.shown = item.shown ? 0 : 1; break;
      case kMeasDelete:
        // Removing the same position from the list and the window keeps the two aligned.
        list.erase(list.begin() + line);
        ListDelete(kMeasList, line);
        break;
      case kMeasFormula: {
        // Switches that digit between 0 and 1: for example, evalCode 1345 has digit 1 and becomes
        // 345, while 345 has digit 0 and becomes 1345. Any other nonzero digit also becomes 0.
        const int digit = item.evalCode / kValueOnlyDigit % 10;
        const int flipped = item.evalCode - digit * kValueOnlyDigit + (digit == 0 ? kValueOnlyDigit : 0);
        item.evalCode = static_cast<std::uint16_t>(flipped);
        break;
      }
      default: break;
    }
  }
  // After deletions the remaining measurements are renumbered once, not once for each deletion.
  if (id == kMeasDelete) view::TextListRenumber(list, 0);
  // Called once per command, after every selected entry has been handled.
  owner_.changed();
  FocusItem(kMeasEdit);
}

bool TMeasDlg::OnCommand(int id) {
  switch (id) {
    case kMeasAdd: AddMeasurement(); return true;
    case kMeasDisplay:
    case kMeasDelete:
    case kMeasCopy:
    case kMeasFormula: ActOnSelection(id); return true;
    case kMeasHelp: window_->ShowHelpFor(*this, window_->fileMsg.mainHelp); return true;
    // Commands this dialog does not handle go to the base dialog.
    default: return TDlg::OnCommand(id);
  }
}

}  // namespace plane
