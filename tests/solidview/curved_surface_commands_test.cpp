// Units > Surface and the Curved commands of the window in space: what each dialog proposes, the
// step it builds, the serial numbers its elements take, the room it checks before a dialog opens,
// and a failing step or a cancelled dialog that leave the figure as it was.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "cube_window.h"
#include "support/isolated_folders.h"

namespace {

constexpr std::uint16_t kNo = 0xFFFF;

using CurvedWindowPtr = cube_window::Ptr;

class CurvedSurfaceCommands : public cube_window::WindowTest {
 protected:

  // A window with A at the origin and B two units above it.
  static CurvedWindowPtr TwoPointWindow() {
    CurvedWindowPtr w(new solidview::TGeom3Win(nullptr, "curved.kv3"));
    w->qelWin.writeSettings = 0;
    w->Create();
    w->Show();
    w->stepEngine.AddPoint3D({0, 0, 0}, 0, -1);
    w->stepEngine.AddPoint3D({0, 0, 2}, 0, -1);
    return w;
  }

  // Runs the command, answering its dialog with OK (after setting the texts) and any message
  // with OK; the messages shown.
  static std::vector<std::string> Run(solidview::TGeom3Win& w, int command, const std::string& dialog,
                                      std::map<int, std::string> texts = {}) {
    platform::ScriptedResponder script;
    script.FillAndPress(dialog, std::move(texts), platform::IDOK).AnswerMessage(platform::IDOK);
    w.DispatchCommand(command);
    return script.Messages();
  }

