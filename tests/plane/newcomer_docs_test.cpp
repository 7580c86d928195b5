// What the README and the help texts tell a newcomer, held against what a plane window does: the
// mode the first figure's drag needs, the steps of a macro, and what a length field reads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "plane/mac_win.h"
#include "plane/object_dialogs.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "shell/pre_text_win.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/export_settings.h"

namespace {

using plane_test::PlaneWindow;
using platform::ScriptedResponder;

using NewcomerDocs = IsolatedFolders;

constexpr int kCmdRandomTriangle = 712;
constexpr int kCmdDefineMacro = 1121;
constexpr int kCmdHelpEditMenu = 336;
constexpr int kCmdHelpFileMenu = 330;
constexpr int kCircumcentre = 124;
constexpr int kFirstToolbarMode = 120;
constexpr int kLastToolbarMode = 129;
constexpr int kDragVertices = 122;
constexpr int kArcCentre = 211;
constexpr int kArcRadius = 213;

std::string Readme() {
  std::ifstream in(test_support::SourceRoot() + "/README.md", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // One line, so a phrase broken over two lines is found.
  std::string flat;
  for (const char c : text.str()) {
    if (c == '\n') {
      if (!flat.empty() && flat.back() != ' ') flat += ' ';
    } else if (c != ' ' || (!flat.empty() && flat.back() != ' ')) {
      flat += c;
    }
  }
  return flat;
}

// A Btns item's name as the README writes it: "&Drag vertices (LB)\tLabel mode (RB)" is
// "Drag vertices".
std::string ModeName(const plane::TGeomEWin& w, int id) {
  std::string text = w.menu().Find(id)->text;
  std::erase(text, '&');
  return text.substr(0, text.find(" ("));
}

// The first figure's drag moves A only in Btns > Drag vertices; a new plane window starts in
// another mode, and the README says which and tells to choose Drag vertices.
TEST_F(NewcomerDocs, TheFirstFigureChoosesTheModeItsDragNeeds) {
  PlaneWindow w(0);
  int checked = 0;
  for (int id = kFirstToolbarMode; id <= kLastToolbarMode; ++id)
    if (w.menu().IsChecked(id)) checked = id;
  ASSERT_NE(checked, 0);
  ASSERT_NE(checked, kDragVertices);
  const std::string readme = Readme();
  EXPECT_NE(readme.find("starts in Btns > " + ModeName(w, checked)), std::string::npos) << ModeName(w, checked);
  EXPECT_NE(readme.find("choose Btns > " + ModeName(w, kDragVertices)), std::string::npos);
  EXPECT_EQ(readme.find("(the default)"), std::string::npos);
}

// The macro's steps as the Edit menu's help gives them, followed in the program: the dialog's
// buttons and fields by the names the help uses, a range with a random triangle refused, the
// macro applied to the target's points.
TEST_F(NewcomerDocs, TheMacroStepsOfTheHelpBuildAMacroThatApplies) {
  PlaneWindow target(0);
  ASSERT_TRUE(target.DispatchCommand(kCmdHelpEditMenu));
  ASSERT_NE(target.helpWindow(), nullptr);
  const std::string help = target.helpWindow()->preText.text;
  for (const char* words : {"Open macro window", "Define", "\"start\"", "\"stop\"", "\"variables\"", "(F5)",
                            "\"to vertices\"", "macro creates random elements"})
    EXPECT_NE(help.find(words), std::string::npos) << words << "\n" << help;
  const std::string readme = Readme();
  for (const char* words : {"Edit > Macro > Open macro window", "Edit > Macro > Define", "\"start\"", "\"stop\"",
                            "\"variables\"", "F5 in the macro window", "\"to vertices\"",
                            "macro creates random elements", "`A,B,C`"})
    EXPECT_NE(readme.find(words), std::string::npos) << words;

  // 1. A figure with steps; its macro window.
  for (const kernel::Point2 p : {kernel::Point2{0, 0}, kernel::Point2{4, 0}, kernel::Point2{1, 3}})
    target.FreePoint(p.x, p.y);
  ASSERT_TRUE(target.QueryCommand(plane::kCmdOpenMacroWindow).enabled);
  plane_test::LinkedWindow macro(target.OpenMacroWindow());
  ASSERT_NE(macro, nullptr);
  // 2. The given points first (a random triangle), then the circumcentre on them.
  ASSERT_TRUE(macro->DispatchCommand(kCmdRandomTriangle));
  ASSERT_EQ(plane_test::StepIn(*macro, kCircumcentre, {0, 1, 2}), 0);
  // 3. Define: with the random triangle in the range it is refused; from the step after it, taken.
  const auto define = [&](int first, int last, bool refused, ScriptedResponder& script) {
    script.OnDialog("MACDEF", [first, last](platform::Dialog& d) {
      // The field starts as the README says.
      EXPECT_EQ(d.GetItemText(engine::kMacroVariables), "A,B,C");
      d.ListSelect(engine::kMacroSteps, first);
      d.PressButton(engine::kMacroStart);
      d.ListSelect(engine::kMacroSteps, last);
      d.PressButton(engine::kMacroStop);
      d.SetItemText(engine::kMacroVariables, "ABC");
      d.PressButton(platform::IDOK);
      if (d.IsVisible()) d.PressButton(platform::IDCANCEL);
    });
    if (refused) script.AnswerMessage(platform::IDOK);
    ASSERT_TRUE(macro->DispatchCommand(kCmdDefineMacro));
    EXPECT_TRUE(script.Unexpected().empty());
  };
  {
    ScriptedResponder script;
    define(0, 1, true, script);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"macro creates random elements"});
    EXPECT_TRUE(macro->macroInputs.empty());
  }
  {
    ScriptedResponder script;
    define(1, 1, false, script);
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(macro->macroCaption, "macro(A,B,C)-->(A,B,C)");  // the return points start as A, B, C too
  }
  // 4. F5 in the macro window: the target's points offered, the steps built on them.
  ScriptedResponder script;
  std::string offered;
  script.OnDialog("ONEINPUT", [&offered](platform::Dialog& d) {
    offered = d.GetItemText(211);
    d.PressButton(platform::IDOK);
  });
  ASSERT_TRUE(macro->DispatchCommand(plane::kCmdApplyMacro));
  EXPECT_EQ(offered, "ABC");
  EXPECT_EQ(target.tables().last_point, 3);
  EXPECT_EQ(target.history().steps.back().kind, kCircumcentre);
  EXPECT_TRUE(script.Unexpected().empty());
}

