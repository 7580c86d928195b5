// A macro window in space: a figure run in parts to define or apply its macro comes back whole, a
// point a step of the macro deletes keeping its place for that step's Undo; and the given points
// of a macro are the points their names name before its first step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cube_window.h"
#include "engine/windows/macro_def_dlg.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "solidview/command_table.h"

namespace space_macro_window_test {

using kernel::Point3;
using solidview::TGeom3Win;

constexpr int kMenuUndo = 98;
constexpr int kMenuRedo = 94;
constexpr int kMenuDefineMacro = 1121;
constexpr int kApplyText = 211;

struct Closing {
  void operator()(plane::TMacWin* w) const {
    w->fileMsg.modified = 0;
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};
using Window = std::unique_ptr<plane::TMacWin, Closing>;

class SpaceMacroWindow : public cube_window::WindowTest {
 protected:
  // F3, then Units > Box 1, 1, 1: the corners A to H.
  static Window BoxWindow() {
    Window w(new TGeom3Win(nullptr, "target.kv3"));
    w->qelWin.writeSettings = 0;
    w->Create();
    w->Show();
    Box(*w);
    return w;
  }
  static void Box(plane::TMacWin& w) {
    platform::ScriptedResponder script;
    script.FillAndPress("BLOCK", {{211, "1"}, {212, "1"}, {213, "1"}}, platform::IDOK);
    w.DispatchCommand(solidview::kCmdBox);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{});
  }
  static TGeom3Win& Space(plane::TMacWin& w) { return static_cast<TGeom3Win&>(w); }

  // Edit > Macro > Define over the steps first to last, given and returned the points named.
  static std::vector<std::string> Define(plane::TMacWin& macro, int first, int last, const std::string& given) {
    platform::ScriptedResponder script;
    script.OnDialog("MACDEF", [&](platform::Dialog& d) {
      d.ListSelect(engine::kMacroSteps, first);
      d.PressButton(engine::kMacroStart);
      d.ListSelect(engine::kMacroSteps, last);
      d.PressButton(engine::kMacroStop);
      d.SetItemText(engine::kMacroVariables, given);
      d.SetItemText(engine::kMacroReturns, given);
      d.PressButton(platform::IDOK);
    });
    script.AnswerMessage(platform::IDOK);
    EXPECT_TRUE(macro.DispatchCommand(kMenuDefineMacro));
    return script.Messages();
  }

  // F5 onto the points typed.
  static std::vector<std::string> Apply(plane::TMacWin& macro, const std::string& onto) {
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{kApplyText, onto}}, platform::IDOK).AnswerMessage(platform::IDOK);
    macro.DispatchCommand(plane::kCmdApplyMacro);
    return script.Messages();
  }

  // Linear > Cutting plane through the solid A-H by the plane BDE, the side of A discarded.
  static void CutOffA(plane::TMacWin& w) { ASSERT_EQ(Space(w).SliceByVertexPlane("A-H", "BDE", "A", true, 0), 0); }

  static void ExpectAt(const engine::FigureTables& t, int i, const Point3& p) {
    ASSERT_TRUE(t.PointExists(i)) << i;
    EXPECT_LT(kernel::Dist3(t.xyz[static_cast<std::size_t>(i)], p), 1e-15L) << i;
  }
};

// Points typed at the corners of a cube beside the target's, its faces, a cut that discards A,
// defined as a macro with the faces and the cut and applied to the target's box: the cut taken back
// in the macro window (the section and the removal) brings A back where it was typed.
TEST_F(SpaceMacroWindow, APointTheMacroDeletesComesBackWhereItWasTypedAfterTheApplication) {
  Window target = BoxWindow();
  Window macro(target->OpenMacroWindow());
  ASSERT_TRUE(macro);
  TGeom3Win& m = Space(*macro);
  const std::vector<Point3> corners{{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}, {3, 0, 1}, {4, 0, 1}, {4, 1, 1}, {3, 1, 1}};
  for (const Point3& p : corners) {
    engine::DialogTexts texts{std::to_string(static_cast<int>(p.x)), std::to_string(static_cast<int>(p.y)),
                              std::to_string(static_cast<int>(p.z)), "", ""};
    ASSERT_EQ(m.DoPointFromCoordinates3D(texts, 1), 0);
  }
  for (const std::vector<std::uint16_t>& face : std::vector<std::vector<std::uint16_t>>{
           {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}) {
    ASSERT_EQ(m.NewFaceStep(face, "", 7), 0);
  }
  CutOffA(*macro);
  ASSERT_FALSE(m.tables().PointExists(0));
  ASSERT_EQ(m.history().steps.size(), 16U);
  EXPECT_EQ(Define(*macro, 8, 15, "A,B,C,D,E,F,G,H"), std::vector<std::string>{});
  EXPECT_EQ(Apply(*macro, "ABCDEFGH"), std::vector<std::string>{});
  EXPECT_FALSE(target->tables().PointExists(0));

  m.DispatchCommand(kMenuUndo);
  m.DispatchCommand(kMenuUndo);
  ExpectAt(m.tables(), 0, corners[0]);
}

// A box cut by a plane discarding A, defined and applied, the application taken back; then a
// sphere in the macro window whose pole takes the freed name A. Defined again over the same steps
// with the same names, the macro takes the corner A the names named before its first step, and
// applies as it did.
TEST_F(SpaceMacroWindow, TheGivenPointsAreThoseTheirNamesNamedBeforeTheMacrosFirstStep) {
  Window target = BoxWindow();
  Window macro(target->OpenMacroWindow());
  ASSERT_TRUE(macro);
  TGeom3Win& m = Space(*macro);
  Box(*macro);
  CutOffA(*macro);
  ASSERT_EQ(m.history().steps.size(), 3U);
  const std::string corners = "A,B,C,D,E,F,G,H";
  EXPECT_EQ(Define(*macro, 1, 2, corners), std::vector<std::string>{});
  const std::size_t targetSteps = target->history().steps.size();
  EXPECT_EQ(Apply(*macro, "ABCDEFGH"), std::vector<std::string>{});
  EXPECT_EQ(target->history().steps.size(), targetSteps + 2);
  EXPECT_EQ(macro->UndoMacro(), 0);
  EXPECT_EQ(target->history().steps.size(), targetSteps);

  ASSERT_EQ(m.NewSphereStep("G", "0.3", "", true), 0);
  ASSERT_EQ(m.tables().FindPointByName("A"), m.tables().last_point);
  EXPECT_EQ(Define(*macro, 1, 2, corners), std::vector<std::string>{});
  EXPECT_EQ(macro->macroInputs[0], 0);
  EXPECT_EQ(Apply(*macro, "ABCDEFGH"), std::vector<std::string>{});
  EXPECT_EQ(target->history().steps.size(), targetSteps + 2);
  EXPECT_FALSE(target->tables().PointExists(0));
}

}  // namespace space_macro_window_test
