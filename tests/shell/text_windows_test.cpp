// The text windows driven by their commands: search, text files, printing to a PDF file, the
// paged text window's sections, the data window's format and the notebook.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "shell/data_win.h"
#include "shell/note_win.h"
#include "shell/page_win.h"
#include "shell/pre_text_win.h"
#include "shell/pre_win.h"
#include "shell/text_printout.h"
#include "kernel/file_bytes.h"
#include "platform/application.h"
#include "platform/printing.h"
#include "resources/resource_library.h"
#include "platform/scripted_responder.h"

using namespace shell;
using platform::IDOK;
using platform::ScriptedResponder;

namespace {

// Item id of the edit field in the ONEINPUT dialogs the scripted answers below fill in.
constexpr int kOneInputEdit = 211;

// Each test gets its own scratch folder under the system temp directory, and windows write their
// files there.
class TextWindows : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes running at the same time from sharing
    // one folder.
    folder_ = std::filesystem::temp_directory_path() / ("kvtext" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // Queued events are handled before the folder goes, so work a closed window left pending still
    // finds its files.
    platform::Application::ProcessPendingEvents();
    std::error_code ignored;
    // The error_code overload makes a failed removal silent instead of throwing and failing a test
    // that already passed.
    std::filesystem::remove_all(folder_, ignored);
  }
  // Only joins the name onto the scratch folder; the file need not exist yet.
  std::string Path(const char* name) const { return (folder_ / name).string(); }

  // A created text window (not shown).
  std::unique_ptr<TTextWin> TextWindow(std::string_view text) {
    // Parent is null and the file lives in the scratch folder; Create builds the window without
    // showing it, and the caller owns it through the unique_ptr.
    auto window = std::make_unique<TTextWin>(nullptr, "notes", Path("notes.txt"), text, 4);
    window->Create();
    return window;
  }

  std::filesystem::path folder_;
};

// The editor's selection as (start, end) offsets into its text; an empty selection has start equal
// to end.
std::pair<int, int> Selected(TPreTextWin& window) { return window.editor().Selection(); }

