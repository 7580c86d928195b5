// The export commands driven by id, with the file dialog, the set-up dialog and the messages
// answered by a script: file names, frames, the running state, the lists and the outcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

#include "platform/modal_responder.h"
#include "platform/scripted_responder.h"
#include "resources/resource_library.h"
#include "shell/msg_dlg.h"
#include "support/isolated_folders.h"
#include "export_window.h"
#include "view/export_formats.h"
#include "view/export_sequence.h"
#include "view/pictex_dlg.h"
#include "view/pictex_painter.h"

using namespace view;
using platform::IDOK;
using platform::ScriptedResponder;

namespace {

// The set-up dialog confirmed; with frames, "pages" checked and that many frames asked.
void ConfirmSetUp(ScriptedResponder& script, int frames = 0, std::string parameter = "t") {
  // The lambda holds frames and parameter by value, so it stays usable after ConfirmSetUp returns
  // and the script runs it during the dispatch. With frames 0 the dialog is confirmed untouched,
  // "pages" unchecked, which gives a single-frame export.
  script.OnDialog("PICTEX", [frames, parameter](platform::Dialog& d) {
    if (frames > 0) {
      d.PressButton(kTeXPagesCheck);
      d.SetItemText(kTeXFramesEdit, std::to_string(frames));
      d.SetItemText(kTeXParameterEdit, parameter);
    }
    d.PressButton(IDOK);
  });
}

// Each test writes only into folder_ from IsolatedFolders, and Path joins a name to it. Saved and
// CannotSave load resource strings 89 and 412, so expected messages compare against whatever those
// strings hold.
class ExportSequence : public IsolatedFolders {
 protected:
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  static std::string Saved() { return resources::LoadString(89); }
  static std::string CannotSave() { return resources::LoadString(412); }
};

// The script's answers are queued in the order the export asks: the file dialog, then the set-up
// dialog, then the closing message. "figure.TEX" is written as figure.tex, and the base path keeps
// its folder but drops the extension.
TEST_F(ExportSequence, AChosenNameInAnyLetterCaseWritesOneFrameWithTheLowerCaseExtension) {
  ExportWindow w;
  ScriptedResponder script;
  script.ChooseFile(Path("figure.TEX"));
  ConfirmSetUp(script);
  script.AnswerMessage(IDOK);
  w.DispatchCommand(kCmdExportPiCTeX);
  EXPECT_TRUE(script.Unexpected().empty());
  ASSERT_TRUE(script.Finished());
  EXPECT_EQ(script.Messages(), std::vector<std::string>{Saved()});
  // The file dialog started at "noname.tex" with the PiCTeX filter.
  EXPECT_EQ(script.shown().front().caption, "TeX files|*.tex");
  const std::string text = ReadText(folder_ / "figure.tex");
  EXPECT_EQ(text.rfind("\\input pictex\r\n\\font\\fiverm = cmr5\r\n\\nopagenumbers\r\n\\setbox1=\\vbox{\r\n"
                       "\\beginpicture\r\n",
                       0),
            0u);
  EXPECT_NE(text.find("\\putrule from -1.00 0.00 to 1.00 0.00\r\n"), std::string::npos);
  // 27 is the length of "\endpicture}" (12), "\box1" (5) and "\bye" (4), each followed by CR LF (2
  // each).
  EXPECT_EQ(text.substr(text.size() - 27), "\\endpicture}\r\n\\box1\r\n\\bye\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "figure.TEX"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "figureANIM.tex"));  // a single frame has no list
  // The pass ran once with the PiCTeX export running; nothing runs afterwards.
  ASSERT_EQ(w.passes.size(), 1u);
  EXPECT_EQ(w.passes[0].running, ExportKind::PiCTeX);
  EXPECT_EQ(w.passes[0].frame.frames, 1);
  EXPECT_EQ(w.exports.running, ExportKind::None);
  // Next time the dialog offers the name chosen.
  EXPECT_EQ(w.exports.basePaths[KindIndex(ExportKind::PiCTeX)], Path("figure"));
  w.Destroy();
}

// An export offers the figure's own name beside its file, or the name last chosen for the figure
// while it keeps its name; an unnamed figure's name goes where the last file was written, else
// into the home folder; never into the folder the program was started from.
TEST_F(ExportSequence, AnExportOffersTheCurrentFiguresNameBesideItsFile) {
  std::filesystem::create_directories(folder_ / "figures");
  std::filesystem::create_directories(folder_ / "pictures");
  std::filesystem::create_directories(folder_ / "home");
  const std::string figures = Path("figures") + "/";
  const std::string pictures = Path("pictures") + "/";
  ExportWindow w;
  // What the next PiCTeX export offers; the dialog is cancelled, or answered with `chosen`.
  const auto offered = [&w](std::optional<std::string> chosen = std::nullopt) {
    ScriptedResponder script;
    script.ChooseFile(chosen);
    if (chosen) {
      ConfirmSetUp(script);
      script.AnswerMessage(IDOK);
    }
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
    return script.shown().empty() ? std::string() : script.shown().front().path;
  };
  w.fileMsg.fileName = figures + "euler.kv2";
  w.fileMsg.named = 1;
  // The first call offers euler.tex beside the named figure, and the user picks pictures/. The
  // cancelled second call then offers that chosen path, because the figure still has the same
  // name.
  EXPECT_EQ(offered(pictures + "euler.tex"), figures + "euler.tex");
  EXPECT_EQ(offered(), pictures + "euler.tex");
  // Save As to a new name: the export follows the figure's new name.
  w.fileMsg.fileName = figures + "ellipse.kv2";
  // Once fileName changes, the remembered pictures/ choice no longer applies and the offer returns
  // beside the figure.
  EXPECT_EQ(offered(), figures + "ellipse.tex");

  // Unnamed figures: the folder last written to (the export above), else the home folder.
  const char* home = std::getenv("HOME");
  // HOME is saved here and restored at the end, because setenv changes the whole process's
  // environment for the tests that follow.
  const std::optional<std::string> homeBefore = home != nullptr ? std::optional<std::string>(home) : std::nullopt;
  setenv("HOME", Path("home").c_str(), 1);
  // A titled unnamed figure offers its own stem (noname1.tex); an empty title falls back to
  // noname.tex. Both go to pictures/, the folder the earlier export actually wrote to.
  for (const std::string& title : {std::string("noname1.kv2"), std::string()}) {
    ExportWindow u;
    u.fileMsg.fileName = title;
    ScriptedResponder script;
    script.ChooseFile(std::nullopt);
    u.DispatchCommand(kCmdExportPiCTeX);
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().front().path, pictures + (title.empty() ? "noname" : "noname1") + ".tex");
    u.Destroy();
  }
  // Once the last-written folder is gone, the offer for the unnamed figure falls back to HOME.
  std::filesystem::remove_all(folder_ / "pictures");
  ExportWindow u;
  u.fileMsg.fileName = "noname2.kv2";
  ScriptedResponder script;
  script.ChooseFile(std::nullopt);
  u.DispatchCommand(kCmdExportPiCTeX);
  ASSERT_FALSE(script.shown().empty());
  EXPECT_EQ(script.shown().front().path, Path("home") + "/noname2.tex");
  if (homeBefore) setenv("HOME", homeBefore->c_str(), 1);
  else unsetenv("HOME");
  u.Destroy();
  w.Destroy();
}

// Four ways to stop an export: cancelling the file dialog, choosing another extension, cancelling
// the set-up dialog, and a preparation that fails. None of them may write a file or run a pass.
TEST_F(ExportSequence, CancelAndOtherExtensionsEndTheExportWithNothingWritten) {
  ExportWindow w;
  {
    ScriptedResponder script;
    script.ChooseFile(std::nullopt);
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
  }
  // After a cancel the remembered base path is still the initial "noname".
  EXPECT_EQ(w.exports.basePaths[KindIndex(ExportKind::PiCTeX)], "noname");
  {
    ScriptedResponder script;
    script.ChooseFile(Path("figure.txt"));
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
  }
  // A name with another extension is remembered whole, "figure.txt", because ExportBaseName finds
  // no ".tex" to strip.
  EXPECT_EQ(w.exports.basePaths[KindIndex(ExportKind::PiCTeX)], Path("figure.txt"));
  {
    ScriptedResponder script;
    script.ChooseFile(Path("figure.tex")).FillAndPress("PICTEX", {}, platform::IDCANCEL);
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
  }
  {
    // With prepare false, the confirmed set-up still ends with no pass and no message.
    w.prepare = false;
    ScriptedResponder script;
    script.ChooseFile(Path("figure.tex"));
    ConfirmSetUp(script);
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
    EXPECT_TRUE(script.Messages().empty());
  }
  EXPECT_TRUE(w.passes.empty());
  // Only directories may remain in the folder; any regular file would mean some path above wrote
  // output.
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    EXPECT_TRUE(entry.is_directory()) << entry.path();  // no file was written
  EXPECT_FALSE(std::filesystem::exists(folder_ / "figure.tex"));
  // The extension match ignores letter case and uses only the last dot, so "my.fig" survives.
  // ".texture" is no match, and a name that is only ".tex" has no base.
  EXPECT_EQ(ExportBaseName("/a/b.tex", "tex"), "/a/b");
  EXPECT_EQ(ExportBaseName("/a/my.fig.Tex", "tex"), "/a/my.fig");
  EXPECT_EQ(ExportBaseName("/a/b.texture", "tex"), std::nullopt);
  EXPECT_EQ(ExportBaseName("/a/.tex", "tex"), std::nullopt);
  w.Destroy();
}

// With 10 frames the frame number is padded to two digits: frame 0 is my.pic00.tex and frame 9 is
// my.pic09.tex, so no my.pic10.tex exists. The list file is the base plus "ANIM.tex".
TEST_F(ExportSequence, AnAnimationWritesNumberedFramesAndTheTeXList) {
  ExportWindow w;
  w.exports.animationMode = 1;
  ScriptedResponder script;
  script.ChooseFile(Path("my.pic.tex"));
  ConfirmSetUp(script, 10, "a=1..10");
  script.AnswerMessage(IDOK);
  w.DispatchCommand(kCmdExportPiCTeX);
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_EQ(script.Messages(), std::vector<std::string>{Saved()});
  EXPECT_EQ(w.parameterTexts, std::vector<std::string>{"a=1..10"});
  EXPECT_EQ(w.exports.tex.parameterText, "a=1..10");
  EXPECT_EQ(w.exports.tex.frames, 10);
  ASSERT_EQ(w.passes.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(w.passes[i].frame.frame, i);
    EXPECT_EQ(w.passes[i].frame.frames, 10);
    const std::string name = "my.pic0" + std::to_string(i) + ".tex";
    const std::string text = ReadText(folder_ / name);
    // Animation frames carry no flavour lines and no closing brace.
    EXPECT_EQ(text.rfind("\\beginpicture\r\n", 0), 0u) << name;
    // 13 is the length of "\endpicture" (11) plus CR LF.
    EXPECT_EQ(text.substr(text.size() - 13), "\\endpicture\r\n") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "my.pic10.tex"));
  EXPECT_EQ(ReadText(folder_ / "my.picANIM.tex"), AnimationTeXList(Path("my.pic"), 10));
  EXPECT_NE(ReadText(folder_ / "my.picANIM.tex").find("\\input{my.pic09}\r\n"), std::string::npos);
  w.Destroy();
}