  // Runs a command that must refuse before any dialog opens; its messages.
  static std::vector<std::string> Refused(solidview::TGeom3Win& w, int command) {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    w.DispatchCommand(command);
    for (const auto& shown : script.shown()) {
      EXPECT_NE(shown.kind, platform::ScriptedResponder::Shown::Kind::Dialog) << command;
    }
    return script.Messages();
  }
};

struct CurvedCase {
  int command;
  const char* dialog;  // the template, ONEINPUT for the one-value dialog
  std::map<int, std::string> proposed;
  int kind;
  std::vector<std::uint16_t> operands;
  std::vector<std::string> texts;
  int points;
  int serials;
};

TEST_F(CurvedSurfaceCommands, EachCommandProposesItsTextsAndBuildsItsStepOrNothingWhenCancelled) {
  const std::vector<CurvedCase> cases = {
      {632, "CYLI", {{211, "1.00"}, {212, "2.00"}}, 351, {0, kNo, kNo, 4}, {"1.00", "2.00", ""}, 4, 3},
      {635, "FRUS", {{211, "2.00"}, {212, "3.00"}, {213, "1.00"}}, 351, {1, kNo, kNo, 4}, {"2.00", "3.00", "1.00"}, 4, 3},
      {631, "CONE", {{211, "1.00"}, {212, "2.00"}}, 351, {2, kNo, kNo, 3}, {"1.00", "2.00", ""}, 3, 2},
      {626, "ONEINPUT", {{211, "1.00"}}, 360, {kNo, kNo, 3}, {"1.00", "", ""}, 3, 1},
      {633, "ONEINPUT", {{211, "1.00"}}, 361, {kNo, kNo, 2}, {"1.00", "", ""}, 2, 1},
      {634, "ONEINPUT", {{211, "1.0"}}, 364, {kNo, kNo}, {"1.0", "", ""}, 3, 2},
      {623, "CYLIN", {{211, "A"}, {212, "3.00"}, {213, "B"}}, 351, {0, 0, 1, 2}, {"3.00", "", ""}, 2, 3},
      {636, "FRUST", {{211, "A"}, {212, "1.00"}, {213, "B"}, {214, "2.00"}}, 351, {1, 0, 1, 2}, {"1.00", "", "2.00"}, 2, 3},
      {622, "CONEY", {{211, "A"}, {212, "2.00"}, {213, "B"}}, 351, {2, 0, 1, 1}, {"2.00", "", ""}, 1, 2},
      {620, "DISK", {{211, "A"}, {212, "1.00"}, {213, "B"}}, 360, {0, 1, 1}, {"1.00", "", ""}, 1, 1},
      {625, "SPHSEG", {{211, "A"}, {212, "B"}, {213, "0.5"}}, 365, {0, 1}, {"0.5", "", ""}, 2, 2},
      // Without a cone: the first two points and a radius of 1 (checked below in the number format).
      {638, "SPHCONE", {{211, "A"}, {213, "B"}}, 352, {0, 1}, {}, 3, 2},
  };
  for (const CurvedCase& c : cases) {
    SCOPED_TRACE(c.command);
    CurvedWindowPtr w = TwoPointWindow();
    const std::uint16_t serial = w->solid().object_counter;
    {
      platform::ScriptedResponder script;
      script.FillAndPress(c.dialog, {}, platform::IDCANCEL);
      w->DispatchCommand(c.command);
      EXPECT_TRUE(script.Unexpected().empty());
      EXPECT_TRUE(script.Finished());
    }
    EXPECT_TRUE(w->history().steps.empty());
    EXPECT_EQ(w->tables().last_point, 1);
    EXPECT_EQ(w->solid().object_counter, serial);

    std::map<int, std::string> seen;
    platform::ScriptedResponder script;
    script.OnDialog(c.dialog, [&](platform::Dialog& d) {
      for (int id = 211; id <= 214; ++id) {
        if (d.HasItem(id)) seen[id] = d.GetItemText(id);
      }
      if (d.HasItem(271)) d.CheckItem(271, true);
      d.PressButton(platform::IDOK);
    });
    w->DispatchCommand(c.command);
    EXPECT_TRUE(script.Messages().empty());
    for (const auto& [id, text] : c.proposed) EXPECT_EQ(seen[id], text) << id;

    ASSERT_EQ(w->history().steps.size(), 1u);
    const kernel::ConstructionRecord& step = w->history().steps.back();
    EXPECT_EQ(step.kind, c.kind);
    for (std::size_t k = 0; k < c.operands.size(); ++k) EXPECT_EQ(step.operands[k], c.operands[k]) << k;
    for (std::size_t k = 0; k < c.texts.size(); ++k) EXPECT_EQ(step.text[k], c.texts[k]) << k;
    EXPECT_EQ(step.operands[38], serial + 1);
    EXPECT_EQ(w->solid().object_counter, serial + c.serials);
    EXPECT_EQ(w->solid().last_surface + 1, c.serials);
    for (int j = 0; j <= w->solid().last_surface; ++j) EXPECT_EQ(w->solid().surfaces[j].code / 100, serial + 1 + j);
    EXPECT_EQ(w->tables().last_point, 1 + c.points);
    // The check box of the cone unit is its flag: the second number is the slant height.
    EXPECT_EQ(step.flag, c.command == 631 ? 1 : 0);
    if (c.command == 638) {
      EXPECT_EQ(seen[212], w->FormatNumber(1, false));
    }
  }
}

TEST_F(CurvedSurfaceCommands, RoomIsCheckedForThePointsAndElementsEachCommandMakes) {
  CurvedWindowPtr w = TwoPointWindow();
  // Units > Surface > Cylinder makes four points and three elements.
  w->tables().last_point = 7874;
  EXPECT_EQ(Refused(*w, 632), (std::vector<std::string>{"no more room"}));
  w->tables().last_point = 7873;
  EXPECT_TRUE(Run(*w, 632, "CYLI").empty());
  EXPECT_EQ(w->tables().last_point, 7877);

  w = TwoPointWindow();
  w->solid().last_surface = 298;
  EXPECT_EQ(Refused(*w, 632), (std::vector<std::string>{"no more room"}));
  w->solid().last_surface = 297;
  EXPECT_TRUE(Run(*w, 632, "CYLI").empty());
  EXPECT_EQ(w->solid().last_surface, 300);

  // Curved > Disk makes one element: refused only when the table is full.
  w = TwoPointWindow();
  w->solid().last_surface = 300;
  EXPECT_EQ(Refused(*w, 620), (std::vector<std::string>{"no more room"}));
  w->solid().last_surface = 299;
  EXPECT_TRUE(Run(*w, 620, "DISK").empty());
  EXPECT_EQ(w->solid().last_surface, 300);

  // The Curved commands need two points (most are greyed in the menu without them).
  w = TwoPointWindow();
  w->tables().last_point = 0;
  for (int command : {620, 622, 623, 625, 636, 638}) {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    w->RunCurvedSurfaceCommand(*solidview::FindCurvedSurfaceCommand(command));
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{"could not find"})) << command;
    EXPECT_TRUE(script.Finished()) << command;
  }
  EXPECT_TRUE(w->history().steps.empty());
}