// The output of pdftotext with the given options.
std::string PdfToText(const std::string& path, const std::string& options) {
  // pdftotext writes to standard output ("-") with its errors discarded; if the pipe cannot be
  // opened the result is empty, so the checks that follow fail instead of crashing.
  std::string text;
  FILE* pipe = ::popen(("pdftotext " + options + " '" + path + "' - 2>/dev/null").c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

// page counts from 1 by page tags; xMax and yMax are a word's right and bottom edges in points.
struct PdfWord {
  int page = 0;
  double xMax = 0, yMax = 0;
  std::string text;
};

// Every word of the PDF with its box, in points from the page's upper left corner.
std::vector<PdfWord> PdfWords(const std::string& path) {
  // With -bbox, pdftotext emits HTML with one element per word and its box attributes.
  const std::string html = PdfToText(path, "-bbox");
  std::vector<PdfWord> words;
  int page = 0;
  // One regex matches either a page tag or a whole word element, so a single scan sees pages and
  // words in document order; groups 1 to 3 are xMax, yMax and the word's text.
  const std::regex token(R"re(<page |<word xMin="[^"]*" yMin="[^"]*" xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), token); it != std::sregex_iterator(); ++it) {
    // A page tag only advances the counter, so words of the first page get page 1.
    if ((*it)[0].str() == "<page ") {
      ++page;
      continue;
    }
    words.push_back({page, std::stod((*it)[1].str()), std::stod((*it)[2].str()), (*it)[3].str()});
  }
  return words;
}

}  // namespace

// Offsets in "abc\r\nxABC abc": the hits are abc at 0..3, ABC at 6..9 and abc at 10..13, and
// matching ignores case.
TEST_F(TextWindows, SearchGoesOnFromTheCaretAndStartsOverAfterTheLastHit) {
  auto window = TextWindow("abc\r\nxABC abc");
  // Search next has nothing to repeat before a first search.
  EXPECT_FALSE(window->QueryCommand(kCmdSearchNext).enabled);
  ScriptedResponder script;
  // The answer is queued before the command, because the dialog opens inside DispatchCommand.
  script.FillAndPress("ONEINPUT", {{kOneInputEdit, "ABC"}}, IDOK);
  window->DispatchCommand(kCmdSearch);
  EXPECT_EQ(Selected(*window), std::make_pair(0, 3));  // ABC finds abc
  EXPECT_EQ(window->preText.lastSearch, "ABC");
  window->DispatchCommand(kCmdSearchNext);
  EXPECT_EQ(Selected(*window), std::make_pair(6, 9));
  window->DispatchCommand(kCmdSearchNext);
  EXPECT_EQ(Selected(*window), std::make_pair(10, 13));
  // The message box the failing search will show needs its answer queued first.
  script.AnswerMessage(IDOK);
  window->DispatchCommand(kCmdSearchNext);
  EXPECT_EQ(script.Messages().back(), "could not find");
  // After the last hit fails, the caret goes back to the top, which is why the next search finds
  // 0..3 again.
  EXPECT_EQ(Selected(*window), std::make_pair(0, 0));
  window->DispatchCommand(kCmdSearchNext);  // starts over at the top
  EXPECT_EQ(Selected(*window), std::make_pair(0, 3));

  // The whole text is found from the caret at 0; an empty answer is nothing to do.
  window->DispatchCommand(kCmdRestartAtTop);
  // Text spanning a CR LF and differing in case is found as one hit.
  EXPECT_TRUE(window->Search("ABC\r\nxabc abc", false));
  script.FillAndPress("ONEINPUT", {{kOneInputEdit, ""}}, IDOK).AnswerMessage(IDOK);
  window->DispatchCommand(kCmdSearch);
  EXPECT_EQ(script.Messages().back(), "nothing to do");
  // Unexpected collects dialogs and messages that had no scripted answer.
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(TextWindows, ASavedTextIsTheTextAndOneNulByte) {
  auto window = TextWindow("one\r\ntwo");
  // Offset 8 is the end of "one\r\ntwo" (3 + 2 + 3), so the new line is appended.
  window->editor().SetSelection(8, 8);
  window->editor().ReplaceSelection("\r\nthree");
  EXPECT_TRUE(window->IsModified());
  EXPECT_TRUE(window->QueryCommand(kCmdFileSave).enabled);
  const std::string path = Path("saved.txt");
  ScriptedResponder script;
  script.ChooseFile(path);
  window->DispatchCommand(kCmdFileSaveAs);
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_FALSE(window->IsModified());
  // The length is given explicitly: built from the literal alone, the string would stop at the
  // embedded NUL, giving 15 bytes instead of 16.
  const std::string expected("one\r\ntwo\r\nthree\0", 16);
  EXPECT_EQ(kernel::ReadFileBytes(path), kernel::Bytes(expected.begin(), expected.end()));

  // A file that cannot be written is reported once; the text stays modified.
  window->editor().ReplaceSelection("!");
  // The folder does not exist, so writing fails and the one message is answered.
  script.ChooseFile(Path("no/such/folder/x.txt")).AnswerMessage(IDOK);
  window->DispatchCommand(kCmdFileSaveAs);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot save file"});
  EXPECT_TRUE(window->IsModified());

  // The reader's text has no NUL, so the byte saved after the text is not read back into it.
  auto reader = TextWindow("");
  script.ChooseFile(path);
  reader->DispatchCommand(kCmdFileOpen);
  EXPECT_EQ(reader->preText.text, "one\r\ntwo\r\nthree");
  EXPECT_EQ(reader->editor().Text(), "one\r\ntwo\r\nthree");
  EXPECT_TRUE(reader->fileMsg.named);
  // The caption is the file name without folder or extension.
  EXPECT_EQ(reader->Caption(), "saved");
}

TEST_F(TextWindows, LongAndForeignFilesAreCutAndGetCrLfLineEnds) {
  const std::string big = Path("big.txt");
  ASSERT_TRUE(kernel::WriteFileAtomically(big, kernel::Bytes(70000, 'x')));
  const std::string unix = Path("unix.txt");
  const std::string lf = "a\nb\n";
  ASSERT_TRUE(kernel::WriteFileAtomically(unix, kernel::Bytes(lf.begin(), lf.end())));

  auto window = TextWindow("kept");
  ScriptedResponder script;
  // Three chosen files are queued for the three opens, in order; only the missing one raises a
  // message.
  script.ChooseFile(big).ChooseFile(unix).ChooseFile(Path("missing.txt")).AnswerMessage(IDOK);
  window->DispatchCommand(kCmdFileOpen);
  EXPECT_EQ(window->editor().Length(), kTextLimit);
  EXPECT_EQ(window->preText.text.size(), static_cast<std::size_t>(kTextLimit));
  window->DispatchCommand(kCmdFileOpen);
  EXPECT_EQ(window->editor().Text(), "a\r\nb\r\n");
  window->DispatchCommand(kCmdFileOpen);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot open file"});
  // A failed open leaves the text and the file name of the last good open.
  EXPECT_EQ(window->editor().Text(), "a\r\nb\r\n");
  EXPECT_EQ(window->fileMsg.fileName, unix);

  // A text given at construction is cut too, never inside a line end.
  const std::string given(64010, 'y');
  auto cut = TextWindow(given);
  EXPECT_EQ(cut->preText.text.size(), static_cast<std::size_t>(kTextLimit));
  // Cutting at kTextLimit would fall between the CR and the LF, so the whole line end and what
  // follows are dropped, leaving kTextLimit - 1 characters.
  EXPECT_EQ(TextWindow(std::string(kTextLimit - 1, 'y') + "\r\nz")->preText.text, std::string(kTextLimit - 1, 'y'));

  // Lines ended by a lone CR are lines as the editor shows them: the window holds them with CR LF,
  // and saves what it read.
  const std::string mac = Path("mac.txt");
  // Each lone CR becomes CR LF: "a\rb \r\r" gives three line ends.
  const std::string crs = "a\rb \r\r";
  ASSERT_TRUE(kernel::WriteFileAtomically(mac, kernel::Bytes(crs.begin(), crs.end())));
  script.ChooseFile(mac);
  window->DispatchCommand(kCmdFileOpen);
  EXPECT_EQ(window->preText.text, "a\r\nb \r\n\r\n");
  EXPECT_EQ(window->editor().Text(), window->preText.text);
}

TEST_F(TextWindows, MinusSignsAndEditingCommands) {
  auto window = TextWindow("a-b - c");
  ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{kOneInputEdit, "1"}}, IDOK).AnswerMessage(IDOK);
  window->DispatchCommand(kCmdMinusSigns);
  EXPECT_EQ(script.Messages().back(), "cannot understand");
  // An answer that is no usable sign leaves the text as it was.
  EXPECT_EQ(window->preText.text, "a-b - c");
  script.FillAndPress("ONEINPUT", {}, IDOK);  // the offered 150: the en dash
  window->DispatchCommand(kCmdMinusSigns);
  // The literal is split because "\x96b" would be read as one longer hex escape; both hyphens
  // become byte 150.
  EXPECT_EQ(window->editor().Text(), "a\x96" "b \x96 c");
  EXPECT_TRUE(window->IsModified());

  // Copy needs a selection, and the caret has none here.
  EXPECT_FALSE(window->QueryCommand(kCmdCopyText).enabled);
  window->DispatchCommand(kCmdSelectAll);
  EXPECT_EQ(Selected(*window), std::make_pair(0, 7));
  EXPECT_TRUE(window->QueryCommand(kCmdCutText).enabled);
  window->DispatchCommand(kCmdCutText);
  EXPECT_EQ(window->preText.text, "");
  EXPECT_TRUE(window->QueryCommand(kCmdPasteText).enabled);
  window->DispatchCommand(kCmdPasteText);
  // Each paste leaves the caret after what it inserted, so the second copy follows the first.
  window->DispatchCommand(kCmdPasteText);
  EXPECT_EQ(window->preText.text, "a\x96" "b \x96 c" "a\x96" "b \x96 c");
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(TextWindows, PrintingPutsOneLinePerLineEndAndAFormFeedStartsAPage) {
  std::string text = "first line\r\nsecond line\nthird line\r\n\ffourth line\r\n";
  auto window = TextWindow(text);
  const std::string pdf = Path("short.pdf");
  ScriptedResponder script;
  platform::PrintDialogAnswer answer;
  answer.pdfFile = pdf;
  script.ChoosePrinter(answer);
  window->DispatchCommand(kCmdPrintText);
  EXPECT_TRUE(script.Unexpected().empty());
  const std::string printed = PdfToText(pdf, "-layout");
  // pdftotext separates pages with a form feed, so text before the first one is page 1.
  const std::size_t formFeed = printed.find('\f');
  ASSERT_NE(formFeed, std::string::npos);
  const std::string firstPage = printed.substr(0, formFeed);
  EXPECT_NE(firstPage.find("first line"), std::string::npos);
  EXPECT_NE(firstPage.find("second line"), std::string::npos);
  // The line ended by a lone LF still prints as its own line.
  EXPECT_LT(firstPage.find("second line"), firstPage.find("third line"));
  EXPECT_NE(printed.find("fourth line", formFeed), std::string::npos);
  // find equal to rfind means "fourth line" is printed only once.
  EXPECT_EQ(printed.find("fourth line"), printed.rfind("fourth line"));
}

TEST_F(TextWindows, PrintedPagesStayAboveTheBottomMarginAndWithinTheWidth) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += "row" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 200; ++i) text += "word" + std::to_string(i) + " ";  // one long paragraph
  auto window = TextWindow(text);
  // Offsets of 1.0 plus a usable height of at most 9 inches put the lowest line at 10 inches, 720
  // points.
  window->printFormat.horizontalOffset = 1.0;
  window->printFormat.verticalOffset = 1.0;
  const std::string pdf = Path("long.pdf");
  ScriptedResponder script;
  platform::PrintDialogAnswer answer;
  answer.pdfFile = pdf;
  script.ChoosePrinter(answer);
  window->DispatchCommand(kCmdPrintText);

  const std::vector<PdfWord> words = PdfWords(pdf);
  // A4 is taller than 9 inches: lines from the top margin down to 10 inches.
  const double bottom = 10 * 72.0;
  const double pageWidth = 595.0;
  int rows = 0, paragraphWords = 0, pages = 0;
  double lowestOnFirstPage = 0;
  for (const PdfWord& word : words) {
    // One point of slack allows for rounding in the word boxes pdftotext reports.
    EXPECT_LE(word.yMax, bottom + 1) << word.text;
    EXPECT_LE(word.xMax, pageWidth) << word.text;
    pages = std::max(pages, word.page);
    if (word.page == 1) lowestOnFirstPage = std::max(lowestOnFirstPage, word.yMax);
    // rfind with position 0 is a starts-with test.
    if (word.text.rfind("row", 0) == 0) ++rows;
    if (word.text.rfind("word", 0) == 0) ++paragraphWords;
  }
  EXPECT_EQ(rows, 120);
  EXPECT_EQ(paragraphWords, 200);  // wrapped, not lost
  EXPECT_GE(pages, 3);
  // The lowest word on page 1 lies within 30 points of the margin, so the page break did not come
  // early.
  EXPECT_GT(lowestOnFirstPage, bottom - 30);  // the page is filled down to its margin
}

