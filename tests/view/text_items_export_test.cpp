// Texts placed on a figure go into the figure file and through the export commands into every
// format: a damaged text piece is refused with the texts kept; TeX sets a PiCTeX picture holding
// texts with TeX's special characters, Ghostscript reads the EPS, xmllint and rsvg-convert the SVG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "export_readers.h"
#include "export_window.h"
#include "kernel/file_bytes.h"
#include "platform/modal_responder.h"
#include "platform/scripted_responder.h"
#include "shell/message_numbers.h"
#include "support/isolated_folders.h"
#include "text_window.h"
#include "view/export_formats.h"
#include "view/pictex_dlg.h"
#include "view/pictex_painter.h"
#include "view/tex_characters.h"

using namespace view;
using platform::IDOK;
using platform::ScriptedResponder;

namespace {

class TextItemExports : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    // Uses TeX's special characters %, &, $ and #, plus < > ( ), which need escaping in SVG or
    // PostScript but are left alone in TeX.
    window_.Add(window_.textItems.plain, {60, 80}, "50% & $5 #1 <b> (x)");
    TextItem& turned = window_.Add(window_.textItems.plain, {200, 300}, "turned \"quote\"");
    // Escapement is in tenths of a degree, so 300 is 30 degrees; the EPS test looks for it as "30
    // rotate".
    turned.font.escapement = 300;
    // With transparent at 0 this text is opaque, so the exports also cover a text that stands on a
    // background.
    turned.transparent = 0;
    window_.Add(window_.textItems.measurements, {60, 400}, "a^2 + b^2 = c^2");
    window_.Draw();
  }
  // Points the file chooser at the name inside folder_, answers the format's own dialog and a
  // message with OK, and runs the command as the menu would. The check fails if anything was shown
  // that the script did not expect. It returns the written file.
  std::string Export(int command, const std::string& file) {
    ScriptedResponder script;
    script.ChooseFile((folder_ / file).string());
    if (command == kCmdExportPiCTeX) {
      script.OnDialog("PICTEX", [](platform::Dialog& d) {
        // The flavour buttons are numbered from kTeXFirstFlavour. Adding kTeXCompilable picks the
        // compilable flavour, whose output the tests below hand straight to tex.
        d.PressButton(kTeXFirstFlavour + kTeXCompilable);
        d.PressButton(IDOK);
      });
    } else if (command == kCmdExportSVG) {
      script.OnDialog("SVG", [](platform::Dialog& d) { d.PressButton(IDOK); });
    }
    script.AnswerMessage(IDOK);
    window_.DispatchCommand(command);
    EXPECT_TRUE(script.Unexpected().empty());
    return ReadText(folder_ / file);
  }

  TextWindow window_;
};

// A window whose figure file is the common block and two text pieces, read into fresh lists
// that replace the window's only when both were read.
class TextFileWindow : public TextWindow {
 public:
  TextFileWindow() {
    qelWin.fileKind = 626;
    qelWin.writeSettings = 0;
  }
  bool IsModified() override { return fileMsg.modified != 0; }
  // Writes the common block, then the plain texts, then the measurements; ReadData reads the two
  // text pieces in this same order.
  bool WriteData() override {
    return OpenFileForSave(0) && WriteTexts(textItems.plain) && WriteTexts(textItems.measurements);
  }
  // Reads into local lists and moves them in only after both pieces were read. A failure in the
  // second piece therefore leaves both of the window's lists as they were. A return below 1 from
  // OpenFileForLoad is reported as kIncompatibleVersions.
  int ReadData() override {
    if (OpenFileForLoad() < 1) return shell::kIncompatibleVersions;
    TextList plain;
    TextList measurements;
    // The flag differs between the two pieces; the test below expects plain texts to be read back
    // shown, while measurements keep their flag.
    if (!ReadTexts(false, plain) || !ReadTexts(true, measurements)) return shell::kInconsistentData;
    textItems.plain = std::move(plain);
    textItems.measurements = std::move(measurements);
    return 0;
  }
};

}  // namespace

