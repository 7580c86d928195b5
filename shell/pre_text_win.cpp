/*
 * Text windows built on TFontWin. An editor child fills the client area, while preText.text keeps
 * a CR LF copy of its text that TextWindowText caps at kTextLimit. ReadEditorText pulls the
 * editor's text into the copy before it is used. ShowText pushes the copy back, resetting the
 * modified mark, scroll, caret and search-restart flag. Commands arrive through OnCommand and are
 * enabled by EnableCommand. TTextWin adds a hidden child text window for help.
 */
#include "shell/pre_text_win.h"

#include <climits>
#include <cstdlib>

#include "shell/message_numbers.h"
#include "shell/text_printout.h"
#include "kernel/file_names.h"
#include "kernel/line_ends.h"
#include "kernel/random.h"
#include "kernel/text_search.h"
#include "kernel/text_utils.h"
#include "platform/message_box.h"
#include "platform/printing.h"
#include "resources/resource_library.h"

namespace shell {

namespace {
constexpr int kTextFilterString = 64;      // "Text files|*.txt"
constexpr int kLengthenHyphensString = 3;  // "lengthen hyphens"
constexpr int kMinusValueString = 4;       // "ASCII value of new minus sign"
constexpr int kInputString = 5;            // "input"
constexpr int kSearchForString = 6;        // "search for"
constexpr int kFirstSearchHelpString = 8;  // four lines, 8 to 11
constexpr int kSearchingString = 12;       // "searching"
constexpr int kHelpTitleString = 25;       // "help.txt"
constexpr int kSearchBufferSize = 256;
constexpr int kMinusBufferSize = 10;
constexpr int kScrollHitToLine = 4;

// atoi's reading, held within the range of an int.
int IntegerOf(const std::string& text) {
  // strtol stops at the first character that is not a digit: "12x" reads as 12 and "x" as 0.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}
}  // namespace

std::string TextWindowText(std::string_view text) {
  // Cutting after the conversion counts each CR LF as two characters, so the limit measures the
  // text as stored.
  std::string result = kernel::WithCrLfForEveryLineEnd(text);
  if (result.size() > static_cast<std::size_t>(kTextLimit)) {
    // A result whose character 64000 is the CR of a pair ends at 63999 characters.
    result.resize(kTextLimit);
    // No half of a line end at the end: the editor would show the whole.
    if (result.back() == '\r') result.pop_back();
  }
  return result;
}

TPreTextWin::TPreTextWin(platform::FrameWindow* parent, std::string_view title, std::string_view fileName,
                         std::string_view text, int textSlot)
    : TFontWin(parent, title) {
  preText.title = std::string(title);
  preText.textSlot = textSlot;
  preText.text = TextWindowText(text);
  editor_ = std::make_unique<platform::TextEditor>(this);
  editor_->SetLimit(kTextLimit);
  editor_->SetText(preText.text);
  // Beside the middle of the screen, a little lower and shorter each time.
  const int size = fileMsg.defaultSize;
  // With r from Rand31, the height is (75 + r % 20) percent of defaultSize: r % 20 = 10 and size
  // 600 give 510.
  const int height = (75 + kernel::Rand31() % 20) * size / 100;
  const int y = fileMsg.defaultTop + kernel::Rand31() % 50;
  kernel::SetWinRect(fileMsg.placement, size / 2, y, size, height, 0);
  SetMenu("TEXTMENU");
  fileMsg.fileName = std::string(fileName);
  fileMsg.filters = resources::LoadString(kTextFilterString);
  fileMsg.defaultExtension = "TXT";
  // The file layer's Format command offers only the margins of the printout.
  formatMode = 0;
  preText.searchRestart = true;
}

TPreTextWin::~TPreTextWin() = default;

void TPreTextWin::SetupWindow() {
  TFontWin::SetupWindow();
  editor_->SetFont(SlotFont(preText.textSlot));
  editor_->SetLimit(kTextLimit);
  ShowText();
  const kernel::WinPlacement& p = fileMsg.placement;
  MoveTo({p.x, p.y, p.width, p.height});
  SetCaption(preText.title);
}

void TPreTextWin::ShowText() {
  editor_->SetText(preText.text);
  // Cleared after setting the text, so the shown text counts as unedited; ApplyFont and
  // ChangeMinusSigns set the mark again afterwards.
  editor_->SetModified(false);
  editor_->ScrollToTop();
  editor_->SetSelection(0, 0);
  // With the caret at 0, the next search tests position 0 itself.
  preText.searchRestart = true;
}

void TPreTextWin::ReadEditorText() { preText.text = TextWindowText(editor_->Text()); }

void TPreTextWin::ApplyFont() {
  editor_->SetFont(SlotFont(preText.textSlot));
  // Showing the text again keeps the mark of unsaved edits.
  const bool modified = editor_->IsModified();
  // The editor's text is read first so that unsaved edits survive ShowText, which reloads from
  // preText.text.
  ReadEditorText();
  ShowText();
  editor_->SetModified(modified);
}

void TPreTextWin::ChooseMainFont() {
  if (ChooseFontSlot(preText.textSlot)) ApplyFont();
}

void TPreTextWin::SetTextSlot(int k) {
  // Choosing the slot already in use leaves the text, caret and scroll alone.
  if (k == preText.textSlot) return;
  preText.textSlot = k;
  ApplyFont();
}

bool TPreTextWin::SaveIfModified() {
  if (!IsModified()) return true;
  // The editor's mark is carried into fileMsg.modified before the file layer's CanClose decides;
  // an unedited text returns true without asking.
  fileMsg.modified = 1;
  return TFileMsgWin::CanClose();
}

// No editor yet counts as unmodified.
bool TPreTextWin::IsModified() { return editor_ && editor_->IsModified(); }

void TPreTextWin::ClearModified() {
  TFontWin::ClearModified();
  if (editor_) editor_->SetModified(false);
}

int TPreTextWin::LoadFile() {
  const int result = ReadDocument();
  // Only a ReadDocument result below 1 shows the text and marks the window named; other results
  // leave the editor as it was.
  if (result < 1) {
    ShowText();
    fileMsg.named = 1;
  }
  return result;
}

int TPreTextWin::ReadData() {
  kernel::ByteReader* file = InFile();
  if (!file) return kCannotOpenFile;
  std::string bytes(file->remaining(), '\0');
  // The whole remaining file is read as one block.
  file->Raw(bytes.data(), bytes.size());
  // A NUL ends the text; lines from other systems get CR LF ends.
  bytes.resize(bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0'));
  preText.text = TextWindowText(bytes);
  return 0;
}

bool TPreTextWin::WriteData() {
  kernel::ByteWriter* file = OutFile();
  if (!file) return false;  // the file layer reports the failure
  ReadEditorText();
  file->Raw(preText.text.data(), preText.text.size());
  // The trailing zero byte is where ReadData cuts the text when the file is read back.
  file->U8(0);
  return true;
}

bool TPreTextWin::Search(std::string_view s, bool caseSensitive) {
  if (s.empty()) return false;
  ReadEditorText();
  // The search starts at the selection's start.
  const std::size_t start = static_cast<std::size_t>(editor_->Selection().first);
  const std::optional<std::size_t> found =
      kernel::FindTextFrom(ShownText(), s, start, preText.searchRestart, caseSensitive);
  // Any later search moves past the caret, so Search Next does not find the same selected match
  // again; a miss sets it back so the next search tests position 0.
  preText.searchRestart = false;
  if (!found) {
    editor_->SetSelection(0, 0);
    preText.searchRestart = true;
    return false;
  }
  // A match of "abc" at 120 selects 120 to 123.
  editor_->SetSelection(static_cast<int>(*found), static_cast<int>(*found + s.size()));
  ScrollCaretTo(kScrollHitToLine);
  return true;
}

void TPreTextWin::ScrollCaretTo(int n) {
  // A text with fewer than n lines is not scrolled.
  if (n > editor_->LineCount()) return;
  const int last = editor_->LineFromPosition(editor_->Selection().second);
  const int first = editor_->FirstVisibleLine();
  editor_->ScrollLines((last + 1 - first) - n);
}

void TPreTextWin::Print() {
  ReadEditorText();
  const std::string title = kernel::FileNamePart(fileMsg.fileName, false);
  // An out-of-range slot falls back to slot 0, keeping the font arrays indexed within
  // kFontSlotCount.
  const int slot = preText.textSlot >= 0 && preText.textSlot < kernel::kFontSlotCount ? preText.textSlot : 0;
  TTextout printout(printFormat.horizontalOffset, printFormat.verticalOffset, title, preText.text,
                    fontWin.fonts[slot], fontWin.pointSizes[slot]);
  platform::PrintDialogRequest request;
  request.documentName = title;
  // Nothing is printed when the print dialog returns no printer.
  if (std::unique_ptr<platform::Printer> printer = platform::ShowPrintDialog(this, request))
    printout.Print(*printer);
}

void TPreTextWin::SelectPrinter() { platform::ShowPrinterSetupDialog(this, Caption()); }

void TPreTextWin::AskSearch() {
  // The question starts with the last search text.
  std::string answer = preText.lastSearch;
  if (AskValue(kInputString, kSearchForString, answer, kSearchBufferSize) != platform::IDOK) return;
  if (answer.empty()) {
    Msg(kNothingToDo);
    return;
  }
  if (!Search(answer, false)) Msg(kCouldNotFind);
  // Kept even when not found, so Search Next stays enabled and retries it.
  preText.lastSearch = answer;
}

void TPreTextWin::SearchNext() {
  if (!Search(preText.lastSearch, false)) Msg(kCouldNotFind);
}

void TPreTextWin::RestartAtTop() {
  editor_->ScrollToTop();
  editor_->SetSelection(0, 0);
  preText.searchRestart = true;
}

void TPreTextWin::ChangeMinusSigns() {
  std::string answer = "150";
  if (AskValue(kLengthenHyphensString, kMinusValueString, answer, kMinusBufferSize) != platform::IDOK) return;
  const int n = IntegerOf(answer);
  // Only 2 to 255 pass; "1", "300" or text reading as 0 is reported.
  if (n < 2 || n > 255) {
    Msg(kCannotUnderstand);
    return;
  }
  ReadEditorText();
  // Tested before ReplaceMinus changes the text.
  const bool changed = preText.text.find('-') != std::string::npos;
  // ShowText clears the mark, so it is saved here and restored afterwards, raised when a hyphen
  // was present.
  const bool modified = editor_->IsModified();
  kernel::ReplaceMinus(preText.text, static_cast<char>(n));
  ShowText();
  // The new minus signs are an edit of the text.
  editor_->SetModified(modified || changed);
}

void TPreTextWin::ShowSearchHelp() {
  std::string text;
  // Four strings, kFirstSearchHelpString to kFirstSearchHelpString + 3, joined by newlines.
  for (int id = kFirstSearchHelpString; id < kFirstSearchHelpString + 4; ++id) {
    if (!text.empty()) text += "\n";
    text += resources::LoadString(id);
  }
  platform::MessageBox(this, text, resources::LoadString(kSearchingString), platform::MessageButtons::Ok);
}

bool TPreTextWin::OnCommand(int id) {
  switch (id) {
    case kCmdPrintText:
      Print();
      return true;
    case kCmdSelectPrinter:
      SelectPrinter();
      return true;
    case kCmdCopyText:
      editor_->Copy();
      return true;
    case kCmdCutText:
      editor_->Cut();
      // Cut and paste change the editor, so the copy is refreshed at once.
      ReadEditorText();
      return true;
    case kCmdPasteText:
      editor_->Paste();
      ReadEditorText();
      return true;
    case kCmdSelectAll:
      // Read first so that the length used as the selection's end matches the editor.
      ReadEditorText();
      editor_->SetSelection(0, static_cast<int>(ShownText().size()));
      return true;
    case kCmdSearch:
      AskSearch();
      return true;
    case kCmdSearchNext:
      SearchNext();
      return true;
    case kCmdRestartAtTop:
      RestartAtTop();
      return true;
    case kCmdMinusSigns:
      ChangeMinusSigns();
      return true;
    case kCmdSearchHelp:
      ShowSearchHelp();
      return true;
    default:
      return TFontWin::OnCommand(id);
  }
}

void TPreTextWin::EnableCommand(platform::CommandState& state) {
  switch (state.id) {
    case kCmdCopyText:
    case kCmdCutText: {
      const auto [start, end] = editor_->Selection();
      // Copy and cut need a selection that is not empty.
      state.enabled = end > start;
      break;
    }
    case kCmdPasteText:
      state.enabled = CanPasteText();
      break;
    case kCmdSearchNext:
      state.enabled = !preText.lastSearch.empty();
      break;
    case kCmdSelectPrinter:
      // A printer of the system's has a page set-up; printing into a file has none.
      state.enabled = platform::PrinterSetupOffered();
      break;
    default:
      TFontWin::EnableCommand(state);
  }
}

void TPreTextWin::OnSize(int width, int height) {
  TFontWin::OnSize(width, height);
  // Placed at -1,-1 and two pixels wider and taller, so it reaches one pixel past every client
  // edge.
  if (editor_) editor_->Place(-1, -1, width + 2, height + 2);
}

void TPreTextWin::OnCloseRequest() {
  // A window with a parent asks and hides; a top-level one closes.
  if (parent()) {
    AskAndHide();
  } else {
    Close();
  }
}

TTextWin::TTextWin(platform::FrameWindow* parent, std::string_view title, std::string_view fileName,
                   std::string_view text, int textSlot)
    : TPreTextWin(parent, title, fileName, text, textSlot) {}

void TTextWin::SetupWindow() {
  TPreTextWin::SetupWindow();
  const std::string help = resources::LoadString(kHelpTitleString);
  // The help window uses the help string as its title, file name and text, in this window's text
  // slot, and is marked hidden before Create.
  helpWindow_ = new TPreTextWin(this, help, help, help, preText.textSlot);
  helpWindow_->fileMsg.hidden = 1;
  helpWindow_->Create();
}

void TTextWin::OnDestroy() {
  // The help window, owned as a child, has been destroyed already.
  helpWindow_ = nullptr;
  TPreTextWin::OnDestroy();
}

}  // namespace shell
