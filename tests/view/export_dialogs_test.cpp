// The PiCTeX set-up dialog and the export settings dialog: what they show, what they refuse and
// that a refusal stores nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/modal_responder.h"
#include "platform/scripted_responder.h"
#include "resources/resource_library.h"
#include "export_window.h"
#include "support/isolated_folders.h"
#include "view/export_settings_dlg.h"
#include "view/export_settings_file.h"
#include "view/pictex_dlg.h"

using namespace view;
using kernel::Real;
using platform::IDCANCEL;
using platform::IDOK;
using platform::ScriptedResponder;

namespace {

// Each refusal message is compared with the resource string at 400 + n, so Message(6) loads string
// 406 and Message(17) loads string 417.
std::string Message(int n) { return resources::LoadString(400 + n); }

// The PiCTeX dialog's variables.
struct TeXFields {
  // These defaults are the values the dialog is given. After a refusal, the tests check that
  // standalone, 8, 2 and "old" are all still in place, which shows that nothing was written back.
  int format = kTeXStandalone;
  int box = 1;
  int frames = 2;
  Real width = 8;
  std::string parameter = "old";
};

// Runs the PiCTeX dialog: the edits are set (and "pages" checked when asked), then OK; a refusal
// is answered and the dialog cancelled. The messages shown are returned.
std::vector<std::string> RunTeX(ExportWindow& w, TeXFields& f, std::map<int, std::string> texts, int flavour,
                                bool pages, int& result) {
  // The script is registered before the dialog is built. Inside the callback, "pages" and the
  // flavour are pressed before any text is set, so the set texts land in the fields that those
  // buttons have just shown.
  ScriptedResponder script;
  script.OnDialog("PICTEX", [&](platform::Dialog& d) {
    if (pages) d.PressButton(kTeXPagesCheck);
    if (flavour >= 0) d.PressButton(kTeXFirstFlavour + flavour);
    for (const auto& [id, text] : texts) d.SetItemText(id, text);
    d.PressButton(IDOK);
  });
  // One message answer is queued in advance, so a refusal can be dismissed without a user. When
  // nothing is refused, the answer is simply not used.
  script.AnswerMessage(IDOK);
  // The dialog receives pointers into f, so anything it stores on OK is written straight into the
  // caller's fields.
  TTeXDlg dialog(&w, &f.format, &f.box, &f.frames, &f.width, &f.parameter);
  result = dialog.Execute();
  return script.Messages();
}

// Cancelling at once shows only what the dialog displays on opening. The width 12.345 is shown
// with two decimals as "12.35", and the whitespace edit shows "0.0".
TEST(ExportDialogs, ThePiCTeXDialogShowsTheCurrentSettings) {
  ExportWindow w;
  TeXFields f;
  f.format = kTeXCompilable;
  f.width = 12.345L;
  ScriptedResponder script;
  std::map<int, std::string> shown;
  std::map<int, bool> visible;
  script.OnDialog("PICTEX", [&](platform::Dialog& d) {
    for (const int id : {kTeXWidthEdit, kTeXBoxEdit, kTeXFramesEdit, kTeXParameterEdit, kTeXWhitespaceEdit})
      shown[id] = d.GetItemText(id);
    for (const int id : {kTeXPagesCheck, kTeXFramesEdit, kTeXParameterEdit, kTeXWhitespaceEdit, kTeXWhitespaceLabel})
      visible[id] = d.IsItemShown(id);
    EXPECT_TRUE(d.IsChecked(kTeXFirstFlavour + kTeXCompilable));
    EXPECT_FALSE(d.IsChecked(kTeXFirstFlavour));
    EXPECT_FALSE(d.IsChecked(kTeXPagesCheck));
    d.PressButton(IDCANCEL);
  });
  TTeXDlg dialog(&w, &f.format, &f.box, &f.frames, &f.width, &f.parameter);
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  EXPECT_EQ(shown[kTeXWidthEdit], "12.35");
  EXPECT_EQ(shown[kTeXBoxEdit], "1");
  EXPECT_EQ(shown[kTeXFramesEdit], "2");
  EXPECT_EQ(shown[kTeXParameterEdit], "old");
  EXPECT_EQ(shown[kTeXWhitespaceEdit], "0.0");
  // Without animation there are no pages; the whitespace field never shows.
  for (const auto& [id, shownNow] : visible) EXPECT_FALSE(shownNow) << id;
  w.Destroy();
}

// For each case the window's animation mode and control are set, then the dialog is run once. A
// flavour of -1 presses no flavour button, so the default from TeXFields stays selected.
TEST(ExportDialogs, ThePiCTeXDialogChecksEveryFieldBeforeStoringAny) {
  ExportWindow w;
  const struct {
    const char* what;
    std::map<int, std::string> texts;
    int flavour;
    int mode;
    bool pages;
    int message;  // 0: accepted
  } cases[] = {
      {"a width of 0.1 passes", {{kTeXWidthEdit, "0.1"}}, -1, 0, false, 0},
      {"a width of 0.09 is inconsistent", {{kTeXWidthEdit, "0.09"}}, 2, 0, false, 6},
      {"a width that is no number", {{kTeXWidthEdit, "nan"}}, -1, 0, false, 6},
      {"box 256 for TeX standalone", {{kTeXBoxEdit, "256"}}, 0, 0, false, 17},
      {"box -1 for LaTeX2e standalone", {{kTeXBoxEdit, "-1"}}, 1, 0, false, 17},
      {"box 256 for TeX compilable", {{kTeXBoxEdit, "256"}}, 2, 0, false, 0},
      {"1000000 frames", {{kTeXFramesEdit, "1000000"}}, -1, 1, true, 17},
      {"no frames", {{kTeXFramesEdit, "0"}}, -1, 1, true, 6},
      {"a bad box and no frames: the later test speaks", {{kTeXBoxEdit, "300"}, {kTeXFramesEdit, "0"}}, 0, 1,
       true, 6},
      {"a parameter the window does not know", {{kTeXFramesEdit, "5"}, {kTeXParameterEdit, "zz"}}, -1, 1, true, 2},
      {"the frames field is not read without pages", {{kTeXFramesEdit, "0"}}, -1, 1, false, 0},
  };
  for (const auto& c : cases) {
    w.exports.animationMode = c.mode;
    // A control of 0 is given only in the case whose parameter is "zz", and that case expects
    // message 2. Every other case gets 3.
    w.control = std::string(c.texts.count(kTeXParameterEdit) ? c.texts.at(kTeXParameterEdit) : "") == "zz" ? 0 : 3;
    // The value -5 is a marker: an accepted dialog would overwrite animationControl, so finding -5
    // still there after a refusal shows that nothing was stored.
    w.exports.animationControl = -5;
    TeXFields f;
    int result = 0;
    // The dialog either returns IDOK with no message shown, or returns IDCANCEL with exactly one
    // message, the one the case names.
    const std::vector<std::string> messages = RunTeX(w, f, c.texts, c.flavour, c.pages, result);
    if (c.message == 0) {
      EXPECT_EQ(result, IDOK) << c.what;
      EXPECT_TRUE(messages.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(result, IDCANCEL) << c.what;
    EXPECT_EQ(messages, std::vector<std::string>{Message(c.message)}) << c.what;
    // Nothing was stored.
    EXPECT_EQ(f.format, kTeXStandalone) << c.what;
    EXPECT_EQ(f.width, 8) << c.what;
    EXPECT_EQ(f.frames, 2) << c.what;
    EXPECT_EQ(f.parameter, "old") << c.what;
    EXPECT_EQ(w.exports.animationControl, -5) << c.what;
  }
  w.Destroy();
}

// With mode 1 and control 4, an accepted dialog copies the window's control into animationControl.
// The 50-character parameter comes back cut to 40.
TEST(ExportDialogs, ThePiCTeXDialogStoresWhatWasConfirmed) {
  ExportWindow w;
  w.exports.animationMode = 1;
  w.control = 4;
  TeXFields f;
  int result = 0;
  const std::string longText(50, 'p');
  EXPECT_TRUE(RunTeX(w, f,
                     {{kTeXWidthEdit, "10.5"}, {kTeXBoxEdit, "3"}, {kTeXFramesEdit, "12"}, {kTeXParameterEdit, longText}},
                     kTeXInsertable, true, result)
                  .empty());
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(f.format, kTeXInsertable);
  EXPECT_EQ(f.box, 3);
  EXPECT_EQ(f.frames, 12);
  EXPECT_EQ(f.width, 10.5L);
  EXPECT_EQ(f.parameter, std::string(40, 'p'));  // what the buffer holds
  EXPECT_EQ(w.exports.animationControl, 4);
  // Without pages one frame, and no control value.
  RunTeX(w, f, {}, -1, false, result);
  EXPECT_EQ(f.frames, 1);
  EXPECT_EQ(w.exports.animationControl, 0);
  // The window's own animation: its default control value, and no parameter field.
  w.exports.animationMode = 2;
  ScriptedResponder script;
  script.OnDialog("PICTEX", [](platform::Dialog& d) {
    d.PressButton(kTeXPagesCheck);
    EXPECT_TRUE(d.IsItemShown(kTeXFramesEdit));
    EXPECT_FALSE(d.IsItemShown(kTeXParameterEdit));
    d.PressButton(kTeXPagesCheck);
    EXPECT_FALSE(d.IsItemShown(kTeXFramesEdit));
    d.PressButton(IDCANCEL);
  });
  TTeXDlg dialog(&w, &f.format, &f.box, &f.frames, &f.width, &f.parameter);
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  w.Destroy();
}

// The flavour and the width last confirmed come back in the next window of the kind with the
// window kind's other settings: an author who puts pictures into a book keeps "TeX insertable".
class ExportSettingsFile : public IsolatedFolders {};

// The first window confirms the insertable flavour with width 6.5 through the export command. A
// new window on the same settings file then reports settingsRead 1 and opens the dialog with that
// flavour selected and the width shown as "6.50".
TEST_F(ExportSettingsFile, TheNextWindowOfTheKindOffersTheLastFlavourAndWidth) {
  {
    ExportWindow w(501, 501, "kvexport.ini");
    ScriptedResponder script;
    script.ChooseFile((folder_ / "book.tex").string());
    script.OnDialog("PICTEX", [](platform::Dialog& d) {
      d.PressButton(kTeXFirstFlavour + kTeXInsertable);
      d.SetItemText(kTeXWidthEdit, "6.5");
      d.PressButton(IDOK);
    });
    script.AnswerMessage(IDOK);
    w.DispatchCommand(kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty());
    w.Destroy();
  }
  ExportWindow next(501, 501, "kvexport.ini");
  EXPECT_EQ(next.qelWin.settingsRead, 1);
  ScriptedResponder script;
  script.ChooseFile((folder_ / "book2.tex").string());
  bool asked = false;
  script.OnDialog("PICTEX", [&](platform::Dialog& d) {
    asked = true;
    EXPECT_TRUE(d.IsChecked(kTeXFirstFlavour + kTeXInsertable));
    EXPECT_FALSE(d.IsChecked(kTeXFirstFlavour + kTeXStandalone));
    EXPECT_EQ(d.GetItemText(kTeXWidthEdit), "6.50");
    d.PressButton(IDCANCEL);
  });
  next.DispatchCommand(kCmdExportPiCTeX);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(script.Unexpected().empty());
  next.Destroy();

  // A settings file from before the exports were kept (zeros there) leaves a new window's choice.
  TeXExportSettings fresh;
  // Settings arrays left at their zero values must not change the defaults, so the format stays
  // standalone and the width stays 8.
  RestoreExportSettings(SettingsArrays{}, fresh);
  EXPECT_EQ(fresh.format, kTeXStandalone);
  EXPECT_EQ(fresh.width, 8);
}

// Every export kind opens the dialog registered as "SVG", with its own caption. Only SVG shows the
// size fields, so only SVG refuses a width of 9, with message 17. The other kinds accept and store
// one frame.
TEST(ExportDialogs, TheSettingsDialogOfEachExport) {
  ExportWindow w;
  const struct {
    int kind;
    const char* caption;
    bool size;
  } kinds[] = {{kSettingsForMetafile, "EMF settings", false},
               {kSettingsForBMP, "BMP settings", false},
               {kSettingsForSVG, "SVG settings", true},
               {kSettingsForEPS, "EPS settings", false}};
  for (const auto& k : kinds) {
    ScriptedResponder script;
    script.OnDialog("SVG", [&k](platform::Dialog& d) {
      EXPECT_EQ(d.Caption(), k.caption);
      EXPECT_EQ(d.GetItemText(kSettingsWidthLabel), "width");
      EXPECT_EQ(d.GetItemText(kSettingsPagesCheck), "number of pages");
      EXPECT_EQ(d.GetItemText(1), "ok");
      EXPECT_EQ(d.IsItemShown(kSettingsWidthEdit), k.size);
      EXPECT_EQ(d.IsItemShown(kSettingsHeightLabel), k.size);
      EXPECT_EQ(d.GetItemText(kSettingsWidthEdit), "400");
      EXPECT_FALSE(d.IsItemShown(kSettingsPagesCheck));
      EXPECT_FALSE(d.IsItemShown(kSettingsParameterEdit));
      // Too small a picture matters to SVG only.
      d.SetItemText(kSettingsWidthEdit, "9");
      d.PressButton(IDOK);
    });
    if (k.size) script.AnswerMessage(IDOK);
    int frames = 5;
    std::string parameter = "p";
    TSVGDlg dialog(&w, k.kind, &frames, &parameter);
    EXPECT_EQ(dialog.Execute(), k.size ? IDCANCEL : IDOK) << k.caption;
    EXPECT_EQ(script.Messages(), k.size ? std::vector<std::string>{Message(17)} : std::vector<std::string>{});
    EXPECT_EQ(frames, k.size ? 5 : 1);
    // svgWidth stays at 400 for every kind: SVG refuses the width of 9, and the other kinds do not
    // show the size fields.
    EXPECT_EQ(w.exports.svgWidth, 400);
  }
  w.Destroy();
}

// A picture side an SVG reader can draw: 10 to 32767 pixels (rsvg-convert refuses a longer one).
TEST(ExportDialogs, TheSvgSizeStaysWithinWhatReadersDraw) {
  ExportWindow w;
  const struct {
    const char* width;
    const char* height;
    bool taken;
  } cases[] = {{"32767", "32767", true}, {"32768", "400", false}, {"400", "32768", false},
               {"99999999", "400", false}, {"400", "2147483647", false}, {"10", "10", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    // Both sides are reset before each case, so the width check after a refusal only sees what
    // that case stored.
    w.exports.svgWidth = 400;
    w.exports.svgHeight = 400;
    ScriptedResponder script;
    script.OnDialog("SVG", [&c](platform::Dialog& d) {
      d.SetItemText(kSettingsWidthEdit, c.width);
      d.SetItemText(kSettingsHeightEdit, c.height);
      d.PressButton(IDOK);
    });
    if (!c.taken) script.AnswerMessage(IDOK);
    int frames = 1;
    std::string parameter;
    TSVGDlg dialog(&w, kSettingsForSVG, &frames, &parameter);
    EXPECT_EQ(dialog.Execute(), c.taken ? IDOK : IDCANCEL);
    EXPECT_EQ(script.Messages(), c.taken ? std::vector<std::string>{} : std::vector<std::string>{Message(17)});
    EXPECT_EQ(w.exports.svgWidth, c.taken ? std::stoi(c.width) : 400);
  }
  w.Destroy();
}

// With pages checked and a control of 0, the cases are: 0 frames gives message 6, 1000000 frames
// gives 17, and 3 frames gives 2 because the parameter "q" is unknown to the window. One frame is
// accepted.
TEST(ExportDialogs, TheSettingsDialogChecksFramesAndTheParameter) {
  ExportWindow w;
  w.exports.animationMode = 1;
  w.control = 0;  // the window knows no parameter
  const struct {
    const char* frames;
    int message;
  } cases[] = {{"0", 6}, {"1000000", 17}, {"3", 2}, {"1", 0}};
  for (const auto& c : cases) {
    ScriptedResponder script;
    script.OnDialog("SVG", [&c](platform::Dialog& d) {
      d.PressButton(kSettingsPagesCheck);
      EXPECT_TRUE(d.IsItemShown(kSettingsFramesEdit));
      EXPECT_TRUE(d.IsItemShown(kSettingsParameterEdit));
      d.SetItemText(kSettingsFramesEdit, c.frames);
      d.SetItemText(kSettingsParameterEdit, "q");
      d.SetItemText(kSettingsWidthEdit, "640");
      d.SetItemText(kSettingsHeightEdit, "480");
      d.PressButton(IDOK);
    });
    if (c.message) script.AnswerMessage(IDOK);
    int frames = 5;
    std::string parameter = "p";
    TSVGDlg dialog(&w, kSettingsForSVG, &frames, &parameter);
    const int result = dialog.Execute();
    // A refusal keeps frames at 5, the parameter at "p" and the width at 400, even though the size
    // fields held 640 x 480.
    if (c.message) {
      EXPECT_EQ(result, IDCANCEL) << c.frames;
      EXPECT_EQ(script.Messages(), std::vector<std::string>{Message(c.message)}) << c.frames;
      EXPECT_EQ(frames, 5);
      EXPECT_EQ(parameter, "p");
      EXPECT_EQ(w.exports.svgWidth, 400);
    } else {
      // One frame needs no parameter the window knows.
      EXPECT_EQ(result, IDOK);
      // When one frame is accepted, the parameter "q" and the 640 x 480 size are all stored,
      // although the window knows no parameter.
      EXPECT_EQ(frames, 1);
      EXPECT_EQ(parameter, "q");
      EXPECT_EQ(w.exports.svgWidth, 640);
      EXPECT_EQ(w.exports.svgHeight, 480);
    }
  }
  w.Destroy();
}

}  // namespace