TEST_F(TextItemExports, TextsGoIntoTheFigureFileAndADamagedPieceChangesNothing) {
  const std::string path = (folder_ / "texts.kvt").string();
  {
    // The writer goes out of scope before the file is read, so only the file carries the texts to
    // the reader.
    TextFileWindow w;
    w.Add(w.textItems.plain, {60, 80}, "frame", kTieFrame);
    w.Add(w.textItems.plain, {60, 120}, "figure").shown = 0;
    w.Add(w.textItems.measurements, {60, 160}, "hidden measurement").shown = 0;
    w.fileMsg.fileName = path;
    w.fileMsg.named = 1;
    // Nothing is scripted, so saving to a file that is already named must ask nothing.
    ScriptedResponder script;
    ASSERT_TRUE(w.Save());
  }
  TextFileWindow reader;
  reader.fileMsg.fileName = path;
  ASSERT_EQ(reader.LoadFile(), 0);
  ASSERT_EQ(reader.textItems.plain.size(), 2u);
  EXPECT_EQ(reader.textItems.plain[0].tie, kTieFrame);
  EXPECT_EQ(reader.textItems.plain[1].shown, 1) << "typed texts are read shown";
  ASSERT_EQ(reader.textItems.measurements.size(), 1u);
  EXPECT_EQ(reader.textItems.measurements[0].shown, 0) << "measurements keep their flag";
  EXPECT_EQ(reader.PixelOf(reader.textItems.plain[1]), (platform::PointI{60, 120}));

  // The measurement piece announces a record more than the file holds.
  kernel::Bytes bytes = kernel::ReadFileBytes(path).value();
  // The byte two before the last kTextItemBytes, which hold the single measurement record, is the
  // one the comment above treats as the record count. Setting it to 2 announces two records where
  // only one follows.
  bytes[bytes.size() - kTextItemBytes - 2] = 2;
  ASSERT_TRUE(kernel::WriteFileAtomically(path, bytes));
  const TextList before = reader.textItems.plain;
  EXPECT_EQ(reader.LoadFile(), shell::kInconsistentData);
  EXPECT_EQ(reader.textItems.plain, before);
  // Still 1 from the earlier load, since the failed read replaced nothing.
  EXPECT_EQ(reader.textItems.measurements.size(), 1u);
}

