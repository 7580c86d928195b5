/*
 * Tests printing by writing PDF files: each test queues the dialog answers on a ScriptedResponder,
 * draws through the Printer's DC, and checks the file with the command-line tools pdftotext and
 * pdftoppm. The printer set-up is kept between calls and shapes later jobs, so the set-up test
 * puts the default back at its end. Temporary files are named with the process id and removed by
 * the test that made them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <string>

#include "platform/printing.h"
#include "platform/scripted_responder.h"

using namespace platform;

namespace {

// What a PDF reader makes of a file: its text, pages separated by form feeds.
std::string PdfText(const std::string& path) {
  std::string text;
  // The path is single-quoted for the shell and the text is read from the tool's standard output;
  // if popen fails the text stays empty, so the caller's find checks fail instead of crashing.
  FILE* pipe = ::popen(("pdftotext -layout '" + path + "' - 2>/dev/null").c_str(), "r");
  if (!pipe) return text;
  char buffer[512];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

std::string TempPdf(const char* name) {
  // The process id keeps runs from clashing: "kv_print_" with pid 4321 gives kv_print_4321.pdf in
  // the temporary directory.
  return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + ".pdf")).string();
}

}  // namespace

TEST(Printing, PagesDrawnThroughTheDialogsPrinterReachThePdf) {
  const std::string path = TempPdf("kv_print_");
  ScriptedResponder script;
  PrintDialogAnswer answer;
  answer.pdfFile = path;
  // Pages 2 to 3 out of the offered 1 to 3, so PrintsPage is false for page 1 and true for page 3.
  answer.fromPage = 2;
  answer.toPage = 3;
  script.ChoosePrinter(answer);
  std::unique_ptr<Printer> printer = ShowPrintDialog(nullptr, {"notes.txt", 1, 3, true});
  ASSERT_NE(printer, nullptr);
  EXPECT_FALSE(printer->PrintsPage(1));
  EXPECT_TRUE(printer->PrintsPage(3));
  const DeviceCaps caps = printer->Caps();
  EXPECT_FALSE(caps.raster);
  EXPECT_GT(caps.dpiX, 96);
  EXPECT_NEAR(caps.widthMm, 200, 11);  // the printable width of A4

  for (const char* line : {"first page", "second page"}) {
    DC* dc = printer->NextPage();
    ASSERT_NE(dc, nullptr);
    FontSpec font;
    // Sized from dpiY so the font does not depend on the printer's resolution: at 600 dpi this is
    // -100.
    font.height = -caps.dpiY / 6;
    dc->SelectFont(font);
    // Device coordinates: one inch in from the printable origin; the rectangle spans one to three
    // inches across.
    dc->TextOut({caps.dpiX, caps.dpiY}, line);
    dc->Rectangle({caps.dpiX, 2 * caps.dpiY, 3 * caps.dpiX, 3 * caps.dpiY});
  }
  EXPECT_TRUE(printer->End());
  const std::string text = PdfText(path);
  const auto first = text.find("first page");
  const auto formFeed = text.find('\f');
  ASSERT_NE(first, std::string::npos);
  // The first page's text must come before the first form feed and the second page's after it,
  // which proves two pages in order.
  EXPECT_LT(first, formFeed);
  EXPECT_NE(text.find("second page", formFeed), std::string::npos);
  std::filesystem::remove(path);
}

TEST(Printing, CancelGivesNoPrinter) {
  ScriptedResponder script;
  script.ChoosePrinter(std::nullopt);
  EXPECT_EQ(ShowPrintDialog(nullptr, {"fig", 1, 1, false}), nullptr);
  EXPECT_EQ(script.shown().at(0).text, "fig");
}

TEST(Printing, AnAbortedJobLeavesNoFileAndPrintsNoMore) {
  const std::string path = TempPdf("kv_abort_");
  std::unique_ptr<Printer> printer = Printer::ToPdfFile(path);
  DC* dc = printer->NextPage();
  ASSERT_NE(dc, nullptr);
  dc->TextOut({100, 100}, "never printed");
  printer->Abort();
  EXPECT_TRUE(printer->Aborted());
  EXPECT_EQ(printer->NextPage(), nullptr);
  EXPECT_FALSE(printer->End());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Printing, ThePrinterSetUpChoosesPaperAndOrientationOfLaterJobs) {
  ScriptedResponder script;
  PrinterSetup landscape;
  landscape.paper = "A5";
  landscape.landscape = true;
  // Answers are used in order: the first dialog is cancelled, the second chooses A5 landscape.
  script.ChoosePrinterSetup(std::nullopt).ChoosePrinterSetup(landscape);
  EXPECT_FALSE(ShowPrinterSetupDialog(nullptr, "Printer set-up"));  // cancelled: as it was
  EXPECT_EQ(CurrentPrinterSetup(), PrinterSetup{});
  EXPECT_TRUE(ShowPrinterSetupDialog(nullptr, "Printer set-up"));
  EXPECT_EQ(CurrentPrinterSetup(), landscape);
  // The second dialog was shown with the set-up left by the cancelled first, which was still A4.
  EXPECT_EQ(script.shown().at(1).caption, "A4");  // the set-up it started from
  const std::string path = TempPdf("kv_setup_");
  std::unique_ptr<Printer> printer = Printer::ToPdfFile(path);
  const DeviceCaps caps = printer->Caps();
  EXPECT_GT(caps.widthMm, caps.heightMm);  // A5 across: about 200 by 138 mm printable
  EXPECT_NEAR(caps.heightMm, 138, 12);
  printer.reset();
  std::filesystem::remove(path);
  // Back to the default for the other tests.
  script.ChoosePrinterSetup(PrinterSetup{});
  EXPECT_TRUE(ShowPrinterSetupDialog(nullptr, "Printer set-up"));
}

TEST(Printing, WithoutASystemPrinterThereIsNoPageSetUpAndNothingOnTheConsole) {
  if (PrinterSetupOffered()) GTEST_SKIP() << "the system has a printer of its own";
  // What the dialog would say goes to the standard error: catch it in a file.
  const std::string path = TempPdf("kv_console_") + ".txt";
  // Flushed before the swap so that output buffered earlier is not caught in the file.
  std::fflush(stderr);
  const int saved = ::dup(2);
  FILE* caught = std::fopen(path.c_str(), "w");
  ASSERT_NE(caught, nullptr);
  ::dup2(::fileno(caught), 2);
  const bool shown = ShowPrinterSetupDialog(nullptr, "Printer set-up");
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::fclose(caught);
  EXPECT_FALSE(shown);
  EXPECT_EQ(CurrentPrinterSetup(), PrinterSetup{});
  // An empty file means the dialog wrote nothing to standard error.
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
}

TEST(Printing, WideDashedPensPrintSolid) {
  const std::string path = TempPdf("kv_pens_");
  std::unique_ptr<Printer> printer = Printer::ToPdfFile(path);
  DC* dc = printer->NextPage();
  ASSERT_NE(dc, nullptr);
  const DeviceCaps caps = printer->Caps();
  // A dashed pen a tenth of an inch wide, drawn from one inch to five inches across.
  dc->SelectPen(Pen{PenStyle::Dash, caps.dpiX / 10, kBlack});
  dc->MoveTo({caps.dpiX, caps.dpiY});
  dc->LineTo({5 * caps.dpiX, caps.dpiY});
  ASSERT_TRUE(printer->End());
  // Rendered at 20 dots per inch, the line's row is black from end to end.
  const std::string ppm = path + "-page";
  ASSERT_EQ(std::system(("pdftoppm -r 20 -gray -singlefile '" + path + "' '" + ppm + "'").c_str()), 0);
  FILE* file = std::fopen((ppm + ".pgm").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  int width = 0, height = 0, maxValue = 0;
  // P5 is binary greyscale; after the header, one whitespace byte comes before the pixels, which
  // fgetc skips.
  ASSERT_EQ(std::fscanf(file, "P5 %d %d %d", &width, &height, &maxValue), 3);
  std::fgetc(file);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height);
  ASSERT_EQ(std::fread(pixels.data(), 1, pixels.size(), file), pixels.size());
  std::fclose(file);
  std::filesystem::remove(ppm + ".pgm");
  std::filesystem::remove(path);
  // The printable area starts at the page's margin: find the darkest row and count its ink.
  int bestRow = 0, bestInk = -1;
  for (int y = 0; y < height; ++y) {
    int ink = 0;
    // A pixel darker than 128 counts as ink.
    for (int x = 0; x < width; ++x) ink += pixels[static_cast<std::size_t>(y) * width + x] < 128;
    if (ink > bestInk) bestInk = ink, bestRow = y;
  }
  // first is the first inked column and last the first blank column after it; any ink after that
  // is a break in the line and counts as a gap.
  int first = -1, last = -1, gaps = 0;
  for (int x = 0; x < width; ++x) {
    const bool ink = pixels[static_cast<std::size_t>(bestRow) * width + x] < 128;
    if (ink && first < 0) first = x;
    if (!ink && first >= 0 && last < 0) last = x;
    if (ink && last >= 0) ++gaps;
  }
  // Four inches make 80 dots; the limit of 70 leaves room for blurred ends.
  EXPECT_GE(bestInk, 70);  // four inches at 20 dots per inch
  EXPECT_EQ(gaps, 0) << "a dashed wide pen printed with gaps";
}
