// Real TeX runs over exported PiCTeX pictures: each flavour as it is meant to be used, and an
// animation through its "ANIM.tex" list. Skipped, with the reason, where TeX is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "export_readers.h"
#include "export_window.h"
#include "platform/modal_responder.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"
#include "text_window.h"
#include "view/export_formats.h"
#include "view/pictex_dlg.h"
#include "view/tex_characters.h"

using namespace view;
using platform::IDOK;
using platform::ScriptedResponder;

namespace {

bool Installed(const std::string& command) {
  return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

bool HasTeXFile(const std::string& name) {
  return std::system(("kpsewhich " + name + " >/dev/null 2>&1").c_str()) == 0;
}

class PiCTeXRun : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    if (!Installed("tex") || !Installed("latex") || !HasTeXFile("pictex.tex"))
      GTEST_SKIP() << "TeX with the PiCTeX macros is not installed (Debian: texlive-pictures, texlive-latex-base)";
  }

  // Exports the test figure through the command in the flavour (and frames, when more than one).
  void Export(view::TQELWing& w, const std::string& name, int flavour, int frames = 1) {
    ScriptedResponder script;
    script.ChooseFile((folder_ / (name + ".tex")).string());
    script.OnDialog("PICTEX", [flavour, frames](platform::Dialog& d) {
      d.PressButton(kTeXFirstFlavour + flavour);
      if (frames > 1) {
        d.PressButton(kTeXPagesCheck);
        d.SetItemText(kTeXFramesEdit, std::to_string(frames));
      }
      d.PressButton(IDOK);
    });
    script.AnswerMessage(IDOK);
    w.DispatchCommand(kCmdExportPiCTeX);
    ASSERT_TRUE(script.Unexpected().empty());
    ASSERT_TRUE(script.Finished());
  }

  // Runs the TeX program on the input in the test's folder; the log is kept for a failure.
  ::testing::AssertionResult Run(const std::string& program, const std::string& input, const std::string& job) {
    const std::string command = "cd '" + folder_.string() + "' && " + program +
                                " -interaction=nonstopmode -halt-on-error -jobname=" + job + " '" + input +
                                "' </dev/null >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << program << " failed on " << input << ":\n"
                                         << ReadText(folder_ / (job + ".log"));
  }