TEST_F(CurvedSurfaceCommands, AFailingStepLeavesThePointsAndTheSerialCounterAsTheyWere) {
  CurvedWindowPtr w = TwoPointWindow();
  EXPECT_TRUE(Run(*w, 633, "ONEINPUT").empty());
  const std::uint16_t serial = w->solid().object_counter;
  const int points = w->tables().last_point;
  for (const auto& [command, dialog, texts, message] :
       std::vector<std::tuple<int, std::string, std::map<int, std::string>, std::string>>{
           {631, "CONE", {{211, "0"}}, "positive value?"},
           {632, "CYLI", {{212, "0"}}, "positive value?"},
           {635, "FRUS", {{213, "-1"}}, "positive value?"},
           {636, "FRUST", {{214, "-0.5"}}, "positive value?"},
           {631, "CONE", {{212, "x+"}}, "cannot understand"},
           {622, "CONEY", {{213, "Q7"}}, "could not find"},
       }) {
    EXPECT_EQ(Run(*w, command, dialog, texts), (std::vector<std::string>{message})) << command;
    EXPECT_EQ(w->tables().last_point, points);
    EXPECT_EQ(w->solid().object_counter, serial);
    EXPECT_EQ(w->solid().last_surface, 0);
    EXPECT_EQ(w->history().steps.size(), 1u);
  }
  // The labels of the placeholders are free again: the next point is E.
  EXPECT_TRUE(Run(*w, 633, "ONEINPUT").empty());
  std::string name;
  w->tables().GetPointName(points + 1, name);
  EXPECT_EQ(name, "E");
}

// A unit given a negative height hangs below its base point; a frustum whose second radius is 0
// comes to a point. Both are built as typed.
TEST_F(CurvedSurfaceCommands, NegativeHeightsAndAFrustumEndingInAPointAreBuilt) {
  const struct {
    int command;
    const char* dialog;
    std::map<int, std::string> texts;
    int elements;
    double rise;  // from the unit's base point to its other end; 0 for a solid on given points
  } cases[] = {
      {632, "CYLI", {{212, "-2"}}, 3, -2},  {631, "CONE", {{212, "-1.5"}}, 2, -1.5},
      {635, "FRUS", {{212, "-3"}}, 3, -3},  {635, "FRUS", {{213, "0"}}, 3, 3},
      {636, "FRUST", {{214, "0"}}, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    CurvedWindowPtr w = TwoPointWindow();
    EXPECT_TRUE(Run(*w, c.command, c.dialog, c.texts).empty());
    ASSERT_EQ(w->history().steps.size(), 1u);
    EXPECT_EQ(w->solid().last_surface, c.elements - 1);
    if (c.rise != 0) {
      const auto& xyz = w->tables().xyz;
      EXPECT_NEAR(static_cast<double>(xyz[3].z - xyz[2].z), c.rise, 1e-15);
    }
  }
}

TEST_F(CurvedSurfaceCommands, TheSphereInAConeIsProposedOnTheFirstCone) {
  CurvedWindowPtr w = TwoPointWindow();
  EXPECT_TRUE(Run(*w, 631, "CONE", {{211, "1.5"}}).empty());  // C the centre of its base, D its apex
  std::map<int, std::string> seen;
  platform::ScriptedResponder script;
  script.OnDialog("SPHCONE", [&](platform::Dialog& d) {
    for (int id = 211; id <= 213; ++id) seen[id] = d.GetItemText(id);
    d.PressButton(platform::IDOK);
  });
  w->DispatchCommand(638);
  EXPECT_EQ(seen[211], "C");
  EXPECT_EQ(seen[212], w->FormatNumber(1.5, false));
  EXPECT_EQ(seen[213], "D");
  EXPECT_TRUE(script.Messages().empty());
  ASSERT_EQ(w->history().steps.size(), 2u);
  EXPECT_EQ(w->solid().surfaces[2].kind, 3);  // the sphere, after the cone and its base
}

TEST_F(CurvedSurfaceCommands, SerialNumbersStayUniqueAfterTheFigureIsRunAgain) {
  CurvedWindowPtr w = TwoPointWindow();
  EXPECT_TRUE(Run(*w, 632, "CYLI").empty());
  w->ReplayConstruction(true);
  EXPECT_EQ(w->solid().object_counter, 3);
  EXPECT_EQ(w->SurfaceCounter(), 3);
  EXPECT_TRUE(Run(*w, 633, "ONEINPUT").empty());
  EXPECT_EQ(w->solid().surfaces[3].code / 100, 4);
  // Undo takes the counter back as far as the numbers still in use; the file keeps the counter.
  ASSERT_EQ(w->UndoRedo(0, true), 1);
  EXPECT_EQ(w->solid().object_counter, 3);
  EXPECT_EQ(w->CollectFigureFile().header[solid::kWordCurvedSerial], 3);
}

}  // namespace