TEST_F(ExportSequence, AListThatCannotBeWrittenIsReportedAndTheFramesStay) {
  ExportWindow w;
  w.exports.animationMode = 1;
  // A non-empty directory named picANIM.tex makes the list impossible to create as a file, while
  // the three frames before it still get written.
  std::filesystem::create_directories(folder_ / "picANIM.tex" / "taken");
  ScriptedResponder script;
  script.ChooseFile(Path("pic.tex"));
  ConfirmSetUp(script, 3);
  // Two answers are queued because the failed list and the final outcome each raise a message.
  script.AnswerMessage(IDOK).AnswerMessage(IDOK);
  w.DispatchCommand(kCmdExportPiCTeX);
  EXPECT_TRUE(script.Unexpected().empty());
  ASSERT_EQ(script.Messages(), (std::vector<std::string>{CannotSave(), Saved()}));
  // The message names the list.
  EXPECT_EQ(script.shown()[script.shown().size() - 2].caption, Path("picANIM.tex"));
  for (const char* name : {"pic0.tex", "pic1.tex", "pic2.tex"}) EXPECT_TRUE(std::filesystem::exists(folder_ / name));
  w.Destroy();
}

TEST_F(ExportSequence, AFailedPictureKeepsTheOldFileAndWritesNoList) {
  ExportWindow w;
  w.exports.animationMode = 1;
  // pic0.tex exists beforehand, and noOverwriteQuestion is set, so the only failure comes from
  // failPicture; the old text must survive it.
  std::ofstream(folder_ / "pic0.tex") << "old";
  w.fileMsg.noOverwriteQuestion = 1;
  w.failPicture = true;
  ScriptedResponder script;
  script.ChooseFile(Path("pic.tex"));
  ConfirmSetUp(script, 3);
  script.AnswerMessage(IDOK);
  w.DispatchCommand(kCmdExportPiCTeX);
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_EQ(script.Messages(), std::vector<std::string>{CannotSave()});
  EXPECT_EQ(ReadText(folder_ / "pic0.tex"), "old");
  // Only one pass runs: the failed frame ends the export, so pic1.tex and the list are never
  // reached.
  EXPECT_EQ(w.passes.size(), 1u);  // the export ends at the first failed frame
  EXPECT_FALSE(std::filesystem::exists(folder_ / "picANIM.tex"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "pic1.tex"));
  EXPECT_EQ(w.exports.running, ExportKind::None);
  // The base name keeps its folder after a failure.
  EXPECT_EQ(w.exports.basePaths[KindIndex(ExportKind::PiCTeX)], Path("pic"));
  w.Destroy();
}