// A length field (Circle > Radius-center's radius) reads the expression language: functions and
// constants in square brackets; the README names what it refuses and what it builds.
TEST_F(NewcomerDocs, ALengthFieldReadsTheExpressionsTheReadmeNames) {
  PlaneWindow w(0);
  ASSERT_TRUE(w.DispatchCommand(kCmdRandomTriangle));
  const std::string readme = Readme();
  plane::TArcDlg dialog(&w);
  dialog.Create();
  dialog.SetItemText(kArcCentre, "C");
  ScriptedResponder script;
  const std::vector<std::string> refused{"sqrt(2)", "2*pi", "1e3"};
  for (const std::string& text : refused) {
    script.AnswerMessage(platform::IDOK);
    dialog.SetItemText(kArcRadius, text);
    dialog.Draw();
    EXPECT_EQ(w.tables().last_circle, -1) << text;
    EXPECT_NE(readme.find("`" + text + "`"), std::string::npos) << text;
  }
  EXPECT_EQ(script.Messages(), std::vector<std::string>(refused.size(), "cannot understand"));
  EXPECT_NE(readme.find("\"cannot understand\""), std::string::npos);
  int circles = 0;
  for (const std::string text : {"[SQRT](2)", "2[PI]", "2*[PI]", "1000"}) {
    dialog.SetItemText(kArcRadius, text);
    dialog.Draw();
    EXPECT_EQ(w.tables().last_circle, circles++) << text;
    EXPECT_NE(readme.find("`" + text + "`"), std::string::npos) << text;
  }
  EXPECT_TRUE(script.Unexpected().empty());
}

// The File help says where the PiCTeX flavour and width are kept, and a new window starts from
// them as it says: from the settings a closing window wrote, unless the launcher's Use defaults
// (on in a fresh install) clears the window's read-settings flag.
TEST_F(NewcomerDocs, TheFileHelpSaysWhereThePiCTeXChoicesAreKept) {
  {
    PlaneWindow w(0);
    ASSERT_TRUE(w.DispatchCommand(kCmdHelpFileMenu));
    ASSERT_NE(w.helpWindow(), nullptr);
    // One line with single blanks, so a phrase broken over two lines is found.
    std::string help;
    for (const char c : w.helpWindow()->preText.text) {
      const char blank = c == '\n' || c == '\r' ? ' ' : c;
      if (blank != ' ' || (!help.empty() && help.back() != ' ')) help += blank;
    }
    for (const char* words : {"PiCTeX flavour and picture width", "settings file when the window closes",
                              "Use defaults is off", "a fresh install has it on"})
      EXPECT_NE(help.find(words), std::string::npos) << words << "\n" << help;
    w.exports.tex.format = view::kTeXInsertable;
    w.exports.tex.width = 6.5L;
    w.Destroy();
  }
  for (const bool useDefaults : {true, false}) {
    plane::TGeom2Win next(nullptr, "next", 0);
    next.readSettings = useDefaults ? 0 : 1;
    next.qelWin.writeSettings = 0;
    next.Create();
    EXPECT_EQ(next.exports.tex.format, useDefaults ? view::kTeXStandalone : view::kTeXInsertable) << useDefaults;
    EXPECT_EQ(next.exports.tex.width, useDefaults ? 8 : 6.5L) << useDefaults;
    next.Destroy();
  }
}

}  // namespace