TEST_F(TextWindows, ThePrintoutKeepsItsMarginsAndStopsAtTheEnd) {
  // Margins below the minimum (0.1 and -2) are raised to kMinimumPrintMargin.
  TTextout printout(0.1, -2, "t", "a\r", kernel::FontRecord{}, 12);
  EXPECT_EQ(printout.left(), kMinimumPrintMargin);
  EXPECT_EQ(printout.top(), kMinimumPrintMargin);
  EXPECT_TRUE(printout.HasPage(1));
  EXPECT_FALSE(printout.HasPage(-1));
  // An empty text has no first page.
  EXPECT_FALSE(TTextout(1, 1, "t", "", kernel::FontRecord{}, 12).HasPage(1));
  // The first call stays under the 9-inch cap, while the second reaches it.
  EXPECT_EQ(UsablePrintHeight(200, 1), 6.5L);  // a page of at most 9 inches
  EXPECT_EQ(UsablePrintHeight(280, 1), 9.0L);
}

TEST_F(TextWindows, ThePagedWindowShowsOneSectionAtATime) {
  auto window = std::make_unique<TPageWin>(nullptr, "history", Path("history.txt"), std::string(32000, 'a'), 4);
  window->Create();
  // 32000 characters fit in one section, so there are no breaks.
  EXPECT_EQ(window->SectionBreaks(), 0);
  for (const int id : {kCmdSectionBack, kCmdSectionJump, kCmdSectionForward})
    EXPECT_FALSE(window->QueryCommand(id).enabled) << id;

  // A text past the size given is replaced by the placeholder text.
  window->NewLargeText(100000);
  EXPECT_EQ(window->preText.text, "new large text");
  // 63001 characters with a CR LF at 99..100: the first section ends after that line end at 101,
  // the second runs 32000 characters to 32101, and the third holds the remaining 30900.
  std::string text(32001, 'b');
  text[99] = '\r';
  text[100] = '\n';
  text += std::string(31000, 'c');
  window->preText.text = text;
  window->SplitPages();
  // SplitPages computes sectionStarts from preText.text and ShowText loads the current section
  // into the editor; both are needed after the text is set directly.
  window->ShowText();
  ASSERT_EQ(window->SectionBreaks(), 2);
  EXPECT_EQ(window->pageWin.sectionStarts[1], 101u);
  EXPECT_EQ(window->editor().Length(), 101);
  EXPECT_FALSE(window->QueryCommand(kCmdSectionBack).enabled);
  EXPECT_TRUE(window->QueryCommand(kCmdSectionJump).enabled);
  EXPECT_TRUE(window->QueryCommand(kCmdSectionForward).enabled);

  window->DispatchCommand(kCmdSectionForward);
  EXPECT_EQ(window->pageWin.current, 1);
  EXPECT_TRUE(window->QueryCommand(kCmdSectionBack).enabled);
  EXPECT_EQ(window->editor().Length(), 32000);

  // Jump takes 1 to B + 1; other answers change nothing.
  ScriptedResponder script;
  std::string prompt;
  // The first jump's dialog is handled here: the offered value is current + 1 = 2 and item 231
  // holds the prompt; answering 0 is outside 1 to 3.
  script.OnDialog("ONEINPUT", [&prompt](platform::Dialog& d) {
    prompt = d.GetItemText(231);
    EXPECT_EQ(d.GetItemText(kOneInputEdit), "2");
    d.SetItemText(kOneInputEdit, "0");
    d.PressButton(IDOK);
  });
  // These three answers serve the next jumps: -1 and 4 are out of range, and 3 selects the last
  // section.
  for (const char* answer : {"-1", "4", "3"}) script.FillAndPress("ONEINPUT", {{kOneInputEdit, answer}}, IDOK);
  window->DispatchCommand(kCmdSectionJump);
  EXPECT_EQ(prompt, "section [1 ... 3]");
  window->DispatchCommand(kCmdSectionJump);
  window->DispatchCommand(kCmdSectionJump);
  EXPECT_EQ(window->pageWin.current, 1);
  window->DispatchCommand(kCmdSectionJump);
  EXPECT_EQ(window->pageWin.current, 2);
  EXPECT_FALSE(window->QueryCommand(kCmdSectionForward).enabled);
  EXPECT_TRUE(script.Unexpected().empty());

  // Editing the shown section keeps the rest of the text.
  window->editor().SetSelection(0, 0);
  // The caret is at the start of section 2, which is offset 32101 in the whole text.
  window->editor().ReplaceSelection("new");
  window->DispatchCommand(kCmdRestartAtTop);
  // "newc" is found only if the inserted text joins the c's that follow it in the whole text.
  EXPECT_TRUE(window->Search("newc", false));
  EXPECT_EQ(window->preText.text, text.substr(0, 32101) + "new" + text.substr(32101));
  window->DispatchCommand(kCmdSectionBack);
  EXPECT_EQ(window->editor().Text(), std::string(window->Section(1)));
}