TEST_F(ExportSequence, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  ExportWindow w;
  std::ofstream(folder_ / "pic.tex") << "old";
  {
    ScriptedResponder script;
    script.ChooseFile(Path("pic.tex"));
    ConfirmSetUp(script);
    // YNMBOX is the replace question. Answering No counts as a failure: CannotSave is shown and
    // the old text stays.
    script.OnDialog("YNMBOX", [](platform::Dialog& d) { d.PressButton(shell::kNoButton); });
    script.AnswerMessage(IDOK);
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
    EXPECT_EQ(script.Messages(), std::vector<std::string>{CannotSave()});
    EXPECT_EQ(ReadText(folder_ / "pic.tex"), "old");
  }
  {
    ScriptedResponder script;
    script.ChooseFile(Path("pic.tex"));
    ConfirmSetUp(script);
    // Yes lets the new picture replace the old text.
    script.OnDialog("YNMBOX", [](platform::Dialog& d) { d.PressButton(shell::kYesButton); });
    script.AnswerMessage(IDOK);
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
    EXPECT_NE(ReadText(folder_ / "pic.tex"), "old");
  }
  w.Destroy();
}

// A format of another kind, to see what reaches it after a PiCTeX animation.
class PlainFormat : public ExportFormat {
 public:
  ExportKind Kind() const override { return ExportKind::EPS; }
  std::string Extension() const override { return "eps"; }
  std::string Filters() const override { return "EPS|*.eps"; }
  int SavedStringId() const override { return 88; }
  // Returning true without any dialog means the script needs no set-up answer for this format.
  bool AskOptions(TQELWing& window, ExportRun& run) override {
    run.frames = window.exports.eps.frames;
    return true;
  }
  std::unique_ptr<ExportPainter> MakePainter(TQELWing& window, const ExportRun&, int, ExportOutput& output) override {
    PiCTeXPicture picture;
    picture.decimals = 2;
    return std::make_unique<PiCTeXPainter>(window.mapping, output, picture);
  }
};