  // The pages of the job's DVI file, as the DVI reader counts them; 0 without a file.
  int DviPages(const std::string& job) {
    const std::filesystem::path dvi = folder_ / (job + ".dvi");
    if (!std::filesystem::exists(dvi)) return 0;
    const std::string command = "cd '" + folder_.string() + "' && dvitype '" + dvi.filename().string() +
                                "' 2>/dev/null | grep -c '^[0-9]*: beginning of page'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return 0;
    int pages = 0;
    if (std::fscanf(pipe, "%d", &pages) != 1) pages = 0;
    ::pclose(pipe);
    return pages;
  }

  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  // A LaTeX book page in the font encoding that puts the "TeX insertable" picture in: compiled,
  // made a PDF, and its text as a PDF reader extracts it.
  ::testing::AssertionResult BookText(const std::string& picture, const std::string& encoding, std::string& text) {
    const std::string job = "book" + encoding;
    WriteFile(job + ".tex", "\\documentclass{article}\n\\usepackage[" + encoding +
                                "]{fontenc}\n\\usepackage{pictex}\n\\begin{document}\n\\input{" + picture +
                                "}\n\\end{document}\n");
    if (::testing::AssertionResult run = Run("latex", job + ".tex", job); !run) return run;
    const std::string in = "cd '" + folder_.string() + "' && ";
    const export_test::ToolRun pdf = export_test::RunTool(in + "dvipdfmx -q -o " + job + ".pdf " + job + ".dvi");
    if (pdf.status != 0) return ::testing::AssertionFailure() << "dvipdfmx: " << pdf.output;
    const export_test::ToolRun extracted = export_test::RunTool(in + "pdftotext -enc UTF-8 " + job + ".pdf -");
    if (extracted.status != 0) return ::testing::AssertionFailure() << "pdftotext: " << extracted.output;
    text = extracted.output;
    // A letter set with an accent over it is extracted as the letter and the combining accent.
    for (const auto& [decomposed, composed] :
         {std::pair<std::string, std::string>{"e\u0301", "\u00E9"}, {"u\u0308", "\u00FC"}, {"C\u0327", "\u00C7"}})
      for (std::size_t at = text.find(decomposed); at != std::string::npos; at = text.find(decomposed, at))
        text.replace(at, decomposed.size(), composed);
    const std::string log = ReadText(folder_ / (job + ".log"));
    if (log.find("Missing character") != std::string::npos)
      return ::testing::AssertionFailure() << encoding << ": TeX found characters missing:\n" << log;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(PiCTeXRun, EveryFlavourCompiles) {
  ExportWindow w;
  w.fullFigure = true;
  w.printFormat.frameImage = 1;
  Export(w, "standalone", kTeXStandalone);
  Export(w, "latex", kLaTeXStandalone);
  Export(w, "compilable", kTeXCompilable);
  Export(w, "insertable", kTeXInsertable);
  w.Destroy();

  // "TeX compilable" and the two standalone flavours are documents of their own: each compiles
  // by itself into a page.
  for (const auto& [program, job] : {std::pair{"tex", "compilable"}, {"tex", "standalone"}, {"latex", "latex"}}) {
    EXPECT_TRUE(Run(program, std::string(job) + ".tex", job));
    EXPECT_GT(DviPages(job), 0) << job;
  }
  // "TeX insertable" goes into a document that has loaded PiCTeX, in plain TeX or in LaTeX.
  EXPECT_TRUE(Run("tex", "\\input pictex \\input insertable \\bye", "insertableplain"));
  WriteFile("insertdoc.tex",
            "\\documentclass{article}\n\\usepackage{pictex}\n\\begin{document}\n\\input{insertable}\n\\end{document}\n");
  EXPECT_TRUE(Run("latex", "insertdoc.tex", "insertdoc"));
}

// The plain TeX page of "TeX standalone" holds the picture alone, as the LaTeX one does: what
// the page marks (the picture in its frame, 8 cm square) ends at the picture, with no page number
// below it.
TEST_F(PiCTeXRun, TheStandalonePageCarriesNoPageNumber) {
  ASSERT_TRUE(Installed("dvips") && Installed("gs")) << "dvips and Ghostscript (gs) are installed with TeX";
  ExportWindow w;
  w.printFormat.frameImage = 1;
  Export(w, "alone", kTeXStandalone);
  w.Destroy();
  ASSERT_TRUE(Run("tex", "alone.tex", "alone"));
  const std::string in = "cd '" + folder_.string() + "' && ";
  const export_test::ToolRun ps = export_test::RunTool(in + "dvips -q -o alone.ps alone.dvi");
  ASSERT_EQ(ps.status, 0) << ps.output;
  const export_test::ToolRun box =
      export_test::RunTool(in + "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox alone.ps");
  ASSERT_EQ(box.status, 0) << box.output;
  const std::size_t at = box.output.find("%%HiResBoundingBox:");
  ASSERT_NE(at, std::string::npos) << box.output;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::istringstream(box.output.substr(at + 19)) >> x0 >> y0 >> x1 >> y1;
  // The picture is square: what is marked is as high as it is wide.
  EXPECT_GT(x1 - x0, 8 / 2.54 * 72) << box.output;
  EXPECT_NEAR(y1 - y0, x1 - x0, 2) << box.output;
}

// A text of the picture in the five-point Roman font the picture sets small texts in, put into
// books in the classic (OT1) and in the T1 font encoding: each prints its accented letters and
// its pi, which stands at the text's size.
TEST_F(PiCTeXRun, AccentedTextsPrintWhateverTheBooksFontEncoding) {
  if (!Installed("dvipdfmx") || !Installed("pdftotext") || !HasTeXFile("t1enc.def"))
    GTEST_SKIP() << "dvipdfmx, pdftotext or LaTeX's T1 encoding is not installed";
  TextWindow w;
  // Ten pixels high in a picture of 8 cm over 501 pixels: about 4.5 points, set in five.
  w.Add(w.textItems.plain, {60, 80}, "Ortskurve von H \x96 Schwerpunkt (\xE9, \xFC, \xE3) \xC7" "a \xDF")
      .font.height = -10;
  // And every other character program text has, in both small sizes: none is missing either.
  std::string every;
  for (int byte = 128; byte < 256; ++byte)
    if (!TeXCharacter(static_cast<unsigned char>(byte)).empty()) every += static_cast<char>(byte);
  for (const auto& [height, y] : {std::pair{-10, 260}, {-16, 360}}) {
    w.Add(w.textItems.plain, {20, y}, every.substr(0, every.size() / 2)).font.height = height;
    w.Add(w.textItems.plain, {20, y + 40}, every.substr(every.size() / 2)).font.height = height;
  }
  w.Draw();
  Export(w, "accents", kTeXInsertable);
  w.Destroy();
  const std::string tex = ReadText(folder_ / "accents.tex");
  ASSERT_NE(tex.find("\\fiverm Ortskurve"), std::string::npos) << tex;
  ASSERT_NE(tex.find("\\sevenrm "), std::string::npos) << tex;
  EXPECT_NE(tex.find("\\hbox{$\\scriptscriptstyle \\pi$}"), std::string::npos) << tex;
  for (const std::string encoding : {"OT1", "T1"}) {
    std::string text;
    ASSERT_TRUE(BookText("accents", encoding, text));
    EXPECT_NE(text.find("Ortskurve von H \u2013 Schwerpunkt (\u00E9, \u00FC, \u03C0) \u00C7a \u00DF"),
              std::string::npos)
        << encoding << ": " << text;
  }
}

// With 8 cm asked, the picture (a segment inside it, no frame) is 8 cm wide: nothing marking its
// corners adds a width of its own.
TEST_F(PiCTeXRun, ThePictureIsAsWideAsAsked) {
  ExportWindow w;
  w.printFormat.frameImage = 0;
  Export(w, "wide", kTeXInsertable);
  w.Destroy();
  WriteFile("widedoc.tex",
            "\\documentclass{article}\n\\usepackage{pictex}\n\\begin{document}\n"
            "\\setbox0=\\hbox{\\input{wide}}\\typeout{PICTURE WIDTH \\the\\wd0}\n\\end{document}\n");
  ASSERT_TRUE(Run("latex", "widedoc.tex", "widedoc"));
  const std::string log = ReadText(folder_ / "widedoc.log");
  const std::size_t at = log.find("PICTURE WIDTH ");
  ASSERT_NE(at, std::string::npos) << log;
  const double points = std::stod(log.substr(at + 14));
  EXPECT_NEAR(points, 8 / 2.54 * 72.27, 0.01) << log.substr(at, 40);
}

TEST_F(PiCTeXRun, AnAnimationCompilesThroughItsList) {
  if (!Installed("pdflatex") || !HasTeXFile("animate.sty"))
    GTEST_SKIP() << "pdfLaTeX with the animate package is not installed (Debian: texlive-latex-extra)";
  ExportWindow w;
  w.fullFigure = true;
  w.exports.animationMode = 1;
  Export(w, "frame", kTeXStandalone, 3);
  w.Destroy();
  ASSERT_TRUE(std::filesystem::exists(folder_ / "frameANIM.tex"));
  WriteFile("animdoc.tex",
            "\\documentclass{article}\n\\usepackage{pictex}\n\\usepackage{animate}\n\\begin{document}\n"
            "\\input{frameANIM}\n\\end{document}\n");
  EXPECT_TRUE(Run("pdflatex", "animdoc.tex", "animdoc"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "animdoc.pdf"));
}

}  // namespace