namespace {
// An owner that counts the listings it is asked for.
class ListingOwner : public TPreWin {
 public:
  // A bare TPreWin with no parent; ListingText only records the row it was asked for.
  ListingOwner() : TPreWin(nullptr, "fig") {}
  void ListingText(int row) override { rows.push_back(row); }
  std::vector<int> rows;
};
}  // namespace

TEST_F(TextWindows, TheDataWindowsFormatAsksItsOwnerForANewListing) {
  ListingOwner owner;
  // Created with new and not deleted here; the test ends with owner.Destroy().
  auto* data = new TDataWin(&owner, "data", "data.txt", "x 1.00000", 4);
  data->Create();
  // The field width starts at 12.
  EXPECT_EQ(data->numberFormat.fieldWidth, 12);
  ScriptedResponder script;
  // The first answer sets 3 decimals and width 9; the cancelled second answer must neither ask for
  // a listing nor change the format.
  script.FillAndPress("FWDPTAB", {{211, "3"}, {212, "9"}}, IDOK);
  script.FillAndPress("FWDPTAB", {{211, "4"}}, platform::IDCANCEL);
  data->DispatchCommand(kCmdDecimals);
  // One request for the whole listing, made by the accepted answer.
  EXPECT_EQ(owner.rows, std::vector<int>{kWholeListing});
  EXPECT_EQ(data->numberFormat.decimals, 3);
  EXPECT_EQ(data->numberFormat.fieldWidth, 9);  // its own, not decimals + 2
  data->DispatchCommand(kCmdDecimals);
  EXPECT_EQ(owner.rows.size(), 1u);
  EXPECT_TRUE(script.Unexpected().empty());
  owner.Destroy();
}