TEST_F(ExportSequence, EachExportStartsFromItsOwnSettings) {
  // The rule's other end, x = -1, maps by the same rule to (-1 - 2) x 5 / 10 = -1.50.
  ExportWindow w(401, 201);
  w.exports.animationMode = 1;
  w.SetSquareView({2, 0}, 10);
  {
    ScriptedResponder script;
    script.ChooseFile(Path("anim.tex"));
    ConfirmSetUp(script, 3);
    script.AnswerMessage(IDOK);
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
  }
  // The animation's frames are scaled about the view centre: (1, 0) lies at (1 - 2) x 5 / 10.
  EXPECT_NE(ReadText(folder_ / "anim0.tex").find("\\putrule from -1.50 0.00 to -0.50 0.00\r\n"), std::string::npos);
  {
    ScriptedResponder script;
    script.ChooseFile(Path("single.tex"));
    ConfirmSetUp(script);  // "pages" left unchecked
    script.AnswerMessage(IDOK);
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
  }
  // The single export is unscaled again (-1.00 to 1.00) and written under its own name, so nothing
  // from the 3-frame animation carries over.
  EXPECT_NE(ReadText(folder_ / "single.tex").find("\\putrule from -1.00 0.00 to 1.00 0.00\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "single0.tex"));
  {
    ScriptedResponder script;
    // The name in capitals still yields plain.eps. RunExport is called directly with this format
    // instead of dispatching a command id.
    script.ChooseFile(Path("plain.EPS")).AnswerMessage(IDOK);
    PlainFormat format;
    EXPECT_TRUE(RunExport(w, format));
    EXPECT_TRUE(script.Unexpected().empty());
  }
  EXPECT_NE(ReadText(folder_ / "plain.eps").find("\\putrule from -1.00 0.00 to 1.00 0.00\r\n"), std::string::npos);
  // The last pass ran for the EPS kind with 1 frame, taken from exports.eps rather than the
  // animation's 3.
  EXPECT_EQ(w.passes.back().frame.kind, ExportKind::EPS);
  EXPECT_EQ(w.passes.back().frame.frames, 1);
  w.Destroy();
}

// Enabling is read from exports.enabled at the kind's index. The id after kCmdExportPiCTeX maps to
// no kind and produces no format.
TEST_F(ExportSequence, TheCommandFollowsItsEnabler) {
  ExportWindow w;
  EXPECT_TRUE(w.QueryCommand(kCmdExportPiCTeX).enabled);
  w.exports.enabled[KindIndex(ExportKind::PiCTeX)] = 0;
  EXPECT_FALSE(w.QueryCommand(kCmdExportPiCTeX).enabled);
  EXPECT_EQ(ExportCommandKind(kCmdExportPiCTeX), ExportKind::PiCTeX);
  EXPECT_EQ(ExportCommandKind(kCmdExportPiCTeX + 1), ExportKind::None);
  EXPECT_EQ(MakeExportFormat(kCmdExportPiCTeX + 1), nullptr);
  w.Destroy();
}

}  // namespace