TEST_F(TextItemExports, TeXSetsThePiCTeXTexts) {
  const std::string tex = Export(kCmdExportPiCTeX, "texts.tex");
  // % & $ # each gain a backslash, while < > and the parentheses pass unchanged. Plain texts are
  // set in the seven-point cmr7 font.
  EXPECT_NE(tex.find("\\put {\\font\\sevenrm = cmr7 \\sevenrm 50\\% \\& \\$5 \\#1 <b> (x)} at "),
            std::string::npos)
      << tex;
  EXPECT_NE(tex.find("\\put {$\\scriptstyle a^2 + b^2 = c^2$} at "), std::string::npos) << tex;
  // Skipped when the shell finds no tex, or kpsewhich finds no pictex.tex; std::system returns
  // nonzero in either case.
  if (std::system("command -v tex >/dev/null 2>&1") != 0 ||
      std::system("kpsewhich pictex.tex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "TeX with the PiCTeX macros is not installed (Debian: texlive-pictures)";
  // Runs in folder_, so the log lands next to the file. nonstopmode, -halt-on-error and stdin from
  // /dev/null make any TeX error end with a nonzero status instead of waiting for input.
  const std::string command =
      "cd '" + folder_.string() +
      "' && tex -interaction=nonstopmode -halt-on-error texts.tex </dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(folder_ / "texts.log");
}

TEST(TeXEscape, NoTextCanBreakThePicture) {
  struct Case {
    const char* text;
    bool math;
    const char* tex;
  };
  // Outside math mode, _ and ^ are escaped; in math they stay. A backslash followed by a character
  // stays as a command. A lone trailing backslash, or one before a byte above ASCII, becomes
  // \char92. Braces that do not pair, such as } before {, become typewriter \char codes. Bytes
  // above ASCII become boxed TeX commands. In the second of those cases, three bytes give only two
  // boxes.
  const Case cases[] = {
      {"50% & $5 #1", false, "50\\% \\& \\$5 \\#1"},
      {"\\% and \\alpha stay", false, "\\% and \\alpha stay"},
      {"x_1^2", false, "x\\_1\\^{}2"},
      {"x_1^2", true, "x_1^2"},
      {"\\frac{a}{b}", true, "\\frac{a}{b}"},
      {"a}b{c", false, "a{\\tt\\char125}b{\\tt\\char123}c"},
      {"{open", true, "{\\tt\\char123}open"},
      {"ends in \\", false, "ends in {\\tt\\char92}"},
      {"\\{ kept \\}", false, "\\{ kept \\}"},
      // Windows-1252 letters and signs as TeX's own, and the program's symbols; no byte above
      // ASCII is written as it is (the codes that are no character are left out).
      {"caf\xE9 \xB1 a\x96"
       "b \xDF",
       false, "caf\\hbox{\\'e} \\hbox{$\\pm$} a\\hbox{--}b \\hbox{\\ss}"},
      {"\xA4\x81\xA2", false, "\\hbox{$\\diamond$}\\hbox{\\rlap/c}"},
      {"40\xF8 \xE3r\xFD \xFB(2) \xE8", true,
       "40\\hbox{$^\\circ$} \\hbox{$\\pi$}r\\hbox{$^2$} \\hbox{$\\sqrt{}$}(2) \\hbox{$\\Phi$}"},
      {"\\\xE9", false, "{\\tt\\char92}\\hbox{\\'e}"},
  };
  for (const Case& c : cases) EXPECT_EQ(TeXEscape(c.text, c.math), c.tex) << c.text;
}

TEST_F(TextItemExports, TeXSetsTextsWithUnpairedBracesAndStrayBackslashes) {
  // Only the plain texts are cleared; the fixture's measurement stays.
  window_.textItems.plain.clear();
  window_.Add(window_.textItems.plain, {60, 80}, "a}b{c");
  window_.Add(window_.textItems.plain, {60, 160}, "x_1^2 costs 5\\% or \\$5 \\");
  window_.Add(window_.textItems.measurements, {60, 240}, "{x_1");
  // Gathers every byte from 128 to 255 that TeXCharacter maps to something. Half goes into a plain
  // text and half into a measurement, so tex has to set each mapping once.
  std::string every;
  for (int byte = 128; byte < 256; ++byte)
    if (!TeXCharacter(static_cast<unsigned char>(byte)).empty()) every += static_cast<char>(byte);
  window_.Add(window_.textItems.plain, {60, 320}, every.substr(0, every.size() / 2));
  window_.Add(window_.textItems.measurements, {60, 360}, every.substr(every.size() / 2));
  window_.Draw();
  // The file's text is not checked; only whether tex sets it without error.
  Export(kCmdExportPiCTeX, "awkward.tex");
  if (std::system("command -v tex >/dev/null 2>&1") != 0 ||
      std::system("kpsewhich pictex.tex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "TeX with the PiCTeX macros is not installed (Debian: texlive-pictures)";
  const std::string command =
      "cd '" + folder_.string() +
      "' && tex -interaction=nonstopmode -halt-on-error awkward.tex </dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(folder_ / "awkward.log");
}

TEST_F(TextItemExports, GhostscriptAndTheSvgReadersReadTheTexts) {
  const std::string eps = Export(kCmdExportEPS, "texts.eps");
  // PostScript strings escape parentheses with a backslash and leave & $ # < > as they are.
  EXPECT_NE(eps.find("(50% & $5 #1 <b> \\(x\\)) show"), std::string::npos) << eps;
  EXPECT_NE(eps.find("30 rotate"), std::string::npos);
  std::smatch box;
  // The bounding box starts at 0 0, and its width and height are handed to Ghostscript.
  ASSERT_TRUE(std::regex_search(eps, box, std::regex("%%BoundingBox: 0 0 (\\d+) (\\d+)")));
  export_test::ExpectGhostscriptAccepts(eps, std::stoi(box[1]), std::stoi(box[2]));
  const std::string svg = Export(kCmdExportSVG, "texts.svg");
  // SVG writes & < > as entities and keeps the double quotes. The expected text has one space on
  // each side.
  EXPECT_NE(svg.find("> 50% &amp; $5 #1 &lt;b&gt; (x) </text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("> turned \"quote\" </text>"), std::string::npos) << svg;
  export_test::ExpectSvgReadable(svg);
}