// File > Select printer of every text window opens the printer set-up, whose choice the next print
// takes, and is grey where the system has no printer of its own, as in the geometry windows.
TEST_F(TextWindows, SelectPrinterOpensThePrinterSetUpWhereTheSystemHasAPrinter) {
  ListingOwner owner;
  std::unique_ptr<TTextWin> help = TextWindow("help text");
  auto paged = std::make_unique<TPageWin>(nullptr, "history", Path("history.txt"), "steps", 4);
  paged->Create();
  // Notebook and data window get the listing owner as parent and are not deleted here;
  // owner.Destroy() ends the test.
  auto* notebook = new TNoteWin(&owner, "notebook", "notes.txt", "notes", 4);
  notebook->Create();
  auto* data = new TDataWin(&owner, "data", "data.txt", "x 1.00000", 4);
  data->Create();
  const std::vector<TPreTextWin*> windows{help.get(), paged.get(), notebook, data};
  // Whether the command is enabled follows the system, so the test expects whatever this machine
  // offers.
  const bool systemPrinter = platform::PrinterSetupOffered();
  platform::PrinterSetup landscape;
  landscape.paper = "A5";
  landscape.landscape = true;
  for (TPreTextWin* window : windows) {
    EXPECT_EQ(window->QueryCommand(kCmdSelectPrinter).enabled, systemPrinter) << window->Caption();
    ScriptedResponder script;
    // Two setups are queued per window, one for each dispatch: A5 landscape, then the default one.
    script.ChoosePrinterSetup(landscape).ChoosePrinterSetup(platform::PrinterSetup{});
    window->DispatchCommand(kCmdSelectPrinter);
    // The chosen setup is global, not per window.
    EXPECT_EQ(platform::CurrentPrinterSetup(), landscape) << window->Caption();
    window->DispatchCommand(kCmdSelectPrinter);  // back to the default for the other tests
    // Finished confirms both queued setups were used.
    EXPECT_TRUE(script.Finished()) << window->Caption();
    EXPECT_TRUE(script.Unexpected().empty()) << window->Caption();
  }
  owner.Destroy();
}
